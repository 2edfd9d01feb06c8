#include "decoder/nflow/flow/datagram.h"

#include "utils/iptext/iptext.h"

namespace ostrel::decoder::nflow::flow {
namespace {

constexpr Key kExportIPAddr = "ruzu.export.ip.addr";

// The address the option-data caches key an exporter of text form `text`
// by: an IPv4 address also when it came in its IPv6-mapped form; nothing for
// bytes that have no text.
net::IPAddr KeyOf(const net::IPAddr& address, const std::string& text) {
  return text.empty() ? net::IPAddr() : address.Unmapped();
}

}  // namespace

Datagram::Datagram(const net::Exporter& sender, const Conf& conf,
                   const cached::Components& components, enrich::Scratch& scratch)
    : Datagram(sender, conf, components, nullptr, &scratch) {}

Datagram::Datagram(const net::Exporter& sender, const Conf& conf,
                   const cached::Components& components)
    : Datagram(sender, conf, components, std::make_unique<enrich::Scratch>(), nullptr) {}

Datagram::Datagram(const net::Exporter& sender, const Conf& conf,
                   const cached::Components& components, std::unique_ptr<enrich::Scratch> own,
                   enrich::Scratch* scratch)
    : conf_(conf),
      components_(components),
      own_scratch_(std::move(own)),
      scratch_(scratch != nullptr ? *scratch : *own_scratch_),
      sender_(sender),
      exporter_text_(utils::iptext::FormatIP(sender.IP.Span())),
      exporter_ip_(KeyOf(sender.IP, exporter_text_)) {}

void Datagram::NameExporter(std::span<const uint8_t> address) {
  exporter_text_ = utils::iptext::FormatIP(address);
  exporter_ip_ = KeyOf(net::IPAddr(address), exporter_text_);
  base_.Set(kExportIPAddr, Text(exporter_text_));
}

}  // namespace ostrel::decoder::nflow::flow
