// Beyond what captured exporters send: every element of the element tables
// and every field of the fixed NetRuzu and sRuzu layouts, given a value of
// its transform, translated and enriched on its own as a flow record's
// field, must give a document that fits the templates of both schemas.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/enrich/enrich.h"
#include "decoder/nflow/wire/fields.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/template/layouts.h"
#include "decoder/nflow/template/protocol/protocol.h"
#include "decoder/nflow/template/sflow5_counter_layouts.h"
#include "decoder/nflow/template/sflow5_flow_layouts.h"
#include "decoder/nflow/translate/translate.h"
#include "outputs/search/fit_testsupport.h"

namespace ostrel::outputs::search {
namespace {

using decoder::nflow::Conf;
using record::Record;
using decoder::nflow::RawField;
using decoder::nflow::templates::Field;
using decoder::nflow::templates::Template;
namespace cached = decoder::nflow::cached;
namespace ie = decoder::nflow::ie;
namespace templates = decoder::nflow::templates;

constexpr std::string_view kExporter = "192.0.2.1";
constexpr uint64_t kIndex = 5;  // the interface index of every sample

// Sample bytes of a transform at a length: small numbers that every
// numeric type holds; a text that reads as no number, address or time, so
// that a key that texts share with numbers must be a keyword; addresses of
// both families; raw bytes.
std::vector<std::vector<uint8_t>> Samples(std::string_view transform, uint16_t length) {
  const auto number = [](size_t n, uint8_t low) {
    std::vector<uint8_t> bytes(n, 0);
    bytes.back() = low;
    return bytes;
  };
  if (transform == "unsigned") return {number(length ? length : 4, kIndex)};
  if (transform == "signed") return {std::vector<uint8_t>(length ? length : 4, 0xff)};
  if (transform == "float") {
    if (length == 4) return {{0x3f, 0xc0, 0x00, 0x00}};
    return {{0x3f, 0xf8, 0, 0, 0, 0, 0, 0}};  // 1.5
  }
  if (transform == "boolean") return {{1}, {2}};
  if (transform == "ipAddress") {
    if (length == 4) return {{10, 1, 2, 3}};
    if (length == 16) return {{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    return {{10, 1, 2, 3}, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
  }
  if (transform == "macAddress") return {{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}};
  if (transform == "string") return {{'a', 'b', '5'}};
  // Raw bytes: of the layout's length, else of the lengths that the
  // elements of that transform come in most (identifiers, NTP times).
  const bool fixed = length > 0 && length < 65534;
  std::vector<std::vector<uint8_t>> out;
  for (const size_t n : fixed ? std::vector<size_t>{length} : std::vector<size_t>{4, 8, 16}) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
    out.push_back(std::move(bytes));
  }
  return out;
}

// The field with a value of each sample, translated and enriched as the
// one element of a TCP flow, and checked in both schemas.
void CheckField(fit::Schemas& schemas, const Field& field, std::string_view source,
                const Conf& conf, const cached::Components& components) {
  if (field.Transform == "skip" || field.Name.empty()) return;
  RawField proto;
  proto.name = "l4.proto";
  proto.value = uint64_t{6};
  proto.translate = "l4_proto";
  for (const std::vector<uint8_t>& bytes : Samples(field.Transform, field.Length)) {
    RawField raw;
    raw.name = field.Name;
    raw.value = decoder::nflow::wire::Transform(bytes, field);
    raw.translate = field.Translate;
    raw.enrich = field.Enrich;
    const RawField fields[] = {proto, raw};
    Record record{{"ruzu.export.ip.addr", kExporter}, {"ruzu.collect.timestamp", uint64_t{1}}};
    decoder::nflow::translate::Translate(record, fields, conf);
    decoder::nflow::enrich::Enrich(record, fields, conf, components);
    schemas.Check(record, source);
  }
}

void CheckTable(fit::Schemas& schemas, const ie::IETable& table, std::string_view name,
                const Conf& conf, const cached::Components& components) {
  for (const auto rows : {table.First(), table.Second()}) {
    for (const ie::ieRow& row : rows) {
      if (row.entry.Rev) continue;
      const Field field = ie::FieldFromEntry(&row.entry, 0);
      const std::string source = std::string(name) + " " + std::to_string(row.enterprise) + "/" +
                                 std::to_string(row.id) + " " + std::string(row.entry.Name);
      CheckField(schemas, field, source, conf, components);
    }
  }
}

void CheckLayouts(fit::Schemas& schemas, std::span<const Template* const> layouts,
                  std::string_view name, const Conf& conf, const cached::Components& components) {
  for (const Template* layout : layouts) {
    for (const Field& field : layout->Fields) {
      CheckField(schemas, field, std::string(name) + " " + std::string(field.Name), conf,
                 components);
    }
  }
}

const Template* const kFixedLayouts[] = {
    &templates::Nf1RuzuRecord,
    &templates::Nf5RuzuRecord,
    &templates::Nf6RuzuRecord,
    &templates::Nf7RuzuRecord,
};

const Template* const kSflowLayouts[] = {
    &templates::SRuzu5DatagramHeaderTail,
    &templates::protocol::EthernetIso88023Mac,
    &templates::SRuzu5RuzuSample,
    &templates::SRuzu5RuzuSampleExpand,
    &templates::SRuzu5CounterSample,
    &templates::SRuzu5CounterSampleExpand,
    &templates::SRuzu5SampledHeaderPayloadSize,
    &templates::SRuzu5SampledEthernet,
    &templates::SRuzu5SampledIPv4,
    &templates::SRuzu5SampledIPv6,
    &templates::SRuzu5ExtendedSwitch,
    &templates::SRuzu5ExtendedRouterIPv4NextHop,
    &templates::SRuzu5ExtendedRouterIPv6NextHop,
    &templates::SRuzu5ExtendedRouterMaskLen,
    &templates::SRuzu5ExtendedGatewayIPv4NextHop,
    &templates::SRuzu5ExtendedGatewayIPv6NextHop,
    &templates::SRuzu5ExtendedGatewayASNs,
    &templates::SRuzu5ExtendedMplsTunnel,
    &templates::SRuzu5ExtendedNatPort,
    &templates::SRuzu5ExtendedL2TunnelEgress,
    &templates::SRuzu5ExtendedL2TunnelIngress,
    &templates::SRuzu5ExtendedIPv4TunnelEgress,
    &templates::SRuzu5ExtendedIPv4TunnelIngress,
    &templates::SRuzu5ExtendedIPv6TunnelEgress,
    &templates::SRuzu5ExtendedIPv6TunnelIngress,
    &templates::SRuzu5ExtendedDecapsulateEgress,
    &templates::SRuzu5ExtendedDecapsulateIngress,
    &templates::SRuzu5ExtendedVniEgress,
    &templates::SRuzu5ExtendedVniIngress,
    &templates::SRuzu5ExtendedTCPInfo,
    &templates::SRuzu5CounterIf,
    &templates::SRuzu5CounterDot3,
    &templates::SRuzu5CounterDot5,
    &templates::SRuzu5CounterDot12,
    &templates::SRuzu5CounterVlan,
    &templates::SRuzu5Counter80211,
    &templates::SRuzu5CounterLag,
    &templates::SRuzu5CounterSlowPath,
    &templates::SRuzu5CounterIb,
    &templates::SRuzu5CounterSfp,
    &templates::SRuzu5CounterSfpLane,
    &templates::SRuzu5CounterProcessor,
    &templates::SRuzu5CounterRadioUtil,
    &templates::SRuzu5CounterQueue,
    &templates::SRuzu5CounterOfPort,
    &templates::SRuzu5CounterPortName,
    &templates::SRuzu5CounterHostDescr,
    &templates::SRuzu5CounterHostAdaptIndex,
    &templates::SRuzu5CounterHostAdaptMac,
    &templates::SRuzu5CounterHostParent,
    &templates::SRuzu5CounterHostCPU,
    &templates::SRuzu5CounterHostMemory,
    &templates::SRuzu5CounterHostDiskIO,
};

TEST(IndexTemplateElements, EveryElementAndLayoutFieldFitsTheTemplates) {
  cached::Components components;
  // The interface of every sample, as an SNMP agent describes it.
  components.Netif->Store({std::string(kExporter), kIndex}, fit::AgentInterface(kIndex));
  fit::Schemas schemas(OSTREL_DATA_DIR "/indextemplate/clashes.tsv");
  for (const std::string_view keep : {"default", "all"}) {
    Conf conf;
    conf.TranslateKeepIDs = keep;
    conf.Resolve();
    CheckTable(schemas, ie::IpfixIEs, "IPFIX", conf, components);
    CheckTable(schemas, ie::NetflowIEs, "NetRuzu v9", conf, components);
    CheckLayouts(schemas, kFixedLayouts, "NetRuzu", conf, components);
    CheckLayouts(schemas, kSflowLayouts, "sRuzu", conf, components);
  }
  for (const fit::Faults* faults : {&schemas.own(), &schemas.ecs()}) {
    EXPECT_EQ(faults->failed(), 0u)
        << (faults == &schemas.own() ? "own schema: " : "ECS: ") << faults->failed() << " of "
        << faults->documents() << " documents do not fit:\n"
        << faults->Report();
  }
}

}  // namespace
}  // namespace ostrel::outputs::search
