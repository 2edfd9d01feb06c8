#pragma once

// Field translation: turns every raw field of one flow into its final record
// keys by the field's translation kind.

#include <span>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/fields.h"
#include "decoder/nflow/record.h"

namespace ostrel::decoder::nflow::decode {

// Writes the translated keys of `fields` into `record`, field by field in
// list order, so a later field that writes the same key wins. Reads only the
// fields, three settings of `conf` and the enumeration tables; `components`
// is not read. Never fails and logs nothing.
void Translate(Record& record, std::span<const RawField> fields, const Conf& conf,
               const cached::Components& components);

// The handling of the translation kind `kind` for fields named `name`, with
// the record keys it writes built once. Readers bind when a layout is set up
// so that Translate looks nothing up per record; the result lives as long as
// the process. Thread-safe.
const Binding* Bind(Key name, std::string_view kind);

}  // namespace ostrel::decoder::nflow::decode
