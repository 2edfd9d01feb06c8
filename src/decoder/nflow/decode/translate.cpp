/*
 * Turns raw flow fields into record entries by dispatching on each field's translation kind. A
 * kind is resolved to a row of the handling tables and combined with a field name into a binding,
 * which is memoized process-wide under a reader-writer lock. Translation then calls the bound
 * handler for each field, and the handlers write under keys the binding already holds. The label
 * and text helpers at the end serve such handlers.
 */
#include "decoder/nflow/decode/translate.h"

#include "decoder/nflow/decode/rows.h"
#include "decoder/nflow/decode/rows_more.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "decoder/nflow/decode/handling.h"

namespace ostrel::decoder::nflow::decode {
namespace {

// Bindings are made once per (name, kind) pair and never freed: layouts and
// templates refer to them for the life of the process.
struct BindKey {
  // Both views must point at text that outlives the memo, so stored entries use interned strings;
  // a lookup may use the caller's.
  std::string_view name;
  std::string_view kind;
  bool operator==(const BindKey&) const = default;
};

struct BindKeyHash {
  size_t operator()(const BindKey& k) const {
    const size_t h = std::hash<std::string_view>{}(k.name);
    return h ^
           (std::hash<std::string_view>{}(k.kind) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};

// The mutex guards the map, not the bindings: these are complete before insertion, and their heap
// addresses survive a rehash, so callers use them without a lock.
struct BindMemo {
  std::shared_mutex mutex;
  std::unordered_map<BindKey, std::unique_ptr<Binding>, BindKeyHash> bindings;
};

BindMemo& Memo() {
  static BindMemo* memo = new BindMemo;  // never destroyed: decoder threads may outlive main
  return *memo;
}

}  // namespace

std::span<const std::span<const Handling>> HandlingFamilies() {
  static const std::span<const Handling> families[] = {
      Handlings(),   LabelRows(), IdRows(),   FlagRows(),   OptionRows(),   NumericRows(),
      AddressRows(), PortRows(),  IcmpRows(), MobileRows(), ProtocolRows(), VendorRows()};
  return families;
}

const Handling& FindHandling(std::string_view kind) {
  // One exact-match lookup per kind text; built on first use from the table.
  static const auto* index = [] {
    auto* map = new std::unordered_map<std::string_view, const Handling*>;
    for (std::span<const Handling> rows : HandlingFamilies()) {
      // emplace keeps the first row for a kind, so on a duplicate the earlier family in
      // HandlingFamilies wins.
      for (const Handling& h : rows) map->emplace(h.kind, &h);
    }
    return map;
  }();
  auto found = index->find(kind);
  // An unknown kind falls back to the row with the empty kind. That row must exist, since at()
  // throws without it.
  return found != index->end() ? *found->second : *index->at(std::string_view{});
}

const Binding* Bind(Key name, std::string_view kind) {
  BindMemo& memo = Memo();
  {
    std::shared_lock lock(memo.mutex);
    auto found = memo.bindings.find(BindKey{name, kind});
    if (found != memo.bindings.end()) return found->second.get();
  }
  // Built with no lock held, so two threads may both build the same pair.
  auto binding = std::make_unique<Binding>();
  binding->handling = &FindHandling(kind);
  binding->name = InternKey(name);
  std::string key;
  for (size_t i = 0; i < kMaxKeys; ++i) {
    // Slot i of keys matches slot i of the suffixes, which handlers index by position: for
    // "if_index", keys[0] ends in ".index" and keys[1] in ".name".
    const std::string_view suffix = binding->handling->suffixes[i];
    if (suffix.empty()) continue;
    key.assign(binding->name);
    key += suffix;
    binding->keys[i] = InternKey(key);
  }
  const BindKey stored{binding->name, InternKey(kind)};
  std::unique_lock lock(memo.mutex);
  // If another thread inserted the pair first, emplace leaves its entry in place and this one is
  // discarded, so all callers share one pointer.
  auto [it, inserted] = memo.bindings.emplace(stored, std::move(binding));
  return it->second.get();
}

void Translate(Record& record, std::span<const RawField> fields, const Conf& conf,
               const cached::Components& /*components*/) {
  if (fields.empty()) return;
  const TranslateSettings& settings = conf.resolved;
  for (const RawField& field : fields) {
    const Binding* bound =
        field.binding != nullptr ? field.binding : Bind(field.name, field.translate);
    bound->handling->handle(record, field, *bound, settings);
  }
}

std::string Decimal(uint64_t n) {
  // The largest uint64_t has 20 digits, so the conversion always fits.
  char digits[20];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return std::string(digits, end);
}

std::string UnknownLabel(uint64_t code) {
  char text[32] = "unknown (";
  // The prefix fills 9 bytes and the code at most 20; the end bound reserves a byte for the
  // closing parenthesis.
  char* end = std::to_chars(text + 9, text + sizeof text - 1, code).ptr;
  *end++ = ')';
  return std::string(text, end);
}

Text NamedCode(std::string_view name, uint64_t code) {
  char digits[20];
  const size_t n =
      static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
  // The 3 extra bytes are the space and parentheses: "tcp" with 6 gives "tcp (6)", 3 + 1 + 3 = 7.
  return Text::Build(name.size() + n + 3, [&](char* out) {
    out = std::copy(name.begin(), name.end(), out);
    *out++ = ' ';
    *out++ = '(';
    out = std::copy(digits, digits + n, out);
    *out = ')';
  });
}

void StoreUnchanged(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  record.Set(bound.name, field.value);
}

void WriteLabel(Record& record, const Binding& bound, uint64_t code, const LabelSource& table,
                Gate gate, const TranslateSettings& settings, size_t name_at, size_t id_at) {
  if (const std::optional<std::string_view> label = table.Lookup(code)) {
    record.Set(bound.keys[name_at], Text::Static(*label));
  } else {
    record.Set(bound.keys[name_at], UnknownLabel(code));
  }
  // The numeric id depends only on the gate and settings, not on whether a label was found.
  if (KeepId(gate, settings)) record.Set(bound.keys[id_at], code);
}

void LabelPattern(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  // A value that is not unsigned writes neither label nor id.
  if (code == nullptr) return;
  WriteLabel(record, bound, *code, bound.handling->table, bound.handling->gate, settings);
}

}  // namespace ostrel::decoder::nflow::decode
