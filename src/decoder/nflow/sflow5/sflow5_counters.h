#pragma once

// The counter records of an sRuzu counter sample: which records are read,
// and through which layouts (the table is generated from
// data/sflow5/counters/ by scripts/gen_sflow5_counters.py).

#include <cstdint>
#include <span>
#include <string_view>

#include "decoder/nflow/template/template.h"

namespace ostrel::decoder::nflow::sflow5 {

// How a counter record's data becomes fields.
enum class CounterDecoding : uint8_t {
  // Through its one layout, once the sample is known to hold at least the
  // layout's size.
  kLayout,
  // An optical module: its module part, then the first of its lanes.
  kSfp,
  // The host's adapters: the first adapter's index and first MAC address.
  kHostAdapters,
};

struct CounterFormat {
  uint32_t enterprise;
  uint32_t format;
  // The record's name in log lines.
  std::string_view name;
  CounterDecoding decoding;
  const templates::Template* layout;
  // The second layout of the records read by hand; null for kLayout.
  const templates::Template* second;
};

// Every counter record that is decoded, sorted by enterprise and format.
// Any other record is passed over.
std::span<const CounterFormat> Sflow5CounterFormats();

}  // namespace ostrel::decoder::nflow::sflow5
