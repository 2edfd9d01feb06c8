/*
 * Checks the settings loader from variables to finished record: defaults, refused and accepted
 * values, parsed precisions, joined paths and the drop list. Most tests go through Load, which
 * feeds a map of variables to NewConf, while the path test over all nine members calls the joining
 * step directly. The parameterised suites keep their inputs and expected results in small case
 * structs, whose name member becomes part of the test name. The drop-list tests also read the
 * shared log capture, which they clear before loading.
 */
#include "decoder/nflow/conf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "testing/log_capture.h"

namespace ostrel::decoder::nflow {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Env = std::map<std::string, std::string>;

// Replaces the default process lookup with the given map, so variables set on the machine that
// runs the tests cannot change a result.
std::expected<Conf, std::string> Load(const Env& env) {
  return NewConf(envconf::MapLookup(env));
}

TEST(NflowConf, DefaultsPutRelativePathsUnderTheSettingsPathAndOpenNoDatabase) {
  auto conf = Load({});
  // The assertion ends the test before conf is dereferenced without a value. The streamed error()
  // is evaluated only on failure, which matters because calling it on a result that holds a value
  // is undefined.
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_EQ(conf->EnrichAppUserDefPath, "/etc/norvane/settings/apps_user_defined.yml");
  EXPECT_EQ(conf->EnrichSampleRateUserDefPath, "/etc/norvane/settings/sample_rate.yml");
  EXPECT_EQ(conf->EnrichMaxmindGeoipPath, "/etc/norvane/maxmind/GeoLite2-City.mmdb");
  EXPECT_EQ(conf->EnrichMaxmindAsnPath, "/etc/norvane/maxmind/GeoLite2-ASN.mmdb");
  // This path has no default, and an empty path is left alone instead of becoming "/etc/norvane/".
  EXPECT_EQ(conf->EnrichDNSUserDefPath, "");
  EXPECT_EQ(conf->SettingsPath, "/etc/norvane");
  EXPECT_EQ(conf->TranslateKeepIDs, "default");
  EXPECT_EQ(conf->TimestampPrecision, "ms");
  EXPECT_EQ(conf->EnrichIPaddrQueueSize, 65536u);
  EXPECT_EQ(conf->EnrichSnmpCommunity, "marsek");
  EXPECT_EQ(conf->EnrichSnmpVersion, 2);
  EXPECT_TRUE(conf->Sflow5Enable);
  EXPECT_FALSE(conf->Netflow8Enable);
  // Splitting an empty text still yields one piece, so the default list holds one empty string and
  // is not an empty vector.
  EXPECT_THAT(conf->DropFields, ElementsAre(""));
  EXPECT_THAT(conf->EnrichRiskiqAsnEndpoint, HasSubstr("/v2/netflow/as/download"));
  EXPECT_THAT(conf->EnrichRiskiqThreatEndpoint, HasSubstr("/v2/netflow/blocklist/download"));
}

// Code that builds a Conf (tests, tools) must see the same defaults as the
// loader does.
TEST(NflowConf, RecordBuiltInCodeHoldsTheDefaults) {
  auto loaded = Load({});
  ASSERT_TRUE(loaded.has_value()) << loaded.error();
  // The member initialisers hold relative paths while the loader returns joined ones, so the built
  // record needs the same joining step before the two can be compared.
  const Conf built = configureConfSettingsAbsolutePaths(Conf{});
// Prints the member's name on a mismatch. DropFields is left out of the list because it does
// differ: the loader makes one empty piece, and a record built in code has an empty vector.
#define OSTREL_SAME(field) EXPECT_EQ(loaded->field, built.field) << #field
  OSTREL_SAME(SettingsPath);
  OSTREL_SAME(IpfixEnable);
  OSTREL_SAME(Netflow1Enable);
  OSTREL_SAME(Netflow8Enable);
  OSTREL_SAME(Sflow2Enable);
  OSTREL_SAME(SflowFlowsKeepSamples);
  OSTREL_SAME(TranslateKeepIDs);
  OSTREL_SAME(EnrichEnable);
  OSTREL_SAME(EnrichIPaddrQueueSize);
  OSTREL_SAME(EnrichIPaddrTTL);
  OSTREL_SAME(EnrichIPaddrCustodianPassDelay);
  OSTREL_SAME(EnrichIPaddrMetadataRefreshRate);
  OSTREL_SAME(EnrichDNSNameserverTimeout);
  OSTREL_SAME(EnrichDNSResolvePrivate);
  OSTREL_SAME(EnrichMaxmindAsnPath);
  OSTREL_SAME(EnrichMaxmindGeoipPath);
  OSTREL_SAME(EnrichMaxmindGeoipValues);
  OSTREL_SAME(EnrichMaxmindGeoipLang);
  OSTREL_SAME(EnrichRiskiqAsnEndpoint);
  OSTREL_SAME(EnrichRiskiqAsnRefreshInterval);
  OSTREL_SAME(EnrichRiskiqThreatEndpoint);
  OSTREL_SAME(EnrichRiskiqAPITimeout);
  OSTREL_SAME(EnrichNetifGetAttrs);
  OSTREL_SAME(EnrichNetifCacheSize);
  OSTREL_SAME(EnrichSnmpPort);
  OSTREL_SAME(EnrichSnmpVersion);
  OSTREL_SAME(EnrichSnmpCommunity);
  OSTREL_SAME(EnrichSnmpTimeout);
  OSTREL_SAME(EnrichSnmpRetries);
  OSTREL_SAME(EnrichAppCacheSize);
  OSTREL_SAME(EnrichAppUserDefPath);
  OSTREL_SAME(EnrichAsnPref);
  OSTREL_SAME(EnrichSampleRateCacheSize);
  OSTREL_SAME(EnrichSampleRateUserDefPath);
  OSTREL_SAME(EnrichCommunityIDEnable);
  OSTREL_SAME(EnrichConversationIDSeed);
  OSTREL_SAME(EnrichJoinSubnetAttr);
  OSTREL_SAME(DurationPrecision);
  OSTREL_SAME(TimestampPrecision);
  OSTREL_SAME(PercentNorm);
  OSTREL_SAME(EnrichExpandClisrv);
  OSTREL_SAME(EnrichKeepCPUTicks);
#undef OSTREL_SAME
}

// One variable setting that the loader must refuse. The name has to be unique within the suite and
// made of letters, digits and underscores, as googletest builds the test name from it.
struct InvalidCase {
  std::string name;
  Env env;
  std::string field;  // named in the error
};

class InvalidTest : public ::testing::TestWithParam<InvalidCase> {};

// The expected text depends on where loading stops: a value that converts but breaks a rule is
// reported by member name, while a text that does not convert is matched by its variable or by the
// quoted type.
TEST_P(InvalidTest, IsRefused) {
  auto conf = Load(GetParam().env);
  ASSERT_FALSE(conf.has_value());
  EXPECT_THAT(conf.error(), HasSubstr(GetParam().field));
}

// Several values sit just past a limit: 59 is one below the accepted refresh interval of 60, and
// 65536 is one more than a 16-bit port can hold. The NETFLOW8 case shows that a flag is converted
// and checked even though no decoding depends on it.
INSTANTIATE_TEST_SUITE_P(
    Nflow, InvalidTest,
    ::testing::Values(
        InvalidCase{
            "KeepIdsOneof", {{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "some"}}, "TranslateKeepIDs"},
        InvalidCase{"RefreshBelowMin",
                    {{"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_REFRESH_INTERVAL", "59"}},
                    "EnrichRiskiqAsnRefreshInterval"},
        InvalidCase{"ThreatRefreshBelowMin",
                    {{"NV_RUZU_DECODER_ENRICH_RISKIQ_THREAT_REFRESH_INTERVAL", "0"}},
                    "EnrichRiskiqThreatRefreshInterval"},
        InvalidCase{"NameserverNotIP",
                    {{"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", "dns.local"}},
                    "EnrichDNSNameserverIP"},
        InvalidCase{"UnreadBoolStillConverted",
                    {{"NV_RUZU_DECODER_NETFLOW8_ENABLE", "maybe"}},
                    "NV_RUZU_DECODER_NETFLOW8_ENABLE"},
        InvalidCase{"PercentNormOneof", {{"NV_RUZU_DECODER_PERCENT_NORM", "50"}}, "PercentNorm"},
        InvalidCase{"SnmpVersionOneof",
                    {{"NV_RUZU_DECODER_ENRICH_SNMP_VERSION", "3"}},
                    "EnrichSnmpVersion"},
        InvalidCase{"SnmpPortTooWide",
                    {{"NV_RUZU_DECODER_ENRICH_SNMP_PORT", "65536"}},
                    "NV_RUZU_DECODER_ENRICH_SNMP_PORT"},
        InvalidCase{"GeoipLangOneof",
                    {{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_LANG", "it"}},
                    "EnrichMaxmindGeoipLang"},
        InvalidCase{"AsnPrefOneof", {{"NV_RUZU_DECODER_ENRICH_ASN_PREF", "both"}}, "EnrichAsnPref"},
        InvalidCase{"TimestampPrecisionOneof",
                    {{"NV_RUZU_DECODER_TIMESTAMP_PRECISION", "min"}},
                    "TimestampPrecision"},
        InvalidCase{"DurationPrecisionOneof",
                    {{"NV_RUZU_DECODER_DURATION_PRECISION", ""}},
                    "DurationPrecision"},
        InvalidCase{"EmptyInteger", {{"NV_RUZU_DECODER_ENRICH_IPADDR_TTL", ""}}, "\"int\""},
        InvalidCase{"NegativeUnsigned",
                    {{"NV_RUZU_DECODER_ENRICH_IPADDR_QUEUE_SIZE", "-1"}},
                    "\"uint64\""}),
    [](const auto& info) { return info.param.name; });

TEST(NflowConf, AcceptsWhatTheRulesAllow) {
  // These are the accepted neighbours of the refused cases, such as 60 for the refresh interval.
  // "0x20" shows that integers may be written in hexadecimal, and the last entry that an enabled
  // GeoIP lookup with an empty path still loads, since loading opens no database.
  for (const Env& env : std::vector<Env>{
           {{"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", "8.8.8.8"}},
           {{"NV_RUZU_DECODER_ENRICH_DNS_NAMESERVER_IP", "2001:db8::53"}},
           {{"NV_RUZU_DECODER_ENRICH_RISKIQ_ASN_REFRESH_INTERVAL", "60"}},
           {{"NV_RUZU_DECODER_PERCENT_NORM", "0"}},
           {{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "all"}},
           {{"NV_RUZU_DECODER_ENRICH_IPADDR_TTL", "0x20"}},
           {{"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_ENABLE", "true"},
            {"NV_RUZU_DECODER_ENRICH_MAXMIND_GEOIP_PATH", ""}},
       }) {
    auto conf = Load(env);
    // Each map here has at least one entry, so begin() can be read. For the entry with two
    // variables the message names the ENABLE one, which sorts first in the map.
    EXPECT_TRUE(conf.has_value()) << env.begin()->first << ": " << conf.error();
  }
}


TEST(NflowConf, ParsesWhatDecodingReadsOnceAtLoad) {
  using utils::timeutils::Unit;
  // The expected members of resolved for one environment; an empty environment stands for the
  // defaults.
  struct Case {
    Env env;
    bool keep_all, keep_not_none;
    std::optional<Unit> duration, timestamp;
  };
  // The three entries cover "default", "all" and "none", the values that give different pairs of
  // flags. The middle one also sets different units for duration and timestamp, so a mix-up of the
  // two would show.
  for (const Case& c : std::vector<Case>{
           {{}, false, true, Unit::kMs, Unit::kMs},
           {{{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "all"},
             {"NV_RUZU_DECODER_DURATION_PRECISION", "ns"},
             {"NV_RUZU_DECODER_TIMESTAMP_PRECISION", "sec"}},
            true, true, Unit::kNs, Unit::kSec},
           {{{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "none"}}, false, false, Unit::kMs, Unit::kMs},
       }) {
    auto conf = Load(c.env);
    ASSERT_TRUE(conf.has_value()) << conf.error();
    EXPECT_EQ(conf->resolved.keep_all, c.keep_all);
    EXPECT_EQ(conf->resolved.keep_not_none, c.keep_not_none);
    EXPECT_EQ(conf->resolved.duration, c.duration);
    EXPECT_EQ(conf->resolved.timestamp, c.timestamp);
    // A record built in code starts as the defaults are resolved.
    Conf fresh = *conf;
    // Resolving again from unchanged texts must give the same unit, so callers may repeat the call
    // after editing a record.
    fresh.Resolve();
    EXPECT_EQ(fresh.resolved.timestamp, conf->resolved.timestamp);
  }
  // No Resolve has run on these records, so this checks that the initialisers of resolved agree
  // with the default texts "ms" and "default".
  EXPECT_EQ(Conf{}.resolved.timestamp, Unit::kMs);
  EXPECT_TRUE(Conf{}.resolved.keep_not_none);
}
// A settings path, a user-file path and the joined result expected from them.
struct PathCase {
  std::string name;
  std::string settings_path;
  std::string value;
  std::string expected;
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, JoinsRelativePathsAsTheyStand) {
  const PathCase& c = GetParam();
  // The same value goes into two path variables, one with a relative default and one with an empty
  // default, to show that both are joined alike.
  auto conf = Load({{"NV_RUZU_DECODER_SETTINGS_PATH", c.settings_path},
                    {"NV_RUZU_DECODER_ENRICH_SAMPLERATE_USERDEF_PATH", c.value},
                    {"NV_RUZU_DECODER_ENRICH_DNS_INCLEXCL_PATH", c.value}});
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_EQ(conf->EnrichSampleRateUserDefPath, c.expected);
  EXPECT_EQ(conf->EnrichDNSInclExclPath, c.expected);
  // The base itself is not rewritten, even when it is relative or ends in a slash.
  EXPECT_EQ(conf->SettingsPath, c.settings_path);
}

// The join adds one slash and resolves nothing: "/opt/x/" and "rates.yml" give
// "/opt/x//rates.yml", and "./" stays in the middle. A relative base gives a relative result, so
// "absolute" holds only when the settings path is absolute.
INSTANTIATE_TEST_SUITE_P(
    Nflow, PathTest,
    ::testing::Values(PathCase{"TrailingSlashDoubles", "/opt/x/", "rates.yml", "/opt/x//rates.yml"},
                      PathCase{"AbsoluteUnchanged", "/opt/x", "/srv/rates.yml", "/srv/rates.yml"},
                      PathCase{"DotKept", "/opt/x", "./rates.yml", "/opt/x/./rates.yml"},
                      PathCase{"RelativeBase", "conf", "rates.yml", "conf/rates.yml"},
                      PathCase{"EmptyStaysEmpty", "/opt/x", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(NflowConf, AllNineUserFilePathsAreMadeAbsolute) {
  Conf conf;
  conf.SettingsPath = "/s";
  // The list repeats the one in configureConfSettingsAbsolutePaths, so a user-file path added
  // there needs adding to both loops here.
  for (std::string* path :
       {&conf.EnrichIPaddrMetadataPath, &conf.EnrichDNSUserDefPath, &conf.EnrichDNSInclExclPath,
        &conf.EnrichMaxmindAsnPath, &conf.EnrichMaxmindGeoipPath,
        &conf.EnrichMaxmindGeoipInclExclPath, &conf.EnrichRiskiqThreatInclExclPath,
        &conf.EnrichAppUserDefPath, &conf.EnrichSampleRateUserDefPath}) {
    *path = "f";
  }
  // Neither of these is a file path, though both would look relative to the joining step; they
  // must come back unchanged.
  conf.EnrichMaxmindGeoipValues = "city";
  conf.EnrichRiskiqAsnEndpoint = "e";
  // The record is passed by value, so conf keeps "f" in its paths and only the returned copy holds
  // "/s/f".
  const Conf fixed = configureConfSettingsAbsolutePaths(conf);
  for (const std::string* path :
       {&fixed.EnrichIPaddrMetadataPath, &fixed.EnrichDNSUserDefPath, &fixed.EnrichDNSInclExclPath,
        &fixed.EnrichMaxmindAsnPath, &fixed.EnrichMaxmindGeoipPath,
        &fixed.EnrichMaxmindGeoipInclExclPath, &fixed.EnrichRiskiqThreatInclExclPath,
        &fixed.EnrichAppUserDefPath, &fixed.EnrichSampleRateUserDefPath}) {
    EXPECT_EQ(*path, "/s/f");
  }
  EXPECT_EQ(fixed.EnrichMaxmindGeoipValues, "city");
  EXPECT_EQ(fixed.EnrichRiskiqAsnEndpoint, "e");
  EXPECT_EQ(fixed.SettingsPath, "/s");
}

// A drop-fields text and the pieces expected from it, in order and with empty ones included.
struct DropCase {
  std::string name;
  std::string text;
  std::vector<std::string> fields;
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTest, SplitsTrimsAndLogsEachPiece) {
  const DropCase& c = GetParam();
  auto& logs = ostrel::testing::LogCapture::Get();
  // Clearing comes before the load, so that the lines counted below come from this load alone.
  logs.Clear();
  auto conf = Load({{"NV_RUZU_DECODER_ENRICH_DROP_FIELDS", c.text}});
  ASSERT_TRUE(conf.has_value()) << conf.error();
  EXPECT_THAT(conf->DropFields, ElementsAreArray(c.fields));
  std::vector<std::string> logged;
  // The surrounding quotes pin both ends of the message, so a piece logged with a leftover blank
  // would not match.
  for (const std::string& field : c.fields) logged.push_back("\"Field to Drop: " + field + "\"");
  std::vector<std::string> lines = logs.Matching({"Field to Drop: "});
  // Has to stop the test on a mismatch, because the loop below indexes logged by the position of
  // each line.
  ASSERT_EQ(lines.size(), c.fields.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_THAT(lines[i], HasSubstr(logged[i]));
}

// Commas decide the number of pieces and blanks only their text: "a,,b" has two commas and gives
// three pieces, and "a," has one and gives two.
INSTANTIATE_TEST_SUITE_P(Nflow, DropTest,
                         ::testing::Values(DropCase{"Empty", "", {""}},
                                           DropCase{"BlanksAroundPieces",
                                                    " ruzu.in.bytes , l4.proto.name",
                                                    {"ruzu.in.bytes", "l4.proto.name"}},
                                           DropCase{"EmptyPieceKept", "a,,b", {"a", "", "b"}},
                                           DropCase{"TrailingComma", "a,", {"a", ""}},
                                           DropCase{"TabsTrimmed", "\ta\t", {"a"}}),
                         [](const auto& info) { return info.param.name; });

TEST(NflowConf, NoDropLinesWhenTheRecordIsInvalid) {
  auto& logs = ostrel::testing::LogCapture::Get();
  logs.Clear();
  // "x" is not an allowed value, so NewConf returns the error before it reaches makeDropFields.
  EXPECT_FALSE(Load({{"NV_RUZU_DECODER_TRANSLATE_KEEP_IDS", "x"}}).has_value());
  EXPECT_EQ(logs.Count({"Field to Drop: "}), 0u);
}

}  // namespace
}  // namespace ostrel::decoder::nflow
