/*
 * Turns raw flow fields into record entries, after settling for each field which handler runs and
 * which keys it writes. RowOf finds the row of a kind, and Bind joins that row with a field name
 * into a Binding kept in one process-wide memo behind a shared lock. BindLayout does so for a
 * whole template and resolves names that would hold a value and have keys below them. Translate
 * then calls each field's bound handler, binding on the spot where a field came without one. The
 * writers at the end produce the label, decimal and hex texts.
 */
#include "decoder/nflow/translate/translate.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/template/layouts.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// Bindings are made once per (name, kind) pair and never freed: layouts and
// templates refer to them for the life of the process.
struct BindKey {
  // Both views must outlive the map they are stored in; Bind interns them before storing, while a
  // key made just for a lookup may point at the caller's text.
  std::string_view name;
  // IpfixTwin puts the transform here instead of a kind.
  std::string_view kind;
  bool operator==(const BindKey&) const = default;
};

struct BindKeyHash {
  size_t operator()(const BindKey& k) const {
    const size_t h = std::hash<std::string_view>{}(k.name);
    // The name's hash goes in shifted as well as plain, so the two texts play different parts. A
    // bare XOR would give 0 whenever name and kind are equal, and one hash for a swapped pair.
    return h ^
           (std::hash<std::string_view>{}(k.kind) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};

struct BindMemo {
  std::shared_mutex mutex;  // guards bindings
  // Callers keep plain pointers to the Binding objects, so an entry must not be erased or replaced
  // once it is in the map.
  std::unordered_map<BindKey, std::unique_ptr<Binding>, BindKeyHash> bindings;
};

BindMemo& Memo() {
  static BindMemo* memo = new BindMemo;  // never destroyed: decoder threads may outlive main
  return *memo;
}

// The default handling, for kinds outside the element tables.
const Handling& DefaultRow() {
  return *RowOf("");
}

// The kind of the IPFIX element named `name` with the transform `transform`
// whose translation writes below the name rather than the name itself, or
// nothing. Built once from the IPFIX table.
std::optional<std::string_view> IpfixTwin(std::string_view name, std::string_view transform) {
  using Index = std::unordered_map<BindKey, std::string_view, BindKeyHash>;
  static const Index* index = [] {
    auto* map = new Index;
    for (std::span<const ie::ieRow> part : {ie::IpfixIEs.First(), ie::IpfixIEs.Second()}) {
      for (const ie::ieRow& row : part) {
        const ie::ieEntry& e = row.entry;
        const Handling* handling = RowOf(e.Translate);
        // The null check has to come before writes_name is read. Rows that write the name itself
        // are passed over because they would not resolve the clash that BindLayout wants to
        // remove.
        if (e.Rev || handling == nullptr || handling->writes_name) continue;
        if (handling->handle == Drop) continue;
        map->emplace(BindKey{e.Name, e.Transform}, e.Translate);  // the first one stays
      }
    }
    return map;
  }();
  const auto found = index->find(BindKey{name, transform});
  if (found == index->end()) return std::nullopt;
  return found->second;
}

}  // namespace

// The order decides which row wins if two groups hold the same kind: RowOf keeps the first. A new
// group has to be listed here to be found at all.
std::span<const std::span<const Handling>> HandlingFamilies() {
  static const std::span<const Handling> families[] = {
      Handlings(),  LabelRows(),  IdRows(),       FlagRows(),   OptionRows(),
      NumericRows(), AddressRows(), PortRows(),   IcmpRows(),   MobileRows(),
      ProtocolRows(), VendorRows(), UnchangedRows()};
  return families;
}

// Gives null for a kind without a row, and the caller decides what that means: Bind takes the
// default row, CheckTables reports it. The pointers lead into the static row arrays and stay
// valid.
const Handling* RowOf(std::string_view kind) {
  // One exact-match lookup per kind text, made when a layout is bound.
  static const auto* index = [] {
    auto* map = new std::unordered_map<std::string_view, const Handling*>;
    for (std::span<const Handling> rows : HandlingFamilies()) {
      for (const Handling& h : rows) map->emplace(h.kind, &h);
    }
    return map;
  }();
  const auto found = index->find(kind);
  return found != index->end() ? found->second : nullptr;
}

// Looks in the memo under the shared lock first, then builds the binding with no lock held, so
// that other threads are not kept waiting. Never returns null, and equal pairs give the same
// pointer, which BindLayout relies on when it compares bindings.
const Binding* Bind(Key name, std::string_view kind) {
  BindMemo& memo = Memo();
  {
    std::shared_lock lock(memo.mutex);
    auto found = memo.bindings.find(BindKey{name, kind});
    if (found != memo.bindings.end()) return found->second.get();
  }
  auto binding = std::make_unique<Binding>();
  const Handling* row = RowOf(kind);
  binding->handling = row != nullptr ? row : &DefaultRow();
  binding->direct = DirectOf(binding->handling->handle);
  binding->name = InternKey(name);
  std::string key;
  for (size_t i = 0; i < kMaxKeys; ++i) {
    const std::string_view suffix = binding->handling->suffixes[i];
    // An unused slot leaves keys[i] empty but does not move the later ones up, since handlers pick
    // keys by index. The name v with .level and .code gives v.level in slot 0 and v.code in slot
    // 1.
    if (suffix.empty()) continue;
    key.assign(binding->name);
    key += suffix;
    binding->keys[i] = InternKey(key);
  }
  // The caller's texts may be gone after this call, so the stored key uses interned ones.
  const BindKey stored{binding->name, InternKey(kind)};
  std::unique_lock lock(memo.mutex);
  // Another thread may have stored the same pair since the lookup above. Then emplace keeps the
  // earlier entry and this binding is discarded, so the result must be read from the map and not
  // from the local pointer.
  auto [it, inserted] = memo.bindings.emplace(stored, std::move(binding));
  return it->second.get();
}

// The result runs parallel to the layout's fields, with null for a field whose transform is kSkip.
// The first pass binds each field by its own kind; the second rebinds those that write a name
// which also has keys below it.
std::vector<const Binding*> BindLayout(const templates::Template& layout) {
  const std::vector<templates::Field>& fields = layout.Fields;
  std::vector<const Binding*> bound(fields.size(), nullptr);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (templates::ParseTransform(fields[i].Transform) == templates::TransformKind::kSkip) continue;
    bound[i] = Bind(InternKey(fields[i].Name), fields[i].Translate);
  }
  // Every key the layout's fields write, sorted, so that whether a name has
  // a key below it is one search: a template of thousands of fields must
  // not cost a comparison of every field with every other.
  std::vector<std::string_view> written;
  for (const Binding* b : bound) {
    if (b == nullptr) continue;
    if (b->handling->writes_name) written.push_back(b->name);
    for (Key key : b->keys) {
      if (!key.empty()) written.push_back(key);
    }
  }
  std::sort(written.begin(), written.end());
  written.erase(std::unique(written.begin(), written.end()), written.end());
  const auto has_key_below = [&written](std::string_view name) {
    std::string prefix(name);
    prefix += '.';
    // Searching for the name with its dot matters, because a child need not sort right after its
    // parent: in a, a-b, a.id the entry after a is a-b. The first entry not less than the prefix
    // is a child if there is one.
    const auto next = std::lower_bound(written.begin(), written.end(), std::string_view(prefix));
    return next != written.end() && next->starts_with(prefix);
  };
  std::unordered_set<const Binding*> present(bound.begin(), bound.end());
  for (size_t i = 0; i < bound.size(); ++i) {
    if (bound[i] == nullptr || !bound[i]->handling->writes_name) continue;
    const Key name = bound[i]->name;
    if (!has_key_below(name)) continue;
    const std::optional<std::string_view> twin = IpfixTwin(name, fields[i].Transform);
    if (!twin) continue;
    // A twin that the layout carries already is a second element of its own
    // (as some vendors send a code and its name under one name), no twin.
    const Binding* rebound = Bind(name, *twin);
    // There is one Binding per name and kind, so comparing pointers compares pairs. If two fields
    // would get the same twin, the first takes it and the second keeps its own binding.
    if (present.insert(rebound).second) bound[i] = rebound;
  }
  return bound;
}

// Bind silently uses the default row for an unknown kind, so this is where a missing or misspelled
// one comes to light. It collects them all before returning; the set makes the message name each
// kind once, in sorted order.
std::expected<void, std::string> CheckTables() {
  std::set<std::string_view> missing;
  const auto check = [&](std::string_view kind) {
    if (RowOf(kind) == nullptr) missing.insert(kind);
  };
  for (const ie::IETable* table : {&ie::IpfixIEs, &ie::NetflowIEs}) {
    for (std::span<const ie::ieRow> part : {table->First(), table->Second()}) {
      for (const ie::ieRow& row : part) {
        if (!row.entry.Rev) check(row.entry.Translate);
      }
    }
  }
  for (const templates::Template* layout :
       {&templates::Nf1Header, &templates::Nf5Header, &templates::Nf6Header, &templates::Nf7Header,
        &templates::Nf9Header, &templates::IpfixHeader, &templates::Nf1RuzuRecord,
        &templates::Nf5RuzuRecord, &templates::Nf6RuzuRecord, &templates::Nf7RuzuRecord}) {
    for (const templates::Field& field : layout->Fields) check(field.Translate);
  }
  if (missing.empty()) return {};
  std::string reason = "translation kinds without a handling:";
  for (std::string_view kind : missing) {
    reason += ' ';
    reason += kind;
  }
  return std::unexpected(reason);
}

void Translate(Record& record, std::span<const RawField> fields, const Conf& conf) {
  if (fields.empty()) return;
  const TranslateSettings& settings = conf.resolved;
  for (const RawField& field : fields) {
    const Binding* bound =
        field.binding != nullptr ? field.binding : Bind(field.name, field.translate);
    bound->handling->handle(record, field, *bound, settings);
  }
}

// --- Shared pieces ----------------------------------------------------------

std::string Decimal(uint64_t n) {
  // The largest 64-bit value, 18446744073709551615, has exactly 20 digits, so the conversion
  // cannot run out of room.
  char digits[20];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return std::string(digits, end);
}

std::string UnknownLabel(uint64_t code) {
  char text[32] = "unknown (";
  // The opening text takes 9 characters and the number at most 20, and the end given to to_chars
  // keeps one place back for the closing bracket: 30 of the 32 are used at most.
  char* end = std::to_chars(text + 9, text + sizeof text - 1, code).ptr;
  *end++ = ')';
  return std::string(text, end);
}

Text NamedCode(std::string_view name, uint64_t code) {
  char digits[20];
  const size_t n =
      static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
  // The 3 stands for the space and the two brackets. EF with code 46 gives EF (46), which is 2 + 2
  // + 3 = 7 characters; the size must match what the lambda writes.
  return Text::Build(name.size() + n + 3, [&](char* out) {
    out = std::copy(name.begin(), name.end(), out);
    *out++ = ' ';
    *out++ = '(';
    out = std::copy(digits, digits + n, out);
    *out = ')';
  });
}

Text HexOf(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  if (bytes.empty()) return Text();
  // Each byte gives two digits, high half first, so leading zeros stay: 0x0A becomes 0a.
  return Text::Build(bytes.size() * 2, [bytes](char* out) {
    for (const uint8_t b : bytes) {
      *out++ = kDigits[b >> 4];
      *out++ = kDigits[b & 0x0F];
    }
  });
}

template <typename Out>
void SetUnchanged(Out& record, Key key, const Value& value) {
  if (!OddAddress(value)) [[likely]] {
    record.Set(key, value);
    return;
  }
  // The pointer is used unchecked, which holds only as long as OddAddress is true for nothing but
  // an IPAddr.
  const IPAddr& addr = *get_if<IPAddr>(&value);
  // A length greater than the byte array cannot be shown in full, so the key is then not written.
  if (addr.len <= addr.bytes.size()) record.Set(key, HexOf(addr.Span()));
}

// The template's body is in this source file, so the forms that other sources link against have to
// be instantiated here.
template void SetUnchanged(Record&, Key, const Value&);
template void SetUnchanged(DirectOut&, Key, const Value&);

template <typename Out>
void StoreUnchanged(Out& record, const RawField& field, const Binding& bound,
                    const TranslateSettings&) {
  SetUnchanged(record, bound.name, field.value);
}
OSTREL_TRANSLATE_BOTH_FORMS(StoreUnchanged);

// name_at and id_at are positions in bound.keys and must fit the suffix order of the row. The id
// does not depend on the lookup: an unlisted code 4 gives the text unknown (4) and, if the gate
// and settings allow it, the id 4 as well.
template <typename Out>
void WriteLabel(Out& record, const Binding& bound, uint64_t code, const LabelSource& table,
                Gate gate, const TranslateSettings& settings, size_t name_at, size_t id_at) {
  if (const std::optional<std::string_view> label = table.Lookup(code)) {
    record.Set(bound.keys[name_at], Text::Static(*label));
  } else {
    record.Set(bound.keys[name_at], UnknownLabel(code));
  }
  if (KeepId(gate, settings)) record.Set(bound.keys[id_at], code);
}

template void WriteLabel(Record&, const Binding&, uint64_t, const LabelSource&, Gate,
                         const TranslateSettings&, size_t, size_t);

template <typename Out>
void LabelPattern(Out& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  // A value that AsUint does not give as an unsigned number writes nothing, neither a label nor an
  // id.
  if (code == nullptr) return;
  WriteLabel(record, bound, *code, bound.handling->table, bound.handling->gate, settings);
}
OSTREL_TRANSLATE_BOTH_FORMS(LabelPattern);

}  // namespace ostrel::decoder::nflow::translate
