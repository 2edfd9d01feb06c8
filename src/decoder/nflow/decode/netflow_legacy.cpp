// NetRuzu v1, v5, v6 and v7: one fixed header, then a number of fixed-size
// flow records. The four versions are one family that differs only in its
// layouts, in whether records carry their own sequence number, and in how
// the header tells the sampling.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/decode/enrich.h"
#include "decoder/nflow/decode/fields.h"
#include "decoder/nflow/decode/netflow.h"
#include "decoder/nflow/decode/translate.h"
#include "decoder/nflow/template/layouts.h"
#include "logger/logger.h"
#include "utils/maputils/maputils.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using utils::timeutils::TimeTicksConv;
using utils::timeutils::Unit;

constexpr Key kFlows = "netflow.flows";
constexpr Key kSysUptime = "ruzu.export.sysuptime";
constexpr Key kExportTimestamp = "ruzu.export.timestamp";
constexpr Key kSeqNum = "ruzu.seq_num";
constexpr Key kSample = "ruzu.sample";
constexpr Key kInterval = "ruzu.meter.packet_select.interval.packets";
constexpr Key kAlgoId = "ruzu.meter.packet_select.algo.id";
constexpr Key kAlgoName = "ruzu.meter.packet_select.algo.name";
constexpr Key kEngineTypeId = "ruzu.export.engine.type.id";
constexpr Key kEngineTypeName = "ruzu.export.engine.type.name";
constexpr Key kStartTimestamp = "ruzu.start.timestamp";
constexpr Key kEndTimestamp = "ruzu.end.timestamp";
constexpr Key kStartUptime = "ruzu.start.sysuptime";
constexpr Key kEndUptime = "ruzu.end.sysuptime";

enum class Sampling : uint8_t {
  kNone,         // v7: the header says nothing of sampling
  kWord,         // v5, v6: a 2-bit algorithm and a 14-bit interval
  kIntervalOne,  // v1: every packet counted
};

struct Family {
  std::string_view version;  // "v5", as the messages name it
  const templates::Template& header;
  const BoundLayout& record;
  bool sequence_per_record;
  Sampling sampling;
};

const Family& V1() {
  static const BoundLayout record(templates::Nf1RuzuRecord);
  static const Family family{"v1", templates::Nf1Header, record, false, Sampling::kIntervalOne};
  return family;
}
const Family& V5() {
  static const BoundLayout record(templates::Nf5RuzuRecord);
  static const Family family{"v5", templates::Nf5Header, record, true, Sampling::kWord};
  return family;
}
const Family& V6() {
  static const BoundLayout record(templates::Nf6RuzuRecord);
  static const Family family{"v6", templates::Nf6Header, record, true, Sampling::kWord};
  return family;
}
const Family& V7() {
  static const BoundLayout record(templates::Nf7RuzuRecord);
  static const Family family{"v7", templates::Nf7Header, record, true, Sampling::kNone};
  return family;
}

std::string TooShort(std::string_view version, std::string_view what, int64_t size,
                     size_t remaining) {
  std::string msg = "nflow: Netflow ";
  msg += version;
  msg += ' ';
  msg += what;
  msg += " length (";
  msg += std::to_string(size);
  msg += " bytes) longer than remaining unprocessed packet data (";
  msg += std::to_string(remaining);
  msg += " bytes)!";
  return msg;
}

void WarnTooShort(std::string_view version, std::string_view what, int64_t size, size_t remaining,
                  uint64_t times = 1) {
  if (times == 0 || !logger::Enabled(logger::Level::kWarn)) return;
  const std::string msg = TooShort(version, what, size, remaining);
  // One kind for every version: the version word is a value of the datagram.
  const logger::Kind kind(
      what == "header" ? "nflow: Netflow header length longer than remaining packet data!"
                       : "nflow: Netflow flow sample length longer than remaining packet data!");
  for (uint64_t i = 0; i < times; ++i) logger::L().Warn(kind, msg);
}

uint64_t UintOf(const Record& record, Key key) {
  const uint64_t* value = record.GetAs<uint64_t>(key);
  return value != nullptr ? *value : 0;
}

// The header's sampling word becomes the interval and the algorithm's label;
// the engine type becomes its label. The codes stay only under "all".
void ApplySampling(Record& base, bool keep_all) {
  if (const uint64_t* word = base.GetAs<uint64_t>(kSample)) {
    const uint64_t algorithm = *word >> 14;
    base.Set(kInterval, *word & 0x3FFF);
    if (keep_all) base.Set(kAlgoId, algorithm);
    if (auto label = enums::iana::IpfixSamplingAlgorithm.Lookup(algorithm)) {
      base.Set(kAlgoName, Text::Static(*label));
    }
  }
  base.Erase(kSample);
  if (const uint64_t* type = base.GetAs<uint64_t>(kEngineTypeId)) {
    if (auto label = enums::iana::IpfixRuzuEngineType.Lookup(*type)) {
      base.Set(kEngineTypeName, Text::Static(*label));
    }
    if (!keep_all) base.Erase(kEngineTypeId);
  }
}

// The raw value of the field `name`, or nothing.
std::optional<uint64_t> RawUint(const RawFields& fields, Key name) {
  for (const RawField& f : fields) {
    if (f.name == name) {
      if (const uint64_t* v = get_if<uint64_t>(&f.value)) return *v;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The time of a flow event at exporter uptime `event` (milliseconds), in
// the timestamp precision, from the export time `exported` (already in that
// precision) taken at uptime `now`. An event reported after the export
// (which a well-behaved exporter never does) is placed after it rather than
// wrapping around.
uint64_t EventTime(uint64_t exported, uint64_t now, uint64_t event, std::optional<Unit> precision) {
  const std::optional<Unit> ms = Unit::kMs;
  if (event <= now) return exported - TimeTicksConv(now - event, ms, precision);
  return exported + TimeTicksConv(event - now, ms, precision);
}

RecordBatch DecodeFamily(const Family& family, Cursor& buffer, Record base, const Conf& conf,
                         const cached::Components& components) {
  const int64_t header_size = family.header.Size;
  if (buffer.Remaining() < static_cast<size_t>(header_size)) {
    WarnTooShort(family.version, "header", header_size, buffer.Remaining());
    buffer.SkipToEnd();
    return {};
  }
  const Record header = decodeFields(buffer, family.header);
  utils::maputils::UpdateStr(base, header);

  const bool keep_all = conf.resolved.keep_all;
  if (family.sampling == Sampling::kWord) {
    ApplySampling(base, keep_all);
  } else if (family.sampling == Sampling::kIntervalOne) {
    base.Set(kInterval, uint64_t{1});
  }

  const uint64_t flows = UintOf(header, kFlows);
  const uint64_t sequence = UintOf(header, kSeqNum);
  const uint64_t uptime = UintOf(header, kSysUptime);
  const std::optional<Unit> precision = conf.resolved.timestamp;
  const uint64_t exported =
      TimeTicksConv(UintOf(header, kExportTimestamp), std::optional<Unit>(Unit::kSec), precision);
  // Both are the same for every record of the datagram, so they are set once
  // on the base record: the count is the header's business only, and the
  // export time is wanted in the timestamp precision.
  base.Erase(kFlows);
  base.Set(kExportTimestamp, exported);

  const int64_t record_size = family.record.size();
  RecordBatch records;
  records.reserve(std::min<uint64_t>(flows, buffer.Remaining() / record_size));
  // Every record of the datagram starts from one shared copy of the base.
  const Record::SharedBase shared_base = Record::Freeze(std::move(base));
  const size_t reserved = family.record.KeysHint();
  RawFields raw;
  raw.reserve(family.record.slots().size());
  for (uint64_t i = 0; i < flows; ++i) {
    if (buffer.Remaining() < static_cast<size_t>(record_size)) {
      // Every further announced record finds nothing left and says so too;
      // the line is the same for all of them, so it is built once.
      WarnTooShort(family.version, "flow sample", record_size, buffer.Remaining());
      buffer.SkipToEnd();
      WarnTooShort(family.version, "flow sample", record_size, 0, flows - i - 1);
      break;
    }
    Record& record = records.emplace_back(shared_base);
    record.reserve(reserved);
    if (family.sequence_per_record) record.Set(kSeqNum, sequence + i);
    decodeRawFields(buffer, family.record, raw);
    Translate(record, raw, conf, components);
    if (auto start = RawUint(raw, kStartUptime)) {
      record.Set(kStartTimestamp, EventTime(exported, uptime, *start, precision));
    }
    if (auto end = RawUint(raw, kEndUptime)) {
      record.Set(kEndTimestamp, EventTime(exported, uptime, *end, precision));
    }
    Enrich(record, raw, conf, components);
    family.record.NoteKeys(record.OwnSize());
  }
  return records;
}

}  // namespace

RecordBatch netflow1(Cursor& buffer, Record base, const Conf& conf,
                     const cached::Components& components) {
  return DecodeFamily(V1(), buffer, std::move(base), conf, components);
}

RecordBatch netflow5(Cursor& buffer, Record base, const Conf& conf,
                     const cached::Components& components) {
  return DecodeFamily(V5(), buffer, std::move(base), conf, components);
}

RecordBatch netflow6(Cursor& buffer, Record base, const Conf& conf,
                     const cached::Components& components) {
  return DecodeFamily(V6(), buffer, std::move(base), conf, components);
}

RecordBatch netflow7(Cursor& buffer, Record base, const Conf& conf,
                     const cached::Components& components) {
  return DecodeFamily(V7(), buffer, std::move(base), conf, components);
}

}  // namespace ostrel::decoder::nflow::decode
