/*
 * Checks an application table whose codes fall into two ranges with different label rules. The
 * first test sorts each row into the lower or upper range by its code, applies that range's rules
 * and counts both. The second looks up single codes at range edges and in gaps.
 */
#include "decoder/enum/sonicwall/sonicwall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::sonicwall {
namespace {

using tablecheck::CodeCase;

TEST(SonicwallTablesTest, AppHoldsBothRangesOfIdentifiers) {
  EXPECT_EQ(App.size(), 4317u);
  EXPECT_EQ(tablecheck::CheckRows(&App), "");
  size_t signatures = 0, services = 0;
  std::set<std::string_view> signature_labels, service_labels;
  for (const CodeLabel& row : App.rows()) {
    const std::string_view label = App.Label(row);
    EXPECT_GE(label.size(), 2u) << row.code;
    EXPECT_LE(label.size(), 63u) << row.code;
    // Bytes from 0x80 up fail whether char is signed or not: they are negative in one case and
    // above 0x7E in the other.
    for (char c : label) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << row.code;
    if (row.code <= 14008) {
      ++signatures;
      EXPECT_LE(label.size(), 39u) << row.code;
      signature_labels.insert(label);
    } else {
      ++services;
      EXPECT_GE(row.code, 49152u);
      EXPECT_LE(row.code, 49444u);
      // 49152 is exempt because its label is "Firewall management". The prefix changes between
      // 49220 and 49221.
      if (row.code > 49152) {
        EXPECT_TRUE(label.starts_with(row.code <= 49220 ? "General " : "Service ")) << row.code;
      }
      service_labels.insert(label);
    }
  }
  EXPECT_EQ(signatures, 4024u);
  // 49152 to 49444 spans 293 codes, so with strictly ascending rows this count means the upper
  // range has no gaps.
  EXPECT_EQ(services, 293u);
  // A label may repeat inside a range, as 49161 and 49162 show, but not across the two.
  for (std::string_view label : service_labels) EXPECT_FALSE(signature_labels.contains(label));
}

TEST(SonicwallTablesTest, IdentifiersFindTheirOwnRowsOnly) {
  // Leading blanks are part of the expected text. The last code is 4294967297: cut to 32 bits it
  // would become 1 and find "Skype".
  const CodeCase cases[] = {
      {"0_absent", App, 0, std::nullopt},
      {"1", App, 1, "Skype"},
      {"2_absent", App, 2, std::nullopt},
      {"3", App, 3, "Winny"},
      {"4_not_known_here", App, 4, "App 4"},
      {"581_cut_to_39", App, 581, "Microsoft Distributed Transaction Coord"},
      {"10382_cut_with_dots", App, 10382, "Dovecot rfc822_parse_domain Out of B..."},
      {"11744_leading_blank", App, 11744, " AlienBlue"},
      {"11745_absent", App, 11745, std::nullopt},
      {"11750", App, 11750, " Jumpshare"},
      {"10296_absent", App, 10296, std::nullopt},
      {"10300", App, 10300, "HTTP User-Agent"},
      {"12250_absent", App, 12250, std::nullopt},
      {"14008", App, 14008, "YogaVPN"},
      {"14009_absent", App, 14009, std::nullopt},
      {"49151_absent", App, 49151, std::nullopt},
      {"49152", App, 49152, "Firewall management"},
      {"49161", App, 49161, "General Oracle data"},
      {"49162", App, 49162, "General Oracle data"},
      {"49153_not_known_here", App, 49153, "General 49153"},
      {"49221_not_known_here", App, 49221, "Service 49221"},
      {"49292", App, 49292, "Service SIP UDP"},
      {"49393", App, 49393, "Service Parameter Problem(IPv4)"},
      {"49430", App, 49430, "Service Inverse Neighbor Discovery Advertisement Message (IPv6)"},
      {"49444", App, 49444, "Service Alternative Address for Host"},
      {"49445_absent", App, 49445, std::nullopt},
      {"above_32_bits_absent", App, (uint64_t{1} << 32) + 1, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::sonicwall
