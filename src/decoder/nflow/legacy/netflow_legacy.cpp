// NetRuzu v1, v5, v6 and v7: one fixed header, then a number of fixed-size
// flow records. The four versions are one family that differs only in its
// layouts, in whether records carry their own sequence number, and in how
// the header tells the sampling.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/enum/iana/iana.h"
#include "decoder/nflow/flow/event_time.h"
#include "decoder/nflow/flow/header_keys.h"
#include "decoder/nflow/flow/tail.h"
#include "decoder/nflow/legacy/netflow.h"
#include "decoder/nflow/template/layouts.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/wire/program.h"
#include "logger/logger.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::legacy {

using wire::BoundLayout;
using wire::Cursor;
using wire::decodeRawFields;
namespace {

using utils::timeutils::TimeTicksConv;
using utils::timeutils::Unit;

using namespace flow::header_keys;

constexpr Key kInterval = "ruzu.meter.packet_select.interval.packets";
constexpr Key kAlgoId = "ruzu.meter.packet_select.algo.id";
constexpr Key kAlgoName = "ruzu.meter.packet_select.algo.name";
constexpr Key kEngineTypeId = "ruzu.export.engine.type.id";
constexpr Key kEngineTypeName = "ruzu.export.engine.type.name";
constexpr Key kEngineId = "ruzu.export.engine.id";

enum class Sampling : uint8_t {
  kNone,         // v7: the header says nothing of sampling
  kWord,         // v5, v6: a 2-bit algorithm and a 14-bit interval
  kIntervalOne,  // v1: every packet counted
};

// What follows the common part of a header (count, uptime, export time and
// residual nanoseconds).
enum class Tail : uint8_t {
  kNone,      // v1
  kEngine,    // v5, v6: sequence number, engine type and id, sampling word
  kReserved,  // v7: sequence number, 4 reserved bytes
};

// A header as read, before any of it becomes a record key.
struct Header {
  uint64_t flows = 0;
  uint64_t uptime = 0;
  uint64_t seconds = 0;
  uint64_t sequence = 0;
  uint64_t engine_type = 0;
  uint64_t engine_id = 0;
  uint64_t sample = 0;
};

// Where the first fields named as the flow's start and end uptimes are
// among the raw fields of a record whose every field was read (all but the
// skipped ones): those of a layout are always in the same places.
struct UptimesAt {
  size_t fields = 0;  // raw fields of a record read whole
  std::optional<size_t> start;
  std::optional<size_t> end;
};
UptimesAt Locate(const BoundLayout& layout) {
  UptimesAt at;
  for (const BoundLayout::Slot& slot : layout.slots()) {
    if (slot.kind == templates::TransformKind::kSkip) continue;
    if (!at.start && slot.name == kStartUptime) at.start = at.fields;
    if (!at.end && slot.name == kEndUptime) at.end = at.fields;
    ++at.fields;
  }
  return at;
}

// The same in a record of a layout compiled into a program, whose fields
// are all there.
struct UptimesIn {
  std::optional<wire::DirectProgram::UintField> start;
  std::optional<wire::DirectProgram::UintField> end;
};
UptimesIn LocateIn(const BoundLayout& layout) {
  if (layout.Program() == nullptr) return {};
  return UptimesIn{wire::DirectProgram::FirstUint(layout, kStartUptime),
                   wire::DirectProgram::FirstUint(layout, kEndUptime)};
}

struct Family {
  std::string_view version;  // "v5", as the messages name it
  size_t header_size;
  Tail tail;
  const BoundLayout& record;
  bool sequence_per_record;
  Sampling sampling;
  UptimesAt uptimes = Locate(record);
  UptimesIn uptimes_in = LocateIn(record);
};

const Family& V1() {
  static const BoundLayout record(templates::Nf1RuzuRecord);
  static const Family family{"v1", 14, Tail::kNone, record, false, Sampling::kIntervalOne};
  return family;
}
const Family& V5() {
  static const BoundLayout record(templates::Nf5RuzuRecord);
  static const Family family{"v5", 22, Tail::kEngine, record, true, Sampling::kWord};
  return family;
}
const Family& V6() {
  static const BoundLayout record(templates::Nf6RuzuRecord);
  static const Family family{"v6", 22, Tail::kEngine, record, true, Sampling::kWord};
  return family;
}
const Family& V7() {
  static const BoundLayout record(templates::Nf7RuzuRecord);
  static const Family family{"v7", 22, Tail::kReserved, record, true, Sampling::kNone};
  return family;
}

// Reads the header of `family`; its bytes are there.
Header ReadHeader(const Family& family, Cursor& buffer) {
  uint16_t flows = 0;
  uint32_t uptime = 0, seconds = 0, sequence = 0;
  uint8_t engine_type = 0, engine_id = 0;
  uint16_t sample = 0;
  buffer.ReadU16(flows);
  buffer.ReadU32(uptime);
  buffer.ReadU32(seconds);
  buffer.Skip(4);  // residual nanoseconds
  if (family.tail != Tail::kNone) buffer.ReadU32(sequence);
  if (family.tail == Tail::kEngine) {
    buffer.ReadU8(engine_type);
    buffer.ReadU8(engine_id);
    buffer.ReadU16(sample);
  } else if (family.tail == Tail::kReserved) {
    buffer.Skip(4);
  }
  return Header{flows, uptime, seconds, sequence, engine_type, engine_id, sample};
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

void WarnTooShort(std::string_view version, std::string_view what, int64_t size,
                  size_t remaining) {
  if (!logger::Enabled(logger::Level::kWarn)) return;
  // One kind for every version: the version word is a value of the datagram.
  const logger::Kind kind(
      what == "header" ? "nflow: Netflow header length longer than remaining packet data!"
                       : "nflow: Netflow flow sample length longer than remaining packet data!");
  logger::L().Warn(kind, TooShort(version, what, size, remaining));
}

// The header's keys, once, into the base record. The sampling word becomes
// the interval and the algorithm's label, the engine type its label; the
// codes stay only under "all". The export time is wanted in the timestamp
// precision; the flow count is the header's business only.
void WriteHeader(const Family& family, const Header& header, uint64_t exported, bool keep_all,
                 Record& base) {
  base.Set(kSysUptime, header.uptime);
  base.Set(kExportTimestamp, exported);
  if (family.tail != Tail::kNone) base.Set(kSeqNum, header.sequence);
  if (family.tail == Tail::kEngine) {
    if (keep_all) base.Set(kEngineTypeId, header.engine_type);
    base.Set(kEngineId, header.engine_id);
  }
  if (family.sampling == Sampling::kWord) {
    const uint64_t algorithm = header.sample >> 14;
    base.Set(kInterval, header.sample & 0x3FFF);
    if (keep_all) base.Set(kAlgoId, algorithm);
    if (auto label = enums::iana::IpfixSamplingAlgorithm.Lookup(algorithm)) {
      base.Set(kAlgoName, Text::Static(*label));
    }
    if (auto label = enums::iana::IpfixRuzuEngineType.Lookup(header.engine_type)) {
      base.Set(kEngineTypeName, Text::Static(*label));
    }
  } else if (family.sampling == Sampling::kIntervalOne) {
    base.Set(kInterval, uint64_t{1});
  }
}

// The raw values of the first fields named as the flow's start and end
// uptimes; nothing for one that is absent or not unsigned.
struct Uptimes {
  std::optional<uint64_t> start;
  std::optional<uint64_t> end;
};
Uptimes RawUptimes(const RawFields& fields, const UptimesAt& at) {
  const auto value = [&fields](std::optional<size_t> i) -> std::optional<uint64_t> {
    if (!i) return std::nullopt;
    if (const uint64_t* v = get_if<uint64_t>(&fields[*i].value)) return *v;
    return std::nullopt;
  };
  if (fields.size() == at.fields) return Uptimes{value(at.start), value(at.end)};
  // Some field is missing: the first of each name is searched.
  const auto first = [&fields](Key name) -> std::optional<uint64_t> {
    for (const RawField& f : fields) {
      if (f.name != name) continue;
      if (const uint64_t* v = get_if<uint64_t>(&f.value)) return *v;
      return std::nullopt;
    }
    return std::nullopt;
  };
  return Uptimes{first(kStartUptime), first(kEndUptime)};
}
Uptimes RawUptimes(std::span<const uint8_t> bytes, const UptimesIn& in) {
  const auto value = [bytes](const std::optional<wire::DirectProgram::UintField>& field) {
    return field ? std::optional(wire::DirectProgram::Read(bytes.data(), *field)) : std::nullopt;
  };
  return Uptimes{value(in.start), value(in.end)};
}

// How the flow records of a datagram are translated straight into their
// entries (translate/direct.h), when they are.
struct Direct {
  bool version_named = false;  // the base names the IP version
  uint64_t hidden = 0;         // the base entry that each record's sequence number hides
  bool times = false;          // the start and end times are new keys too
};

// After translation a flow record's fields are read as they are: by its
// start and end times and by enrichment.
std::optional<Direct> DirectOf(const Family& family, const Record::SharedBase& shared_base) {
  const translate::DirectKeys* keys = family.record.Direct();
  if (keys == nullptr) return std::nullopt;
  const Record base(shared_base);
  const std::optional<bool> named = translate::DirectBase(*keys, base);
  if (!named) return std::nullopt;
  Direct direct{*named, 0, true};
  for (Key time : {kStartTimestamp, kEndTimestamp}) {
    const bool translated =
        std::find(keys->keys.begin(), keys->keys.end(), time) != keys->keys.end();
    if (translated || base.Contains(time)) direct.times = false;
  }
  if (family.sequence_per_record) {
    // Each record's own sequence number comes first, replacing the base's.
    if (std::find(keys->keys.begin(), keys->keys.end(), kSeqNum) != keys->keys.end()) {
      return std::nullopt;
    }
    const std::span<const Record::Entry> entries = base.BaseEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].first == kSeqNum) direct.hidden = uint64_t{1} << i;
    }
  }
  return direct;
}

RecordBatch DecodeFamily(const Family& family, Cursor& buffer, flow::Datagram& datagram) {
  const Conf& conf = datagram.conf();
  const size_t header_size = family.header_size;
  if (buffer.Remaining() < header_size) {
    WarnTooShort(family.version, "header", static_cast<int64_t>(header_size), buffer.Remaining());
    buffer.SkipToEnd();
    return {};
  }
  const Header header = ReadHeader(family, buffer);
  const std::optional<Unit> precision = conf.resolved.timestamp;
  const uint64_t exported =
      TimeTicksConv(header.seconds, std::optional<Unit>(Unit::kSec), precision);
  Record& base = datagram.base();
  WriteHeader(family, header, exported, conf.resolved.keep_all, base);
  const uint64_t flows = header.flows;
  const uint64_t sequence = header.sequence;
  const uint64_t uptime = header.uptime;

  const int64_t record_size = family.record.size();
  RecordBatch records;
  records.reserve(std::min<uint64_t>(flows, buffer.Remaining() / record_size));
  flow::FlowTail tail(datagram);
  const size_t reserved = family.record.KeysHint();
  // One record's fields as read, reused for every record.
  RawFields raw;
  raw.reserve(family.record.slots().size());
  // A new flow record `i`, and its building from its fields `raw`.
  auto start = [&](const Record::SharedBase& shared_base, uint64_t i) -> Record& {
    Record& record = records.emplace_back(shared_base);
    record.reserve(reserved);
    if (family.sequence_per_record) record.Set(kSeqNum, sequence + i);
    return record;
  };
  // The flow's start and end times from its `uptimes`, each handed to
  // `set` with its key.
  auto times_of = [&](const Uptimes& uptimes, auto&& set) {
    if (uptimes.start) {
      set(kStartTimestamp, flow::EventTime(exported, uptime, *uptimes.start, precision));
    }
    if (uptimes.end) {
      set(kEndTimestamp, flow::EventTime(exported, uptime, *uptimes.end, precision));
    }
  };
  // The same from its fields `raw`.
  auto times = [&](auto&& set) { times_of(RawUptimes(raw, family.uptimes), set); };
  // Builds `record` from its fields as read, the times among the keys of
  // its own.
  auto build = [&](Record& record, std::span<const RawField> fields) {
    tail.Complete(record, family.record, fields, [&](Record& built) {
      times([&built](Key key, uint64_t value) { built.Set(key, value); });
    });
  };
  // Every record of the datagram starts from one shared copy of the base,
  // which holds the exporter's attributes: while lookups may wait, it is
  // made once every record's fields are read and their lookups started.
  if (tail.Gathers()) {
    tail.BeginExporter();
  } else {
    tail.Exporter(base);
    datagram.Freeze();
  }
  const Record::SharedBase& shared_base = datagram.shared_base();
  const std::optional<Direct> found =
      tail.Gathers() ? std::nullopt : DirectOf(family, shared_base);
  const Direct direct = found.value_or(Direct{});
  for (uint64_t i = 0; i < flows; ++i) {
    if (buffer.Remaining() < static_cast<size_t>(record_size)) {
      // A count larger than what the datagram holds is said once: the
      // records that are there are kept, and no line stands for each one
      // that is missing.
      WarnTooShort(family.version, "flow sample", record_size, buffer.Remaining());
      buffer.SkipToEnd();
      break;
    }
    if (tail.Gathers()) {
      decodeRawFields(buffer, family.record, raw);
      tail.Gather(raw);
      continue;
    }
    if (found) {
      std::vector<Record::Entry> own;
      own.reserve(reserved);
      if (family.sequence_per_record) own.emplace_back(kSeqNum, sequence + i);
      const bool timed = direct.times;  // the times among the entries
      if (timed && family.record.Program() != nullptr &&
          buffer.Remaining() >= family.record.FixedBytes()) {
        std::span<const uint8_t> bytes;
        buffer.Take(family.record.FixedBytes(), bytes);
        tail.AppendProgram(records, shared_base, direct.hidden, direct.version_named, own,
                           family.record, bytes, raw, [&](std::vector<Record::Entry>& entries) {
                             times_of(RawUptimes(bytes, family.uptimes_in),
                                      [&entries](Key key, uint64_t value) {
                                        entries.emplace_back(key, value);
                                      });
                           });
        continue;
      }
      decodeRawFields(buffer, family.record, raw);
      tail.AppendDirect(
          records, shared_base, direct.hidden, direct.version_named, own, family.record, raw,
          [&](std::vector<Record::Entry>& entries) {
            if (timed)
              times([&entries](Key key, uint64_t value) { entries.emplace_back(key, value); });
          },
          [&](Record& built) {
            if (!timed) times([&built](Key key, uint64_t value) { built.Set(key, value); });
          });
      continue;
    }
    Record& record = start(shared_base, i);
    decodeRawFields(buffer, family.record, raw);
    build(record, raw);
  }
  if (tail.Gathers()) {
    tail.Exporter(base);
    datagram.Freeze();
    for (size_t i = 0; i < tail.GatheredCount(); ++i) {
      Record& record = start(shared_base, i);
      tail.TakeGathered(i, raw);
      build(record, raw);
    }
  }
  return records;
}

}  // namespace

RecordBatch netflow1(Cursor& buffer, flow::Datagram& datagram) {
  return DecodeFamily(V1(), buffer, datagram);
}

RecordBatch netflow5(Cursor& buffer, flow::Datagram& datagram) {
  return DecodeFamily(V5(), buffer, datagram);
}

RecordBatch netflow6(Cursor& buffer, flow::Datagram& datagram) {
  return DecodeFamily(V6(), buffer, datagram);
}

RecordBatch netflow7(Cursor& buffer, flow::Datagram& datagram) {
  return DecodeFamily(V7(), buffer, datagram);
}

}  // namespace ostrel::decoder::nflow::legacy
