// The fuzz entry of the NetRuzu v9 and IPFIX decoders. One input is a run of
// datagrams, each behind a 2-byte big-endian length, decoded in order into
// one fresh set of caches: templates and options templates learnt from one
// datagram serve the data of the next, as they do for a real exporter. Any
// bytes must give records or log lines, never a crash or a read past a
// buffer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/decode/fuzz/null_logger.h"
#include "decoder/nflow/templated/templated.h"
#include "decoder/nflow/wire/cursor.h"

namespace ostrel::decoder::nflow {
namespace {

using cached::Components;

struct Setup {
  Setup() {
    // Lines are formatted (the level is debug) and then dropped.
    decode::fuzz::InstallNullLogger(nullptr);
    all.TranslateKeepIDs = "all";
    all.TimestampPrecision = "ns";
    all.DurationPrecision = "sec";
    all.Resolve();
  }

  Conf plain;
  Conf all;
};

const Setup& Get() {
  static const Setup setup;
  return setup;
}

void DecodeOne(std::span<const uint8_t> datagram, const Conf& conf, const Components& components) {
  wire::Cursor cursor(datagram);
  uint16_t version = 0;
  if (!cursor.ReadU16(version)) return;
  static const ostrel::net::Exporter kExporter(ostrel::net::IPAddr::V4(192, 0, 2, 1), 2055);
  flow::Datagram context(kExporter, conf, components);
  Record& base = context.base();
  base.Set("ruzu.export.ip.addr", std::string("192.0.2.1"));
  base.Set("ruzu.export.l4.port.id", uint64_t{2055});
  base.Set("ruzu.collect.timestamp", uint64_t{1700000000000});
  // The low bit of the version word picks the decoder, so that mutations
  // of it keep reaching one of the two.
  if (version == 9 || (version != 10 && (version & 1) != 0)) {
    (void)templated::netflow9(cursor, context);
  } else {
    (void)templated::ipfix(cursor, context);
  }
}

int TestOneInput(const uint8_t* data, size_t size) {
  const Setup& s = Get();
  const Components components;
  std::span<const uint8_t> rest(data, size);
  for (size_t i = 0; rest.size() >= 2; ++i) {
    const size_t length = std::min<size_t>(rest.size() - 2, size_t{rest[0]} << 8 | rest[1]);
    const std::span<const uint8_t> datagram = rest.subspan(2, length);
    rest = rest.subspan(2 + length);
    DecodeOne(datagram, i % 2 == 0 ? s.plain : s.all, components);
  }
  return 0;
}

}  // namespace
}  // namespace ostrel::decoder::nflow

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return ostrel::decoder::nflow::TestOneInput(data, size);
}
