#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

constexpr Key kInterval = "ruzu.meter.packet_select.interval.packets";

// Only the interface and layer-4 deltas are scaled; totals and the source
// and destination counters are reported as the exporter counted them.
constexpr Key kScaled[] = {
    "ruzu.in.bytes",        "ruzu.in.packets",        "ruzu.out.bytes",
    "ruzu.out.packets",     "ruzu.client.l4.bytes",   "ruzu.client.l4.packets",
    "ruzu.server.l4.bytes", "ruzu.server.l4.packets",
};

}  // namespace

uint64_t ApplySampling(Record& record, cached::samplerate::SampleRate& rates,
                       cached::samplerate::SampleRateMemo* memo) {
  uint64_t rate = 1;
  const uint64_t* own = record.GetAs<uint64_t>(kInterval);
  if (own != nullptr && *own != 0) {
    rate = *own;
  } else if (const Text* exporter = record.GetAs<Text>("ruzu.export.ip.addr")) {
    rate = memo != nullptr ? memo->Fetch(rates, exporter->view()) : rates.Fetch(exporter->view());
  }
  record.Set(kInterval, rate);
  if (rate > 1) {
    for (const Key key : kScaled) {
      Value* value = record.Get(key);
      uint64_t* counter = get_if<uint64_t>(value);
      if (counter != nullptr && *counter != 0) *value = *counter * rate;
    }
  }
  return rate;
}

std::string_view inferServerFromTCPFlags(uint64_t flags, uint64_t rate) {
  if (rate != 1 || flags == 0) return {};
  switch (flags) {
    case 2:    // SYN
    case 6:    // SYN, RST
    case 194:  // SYN, ECE, CWR
    case 198:  // SYN, RST, ECE, CWR
      return "destination";
    default:
      return {};
  }
}

void ApplyTCPSynRule(Record& record, uint64_t rate) {
  const uint64_t* flags = record.GetAs<uint64_t>("tcp.flags.bits");
  if (flags == nullptr) return;
  const std::string_view server = inferServerFromTCPFlags(*flags, rate);
  if (!server.empty()) record.Set("ruzu.isServer", Text::Static(server));
}

}  // namespace ostrel::decoder::nflow::enrich
