#pragma once

// One decoded element of a flow record, as the wire readers give it to
// translation and enrichment.

#include <string_view>
#include <vector>

#include "decoder/nflow/bound/enrichment.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::translate {
struct Binding;
}  // namespace ostrel::decoder::nflow::translate


namespace ostrel::decoder::nflow {

struct RawField {
  // The prefix of the record keys that translation writes, or the record key
  // itself for elements copied as they are. A view of process-lifetime text.
  Key name;
  Value value;
  // A reverse-direction element; the readers never produce one.
  bool rev = false;
  // What enrichment does with (`name`, `translate`, `enrich`), bound with
  // the layout too; one left unbound the pass binds itself. It sits in the
  // bytes that `rev` leaves spare.
  bound::Enrichment enrichment;
  // The translation kind; empty writes the value under `name` unchanged.
  std::string_view translate;
  // The enrichment kind; empty for most fields.
  std::string_view enrich;
  // The translation handling of (`name`, `translate`), bound when the layout
  // was set up; null makes Translate look it up.
  const translate::Binding* binding = nullptr;
};

using RawFields = std::vector<RawField>;

}  // namespace ostrel::decoder::nflow
