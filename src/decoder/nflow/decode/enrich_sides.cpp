#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "decoder/nflow/decode/enrich_steps.h"
#include "decoder/nflow/decode/service_ports.h"
#include "decoder/nflow/decode/text_memo.h"

namespace ostrel::decoder::nflow::decode {
namespace {

constexpr Key kIsServer = "ruzu.isServer";

// servicePorts, one dense array of weights per protocol that has a table,
// so that a look-up is two array reads. Built once, on first use (before
// the first record at the latest: the decoder tasks start after static
// initialisation, and a function-local static is initialised exactly once).
struct Weights {
  std::array<int16_t, 256> table_of;  // protocol -> index in tables, or -1
  std::vector<std::array<uint8_t, 65536>> tables;
};

const Weights& ServicePortWeights() {
  static const std::unique_ptr<const Weights> weights = [] {
    auto w = std::make_unique<Weights>();
    w->table_of.fill(-1);
    for (const ServicePort& row : kServicePorts) {
      int16_t& at = w->table_of[row.proto];
      if (at < 0) {
        at = static_cast<int16_t>(w->tables.size());
        w->tables.emplace_back().fill(0);
      }
      w->tables[static_cast<size_t>(at)][row.port] = row.weight;
    }
    return std::unique_ptr<const Weights>(std::move(w));
  }();
  return *weights;
}

// Copies every key under `from` to the same rest under `to`. The keys to
// copy are gathered before the first write. Target keys are interned once
// per task and source key; the keys a record can hold come from the element
// tables and the attribute sources, so the memo stays small, and it is
// capped all the same.
// Whether `key` starts with `prefix`: for a prefix of 8 to 16 bytes two
// word compares, as every key of every record is asked.
bool HasPrefix(std::string_view key, std::string_view prefix) {
  if (key.size() < prefix.size()) return false;
  if (prefix.size() < 8 || prefix.size() > 16) return key.starts_with(prefix);
  const auto word = [](const char* at) {
    uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  const size_t n = prefix.size();
  return word(key.data()) == word(prefix.data()) &&
         word(key.data() + n - 8) == word(prefix.data() + n - 8);
}

template <size_t Op>
void CopyPrefix(Record& record, std::string_view from, std::string_view to) {
  thread_local std::unordered_map<std::string_view, Key> targets;
  // The keys under `from` repeat from record to record: their targets are
  // remembered by their address.
  thread_local TextMemo<Key, 64> memo;
  thread_local std::vector<std::pair<Key, Value>> pending;
  pending.clear();
  const auto target_of = [from, to](Key key) -> Key {
    if (auto found = targets.find(key); found != targets.end()) return found->second;
    std::string name(to);
    name.append(key.substr(from.size()));
    const Key target = InternKey(name);
    if (targets.size() < 16384) targets.emplace(key, target);
    return target;
  };
  for (const auto& [key, value] : std::as_const(record)) {
    if (!HasPrefix(key.view(), from)) continue;
    pending.emplace_back(memo.Get(key.view(), target_of), value);
  }
  for (auto& [key, value] : pending) record.Set(key, std::move(value));
  pending.clear();
}

bool Is(const Record& record, std::string_view text) {
  const Text* is_server = record.GetAs<Text>(kIsServer);
  return is_server != nullptr && *is_server == text;
}

// Case B, step 1: the side whose port weighs more serves; on a tie the side
// whose port has a service name, else the lower port.
void DecideServer(Record& record, bool src_port_named, bool dst_port_named) {
  const uint64_t* proto = record.GetAs<uint64_t>("l4.proto.id");
  const uint64_t* sport = record.GetAs<uint64_t>("ruzu.src.l4.port.id");
  const uint64_t* dport = record.GetAs<uint64_t>("ruzu.dst.l4.port.id");
  if (proto == nullptr || sport == nullptr || dport == nullptr) return;
  const uint32_t ws = ServicePortWeight(*proto, *sport);
  const uint32_t wd = ServicePortWeight(*proto, *dport);
  bool destination;
  if (wd != ws) {
    destination = wd > ws;
  } else if (dst_port_named) {
    destination = true;
  } else if (src_port_named) {
    destination = false;
  } else {
    destination = *dport <= *sport;
  }
  record.Set(kIsServer, Text::Static(destination ? "destination" : "source"));
}

}  // namespace

uint32_t ServicePortWeight(uint64_t proto, uint64_t port) {
  if (proto > 255 || port > 65535) return 0;
  const Weights& w = ServicePortWeights();
  const int16_t at = w.table_of[proto];
  return at < 0 ? 0 : w.tables[static_cast<size_t>(at)][port];
}

void copySrcToClient(Record& r) { CopyPrefix<0>(r, "ruzu.src.", "ruzu.client."); }
void copySrcToServer(Record& r) { CopyPrefix<1>(r, "ruzu.src.", "ruzu.server."); }
void copyDstToClient(Record& r) { CopyPrefix<2>(r, "ruzu.dst.", "ruzu.client."); }
void copyDstToServer(Record& r) { CopyPrefix<3>(r, "ruzu.dst.", "ruzu.server."); }
void copyClientToSrc(Record& r) { CopyPrefix<4>(r, "ruzu.client.", "ruzu.src."); }
void copyClientToDst(Record& r) { CopyPrefix<5>(r, "ruzu.client.", "ruzu.dst."); }
void copyServerToSrc(Record& r) { CopyPrefix<6>(r, "ruzu.server.", "ruzu.src."); }
void copyServerToDst(Record& r) { CopyPrefix<7>(r, "ruzu.server.", "ruzu.dst."); }

void ApplyClientServer(Record& record, bool expand, bool src_port_named, bool dst_port_named) {
  if (record.Contains("ruzu.client.ip.addr")) {
    // Case A: the exporter named the sides; source and destination follow.
    if (!record.Contains("ruzu.server.ip.addr")) return;
    if (Is(record, "source")) {
      copyServerToSrc(record);
      copyClientToDst(record);
    } else if (Is(record, "destination")) {
      copyClientToSrc(record);
      copyServerToDst(record);
    }
    return;
  }
  // Case B: decide the server among source and destination.
  if (!expand || !record.Contains("ruzu.src.ip.addr") || !record.Contains("ruzu.dst.ip.addr")) {
    return;  // case C
  }
  if (!record.Contains(kIsServer)) DecideServer(record, src_port_named, dst_port_named);
  if (Is(record, "source")) {
    copySrcToServer(record);
    copyDstToClient(record);
  } else if (Is(record, "destination")) {
    copyDstToServer(record);
    copySrcToClient(record);
  }
}

}  // namespace ostrel::decoder::nflow::decode
