#include "decoder/nflow/enrich/enrich_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/appid.h"
#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/enrich/enrich_steps.h"
#include "decoder/nflow/enrich/sflow5_host_cpu.h"
#include "decoder/nflow/enrich/text_memo.h"
#include "utils/bigbytes/bigbytes.h"
#include "utils/decimal/decimal.h"

namespace ostrel::decoder::nflow::enrich {

using utils::bigbytes::BigBytesToUint64;

HostCpuEnricher EnrichHostCpu = EnrichSflowHostCpu;

namespace {

constexpr Key kExportIPAddr = "ruzu.export.ip.addr";

// The keys a field writes, by its name: built and interned the first time
// a task meets the name (names come from the element tables, a few hundred
// at most), then looked up.
enum class KeySet : uint8_t { kPort, kNetif, kSflowNetif };
struct FieldKeys {
  Key name, id;                                     // ports: N.name, N.id
  std::array<Key, 6> netif;                         // name, alias, descr, type.name, bandwidth.bw, type.id
};

struct KeysHash {
  size_t operator()(const std::pair<std::string_view, KeySet>& k) const noexcept {
    return std::hash<std::string_view>{}(k.first) ^ static_cast<size_t>(k.second);
  }
};

}  // namespace

class PortRows;

struct FieldKeysScratch {
  std::unordered_map<std::pair<std::string_view, KeySet>, FieldKeys, KeysHash> known;
  FieldKeys spare;
  std::array<TextMemo<FieldKeys, 64>, 3> memos;
  std::unique_ptr<PortRows> port_rows;
};

FieldKeysScratch& Scratch::MakeFieldKeys() { return Made(field_keys_); }

namespace {

const FieldKeys& FindKeys(Key name, KeySet set, FieldKeysScratch& scratch) {
  auto& known = scratch.known;
  auto found = known.find({name, set});
  if (found != known.end()) return found->second;
  FieldKeys keys;
  const std::string n(name);
  if (set == KeySet::kPort) {
    keys.name = InternKey(n + ".name");
    keys.id = InternKey(n + ".id");
  } else {
    const std::string prefix = set == KeySet::kNetif ? n + "." : "ruzu." + n + ".netif.";
    static constexpr std::string_view kAttrs[] = {"name", "alias", "descr",
                                                  "type.name", "bandwidth.bw", "type.id"};
    for (size_t i = 0; i < std::size(kAttrs); ++i) {
      keys.netif[i] = InternKey(prefix + std::string(kAttrs[i]));
    }
  }
  // A name outside the tables (none is expected) is interned but not kept.
  if (known.size() >= 4096) return scratch.spare = keys;
  // The map's key must outlive the map: intern the name too.
  return known.emplace(std::pair{InternKey(name), set}, keys).first->second;
}

FieldKeys KeysOf(Key name, KeySet set, Scratch& scratch) {
  FieldKeysScratch& keys = scratch.field_keys();
  return keys.memos[static_cast<size_t>(set)].Get(
      name, [set, &keys](Key name) { return FindKeys(name, set, keys); });
}

std::string_view Decimal(uint64_t value, char (&buffer)[24]) {
  static_assert(sizeof buffer >= ::ostrel::utils::decimal::kMostDigits);
  return {buffer, static_cast<size_t>(::ostrel::utils::decimal::PutUint(buffer, value) - buffer)};
}

// For each protocol the service table names ports of, the name of each
// port: a flow's ports are mostly ephemeral and unnamed, so a bit test
// answers those, and a named port is found by counting the bits before its
// own rather than by searching the table by halves. Built once.
class NamedPorts {
 public:
  NamedPorts() {
    for (const auto& row : enums::iana::ServiceNames.rows()) {
      const std::string_view key = enums::iana::ServiceNames.Key(row);
      const size_t colon = key.rfind(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view digits = key.substr(colon + 1);
      uint32_t port = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
      // Only a key that reads as the decimal text of a port below 65,536
      // can be the one a port asks for: "tcp:0080" never is.
      if (error != std::errc() || end != digits.data() + digits.size() || port >= kPorts) continue;
      char canonical[24];
      if (Decimal(port, canonical) != digits) continue;
      Of(key.substr(0, colon)).names.emplace_back(port, enums::iana::ServiceNames.Label(row));
    }
    for (auto& [proto, ports] : protos_) ports->Index();
  }
  // The service name of `port` (below 65,536) of `proto`, as the table
  // names "proto:port"; nothing when it has none.
  std::optional<std::string_view> Name(std::string_view proto, uint64_t port) const {
    const Ports* row = Row(proto);
    if (row == nullptr) return std::nullopt;
    return row->Name(port);
  }

  static constexpr uint32_t kPorts = 65536;
  // The named ports of one protocol.
  struct Ports {
    std::array<uint64_t, kPorts / 64> bits{};
    std::array<uint16_t, kPorts / 64> before{};  // named ports in the words before each
    std::vector<std::pair<uint32_t, std::string_view>> names;  // by port once indexed
    std::vector<std::string_view> labels;                      // in port order

    void Index() {
      std::stable_sort(names.begin(), names.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      for (const auto& [port, label] : names) {
        // Keys are unique in the table, so one port has one row.
        if ((bits[port / 64] >> (port % 64) & 1) != 0) continue;
        bits[port / 64] |= uint64_t{1} << (port % 64);
        labels.push_back(label);
      }
      names.clear();
      names.shrink_to_fit();
      uint32_t count = 0;
      for (size_t w = 0; w < bits.size(); ++w) {
        before[w] = static_cast<uint16_t>(count);
        count += static_cast<uint32_t>(std::popcount(bits[w]));
      }
    }
    std::optional<std::string_view> Name(uint64_t port) const {
      const uint64_t word = bits[port / 64];
      const uint64_t bit = uint64_t{1} << (port % 64);
      if ((word & bit) == 0) return std::nullopt;
      return labels[before[port / 64] + BitsSet(word & (bit - 1))];
    }
    // std::popcount, counted in place: the build targets processors that
    // may lack the instruction, and the library call it makes instead
    // costs more than the count.
    static size_t BitsSet(uint64_t v) {
      v -= (v >> 1) & 0x5555555555555555ULL;
      v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
      v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
      return static_cast<size_t>((v * 0x0101010101010101ULL) >> 56);
    }
  };
  // The ports of `proto`, or null when the table names none.
  const Ports* Row(std::string_view proto) const {
    for (const auto& [name, ports] : protos_) {
      if (name == proto) return ports.get();
    }
    return nullptr;
  }

 private:
  Ports& Of(std::string_view proto) {
    for (auto& [name, ports] : protos_) {
      if (name == proto) return *ports;
    }
    return *protos_.emplace_back(std::string(proto), std::make_unique<Ports>()).second;
  }
  std::vector<std::pair<std::string, std::unique_ptr<Ports>>> protos_;
};

const NamedPorts& TheNamedPorts() {
  static const NamedPorts named;
  return named;
}

// The bytes of a text of 0 to 8 bytes as a word, as they lie in memory
// (on a little-endian machine, the first lowest), which with its length
// tell it apart: two reads of four, or three of one, without a call.
uint64_t ShortWord(std::string_view text) {
  const char* p = text.data();
  const size_t n = text.size();
  if (n >= 4) {
    uint32_t low;
    uint32_t high;
    std::memcpy(&low, p, 4);
    std::memcpy(&high, p + n - 4, 4);
    return uint64_t{low} | uint64_t{high} << (8 * (n - 4));
  }
  if (n == 0) return 0;
  return uint64_t{static_cast<uint8_t>(p[0])} |
         uint64_t{static_cast<uint8_t>(p[n / 2])} << (8 * (n / 2)) |
         uint64_t{static_cast<uint8_t>(p[n - 1])} << (8 * (n - 1));
}

}  // namespace

// The rows of the protocols lately met, by their text: a flow names a few
// protocols, so the row a port is looked up in is found without comparing
// texts. Each of the few is looked at: two protocols that take turns (TCP
// and UDP) must not push each other out, as they may where each has one
// place by a hash. Past kKnown protocols the oldest makes room.
class PortRows {
 public:
  static constexpr size_t kKnown = 4;
  // The row of `proto` (1 to 8 bytes), or null when the table names no
  // port of it.
  const NamedPorts::Ports* Of(std::string_view proto) {
    const uint64_t word = ShortWord(proto);
    const auto size = static_cast<uint8_t>(proto.size());
    for (const Known& known : known_) {
      if (known.word == word && known.size == size) return known.row;
    }
    Known& known = known_[next_];
    next_ = (next_ + 1) % kKnown;
    known = {word, TheNamedPorts().Row(proto), size};
    return known.row;
  }
  // The name of `port` (below 65,536) in `row`, which the table names, or
  // nothing. The names of the few ports that come again and again (the
  // services of a template's flows) are kept: the table's word of the port
  // and its list of names are far apart in a large table, and mostly out
  // of the cache by the next record. A port the table does not name is
  // not kept, so that ephemeral ports do not push the services out.
  std::optional<std::string_view> Name(const NamedPorts::Ports& row, uint64_t port) {
    // The row's address apart: TCP's and UDP's port 53 take two places.
    const uint64_t key = port ^ reinterpret_cast<uintptr_t>(&row) << 16;
    Named& named = named_[(key * 0x9E3779B97F4A7C15ULL) >> (64 - kNamedBits)];
    if (named.row == &row && named.port == port) return named.name;
    const std::optional<std::string_view> name = row.Name(port);
    if (name) named = {&row, *name, static_cast<uint32_t>(port)};
    return name;
  }

 private:
  struct Known {
    uint64_t word = 0;
    const NamedPorts::Ports* row = nullptr;
    uint8_t size = 0;  // 0: unused (a protocol has a byte at least)
  };
  std::array<Known, kKnown> known_{};
  size_t next_ = 0;
  // Named ports lately met, by a hash of the port and its row: a clash
  // only costs the table's answer.
  static constexpr unsigned kNamedBits = 6;
  struct Named {
    const NamedPorts::Ports* row = nullptr;  // null: unused
    std::string_view name;
    uint32_t port = 0;
  };
  std::array<Named, size_t{1} << kNamedBits> named_{};
};

namespace {

// The decimal digits of `port` (below 65,536) as the bytes of a word, the
// first digit lowest, and how many there are.
std::pair<uint64_t, size_t> PortDigits(uint32_t port) {
  const size_t count = port < 10 ? 1 : port < 100 ? 2 : port < 1000 ? 3 : port < 10000 ? 4 : 5;
  uint64_t digits = 0;
  for (size_t i = 0; i < count; ++i) {
    digits = digits << 8 | ('0' + port % 10);
    port /= 10;
  }
  return {digits, count};
}

// "PROTO/port", the name of a port the table does not name.
Text NumberedPort(std::string_view proto, uint64_t port) {
  // A protocol of 1 to 8 bytes and a port below 65,536 make at most 14
  // bytes, an inline text: put together in registers and written in one
  // store, as a copy of the text reads it.
  const size_t n = proto.size();
  if constexpr (std::endian::native == std::endian::little) {
    if (n >= 1 && n <= 8 && port < 65536) {
      static_assert(8 + 1 + 5 <= Text::kInlineMax);
      const auto [digits, count] = PortDigits(static_cast<uint32_t>(port));
      // "/port" (at most 6 bytes) after the protocol's n bytes.
      const uint64_t number = uint64_t{'/'} | digits << 8;
      const uint64_t low = ShortWord(proto) | (n < 8 ? number << (8 * n) : 0);
      const uint64_t high = n < 8 ? number >> (64 - 8 * n) : number;
      return Text::InlineOfWords(low, high, n + 1 + count);
    }
  }
  char digits[24];
  const std::string_view number = Decimal(port, digits);
  return Text::Build(n + 1 + number.size(), [&](char* at) {
    at = std::copy(proto.begin(), proto.end(), at);
    *at++ = '/';
    std::copy(number.begin(), number.end(), at);
  });
}

// The name of `port` of protocol `proto`, as the service table names
// "proto:port", else its number; and whether the table named it.
std::pair<Text, bool> PortName(std::string_view proto, uint64_t port, Scratch& scratch) {
  std::optional<std::string_view> service;
  if (port < 65536 && !proto.empty() && proto.size() <= 8) {
    FieldKeysScratch& keys = scratch.field_keys();
    if (keys.port_rows == nullptr) keys.port_rows = std::make_unique<PortRows>();
    PortRows& rows = *keys.port_rows;
    if (const NamedPorts::Ports* row = rows.Of(proto)) service = rows.Name(*row, port);
  } else if (port < 65536) {
    service = TheNamedPorts().Name(proto, port);
  } else {
    char digits[24];
    std::string& lookup = scratch.service_key;
    lookup.assign(proto).append(":").append(Decimal(port, digits));
    service = enums::iana::ServiceNames.Lookup(lookup);
  }
  if (service) return {Text::Static(*service), true};
  return {NumberedPort(proto, port), false};
}

}  // namespace

template <typename A, typename KeysOf>
void NamePort(A& a, const RawField& field, const Binding& bound, const KeysOf& keys_of,
              Scratch& scratch, bool& srcPortNamed, bool& dstPortNamed) {
  const uint64_t* port = get_if<uint64_t>(&field.value);
  if (port == nullptr) return;
  const PortTag& tag = PortTagAt(bound.port());
  const Value* protocol_value = a.Get(a.At(Name::kPortProtocol + bound.port()));
  const Text* protocol = get_if<Text>(protocol_value);
  if (protocol_value != nullptr && protocol == nullptr) return;  // not a text: passed over
  const auto keys = keys_of();
  if (protocol == nullptr || (tag.icmp_skip && *protocol == "ICMP")) {
    if (*port == 0) a.Erase(keys.id);
    return;
  }
  auto [text, named] = PortName(protocol->view(), *port, scratch);
  a.Set(keys.name, std::move(text));
  if (bound.port_side == PortSide::kDst) dstPortNamed = named;
  if (bound.port_side == PortSide::kSrc) srcPortNamed = named;
}

namespace {

void NameApp(Record& record, const RawField& field, const cached::Components& components,
             Scratch& scratch) {
  const Bytes* bytes = get_if<Bytes>(&field.value);
  if (bytes == nullptr || bytes->size() > 8 || BigBytesToUint64(*bytes) == 0) return;
  const Text* exporter = record.GetAs<Text>(kExportIPAddr);
  if (exporter == nullptr) return;
  // One key a task, its text buffers reused from record to record.
  cached::apps::AppIndex& key = scratch.app_key;
  key.AppID = ParseAppID(*bytes);
  if (key.AppID.App == "3..0" || key.AppID.App == "22..0") return;
  key.ExportIP.assign(exporter->view());
  const cached::optiondata::Attrs attrs = components.App->Fetch(key);
  if (attrs == nullptr) return;
  for (const auto& [key, value] : std::as_const(*attrs)) record.Set(key, value);
}

}  // namespace

template <typename A, typename KeysOf>
void NameInterface(A& a, const RawField& field, const Binding& bound, const KeysOf& keys_of,
                   const Conf& conf, const cached::Components& components, Scratch& scratch) {
  if (!conf.EnrichNetifGetAttrs) return;
  const uint64_t* value = get_if<uint64_t>(&field.value);
  if (value == nullptr) return;
  uint64_t index = *value;
  // An sRuzu interface word names an index only when its format bits are 0.
  if (bound.block == Block::kSflowNetif) {
    if (index >= (uint64_t{1} << 30)) return;
  } else if (bound.block == Block::kSflowNetifExpand) {
    if (index >= (uint64_t{1} << 32)) return;
  }
  const Text* exporter = a.template As<Text>(a.At(Name::kExportIPAddr));
  if (exporter == nullptr) return;
  cached::netif::IfIndex& key = scratch.interface_key;  // its text buffer reused
  key.ExportIP.assign(exporter->view());
  key.Index = index;
  const cached::optiondata::Attrs attrs = components.Netif->Fetch(key);
  if (attrs == nullptr) return;
  static constexpr Key kAttrs[] = {"netif.name",         "netif.alias",
                                   "netif.descr",        "netif.type.name",
                                   "netif.bandwidth.bw", "netif.type.id"};
  static_assert(std::size(kAttrs) == kNetifAttrs);
  const auto& keys = keys_of();
  const size_t copied = conf.resolved.keep_all ? 6 : 5;
  for (size_t i = 0; i < copied; ++i) {
    if (const Value* attr = attrs->Get(kAttrs[i])) a.Set(keys[i], *attr);
  }
}
template void NameInterface(PlannedAccess&, const RawField&, const Binding&,
                            const PlannedKeys<NetifSlots>&, const Conf&, const cached::Components&,
                            Scratch&);

namespace {

// Parts 1, 2 and 3 of the version, joined by dots, as far as they go on
// from the first.
void OsVersion(Record& record) {
  static constexpr Key kParts[] = {"nokia.device.os.version.1", "nokia.device.os.version.2",
                                   "nokia.device.os.version.3"};
  std::string version;
  for (size_t i = 0; i < std::size(kParts); ++i) {
    const uint64_t* part = record.GetAs<uint64_t>(kParts[i]);
    if (part == nullptr) return;
    if (i > 0) version += '.';
    version += std::to_string(*part);
    record.Set("device.os.version.ver", Text(version));
    record.Erase(kParts[i]);
  }
}

}  // namespace

std::array<Key, kNetifAttrs> NetifKeysOf(Key name, Block block, Scratch& scratch) {
  const FieldKeys keys =
      KeysOf(name, block == Block::kIfIndex ? KeySet::kNetif : KeySet::kSflowNetif, scratch);
  return keys.netif;
}

PortKeys PortKeysOf(Key name, Scratch& scratch) {
  const FieldKeys keys = KeysOf(name, KeySet::kPort, scratch);
  return {keys.name, keys.id};
}

template void NamePort(PlannedAccess&, const RawField&, const Binding&,
                       const PlannedKeys<PlannedPortKeys>&, Scratch&, bool&, bool&);

void EnrichField(Record& record, const RawField& field, const Binding& bound, const Conf& conf,
                 const cached::Components& components, Scratch& scratch, bool& srcPortNamed,
                 bool& dstPortNamed) {
  switch (bound.block) {
    case Block::kPort: {
      SearchAccess a(record);
      const auto keys = [&] { return PortKeysOf(field.name, scratch); };
      NamePort(a, field, bound, keys, scratch, srcPortNamed, dstPortNamed);
      return;
    }
    case Block::kAppID:
      NameApp(record, field, components, scratch);
      return;
    case Block::kIfIndex:
    case Block::kSflowNetif:
    case Block::kSflowNetifExpand: {
      SearchAccess a(record);
      const auto keys = [&] { return NetifKeysOf(field.name, bound.block, scratch); };
      NameInterface(a, field, bound, keys, conf, components, scratch);
      return;
    }
    case Block::kNokiaOsVer:
      OsVersion(record);
      return;
    case Block::kHostCpu:
      if (EnrichHostCpu != nullptr) EnrichHostCpu(record, conf);
      return;
    default:
      return;
  }
}

void EnrichField(Record& record, const RawField& field, const Conf& conf,
                 const cached::Components& components, bool& srcPortNamed, bool& dstPortNamed) {
  Scratch scratch;
  EnrichField(record, field, BindingOf(field), conf, components, scratch, srcPortNamed,
              dstPortNamed);
}

}  // namespace ostrel::decoder::nflow::enrich
