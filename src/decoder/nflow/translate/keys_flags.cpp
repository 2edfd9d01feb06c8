// The flag-list procedure of the flag words: the row's flag table names the
// bits of the word.

#include <algorithm>
#include <bit>
#include <span>

#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

bool Applies(const Flag& flag, uint64_t value) {
  const uint64_t set = value & flag.mask;
  switch (flag.test) {
    case Test::kAny:
      return set != 0;
    case Test::kAll:
      return set == flag.mask;
    case Test::kNone:
      return set == 0;
  }
  return false;
}

// The names of the entries of `flags` that apply to `value`, in table order.
Strings Names(uint64_t value, std::span<const Flag> flags) {
  Strings names;
  names.reserve(std::min<size_t>(std::popcount(value), flags.size()));
  for (size_t i = 0; i < flags.size(); ++i) {
    const Flag& flag = flags[i];
    if (!Applies(flag, value)) continue;
    names.push_back(Text::Static(flag.name));
    if (flag.group != 0) {
      while (i + 1 < flags.size() && flags[i + 1].group == flag.group) ++i;
    }
  }
  return names;
}

// The flag-list procedure. Returns the word when it was non-zero and named,
// so that callers can add their own keys.
template <typename Out>
const uint64_t* FlagList(Out& record, const RawField& field, const Binding& bound,
                         const TranslateSettings& settings) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return nullptr;
  const FlagTable& table = bound.handling->flags;
  const auto write_bits = [&] {
    if (table.fixed_bits) {
      record.Set(bound.keys[0], *table.fixed_bits);
    } else {
      record.Set(bound.keys[0], *value);
    }
  };
  if (table.timing == BitsTiming::kFirst && settings.keep_all) write_bits();
  if (*value == 0) return nullptr;
  if (table.timing == BitsTiming::kAlways ||
      (table.timing == BitsTiming::kAllGate && settings.keep_all)) {
    write_bits();
  }
  record.Set(bound.keys[1], Names(*value, table.flags));
  return value;
}

// The absolute key of the VXLAN version.
constexpr Key kVxlanVersion = "vxlan.version.ver";

}  // namespace

template <typename Out>
void FlagWord(Out& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  FlagList(record, field, bound, settings);
}
OSTREL_TRANSLATE_BOTH_FORMS(FlagWord);

void VxlanFlags(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings& settings) {
  if (const uint64_t* value = FlagList(record, field, bound, settings)) {
    record.Set(kVxlanVersion, (*value & 0x30) >> 4);
  }
}

void FlowmonHttpMethodMask(Record& record, const RawField& field, const Binding& bound,
                           const TranslateSettings&) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  record.Set(bound.keys[0], *value);
  if (*value == 0) return;
  record.Set(bound.name, Names(*value, bound.handling->flags.flags));
}

}  // namespace ostrel::decoder::nflow::translate
