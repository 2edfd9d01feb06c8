/*
 * Checks the tables of IETF protocols in three ways. An index fixes the row count of each listed
 * table, case lists look up single codes at the edges and gaps of their ranges, and the TCP flag
 * labels are rebuilt from their bits and compared row by row. The index and case lists go to
 * shared helpers whose returned text must be empty.
 */
#include "decoder/enum/ietf/ietf.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::ietf {
namespace {

using namespace tablecheck;

// A count is the number of rows, not the highest code plus one: CoapClass holds 4 rows and yet has
// none for code 1. TCPFlagsLabel needs 2^8 = 256 rows, one for each combination of eight flags,
// with 0 included.
const IndexEntry kIndex[] = {
    Full("BgpRouteValidState", BgpRouteValidState, 3),
    Full("CoapClass", CoapClass, 4),
    Full("CoapContentFormat", CoapContentFormat, 6),
    Full("CoapMsgType", CoapMsgType, 4),
    Full("CoapReqMethod", CoapReqMethod, 4),
    Full("CoapRespCode", CoapRespCode, 21),
    Full("Dscp", Dscp, 22),
    Full("Ecn", Ecn, 4),
    Full("FTPReplyCode", FTPReplyCode, 44),
    Full("IfMibIfAdminStatus", IfMibIfAdminStatus, 3),
    Full("IfMibIfConnectorPresent", IfMibIfConnectorPresent, 2),
    Full("IfMibIfOperStatus", IfMibIfOperStatus, 7),
    Full("IfMibIfPromiscuousMode", IfMibIfPromiscuousMode, 2),
    Full("IPForwarding", IPForwarding, 2),
    Full("IPPrec", IPPrec, 8),
    Full("Nfs3Status", Nfs3Status, 29),
    Full("Nfs4Status", Nfs4Status, 50),
    Full("NtpLeapInd", NtpLeapInd, 4),
    Full("NtpProtoMode", NtpProtoMode, 8),
    Full("NtpStratum", NtpStratum, 17),
    Full("RadiusIngressFilters", RadiusIngressFilters, 2),
    Full("RtcpXrConcealMethod", RtcpXrConcealMethod, 4),
    Full("RtcpXrIntervalMetric", RtcpXrIntervalMetric, 4),
    Full("SlpMsgType", SlpMsgType, 11),
    Full("SnmpV2TcTruthValue", SnmpV2TcTruthValue, 3),
    Full("SnmpV2TcTruthValueUnkFalse", SnmpV2TcTruthValueUnkFalse, 3),
    Full("TCPFlagsLabel", TCPFlagsLabel, 256),
    Full("TCPRtoAlgo", TCPRtoAlgo, 4),
    Full("TftpErrorCode", TftpErrorCode, 8),
    Full("TftpOpCode", TftpOpCode, 5),
    Full("VxlanGpeNextProto", VxlanGpeNextProto, 5),
    Full("X509Version", X509Version, 3),
};

TEST(IetfIndexTest, EveryTableHoldsItsRowCount) {
  // A table that is left out of the index would not be counted at all, so adding or removing an
  // entry has to be matched here.
  EXPECT_EQ(std::size(kIndex), 32u);
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

// Codes just outside a table must give no value instead of a nearby or default label, hence the
// pairs such as 4 and 5 for TCPRtoAlgo or 16 and 17 for NtpStratum. Several tables have no row for
// 0, so a zero field stays untranslated there.
TEST(IetfTablesTest, CodesFindTheirOwnRowsOnly) {
  // Some keys are not the raw wire value. CoAP response codes are class times 100 plus detail, so
  // 2.05 is looked up as 2 * 100 + 5 = 205. X509Version runs one behind its label, 2 being "v3".
  // The two truth value tables part at 0, which is "unknown" in one and "false" in the other. Flag
  // sums read as bits: 18 = 2 + 16 is SYN and ACK, 194 = 2 + 64 + 128 is SYN, ECE and CWR.
  const CodeCase cases[] = {
      {"flags_none", TCPFlagsLabel, 0, "none"},
      {"flags_syn_ack", TCPFlagsLabel, 18, "SYN-ACK"},
      {"flags_ece_cwr", TCPFlagsLabel, 194, "SYN-ECE-CWR"},
      {"flags_all", TCPFlagsLabel, 255, "FIN-SYN-RST-PSH-ACK-URG-ECE-CWR"},
      {"flags_ns_absent", TCPFlagsLabel, 256, std::nullopt},
      {"rto_0_absent", TCPRtoAlgo, 0, std::nullopt},
      {"rto_4", TCPRtoAlgo, 4, "Van Jacobson"},
      {"rto_5_absent", TCPRtoAlgo, 5, std::nullopt},
      {"forwarding_0_absent", IPForwarding, 0, std::nullopt},
      {"radius_0_absent", RadiusIngressFilters, 0, std::nullopt},
      {"vxlan_0", VxlanGpeNextProto, 0, "Reserved"},
      {"vxlan_5_absent", VxlanGpeNextProto, 5, std::nullopt},
      {"bgp_0_valid", BgpRouteValidState, 0, "Valid"},
      {"stratum_2", NtpStratum, 2, "Secondary Server"},
      {"stratum_15", NtpStratum, 15, "Secondary Server"},
      {"stratum_16", NtpStratum, 16, "Unsynchronized"},
      {"stratum_17_absent", NtpStratum, 17, std::nullopt},
      {"truth_0", SnmpV2TcTruthValue, 0, "unknown"},
      {"truth_3_absent", SnmpV2TcTruthValue, 3, std::nullopt},
      {"truth_unk_false_0", SnmpV2TcTruthValueUnkFalse, 0, "false"},
      {"truth_unk_false_3_absent", SnmpV2TcTruthValueUnkFalse, 3, std::nullopt},
      {"ifmib_promisc_0_absent", IfMibIfPromiscuousMode, 0, std::nullopt},
      {"ifmib_connector_1", IfMibIfConnectorPresent, 1, "True"},
      {"slp_8", SlpMsgType, 8, "DA Advertisement"},
      {"slp_12_absent", SlpMsgType, 12, std::nullopt},
      {"coap_format_0", CoapContentFormat, 0, "text/plain"},
      {"coap_class_1_absent", CoapClass, 1, std::nullopt},
      {"coap_resp_205", CoapRespCode, 205, "Content"},
      {"coap_resp_101_absent", CoapRespCode, 101, std::nullopt},
      {"interval_2", RtcpXrIntervalMetric, 2, "Cumulative Duration"},
      {"interval_3", RtcpXrIntervalMetric, 3, "Interval Duration"},
      {"ftp_202", FTPReplyCode, 202, "Command Not Implemented"},
      {"ftp_502", FTPReplyCode, 502, "Command Not Implemented"},
      {"ftp_332_full_stop", FTPReplyCode, 332, "Need Account for Login."},
      {"ftp_10068", FTPReplyCode, 10068, "Too Many Users"},
      {"x509_v3", X509Version, 2, "v3"},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// Every row of the flag table is the names of its set bits in ascending
// order.
TEST(IetfTablesTest, TcpFlagsLabelFollowsItsRule) {
  // The index in this array is the bit number, FIN being bit 0 and CWR bit 7, so the order of the
  // names must not change.
  constexpr std::string_view kNames[] = {"FIN", "SYN", "RST", "PSH", "ACK", "URG", "ECE", "CWR"};
  // Starts at 1 because the rule would give an empty text for 0, whose row reads "none" and is
  // covered by the case list above.
  for (uint64_t k = 1; k < 256; ++k) {
    std::string want;
    for (int bit = 0; bit < 8; ++bit) {
      // The shift binds tighter than the mask, so this tests one bit of k. For k = 18, bits 1 and
      // 4 pass and the text grows from "SYN" to "SYN-ACK".
      if ((k >> bit & 1) == 0) continue;
      // The dash goes in front of every name but the first, so a single flag carries none.
      if (!want.empty()) want += '-';
      want += kNames[bit];
    }
    // A missing row yields an empty optional, which differs from any text and fails here without a
    // separate check.
    EXPECT_EQ(TCPFlagsLabel.Lookup(k), want) << k;
  }
}

TEST(IetfTablesTest, DetailTablesGiveBothTexts) {
  // Dscp is keyed by the six-bit value, not by the whole octet: 46 is "EF", while 184 = 46 * 4,
  // the same value still in its place above the two ECN bits, must miss. Ecn 1 is ECT1 and 2 is
  // ECT0, an order that is easily swapped. Code 10008 has a different label in the two NFS tables
  // but the same detail, so neither table can stand in for the other.
  const DetailCase cases[] = {
      {"dscp_0", Dscp, 0, "DF", "Default Forwarding"},
      {"dscp_44", Dscp, 44, "Voice", "Voice Admit"},
      {"dscp_46", Dscp, 46, "EF", "Expedited Forwarding"},
      {"dscp_1_absent", Dscp, 1, std::nullopt, ""},
      {"dscp_2_absent", Dscp, 2, std::nullopt, ""},
      {"dscp_4_absent", Dscp, 4, std::nullopt, ""},
      {"dscp_42_absent", Dscp, 42, std::nullopt, ""},
      {"dscp_63_absent", Dscp, 63, std::nullopt, ""},
      {"dscp_184_absent", Dscp, 184, std::nullopt, ""},
      {"ecn_1_is_ect1", Ecn, 1, "ECT1", "ECN Capable Transport 1"},
      {"ecn_2_is_ect0", Ecn, 2, "ECT0", "ECN Capable Transport 0"},
      {"prec_0", IPPrec, 0, "Best Effort", "Best Effort"},
      {"prec_5", IPPrec, 5, "Voice", "Voice/CRITIC/ECP"},
      {"prec_8_absent", IPPrec, 8, std::nullopt, ""},
      {"nfs3_20", Nfs3Status, 20, "NFS3ERR_NOTDIR", "Not Directory."},
      {"nfs3_10008", Nfs3Status, 10008, "NFS3ERR_JUKEBOX", "Server Timed Out"},
      {"nfs3_10009_absent", Nfs3Status, 10009, std::nullopt, ""},
      {"nfs4_0", Nfs4Status, 0, "NFS4_OK", "OK"},
      {"nfs4_20", Nfs4Status, 20, "NFS4ERR_NOTDIR", "Not Directory."},
      {"nfs4_10008", Nfs4Status, 10008, "NFS4ERR_DELAY", "Server Timed Out"},
      {"nfs4_10031", Nfs4Status, 10031, "NFS4ERR_LEASE_MOVED", "Lease Moved"},
      {"nfs4_71_absent", Nfs4Status, 71, std::nullopt, ""},
      {"nfs4_10002_absent", Nfs4Status, 10002, std::nullopt, ""},
  };
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

}  // namespace
}  // namespace ostrel::decoder::enums::ietf
