#pragma once

// Rows of the translation table beyond the frame's own, one span per class
// of kinds. Every row lives as long as the process, so bindings may point at
// it; no kind appears twice across the spans or beside the frame's rows.

#include <span>

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode {

// Enumeration labels: the label pattern and the kinds that vary it.
std::span<const Handling> LabelRows();
// Kinds that keep a code without a label, or drop the field.
std::span<const Handling> IdRows();
// Flag words, NetScaler's among them.
std::span<const Handling> FlagRows();
// IPv4 options, IPv6 extension headers, TCP options and bit fields.
std::span<const Handling> OptionRows();
// Numeric scaling, units, times and text formats.
std::span<const Handling> NumericRows();

}  // namespace ostrel::decoder::nflow::decode
