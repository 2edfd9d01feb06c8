// The fuzz entry of the decoders: any bytes at all, as a datagram, must give
// records or log lines, never a crash or a read past the buffer. Built as a
// libFuzzer target by `make fuzz` and replayed over the corpus by a test.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "decoder/nflow/decode/decode.h"
#include "decoder/nflow/decode/fuzz/null_logger.h"
#include "decoder/nflow/enrich/sflow5_host_cpu.h"
#include "decoder/nflow/sflow5/rawheaders.h"
#include "decoder/nflow/sflow5/sflow5.h"
#include "decoder/nflow/translate/translate.h"
#include "decoder/nflow/wire/fields.h"
#include "logger/sampler.h"

namespace ostrel::decoder::nflow {
namespace {

using cached::Components;

struct Setup {
  Setup() {
    // Lines pass the sampler as in production, are formatted and then dropped.
    decode::fuzz::InstallNullLogger(std::make_shared<logger::Sampler>());
    plain.TranslateKeepIDs = "default";
    all.TranslateKeepIDs = "all";
    all.TimestampPrecision = "sec";
    all.DurationPrecision = "us";
    plain.Resolve();
    all.Resolve();
    // Every length marker and transform, for the readers of templated data.
    marked.Fields = {
        {65535, 0, false, "string", "a", "", ""},
        {65534, 0, false, "octetArray", "b", "ip_tos", ""},
        {2, 0, false, "skip", "", "skip", ""},
        {65535, 0, false, "unsigned", "c", "tcp_flags", ""},
        {4, 0, false, "float", "d", "", ""},
        {65535, 0, false, "ipAddress", "e", "ip_addr_nonzero", ""},
        {3, 0, false, "signed", "f", "ticks_ms", ""},
        {65535, 0, false, "macAddress", "g", "", ""},
    };
  }

  Conf plain;
  Conf all;
  Components components;
  templates::Template marked;
};

const Setup& Get() {
  static const Setup setup;
  return setup;
}

int TestOneInput(const uint8_t* data, size_t size) {
  const Setup& s = Get();
  const std::span<const uint8_t> bytes(data, size);
  const ostrel::net::UDPAddr sender{IPAddr::V4(192, 0, 2, 1), 2055, ""};
  // The last byte picks the settings, so both are explored at the cost of
  // one decoding per input.
  const Conf& conf = size > 0 && (data[size - 1] & 1) != 0 ? s.all : s.plain;
  (void)decode::Decode(bytes, sender, conf, s.components);

  {
    wire::Cursor cursor(bytes);
    const RawFields fields = wire::decodeRawFields(cursor, s.marked);
    Record record;
    translate::Translate(record, fields, s.all);
  }
  {
    wire::Cursor cursor(bytes);
    if (auto fields = sflow5::decodeRawTCP(cursor)) {
      Record record;
      translate::Translate(record, *fields, s.plain);
    }
  }
  {
    wire::Cursor cursor(bytes);
    if (auto fields = sflow5::decodeRawUDP(cursor)) {
      Record record;
      translate::Translate(record, *fields, s.plain);
    }
  }
  {
    // The bytes as the records of one sRuzu counter sample.
    wire::Cursor cursor(bytes);
    const RawFields fields = sflow5::decodeSflow5Counters(cursor, conf);
    Record record;
    translate::Translate(record, fields, conf);
    enrich::EnrichSflowHostCpu(record, conf);
  }
  return 0;
}

}  // namespace
}  // namespace ostrel::decoder::nflow

// Sets up before the first input, so that what lives for the whole run is
// not taken for a leak of that input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)ostrel::decoder::nflow::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ostrel::decoder::nflow::TestOneInput(data, size);
}
