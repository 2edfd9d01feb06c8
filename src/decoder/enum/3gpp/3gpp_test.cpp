/*
 * Holds the nine code tables of the 3gpp header to row counts and sample labels written out by
 * hand, so a wrong row shows even when table and data file agree. One list pairs each table with
 * its count, and a second names single codes with the label expected there, or nothing. Both go
 * through the shared check helpers, whose result is compared with the empty text. The two tests
 * share no changing state and can run in either order.
 */
#include "decoder/enum/3gpp/3gpp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::gpp3 {
namespace {

using namespace tablecheck;

// The number is the expected count of rows, not the highest code: GTP1MsgType has 69 rows although
// its codes reach 255. Adding or removing a row in a table means changing its number here too.
const IndexEntry kIndex[] = {
    Full("GTP0Cause", GTP0Cause, 10),      Full("GTP0MsgType", GTP0MsgType, 36),
    Full("GTP1Cause", GTP1Cause, 64),      Full("GTP1MsgType", GTP1MsgType, 69),
    Full("GTP2Cause", GTP2Cause, 87),      Full("GTP2MsgType", GTP2MsgType, 84),
    Full("GTPProtoType", GTPProtoType, 2), Full("RatType", RatType, 11),
    Full("UliType", UliType, 15),
};

TEST(GppIndexTest, EveryTableHoldsItsRowCount) {
  // A table left out of the list would escape the count check without a sign, so the length of the
  // list is pinned as well.
  EXPECT_EQ(std::size(kIndex), 9u);
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

TEST(GppTablesTest, CodesFindTheirOwnRowsOnly) {
  // Many cases ask several tables for one code, which shows up swapped tables: 22 has different
  // labels in GTP0MsgType and GTP1MsgType. Absent codes test the edges of the lookup. GTPProtoType
  // has two rows, 0 and 1, so code 2 lies past the gapless run and the search finds nothing; 0 in
  // GTP0MsgType lies below the first row, where the subtraction wraps around. RatType lacks 6, so
  // 1004 can only be found by the binary search.
  const CodeCase cases[] = {
      {"proto_prime", GTPProtoType, 0, "GTP Prime"},
      {"proto_gtp", GTPProtoType, 1, "GTP"},
      {"proto_2_absent", GTPProtoType, 2, std::nullopt},
      {"proto_flags_octet_absent", GTPProtoType, 50, std::nullopt},
      {"msg0_0_absent", GTP0MsgType, 0, std::nullopt},
      {"msg1_0_absent", GTP1MsgType, 0, std::nullopt},
      {"msg2_0_absent", GTP2MsgType, 0, std::nullopt},
      {"msg0_255", GTP0MsgType, 255, "G-PDU"},
      {"msg1_255", GTP1MsgType, 255, "G-PDU"},
      {"msg2_255_absent", GTP2MsgType, 255, std::nullopt},
      {"msg1_254", GTP1MsgType, 254, "End Marker"},
      {"msg0_254_absent", GTP0MsgType, 254, std::nullopt},
      {"msg2_240_absent", GTP2MsgType, 240, std::nullopt},
      {"msg1_241", GTP1MsgType, 241, "Data Record Transfer Response"},
      {"msg0_22", GTP0MsgType, 22, "Create AA PDP Context Request"},
      {"msg1_22", GTP1MsgType, 22, "Initiate PDP Context Activation Request"},
      {"msg0_25", GTP0MsgType, 25, "Delete AA PDP Context Response"},
      {"msg1_25_absent", GTP1MsgType, 25, std::nullopt},
      {"msg0_31_absent", GTP0MsgType, 31, std::nullopt},
      {"msg1_31", GTP1MsgType, 31, "Supported Extensions Header Notification"},
      {"msg2_177", GTP2MsgType, 177, "Downlink Data Acknowledge"},
      {"msg2_178_absent", GTP2MsgType, 178, std::nullopt},
      {"msg2_179", GTP2MsgType, 179, "PGW Restart Notification"},
      {"msg2_4_absent", GTP2MsgType, 4, std::nullopt},
      {"msg2_31_absent", GTP2MsgType, 31, std::nullopt},
      {"msg1_48", GTP1MsgType, 48, "Identification Request"},
      {"msg2_128", GTP2MsgType, 128, "Identification Request"},
      {"msg1_70", GTP1MsgType, 70, "RAN Information Relay"},
      {"msg2_152", GTP2MsgType, 152, "RAN Information Relay"},
      {"msg2_133", GTP2MsgType, 133, "Forward Relocation Request"},
      {"msg1_256_absent", GTP1MsgType, 256, std::nullopt},
      {"cause0_59", GTP0Cause, 59, "System Failure"},
      {"cause1_59", GTP1Cause, 59, "System Failure"},
      {"cause2_59", GTP2Cause, 59, "System Failure"},
      {"cause1_204", GTP1Cause, 204, "System Failure"},
      {"cause2_72", GTP2Cause, 72, "System Failure"},
      {"cause0_0_absent", GTP0Cause, 0, std::nullopt},
      {"cause0_128_absent", GTP0Cause, 128, std::nullopt},
      {"cause0_192_absent", GTP0Cause, 192, std::nullopt},
      {"cause1_0", GTP1Cause, 0, "Request IMSI"},
      {"cause1_128", GTP1Cause, 128, "Request Accepted"},
      {"cause1_192", GTP1Cause, 192, "Non-Existent"},
      {"cause1_1_absent", GTP1Cause, 1, std::nullopt},
      {"cause2_1", GTP2Cause, 1, "Request IMEI"},
      {"cause2_64", GTP2Cause, 64, "Non-Existent"},
      {"cause2_8_absent", GTP2Cause, 8, std::nullopt},
      {"cause2_15_absent", GTP2Cause, 15, std::nullopt},
      {"cause2_71_absent", GTP2Cause, 71, std::nullopt},
      {"cause2_128_absent", GTP2Cause, 128, std::nullopt},
      {"rat_eutran", RatType, 1004, "EUTRAN"},
      {"rat_wlan", RatType, 0, "WLAN"},
      {"rat_6_absent", RatType, 6, std::nullopt},
      {"rat_2004_absent", RatType, 2004, std::nullopt},
      {"uli_130", UliType, 0x82, "TAI and ECGI"},
      {"uli_3_absent", UliType, 3, std::nullopt},
      {"uli_127_absent", UliType, 127, std::nullopt},
      {"uli_140_absent", UliType, 140, std::nullopt},
  };
  // All cases are judged in this one comparison, so a new case needs only a row in the list.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::gpp3
