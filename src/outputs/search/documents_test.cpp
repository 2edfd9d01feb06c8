// The documents the search outputs send must fit the index template that
// they install: a store refuses a whole document whose value meets an
// object of the mapping, or whose object meets a leaf, and drops a value
// its leaf's type cannot hold. The documents here are made from every
// captured exporter datagram and sRuzu fixture the project keeps, decoded
// as a collector with default settings decodes them and once more with
// every enrichment on, and prepared as the Elasticsearch and OpenSearch
// outputs prepare them, in both schemas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/decode.h"
#include "main/decoder_caches.h"
#include "outputs/search/fit_testsupport.h"
#include "proto/enrichment.pb.h"
#include "testing/captures.h"
#include "testing/http/server.h"
#include "testing/mmdb.h"
#include "testing/riskiq/api.h"
#include "testing/temp_dir.h"

namespace ostrel::outputs::search {
namespace {

using decoder::nflow::Conf;
using record::Record;
using record::RecordBatch;
namespace cached = decoder::nflow::cached;
namespace fs = std::filesystem;

// --- the records ---------------------------------------------------------------

using ostrel::testing::Datagram;
using ostrel::testing::Exporter;
using ostrel::testing::ReadFile;

// Public addresses, so that the exporter's geography is looked up too; no
// datagram is ever sent to them.
net::UDPAddr SenderNumber(size_t n) {
  const uint8_t bytes[4] = {45, 33, 10, static_cast<uint8_t>(n + 1)};
  return net::UDPAddr{net::IPAddr(bytes), 2055, ""};
}

std::vector<Exporter> Captures() {
  std::vector<fs::path> paths;
  for (const auto& entry : fs::directory_iterator(OSTREL_CAPTURES_DIR)) {
    if (entry.path().extension() == ".dat") paths.push_back(entry.path());
  }
  return ostrel::testing::GroupCaptures(paths, SenderNumber);
}

// The sRuzu datagrams the decoder's fuzz corpus keeps: one that pmacct's
// sfprobe sent, and one with extended gateway, NAT and PPPoE data. Counter
// records are checked field by field in elements_test.cpp.
std::vector<Exporter> SflowFixtures() {
  Exporter agent{"sflow5", {}, net::UDPAddr{net::IPAddr::V4(127, 0, 0, 1), 6343, ""}};
  for (const char* name : {"sflow5_sfprobe.bin", "sflow5_gateway_nat_pppoe.bin"}) {
    agent.datagrams.push_back({name, ReadFile(fs::path(OSTREL_CORPUS_DIR) / name)});
  }
  return {agent};
}

struct Decoded {
  std::string source;  // the run and the datagram it came from
  Record record;
};

std::vector<Decoded> DecodeAll(std::string_view run, const std::vector<Exporter>& exporters,
                               const Conf& conf, const cached::Components& components) {
  std::vector<Decoded> out;
  for (const Exporter& exporter : exporters) {
    for (const Datagram& datagram : exporter.datagrams) {
      RecordBatch records =
          decoder::nflow::decode::Decode(datagram.bytes, exporter.sender, conf, components);
      for (size_t i = 0; i < records.size(); ++i) {
        out.push_back({std::string(run) + " " + datagram.name + " #" + std::to_string(i),
                       std::move(records[i])});
      }
    }
  }
  return out;
}

// --- enrichment, every source on ------------------------------------------

riskiq_protobuf::AutonomousSystems Systems() {
  riskiq_protobuf::AutonomousSystems message;
  auto* low = message.add_autonomous_systems();
  low->set_asn(64500);
  low->set_name("AS64500");
  low->set_organization("Low Net");
  low->add_cidrs("0.0.0.0/1");
  auto* high = message.add_autonomous_systems();
  high->set_asn(4200000000);
  high->set_name("AS4200000000");
  high->add_cidrs("128.0.0.0/1");
  high->add_cidrs("::/0");
  return message;
}

riskiq_protobuf::Blocklists Blocklists() {
  riskiq_protobuf::Blocklists message;
  for (const char* name : {"Alpha", "Beta"}) {
    auto* list = message.add_blocklists();
    list->set_name(name);
    if (std::string_view(name) == "Alpha") list->set_threat_type("botnet");
    for (const char* cidr : {"0.0.0.0/1", "128.0.0.0/1", "::/0"}) {
      auto* entry = list->add_entries();
      entry->set_cidr(cidr);
      entry->set_first_seen(1700000000);
    }
  }
  return message;
}

testing::mmdb::Value Names(const char* en) {
  return testing::mmdb::Map{{"en", en}};
}

testing::mmdb::Value City(const char* city, double lat, double lon) {
  using testing::mmdb::Map;
  return Map{
      {"city", Map{{"names", Names(city)}}},
      {"continent", Map{{"code", "EU"}, {"names", Names("Europe")}}},
      {"country", Map{{"iso_code", "SE"}, {"names", Names("Sweden")}}},
      {"location", Map{{"latitude", lat}, {"longitude", lon}, {"time_zone", "Europe/Stockholm"}}}};
}

// The networks the databases and downloads cover: every address.
const char* const kNetworks[] = {"0.0.0.0/1", "128.0.0.0/1", "2000::/3", "fc00::/7", "fe80::/10"};

// A collector with every enrichment on: MaxMind AS and city databases, the
// RiskIQ AS and threat downloads from loopback servers, user metadata and
// host names from user files (no name is ever resolved), identifiers kept,
// sampled headers kept, and interface names as an SNMP agent answers them.
class Enriched {
 public:
  Enriched() {
    asn_api_.SetReplyBody(testing::riskiq::Body(Systems()));
    threat_api_.SetReplyBody(testing::riskiq::Body(Blocklists()));
    std::vector<testing::mmdb::Network> asn, city;
    for (const char* network : kNetworks) {
      asn.push_back({network, testing::mmdb::Map{{"autonomous_system_number", uint32_t{64501}},
                                                 {"autonomous_system_organization", "Example"}}});
      city.push_back({network, City("Stockholm", 59.33, 18.06)});
    }
    testing::mmdb::WriteFile(dir_ / "asn.mmdb", {"GeoLite2-ASN"}, asn);
    testing::mmdb::WriteFile(dir_ / "city.mmdb", {"GeoLite2-City"}, city);
    std::ofstream(dir_ / "metadata.yml")
        << "0.0.0.0/1: {name: low, tags: [a, b], vlan: 20, internal: true,"
           " metadata: {.site: north, owner: ops, .gw.ip.addr: 10.0.0.1}}\n"
           "128.0.0.0/1: {name: high, tags: [c], vlan: 4094}\n";
    std::ofstream(dir_ / "hosts.yml") << "0.0.0.0/1: low-host\n128.0.0.0/1: high-host\n";

    conf_.TranslateKeepIDs = "all";
    conf_.SflowFlowsKeepSamples = true;
    conf_.EnrichIPaddrMetadataEnabled = true;
    conf_.EnrichIPaddrMetadataPath = dir_ / "metadata.yml";
    conf_.EnrichDNSEnable = true;
    conf_.EnrichDNSNameserverIP = "127.0.53.9";
    conf_.EnrichDNSResolvePrivate = false;
    conf_.EnrichDNSResolvePublic = false;
    conf_.EnrichDNSUserDefPath = dir_ / "hosts.yml";
    conf_.EnrichMaxmindAsnEnable = true;
    conf_.EnrichMaxmindAsnPath = dir_ / "asn.mmdb";
    conf_.EnrichMaxmindGeoipEnable = true;
    conf_.EnrichMaxmindGeoipPath = dir_ / "city.mmdb";
    conf_.EnrichMaxmindGeoipValues =
        "city,country,country_code,continent,continent_code,location,timezone";
    conf_.EnrichRiskiqAsnEnable = true;
    conf_.EnrichRiskiqAsnEndpoint = "http://" + asn_api_.address() + "/v2/netflow/as/download";
    conf_.EnrichRiskiqThreatEnable = true;
    conf_.EnrichRiskiqThreatEndpoint =
        "http://" + threat_api_.address() + "/v2/netflow/blocklist/download";
    conf_.EnrichRiskiqAPIUser = "user";
    conf_.EnrichRiskiqAPIKey = "key";
    conf_.EnrichRiskiqAPITimeout = 10;
    conf_.Resolve();
    components_ = main::NewDecoderCaches(conf_).value();
  }

  // Decodes everything twice: the first pass meets every interface, whose
  // attributes an agent then answers, so that the second pass names them.
  std::vector<Decoded> Decode(const std::vector<Exporter>& exporters) {
    for (const Decoded& d : DecodeAll("", exporters, conf_, components_)) Answer(d.record);
    return DecodeAll("enriched", exporters, conf_, components_);
  }

 private:
  void Answer(const Record& record) {
    const auto* exporter = record.GetAs<record::Text>("ruzu.export.ip.addr");
    if (exporter == nullptr) return;
    for (const auto& [key, value] : record) {
      const uint64_t* index = value.If<uint64_t>();
      if (index == nullptr || *index == 0 || !key.ends_with("netif.index")) continue;
      components_.Netif->Store({exporter->str(), *index}, fit::AgentInterface(*index));
    }
  }

  ostrel::testing::TempDir dir_;
  testing::http::Server asn_api_;
  testing::http::Server threat_api_;
  Conf conf_;
  cached::Components components_;
};

// Every record of every capture and fixture, decoded with default settings
// and with every enrichment on.
const std::vector<Decoded>& Records() {
  static const std::vector<Decoded> records = [] {
    std::vector<Exporter> exporters = Captures();
    for (Exporter& agent : SflowFixtures()) exporters.push_back(std::move(agent));
    std::vector<Decoded> out = DecodeAll("default", exporters, Conf{}, cached::Components{});
    Enriched enriched;
    for (Decoded& d : enriched.Decode(exporters)) out.push_back(std::move(d));
    return out;
  }();
  return records;
}

// --- the test ------------------------------------------------------------------

TEST(IndexTemplateDocuments, EveryDocumentFitsTheTemplateOfItsSchema) {
  const std::vector<Decoded>& records = Records();
  // Both runs decode every capture and fixture: about 400 records each.
  ASSERT_GT(records.size(), 700u);
  fit::Schemas schemas(OSTREL_DATA_DIR "/indextemplate/clashes.tsv");
  for (const Decoded& d : records) schemas.Check(d.record, d.source);
  for (const fit::Faults* faults : {&schemas.own(), &schemas.ecs()}) {
    EXPECT_EQ(faults->failed(), 0u)
        << (faults == &schemas.own() ? "own schema: " : "ECS: ") << faults->failed() << " of "
        << faults->documents() << " documents do not fit:\n"
        << faults->Report();
  }
}

// The enriched records carry what every source gives, so that the check
// above meets each kind of value the sources add.
TEST(IndexTemplateDocuments, TheEnrichedRecordsCarryEverySource) {
  std::set<std::string> keys;
  for (const Decoded& d : Records()) {
    if (!d.source.starts_with("enriched")) continue;
    for (const auto& [key, _] : d.record) keys.insert(std::string(key));
  }
  const char* const want[] = {
      // MaxMind, the RiskIQ downloads and the user files.
      "ruzu.src.as.org", "ruzu.dst.geo.loc.coord", "ruzu.src.geo.tz.name",
      "ruzu.dst.geo.continent.code", "ruzu.src.sec.threat.name", "ruzu.dst.sec.threat.feed.name",
      "ruzu.src.ip.routed_block", "ruzu.src.host.name", "ruzu.src.ip.subnet.tags",
      "ruzu.src.vlan.tag.id", "ruzu.src.isInternal", "ruzu.src.site", "owner",
      "ruzu.dst.gw.ip.addr", "ruzu.export.geo.city.name",
      // Interfaces as the agent names them.
      "ruzu.in.netif.alias", "ruzu.out.netif.bandwidth.bw", "ruzu.in.netif.type.id",
      // Identifiers, roles and joins.
      "ruzu.community.id", "ruzu.conversation.id", "ruzu.client.ip.addr",
      "ruzu.server.geo.loc.coord", "ruzu.server.l4.port.name", "sec.threat.name",
      "geo.country.name", "as.label",
      // sRuzu samples kept.
      "sflow.sample.header_proto.id"};
  for (const char* key : want) EXPECT_TRUE(keys.contains(key)) << key;
}

}  // namespace
}  // namespace ostrel::outputs::search
