/*
 * Reduces a field's three strings to enumerators and small numbers, which the enrichment steps
 * switch on instead of comparing text. The tag picks the block, the translation kind picks the
 * route, and the name counts only for a role, a port side or the exporter flag. Matching is exact,
 * and text that matches nothing yields a kNone value, not an error.
 */
#include "decoder/nflow/enrich/binding.h"

#include "decoder/nflow/enrich/option_kinds.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

Block BlockOf(std::string_view tag) {
  if (tag == "ip_addr") return Block::kIPAddr;
  if (tag == "3gpp_mnc") return Block::kMnc;
  if (tag == "app_id") return Block::kAppID;
  if (tag == "if_index") return Block::kIfIndex;
  if (tag == "sflow_netif_format_value") return Block::kSflowNetif;
  if (tag == "sflow_netif_format_value_expand") return Block::kSflowNetifExpand;
  if (tag == "nokia_device_os_ver") return Block::kNokiaOsVer;
  if (tag == "sflow_host_cpu") return Block::kHostCpu;
  for (const PortTag& port : bound::PortTags()) {
    if (tag == port.tag) return Block::kPort;
  }
  // Index 0 means "no option kind", so a kind's real index is nonzero.
  if (OptionKindIndex(tag) != 0) return Block::kOption;
  return Block::kNone;
}

Role RoleOf(std::string_view name) {
  if (name == "ruzu.src") return Role::kSrc;
  if (name == "ruzu.dst") return Role::kDst;
  if (name == "ruzu.client") return Role::kClient;
  if (name == "ruzu.server") return Role::kServer;
  if (name == "bgp.next_hop" || name == "ruzu.next_hop") return Role::kNexthop;
  return Role::kNone;
}

// The fixed kinds are asked first, so they win over an option kind of the same text.
Route RouteOf(std::string_view translate) {
  if (translate == "app_id") return Route::kApp;
  if (translate == "if_index") return Route::kNetif;
  if (OptionKindIndex(translate) != 0) return Route::kOption;
  return Route::kNone;
}

}  // namespace

Binding Bind(std::string_view name, std::string_view translate, std::string_view tag) {
  Binding b;
  b.block = BlockOf(tag);
  b.route = RouteOf(translate);
  if (tag == "packet_interval") b.flags |= Binding::kInterval;
  if (name == "ruzu.export" && translate == "ip_addr_string") b.flags |= Binding::kNamesExporter;
  // `detail` has one meaning per block: a role, an index into PortTags() or an option kind's
  // index. Read it only after checking the block.
  switch (b.block) {
    case Block::kIPAddr:
      b.detail = static_cast<uint8_t>(RoleOf(name));
      break;
    case Block::kPort:
      for (size_t i = 0; i < bound::PortTags().size(); ++i) {
        if (tag == bound::PortTags()[i].tag) b.detail = static_cast<uint8_t>(i);
      }
      // Only this tag takes a side from the name; other port tags keep the default.
      if (tag == "l4_port") {
        b.port_side = name == "ruzu.dst.l4.port"   ? PortSide::kDst
                      : name == "ruzu.src.l4.port" ? PortSide::kSrc
                                                   : PortSide::kNeither;
      }
      break;
    case Block::kOption:
      b.detail = OptionKindIndex(tag);
      break;
    default:
      break;
  }
  // Depends on the route, not the block, so a field can both store one option kind and look up
  // another.
  if (b.route == Route::kOption) b.stores = OptionKindIndex(translate);
  return b;
}

}  // namespace ostrel::decoder::nflow::enrich
