/*
 * Checks the code tables in two ways: an index pairs each listed table with an expected row count,
 * and a case list looks up single codes and compares the text found. The counts catch lost or
 * extra rows, while the lookups catch rows filed under the wrong code.
 */
#include "decoder/enum/iec/iec.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::iec {
namespace {

using namespace tablecheck;

// The number is a count of rows, not the highest code: DlmsClass is listed with 79 although code
// 151 has a row, because the codes have gaps.
const IndexEntry kIndex[] = {
    Full("DlmsClass", DlmsClass, 79),
    Full("Iec104AsduType", Iec104AsduType, 67),
    Full("Iec104CntrlFormat", Iec104CntrlFormat, 3),
    Full("Iec104CotType", Iec104CotType, 40),
};

// A table added to the index also needs the literal 4 raised here.
TEST(IecIndexTest, EveryTableHoldsItsRowCount) {
  EXPECT_EQ(std::size(kIndex), 4u);
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

TEST(IecTablesTest, CodesFindTheirOwnRowsOnly) {
  // std::nullopt means the code must have no row. Absent codes sit in gaps or just past an end, as
  // 107 is found and 108 is not. 64 + 3 gives 67, which must not be masked down to row 3, SPONTAN.
  const CodeCase cases[] = {
      {"asdu_1", Iec104AsduType, 1, "M_SP_NA_1"},
      {"cot_1", Iec104CotType, 1, "CYCLIC"},
      {"format_1", Iec104CntrlFormat, 1, "S-Format"},
      {"dlms_1", DlmsClass, 1, "Data"},
      {"asdu_104", Iec104AsduType, 104, "C_TS_NB_1"},
      {"asdu_105", Iec104AsduType, 105, "C_RP_NC_1"},
      {"asdu_107", Iec104AsduType, 107, "C_TS_TA_1"},
      {"asdu_0_absent", Iec104AsduType, 0, std::nullopt},
      {"asdu_22_absent", Iec104AsduType, 22, std::nullopt},
      {"asdu_44_absent", Iec104AsduType, 44, std::nullopt},
      {"asdu_108_absent", Iec104AsduType, 108, std::nullopt},
      {"asdu_128_absent", Iec104AsduType, 128, std::nullopt},
      {"cot_0", Iec104CotType, 0, "UNUSED"},
      {"cot_3", Iec104CotType, 3, "SPONTAN"},
      {"cot_14_absent", Iec104CotType, 14, std::nullopt},
      {"cot_42_absent", Iec104CotType, 42, std::nullopt},
      {"cot_47", Iec104CotType, 47, "UNKNOWN_OBJECT_ADDRESS"},
      {"cot_test_bit_absent", Iec104CotType, 64 + 3, std::nullopt},
      {"format_2_absent", Iec104CntrlFormat, 2, std::nullopt},
      {"format_3", Iec104CntrlFormat, 3, "U-Format"},
      {"dlms_4", DlmsClass, 4, "Extended Register"},
      {"dlms_55", DlmsClass, 55, "IEC 61334-4-32 LLC Setup"},
      {"dlms_80", DlmsClass, 80, "61334-4-32 LLC SSCS setup"},
      {"dlms_151", DlmsClass, 151, "LTE Monitoring"},
      {"dlms_0_absent", DlmsClass, 0, std::nullopt},
      {"dlms_2_absent", DlmsClass, 2, std::nullopt},
      {"dlms_152_absent", DlmsClass, 152, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::iec
