// The MaxMind lookups seen from outside: databases written by the test,
// checked at start (a type the collector does not know ends it with status
// 1), then the AS and geographic attributes of the addresses in the records
// it prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testing/collector.h"
#include "testing/collector_names.h"
#include "testing/hex.h"
#include "testing/loopback.h"
#include "testing/mmdb.h"
#include "testing/temp_dir.h"

namespace ostrel::ipaddr::maxmind {
namespace {

using namespace ostrel::testing::collector::names;
namespace mmdb = ostrel::testing::mmdb;

mmdb::Map Names(std::string en, std::string de) {
  mmdb::Map names{{"en", std::move(en)}};
  if (!de.empty()) names.emplace_back("de", std::move(de));
  return names;
}

mmdb::Value City(std::string en, std::string de, double lat, double lon, std::string tz) {
  return mmdb::Map{
      {"city", mmdb::Map{{"names", Names(std::move(en), std::move(de))}}},
      {"continent", mmdb::Map{{"code", "EU"}, {"names", Names("Europe", "Europa")}}},
      {"country", mmdb::Map{{"iso_code", "DE"}, {"names", Names("Germany", "Deutschland")}}},
      {"location", mmdb::Map{{"latitude", lat}, {"longitude", lon}, {"time_zone", tz}}},
  };
}

// The settings directory with the three databases under maxmind/.
class Databases {
 public:
  Databases() : dir_(tmp_.path()) {
    std::filesystem::create_directories(dir_ + "/maxmind");
    mmdb::WriteFile(
        dir_ + "/maxmind/GeoLite2-ASN.mmdb", {"GeoLite2-ASN"},
        {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{64500}},
                                    {"autonomous_system_organization", "Example Net"}}},
         {"10.0.0.0/8", mmdb::Map{{"autonomous_system_number", uint32_t{64999}},
                                  {"autonomous_system_organization", "Private Net"}}}});
    mmdb::WriteFile(dir_ + "/maxmind/GeoLite2-City.mmdb", {"GeoLite2-City", {"en", "de"}},
                    {{"81.2.69.0/24", City("Munich", "München", 48.1374, 11.5755, "Europe/Berlin")},
                     {"81.2.70.0/24", City("Aachen", "", 50.7753, 6.0839, "Europe/Berlin")},
                     {"10.0.0.0/8", City("Nowhere", "Nirgendwo", 1, 1, "Etc/UTC")}});
    mmdb::WriteFile(dir_ + "/maxmind/unknown.mmdb", {"Example-Things"}, {});
  }
  const std::string& dir() const { return dir_; }

 private:
  ostrel::testing::TempDir tmp_;
  const std::string& dir_;
};

testing::Env Settings(const Databases& dbs, std::map<std::string, std::string> more) {
  testing::Env env = testing::StdoutEnv({{"NV_RUZU_DECODER_SETTINGS_PATH", dbs.dir()}});
  for (const auto& [key, value] : more) env[key] = value;
  return env;
}

struct RefusedCase {
  std::string name;
  std::map<std::string, std::string> env;
};

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, AnUnknownDatabaseTypeIsInvalidConfiguration) {
  Databases dbs;
  Collector collector(Settings(dbs, GetParam().env));
  const auto status = collector.WaitExit();
  ASSERT_TRUE(status.has_value()) << collector.Output();
  EXPECT_EQ(*status, 1) << collector.Output();
  const auto lines = collector.Logged("exiting ostrel because of invalid configuration");
  ASSERT_EQ(lines.size(), 1u) << collector.Output();
  EXPECT_EQ(lines[0].value("level", ""), "fatal");
  EXPECT_EQ(lines[0].value("code", ""), "config/invalid");
  EXPECT_EQ(lines[0].value("reason", ""),
            dbs.dir() + "/maxmind/unknown.mmdb: unknown database type \"Example-Things\"");
}

INSTANTIATE_TEST_SUITE_P(
    Maxmind, Refused,
    ::testing::Values(RefusedCase{"City",
                                  {{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
                                   {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_PATH",
                                    "maxmind/unknown.mmdb"}}},
                      RefusedCase{"Asn",
                                  {{"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"},
                                   {"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_PATH",
                                    "maxmind/unknown.mmdb"}}}),
    [](const auto& info) { return info.param.name; });

// NetRuzu v5, two TCP flows: 81.2.69.142:443 -> 10.0.0.1:50000 and
// 81.2.70.9:443 -> 10.0.0.2:50000, next hop 0.0.0.0.
const std::vector<uint8_t> kV5 = Bytes(
    {"0005 0002 00002710 5F5E1000 00000000 00000064 0000 0000",
     "5102458E 0A000001 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
     "00 12 06 00 0000 0000 18 18 0000",
     "51024609 0A000002 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
     "00 12 06 00 0000 0000 18 18 0000"});

TEST(Maxmind, RecordsCarryTheAttributesOfPublicAddresses) {
  Databases dbs;
  Collector collector(Settings(
      dbs, {{"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"},
            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_LANG", "de"},
            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_VALUES",
             "city,country,country_code,continent,continent_code,location,timezone"}}));
  ASSERT_TRUE(collector.WaitFor({"\"msg\":\"UDP Server: running\""})) << collector.Output();
  LoopbackSocket exporter("127.0.0.5");
  exporter.SendTo(collector.port(), kV5);
  ASSERT_TRUE(collector.WaitForRecordsFrom(exporter.ip(), 2)) << collector.Output();
  const std::vector<json> records = collector.RecordsFrom(exporter.ip());
  ASSERT_EQ(records.size(), 2u);

  struct Want {
    size_t record;
    std::map<std::string, std::string> keys;
  };
  for (const Want& want : std::vector<Want>{
           {0,
            {{"ruzu.src.as.asn", "64500"},
             {"ruzu.src.as.org", "Example Net"},
             {"ruzu.src.as.label", "Example Net (64500)"},
             {"ruzu.src.geo.city.name", "München"},
             {"ruzu.src.geo.country.name", "Deutschland"},
             {"ruzu.src.geo.country.code", "DE"},
             {"ruzu.src.geo.continent.name", "Europa"},
             {"ruzu.src.geo.continent.code", "EU"},
             {"ruzu.src.geo.loc.coord", "48.1374,11.5755"},
             {"ruzu.src.geo.tz.name", "Europe/Berlin"},
             // Private, though both databases hold it: the fallback only.
             {"ruzu.dst.as.asn", "0"},
             {"ruzu.dst.as.label", "PRIVATE"}}},
           // No German name for this city: none, though an English one exists.
           {1,
            {{"ruzu.src.as.label", "PUBLIC"},
             {"ruzu.src.geo.city.name", "<absent>"},
             {"ruzu.src.geo.country.name", "Deutschland"},
             {"ruzu.src.geo.loc.coord", "50.7753,6.0839"}}},
       }) {
    const json& r = records[want.record];
    SCOPED_TRACE(r.dump());
    for (const auto& [key, value] : want.keys) EXPECT_EQ(Text(r, key), value) << key;
    EXPECT_EQ(At(r, "ruzu.dst.geo"), nullptr);
  }
  EXPECT_TRUE(collector.LogsAbout("Maxmind").empty()) << collector.Output();
}

// A NetRuzu v5 datagram of one TCP flow from the public address
// 81.<b>.<c>.<d> to 10.0.0.1.
std::vector<uint8_t> V5From(uint32_t source) {
  char address[9];
  std::snprintf(address, sizeof address, "%08X", 0x51000000u | (source & 0xFFFFFF));
  return Bytes({"0005 0001 00002710 5F5E1000 00000000 00000064 0000 0000", address,
                "0A000001 00000000 0003 0004 0000000A 000005DC 00000FA0 00002328 01BB C350"
                "00 12 06 00 0000 0000 18 18 0000"});
}

// An ASN database numbering 81.0.0.0/8 whose organisation names the
// edition; editions differ in size, as real ones do.
std::string AsnEdition(int edition) {
  return mmdb::Write({"GeoLite2-ASN"},
                     {{"81.0.0.0/8", mmdb::Map{{"autonomous_system_number", uint32_t(64500)},
                                               {"autonomous_system_organization",
                                                "Edition " + std::string(edition, 'I')}}}});
}

// The ASN database copied over in place seven times (as cp does), truncated
// and half written while an exporter's new addresses are looked up: the
// collector stays up, a bad file leaves the last good edition in use, and
// each new edition is read within about a second.
TEST(Maxmind, ADatabaseWrittenInPlaceUnderLookups) {
  Databases dbs;
  const std::string path = dbs.dir() + "/maxmind/GeoLite2-ASN.mmdb";
  auto write_in_place = [&](std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  write_in_place(AsnEdition(1));
  // Only the records carrying an edition's organisation are read.
  Collector::Options options;
  options.keep = "Edition ";
  Collector collector(Settings(dbs, {{"NV_RUZU_DECODER_ENRICH_MAXMIND_ASN_ENABLE", "true"}}),
                      options);
  ASSERT_TRUE(ostrel::testing::WaitUntilRunning(collector)) << collector.Output();

  // An exporter of a new address every few milliseconds: lookups all along.
  std::jthread load([&](std::stop_token stop) {
    LoopbackSocket exporter("127.0.0.6");
    for (uint32_t source = 0; !stop.stop_requested(); ++source) {
      exporter.SendTo(collector.port(), V5From(source));
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  });
  // The organisation a new address gets now, from another exporter.
  LoopbackSocket prober("127.0.0.7");
  uint32_t probes = 0;
  auto org_now = [&] {
    prober.SendTo(collector.port(), V5From(0x800000 | probes++));
    if (!collector.WaitForRecordsFrom(prober.ip(), probes)) return std::string("<no record>");
    return Text(collector.RecordsFrom(prober.ip()).back(), "ruzu.src.as.org");
  };
  auto edition_read = [&](int edition) {
    const std::string org = "Edition " + std::string(edition, 'I');
    return collector.WaitUntil(
        [&](const std::vector<json>& records, const std::vector<json>&) {
          return !records.empty() && Text(records.back(), "ruzu.src.as.org") == org;
        },
        std::chrono::seconds(20));
  };

  ASSERT_TRUE(edition_read(1)) << collector.Output();
  for (int edition = 2; edition <= 7; ++edition) {
    SCOPED_TRACE(edition);
    if (edition == 4) {
      // A look that fell between cp's truncation and its writing has told
      // of an empty file already.
      const size_t empty = collector.LogsAbout("the file is empty").size();
      write_in_place("");
      EXPECT_TRUE(collector.WaitFor(
          {"Maxmind ASN: Failed to open DB: ", "the file is empty", "stays in use"}, empty + 1,
          std::chrono::seconds(20)))
          << collector.Output();
      EXPECT_EQ(org_now(), "Edition III");
      const std::string half = AsnEdition(edition).substr(0, AsnEdition(edition).size() / 2);
      write_in_place(half);
      EXPECT_TRUE(collector.WaitFor(
          {"Maxmind ASN: Failed to open DB: ", "invalid metadata", "stays in use"}, 1,
          std::chrono::seconds(20)))
          << collector.Output();
      EXPECT_EQ(org_now(), "Edition III");
    }
    write_in_place(AsnEdition(edition));
    ASSERT_TRUE(edition_read(edition)) << collector.Output();
  }
  EXPECT_EQ(org_now(), "Edition IIIIIII");
  load.request_stop();
  load.join();
  EXPECT_FALSE(collector.WaitExit(std::chrono::milliseconds(0)).has_value()) << collector.Output();
}

}  // namespace
}  // namespace ostrel::ipaddr::maxmind
