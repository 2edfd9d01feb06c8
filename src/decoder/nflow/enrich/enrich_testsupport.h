#pragma once

// What the enrichment pass's tests build their fields from.

#include <string_view>
#include <utility>

#include "decoder/nflow/raw_field.h"

namespace ostrel::decoder::nflow::enrich::testing {

// A raw field named `name` holding `value`, with the enrichment tag `enrich`
// and no translation kind.
inline RawField Raw(Key name, Value value, std::string_view enrich) {
  RawField field;
  field.name = name;
  field.value = std::move(value);
  field.enrich = enrich;
  return field;
}

}  // namespace ostrel::decoder::nflow::enrich::testing
