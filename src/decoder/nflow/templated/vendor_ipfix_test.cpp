// Vendor enterprise elements of IPFIX records, through the decoding entry:
// the element tables give each its translation kind, and the vendor tables
// name its code.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "decoder/nflow/decode/templated_testsupport.h"

namespace ostrel::decoder::nflow::templated {
namespace {

// The decoders' test kit.
namespace testing = decode::testing;

using namespace testing;
using testing::Bytes;  // not the record's

// Behind the version word: message length (not read), export time
// 1,600,000,000 s, sequence 1, observation domain 3.
constexpr std::string_view kHeader = "000A 0000 5F5E1000 00000001 00000003";

// Template 256: the Sophos application (9789/1) and direction (9789/4), the
// MySQL error of enterprise 39499 (298), the Juniper packet loss priority
// (2636/32766) and the Ziften platform text (44619/264, 8 bytes).
// Template 257: the SonicWall application (8741/22). Template 258: the
// Lancope application (8712/29820).
const std::string kTemplates = Set(2,
                                   "0100 0005"
                                   "8001 0004 0000263D 8004 0001 0000263D"
                                   "812A 0004 00009A4B FFFE 0001 00000A4C"
                                   "8108 0008 0000AE4B"
                                   "0101 0001 8016 0004 00002225"
                                   "0102 0001 F47C 0004 00002208");

TEST(IpfixVendorElements, RecordsNameTheirCodes) {
  // Sophos 0 / Egress, MySQL 11974, priority 255, "win" and NULs; Sophos 3
  // / 3, MySQL 10000, priority 4, "WIN" and blanks; then the platform texts
  // " osx " and NULs, "win" + blank + NULs, "win" + NUL + blank, all NULs.
  const std::string flows = Set(256,
                                "00000000 02 00002EC6 FF 77696E0000000000"
                                "00000003 03 00002710 04 57494E2020202020"
                                "00000001 01 000003EA 00 206F737820000000"
                                "00000001 01 000003EA 00 77696E2000000000"
                                "00000001 01 000003EA 00 77696E0020000000"
                                "00000001 01 000003EA 00 0000000000000000");
  const std::string data = flows + Set(257, "00000001 0000C124") + Set(258, "000000AC");
  cached::Components components;
  LogCapture::Get().Clear();
  const auto records = DecodeDatagram(Bytes({kHeader, kTemplates, data}), components);
  EXPECT_TRUE(LogCapture::Get().Take().empty());
  ASSERT_EQ(records.size(), 9u);

  struct Want {
    std::string_view key, value;
  };
  const Want want[][4] = {
      {{"app.name", "Unknown"},
       {"ruzu.direction.name", "Egress"},
       {"mysql.error.name", "ER_IB_CLONE_INTERNAL"},
       {"os.family", "Windows"}},
      {{"app.name", "unknown (3)"},
       {"ruzu.direction.name", "unknown (3)"},
       {"mysql.error.name", "ER_PARSER_TRACE"},
       {"os.family", "unknown (WIN)"}},
      {{"os.family", "Darwin"}, {"app.name", "3COM-TSMUX"}, {"mysql.error.name", "ER_NO"}},
      {{"os.family", "Windows"}},
      {{"os.family", std::string_view("unknown (win\0)", 14)}},
      {{"os.family", "unknown ()"}},
      {{"app.name", "Skype"}},
      {{"app.name", "Service Alternative Address for Host"}},
      {{"app.name", "SMTP"}},
  };
  for (size_t i = 0; i < std::size(want); ++i) {
    for (const Want& w : want[i]) {
      if (w.key.empty()) continue;
      EXPECT_EQ(S(records[i], w.key), w.value) << i << " " << w.key;
    }
  }
  EXPECT_EQ(S(records[0], "mysql.error.code"), "MY-011974");
  EXPECT_EQ(S(records[0], "juniper.packet_loss_prio.name"), "Unknown");
  EXPECT_EQ(S(records[1], "juniper.packet_loss_prio.name"), "unknown (4)");
  // Under the default setting the codes of the label kinds are not kept.
  EXPECT_FALSE(records[0].Contains("app.id"));
  EXPECT_FALSE(records[6].Contains("app.id"));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templated
