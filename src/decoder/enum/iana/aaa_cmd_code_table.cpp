// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kAaaCmdCodeText[] =
    "Access-Request"  // 1
    "Access-Accept"  // 2
    "Access-Reject"  // 3
    "Accounting-Request"  // 4
    "Accounting-Response"  // 5
    "Accounting-Status"  // 6
    "Password-Request"  // 7
    "Password-Ack"  // 8
    "Password-Reject"  // 9
    "Accounting-Message"  // 10
    "Access-Challenge"  // 11
    "Status-Server"  // 12
    "Status-Client"  // 13
    "Resource-Free-Request"  // 21
    "Resource-Free-Response"  // 22
    "Resource-Query-Request"  // 23
    "Resource-Query-Response"  // 24
    "Alternate-Resource-Reclaim-Request"  // 25
    "NAS-Reboot-Request"  // 26
    "NAS-Reboot-Response "  // 27
    "Reserved"  // 28
    "Next-Passcode"  // 29
    "New-Pin"  // 30
    "Terminate-Session"  // 31
    "Password-Expired"  // 32
    "Event-Request"  // 33
    "Event-Response"  // 34
    "Disconnect-Request"  // 40
    "Disconnect-ACK"  // 41
    "Disconnect-NAK"  // 42
    "CoA-Request"  // 43
    "CoA-ACK"  // 44
    "CoA-NAK"  // 45
    "IP-Address-Allocate "  // 50
    "IP-Address-Release"  // 51
    "Protocol-Error"  // 52
    "CER/CEA"  // 257
    "RAR/RAA"  // 258
    "AMR/AMA"  // 260
    "HAR/HAA"  // 262
    "AAR/AAA"  // 265
    "DER/DEA"  // 268
    "ACR/ACA"  // 271
    "CCR/CCA"  // 272
    "ASR/ASA"  // 274
    "STR/STA"  // 275
    "DWR/DWA"  // 280
    "DPR/DPA"  // 282
    "UAR/UAA"  // 283
    "SAR/SAA"  // 284
    "LIR/LIA"  // 285
    "MAR/MAA"  // 286
    "RTR/RTA"  // 287
    "PPR/PPA"  // 288
    "PDR/PDA"  // 314
    "Policy-Install (PIR/PIA)"  // 315
    "3GPP-Update-Location (ULR/ULA)"  // 316
    "3GPP-Cancel-Location (CLR/CLA)"  // 317
    "3GPP-Authentication-Information (AIR/AIA)"  // 318
    "3GPP-Insert-Subscriber-Data (IDR/IDA)"  // 319
    "3GPP-Delete-Subscriber-Data (DSR/DSA)"  // 320
    "3GPP-Purge-UE (PUR/PUA)"  // 321
    "3GPP-Reset (RSR/RSA)"  // 322
    "3GPP-Notify (NOR/NOA)"  // 323
    "3GPP-ME-Identity-Check (ECR/ECA)"  // 324
    "MIP6 (MIR/MIA)"  // 325
    "QoS-Authorization (QAR/QAA)"  // 326
    "QoS-Install (QIR/QIA)"  // 327
    "Capabilities-Update (CUR/CUA)"  // 328
    "IKEv2-SK (ISR/ISA)"  // 329
    "NAT-Control (NCR/NCA)"  // 330
    "WIMAX-HRPD-SFF"  // 8388608
    "WiMAX-Diameter-EAP (WDER/WDEA)"  // 8388609
    "Vendor-Specific-Command-8388610"  // 8388610
    "Vendor-Specific-Command-8388611"  // 8388611
    "Vendor-Specific-Command-8388612"  // 8388612
    "Vendor-Specific-Command-8388613"  // 8388613
    "Vendor-Specific-Command-8388614"  // 8388614
    "Vendor-Specific-Command-8388615"  // 8388615
    "Vendor-Specific-Command-8388616"  // 8388616
    "Vendor-Specific-Command-8388617"  // 8388617
    "Vendor-Specific-Command-8388618"  // 8388618
    "Vendor-Specific-Command-8388619"  // 8388619
    "3GPP-Provide-Location (PLR/PLA)"  // 8388620
    "3GPP-Location-Report"  // 8388621
    "3GPP-LCS-Routing-Info"  // 8388622
    "Vendor-Specific-Command-8388623"  // 8388623
    "Vendor-Specific-Command-8388624"  // 8388624
    "Vendor-Specific-Command-8388625"  // 8388625
    "Update Location (ULR/ULA)"  // 8388626
    "Vendor-Specific-Command-8388627"  // 8388627
    "Juniper-Sync-Event (JSE)"  // 8388628
    "Juniper-Session-Discovery (JSD)"  // 8388629
    "Vendor-Specific-Command-8388630"  // 8388630
    "Subscription Information Application"  // 8388631
    "Distributed Charging"  // 8388632
    "Ericsson Spending Limit (SLR/SLA)"  // 8388633
    "Ericsson-SN"  // 8388634
    "Spending-Limit"  // 8388635
    "Spending-Status-Notification"  // 8388636
    "TDF-Session"  // 8388637
    "3GPP-Update-VCSG-Location"  // 8388638
    "3GPP-Device-Action"  // 8388639
    "3GPP-Device-Notification"  // 8388640
    "3GPP-Subscriber-Information"  // 8388641
    "Cancel-VCSG-Location"  // 8388642
    "3GPP-Device-Trigger"  // 8388643
    "3GPP-Delivery-Report"  // 8388644
    "MO-Forward-Short-Message"  // 8388645
    "MT-Forward-Short-Message"  // 8388646
    "Send-Routing-Info-for-SM"  // 8388647
    "Alert-Service-Centre"  // 8388648
    "Report-SM-Delivery-Status"  // 8388649
    "NSN Cancel-LocationMS (CLR/CLA)"  // 8388650
    "NSN User-DataMS"  // 8388651
    "NSN Profile-UpdateMS"  // 8388652
    "NSN Subscribe-NotificationsMS"  // 8388653
    "NSN Push-NotificationMS"  // 8388654
    "Get Gateway"  // 8388655
    "Trigger-Establishment"  // 8388656
    "Ericsson Binding-Data"  // 8388657
    "Vendor-Specific-Command-8388658"  // 8388658
    "Vendor-Specific-Command-8388659"  // 8388659
    "Nokia Core Service (CSR/CSA)"  // 8388660
    "Vendor-Specific-Command-8388661"  // 8388661
    "GCS-Action"  // 8388662
    "GCS-Notification"  // 8388663
    "ProSe-Subscriber-Information (PIR/PIA)"  // 8388664
    "Update-ProSe-Subscriber-Data"  // 8388665
    "ProSe-Notify"  // 8388666
    "Reset"  // 8388667
    "Vendor-Specific-Command-8388668"  // 8388668
    "Vendor-Specific-Command-8388669"  // 8388669
    "Vendor-Specific-Command-8388670"  // 8388670
    "Vendor-Specific-Command-8388671"  // 8388671
    "Vendor-Specific-Command-8388672"  // 8388672
    "Vendor-Specific-Command-8388673"  // 8388673
    "Vendor-Specific-Command-8388674"  // 8388674
    "Vendor-Specific-Command-8388675"  // 8388675
    "Vendor-Specific-Command-8388676"  // 8388676
    "Rivada Xd DSC-Registration (DDRR/DDRA)"  // 8388677
    "Vendor-Specific-Command-8388678"  // 8388678
    "Vendor-Specific-Command-8388679"  // 8388679
    "Vendor-Specific-Command-8388680"  // 8388680
    "Vendor-Specific-Command-8388681"  // 8388681
    "Vendor-Specific-Command-8388682"  // 8388682
    "Vendor-Specific-Command-8388683"  // 8388683
    "Vendor-Specific-Command-8388684"  // 8388684
    "Vendor-Specific-Command-8388685"  // 8388685
    "Vendor-Specific-Command-8388686"  // 8388686
    "Vendor-Specific-Command-8388687"  // 8388687
    "Vendor-Specific-Command-8388688"  // 8388688
    "Vendor-Specific-Command-8388689"  // 8388689
    "Vendor-Specific-Command-8388690"  // 8388690
    "Vendor-Specific-Command-8388691"  // 8388691
    "Vendor-Specific-Command-8388692"  // 8388692
    "Vendor-Specific-Command-8388693"  // 8388693
    "Vendor-Specific-Command-8388694"  // 8388694
    "Vendor-Specific-Command-8388695"  // 8388695
    "Vendor-Specific-Command-8388696"  // 8388696
    "Vendor-Specific-Command-8388697"  // 8388697
    "Vendor-Specific-Command-8388698"  // 8388698
    "Vendor-Specific-Command-8388699"  // 8388699
    "Vendor-Specific-Command-8388700"  // 8388700
    "Vendor-Specific-Command-8388701"  // 8388701
    "Vendor-Specific-Command-8388702"  // 8388702
    "Vendor-Specific-Command-8388703"  // 8388703
    "Vendor-Specific-Command-8388704"  // 8388704
    "Vendor-Specific-Command-8388705"  // 8388705
    "Vendor-Specific-Command-8388706"  // 8388706
    "Vendor-Specific-Command-8388707"  // 8388707
    "Vendor-Specific-Command-8388708"  // 8388708
    "Vendor-Specific-Command-8388709"  // 8388709
    "Vendor-Specific-Command-8388710"  // 8388710
    "Vendor-Specific-Command-8388711"  // 8388711
    "Rivada Xh User-Data (HUDR/HUDA)"  // 8388712
    "ProSe-Initial-Location-Information"  // 8388713
    "Vendor-Specific-Command-8388714"  // 8388714
    "Vendor-Specific-Command-8388715"  // 8388715
    "Vendor-Specific-Command-8388716"  // 8388716
    "Ericsson Trace-Report"  // 8388717
    "Configuration-Information"  // 8388718
    "Reporting-Information"  // 8388719
    "Non-Aggregated-RUCI-Report"  // 8388720
    "Aggregated-RUCI-Report"  // 8388721
    "Modify-Uecontext"  // 8388722
    "Vendor-Specific-Command-8388723"  // 8388723
    "Vendor-Specific-Command-8388724"  // 8388724
    "Vendor-Specific-Command-8388725"  // 8388725
    "NIDD-Information"  // 8388726
    "Vendor-Specific-Command-8388727"  // 8388727
    "Vendor-Specific-Command-8388728"  // 8388728
    "Vendor-Specific-Command-8388729"  // 8388729
    "Vendor-Specific-Command-8388730"  // 8388730
    "Vendor-Specific-Command-8388731"  // 8388731
    "Connection-Management"  // 8388732
    "MO-Data"  // 8388733
    "MT-Data"  // 8388734
    "Vendor-Specific-Command-8388735"  // 8388735
    "Event-Reporting (ERR/ERA)"  // 8388736
    "Experimental";  // 16777214

constexpr CodeLabel kAaaCmdCodeRows[] = {  // {code, offset, length}
    {1, 0, 14},
    {2, 14, 13},
    {3, 27, 13},
    {4, 40, 18},
    {5, 58, 19},
    {6, 77, 17},
    {7, 94, 16},
    {8, 110, 12},
    {9, 122, 15},
    {10, 137, 18},
    {11, 155, 16},
    {12, 171, 13},
    {13, 184, 13},
    {21, 197, 21},
    {22, 218, 22},
    {23, 240, 22},
    {24, 262, 23},
    {25, 285, 34},
    {26, 319, 18},
    {27, 337, 20},
    {28, 357, 8},
    {29, 365, 13},
    {30, 378, 7},
    {31, 385, 17},
    {32, 402, 16},
    {33, 418, 13},
    {34, 431, 14},
    {40, 445, 18},
    {41, 463, 14},
    {42, 477, 14},
    {43, 491, 11},
    {44, 502, 7},
    {45, 509, 7},
    {50, 516, 20},
    {51, 536, 18},
    {52, 554, 14},
    {254, 357, 8},
    {255, 357, 8},
    {257, 568, 7},
    {258, 575, 7},
    {260, 582, 7},
    {262, 589, 7},
    {265, 596, 7},
    {268, 603, 7},
    {271, 610, 7},
    {272, 617, 7},
    {274, 624, 7},
    {275, 631, 7},
    {280, 638, 7},
    {282, 645, 7},
    {283, 652, 7},
    {284, 659, 7},
    {285, 666, 7},
    {286, 673, 7},
    {287, 680, 7},
    {288, 687, 7},
    {314, 694, 7},
    {315, 701, 24},
    {316, 725, 30},
    {317, 755, 30},
    {318, 785, 41},
    {319, 826, 37},
    {320, 863, 37},
    {321, 900, 23},
    {322, 923, 20},
    {323, 943, 21},
    {324, 964, 32},
    {325, 996, 14},
    {326, 1010, 27},
    {327, 1037, 21},
    {328, 1058, 29},
    {329, 1087, 18},
    {330, 1105, 21},
    {8388608, 1126, 14},
    {8388609, 1140, 30},
    {8388610, 1170, 31},
    {8388611, 1201, 31},
    {8388612, 1232, 31},
    {8388613, 1263, 31},
    {8388614, 1294, 31},
    {8388615, 1325, 31},
    {8388616, 1356, 31},
    {8388617, 1387, 31},
    {8388618, 1418, 31},
    {8388619, 1449, 31},
    {8388620, 1480, 31},
    {8388621, 1511, 20},
    {8388622, 1531, 21},
    {8388623, 1552, 31},
    {8388624, 1583, 31},
    {8388625, 1614, 31},
    {8388626, 1645, 25},
    {8388627, 1670, 31},
    {8388628, 1701, 24},
    {8388629, 1725, 31},
    {8388630, 1756, 31},
    {8388631, 1787, 36},
    {8388632, 1823, 20},
    {8388633, 1843, 33},
    {8388634, 1876, 11},
    {8388635, 1887, 14},
    {8388636, 1901, 28},
    {8388637, 1929, 11},
    {8388638, 1940, 25},
    {8388639, 1965, 18},
    {8388640, 1983, 24},
    {8388641, 2007, 27},
    {8388642, 2034, 20},
    {8388643, 2054, 19},
    {8388644, 2073, 20},
    {8388645, 2093, 24},
    {8388646, 2117, 24},
    {8388647, 2141, 24},
    {8388648, 2165, 20},
    {8388649, 2185, 25},
    {8388650, 2210, 31},
    {8388651, 2241, 15},
    {8388652, 2256, 20},
    {8388653, 2276, 29},
    {8388654, 2305, 23},
    {8388655, 2328, 11},
    {8388656, 2339, 21},
    {8388657, 2360, 21},
    {8388658, 2381, 31},
    {8388659, 2412, 31},
    {8388660, 2443, 28},
    {8388661, 2471, 31},
    {8388662, 2502, 10},
    {8388663, 2512, 16},
    {8388664, 2528, 38},
    {8388665, 2566, 28},
    {8388666, 2594, 12},
    {8388667, 2606, 5},
    {8388668, 2611, 31},
    {8388669, 2642, 31},
    {8388670, 2673, 31},
    {8388671, 2704, 31},
    {8388672, 2735, 31},
    {8388673, 2766, 31},
    {8388674, 2797, 31},
    {8388675, 2828, 31},
    {8388676, 2859, 31},
    {8388677, 2890, 38},
    {8388678, 2928, 31},
    {8388679, 2959, 31},
    {8388680, 2990, 31},
    {8388681, 3021, 31},
    {8388682, 3052, 31},
    {8388683, 3083, 31},
    {8388684, 3114, 31},
    {8388685, 3145, 31},
    {8388686, 3176, 31},
    {8388687, 3207, 31},
    {8388688, 3238, 31},
    {8388689, 3269, 31},
    {8388690, 3300, 31},
    {8388691, 3331, 31},
    {8388692, 3362, 31},
    {8388693, 3393, 31},
    {8388694, 3424, 31},
    {8388695, 3455, 31},
    {8388696, 3486, 31},
    {8388697, 3517, 31},
    {8388698, 3548, 31},
    {8388699, 3579, 31},
    {8388700, 3610, 31},
    {8388701, 3641, 31},
    {8388702, 3672, 31},
    {8388703, 3703, 31},
    {8388704, 3734, 31},
    {8388705, 3765, 31},
    {8388706, 3796, 31},
    {8388707, 3827, 31},
    {8388708, 3858, 31},
    {8388709, 3889, 31},
    {8388710, 3920, 31},
    {8388711, 3951, 31},
    {8388712, 3982, 31},
    {8388713, 4013, 34},
    {8388714, 4047, 31},
    {8388715, 4078, 31},
    {8388716, 4109, 31},
    {8388717, 4140, 21},
    {8388718, 4161, 25},
    {8388719, 4186, 21},
    {8388720, 4207, 26},
    {8388721, 4233, 22},
    {8388722, 4255, 16},
    {8388723, 4271, 31},
    {8388724, 4302, 31},
    {8388725, 4333, 31},
    {8388726, 4364, 16},
    {8388727, 4380, 31},
    {8388728, 4411, 31},
    {8388729, 4442, 31},
    {8388730, 4473, 31},
    {8388731, 4504, 31},
    {8388732, 4535, 21},
    {8388733, 4556, 7},
    {8388734, 4563, 7},
    {8388735, 4570, 31},
    {8388736, 4601, 25},
    {16777214, 4626, 12},
    {16777215, 4626, 12},
};

}  // namespace

constinit const CodeTable AaaCmdCode{kAaaCmdCodeText, kAaaCmdCodeRows};

}  // namespace ostrel::decoder::enums::iana
