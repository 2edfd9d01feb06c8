#pragma once

// The building blocks of the translation handlings: what a handling is, the
// settings it reads, and the label pattern and identifier retention that
// most handlings share.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "decoder/enum/enum.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/fields.h"
#include "decoder/nflow/record.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::decode {

// The most record keys, relative to a field's name, that one handling writes.
inline constexpr size_t kMaxKeys = 6;

// The settings translation reads, parsed once with the decoder settings.
using TranslateSettings = Conf::Resolved;

// Which settings keep a code under name + ".id" beside its label.
enum class Gate : uint8_t {
  kAll,      // only "all"
  kNotNone,  // everything but "none"
};

inline bool KeepId(Gate gate, const TranslateSettings& settings) {
  return gate == Gate::kAll ? settings.keep_all : settings.keep_not_none;
}

// The table a label-pattern kind reads: code to text, or code to
// DetailEntry of which the label is taken.
struct LabelSource {
  const enums::CodeTable* labels = nullptr;
  const enums::Detail* details = nullptr;

  // The label of `code`, or nothing on a miss.
  std::optional<std::string_view> Lookup(uint64_t code) const {
    if (labels != nullptr) return labels->Lookup(code);
    if (details != nullptr) {
      if (auto entry = details->Lookup(code)) return entry->Label;
    }
    return std::nullopt;
  }
};

struct Binding;
struct Handling;

// Writes the record keys of one field. `bound` holds the field's keys.
using HandleFn = void (*)(Record& record, const RawField& field, const Binding& bound,
                          const TranslateSettings& settings);

// One row of the translation table: a kind, what handles it, the key
// suffixes it writes (appended to the field's name when the field is bound)
// and, for label kinds, the table and the gate.
struct Handling {
  std::string_view kind;
  HandleFn handle = nullptr;
  std::array<std::string_view, kMaxKeys> suffixes{};
  LabelSource table{};
  Gate gate = Gate::kAll;
};

// A handling bound to one field name: the record keys built once.
struct Binding {
  const Handling* handling = nullptr;
  Key name;
  std::array<Key, kMaxKeys> keys{};  // name + handling->suffixes[i]
};

// The translation table, one row per kind; the empty kind is the default
// handling.
std::span<const Handling> Handlings();
// Every row the lookup reads: the frame's own table, then each family of
// kinds. A kind appears in one row only.
std::span<const std::span<const Handling>> HandlingFamilies();
// The row of `kind`, or the default handling for a kind that has none.
const Handling& FindHandling(std::string_view kind);

// --- Shared pieces of the handlings ---------------------------------------

// The field's value as an unsigned integer, or nullptr for another type.
inline const uint64_t* AsUint(const RawField& field) {
  return get_if<uint64_t>(&field.value);
}

// The decimal digits of `n`.
std::string Decimal(uint64_t n);
// "unknown (" + the decimal digits of `code` + ")".
std::string UnknownLabel(uint64_t code);
// `name` + " (" + the decimal digits of `code` + ")", built in the value.
Text NamedCode(std::string_view name, uint64_t code);

// The default handling: record[name] = the value, unchanged.
void StoreUnchanged(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings);

// The label pattern with identifier retention: keys[name_at] = the label of
// `code` in `table`, or UnknownLabel(code) on a miss; then keys[id_at] =
// `code` when `gate` keeps it.
void WriteLabel(Record& record, const Binding& bound, uint64_t code, const LabelSource& table,
                Gate gate, const TranslateSettings& settings, size_t name_at = 0, size_t id_at = 1);

// The handling of every plain label kind: the label pattern with the row's
// table and gate over the suffixes ".name" and ".id". A value that is not an
// unsigned integer writes nothing.
void LabelPattern(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings);

// Row builders for the translation table.
constexpr Handling Label(std::string_view kind, const enums::CodeTable& table,
                         Gate gate = Gate::kAll) {
  return Handling{kind, LabelPattern, {".name", ".id"}, LabelSource{&table, nullptr}, gate};
}
constexpr Handling Label(std::string_view kind, const enums::Detail& table,
                         Gate gate = Gate::kAll) {
  return Handling{kind, LabelPattern, {".name", ".id"}, LabelSource{nullptr, &table}, gate};
}

}  // namespace ostrel::decoder::nflow::decode
