/*
 * Settles a flow record's sampling rate, scales its sampled counters, and marks the server of TCP
 * openings. The rate is the record's own nonzero interval, else the one cached for its exporter's
 * address, else 1; it is written back to the record and returned. The SYN rule takes a rate and
 * acts only at 1, so a caller passing it this result must run sampling first. Both steps are
 * templates over the access type, and the Record overloads wrap a SearchAccess.
 */
#include "decoder/nflow/enrich/access.h"
#include "decoder/nflow/enrich/enrich_steps.h"

namespace ostrel::decoder::nflow::enrich {
namespace {

// Only the interface and layer-4 deltas are scaled; totals and the source
// and destination counters are reported as the exporter counted them.
constexpr Name kScaled[] = {
    Name::kInBytes,        Name::kInPackets,        Name::kOutBytes,
    Name::kOutPackets,     Name::kClientL4Bytes,    Name::kClientL4Packets,
    Name::kServerL4Bytes,  Name::kServerL4Packets,
};

}  // namespace

template <typename A>
uint64_t ApplySampling(A& a, cached::samplerate::SampleRate& rates,
                       cached::samplerate::SampleRateMemo* memo) {
  uint64_t rate = 1;
  const uint64_t* own = a.template As<uint64_t>(a.At(Name::kInterval));
  if (own != nullptr && *own != 0) {
    rate = *own;
  } else if (const Text* exporter = a.template As<Text>(a.At(Name::kExportIPAddr))) {
    rate = memo != nullptr ? memo->Fetch(rates, exporter->view()) : rates.Fetch(exporter->view());
  }
  a.Set(a.At(Name::kInterval), rate);
  // A cached rate of 0 is written to the record as it is but scales nothing, so it cannot wipe the
  // counters.
  if (rate > 1) {
    for (const Name name : kScaled) {
      Value* value = a.Mutable(a.At(name));
      uint64_t* counter = get_if<uint64_t>(value);
      // The product wraps modulo 2^64: a counter of 2^63 at rate 2 becomes 0.
      if (counter != nullptr && *counter != 0) *value = *counter * rate;
    }
  }
  return rate;
}
template uint64_t ApplySampling(SearchAccess&, cached::samplerate::SampleRate&,
                                cached::samplerate::SampleRateMemo*);
template uint64_t ApplySampling(PlannedAccess&, cached::samplerate::SampleRate&,
                                cached::samplerate::SampleRateMemo*);

uint64_t ApplySampling(Record& record, cached::samplerate::SampleRate& rates,
                       cached::samplerate::SampleRateMemo* memo) {
  SearchAccess a(record);
  return ApplySampling(a, rates, memo);
}

// Compares the whole flag value, not single bits: 18, SYN with ACK, gives an empty view, as does
// any rate other than 1.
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

template <typename A>
void ApplyTCPSynRule(A& a, uint64_t rate) {
  const uint64_t* flags = a.template As<uint64_t>(a.At(Name::kTcpFlags));
  if (flags == nullptr) return;
  const std::string_view server = inferServerFromTCPFlags(*flags, rate);
  if (!server.empty()) a.Set(a.At(Name::kIsServer), Text::Static(server));
}
template void ApplyTCPSynRule(SearchAccess&, uint64_t);
template void ApplyTCPSynRule(PlannedAccess&, uint64_t);

void ApplyTCPSynRule(Record& record, uint64_t rate) {
  SearchAccess a(record);
  ApplyTCPSynRule(a, rate);
}

}  // namespace ostrel::decoder::nflow::enrich
