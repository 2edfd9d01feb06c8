/*
 * Runs the ASN and City sources against small databases in a temporary directory and checks both
 * what Fetch answers and what reaches the log. The fixture writes the networks declared at the top
 * to disk; a test then makes a source on one of those paths, fetches an address and compares the
 * answer, flattened to texts. No answer, an empty map and a filled map are three different
 * outcomes. Reading the captured log also empties it, so a check covers just the lines since the
 * last reading. Tests that replace files with exact timing bring their own clock and move it by
 * hand.
 */
#include "ipaddr/maxmind/maxmind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/mmdb.h"
#include "testing/temp_dir.h"
#include "testing/userfile.h"

namespace ostrel::ipaddr::maxmind {
namespace {

namespace mmdb = ostrel::testing::mmdb;
using record::Text;
using ostrel::testing::LogCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An attribute map as texts, numbers in decimal: what a test compares.
using Flat = std::map<std::string, std::string>;
Flat Flatten(const AttrMap& attrs) {
  Flat flat;
  for (const auto& [key, value] : attrs) {
    if (const auto* text = get_if<Text>(&value)) {
      flat[std::string(key)] = text->str();
    } else if (const auto* number = get_if<uint64_t>(&value)) {
      flat[std::string(key)] = std::to_string(*number);
    } else {
      // A value of a third type is kept under its key with a marker text, so that the comparison
      // fails visibly instead of the attribute going unnoticed.
      flat[std::string(key)] = "<other type>";
    }
  }
  return flat;
}

mmdb::Map Names(std::initializer_list<std::pair<std::string, std::string>> names) {
  mmdb::Map map;
  for (const auto& [lang, name] : names) map.emplace_back(lang, name);
  return map;
}

// An ASN database: Example Net numbered 64500, a network with a number and
// no organisation, one numbered 0, a private network (which no lookup may
// reach) and an IPv6 network.
const std::vector<mmdb::Network> kAsnNetworks = {
    {"81.2.69.0/24",
     mmdb::Map{{"autonomous_system_number", uint32_t{64500}},
               {"autonomous_system_organization", "Example Net"}}},
    {"89.160.20.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{64501}}}},
    {"89.160.21.0/24",
     mmdb::Map{{"autonomous_system_number", uint32_t{0}},
               {"autonomous_system_organization", "Nobody"}}},
    {"10.0.0.0/8",
     mmdb::Map{{"autonomous_system_number", uint32_t{64999}},
               {"autonomous_system_organization", "Private Net"}}},
    {"2a02:cf40::/32",
     mmdb::Map{{"autonomous_system_number", uint32_t{4200000000}},
               {"autonomous_system_organization", "Example Networks"}}},
};

// Builds one City record in which just the city names and the coordinates vary: Sydney, too, lies
// in the United Kingdom and in London's time zone here. Expected values for country, continent and
// time zone are therefore the same for every network built this way.
mmdb::Value City(std::string city_en, std::string city_de, double lat, double lon) {
  mmdb::Map city_names = Names({{"en", city_en}});
  // An empty German name leaves the "de" key out altogether, which is what lets Sheffield stand
  // for a city with no name in the chosen language.
  if (!city_de.empty()) city_names.emplace_back("de", city_de);
  return mmdb::Map{
      {"city", mmdb::Map{{"names", city_names}}},
      {"continent",
       mmdb::Map{{"code", "EU"}, {"names", Names({{"en", "Europe"}, {"de", "Europa"}})}}},
      {"country",
       mmdb::Map{{"iso_code", "GB"},
                 {"names", Names({{"en", "United Kingdom"}, {"de", "Vereinigtes Königreich"}})}}},
      {"location",
       mmdb::Map{{"latitude", lat}, {"longitude", lon}, {"time_zone", "Europe/London"}}},
  };
}

// A City database: London with a German name, Sheffield without one, and
// networks whose coordinates show how they are written.
const std::vector<mmdb::Network> kCityNetworks = {
    {"81.2.69.0/24", City("London", "London (de)", 51.5142, -0.0931)},
    {"81.2.70.0/24", City("Sheffield", "", 53.3667, -1.5)},
    {"81.2.71.0/24", City("Whole", "", 51, -0.5)},
    {"81.2.72.0/24", City("Equator", "", 0, 10.5)},
    {"81.2.73.0/24", City("Sydney", "", -33.8688, 151.2093)},
    {"81.2.74.0/24", City("Wichita", "", 37.751, -97.822)},
    {"81.2.75.0/24", mmdb::Map{{"country", mmdb::Map{{"iso_code", "SE"}}}}},
    {"10.0.0.0/8", City("Private", "", 1, 1)},
    {"2a02:cf40::/32", City("Zurich", "Zürich", 47.3667, 8.55)},
};

// What a source answered against what the case wants: nothing, or exactly
// these attributes.
void ExpectAnswer(const std::optional<AttrMap>& got, const std::optional<Flat>& want) {
  // Tells nothing apart from an empty map, which means the address was looked up and gave no
  // attribute. The fatal check also guards the two dereferences below: past it, either both sides
  // hold a map or neither does. It leaves this helper alone, so a caller's loop goes on with its
  // next case.
  ASSERT_EQ(got.has_value(), want.has_value());
  if (got) {
    EXPECT_EQ(Flatten(*got), *want);
  }
}

class MaxmindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mmdb::WriteFile(asn_path_, {"GeoLite2-ASN"}, kAsnNetworks);
    mmdb::WriteFile(city_path_, {"GeoLite2-City", {"en", "de"}}, kCityNetworks);
    // Dropped here so that a line logged while the databases were written cannot count against a
    // test.
    logs_->Clear();
  }
  std::unique_ptr<Asn> AsnOn(const std::string& path) { return NewAsn(*log_, {true, path}); }
  std::unique_ptr<Geoip> GeoipOn(const std::string& path, std::string attrs, std::string lang) {
    return NewGeoip(*log_, {true, path, std::move(attrs), std::move(lang), "", 15});
  }
  // Gives the lines of every level despite its name, each as level, blank and message, such as
  // "debug Maxmind GeoIP: ...". Take empties the capture, so a second call in a row returns
  // nothing unless something was logged in between.
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const auto& line : logs_->Take()) lines.push_back(line.level + " " + line.msg);
    return lines;
  }

  // The members depend on this order: the two paths are built from dir_, and log_ writes to logs_,
  // so each has to be declared after what it uses.
  ostrel::testing::TempDir dir_;
  const std::string asn_path_ = dir_ / "GeoLite2-ASN.mmdb";
  const std::string city_path_ = dir_ / "GeoLite2-City.mmdb";
  std::shared_ptr<LogCapture> logs_ = std::make_shared<LogCapture>();
  std::shared_ptr<logger::Logger> log_ = LogCapture::LoggerTo(logs_);
};

// Leaves out continent and continent_code, which the sources also know; a case that expects them
// has to ask by name.
constexpr const char* kDefaultValues = "city,country,country_code,location,timezone";

TEST_F(MaxmindTest, AsnLabelsPublicAddressesTheDatabaseNumbers) {
  struct Case {
    std::string address;
    std::optional<Flat> want;
  };
  // One source serves all the cases, so a lookup that gives nothing must also leave it fit for the
  // next one.
  auto asn = AsnOn(asn_path_);
  for (const Case& c : std::vector<Case>{
           {"81.2.69.142", Flat{{"as.asn", "64500"},
                                {"as.org", "Example Net"},
                                {"as.label", "Example Net (64500)"}}},
           {"89.160.20.1", Flat{{"as.asn", "64501"},
                                {"as.org", "unknown"},
                                {"as.label", "unknown (64501)"}}},
           {"2a02:cf40::1", Flat{{"as.asn", "4200000000"},
                                 {"as.org", "Example Networks"},
                                 {"as.label", "Example Networks (4200000000)"}}},
           // Numbered 0, absent, private though the database holds it, no
           // address at all: nothing, and the service falls back.
           {"89.160.21.7", std::nullopt},
           {"8.8.8.8", std::nullopt},
           {"10.1.2.3", std::nullopt},
           {"::1", std::nullopt},
           {"not-an-address", std::nullopt},
           {"81.2.69.142 ", std::nullopt},
       }) {
    SCOPED_TRACE(c.address);
    ExpectAnswer(asn->Fetch(c.address, 0), c.want);
  }
  // None of the misses above is a problem worth a line: not an unlisted address, not a private one
  // and not a text that is no address.
  EXPECT_THAT(Errors(), ElementsAre());
}

// An attribute without a value in the record is left out of the map, never written empty. Names
// follow the language, while codes do not: with "fr", which no record holds, "GB" still comes out.
// A latitude of 0 counts as no coordinates, so Equator at 0 and 10.5 gives an empty map although
// its longitude is set. Blanks around a requested name are ignored, and an empty or unknown name
// adds nothing.
TEST_F(MaxmindTest, GeoipWritesTheChosenValues) {
  struct Case {
    std::string name;
    std::string attrs, lang, address;
    std::optional<Flat> want;
  };
  for (const Case& c : std::vector<Case>{
           {"Defaults", kDefaultValues, "en", "81.2.69.142",
            Flat{{"geo.city.name", "London"},
                 {"geo.country.name", "United Kingdom"},
                 {"geo.country.code", "GB"},
                 {"geo.loc.coord", "51.5142,-0.0931"},
                 {"geo.tz.name", "Europe/London"}}},
           {"ContinentAdded", "continent,continent_code", "en", "81.2.69.142",
            Flat{{"geo.continent.name", "Europe"}, {"geo.continent.code", "EU"}}},
           {"BlanksAroundNamesCapitalsNot", " city , timezone,City,,nonsense", "en",
            "81.2.69.142", Flat{{"geo.city.name", "London"}, {"geo.tz.name", "Europe/London"}}},
           {"German", "city,country,continent", "de", "81.2.69.142",
            Flat{{"geo.city.name", "London (de)"},
                 {"geo.country.name", "Vereinigtes Königreich"},
                 {"geo.continent.name", "Europa"}}},
           // Names in the chosen language only: no English in its place.
           {"GermanMissingWritesNoName", "city,country", "de", "81.2.70.1",
            Flat{{"geo.country.name", "Vereinigtes Königreich"}}},
           {"FrenchMissingEverywhere", "city,country,continent,country_code", "fr", "81.2.69.142",
            Flat{{"geo.country.code", "GB"}}},
           {"NoNameInEitherLanguage", "city,country,country_code", "fr", "81.2.75.1",
            Flat{{"geo.country.code", "SE"}}},
           {"IPv6", "city,location", "de", "2a02:cf40::9",
            Flat{{"geo.city.name", "Zürich"}, {"geo.loc.coord", "47.3667,8.55"}}},
           {"WholeAndHalfDegrees", "location", "en", "81.2.71.1",
            Flat{{"geo.loc.coord", "51,-0.5"}}},
           {"LatitudeZeroNoCoordinates", "location", "en", "81.2.72.1", Flat{}},
           {"SouthEast", "location", "en", "81.2.73.1",
            Flat{{"geo.loc.coord", "-33.8688,151.2093"}}},
           {"West", "location", "en", "81.2.74.1", Flat{{"geo.loc.coord", "37.751,-97.822"}}},
           {"NotInTheDatabaseIsAnEmptyMap", kDefaultValues, "en", "8.8.8.8", Flat{}},
           {"PrivateNeverLookedUp", kDefaultValues, "en", "10.1.2.3", std::nullopt},
           {"NoAddress", kDefaultValues, "en", "city", std::nullopt},
       }) {
    SCOPED_TRACE(c.name);
    // The attributes and the language are fixed when a source is made, so each case needs its own.
    auto geoip = GeoipOn(city_path_, c.attrs, c.lang);
    // The AS number passed in is not echoed: no expected map holds an attribute for it.
    ExpectAnswer(geoip->Fetch(c.address, 64500), c.want);
  }
  // Unknown attribute names, missing languages and addresses outside the database all pass without
  // a line.
  EXPECT_THAT(Errors(), ElementsAre());
}

// Admits 81.2.0.0/16 and the addresses of AS 64510, then keeps out AS
// 64666 and one address of the admitted network.
TEST_F(MaxmindTest, GeoipLooksUpOnlyWhatItsIncludeExcludeFileAdmits) {
  testing::TestFile lists(
      "include:\n"
      "  asn: [64510]\n"
      "  cidr: [81.2.0.0/16]\n"
      "exclude:\n"
      "  asn: [64666]\n"
      "  cidr: [81.2.71.1]\n");
  auto geoip = NewGeoip(*log_, {true, city_path_, "city", "en", lists.path(), 0});
  const struct {
    std::string_view address;
    uint64_t asn;
    std::optional<Flat> want;
  } cases[] = {
      {"81.2.69.142", 0, Flat{{"geo.city.name", "London"}}},  // in the included network
      {"81.2.70.1", 64666, std::nullopt},                     // excluded by its AS number
      {"81.2.71.1", 0, std::nullopt},                         // excluded by its own address
      {"8.8.8.8", 0, std::nullopt},                           // not included
      {"8.8.8.8", 64510, Flat{}},                             // included by its AS number
      {"10.1.2.3", 64510, std::nullopt},                      // private: never looked up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " AS " + std::to_string(c.asn));
    ExpectAnswer(geoip->Fetch(c.address, c.asn), c.want);
  }
  // A private address never reaches the test, so it logs nothing.
  std::vector<std::string> refused;
  // Keeps the lines of the City source alone, so that whatever else is logged on the way does not
  // matter here.
  for (const std::string& line : Errors()) {
    if (line.find("Maxmind GeoIP") != std::string::npos) refused.push_back(line);
  }
  // One line for each refusal, in the order of the cases, and at debug level.
  EXPECT_THAT(refused, ElementsAre("debug Maxmind GeoIP: 81.2.70.1 not included by includes/excludes",
                                   "debug Maxmind GeoIP: 81.2.71.1 not included by includes/excludes",
                                   "debug Maxmind GeoIP: 8.8.8.8 not included by includes/excludes"));
}

// A list file that cannot be read counts as having no lists: the source is still made, and it
// answers as if nothing were restricted.
TEST_F(MaxmindTest, GeoipWithAnUnreadableIncludeExcludeFileAdmitsEveryAddress) {
  auto geoip = NewGeoip(*log_, {true, city_path_, "city", "en", dir_ / "absent.yml", 0});
  ExpectAnswer(geoip->Fetch("81.2.69.142", 0), Flat{{"geo.city.name", "London"}});
}

// Coordinates are written without an exponent and with no more digits than needed: 51 has no
// decimal point, 1e-7 becomes 0.0000001, and 0.1 + 0.2 needs all 17 significant digits.
TEST(MaxmindCoordinates, AreTheShortestDecimalThatReadsBack) {
  struct Case {
    double value;
    std::string want;
  };
  for (const Case& c : std::vector<Case>{{37.751, "37.751"},
                                         {-0.5, "-0.5"},
                                         {51, "51"},
                                         {-180, "-180"},
                                         {0.1 + 0.2, "0.30000000000000004"},
                                         {1e-7, "0.0000001"},
                                         {179.99999999999997, "179.99999999999997"}}) {
    // Ample for a number without an exponent: even the largest double has just 309 digits before
    // the point.
    char out[400];
    // The text is taken by the returned length, so it needs no terminating zero. The call fills
    // the buffer before the string is built from it, as arguments are evaluated first.
    const std::string got(out, FormatCoordinate(c.value, out));
    EXPECT_EQ(got, c.want);
    // Exact equality is meant. Rounding to six decimals would still pass for 37.751, but would
    // turn 179.99999999999997 into 180 and fail.
    EXPECT_EQ(std::stod(got), c.value) << got;
  }
}

// Each problem gives no answer and exactly one error line. The lines separate a file that cannot
// be opened from one that opens but cannot be queried, as when it is of the wrong kind or its tree
// is damaged.
TEST_F(MaxmindTest, ProblemsAreLoggedAndGiveNothing) {
  const std::string missing = dir_ / "missing.mmdb";
  const std::string garbage = dir_ / "garbage.mmdb";
  std::ofstream(garbage) << "city,country\n";
  // A search tree whose first record leads past the end of the data.
  const std::string damaged = dir_ / "damaged.mmdb";
  std::string bytes = mmdb::Write({"GeoLite2-ASN"}, kAsnNetworks);
  // Replaces four bytes by four, so the rest of the file keeps its place. The metadata at the end
  // stays readable and the file still opens; the failure comes with the query.
  bytes.replace(0, 4, "\xff\xff\xff\xf0");
  std::ofstream(damaged, std::ios::binary) << bytes;
  struct Case {
    std::string name;
    std::function<std::optional<AttrMap>()> fetch;
    std::string line;
  };
  // The lookups are stored as functions and run in the loop, so that each line logged falls to its
  // own case. Each makes a new source, which has no earlier database to fall back on.
  for (const Case& c : std::vector<Case>{
           {"AsnMissing", [&] { return AsnOn(missing)->Fetch("81.2.69.142", 0); },
            "error Maxmind ASN: Failed to open DB: " + missing + ": "},
           {"AsnNotADatabase", [&] { return AsnOn(garbage)->Fetch("81.2.69.142", 0); },
            "error Maxmind ASN: Failed to open DB: " + garbage + ": "},
           {"AsnOnACityDatabase", [&] { return AsnOn(city_path_)->Fetch("81.2.69.142", 0); },
            "error Maxmind ASN: Failed to query DB: " + city_path_ +
                ": a GeoLite2-City database holds no ASN records"},
           {"AsnDamaged", [&] { return AsnOn(damaged)->Fetch("81.2.69.142", 0); },
            "error Maxmind ASN: Failed to query DB: "},
           {"GeoipMissing",
            [&] { return GeoipOn(missing, kDefaultValues, "en")->Fetch("81.2.69.142", 0); },
            "error Maxmind GeoIP: Failed to open DB: " + missing + ": "},
           {"GeoipEmptyPath",
            [&] { return GeoipOn("", kDefaultValues, "en")->Fetch("81.2.69.142", 0); },
            "error Maxmind GeoIP: Failed to open DB: : "},
           {"GeoipOnAnAsnDatabase",
            [&] { return GeoipOn(asn_path_, kDefaultValues, "en")->Fetch("81.2.69.142", 0); },
            "error Maxmind GeoIP: Failed to query DB: " + asn_path_ +
                ": a GeoLite2-ASN database holds no City records"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.fetch().has_value());
    const auto lines = Errors();
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(lines.size(), 1u);
    // Compares the beginning alone where the rest is the reason given for the failure, whose
    // wording is left open.
    EXPECT_THAT(lines[0], ::testing::StartsWith(c.line));
  }
  // A private address touches no file: no line, even with none there.
  EXPECT_FALSE(AsnOn(missing)->Fetch("192.168.1.1", 0).has_value());
  EXPECT_FALSE(GeoipOn(missing, kDefaultValues, "en")->Fetch("192.168.1.1", 0).has_value());
  EXPECT_THAT(Errors(), ElementsAre());
}

// Follows one pair of sources through a replacement, a removal and a return of the file. An open
// database is checked against its file at most once a second by the given clock, while a missing
// one is tried again at every lookup.
TEST_F(MaxmindTest, AReplacedDatabaseIsReadFromTheNextSecondOn) {
  ostrel::testing::FakeClock clock;
  auto asn = NewAsn(*log_, {true, asn_path_}, clock);
  auto geoip = NewGeoip(*log_, {true, city_path_, "city", "en", "", 15}, clock);
  auto label = [&] {
    auto got = asn->Fetch("81.2.69.142", 0);
    return got ? Flatten(*got)["as.label"] : "<none>";
  };
  auto city = [&] {
    auto got = geoip->Fetch("81.2.69.142", 0);
    return got ? Flatten(*got)["geo.city.name"] : "<none>";
  };
  // These first lookups read both files, so there is an earlier state for the replacements below
  // to differ from.
  ASSERT_EQ(label(), "Example Net (64500)");
  ASSERT_EQ(city(), "London");

  mmdb::WriteFile(asn_path_, {"GeoLite2-ASN"},
                  {{"81.2.69.0/24", mmdb::Map{{"autonomous_system_number", uint32_t{64496}},
                                              {"autonomous_system_organization",
                                               "Example Networks"}}}});
  mmdb::WriteFile(city_path_, {"GeoLite2-City"},
                  {{"81.2.69.0/24", City("Leeds", "", 53.8, -1.55)}});
  EXPECT_EQ(label(), "Example Net (64500)");  // the same second: not looked at again
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(label(), "Example Networks (64496)");
  EXPECT_EQ(city(), "Leeds");

  std::filesystem::remove(asn_path_);
  clock.Advance(std::chrono::seconds(1));
  EXPECT_EQ(label(), "<none>");
  EXPECT_EQ(label(), "<none>");  // every lookup, until the file is back
  // Two lookups, two lines: a missing file is reported each time, unlike a damaged one, which is
  // told once.
  EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Maxmind ASN: Failed to open DB: "),
                                    HasSubstr("Maxmind ASN: Failed to open DB: ")));

  mmdb::WriteFile(asn_path_, {"GeoLite2-ASN"}, kAsnNetworks);
  // The clock has not moved since the failed lookups. The file is picked up at once because
  // nothing is open that could be served for the rest of the second.
  EXPECT_EQ(label(), "Example Net (64500)");
}

// An ASN database of one network whose organisation names the edition;
// editions differ in size, as real ones do.
std::vector<mmdb::Network> AsnEditionNetworks(int edition) {
  // Edition 2 is numbered 64502 and called "Edition II". The name is the letter repeated, not a
  // Roman numeral, so edition 4 is "Edition IIII" and each edition is a byte longer than the one
  // before.
  return {{"81.2.69.0/24",
           mmdb::Map{{"autonomous_system_number", uint32_t(64500 + edition)},
                     {"autonomous_system_organization", "Edition " + std::string(edition, 'I')}}}};
}
std::string AsnEdition(int edition) {
  return mmdb::Write({"GeoLite2-ASN"}, AsnEditionNetworks(edition));
}

// Writes `bytes` over the file at `path` in place, as cp does: the same
// file, truncated and then written.
void WriteInPlace(const std::string& path, std::string_view bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next lookup. Empty `bytes` leave a file of length zero.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The database file copied over in place, truncated, half written and
// removed: lookups keep the last edition that opened cleanly, a bad file is
// logged once, and every clean edition is read from the next second on.
TEST_F(MaxmindTest, AFileWrittenInPlaceIsReadOnceItOpensCleanly) {
  struct Step {
    std::string name;
    std::function<void()> change;
    bool next_second;    // the clock moves on before the lookup
    std::string want;    // "as.label", or "<none>"
    std::string logged;  // a part of the one error line; empty: no line
  };
  // The first half lacks the metadata, which a database of this format keeps at its end, so it
  // cannot be opened. The lambda below holds a reference to this text, which therefore has to
  // outlive the steps.
  const std::string half = AsnEdition(2).substr(0, AsnEdition(2).size() / 2);
  // The steps are a sequence, not separate cases: each starts from the file and the open database
  // the last one left. A step that changes nothing moves the clock alone, to show what the next
  // second brings for the state already on disk.
  std::vector<Step> steps = {
      {"edition 1 in place", [&] { WriteInPlace(asn_path_, AsnEdition(1)); }, true,
       "Edition I (64501)", ""},
      // Under a mapping of the file this lookup would fault.
      {"truncated, the same second", [&] { WriteInPlace(asn_path_, ""); }, false,
       "Edition I (64501)", ""},
      {"truncated", [] {}, true, "Edition I (64501)",
       ": the file is empty (the database read before stays in use)"},
      {"still truncated: told once", [] {}, true, "Edition I (64501)", ""},
      {"half written", [&] { WriteInPlace(asn_path_, half); }, true, "Edition I (64501)",
       "(the database read before stays in use)"},
      {"edition 2 in place, the same second", [&] { WriteInPlace(asn_path_, AsnEdition(2)); },
       false, "Edition I (64501)", ""},
      {"edition 2 read", [] {}, true, "Edition II (64502)", ""},
      {"not a database", [&] { WriteInPlace(asn_path_, "city,country\n"); }, true,
       "Edition II (64502)", "(the database read before stays in use)"},
      // Every lookup fails until a file is back.
      {"removed", [&] { std::filesystem::remove(asn_path_); }, true, "<none>",
       "No such file or directory"},
      {"edition 3 renamed over",
       [&] { mmdb::WriteFile(asn_path_, {"GeoLite2-ASN"}, AsnEditionNetworks(3)); }, true,
       "Edition III (64503)", ""},
  };
  for (int edition = 4; edition <= 7; ++edition) {
    // The edition is captured by value because the step runs after this loop has ended; a
    // reference to the loop variable would dangle by then.
    steps.push_back({"edition " + std::to_string(edition) + " in place",
                     [&, edition] { WriteInPlace(asn_path_, AsnEdition(edition)); }, true,
                     "Edition " + std::string(edition, 'I') + " (" +
                         std::to_string(64500 + edition) + ")",
                     ""});
  }

  ostrel::testing::FakeClock clock;
  auto asn = NewAsn(*log_, {true, asn_path_}, clock);
  // Opens the file written by the fixture, so that the source already holds a database when the
  // first step overwrites it.
  ASSERT_TRUE(asn->Fetch("81.2.69.142", 0).has_value());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    // Comes after the change and before the lookup: the source then has reason to look at the file
    // again and finds the new state.
    if (step.next_second) clock.Advance(std::chrono::seconds(1));
    auto got = asn->Fetch("81.2.69.142", 0);
    EXPECT_EQ(got ? Flatten(*got)["as.label"] : "<none>", step.want);
    // Taken at every step, also where no line is expected, so that a line cannot be carried over
    // into the next one.
    const std::vector<std::string> lines = Errors();
    if (step.logged.empty()) {
      EXPECT_THAT(lines, ElementsAre());
    } else {
      // Checks the fixed beginning and one telling part; the words between them are left open.
      EXPECT_THAT(lines, ElementsAre(::testing::AllOf(
                             ::testing::StartsWith("error Maxmind ASN: Failed to open DB: " +
                                                   asn_path_ + ": "),
                             HasSubstr(step.logged))));
    }
  }
}

// Four threads look up addresses in both databases while the ASN file is replaced 20 times. The
// new files hold the same networks, so the right answer does not depend on which file a lookup
// reads, and anything else counts as wrong.
TEST_F(MaxmindTest, LookupsFromManyTasksWhileTheFileIsReplaced) {
  auto asn = AsnOn(asn_path_);
  auto geoip = GeoipOn(city_path_, kDefaultValues, "en");
  // Atomic because all the threads add to it; the test's own thread checks the sum once they are
  // done.
  std::atomic<int> wrong{0};
  {
    // The threads are joined when this block ends. That has to come before the count is read, and
    // before the sources they refer to are destroyed.
    std::vector<std::jthread> tasks;
    for (int t = 0; t < 4; ++t) {
      tasks.emplace_back([&] {
        for (int i = 0; i < 2000; ++i) {
          auto a = asn->Fetch("81.2.69.142", 0);
          auto g = geoip->Fetch("81.2.69.142", 0);
          if (!a || !g || Flatten(*a)["as.asn"] != "64500" ||
              Flatten(*g)["geo.city.name"] != "London") {
            ++wrong;
          }
        }
      });
    }
    for (int i = 0; i < 20; ++i) mmdb::WriteFile(asn_path_, {"GeoLite2-ASN"}, kAsnNetworks);
  }
  EXPECT_EQ(wrong.load(), 0);
  // Right answers are not enough: no lookup may have met a file it could not open or query.
  EXPECT_THAT(Errors(), ElementsAre());
}

}  // namespace
}  // namespace ostrel::ipaddr::maxmind
