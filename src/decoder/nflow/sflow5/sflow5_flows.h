#pragma once

// The flow records of one sRuzu v5 flow sample, and the packet header that a
// sampled_header record carries.

#include <cstdint>

#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/translate/translate.h"

namespace ostrel::decoder::nflow::sflow5 {

// The flow records of one flow sample, the cursor at its record count and
// limited to the sample's bytes: every value as a raw field, records in
// wire order. Never fails: a problem is logged and the fields of the
// records before it are returned.
RawFields decodeSflow5Flows(wire::Cursor& buffer, const Conf& conf);

// As decodeSflow5Flows, appending to `out`.
void appendSflow5Flows(wire::Cursor& buffer, const Conf& conf, RawFields& out);

// The body of one sampled_header record, `record` over exactly its padded
// bytes: the header protocol, the frame, stripped and header lengths, and
// the packet's layers down to TCP, UDP or VXLAN. Quiet: a layer too short
// for its header ends the parse, keeping what came before.
void appendSampledHeader(wire::Cursor& record, const Conf& conf, RawFields& out);

// The three parts of an 802.1Q tag control word.
struct VlanTag {
  uint64_t pcp;  // priority code point, bits 15 to 13
  uint64_t dei;  // drop-eligible indicator, bit 12
  uint64_t id;   // VLAN identifier, bits 11 to 0
};
constexpr VlanTag decodeVlanTag(uint16_t tci) {
  return VlanTag{uint64_t{tci} >> 13, uint64_t{tci} >> 12 & 1, uint64_t{tci} & 0xFFF};
}

// The helpers the sRuzu readers share.

// A field that a reader builds by hand rather than through a layout, bound
// to its translation and enrichment once, when the reader first runs. The
// readers' fields are rows of data/indextemplate/fields.tsv, generated into
// structs of these (sflow5_hand_fields.h).
struct HandField {
  Key name;
  std::string_view translate;
  std::string_view enrich;
  const translate::Binding* binding;
  bound::Enrichment enrichment;

  explicit HandField(Key n, std::string_view t = {}, std::string_view e = {})
      : name(n),
        translate(t),
        enrich(e),
        binding(translate::Bind(n, t)),
        enrichment(enrich::Bind(n, t, e)) {}

  RawField With(Value value) const {
    return RawField{name, std::move(value), false, enrichment, translate, enrich, binding};
  }
};

// Reads `layout` from the cursor and appends its fields to `out`; with a
// field longer than what remains, the field reader's warning, the cursor at
// its end, nothing appended and false.
bool appendLayout(wire::Cursor& buffer, const wire::BoundLayout& layout, RawFields& out);

// The next 4 bytes as a big-endian number; fewer remaining are read as a
// shorter number, none as 0.
uint64_t readWord(wire::Cursor& buffer);

}  // namespace ostrel::decoder::nflow::sflow5
