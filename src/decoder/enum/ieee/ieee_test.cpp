/*
 * Pins the IEEE and DNP3 lookup tables to known contents. An index pairs tables with their row
 * counts and is checked as a whole; case lists then look up single keys, mixing codes that must be
 * found with close neighbours that must not. The last test reads the LSAP table beside the IANA
 * LLC table, so an edit to either one can fail here.
 */
#include "decoder/enum/ieee/ieee.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "decoder/enum/iana/iana.h"
#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::ieee {
namespace {

using namespace tablecheck;

// Every table of the package with the number of rows it is to hold. The
// pending ones hold the rows known so far; the rest come from the registries.
const IndexEntry kIndex[] = {
    Full("Dnp3AppObjPrefix", Dnp3AppObjPrefix, 7),
    Full("Dnp3AppRange", Dnp3AppRange, 11),
    Full("Dnp3FuncCode", Dnp3FuncCode, 37),
    Full("Dnp3LinkDfc", Dnp3LinkDfc, 2),
    Full("Dnp3LinkDir", Dnp3LinkDir, 2),
    Full("Dnp3LinkFcb", Dnp3LinkFcb, 2),
    Full("Dnp3LinkFcv", Dnp3LinkFcv, 2),
    Full("Dnp3LinkPrm", Dnp3LinkPrm, 2),
    Pending("EtherType", EtherType, 385),
    Full("LlcLsap", LlcLsap, 28),
    // A newer registry snapshot than the original compilation (see
    // iana/REGISTRY_SOURCES.md).
    Full("Oui", Oui, 32527),
    Full("SlowProtocol", SlowProtocol, 4),
    Full("VlanPcp", VlanPcp, 8),
};

TEST(IeeeIndexTest, EveryTableHoldsItsRowCount) {
  // IndexFaults can judge just the entries it is handed, so this number guards the list itself: a
  // new table needs both an entry and a higher count.
  EXPECT_EQ(std::size(kIndex), 13u);
  // The helper returns text instead of a flag, so a failed comparison prints what it returned.
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

TEST(IeeeCodeTableTest, EdgeCases) {
  // Lookups match the whole code. 0x10800 is 0x0800 with one more bit on top, so cutting it to 16
  // bits would wrongly give "IPv4"; 0x43 is 0x42 with the lowest bit set and still misses. The
  // DNP3 link tables take the bit shifted down to 0 or 1, which is why 128, bit 7 in place, finds
  // nothing. Labels may repeat, as "Xyplex" does for three codes, so a label does not lead back to
  // one code.
  const CodeCase cases[] = {
      {"EtherType", EtherType, 0x0800, "IPv4"},
      {"EtherType", EtherType, 0x86DD, "IPv6"},
      {"EtherType", EtherType, 0x8100, "Customer VLAN Tag"},
      {"EtherType", EtherType, 0x88A8, "IEEE 802.1q"},
      {"EtherType", EtherType, 0x9100, "IEEE 802.1q QinQ"},
      {"EtherType", EtherType, 0x0000, "IEEE 802.3 Length"},
      {"EtherType", EtherType, 0xFFFF, "Reserved"},
      {"EtherType", EtherType, 0x0888, "Xyplex"},
      {"EtherType", EtherType, 0x8088, "Xyplex"},
      {"EtherType", EtherType, 0x81B7, "Xyplex"},
      {"EtherType", EtherType, 0x6007, "DEC LAVC, SCA"},
      {"EtherType", EtherType, 0x05DC, kNone},
      {"EtherType", EtherType, 0x0001, kNone},
      {"EtherType", EtherType, 0x10800, kNone},
      {"LlcLsap", LlcLsap, 0x42, "STP"},
      {"LlcLsap", LlcLsap, 0xAA, "SNAP"},
      {"LlcLsap", LlcLsap, 0x0E, "ProWay-LAN"},
      {"LlcLsap", LlcLsap, 0x8E, "ProWay-LAN"},
      {"LlcLsap", LlcLsap, 0x01, kNone},
      {"LlcLsap", LlcLsap, 0x43, kNone},
      {"Dnp3LinkDir", Dnp3LinkDir, 1, "From Master"},
      {"Dnp3LinkDir", Dnp3LinkDir, 0, "From Outstation"},
      {"Dnp3LinkDir", Dnp3LinkDir, 128, kNone},
      {"Dnp3LinkDir", Dnp3LinkDir, 2, kNone},
      {"Dnp3LinkDfc", Dnp3LinkDfc, 1, "Receive Buffer Full"},
      {"Dnp3FuncCode", Dnp3FuncCode, 0, "Confirm"},
      {"Dnp3FuncCode", Dnp3FuncCode, 6, "Direct Operate - No Ack"},
      {"Dnp3FuncCode", Dnp3FuncCode, 131, "Authentication Response"},
      {"Dnp3FuncCode", Dnp3FuncCode, 34, kNone},
      {"Dnp3FuncCode", Dnp3FuncCode, 128, kNone},
      {"Dnp3FuncCode", Dnp3FuncCode, 132, kNone},
      {"Dnp3AppObjPrefix", Dnp3AppObjPrefix, 7, kNone},
      {"Dnp3AppRange", Dnp3AppRange, 6, "No Range"},
      {"Dnp3AppRange", Dnp3AppRange, 11, "1-Octet Variable Count"},
      {"Dnp3AppRange", Dnp3AppRange, 10, kNone},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

TEST(IeeeDetailTableTest, EdgeCases) {
  // VlanPcp 8 is the first value that does not fit in three bits. SlowProtocol has no row for 9
  // although its neighbour 10 has one.
  const DetailCase cases[] = {
      {"VlanPcp", VlanPcp, 0, "BE", "Best Effort"},
      {"VlanPcp", VlanPcp, 1, "BK", "Background"},
      {"VlanPcp", VlanPcp, 7, "NC", "Network Control"},
      {"VlanPcp", VlanPcp, 8, kNone},
      {"SlowProtocol", SlowProtocol, 10, "OSSP", "Organization Specific Slow Protocol (OSSP)"},
      {"SlowProtocol", SlowProtocol, 4, kNone},
      {"SlowProtocol", SlowProtocol, 9, kNone},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

TEST(IeeeTextTableTest, OuiKeysMatchOnlyInLowerCaseWithColons) {
  // Keys are compared as text and are not normalised: the same three octets in upper case, with
  // dashes, without separators or with a trailing colon all miss. A caller has to build the exact
  // form before the lookup.
  const TextCase cases[] = {
      {"Oui", Oui, "00:00:0c", "Cisco Systems, Inc"},
      {"Oui", Oui, "11:00:aa", "Private"},
      {"Oui", Oui, "00:00:0C", kNone},
      {"Oui", Oui, "00-00-0c", kNone},
      {"Oui", Oui, "00000c", kNone},
      {"Oui", Oui, "00:00:0c:", kNone},
  };
  EXPECT_EQ(FailedCases(cases), "");
}

TEST(IeeeInvariantTest, EveryLlcCodeIsAlsoAnLsapCode) {
  for (const CodeLabel& row : iana::Llc.rows()) {
    // The inclusion is tested one way: LlcLsap may hold codes that Llc lacks, but not the reverse.
    EXPECT_TRUE(LlcLsap.Contains(row.code)) << row.code;
  }
  // Five codes share their label, the others are worded differently.
  size_t same = 0;
  for (const CodeLabel& row : iana::Llc.rows()) {
    // The comparison adds 0 or 1. A code missing from LlcLsap compares unequal and adds 0, so it
    // is the loop above that reports it.
    same += LlcLsap.Lookup(row.code) == iana::Llc.Label(row);
  }
  EXPECT_EQ(same, 5u);
}

}  // namespace
}  // namespace ostrel::decoder::enums::ieee
