// NetRuzu v9: a header, then flowsets of templates (id 0), options templates
// (id 1) and data (id 256 and up), the data cut into records by the
// templates that the same exporter, source port and source id announced.
// The walk itself is shared with IPFIX (walk.h); what is NetRuzu v9's own is
// here: the header, the template records, the options records read as one
// list, and the start and end times computed from the exporter's uptime.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/nflow/flow/event_time.h"
#include "decoder/nflow/flow/header_keys.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/templated/export_stamp.h"
#include "decoder/nflow/templated/templated.h"
#include "decoder/nflow/templated/walk.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::templated {

using wire::Cursor;
using wire::decodeRawFields;
namespace {

using logger::Level;
using utils::timeutils::Unit;

using namespace flow::header_keys;

// The uptimes' keys as the fields' names are (interned), and the keys of
// the times, packed: made once, with the process, not record after record.
const Key kStartUptimeKey = InternKey(kStartUptime);
const Key kEndUptimeKey = InternKey(kEndUptime);
const EntryKey kStartTimestampEntry = kStartTimestamp;
const EntryKey kEndTimestampEntry = kEndTimestamp;

// The last unsigned values decoded for the flow's start and end uptimes, in
// one pass from the back. The fields' names are interned keys, so a name is
// one of these exactly when it is the same view.
struct Uptimes {
  std::optional<uint64_t> start;
  std::optional<uint64_t> end;
};
Uptimes LastRawUptimes(std::span<const RawField> fields) {
  const Key start_name = kStartUptimeKey;
  const Key end_name = kEndUptimeKey;
  const auto same = [](Key a, Key b) { return a.data() == b.data() && a.size() == b.size(); };
  Uptimes found;
  for (auto it = fields.rbegin(); it != fields.rend() && !(found.start && found.end); ++it) {
    std::optional<uint64_t>* slot = same(it->name, start_name) ? &found.start
                                    : same(it->name, end_name) ? &found.end
                                                               : nullptr;
    if (slot == nullptr || *slot) continue;
    if (const uint64_t* value = get_if<uint64_t>(&it->value)) *slot = *value;
  }
  return found;
}

// The same of a record of a layout compiled into a program, from its bytes.
template <typename Finish>
Uptimes UptimesOf(const Finish&, std::span<const RawField> fields) {
  return LastRawUptimes(fields);
}
template <typename Finish>
Uptimes UptimesOf(const Finish& finish, std::span<const uint8_t> bytes) {
  Uptimes found;
  if (finish.start_at) found.start = wire::DirectProgram::Read(bytes.data(), *finish.start_at);
  if (finish.end_at) found.end = wire::DirectProgram::Read(bytes.data(), *finish.end_at);
  return found;
}

// Appends under `key` the time of the uptime `event`, for a record of a
// datagram whose header is `header`; the entry is built in place. Made part
// of its caller, record after record: a call costs as much as the entry.
template <typename Header>
[[gnu::always_inline]] inline void AppendTime(std::vector<Record::Entry>& own, const EntryKey& key,
                                              const Header& header, uint64_t event,
                                              std::optional<Unit> precision) {
  own.emplace_back(key, flow::EventTime(header.exported, header.uptime, event, precision));
}

struct Netflow9Protocol {
  static constexpr ProtocolWords kWords{
      .name = "Netflow v9", .set = "flowset", .version_hex = "0009"};
  using Key = cached::templatecache::Nf9TemplateKey;
  using Walk = TemplatedWalk<Netflow9Protocol>;

  // Behind the version word: the record count (not used), the uptime in
  // milliseconds, then the export stamp (its domain is the source id).
  struct Header : ExportStamp {
    static constexpr size_t kSize = 6 + ExportStamp::kSize;
    uint64_t uptime = 0;

    static Header Read(Cursor& buffer, const Conf& conf) {
      uint32_t uptime = 0;
      buffer.Skip(2);
      buffer.ReadU32(uptime);
      return Header{ExportStamp::Read(buffer, conf), uptime};
    }
    void Write(Record& base) const {
      base.Set(kSysUptime, uptime);
      ExportStamp::Write(base);
    }
  };

  static cached::templatecache::Nf9Templates& Cache(const cached::Components& c) { return *c.Nf9; }

  // Options templates are read as one list of fields.
  static std::optional<size_t> Split(const templates::Template&) { return std::nullopt; }

  bool ControlSet(Walk& walk, uint16_t id, Cursor& body) {
    if (id == 0) return Templates(walk, body);
    if (id == 1) return OptionTemplates(walk, body);
    walk.Warn(
        "Netflow v9: Received an unexpected flowset ID!",
        [id] {
          return "Netflow v9: Received an unexpected flowset ID (" + std::to_string(id) +
                 ") from the reserved range (2-255)!";
        },
        "flowset", id);
    return true;
  }

  // A record whose fields cannot be read is corrupt.
  bool OptionsRecord(Walk& walk, Cursor& body, const LearntPlan& plan, uint16_t id) {
    RawFields& raw = walk.raw();
    decodeRawFields(body, plan.all, raw);
    if (raw.empty()) return false;
    if (auto options = Netflow9Options(raw, id, walk.datagram())) {
      walk.records().push_back(std::move(*options));
    }
    return true;
  }

  // The flow's start and end times, for a record that holds the header's
  // export time and uptime and the uptimes of its start and end.
  void FinishRecord(const Header& header, Record& record, std::span<const RawField> fields,
                    const Conf& conf) {
    if (!record.Contains(kExportTimestamp) || !record.Contains(kSysUptime)) return;
    const std::optional<Unit> precision = conf.resolved.timestamp;
    const Uptimes uptimes = LastRawUptimes(fields);
    if (uptimes.start && record.Contains(kStartUptime)) {
      record.Set(kStartTimestamp,
                 flow::EventTime(header.exported, header.uptime, *uptimes.start, precision));
    }
    if (uptimes.end && record.Contains(kEndUptime)) {
      record.Set(kEndTimestamp,
                 flow::EventTime(header.exported, header.uptime, *uptimes.end, precision));
    }
  }

  // The same when the record's translated keys are entries of its own, all
  // new: where FinishRecord would find each key it asks for.
  struct DirectFinish : UptimeLayout {
    bool header = false;  // the base holds the export time and uptime
    bool start_in_base = false;
    bool end_in_base = false;
  };
  // Nothing when the layout writes a key of the header's or either time,
  // or the base holds a time: FinishRecord must see the record then.
  static std::optional<DirectFinish> PrepareFinish(const LearntPlan& plan, const Record& base) {
    if (plan.uptimes.writes_times) return std::nullopt;
    if (base.Contains(kStartTimestamp) || base.Contains(kEndTimestamp)) return std::nullopt;
    DirectFinish finish{plan.uptimes};
    finish.header = base.Contains(kExportTimestamp) && base.Contains(kSysUptime);
    finish.start_in_base = base.Contains(kStartUptime);
    finish.end_in_base = base.Contains(kEndUptime);
    return finish;
  }
  // `fields`: the record's raw fields, or its bytes for a layout compiled
  // into a program.
  template <typename Fields>
  void FinishEntries(const Header& header, const DirectFinish& finish,
                     std::vector<Record::Entry>& own, const Fields& fields, const Conf& conf) {
    if (!finish.header) return;
    // The entries' keys are the bindings' interned keys (or the IP
    // version's), so one of them is an uptime's exactly when it is the
    // same view; the times are mostly translated last.
    const record::Key start_name = kStartUptimeKey;
    const record::Key end_name = kEndUptimeKey;
    const EntryKey& start_key = kStartTimestampEntry;
    const EntryKey& end_key = kEndTimestampEntry;
    const auto holds = [&own](record::Key key) {
      return std::any_of(own.rbegin(), own.rend(), [key](const Record::Entry& entry) {
        const record::Key held = entry.first;
        return held.data() == key.data() && held.size() == key.size();
      });
    };
    const std::optional<Unit> precision = conf.resolved.timestamp;
    const Uptimes uptimes = UptimesOf(finish, fields);
    const auto translated = [&holds](bool translated, bool always, record::Key key) {
      return translated && (always || holds(key));
    };
    if (uptimes.start && (finish.start_in_base ||
                          translated(finish.start_translated, finish.start_always, start_name))) {
      AppendTime(own, start_key, header, *uptimes.start, precision);
    }
    if (uptimes.end &&
        (finish.end_in_base || translated(finish.end_translated, finish.end_always, end_name))) {
      AppendTime(own, end_key, header, *uptimes.end, precision);
    }
  }

 private:
  // Learns the template `id` of the `count` field specifiers that follow
  // in `body` (as many of them as it holds); `option`: the options
  // template's two lengths, 0 for a data template.
  static void LearnFields(Walk& walk, uint16_t id, Cursor& body, size_t count, uint32_t option) {
    templates::Template tmpl;
    tmpl.Option = option;
    tmpl.Fields.reserve(std::min(count, body.Remaining() / 4));
    for (size_t i = 0; i < count && body.Remaining() >= 4; ++i) {
      uint16_t type = 0;
      uint16_t length = 0;
      body.ReadU16(type);
      body.ReadU16(length);
      tmpl.Fields.push_back(ie::NetflowField(type, length));
    }
    walk.Learn(id, std::move(tmpl));
  }

  static bool Templates(Walk& walk, Cursor& body) {
    while (body.Remaining() >= 8) {
      const uint16_t id = body.U16();
      const uint16_t count = body.U16();
      LearnFields(walk, id, body, count, 0);
    }
    return true;
  }

  static bool OptionTemplates(Walk& walk, Cursor& body) {
    while (body.Remaining() >= 10) {
      const uint16_t id = body.U16();
      const uint32_t lengths = body.U32();
      const uint32_t combined = (lengths >> 16) + (lengths & 0xffff);
      if (combined > body.Remaining()) {
        const size_t remaining = body.Remaining();
        walk.Warn(
            "Netflow v9: specified combined length of option and scope fields longer than "
            "remaining flowset data!",
            [combined, remaining] {
              return "Netflow v9: specified combined length of option and scope fields (" +
                     std::to_string(combined) +
                     " bytes) longer than remaining unprocessed flowset data (" +
                     std::to_string(remaining) + " bytes)!";
            },
            "template", id);
        return false;
      }
      if (combined % 4 != 0) {
        walk.Warn(
            "Netflow v9: the length of an option data template is not in a 4-byte increment.",
            [combined] {
              return "Netflow v9: the length of an option data template (" +
                     std::to_string(combined) + " bytes) is not in a 4-byte increment.";
            },
            "template", id);
        return false;
      }
      LearnFields(walk, id, body, combined / 4, lengths);
    }
    return true;
  }
};

}  // namespace

UptimeLayout UptimeLayout::Of(const wire::BoundLayout& layout) {
  UptimeLayout found;
  const translate::DirectKeys* keys = layout.Direct();
  if (keys == nullptr) return found;
  const auto translated = [keys](record::Key key) {
    return std::find(keys->keys.begin(), keys->keys.end(), key) != keys->keys.end();
  };
  for (record::Key key : {kExportTimestamp, kSysUptime, kStartTimestamp, kEndTimestamp}) {
    found.writes_times = found.writes_times || translated(key);
  }
  found.start_translated = translated(kStartUptime);
  found.end_translated = translated(kEndUptime);
  if (const wire::DirectProgram* program = layout.Program()) {
    found.start_at = wire::DirectProgram::LastUint(layout, kStartUptime);
    found.end_at = wire::DirectProgram::LastUint(layout, kEndUptime);
    found.start_always = program->AlwaysWrites(kStartUptime);
    found.end_always = program->AlwaysWrites(kEndUptime);
  }
  return found;
}

RecordBatch netflow9(Cursor& buffer, flow::Datagram& datagram) {
  return TemplatedWalk<Netflow9Protocol>(buffer, datagram).Run();
}

}  // namespace ostrel::decoder::nflow::templated
