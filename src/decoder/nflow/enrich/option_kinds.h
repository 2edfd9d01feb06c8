#pragma once

// The identifiers that exporters name in options data, one row per kind of
// the option-data caches: the options scan stores what an options record
// says of a field of that kind, and the enrichment pass names a flow's
// identifier of that kind from the same cache. The kind's text is both the
// translation kind of the options field and the enrichment tag of the flow
// field.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/types.h"
#include "net/addr.h"

namespace ostrel::decoder::nflow::enrich {

struct OptionKind {
  std::string_view kind;  // "vrf_id"
  enum class Shape : uint8_t {
    kName,        // one name per numeric identifier
    kAttributes,  // the whole options record per identifier (its bytes in hex)
  } shape;
  // Where an options record holds the name: this key, or, when empty, the
  // label that translation wrote for the identifier field (its name +
  // ".name").
  Key label_key;
  // How a flow's identifier 0 is named: like any other code (from the
  // cache, whose fallback table names it), as this text when not empty, or
  // not at all.
  bool names_zero;
  std::string_view zero_name;

  // kName: stores and fetches the name of `id` for the exporter `exporter`.
  void (*store_name)(const cached::Components&, const net::IPAddr& exporter, uint64_t id,
                     std::string name);
  std::string (*fetch_name)(const cached::Components&, const net::IPAddr& exporter, uint64_t id);
  // kAttributes: the same for the attributes of identifier bytes `id`.
  void (*store_attributes)(const cached::Components&, const net::IPAddr& exporter,
                           std::span<const uint8_t> id, const Record& attributes);
  cached::optiondata::Attrs (*fetch_attributes)(const cached::Components&, const net::IPAddr& exporter,
                                    std::span<const uint8_t> id);
};

// The place of `kind` in the table, from 1 on; 0 for a text that names none.
uint8_t OptionKindIndex(std::string_view kind);
// The row at `index` (from 1 on).
const OptionKind& OptionKindAt(uint8_t index);

}  // namespace ostrel::decoder::nflow::enrich
