#include <algorithm>
#include <bit>
#include <span>

#include "decoder/nflow/decode/keys.h"

namespace ostrel::decoder::nflow::decode::keys {
namespace {

struct Flag {
  uint64_t mask;
  std::string_view name;
};

// When a flag list writes the mask under ".bits".
enum class BitsTiming : uint8_t {
  kFirst,    // under "all", before the value is looked at (also for 0)
  kAllGate,  // under "all", for a non-zero value
  kAlways,   // always, for a non-zero value
};

// The flag-list procedure: ".bits" by the timing, then ".tags" = the names
// of the set flags in table order (an empty list when none is named).
// Nothing but a first-timing ".bits" is written for 0. Keys: 0 ".bits",
// 1 ".tags".
void FlagList(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings, BitsTiming timing, std::span<const Flag> flags) {
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  if (timing == BitsTiming::kFirst && settings.keep_all) record.Set(bound.keys[0], *value);
  if (*value == 0) return;
  if (timing == BitsTiming::kAlways || (timing == BitsTiming::kAllGate && settings.keep_all)) {
    record.Set(bound.keys[0], *value);
  }
  Strings tags;
  tags.reserve(std::min<size_t>(std::popcount(*value), flags.size()));
  for (const Flag& flag : flags) {
    if ((*value & flag.mask) != 0) tags.push_back(Text::Static(flag.name));
  }
  record.Set(bound.keys[1], std::move(tags));
}

constexpr Flag kTcpFlags[] = {
    {0x1, "FIN"},  {0x2, "SYN"},  {0x4, "RST"},  {0x8, "PSH"},  {0x10, "ACK"},
    {0x20, "URG"}, {0x40, "ECE"}, {0x80, "CWR"}, {0x100, "NS"},
};

}  // namespace

void TcpFlags(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  FlagList(record, field, bound, settings, BitsTiming::kAlways, kTcpFlags);
}

}  // namespace ostrel::decoder::nflow::decode::keys
