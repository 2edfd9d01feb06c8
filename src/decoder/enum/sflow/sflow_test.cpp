/*
 * Checks the sFlow tables by size and by sample lookups. IndexFaults compares the tables listed in
 * kIndex with their expected counts and runs CheckRows on their rows. The other tests pass case
 * lists to FailedCases, which returns one line per mismatch, so an empty string means success and
 * a failure names the cases that went wrong.
 */
#include "decoder/enum/sflow/sflow.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::sflow {
namespace {

using namespace tablecheck;

// The third argument counts rows, or outer codes for a nested table, and the fourth counts inner
// rows. Flat tables leave the fourth at 0, which is what InnerRows returns for them.
const IndexEntry kIndex[] = {
    Full("AsPathSegmentType", AsPathSegmentType, 2),
    Full("CounterDataType", CounterDataType, 3, 48),
    Full("DiscardReasonCode", DiscardReasonCode, 23),
    Full("HeaderProto", HeaderProto, 17),
    Full("HostMachineType", HostMachineType, 13),
    Full("HostOsName", HostOsName, 13),
    Full("IfDirection", IfDirection, 5),
    Full("IfFmt", IfFmt, 3),
    Full("IfStatus", IfStatus, 2),
    Full("IPAddrType", IPAddrType, 3),
    Full("RuzuDataType", RuzuDataType, 2, 64),
    Full("SampleType", SampleType, 2, 7),
    Full("SourceIDType", SourceIDType, 4),
    Full("TCPPacketDir", TCPPacketDir, 3),
};

TEST(SflowIndexTest, EveryTableHoldsItsRowCount) {
  // IndexFaults sees only what is listed, so this count catches an entry dropped from the list.
  EXPECT_EQ(std::size(kIndex), 14u);
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

TEST(SflowTablesTest, CodesFindTheirOwnRowsOnly) {
  // Discard codes 16 and 255 must find nothing although 256 has a row: a lookup may not fall to a
  // neighbouring code.
  const CodeCase cases[] = {
      {"discard_16_absent", DiscardReasonCode, 16, std::nullopt},
      {"discard_255_absent", DiscardReasonCode, 255, std::nullopt},
      {"discard_256", DiscardReasonCode, 256, "Unknown"},
      {"discard_262", DiscardReasonCode, 262, "Packet Too Big"},
      {"header_0_absent", HeaderProto, 0, std::nullopt},
      {"header_17", HeaderProto, 17, "IEEE80211-AMSDU-Subframe"},
      {"header_18_absent", HeaderProto, 18, std::nullopt},
      {"machine_12", HostMachineType, 12, "S/390"},
      {"machine_13_absent", HostMachineType, 13, std::nullopt},
      {"source_3", SourceIDType, 3, "Logical Entity"},
      {"source_4_absent", SourceIDType, 4, std::nullopt},
      {"segment_0_absent", AsPathSegmentType, 0, std::nullopt},
      {"segment_2", AsPathSegmentType, 2, "Sequence"},
      {"tcp_received", TCPPacketDir, 1, "Ingress"},
      {"tcp_sent", TCPPacketDir, 2, "Egress"},
      {"status_down", IfStatus, 0, "Down"},
      {"status_up", IfStatus, 1, "Up"},
      {"address_ipv6", IPAddrType, 2, "IPv6"},
      {"iffmt_2", IfFmt, 2, "Multiple Destinations"},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

TEST(SflowTablesTest, HostOsNameHoldsFamilyAndName) {
  // The label is the system family and the detail its name: code 4 gives "Darwin" and "macOS". The
  // last case expects no row.
  const DetailCase cases[] = {
      {"os_0", HostOsName, 0, "Unknown", "Unknown"},  {"os_4", HostOsName, 4, "Darwin", "macOS"},
      {"os_5", HostOsName, 5, "SysV", "HP-UX"},       {"os_6", HostOsName, 6, "SysV", "AIX"},
      {"os_7", HostOsName, 7, "BSD", "DragonFly"},    {"os_10", HostOsName, 10, "BSD", "OpenBSD"},
      {"os_11", HostOsName, 11, "OSF/1", "OSF/1"},    {"os_12", HostOsName, 12, "SysV", "Solaris"},
      {"os_13_absent", HostOsName, 13, std::nullopt},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// A data format word is the enterprise in its upper 20 bits and the format
// in its lower 12.
TEST(SflowTablesTest, SampleTypeByDataFormatWord) {
  // 17613802 is 4300 * 4096 + 1002, so the shift gives outer code 4300 and the mask inner code
  // 1002. A missing outer code (4413) and a missing inner code under an existing outer one
  // (4300/1) both give kNone.
  const NestedCase cases[] = {
      {"format_1", SampleType, 0, 1, "ruzu_sample"},
      {"format_4", SampleType, 0, 4, "counter_sample_expanded"},
      {"format_5", SampleType, 0, 5, "discarded_packet"},
      {"word_17613802", SampleType, 17613802 >> 12, 17613802 & 0xFFF, "rtmetric"},  // 4300/1002
      {"format_6_absent", SampleType, 0, 6, kNone},
      {"enterprise_4300_format_1_absent", SampleType, 4300, 1, kNone},
      {"enterprise_4413_format_1_absent", SampleType, 4413, 1, kNone},
  };
  EXPECT_EQ(FailedCases(cases), "");
}

TEST(SflowTablesTest, RecordFormatTables) {
  const NestedCase cases[] = {
      {"ruzu_2201", RuzuDataType, 0, 2201, "http_request"},
      {"ruzu_2206", RuzuDataType, 0, 2206, "http_request"},
      {"ruzu_4413_1", RuzuDataType, 4413, 1, "bst_egress_queue"},
      {"counter_2204", CounterDataType, 0, 2204, "memcache_counters"},
      {"counter_2200", CounterDataType, 0, 2200, "memcached_counters"},
      {"counter_2205_absent", CounterDataType, 0, 2205, kNone},
      {"counter_2206", CounterDataType, 0, 2206, "app_workers"},
      {"counter_5703_1", CounterDataType, 5703, 1, "nvidia_gpu"},
  };
  EXPECT_EQ(FailedCases(cases), "");
  // Of the 64 inner rows that kIndex expects under 2 outer codes, this leaves 63 for enterprise 0.
  EXPECT_EQ(RuzuDataType.Inner(4413).size(), 1u);
}

}  // namespace
}  // namespace ostrel::decoder::enums::sflow
