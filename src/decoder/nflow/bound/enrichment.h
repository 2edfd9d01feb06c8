#pragma once

// What the enrichment pass, and the options scan, do with one field: bound
// once for the field's name and kinds when a layout is set up (a template
// learnt, a fixed layout first used), as translation binds its kinds, so
// that enriching a record compares no text. A binding is a few bytes held
// in the layout and in every field read through it. The types stand apart
// from the pass so that the raw field, which every reader fills, can carry
// them without depending on enrichment.

#include <cstdint>
#include <span>
#include <string_view>

namespace ostrel::decoder::nflow::bound {

// The block of the per-field step that a field's enrichment tag runs.
enum class Block : uint8_t {
  kUnbound,
  kNone,
  kIPAddr,
  kMnc,
  kPort,
  kAppID,
  kIfIndex,
  kSflowNetif,
  kSflowNetifExpand,
  kNokiaOsVer,
  kHostCpu,
  kOption,  // an identifier named in options data (`option`)
};

// What an "ip_addr" field's name makes of its address.
enum class Role : uint8_t { kNone, kSrc, kDst, kClient, kServer, kNexthop };

// Which of the pass's two port states an "l4_port" field's name sets.
enum class PortSide : uint8_t { kNeither, kSrc, kDst };

// Where the options scan routes a field, by its translation kind.
enum class Route : uint8_t { kNone, kApp, kNetif, kOption };

// Packed into the few bytes a raw field has spare, so that binding costs a
// field no room.
struct Enrichment {
  Block block = Block::kUnbound;
  uint8_t detail = 0;  // kIPAddr: its Role; kPort: its port tag; kOption: its kind
  PortSide port_side = PortSide::kNeither;
  Route route = Route::kNone;
  uint8_t stores = 0;  // Route::kOption: the kind (OptionKindAt)
  uint8_t flags = 0;   // kInterval, kNamesExporter

  // The tag "packet_interval": a sampling interval.
  static constexpr uint8_t kInterval = 1;
  // A field naming the record's exporter itself ("ruzu.export" translated
  // by "ip_addr_string", as a mediator exports it).
  static constexpr uint8_t kNamesExporter = 2;

  // Made by the enrichment pass's Bind; a field left unbound is bound by
  // the pass.
  bool bound() const { return block != Block::kUnbound; }
  Role role() const { return static_cast<Role>(detail); }
  uint8_t port() const { return detail; }     // PortTagAt
  uint8_t option() const { return detail; }   // OptionKindAt
  bool interval() const { return (flags & kInterval) != 0; }
  bool names_exporter() const { return (flags & kNamesExporter) != 0; }
};
static_assert(sizeof(Enrichment) <= 7 && alignof(Enrichment) == 1);

// A port tag: the record key of its protocol's name, and whether an "ICMP"
// protocol skips the lookup.
struct PortTag {
  std::string_view tag;
  std::string_view protocol;
  bool icmp_skip;
};
const PortTag& PortTagAt(uint8_t port);
// Every port tag, in the order of their indexes.
std::span<const PortTag> PortTags();


}  // namespace ostrel::decoder::nflow::bound
