#pragma once

// Field translation: turns every raw field of one flow into its final record
// keys by the field's translation kind. Kinds are bound to their rows when a
// layout is set up (a template learnt, a fixed layout first used), so that
// translating a record looks nothing up.

#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoder/nflow/conf.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/template/template.h"
#include "decoder/nflow/translate/rows.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::translate {

// Writes the translated keys of `fields` into `record`, field by field in
// list order, so a later field that writes the same key wins. Reads only the
// fields, three settings of `conf` and the enumeration tables. Never fails and
// logs nothing.
void Translate(Record& record, std::span<const RawField> fields, const Conf& conf);

// The row of the translation kind `kind` bound to fields named `name`, with
// the record keys it writes built once; the result lives as long as the
// process. A kind without a row (none of the element tables has one, as
// CheckTables makes sure at start) is bound to the default handling, which
// writes the value unchanged under `name`. Thread-safe.
const Binding* Bind(Key name, std::string_view kind);

// The bindings of `layout`'s fields, in order; null for the fields whose
// transform is "skip". A field that would write its own name as a value
// while another field of the layout writes keys below that name (the record
// could then never be unfolded into nested objects) is bound instead to the
// translation of its IPFIX twin, the element of the same name and transform
// whose translation writes below the name. Without a twin the field keeps
// its own translation: whether the other field really writes there depends
// on its value, which only the record shows.
std::vector<const Binding*> BindLayout(const templates::Template& layout);

// Checks that every translation kind of the element tables and of the fixed
// layouts has its row, binding each kind to it. The error names the kinds
// that have none; the collector does not start with it.
std::expected<void, std::string> CheckTables();

}  // namespace ostrel::decoder::nflow::translate
