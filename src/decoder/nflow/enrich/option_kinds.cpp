/*
 * Ties the text of each option kind to the cache that serves it, through a constant table of
 * function pointers. A caller turns the text into an index once, treats 0 as no kind, and reads
 * the row by that index afterwards. The row's shape tells which pair of pointers is set; the other
 * pair is null, so the shape has to be known before a call.
 */
#include "decoder/nflow/enrich/option_kinds.h"

#include <iterator>
#include <memory>
#include <utility>

namespace ostrel::decoder::nflow::enrich {
namespace {

using Shape = OptionKind::Shape;

// The cache is a pointer to member fixed at compile time, so each instantiation is a plain
// function that fits the table, and the components come with each call.
template <auto kCache>
void StoreName(const cached::Components& components, const net::IPAddr& exporter, uint64_t id,
               std::string name) {
  (components.*kCache)->Store({exporter, id}, std::move(name));
}

template <auto kCache>
std::string FetchName(const cached::Components& components, const net::IPAddr& exporter,
                      uint64_t id) {
  return (components.*kCache)->Fetch({exporter, id});
}

// The values follow the declaration order of OptionKind, so a field added or moved there must be
// matched here.
template <auto kCache>
constexpr OptionKind Named(std::string_view kind, Key label_key, bool names_zero,
                           std::string_view zero_name) {
  return OptionKind{kind,      Shape::kName,       label_key, names_zero, zero_name,
                    &StoreName<kCache>, &FetchName<kCache>, nullptr,  nullptr};
}

// The identifier's bytes become hex text for the key; FetchSessions must build its key the same
// way or it would miss what was stored.
void StoreSessions(const cached::Components& components, const net::IPAddr& exporter,
                   std::span<const uint8_t> id, const Record& attributes) {
  components.CiscoSdwanTlocOverlaySess->Store({exporter, cached::optiondata::HexText(id)}, attributes);
}

cached::optiondata::Attrs FetchSessions(const cached::Components& components, const net::IPAddr& exporter,
                            std::span<const uint8_t> id) {
  return components.CiscoSdwanTlocOverlaySess->Fetch({exporter, cached::optiondata::HexText(id)});
}

using C = cached::Components;
// Code 0 of an extended firewall event is a code like any other: the
// static table names it. A TrustSec tag of 0 is the untagged traffic.
const OptionKind kOptionKinds[] = {
    Named<&C::Vrf>("vrf_id", "vrf.name", false, {}),
    Named<&C::RuzuMeterClass>("ruzu_meter_class", {}, false, {}),
    Named<&C::CiscoFwEventExt>("cisco_fw_event_ext", {}, true, {}),
    Named<&C::CiscoFwZonePair>("cisco_fw_zonepair", {}, false, {}),
    Named<&C::CiscoSdwanDropCause>("cisco_sdwan_drop_cause", {}, false, {}),
    Named<&C::CiscoTrustSecSgt>("cisco_trustsec_sgt", {}, false, "Non-SGT"),
    OptionKind{"cisco_sdwan_tloc_overlay_sess", Shape::kAttributes, {}, false, {}, nullptr,
               nullptr, &StoreSessions, &FetchSessions},
};

}  // namespace

// Compares the exact text row by row: "vrf_id" gives 1. The result fits uint8_t as long as the
// table has at most 255 rows.
uint8_t OptionKindIndex(std::string_view kind) {
  for (size_t i = 0; i < std::size(kOptionKinds); ++i) {
    if (kOptionKinds[i].kind == kind) return static_cast<uint8_t>(i + 1);
  }
  return 0;
}

// Takes only a nonzero result of OptionKindIndex; 0 has no row, and index - 1 would fall before
// the table.
const OptionKind& OptionKindAt(uint8_t index) { return kOptionKinds[index - 1]; }

}  // namespace ostrel::decoder::nflow::enrich
