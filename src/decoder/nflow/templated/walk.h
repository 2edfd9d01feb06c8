#pragma once

// The walk that NetRuzu v9 and IPFIX share: the message header, the loop
// over the sets, the data sets cut into records by their learnt templates,
// and the flow records. A protocol supplies only what differs:
//
//   struct Protocol {
//     static constexpr ProtocolWords kWords;          // {"Netflow v9", "flowset", "0009"}
//     struct Header {
//       static constexpr size_t kSize;                // bytes behind the version word
//       uint64_t domain;                              // the observation domain or source id
//       // kSize bytes remain; times are taken into the timestamp precision.
//       static Header Read(Cursor&, const Conf&);
//       void Write(Record& base) const;               // the header's keys, once
//     };
//     using Key = ...;                                // the template cache's key
//     static auto& Cache(const cached::Components&);  // the protocol's template cache
//     // The scope field count that splits an options template, if any.
//     static std::optional<size_t> Split(const templates::Template&);
//     // A set of id below 256; false stops the walk.
//     bool ControlSet(Walk&, uint16_t id, Cursor& body);
//     // One options data record; false when it is corrupt.
//     bool OptionsRecord(Walk&, Cursor& body, const LearntPlan&, uint16_t id);
//     // Keys a flow record gets from the header beside its translated fields.
//     void FinishRecord(const Header&, Record&, std::span<const RawField>, const Conf&);
//     // The same for the records of a data set translated straight into
//     // their entries (translate/direct.h): what it needs of the set's base
//     // and plan (what it needs of the plan's layout found when the
//     // template was learnt), or nothing when it must see the record itself; then
//     // the keys, appended to the entries, from the record's fields as read
//     // (a span of RawField) or, for a layout compiled into a program
//     // (wire/program.h), from the record's bytes (a span of uint8_t).
//     struct DirectFinish;
//     static std::optional<DirectFinish> PrepareFinish(const LearntPlan&, const Record& base);
//     template <typename Fields>
//     void FinishEntries(const Header&, const DirectFinish&, std::vector<Record::Entry>&,
//                        const Fields&, const Conf&);
//   };
//
// Work and memory stay bounded by the datagram's size: a data record whose
// template takes no bytes is never built (it would repeat until the set's
// cap for nothing), and the fields decoded for one datagram, a record
// costing at least one, never outnumber its bytes (a field that carries a
// value takes at least one byte). What is cut is logged once per datagram.

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/flow/datagram.h"
#include "decoder/nflow/flow/tail.h"
#include "decoder/nflow/template/template.h"
#include "decoder/nflow/templated/learnt.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/translate.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/cursor.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/wire/pdu_log.h"
#include "logger/logger.h"
#include "net/addr.h"
#include "record/spare_entries.h"

namespace ostrel::decoder::nflow::templated {

using wire::Cursor;
using wire::PduLog;
using wire::decodeRawFields;

// A data set yields at most this many flow records, or options records.
inline constexpr size_t kMaxDataRecords = 100;
inline constexpr size_t kMaxOptionRecords = 50;

// How the walk's messages and log fields name a protocol.
struct ProtocolWords {
  std::string_view name;         // "Netflow v9", as messages say
  std::string_view set;          // "flowset": the log field and its word
  std::string_view version_hex;  // "0009", for the "Errored PDU: " line
};

template <typename Protocol>
class TemplatedWalk {
 public:
  using Header = typename Protocol::Header;

  TemplatedWalk(Cursor& buffer, flow::Datagram& datagram)
      : buffer_(buffer),
        datagram_(datagram),
        conf_(datagram.conf()),
        components_(datagram.components()),
        exporter_(datagram.exporter_text()),
        tail_(datagram),
        log_(Protocol::kWords.version_hex, buffer.Rest(), exporter_),
        budget_(buffer.Remaining() + 2) {}  // the datagram's size, version word included

  RecordBatch Run();

  // For the protocol's set readers.
  const flow::Datagram& datagram() const { return datagram_; }
  RecordBatch& records() { return records_; }
  // Reused lists for the fields of one options record.
  RawFields& raw() { return raw_; }
  RawFields& option_raw() { return option_raw_; }

  // Stores `tmpl` under `id` with its reading plan.
  void Learn(uint16_t id, templates::Template tmpl);

  // Logs the warning that `msg` builds with the field {`field`, `value`},
  // sampled as `kind` (its fixed text), or, with warnings off, the "Errored
  // PDU: " line alone.
  template <typename Msg>
  void Warn(std::string_view kind, Msg msg, std::string_view field, uint64_t value) const {
    if (logger::Enabled(logger::Level::kWarn)) {
      log_.Log(logger::Level::kWarn, logger::Kind(kind), msg(), {{field, value}});
    } else {
      log_.Dump();
    }
  }

 private:
  typename Protocol::Key Key(uint64_t template_id) const {
    return typename Protocol::Key{datagram_.sender(), header_.domain, template_id};
  }

  std::string Name(std::string_view rest) const {
    std::string msg(Protocol::kWords.name);
    msg += rest;
    return msg;
  }

  void Data(Cursor& body, uint16_t id);
  // How the flow records of a data set are translated straight into their
  // entries (translate/direct.h).
  struct Direct {
    bool version_named = false;  // the set's base names the IP version
    // The protocol's own keys appended too, or left to FinishRecord.
    std::optional<typename Protocol::DirectFinish> finish;
  };
  // Nothing when the records of `plan` in the data set `id` are not.
  std::optional<Direct> DirectOf(const LearntPlan& plan, uint16_t id);
  void FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id,
                  const std::optional<Direct>& direct);
  // A flow record of a layout compiled into a program (wire/program.h),
  // whose bytes the set holds whole.
  void ProgramRecord(Cursor& body, const LearntPlan& plan, uint16_t id, const Direct& direct);
  // Reads a flow record's fields ahead of its building (Gathers), starting
  // its lookups; `plan` stays alive with it.
  void GatherRecord(Cursor& body, const std::shared_ptr<const LearntPlan>& plan, uint16_t id);
  // Builds `record` of `plan` from `fields`, its fields as read (raw_, or
  // those of a record read ahead, moved into raw_).
  void CompleteRecord(Record& record, const LearntPlan& plan, std::span<const RawField> fields);
  // Builds the flow records read ahead, in order.
  void Flush();
  // The base of the records of the data set `id`: asked for record after
  // record, it is made once for the set.
  const Record::SharedBase& SetBase(uint16_t id) {
    if (set_base_ != nullptr && set_id_ == id) [[likely]] return set_base_;
    return NewSetBase(id);
  }
  const Record::SharedBase& NewSetBase(uint16_t id);
  // Takes the cost of one record of `plan` from the datagram's budget;
  // false, the cut logged, when the record is not to be built.
  bool Spend(const LearntPlan& plan, uint16_t id);
  void Corrupt(std::string_view what, uint16_t id) const {
    if (!logger::Enabled(logger::Level::kDebug)) return;
    log_.Log(logger::Level::kDebug,
             Name(": detected a possible corrupt " + std::string(what) + "... discarding."),
             {{"template", id}});
  }

  Protocol protocol_;
  Cursor& buffer_;
  flow::Datagram& datagram_;
  Record::SharedBase set_base_;  // the datagram's base and the template id of set_id_
  uint16_t set_id_ = 0;
  const Conf& conf_;
  const cached::Components& components_;
  const std::string& exporter_;  // the datagram's exporter text
  flow::FlowTail tail_;  // of the flow records
  PduLog log_;
  Header header_{};

  size_t budget_;          // fields the rest of the datagram may still decode
  bool cut_logged_ = false;

  // Flow records read ahead of their building, while lookups are under way;
  // their fields wait in tail_.
  struct Gathered {
    std::shared_ptr<const LearntPlan> plan;
    uint16_t id;
  };
  std::vector<Gathered> gathered_;

  RecordBatch records_;
  RawFields raw_;         // one record's fields as read
  RawFields option_raw_;  // the option fields of an IPFIX options record
};

template <typename Protocol>
RecordBatch TemplatedWalk<Protocol>::Run() {
  using logger::Level;
  if (buffer_.Remaining() < Header::kSize) {
    if (logger::Enabled(Level::kWarn)) {
      log_.Log(Level::kWarn, logger::Kind(Name(": header length longer than remaining packet data!")),
               Name(": header length (" + std::to_string(Header::kSize) +
                    " bytes) longer than remaining unprocessed packet data (" +
                    std::to_string(buffer_.Remaining()) + " bytes)!"),
               {});
    } else {
      log_.Dump();
    }
    return {};
  }
  header_ = Header::Read(buffer_, conf_);
  header_.Write(datagram_.base());
  // Every record of the datagram starts from one shared copy of the base.
  datagram_.Freeze();
  tail_.BeginExporter();

  const std::string_view set_word = Protocol::kWords.set;
  while (buffer_.Remaining() >= 5) {
    uint16_t id = 0;
    uint16_t length = 0;
    buffer_.ReadU16(id);
    buffer_.ReadU16(length);
    if (length <= 4) {
      if (!logger::Enabled(Level::kDebug)) break;
      log_.Log(Level::kDebug,
               Name(": detected a possible corrupt packet, " + std::string(set_word) +
                    " size 0 bytes... discarding."),
               {{set_word, id}});
      break;
    }
    if (static_cast<size_t>(length - 4) > buffer_.Remaining()) {
      if (logger::Enabled(Level::kWarn)) {
        log_.Log(Level::kWarn,
                 logger::Kind(Name(": remaining " + std::string(set_word) +
                                   " length longer than remaining packet data!")),
                 Name(": remaining " + std::string(set_word) + " length (" +
                      std::to_string(length - 4) +
                      " bytes) longer than remaining unprocessed packet data (" +
                      std::to_string(buffer_.Remaining()) + " bytes)!"),
                 {{set_word, id}});
      } else {
        log_.Dump();
      }
      break;
    }
    std::span<const uint8_t> bytes;
    buffer_.Take(length - 4, bytes);
    Cursor body(bytes);
    if (id < 256) {
      if (!protocol_.ControlSet(*this, id, body)) break;
    } else {
      Data(body, id);
    }
  }
  Flush();
  return std::move(records_);
}

template <typename Protocol>
void TemplatedWalk<Protocol>::Flush() {
  for (size_t i = 0; i < gathered_.size(); ++i) {
    const LearntPlan& plan = *gathered_[i].plan;
    Record& record = records_.emplace_back(SetBase(gathered_[i].id));
    record.reserve(plan.all.KeysHint());
    tail_.TakeGathered(i, raw_);
    CompleteRecord(record, plan, raw_);
  }
  gathered_.clear();
  tail_.ClearGathered();
}

template <typename Protocol>
void TemplatedWalk<Protocol>::Learn(uint16_t id, templates::Template tmpl) {
  auto& cache = Protocol::Cache(components_);
  // Exporters announce their templates again and again: one announced as
  // it is stored keeps the plan it was learnt with.
  std::shared_ptr<const cached::templatecache::TemplatePlan> plan;
  if (auto known = cache.Fetch(Key(id)); known && (*known)->Template == tmpl) {
    plan = (*known)->Plan;
  }
  if (plan == nullptr) plan = std::make_shared<const LearntPlan>(tmpl, Protocol::Split(tmpl));
  cache.Store(Key(id), std::move(tmpl), std::move(plan));
}

template <typename Protocol>
bool TemplatedWalk<Protocol>::Spend(const LearntPlan& plan, uint16_t id) {
  const size_t cost = std::max<size_t>(plan.Slots(), 1);
  if (plan.TakesNoBytes()) {
    // Only this set is lost: the sets behind it may be sound.
  } else if (cost <= budget_) {
    budget_ -= cost;
    return true;
  } else {
    budget_ = 0;  // no later record of the datagram is decoded either
  }
  if (!cut_logged_) {
    cut_logged_ = true;
    const std::string msg = Name(": data records beyond what the datagram's bytes can carry... discarding.");
    Warn(msg, [&msg] { return msg; }, "template", id);
  }
  return false;
}

template <typename Protocol>
void TemplatedWalk<Protocol>::Data(Cursor& body, uint16_t id) {
  auto fetched = Protocol::Cache(components_).Fetch(Key(id));
  if (!fetched) {
    if (logger::Enabled(logger::Level::kWarn)) {
      logger::L().Warn(logger::Kind(Name(": template not yet received!")),
                       Name(": template not yet received from " + exporter_ +
                            " for session: " + std::to_string(datagram_.sender().Port) +
                            ", observation domain: " + std::to_string(header_.domain) +
                            ", template ID " + std::to_string(id) + "!"));
    }
    return;
  }
  const cached::templatecache::StoredTemplate& stored = **fetched;
  std::optional<LearntPlan> local;
  const LearntPlan& plan = PlanOf(stored, Protocol::Split(stored.Template), local);

  if (stored.Template.Option != 0) {
    // Options data feed the caches that enrichment reads: the flow records
    // before them are built first.
    Flush();
    for (size_t k = 0; body.Remaining() >= 4; ++k) {
      if (k >= kMaxOptionRecords) return Corrupt("option data record", id);
      if (!Spend(plan, id)) return;
      if (!protocol_.OptionsRecord(*this, body, plan, id)) {
        return Corrupt("option data record", id);
      }
    }
    return;
  }
  // Room for the records the set holds, so that a batch of one data set
  // does not keep the slack of a doubled vector while it waits in the
  // record queue; a datagram of many sets grows its batch by doubling, so
  // that its records are not moved once for every set.
  const size_t wanted =
      records_.size() + std::min(kMaxDataRecords, body.Remaining() / plan.all.MinRecordBytes());
  if (wanted > records_.capacity()) {
    records_.reserve(records_.empty() ? wanted : std::max(wanted, records_.capacity() * 2));
  }
  // Records read ahead keep their plan, and the template it reads, alive.
  std::shared_ptr<const LearntPlan> held;
  if (tail_.Gathers()) {
    if (local) {
      struct Made {
        cached::templatecache::TemplatePtr stored;
        LearntPlan plan;
      };
      auto made = std::make_shared<const Made>(Made{*fetched, std::move(*local)});
      held = std::shared_ptr<const LearntPlan>(made, &made->plan);
    } else {
      held = std::shared_ptr<const LearntPlan>(*fetched, &plan);
    }
  }
  const LearntPlan& reading = held ? *held : plan;
  const std::optional<Direct> direct = held ? std::nullopt : DirectOf(plan, id);
  // What Spend takes for each record, unless the budget runs out.
  const size_t cost = reading.TakesNoBytes() ? 0 : std::max<size_t>(reading.Slots(), 1);
  for (size_t k = 0; body.Remaining() >= 4; ++k) {
    if (k >= kMaxDataRecords) return Corrupt("data record", id);
    if (cost != 0 && cost <= budget_) {
      budget_ -= cost;
    } else if (!Spend(reading, id)) {
      return;
    }
    if (held) {
      GatherRecord(body, held, id);
    } else {
      FlowRecord(body, plan, id, direct);
    }
  }
}

// After translation a flow record's fields are read as they are: by the
// protocol's own keys and by enrichment.
template <typename Protocol>
auto TemplatedWalk<Protocol>::DirectOf(const LearntPlan& plan, uint16_t id)
    -> std::optional<Direct> {
  const translate::DirectKeys* keys = plan.all.Direct();
  if (keys == nullptr) return std::nullopt;
  const Record base(SetBase(id));
  const std::optional<bool> named = translate::DirectBase(*keys, base);
  if (!named) return std::nullopt;
  return Direct{*named, Protocol::PrepareFinish(plan, base)};
}

// The template id is the same for every record of a data set, so it joins
// the keys they share rather than being written into each.
template <typename Protocol>
const Record::SharedBase& TemplatedWalk<Protocol>::NewSetBase(uint16_t id) {
  Record base(datagram_.shared_base());
  base.Set(kTemplateIdKey, uint64_t{id});
  tail_.Exporter(base);
  set_base_ = Record::Freeze(std::move(base));
  set_id_ = id;
  return set_base_;
}

template <typename Protocol>
void TemplatedWalk<Protocol>::FlowRecord(Cursor& body, const LearntPlan& plan, uint16_t id,
                                         const std::optional<Direct>& direct) {
  if (direct) {
    if (plan.all.Program() != nullptr && direct->finish &&
        body.Remaining() >= plan.all.FixedBytes()) {
      return ProgramRecord(body, plan, id, *direct);
    }
    decodeRawFields(body, plan.all, raw_);
    std::vector<Record::Entry> own = record::TakeEntries(plan.all.KeysHint());
    tail_.AppendDirect(
        records_, SetBase(id), 0, direct->version_named, own, plan.all, raw_,
        [this, &direct](std::vector<Record::Entry>& entries) {
          if (direct->finish)
            protocol_.FinishEntries(header_, *direct->finish, entries, raw_, conf_);
        },
        [this, &direct](Record& built) {
          if (!direct->finish) protocol_.FinishRecord(header_, built, raw_, conf_);
        });
    return;
  }
  Record& record = records_.emplace_back(SetBase(id));
  record.reserve(plan.all.KeysHint());
  decodeRawFields(body, plan.all, raw_);
  CompleteRecord(record, plan, raw_);
}

template <typename Protocol>
void TemplatedWalk<Protocol>::ProgramRecord(Cursor& body, const LearntPlan& plan, uint16_t id,
                                            const Direct& direct) {
  std::span<const uint8_t> bytes;
  body.Take(plan.all.FixedBytes(), bytes);
  std::vector<Record::Entry> own = record::TakeEntries(plan.all.KeysHint());
  tail_.AppendProgram(records_, SetBase(id), 0, direct.version_named, own, plan.all, bytes,
                      [this, &direct, bytes](std::vector<Record::Entry>& entries) {
                        protocol_.FinishEntries(header_, *direct.finish, entries, bytes, conf_);
                      });
}

template <typename Protocol>
void TemplatedWalk<Protocol>::GatherRecord(Cursor& body, const std::shared_ptr<const LearntPlan>& plan,
                                           uint16_t id) {
  decodeRawFields(body, plan->all, raw_);
  tail_.Gather(raw_);
  gathered_.push_back({plan, id});
}

template <typename Protocol>
void TemplatedWalk<Protocol>::CompleteRecord(Record& record, const LearntPlan& plan,
                                             std::span<const RawField> fields) {
  // The template id is in the set's base already.
  tail_.Complete(record, plan.all, fields,
                 [this](Record& built) { protocol_.FinishRecord(header_, built, raw_, conf_); });
}

}  // namespace ostrel::decoder::nflow::templated
