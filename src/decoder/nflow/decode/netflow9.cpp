// NetRuzu v9: a header, then flowsets of templates (id 0), options templates
// (id 1) and data (id 256 and up), the data cut into records by the
// templates that the same exporter, source port and source id announced.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/nflow/decode/enrich.h"
#include "decoder/nflow/decode/fields.h"
#include "decoder/nflow/decode/learnt.h"
#include "decoder/nflow/decode/templated.h"
#include "decoder/nflow/decode/translate.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/template/layouts.h"
#include "logger/logger.h"
#include "utils/maputils/maputils.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::decode {
namespace {

using logger::Level;
using utils::timeutils::TimeTicksConv;
using utils::timeutils::Unit;

// Turns one Netflow v9 datagram, whose version word is already consumed, into a batch of records.
// The header is merged into the base record, which is then frozen and shared. The flowsets are
// walked in wire order, so a template serves the data sets that follow it in the same datagram as
// well as later datagrams, through the cache in the components. A data set fetches its template's
// plan and cuts its bytes into flow records or options records, all appended to one batch. Header
// values have to be read first, because cache keys, event times and the shared base depend on
// them.
constexpr size_t kHeaderSize = 18;
// A data flowset yields at most this many flow records, or options records.
constexpr size_t kMaxDataRecords = 100;
constexpr size_t kMaxOptionRecords = 50;

constexpr Key kSysUptime = "ruzu.export.sysuptime";
constexpr Key kExportTimestamp = "ruzu.export.timestamp";
constexpr Key kObservDomain = "ruzu.meter.observ.domain.id";
constexpr Key kStartUptime = "ruzu.start.sysuptime";
constexpr Key kEndUptime = "ruzu.end.sysuptime";
constexpr Key kStartTimestamp = "ruzu.start.timestamp";
constexpr Key kEndTimestamp = "ruzu.end.timestamp";

// A key that is absent, or held as another type, reads as 0.
uint64_t UintOf(const Record& record, Key key) {
  const uint64_t* value = record.GetAs<uint64_t>(key);
  return value != nullptr ? *value : 0;
}

// The last unsigned value decoded for `name`.
std::optional<uint64_t> LastRawUint(std::span<const RawField> fields, Key name) {
  // Searching from the back makes the last of several equal fields win. A match that holds no
  // unsigned value does not end the search, so an earlier one can still answer.
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    if (it->name != name) continue;
    if (const uint64_t* value = get_if<uint64_t>(&it->value)) return *value;
  }
  return std::nullopt;
}

// The time of a flow event at exporter uptime `event` (milliseconds), from
// the export time `exported` (in the timestamp precision) taken at uptime
// `now`. An event reported after the export is placed after it rather than
// wrapping around.
uint64_t EventTime(uint64_t exported, uint64_t now, uint64_t event, std::optional<Unit> precision) {
  const std::optional<Unit> ms = Unit::kMs;
  // With millisecond precision, an export at 1,600,000,000,000 and uptime 10,000, an event at
  // 9,000 gives 1,599,999,999,000 and one at 10,500 gives 1,600,000,000,500. The branch keeps both
  // unsigned differences from going below zero.
  if (event <= now) return exported - TimeTicksConv(now - event, ms, precision);
  return exported + TimeTicksConv(event - now, ms, precision);
}

// State for a single datagram. It keeps references to the caller's cursor, base, settings and
// components, so it must not outlive them, and Run is called once because it moves the base and
// the records away.
class Netflow9 {
 public:
  Netflow9(Cursor& buffer, Record& base, const net::Exporter& exporter_key, const Conf& conf,
           const cached::Components& components)
      : buffer_(buffer),
        base_(base),
        exporter_key_(exporter_key),
        conf_(conf),
        components_(components),
        exporter_(ExporterText(base)),
        log_("0009", buffer.Rest(), exporter_),
        precision_(conf.resolved.timestamp) {}

  RecordBatch Run();

 private:
  // Static because it runs in the constructor's initialiser list. It must read the base before Run
  // moves it away.
  static std::string ExporterText(const Record& base) {
    const Text* text = base.GetAs<Text>("ruzu.export.ip.addr");
    return text != nullptr ? text->str() : std::string();
  }

  // Depends on source_id_, so it is valid only once Run has read the header.
  cached::Nf9TemplateKey Key(uint64_t template_id) const {
    return cached::Nf9TemplateKey{exporter_key_, source_id_, template_id};
  }

  // Each returns false when the walk must stop.
  bool Templates(Cursor& body);
  bool OptionTemplates(Cursor& body);
  void Data(Cursor& body, uint16_t id);
  void FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id);
  const Record::SharedBase& SetBase(uint16_t id);

  std::vector<templates::Field> ReadFields(Cursor& body, size_t count);
  void Learn(uint16_t id, templates::Template tmpl);

  Cursor& buffer_;
  Record& base_;
  const net::Exporter& exporter_key_;
  Record::SharedBase shared_base_;  // base_ frozen once its header keys are in
  Record::SharedBase set_base_;     // shared_base_ and the template id of set_id_
  uint16_t set_id_ = 0;
  const Conf& conf_;
  const cached::Components& components_;
  // Must stay declared before log_: members are initialised in declaration order, and log_ is
  // built from this string.
  std::string exporter_;
  PduLog log_;
  std::optional<Unit> precision_;

  uint64_t port_ = 0;
  uint64_t source_id_ = 0;
  uint64_t uptime_ = 0;
  // In the timestamp precision, unlike uptime_, which is in milliseconds.
  uint64_t exported_ = 0;

  RecordBatch records_;
  // Both field buffers are members so that their storage is reused from record to record.
  RawFields raw_;     // one record's fields as read
  RawFields fields_;  // "ruzu.template.id" and then raw_
};

// A malformed flowset ends the walk, but the records decoded before it are still returned. Only a
// short header gives an empty batch.
RecordBatch Netflow9::Run() {
  if (buffer_.Remaining() < kHeaderSize) {
    if (logger::Enabled(Level::kWarn)) {
      log_.Log(Level::kWarn,
               "Netflow v9: header length (" + std::to_string(kHeaderSize) +
                   " bytes) longer than remaining unprocessed packet data (" +
                   std::to_string(buffer_.Remaining()) + " bytes)!",
               {});
    } else {
      log_.Dump();
    }
    return {};
  }
  utils::maputils::UpdateStr(base_, decodeFields(buffer_, templates::Nf9Header));
  uptime_ = UintOf(base_, kSysUptime);
  // The header counts in seconds. In milliseconds 1,600,000,000 becomes 1,600,000,000,000, and the
  // converted value is written back so that the records inherit it.
  exported_ =
      TimeTicksConv(UintOf(base_, kExportTimestamp), std::optional<Unit>(Unit::kSec), precision_);
  base_.Set(kExportTimestamp, exported_);
  // The last reads from base_ have to come before the freeze below, which moves it away.
  port_ = UintOf(base_, "ruzu.export.l4.port.id");
  source_id_ = UintOf(base_, kObservDomain);
  // Every record of the datagram starts from one shared copy of the base.
  shared_base_ = Record::Freeze(std::move(base_));

  // A flowset has a four-byte header and at least one byte of content, so four or fewer bytes left
  // over end the walk quietly.
  while (buffer_.Remaining() >= 5) {
    uint16_t id = 0;
    uint16_t length = 0;
    buffer_.ReadU16(id);
    buffer_.ReadU16(length);
    // The length includes the set's own four header bytes. Checking it first keeps length - 4
    // positive in everything below.
    if (length <= 4) {
      log_.Log(Level::kDebug,
               "Netflow v9: detected a possible corrupt packet, flowset size 0 bytes... "
               "discarding.",
               {{"flowset", id}});
      break;
    }
    if (static_cast<size_t>(length - 4) > buffer_.Remaining()) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 "Netflow v9: remaining flowset length (" + std::to_string(length - 4) +
                     " bytes) longer than remaining unprocessed packet data (" +
                     std::to_string(buffer_.Remaining()) + " bytes)!",
                 {{"flowset", id}});
      } else {
        log_.Dump();
      }
      break;
    }
    std::span<const uint8_t> bytes;
    // Takes the whole set off the outer cursor, so the next flowset starts in the right place even
    // if the body is skipped or ends in padding. A length of 44 gives a body of 40 bytes.
    buffer_.Take(length - 4, bytes);
    Cursor body(bytes);
    if (id == 0) {
      if (!Templates(body)) break;
    } else if (id == 1) {
      if (!OptionTemplates(body)) break;
    } else if (id < 256) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 "Netflow v9: Received an unexpected flowset ID (" + std::to_string(id) +
                     ") from the reserved range (2-255)!",
                 {{"flowset", id}});
      } else {
        log_.Dump();
      }
    } else {
      Data(body, id);
    }
  }
  return std::move(records_);
}

std::vector<templates::Field> Netflow9::ReadFields(Cursor& body, size_t count) {
  std::vector<templates::Field> fields;
  // The count comes from the wire, so the reservation is capped by the bytes present: a count of
  // 65,535 with 8 bytes left reserves room for 2 fields.
  fields.reserve(std::min(count, body.Remaining() / 4));
  for (size_t i = 0; i < count && body.Remaining() >= 4; ++i) {
    uint16_t type = 0;
    uint16_t length = 0;
    body.ReadU16(type);
    body.ReadU16(length);
    fields.push_back(ie::NetflowField(type, length));
  }
  return fields;
}

void Netflow9::Learn(uint16_t id, templates::Template tmpl) {
  // The plan has to be built before the store call, which moves tmpl away.
  auto plan = std::make_shared<const LearntPlan>(tmpl, std::nullopt);
  components_.Nf9->Store(Key(id), std::move(tmpl), std::move(plan));
}

bool Netflow9::Templates(Cursor& body) {
  // The smallest template is an id, a count and one four-byte field. A shorter tail is treated as
  // padding.
  while (body.Remaining() >= 8) {
    uint16_t id = 0;
    uint16_t count = 0;
    body.ReadU16(id);
    body.ReadU16(count);
    templates::Template tmpl;
    tmpl.Fields = ReadFields(body, count);
    Learn(id, std::move(tmpl));
  }
  return true;
}

bool Netflow9::OptionTemplates(Cursor& body) {
  // Ten bytes are an id, two 16-bit lengths and one field.
  while (body.Remaining() >= 10) {
    uint16_t id = 0;
    uint32_t lengths = 0;
    body.ReadU16(id);
    body.ReadU32(lengths);
    // The word holds the scope length above and the option length below: 0x00040008 gives 4 + 8 =
    // 12 bytes, or three fields. Two 16-bit values cannot overflow the 32-bit sum.
    const uint32_t combined = (lengths >> 16) + (lengths & 0xffff);
    if (combined > body.Remaining()) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 "Netflow v9: specified combined length of option and scope fields (" +
                     std::to_string(combined) +
                     " bytes) longer than remaining unprocessed flowset data (" +
                     std::to_string(body.Remaining()) + " bytes)!",
                 {{"template", id}});
      } else {
        log_.Dump();
      }
      // This ends the walk over the whole datagram, not just this set.
      return false;
    }
    if (combined % 4 != 0) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 "Netflow v9: the length of an option data template (" + std::to_string(combined) +
                     " bytes) is not in a 4-byte increment.",
                 {{"template", id}});
      } else {
        log_.Dump();
      }
      return false;
    }
    templates::Template tmpl;
    // Data recognises an options template by this word being nonzero.
    tmpl.Option = lengths;
    tmpl.Fields = ReadFields(body, combined / 4);
    Learn(id, std::move(tmpl));
  }
  return true;
}

void Netflow9::Data(Cursor& body, uint16_t id) {
  auto fetched = components_.Nf9->Fetch(Key(id));
  // Without the template the record boundaries are unknown, so the set is dropped while Run
  // carries on with the others.
  if (!fetched) {
    if (logger::Enabled(Level::kWarn)) {
      logger::L().Warn("Netflow v9: template not yet received from " + exporter_ +
                       " for session: " + std::to_string(port_) + ", observation domain: " +
                       std::to_string(source_id_) + ", template ID " + std::to_string(id) + "!");
    }
    return;
  }
  const cached::StoredTemplate& stored = **fetched;
  // Gives PlanOf somewhere to keep a plan beyond its own call, so it must stay in scope for as
  // long as plan is used.
  std::optional<LearntPlan> local;
  const LearntPlan& plan = PlanOf(stored, std::nullopt, local);

  if (stored.Template.Option != 0) {
    for (size_t k = 0; body.Remaining() >= 4; ++k) {
      // Past the cap nothing more is decoded; the test below then logs and leaves the set.
      if (k < kMaxOptionRecords) decodeRawFields(body, plan.all, raw_);
      if (k >= kMaxOptionRecords || raw_.empty()) {
        log_.Log(Level::kDebug,
                 "Netflow v9: detected a possible corrupt option data record... discarding.",
                 {{"template", id}});
        return;
      }
      if (auto options = Netflow9Options(raw_, id, shared_base_, exporter_key_, conf_, components_)) {
        records_.push_back(std::move(*options));
      }
    }
    return;
  }
  // Room for the records the set holds, so that a batch does not keep the
  // slack of a doubled vector while it waits in the record queue.
  records_.reserve(records_.size() +
                   std::min(kMaxDataRecords, body.Remaining() / plan.all.MinRecordBytes()));
  // Ten 33-byte flows and two bytes of padding make 332 bytes: after the tenth, fewer than 4
  // remain and the loop ends. The cap also bounds the loop if a record consumes no bytes.
  for (size_t k = 0; body.Remaining() >= 4; ++k) {
    if (k >= kMaxDataRecords) {
      log_.Log(Level::kDebug, "Netflow v9: detected a possible corrupt data record... discarding.",
               {{"template", id}});
      return;
    }
    FlowRecord(body, plan, id);
  }
}

// The template id is the same for every record of a data set, so it joins
// the keys they share rather than being written into each.
const Record::SharedBase& Netflow9::SetBase(uint16_t id) {
  // Rebuilt only when the id changes, so consecutive sets of one template share a base. The id and
  // the base must be updated together.
  if (set_base_ == nullptr || set_id_ != id) {
    Record base(shared_base_);
    base.Set(kTemplateIdKey, uint64_t{id});
    set_base_ = Record::Freeze(std::move(base));
    set_id_ = id;
  }
  return set_base_;
}

void Netflow9::FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id) {
  // The reference stays valid because nothing else is appended to records_ before this method
  // returns.
  Record& record = records_.emplace_back(SetBase(id));
  record.reserve(plan.all.KeysHint());

  decodeRawFields(body, plan.all, raw_);
  fields_.clear();
  fields_.reserve(raw_.size() + 1);
  fields_.push_back(TemplateIdField(id));
  // The values are moved, so from here on fields_ is the one to read, not raw_.
  for (RawField& field : raw_) fields_.push_back(std::move(field));

  // The template id field (the first) is in the set's base already.
  Translate(record, std::span<const RawField>(fields_).subspan(1), conf_, components_);
  // Without the header's uptime, uptime_ would be 0 and every event would be placed after the
  // export.
  if (record.Contains(kExportTimestamp) && record.Contains(kSysUptime)) {
    if (record.Contains(kStartUptime)) {
      // The time is worked out from the value as read from the wire, not from what Translate put
      // in the record.
      if (auto start = LastRawUint(fields_, kStartUptime)) {
        record.Set(kStartTimestamp, EventTime(exported_, uptime_, *start, precision_));
      }
    }
    if (record.Contains(kEndUptime)) {
      if (auto end = LastRawUint(fields_, kEndUptime)) {
        record.Set(kEndTimestamp, EventTime(exported_, uptime_, *end, precision_));
      }
    }
  }
  // Runs after the start and end timestamps are set, so it sees the finished times. Unlike
  // Translate, it is given the template id field too.
  Enrich(record, fields_, conf_, components_);
  // Feeds the hint by which later records of this plan reserve their space.
  plan.all.NoteKeys(record.OwnSize());
}

}  // namespace

// The base is taken by value because Run moves out of it. The temporary decoder ends with the
// return expression, while the parameters it refers to are still alive.
RecordBatch netflow9(Cursor& buffer, Record base, const net::Exporter& exporter,
                     const Conf& conf, const cached::Components& components) {
  return Netflow9(buffer, base, exporter, conf, components).Run();
}

}  // namespace ostrel::decoder::nflow::decode
