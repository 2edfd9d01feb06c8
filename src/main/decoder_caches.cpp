/*
 * Assembles the caches for the decoder tasks and attaches the IP-address service, returning the
 * error of whichever step fails first.
 */
#include "main/decoder_caches.h"

#include <memory>

#include "decoder/nflow/cached/from_conf.h"
#include "main/ipaddr_service.h"

namespace ostrel::main {

std::expected<decoder::nflow::cached::Components, std::string> NewDecoderCaches(
    const decoder::nflow::Conf& conf) {
  // Stays null with enrichment off, and the bundle then receives that null.
  std::shared_ptr<ipaddr::enrichipaddr::EnrichIPaddr> service;
  if (conf.EnrichEnable) {
    auto built = NewIPaddrService(NewIPaddrSettings(conf));
    if (!built) return std::unexpected(std::move(built.error()));
    service = std::move(*built);
  }
  auto components = decoder::nflow::cached::NewCachedComponents(conf);
  if (!components) return components;
  components->EnrichIPaddr = std::move(service);
  return components;
}

}  // namespace ostrel::main
