// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kDhcpOptionText[] =
    "Pad"  // 0
    "Subnet Mask"  // 1
    "Time Offset"  // 2
    "Router"  // 3
    "Time Server"  // 4
    "IEN 116 Name Server"  // 5
    "Domain Server"  // 6
    "Log Server"  // 7
    "Quotes Server"  // 8
    "LPR Server"  // 9
    "Impress Server"  // 10
    "RLP Server"  // 11
    "Hostname"  // 12
    "Boot File Size"  // 13
    "Merit Dump File"  // 14
    "Domain Name"  // 15
    "Swap Server"  // 16
    "Root Path"  // 17
    "Bootp Extensions Path"  // 18
    "IP Forward On/Off"  // 19
    "Source Route Enable"  // 20
    "Policy Filter"  // 21
    "Max Datagram Reassembly Sz"  // 22
    "Default IP TTL"  // 23
    "Path MTU Aging Timeout"  // 24
    "Path MTU Plateau Table"  // 25
    "Interface MTU Size"  // 26
    "All Subnets Are Local"  // 27
    "Broadcast Address"  // 28
    "Perform Mask Discovery"  // 29
    "Provide Mask To Others"  // 30
    "Perform Router Discovery"  // 31
    "Router Solicitation Address"  // 32
    "Static Routes"  // 33
    "Trailer Encapsulation"  // 34
    "ARP Cache Timeout"  // 35
    "Ethernet Encapsulation"  // 36
    "Default TCP TTL"  // 37
    "Keep Alive Interval"  // 38
    "Keep Alive Garbage"  // 39
    "NIS Domain Name"  // 40
    "NIS Servers"  // 41
    "NTP Servers"  // 42
    "Vendor Specific"  // 43
    "NETBIOS Name Servers"  // 44
    "NETBIOS Dgm Dist Servers"  // 45
    "NETBIOS Node Type"  // 46
    "NETBIOS"  // 47
    "X Window Font Server"  // 48
    "X Window Display Mgr"  // 49
    "Requested IP"  // 50
    "IP Lease Time"  // 51
    "Overload"  // 52
    "DHCP Message Type"  // 53
    "Server Identifier"  // 54
    "Parameter List"  // 55
    "DHCP Error Message"  // 56
    "DHCP Maximum Msg Size"  // 57
    "Renewal Time"  // 58
    "Rebinding Time"  // 59
    "Vendor Class Identifier"  // 60
    "Client ID"  // 61
    "Netware Domain Name"  // 62
    "Netware Sub Options"  // 63
    "NIS Client Domain Name"  // 64
    "NIS Server Address"  // 65
    "TFTP Server Name"  // 66
    "Boot File Name"  // 67
    "Home Agent Address"  // 68
    "SMTP Server Address"  // 69
    "POP3 Server Address"  // 70
    "NNTP Server Address"  // 71
    "WWW Server Address"  // 72
    "Finger Server Address"  // 73
    "IRC Server Address"  // 74
    "StreetTalk Server Address"  // 75
    "STDA Server Address"  // 76
    "User Class"  // 77
    "Directory Agent"  // 78
    "Service Scope"  // 79
    "Rapid Commit"  // 80
    "Client FQDN"  // 81
    "Relay Agent Info"  // 82
    "ISNS"  // 83
    "NDS Servers"  // 85
    "NDS Tree Name"  // 86
    "NDS Context"  // 87
    "Option 88"  // 88
    "Option 89"  // 89
    "Authentication"  // 90
    "Client Last Txn Time"  // 91
    "Associated ip"  // 92
    "Client System"  // 93
    "Client NDI"  // 94
    "LDAP"  // 95
    "UUID/GUID"  // 97
    "User Auth"  // 98
    "GEOCONF_CIVIC"  // 99
    "Option 100"  // 100
    "Option 101"  // 101
    "IPv6-Only Preferred"  // 108
    "DHCP4O6_S46_SADDR"  // 109
    "Netinfo Address"  // 112
    "Netinfo Tag"  // 113
    "DHCP Captive-Portal"  // 114
    "Auto Config"  // 116
    "Name Service Search"  // 117
    "Subnet Selection Option"  // 118
    "Domain Search"  // 119
    "SIP Servers DHCP Option"  // 120
    "Classless Static Route"  // 121
    "CCC"  // 122
    "GeoConf Option"  // 123
    "V I Vendor Class"  // 124
    "V I Vendor Specific"  // 125
    "TFTP Server"  // 128
    "Call Server IP address"  // 129
    "Ethernet Interface"  // 130
    "Remote Stats Svr IP Address"  // 131
    "IEEE 802.1Q VLAN ID"  // 132
    "IEEE 802.1D/p Layer-2 Priority"  // 133
    "DSCP"  // 134
    "HTTP Proxy"  // 135
    "PANA_AGENT"  // 136
    "V4_LOST"  // 137
    "CAPWAP_AC_V4"  // 138
    "IPv4_Address-MoS"  // 139
    "IPv4_FQDN-MoS"  // 140
    "Option 141"  // 141
    "IPv4_Address-ANDSF"  // 142
    "V4_SZTP_REDIRECT"  // 143
    "Option 144"  // 144
    "FORCERENEW_NONCE_CAPABLE"  // 145
    "Option 146"  // 146
    "status-code"  // 151
    "base-time"  // 152
    "start-time-of-state"  // 153
    "query-start-time"  // 154
    "query-end-time"  // 155
    "dhcp-state"  // 156
    "data-source"  // 157
    "V4_PCP_SERVER"  // 158
    "V4_PORTPARAMS"  // 159
    "MUD_URL_V4"  // 161
    "Etherboot"  // 175
    "Option 176"  // 176
    "PXELINUX Magic"  // 208
    "Option 209"  // 209
    "Option 210"  // 210
    "Option 211"  // 211
    "6RD"  // 212
    "V4_ACCESS_DOMAIN"  // 213
    "Option 220"  // 220
    "Virtual Subnet Selection"  // 221
    "End";  // 255

constexpr CodeLabel kDhcpOptionRows[] = {  // {code, offset, length}
    {0, 0, 3},
    {1, 3, 11},
    {2, 14, 11},
    {3, 25, 6},
    {4, 31, 11},
    {5, 42, 19},
    {6, 61, 13},
    {7, 74, 10},
    {8, 84, 13},
    {9, 97, 10},
    {10, 107, 14},
    {11, 121, 10},
    {12, 131, 8},
    {13, 139, 14},
    {14, 153, 15},
    {15, 168, 11},
    {16, 179, 11},
    {17, 190, 9},
    {18, 199, 21},
    {19, 220, 17},
    {20, 237, 19},
    {21, 256, 13},
    {22, 269, 26},
    {23, 295, 14},
    {24, 309, 22},
    {25, 331, 22},
    {26, 353, 18},
    {27, 371, 21},
    {28, 392, 17},
    {29, 409, 22},
    {30, 431, 22},
    {31, 453, 24},
    {32, 477, 27},
    {33, 504, 13},
    {34, 517, 21},
    {35, 538, 17},
    {36, 555, 22},
    {37, 577, 15},
    {38, 592, 19},
    {39, 611, 18},
    {40, 629, 15},
    {41, 644, 11},
    {42, 655, 11},
    {43, 666, 15},
    {44, 681, 20},
    {45, 701, 24},
    {46, 725, 17},
    {47, 742, 7},
    {48, 749, 20},
    {49, 769, 20},
    {50, 789, 12},
    {51, 801, 13},
    {52, 814, 8},
    {53, 822, 17},
    {54, 839, 17},
    {55, 856, 14},
    {56, 870, 18},
    {57, 888, 21},
    {58, 909, 12},
    {59, 921, 14},
    {60, 935, 23},
    {61, 958, 9},
    {62, 967, 19},
    {63, 986, 19},
    {64, 1005, 22},
    {65, 1027, 18},
    {66, 1045, 16},
    {67, 1061, 14},
    {68, 1075, 18},
    {69, 1093, 19},
    {70, 1112, 19},
    {71, 1131, 19},
    {72, 1150, 18},
    {73, 1168, 21},
    {74, 1189, 18},
    {75, 1207, 25},
    {76, 1232, 19},
    {77, 1251, 10},
    {78, 1261, 15},
    {79, 1276, 13},
    {80, 1289, 12},
    {81, 1301, 11},
    {82, 1312, 16},
    {83, 1328, 4},
    {85, 1332, 11},
    {86, 1343, 13},
    {87, 1356, 11},
    {88, 1367, 9},
    {89, 1376, 9},
    {90, 1385, 14},
    {91, 1399, 20},
    {92, 1419, 13},
    {93, 1432, 13},
    {94, 1445, 10},
    {95, 1455, 4},
    {97, 1459, 9},
    {98, 1468, 9},
    {99, 1477, 13},
    {100, 1490, 10},
    {101, 1500, 10},
    {108, 1510, 19},
    {109, 1529, 17},
    {112, 1546, 15},
    {113, 1561, 11},
    {114, 1572, 19},
    {116, 1591, 11},
    {117, 1602, 19},
    {118, 1621, 23},
    {119, 1644, 13},
    {120, 1657, 23},
    {121, 1680, 22},
    {122, 1702, 3},
    {123, 1705, 14},
    {124, 1719, 16},
    {125, 1735, 19},
    {128, 1754, 11},
    {129, 1765, 22},
    {130, 1787, 18},
    {131, 1805, 27},
    {132, 1832, 19},
    {133, 1851, 30},
    {134, 1881, 4},
    {135, 1885, 10},
    {136, 1895, 10},
    {137, 1905, 7},
    {138, 1912, 12},
    {139, 1924, 16},
    {140, 1940, 13},
    {141, 1953, 10},
    {142, 1963, 18},
    {143, 1981, 16},
    {144, 1997, 10},
    {145, 2007, 24},
    {146, 2031, 10},
    {150, 1754, 11},
    {151, 2041, 11},
    {152, 2052, 9},
    {153, 2061, 19},
    {154, 2080, 16},
    {155, 2096, 14},
    {156, 2110, 10},
    {157, 2120, 11},
    {158, 2131, 13},
    {159, 2144, 13},
    {161, 2157, 10},
    {175, 2167, 9},
    {176, 2176, 10},
    {177, 2167, 9},
    {208, 2186, 14},
    {209, 2200, 10},
    {210, 2210, 10},
    {211, 2220, 10},
    {212, 2230, 3},
    {213, 2233, 16},
    {220, 2249, 10},
    {221, 2259, 24},
    {255, 2283, 3},
};

constexpr char kDhcp6OptionCodeText[] =
    "Reserved"  // 0
    "CLIENTID"  // 1
    "SERVERID"  // 2
    "IA_NA"  // 3
    "IA_TA"  // 4
    "IAADDR"  // 5
    "ORO"  // 6
    "PREFERENCE"  // 7
    "ELAPSED_TIME"  // 8
    "RELAY_MSG"  // 9
    "AUTH"  // 11
    "UNICAST"  // 12
    "STATUS_CODE"  // 13
    "RAPID_COMMIT"  // 14
    "USER_CLASS"  // 15
    "VENDOR_CLASS"  // 16
    "VENDOR_OPTS"  // 17
    "INTERFACE_ID"  // 18
    "RECONF_MSG"  // 19
    "RECONF_ACCEPT"  // 20
    "OPTION_21"  // 21
    "OPTION_22"  // 22
    "DNS_SERVERS"  // 23
    "DOMAIN_LIST"  // 24
    "IA_PD"  // 25
    "IAPREFIX"  // 26
    "NIS_SERVERS"  // 27
    "NISP_SERVERS"  // 28
    "NIS_DOMAIN_NAME"  // 29
    "NISP_DOMAIN_NAME"  // 30
    "SNTP_SERVERS"  // 31
    "INFORMATION_REFRESH_TIME"  // 32
    "BCMCS_SERVER_D"  // 33
    "BCMCS_SERVER_A"  // 34
    "GEOCONF_CIVIC"  // 36
    "REMOTE_ID"  // 37
    "SUBSCRIBER_ID"  // 38
    "CLIENT_FQDN"  // 39
    "PANA_AGENT"  // 40
    "NEW_POSIX_TIMEZONE"  // 41
    "NEW_TZDB_TIMEZONE"  // 42
    "OPTION_43"  // 43
    "OPTION_44"  // 44
    "OPTION_45"  // 45
    "OPTION_46"  // 46
    "OPTION_47"  // 47
    "LQ_CLIENT_LINK"  // 48
    "OPTION_49"  // 49
    "OPTION_50"  // 50
    "OPTION_51"  // 51
    "OPTION_52"  // 52
    "OPTION_53"  // 53
    "OPTION-IPv6_Address-MoS"  // 54
    "OPTION-IPv6_FQDN-MoS"  // 55
    "OPTION_56"  // 56
    "OPTION_57"  // 57
    "OPTION_58"  // 58
    "OPT_BOOTFILE_URL"  // 59
    "OPT_BOOTFILE_PARAM"  // 60
    "CLIENT_ARCH_TYPE"  // 61
    "NII"  // 62
    "OPTION_63"  // 63
    "OPTION_64"  // 64
    "ERP_LOCAL_DOMAIN_NAME"  // 65
    "RELAY_SUPPLIED_OPTIONS"  // 66
    "OPTION_67"  // 67
    "VSS"  // 68
    "OPTION_69"  // 69
    "OPTION_70"  // 70
    "OPTION_71"  // 71
    "OPTION_72"  // 72
    "OPTION_73"  // 73
    "OPTION_74"  // 74
    "OPTION_75"  // 75
    "OPTION_76"  // 76
    "OPTION_77"  // 77
    "OPTION_78"  // 78
    "CLIENT_LINKLAYER_ADDR"  // 79
    "OPTION_80"  // 80
    "OPTION_81"  // 81
    "OPTION_82"  // 82
    "OPTION_83"  // 83
    "OPTION_84"  // 84
    "OPTION_85"  // 85
    "OPTION_86"  // 86
    "OPTION_87"  // 87
    "OPTION_88"  // 88
    "OPTION_89"  // 89
    "OPTION_90"  // 90
    "OPTION_91"  // 91
    "OPTION_92"  // 92
    "OPTION_93"  // 93
    "OPTION_94"  // 94
    "OPTION_95"  // 95
    "OPTION_96"  // 96
    "4RD"  // 97
    "OPTION_98"  // 98
    "OPTION_99"  // 99
    "OPTION_100"  // 100
    "OPTION_101"  // 101
    "OPTION_102"  // 102
    "DHCP Captive-Portal"  // 103
    "OPTION_104"  // 104
    "OPTION_105"  // 105
    "OPTION_106"  // 106
    "OPTION_107"  // 107
    "OPTION_108"  // 108
    "OPTION_109"  // 109
    "OPTION_110"  // 110
    "OPTION_111"  // 111
    "MUD_URL"  // 112
    "OPTION_113"  // 113
    "F_BINDING_STATUS"  // 114
    "OPTION_115"  // 115
    "OPTION_116"  // 116
    "OPTION_117"  // 117
    "OPTION_118"  // 118
    "OPTION_119"  // 119
    "OPTION_120"  // 120
    "OPTION_121"  // 121
    "OPTION_122"  // 122
    "OPTION_123"  // 123
    "OPTION_124"  // 124
    "OPTION_125"  // 125
    "OPTION_126"  // 126
    "OPTION_127"  // 127
    "OPTION_128"  // 128
    "OPTION_129"  // 129
    "OPTION_130"  // 130
    "OPTION_131"  // 131
    "OPTION_132"  // 132
    "OPTION_133"  // 133
    "OPTION_134"  // 134
    "RELAY_PORT"  // 135
    "V6_SZTP_REDIRECT"  // 136
    "S46_BIND_IPV6_PREFIX"  // 137
    "OPTION-IPv6_Address-ANDSF";  // 143

constexpr CodeLabel kDhcp6OptionCodeRows[] = {  // {code, offset, length}
    {0, 0, 8},
    {1, 8, 8},
    {2, 16, 8},
    {3, 24, 5},
    {4, 29, 5},
    {5, 34, 6},
    {6, 40, 3},
    {7, 43, 10},
    {8, 53, 12},
    {9, 65, 9},
    {11, 74, 4},
    {12, 78, 7},
    {13, 85, 11},
    {14, 96, 12},
    {15, 108, 10},
    {16, 118, 12},
    {17, 130, 11},
    {18, 141, 12},
    {19, 153, 10},
    {20, 163, 13},
    {21, 176, 9},
    {22, 185, 9},
    {23, 194, 11},
    {24, 205, 11},
    {25, 216, 5},
    {26, 221, 8},
    {27, 229, 11},
    {28, 240, 12},
    {29, 252, 15},
    {30, 267, 16},
    {31, 283, 12},
    {32, 295, 24},
    {33, 319, 14},
    {34, 333, 14},
    {36, 347, 13},
    {37, 360, 9},
    {38, 369, 13},
    {39, 382, 11},
    {40, 393, 10},
    {41, 403, 18},
    {42, 421, 17},
    {43, 438, 9},
    {44, 447, 9},
    {45, 456, 9},
    {46, 465, 9},
    {47, 474, 9},
    {48, 483, 14},
    {49, 497, 9},
    {50, 506, 9},
    {51, 515, 9},
    {52, 524, 9},
    {53, 533, 9},
    {54, 542, 23},
    {55, 565, 20},
    {56, 585, 9},
    {57, 594, 9},
    {58, 603, 9},
    {59, 612, 16},
    {60, 628, 18},
    {61, 646, 16},
    {62, 662, 3},
    {63, 665, 9},
    {64, 674, 9},
    {65, 683, 21},
    {66, 704, 22},
    {67, 726, 9},
    {68, 735, 3},
    {69, 738, 9},
    {70, 747, 9},
    {71, 756, 9},
    {72, 765, 9},
    {73, 774, 9},
    {74, 783, 9},
    {75, 792, 9},
    {76, 801, 9},
    {77, 810, 9},
    {78, 819, 9},
    {79, 828, 21},
    {80, 849, 9},
    {81, 858, 9},
    {82, 867, 9},
    {83, 876, 9},
    {84, 885, 9},
    {85, 894, 9},
    {86, 903, 9},
    {87, 912, 9},
    {88, 921, 9},
    {89, 930, 9},
    {90, 939, 9},
    {91, 948, 9},
    {92, 957, 9},
    {93, 966, 9},
    {94, 975, 9},
    {95, 984, 9},
    {96, 993, 9},
    {97, 1002, 3},
    {98, 1005, 9},
    {99, 1014, 9},
    {100, 1023, 10},
    {101, 1033, 10},
    {102, 1043, 10},
    {103, 1053, 19},
    {104, 1072, 10},
    {105, 1082, 10},
    {106, 1092, 10},
    {107, 1102, 10},
    {108, 1112, 10},
    {109, 1122, 10},
    {110, 1132, 10},
    {111, 1142, 10},
    {112, 1152, 7},
    {113, 1159, 10},
    {114, 1169, 16},
    {115, 1185, 10},
    {116, 1195, 10},
    {117, 1205, 10},
    {118, 1215, 10},
    {119, 1225, 10},
    {120, 1235, 10},
    {121, 1245, 10},
    {122, 1255, 10},
    {123, 1265, 10},
    {124, 1275, 10},
    {125, 1285, 10},
    {126, 1295, 10},
    {127, 1305, 10},
    {128, 1315, 10},
    {129, 1325, 10},
    {130, 1335, 10},
    {131, 1345, 10},
    {132, 1355, 10},
    {133, 1365, 10},
    {134, 1375, 10},
    {135, 1385, 10},
    {136, 1395, 16},
    {137, 1411, 20},
    {143, 1431, 25},
};

}  // namespace

constinit const CodeTable DhcpOption{kDhcpOptionText, kDhcpOptionRows};
constinit const CodeTable Dhcp6OptionCode{kDhcp6OptionCodeText, kDhcp6OptionCodeRows};

}  // namespace ostrel::decoder::enums::iana
