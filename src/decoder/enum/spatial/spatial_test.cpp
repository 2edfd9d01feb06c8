/*
 * Checks the coordinate reference system table, where a label is an authority and a code joined by
 * a colon, and the detail repeats that label before a name. One test takes each row apart and
 * counts rows per authority, one compares chosen lookups, and one places each row's code in a list
 * of ranges and compares authorities. The first and last tests read labels through Lookup, so they
 * depend on rows being found by their own code.
 */
#include "decoder/enum/spatial/spatial.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::spatial {
namespace {

using tablecheck::DetailCase;

TEST(SpatialTablesTest, EveryRowIsItsAuthorityAndCode) {
  EXPECT_EQ(tablecheck::CheckRows(&CrsCode), "");
  std::map<std::string, size_t> by_authority;
  for (const DetailRow& row : CrsCode.rows()) {
    const DetailEntry entry = *CrsCode.Lookup(row.code);
    const size_t colon = entry.Label.find(':');
    // Without a colon, colon + 1 would wrap to 0 and the whole label would be compared as the
    // code, so the test stops here.
    ASSERT_NE(colon, std::string_view::npos) << row.code;
    const std::string authority(entry.Label.substr(0, colon));
    ++by_authority[authority];
    EXPECT_EQ(entry.Label.substr(colon + 1), std::to_string(row.code)) << row.code;
    // "IAU2000:99979" and "EPSG:61206405" both reach the limit of 13 characters.
    EXPECT_LE(entry.Label.size(), 13u) << row.code;
    const std::string prefix = std::string(entry.Label) + ": ";
    // For 4326 the prefix is "EPSG:4326: " and the detail "EPSG:4326: WGS 84". substr stops at the
    // end of the text, so a shorter detail compares unequal instead of throwing.
    EXPECT_EQ(entry.Detail.substr(0, prefix.size()), prefix) << row.code;
    EXPECT_GT(entry.Detail.size(), prefix.size()) << row.code;
  }
  // The size must be read before the lookups below, because operator[] inserts a missing authority
  // and would raise the count. Four entries with these four names above zero leave no room for a
  // fifth authority.
  EXPECT_EQ(by_authority.size(), 4u);
  EXPECT_EQ(by_authority["IAU2000"], 2359u);
  EXPECT_GT(by_authority["EPSG"], 0u);
  EXPECT_GT(by_authority["ESRI"], 0u);
  EXPECT_GT(by_authority["SR-ORG"], 0u);
}

TEST(SpatialTablesTest, CodesPickTheirRowAndAuthority) {
  // A case without a detail, such as 29910, still requires one that is not empty. 3857 lies inside
  // an EPSG run yet has no row, so nothing may be returned for it.
  const DetailCase cases[] = {
      {"crs_4326", CrsCode, 4326, "EPSG:4326", "EPSG:4326: WGS 84"},
      {"crs_4978", CrsCode, 4978, "EPSG:4978", "EPSG:4978: WGS 84"},
      {"crs_4979", CrsCode, 4979, "EPSG:4979", "EPSG:4979: WGS 84"},
      {"crs_1", CrsCode, 1, "SR-ORG:1", "SR-ORG:1: First test"},
      {"crs_2000", CrsCode, 2000, "EPSG:2000",
       "EPSG:2000: Anguilla 1957 / British West Indies Grid"},
      {"crs_27700", CrsCode, 27700, "EPSG:27700", "EPSG:27700: OSGB 1936 / British National Grid"},
      {"crs_32766", CrsCode, 32766, "EPSG:32766", "EPSG:32766: WGS 84 / TM 36 SE"},
      {"crs_3785", CrsCode, 3785, "EPSG:3785", "EPSG:3785: Popular Visualisation CRS / Mercator"},
      {"crs_3857_absent", CrsCode, 3857, std::nullopt},
      {"crs_61206405", CrsCode, 61206405, "EPSG:61206405", "EPSG:61206405: Greek (deg)"},
      {"crs_61346405", CrsCode, 61346405, "EPSG:61346405",
       "EPSG:61346405: PDO Survey Datum 1993 (deg)"},
      {"crs_63266405", CrsCode, 63266405, "EPSG:63266405", "EPSG:63266405: WGS 84 (deg)"},
      {"crs_63266420", CrsCode, 63266420, "EPSG:63266420", "EPSG:63266420: WGS 84 (3D HDMS)"},
      {"crs_69036405", CrsCode, 69036405, "EPSG:69036405",
       "EPSG:69036405: Madrid 1870 (Madrid) (deg)"},
      {"crs_29900", CrsCode, 29900, "EPSG:29900", "EPSG:29900: TM65 / Irish National Grid"},
      {"crs_30161", CrsCode, 30161, "EPSG:30161",
       "EPSG:30161: Tokyo / Japan Plane Rectangular CS I"},
      {"crs_29910", CrsCode, 29910, "IAU2000:29910"},
      {"crs_30160", CrsCode, 30160, "IAU2000:30160"},
      {"crs_19900", CrsCode, 19900, "IAU2000:19900", "IAU2000:19900: Mercury 2000"},
      {"crs_49915", CrsCode, 49915, "IAU2000:49915", "IAU2000:49915: Mars Sinusoidal"},
      {"crs_99979", CrsCode, 99979, "IAU2000:99979",
       "IAU2000:99979: Pluto Oblique Cylindrical Equal Area AUTO"},
      {"crs_37001", CrsCode, 37001, "ESRI:37001", "ESRI:37001: GCS WGS 1966"},
      {"crs_54030", CrsCode, 54030, "ESRI:54030", "ESRI:54030: World Robinson"},
      {"crs_102003", CrsCode, 102003, "ESRI:102003",
       "ESRI:102003: USA Contiguous Albers Equal Area Conic"},
      {"crs_0_absent", CrsCode, 0, std::nullopt},
      {"crs_124_absent", CrsCode, 124, std::nullopt},
      {"crs_1999_absent", CrsCode, 1999, std::nullopt},
      {"crs_104306_absent", CrsCode, 104306, std::nullopt},
      {"crs_61206404_absent", CrsCode, 61206404, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// Each code lies in the run of codes of its authority.
TEST(SpatialTablesTest, AuthoritiesKeepToTheirRuns) {
  struct Run {
    uint64_t first, last;
    std::string_view authority;
  };
  // Both ends are inclusive and the runs do not overlap, so a code matches at most one and the
  // loop below needs no break. A run may contain codes without rows; the test goes from rows to
  // runs, not back.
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
    // A code outside the runs stops the test before the null pointer is read below.
    ASSERT_NE(in, nullptr) << row.code;
    const std::string_view label = CrsCode.Lookup(row.code)->Label;
    EXPECT_EQ(label.substr(0, label.find(':')), in->authority) << row.code;
  }
}

}  // namespace
}  // namespace ostrel::decoder::enums::spatial
