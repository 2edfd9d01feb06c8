// sRuzu v5 datagrams: the agent address and header, then up to 65 samples,
// each framed by its format and padded length. Flow and counter samples
// become one record each; the records that the sample readers find go
// through translation, direction and enrichment there.

#include "decoder/nflow/sflow5/sflow5.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "decoder/enum/iana/iana.h"
#include "decoder/enum/sflow/sflow.h"
#include "decoder/nflow/flow/tail.h"
#include "decoder/nflow/sflow5/names.h"
#include "decoder/nflow/sflow5/sflow5_flows.h"
#include "decoder/nflow/template/sflow5_flow_layouts.h"
#include "decoder/nflow/wire/pdu_log.h"
#include "logger/logger.h"

namespace ostrel::decoder::nflow::sflow5 {

using wire::PduLog;
using wire::decodeFields;
namespace {

// Agents send one datagram per batch of samples; a count beyond this is
// taken for a corrupt datagram rather than read.
constexpr uint64_t kMaxSamples = 65;
constexpr size_t kSampleHeaderBytes = 8;  // data format and length

constexpr Key kPenId = "sflow.pen.id";
constexpr Key kPenName = "sflow.pen.name";
constexpr Key kSampleTypeId = "sflow.sample_type.id";
constexpr Key kSampleTypeName = "sflow.sample_type.name";
constexpr Key kSourceId = "sflow.source_id";
constexpr Key kInIndex = "ruzu.in.netif.index";
constexpr Key kOutIndex = "ruzu.out.netif.index";
constexpr Key kFrameSize = "l2.frame.size";
constexpr Key kPacketSize = "ip.packet.size";
constexpr Key kDirection = "ruzu.direction.name";
constexpr Key kInBytes = "ruzu.in.bytes";
constexpr Key kInPackets = "ruzu.in.packets";
constexpr Key kOutBytes = "ruzu.out.bytes";
constexpr Key kOutPackets = "ruzu.out.packets";

struct SampleLayouts {
  BoundLayout flow{templates::SRuzu5RuzuSample};
  BoundLayout flow_expanded{templates::SRuzu5RuzuSampleExpand};
  BoundLayout counter{templates::SRuzu5CounterSample};
  BoundLayout counter_expanded{templates::SRuzu5CounterSampleExpand};
};

const SampleLayouts& Layouts() {
  return wire::BoundOnce<SampleLayouts>();
}

// The agent address behind its 4-byte type: 2 is IPv6, 0 none (the sender's
// address stands), any other IPv4. It names the datagram's exporter; an
// address cut short by the end of the datagram gives the empty text.
void AgentAddress(Cursor& buffer, flow::Datagram& datagram) {
  const uint64_t type = readWord(buffer);
  if (type == 0) return;
  datagram.NameExporter(buffer.TakeUpTo(type == 2 ? 16 : 4));
}

// The header tail's three numbers into the datagram record, as sent.
void ReadHeaderTail(Cursor& buffer, Record& base) {
  Record tail = decodeFields(buffer, templates::SRuzu5DatagramHeaderTail);
  for (const auto& [key, value] : tail) base.Set(key, value);
}

std::string Decimal(std::string_view before, uint64_t value, std::string_view after) {
  std::string msg(before);
  msg += std::to_string(value);
  msg += after;
  return msg;
}

// The byte count that a sample's records report: the frame's length when a
// record gives it, else the IP packet's.
std::optional<uint64_t> SampledLength(const Record& record) {
  if (const uint64_t* frame = record.GetAs<uint64_t>(kFrameSize)) return *frame;
  if (const uint64_t* packet = record.GetAs<uint64_t>(kPacketSize)) return *packet;
  return std::nullopt;
}

bool SameUint(const Record& record, Key key, uint64_t value) {
  const uint64_t* held = record.GetAs<uint64_t>(key);
  return held != nullptr && *held == value;
}

// A sample taken on its input interface counts as ingress, one taken on its
// output interface as egress; the input test comes first. A sample whose
// header was not read carries no source index and gets neither.
void SetDirection(Record& record) {
  const uint64_t* source_held = record.GetAs<uint64_t>(kSourceId);
  if (source_held == nullptr) return;
  const uint64_t source = *source_held;
  Key bytes;
  Key packets;
  if (SameUint(record, kInIndex, source)) {
    record.Set(kDirection, Text::Static("Ingress"));
    bytes = kInBytes;
    packets = kInPackets;
  } else if (SameUint(record, kOutIndex, source)) {
    record.Set(kDirection, Text::Static("Egress"));
    bytes = kOutBytes;
    packets = kOutPackets;
  } else {
    return;
  }
  if (const std::optional<uint64_t> length = SampledLength(record)) record.Set(bytes, *length);
  record.Set(packets, uint64_t{1});
}

// The identifier and name keys of a sample's data format.
void WriteSampleType(Record& record, uint64_t enterprise, uint64_t format, const Conf& conf) {
  if (conf.resolved.keep_not_none) record.Set(kPenId, enterprise);
  if (conf.resolved.keep_all) record.Set(kSampleTypeId, format);
  if (const auto name = enums::sflow::SampleType.Lookup(enterprise, format)) {
    record.Set(kSampleTypeName, Text::Static(*name));
  }
  if (const auto pen = enums::iana::Pen.Lookup(enterprise)) {
    record.Set(kPenName, Text::Static(pen->Detail));
  }
}

}  // namespace

RecordBatch sflow5(Cursor& buffer, flow::Datagram& context) {
  const Conf& conf = context.conf();
  const std::span<const uint8_t> datagram = buffer.Rest();
  AgentAddress(buffer, context);
  const std::string& exporter = context.exporter_text();
  const PduLog log("00000005", datagram, exporter);

  ReadHeaderTail(buffer, context.base());
  const uint64_t count = readWord(buffer);
  if (count == 0 || count > kMaxSamples) {
    if (logger::Enabled(logger::Level::kDebug)) {
      log.Log(logger::Level::kDebug,
              "sRuzu: detected a possible corrupt packet, unusual number of samples... discarding.",
              {{"samples", count}});
    }
    return {};
  }

  const SampleLayouts& layouts = Layouts();
  RecordBatch records;
  records.reserve(std::min<uint64_t>(count, buffer.Remaining() / kSampleHeaderBytes));
  const Record::SharedBase& shared_base = context.Freeze();
  flow::FlowTail tail(context);
  // While lookups may wait, the samples' records are built once all are
  // read and their lookups started.
  struct Gathered {
    size_t record;
    const BoundLayout* header;
  };
  std::vector<Gathered> gathered;
  tail.BeginExporter();
  RawFields fields;
  auto complete = [&](Record& record, const BoundLayout& header) {
    tail.Complete(record, header, fields, SetDirection);
  };
  auto complete_gathered = [&] {
    for (size_t i = 0; i < gathered.size(); ++i) {
      tail.TakeGathered(i, fields);
      complete(records[gathered[i].record], *gathered[i].header);
    }
  };
  for (uint64_t taken = 0; taken < count && buffer.Remaining() >= kSampleHeaderBytes; ++taken) {
    const uint64_t data_format = readWord(buffer);
    const uint64_t enterprise = data_format >> 12;
    const uint64_t format = data_format & 0xFFF;
    const uint64_t padded = (readWord(buffer) + 3) / 4 * 4;
    if (padded > buffer.Remaining()) {
      if (logger::Enabled(logger::Level::kWarn)) {
        log.Log(logger::Level::kWarn, logger::Kind("sRuzu: sample length longer than remaining unprocessed packet data!"),
                Decimal("sRuzu: sample length (", padded, " bytes) longer than remaining unprocessed packet data (") +
                    Decimal("", buffer.Remaining(), " bytes)!"),
                {});
      }
      complete_gathered();
      return records;
    }
    Cursor sample(buffer.TakeUpTo(padded));

    const BoundLayout* header = nullptr;
    bool flows = false;
    if (enterprise == 0 && (format == 1 || format == 3)) {
      if (!conf.SflowFlowsEnable) continue;
      header = format == 1 ? &layouts.flow : &layouts.flow_expanded;
      flows = true;
    } else if (enterprise == 0 && (format == 2 || format == 4)) {
      if (!conf.SflowCountersEnable) continue;
      header = format == 2 ? &layouts.counter : &layouts.counter_expanded;
    } else {
      if (logger::Enabled(logger::Level::kInfo)) {
        log.Log(logger::Level::kInfo, logger::Kind("sRuzu: sample type not recognized!"),
                Decimal("sRuzu: sample type, enterprise: ", enterprise, ", format: ") +
                    Decimal("", format, ", not recognized!"),
                {});
      }
      continue;
    }

    Record& record = records.emplace_back(shared_base);
    record.reserve(header->KeysHint());
    WriteSampleType(record, enterprise, format, conf);
    fields.clear();
    // A field takes at least a word of the sample, most take one or two.
    fields.reserve(sample.Remaining() / 8);
    appendLayout(sample, *header, fields);
    if (flows) {
      appendSflow5Flows(sample, conf, fields);
    } else {
      RawFields counters = decodeSflow5Counters(sample, conf);
      std::move(counters.begin(), counters.end(), std::back_inserter(fields));
    }
    if (tail.Gathers()) {
      tail.Gather(fields);
      gathered.push_back({records.size() - 1, header});
      continue;
    }
    complete(record, *header);
  }
  complete_gathered();
  return records;
}

}  // namespace ostrel::decoder::nflow::sflow5
