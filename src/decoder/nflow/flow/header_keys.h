#pragma once

// The keys that the NetRuzu family (v1 to v9) and IPFIX write from their
// message headers, and the flow times they compute from the exporter's
// uptime: one spelling for every decoder that sets them itself, which
// takes them all with `using namespace flow::header_keys` (the header
// layouts of template/layouts.cpp name those they read).

#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::flow::header_keys {

inline constexpr Key kSysUptime = "ruzu.export.sysuptime";
inline constexpr Key kExportTimestamp = "ruzu.export.timestamp";
inline constexpr Key kSeqNum = "ruzu.seq_num";
inline constexpr Key kObservDomain = "ruzu.meter.observ.domain.id";
inline constexpr Key kStartUptime = "ruzu.start.sysuptime";
inline constexpr Key kEndUptime = "ruzu.end.sysuptime";
inline constexpr Key kStartTimestamp = "ruzu.start.timestamp";
inline constexpr Key kEndTimestamp = "ruzu.end.timestamp";

}  // namespace ostrel::decoder::nflow::flow::header_keys
