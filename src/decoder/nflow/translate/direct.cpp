#include "decoder/nflow/translate/direct.h"

#include <algorithm>

#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

// What a kind with a direct form writes: the field's own name, or the keys
// its row's suffixes make (some of them, by the value), and for addresses
// the IP version keys beside.
enum class Writes : uint8_t { kName, kKeys, kAddress };

struct DirectRow {
  HandleFn handle;
  DirectFn direct;
  Writes writes;
  DirectKind kind = DirectKind::kOther;
};

const DirectRow kDirectRows[] = {
    {StoreUnchanged<Record>, StoreUnchanged<DirectOut>, Writes::kName, DirectKind::kUnchanged},
    {Duration<Record>, Duration<DirectOut>, Writes::kName, DirectKind::kDuration},
    {LabelPattern<Record>, LabelPattern<DirectOut>, Writes::kKeys, DirectKind::kLabel},
    {L4Port<Record>, L4Port<DirectOut>, Writes::kKeys, DirectKind::kL4Port},
    {IfIndex<Record>, IfIndex<DirectOut>, Writes::kKeys},
    {FlagWord<Record>, FlagWord<DirectOut>, Writes::kKeys},
    {IpTos<Record>, IpTos<DirectOut>, Writes::kKeys},
    {IpSubnetMaskSize<Record>, IpSubnetMaskSize<DirectOut>, Writes::kKeys},
    {Asn<Record>, Asn<DirectOut>, Writes::kKeys},
    {IpAddr<Record>, IpAddr<DirectOut>, Writes::kAddress, DirectKind::kAddress},
    {IpAddrNonzero<Record>, IpAddrNonzero<DirectOut>, Writes::kAddress,
     DirectKind::kAddressNonzero},
};

const DirectRow* RowOfHandle(HandleFn handle) {
  for (const DirectRow& row : kDirectRows) {
    if (row.handle == handle) return &row;
  }
  return nullptr;
}

}  // namespace

DirectFn DirectOf(HandleFn handle) {
  const DirectRow* row = RowOfHandle(handle);
  return row != nullptr ? row->direct : nullptr;
}

DirectKind KindOf(const Binding& bound) {
  const DirectRow* row = RowOfHandle(bound.handling->handle);
  return row != nullptr && bound.direct != nullptr ? row->kind : DirectKind::kOther;
}

std::optional<DirectKeys> DirectLayout(std::span<const Binding* const> bindings) {
  // The rows of the fields first: one has none, or the room for the keys.
  size_t count = 0;
  for (const Binding* b : bindings) {
    if (b == nullptr) continue;
    const DirectRow* row = RowOfHandle(b->handling->handle);
    if (row == nullptr || b->direct == nullptr) return std::nullopt;
    if (row->writes == Writes::kName) {
      ++count;
      continue;
    }
    for (Key key : b->keys) count += key.empty() ? 0 : 1;
  }
  DirectKeys out;
  out.keys.reserve(count);
  for (const Binding* b : bindings) {
    if (b == nullptr) continue;
    const Writes writes = RowOfHandle(b->handling->handle)->writes;
    if (writes == Writes::kName) {
      out.keys.push_back(b->name);
      continue;
    }
    for (Key key : b->keys) {
      if (!key.empty()) out.keys.push_back(key);
    }
    if (writes == Writes::kAddress) out.addresses = true;
  }
  // Sorted, so that a key written twice stands beside itself.
  std::sort(out.keys.begin(), out.keys.end());
  if (std::adjacent_find(out.keys.begin(), out.keys.end()) != out.keys.end()) return std::nullopt;
  // Only the address fields may write the IP version, and only once.
  for (Key key : out.keys) {
    if (key == kIpVersionVer || key == kIpVersionName) return std::nullopt;
  }
  return out;
}

std::optional<bool> DirectBase(const DirectKeys& keys, const Record& base) {
  // A base too large to share is copied into each record instead.
  if (base.OwnSize() != 0) return std::nullopt;
  for (Key key : keys.keys) {
    if (base.Contains(key)) return std::nullopt;
  }
  const bool named = base.Contains(kIpVersionName);
  if (keys.addresses && !named && base.Contains(kIpVersionVer)) return std::nullopt;
  return named;
}

void TranslateDirect(std::vector<Record::Entry>& entries, std::span<const RawField> fields,
                     bool version_named, const TranslateSettings& settings) {
  DirectOut out(entries, version_named);
  for (const RawField& field : fields) field.binding->direct(out, field, *field.binding, settings);
}

}  // namespace ostrel::decoder::nflow::translate
