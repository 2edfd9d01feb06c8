#include "decoder/enum/spatial/spatial.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::spatial {
namespace {

TEST(SpatialTablesTest, EveryRowIsItsAuthorityAndCode) {
  EXPECT_EQ(tablecheck::CheckRows(&CrsCode), "");
  std::map<std::string, size_t> by_authority;
  for (const DetailRow& row : CrsCode.rows()) {
    const DetailEntry entry = *CrsCode.Lookup(row.code);
    const size_t colon = entry.Label.find(':');
    ASSERT_NE(colon, std::string_view::npos) << row.code;
    const std::string authority(entry.Label.substr(0, colon));
    ++by_authority[authority];
    EXPECT_EQ(entry.Label.substr(colon + 1), std::to_string(row.code)) << row.code;
    EXPECT_LE(entry.Label.size(), 13u) << row.code;
    const std::string prefix = std::string(entry.Label) + ": ";
    EXPECT_EQ(entry.Detail.substr(0, prefix.size()), prefix) << row.code;
    EXPECT_GT(entry.Detail.size(), prefix.size()) << row.code;
  }
  EXPECT_EQ(by_authority.size(), 4u);
  EXPECT_EQ(by_authority["IAU2000"], 2359u);
  EXPECT_GT(by_authority["EPSG"], 0u);
  EXPECT_GT(by_authority["ESRI"], 0u);
  EXPECT_GT(by_authority["SR-ORG"], 0u);
}

TEST(SpatialTablesTest, CodesPickTheirRowAndAuthority) {
  struct Case {
    uint64_t code;
    std::optional<std::string_view> label;
    std::string_view detail;  // checked when not empty
  };
  const Case cases[] = {
      {4326, "EPSG:4326", "EPSG:4326: WGS 84"},
      {4978, "EPSG:4978", "EPSG:4978: WGS 84"},
      {4979, "EPSG:4979", "EPSG:4979: WGS 84"},
      {1, "SR-ORG:1", "SR-ORG:1: First test"},
      {2000, "EPSG:2000", "EPSG:2000: Anguilla 1957 / British West Indies Grid"},
      {27700, "EPSG:27700", "EPSG:27700: OSGB 1936 / British National Grid"},
      {32766, "EPSG:32766", "EPSG:32766: WGS 84 / TM 36 SE"},
      {3785, "EPSG:3785", "EPSG:3785: Popular Visualisation CRS / Mercator"},
      {3857, std::nullopt, ""},
      {61206405, "EPSG:61206405", "EPSG:61206405: Greek (deg)"},
      {61346405, "EPSG:61346405", "EPSG:61346405: PDO Survey Datum 1993 (deg)"},
      {63266405, "EPSG:63266405", "EPSG:63266405: WGS 84 (deg)"},
      {63266420, "EPSG:63266420", "EPSG:63266420: WGS 84 (3D HDMS)"},
      {69036405, "EPSG:69036405", "EPSG:69036405: Madrid 1870 (Madrid) (deg)"},
      {29900, "EPSG:29900", "EPSG:29900: TM65 / Irish National Grid"},
      {30161, "EPSG:30161", "EPSG:30161: Tokyo / Japan Plane Rectangular CS I"},
      {29910, "IAU2000:29910", ""},
      {30160, "IAU2000:30160", ""},
      {19900, "IAU2000:19900", "IAU2000:19900: Mercury 2000"},
      {49915, "IAU2000:49915", "IAU2000:49915: Mars Sinusoidal"},
      {99979, "IAU2000:99979", "IAU2000:99979: Pluto Oblique Cylindrical Equal Area AUTO"},
      {37001, "ESRI:37001", "ESRI:37001: GCS WGS 1966"},
      {54030, "ESRI:54030", "ESRI:54030: World Robinson"},
      {102003, "ESRI:102003", "ESRI:102003: USA Contiguous Albers Equal Area Conic"},
      {0, std::nullopt, ""},
      {124, std::nullopt, ""},
      {1999, std::nullopt, ""},
      {104306, std::nullopt, ""},
      {61206404, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<DetailEntry> got = CrsCode.Lookup(c.code);
    if (!c.label) {
      EXPECT_FALSE(got.has_value()) << c.code;
      continue;
    }
    ASSERT_TRUE(got.has_value()) << c.code;
    EXPECT_EQ(got->Label, *c.label) << c.code;
    if (!c.detail.empty()) {
      EXPECT_EQ(got->Detail, c.detail) << c.code;
    }
  }
}

// Each code lies in the run of codes of its authority.
TEST(SpatialTablesTest, AuthoritiesKeepToTheirRuns) {
  struct Run {
    uint64_t first, last;
    std::string_view authority;
  };
  const Run runs[] = {
      {1, 123, "SR-ORG"},        {2000, 5821, "EPSG"},         {6618, 7399, "SR-ORG"},
      {7400, 7422, "EPSG"},      {7423, 9221, "SR-ORG"},       {19900, 19979, "IAU2000"},
      {20004, 29903, "EPSG"},    {29910, 30160, "IAU2000"},    {30161, 32766, "EPSG"},
      {37001, 37260, "ESRI"},    {39900, 51679, "IAU2000"},    {53001, 54032, "ESRI"},
      {59900, 61879, "IAU2000"}, {65061, 65161, "ESRI"},       {69900, 99979, "IAU2000"},
      {102001, 104305, "ESRI"},  {61206405, 69036405, "EPSG"},
  };
  for (const DetailRow& row : CrsCode.rows()) {
    const Run* in = nullptr;
    for (const Run& run : runs) {
      if (row.code >= run.first && row.code <= run.last) in = &run;
    }
    ASSERT_NE(in, nullptr) << row.code;
    const std::string_view label = CrsCode.Lookup(row.code)->Label;
    EXPECT_EQ(label.substr(0, label.find(':')), in->authority) << row.code;
  }
}

}  // namespace
}  // namespace ostrel::decoder::enums::spatial
