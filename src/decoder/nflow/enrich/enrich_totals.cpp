#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// The counters of one family ("bytes" or "packets"), in the order the
// preference chain reads them.
struct Family {
  Key total;
  Key in, out, in_total, out_total;
  Key client_l4, server_l4;
  Key client, server, client_total, server_total;
  Key in_l2, out_l2, in_l2_total, out_l2_total;
};

constexpr Family kBytes{
    "ruzu.bytes",
    "ruzu.in.bytes",           "ruzu.out.bytes",
    "ruzu.in.bytes_total",     "ruzu.out.bytes_total",
    "ruzu.client.l4.bytes",    "ruzu.server.l4.bytes",
    "ruzu.client.bytes",       "ruzu.server.bytes",
    "ruzu.client.bytes_total", "ruzu.server.bytes_total",
    "ruzu.in.l2.bytes",        "ruzu.out.l2.bytes",
    "ruzu.in.l2.bytes_total",  "ruzu.out.l2.bytes_total",
};

constexpr Family kPackets{
    "ruzu.packets",
    "ruzu.in.packets",           "ruzu.out.packets",
    "ruzu.in.packets_total",     "ruzu.out.packets_total",
    "ruzu.client.l4.packets",    "ruzu.server.l4.packets",
    "ruzu.client.packets",       "ruzu.server.packets",
    "ruzu.client.packets_total", "ruzu.server.packets_total",
    "ruzu.in.l2.packets",        "ruzu.out.l2.packets",
    "ruzu.in.l2.packets_total",  "ruzu.out.l2.packets_total",
};

// A direction's counter, copied whatever its type: the egress side first
// for an egress flow, then the ingress side, then the egress side.
bool Directional(Record& record, Key total, Key in, Key out, bool egress) {
  for (const Key key : {egress ? out : in, in, out}) {
    if (const Value* value = record.Get(key)) {
      const Value copy = *value;
      record.Set(total, copy);
      return true;
    }
  }
  return false;
}

// Client plus server (wrapping), or whichever of the two is a number.
bool Summed(Record& record, Key total, Key client, Key server) {
  const uint64_t* c = record.GetAs<uint64_t>(client);
  const uint64_t* s = record.GetAs<uint64_t>(server);
  if (c == nullptr && s == nullptr) return false;
  const uint64_t sum = (c != nullptr ? *c : 0) + (s != nullptr ? *s : 0);
  record.Set(total, sum);
  return true;
}

void Normalize(Record& record, const Family& f, bool totals) {
  const Text* direction = record.GetAs<Text>("ruzu.direction.name");
  const bool egress = direction != nullptr && *direction == "Egress";
  if (Directional(record, f.total, f.in, f.out, egress)) return;
  if (totals && Directional(record, f.total, f.in_total, f.out_total, egress)) return;
  if (Summed(record, f.total, f.client_l4, f.server_l4)) return;
  if (Summed(record, f.total, f.client, f.server)) return;
  if (totals && Summed(record, f.total, f.client_total, f.server_total)) return;
  if (Directional(record, f.total, f.in_l2, f.out_l2, egress)) return;
  if (totals) Directional(record, f.total, f.in_l2_total, f.out_l2_total, egress);
}

}  // namespace

void normalizeRuzuBytes(Record& record, bool totals_if_no_deltas) {
  Normalize(record, kBytes, totals_if_no_deltas);
}

void normalizeRuzuPackets(Record& record, bool totals_if_no_deltas) {
  Normalize(record, kPackets, totals_if_no_deltas);
}

}  // namespace ostrel::decoder::nflow::enrich
