#pragma once

// The translation table: one row per translation kind, naming the handler
// that writes the kind's record keys, the key suffixes it writes and what
// else it reads (a label table, a flag table or a converter). Every row
// lives as long as the process, so bindings may point at it; no kind has two
// rows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "decoder/enum/enum.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/types.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::translate {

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

// The table a label kind reads: code to text, or code to DetailEntry of
// which the label is taken.
struct LabelSource {
  const enums::CodeTable* labels = nullptr;
  const enums::Detail* details = nullptr;

  static constexpr LabelSource Of(const enums::CodeTable& table) { return {&table, nullptr}; }
  static constexpr LabelSource Of(const enums::Detail& table) { return {nullptr, &table}; }

  // The label of `code`, or nothing on a miss.
  std::optional<std::string_view> Lookup(uint64_t code) const {
    if (labels != nullptr) return labels->Lookup(code);
    if (details != nullptr) {
      if (auto entry = details->Lookup(code)) return entry->Label;
    }
    return std::nullopt;
  }
};

// How an entry of a flag table tests the word.
enum class Test : uint8_t {
  kAny,   // some bit of the mask is set
  kAll,   // every bit of the mask is set
  kNone,  // no bit of the mask is set
};

// One entry of a flag table. Entries that share a non-zero `group` stand
// next to each other and exclude each other: the first that applies is
// named and the rest of the group is passed over.
struct Flag {
  uint64_t mask;
  std::string_view name;
  Test test = Test::kAny;
  uint8_t group = 0;
};

// When a flag word writes its mask under ".bits".
enum class BitsTiming : uint8_t {
  kFirst,    // under "all", before the value is looked at (also for 0)
  kAllGate,  // under "all", for a non-zero value
  kAlways,   // always, for a non-zero value
};

// The flag table a flag word reads, in output order, with the timing of its
// ".bits" key; `fixed_bits`, when set, is written as ".bits" instead of the
// word (the kinds that carry one flag of a wider word).
struct FlagTable {
  std::span<const Flag> flags{};
  BitsTiming timing = BitsTiming::kAlways;
  std::optional<int64_t> fixed_bits{};
};

// What a converting kind reads: the unit a time arrives in, a factor, a
// marker value or a divisor, as its handler says.
struct Converter {
  utils::timeutils::Unit unit = utils::timeutils::Unit::kMs;
  uint64_t number = 0;
  double divisor = 1;
};

struct Binding;
class DirectOut;

// Writes the record keys of one field. `bound` holds the field's keys.
using HandleFn = void (*)(Record& record, const RawField& field, const Binding& bound,
                          const TranslateSettings& settings);
// The same handling appending the keys as new entries (direct.h).
using DirectFn = void (*)(DirectOut& out, const RawField& field, const Binding& bound,
                          const TranslateSettings& settings);

// One row of the translation table: a kind, what handles it, the key
// suffixes it writes (appended to the field's name when the field is bound)
// and what its handler reads: the table and the gate of label kinds, the
// flag table of flag words, the converter of unit kinds.
struct Handling {
  std::string_view kind;
  HandleFn handle = nullptr;
  std::array<std::string_view, kMaxKeys> suffixes{};
  LabelSource table{};
  Gate gate = Gate::kAll;
  FlagTable flags{};
  Converter convert{};
  // True for the kinds that write the field's own name as a value (beside
  // or instead of their suffixed keys); a layout in which another field
  // writes below that name must resolve the clash when it is bound.
  bool writes_name = false;
};

// A handling bound to one field name: the record keys built once.
struct Binding {
  const Handling* handling = nullptr;
  Key name;
  std::array<Key, kMaxKeys> keys{};  // name + handling->suffixes[i]
  // The handling's direct form, for the kinds that have one (direct.h).
  DirectFn direct = nullptr;
};

// --- The rows, one span per family ----------------------------------------
// Generated into rows_table.cpp by scripts/gen_translate_rows.py from
// data/translate/handlings.tsv (which span holds a kind, its handler and
// what the handler reads), data/translate/flags.tsv (the flag tables) and
// data/indextemplate/kinds.tsv (the keys each kind writes).

// The frame's own rows; the empty kind is the default handling.
std::span<const Handling> Handlings();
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
// Addresses, AS numbers, BGP communities, route distinguishers.
std::span<const Handling> AddressRows();
// Service ports, application identifiers, sRuzu interfaces, biflow direction.
std::span<const Handling> PortRows();
// ICMP, precedence, forwarding status, MPLS, layer-2 segments, pseudowires.
std::span<const Handling> IcmpRows();
// Mobile-network keys.
std::span<const Handling> MobileRows();
// CoAP, DNS, DNSSEC, TLS, database errors, sRuzu host and interface status.
std::span<const Handling> ProtocolRows();
// Vendor-specific codes.
std::span<const Handling> VendorRows();
// Kinds the element tables carry for which no record keys are defined: the
// value is written under the field's name unchanged.
std::span<const Handling> UnchangedRows();

// Every family above.
std::span<const std::span<const Handling>> HandlingFamilies();

// The row of `kind`, or nullptr for a kind that has none.
const Handling* RowOf(std::string_view kind);

// --- The handlers the rows of several families name --------------------------

// The default handling: record[name] = the value, unchanged.
template <typename Out>
void StoreUnchanged(Out& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings);
// The label pattern with the row's table and gate over ".name" and ".id".
template <typename Out>
void LabelPattern(Out& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings);

}  // namespace ostrel::decoder::nflow::translate
