// IPFIX: a message header, then sets of templates (id 2), options templates
// (id 3) and data (id 256 and up), the data cut into records by the
// templates that the same exporter, source port and observation domain
// announced. Unlike NetRuzu v9 no start or end time is computed: records
// carry the times of their own elements.

#include <algorithm>
#include <optional>
#include <string>

#include "decoder/nflow/decode/bigbytes.h"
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

constexpr size_t kHeaderSize = 14;
constexpr size_t kMaxDataRecords = 100;
constexpr size_t kMaxOptionRecords = 50;
constexpr size_t kFlowKeys = 48;
constexpr uint16_t kEnterpriseBit = 0x8000;

constexpr Key kExportTimestamp = "ruzu.export.timestamp";
constexpr Key kObservDomain = "ruzu.meter.observ.domain.id";

uint64_t UintOf(const Record& record, Key key) {
  const uint64_t* value = record.GetAs<uint64_t>(key);
  return value != nullptr ? *value : 0;
}

class Ipfix {
 public:
  Ipfix(Cursor& buffer, Record& base, const net::Exporter& exporter_key, const Conf& conf,
        const cached::Components& components)
      : buffer_(buffer),
        base_(base),
        exporter_key_(exporter_key),
        conf_(conf),
        components_(components),
        exporter_(ExporterText(base)),
        log_("000a", buffer.Rest(), exporter_) {}

  RecordBatch Run();

 private:
  static std::string ExporterText(const Record& base) {
    const Text* text = base.GetAs<Text>("ruzu.export.ip.addr");
    return text != nullptr ? text->str() : std::string();
  }

  cached::IpfixTemplateKey Key(uint64_t template_id) const {
    return cached::IpfixTemplateKey{exporter_key_, domain_, template_id};
  }

  void Templates(Cursor& body, bool options);
  void Data(Cursor& body, uint16_t id);
  void FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id);
  const Record::SharedBase& SetBase(uint16_t id);
  void WarnSet(const char* range, uint16_t id);

  Cursor& buffer_;
  Record& base_;
  const net::Exporter& exporter_key_;
  Record::SharedBase shared_base_;  // base_ frozen once its header keys are in
  Record::SharedBase set_base_;     // shared_base_ and the template id of set_id_
  uint16_t set_id_ = 0;
  const Conf& conf_;
  const cached::Components& components_;
  std::string exporter_;
  PduLog log_;

  uint64_t port_ = 0;
  uint64_t domain_ = 0;

  RecordBatch records_;
  RawFields raw_;
  RawFields option_raw_;
  RawFields fields_;
};

RecordBatch Ipfix::Run() {
  if (buffer_.Remaining() < kHeaderSize) {
    if (logger::Enabled(Level::kWarn)) {
      log_.Log(Level::kWarn,
               "IPFIX: header length (" + std::to_string(kHeaderSize) +
                   " bytes) longer than remaining unprocessed packet data (" +
                   std::to_string(buffer_.Remaining()) + " bytes)!",
               {});
    } else {
      log_.Dump();
    }
    return {};
  }
  utils::maputils::UpdateStr(base_, decodeFields(buffer_, templates::IpfixHeader));
  base_.Set(kExportTimestamp,
            TimeTicksConv(UintOf(base_, kExportTimestamp), std::optional<Unit>(Unit::kSec),
                          conf_.resolved.timestamp));
  port_ = UintOf(base_, "ruzu.export.l4.port.id");
  domain_ = UintOf(base_, kObservDomain);
  // Every record of the datagram starts from one shared copy of the base.
  shared_base_ = Record::Freeze(std::move(base_));

  while (buffer_.Remaining() >= 5) {
    uint16_t id = 0;
    uint16_t length = 0;
    buffer_.ReadU16(id);
    buffer_.ReadU16(length);
    if (length <= 4) {
      log_.Log(Level::kDebug,
               "IPFIX: detected a possible corrupt packet, set size 0 bytes... discarding.",
               {{"set", id}});
      break;
    }
    if (static_cast<size_t>(length - 4) > buffer_.Remaining()) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 "IPFIX: remaining set length (" + std::to_string(length - 4) +
                     " bytes) longer than remaining unprocessed packet data (" +
                     std::to_string(buffer_.Remaining()) + " bytes)!",
                 {{"set", id}});
      } else {
        log_.Dump();
      }
      break;
    }
    std::span<const uint8_t> bytes;
    buffer_.Take(length - 4, bytes);
    Cursor body(bytes);
    if (id <= 1) {
      WarnSet("legacy Cisco Netflow v9 values (0-1)", id);
    } else if (id == 2) {
      Templates(body, false);
    } else if (id == 3) {
      Templates(body, true);
    } else if (id < 256) {
      WarnSet("reserved range (4-255)", id);
    } else {
      Data(body, id);
    }
  }
  return std::move(records_);
}

void Ipfix::WarnSet(const char* range, uint16_t id) {
  if (!logger::Enabled(Level::kWarn)) {
    log_.Dump();
    return;
  }
  log_.Log(
      Level::kWarn,
      "IPFIX: Received and unexpected set ID (" + std::to_string(id) + ") from the " + range + "!",
      {{"set", id}});
}

// Template records (set 2) and options template records (set 3, with their
// scope field count) alike.
void Ipfix::Templates(Cursor& body, bool options) {
  const size_t least = options ? 10 : 8;
  while (body.Remaining() >= least) {
    uint16_t id = 0;
    uint16_t count = 0;
    uint16_t scope_count = 0;
    body.ReadU16(id);
    body.ReadU16(count);
    if (options) body.ReadU16(scope_count);
    templates::Template tmpl;
    tmpl.Option = scope_count;
    tmpl.Fields.reserve(std::min<size_t>(count, body.Remaining() / 4));
    for (size_t i = 0; i < count && body.Remaining() >= 4; ++i) {
      uint16_t element = 0;
      uint16_t length = 0;
      body.ReadU16(element);
      body.ReadU16(length);
      uint32_t enterprise = 0;
      if (element & kEnterpriseBit) {
        enterprise = static_cast<uint32_t>(BigBytesToUint64(body.TakeUpTo(4)));
      }
      tmpl.Fields.push_back(ie::IpfixField(element, enterprise, length));
    }
    // An options template without scope fields reads as a data template.
    std::optional<size_t> split;
    if (tmpl.Option != 0) split = static_cast<size_t>(tmpl.Option);
    auto plan = std::make_shared<const LearntPlan>(tmpl, split);
    components_.Ipfix->Store(Key(id), std::move(tmpl), std::move(plan));
  }
}

void Ipfix::Data(Cursor& body, uint16_t id) {
  auto fetched = components_.Ipfix->Fetch(Key(id));
  if (!fetched) {
    if (logger::Enabled(Level::kWarn)) {
      logger::L().Warn("IPFIX: template not yet received from " + exporter_ + " for session: " +
                       std::to_string(port_) + ", observation domain: " + std::to_string(domain_) +
                       ", template ID " + std::to_string(id) + "!");
    }
    return;
  }
  const cached::StoredTemplate& stored = **fetched;
  std::optional<size_t> split;
  if (stored.Template.Option != 0) split = static_cast<size_t>(stored.Template.Option);
  std::optional<LearntPlan> local;
  const LearntPlan& plan = PlanOf(stored, split, local);

  if (split) {
    for (size_t k = 0; body.Remaining() >= 4; ++k) {
      if (k >= kMaxOptionRecords) {
        log_.Log(Level::kDebug,
                 "IPFIX: detected a possible corrupt option data record... discarding.",
                 {{"template", id}});
        return;
      }
      // Fields that cannot be read leave their list empty; the record is
      // processed all the same.
      decodeRawFields(body, plan.scope, raw_);
      decodeRawFields(body, plan.option, option_raw_);
      if (auto options = IpfixOptions(raw_, option_raw_, id, shared_base_, exporter_key_, conf_,
                                      components_)) {
        records_.push_back(std::move(*options));
      }
    }
    return;
  }
  // Room for the records the set holds, so that a batch does not keep the
  // slack of a doubled vector while it waits in the record queue.
  records_.reserve(records_.size() +
                   std::min(kMaxDataRecords, body.Remaining() / plan.all.MinRecordBytes()));
  for (size_t k = 0; body.Remaining() >= 4; ++k) {
    if (k >= kMaxDataRecords) {
      log_.Log(Level::kDebug, "IPFIX: detected a possible corrupt data record... discarding.",
               {{"template", id}});
      return;
    }
    FlowRecord(body, plan, id);
  }
}

// The template id is the same for every record of a data set, so it joins
// the keys they share rather than being written into each.
const Record::SharedBase& Ipfix::SetBase(uint16_t id) {
  if (set_base_ == nullptr || set_id_ != id) {
    Record base(shared_base_);
    base.Set(kTemplateIdKey, uint64_t{id});
    set_base_ = Record::Freeze(std::move(base));
    set_id_ = id;
  }
  return set_base_;
}

void Ipfix::FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id) {
  Record& record = records_.emplace_back(SetBase(id));
  record.reserve(plan.all.KeysHint());

  decodeRawFields(body, plan.all, raw_);
  fields_.clear();
  fields_.reserve(raw_.size() + 1);
  fields_.push_back(TemplateIdField(id));
  for (RawField& field : raw_) fields_.push_back(std::move(field));

  // The template id field (the first) is in the set's base already.
  Translate(record, std::span<const RawField>(fields_).subspan(1), conf_, components_);
  Enrich(record, fields_, conf_, components_);
  plan.all.NoteKeys(record.OwnSize());
}

}  // namespace

RecordBatch ipfix(Cursor& buffer, Record base, const net::Exporter& exporter, const Conf& conf,
                  const cached::Components& components) {
  return Ipfix(buffer, base, exporter, conf, components).Run();
}

}  // namespace ostrel::decoder::nflow::decode
