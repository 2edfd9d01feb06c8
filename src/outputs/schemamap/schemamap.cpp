#include "outputs/schemamap/schemamap.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <bit>
#include <span>
#include <unordered_set>

#include "utils/jsonescape/jsonescape.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::outputs::schemamap {
namespace {

using record::Text;
using record::Value;

// The case tables of the C.UTF-8 locale, whatever the process's own locale.
locale_t Utf8Locale() {
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return l;
  }();
  return locale;
}

// The code point of the valid sequence of `n` bytes at `at`.
char32_t DecodeUtf8(std::string_view s, size_t at, size_t n) {
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t cp = static_cast<unsigned char>(s[at]) & kLeadBits[n];
  for (size_t i = 1; i < n; ++i) cp = cp << 6 | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return cp;
}

void EncodeUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

std::string LowerCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c));
      ++i;
      continue;
    }
    const size_t n = ::ostrel::utils::jsonescape::Utf8SequenceLength(text.substr(i));
    if (n == 0) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    const char32_t cp = DecodeUtf8(text, i, n);
    const locale_t locale = Utf8Locale();
    const char32_t lower =
        locale != static_cast<locale_t>(0)
            ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale))
            : cp;
    EncodeUtf8(out, lower);
    i += n;
  }
  return out;
}

Record& applyTransformations(Key key, const std::vector<std::string>& transformations,
                             const std::map<std::string, std::string>& options, Record& record) {
  const auto option = [&](const char* name) -> std::string_view {
    const auto it = options.find(name);
    return it == options.end() ? std::string_view() : std::string_view(it->second);
  };
  for (const std::string& name : transformations) {
    Value* value = record.Get(key);
    if (value == nullptr) return record;
    if (name == "lowercase") {
      if (const Text* text = value->If<Text>()) *value = Value(Text(LowerCase(text->view())));
    } else if (name == "timetickconv") {
      if (const uint64_t* count = value->If<uint64_t>()) {
        *value = Value(::ostrel::utils::timeutils::TimeTicksConv(
            *count, option("precision.source"), option("precision.target")));
      }
    }
  }
  return record;
}

namespace {

// One rule: when the record holds its Source, convert, then move.
void ApplyRule(const SchemaMap& rule, Record& record) {
  Value* value = record.Get(rule.Source);
  if (value == nullptr) return;
  if (!rule.Transformations.empty()) {
    applyTransformations(rule.Source, rule.Transformations, rule.Options, record);
    value = record.Get(rule.Source);
  }
  // applyRename
  Value moved = std::move(*value);
  record.Erase(rule.Source);
  record.Set(rule.Target, std::move(moved));
}

}  // namespace

Record& ApplySchemaMaps(const std::vector<SchemaMap>& rules, Record& record) {
  for (const SchemaMap& rule : rules) {
    ApplyRule(rule, record);
  }
  return record;
}

SchemaMaps::SchemaMaps(std::vector<SchemaMap> rules) : rules_(std::move(rules)) {
  std::unordered_set<std::string_view> targets;  // of the rules before the current one
  for (uint32_t i = 0; i < rules_.size(); ++i) {
    const SchemaMap& rule = rules_[i];
    bySource_[rule.Source].push_back(i);
    if (targets.contains(rule.Source)) chained_.push_back(i);
    targets.insert(rule.Target);
  }
}

// A rule can find its Source in the record only when the record came with
// that key or an earlier rule wrote it, so only those rules are looked at,
// in list order; each is still checked against the record as it stands then.
Record& ApplySchemaMaps(const SchemaMaps& maps, Record& record) {
  if (maps.rules_.empty()) return record;
  // One bit per rule; on the stack for lists of up to kMarkedOnStack rules.
  constexpr size_t kMarkedOnStack = 512;
  const size_t words = (maps.rules_.size() + 63) / 64;
  std::array<uint64_t, kMarkedOnStack / 64> onStack{};
  std::vector<uint64_t> onHeap;
  if (words > onStack.size()) onHeap.assign(words, 0);
  const std::span<uint64_t> wanted =
      onHeap.empty() ? std::span<uint64_t>(onStack.data(), words) : std::span<uint64_t>(onHeap);
  bool any = false;
  const auto mark = [&](uint32_t i) { wanted[i >> 6] |= uint64_t{1} << (i & 63); };
  for (const auto& entry : std::as_const(record)) {
    const auto found = maps.bySource_.find(entry.first.view());
    if (found == maps.bySource_.end()) continue;
    for (const uint32_t i : found->second) mark(i);
    any = true;
  }
  if (!any) return record;  // nothing to start from, so no chain either
  for (const uint32_t i : maps.chained_) mark(i);
  for (size_t word = 0; word < wanted.size(); ++word) {
    for (uint64_t bits = wanted[word]; bits != 0; bits &= bits - 1) {
      const SchemaMap& rule = maps.rules_[word * 64 + static_cast<size_t>(std::countr_zero(bits))];
      ApplyRule(rule, record);
    }
  }
  return record;
}

}  // namespace ostrel::outputs::schemamap
