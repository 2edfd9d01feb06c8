#pragma once

// Translation written straight into a record's own entries. The common
// kinds (addresses, ports, labels, flag words, times, counters and values
// kept as they are) each write keys that their layout fixes when it is
// bound; when no two fields of a layout can write the same key and the
// base record holds none of them, every key a record of that layout gets is
// a new one, appended in the order translation writes it, and nothing needs
// to be looked up. The handlers are the rows' own, writing through
// DirectOut instead of a Record.

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/translate/rows.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::translate {

// The IP version keys, which every address field may write: the first
// address of a flow writes them.
inline constexpr Key kIpVersionVer = "ip.version.ver";
inline constexpr Key kIpVersionName = "ip.version.name";

// Where the direct kinds write: every key is appended as a new entry. The
// handlers ask only whether the IP version is named yet (every other key
// they ask for is, by the layout's check, not written yet).
class DirectOut {
 public:
  // Appends to `entries`; `version_named` says whether the base record
  // names the IP version.
  DirectOut(std::vector<Record::Entry>& entries, bool version_named)
      : entries_(entries), version_named_(version_named) {}

  template <typename V>
  void Set(Key key, V&& value) {
    if (key == kIpVersionName) version_named_ = true;
    entries_.emplace_back(key, std::forward<V>(value));
  }
  bool Contains(Key key) const { return version_named_ && key == kIpVersionName; }
  // Nothing to remove: no key of the layout is there before it is written.
  bool Erase(Key) { return false; }
  // Whether the IP version is named by now.
  bool VersionNamed() const { return version_named_; }

 private:
  std::vector<Record::Entry>& entries_;
  bool version_named_;
};

// The same keys packed once, for writers that append entries record after
// record.
inline const EntryKey kIpVersionVerEntry{kIpVersionVer};
inline const EntryKey kIpVersionNameEntry{kIpVersionName};

// Names the IP version of a flow whose first address has 4 bytes (`v4`)
// or 16: what that address writes beside itself, under `ver` and `name`
// (the IP version keys, as `Out` takes them).
template <typename Out, typename K>
[[gnu::always_inline]] inline void NameIpVersion(Out& record, bool v4, const K& ver,
                                                 const K& name) {
  if (v4) {
    record.Set(ver, int64_t{4});
    record.Set(name, Text::Static("IPv4"));
  } else {
    record.Set(ver, int64_t{6});
    record.Set(name, Text::Static("IPv6"));
  }
}
template <typename Out>
[[gnu::always_inline]] inline void NameIpVersion(Out& record, bool v4) {
  NameIpVersion(record, v4, kIpVersionVer, kIpVersionName);
}

// Whether an address's text is "0.0.0.0" or "::": all zero, or the
// IPv4-mapped form of 0.0.0.0.
inline bool Unspecified(const IPAddr& addr) {
  if (addr.len != 4 && addr.len != 16) return false;
  const auto bytes = addr.Span();
  size_t zeros = 0;
  while (zeros < bytes.size() && bytes[zeros] == 0) ++zeros;
  if (zeros == bytes.size()) return true;
  return addr.len == 16 && zeros == 10 && bytes[10] == 0xFF && bytes[11] == 0xFF &&
         bytes[12] == 0 && bytes[13] == 0 && bytes[14] == 0 && bytes[15] == 0;
}

// The direct kinds that a layout compiled into one program (wire/program.h)
// writes from a value it reads in place, as their handlers would write it
// for a field of that value; every other kind goes through its handler.
enum class DirectKind : uint8_t {
  kOther,
  kUnchanged,       // StoreUnchanged: the value under the field's name
  kAddress,         // IpAddr
  kAddressNonzero,  // IpAddrNonzero
  kL4Port,          // L4Port
  kLabel,           // LabelPattern
  kDuration,        // Duration
};
DirectKind KindOf(const Binding& bound);

// The keys a layout's fields write when every field has a direct form.
struct DirectKeys {
  std::vector<Key> keys;   // sorted, each at most once, the IP version keys apart
  bool addresses = false;  // some field writes the IP version keys
};

// The direct form of `handle`, or null for a kind that has none.
DirectFn DirectOf(HandleFn handle);

// The keys that fields bound by `bindings` (null for skipped fields) write,
// or nothing when a field has no direct form or two fields may write the
// same key.
std::optional<DirectKeys> DirectLayout(std::span<const Binding* const> bindings);

// Whether records on `base` take the direct entries of a layout writing
// `keys`: nothing when the base is not shared whole (it holds entries of
// its own, as a base too large to share does) or holds one of the keys (or
// the IP version's number without its name, which an address would
// replace); else whether the base names the IP version already.
std::optional<bool> DirectBase(const DirectKeys& keys, const Record& base);

// Appends the translated keys of `fields`, all of a layout that passed
// DirectLayout on a base that passed DirectBase (`version_named` its
// answer), to `entries`: the entries Translate would add.
void TranslateDirect(std::vector<Record::Entry>& entries, std::span<const RawField> fields,
                     bool version_named, const TranslateSettings& settings);

// The record of a base and the entries TranslateDirect appended (`hidden`:
// the base entries they replace), made where it is placed, as in a batch's
// emplace_back, rather than moved there.
struct DirectRecord {
  const Record::SharedBase& base;
  uint64_t hidden;
  std::vector<Record::Entry>& entries;
  // The own keys of the records made before it, and their key filter.
  Record::KeysMemo& memo;
  operator Record() const {  // NOLINT: converts where a Record is built
    return Record::FromParts(base, hidden, std::move(entries), memo);
  }
};

}  // namespace ostrel::decoder::nflow::translate

// The two forms of a handler template `name` that has a direct form, for
// its file.
#define OSTREL_TRANSLATE_BOTH_FORMS(name)                                                          \
  template void name(::ostrel::decoder::nflow::Record&, const ::ostrel::decoder::nflow::RawField&, \
                     const ::ostrel::decoder::nflow::translate::Binding&,                          \
                     const ::ostrel::decoder::nflow::translate::TranslateSettings&);               \
  template void name(::ostrel::decoder::nflow::translate::DirectOut&,                              \
                     const ::ostrel::decoder::nflow::RawField&,                                    \
                     const ::ostrel::decoder::nflow::translate::Binding&,                          \
                     const ::ostrel::decoder::nflow::translate::TranslateSettings&)
