/*
 * Checks the Microsoft protocol tables together with the libvirt and MEF tables, which is why it
 * sits in the namespace above all three. Row counts are compared through one index, and a single
 * case list then looks up codes at the ends and in the gaps of the ranges.
 */
#include "decoder/enum/microsoft/microsoft.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "decoder/enum/libvirt/libvirt.h"
#include "decoder/enum/mef/mef.h"
#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums {
namespace {

using namespace tablecheck;

// The Microsoft tables and the two one-table sources beside them.
const IndexEntry kIndex[] = {
    Full("ExchEncrypt", microsoft::ExchEncrypt, 3),
    Full("Smb2Cmd", microsoft::Smb2Cmd, 19),
    Full("SmbCmd", microsoft::SmbCmd, 75),
    Full("SmbResourceType", microsoft::SmbResourceType, 6),
    Full("TdsPacketType", microsoft::TdsPacketType, 21),
    Full("TdsRespType", microsoft::TdsRespType, 49),
    Full("TdsTransactReqType", microsoft::TdsTransactReqType, 7),
    Full("DomainState", libvirt::DomainState, 9),
    Full("EvcServiceType", mef::EvcServiceType, 3),
};

TEST(MicrosoftIndexTest, EveryTableHoldsItsRowCount) {
  // A count cannot show that one row was swapped for another, so the next test looks up single
  // codes as well.
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

TEST(MicrosoftTablesTest, CodesFindTheirOwnRowsOnly) {
  using namespace microsoft;
  // The code spaces have holes, and a hole must give no value. SMB case names carry the code in
  // decimal while some codes are written in hexadecimal: 0x15 is 21. SMB 256 would become 0 and
  // find "CREATE_DIRECTORY" if it were cut to a byte. Resource type 65535 is a real row labelled
  // "Unknown", so it must be found, unlike 5. TDS packet types 1 and 15 share "QUERY", and 2 and
  // 16 share "LOGIN", so a label does not tell which code was read.
  const CodeCase cases[] = {
      {"smb_126", SmbCmd, 126, "SMB_COM_SECURITY_PACKAGE_ANDX"},
      {"smb_0", SmbCmd, 0, "CREATE_DIRECTORY"},
      {"smb_255", SmbCmd, 255, "NO_ANDX_COMMAND"},
      {"smb_21_absent", SmbCmd, 0x15, std::nullopt},
      {"smb_54_absent", SmbCmd, 0x36, std::nullopt},
      {"smb_127_absent", SmbCmd, 0x7F, std::nullopt},
      {"smb_163_absent", SmbCmd, 0xA3, std::nullopt},
      {"smb_253_absent", SmbCmd, 0xFD, std::nullopt},
      {"smb_256_not_a_byte", SmbCmd, 256, std::nullopt},
      {"smb2_18", Smb2Cmd, 18, "BREAK"},
      {"smb2_19_absent", Smb2Cmd, 19, std::nullopt},
      {"resource_65535_is_a_row", SmbResourceType, 65535, "Unknown"},
      {"resource_5_absent", SmbResourceType, 5, std::nullopt},
      {"tds_1", TdsPacketType, 1, "QUERY"},
      {"tds_15", TdsPacketType, 15, "QUERY"},
      {"tds_2", TdsPacketType, 2, "LOGIN"},
      {"tds_16", TdsPacketType, 16, "LOGIN"},
      {"tds_0_absent", TdsPacketType, 0, std::nullopt},
      {"tds_20_absent", TdsPacketType, 20, std::nullopt},
      {"tds_22_absent", TdsPacketType, 22, std::nullopt},
      {"tds_23", TdsPacketType, 23, "TLS"},
      {"tds_83", TdsPacketType, 83, "SMP"},
      {"tmr_2_absent", TdsTransactReqType, 2, std::nullopt},
      {"tmr_4_absent", TdsTransactReqType, 4, std::nullopt},
      {"tmr_9", TdsTransactReqType, 9, "SAVE"},
      {"resp_0_absent", TdsRespType, 0, std::nullopt},
      {"resp_162_absent", TdsRespType, 162, std::nullopt},
      {"resp_255", TdsRespType, 255, "DONEINPROC"},
      {"exch_2", ExchEncrypt, 2, "Encrypted"},
      {"exch_3_absent", ExchEncrypt, 3, std::nullopt},
      {"domain_0", libvirt::DomainState, 0, "None"},
      {"domain_1", libvirt::DomainState, 1, "Running"},
      {"domain_8", libvirt::DomainState, 8, "Last"},
      {"domain_9_absent", libvirt::DomainState, 9, std::nullopt},
      {"evc_0_absent", mef::EvcServiceType, 0, std::nullopt},
      {"evc_3", mef::EvcServiceType, 3, "Rooted-Multipoint"},
      {"evc_4_absent", mef::EvcServiceType, 4, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums
