// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kPppDllProtoText[] =
    "Padding Protocol"  // 1
    "ROHC small-CID"  // 3
    "ROHC large-CID"  // 5
    "IPv4"  // 33
    "OSI Network Layer"  // 35
    "Xerox NS IDP"  // 37
    "DECnet Phase IV"  // 39
    "Appletalk"  // 41
    "Novell IPX"  // 43
    "Compressed TCP/IP"  // 45
    "Van Jacobson Uncompressed TCP/IP"  // 47
    "Bridging PDU"  // 49
    "Stream Protocol (ST-II)"  // 51
    "Banyan Vines"  // 53
    "AppleTalk EDDP"  // 57
    "AppleTalk SmartBuffered"  // 59
    "Multi-Link"  // 61
    "NETBIOS Framing"  // 63
    "Cisco Systems"  // 65
    "Ascom Timeplex"  // 67
    "Fujitsu Link Backup and Load Balancing (LBLB)"  // 69
    "DCA Remote Lan"  // 71
    "Serial Data Transport Protocol (PPP-SDTP)"  // 73
    "SNA over 802.2"  // 75
    "SNA"  // 77
    "IPv6 Header Compression"  // 79
    "KNX Bridging Data"  // 81
    "Encryption"  // 83
    "Individual Link Encryption"  // 85
    "IPv6"  // 87
    "PPP Muxing"  // 89
    "Vendor-Specific Network Protocol (VSNP)"  // 91
    "PPP Protocol 0x005d"  // 93
    "RTP IPHC Full Header"  // 97
    "RTP IPHC Compressed TCP"  // 99
    "RTP IPHC Compressed Non TCP"  // 101
    "RTP IPHC Compressed UDP 8"  // 103
    "RTP IPHC Compressed RTP 8"  // 105
    "Stampede Bridging"  // 111
    "MP+ Protocol"  // 115
    "NTCITS IPI"  // 193
    "single link compression in multilink"  // 251
    "compressed datagram"  // 253
    "802.1d Hello Packets"  // 513
    "IBM Source Routing BPDU"  // 515
    "DEC LANBridge100 Spanning Tree"  // 517
    "Cisco Discovery Protocol"  // 519
    "Netcs Twin Routing"  // 521
    "STP - Scheduled Transfer Protocol"  // 523
    "EDP - Extreme Discovery Protocol"  // 525
    "OSCP"  // 529
    "Luxcom"  // 561
    "Sigma Network Systems"  // 563
    "Apple Client Server Protocol"  // 565
    "MPLS Unicast"  // 641
    "MPLS Multicast"  // 643
    "IEEE p1284.4"  // 645
    "ETSI TETRA Network Protocol Type 1"  // 647
    "Multichannel Ruzu Treatment Protocol"  // 649
    "RTP IPHC Compressed TCP No Delta"  // 8291
    "RTP IPHC Context State"  // 8293
    "RTP IPHC Compressed UDP 16"  // 8295
    "RTP IPHC Compressed RTP 16"  // 8297
    "Cray Communications Control Protocol"  // 16385
    "CDPD Mobile Network Registration Protocol"  // 16387
    "Expand accelerator protocol"  // 16389
    "ODSICP NCP"  // 16391
    "DOCSIS DLL"  // 16393
    "Cetacean Network Detection Protocol"  // 16395
    "Stacker LZS"  // 16417
    "RefTek Protocol"  // 16419
    "Fibre Channel"  // 16421
    "OpenDOF"  // 16423
    "Vendor-Specific Protocol (VSP)"  // 16475
    "PPP Protocol 0x405d"  // 16477
    "Internet Protocol Control Protocol"  // 32801
    "OSI Network Layer Control Protocol"  // 32803
    "Xerox NS IDP Control Protocol"  // 32805
    "DECnet Phase IV Control Protocol"  // 32807
    "Appletalk Control Protocol"  // 32809
    "Novell IPX Control Protocol"  // 32811
    "Bridging NCP"  // 32817
    "Stream Protocol Control Protocol"  // 32819
    "Banyan Vines Control Protocol"  // 32821
    "Multi-Link Control Protocol"  // 32829
    "NETBIOS Framing Control Protocol"  // 32831
    "Cisco Systems Control Protocol"  // 32833
    "Fujitsu LBLB Control Protocol"  // 32837
    "DCA Remote Lan Network Control Protocol (RLNCP)"  // 32839
    "Serial Data Control Protocol (PPP-SDCP)"  // 32841
    "SNA over 802.2 Control Protocol"  // 32843
    "SNA Control Protocol"  // 32845
    "IP6 Header Compression Control Protocol"  // 32847
    "KNX Bridging Control Protocol"  // 32849
    "Encryption Control Protocol"  // 32851
    "Individual Link Encryption Control Protocol"  // 32853
    "IPv6 Control Protocol"  // 32855
    "PPP Muxing Control Protocol"  // 32857
    "VSNCP"  // 32859
    "PPP Protocol 0x805d"  // 32861
    "Stampede Bridging Control Protocol"  // 32879
    "MP+ Control Protocol"  // 32883
    "NTCITS IPI Control Protocol"  // 32961
    "single link compression in multilink control"  // 33019
    "Compression Control Protocol"  // 33021
    "Cisco Discovery Protocol Control"  // 33287
    "STP - Control Protocol"  // 33291
    "EDPCP"  // 33293
    "Apple Client Server Protocol Control"  // 33333
    "MPLSCP"  // 33409
    "ETSI TETRA TNP1 Control Protocol"  // 33415
    "Link Control Protocol"  // 49185
    "Password Authentication Protocol"  // 49187
    "Link Quality Report"  // 49189
    "Shiva Password Authentication Protocol"  // 49191
    "CBCP"  // 49193
    "BACP Bandwidth Allocation Control Protocol"  // 49195
    "BAP"  // 49197
    "Vendor-Specific Authentication Protocol (VSAP)"  // 49243
    "Container Control Protocol"  // 49281
    "Challenge Handshake Authentication Protocol"  // 49699
    "RSA Authentication Protocol"  // 49701
    "Extensible Authentication Protocol"  // 49703
    "Mitsubishi Security Info Exch Ptcl (SIEP)"  // 49705
    "Stampede Bridging Authorization Protocol"  // 49775
    "Proprietary Authentication Protocol"  // 49793
    "Proprietary Node ID Authentication Protocol";  // 50305

constexpr CodeLabel kPppDllProtoRows[] = {  // {code, offset, length}
    {1, 0, 16},
    {3, 16, 14},
    {5, 30, 14},
    {33, 44, 4},
    {35, 48, 17},
    {37, 65, 12},
    {39, 77, 15},
    {41, 92, 9},
    {43, 101, 10},
    {45, 111, 17},
    {47, 128, 32},
    {49, 160, 12},
    {51, 172, 23},
    {53, 195, 12},
    {57, 207, 14},
    {59, 221, 23},
    {61, 244, 10},
    {63, 254, 15},
    {65, 269, 13},
    {67, 282, 14},
    {69, 296, 45},
    {71, 341, 14},
    {73, 355, 41},
    {75, 396, 14},
    {77, 410, 3},
    {79, 413, 23},
    {81, 436, 17},
    {83, 453, 10},
    {85, 463, 26},
    {87, 489, 4},
    {89, 493, 10},
    {91, 503, 39},
    {93, 542, 19},
    {97, 561, 20},
    {99, 581, 23},
    {101, 604, 27},
    {103, 631, 25},
    {105, 656, 25},
    {111, 681, 17},
    {115, 698, 12},
    {193, 710, 10},
    {251, 720, 36},
    {253, 756, 19},
    {513, 775, 20},
    {515, 795, 23},
    {517, 818, 30},
    {519, 848, 24},
    {521, 872, 18},
    {523, 890, 33},
    {525, 923, 32},
    {529, 955, 4},
    {531, 955, 4},
    {561, 959, 6},
    {563, 965, 21},
    {565, 986, 28},
    {641, 1014, 12},
    {643, 1026, 14},
    {645, 1040, 12},
    {647, 1052, 34},
    {649, 1086, 36},
    {8291, 1122, 32},
    {8293, 1154, 22},
    {8295, 1176, 26},
    {8297, 1202, 26},
    {16385, 1228, 36},
    {16387, 1264, 41},
    {16389, 1305, 27},
    {16391, 1332, 10},
    {16393, 1342, 10},
    {16395, 1352, 35},
    {16417, 1387, 11},
    {16419, 1398, 15},
    {16421, 1413, 13},
    {16423, 1426, 7},
    {16475, 1433, 30},
    {16477, 1463, 19},
    {32801, 1482, 34},
    {32803, 1516, 34},
    {32805, 1550, 29},
    {32807, 1579, 32},
    {32809, 1611, 26},
    {32811, 1637, 27},
    {32817, 1664, 12},
    {32819, 1676, 32},
    {32821, 1708, 29},
    {32829, 1737, 27},
    {32831, 1764, 32},
    {32833, 1796, 30},
    {32835, 282, 14},
    {32837, 1826, 29},
    {32839, 1855, 47},
    {32841, 1902, 39},
    {32843, 1941, 31},
    {32845, 1972, 20},
    {32847, 1992, 39},
    {32849, 2031, 29},
    {32851, 2060, 27},
    {32853, 2087, 43},
    {32855, 2130, 21},
    {32857, 2151, 27},
    {32859, 2178, 5},
    {32861, 2183, 19},
    {32879, 2202, 34},
    {32883, 2236, 20},
    {32961, 2256, 27},
    {33019, 2283, 44},
    {33021, 2327, 28},
    {33287, 2355, 32},
    {33289, 872, 18},
    {33291, 2387, 22},
    {33293, 2409, 5},
    {33333, 2414, 36},
    {33409, 2450, 6},
    {33413, 1040, 12},
    {33415, 2456, 32},
    {33417, 1086, 36},
    {49185, 2488, 21},
    {49187, 2509, 32},
    {49189, 2541, 19},
    {49191, 2560, 38},
    {49193, 2598, 4},
    {49195, 2602, 42},
    {49197, 2644, 3},
    {49243, 2647, 46},
    {49281, 2693, 26},
    {49699, 2719, 43},
    {49701, 2762, 27},
    {49703, 2789, 34},
    {49705, 2823, 41},
    {49775, 2864, 40},
    {49793, 2904, 35},
    {49795, 2904, 35},
    {50305, 2939, 43},
};

}  // namespace

constinit const CodeTable PppDllProto{kPppDllProtoText, kPppDllProtoRows};

}  // namespace ostrel::decoder::enums::iana
