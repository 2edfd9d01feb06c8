/*
 * Tests of the IANA lookup tables declared in iana.h, run against literal expectations and against
 * each other. kIndex pairs a table with its name and expected row count, and the index test hands
 * the whole list to the tablecheck helpers. The edge-case tests probe single codes in plain,
 * detail and nested tables, mostly at gaps, range ends and repeated labels. The invariant tests
 * walk the rows instead and check relations that a count or a single probe can't show, such as one
 * table repeating another. The tests share only constant tables, so they can run in any order.
 */
#include "decoder/enum/iana/iana.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "decoder/enum/table_check.h"

namespace ostrel::decoder::enums::iana {
namespace {

using namespace tablecheck;

// Every table of the package with the number of rows it is to hold. The
// pending ones hold the rows known so far; the rest come from the registries.
const IndexEntry kIndex[] = {
    Full("AaaCmdCode", AaaCmdCode, 204),
    Full("AddrFam", AddrFam, 47),
    Full("ArpHwType", ArpHwType, 41),
    Full("ArpOpCode", ArpOpCode, 26),
    // Filled from offline registry snapshots, whose sizes differ from the
    // counts of the original compilation (see REGISTRY_SOURCES.md).
    Full("Asn", Asn, 78853),
    Full("BgpCommunities", BgpCommunities, 1226),
    Full("Charset", Charset, 258),
    Full("CivicLocMethod", CivicLocMethod, 7),
    Full("CivicLocType", CivicLocType, 45),
    Full("Dhcp6MsgType", Dhcp6MsgType, 36),
    Full("Dhcp6OptionCode", Dhcp6OptionCode, 137),
    Full("Dhcp6StatusCode", Dhcp6StatusCode, 23),
    Full("DhcpDuid", DhcpDuid, 4),
    Full("DhcpMsgType", DhcpMsgType, 18),
    Full("DhcpOption", DhcpOption, 157),
    Full("DNSAfsDbLocType", DNSAfsDbLocType, 2),
    Full("DNSAmtRelayType", DNSAmtRelayType, 4),
    Full("DNSCertType", DNSCertType, 13),
    Full("DNSCertUsageType", DNSCertUsageType, 4),
    Full("DNSClass", DNSClass, 7),
    Full("DNSDhcidIDType", DNSDhcidIDType, 3),
    Full("DNSDSOTypeCode", DNSDSOTypeCode, 8),
    Full("DNSExtErrorCode", DNSExtErrorCode, 25),
    Full("DNSIpsecGwType", DNSIpsecGwType, 4),
    Full("DNSKeyAlgoType", DNSKeyAlgoType, 3),
    Full("DNSKeyProtoType", DNSKeyProtoType, 6),
    Full("DNSOpCode", DNSOpCode, 6),
    Full("DNSQR", DNSQR, 2),
    Full("DNSRCode", DNSRCode, 20),
    Full("DNSSecAlgo", DNSSecAlgo, 21),
    Full("DNSSecDigest", DNSSecDigest, 2),
    Full("DNSSmimeaCertMatchType", DNSSmimeaCertMatchType, 3),
    Full("DNSTransKeyMode", DNSTransKeyMode, 7),
    Full("DNSType", DNSType, 91),
    Full("HTTPStatusCode", HTTPStatusCode, 84),
    Full("Icmp4Code", Icmp4Code, 21, 64),
    Full("Icmp4Type", Icmp4Type, 42),
    Full("Icmp6Code", Icmp6Code, 27, 56),
    Full("Icmp6Type", Icmp6Type, 45),
    Full("IcmpExtEchoReplyState", IcmpExtEchoReplyState, 7),
    Full("IfType", IfType, 336),
    Full("IgmpType", IgmpType, 13),
    Full("IpfixAnonymSC", IpfixAnonymSC, 4),
    Full("IpfixAnonymTech", IpfixAnonymTech, 10),
    Full("IpfixBiflowDirection", IpfixBiflowDirection, 4),
    Full("IpfixClassEngineID", IpfixClassEngineID, 23),
    Full("IpfixDataLinkFrameType", IpfixDataLinkFrameType, 2),
    Full("IpfixFirewallEvent", IpfixFirewallEvent, 6),
    Full("IpfixRuzuDirection", IpfixRuzuDirection, 2),
    Full("IpfixRuzuEndReason", IpfixRuzuEndReason, 9),
    Full("IpfixRuzuEngineType", IpfixRuzuEngineType, 3),
    Full("IpfixFwdStatus", IpfixFwdStatus, 4),
    Full("IpfixFwdStatusReason", IpfixFwdStatusReason, 3, 23),
    Full("IpfixIeDataType", IpfixIeDataType, 23),
    Full("IpfixIeSemantic", IpfixIeSemantic, 9),
    Full("IpfixIeUnit", IpfixIeUnit, 16),
    Full("IpfixL2OverlayNetEncap", IpfixL2OverlayNetEncap, 3),
    Full("IpfixMibCapTimeSemantic", IpfixMibCapTimeSemantic, 5),
    Full("IpfixMplsLabelType", IpfixMplsLabelType, 6),
    Full("IpfixNatEventType", IpfixNatEventType, 19),
    Full("IpfixNatOrigAddrRealm", IpfixNatOrigAddrRealm, 2),
    Full("IpfixNatQuotaExceedEvent", IpfixNatQuotaExceedEvent, 6),
    Full("IpfixNatThreshExceedEvent", IpfixNatThreshExceedEvent, 6),
    Full("IpfixNatType", IpfixNatType, 7),
    Full("IpfixObservPointType", IpfixObservPointType, 3),
    Full("IpfixSamplingAlgorithm", IpfixSamplingAlgorithm, 3),
    Full("IpfixValueDistMethod", IpfixValueDistMethod, 8),
    Full("IPProto", IPProto, 146),
    Full("IPVer", IPVer, 3),
    Full("Llc", Llc, 12),
    Full("MCastV6AddrScope", MCastV6AddrScope, 7),
    Full("MobilityAccessTechType", MobilityAccessTechType, 14),
    Full("MplsLabelType", MplsLabelType, 6),
    Full("MplsPwireType", MplsPwireType, 32),
    Full("MptcpOptSubType", MptcpOptSubType, 10),
    Full("MptcpRstReasonCode", MptcpRstReasonCode, 7),
    Full("NtpExtFieldType", NtpExtFieldType, 35),
    Full("Pen", Pen, 2375),
    Full("PppAtcpConfigOptionType", PppAtcpConfigOptionType, 7),
    Full("PppAuthAlgo", PppAuthAlgo, 6),
    Full("PppBanyanVinesConfigOptionType", PppBanyanVinesConfigOptionType, 4),
    Full("PppBridgingConfigOptionType", PppBridgingConfigOptionType, 10),
    Full("PppBridgingMacType", PppBridgingMacType, 6),
    Full("PppBridgingSpanTree", PppBridgingSpanTree, 5),
    Full("PppCcpConfigOptionType", PppCcpConfigOptionType, 14),
    Full("PppDllProto", PppDllProto, 133),
    Full("PppEcpConfigOptionType", PppEcpConfigOptionType, 4),
    Full("PppIpcpConfigOptionType", PppIpcpConfigOptionType, 8),
    Full("PppIPv6cpConfigOption", PppIPv6cpConfigOption, 2),
    Full("PppIpxcpConfigOption", PppIpxcpConfigOption, 6),
    Full("PppLcpCallbackOper", PppLcpCallbackOper, 6),
    Full("PppLcpConfigOptionType", PppLcpConfigOptionType, 30),
    Full("PppLcpFcsAlt", PppLcpFcsAlt, 3),
    Full("PppLcpIpcp", PppLcpIpcp, 16),
    Full("PppMLinkEndpointDiscriminator", PppMLinkEndpointDiscriminator, 7),
    Full("PppNbfcpConfigOption", PppNbfcpConfigOption, 4),
    Full("PppoeCode", PppoeCode, 11),
    Full("PppoeVersion", PppoeVersion, 2),
    Full("PppOsinlcpConfigOptionType", PppOsinlcpConfigOptionType, 1),
    Full("PppSdcpConfigOption", PppSdcpConfigOption, 9),
    Full("PppVendorOuiOption", PppVendorOuiOption, 4),
    Full("RadiusAcctAuthentic", RadiusAcctAuthentic, 4),
    Full("RadiusAcctStatus", RadiusAcctStatus, 12),
    Full("RadiusAcctTermCause", RadiusAcctTermCause, 23),
    Full("RadiusArapZoneAccess", RadiusArapZoneAccess, 4),
    Full("RadiusAttrType", RadiusAttrType, 192),
    Full("RadiusFramedCompress", RadiusFramedCompress, 4),
    Full("RadiusFramedMgmtProto", RadiusFramedMgmtProto, 8),
    Full("RadiusFramedProto", RadiusFramedProto, 7),
    Full("RadiusFramedRouting", RadiusFramedRouting, 4),
    Full("RadiusMgmtTransProtect", RadiusMgmtTransProtect, 3),
    Full("RadiusNasPortType", RadiusNasPortType, 44),
    Full("RadiusPacketType", RadiusPacketType, 38),
    Full("RadiusPrompt", RadiusPrompt, 2),
    Full("RadiusReqLocInfo", RadiusReqLocInfo, 6),
    Full("RadiusSvcType", RadiusSvcType, 19),
    Full("RadiusTermAction", RadiusTermAction, 2),
    Full("RadiusTunnelMediumType", RadiusTunnelMediumType, 15),
    Full("RadiusTunnelType", RadiusTunnelType, 13),
    Full("RtcpCntrlPktType", RtcpCntrlPktType, 20),
    Full("RtcpXrBlockType", RtcpXrBlockType, 36),
    Full("RtpPayloadType", RtpPayloadType, 32),
    Full("RtpSdesItemType", RtpSdesItemType, 16),
    Full("Rtsp1StatusCode", Rtsp1StatusCode, 45),
    Full("Rtsp2StatusCode", Rtsp2StatusCode, 49),
    Full("RtspStatusCode", RtspStatusCode, 52),
    Full("SelectorAlgorithm", SelectorAlgorithm, 9),
    Full("ServiceNames", ServiceNames, 11749),
    Full("SipMethod", SipMethod, 14),
    Full("SipObservType", SipObservType, 4),
    Full("SipRespCode", SipRespCode, 73),
    Full("TCPOpts", TCPOpts, 81),
    Full("TLSAlerts", TLSAlerts, 34),
    Full("TLSAuthDataFormat", TLSAuthDataFormat, 7),
    Full("TLSCipherSuites", TLSCipherSuites, 350),
    Full("TLSClientCertType", TLSClientCertType, 13),
    Full("TLSCompressMethod", TLSCompressMethod, 3),
    Full("TLSContentType", TLSContentType, 6),
    Full("TLSECCurveTypes", TLSECCurveTypes, 3),
    Full("TLSECPointFormats", TLSECPointFormats, 3),
    Full("TLSHandshakeType", TLSHandshakeType, 22),
    Full("TLSHashAlgo", TLSHashAlgo, 9),
    Full("TLSHBModes", TLSHBModes, 3),
    Full("TLSHBMsgType", TLSHBMsgType, 3),
    Full("TLSPskKeyExchMode", TLSPskKeyExchMode, 2),
    Full("TLSSignAlgo", TLSSignAlgo, 8),
    Full("TLSSignScheme", TLSSignScheme, 34),
    Full("TLSSuppDataType", TLSSuppDataType, 2),
    Full("TLSSupportedGroups", TLSSupportedGroups, 49),
    Full("TLSUserMappingType", TLSUserMappingType, 1),
    Full("TunnelType", TunnelType, 20),
};

// Guards against rows being lost or added when a table is edited or regenerated. The counts say
// nothing about the labels, which the other tests cover in part. Whoever changes the number of
// rows in a table has to change its entry in kIndex as well.
TEST(IanaIndexTest, EveryTableHoldsItsRowCount) {
  // Pins the length of the list itself, so that an entry dropped from kIndex is noticed even
  // though the remaining entries still agree with their tables. A new table needs both its entry
  // and a higher number here.
  EXPECT_EQ(std::size(kIndex), 151u);
  // The faults come back as text and the empty text means none, so one assertion covers the whole
  // list and a failure prints what was found.
  EXPECT_EQ(tablecheck::IndexFaults(kIndex), "");
}

// Probes codes at which a table is easy to get wrong: the last code of a run and the one after it,
// holes inside a run, zero, and values wider than the protocol field. IpfixRuzuEndReason, for
// instance, has 9 rows and is asked for 9, which must give "RTT", and for 10 and 0, which must
// give nothing.
TEST(IanaCodeTableTest, EdgeCases) {
  // kNone stands for a code without a row, which is not the same as a row labelled "Reserved",
  // "Unassigned" or "Unused". HTTP 427 must read "Unassigned" while 418 must be absent. Some
  // expected labels end in a space, such as the one for HTTP 300, so trimming these strings
  // changes what is expected. Shifts and masks show how a code is cut from its field: 0x4064 >> 14
  // is 1, "Deterministic", and 0x000E & 3 is 2, "Exporter-Collector Pair".
  const CodeCase cases[] = {
      {"IPVer", IPVer, 7, "TP/IX"},
      {"IPVer", IPVer, 5, kNone},
      {"TCPOpts", TCPOpts, 0, "End of Option List"},
      {"TCPOpts", TCPOpts, 25, "Unassigned"},
      {"TCPOpts", TCPOpts, 31, "Reserved (31)"},
      {"TCPOpts", TCPOpts, 33, "Reserved (33)"},
      {"TCPOpts", TCPOpts, 34, "TCP Fast Open Cookie"},
      {"TCPOpts", TCPOpts, 35, "Reserved (35)"},
      {"TCPOpts", TCPOpts, 69, "Encryption Negotiation"},
      {"TCPOpts", TCPOpts, 70, "Reserved (70)"},
      {"TCPOpts", TCPOpts, 78, "Reserved (78)"},
      {"TCPOpts", TCPOpts, 79, kNone},
      {"TCPOpts", TCPOpts, 252, kNone},
      {"TCPOpts", TCPOpts, 253, "Experiment 1"},
      {"TCPOpts", TCPOpts, 254, "Experiment 2"},
      {"TCPOpts", TCPOpts, 255, kNone},
      {"MptcpOptSubType", MptcpOptSubType, 9, kNone},
      {"MptcpOptSubType", MptcpOptSubType, 15, "Reserved"},
      {"MCastV6AddrScope", MCastV6AddrScope, 0, kNone},
      {"MCastV6AddrScope", MCastV6AddrScope, 8, "Organization-Local"},
      {"MCastV6AddrScope", MCastV6AddrScope, 14, "Global"},
      {"MCastV6AddrScope", MCastV6AddrScope, 15, kNone},
      {"Icmp4Type", Icmp4Type, 3, "Destination Unreachable"},
      {"Icmp4Type", Icmp4Type, 1, kNone},
      {"Icmp4Type", Icmp4Type, 19, "Reserved (Security)"},
      {"Icmp4Type", Icmp4Type, 20, "Reserved (Robustness Experiment)"},
      {"Icmp4Type", Icmp4Type, 29, "Reserved (Robustness Experiment)"},
      {"Icmp4Type", Icmp4Type, 39, kNone},
      {"Icmp4Type", Icmp4Type, 254, "RFC3692-style Experiment 2"},
      {"Icmp4Type", Icmp4Type, 255, kNone},
      {"Icmp6Type", Icmp6Type, 100, "Private Experimentation"},
      {"Icmp6Type", Icmp6Type, 201, "Private Experimentation"},
      {"Icmp6Type", Icmp6Type, 143, "Multicast Listener Report v2"},
      {"Icmp6Type", Icmp6Type, 5, kNone},
      {"Icmp6Type", Icmp6Type, 255, "Reserved for ICMPv6 Informational"},
      {"IgmpType", IgmpType, 0x22, "IGMPv3 Membership Report"},
      {"IgmpType", IgmpType, 16, kNone},
      {"IpfixRuzuEndReason", IpfixRuzuEndReason, 9, "RTT"},
      {"IpfixRuzuEndReason", IpfixRuzuEndReason, 10, kNone},
      {"IpfixRuzuEndReason", IpfixRuzuEndReason, 0, kNone},
      // NetRuzu v5 sampling field 0x4064: the algorithm is its top two bits.
      {"IpfixSamplingAlgorithm", IpfixSamplingAlgorithm, 0x4064 >> 14, "Deterministic"},
      {"IpfixSamplingAlgorithm", IpfixSamplingAlgorithm, 0x8000 >> 14, "Random"},
      {"IpfixSamplingAlgorithm", IpfixSamplingAlgorithm, 0, "Unsampled"},
      {"IpfixSamplingAlgorithm", IpfixSamplingAlgorithm, 0xC000 >> 14, kNone},
      {"IpfixRuzuEngineType", IpfixRuzuEngineType, 0, "RP"},
      {"IpfixRuzuEngineType", IpfixRuzuEngineType, 2, "PFC/DFC"},
      {"IpfixRuzuEngineType", IpfixRuzuEngineType, 3, kNone},
      {"IpfixFwdStatus", IpfixFwdStatus, 0x05 >> 6, "Unknown"},
      {"IpfixFwdStatus", IpfixFwdStatus, 0xC3 >> 6, "Consumed"},
      {"IpfixFwdStatus", IpfixFwdStatus, 4, kNone},
      {"IpfixAnonymSC", IpfixAnonymSC, 0x000E & 3, "Exporter-Collector Pair"},
      {"IpfixAnonymSC", IpfixAnonymSC, 0x0003 & 3, "Stable"},
      {"IpfixL2OverlayNetEncap", IpfixL2OverlayNetEncap, 0, "Reserved"},
      {"IpfixL2OverlayNetEncap", IpfixL2OverlayNetEncap, 1, "VxLAN"},
      {"IpfixL2OverlayNetEncap", IpfixL2OverlayNetEncap, 2, "NVGRE"},
      {"IpfixL2OverlayNetEncap", IpfixL2OverlayNetEncap, 3, kNone},
      {"IpfixClassEngineID", IpfixClassEngineID, 13, "PANA-L7"},
      {"IpfixClassEngineID", IpfixClassEngineID, 20, "PANA-L7-PEN"},
      {"IpfixClassEngineID", IpfixClassEngineID, 5, "Reserved"},
      {"IpfixClassEngineID", IpfixClassEngineID, 9, "Reserved"},
      {"IpfixClassEngineID", IpfixClassEngineID, 17, "Reserved"},
      {"IpfixClassEngineID", IpfixClassEngineID, 22, "ntop nDPI"},
      {"IpfixClassEngineID", IpfixClassEngineID, 23, kNone},
      {"IpfixNatType", IpfixNatType, 4, "IPv4 to IPv4 (no NAT)"},
      {"IpfixNatQuotaExceedEvent", IpfixNatQuotaExceedEvent, 1, "Max. Session Entries"},
      {"IpfixNatOrigAddrRealm", IpfixNatOrigAddrRealm, 0, kNone},
      {"MplsPwireType", MplsPwireType, 32767, "Wildcard"},
      {"MplsPwireType", MplsPwireType, 0, kNone},
      {"MplsPwireType", MplsPwireType, 32, kNone},
      {"MplsLabelType", MplsLabelType, 6, kNone},
      {"IpfixMplsLabelType", IpfixMplsLabelType, 6, kNone},
      {"DNSType", DNSType, 28, "AAAA"},
      {"DNSType", DNSType, 53, "SMIMEA"},
      {"DNSType", DNSType, 63, "ZONEMD"},
      {"DNSType", DNSType, 255, "ANY"},
      {"DNSType", DNSType, 260, "AMTRELAY"},
      {"DNSType", DNSType, 32769, "DLV"},
      {"DNSType", DNSType, 65281, "WINS"},
      {"DNSType", DNSType, 65282, "WINS-R"},
      {"DNSType", DNSType, 65422, "XPF"},
      {"DNSType", DNSType, 65535, "Reserved"},
      {"DNSType", DNSType, 0, kNone},
      {"DNSType", DNSType, 54, kNone},
      {"DNSType", DNSType, 64, kNone},
      {"DNSType", DNSType, 65534, kNone},
      {"DNSType", DNSType, 65536, kNone},
      {"DNSClass", DNSClass, 0, "Reserved"},
      {"DNSClass", DNSClass, 65535, "Reserved"},
      {"DNSClass", DNSClass, 254, "NONE"},
      {"DNSClass", DNSClass, 2, kNone},
      {"DNSRCode", DNSRCode, 16, "BADVERS"},
      {"DNSRCode", DNSRCode, 23, "BADCOOKIE"},
      {"DNSRCode", DNSRCode, 12, kNone},
      {"DNSRCode", DNSRCode, 15, kNone},
      {"DNSRCode", DNSRCode, 24, kNone},
      {"DNSOpCode", DNSOpCode, 6, "DSO"},
      {"DNSOpCode", DNSOpCode, 3, kNone},
      {"DNSSecAlgo", DNSSecAlgo, 4, "Reserved"},
      {"DNSSecAlgo", DNSSecAlgo, 255, "Reserved"},
      {"DNSSecAlgo", DNSSecAlgo, 252, "Reserved for Indirect Keys"},
      {"DNSSecAlgo", DNSSecAlgo, 17, kNone},
      {"DNSSecAlgo", DNSSecAlgo, 251, kNone},
      {"DNSSecDigest", DNSSecDigest, 1, "SHA-256"},
      {"DNSSecDigest", DNSSecDigest, 2, kNone},
      {"DNSDSOTypeCode", DNSDSOTypeCode, 64, "SUBSCRIBE"},
      {"DNSDSOTypeCode", DNSDSOTypeCode, 4, kNone},
      {"DNSTransKeyMode", DNSTransKeyMode, 3, "GSS-API Negotiatio"},
      {"DNSTransKeyMode", DNSTransKeyMode, 6, kNone},
      {"DNSAfsDbLocType", DNSAfsDbLocType, 0, kNone},
      {"DNSAmtRelayType", DNSAmtRelayType, 0, "Empty"},
      {"DhcpMsgType", DhcpMsgType, 18, "DHCPTLS"},
      {"DhcpMsgType", DhcpMsgType, 0, kNone},
      {"DhcpMsgType", DhcpMsgType, 19, kNone},
      {"Dhcp6MsgType", Dhcp6MsgType, 0, "Reserved"},
      {"Dhcp6MsgType", Dhcp6MsgType, 35, "CONTACT"},
      {"Dhcp6MsgType", Dhcp6MsgType, 36, kNone},
      {"Dhcp6StatusCode", Dhcp6StatusCode, 22, "ExcessiveTimeSkew"},
      {"Dhcp6StatusCode", Dhcp6StatusCode, 23, kNone},
      {"DhcpDuid", DhcpDuid, 0, kNone},
      {"DhcpDuid", DhcpDuid, 5, kNone},
      {"TLSSupportedGroups", TLSSupportedGroups, 0, "Reserved"},
      {"TLSSupportedGroups", TLSSupportedGroups, 0xFF01, "arbitrary_explicit_prime_curves"},
      {"TLSSupportedGroups", TLSSupportedGroups, 0x0A0A, kNone},
      {"TLSClientCertType", TLSClientCertType, 0, "unassigned"},
      {"TLSHashAlgo", TLSHashAlgo, 7, "Reserved"},
      {"TLSHBModes", TLSHBModes, 0, "Reserved"},
      {"TLSHBMsgType", TLSHBMsgType, 0, "Reserved"},
      {"TLSSignAlgo", TLSSignAlgo, 4, kNone},
      {"TLSSignAlgo", TLSSignAlgo, 6, kNone},
      {"TLSSignAlgo", TLSSignAlgo, 64, "GOST R 34.10-2012 256-bit"},
      {"TLSContentType", TLSContentType, 19, kNone},
      {"TLSContentType", TLSContentType, 26, kNone},
      {"TLSHandshakeType", TLSHandshakeType, 7, kNone},
      {"TLSHandshakeType", TLSHandshakeType, 254, "message_hash"},
      {"TLSSuppDataType", TLSSuppDataType, 16386, "authz_data"},
      {"TLSSuppDataType", TLSSuppDataType, 1, kNone},
      {"TLSSignScheme", TLSSignScheme, 0x081C, "ecdsa_brainpoolP512r1tls13_sha512"},
      {"RtpPayloadType", RtpPayloadType, 0, "PCMU"},
      {"RtpPayloadType", RtpPayloadType, 5, "DVI4"},
      {"RtpPayloadType", RtpPayloadType, 17, "DVI4"},
      {"RtpPayloadType", RtpPayloadType, 72, "Reserved"},
      {"RtpPayloadType", RtpPayloadType, 20, kNone},
      {"RtpPayloadType", RtpPayloadType, 96, kNone},
      {"RtpPayloadType", RtpPayloadType, 128, kNone},
      {"RtcpCntrlPktType", RtcpCntrlPktType, 0, "Reserved"},
      {"RtcpCntrlPktType", RtcpCntrlPktType, 255, "Reserved"},
      {"RtcpCntrlPktType", RtcpCntrlPktType, 196, kNone},
      {"RtcpXrBlockType", RtcpXrBlockType, 0, kNone},
      {"RtcpXrBlockType", RtcpXrBlockType, 10, "Post-repair Loss RLE"},
      {"RtcpXrBlockType", RtcpXrBlockType, 33, "Post-Repair Loss Count Metrics"},
      {"RtcpXrBlockType", RtcpXrBlockType, 255, "Reserved"},
      {"SipMethod", SipMethod, 5, "INVITE"},
      {"SipMethod", SipMethod, 0, kNone},
      {"SipMethod", SipMethod, 15, kNone},
      {"SipRespCode", SipRespCode, 406, "Not Acceptable"},
      {"SipRespCode", SipRespCode, 606, "Not Acceptable"},
      {"SipRespCode", SipRespCode, 504, "Server Time-out"},
      {"SipRespCode", SipRespCode, 608, kNone},
      {"HTTPStatusCode", HTTPStatusCode, 300, "Multiple Choices "},
      {"HTTPStatusCode", HTTPStatusCode, 303, "See Other "},
      {"HTTPStatusCode", HTTPStatusCode, 304, "Not Modified "},
      {"HTTPStatusCode", HTTPStatusCode, 305, "Use Proxy "},
      {"HTTPStatusCode", HTTPStatusCode, 306, "Unused"},
      {"HTTPStatusCode", HTTPStatusCode, 427, "Unassigned"},
      {"HTTPStatusCode", HTTPStatusCode, 509, "Unassigned"},
      {"HTTPStatusCode", HTTPStatusCode, 520, "Unknown Error"},
      {"HTTPStatusCode", HTTPStatusCode, 418, kNone},
      {"HTTPStatusCode", HTTPStatusCode, 599, kNone},
      {"Rtsp1StatusCode", Rtsp1StatusCode, 411, "Length Required"},
      {"Rtsp2StatusCode", Rtsp2StatusCode, 411, kNone},
      {"RtspStatusCode", RtspStatusCode, 411, kNone},
      {"Rtsp1StatusCode", Rtsp1StatusCode, 302, "Moved Temporarily"},
      {"Rtsp2StatusCode", Rtsp2StatusCode, 302, "Found"},
      {"RtspStatusCode", RtspStatusCode, 302, "Found"},
      {"NtpExtFieldType", NtpExtFieldType, 0x0002, "No-Operation Request"},
      {"NtpExtFieldType", NtpExtFieldType, 0xC002, "No-Operation Error Response"},
      {"NtpExtFieldType", NtpExtFieldType, 0x4002, kNone},
      {"NtpExtFieldType", NtpExtFieldType, 0x0001, kNone},
      {"RadiusPacketType", RadiusPacketType, 27, "NAS-Reboot-Response "},
      {"RadiusPacketType", RadiusPacketType, 50, "IP-Address-Allocate "},
      {"RadiusPacketType", RadiusPacketType, 28, "Reserved"},
      {"RadiusPacketType", RadiusPacketType, 254, "Reserved"},
      {"RadiusPacketType", RadiusPacketType, 255, "Reserved"},
      {"RadiusPacketType", RadiusPacketType, 257, kNone},
      {"RadiusNasPortType", RadiusNasPortType, 0, "Async"},
      {"RadiusSvcType", RadiusSvcType, 0, kNone},
      {"RadiusAcctStatus", RadiusAcctStatus, 0, kNone},
      {"RadiusAcctStatus", RadiusAcctStatus, 4, kNone},
      {"RadiusAcctStatus", RadiusAcctStatus, 6, kNone},
      {"RadiusReqLocInfo", RadiusReqLocInfo, 32, "NONE"},
      {"RadiusReqLocInfo", RadiusReqLocInfo, 3, kNone},
      {"PppoeCode", PppoeCode, 0, "PPP Session"},
      {"PppoeCode", PppoeCode, 0x09, "Initiation"},
      {"PppoeCode", PppoeCode, 0x65, "Session-Confirmation"},
      {"PppoeCode", PppoeCode, 0x01, kNone},
      {"PppoeCode", PppoeCode, 0x08, kNone},
      {"PppoeVersion", PppoeVersion, 1, "PPPoE"},
      {"PppoeVersion", PppoeVersion, 0, kNone},
      {"PppLcpConfigOptionType", PppLcpConfigOptionType, 4, "Quality-Protocol"},
      {"PppLcpConfigOptionType", PppLcpConfigOptionType, 6, "Quality-Protocol"},
      {"PppLcpFcsAlt", PppLcpFcsAlt, 3, kNone},
      {"PppCcpConfigOptionType", PppCcpConfigOptionType, 0, "OUI"},
      {"PppCcpConfigOptionType", PppCcpConfigOptionType, 4, kNone},
      {"PppCcpConfigOptionType", PppCcpConfigOptionType, 15, kNone},
      {"IfType", IfType, 0, "Unknown"},
      {"IfType", IfType, 6, "Ethernet CSMA/CD"},
      {"IfType", IfType, 24, "Software Loopback"},
      {"IfType", IfType, 71, "802.11 (Wi-Fi)"},
      {"IfType", IfType, 215, "6to4"},
      {"IfType", IfType, 273, kNone},
      {"IfType", IfType, 276, kNone},
      {"IfType", IfType, 304, kNone},
      {"IfType", IfType, 4116, kNone},
      {"IfType", IfType, 4406, "DMTF Reserved"},
      {"IfType", IfType, 4407, kNone},
      {"IfType", IfType, 32768, "Vendor Reserved"},
      {"IfType", IfType, 32769, kNone},
      {"TunnelType", TunnelType, 11, "6to4"},
      {"ArpHwType", ArpHwType, 16, "ATM"},
      {"ArpHwType", ArpHwType, 19, "ATM"},
      {"ArpHwType", ArpHwType, 21, "ATM"},
      {"ArpHwType", ArpHwType, 0, "Reserved"},
      {"ArpHwType", ArpHwType, 65535, "Reserved"},
      {"ArpHwType", ArpHwType, 38, kNone},
      {"ArpHwType", ArpHwType, 255, kNone},
      {"ArpOpCode", ArpOpCode, 1, "REQUEST"},
      {"ArpOpCode", ArpOpCode, 2, "REPLY"},
      {"ArpOpCode", ArpOpCode, 26, kNone},
      {"Llc", Llc, 0xAA, "SNAP"},
      {"Llc", Llc, 0x42, kNone},
      {"AddrFam", AddrFam, 1, "IPv4"},
      {"AddrFam", AddrFam, 16388, "BGP-LS"},
      {"AddrFam", AddrFam, 32, kNone},
      {"AddrFam", AddrFam, 65535, kNone},
      {"CivicLocMethod", CivicLocMethod, 0, "GPS"},
      {"CivicLocMethod", CivicLocMethod, 6, "802.11"},
      {"CivicLocMethod", CivicLocMethod, 7, kNone},
      {"CivicLocType", CivicLocType, 0, kNone},
      {"CivicLocType", CivicLocType, 7, "bus"},
      {"CivicLocType", CivicLocType, 8, "bicycle"},
      {"CivicLocType", CivicLocType, 23, "other"},
      {"CivicLocType", CivicLocType, 42, "unknown"},
      {"CivicLocType", CivicLocType, 46, kNone},
  };
  // The name that opens each case is there for the report, since a single assertion stands for the
  // whole array.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// Checks label and detail together, because the two may be equal (protocol 7, "CBT" twice), differ
// only in case (253, "experimental" and "Experimental") or be worded differently (61).
TEST(IanaDetailTableTest, EdgeCases) {
  // A case that expects kNone gives no detail, as there is no row to take one from. Protocol 262
  // is a probe for narrowing: cut to eight bits it would become 6 and wrongly find TCP. The pairs
  // 142/143 and 252/253 mark the two ends of the gap before the last three rows.
  const DetailCase cases[] = {
      {"IPProto", IPProto, 6, "TCP", "Transmission Control Protocol (TCP)"},
      {"IPProto", IPProto, 7, "CBT", "CBT"},
      {"IPProto", IPProto, 94, "IPIP", "IP-in-IP Encapsulation Protocol (IP-IP)"},
      {"IPProto", IPProto, 61, "Host Internal", "Host Internal Protocol"},
      {"IPProto", IPProto, 142, "ROHC", "Robust Header Compression (ROHC)"},
      {"IPProto", IPProto, 253, "experimental", "Experimental"},
      {"IPProto", IPProto, 254, "experimental", "Experimental"},
      {"IPProto", IPProto, 255, "Reserved", "Reserved"},
      {"IPProto", IPProto, 143, kNone},
      {"IPProto", IPProto, 252, kNone},
      {"IPProto", IPProto, 256, kNone},
      {"IPProto", IPProto, 262, kNone},
      {"IpfixIeDataType", IpfixIeDataType, 3, "unsigned32", "Unsigned 32-bit"},
      {"IpfixIeDataType", IpfixIeDataType, 23, kNone},
      {"IpfixIeSemantic", IpfixIeSemantic, 8, "snmpGauge", "SNMP Gauge"},
      {"IpfixIeUnit", IpfixIeUnit, 2, "bytes", "Bytes"},
      {"IpfixIeUnit", IpfixIeUnit, 9, "4octetwords", "4-Byte Words"},
      {"IpfixIeUnit", IpfixIeUnit, 16, kNone},
  };
  // As with the plain tables, an empty text means that no case failed.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
}

// Checks lookups by two keys, where a miss can come from the outer key, as with ICMP type 256, or
// from the inner key alone, as with code 1 under ICMP type 9.
TEST(IanaNestedTableTest, EdgeCases) {
  // The combined values are kept whole and split in place, so that the split is tested along with
  // the table. 772 is 3 * 256 + 4, hence type 3 and code 4; 35583 is 138 * 256 + 255, hence type
  // 138 and code 255. For forwarding status, 0x8F gives status 2 and reason 15. The last case
  // passes the unsplit octet 0x42, which is 66 and so above the largest six-bit reason, 63; it
  // must find nothing rather than be masked down to reason 2.
  const NestedCase cases[] = {
      // ICMP type-and-code values split into type (value >> 8) and code.
      {"Icmp4Code", Icmp4Code, 772 >> 8, 772 & 0xFF, "Don't Fragment Set"},
      {"Icmp4Code", Icmp4Code, 2048 >> 8, 2048 & 0xFF, "No Code"},
      {"Icmp4Code", Icmp4Code, 2320 >> 8, 2320 & 0xFF, "Does Not Route Common Traffic"},
      {"Icmp4Code", Icmp4Code, 9, 1, kNone},
      {"Icmp4Code", Icmp4Code, 4864 >> 8, 4864 & 0xFF, kNone},  // type 19 names no code
      {"Icmp4Code", Icmp4Code, 43, 4, "Multiple Interfaces Satisfy Query"},
      {"Icmp4Code", Icmp4Code, 256, 0, kNone},
      {"Icmp6Code", Icmp6Code, 768 >> 8, 768 & 0xFF, "Hop Limit Exceeded in Transit"},
      {"Icmp6Code", Icmp6Code, 32768 >> 8, 32768 & 0xFF, "No Code"},
      {"Icmp6Code", Icmp6Code, 35583 >> 8, 35583 & 0xFF, "Sequence Number Reset"},
      {"Icmp6Code", Icmp6Code, 137, 0, "No Code"},
      {"Icmp6Code", Icmp6Code, 143, 0, kNone},
      {"Icmp6Code", Icmp6Code, 138, 2, kNone},
      // Forwarding status octets split into status (>> 6) and reason (& 63).
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0x42 >> 6, 0x42 & 63, "Not Fragmented"},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0xC3 >> 6, 0xC3 & 63, "For Us"},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0x8F >> 6, 0x8F & 63, "Hardware"},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0x8D >> 6, 0x8D & 63, "For Us"},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0x90 >> 6, 0x90 & 63, kNone},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 0x05 >> 6, 0x05 & 63, kNone},
      {"IpfixFwdStatusReason", IpfixFwdStatusReason, 2, 0x42, kNone},  // whole octet as reason
  };
  // Covers the single pairs only; the two checks that follow look at the whole set of codes under
  // one type.
  EXPECT_EQ(tablecheck::FailedCases(cases), "");
  // The case for type 19 shows only that code 0 is missing there. This shows that the type has no
  // codes at all, and that asking for the inner rows of such a type yields an empty result that
  // callers can use like any other.
  EXPECT_TRUE(Icmp4Code.Inner(19).empty());
  // The counterpart with rows: Destination Unreachable, type 3, has 16 codes. A code filed under
  // the wrong type changes this number even if the total for the table stays the same.
  EXPECT_EQ(Icmp4Code.Inner(3).size(), 16u);
}

// Keeps two separately listed tables in step. A change to a RADIUS packet code has to be made in
// the Diameter table too, or this test fails at that code.
TEST(IanaInvariantTest, DiameterCodesBelow256AreTheRadiusPacketCodes) {
  // The bound is inclusive, so 255 is compared as well. The counter is wider than the eight bits
  // the codes need; an 8-bit counter would wrap from 255 to 0 and the loop would not end.
  for (uint64_t code = 0; code <= 255; ++code) {
    // Compares the lookup results and not the rows, so a code that only one of the tables holds
    // fails just as a differing label does. The match is exact: the RADIUS label for 27 ends in a
    // space, and the Diameter label has to end in it too. The code is streamed because the loop
    // gives no other hint of which one failed.
    EXPECT_EQ(AaaCmdCode.Lookup(code), RadiusPacketType.Lookup(code)) << code;
  }
}

// Covers the tables that iana.h describes as having the same rows as another one. They are
// separate objects, so a row changed in one of them does not reach the other by itself.
TEST(IanaInvariantTest, TablesStatedToBeCopiesHoldTheSameRows) {
  // Holds references, so a pair compares the tables themselves and not copies of them.
  struct Pair {
    const char* name;
    const CodeTable& a;
    const CodeTable& b;
  };
  // Another table meant to repeat an existing one gets its line here; the checks below need no
  // change for it.
  const Pair pairs[] = {
      {"MplsLabelType", MplsLabelType, IpfixMplsLabelType},
      {"PppVendorOuiOption", PppVendorOuiOption, PppNbfcpConfigOption},
  };
  for (const Pair& p : pairs) {
    // Has to come before the row loop and has to be an ASSERT: the loop takes its bound from the
    // first table and uses the same index on the second, which would be read past its end if it
    // were shorter. A mismatch leaves the whole test, so later pairs are then not compared.
    ASSERT_EQ(p.a.size(), p.b.size()) << p.name;
    // Walks both tables by position, so the rows must agree in order as well as in content.
    for (size_t i = 0; i < p.a.size(); ++i) {
      // These are EXPECTs, so one run reports the differing rows of a pair together and not just
      // the first.
      EXPECT_EQ(p.a.rows()[i].code, p.b.rows()[i].code) << p.name;
      // A row is handed back to the table it came from to get its label, so the row of one table
      // must not be passed to the other.
      EXPECT_EQ(p.a.Label(p.a.rows()[i]), p.b.Label(p.b.rows()[i])) << p.name;
    }
  }
}

// Rebuilds the merged RTSP table from the tables of the two versions and compares the result with
// the stored one. The row counts fit this rule: 45 and 49 rows that share 41 codes give 53 codes,
// and 52 remain once 411 is taken out.
TEST(IanaInvariantTest, MergedRtspCodesTakeTheNewerLabelAndDropLengthRequired) {
  // The values are views and not copies, so the label text has to stay alive until the comparison
  // at the end of the test.
  std::map<uint64_t, std::string_view> want;
  // The older version goes in first, so that its labels can be overwritten by the next loop.
  for (const CodeLabel& row : Rtsp1StatusCode.rows()) want[row.code] = Rtsp1StatusCode.Label(row);
  // Assigning through the index operator replaces the label of a code that is already there, which
  // is how the newer one wins. Code 302 is first "Moved Temporarily" and then becomes "Found".
  // With the two loops swapped, or with insert in place of the assignment, the older label would
  // stay.
  for (const CodeLabel& row : Rtsp2StatusCode.rows()) want[row.code] = Rtsp2StatusCode.Label(row);
  // 411, "Length Required", is in the 1.0 table but not in the 2.0 table, so the merge above would
  // carry it over. The combined table leaves it out, so it is taken out of the expectation too.
  want.erase(411);
  // Collected into the same kind of map, which sorts by code, so the order of the rows in the
  // table has no effect on the result.
  std::map<uint64_t, std::string_view> got;
  for (const CodeLabel& row : RtspStatusCode.rows()) got[row.code] = RtspStatusCode.Label(row);
  // Comparing whole maps catches a missing code, an extra code and a differing label in one step.
  EXPECT_EQ(got, want);
}

// The reserved TCP option kinds carry their own number in the label, so a row copied without
// changing the number inside the text would mislabel its kind. The test derives the label from the
// code to catch that.
TEST(IanaInvariantTest, ReservedTcpOptionsNameTheirOwnKind) {
  // Counted so that the test cannot pass by checking nothing, which would happen if no label began
  // with the expected word.
  size_t reserved = 0;
  for (const CodeLabel& row : TCPOpts.rows()) {
    const std::string_view label = TCPOpts.Label(row);
    // Tests the bare word without the bracket, so that a plain "Reserved" lacking its number is
    // still picked up here and then fails the comparison below. Other labels, such as "Unassigned"
    // for kind 25, are passed over.
    if (!label.starts_with("Reserved")) continue;
    ++reserved;
    // For kind 31 the text built here is "Reserved (31)", with one space and the number in
    // decimal.
    EXPECT_EQ(label, "Reserved (" + std::to_string(row.code) + ")");
  }
  // 46 of the 81 rows of the table are reserved kinds. Naming one of them changes this number but
  // not the row count, so the two have to be maintained separately.
  EXPECT_EQ(reserved, 46u);
}

// Sorts the rows by how the detail relates to the label and pins the size of each group. The forms
// are the keyword alone (7, "CBT"), a description ending in the keyword in brackets (6,
// "Transmission Control Protocol (TCP)") and a free description (61, "Host Internal Protocol").
TEST(IanaInvariantTest, IpProtoDetailsTakeOneOfThreeForms) {
  // Each row raises exactly one of these three counters, so together they must come to the number
  // of rows in the table.
  size_t keyword = 0;
  size_t with_keyword = 0;
  size_t description = 0;
  for (const DetailRow& row : IPProto.rows()) {
    const DetailEntry e = IPProto.Entry(row);
    // The comparison is case-sensitive. Code 255, "Reserved" for both, counts as a keyword, while
    // 253, "experimental" with the detail "Experimental", falls through to the free descriptions.
    if (e.Detail == e.Label) {
      ++keyword;
    } else if (e.Detail.ends_with(")") && e.Detail.find(" (") != std::string_view::npos) {
      // Reached by the shape of the text alone, a bracketed ending after a space; whether the
      // brackets hold the right keyword is checked next.
      ++with_keyword;
      // Code 94 is the one exception: its label is "IPIP" but its detail ends in "(IP-IP)". It
      // still counts towards this group.
      if (row.code != 94) {
        // The label is turned into a string first because a string view cannot be joined to a
        // literal with plus. Checking the ending, and not just looking for the keyword somewhere,
        // ensures that nothing follows the bracket.
        EXPECT_TRUE(e.Detail.ends_with(" (" + std::string(e.Label) + ")")) << row.code;
      }
    } else {
      // Takes what neither form above matched, so a detail that loses its closing bracket ends up
      // here and shifts two of the counts.
      ++description;
    }
  }
  // The three expected sizes add up to 32 + 77 + 37 = 146, the row count kIndex gives for IPProto.
  // Adding a protocol therefore means raising one of them along with that entry.
  EXPECT_EQ(keyword, 32u);
  EXPECT_EQ(with_keyword, 77u);
  EXPECT_EQ(description, 37u);
}

}  // namespace
}  // namespace ostrel::decoder::enums::iana
