#pragma once

// What the NetRuzu v9 and IPFIX message headers both end with: the export
// time in Unix seconds, the sequence number and the observation domain
// (NetRuzu v9's source id). Each protocol's header reads its own words
// before it and then this.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "decoder/nflow/conf.h"
#include "decoder/nflow/flow/header_keys.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/cursor.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::templated {

struct ExportStamp {
  static constexpr size_t kSize = 12;
  uint64_t exported = 0;  // in the timestamp precision
  uint64_t sequence = 0;
  uint64_t domain = 0;

  // Takes kSize bytes, which the caller has checked are there.
  static ExportStamp Read(wire::Cursor& buffer, const Conf& conf) {
    using utils::timeutils::Unit;
    uint32_t seconds = 0, sequence = 0, domain = 0;
    buffer.ReadU32(seconds);
    buffer.ReadU32(sequence);
    buffer.ReadU32(domain);
    return ExportStamp{utils::timeutils::TimeTicksConv(seconds, std::optional<Unit>(Unit::kSec),
                                                       conf.resolved.timestamp),
                       sequence, domain};
  }
  void Write(Record& base) const {
    using namespace flow::header_keys;
    base.Set(kExportTimestamp, exported);
    base.Set(kSeqNum, sequence);
    base.Set(kObservDomain, domain);
  }
};

}  // namespace ostrel::decoder::nflow::templated
