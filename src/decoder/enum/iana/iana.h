#pragma once

// The IANA registry tables, beside the AS-number and BGP-community compilations.

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::iana {

// IP and transport numbers (ip.cpp).

// IP protocol numbers (the 8-bit Protocol / Next Header field). `Label` is the protocol keyword,
// `Detail` a description.
extern const Detail IPProto;
// IP version numbers (4 bits).
extern const CodeTable IPVer;
// TCP option kinds (8 bits); the reserved kinds read "Reserved (<kind>)".
extern const CodeTable TCPOpts;
// Multipath TCP option subtypes (4 bits).
extern const CodeTable MptcpOptSubType;
// MP_TCPRST reason codes (8 bits).
extern const CodeTable MptcpRstReasonCode;
// Scopes of IPv6 multicast addresses (4 bits).
extern const CodeTable MCastV6AddrScope;

// ICMP and IGMP (icmp.cpp).

// ICMP message types.
extern const CodeTable Icmp4Type;
// ICMP codes by message type: outer key the type, inner key the code.
extern const NestedTable Icmp4Code;
// ICMPv6 message types.
extern const CodeTable Icmp6Type;
// ICMPv6 codes by message type: outer key the type, inner key the code.
extern const NestedTable Icmp6Code;
// States of the ICMP Extended Echo Reply.
extern const CodeTable IcmpExtEchoReplyState;
// IGMP message types.
extern const CodeTable IgmpType;

// Service names (service_names.cpp).

// Service names of transport ports. Key: the transport protocol in upper case, ":" and the port in
// decimal ("TCP:443"); label: the name followed by " (<PROTO>/<port>)".
extern const TextTable ServiceNames;

// AS numbers (asn.cpp).

// AS numbers. `Label` is the registry identifier of the holding organisation, `Detail` its name.
extern const Detail Asn;

// BGP communities (bgp_communities.cpp).

// BGP communities. Key: the upper 16 bits (the AS), ":" and the lower 16 bits, both in decimal
// ("174:10"); label: the community's description.
extern const TextTable BgpCommunities;

// Enterprise numbers (pen.cpp).

// IANA Private Enterprise Numbers. `Label` is a short lower-case name, `Detail` the display name.
extern const Detail Pen;

// IPFIX registries (ipfix.cpp).

// Why the metering process ended a flow.
extern const CodeTable IpfixRuzuEndReason;
// Direction of a flow at the observation point.
extern const CodeTable IpfixRuzuDirection;
// Direction of a bidirectional flow.
extern const CodeTable IpfixBiflowDirection;
// Type of the flow-switching engine of an exporter.
extern const CodeTable IpfixRuzuEngineType;
// Sampling mode (0 for traffic that is not sampled).
extern const CodeTable IpfixSamplingAlgorithm;
// Packet sampling selector algorithms.
extern const CodeTable SelectorAlgorithm;
// Kind of observation point.
extern const CodeTable IpfixObservPointType;
// Distribution of counters over the intervals of aggregated flows.
extern const CodeTable IpfixValueDistMethod;
// Type of a captured data-link frame.
extern const CodeTable IpfixDataLinkFrameType;
// When an exported MIB object value was captured.
extern const CodeTable IpfixMibCapTimeSemantic;
// Forwarding status: the top two bits of the forwarding status octet.
extern const CodeTable IpfixFwdStatus;
// Classification engine IDs of application identifiers.
extern const CodeTable IpfixClassEngineID;
// NAT events.
extern const CodeTable IpfixNatEventType;
// Kind of translation a NAT applied.
extern const CodeTable IpfixNatType;
// Address realm a NAT session originated from.
extern const CodeTable IpfixNatOrigAddrRealm;
// Which NAT limit was reached.
extern const CodeTable IpfixNatQuotaExceedEvent;
// Which NAT threshold was crossed.
extern const CodeTable IpfixNatThreshExceedEvent;
// What a firewall did with a flow.
extern const CodeTable IpfixFirewallEvent;
// Type of the top MPLS label.
extern const CodeTable IpfixMplsLabelType;
// MPLS pseudowire types.
extern const CodeTable MplsPwireType;
// Network section type in the top octet of a layer-2 segment id.
extern const CodeTable IpfixL2OverlayNetEncap;
// Anonymisation stability class (the two lowest bits of the flags).
extern const CodeTable IpfixAnonymSC;
// Anonymisation techniques.
extern const CodeTable IpfixAnonymTech;
// Access technology types of Proxy Mobile IPv6.
extern const CodeTable MobilityAccessTechType;
// Type of the top MPLS label; the same rows as IpfixMplsLabelType.
extern const CodeTable MplsLabelType;
// Forwarding status reasons: outer key the status, inner key the six-bit reason code.
extern const NestedTable IpfixFwdStatusReason;
// Data types of information elements.
extern const Detail IpfixIeDataType;
// Semantics of information elements.
extern const Detail IpfixIeSemantic;
// Units of information elements.
extern const Detail IpfixIeUnit;

// DNS (dns.cpp).

// The QR bit of the DNS header.
extern const CodeTable DNSQR;
// DNS OpCodes (4 bits).
extern const CodeTable DNSOpCode;
// DNS response codes.
extern const CodeTable DNSRCode;
// DNS CLASSes (16 bits).
extern const CodeTable DNSClass;
// DNS Security Algorithm Numbers (8 bits).
extern const CodeTable DNSSecAlgo;
// DNSSEC digest types (8 bits).
extern const CodeTable DNSSecDigest;
// Extended DNS Error codes.
extern const CodeTable DNSExtErrorCode;
// DNS Stateful Operations types.
extern const CodeTable DNSDSOTypeCode;
// Certificate types of CERT records.
extern const CodeTable DNSCertType;
// Certificate usages of TLSA and SMIMEA records.
extern const CodeTable DNSCertUsageType;
// Matching types of SMIMEA and TLSA records.
extern const CodeTable DNSSmimeaCertMatchType;
// Gateway types of IPSECKEY records.
extern const CodeTable DNSIpsecGwType;
// Algorithm types of IPSECKEY records.
extern const CodeTable DNSKeyAlgoType;
// Protocol octet of KEY records.
extern const CodeTable DNSKeyProtoType;
// Subtypes of AFSDB records.
extern const CodeTable DNSAfsDbLocType;
// Relay types of AMTRELAY records.
extern const CodeTable DNSAmtRelayType;
// Identifier types of DHCID records.
extern const CodeTable DNSDhcidIDType;
// Modes of TKEY records.
extern const CodeTable DNSTransKeyMode;
// DNS resource-record TYPEs (16 bits).
extern const CodeTable DNSType;

// DHCP and DHCPv6 (dhcp.cpp).

// DHCP message types (the value of option 53).
extern const CodeTable DhcpMsgType;
// DHCPv6 message types.
extern const CodeTable Dhcp6MsgType;
// DHCPv6 status codes.
extern const CodeTable Dhcp6StatusCode;
// DUID types.
extern const CodeTable DhcpDuid;

// DHCP and DHCPv6 option codes (dhcp_options.cpp).

// BOOTP and DHCP option codes.
extern const CodeTable DhcpOption;
// DHCPv6 option codes.
extern const CodeTable Dhcp6OptionCode;

// TLS cipher suites (tls_cipher_suites.cpp).

// TLS cipher suites, keyed by the 16-bit value (0x00,0x2F is 47).
extern const CodeTable TLSCipherSuites;

// TLS (tls.cpp).

// TLS signature schemes (16 bits).
extern const CodeTable TLSSignScheme;
// TLS supported groups (16 bits).
extern const CodeTable TLSSupportedGroups;
// TLS alert descriptions.
extern const CodeTable TLSAlerts;
// TLS handshake message types.
extern const CodeTable TLSHandshakeType;
// TLS client certificate types.
extern const CodeTable TLSClientCertType;
// TLS signature algorithms.
extern const CodeTable TLSSignAlgo;
// TLS hash algorithms.
extern const CodeTable TLSHashAlgo;
// TLS authorization data formats.
extern const CodeTable TLSAuthDataFormat;
// TLS record content types.
extern const CodeTable TLSContentType;
// TLS compression methods.
extern const CodeTable TLSCompressMethod;
// TLS EC curve types.
extern const CodeTable TLSECCurveTypes;
// TLS EC point formats.
extern const CodeTable TLSECPointFormats;
// TLS heartbeat modes.
extern const CodeTable TLSHBModes;
// TLS heartbeat message types.
extern const CodeTable TLSHBMsgType;
// TLS PSK key exchange modes.
extern const CodeTable TLSPskKeyExchMode;
// TLS supplemental data types (16 bits).
extern const CodeTable TLSSuppDataType;
// TLS user mapping types.
extern const CodeTable TLSUserMappingType;

// RTP, RTCP, SIP, HTTP, RTSP and NTP (media.cpp).

// RTP payload types.
extern const CodeTable RtpPayloadType;
// RTCP control packet types.
extern const CodeTable RtcpCntrlPktType;
// RTCP XR block types.
extern const CodeTable RtcpXrBlockType;
// RTP SDES item types.
extern const CodeTable RtpSdesItemType;
// SIP request methods, numbered from 1 in alphabetical order.
extern const CodeTable SipMethod;
// Role of the point that observed SIP traffic.
extern const CodeTable SipObservType;
// SIP response codes.
extern const CodeTable SipRespCode;
// HTTP status codes, with codes in common unofficial use.
extern const CodeTable HTTPStatusCode;
// RTSP/1.0 status codes.
extern const CodeTable Rtsp1StatusCode;
// RTSP 2.0 status codes.
extern const CodeTable Rtsp2StatusCode;
// RTSP status codes of both versions, with the 2.0 label where both have the code.
extern const CodeTable RtspStatusCode;
// NTP extension field types (16 bits).
extern const CodeTable NtpExtFieldType;

// RADIUS (radius.cpp).

// RADIUS packet codes.
extern const CodeTable RadiusPacketType;
// Values of the RADIUS attribute 7 "Framed-Protocol".
extern const CodeTable RadiusFramedProto;
// Values of the RADIUS attribute 10 "Framed-Routing".
extern const CodeTable RadiusFramedRouting;
// Values of the RADIUS attribute 13 "Framed-Compression".
extern const CodeTable RadiusFramedCompress;
// Values of the RADIUS attribute 29 "Termination-Action".
extern const CodeTable RadiusTermAction;
// Values of the RADIUS attribute 45 "Acct-Authentic".
extern const CodeTable RadiusAcctAuthentic;
// Values of the RADIUS attribute 72 "ARAP-Zone-Access".
extern const CodeTable RadiusArapZoneAccess;
// Values of the RADIUS attribute 76 "Prompt".
extern const CodeTable RadiusPrompt;
// Values of the RADIUS attribute 132 "Requested-Location-Info".
extern const CodeTable RadiusReqLocInfo;
// Values of the RADIUS attribute 133 "Framed-Management-Protocol".
extern const CodeTable RadiusFramedMgmtProto;
// Values of the RADIUS attribute 134 "Management-Transport-Protection".
extern const CodeTable RadiusMgmtTransProtect;
// Values of the RADIUS attribute 40 "Acct-Status-Type".
extern const CodeTable RadiusAcctStatus;
// Values of the RADIUS attribute 6 "Service-Type".
extern const CodeTable RadiusSvcType;
// Values of the RADIUS attribute 49 "Acct-Terminate-Cause".
extern const CodeTable RadiusAcctTermCause;
// Values of the RADIUS attribute 61 "NAS-Port-Type".
extern const CodeTable RadiusNasPortType;
// Values of the RADIUS attribute 64 "Tunnel-Type".
extern const CodeTable RadiusTunnelType;
// Values of the RADIUS attribute 65 "Tunnel-Medium-Type".
extern const CodeTable RadiusTunnelMediumType;

// RADIUS attribute types (radius_attr_type.cpp).

// RADIUS attribute types.
extern const CodeTable RadiusAttrType;

// Diameter command codes (aaa_cmd_code.cpp).

// Diameter command codes (24 bits); codes 1 to 255 are the RADIUS packet codes.
extern const CodeTable AaaCmdCode;

// PPP and PPPoE (ppp.cpp).

// CODE field of the PPPoE header.
extern const CodeTable PppoeCode;
// VER field of the PPPoE header.
extern const CodeTable PppoeVersion;
// Codes of LCP and IPCP packets.
extern const CodeTable PppLcpIpcp;
// LCP configuration option types.
extern const CodeTable PppLcpConfigOptionType;
// CHAP algorithms of the Authentication-Protocol option.
extern const CodeTable PppAuthAlgo;
// Bits of the FCS-Alternatives option.
extern const CodeTable PppLcpFcsAlt;
// Classes of the Multilink-Endpoint-Discriminator option.
extern const CodeTable PppMLinkEndpointDiscriminator;
// Operations of the Callback option.
extern const CodeTable PppLcpCallbackOper;
// IPCP option types.
extern const CodeTable PppIpcpConfigOptionType;
// IPV6CP option types.
extern const CodeTable PppIPv6cpConfigOption;
// CCP (compression) option types.
extern const CodeTable PppCcpConfigOptionType;
// ECP (encryption) option types.
extern const CodeTable PppEcpConfigOptionType;
// SDCP option types.
extern const CodeTable PppSdcpConfigOption;
// ATCP (AppleTalk) option types.
extern const CodeTable PppAtcpConfigOptionType;
// OSINLCP option types.
extern const CodeTable PppOsinlcpConfigOptionType;
// BVCP (Banyan Vines) option types.
extern const CodeTable PppBanyanVinesConfigOptionType;
// IPXCP option types.
extern const CodeTable PppIpxcpConfigOption;
// BCP (bridging) option types.
extern const CodeTable PppBridgingConfigOptionType;
// MAC types of bridged frames.
extern const CodeTable PppBridgingMacType;
// Protocols of the BCP Spanning-Tree-Protocol option.
extern const CodeTable PppBridgingSpanTree;
// NBFCP option types.
extern const CodeTable PppNbfcpConfigOption;
// The same rows as PppNbfcpConfigOption.
extern const CodeTable PppVendorOuiOption;

// PPP protocol numbers (ppp_dll_proto.cpp).

// PPP DLL protocol numbers (16 bits).
extern const CodeTable PppDllProto;

// Interface and tunnel types (ianaiftype_mib.cpp).

// Interface types (ifType).
extern const CodeTable IfType;
// Tunnel encapsulation types.
extern const CodeTable TunnelType;

// ARP (arp.cpp).

// ARP hardware types (16 bits).
extern const CodeTable ArpHwType;
// ARP operation codes (16 bits).
extern const CodeTable ArpOpCode;

// Address families (address_family.cpp).

// Address family numbers (16 bits).
extern const CodeTable AddrFam;

// LLC service access points (llc.cpp).

// IEEE 802.2 LSAP values.
extern const CodeTable Llc;

// Civic location (civic_location.cpp).

// Methods by which a location was determined.
extern const CodeTable CivicLocMethod;
// Location types.
extern const CodeTable CivicLocType;

// Character sets (charset.cpp).

// Character sets by MIBenum.
extern const CodeTable Charset;

}  // namespace ostrel::decoder::enums::iana
