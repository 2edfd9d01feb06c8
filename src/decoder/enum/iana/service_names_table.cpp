// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kServiceNamesText[] =
    "DCCP:1021exp1 (DCCP/1021)"  // DCCP:1021
    "DCCP:1022exp2 (DCCP/1022)"  // DCCP:1022
    "DCCP:1113ltp-deepspace (DCCP/1113)"  // DCCP:1113
    "DCCP:4556dtn-bundle (DCCP/4556)"  // DCCP:4556
    "DCCP:5004avt-profile-1 (DCCP/5004)"  // DCCP:5004
    "DCCP:5005avt-profile-2 (DCCP/5005)"  // DCCP:5005
    "DCCP:6514syslog-tls (DCCP/6514)"  // DCCP:6514
    "DCCP:9discard (DCCP/9)"  // DCCP:9
    "SCTP:1021exp1 (SCTP/1021)"  // SCTP:1021
    "SCTP:1022exp2 (SCTP/1022)"  // SCTP:1022
    "SCTP:1167cisco-ipsla (SCTP/1167)"  // SCTP:1167
    "SCTP:11997wmereceiving (SCTP/11997)"  // SCTP:11997
    "SCTP:11998wmedistribution (SCTP/11998)"  // SCTP:11998
    "SCTP:11999wmereporting (SCTP/11999)"  // SCTP:11999
    "SCTP:14001sua (SCTP/14001)"  // SCTP:14001
    "SCTP:1720h323hostcall (SCTP/1720)"  // SCTP:1720
    "SCTP:179bgp (SCTP/179)"  // SCTP:179
    "SCTP:20ftp-data (SCTP/20)"  // SCTP:20
    "SCTP:20049nfsrdma (SCTP/20049)"  // SCTP:20049
    "SCTP:2049nfs (SCTP/2049)"  // SCTP:2049
    "SCTP:21ftp (SCTP/21)"  // SCTP:21
    "SCTP:22ssh (SCTP/22)"  // SCTP:22
    "SCTP:2225rcip-itu (SCTP/2225)"  // SCTP:2225
    "SCTP:25471rna (SCTP/25471)"  // SCTP:25471
    "SCTP:2904m2ua (SCTP/2904)"  // SCTP:2904
    "SCTP:2905m3ua (SCTP/2905)"  // SCTP:2905
    "SCTP:29118sgsap (SCTP/29118)"  // SCTP:29118
    "SCTP:29168sbcap (SCTP/29168)"  // SCTP:29168
    "SCTP:29169iuhsctpassoc (SCTP/29169)"  // SCTP:29169
    "SCTP:2944megaco-h248 (SCTP/2944)"  // SCTP:2944
    "SCTP:2945h248-binary (SCTP/2945)"  // SCTP:2945
    "SCTP:30100rwp (SCTP/30100)"  // SCTP:30100
    "SCTP:3097itu-bicc-stc (SCTP/3097)"  // SCTP:3097
    "SCTP:3565m2pa (SCTP/3565)"  // SCTP:3565
    "SCTP:36412s1-control (SCTP/36412)"  // SCTP:36412
    "SCTP:36422x2-control (SCTP/36422)"  // SCTP:36422
    "SCTP:36423slmap (SCTP/36423)"  // SCTP:36423
    "SCTP:36424nq-ap (SCTP/36424)"  // SCTP:36424
    "SCTP:36443m2ap (SCTP/36443)"  // SCTP:36443
    "SCTP:36444m3ap (SCTP/36444)"  // SCTP:36444
    "SCTP:36462xw-control (SCTP/36462)"  // SCTP:36462
    "SCTP:3863asap-sctp (SCTP/3863)"  // SCTP:3863
    "SCTP:3864asap-sctp-tls (SCTP/3864)"  // SCTP:3864
    "SCTP:3868diameter (SCTP/3868)"  // SCTP:3868
    "SCTP:4333ahsp (SCTP/4333)"  // SCTP:4333
    "SCTP:443https (SCTP/443)"  // SCTP:443
    "SCTP:4502a25-fap-fgw (SCTP/4502)"  // SCTP:4502
    "SCTP:4739ipfix (SCTP/4739)"  // SCTP:4739
    "SCTP:4740ipfixs (SCTP/4740)"  // SCTP:4740
    "SCTP:5060sip (SCTP/5060)"  // SCTP:5060
    "SCTP:5061sips (SCTP/5061)"  // SCTP:5061
    "SCTP:5090car (SCTP/5090)"  // SCTP:5090
    "SCTP:5091cxtp (SCTP/5091)"  // SCTP:5091
    "SCTP:5215noteza (SCTP/5215)"  // SCTP:5215
    "SCTP:5445smbdirect (SCTP/5445)"  // SCTP:5445
    "SCTP:5672amqp (SCTP/5672)"  // SCTP:5672
    "SCTP:5675v5ua (SCTP/5675)"  // SCTP:5675
    "SCTP:5868diameters (SCTP/5868)"  // SCTP:5868
    "SCTP:5910cm (SCTP/5910)"  // SCTP:5910
    "SCTP:5911cpdlc (SCTP/5911)"  // SCTP:5911
    "SCTP:5912fis (SCTP/5912)"  // SCTP:5912
    "SCTP:5913ads-c (SCTP/5913)"  // SCTP:5913
    "SCTP:6704frc-hp (SCTP/6704)"  // SCTP:6704
    "SCTP:6705frc-mp (SCTP/6705)"  // SCTP:6705
    "SCTP:6706frc-lp (SCTP/6706)"  // SCTP:6706
    "SCTP:6970conductor-mpx (SCTP/6970)"  // SCTP:6970
    "SCTP:7626simco (SCTP/7626)"  // SCTP:7626
    "SCTP:7728osvr (SCTP/7728)"  // SCTP:7728
    "SCTP:80http (SCTP/80)"  // SCTP:80
    "SCTP:8471pim-port (SCTP/8471)"  // SCTP:8471
    "SCTP:9discard (SCTP/9)"  // SCTP:9
    "SCTP:9082lcs-ap (SCTP/9082)"  // SCTP:9082
    "SCTP:9084aurora (SCTP/9084)"  // SCTP:9084
    "SCTP:9900iua (SCTP/9900)"  // SCTP:9900
    "SCTP:9901enrp-sctp (SCTP/9901)"  // SCTP:9901
    "SCTP:9902enrp-sctp-tls (SCTP/9902)"  // SCTP:9902
    "TCP:1tcpmux (TCP/1)"  // TCP:1
    "TCP:1000cadlock2 (TCP/1000)"  // TCP:1000
    "TCP:10000hive-server (TCP/10000)"  // TCP:10000
    "TCP:10001scp-config (TCP/10001)"  // TCP:10001
    "TCP:10002documentum (TCP/10002)"  // TCP:10002
    "TCP:10003documentum-s (TCP/10003)"  // TCP:10003
    "TCP:10004emcrmirccd (TCP/10004)"  // TCP:10004
    "TCP:10005emcrmird (TCP/10005)"  // TCP:10005
    "TCP:10006netapp-sync (TCP/10006)"  // TCP:10006
    "TCP:10007mvs-capacity (TCP/10007)"  // TCP:10007
    "TCP:10008octopus (TCP/10008)"  // TCP:10008
    "TCP:10009swdtp-sv (TCP/10009)"  // TCP:10009
    "TCP:1001webpush (TCP/1001)"  // TCP:1001
    "TCP:10010rxapi (TCP/10010)"  // TCP:10010
    "TCP:10015spark-thrift (TCP/10015)"  // TCP:10015
    "TCP:10020mapreduce-jobhistory (TCP/10020)"  // TCP:10020
    "TCP:10050zabbix-agent (TCP/10050)"  // TCP:10050
    "TCP:10051zabbix-trapper (TCP/10051)"  // TCP:10051
    "TCP:10055qptlmd (TCP/10055)"  // TCP:10055
    "TCP:10080amanda (TCP/10080)"  // TCP:10080
    "TCP:10081famdc (TCP/10081)"  // TCP:10081
    "TCP:101hostname (TCP/101)"  // TCP:101
    "TCP:1010surf (TCP/1010)"  // TCP:1010
    "TCP:10100itap-ddtp (TCP/10100)"  // TCP:10100
    "TCP:10101ezmeeting-2 (TCP/10101)"  // TCP:10101
    "TCP:10102ezproxy-2 (TCP/10102)"  // TCP:10102
    "TCP:10103ezrelay (TCP/10103)"  // TCP:10103
    "TCP:10104swdtp (TCP/10104)"  // TCP:10104
    "TCP:10107bctp-server (TCP/10107)"  // TCP:10107
    "TCP:10110nmea-0183 (TCP/10110)"  // TCP:10110
    "TCP:10113netiq-endpoint (TCP/10113)"  // TCP:10113
    "TCP:10114netiq-qcheck (TCP/10114)"  // TCP:10114
    "TCP:10115netiq-endpt (TCP/10115)"  // TCP:10115
    "TCP:10116netiq-voipa (TCP/10116)"  // TCP:10116
    "TCP:10117iqrm (TCP/10117)"  // TCP:10117
    "TCP:10125cimple (TCP/10125)"  // TCP:10125
    "TCP:10128bmc-perf-sd (TCP/10128)"  // TCP:10128
    "TCP:10129bmc-gms (TCP/10129)"  // TCP:10129
    "TCP:10160qb-db-server (TCP/10160)"  // TCP:10160
    "TCP:10161snmptls (TCP/10161)"  // TCP:10161
    "TCP:10162snmptls-trap (TCP/10162)"  // TCP:10162
    "TCP:102iso-tsap (TCP/102)"  // TCP:102
    "TCP:10200trisoap (TCP/10200)"  // TCP:10200
    "TCP:10201rsms (TCP/10201)"  // TCP:10201
    "TCP:1021exp1 (TCP/1021)"  // TCP:1021
    "TCP:1022exp2 (TCP/1022)"  // TCP:1022
    "TCP:1025blackjack (TCP/1025)"  // TCP:1025
    "TCP:10252apollo-relay (TCP/10252)"  // TCP:10252
    "TCP:1026cap (TCP/1026)"  // TCP:1026
    "TCP:10260axis-wimp-port (TCP/10260)"  // TCP:10260
    "TCP:10261tile-ml (TCP/10261)"  // TCP:10261
    "TCP:10288blocks (TCP/10288)"  // TCP:10288
    "TCP:1029solid-mux (TCP/1029)"  // TCP:1029
    "TCP:103gppitnp (TCP/103)"  // TCP:103
    "TCP:1033netinfo-local (TCP/1033)"  // TCP:1033
    "TCP:1034activesync (TCP/1034)"  // TCP:1034
    "TCP:1035mxxrlogin (TCP/1035)"  // TCP:1035
    "TCP:1036nsstp (TCP/1036)"  // TCP:1036
    "TCP:1037ams (TCP/1037)"  // TCP:1037
    "TCP:1038mtqp (TCP/1038)"  // TCP:1038
    "TCP:1039sbl (TCP/1039)"  // TCP:1039
    "TCP:104acr-nema (TCP/104)"  // TCP:104
    "TCP:1040netarx (TCP/1040)"  // TCP:1040
    "TCP:1041danf-ak2 (TCP/1041)"  // TCP:1041
    "TCP:1042afrog (TCP/1042)"  // TCP:1042
    "TCP:1043boinc-client (TCP/1043)"  // TCP:1043
    "TCP:1044dcutility (TCP/1044)"  // TCP:1044
    "TCP:10443cirrossp (TCP/10443)"  // TCP:10443
    "TCP:1045fpitp (TCP/1045)"  // TCP:1045
    "TCP:1046wfremotertm (TCP/1046)"  // TCP:1046
    "TCP:1047neod1 (TCP/1047)"  // TCP:1047
    "TCP:1048neod2 (TCP/1048)"  // TCP:1048
    "TCP:1049td-postman (TCP/1049)"  // TCP:1049
    "TCP:105csnet-ns (TCP/105)"  // TCP:105
    "TCP:1050cma (TCP/1050)"  // TCP:1050
    "TCP:1051optima-vnet (TCP/1051)"  // TCP:1051
    "TCP:1052ddt (TCP/1052)"  // TCP:1052
    "TCP:1053remote-as (TCP/1053)"  // TCP:1053
    "TCP:1054brvread (TCP/1054)"  // TCP:1054
    "TCP:10540mos-lower (TCP/10540)"  // TCP:10540
    "TCP:10541mos-upper (TCP/10541)"  // TCP:10541
    "TCP:10542mos-aux (TCP/10542)"  // TCP:10542
    "TCP:10543mos-soap (TCP/10543)"  // TCP:10543
    "TCP:10544mos-soap-opt (TCP/10544)"  // TCP:10544
    "TCP:10548serverdocs (TCP/10548)"  // TCP:10548
    "TCP:1055ansyslmd (TCP/1055)"  // TCP:1055
    "TCP:1056vfo (TCP/1056)"  // TCP:1056
    "TCP:1057startron (TCP/1057)"  // TCP:1057
    "TCP:1058nim (TCP/1058)"  // TCP:1058
    "TCP:1059nimreg (TCP/1059)"  // TCP:1059
    "TCP:1063com-tsmux (TCP/106)"  // TCP:106
    "TCP:1060polestar (TCP/1060)"  // TCP:1060
    "TCP:1061kiosk (TCP/1061)"  // TCP:1061
    "TCP:1062veracity (TCP/1062)"  // TCP:1062
    "TCP:1063kyoceranetdev (TCP/1063)"  // TCP:1063
    "TCP:10631printopia (TCP/10631)"  // TCP:10631
    "TCP:1064jstel (TCP/1064)"  // TCP:1064
    "TCP:1065syscomlan (TCP/1065)"  // TCP:1065
    "TCP:1066fpo-fns (TCP/1066)"  // TCP:1066
    "TCP:1067instl-boots (TCP/1067)"  // TCP:1067
    "TCP:1068instl-bootc (TCP/1068)"  // TCP:1068
    "TCP:1069cognex-insight (TCP/1069)"  // TCP:1069
    "TCP:107rtelnet (TCP/107)"  // TCP:107
    "TCP:1070gmrupdateserv (TCP/1070)"  // TCP:1070
    "TCP:1071bsquare-voip (TCP/1071)"  // TCP:1071
    "TCP:1072cardax (TCP/1072)"  // TCP:1072
    "TCP:1073bridgecontrol (TCP/1073)"  // TCP:1073
    "TCP:1074warmspotMgmt (TCP/1074)"  // TCP:1074
    "TCP:1075rdrmshc (TCP/1075)"  // TCP:1075
    "TCP:1076dab-sti-c (TCP/1076)"  // TCP:1076
    "TCP:1077imgames (TCP/1077)"  // TCP:1077
    "TCP:1078avocent-proxy (TCP/1078)"  // TCP:1078
    "TCP:1079asprovatalk (TCP/1079)"  // TCP:1079
    "TCP:108snagas (TCP/108)"  // TCP:108
    "TCP:1080socks (TCP/1080)"  // TCP:1080
    "TCP:10800gap (TCP/10800)"  // TCP:10800
    "TCP:10805lpdg (TCP/10805)"  // TCP:10805
    "TCP:10809nbd (TCP/10809)"  // TCP:10809
    "TCP:1081pvuniwien (TCP/1081)"  // TCP:1081
    "TCP:1082amt-esd-prot (TCP/1082)"  // TCP:1082
    "TCP:1083ansoft-lm-1 (TCP/1083)"  // TCP:1083
    "TCP:1084ansoft-lm-2 (TCP/1084)"  // TCP:1084
    "TCP:1085webobjects (TCP/1085)"  // TCP:1085
    "TCP:1086cplscrambler-lg (TCP/1086)"  // TCP:1086
    "TCP:10860helix (TCP/10860)"  // TCP:10860
    "TCP:1087cplscrambler-in (TCP/1087)"  // TCP:1087
    "TCP:1088cplscrambler-al (TCP/1088)"  // TCP:1088
    "TCP:10880bveapi (TCP/10880)"  // TCP:10880
    "TCP:1089ff-annunc (TCP/1089)"  // TCP:1089
    "TCP:109pop2 (TCP/109)"  // TCP:109
    "TCP:1090ff-fms (TCP/1090)"  // TCP:1090
    "TCP:1091ff-sm (TCP/1091)"  // TCP:1091
    "TCP:1092obrpd (TCP/1092)"  // TCP:1092
    "TCP:1093proofd (TCP/1093)"  // TCP:1093
    "TCP:10933octopustentacle (TCP/10933)"  // TCP:10933
    "TCP:1094rootd (TCP/1094)"  // TCP:1094
    "TCP:1095nicelink (TCP/1095)"  // TCP:1095
    "TCP:1096cnrprotocol (TCP/1096)"  // TCP:1096
    "TCP:1097sunclustermgr (TCP/1097)"  // TCP:1097
    "TCP:1098rmiactivation (TCP/1098)"  // TCP:1098
    "TCP:1099rmiregistry (TCP/1099)"  // TCP:1099
    "TCP:10990rmiaux (TCP/10990)"  // TCP:10990
    "TCP:11systat (TCP/11)"  // TCP:11
    "TCP:110pop3 (TCP/110)"  // TCP:110
    "TCP:1100mctp (TCP/1100)"  // TCP:1100
    "TCP:11000oracle-rac-iconn (TCP/11000)"  // TCP:11000
    "TCP:11001oozie-admin (TCP/11001)"  // TCP:11001
    "TCP:1101pt2-discover (TCP/1101)"  // TCP:1101
    "TCP:1102adobeserver-1 (TCP/1102)"  // TCP:1102
    "TCP:1103adobeserver-2 (TCP/1103)"  // TCP:1103
    "TCP:1104xrl (TCP/1104)"  // TCP:1104
    "TCP:1105ftranhc (TCP/1105)"  // TCP:1105
    "TCP:1106isoipsigport-1 (TCP/1106)"  // TCP:1106
    "TCP:1107isoipsigport-2 (TCP/1107)"  // TCP:1107
    "TCP:1108ratio-adp (TCP/1108)"  // TCP:1108
    "TCP:11095weave (TCP/11095)"  // TCP:11095
    "TCP:111sunrpc (TCP/111)"  // TCP:111
    "TCP:1110webadmstart (TCP/1110)"  // TCP:1110
    "TCP:11103origo-sync (TCP/11103)"  // TCP:11103
    "TCP:11104netapp-icmgmt (TCP/11104)"  // TCP:11104
    "TCP:11105netapp-icdata (TCP/11105)"  // TCP:11105
    "TCP:11106sgi-lk (TCP/11106)"  // TCP:11106
    "TCP:11109sgi-dmfmgr (TCP/11109)"  // TCP:11109
    "TCP:1111lmsocialserver (TCP/1111)"  // TCP:1111
    "TCP:11110sgi-soap (TCP/11110)"  // TCP:11110
    "TCP:11111vce (TCP/11111)"  // TCP:11111
    "TCP:11112dicom (TCP/11112)"  // TCP:11112
    "TCP:1112icp (TCP/1112)"  // TCP:1112
    "TCP:1113ltp-deepspace (TCP/1113)"  // TCP:1113
    "TCP:1114mini-sql (TCP/1114)"  // TCP:1114
    "TCP:1115ardus-trns (TCP/1115)"  // TCP:1115
    "TCP:1116ardus-cntl (TCP/1116)"  // TCP:1116
    "TCP:11161suncacao-snmp (TCP/11161)"  // TCP:11161
    "TCP:11162suncacao-jmxmp (TCP/11162)"  // TCP:11162
    "TCP:11163suncacao-rmi (TCP/11163)"  // TCP:11163
    "TCP:11164suncacao-csa (TCP/11164)"  // TCP:11164
    "TCP:11165suncacao-websvc (TCP/11165)"  // TCP:11165
    "TCP:1117ardus-mtrns (TCP/1117)"  // TCP:1117
    "TCP:11172oemcacao-jmxmp (TCP/11172)"  // TCP:11172
    "TCP:11173t5-straton (TCP/11173)"  // TCP:11173
    "TCP:11174oemcacao-rmi (TCP/11174)"  // TCP:11174
    "TCP:11175oemcacao-websvc (TCP/11175)"  // TCP:11175
    "TCP:1118sacred (TCP/1118)"  // TCP:1118
    "TCP:1119bnetgame (TCP/1119)"  // TCP:1119
    "TCP:112mcidas (TCP/112)"  // TCP:112
    "TCP:1120bnetfile (TCP/1120)"  // TCP:1120
    "TCP:11201smsqp (TCP/11201)"  // TCP:11201
    "TCP:11202dcsl-backup (TCP/11202)"  // TCP:11202
    "TCP:11208wifree (TCP/11208)"  // TCP:11208
    "TCP:1121rmpp (TCP/1121)"  // TCP:1121
    "TCP:11211memcache (TCP/11211)"  // TCP:11211
    "TCP:1122availant-mgr (TCP/1122)"  // TCP:1122
    "TCP:1123murray (TCP/1123)"  // TCP:1123
    "TCP:11235xcompute (TCP/11235)"  // TCP:11235
    "TCP:1124hpvmmcontrol (TCP/1124)"  // TCP:1124
    "TCP:1125hpvmmagent (TCP/1125)"  // TCP:1125
    "TCP:1126hpvmmdata (TCP/1126)"  // TCP:1126
    "TCP:1127kwdb-commn (TCP/1127)"  // TCP:1127
    "TCP:1128saphostctrl (TCP/1128)"  // TCP:1128
    "TCP:1129saphostctrls (TCP/1129)"  // TCP:1129
    "TCP:113auth (TCP/113)"  // TCP:113
    "TCP:1130casp (TCP/1130)"  // TCP:1130
    "TCP:1131caspssl (TCP/1131)"  // TCP:1131
    "TCP:11319imip (TCP/11319)"  // TCP:11319
    "TCP:1132kvm-via-ip (TCP/1132)"  // TCP:1132
    "TCP:11320imip-channels (TCP/11320)"  // TCP:11320
    "TCP:11321arena-server (TCP/11321)"  // TCP:11321
    "TCP:1133dfn (TCP/1133)"  // TCP:1133
    "TCP:1134aplx (TCP/1134)"  // TCP:1134
    "TCP:1135omnivision (TCP/1135)"  // TCP:1135
    "TCP:1136hhb-gateway (TCP/1136)"  // TCP:1136
    "TCP:11367atm-uhas (TCP/11367)"  // TCP:11367
    "TCP:1137trim (TCP/1137)"  // TCP:1137
    "TCP:11371hkp (TCP/11371)"  // TCP:11371
    "TCP:1138encrypted-admin (TCP/1138)"  // TCP:1138
    "TCP:1139evm (TCP/1139)"  // TCP:1139
    "TCP:1140autonoc (TCP/1140)"  // TCP:1140
    "TCP:1141mxomss (TCP/1141)"  // TCP:1141
    "TCP:1142edtools (TCP/1142)"  // TCP:1142
    "TCP:1143imyx (TCP/1143)"  // TCP:1143
    "TCP:11434ollama (TCP/11434)"  // TCP:11434
    "TCP:1144fuscript (TCP/1144)"  // TCP:1144
    "TCP:11443oozie-https (TCP/11443)"  // TCP:11443
    "TCP:1145x9-icue (TCP/1145)"  // TCP:1145
    "TCP:1146audit-transfer (TCP/1146)"  // TCP:1146
    "TCP:1147capioverlan (TCP/1147)"  // TCP:1147
    "TCP:1148elfiq-repl (TCP/1148)"  // TCP:1148
    "TCP:11489asgcypresstcps (TCP/11489)"  // TCP:11489
    "TCP:1149bvtsonar (TCP/1149)"  // TCP:1149
    "TCP:115sftp (TCP/115)"  // TCP:115
    "TCP:1150blaze (TCP/1150)"  // TCP:1150
    "TCP:1151unizensus (TCP/1151)"  // TCP:1151
    "TCP:1152winpoplanmess (TCP/1152)"  // TCP:1152
    "TCP:1153c1222-acse (TCP/1153)"  // TCP:1153
    "TCP:1154resacommunity (TCP/1154)"  // TCP:1154
    "TCP:1155nfa (TCP/1155)"  // TCP:1155
    "TCP:1156iascontrol-oms (TCP/1156)"  // TCP:1156
    "TCP:1157iascontrol (TCP/1157)"  // TCP:1157
    "TCP:1158dbcontrol-oms (TCP/1158)"  // TCP:1158
    "TCP:1159oracle-oms (TCP/1159)"  // TCP:1159
    "TCP:116ansanotify (TCP/116)"  // TCP:116
    "TCP:1160olsv (TCP/1160)"  // TCP:1160
    "TCP:11600tempest-port (TCP/11600)"  // TCP:11600
    "TCP:1161health-polling (TCP/1161)"  // TCP:1161
    "TCP:1162health-trap (TCP/1162)"  // TCP:1162
    "TCP:11623emc-xsw-dconfig (TCP/11623)"  // TCP:11623
    "TCP:1163sddp (TCP/1163)"  // TCP:1163
    "TCP:1164qsm-proxy (TCP/1164)"  // TCP:1164
    "TCP:1165qsm-gui (TCP/1165)"  // TCP:1165
    "TCP:1166qsm-remote (TCP/1166)"  // TCP:1166
    "TCP:1167cisco-ipsla (TCP/1167)"  // TCP:1167
    "TCP:1168vchat (TCP/1168)"  // TCP:1168
    "TCP:1169tripwire (TCP/1169)"  // TCP:1169
    "TCP:117uucp-path (TCP/117)"  // TCP:117
    "TCP:1170atc-lm (TCP/1170)"  // TCP:1170
    "TCP:1171atc-appserver (TCP/1171)"  // TCP:1171
    "TCP:1172dnap (TCP/1172)"  // TCP:1172
    "TCP:11720h323callsigalt (TCP/11720)"  // TCP:11720
    "TCP:11723emc-xsw-dcache (TCP/11723)"  // TCP:11723
    "TCP:1173d-cinema-rrp (TCP/1173)"  // TCP:1173
    "TCP:1174fnet-remote-ui (TCP/1174)"  // TCP:1174
    "TCP:1175dossier (TCP/1175)"  // TCP:1175
    "TCP:11751intrepid-ssl (TCP/11751)"  // TCP:11751
    "TCP:1176indigo-server (TCP/1176)"  // TCP:1176
    "TCP:1177dkmessenger (TCP/1177)"  // TCP:1177
    "TCP:1178sgi-storman (TCP/1178)"  // TCP:1178
    "TCP:1179b2n (TCP/1179)"  // TCP:1179
    "TCP:11796lanschool (TCP/11796)"  // TCP:11796
    "TCP:118sqlserv (TCP/118)"  // TCP:118
    "TCP:1180mc-client (TCP/1180)"  // TCP:1180
    "TCP:11813comnetman (TCP/1181)"  // TCP:1181
    "TCP:1182accelenet (TCP/1182)"  // TCP:1182
    "TCP:1183llsurfup-http (TCP/1183)"  // TCP:1183
    "TCP:1184llsurfup-https (TCP/1184)"  // TCP:1184
    "TCP:1185catchpole (TCP/1185)"  // TCP:1185
    "TCP:1186mysql-cluster (TCP/1186)"  // TCP:1186
    "TCP:1187alias (TCP/1187)"  // TCP:1187
    "TCP:11876xoraya (TCP/11876)"  // TCP:11876
    "TCP:1188hp-webadmin (TCP/1188)"  // TCP:1188
    "TCP:1189unet (TCP/1189)"  // TCP:1189
    "TCP:119nntp (TCP/119)"  // TCP:119
    "TCP:1190commlinx-avl (TCP/1190)"  // TCP:1190
    "TCP:1191gpfs (TCP/1191)"  // TCP:1191
    "TCP:1192caids-sensor (TCP/1192)"  // TCP:1192
    "TCP:1193fiveacross (TCP/1193)"  // TCP:1193
    "TCP:1194openvpn (TCP/1194)"  // TCP:1194
    "TCP:1195rsf-1 (TCP/1195)"  // TCP:1195
    "TCP:1196netmagic (TCP/1196)"  // TCP:1196
    "TCP:11967sysinfo-sp (TCP/11967)"  // TCP:11967
    "TCP:1197carrius-rshell (TCP/1197)"  // TCP:1197
    "TCP:11971tibsd (TCP/11971)"  // TCP:11971
    "TCP:1198cajo-discovery (TCP/1198)"  // TCP:1198
    "TCP:1199dmidi (TCP/1199)"  // TCP:1199
    "TCP:120cfdptkt (TCP/120)"  // TCP:120
    "TCP:1200scol (TCP/1200)"  // TCP:1200
    "TCP:12000entextxid (TCP/12000)"  // TCP:12000
    "TCP:12001entextnetwk (TCP/12001)"  // TCP:12001
    "TCP:12002entexthigh (TCP/12002)"  // TCP:12002
    "TCP:12003entextmed (TCP/12003)"  // TCP:12003
    "TCP:12004entextlow (TCP/12004)"  // TCP:12004
    "TCP:12005dbisamserver1 (TCP/12005)"  // TCP:12005
    "TCP:12006dbisamserver2 (TCP/12006)"  // TCP:12006
    "TCP:12007accuracer (TCP/12007)"  // TCP:12007
    "TCP:12008accuracer-dbms (TCP/12008)"  // TCP:12008
    "TCP:1201nucleus-sand (TCP/1201)"  // TCP:1201
    "TCP:12010edbsrvr (TCP/12010)"  // TCP:12010
    "TCP:12012vipera (TCP/12012)"  // TCP:12012
    "TCP:12013vipera-ssl (TCP/12013)"  // TCP:12013
    "TCP:1202caiccipc (TCP/1202)"  // TCP:1202
    "TCP:1203ssslic-mgr (TCP/1203)"  // TCP:1203
    "TCP:1204ssslog-mgr (TCP/1204)"  // TCP:1204
    "TCP:1205accord-mgc (TCP/1205)"  // TCP:1205
    "TCP:1206anthony-data (TCP/1206)"  // TCP:1206
    "TCP:1207metasage (TCP/1207)"  // TCP:1207
    "TCP:1208seagull-ais (TCP/1208)"  // TCP:1208
    "TCP:1209ipcd3 (TCP/1209)"  // TCP:1209
    "TCP:121erpc (TCP/121)"  // TCP:121
    "TCP:1210eoss (TCP/1210)"  // TCP:1210
    "TCP:12109rets-ssl (TCP/12109)"  // TCP:12109
    "TCP:1211groove-dpp (TCP/1211)"  // TCP:1211
    "TCP:1212lupa (TCP/1212)"  // TCP:1212
    "TCP:12121nupaper-ss (TCP/12121)"  // TCP:12121
    "TCP:1213mpc-lifenet (TCP/1213)"  // TCP:1213
    "TCP:1214kazaa (TCP/1214)"  // TCP:1214
    "TCP:1215scanstat-1 (TCP/1215)"  // TCP:1215
    "TCP:1216etebac5 (TCP/1216)"  // TCP:1216
    "TCP:12168cawas (TCP/12168)"  // TCP:12168
    "TCP:1217hpss-ndapi (TCP/1217)"  // TCP:1217
    "TCP:12172hivep (TCP/12172)"  // TCP:12172
    "TCP:1218aeroflight-ads (TCP/1218)"  // TCP:1218
    "TCP:1219aeroflight-ret (TCP/1219)"  // TCP:1219
    "TCP:122smakynet (TCP/122)"  // TCP:122
    "TCP:1220qt-serveradmin (TCP/1220)"  // TCP:1220
    "TCP:1221sweetware-apps (TCP/1221)"  // TCP:1221
    "TCP:1222nerv (TCP/1222)"  // TCP:1222
    "TCP:1223tgp (TCP/1223)"  // TCP:1223
    "TCP:1224vpnz (TCP/1224)"  // TCP:1224
    "TCP:1225slinkysearch (TCP/1225)"  // TCP:1225
    "TCP:1226stgxfws (TCP/1226)"  // TCP:1226
    "TCP:1227dns2go (TCP/1227)"  // TCP:1227
    "TCP:1228florence (TCP/1228)"  // TCP:1228
    "TCP:1229zented (TCP/1229)"  // TCP:1229
    "TCP:123ntp (TCP/123)"  // TCP:123
    "TCP:1230periscope (TCP/1230)"  // TCP:1230
    "TCP:12300linogridengine (TCP/12300)"  // TCP:12300
    "TCP:12302rads (TCP/12302)"  // TCP:12302
    "TCP:1231menandmice-lpm (TCP/1231)"  // TCP:1231
    "TCP:1232first-defense (TCP/1232)"  // TCP:1232
    "TCP:12321warehouse-sss (TCP/12321)"  // TCP:12321
    "TCP:12322warehouse (TCP/12322)"  // TCP:12322
    "TCP:1233univ-appserver (TCP/1233)"  // TCP:1233
    "TCP:1234search-agent (TCP/1234)"  // TCP:1234
    "TCP:12345italk (TCP/12345)"  // TCP:12345
    "TCP:1235mosaicsyssvc1 (TCP/1235)"  // TCP:1235
    "TCP:1236bvcontrol (TCP/1236)"  // TCP:1236
    "TCP:1237tsdos390 (TCP/1237)"  // TCP:1237
    "TCP:1238hacl-qs (TCP/1238)"  // TCP:1238
    "TCP:1239nmsd (TCP/1239)"  // TCP:1239
    "TCP:124ansatrader (TCP/124)"  // TCP:124
    "TCP:1240instantia (TCP/1240)"  // TCP:1240
    "TCP:1241nessus (TCP/1241)"  // TCP:1241
    "TCP:1242nmasoverip (TCP/1242)"  // TCP:1242
    "TCP:1243serialgateway (TCP/1243)"  // TCP:1243
    "TCP:1244isbconference1 (TCP/1244)"  // TCP:1244
    "TCP:1245isbconference2 (TCP/1245)"  // TCP:1245
    "TCP:1246payrouter (TCP/1246)"  // TCP:1246
    "TCP:1247visionpyramid (TCP/1247)"  // TCP:1247
    "TCP:1248hermes (TCP/1248)"  // TCP:1248
    "TCP:1249mesavistaco (TCP/1249)"  // TCP:1249
    "TCP:125locus-map (TCP/125)"  // TCP:125
    "TCP:1250swldy-sias (TCP/1250)"  // TCP:1250
    "TCP:1251servergraph (TCP/1251)"  // TCP:1251
    "TCP:1252bspne-pcc (TCP/1252)"  // TCP:1252
    "TCP:1253q55-pcc (TCP/1253)"  // TCP:1253
    "TCP:1254de-noc (TCP/1254)"  // TCP:1254
    "TCP:12546carb-repl-ctrl (TCP/12546)"  // TCP:12546
    "TCP:1255de-cache-query (TCP/1255)"  // TCP:1255
    "TCP:1256de-server (TCP/1256)"  // TCP:1256
    "TCP:1257shockwave2 (TCP/1257)"  // TCP:1257
    "TCP:1258opennl (TCP/1258)"  // TCP:1258
    "TCP:1259opennl-voice (TCP/1259)"  // TCP:1259
    "TCP:126nxedit (TCP/126)"  // TCP:126
    "TCP:1260ibm-ssd (TCP/1260)"  // TCP:1260
    "TCP:1261mpshrsv (TCP/1261)"  // TCP:1261
    "TCP:1262qnts-orb (TCP/1262)"  // TCP:1262
    "TCP:1263dka (TCP/1263)"  // TCP:1263
    "TCP:1264prat (TCP/1264)"  // TCP:1264
    "TCP:1265dssiapi (TCP/1265)"  // TCP:1265
    "TCP:1266dellpwrappks (TCP/1266)"  // TCP:1266
    "TCP:1267epc (TCP/1267)"  // TCP:1267
    "TCP:1268propel-msgsys (TCP/1268)"  // TCP:1268
    "TCP:1269watilapp (TCP/1269)"  // TCP:1269
    "TCP:127locus-con (TCP/127)"  // TCP:127
    "TCP:1270opsmgr (TCP/1270)"  // TCP:1270
    "TCP:1271excw (TCP/1271)"  // TCP:1271
    "TCP:1272cspmlockmgr (TCP/1272)"  // TCP:1272
    "TCP:1273emc-gateway (TCP/1273)"  // TCP:1273
    "TCP:1274t1distproc (TCP/1274)"  // TCP:1274
    "TCP:1275ivcollector (TCP/1275)"  // TCP:1275
    "TCP:12753tsaf (TCP/12753)"  // TCP:12753
    "TCP:1277miva-mqs (TCP/1277)"  // TCP:1277
    "TCP:1278dellwebadmin-1 (TCP/1278)"  // TCP:1278
    "TCP:1279dellwebadmin-2 (TCP/1279)"  // TCP:1279
    "TCP:128gss-xlicen (TCP/128)"  // TCP:128
    "TCP:1280pictrography (TCP/1280)"  // TCP:1280
    "TCP:1281healthd (TCP/1281)"  // TCP:1281
    "TCP:1282emperion (TCP/1282)"  // TCP:1282
    "TCP:1283productinfo (TCP/1283)"  // TCP:1283
    "TCP:1284iee-qfx (TCP/1284)"  // TCP:1284
    "TCP:1285neoiface (TCP/1285)"  // TCP:1285
    "TCP:1286netuitive (TCP/1286)"  // TCP:1286
    "TCP:12865netperf (TCP/12865)"  // TCP:12865
    "TCP:1287routematch (TCP/1287)"  // TCP:1287
    "TCP:1288navbuddy (TCP/1288)"  // TCP:1288
    "TCP:1289jwalkserver (TCP/1289)"  // TCP:1289
    "TCP:129pwdgen (TCP/129)"  // TCP:129
    "TCP:1290winjaserver (TCP/1290)"  // TCP:1290
    "TCP:1291seagulllms (TCP/1291)"  // TCP:1291
    "TCP:1292dsdn (TCP/1292)"  // TCP:1292
    "TCP:1293pkt-krb-ipsec (TCP/1293)"  // TCP:1293
    "TCP:1294cmmdriver (TCP/1294)"  // TCP:1294
    "TCP:1295ehtp (TCP/1295)"  // TCP:1295
    "TCP:1296dproxy (TCP/1296)"  // TCP:1296
    "TCP:1297sdproxy (TCP/1297)"  // TCP:1297
    "TCP:1298lpcp (TCP/1298)"  // TCP:1298
    "TCP:1299hp-sci (TCP/1299)"  // TCP:1299
    "TCP:13daytime (TCP/13)"  // TCP:13
    "TCP:130cisco-fna (TCP/130)"  // TCP:130
    "TCP:1300h323hostcallsc (TCP/1300)"  // TCP:1300
    "TCP:1303sftsrv (TCP/1303)"  // TCP:1303
    "TCP:1304boomerang (TCP/1304)"  // TCP:1304
    "TCP:1305pe-mike (TCP/1305)"  // TCP:1305
    "TCP:1306re-conn-proto (TCP/1306)"  // TCP:1306
    "TCP:1307pacmand (TCP/1307)"  // TCP:1307
    "TCP:1308odsi (TCP/1308)"  // TCP:1308
    "TCP:1309jtag-server (TCP/1309)"  // TCP:1309
    "TCP:131cisco-tna (TCP/131)"  // TCP:131
    "TCP:1310husky (TCP/1310)"  // TCP:1310
    "TCP:1311rxmon (TCP/1311)"  // TCP:1311
    "TCP:1312sti-envision (TCP/1312)"  // TCP:1312
    "TCP:1313bmc-patroldb (TCP/1313)"  // TCP:1313
    "TCP:1314pdps (TCP/1314)"  // TCP:1314
    "TCP:1315els (TCP/1315)"  // TCP:1315
    "TCP:1316exbit-escp (TCP/1316)"  // TCP:1316
    "TCP:13160i-zipqd (TCP/13160)"  // TCP:13160
    "TCP:1317vrts-ipcserver (TCP/1317)"  // TCP:1317
    "TCP:1318krb5gatekeeper (TCP/1318)"  // TCP:1318
    "TCP:1319amx-icsp (TCP/1319)"  // TCP:1319
    "TCP:132cisco-sys (TCP/132)"  // TCP:132
    "TCP:1320amx-axbnet (TCP/1320)"  // TCP:1320
    "TCP:1321pip (TCP/1321)"  // TCP:1321
    "TCP:13216bcslogc (TCP/13216)"  // TCP:13216
    "TCP:13217rs-pias (TCP/13217)"  // TCP:13217
    "TCP:13218emc-vcas-tcp (TCP/13218)"  // TCP:13218
    "TCP:1322novation (TCP/1322)"  // TCP:1322
    "TCP:13223powwow-client (TCP/13223)"  // TCP:13223
    "TCP:13224powwow-server (TCP/13224)"  // TCP:13224
    "TCP:1323brcd (TCP/1323)"  // TCP:1323
    "TCP:1324delta-mcp (TCP/1324)"  // TCP:1324
    "TCP:1325dx-instrument (TCP/1325)"  // TCP:1325
    "TCP:1326wimsic (TCP/1326)"  // TCP:1326
    "TCP:1327ultrex (TCP/1327)"  // TCP:1327
    "TCP:1328ewall (TCP/1328)"  // TCP:1328
    "TCP:1329netdb-export (TCP/1329)"  // TCP:1329
    "TCP:133statsrv (TCP/133)"  // TCP:133
    "TCP:1330streetperfect (TCP/1330)"  // TCP:1330
    "TCP:1331intersan (TCP/1331)"  // TCP:1331
    "TCP:1332pcia-rxp-b (TCP/1332)"  // TCP:1332
    "TCP:1333passwrd-policy (TCP/1333)"  // TCP:1333
    "TCP:1334writesrv (TCP/1334)"  // TCP:1334
    "TCP:1335digital-notary (TCP/1335)"  // TCP:1335
    "TCP:1336ischat (TCP/1336)"  // TCP:1336
    "TCP:1337menandmice-dns (TCP/1337)"  // TCP:1337
    "TCP:1338wmc-log-svc (TCP/1338)"  // TCP:1338
    "TCP:1339kjtsiteserver (TCP/1339)"  // TCP:1339
    "TCP:134ingres-net (TCP/134)"  // TCP:134
    "TCP:1340naap (TCP/1340)"  // TCP:1340
    "TCP:13400doip-data (TCP/13400)"  // TCP:13400
    "TCP:1341qubes (TCP/1341)"  // TCP:1341
    "TCP:1342esbroker (TCP/1342)"  // TCP:1342
    "TCP:1343re101 (TCP/1343)"  // TCP:1343
    "TCP:1344icap (TCP/1344)"  // TCP:1344
    "TCP:1345vpjp (TCP/1345)"  // TCP:1345
    "TCP:1346alta-ana-lm (TCP/1346)"  // TCP:1346
    "TCP:1347bbn-mmc (TCP/1347)"  // TCP:1347
    "TCP:1348bbn-mmx (TCP/1348)"  // TCP:1348
    "TCP:1349sbook (TCP/1349)"  // TCP:1349
    "TCP:135epmap (TCP/135)"  // TCP:135
    "TCP:1350editbench (TCP/1350)"  // TCP:1350
    "TCP:1351equationbuilder (TCP/1351)"  // TCP:1351
    "TCP:1352lotusnote (TCP/1352)"  // TCP:1352
    "TCP:1353relief (TCP/1353)"  // TCP:1353
    "TCP:1354XSIP-network (TCP/1354)"  // TCP:1354
    "TCP:1355intuitive-edge (TCP/1355)"  // TCP:1355
    "TCP:1356cuillamartin (TCP/1356)"  // TCP:1356
    "TCP:13562mapreduce-shuffle (TCP/13562)"  // TCP:13562
    "TCP:1357pegboard (TCP/1357)"  // TCP:1357
    "TCP:1358connlcli (TCP/1358)"  // TCP:1358
    "TCP:1359ftsrv (TCP/1359)"  // TCP:1359
    "TCP:136profile (TCP/136)"  // TCP:136
    "TCP:1360mimer (TCP/1360)"  // TCP:1360
    "TCP:1361linx (TCP/1361)"  // TCP:1361
    "TCP:1362timeflies (TCP/1362)"  // TCP:1362
    "TCP:1363ndm-requester (TCP/1363)"  // TCP:1363
    "TCP:1364ndm-server (TCP/1364)"  // TCP:1364
    "TCP:1365adapt-sna (TCP/1365)"  // TCP:1365
    "TCP:1366netware-csp (TCP/1366)"  // TCP:1366
    "TCP:1367dcs (TCP/1367)"  // TCP:1367
    "TCP:1368screencast (TCP/1368)"  // TCP:1368
    "TCP:1369gv-us (TCP/1369)"  // TCP:1369
    "TCP:137netbios-ns (TCP/137)"  // TCP:137
    "TCP:1370us-gv (TCP/1370)"  // TCP:1370
    "TCP:1371fc-cli (TCP/1371)"  // TCP:1371
    "TCP:1372fc-ser (TCP/1372)"  // TCP:1372
    "TCP:13720bprd (TCP/13720)"  // TCP:13720
    "TCP:13721bpdbm (TCP/13721)"  // TCP:13721
    "TCP:13722bpjava-msvc (TCP/13722)"  // TCP:13722
    "TCP:13724vnetd (TCP/13724)"  // TCP:13724
    "TCP:1373chromagrafx (TCP/1373)"  // TCP:1373
    "TCP:1374molly (TCP/1374)"  // TCP:1374
    "TCP:1375bytex (TCP/1375)"  // TCP:1375
    "TCP:1376ibm-pps (TCP/1376)"  // TCP:1376
    "TCP:1377cichlid (TCP/1377)"  // TCP:1377
    "TCP:1378elan (TCP/1378)"  // TCP:1378
    "TCP:13782bpcd (TCP/13782)"  // TCP:13782
    "TCP:13783vopied (TCP/13783)"  // TCP:13783
    "TCP:13785nbdb (TCP/13785)"  // TCP:13785
    "TCP:13786nomdb (TCP/13786)"  // TCP:13786
    "TCP:1379dbreporter (TCP/1379)"  // TCP:1379
    "TCP:138netbios-dgm (TCP/138)"  // TCP:138
    "TCP:1380telesis-licman (TCP/1380)"  // TCP:1380
    "TCP:1381apple-licman (TCP/1381)"  // TCP:1381
    "TCP:13818dsmcc-config (TCP/13818)"  // TCP:13818
    "TCP:13819dsmcc-session (TCP/13819)"  // TCP:13819
    "TCP:1382udt-os (TCP/1382)"  // TCP:1382
    "TCP:13820dsmcc-passthru (TCP/13820)"  // TCP:13820
    "TCP:13821dsmcc-download (TCP/13821)"  // TCP:13821
    "TCP:13822dsmcc-ccp (TCP/13822)"  // TCP:13822
    "TCP:13823bmdss (TCP/13823)"  // TCP:13823
    "TCP:1383gwha (TCP/1383)"  // TCP:1383
    "TCP:13832a-trust-rpc (TCP/13832)"  // TCP:13832
    "TCP:1384os-licman (TCP/1384)"  // TCP:1384
    "TCP:1385atex-elmd (TCP/1385)"  // TCP:1385
    "TCP:1386checksum (TCP/1386)"  // TCP:1386
    "TCP:1387cadsi-lm (TCP/1387)"  // TCP:1387
    "TCP:1388objective-dbc (TCP/1388)"  // TCP:1388
    "TCP:1389iclpv-dm (TCP/1389)"  // TCP:1389
    "TCP:13894ucontrol (TCP/13894)"  // TCP:13894
    "TCP:139netbios-ssn (TCP/139)"  // TCP:139
    "TCP:1390iclpv-sc (TCP/1390)"  // TCP:1390
    "TCP:1391iclpv-sas (TCP/1391)"  // TCP:1391
    "TCP:1392iclpv-pm (TCP/1392)"  // TCP:1392
    "TCP:13929dta-systems (TCP/13929)"  // TCP:13929
    "TCP:1393iclpv-nls (TCP/1393)"  // TCP:1393
    "TCP:13930medevolve (TCP/13930)"  // TCP:13930
    "TCP:1394iclpv-nlc (TCP/1394)"  // TCP:1394
    "TCP:1395iclpv-wsm (TCP/1395)"  // TCP:1395
    "TCP:1396dvl-activemail (TCP/1396)"  // TCP:1396
    "TCP:1397audio-activmail (TCP/1397)"  // TCP:1397
    "TCP:1398video-activmail (TCP/1398)"  // TCP:1398
    "TCP:1399cadkey-licman (TCP/1399)"  // TCP:1399
    "TCP:140emfis-data (TCP/140)"  // TCP:140
    "TCP:1400cadkey-tablet (TCP/1400)"  // TCP:1400
    "TCP:14000scotty-ft (TCP/14000)"  // TCP:14000
    "TCP:14001sua (TCP/14001)"  // TCP:14001
    "TCP:1401goldleaf-licman (TCP/1401)"  // TCP:1401
    "TCP:1402prm-sm-np (TCP/1402)"  // TCP:1402
    "TCP:1403prm-nm-np (TCP/1403)"  // TCP:1403
    "TCP:14033sage-best-com1 (TCP/14033)"  // TCP:14033
    "TCP:14034sage-best-com2 (TCP/14034)"  // TCP:14034
    "TCP:1404igi-lm (TCP/1404)"  // TCP:1404
    "TCP:1405ibm-res (TCP/1405)"  // TCP:1405
    "TCP:1406netlabs-lm (TCP/1406)"  // TCP:1406
    "TCP:1407tibet-server (TCP/1407)"  // TCP:1407
    "TCP:1408sophia-lm (TCP/1408)"  // TCP:1408
    "TCP:1409here-lm (TCP/1409)"  // TCP:1409
    "TCP:141emfis-cntl (TCP/141)"  // TCP:141
    "TCP:1410hiq (TCP/1410)"  // TCP:1410
    "TCP:1411af (TCP/1411)"  // TCP:1411
    "TCP:1412innosys (TCP/1412)"  // TCP:1412
    "TCP:1413innosys-acl (TCP/1413)"  // TCP:1413
    "TCP:1414ibm-mqseries (TCP/1414)"  // TCP:1414
    "TCP:14141vcs-app (TCP/14141)"  // TCP:14141
    "TCP:14142icpp (TCP/14142)"  // TCP:14142
    "TCP:14143icpps (TCP/14143)"  // TCP:14143
    "TCP:14145gcm-app (TCP/14145)"  // TCP:14145
    "TCP:14149vrts-tdd (TCP/14149)"  // TCP:14149
    "TCP:1415dbstar (TCP/1415)"  // TCP:1415
    "TCP:14150vcscmd (TCP/14150)"  // TCP:14150
    "TCP:14154vad (TCP/14154)"  // TCP:14154
    "TCP:1416novell-lu6-2 (TCP/1416)"  // TCP:1416
    "TCP:1417timbuktu-srv1 (TCP/1417)"  // TCP:1417
    "TCP:1418timbuktu-srv2 (TCP/1418)"  // TCP:1418
    "TCP:1419timbuktu-srv3 (TCP/1419)"  // TCP:1419
    "TCP:142bl-idm (TCP/142)"  // TCP:142
    "TCP:1420timbuktu-srv4 (TCP/1420)"  // TCP:1420
    "TCP:1421gandalf-lm (TCP/1421)"  // TCP:1421
    "TCP:1422autodesk-lm (TCP/1422)"  // TCP:1422
    "TCP:1423essbase (TCP/1423)"  // TCP:1423
    "TCP:1424hybrid (TCP/1424)"  // TCP:1424
    "TCP:1425zion-lm (TCP/1425)"  // TCP:1425
    "TCP:14250cps (TCP/14250)"  // TCP:14250
    "TCP:1426sais (TCP/1426)"  // TCP:1426
    "TCP:1427mloadd (TCP/1427)"  // TCP:1427
    "TCP:1428informatik-lm (TCP/1428)"  // TCP:1428
    "TCP:1429nms (TCP/1429)"  // TCP:1429
    "TCP:143imap (TCP/143)"  // TCP:143
    "TCP:1430tpdu (TCP/1430)"  // TCP:1430
    "TCP:1431rgtp (TCP/1431)"  // TCP:1431
    "TCP:1432blueberry-lm (TCP/1432)"  // TCP:1432
    "TCP:1433ms-sql-s (TCP/1433)"  // TCP:1433
    "TCP:1434ms-sql-m (TCP/1434)"  // TCP:1434
    "TCP:1435ibm-cics (TCP/1435)"  // TCP:1435
    "TCP:1436saism (TCP/1436)"  // TCP:1436
    "TCP:1437tabula (TCP/1437)"  // TCP:1437
    "TCP:1438eicon-server (TCP/1438)"  // TCP:1438
    "TCP:1439eicon-x25 (TCP/1439)"  // TCP:1439
    "TCP:144uma (TCP/144)"  // TCP:144
    "TCP:1440eicon-slp (TCP/1440)"  // TCP:1440
    "TCP:1441cadis-1 (TCP/1441)"  // TCP:1441
    "TCP:14414ca-web-update (TCP/14414)"  // TCP:14414
    "TCP:1442cadis-2 (TCP/1442)"  // TCP:1442
    "TCP:1443ies-lm (TCP/1443)"  // TCP:1443
    "TCP:1444marcam-lm (TCP/1444)"  // TCP:1444
    "TCP:1445proxima-lm (TCP/1445)"  // TCP:1445
    "TCP:1446ora-lm (TCP/1446)"  // TCP:1446
    "TCP:1447apri-lm (TCP/1447)"  // TCP:1447
    "TCP:1448oc-lm (TCP/1448)"  // TCP:1448
    "TCP:1449peport (TCP/1449)"  // TCP:1449
    "TCP:145uaac (TCP/145)"  // TCP:145
    "TCP:1450dwf (TCP/1450)"  // TCP:1450
    "TCP:14500xpra (TCP/14500)"  // TCP:14500
    "TCP:1451infoman (TCP/1451)"  // TCP:1451
    "TCP:1452gtegsc-lm (TCP/1452)"  // TCP:1452
    "TCP:1453genie-lm (TCP/1453)"  // TCP:1453
    "TCP:1454interhdl-elmd (TCP/1454)"  // TCP:1454
    "TCP:1455esl-lm (TCP/1455)"  // TCP:1455
    "TCP:1456dca (TCP/1456)"  // TCP:1456
    "TCP:1457valisys-lm (TCP/1457)"  // TCP:1457
    "TCP:1458nrcabq-lm (TCP/1458)"  // TCP:1458
    "TCP:1459proshare1 (TCP/1459)"  // TCP:1459
    "TCP:146iso-tp0 (TCP/146)"  // TCP:146
    "TCP:1460proshare2 (TCP/1460)"  // TCP:1460
    "TCP:1461ibm-wrless-lan (TCP/1461)"  // TCP:1461
    "TCP:1462world-lm (TCP/1462)"  // TCP:1462
    "TCP:1463nucleus (TCP/1463)"  // TCP:1463
    "TCP:1464msl-lmd (TCP/1464)"  // TCP:1464
    "TCP:1465pipes (TCP/1465)"  // TCP:1465
    "TCP:1466oceansoft-lm (TCP/1466)"  // TCP:1466
    "TCP:1467csdmbase (TCP/1467)"  // TCP:1467
    "TCP:1468csdm (TCP/1468)"  // TCP:1468
    "TCP:1469aal-lm (TCP/1469)"  // TCP:1469
    "TCP:147iso-ip (TCP/147)"  // TCP:147
    "TCP:1470uaiact (TCP/1470)"  // TCP:1470
    "TCP:1471csdmbase (TCP/1471)"  // TCP:1471
    "TCP:1472csdm (TCP/1472)"  // TCP:1472
    "TCP:1473openmath (TCP/1473)"  // TCP:1473
    "TCP:1474telefinder (TCP/1474)"  // TCP:1474
    "TCP:1475taligent-lm (TCP/1475)"  // TCP:1475
    "TCP:1476clvm-cfg (TCP/1476)"  // TCP:1476
    "TCP:1477ms-sna-server (TCP/1477)"  // TCP:1477
    "TCP:1478ms-sna-base (TCP/1478)"  // TCP:1478
    "TCP:1479dberegister (TCP/1479)"  // TCP:1479
    "TCP:148jargon (TCP/148)"  // TCP:148
    "TCP:1480pacerforum (TCP/1480)"  // TCP:1480
    "TCP:1481airs (TCP/1481)"  // TCP:1481
    "TCP:1482miteksys-lm (TCP/1482)"  // TCP:1482
    "TCP:1483afs (TCP/1483)"  // TCP:1483
    "TCP:1484confluent (TCP/1484)"  // TCP:1484
    "TCP:1485lansource (TCP/1485)"  // TCP:1485
    "TCP:1486nms-topo-serv (TCP/1486)"  // TCP:1486
    "TCP:1487localinfosrvr (TCP/1487)"  // TCP:1487
    "TCP:1488docstor (TCP/1488)"  // TCP:1488
    "TCP:1489dmdocbroker (TCP/1489)"  // TCP:1489
    "TCP:149aed-512 (TCP/149)"  // TCP:149
    "TCP:1490insitu-conf (TCP/1490)"  // TCP:1490
    "TCP:1492stone-design-1 (TCP/1492)"  // TCP:1492
    "TCP:1493netmap-lm (TCP/1493)"  // TCP:1493
    "TCP:14936hde-lcesrvr-1 (TCP/14936)"  // TCP:14936
    "TCP:14937hde-lcesrvr-2 (TCP/14937)"  // TCP:14937
    "TCP:1494ica (TCP/1494)"  // TCP:1494
    "TCP:1495cvc (TCP/1495)"  // TCP:1495
    "TCP:1496liberty-lm (TCP/1496)"  // TCP:1496
    "TCP:1497rfx-lm (TCP/1497)"  // TCP:1497
    "TCP:1498sybase-sqlany (TCP/1498)"  // TCP:1498
    "TCP:1499fhc (TCP/1499)"  // TCP:1499
    "TCP:150sql-net (TCP/150)"  // TCP:150
    "TCP:1500vlsi-lm (TCP/1500)"  // TCP:1500
    "TCP:15000hydap (TCP/15000)"  // TCP:15000
    "TCP:15002onep-tls (TCP/15002)"  // TCP:15002
    "TCP:1501saiscm (TCP/1501)"  // TCP:1501
    "TCP:1502shivadiscovery (TCP/1502)"  // TCP:1502
    "TCP:1503imtc-mcs (TCP/1503)"  // TCP:1503
    "TCP:1504evb-elm (TCP/1504)"  // TCP:1504
    "TCP:1505funkproxy (TCP/1505)"  // TCP:1505
    "TCP:1506utcd (TCP/1506)"  // TCP:1506
    "TCP:1507symplex (TCP/1507)"  // TCP:1507
    "TCP:1508diagmond (TCP/1508)"  // TCP:1508
    "TCP:1509robcad-lm (TCP/1509)"  // TCP:1509
    "TCP:151hems (TCP/151)"  // TCP:151
    "TCP:1510mvx-lm (TCP/1510)"  // TCP:1510
    "TCP:15113l-l1 (TCP/1511)"  // TCP:1511
    "TCP:1512wins (TCP/1512)"  // TCP:1512
    "TCP:1513fujitsu-dtc (TCP/1513)"  // TCP:1513
    "TCP:1514fujitsu-dtcns (TCP/1514)"  // TCP:1514
    "TCP:1515ifor-protocol (TCP/1515)"  // TCP:1515
    "TCP:1516vpad (TCP/1516)"  // TCP:1516
    "TCP:1517vpac (TCP/1517)"  // TCP:1517
    "TCP:1518vpvd (TCP/1518)"  // TCP:1518
    "TCP:1519vpvc (TCP/1519)"  // TCP:1519
    "TCP:152bftp (TCP/152)"  // TCP:152
    "TCP:1520atm-zip-office (TCP/1520)"  // TCP:1520
    "TCP:1521oracle-sqlnet (TCP/1521)"  // TCP:1521
    "TCP:1522ricardo-lm (TCP/1522)"  // TCP:1522
    "TCP:1523cichild-lm (TCP/1523)"  // TCP:1523
    "TCP:1524ingreslock (TCP/1524)"  // TCP:1524
    "TCP:1525prospero-np (TCP/1525)"  // TCP:1525
    "TCP:1526pdap-np (TCP/1526)"  // TCP:1526
    "TCP:1527tlisrv (TCP/1527)"  // TCP:1527
    "TCP:1528norp (TCP/1528)"  // TCP:1528
    "TCP:1529coauthor (TCP/1529)"  // TCP:1529
    "TCP:153sgmp (TCP/153)"  // TCP:153
    "TCP:1530rap-service (TCP/1530)"  // TCP:1530
    "TCP:1531rap-listen (TCP/1531)"  // TCP:1531
    "TCP:1532miroconnect (TCP/1532)"  // TCP:1532
    "TCP:1533virtual-places (TCP/1533)"  // TCP:1533
    "TCP:1534micromuse-lm (TCP/1534)"  // TCP:1534
    "TCP:15345xpilot (TCP/15345)"  // TCP:15345
    "TCP:1535ampr-info (TCP/1535)"  // TCP:1535
    "TCP:1536ampr-inter (TCP/1536)"  // TCP:1536
    "TCP:153633link (TCP/15363)"  // TCP:15363
    "TCP:1537sdsc-lm (TCP/1537)"  // TCP:1537
    "TCP:15383ds-lm (TCP/1538)"  // TCP:1538
    "TCP:1539intellistor-lm (TCP/1539)"  // TCP:1539
    "TCP:154netsc-prod (TCP/154)"  // TCP:154
    "TCP:1540rds (TCP/1540)"  // TCP:1540
    "TCP:1541rds2 (TCP/1541)"  // TCP:1541
    "TCP:1542gridgen-elmd (TCP/1542)"  // TCP:1542
    "TCP:1543simba-cs (TCP/1543)"  // TCP:1543
    "TCP:1544aspeclmd (TCP/1544)"  // TCP:1544
    "TCP:1545vistium-share (TCP/1545)"  // TCP:1545
    "TCP:1546abbaccuray (TCP/1546)"  // TCP:1546
    "TCP:1547laplink (TCP/1547)"  // TCP:1547
    "TCP:1548axon-lm (TCP/1548)"  // TCP:1548
    "TCP:1549shivahose (TCP/1549)"  // TCP:1549
    "TCP:155netsc-dev (TCP/155)"  // TCP:155
    "TCP:15503m-image-lm (TCP/1550)"  // TCP:1550
    "TCP:1551hecmtl-db (TCP/1551)"  // TCP:1551
    "TCP:1552pciarray (TCP/1552)"  // TCP:1552
    "TCP:1553sna-cs (TCP/1553)"  // TCP:1553
    "TCP:1554caci-lm (TCP/1554)"  // TCP:1554
    "TCP:1555livelan (TCP/1555)"  // TCP:1555
    "TCP:15555cisco-snat (TCP/15555)"  // TCP:15555
    "TCP:1556veritas-pbx (TCP/1556)"  // TCP:1556
    "TCP:1557arbortext-lm (TCP/1557)"  // TCP:1557
    "TCP:1558xingmpeg (TCP/1558)"  // TCP:1558
    "TCP:1559web2host (TCP/1559)"  // TCP:1559
    "TCP:156sqlsrv (TCP/156)"  // TCP:156
    "TCP:1560asci-val (TCP/1560)"  // TCP:1560
    "TCP:1561facilityview (TCP/1561)"  // TCP:1561
    "TCP:1562pconnectmgr (TCP/1562)"  // TCP:1562
    "TCP:1563cadabra-lm (TCP/1563)"  // TCP:1563
    "TCP:1564pay-per-view (TCP/1564)"  // TCP:1564
    "TCP:1565winddlb (TCP/1565)"  // TCP:1565
    "TCP:1566corelvideo (TCP/1566)"  // TCP:1566
    "TCP:15660bex-xr (TCP/15660)"  // TCP:15660
    "TCP:1567jlicelmd (TCP/1567)"  // TCP:1567
    "TCP:1568tsspmap (TCP/1568)"  // TCP:1568
    "TCP:1569ets (TCP/1569)"  // TCP:1569
    "TCP:157knet-cmp (TCP/157)"  // TCP:157
    "TCP:1570orbixd (TCP/1570)"  // TCP:1570
    "TCP:1571rdb-dbs-disp (TCP/1571)"  // TCP:1571
    "TCP:1572chip-lm (TCP/1572)"  // TCP:1572
    "TCP:1573itscomm-ns (TCP/1573)"  // TCP:1573
    "TCP:1574mvel-lm (TCP/1574)"  // TCP:1574
    "TCP:15740ptp (TCP/15740)"  // TCP:15740
    "TCP:1575oraclenames (TCP/1575)"  // TCP:1575
    "TCP:1576moldflow-lm (TCP/1576)"  // TCP:1576
    "TCP:1577hypercube-lm (TCP/1577)"  // TCP:1577
    "TCP:1578jacobus-lm (TCP/1578)"  // TCP:1578
    "TCP:1579ioc-sea-lm (TCP/1579)"  // TCP:1579
    "TCP:158pcmail-srv (TCP/158)"  // TCP:158
    "TCP:1580tn-tl-r1 (TCP/1580)"  // TCP:1580
    "TCP:1581mil-2045-47001 (TCP/1581)"  // TCP:1581
    "TCP:1582msims (TCP/1582)"  // TCP:1582
    "TCP:1583simbaexpress (TCP/1583)"  // TCP:1583
    "TCP:1584tn-tl-fd2 (TCP/1584)"  // TCP:1584
    "TCP:1585intv (TCP/1585)"  // TCP:1585
    "TCP:1586ibm-abtact (TCP/1586)"  // TCP:1586
    "TCP:1587pra-elmd (TCP/1587)"  // TCP:1587
    "TCP:1588triquest-lm (TCP/1588)"  // TCP:1588
    "TCP:1589vqp (TCP/1589)"  // TCP:1589
    "TCP:159nss-routing (TCP/159)"  // TCP:159
    "TCP:1590gemini-lm (TCP/1590)"  // TCP:1590
    "TCP:1591ncpm-pm (TCP/1591)"  // TCP:1591
    "TCP:1592commonspace (TCP/1592)"  // TCP:1592
    "TCP:1593mainsoft-lm (TCP/1593)"  // TCP:1593
    "TCP:1594sixtrak (TCP/1594)"  // TCP:1594
    "TCP:1595radio (TCP/1595)"  // TCP:1595
    "TCP:1596radio-sm (TCP/1596)"  // TCP:1596
    "TCP:1597orbplus-iiop (TCP/1597)"  // TCP:1597
    "TCP:1598picknfs (TCP/1598)"  // TCP:1598
    "TCP:1599simbaservices (TCP/1599)"  // TCP:1599
    "TCP:15999programmar (TCP/15999)"  // TCP:15999
    "TCP:160sgmp-traps (TCP/160)"  // TCP:160
    "TCP:1600issd (TCP/1600)"  // TCP:1600
    "TCP:16000hbase-master (TCP/16000)"  // TCP:16000
    "TCP:16001fmsascon (TCP/16001)"  // TCP:16001
    "TCP:16002gsms (TCP/16002)"  // TCP:16002
    "TCP:1601aas (TCP/1601)"  // TCP:1601
    "TCP:16010hbase-master-ui (TCP/16010)"  // TCP:16010
    "TCP:1602inspect (TCP/1602)"  // TCP:1602
    "TCP:16020hbase-region (TCP/16020)"  // TCP:16020
    "TCP:16021jwpc-bin (TCP/16021)"  // TCP:16021
    "TCP:1603picodbc (TCP/1603)"  // TCP:1603
    "TCP:16030hbase-region-info (TCP/16030)"  // TCP:16030
    "TCP:1604icabrowser (TCP/1604)"  // TCP:1604
    "TCP:1605slp (TCP/1605)"  // TCP:1605
    "TCP:1606slm-api (TCP/1606)"  // TCP:1606
    "TCP:1607stt (TCP/1607)"  // TCP:1607
    "TCP:1608smart-lm (TCP/1608)"  // TCP:1608
    "TCP:1609isysg-lm (TCP/1609)"  // TCP:1609
    "TCP:161snmp (TCP/161)"  // TCP:161
    "TCP:1610taurus-wh (TCP/1610)"  // TCP:1610
    "TCP:1611ill (TCP/1611)"  // TCP:1611
    "TCP:1612netbill-trans (TCP/1612)"  // TCP:1612
    "TCP:1613netbill-keyrep (TCP/1613)"  // TCP:1613
    "TCP:1614netbill-cred (TCP/1614)"  // TCP:1614
    "TCP:1615netbill-auth (TCP/1615)"  // TCP:1615
    "TCP:1616netbill-prod (TCP/1616)"  // TCP:1616
    "TCP:16161sun-sea-port (TCP/16161)"  // TCP:16161
    "TCP:16162solaris-audit (TCP/16162)"  // TCP:16162
    "TCP:1617nimrod-agent (TCP/1617)"  // TCP:1617
    "TCP:1618skytelnet (TCP/1618)"  // TCP:1618
    "TCP:1619xs-openstorage (TCP/1619)"  // TCP:1619
    "TCP:162snmptrap (TCP/162)"  // TCP:162
    "TCP:1620faxportwinport (TCP/1620)"  // TCP:1620
    "TCP:1621softdataphone (TCP/1621)"  // TCP:1621
    "TCP:1622ontime (TCP/1622)"  // TCP:1622
    "TCP:1623jaleosnd (TCP/1623)"  // TCP:1623
    "TCP:1624udp-sr-port (TCP/1624)"  // TCP:1624
    "TCP:1625svs-omagent (TCP/1625)"  // TCP:1625
    "TCP:1626shockwave (TCP/1626)"  // TCP:1626
    "TCP:1627t128-gateway (TCP/1627)"  // TCP:1627
    "TCP:1628lontalk-norm (TCP/1628)"  // TCP:1628
    "TCP:1629lontalk-urgnt (TCP/1629)"  // TCP:1629
    "TCP:163cmip-man (TCP/163)"  // TCP:163
    "TCP:1630oraclenet8cman (TCP/1630)"  // TCP:1630
    "TCP:16309etb4j (TCP/16309)"  // TCP:16309
    "TCP:1631visitview (TCP/1631)"  // TCP:1631
    "TCP:16310pduncs (TCP/16310)"  // TCP:16310
    "TCP:16311pdefmns (TCP/16311)"  // TCP:16311
    "TCP:1632pammratc (TCP/1632)"  // TCP:1632
    "TCP:1633pammrpc (TCP/1633)"  // TCP:1633
    "TCP:1634loaprobe (TCP/1634)"  // TCP:1634
    "TCP:1635edb-server1 (TCP/1635)"  // TCP:1635
    "TCP:1636isdc (TCP/1636)"  // TCP:1636
    "TCP:16360netserialext1 (TCP/16360)"  // TCP:16360
    "TCP:16361netserialext2 (TCP/16361)"  // TCP:16361
    "TCP:16367netserialext3 (TCP/16367)"  // TCP:16367
    "TCP:16368netserialext4 (TCP/16368)"  // TCP:16368
    "TCP:1637islc (TCP/1637)"  // TCP:1637
    "TCP:1638ismc (TCP/1638)"  // TCP:1638
    "TCP:16384connected (TCP/16384)"  // TCP:16384
    "TCP:16385rdgs (TCP/16385)"  // TCP:16385
    "TCP:1639cert-initiator (TCP/1639)"  // TCP:1639
    "TCP:164cmip-agent (TCP/164)"  // TCP:164
    "TCP:1640cert-responder (TCP/1640)"  // TCP:1640
    "TCP:1641invision (TCP/1641)"  // TCP:1641
    "TCP:1642isis-am (TCP/1642)"  // TCP:1642
    "TCP:1643isis-ambc (TCP/1643)"  // TCP:1643
    "TCP:1644saiseh (TCP/1644)"  // TCP:1644
    "TCP:1645sightline (TCP/1645)"  // TCP:1645
    "TCP:1646sa-msg-port (TCP/1646)"  // TCP:1646
    "TCP:1647rsap (TCP/1647)"  // TCP:1647
    "TCP:1648concurrent-lm (TCP/1648)"  // TCP:1648
    "TCP:1649kermit (TCP/1649)"  // TCP:1649
    "TCP:165xns-courier (TCP/165)"  // TCP:165
    "TCP:1650nkd (TCP/1650)"  // TCP:1650
    "TCP:1651shiva-confsrvr (TCP/1651)"  // TCP:1651
    "TCP:1652xnmp (TCP/1652)"  // TCP:1652
    "TCP:1653alphatech-lm (TCP/1653)"  // TCP:1653
    "TCP:1654stargatealerts (TCP/1654)"  // TCP:1654
    "TCP:1655dec-mbadmin (TCP/1655)"  // TCP:1655
    "TCP:1656dec-mbadmin-h (TCP/1656)"  // TCP:1656
    "TCP:1657fujitsu-mmpdc (TCP/1657)"  // TCP:1657
    "TCP:1658sixnetudr (TCP/1658)"  // TCP:1658
    "TCP:1659sg-lm (TCP/1659)"  // TCP:1659
    "TCP:166s-net (TCP/166)"  // TCP:166
    "TCP:1660skip-mc-gikreq (TCP/1660)"  // TCP:1660
    "TCP:1661netview-aix-1 (TCP/1661)"  // TCP:1661
    "TCP:16619xoms (TCP/16619)"  // TCP:16619
    "TCP:1662netview-aix-2 (TCP/1662)"  // TCP:1662
    "TCP:1663netview-aix-3 (TCP/1663)"  // TCP:1663
    "TCP:1664netview-aix-4 (TCP/1664)"  // TCP:1664
    "TCP:1665netview-aix-5 (TCP/1665)"  // TCP:1665
    "TCP:1666netview-aix-6 (TCP/1666)"  // TCP:1666
    "TCP:16665axon-tunnel (TCP/16665)"  // TCP:16665
    "TCP:1667netview-aix-7 (TCP/1667)"  // TCP:1667
    "TCP:1668netview-aix-8 (TCP/1668)"  // TCP:1668
    "TCP:1669netview-aix-9 (TCP/1669)"  // TCP:1669
    "TCP:167namp (TCP/167)"  // TCP:167
    "TCP:1670netview-aix-10 (TCP/1670)"  // TCP:1670
    "TCP:1671netview-aix-11 (TCP/1671)"  // TCP:1671
    "TCP:1672netview-aix-12 (TCP/1672)"  // TCP:1672
    "TCP:1673proshare-mc-1 (TCP/1673)"  // TCP:1673
    "TCP:1674proshare-mc-2 (TCP/1674)"  // TCP:1674
    "TCP:1675pdp (TCP/1675)"  // TCP:1675
    "TCP:1676netcomm1 (TCP/1676)"  // TCP:1676
    "TCP:1677groupwise (TCP/1677)"  // TCP:1677
    "TCP:1678prolink (TCP/1678)"  // TCP:1678
    "TCP:16789cadsisvr (TCP/16789)"  // TCP:16789
    "TCP:1679darcorp-lm (TCP/1679)"  // TCP:1679
    "TCP:168rsvd (TCP/168)"  // TCP:168
    "TCP:1680microcom-sbp (TCP/1680)"  // TCP:1680
    "TCP:1681sd-elmd (TCP/1681)"  // TCP:1681
    "TCP:1682lanyon-lantern (TCP/1682)"  // TCP:1682
    "TCP:1683ncpm-hip (TCP/1683)"  // TCP:1683
    "TCP:1684snaresecure (TCP/1684)"  // TCP:1684
    "TCP:1685n2nremote (TCP/1685)"  // TCP:1685
    "TCP:1686cvmon (TCP/1686)"  // TCP:1686
    "TCP:1687nsjtp-ctrl (TCP/1687)"  // TCP:1687
    "TCP:1688nsjtp-data (TCP/1688)"  // TCP:1688
    "TCP:1689firefox (TCP/1689)"  // TCP:1689
    "TCP:169send (TCP/169)"  // TCP:169
    "TCP:1690ng-umds (TCP/1690)"  // TCP:1690
    "TCP:16900newbay-snc-mc (TCP/16900)"  // TCP:16900
    "TCP:1691empire-empuma (TCP/1691)"  // TCP:1691
    "TCP:1692sstsys-lm (TCP/1692)"  // TCP:1692
    "TCP:1693rrirtr (TCP/1693)"  // TCP:1693
    "TCP:1694rrimwm (TCP/1694)"  // TCP:1694
    "TCP:1695rrilwm (TCP/1695)"  // TCP:1695
    "TCP:16950sgcip (TCP/16950)"  // TCP:16950
    "TCP:1696rrifmm (TCP/1696)"  // TCP:1696
    "TCP:1697rrisat (TCP/1697)"  // TCP:1697
    "TCP:1698rsvp-encap-1 (TCP/1698)"  // TCP:1698
    "TCP:1699rsvp-encap-2 (TCP/1699)"  // TCP:1699
    "TCP:16991intel-rci-mp (TCP/16991)"  // TCP:16991
    "TCP:16992amt-soap-http (TCP/16992)"  // TCP:16992
    "TCP:16993amt-soap-https (TCP/16993)"  // TCP:16993
    "TCP:16994amt-redir-tcp (TCP/16994)"  // TCP:16994
    "TCP:16995amt-redir-tls (TCP/16995)"  // TCP:16995
    "TCP:17qotd (TCP/17)"  // TCP:17
    "TCP:170print-srv (TCP/170)"  // TCP:170
    "TCP:1700mps-raft (TCP/1700)"  // TCP:1700
    "TCP:17007isode-dua (TCP/17007)"  // TCP:17007
    "TCP:1701l2tp (TCP/1701)"  // TCP:1701
    "TCP:17010ncpu (TCP/17010)"  // TCP:17010
    "TCP:1702deskshare (TCP/1702)"  // TCP:1702
    "TCP:1703hb-engine (TCP/1703)"  // TCP:1703
    "TCP:1704bcs-broker (TCP/1704)"  // TCP:1704
    "TCP:1705slingshot (TCP/1705)"  // TCP:1705
    "TCP:1706jetform (TCP/1706)"  // TCP:1706
    "TCP:1707vdmplay (TCP/1707)"  // TCP:1707
    "TCP:1708gat-lmd (TCP/1708)"  // TCP:1708
    "TCP:1709centra (TCP/1709)"  // TCP:1709
    "TCP:171multiplex (TCP/171)"  // TCP:171
    "TCP:1710impera (TCP/1710)"  // TCP:1710
    "TCP:1711pptconference (TCP/1711)"  // TCP:1711
    "TCP:1712registrar (TCP/1712)"  // TCP:1712
    "TCP:1713conferencetalk (TCP/1713)"  // TCP:1713
    "TCP:1714sesi-lm (TCP/1714)"  // TCP:1714
    "TCP:1715houdini-lm (TCP/1715)"  // TCP:1715
    "TCP:1716xmsg (TCP/1716)"  // TCP:1716
    "TCP:1717fj-hdnet (TCP/1717)"  // TCP:1717
    "TCP:1718h323gatedisc (TCP/1718)"  // TCP:1718
    "TCP:17184vestasdlp (TCP/17184)"  // TCP:17184
    "TCP:17185soundsvirtual (TCP/17185)"  // TCP:17185
    "TCP:1719h323gatestat (TCP/1719)"  // TCP:1719
    "TCP:172cl-1 (TCP/172)"  // TCP:172
    "TCP:1720h323hostcall (TCP/1720)"  // TCP:1720
    "TCP:1721caicci (TCP/1721)"  // TCP:1721
    "TCP:17219chipper (TCP/17219)"  // TCP:17219
    "TCP:1722hks-lm (TCP/1722)"  // TCP:1722
    "TCP:17220avtp (TCP/17220)"  // TCP:17220
    "TCP:17221avdecc (TCP/17221)"  // TCP:17221
    "TCP:17223isa100-gci (TCP/17223)"  // TCP:17223
    "TCP:17225trdp-md (TCP/17225)"  // TCP:17225
    "TCP:1723pptp (TCP/1723)"  // TCP:1723
    "TCP:17234integrius-stp (TCP/17234)"  // TCP:17234
    "TCP:17235ssh-mgmt (TCP/17235)"  // TCP:17235
    "TCP:1724csbphonemaster (TCP/1724)"  // TCP:1724
    "TCP:1725iden-ralp (TCP/1725)"  // TCP:1725
    "TCP:1726iberiagames (TCP/1726)"  // TCP:1726
    "TCP:1727winddx (TCP/1727)"  // TCP:1727
    "TCP:1728telindus (TCP/1728)"  // TCP:1728
    "TCP:1729citynl (TCP/1729)"  // TCP:1729
    "TCP:173xyplex-mux (TCP/173)"  // TCP:173
    "TCP:1730roketz (TCP/1730)"  // TCP:1730
    "TCP:1731msiccp (TCP/1731)"  // TCP:1731
    "TCP:1732proxim (TCP/1732)"  // TCP:1732
    "TCP:1733siipat (TCP/1733)"  // TCP:1733
    "TCP:1734cambertx-lm (TCP/1734)"  // TCP:1734
    "TCP:1735privatechat (TCP/1735)"  // TCP:1735
    "TCP:1736street-stream (TCP/1736)"  // TCP:1736
    "TCP:1737ultimad (TCP/1737)"  // TCP:1737
    "TCP:1738gamegen1 (TCP/1738)"  // TCP:1738
    "TCP:1739webaccess (TCP/1739)"  // TCP:1739
    "TCP:174mailq (TCP/174)"  // TCP:174
    "TCP:1740encore (TCP/1740)"  // TCP:1740
    "TCP:1741cisco-net-mgmt (TCP/1741)"  // TCP:1741
    "TCP:17423com-nsd (TCP/1742)"  // TCP:1742
    "TCP:1743cinegrfx-lm (TCP/1743)"  // TCP:1743
    "TCP:1744ncpm-ft (TCP/1744)"  // TCP:1744
    "TCP:1745remote-winsock (TCP/1745)"  // TCP:1745
    "TCP:1746ftrapid-1 (TCP/1746)"  // TCP:1746
    "TCP:1747ftrapid-2 (TCP/1747)"  // TCP:1747
    "TCP:1748oracle-em1 (TCP/1748)"  // TCP:1748
    "TCP:1749aspen-services (TCP/1749)"  // TCP:1749
    "TCP:175vmnet (TCP/175)"  // TCP:175
    "TCP:1750sslp (TCP/1750)"  // TCP:1750
    "TCP:17500db-lsp (TCP/17500)"  // TCP:17500
    "TCP:1751swiftnet (TCP/1751)"  // TCP:1751
    "TCP:1752lofr-lm (TCP/1752)"  // TCP:1752
    "TCP:1753predatar-comms (TCP/1753)"  // TCP:1753
    "TCP:1754oracle-em2 (TCP/1754)"  // TCP:1754
    "TCP:1755ms-streaming (TCP/1755)"  // TCP:1755
    "TCP:17555ailith (TCP/17555)"  // TCP:17555
    "TCP:1756capfast-lmd (TCP/1756)"  // TCP:1756
    "TCP:1757cnhrp (TCP/1757)"  // TCP:1757
    "TCP:1758tftp-mcast (TCP/1758)"  // TCP:1758
    "TCP:1759spss-lm (TCP/1759)"  // TCP:1759
    "TCP:176genrad-mux (TCP/176)"  // TCP:176
    "TCP:1760www-ldap-gw (TCP/1760)"  // TCP:1760
    "TCP:1761cft-0 (TCP/1761)"  // TCP:1761
    "TCP:1762cft-1 (TCP/1762)"  // TCP:1762
    "TCP:1763cft-2 (TCP/1763)"  // TCP:1763
    "TCP:1764cft-3 (TCP/1764)"  // TCP:1764
    "TCP:1765cft-4 (TCP/1765)"  // TCP:1765
    "TCP:1766cft-5 (TCP/1766)"  // TCP:1766
    "TCP:1767cft-6 (TCP/1767)"  // TCP:1767
    "TCP:1768cft-7 (TCP/1768)"  // TCP:1768
    "TCP:1769bmc-net-adm (TCP/1769)"  // TCP:1769
    "TCP:177xdmcp (TCP/177)"  // TCP:177
    "TCP:1770bmc-net-svc (TCP/1770)"  // TCP:1770
    "TCP:1771vaultbase (TCP/1771)"  // TCP:1771
    "TCP:1772essweb-gw (TCP/1772)"  // TCP:1772
    "TCP:17729ea (TCP/17729)"  // TCP:17729
    "TCP:1773kmscontrol (TCP/1773)"  // TCP:1773
    "TCP:1774global-dtserv (TCP/1774)"  // TCP:1774
    "TCP:1775vdab (TCP/1775)"  // TCP:1775
    "TCP:17754zep (TCP/17754)"  // TCP:17754
    "TCP:17755zigbee-ip (TCP/17755)"  // TCP:17755
    "TCP:17756zigbee-ips (TCP/17756)"  // TCP:17756
    "TCP:1776femis (TCP/1776)"  // TCP:1776
    "TCP:1777powerguardian (TCP/1777)"  // TCP:1777
    "TCP:17777sw-orion (TCP/17777)"  // TCP:17777
    "TCP:1778prodigy-intrnet (TCP/1778)"  // TCP:1778
    "TCP:1779pharmasoft (TCP/1779)"  // TCP:1779
    "TCP:178nextstep (TCP/178)"  // TCP:178
    "TCP:1780dpkeyserv (TCP/1780)"  // TCP:1780
    "TCP:1781answersoft-lm (TCP/1781)"  // TCP:1781
    "TCP:1782hp-hcip (TCP/1782)"  // TCP:1782
    "TCP:1784finle-lm (TCP/1784)"  // TCP:1784
    "TCP:1785windlm (TCP/1785)"  // TCP:1785
    "TCP:1786funk-logger (TCP/1786)"  // TCP:1786
    "TCP:1787funk-license (TCP/1787)"  // TCP:1787
    "TCP:1788psmond (TCP/1788)"  // TCP:1788
    "TCP:1789hello (TCP/1789)"  // TCP:1789
    "TCP:179bgp (TCP/179)"  // TCP:179
    "TCP:1790nmsp (TCP/1790)"  // TCP:1790
    "TCP:1791ea1 (TCP/1791)"  // TCP:1791
    "TCP:1792ibm-dt-2 (TCP/1792)"  // TCP:1792
    "TCP:1793rsc-robot (TCP/1793)"  // TCP:1793
    "TCP:1794cera-bcm (TCP/1794)"  // TCP:1794
    "TCP:1795dpi-proxy (TCP/1795)"  // TCP:1795
    "TCP:1796vocaltec-admin (TCP/1796)"  // TCP:1796
    "TCP:1797uma (TCP/1797)"  // TCP:1797
    "TCP:1798etp (TCP/1798)"  // TCP:1798
    "TCP:1799netrisk (TCP/1799)"  // TCP:1799
    "TCP:18msp (TCP/18)"  // TCP:18
    "TCP:180ris (TCP/180)"  // TCP:180
    "TCP:1800ansys-lm (TCP/1800)"  // TCP:1800
    "TCP:18000biimenu (TCP/18000)"  // TCP:18000
    "TCP:1801msmq (TCP/1801)"  // TCP:1801
    "TCP:1802concomp1 (TCP/1802)"  // TCP:1802
    "TCP:1803hp-hcip-gwy (TCP/1803)"  // TCP:1803
    "TCP:1804enl (TCP/1804)"  // TCP:1804
    "TCP:1805enl-name (TCP/1805)"  // TCP:1805
    "TCP:1806musiconline (TCP/1806)"  // TCP:1806
    "TCP:1807fhsp (TCP/1807)"  // TCP:1807
    "TCP:1808oracle-vp2 (TCP/1808)"  // TCP:1808
    "TCP:1809oracle-vp1 (TCP/1809)"  // TCP:1809
    "TCP:181unify (TCP/181)"  // TCP:181
    "TCP:1810jerand-lm (TCP/1810)"  // TCP:1810
    "TCP:18104radpdf (TCP/18104)"  // TCP:18104
    "TCP:1811scientia-sdb (TCP/1811)"  // TCP:1811
    "TCP:1812radius (TCP/1812)"  // TCP:1812
    "TCP:1813radius-acct (TCP/1813)"  // TCP:1813
    "TCP:18136racf (TCP/18136)"  // TCP:18136
    "TCP:1814tdp-suite (TCP/1814)"  // TCP:1814
    "TCP:1815mmpft (TCP/1815)"  // TCP:1815
    "TCP:1816harp (TCP/1816)"  // TCP:1816
    "TCP:1817rkb-oscs (TCP/1817)"  // TCP:1817
    "TCP:1818etftp (TCP/1818)"  // TCP:1818
    "TCP:18181opsec-cvp (TCP/18181)"  // TCP:18181
    "TCP:18182opsec-ufp (TCP/18182)"  // TCP:18182
    "TCP:18183opsec-sam (TCP/18183)"  // TCP:18183
    "TCP:18184opsec-lea (TCP/18184)"  // TCP:18184
    "TCP:18185opsec-omi (TCP/18185)"  // TCP:18185
    "TCP:18186ohsc (TCP/18186)"  // TCP:18186
    "TCP:18187opsec-ela (TCP/18187)"  // TCP:18187
    "TCP:1819plato-lm (TCP/1819)"  // TCP:1819
    "TCP:182audit (TCP/182)"  // TCP:182
    "TCP:1820mcagent (TCP/1820)"  // TCP:1820
    "TCP:1821donnyworld (TCP/1821)"  // TCP:1821
    "TCP:1822es-elmd (TCP/1822)"  // TCP:1822
    "TCP:1823unisys-lm (TCP/1823)"  // TCP:1823
    "TCP:1824metrics-pas (TCP/1824)"  // TCP:1824
    "TCP:18241checkpoint-rtm (TCP/18241)"  // TCP:18241
    "TCP:18242iclid (TCP/18242)"  // TCP:18242
    "TCP:18243clusterxl (TCP/18243)"  // TCP:18243
    "TCP:1825direcpc-video (TCP/1825)"  // TCP:1825
    "TCP:1826ardt (TCP/1826)"  // TCP:1826
    "TCP:18262gv-pf (TCP/18262)"  // TCP:18262
    "TCP:1827asi (TCP/1827)"  // TCP:1827
    "TCP:1828itm-mcell-u (TCP/1828)"  // TCP:1828
    "TCP:1829optika-emedia (TCP/1829)"  // TCP:1829
    "TCP:183ocbinder (TCP/183)"  // TCP:183
    "TCP:1830net8-cman (TCP/1830)"  // TCP:1830
    "TCP:1831myrtle (TCP/1831)"  // TCP:1831
    "TCP:1832tht-treasure (TCP/1832)"  // TCP:1832
    "TCP:1833udpradio (TCP/1833)"  // TCP:1833
    "TCP:1834ardusuni (TCP/1834)"  // TCP:1834
    "TCP:1835ardusmul (TCP/1835)"  // TCP:1835
    "TCP:1836ste-smsc (TCP/1836)"  // TCP:1836
    "TCP:1837csoft1 (TCP/1837)"  // TCP:1837
    "TCP:1838talnet (TCP/1838)"  // TCP:1838
    "TCP:1839netopia-vo1 (TCP/1839)"  // TCP:1839
    "TCP:184ocserver (TCP/184)"  // TCP:184
    "TCP:1840netopia-vo2 (TCP/1840)"  // TCP:1840
    "TCP:1841netopia-vo3 (TCP/1841)"  // TCP:1841
    "TCP:1842netopia-vo4 (TCP/1842)"  // TCP:1842
    "TCP:1843netopia-vo5 (TCP/1843)"  // TCP:1843
    "TCP:1844direcpc-dll (TCP/1844)"  // TCP:1844
    "TCP:1845altalink (TCP/1845)"  // TCP:1845
    "TCP:1846tunstall-pnc (TCP/1846)"  // TCP:1846
    "TCP:18463ac-cluster (TCP/18463)"  // TCP:18463
    "TCP:1847slp-notify (TCP/1847)"  // TCP:1847
    "TCP:1848fjdocdist (TCP/1848)"  // TCP:1848
    "TCP:1849alpha-sms (TCP/1849)"  // TCP:1849
    "TCP:185remote-kis (TCP/185)"  // TCP:185
    "TCP:1850gsi (TCP/1850)"  // TCP:1850
    "TCP:1851ctcd (TCP/1851)"  // TCP:1851
    "TCP:1852virtual-time (TCP/1852)"  // TCP:1852
    "TCP:1853vids-avtp (TCP/1853)"  // TCP:1853
    "TCP:1854buddy-draw (TCP/1854)"  // TCP:1854
    "TCP:1855fiorano-rtrsvc (TCP/1855)"  // TCP:1855
    "TCP:1856fiorano-msgsvc (TCP/1856)"  // TCP:1856
    "TCP:1857datacaptor (TCP/1857)"  // TCP:1857
    "TCP:1858privateark (TCP/1858)"  // TCP:1858
    "TCP:1859gammafetchsvr (TCP/1859)"  // TCP:1859
    "TCP:186kis (TCP/186)"  // TCP:186
    "TCP:1860sunscalar-svc (TCP/1860)"  // TCP:1860
    "TCP:1861lecroy-vicp (TCP/1861)"  // TCP:1861
    "TCP:1862mysql-cm-agent (TCP/1862)"  // TCP:1862
    "TCP:1863msnp (TCP/1863)"  // TCP:1863
    "TCP:18630streamsets-dc-http (TCP/18630)"  // TCP:18630
    "TCP:18634rds-ib (TCP/18634)"  // TCP:18634
    "TCP:18635rds-ip (TCP/18635)"  // TCP:18635
    "TCP:1864paradym-31port (TCP/1864)"  // TCP:1864
    "TCP:1865entp (TCP/1865)"  // TCP:1865
    "TCP:1866swrmi (TCP/1866)"  // TCP:1866
    "TCP:18668vdmmesh (TCP/18668)"  // TCP:18668
    "TCP:1867udrive (TCP/1867)"  // TCP:1867
    "TCP:1868viziblebrowser (TCP/1868)"  // TCP:1868
    "TCP:1869transact (TCP/1869)"  // TCP:1869
    "TCP:187aci (TCP/187)"  // TCP:187
    "TCP:1870sunscalar-dns (TCP/1870)"  // TCP:1870
    "TCP:1871canocentral0 (TCP/1871)"  // TCP:1871
    "TCP:1872canocentral1 (TCP/1872)"  // TCP:1872
    "TCP:1873fjmpjps (TCP/1873)"  // TCP:1873
    "TCP:1874fjswapsnp (TCP/1874)"  // TCP:1874
    "TCP:1875westell-stats (TCP/1875)"  // TCP:1875
    "TCP:1876ewcappsrv (TCP/1876)"  // TCP:1876
    "TCP:18769ique (TCP/18769)"  // TCP:18769
    "TCP:1877hp-webqosdb (TCP/1877)"  // TCP:1877
    "TCP:1878drmsmc (TCP/1878)"  // TCP:1878
    "TCP:1879nettgain-nms (TCP/1879)"  // TCP:1879
    "TCP:188mumps (TCP/188)"  // TCP:188
    "TCP:1880vsat-control (TCP/1880)"  // TCP:1880
    "TCP:1881ibm-mqseries2 (TCP/1881)"  // TCP:1881
    "TCP:1882ecsqdmn (TCP/1882)"  // TCP:1882
    "TCP:1883mqtt (TCP/1883)"  // TCP:1883
    "TCP:1884idmaps (TCP/1884)"  // TCP:1884
    "TCP:1885vrtstrapserver (TCP/1885)"  // TCP:1885
    "TCP:1886leoip (TCP/1886)"  // TCP:1886
    "TCP:1887filex-lport (TCP/1887)"  // TCP:1887
    "TCP:1888ncconfig (TCP/1888)"  // TCP:1888
    "TCP:18881infotos (TCP/18881)"  // TCP:18881
    "TCP:18888apc-necmp (TCP/18888)"  // TCP:18888
    "TCP:1889unify-adapter (TCP/1889)"  // TCP:1889
    "TCP:189qft (TCP/189)"  // TCP:189
    "TCP:1890wilkenlistener (TCP/1890)"  // TCP:1890
    "TCP:1891childkey-notif (TCP/1891)"  // TCP:1891
    "TCP:1892childkey-ctrl (TCP/1892)"  // TCP:1892
    "TCP:1893elad (TCP/1893)"  // TCP:1893
    "TCP:1894o2server-port (TCP/1894)"  // TCP:1894
    "TCP:1896b-novative-ls (TCP/1896)"  // TCP:1896
    "TCP:1897metaagent (TCP/1897)"  // TCP:1897
    "TCP:1898cymtec-port (TCP/1898)"  // TCP:1898
    "TCP:1899mc2studios (TCP/1899)"  // TCP:1899
    "TCP:19chargen (TCP/19)"  // TCP:19
    "TCP:190gacp (TCP/190)"  // TCP:190
    "TCP:1900ssdp (TCP/1900)"  // TCP:1900
    "TCP:19000igrid (TCP/19000)"  // TCP:19000
    "TCP:19007scintilla (TCP/19007)"  // TCP:19007
    "TCP:1901fjicl-tep-a (TCP/1901)"  // TCP:1901
    "TCP:1902fjicl-tep-b (TCP/1902)"  // TCP:1902
    "TCP:19020j-link (TCP/19020)"  // TCP:19020
    "TCP:1903linkname (TCP/1903)"  // TCP:1903
    "TCP:1904fjicl-tep-c (TCP/1904)"  // TCP:1904
    "TCP:1905sugp (TCP/1905)"  // TCP:1905
    "TCP:1906tpmd (TCP/1906)"  // TCP:1906
    "TCP:1907intrastar (TCP/1907)"  // TCP:1907
    "TCP:1908dawn (TCP/1908)"  // TCP:1908
    "TCP:1909global-wlink (TCP/1909)"  // TCP:1909
    "TCP:191prospero (TCP/191)"  // TCP:191
    "TCP:1910ultrabac (TCP/1910)"  // TCP:1910
    "TCP:1911mtp (TCP/1911)"  // TCP:1911
    "TCP:1912rhp-iibp (TCP/1912)"  // TCP:1912
    "TCP:1913armadp (TCP/1913)"  // TCP:1913
    "TCP:1914elm-momentum (TCP/1914)"  // TCP:1914
    "TCP:1915facelink (TCP/1915)"  // TCP:1915
    "TCP:1916persona (TCP/1916)"  // TCP:1916
    "TCP:1917noagent (TCP/1917)"  // TCP:1917
    "TCP:1918can-nds (TCP/1918)"  // TCP:1918
    "TCP:1919can-dch (TCP/1919)"  // TCP:1919
    "TCP:19191opsec-uaa (TCP/19191)"  // TCP:19191
    "TCP:19194ua-secureagent (TCP/19194)"  // TCP:19194
    "TCP:192osu-nms (TCP/192)"  // TCP:192
    "TCP:1920can-ferret (TCP/1920)"  // TCP:1920
    "TCP:1921noadmin (TCP/1921)"  // TCP:1921
    "TCP:1922tapestry (TCP/1922)"  // TCP:1922
    "TCP:19220cora (TCP/19220)"  // TCP:19220
    "TCP:1923spice (TCP/1923)"  // TCP:1923
    "TCP:1924xiip (TCP/1924)"  // TCP:1924
    "TCP:1925discovery-port (TCP/1925)"  // TCP:1925
    "TCP:1926egs (TCP/1926)"  // TCP:1926
    "TCP:1927videte-cipc (TCP/1927)"  // TCP:1927
    "TCP:1928emsd-port (TCP/1928)"  // TCP:1928
    "TCP:19283keysrvr (TCP/19283)"  // TCP:19283
    "TCP:1929bandwiz-system (TCP/1929)"  // TCP:1929
    "TCP:193srmp (TCP/193)"  // TCP:193
    "TCP:1930driveappserver (TCP/1930)"  // TCP:1930
    "TCP:19305google-hangouts (TCP/19305)"  // TCP:19305
    "TCP:19306google-hangouts (TCP/19306)"  // TCP:19306
    "TCP:19307google-hangouts (TCP/19307)"  // TCP:19307
    "TCP:19308google-hangouts (TCP/19308)"  // TCP:19308
    "TCP:1931amdsched (TCP/1931)"  // TCP:1931
    "TCP:19315keyshadow (TCP/19315)"  // TCP:19315
    "TCP:1932ctt-broker (TCP/1932)"  // TCP:1932
    "TCP:1933xmapi (TCP/1933)"  // TCP:1933
    "TCP:1934xaapi (TCP/1934)"  // TCP:1934
    "TCP:1935macromedia-fcs (TCP/1935)"  // TCP:1935
    "TCP:1936jetcmeserver (TCP/1936)"  // TCP:1936
    "TCP:1937jwserver (TCP/1937)"  // TCP:1937
    "TCP:1938jwclient (TCP/1938)"  // TCP:1938
    "TCP:1939jvserver (TCP/1939)"  // TCP:1939
    "TCP:19398mtrgtrans (TCP/19398)"  // TCP:19398
    "TCP:194irc (TCP/194)"  // TCP:194
    "TCP:1940jvclient (TCP/1940)"  // TCP:1940
    "TCP:1941dic-aida (TCP/1941)"  // TCP:1941
    "TCP:19410hp-sco (TCP/19410)"  // TCP:19410
    "TCP:19411hp-sca (TCP/19411)"  // TCP:19411
    "TCP:19412hp-sessmon (TCP/19412)"  // TCP:19412
    "TCP:1942res (TCP/1942)"  // TCP:1942
    "TCP:1943beeyond-media (TCP/1943)"  // TCP:1943
    "TCP:1944close-combat (TCP/1944)"  // TCP:1944
    "TCP:1945dialogic-elmd (TCP/1945)"  // TCP:1945
    "TCP:1946tekpls (TCP/1946)"  // TCP:1946
    "TCP:1947sentinelsrm (TCP/1947)"  // TCP:1947
    "TCP:1948eye2eye (TCP/1948)"  // TCP:1948
    "TCP:1949ismaeasdaqlive (TCP/1949)"  // TCP:1949
    "TCP:195dn6-nlm-aud (TCP/195)"  // TCP:195
    "TCP:1950ismaeasdaqtest (TCP/1950)"  // TCP:1950
    "TCP:1951bcs-lmserver (TCP/1951)"  // TCP:1951
    "TCP:1952mpnjsc (TCP/1952)"  // TCP:1952
    "TCP:1953rapidbase (TCP/1953)"  // TCP:1953
    "TCP:19539fxuptp (TCP/19539)"  // TCP:19539
    "TCP:1954abr-api (TCP/1954)"  // TCP:1954
    "TCP:19540sxuptp (TCP/19540)"  // TCP:19540
    "TCP:19541jcp (TCP/19541)"  // TCP:19541
    "TCP:1955abr-secure (TCP/1955)"  // TCP:1955
    "TCP:1956vrtl-vmf-ds (TCP/1956)"  // TCP:1956
    "TCP:1957unix-status (TCP/1957)"  // TCP:1957
    "TCP:1958dxadmind (TCP/1958)"  // TCP:1958
    "TCP:1959simp-all (TCP/1959)"  // TCP:1959
    "TCP:196dn6-smm-red (TCP/196)"  // TCP:196
    "TCP:1960nasmanager (TCP/1960)"  // TCP:1960
    "TCP:1961bts-appserver (TCP/1961)"  // TCP:1961
    "TCP:1962biap-mp (TCP/1962)"  // TCP:1962
    "TCP:1963webmachine (TCP/1963)"  // TCP:1963
    "TCP:1964solid-e-engine (TCP/1964)"  // TCP:1964
    "TCP:1965tivoli-npm (TCP/1965)"  // TCP:1965
    "TCP:1966slush (TCP/1966)"  // TCP:1966
    "TCP:1967sns-quote (TCP/1967)"  // TCP:1967
    "TCP:1968lipsinc (TCP/1968)"  // TCP:1968
    "TCP:1969lipsinc1 (TCP/1969)"  // TCP:1969
    "TCP:197dls (TCP/197)"  // TCP:197
    "TCP:1970netop-rc (TCP/1970)"  // TCP:1970
    "TCP:1971netop-school (TCP/1971)"  // TCP:1971
    "TCP:1972intersys-cache (TCP/1972)"  // TCP:1972
    "TCP:1973dlsrap (TCP/1973)"  // TCP:1973
    "TCP:1974drp (TCP/1974)"  // TCP:1974
    "TCP:1975tcoflashagent (TCP/1975)"  // TCP:1975
    "TCP:1976tcoregagent (TCP/1976)"  // TCP:1976
    "TCP:1977tcoaddressbook (TCP/1977)"  // TCP:1977
    "TCP:1978unisql (TCP/1978)"  // TCP:1978
    "TCP:1979unisql-java (TCP/1979)"  // TCP:1979
    "TCP:19790faircom-db (TCP/19790)"  // TCP:19790
    "TCP:198dls-mon (TCP/198)"  // TCP:198
    "TCP:1980panquest-xact (TCP/1980)"  // TCP:1980
    "TCP:1981p2pq (TCP/1981)"  // TCP:1981
    "TCP:1982estamp (TCP/1982)"  // TCP:1982
    "TCP:1983lhtp (TCP/1983)"  // TCP:1983
    "TCP:1984bb (TCP/1984)"  // TCP:1984
    "TCP:1985hsrp (TCP/1985)"  // TCP:1985
    "TCP:1986licensedaemon (TCP/1986)"  // TCP:1986
    "TCP:1987tr-rsrb-p1 (TCP/1987)"  // TCP:1987
    "TCP:1988tr-rsrb-p2 (TCP/1988)"  // TCP:1988
    "TCP:19888mapreduce-webapp (TCP/19888)"  // TCP:19888
    "TCP:1989mshnet (TCP/1989)"  // TCP:1989
    "TCP:199smux (TCP/199)"  // TCP:199
    "TCP:1990stun-p1 (TCP/1990)"  // TCP:1990
    "TCP:1991stun-p2 (TCP/1991)"  // TCP:1991
    "TCP:1992ipsendmsg (TCP/1992)"  // TCP:1992
    "TCP:1993snmp-tcp-port (TCP/1993)"  // TCP:1993
    "TCP:1994stun-port (TCP/1994)"  // TCP:1994
    "TCP:1995perf-port (TCP/1995)"  // TCP:1995
    "TCP:1996tr-rsrb-port (TCP/1996)"  // TCP:1996
    "TCP:1997gdp-port (TCP/1997)"  // TCP:1997
    "TCP:1998x25-svc-port (TCP/1998)"  // TCP:1998
    "TCP:1999tcp-id-port (TCP/1999)"  // TCP:1999
    "TCP:19998iec-104-sec (TCP/19998)"  // TCP:19998
    "TCP:19999dnp-sec (TCP/19999)"  // TCP:19999
    "TCP:2compressnet (TCP/2)"  // TCP:2
    "TCP:20ftp-data (TCP/20)"  // TCP:20
    "TCP:200src (TCP/200)"  // TCP:200
    "TCP:2000cisco-sccp (TCP/2000)"  // TCP:2000
    "TCP:20000dnp (TCP/20000)"  // TCP:20000
    "TCP:20001microsan (TCP/20001)"  // TCP:20001
    "TCP:20002commtact-http (TCP/20002)"  // TCP:20002
    "TCP:20003commtact-https (TCP/20003)"  // TCP:20003
    "TCP:20005openwebnet (TCP/20005)"  // TCP:20005
    "TCP:2001dc (TCP/2001)"  // TCP:2001
    "TCP:20013ss-idi (TCP/20013)"  // TCP:20013
    "TCP:20014opendeploy (TCP/20014)"  // TCP:20014
    "TCP:2002globe (TCP/2002)"  // TCP:2002
    "TCP:2003brutus (TCP/2003)"  // TCP:2003
    "TCP:20034nburn-id (TCP/20034)"  // TCP:20034
    "TCP:2004mailbox (TCP/2004)"  // TCP:2004
    "TCP:20046tmophl7mts (TCP/20046)"  // TCP:20046
    "TCP:20048mountd (TCP/20048)"  // TCP:20048
    "TCP:20049nfsrdma (TCP/20049)"  // TCP:20049
    "TCP:2005berknet (TCP/2005)"  // TCP:2005
    "TCP:20057avesterra (TCP/20057)"  // TCP:20057
    "TCP:2006invokator (TCP/2006)"  // TCP:2006
    "TCP:2007dectalk (TCP/2007)"  // TCP:2007
    "TCP:2008conf (TCP/2008)"  // TCP:2008
    "TCP:2009news (TCP/2009)"  // TCP:2009
    "TCP:201at-rtmp (TCP/201)"  // TCP:201
    "TCP:2010search (TCP/2010)"  // TCP:2010
    "TCP:2011raid-cc (TCP/2011)"  // TCP:2011
    "TCP:2012ttyinfo (TCP/2012)"  // TCP:2012
    "TCP:2013raid-am (TCP/2013)"  // TCP:2013
    "TCP:2014troff (TCP/2014)"  // TCP:2014
    "TCP:2015cypress (TCP/2015)"  // TCP:2015
    "TCP:2016bootserver (TCP/2016)"  // TCP:2016
    "TCP:20167tolfab (TCP/20167)"  // TCP:20167
    "TCP:2017cypress-stat (TCP/2017)"  // TCP:2017
    "TCP:2018terminaldb (TCP/2018)"  // TCP:2018
    "TCP:2019whosockami (TCP/2019)"  // TCP:2019
    "TCP:202at-nbp (TCP/202)"  // TCP:202
    "TCP:2020xinupageserver (TCP/2020)"  // TCP:2020
    "TCP:20202ipdtp-port (TCP/20202)"  // TCP:20202
    "TCP:2021servexec (TCP/2021)"  // TCP:2021
    "TCP:2022down (TCP/2022)"  // TCP:2022
    "TCP:20222ipulse-ics (TCP/20222)"  // TCP:20222
    "TCP:2023xinuexpansion3 (TCP/2023)"  // TCP:2023
    "TCP:2024xinuexpansion4 (TCP/2024)"  // TCP:2024
    "TCP:2025ellpack (TCP/2025)"  // TCP:2025
    "TCP:2026scrabble (TCP/2026)"  // TCP:2026
    "TCP:2027shadowserver (TCP/2027)"  // TCP:2027
    "TCP:2028submitserver (TCP/2028)"  // TCP:2028
    "TCP:2029hsrpv6 (TCP/2029)"  // TCP:2029
    "TCP:203at-3 (TCP/203)"  // TCP:203
    "TCP:2030device2 (TCP/2030)"  // TCP:2030
    "TCP:2031mobrien-chat (TCP/2031)"  // TCP:2031
    "TCP:2032blackboard (TCP/2032)"  // TCP:2032
    "TCP:2033glogger (TCP/2033)"  // TCP:2033
    "TCP:2034scoremgr (TCP/2034)"  // TCP:2034
    "TCP:2035imsldoc (TCP/2035)"  // TCP:2035
    "TCP:2036e-dpnet (TCP/2036)"  // TCP:2036
    "TCP:2037applus (TCP/2037)"  // TCP:2037
    "TCP:2038objectmanager (TCP/2038)"  // TCP:2038
    "TCP:2039prizma (TCP/2039)"  // TCP:2039
    "TCP:204at-echo (TCP/204)"  // TCP:204
    "TCP:2040lam (TCP/2040)"  // TCP:2040
    "TCP:2041interbase (TCP/2041)"  // TCP:2041
    "TCP:2042isis (TCP/2042)"  // TCP:2042
    "TCP:2043isis-bcast (TCP/2043)"  // TCP:2043
    "TCP:2044rimsl (TCP/2044)"  // TCP:2044
    "TCP:2045cdfunc (TCP/2045)"  // TCP:2045
    "TCP:2046sdfunc (TCP/2046)"  // TCP:2046
    "TCP:2047dls (TCP/2047)"  // TCP:2047
    "TCP:2048dls-monitor (TCP/2048)"  // TCP:2048
    "TCP:20480emwavemsg (TCP/20480)"  // TCP:20480
    "TCP:2049nfs (TCP/2049)"  // TCP:2049
    "TCP:205at-5 (TCP/205)"  // TCP:205
    "TCP:2050av-emb-config (TCP/2050)"  // TCP:2050
    "TCP:2051epnsdp (TCP/2051)"  // TCP:2051
    "TCP:2052clearvisn (TCP/2052)"  // TCP:2052
    "TCP:2053lot105-ds-upd (TCP/2053)"  // TCP:2053
    "TCP:2054weblogin (TCP/2054)"  // TCP:2054
    "TCP:2055iop (TCP/2055)"  // TCP:2055
    "TCP:2056omnisky (TCP/2056)"  // TCP:2056
    "TCP:2057rich-cp (TCP/2057)"  // TCP:2057
    "TCP:2058newwavesearch (TCP/2058)"  // TCP:2058
    "TCP:2059bmc-messaging (TCP/2059)"  // TCP:2059
    "TCP:206at-zis (TCP/206)"  // TCP:206
    "TCP:2060teleniumdaemon (TCP/2060)"  // TCP:2060
    "TCP:2061netmount (TCP/2061)"  // TCP:2061
    "TCP:2062icg-swp (TCP/2062)"  // TCP:2062
    "TCP:2063icg-bridge (TCP/2063)"  // TCP:2063
    "TCP:2064icg-iprelay (TCP/2064)"  // TCP:2064
    "TCP:2065dlsrpn (TCP/2065)"  // TCP:2065
    "TCP:2066aura (TCP/2066)"  // TCP:2066
    "TCP:2067dlswpn (TCP/2067)"  // TCP:2067
    "TCP:20670track (TCP/20670)"  // TCP:20670
    "TCP:2068avauthsrvprtcl (TCP/2068)"  // TCP:2068
    "TCP:2069event-port (TCP/2069)"  // TCP:2069
    "TCP:207at-7 (TCP/207)"  // TCP:207
    "TCP:2070ah-esp-encap (TCP/2070)"  // TCP:2070
    "TCP:2071acp-port (TCP/2071)"  // TCP:2071
    "TCP:2072msync (TCP/2072)"  // TCP:2072
    "TCP:2073gxs-data-port (TCP/2073)"  // TCP:2073
    "TCP:2074vrtl-vmf-sa (TCP/2074)"  // TCP:2074
    "TCP:2075newlixengine (TCP/2075)"  // TCP:2075
    "TCP:2076newlixconfig (TCP/2076)"  // TCP:2076
    "TCP:2077tsrmagt (TCP/2077)"  // TCP:2077
    "TCP:2078tpcsrvr (TCP/2078)"  // TCP:2078
    "TCP:2079idware-router (TCP/2079)"  // TCP:2079
    "TCP:208at-8 (TCP/208)"  // TCP:208
    "TCP:2080autodesk-nlm (TCP/2080)"  // TCP:2080
    "TCP:2081kme-trap-port (TCP/2081)"  // TCP:2081
    "TCP:20810crtech-nlm (TCP/20810)"  // TCP:20810
    "TCP:2082infowave (TCP/2082)"  // TCP:2082
    "TCP:2083radsec (TCP/2083)"  // TCP:2083
    "TCP:2084sunclustergeo (TCP/2084)"  // TCP:2084
    "TCP:2085ada-cip (TCP/2085)"  // TCP:2085
    "TCP:2086gnunet (TCP/2086)"  // TCP:2086
    "TCP:2087eli (TCP/2087)"  // TCP:2087
    "TCP:2088ip-blf (TCP/2088)"  // TCP:2088
    "TCP:2089sep (TCP/2089)"  // TCP:2089
    "TCP:209qmtp (TCP/209)"  // TCP:209
    "TCP:2090lrp (TCP/2090)"  // TCP:2090
    "TCP:2091prp (TCP/2091)"  // TCP:2091
    "TCP:2092descent3 (TCP/2092)"  // TCP:2092
    "TCP:2093nbx-cc (TCP/2093)"  // TCP:2093
    "TCP:2094nbx-au (TCP/2094)"  // TCP:2094
    "TCP:2095nbx-ser (TCP/2095)"  // TCP:2095
    "TCP:2096nbx-dir (TCP/2096)"  // TCP:2096
    "TCP:2097jetformpreview (TCP/2097)"  // TCP:2097
    "TCP:2098dialog-port (TCP/2098)"  // TCP:2098
    "TCP:2099h2250-annex-g (TCP/2099)"  // TCP:2099
    "TCP:20999athand-mmp (TCP/20999)"  // TCP:20999
    "TCP:21ftp (TCP/21)"  // TCP:21
    "TCP:210z39-50 (TCP/210)"  // TCP:210
    "TCP:2100amiganetfs (TCP/2100)"  // TCP:2100
    "TCP:21000irtrans (TCP/21000)"  // TCP:21000
    "TCP:2101rtcm-sc104 (TCP/2101)"  // TCP:2101
    "TCP:21010notezilla-lan (TCP/21010)"  // TCP:21010
    "TCP:2102zephyr-srv (TCP/2102)"  // TCP:2102
    "TCP:2103zephyr-clt (TCP/2103)"  // TCP:2103
    "TCP:2104zephyr-hm (TCP/2104)"  // TCP:2104
    "TCP:2105minipay (TCP/2105)"  // TCP:2105
    "TCP:2106mzap (TCP/2106)"  // TCP:2106
    "TCP:2107bintec-admin (TCP/2107)"  // TCP:2107
    "TCP:2108comcam (TCP/2108)"  // TCP:2108
    "TCP:2109ergolight (TCP/2109)"  // TCP:2109
    "TCP:211914c-g (TCP/211)"  // TCP:211
    "TCP:2110umsp (TCP/2110)"  // TCP:2110
    "TCP:2111dsatp (TCP/2111)"  // TCP:2111
    "TCP:2112idonix-metanet (TCP/2112)"  // TCP:2112
    "TCP:2113hsl-storm (TCP/2113)"  // TCP:2113
    "TCP:2114ariascribe (TCP/2114)"  // TCP:2114
    "TCP:2115kdm (TCP/2115)"  // TCP:2115
    "TCP:2116ccowcmr (TCP/2116)"  // TCP:2116
    "TCP:2117mentaclient (TCP/2117)"  // TCP:2117
    "TCP:2118mentaserver (TCP/2118)"  // TCP:2118
    "TCP:2119gsigatekeeper (TCP/2119)"  // TCP:2119
    "TCP:212anet (TCP/212)"  // TCP:212
    "TCP:2120qencp (TCP/2120)"  // TCP:2120
    "TCP:2121scientia-ssdb (TCP/2121)"  // TCP:2121
    "TCP:21212trinket-agent (TCP/21212)"  // TCP:21212
    "TCP:21213cohesity-agent (TCP/21213)"  // TCP:21213
    "TCP:2122caupc-remote (TCP/2122)"  // TCP:2122
    "TCP:21221aigairserver (TCP/21221)"  // TCP:21221
    "TCP:2123gtp-control (TCP/2123)"  // TCP:2123
    "TCP:2124elatelink (TCP/2124)"  // TCP:2124
    "TCP:2125lockstep (TCP/2125)"  // TCP:2125
    "TCP:2126pktcable-cops (TCP/2126)"  // TCP:2126
    "TCP:2127index-pc-wb (TCP/2127)"  // TCP:2127
    "TCP:2128net-steward (TCP/2128)"  // TCP:2128
    "TCP:2129cs-live (TCP/2129)"  // TCP:2129
    "TCP:213ipx (TCP/213)"  // TCP:213
    "TCP:2130xds (TCP/2130)"  // TCP:2130
    "TCP:2131avantageb2b (TCP/2131)"  // TCP:2131
    "TCP:2132solera-epmap (TCP/2132)"  // TCP:2132
    "TCP:2133zymed-zpp (TCP/2133)"  // TCP:2133
    "TCP:21337xahaud (TCP/21337)"  // TCP:21337
    "TCP:2134avenue (TCP/2134)"  // TCP:2134
    "TCP:2135gris (TCP/2135)"  // TCP:2135
    "TCP:2136appworxsrv (TCP/2136)"  // TCP:2136
    "TCP:2137connect (TCP/2137)"  // TCP:2137
    "TCP:2138unbind-cluster (TCP/2138)"  // TCP:2138
    "TCP:2139ias-auth (TCP/2139)"  // TCP:2139
    "TCP:214vmpwscs (TCP/214)"  // TCP:214
    "TCP:2140ias-reg (TCP/2140)"  // TCP:2140
    "TCP:2141ias-admind (TCP/2141)"  // TCP:2141
    "TCP:2142tdmoip (TCP/2142)"  // TCP:2142
    "TCP:2143lv-jc (TCP/2143)"  // TCP:2143
    "TCP:2144lv-ffx (TCP/2144)"  // TCP:2144
    "TCP:2145lv-pici (TCP/2145)"  // TCP:2145
    "TCP:2146lv-not (TCP/2146)"  // TCP:2146
    "TCP:2147lv-auth (TCP/2147)"  // TCP:2147
    "TCP:2148veritas-ucl (TCP/2148)"  // TCP:2148
    "TCP:2149acptsys (TCP/2149)"  // TCP:2149
    "TCP:215softpc (TCP/215)"  // TCP:215
    "TCP:2150dynamic3d (TCP/2150)"  // TCP:2150
    "TCP:2151docent (TCP/2151)"  // TCP:2151
    "TCP:2152gtp-user (TCP/2152)"  // TCP:2152
    "TCP:2153ctlptc (TCP/2153)"  // TCP:2153
    "TCP:2154stdptc (TCP/2154)"  // TCP:2154
    "TCP:2155brdptc (TCP/2155)"  // TCP:2155
    "TCP:21553rdm-tfs (TCP/21553)"  // TCP:21553
    "TCP:21554dfserver (TCP/21554)"  // TCP:21554
    "TCP:2156trp (TCP/2156)"  // TCP:2156
    "TCP:2157xnds (TCP/2157)"  // TCP:2157
    "TCP:2158touchnetplus (TCP/2158)"  // TCP:2158
    "TCP:2159gdbremote (TCP/2159)"  // TCP:2159
    "TCP:21590vofr-gateway (TCP/21590)"  // TCP:21590
    "TCP:216CAIlic (TCP/216)"  // TCP:216
    "TCP:2160apc-2160 (TCP/2160)"  // TCP:2160
    "TCP:2161apc-2161 (TCP/2161)"  // TCP:2161
    "TCP:2162navisphere (TCP/2162)"  // TCP:2162
    "TCP:2163navisphere-sec (TCP/2163)"  // TCP:2163
    "TCP:2164ddns-v3 (TCP/2164)"  // TCP:2164
    "TCP:2165x-bone-api (TCP/2165)"  // TCP:2165
    "TCP:2166iwserver (TCP/2166)"  // TCP:2166
    "TCP:2167raw-serial (TCP/2167)"  // TCP:2167
    "TCP:2168easy-soft-mux (TCP/2168)"  // TCP:2168
    "TCP:2169brain (TCP/2169)"  // TCP:2169
    "TCP:217dbase (TCP/217)"  // TCP:217
    "TCP:2170eyetv (TCP/2170)"  // TCP:2170
    "TCP:2171msfw-storage (TCP/2171)"  // TCP:2171
    "TCP:2172msfw-s-storage (TCP/2172)"  // TCP:2172
    "TCP:2173msfw-replica (TCP/2173)"  // TCP:2173
    "TCP:2174msfw-array (TCP/2174)"  // TCP:2174
    "TCP:2175airsync (TCP/2175)"  // TCP:2175
    "TCP:2176rapi (TCP/2176)"  // TCP:2176
    "TCP:2177qwave (TCP/2177)"  // TCP:2177
    "TCP:2178bitspeer (TCP/2178)"  // TCP:2178
    "TCP:2179vmrdp (TCP/2179)"  // TCP:2179
    "TCP:218mpp (TCP/218)"  // TCP:218
    "TCP:2180mc-gt-srv (TCP/2180)"  // TCP:2180
    "TCP:21800tvpm (TCP/21800)"  // TCP:21800
    "TCP:21801sal (TCP/21801)"  // TCP:21801
    "TCP:2181zookeeper (TCP/2181)"  // TCP:2181
    "TCP:2182cgn-stat (TCP/2182)"  // TCP:2182
    "TCP:2183cgn-config (TCP/2183)"  // TCP:2183
    "TCP:2184nvd (TCP/2184)"  // TCP:2184
    "TCP:21845webphone (TCP/21845)"  // TCP:21845
    "TCP:21846netspeak-is (TCP/21846)"  // TCP:21846
    "TCP:21847netspeak-cs (TCP/21847)"  // TCP:21847
    "TCP:21848netspeak-acd (TCP/21848)"  // TCP:21848
    "TCP:21849netspeak-cps (TCP/21849)"  // TCP:21849
    "TCP:2185onbase-dds (TCP/2185)"  // TCP:2185
    "TCP:2186gtaua (TCP/2186)"  // TCP:2186
    "TCP:2187ssmc (TCP/2187)"  // TCP:2187
    "TCP:2188radware-rpm (TCP/2188)"  // TCP:2188
    "TCP:2189radware-rpm-s (TCP/2189)"  // TCP:2189
    "TCP:219uarps (TCP/219)"  // TCP:219
    "TCP:2190tivoconnect (TCP/2190)"  // TCP:2190
    "TCP:2191tvbus (TCP/2191)"  // TCP:2191
    "TCP:2192asdis (TCP/2192)"  // TCP:2192
    "TCP:2193drwcs (TCP/2193)"  // TCP:2193
    "TCP:2197mnp-exchange (TCP/2197)"  // TCP:2197
    "TCP:2198onehome-remote (TCP/2198)"  // TCP:2198
    "TCP:2199onehome-help (TCP/2199)"  // TCP:2199
    "TCP:22ssh (TCP/22)"  // TCP:22
    "TCP:220imap3 (TCP/220)"  // TCP:220
    "TCP:22000snapenetio (TCP/22000)"  // TCP:22000
    "TCP:22001optocontrol (TCP/22001)"  // TCP:22001
    "TCP:22002optohost002 (TCP/22002)"  // TCP:22002
    "TCP:22003optohost003 (TCP/22003)"  // TCP:22003
    "TCP:22004optohost004 (TCP/22004)"  // TCP:22004
    "TCP:22005optohost004 (TCP/22005)"  // TCP:22005
    "TCP:2201ats (TCP/2201)"  // TCP:2201
    "TCP:2202imtc-map (TCP/2202)"  // TCP:2202
    "TCP:2203b2-runtime (TCP/2203)"  // TCP:2203
    "TCP:2204b2-license (TCP/2204)"  // TCP:2204
    "TCP:2205jps (TCP/2205)"  // TCP:2205
    "TCP:2206hpocbus (TCP/2206)"  // TCP:2206
    "TCP:2207hpssd (TCP/2207)"  // TCP:2207
    "TCP:2208hpiod (TCP/2208)"  // TCP:2208
    "TCP:2209rimf-ps (TCP/2209)"  // TCP:2209
    "TCP:221fln-spx (TCP/221)"  // TCP:221
    "TCP:2210noaaport (TCP/2210)"  // TCP:2210
    "TCP:2211emwin (TCP/2211)"  // TCP:2211
    "TCP:2212leecoposserver (TCP/2212)"  // TCP:2212
    "TCP:22125dcap (TCP/22125)"  // TCP:22125
    "TCP:22128gsidcap (TCP/22128)"  // TCP:22128
    "TCP:2213kali (TCP/2213)"  // TCP:2213
    "TCP:2214rpi (TCP/2214)"  // TCP:2214
    "TCP:2215ipcore (TCP/2215)"  // TCP:2215
    "TCP:2216vtu-comms (TCP/2216)"  // TCP:2216
    "TCP:2217gotodevice (TCP/2217)"  // TCP:2217
    "TCP:2218bounzza (TCP/2218)"  // TCP:2218
    "TCP:2219netiq-ncap (TCP/2219)"  // TCP:2219
    "TCP:222rsh-spx (TCP/222)"  // TCP:222
    "TCP:2220netiq (TCP/2220)"  // TCP:2220
    "TCP:2221ethernet-ip-s (TCP/2221)"  // TCP:2221
    "TCP:2222ethernet-ip-1 (TCP/2222)"  // TCP:2222
    "TCP:22222easyengine (TCP/22222)"  // TCP:22222
    "TCP:2223rockwell-csp2 (TCP/2223)"  // TCP:2223
    "TCP:2224efi-mg (TCP/2224)"  // TCP:2224
    "TCP:2225rcip-itu (TCP/2225)"  // TCP:2225
    "TCP:2226di-drm (TCP/2226)"  // TCP:2226
    "TCP:2227di-msg (TCP/2227)"  // TCP:2227
    "TCP:22273wnn6 (TCP/22273)"  // TCP:22273
    "TCP:2228ehome-ms (TCP/2228)"  // TCP:2228
    "TCP:2229datalens (TCP/2229)"  // TCP:2229
    "TCP:223cdc (TCP/223)"  // TCP:223
    "TCP:2230queueadm (TCP/2230)"  // TCP:2230
    "TCP:22305cis (TCP/22305)"  // TCP:22305
    "TCP:2231wimaxasncp (TCP/2231)"  // TCP:2231
    "TCP:2232ivs-video (TCP/2232)"  // TCP:2232
    "TCP:2233infocrypt (TCP/2233)"  // TCP:2233
    "TCP:22333showcockpit-net (TCP/22333)"  // TCP:22333
    "TCP:22335shrewd-control (TCP/22335)"  // TCP:22335
    "TCP:2234directplay (TCP/2234)"  // TCP:2234
    "TCP:22343cis-secure (TCP/22343)"  // TCP:22343
    "TCP:22347wibukey (TCP/22347)"  // TCP:22347
    "TCP:2235sercomm-wlink (TCP/2235)"  // TCP:2235
    "TCP:22350codemeter (TCP/22350)"  // TCP:22350
    "TCP:22351codemeter-cmwan (TCP/22351)"  // TCP:22351
    "TCP:2236nani (TCP/2236)"  // TCP:2236
    "TCP:2237optech-port1-lm (TCP/2237)"  // TCP:2237
    "TCP:2238aviva-sna (TCP/2238)"  // TCP:2238
    "TCP:2239imagequery (TCP/2239)"  // TCP:2239
    "TCP:224masqdialer (TCP/224)"  // TCP:224
    "TCP:2240recipe (TCP/2240)"  // TCP:2240
    "TCP:2241ivsd (TCP/2241)"  // TCP:2241
    "TCP:2242foliocorp (TCP/2242)"  // TCP:2242
    "TCP:2243magicom (TCP/2243)"  // TCP:2243
    "TCP:2244nmsserver (TCP/2244)"  // TCP:2244
    "TCP:2245hao (TCP/2245)"  // TCP:2245
    "TCP:2246pc-mta-addrmap (TCP/2246)"  // TCP:2246
    "TCP:2247antidotemgrsvr (TCP/2247)"  // TCP:2247
    "TCP:2248ums (TCP/2248)"  // TCP:2248
    "TCP:2249rfmp (TCP/2249)"  // TCP:2249
    "TCP:2250remote-collab (TCP/2250)"  // TCP:2250
    "TCP:2251dif-port (TCP/2251)"  // TCP:2251
    "TCP:2252njenet-ssl (TCP/2252)"  // TCP:2252
    "TCP:2253dtv-chan-req (TCP/2253)"  // TCP:2253
    "TCP:22537caldsoft-backup (TCP/22537)"  // TCP:22537
    "TCP:2254seispoc (TCP/2254)"  // TCP:2254
    "TCP:2255vrtp (TCP/2255)"  // TCP:2255
    "TCP:22555vocaltec-wconf (TCP/22555)"  // TCP:22555
    "TCP:2256pcc-mfp (TCP/2256)"  // TCP:2256
    "TCP:2257simple-tx-rx (TCP/2257)"  // TCP:2257
    "TCP:2258rcts (TCP/2258)"  // TCP:2258
    "TCP:2259bid-serv (TCP/2259)"  // TCP:2259
    "TCP:2260apc-2260 (TCP/2260)"  // TCP:2260
    "TCP:2261comotionmaster (TCP/2261)"  // TCP:2261
    "TCP:2262comotionback (TCP/2262)"  // TCP:2262
    "TCP:2263ecwcfg (TCP/2263)"  // TCP:2263
    "TCP:2264apx500api-1 (TCP/2264)"  // TCP:2264
    "TCP:2265apx500api-2 (TCP/2265)"  // TCP:2265
    "TCP:2266mfserver (TCP/2266)"  // TCP:2266
    "TCP:2267ontobroker (TCP/2267)"  // TCP:2267
    "TCP:2268amt (TCP/2268)"  // TCP:2268
    "TCP:2269mikey (TCP/2269)"  // TCP:2269
    "TCP:2270starschool (TCP/2270)"  // TCP:2270
    "TCP:2271mmcals (TCP/2271)"  // TCP:2271
    "TCP:2272mmcal (TCP/2272)"  // TCP:2272
    "TCP:2273mysql-im (TCP/2273)"  // TCP:2273
    "TCP:2274pcttunnell (TCP/2274)"  // TCP:2274
    "TCP:2275ibridge-data (TCP/2275)"  // TCP:2275
    "TCP:2276ibridge-mgmt (TCP/2276)"  // TCP:2276
    "TCP:22763talikaserver (TCP/22763)"  // TCP:22763
    "TCP:2277bluectrlproxy (TCP/2277)"  // TCP:2277
    "TCP:2278s3db (TCP/2278)"  // TCP:2278
    "TCP:2279xmquery (TCP/2279)"  // TCP:2279
    "TCP:2280lnvpoller (TCP/2280)"  // TCP:2280
    "TCP:22800aws-brf (TCP/22800)"  // TCP:22800
    "TCP:2281lnvconsole (TCP/2281)"  // TCP:2281
    "TCP:2282lnvalarm (TCP/2282)"  // TCP:2282
    "TCP:2283lnvstatus (TCP/2283)"  // TCP:2283
    "TCP:2284lnvmaps (TCP/2284)"  // TCP:2284
    "TCP:2285lnvmailmon (TCP/2285)"  // TCP:2285
    "TCP:2286nas-metering (TCP/2286)"  // TCP:2286
    "TCP:2287dna (TCP/2287)"  // TCP:2287
    "TCP:2288netml (TCP/2288)"  // TCP:2288
    "TCP:2289dict-lookup (TCP/2289)"  // TCP:2289
    "TCP:2290sonus-logging (TCP/2290)"  // TCP:2290
    "TCP:2291eapsp (TCP/2291)"  // TCP:2291
    "TCP:2292mib-streaming (TCP/2292)"  // TCP:2292
    "TCP:2293npdbgmngr (TCP/2293)"  // TCP:2293
    "TCP:2294konshus-lm (TCP/2294)"  // TCP:2294
    "TCP:2295advant-lm (TCP/2295)"  // TCP:2295
    "TCP:22951brf-gw (TCP/22951)"  // TCP:22951
    "TCP:2296theta-lm (TCP/2296)"  // TCP:2296
    "TCP:2297d2k-datamover1 (TCP/2297)"  // TCP:2297
    "TCP:2298d2k-datamover2 (TCP/2298)"  // TCP:2298
    "TCP:2299pc-telecommute (TCP/2299)"  // TCP:2299
    "TCP:23telnet (TCP/23)"  // TCP:23
    "TCP:2300cvmmon (TCP/2300)"  // TCP:2300
    "TCP:23000inovaport1 (TCP/23000)"  // TCP:23000
    "TCP:23001inovaport2 (TCP/23001)"  // TCP:23001
    "TCP:23002inovaport3 (TCP/23002)"  // TCP:23002
    "TCP:23003inovaport4 (TCP/23003)"  // TCP:23003
    "TCP:23004inovaport5 (TCP/23004)"  // TCP:23004
    "TCP:23005inovaport6 (TCP/23005)"  // TCP:23005
    "TCP:2301cpq-wbem (TCP/2301)"  // TCP:2301
    "TCP:2302binderysupport (TCP/2302)"  // TCP:2302
    "TCP:2303proxy-gateway (TCP/2303)"  // TCP:2303
    "TCP:2304attachmate-uts (TCP/2304)"  // TCP:2304
    "TCP:2305mt-scaleserver (TCP/2305)"  // TCP:2305
    "TCP:23053gntp (TCP/23053)"  // TCP:23053
    "TCP:2306tappi-boxnet (TCP/2306)"  // TCP:2306
    "TCP:2307pehelp (TCP/2307)"  // TCP:2307
    "TCP:2308sdhelp (TCP/2308)"  // TCP:2308
    "TCP:2309sdserver (TCP/2309)"  // TCP:2309
    "TCP:2310sdclient (TCP/2310)"  // TCP:2310
    "TCP:2311messageservice (TCP/2311)"  // TCP:2311
    "TCP:2312wanscaler (TCP/2312)"  // TCP:2312
    "TCP:2313iapp (TCP/2313)"  // TCP:2313
    "TCP:2314cr-websystems (TCP/2314)"  // TCP:2314
    "TCP:2315precise-sft (TCP/2315)"  // TCP:2315
    "TCP:2316sent-lm (TCP/2316)"  // TCP:2316
    "TCP:2317attachmate-g32 (TCP/2317)"  // TCP:2317
    "TCP:2318cadencecontrol (TCP/2318)"  // TCP:2318
    "TCP:2319infolibria (TCP/2319)"  // TCP:2319
    "TCP:2320siebel-ns (TCP/2320)"  // TCP:2320
    "TCP:2321rdlap (TCP/2321)"  // TCP:2321
    "TCP:2322ofsd (TCP/2322)"  // TCP:2322
    "TCP:23233d-nfsd (TCP/2323)"  // TCP:2323
    "TCP:2324cosmocall (TCP/2324)"  // TCP:2324
    "TCP:2325ansysli (TCP/2325)"  // TCP:2325
    "TCP:2326idcp (TCP/2326)"  // TCP:2326
    "TCP:2327xingcsm (TCP/2327)"  // TCP:2327
    "TCP:2328netrix-sftm (TCP/2328)"  // TCP:2328
    "TCP:2329nvd (TCP/2329)"  // TCP:2329
    "TCP:232945afe-dir (TCP/23294)"  // TCP:23294
    "TCP:2330tscchat (TCP/2330)"  // TCP:2330
    "TCP:2331agentview (TCP/2331)"  // TCP:2331
    "TCP:2332rcc-host (TCP/2332)"  // TCP:2332
    "TCP:2333snapp (TCP/2333)"  // TCP:2333
    "TCP:23333elxmgmt (TCP/23333)"  // TCP:23333
    "TCP:2334ace-client (TCP/2334)"  // TCP:2334
    "TCP:2335ace-proxy (TCP/2335)"  // TCP:2335
    "TCP:2336appleugcontrol (TCP/2336)"  // TCP:2336
    "TCP:2337ideesrv (TCP/2337)"  // TCP:2337
    "TCP:2338norton-lambert (TCP/2338)"  // TCP:2338
    "TCP:23393com-webview (TCP/2339)"  // TCP:2339
    "TCP:2340wrs-registry (TCP/2340)"  // TCP:2340
    "TCP:23400novar-dbase (TCP/23400)"  // TCP:23400
    "TCP:23401novar-alarm (TCP/23401)"  // TCP:23401
    "TCP:23402novar-global (TCP/23402)"  // TCP:23402
    "TCP:2341xiostatus (TCP/2341)"  // TCP:2341
    "TCP:2342manage-exec (TCP/2342)"  // TCP:2342
    "TCP:2343nati-logos (TCP/2343)"  // TCP:2343
    "TCP:2344fcmsys (TCP/2344)"  // TCP:2344
    "TCP:2345dbm (TCP/2345)"  // TCP:2345
    "TCP:23456aequus (TCP/23456)"  // TCP:23456
    "TCP:23457aequus-alt (TCP/23457)"  // TCP:23457
    "TCP:2346redstorm-join (TCP/2346)"  // TCP:2346
    "TCP:2347redstorm-find (TCP/2347)"  // TCP:2347
    "TCP:2348redstorm-info (TCP/2348)"  // TCP:2348
    "TCP:2349redstorm-diag (TCP/2349)"  // TCP:2349
    "TCP:2350psbserver (TCP/2350)"  // TCP:2350
    "TCP:2351psrserver (TCP/2351)"  // TCP:2351
    "TCP:2352pslserver (TCP/2352)"  // TCP:2352
    "TCP:2353pspserver (TCP/2353)"  // TCP:2353
    "TCP:2354psprserver (TCP/2354)"  // TCP:2354
    "TCP:23546areaguard-neo (TCP/23546)"  // TCP:23546
    "TCP:2355psdbserver (TCP/2355)"  // TCP:2355
    "TCP:2356gxtelmd (TCP/2356)"  // TCP:2356
    "TCP:2357unihub-server (TCP/2357)"  // TCP:2357
    "TCP:2358futrix (TCP/2358)"  // TCP:2358
    "TCP:2359flukeserver (TCP/2359)"  // TCP:2359
    "TCP:2360nexstorindltd (TCP/2360)"  // TCP:2360
    "TCP:2361tl1 (TCP/2361)"  // TCP:2361
    "TCP:2362digiman (TCP/2362)"  // TCP:2362
    "TCP:2363mediacntrlnfsd (TCP/2363)"  // TCP:2363
    "TCP:2364oi-2000 (TCP/2364)"  // TCP:2364
    "TCP:2365dbref (TCP/2365)"  // TCP:2365
    "TCP:2366qip-login (TCP/2366)"  // TCP:2366
    "TCP:2367service-ctrl (TCP/2367)"  // TCP:2367
    "TCP:2368opentable (TCP/2368)"  // TCP:2368
    "TCP:2369bif-p2p (TCP/2369)"  // TCP:2369
    "TCP:2370l3-hbmon (TCP/2370)"  // TCP:2370
    "TCP:2371rda (TCP/2371)"  // TCP:2371
    "TCP:2372lanmessenger (TCP/2372)"  // TCP:2372
    "TCP:2373remographlm (TCP/2373)"  // TCP:2373
    "TCP:2374hydra (TCP/2374)"  // TCP:2374
    "TCP:2375docker (TCP/2375)"  // TCP:2375
    "TCP:2376docker-s (TCP/2376)"  // TCP:2376
    "TCP:2377swarm (TCP/2377)"  // TCP:2377
    "TCP:2379etcd-client (TCP/2379)"  // TCP:2379
    "TCP:2380etcd-server (TCP/2380)"  // TCP:2380
    "TCP:2381compaq-https (TCP/2381)"  // TCP:2381
    "TCP:2382ms-olap3 (TCP/2382)"  // TCP:2382
    "TCP:2383ms-olap4 (TCP/2383)"  // TCP:2383
    "TCP:2384sd-request (TCP/2384)"  // TCP:2384
    "TCP:2385sd-data (TCP/2385)"  // TCP:2385
    "TCP:2386virtualtape (TCP/2386)"  // TCP:2386
    "TCP:2387vsamredirector (TCP/2387)"  // TCP:2387
    "TCP:2388mynahautostart (TCP/2388)"  // TCP:2388
    "TCP:2389ovsessionmgr (TCP/2389)"  // TCP:2389
    "TCP:2390rsmtp (TCP/2390)"  // TCP:2390
    "TCP:23913com-net-mgmt (TCP/2391)"  // TCP:2391
    "TCP:2392tacticalauth (TCP/2392)"  // TCP:2392
    "TCP:2393ms-olap1 (TCP/2393)"  // TCP:2393
    "TCP:2394ms-olap2 (TCP/2394)"  // TCP:2394
    "TCP:2395lan900-remote (TCP/2395)"  // TCP:2395
    "TCP:2396wusage (TCP/2396)"  // TCP:2396
    "TCP:2397ncl (TCP/2397)"  // TCP:2397
    "TCP:2398orbiter (TCP/2398)"  // TCP:2398
    "TCP:2399fmpro-fdal (TCP/2399)"  // TCP:2399
    "TCP:2400opequus-server (TCP/2400)"  // TCP:2400
    "TCP:24000med-ltp (TCP/24000)"  // TCP:24000
    "TCP:24001med-fsp-rx (TCP/24001)"  // TCP:24001
    "TCP:24002med-fsp-tx (TCP/24002)"  // TCP:24002
    "TCP:24003med-supp (TCP/24003)"  // TCP:24003
    "TCP:24004med-ovw (TCP/24004)"  // TCP:24004
    "TCP:24005med-ci (TCP/24005)"  // TCP:24005
    "TCP:24006med-net-svc (TCP/24006)"  // TCP:24006
    "TCP:2401cvspserver (TCP/2401)"  // TCP:2401
    "TCP:2402taskmaster2000 (TCP/2402)"  // TCP:2402
    "TCP:2403taskmaster2000 (TCP/2403)"  // TCP:2403
    "TCP:2404iec-104 (TCP/2404)"  // TCP:2404
    "TCP:2405trc-netpoll (TCP/2405)"  // TCP:2405
    "TCP:2406jediserver (TCP/2406)"  // TCP:2406
    "TCP:2407orion (TCP/2407)"  // TCP:2407
    "TCP:2408railgun-webaccl (TCP/2408)"  // TCP:2408
    "TCP:2409sns-protocol (TCP/2409)"  // TCP:2409
    "TCP:2410vrts-registry (TCP/2410)"  // TCP:2410
    "TCP:2411netwave-ap-mgmt (TCP/2411)"  // TCP:2411
    "TCP:2412cdn (TCP/2412)"  // TCP:2412
    "TCP:2413orion-rmi-reg (TCP/2413)"  // TCP:2413
    "TCP:2414beeyond (TCP/2414)"  // TCP:2414
    "TCP:2415codima-rtp (TCP/2415)"  // TCP:2415
    "TCP:2416rmtserver (TCP/2416)"  // TCP:2416
    "TCP:2417composit-server (TCP/2417)"  // TCP:2417
    "TCP:2418cas (TCP/2418)"  // TCP:2418
    "TCP:2419attachmate-s2s (TCP/2419)"  // TCP:2419
    "TCP:242direct (TCP/242)"  // TCP:242
    "TCP:2420dslremote-mgmt (TCP/2420)"  // TCP:2420
    "TCP:2421g-talk (TCP/2421)"  // TCP:2421
    "TCP:2422crmsbits (TCP/2422)"  // TCP:2422
    "TCP:2423rnrp (TCP/2423)"  // TCP:2423
    "TCP:2424kofax-svr (TCP/2424)"  // TCP:2424
    "TCP:24242filesphere (TCP/24242)"  // TCP:24242
    "TCP:24249vista-4gl (TCP/24249)"  // TCP:24249
    "TCP:2425fjitsuappmgr (TCP/2425)"  // TCP:2425
    "TCP:2426vcmp (TCP/2426)"  // TCP:2426
    "TCP:2427mgcp-gateway (TCP/2427)"  // TCP:2427
    "TCP:2428ott (TCP/2428)"  // TCP:2428
    "TCP:2429ft-role (TCP/2429)"  // TCP:2429
    "TCP:243sur-meas (TCP/243)"  // TCP:243
    "TCP:2430venus (TCP/2430)"  // TCP:2430
    "TCP:2431venus-se (TCP/2431)"  // TCP:2431
    "TCP:2432codasrv (TCP/2432)"  // TCP:2432
    "TCP:24321ild (TCP/24321)"  // TCP:24321
    "TCP:24323vrmg-ip (TCP/24323)"  // TCP:24323
    "TCP:2433codasrv-se (TCP/2433)"  // TCP:2433
    "TCP:2434pxc-epmap (TCP/2434)"  // TCP:2434
    "TCP:2435optilogic (TCP/2435)"  // TCP:2435
    "TCP:2436topx (TCP/2436)"  // TCP:2436
    "TCP:2437unicontrol (TCP/2437)"  // TCP:2437
    "TCP:2438msp (TCP/2438)"  // TCP:2438
    "TCP:24386intel-rci (TCP/24386)"  // TCP:24386
    "TCP:2439sybasedbsynch (TCP/2439)"  // TCP:2439
    "TCP:244inbusiness (TCP/244)"  // TCP:244
    "TCP:2440spearway (TCP/2440)"  // TCP:2440
    "TCP:2441pvsw-inet (TCP/2441)"  // TCP:2441
    "TCP:2442netangel (TCP/2442)"  // TCP:2442
    "TCP:2443powerclientcsf (TCP/2443)"  // TCP:2443
    "TCP:2444btpp2sectrans (TCP/2444)"  // TCP:2444
    "TCP:2445dtn1 (TCP/2445)"  // TCP:2445
    "TCP:2446bues-service (TCP/2446)"  // TCP:2446
    "TCP:24465tonidods (TCP/24465)"  // TCP:24465
    "TCP:2447ovwdb (TCP/2447)"  // TCP:2447
    "TCP:2448hpppssvr (TCP/2448)"  // TCP:2448
    "TCP:2449ratl (TCP/2449)"  // TCP:2449
    "TCP:245link (TCP/245)"  // TCP:245
    "TCP:2450netadmin (TCP/2450)"  // TCP:2450
    "TCP:2451netchat (TCP/2451)"  // TCP:2451
    "TCP:2452snifferclient (TCP/2452)"  // TCP:2452
    "TCP:2453madge-ltd (TCP/2453)"  // TCP:2453
    "TCP:2454indx-dds (TCP/2454)"  // TCP:2454
    "TCP:2455wago-io-system (TCP/2455)"  // TCP:2455
    "TCP:24554binkp (TCP/24554)"  // TCP:24554
    "TCP:2456altav-remmgt (TCP/2456)"  // TCP:2456
    "TCP:2457rapido-ip (TCP/2457)"  // TCP:2457
    "TCP:24577bilobit (TCP/24577)"  // TCP:24577
    "TCP:2458griffin (TCP/2458)"  // TCP:2458
    "TCP:2459xrpl (TCP/2459)"  // TCP:2459
    "TCP:246dsp3270 (TCP/246)"  // TCP:246
    "TCP:2460ms-theater (TCP/2460)"  // TCP:2460
    "TCP:2461qadmifoper (TCP/2461)"  // TCP:2461
    "TCP:2462qadmifevent (TCP/2462)"  // TCP:2462
    "TCP:2463lsi-raid-mgmt (TCP/2463)"  // TCP:2463
    "TCP:2464direcpc-si (TCP/2464)"  // TCP:2464
    "TCP:2465lbm (TCP/2465)"  // TCP:2465
    "TCP:2466lbf (TCP/2466)"  // TCP:2466
    "TCP:24666sdtvwcam (TCP/24666)"  // TCP:24666
    "TCP:2467high-criteria (TCP/2467)"  // TCP:2467
    "TCP:24676canditv (TCP/24676)"  // TCP:24676
    "TCP:24677flashfiler (TCP/24677)"  // TCP:24677
    "TCP:24678proactivate (TCP/24678)"  // TCP:24678
    "TCP:2468qip-msgd (TCP/2468)"  // TCP:2468
    "TCP:24680tcc-http (TCP/24680)"  // TCP:24680
    "TCP:2469mti-tcs-comm (TCP/2469)"  // TCP:2469
    "TCP:247subntbcst-tftp (TCP/247)"  // TCP:247
    "TCP:2470taskman-port (TCP/2470)"  // TCP:2470
    "TCP:2471seaodbc (TCP/2471)"  // TCP:2471
    "TCP:2472c3 (TCP/2472)"  // TCP:2472
    "TCP:2473aker-cdp (TCP/2473)"  // TCP:2473
    "TCP:2474vitalanalysis (TCP/2474)"  // TCP:2474
    "TCP:2475ace-server (TCP/2475)"  // TCP:2475
    "TCP:24754cslg (TCP/24754)"  // TCP:24754
    "TCP:2476ace-svr-prop (TCP/2476)"  // TCP:2476
    "TCP:2477ssm-cvs (TCP/2477)"  // TCP:2477
    "TCP:2478ssm-cssps (TCP/2478)"  // TCP:2478
    "TCP:2479ssm-els (TCP/2479)"  // TCP:2479
    "TCP:248bhfhs (TCP/248)"  // TCP:248
    "TCP:2480powerexchange (TCP/2480)"  // TCP:2480
    "TCP:2481giop (TCP/2481)"  // TCP:2481
    "TCP:2482giop-ssl (TCP/2482)"  // TCP:2482
    "TCP:2483ttc (TCP/2483)"  // TCP:2483
    "TCP:2484ttc-ssl (TCP/2484)"  // TCP:2484
    "TCP:2485netobjects1 (TCP/2485)"  // TCP:2485
    "TCP:2486netobjects2 (TCP/2486)"  // TCP:2486
    "TCP:2487pns (TCP/2487)"  // TCP:2487
    "TCP:2488moy-corp (TCP/2488)"  // TCP:2488
    "TCP:2489tsilb (TCP/2489)"  // TCP:2489
    "TCP:2490qip-qdhcp (TCP/2490)"  // TCP:2490
    "TCP:2491conclave-cpp (TCP/2491)"  // TCP:2491
    "TCP:2492groove (TCP/2492)"  // TCP:2492
    "TCP:24922find (TCP/24922)"  // TCP:24922
    "TCP:2493talarian-mqs (TCP/2493)"  // TCP:2493
    "TCP:2494bmc-ar (TCP/2494)"  // TCP:2494
    "TCP:2495fast-rem-serv (TCP/2495)"  // TCP:2495
    "TCP:2496dirgis (TCP/2496)"  // TCP:2496
    "TCP:2497quaddb (TCP/2497)"  // TCP:2497
    "TCP:2498odn-castraq (TCP/2498)"  // TCP:2498
    "TCP:2499unicontrol (TCP/2499)"  // TCP:2499
    "TCP:25smtp (TCP/25)"  // TCP:25
    "TCP:2500rtsserv (TCP/2500)"  // TCP:2500
    "TCP:25000icl-twobase1 (TCP/25000)"  // TCP:25000
    "TCP:25001icl-twobase2 (TCP/25001)"  // TCP:25001
    "TCP:25002icl-twobase3 (TCP/25002)"  // TCP:25002
    "TCP:25003icl-twobase4 (TCP/25003)"  // TCP:25003
    "TCP:25004icl-twobase5 (TCP/25004)"  // TCP:25004
    "TCP:25005icl-twobase6 (TCP/25005)"  // TCP:25005
    "TCP:25006icl-twobase7 (TCP/25006)"  // TCP:25006
    "TCP:25007icl-twobase8 (TCP/25007)"  // TCP:25007
    "TCP:25008icl-twobase9 (TCP/25008)"  // TCP:25008
    "TCP:25009icl-twobase10 (TCP/25009)"  // TCP:25009
    "TCP:2501rtsclient (TCP/2501)"  // TCP:2501
    "TCP:2502kentrox-prot (TCP/2502)"  // TCP:2502
    "TCP:2503nms-dpnss (TCP/2503)"  // TCP:2503
    "TCP:2504wlbs (TCP/2504)"  // TCP:2504
    "TCP:2505ppcontrol (TCP/2505)"  // TCP:2505
    "TCP:2506jbroker (TCP/2506)"  // TCP:2506
    "TCP:2507spock (TCP/2507)"  // TCP:2507
    "TCP:2508jdatastore (TCP/2508)"  // TCP:2508
    "TCP:2509fjmpss (TCP/2509)"  // TCP:2509
    "TCP:2510fjappmgrbulk (TCP/2510)"  // TCP:2510
    "TCP:25100db2c-tls (TCP/25100)"  // TCP:25100
    "TCP:2511metastorm (TCP/2511)"  // TCP:2511
    "TCP:2512citrixima (TCP/2512)"  // TCP:2512
    "TCP:2513citrixadmin (TCP/2513)"  // TCP:2513
    "TCP:2514facsys-ntp (TCP/2514)"  // TCP:2514
    "TCP:2515facsys-router (TCP/2515)"  // TCP:2515
    "TCP:2516maincontrol (TCP/2516)"  // TCP:2516
    "TCP:2517call-sig-trans (TCP/2517)"  // TCP:2517
    "TCP:2518willy (TCP/2518)"  // TCP:2518
    "TCP:2519globmsgsvc (TCP/2519)"  // TCP:2519
    "TCP:2520pvsw (TCP/2520)"  // TCP:2520
    "TCP:2521adaptecmgr (TCP/2521)"  // TCP:2521
    "TCP:2522windb (TCP/2522)"  // TCP:2522
    "TCP:2523qke-llc-v3 (TCP/2523)"  // TCP:2523
    "TCP:2524optiwave-lm (TCP/2524)"  // TCP:2524
    "TCP:2525ms-v-worlds (TCP/2525)"  // TCP:2525
    "TCP:2526ema-sent-lm (TCP/2526)"  // TCP:2526
    "TCP:2527iqserver (TCP/2527)"  // TCP:2527
    "TCP:2528ncr-ccl (TCP/2528)"  // TCP:2528
    "TCP:2529utsftp (TCP/2529)"  // TCP:2529
    "TCP:2530vrcommerce (TCP/2530)"  // TCP:2530
    "TCP:2531ito-e-gui (TCP/2531)"  // TCP:2531
    "TCP:2532ovtopmd (TCP/2532)"  // TCP:2532
    "TCP:2533snifferserver (TCP/2533)"  // TCP:2533
    "TCP:2534combox-web-acc (TCP/2534)"  // TCP:2534
    "TCP:2535madcap (TCP/2535)"  // TCP:2535
    "TCP:2536btpp2audctr1 (TCP/2536)"  // TCP:2536
    "TCP:2537upgrade (TCP/2537)"  // TCP:2537
    "TCP:2538vnwk-prapi (TCP/2538)"  // TCP:2538
    "TCP:2539vsiadmin (TCP/2539)"  // TCP:2539
    "TCP:2540lonworks (TCP/2540)"  // TCP:2540
    "TCP:2541lonworks2 (TCP/2541)"  // TCP:2541
    "TCP:2542udrawgraph (TCP/2542)"  // TCP:2542
    "TCP:2543reftek (TCP/2543)"  // TCP:2543
    "TCP:2544novell-zen (TCP/2544)"  // TCP:2544
    "TCP:2545sis-emt (TCP/2545)"  // TCP:2545
    "TCP:2546vytalvaultbrtp (TCP/2546)"  // TCP:2546
    "TCP:2547vytalvaultvsmp (TCP/2547)"  // TCP:2547
    "TCP:2548vytalvaultpipe (TCP/2548)"  // TCP:2548
    "TCP:2549ipass (TCP/2549)"  // TCP:2549
    "TCP:2550ads (TCP/2550)"  // TCP:2550
    "TCP:2551isg-uda-server (TCP/2551)"  // TCP:2551
    "TCP:2552call-logging (TCP/2552)"  // TCP:2552
    "TCP:2553efidiningport (TCP/2553)"  // TCP:2553
    "TCP:2554vcnet-link-v10 (TCP/2554)"  // TCP:2554
    "TCP:2555compaq-wcp (TCP/2555)"  // TCP:2555
    "TCP:2556nicetec-nmsvc (TCP/2556)"  // TCP:2556
    "TCP:2557nicetec-mgmt (TCP/2557)"  // TCP:2557
    "TCP:25576sauterdongle (TCP/25576)"  // TCP:25576
    "TCP:2558pclemultimedia (TCP/2558)"  // TCP:2558
    "TCP:2559lstp (TCP/2559)"  // TCP:2559
    "TCP:256rap (TCP/256)"  // TCP:256
    "TCP:2560labrat (TCP/2560)"  // TCP:2560
    "TCP:25604idtp (TCP/25604)"  // TCP:25604
    "TCP:2561mosaixcc (TCP/2561)"  // TCP:2561
    "TCP:2562delibo (TCP/2562)"  // TCP:2562
    "TCP:2563cti-redwood (TCP/2563)"  // TCP:2563
    "TCP:2564hp-3000-telnet (TCP/2564)"  // TCP:2564
    "TCP:2565coord-svr (TCP/2565)"  // TCP:2565
    "TCP:2566pcs-pcw (TCP/2566)"  // TCP:2566
    "TCP:2567clp (TCP/2567)"  // TCP:2567
    "TCP:25672rabbitmq-dist (TCP/25672)"  // TCP:25672
    "TCP:2568spamtrap (TCP/2568)"  // TCP:2568
    "TCP:2569sonuscallsig (TCP/2569)"  // TCP:2569
    "TCP:257set (TCP/257)"  // TCP:257
    "TCP:2570hs-port (TCP/2570)"  // TCP:2570
    "TCP:2571cecsvc (TCP/2571)"  // TCP:2571
    "TCP:2572ibp (TCP/2572)"  // TCP:2572
    "TCP:2573trustestablish (TCP/2573)"  // TCP:2573
    "TCP:2574blockade-bpsp (TCP/2574)"  // TCP:2574
    "TCP:2575hl7 (TCP/2575)"  // TCP:2575
    "TCP:2576tclprodebugger (TCP/2576)"  // TCP:2576
    "TCP:2577scipticslsrvr (TCP/2577)"  // TCP:2577
    "TCP:2578rvs-isdn-dcp (TCP/2578)"  // TCP:2578
    "TCP:2579mpfoncl (TCP/2579)"  // TCP:2579
    "TCP:25793vocaltec-hos (TCP/25793)"  // TCP:25793
    "TCP:2580tributary (TCP/2580)"  // TCP:2580
    "TCP:2581argis-te (TCP/2581)"  // TCP:2581
    "TCP:2582argis-ds (TCP/2582)"  // TCP:2582
    "TCP:2583mon (TCP/2583)"  // TCP:2583
    "TCP:2584cyaserv (TCP/2584)"  // TCP:2584
    "TCP:2585netx-server (TCP/2585)"  // TCP:2585
    "TCP:2586netx-agent (TCP/2586)"  // TCP:2586
    "TCP:2587masc (TCP/2587)"  // TCP:2587
    "TCP:2588privilege (TCP/2588)"  // TCP:2588
    "TCP:2589quartus-tcl (TCP/2589)"  // TCP:2589
    "TCP:259esro-gen (TCP/259)"  // TCP:259
    "TCP:2590idotdist (TCP/2590)"  // TCP:2590
    "TCP:25900tasp-net (TCP/25900)"  // TCP:25900
    "TCP:25901niobserver (TCP/25901)"  // TCP:25901
    "TCP:25902nilinkanalyst (TCP/25902)"  // TCP:25902
    "TCP:25903niprobe (TCP/25903)"  // TCP:25903
    "TCP:2591maytagshuffle (TCP/2591)"  // TCP:2591
    "TCP:2592netrek (TCP/2592)"  // TCP:2592
    "TCP:2593mns-mail (TCP/2593)"  // TCP:2593
    "TCP:2594dts (TCP/2594)"  // TCP:2594
    "TCP:2595worldfusion1 (TCP/2595)"  // TCP:2595
    "TCP:2596worldfusion2 (TCP/2596)"  // TCP:2596
    "TCP:2597homesteadglory (TCP/2597)"  // TCP:2597
    "TCP:2598citriximaclient (TCP/2598)"  // TCP:2598
    "TCP:2599snapd (TCP/2599)"  // TCP:2599
    "TCP:260openport (TCP/260)"  // TCP:260
    "TCP:2600hpstgmgr (TCP/2600)"  // TCP:2600
    "TCP:26000quake (TCP/26000)"  // TCP:26000
    "TCP:2601discp-client (TCP/2601)"  // TCP:2601
    "TCP:2602discp-server (TCP/2602)"  // TCP:2602
    "TCP:2603servicemeter (TCP/2603)"  // TCP:2603
    "TCP:2604nsc-ccs (TCP/2604)"  // TCP:2604
    "TCP:2605nsc-posa (TCP/2605)"  // TCP:2605
    "TCP:2606netmon (TCP/2606)"  // TCP:2606
    "TCP:2607connection (TCP/2607)"  // TCP:2607
    "TCP:2608wag-service (TCP/2608)"  // TCP:2608
    "TCP:2609system-monitor (TCP/2609)"  // TCP:2609
    "TCP:261nsiiops (TCP/261)"  // TCP:261
    "TCP:2610versa-tek (TCP/2610)"  // TCP:2610
    "TCP:2611lionhead (TCP/2611)"  // TCP:2611
    "TCP:2612qpasa-agent (TCP/2612)"  // TCP:2612
    "TCP:2613smntubootstrap (TCP/2613)"  // TCP:2613
    "TCP:26133scscp (TCP/26133)"  // TCP:26133
    "TCP:2614neveroffline (TCP/2614)"  // TCP:2614
    "TCP:2615firepower (TCP/2615)"  // TCP:2615
    "TCP:2616appswitch-emp (TCP/2616)"  // TCP:2616
    "TCP:2617cmadmin (TCP/2617)"  // TCP:2617
    "TCP:2618priority-e-com (TCP/2618)"  // TCP:2618
    "TCP:2619bruce (TCP/2619)"  // TCP:2619
    "TCP:262arcisdms (TCP/262)"  // TCP:262
    "TCP:2620lpsrecommender (TCP/2620)"  // TCP:2620
    "TCP:26208wnn6-ds (TCP/26208)"  // TCP:26208
    "TCP:2621miles-apart (TCP/2621)"  // TCP:2621
    "TCP:2622metricadbc (TCP/2622)"  // TCP:2622
    "TCP:2623lmdp (TCP/2623)"  // TCP:2623
    "TCP:2624aria (TCP/2624)"  // TCP:2624
    "TCP:2625blwnkl-port (TCP/2625)"  // TCP:2625
    "TCP:26257cockroach (TCP/26257)"  // TCP:26257
    "TCP:2626gbjd816 (TCP/2626)"  // TCP:2626
    "TCP:26260ezproxy (TCP/26260)"  // TCP:26260
    "TCP:26261ezmeeting (TCP/26261)"  // TCP:26261
    "TCP:26262k3software-svr (TCP/26262)"  // TCP:26262
    "TCP:26263k3software-cli (TCP/26263)"  // TCP:26263
    "TCP:2627moshebeeri (TCP/2627)"  // TCP:2627
    "TCP:2628dict (TCP/2628)"  // TCP:2628
    "TCP:2629sitaraserver (TCP/2629)"  // TCP:2629
    "TCP:263hdap (TCP/263)"  // TCP:263
    "TCP:2630sitaramgmt (TCP/2630)"  // TCP:2630
    "TCP:2631sitaradir (TCP/2631)"  // TCP:2631
    "TCP:2632irdg-post (TCP/2632)"  // TCP:2632
    "TCP:2633interintelli (TCP/2633)"  // TCP:2633
    "TCP:2634pk-electronics (TCP/2634)"  // TCP:2634
    "TCP:2635backburner (TCP/2635)"  // TCP:2635
    "TCP:2636solve (TCP/2636)"  // TCP:2636
    "TCP:2637imdocsvc (TCP/2637)"  // TCP:2637
    "TCP:2638sybaseanywhere (TCP/2638)"  // TCP:2638
    "TCP:2639aminet (TCP/2639)"  // TCP:2639
    "TCP:264bgmp (TCP/264)"  // TCP:264
    "TCP:2640ami-control (TCP/2640)"  // TCP:2640
    "TCP:2641hdl-srv (TCP/2641)"  // TCP:2641
    "TCP:2642tragic (TCP/2642)"  // TCP:2642
    "TCP:2643gte-samp (TCP/2643)"  // TCP:2643
    "TCP:2644travsoft-ipx-t (TCP/2644)"  // TCP:2644
    "TCP:2645novell-ipx-cmd (TCP/2645)"  // TCP:2645
    "TCP:2646and-lm (TCP/2646)"  // TCP:2646
    "TCP:2647syncserver (TCP/2647)"  // TCP:2647
    "TCP:2648upsnotifyprot (TCP/2648)"  // TCP:2648
    "TCP:26486exoline-tcp (TCP/26486)"  // TCP:26486
    "TCP:26487exoconfig (TCP/26487)"  // TCP:26487
    "TCP:26489exonet (TCP/26489)"  // TCP:26489
    "TCP:2649vpsipport (TCP/2649)"  // TCP:2649
    "TCP:265x-bone-ctl (TCP/265)"  // TCP:265
    "TCP:2650eristwoguns (TCP/2650)"  // TCP:2650
    "TCP:2651ebinsite (TCP/2651)"  // TCP:2651
    "TCP:2652interpathpanel (TCP/2652)"  // TCP:2652
    "TCP:2653sonus (TCP/2653)"  // TCP:2653
    "TCP:2654corel-vncadmin (TCP/2654)"  // TCP:2654
    "TCP:2655unglue (TCP/2655)"  // TCP:2655
    "TCP:2656kana (TCP/2656)"  // TCP:2656
    "TCP:2657sns-dispatcher (TCP/2657)"  // TCP:2657
    "TCP:2658sns-admin (TCP/2658)"  // TCP:2658
    "TCP:2659sns-query (TCP/2659)"  // TCP:2659
    "TCP:266sst (TCP/266)"  // TCP:266
    "TCP:2660gcmonitor (TCP/2660)"  // TCP:2660
    "TCP:2661olhost (TCP/2661)"  // TCP:2661
    "TCP:2662bintec-capi (TCP/2662)"  // TCP:2662
    "TCP:2663bintec-tapi (TCP/2663)"  // TCP:2663
    "TCP:2664patrol-mq-gm (TCP/2664)"  // TCP:2664
    "TCP:2665patrol-mq-nm (TCP/2665)"  // TCP:2665
    "TCP:2666extensis (TCP/2666)"  // TCP:2666
    "TCP:2667alarm-clock-s (TCP/2667)"  // TCP:2667
    "TCP:2668alarm-clock-c (TCP/2668)"  // TCP:2668
    "TCP:2669toad (TCP/2669)"  // TCP:2669
    "TCP:267td-service (TCP/267)"  // TCP:267
    "TCP:2670tve-announce (TCP/2670)"  // TCP:2670
    "TCP:2671newlixreg (TCP/2671)"  // TCP:2671
    "TCP:2672nhserver (TCP/2672)"  // TCP:2672
    "TCP:2673firstcall42 (TCP/2673)"  // TCP:2673
    "TCP:2674ewnn (TCP/2674)"  // TCP:2674
    "TCP:2675ttc-etap (TCP/2675)"  // TCP:2675
    "TCP:2676simslink (TCP/2676)"  // TCP:2676
    "TCP:2677gadgetgate1way (TCP/2677)"  // TCP:2677
    "TCP:2678gadgetgate2way (TCP/2678)"  // TCP:2678
    "TCP:2679syncserverssl (TCP/2679)"  // TCP:2679
    "TCP:268td-replica (TCP/268)"  // TCP:268
    "TCP:2680pxc-sapxom (TCP/2680)"  // TCP:2680
    "TCP:2681mpnjsomb (TCP/2681)"  // TCP:2681
    "TCP:2683ncdloadbalance (TCP/2683)"  // TCP:2683
    "TCP:2684mpnjsosv (TCP/2684)"  // TCP:2684
    "TCP:2685mpnjsocl (TCP/2685)"  // TCP:2685
    "TCP:2686mpnjsomg (TCP/2686)"  // TCP:2686
    "TCP:2687pq-lic-mgmt (TCP/2687)"  // TCP:2687
    "TCP:2688md-cg-http (TCP/2688)"  // TCP:2688
    "TCP:2689fastlynx (TCP/2689)"  // TCP:2689
    "TCP:269manet (TCP/269)"  // TCP:269
    "TCP:2690hp-nnm-data (TCP/2690)"  // TCP:2690
    "TCP:2691itinternet (TCP/2691)"  // TCP:2691
    "TCP:2692admins-lms (TCP/2692)"  // TCP:2692
    "TCP:2694pwrsevent (TCP/2694)"  // TCP:2694
    "TCP:2695vspread (TCP/2695)"  // TCP:2695
    "TCP:2696unifyadmin (TCP/2696)"  // TCP:2696
    "TCP:2697oce-snmp-trap (TCP/2697)"  // TCP:2697
    "TCP:2698mck-ivpip (TCP/2698)"  // TCP:2698
    "TCP:2699csoft-plusclnt (TCP/2699)"  // TCP:2699
    "TCP:27nsw-fe (TCP/27)"  // TCP:27
    "TCP:2700tqdata (TCP/2700)"  // TCP:2700
    "TCP:2701sms-rcinfo (TCP/2701)"  // TCP:2701
    "TCP:27010flex-lmadmin (TCP/27010)"  // TCP:27010
    "TCP:27016chlenix (TCP/27016)"  // TCP:27016
    "TCP:27017mongodb (TCP/27017)"  // TCP:27017
    "TCP:27018mongodb-shardsvr (TCP/27018)"  // TCP:27018
    "TCP:27019mongodb-configsvr (TCP/27019)"  // TCP:27019
    "TCP:2702sms-xfer (TCP/2702)"  // TCP:2702
    "TCP:2703sms-chat (TCP/2703)"  // TCP:2703
    "TCP:2704sms-remctrl (TCP/2704)"  // TCP:2704
    "TCP:2705sds-admin (TCP/2705)"  // TCP:2705
    "TCP:2706ncdmirroring (TCP/2706)"  // TCP:2706
    "TCP:2707emcsymapiport (TCP/2707)"  // TCP:2707
    "TCP:2708banyan-net (TCP/2708)"  // TCP:2708
    "TCP:2709supermon (TCP/2709)"  // TCP:2709
    "TCP:271pt-tls (TCP/271)"  // TCP:271
    "TCP:2710sso-service (TCP/2710)"  // TCP:2710
    "TCP:2711sso-control (TCP/2711)"  // TCP:2711
    "TCP:2712aocp (TCP/2712)"  // TCP:2712
    "TCP:2713raventbs (TCP/2713)"  // TCP:2713
    "TCP:2714raventdm (TCP/2714)"  // TCP:2714
    "TCP:2715hpstgmgr2 (TCP/2715)"  // TCP:2715
    "TCP:2716inova-ip-disco (TCP/2716)"  // TCP:2716
    "TCP:2717pn-requester (TCP/2717)"  // TCP:2717
    "TCP:2718pn-requester2 (TCP/2718)"  // TCP:2718
    "TCP:2719scan-change (TCP/2719)"  // TCP:2719
    "TCP:2720wkars (TCP/2720)"  // TCP:2720
    "TCP:2721smart-diagnose (TCP/2721)"  // TCP:2721
    "TCP:2722proactivesrvr (TCP/2722)"  // TCP:2722
    "TCP:2723watchdog-nt (TCP/2723)"  // TCP:2723
    "TCP:2724qotps (TCP/2724)"  // TCP:2724
    "TCP:2725msolap-ptp2 (TCP/2725)"  // TCP:2725
    "TCP:2726tams (TCP/2726)"  // TCP:2726
    "TCP:2727mgcp-callagent (TCP/2727)"  // TCP:2727
    "TCP:2728sqdr (TCP/2728)"  // TCP:2728
    "TCP:2729tcim-control (TCP/2729)"  // TCP:2729
    "TCP:2730nec-raidplus (TCP/2730)"  // TCP:2730
    "TCP:2731fyre-messanger (TCP/2731)"  // TCP:2731
    "TCP:2732g5m (TCP/2732)"  // TCP:2732
    "TCP:2733signet-ctf (TCP/2733)"  // TCP:2733
    "TCP:2734ccs-software (TCP/2734)"  // TCP:2734
    "TCP:27345imagepump (TCP/27345)"  // TCP:27345
    "TCP:2735netiq-mc (TCP/2735)"  // TCP:2735
    "TCP:2736radwiz-nms-srv (TCP/2736)"  // TCP:2736
    "TCP:2737srp-feedback (TCP/2737)"  // TCP:2737
    "TCP:2738ndl-tcp-ois-gw (TCP/2738)"  // TCP:2738
    "TCP:2739tn-timing (TCP/2739)"  // TCP:2739
    "TCP:2740alarm (TCP/2740)"  // TCP:2740
    "TCP:2741tsb (TCP/2741)"  // TCP:2741
    "TCP:2742tsb2 (TCP/2742)"  // TCP:2742
    "TCP:2743murx (TCP/2743)"  // TCP:2743
    "TCP:2744honyaku (TCP/2744)"  // TCP:2744
    "TCP:27442jesmsjc (TCP/27442)"  // TCP:27442
    "TCP:2745urbisnet (TCP/2745)"  // TCP:2745
    "TCP:2746cpudpencap (TCP/2746)"  // TCP:2746
    "TCP:2747fjippol-swrly (TCP/2747)"  // TCP:2747
    "TCP:2748fjippol-polsvr (TCP/2748)"  // TCP:2748
    "TCP:2749fjippol-cnsl (TCP/2749)"  // TCP:2749
    "TCP:2750fjippol-port1 (TCP/2750)"  // TCP:2750
    "TCP:27504kopek-httphead (TCP/27504)"  // TCP:27504
    "TCP:2751fjippol-port2 (TCP/2751)"  // TCP:2751
    "TCP:2752rsisysaccess (TCP/2752)"  // TCP:2752
    "TCP:2753de-spot (TCP/2753)"  // TCP:2753
    "TCP:2754apollo-cc (TCP/2754)"  // TCP:2754
    "TCP:2755expresspay (TCP/2755)"  // TCP:2755
    "TCP:2756simplement-tie (TCP/2756)"  // TCP:2756
    "TCP:2757cnrp (TCP/2757)"  // TCP:2757
    "TCP:2758apollo-status (TCP/2758)"  // TCP:2758
    "TCP:2759apollo-gms (TCP/2759)"  // TCP:2759
    "TCP:2760sabams (TCP/2760)"  // TCP:2760
    "TCP:2761dicom-iscl (TCP/2761)"  // TCP:2761
    "TCP:2762dicom-tls (TCP/2762)"  // TCP:2762
    "TCP:2763desktop-dna (TCP/2763)"  // TCP:2763
    "TCP:2764data-insurance (TCP/2764)"  // TCP:2764
    "TCP:2765qip-audup (TCP/2765)"  // TCP:2765
    "TCP:2766compaq-scp (TCP/2766)"  // TCP:2766
    "TCP:2767uadtc (TCP/2767)"  // TCP:2767
    "TCP:2768uacs (TCP/2768)"  // TCP:2768
    "TCP:2769exce (TCP/2769)"  // TCP:2769
    "TCP:2770veronica (TCP/2770)"  // TCP:2770
    "TCP:2771vergencecm (TCP/2771)"  // TCP:2771
    "TCP:2772auris (TCP/2772)"  // TCP:2772
    "TCP:2773rbakcup1 (TCP/2773)"  // TCP:2773
    "TCP:2774rbakcup2 (TCP/2774)"  // TCP:2774
    "TCP:2775smpp (TCP/2775)"  // TCP:2775
    "TCP:2776ridgeway1 (TCP/2776)"  // TCP:2776
    "TCP:2777ridgeway2 (TCP/2777)"  // TCP:2777
    "TCP:2778gwen-sonya (TCP/2778)"  // TCP:2778
    "TCP:27782ars-vista (TCP/27782)"  // TCP:27782
    "TCP:2779lbc-sync (TCP/2779)"  // TCP:2779
    "TCP:2780lbc-control (TCP/2780)"  // TCP:2780
    "TCP:2781whosells (TCP/2781)"  // TCP:2781
    "TCP:2782everydayrc (TCP/2782)"  // TCP:2782
    "TCP:2783aises (TCP/2783)"  // TCP:2783
    "TCP:2784www-dev (TCP/2784)"  // TCP:2784
    "TCP:2785aic-np (TCP/2785)"  // TCP:2785
    "TCP:2786aic-oncrpc (TCP/2786)"  // TCP:2786
    "TCP:2787piccolo (TCP/2787)"  // TCP:2787
    "TCP:27876astrolink (TCP/27876)"  // TCP:27876
    "TCP:2788fryeserv (TCP/2788)"  // TCP:2788
    "TCP:2789media-agent (TCP/2789)"  // TCP:2789
    "TCP:2790plgproxy (TCP/2790)"  // TCP:2790
    "TCP:2791mtport-regist (TCP/2791)"  // TCP:2791
    "TCP:2792f5-globalsite (TCP/2792)"  // TCP:2792
    "TCP:2793initlsmsad (TCP/2793)"  // TCP:2793
    "TCP:2794urp (TCP/2794)"  // TCP:2794
    "TCP:2795livestats (TCP/2795)"  // TCP:2795
    "TCP:2796ac-tech (TCP/2796)"  // TCP:2796
    "TCP:2797esp-encap (TCP/2797)"  // TCP:2797
    "TCP:2798tmesis-upshot (TCP/2798)"  // TCP:2798
    "TCP:2799icon-discover (TCP/2799)"  // TCP:2799
    "TCP:27999tw-auth-key (TCP/27999)"  // TCP:27999
    "TCP:280http-mgmt (TCP/280)"  // TCP:280
    "TCP:2800acc-raid (TCP/2800)"  // TCP:2800
    "TCP:28000nxlmd (TCP/28000)"  // TCP:28000
    "TCP:28001pqsp (TCP/28001)"  // TCP:28001
    "TCP:2801igcp (TCP/2801)"  // TCP:2801
    "TCP:28010gruber-cashreg (TCP/28010)"  // TCP:28010
    "TCP:28017mongodb-status (TCP/28017)"  // TCP:28017
    "TCP:2802veritas-tcp1 (TCP/2802)"  // TCP:2802
    "TCP:2803btprjctrl (TCP/2803)"  // TCP:2803
    "TCP:2804dvr-esm (TCP/2804)"  // TCP:2804
    "TCP:2805wta-wsp-s (TCP/2805)"  // TCP:2805
    "TCP:2806cspuni (TCP/2806)"  // TCP:2806
    "TCP:2807cspmulti (TCP/2807)"  // TCP:2807
    "TCP:2808j-lan-p (TCP/2808)"  // TCP:2808
    "TCP:28080thor-engine (TCP/28080)"  // TCP:28080
    "TCP:2809corbaloc (TCP/2809)"  // TCP:2809
    "TCP:281personal-link (TCP/281)"  // TCP:281
    "TCP:2810netsteward (TCP/2810)"  // TCP:2810
    "TCP:2811gsiftp (TCP/2811)"  // TCP:2811
    "TCP:2812atmtcp (TCP/2812)"  // TCP:2812
    "TCP:2813llm-pass (TCP/2813)"  // TCP:2813
    "TCP:2814llm-csv (TCP/2814)"  // TCP:2814
    "TCP:2815lbc-measure (TCP/2815)"  // TCP:2815
    "TCP:2816lbc-watchdog (TCP/2816)"  // TCP:2816
    "TCP:2817nmsigport (TCP/2817)"  // TCP:2817
    "TCP:2818rmlnk (TCP/2818)"  // TCP:2818
    "TCP:2819fc-faultnotify (TCP/2819)"  // TCP:2819
    "TCP:282cableport-ax (TCP/282)"  // TCP:282
    "TCP:2820univision (TCP/2820)"  // TCP:2820
    "TCP:28200voxelstorm (TCP/28200)"  // TCP:28200
    "TCP:2821vrts-at-port (TCP/2821)"  // TCP:2821
    "TCP:2822ka0wuc (TCP/2822)"  // TCP:2822
    "TCP:2823cqg-netlan (TCP/2823)"  // TCP:2823
    "TCP:2824cqg-netlan-1 (TCP/2824)"  // TCP:2824
    "TCP:28240siemensgsm (TCP/28240)"  // TCP:28240
    "TCP:2826slc-systemlog (TCP/2826)"  // TCP:2826
    "TCP:2827slc-ctrlrloops (TCP/2827)"  // TCP:2827
    "TCP:2828itm-lm (TCP/2828)"  // TCP:2828
    "TCP:2829silkp1 (TCP/2829)"  // TCP:2829
    "TCP:283rescap (TCP/283)"  // TCP:283
    "TCP:2830silkp2 (TCP/2830)"  // TCP:2830
    "TCP:2831silkp3 (TCP/2831)"  // TCP:2831
    "TCP:2832silkp4 (TCP/2832)"  // TCP:2832
    "TCP:2833glishd (TCP/2833)"  // TCP:2833
    "TCP:2834evtp (TCP/2834)"  // TCP:2834
    "TCP:2835evtp-data (TCP/2835)"  // TCP:2835
    "TCP:2836catalyst (TCP/2836)"  // TCP:2836
    "TCP:2837repliweb (TCP/2837)"  // TCP:2837
    "TCP:2838starbot (TCP/2838)"  // TCP:2838
    "TCP:2839nmsigport (TCP/2839)"  // TCP:2839
    "TCP:284corerjd (TCP/284)"  // TCP:284
    "TCP:2840l3-exprt (TCP/2840)"  // TCP:2840
    "TCP:2841l3-ranger (TCP/2841)"  // TCP:2841
    "TCP:2842l3-hawk (TCP/2842)"  // TCP:2842
    "TCP:2843pdnet (TCP/2843)"  // TCP:2843
    "TCP:2844bpcp-poll (TCP/2844)"  // TCP:2844
    "TCP:2845bpcp-trap (TCP/2845)"  // TCP:2845
    "TCP:2846aimpp-hello (TCP/2846)"  // TCP:2846
    "TCP:2847aimpp-port-req (TCP/2847)"  // TCP:2847
    "TCP:2848amt-blc-port (TCP/2848)"  // TCP:2848
    "TCP:2849fxp (TCP/2849)"  // TCP:2849
    "TCP:2850metaconsole (TCP/2850)"  // TCP:2850
    "TCP:2851webemshttp (TCP/2851)"  // TCP:2851
    "TCP:2852bears-01 (TCP/2852)"  // TCP:2852
    "TCP:2853ispipes (TCP/2853)"  // TCP:2853
    "TCP:2854infomover (TCP/2854)"  // TCP:2854
    "TCP:2855msrp (TCP/2855)"  // TCP:2855
    "TCP:2856cesdinv (TCP/2856)"  // TCP:2856
    "TCP:2857simctlp (TCP/2857)"  // TCP:2857
    "TCP:2858ecnp (TCP/2858)"  // TCP:2858
    "TCP:28589bosswave (TCP/28589)"  // TCP:28589
    "TCP:2859activememory (TCP/2859)"  // TCP:2859
    "TCP:286fxp (TCP/286)"  // TCP:286
    "TCP:2860dialpad-voice1 (TCP/2860)"  // TCP:2860
    "TCP:2861dialpad-voice2 (TCP/2861)"  // TCP:2861
    "TCP:2862ttg-protocol (TCP/2862)"  // TCP:2862
    "TCP:2863sonardata (TCP/2863)"  // TCP:2863
    "TCP:2864astronova-main (TCP/2864)"  // TCP:2864
    "TCP:2865pit-vpn (TCP/2865)"  // TCP:2865
    "TCP:2866iwlistener (TCP/2866)"  // TCP:2866
    "TCP:2867esps-portal (TCP/2867)"  // TCP:2867
    "TCP:2868npep-messaging (TCP/2868)"  // TCP:2868
    "TCP:2869icslap (TCP/2869)"  // TCP:2869
    "TCP:287k-block (TCP/287)"  // TCP:287
    "TCP:2870daishi (TCP/2870)"  // TCP:2870
    "TCP:2871msi-selectplay (TCP/2871)"  // TCP:2871
    "TCP:2872radix (TCP/2872)"  // TCP:2872
    "TCP:2873psrt (TCP/2873)"  // TCP:2873
    "TCP:2874dxmessagebase1 (TCP/2874)"  // TCP:2874
    "TCP:2875dxmessagebase2 (TCP/2875)"  // TCP:2875
    "TCP:2876sps-tunnel (TCP/2876)"  // TCP:2876
    "TCP:2877bluelance (TCP/2877)"  // TCP:2877
    "TCP:2878aap (TCP/2878)"  // TCP:2878
    "TCP:2879ucentric-ds (TCP/2879)"  // TCP:2879
    "TCP:2880synapse (TCP/2880)"  // TCP:2880
    "TCP:2881ndsp (TCP/2881)"  // TCP:2881
    "TCP:2882ndtp (TCP/2882)"  // TCP:2882
    "TCP:2883ndnp (TCP/2883)"  // TCP:2883
    "TCP:2884flashmsg (TCP/2884)"  // TCP:2884
    "TCP:2885topflow (TCP/2885)"  // TCP:2885
    "TCP:2886responselogic (TCP/2886)"  // TCP:2886
    "TCP:2887aironetddp (TCP/2887)"  // TCP:2887
    "TCP:2888zookeeper-interpeer (TCP/2888)"  // TCP:2888
    "TCP:2889rsom (TCP/2889)"  // TCP:2889
    "TCP:2890cspclmulti (TCP/2890)"  // TCP:2890
    "TCP:2891cinegrfx-elmd (TCP/2891)"  // TCP:2891
    "TCP:2892snifferdata (TCP/2892)"  // TCP:2892
    "TCP:2893vseconnector (TCP/2893)"  // TCP:2893
    "TCP:2894abacus-remote (TCP/2894)"  // TCP:2894
    "TCP:2895natuslink (TCP/2895)"  // TCP:2895
    "TCP:2896ecovisiong6-1 (TCP/2896)"  // TCP:2896
    "TCP:2897citrix-rtmp (TCP/2897)"  // TCP:2897
    "TCP:2898appliance-cfg (TCP/2898)"  // TCP:2898
    "TCP:2899powergemplus (TCP/2899)"  // TCP:2899
    "TCP:29msg-icp (TCP/29)"  // TCP:29
    "TCP:2900quicksuite (TCP/2900)"  // TCP:2900
    "TCP:29000saltd-licensing (TCP/29000)"  // TCP:29000
    "TCP:2901allstorcns (TCP/2901)"  // TCP:2901
    "TCP:2902netaspi (TCP/2902)"  // TCP:2902
    "TCP:2903suitcase (TCP/2903)"  // TCP:2903
    "TCP:2904m2ua (TCP/2904)"  // TCP:2904
    "TCP:2905m3ua (TCP/2905)"  // TCP:2905
    "TCP:2906caller9 (TCP/2906)"  // TCP:2906
    "TCP:2907webmethods-b2b (TCP/2907)"  // TCP:2907
    "TCP:2908mao (TCP/2908)"  // TCP:2908
    "TCP:2909funk-dialout (TCP/2909)"  // TCP:2909
    "TCP:2910tdaccess (TCP/2910)"  // TCP:2910
    "TCP:2911blockade (TCP/2911)"  // TCP:2911
    "TCP:2912epicon (TCP/2912)"  // TCP:2912
    "TCP:2913boosterware (TCP/2913)"  // TCP:2913
    "TCP:2914gamelobby (TCP/2914)"  // TCP:2914
    "TCP:2915tksocket (TCP/2915)"  // TCP:2915
    "TCP:2916elvin-server (TCP/2916)"  // TCP:2916
    "TCP:29167otmp (TCP/29167)"  // TCP:29167
    "TCP:2917elvin-client (TCP/2917)"  // TCP:2917
    "TCP:2918kastenchasepad (TCP/2918)"  // TCP:2918
    "TCP:2919roboer (TCP/2919)"  // TCP:2919
    "TCP:2920roboeda (TCP/2920)"  // TCP:2920
    "TCP:2921cesdcdman (TCP/2921)"  // TCP:2921
    "TCP:2922cesdcdtrn (TCP/2922)"  // TCP:2922
    "TCP:2923wta-wsp-wtp-s (TCP/2923)"  // TCP:2923
    "TCP:2924precise-vip (TCP/2924)"  // TCP:2924
    "TCP:2926mobile-file-dl (TCP/2926)"  // TCP:2926
    "TCP:2927unimobilectrl (TCP/2927)"  // TCP:2927
    "TCP:2928redstone-cpss (TCP/2928)"  // TCP:2928
    "TCP:2929amx-webadmin (TCP/2929)"  // TCP:2929
    "TCP:2930amx-weblinx (TCP/2930)"  // TCP:2930
    "TCP:2931circle-x (TCP/2931)"  // TCP:2931
    "TCP:2932incp (TCP/2932)"  // TCP:2932
    "TCP:29334-tieropmgw (TCP/2933)"  // TCP:2933
    "TCP:29344-tieropmcli (TCP/2934)"  // TCP:2934
    "TCP:2935qtp (TCP/2935)"  // TCP:2935
    "TCP:2936otpatch (TCP/2936)"  // TCP:2936
    "TCP:2937pnaconsult-lm (TCP/2937)"  // TCP:2937
    "TCP:2938sm-pas-1 (TCP/2938)"  // TCP:2938
    "TCP:2939sm-pas-2 (TCP/2939)"  // TCP:2939
    "TCP:2940sm-pas-3 (TCP/2940)"  // TCP:2940
    "TCP:2941sm-pas-4 (TCP/2941)"  // TCP:2941
    "TCP:2942sm-pas-5 (TCP/2942)"  // TCP:2942
    "TCP:2943ttnrepository (TCP/2943)"  // TCP:2943
    "TCP:2944megaco-h248 (TCP/2944)"  // TCP:2944
    "TCP:2945h248-binary (TCP/2945)"  // TCP:2945
    "TCP:2946fjsvmpor (TCP/2946)"  // TCP:2946
    "TCP:2947gpsd (TCP/2947)"  // TCP:2947
    "TCP:2948wap-push (TCP/2948)"  // TCP:2948
    "TCP:2949wap-pushsecure (TCP/2949)"  // TCP:2949
    "TCP:2950esip (TCP/2950)"  // TCP:2950
    "TCP:2951ottp (TCP/2951)"  // TCP:2951
    "TCP:2952mpfwsas (TCP/2952)"  // TCP:2952
    "TCP:2953ovalarmsrv (TCP/2953)"  // TCP:2953
    "TCP:2954ovalarmsrv-cmd (TCP/2954)"  // TCP:2954
    "TCP:2955csnotify (TCP/2955)"  // TCP:2955
    "TCP:2956ovrimosdbman (TCP/2956)"  // TCP:2956
    "TCP:2957jmact5 (TCP/2957)"  // TCP:2957
    "TCP:2958jmact6 (TCP/2958)"  // TCP:2958
    "TCP:2959rmopagt (TCP/2959)"  // TCP:2959
    "TCP:2960dfoxserver (TCP/2960)"  // TCP:2960
    "TCP:2961boldsoft-lm (TCP/2961)"  // TCP:2961
    "TCP:2962iph-policy-cli (TCP/2962)"  // TCP:2962
    "TCP:2963iph-policy-adm (TCP/2963)"  // TCP:2963
    "TCP:2964bullant-srap (TCP/2964)"  // TCP:2964
    "TCP:2965bullant-rap (TCP/2965)"  // TCP:2965
    "TCP:2966idp-infotrieve (TCP/2966)"  // TCP:2966
    "TCP:2967ssc-agent (TCP/2967)"  // TCP:2967
    "TCP:2968enpp (TCP/2968)"  // TCP:2968
    "TCP:2969essp (TCP/2969)"  // TCP:2969
    "TCP:2970index-net (TCP/2970)"  // TCP:2970
    "TCP:2971netclip (TCP/2971)"  // TCP:2971
    "TCP:2972pmsm-webrctl (TCP/2972)"  // TCP:2972
    "TCP:2973svnetworks (TCP/2973)"  // TCP:2973
    "TCP:2974signal (TCP/2974)"  // TCP:2974
    "TCP:2975fjmpcm (TCP/2975)"  // TCP:2975
    "TCP:2976cns-srv-port (TCP/2976)"  // TCP:2976
    "TCP:2977ttc-etap-ns (TCP/2977)"  // TCP:2977
    "TCP:2978ttc-etap-ds (TCP/2978)"  // TCP:2978
    "TCP:2979h263-video (TCP/2979)"  // TCP:2979
    "TCP:2980wimd (TCP/2980)"  // TCP:2980
    "TCP:2981mylxamport (TCP/2981)"  // TCP:2981
    "TCP:2982iwb-whiteboard (TCP/2982)"  // TCP:2982
    "TCP:2983netplan (TCP/2983)"  // TCP:2983
    "TCP:2984hpidsadmin (TCP/2984)"  // TCP:2984
    "TCP:2985hpidsagent (TCP/2985)"  // TCP:2985
    "TCP:2986stonefalls (TCP/2986)"  // TCP:2986
    "TCP:2987identify (TCP/2987)"  // TCP:2987
    "TCP:2988hippad (TCP/2988)"  // TCP:2988
    "TCP:2989zarkov (TCP/2989)"  // TCP:2989
    "TCP:2990boscap (TCP/2990)"  // TCP:2990
    "TCP:2991wkstn-mon (TCP/2991)"  // TCP:2991
    "TCP:2992avenyo (TCP/2992)"  // TCP:2992
    "TCP:2993veritas-vis1 (TCP/2993)"  // TCP:2993
    "TCP:2994veritas-vis2 (TCP/2994)"  // TCP:2994
    "TCP:2995idrs (TCP/2995)"  // TCP:2995
    "TCP:2996vsixml (TCP/2996)"  // TCP:2996
    "TCP:2997rebol (TCP/2997)"  // TCP:2997
    "TCP:2998realsecure (TCP/2998)"  // TCP:2998
    "TCP:2999remoteware-un (TCP/2999)"  // TCP:2999
    "TCP:29999bingbang (TCP/29999)"  // TCP:29999
    "TCP:3compressnet (TCP/3)"  // TCP:3
    "TCP:300tacacss (TCP/300)"  // TCP:300
    "TCP:3000grafana (TCP/3000)"  // TCP:3000
    "TCP:30000ndmps (TCP/30000)"  // TCP:30000
    "TCP:30001pago-services1 (TCP/30001)"  // TCP:30001
    "TCP:30002pago-services2 (TCP/30002)"  // TCP:30002
    "TCP:30003amicon-fpsu-ra (TCP/30003)"  // TCP:30003
    "TCP:3001origo-native (TCP/3001)"  // TCP:3001
    "TCP:3002remoteware-srv (TCP/3002)"  // TCP:3002
    "TCP:3003cgms (TCP/3003)"  // TCP:3003
    "TCP:3004csoftragent (TCP/3004)"  // TCP:3004
    "TCP:3005geniuslm (TCP/3005)"  // TCP:3005
    "TCP:3006ii-admin (TCP/3006)"  // TCP:3006
    "TCP:3007lotusmtap (TCP/3007)"  // TCP:3007
    "TCP:3008midnight-tech (TCP/3008)"  // TCP:3008
    "TCP:3009pxc-ntfy (TCP/3009)"  // TCP:3009
    "TCP:3010gw (TCP/3010)"  // TCP:3010
    "TCP:30100rwp (TCP/30100)"  // TCP:30100
    "TCP:3011trusted-web (TCP/3011)"  // TCP:3011
    "TCP:3012twsdss (TCP/3012)"  // TCP:3012
    "TCP:3013gilatskysurfer (TCP/3013)"  // TCP:3013
    "TCP:3014broker-service (TCP/3014)"  // TCP:3014
    "TCP:3015nati-dstp (TCP/3015)"  // TCP:3015
    "TCP:3016notify-srvr (TCP/3016)"  // TCP:3016
    "TCP:3017event-listener (TCP/3017)"  // TCP:3017
    "TCP:3018srvc-registry (TCP/3018)"  // TCP:3018
    "TCP:3019resource-mgr (TCP/3019)"  // TCP:3019
    "TCP:3020cifs (TCP/3020)"  // TCP:3020
    "TCP:3021agriserver (TCP/3021)"  // TCP:3021
    "TCP:3022csregagent (TCP/3022)"  // TCP:3022
    "TCP:3023magicnotes (TCP/3023)"  // TCP:3023
    "TCP:3024nds-sso (TCP/3024)"  // TCP:3024
    "TCP:3025arepa-raft (TCP/3025)"  // TCP:3025
    "TCP:3026agri-gateway (TCP/3026)"  // TCP:3026
    "TCP:30260kingdomsonline (TCP/30260)"  // TCP:30260
    "TCP:3027liebdevmgmt-c (TCP/3027)"  // TCP:3027
    "TCP:3028liebdevmgmt-dm (TCP/3028)"  // TCP:3028
    "TCP:3029liebdevmgmt-a (TCP/3029)"  // TCP:3029
    "TCP:3030arepa-cas (TCP/3030)"  // TCP:3030
    "TCP:3031eppc (TCP/3031)"  // TCP:3031
    "TCP:3032redwood-chat (TCP/3032)"  // TCP:3032
    "TCP:3033pdb (TCP/3033)"  // TCP:3033
    "TCP:3034osmosis-aeea (TCP/3034)"  // TCP:3034
    "TCP:3035fjsv-gssagt (TCP/3035)"  // TCP:3035
    "TCP:3036hagel-dump (TCP/3036)"  // TCP:3036
    "TCP:3037hp-san-mgmt (TCP/3037)"  // TCP:3037
    "TCP:3038santak-ups (TCP/3038)"  // TCP:3038
    "TCP:3039cogitate (TCP/3039)"  // TCP:3039
    "TCP:3040tomato-springs (TCP/3040)"  // TCP:3040
    "TCP:30400gs-realtime (TCP/30400)"  // TCP:30400
    "TCP:3041di-traceware (TCP/3041)"  // TCP:3041
    "TCP:3042journee (TCP/3042)"  // TCP:3042
    "TCP:3043brp (TCP/3043)"  // TCP:3043
    "TCP:3044epp (TCP/3044)"  // TCP:3044
    "TCP:3045responsenet (TCP/3045)"  // TCP:3045
    "TCP:3046di-ase (TCP/3046)"  // TCP:3046
    "TCP:3047hlserver (TCP/3047)"  // TCP:3047
    "TCP:3048pctrader (TCP/3048)"  // TCP:3048
    "TCP:3049nsws (TCP/3049)"  // TCP:3049
    "TCP:3050gds-db (TCP/3050)"  // TCP:3050
    "TCP:3051galaxy-server (TCP/3051)"  // TCP:3051
    "TCP:3052apc-3052 (TCP/3052)"  // TCP:3052
    "TCP:3053dsom-server (TCP/3053)"  // TCP:3053
    "TCP:3054amt-cnf-prot (TCP/3054)"  // TCP:3054
    "TCP:3055policyserver (TCP/3055)"  // TCP:3055
    "TCP:3056cdl-server (TCP/3056)"  // TCP:3056
    "TCP:3057goahead-fldup (TCP/3057)"  // TCP:3057
    "TCP:3058videobeans (TCP/3058)"  // TCP:3058
    "TCP:3059qsoft (TCP/3059)"  // TCP:3059
    "TCP:3060interserver (TCP/3060)"  // TCP:3060
    "TCP:3061cautcpd (TCP/3061)"  // TCP:3061
    "TCP:3062ncacn-ip-tcp (TCP/3062)"  // TCP:3062
    "TCP:3063ncadg-ip-udp (TCP/3063)"  // TCP:3063
    "TCP:3064rprt (TCP/3064)"  // TCP:3064
    "TCP:3065slinterbase (TCP/3065)"  // TCP:3065
    "TCP:3066netattachsdmp (TCP/3066)"  // TCP:3066
    "TCP:3067fjhpjp (TCP/3067)"  // TCP:3067
    "TCP:3068ls3bcast (TCP/3068)"  // TCP:3068
    "TCP:3069ls3 (TCP/3069)"  // TCP:3069
    "TCP:3070mgxswitch (TCP/3070)"  // TCP:3070
    "TCP:3071xplat-replicate (TCP/3071)"  // TCP:3071
    "TCP:3072csd-monitor (TCP/3072)"  // TCP:3072
    "TCP:3073vcrp (TCP/3073)"  // TCP:3073
    "TCP:3074xbox (TCP/3074)"  // TCP:3074
    "TCP:3075orbix-locator (TCP/3075)"  // TCP:3075
    "TCP:3076orbix-config (TCP/3076)"  // TCP:3076
    "TCP:3077orbix-loc-ssl (TCP/3077)"  // TCP:3077
    "TCP:3078orbix-cfg-ssl (TCP/3078)"  // TCP:3078
    "TCP:3079lv-frontpanel (TCP/3079)"  // TCP:3079
    "TCP:308novastorbakcup (TCP/308)"  // TCP:308
    "TCP:3080stm-pproc (TCP/3080)"  // TCP:3080
    "TCP:3081tl1-lv (TCP/3081)"  // TCP:3081
    "TCP:3082tl1-raw (TCP/3082)"  // TCP:3082
    "TCP:3083tl1-telnet (TCP/3083)"  // TCP:3083
    "TCP:3084itm-mccs (TCP/3084)"  // TCP:3084
    "TCP:3085pcihreq (TCP/3085)"  // TCP:3085
    "TCP:3086jdl-dbkitchen (TCP/3086)"  // TCP:3086
    "TCP:3087asoki-sma (TCP/3087)"  // TCP:3087
    "TCP:3088xdtp (TCP/3088)"  // TCP:3088
    "TCP:3089ptk-alink (TCP/3089)"  // TCP:3089
    "TCP:309entrusttime (TCP/309)"  // TCP:309
    "TCP:3090stss (TCP/3090)"  // TCP:3090
    "TCP:30911ci-smcs (TCP/3091)"  // TCP:3091
    "TCP:3093rapidmq-center (TCP/3093)"  // TCP:3093
    "TCP:30939dilithium3 (TCP/30939)"  // TCP:30939
    "TCP:3094rapidmq-reg (TCP/3094)"  // TCP:3094
    "TCP:3095panasas (TCP/3095)"  // TCP:3095
    "TCP:3096ndl-aps (TCP/3096)"  // TCP:3096
    "TCP:3098umm-port (TCP/3098)"  // TCP:3098
    "TCP:3099chmd (TCP/3099)"  // TCP:3099
    "TCP:30999ovobs (TCP/30999)"  // TCP:30999
    "TCP:31msg-auth (TCP/31)"  // TCP:31
    "TCP:310bhmds (TCP/310)"  // TCP:310
    "TCP:3100opcon-xps (TCP/3100)"  // TCP:3100
    "TCP:3101hp-pxpib (TCP/3101)"  // TCP:3101
    "TCP:31016ka-sddp (TCP/31016)"  // TCP:31016
    "TCP:3102slslavemon (TCP/3102)"  // TCP:3102
    "TCP:31020autotrac-acp (TCP/31020)"  // TCP:31020
    "TCP:3103autocuesmi (TCP/3103)"  // TCP:3103
    "TCP:3104autocuelog (TCP/3104)"  // TCP:3104
    "TCP:3105cardbox (TCP/3105)"  // TCP:3105
    "TCP:3106cardbox-http (TCP/3106)"  // TCP:3106
    "TCP:3107business (TCP/3107)"  // TCP:3107
    "TCP:3108geolocate (TCP/3108)"  // TCP:3108
    "TCP:3109personnel (TCP/3109)"  // TCP:3109
    "TCP:311asip-webadmin (TCP/311)"  // TCP:311
    "TCP:3110sim-control (TCP/3110)"  // TCP:3110
    "TCP:3111wsynch (TCP/3111)"  // TCP:3111
    "TCP:3112ksysguard (TCP/3112)"  // TCP:3112
    "TCP:3113cs-auth-svr (TCP/3113)"  // TCP:3113
    "TCP:3114ccmad (TCP/3114)"  // TCP:3114
    "TCP:3115mctet-master (TCP/3115)"  // TCP:3115
    "TCP:3116mctet-gateway (TCP/3116)"  // TCP:3116
    "TCP:3117mctet-jserv (TCP/3117)"  // TCP:3117
    "TCP:3118pkagent (TCP/3118)"  // TCP:3118
    "TCP:3119d2000kernel (TCP/3119)"  // TCP:3119
    "TCP:312vslmp (TCP/312)"  // TCP:312
    "TCP:3120d2000webserver (TCP/3120)"  // TCP:3120
    "TCP:3121pcmk-remote (TCP/3121)"  // TCP:3121
    "TCP:3122vtr-emulator (TCP/3122)"  // TCP:3122
    "TCP:3123edix (TCP/3123)"  // TCP:3123
    "TCP:3124beacon-port (TCP/3124)"  // TCP:3124
    "TCP:3125a13-an (TCP/3125)"  // TCP:3125
    "TCP:3127ctx-bridge (TCP/3127)"  // TCP:3127
    "TCP:3128squid (TCP/3128)"  // TCP:3128
    "TCP:3129netport-id (TCP/3129)"  // TCP:3129
    "TCP:313magenta-logic (TCP/313)"  // TCP:313
    "TCP:3130icpv2 (TCP/3130)"  // TCP:3130
    "TCP:3131netbookmark (TCP/3131)"  // TCP:3131
    "TCP:3132ms-rule-engine (TCP/3132)"  // TCP:3132
    "TCP:3133prism-deploy (TCP/3133)"  // TCP:3133
    "TCP:31337eldim (TCP/31337)"  // TCP:31337
    "TCP:3134ecp (TCP/3134)"  // TCP:3134
    "TCP:3135peerbook-port (TCP/3135)"  // TCP:3135
    "TCP:3136grubd (TCP/3136)"  // TCP:3136
    "TCP:3137rtnt-1 (TCP/3137)"  // TCP:3137
    "TCP:3138rtnt-2 (TCP/3138)"  // TCP:3138
    "TCP:3139incognitorv (TCP/3139)"  // TCP:3139
    "TCP:314opalis-robot (TCP/314)"  // TCP:314
    "TCP:3140ariliamulti (TCP/3140)"  // TCP:3140
    "TCP:31400pace-licensed (TCP/31400)"  // TCP:31400
    "TCP:3141vmodem (TCP/3141)"  // TCP:3141
    "TCP:31416xqosd (TCP/31416)"  // TCP:31416
    "TCP:3142rdc-wh-eos (TCP/3142)"  // TCP:3142
    "TCP:3143seaview (TCP/3143)"  // TCP:3143
    "TCP:3144tarantella (TCP/3144)"  // TCP:3144
    "TCP:3145csi-lfap (TCP/3145)"  // TCP:3145
    "TCP:31457tetrinet (TCP/31457)"  // TCP:31457
    "TCP:3146bears-02 (TCP/3146)"  // TCP:3146
    "TCP:3147rfio (TCP/3147)"  // TCP:3147
    "TCP:3148nm-game-admin (TCP/3148)"  // TCP:3148
    "TCP:3149nm-game-server (TCP/3149)"  // TCP:3149
    "TCP:315dpsi (TCP/315)"  // TCP:315
    "TCP:3150nm-asses-admin (TCP/3150)"  // TCP:3150
    "TCP:3151nm-assessor (TCP/3151)"  // TCP:3151
    "TCP:3152feitianrockey (TCP/3152)"  // TCP:3152
    "TCP:3153s8-client-port (TCP/3153)"  // TCP:3153
    "TCP:3154ccmrmi (TCP/3154)"  // TCP:3154
    "TCP:3155jpegmpeg (TCP/3155)"  // TCP:3155
    "TCP:3156indura (TCP/3156)"  // TCP:3156
    "TCP:3157lsa-comm (TCP/3157)"  // TCP:3157
    "TCP:3158stvp (TCP/3158)"  // TCP:3158
    "TCP:3159navegaweb-port (TCP/3159)"  // TCP:3159
    "TCP:316decauth (TCP/316)"  // TCP:316
    "TCP:3160tip-app-server (TCP/3160)"  // TCP:3160
    "TCP:3161doc1lm (TCP/3161)"  // TCP:3161
    "TCP:3162sflm (TCP/3162)"  // TCP:3162
    "TCP:31620lm-mon (TCP/31620)"  // TCP:31620
    "TCP:3163res-sap (TCP/3163)"  // TCP:3163
    "TCP:3164imprs (TCP/3164)"  // TCP:3164
    "TCP:3165newgenpay (TCP/3165)"  // TCP:3165
    "TCP:3166sossecollector (TCP/3166)"  // TCP:3166
    "TCP:3167nowcontact (TCP/3167)"  // TCP:3167
    "TCP:3168poweronnud (TCP/3168)"  // TCP:3168
    "TCP:31685dsx-monitor (TCP/31685)"  // TCP:31685
    "TCP:3169serverview-as (TCP/3169)"  // TCP:3169
    "TCP:317zannet (TCP/317)"  // TCP:317
    "TCP:3170serverview-asn (TCP/3170)"  // TCP:3170
    "TCP:3171serverview-gf (TCP/3171)"  // TCP:3171
    "TCP:3172serverview-rm (TCP/3172)"  // TCP:3172
    "TCP:3173serverview-icc (TCP/3173)"  // TCP:3173
    "TCP:3174armi-server (TCP/3174)"  // TCP:3174
    "TCP:3175t1-e1-over-ip (TCP/3175)"  // TCP:3175
    "TCP:3176ars-master (TCP/3176)"  // TCP:3176
    "TCP:31765gamesmith-port (TCP/31765)"  // TCP:31765
    "TCP:3177phonex-port (TCP/3177)"  // TCP:3177
    "TCP:3178radclientport (TCP/3178)"  // TCP:3178
    "TCP:3179h2gf-w-2m (TCP/3179)"  // TCP:3179
    "TCP:318pkix-timestamp (TCP/318)"  // TCP:318
    "TCP:3180mc-brk-srv (TCP/3180)"  // TCP:3180
    "TCP:3181bmcpatrolagent (TCP/3181)"  // TCP:3181
    "TCP:3182bmcpatrolrnvu (TCP/3182)"  // TCP:3182
    "TCP:3183cops-tls (TCP/3183)"  // TCP:3183
    "TCP:3184apogeex-port (TCP/3184)"  // TCP:3184
    "TCP:3185smpppd (TCP/3185)"  // TCP:3185
    "TCP:3186iiw-port (TCP/3186)"  // TCP:3186
    "TCP:3187odi-port (TCP/3187)"  // TCP:3187
    "TCP:3188brcm-comm-port (TCP/3188)"  // TCP:3188
    "TCP:3189pcle-infex (TCP/3189)"  // TCP:3189
    "TCP:319ptp-event (TCP/319)"  // TCP:319
    "TCP:3190csvr-proxy (TCP/3190)"  // TCP:3190
    "TCP:3191csvr-sslproxy (TCP/3191)"  // TCP:3191
    "TCP:3192firemonrcc (TCP/3192)"  // TCP:3192
    "TCP:3193spandataport (TCP/3193)"  // TCP:3193
    "TCP:3194magbind (TCP/3194)"  // TCP:3194
    "TCP:31948iceedcp-tx (TCP/31948)"  // TCP:31948
    "TCP:31949iceedcp-rx (TCP/31949)"  // TCP:31949
    "TCP:3195ncu-1 (TCP/3195)"  // TCP:3195
    "TCP:3196ncu-2 (TCP/3196)"  // TCP:3196
    "TCP:3197embrace-dp-s (TCP/3197)"  // TCP:3197
    "TCP:3198embrace-dp-c (TCP/3198)"  // TCP:3198
    "TCP:3199dmod-workspace (TCP/3199)"  // TCP:3199
    "TCP:320ptp-general (TCP/320)"  // TCP:320
    "TCP:3200tick-port (TCP/3200)"  // TCP:3200
    "TCP:3201cpq-tasksmart (TCP/3201)"  // TCP:3201
    "TCP:3202intraintra (TCP/3202)"  // TCP:3202
    "TCP:3203netwatcher-mon (TCP/3203)"  // TCP:3203
    "TCP:32034iracinghelper (TCP/32034)"  // TCP:32034
    "TCP:3204netwatcher-db (TCP/3204)"  // TCP:3204
    "TCP:3205isns (TCP/3205)"  // TCP:3205
    "TCP:3206ironmail (TCP/3206)"  // TCP:3206
    "TCP:3207vx-auth-port (TCP/3207)"  // TCP:3207
    "TCP:3208pfu-prcallback (TCP/3208)"  // TCP:3208
    "TCP:3209netwkpathengine (TCP/3209)"  // TCP:3209
    "TCP:321pip (TCP/321)"  // TCP:321
    "TCP:3210flamenco-proxy (TCP/3210)"  // TCP:3210
    "TCP:3211avsecuremgmt (TCP/3211)"  // TCP:3211
    "TCP:3212surveyinst (TCP/3212)"  // TCP:3212
    "TCP:3213neon24x7 (TCP/3213)"  // TCP:3213
    "TCP:3214jmq-daemon-1 (TCP/3214)"  // TCP:3214
    "TCP:3215jmq-daemon-2 (TCP/3215)"  // TCP:3215
    "TCP:3216ferrari-foam (TCP/3216)"  // TCP:3216
    "TCP:3217unite (TCP/3217)"  // TCP:3217
    "TCP:3218smartpackets (TCP/3218)"  // TCP:3218
    "TCP:3219wms-messenger (TCP/3219)"  // TCP:3219
    "TCP:322rtsps (TCP/322)"  // TCP:322
    "TCP:3220xnm-ssl (TCP/3220)"  // TCP:3220
    "TCP:3221xnm-clear-text (TCP/3221)"  // TCP:3221
    "TCP:3222glbp (TCP/3222)"  // TCP:3222
    "TCP:3223digivote (TCP/3223)"  // TCP:3223
    "TCP:3224aes-discovery (TCP/3224)"  // TCP:3224
    "TCP:32249t1distproc60 (TCP/32249)"  // TCP:32249
    "TCP:3225fcip-port (TCP/3225)"  // TCP:3225
    "TCP:3226isi-irp (TCP/3226)"  // TCP:3226
    "TCP:3227dwnmshttp (TCP/3227)"  // TCP:3227
    "TCP:3228dwmsgserver (TCP/3228)"  // TCP:3228
    "TCP:3229global-cd-port (TCP/3229)"  // TCP:3229
    "TCP:323rpki-rtr (TCP/323)"  // TCP:323
    "TCP:3230sftdst-port (TCP/3230)"  // TCP:3230
    "TCP:3231vidigo (TCP/3231)"  // TCP:3231
    "TCP:3232mdtp (TCP/3232)"  // TCP:3232
    "TCP:3233whisker (TCP/3233)"  // TCP:3233
    "TCP:3234alchemy (TCP/3234)"  // TCP:3234
    "TCP:3235mdap-port (TCP/3235)"  // TCP:3235
    "TCP:3236apparenet-ts (TCP/3236)"  // TCP:3236
    "TCP:3237apparenet-tps (TCP/3237)"  // TCP:3237
    "TCP:3238apparenet-as (TCP/3238)"  // TCP:3238
    "TCP:3239apparenet-ui (TCP/3239)"  // TCP:3239
    "TCP:324rpki-rtr-tls (TCP/324)"  // TCP:324
    "TCP:3240triomotion (TCP/3240)"  // TCP:3240
    "TCP:32400plex (TCP/32400)"  // TCP:32400
    "TCP:3241sysorb (TCP/3241)"  // TCP:3241
    "TCP:3242sdp-id-port (TCP/3242)"  // TCP:3242
    "TCP:3243timelot (TCP/3243)"  // TCP:3243
    "TCP:3244onesaf (TCP/3244)"  // TCP:3244
    "TCP:3245vieo-fe (TCP/3245)"  // TCP:3245
    "TCP:3246dvt-system (TCP/3246)"  // TCP:3246
    "TCP:3247dvt-data (TCP/3247)"  // TCP:3247
    "TCP:3248procos-lm (TCP/3248)"  // TCP:3248
    "TCP:32483apm-link (TCP/32483)"  // TCP:32483
    "TCP:3249ssp (TCP/3249)"  // TCP:3249
    "TCP:3250hicp (TCP/3250)"  // TCP:3250
    "TCP:3251sysscanner (TCP/3251)"  // TCP:3251
    "TCP:3252dhe (TCP/3252)"  // TCP:3252
    "TCP:3253pda-data (TCP/3253)"  // TCP:3253
    "TCP:3254pda-sys (TCP/3254)"  // TCP:3254
    "TCP:3255semaphore (TCP/3255)"  // TCP:3255
    "TCP:3256cpqrpm-agent (TCP/3256)"  // TCP:3256
    "TCP:3257cpqrpm-server (TCP/3257)"  // TCP:3257
    "TCP:3258ivecon-port (TCP/3258)"  // TCP:3258
    "TCP:3259epncdp2 (TCP/3259)"  // TCP:3259
    "TCP:3260iscsi-target (TCP/3260)"  // TCP:3260
    "TCP:3261winshadow (TCP/3261)"  // TCP:3261
    "TCP:3262necp (TCP/3262)"  // TCP:3262
    "TCP:3263ecolor-imager (TCP/3263)"  // TCP:3263
    "TCP:32635sec-ntb-clnt (TCP/32635)"  // TCP:32635
    "TCP:32636dmexpress (TCP/32636)"  // TCP:32636
    "TCP:3264ccmail (TCP/3264)"  // TCP:3264
    "TCP:3265altav-tunnel (TCP/3265)"  // TCP:3265
    "TCP:3266ns-cfg-server (TCP/3266)"  // TCP:3266
    "TCP:3267ibm-dial-out (TCP/3267)"  // TCP:3267
    "TCP:3268msft-gc (TCP/3268)"  // TCP:3268
    "TCP:3269msft-gc-ssl (TCP/3269)"  // TCP:3269
    "TCP:3270verismart (TCP/3270)"  // TCP:3270
    "TCP:3271csoft-prev (TCP/3271)"  // TCP:3271
    "TCP:3272user-manager (TCP/3272)"  // TCP:3272
    "TCP:3273sxmp (TCP/3273)"  // TCP:3273
    "TCP:3274ordinox-server (TCP/3274)"  // TCP:3274
    "TCP:3275samd (TCP/3275)"  // TCP:3275
    "TCP:3276maxim-asics (TCP/3276)"  // TCP:3276
    "TCP:32767filenet-powsrm (TCP/32767)"  // TCP:32767
    "TCP:32768filenet-tms (TCP/32768)"  // TCP:32768
    "TCP:32769filenet-rpc (TCP/32769)"  // TCP:32769
    "TCP:3277awg-proxy (TCP/3277)"  // TCP:3277
    "TCP:32770filenet-nch (TCP/32770)"  // TCP:32770
    "TCP:32771filenet-rmi (TCP/32771)"  // TCP:32771
    "TCP:32772filenet-pa (TCP/32772)"  // TCP:32772
    "TCP:32773filenet-cm (TCP/32773)"  // TCP:32773
    "TCP:32774filenet-re (TCP/32774)"  // TCP:32774
    "TCP:32775filenet-pch (TCP/32775)"  // TCP:32775
    "TCP:32776filenet-peior (TCP/32776)"  // TCP:32776
    "TCP:32777filenet-obrok (TCP/32777)"  // TCP:32777
    "TCP:3278lkcmserver (TCP/3278)"  // TCP:3278
    "TCP:3279admind (TCP/3279)"  // TCP:3279
    "TCP:3280vs-server (TCP/3280)"  // TCP:3280
    "TCP:32801mlsn (TCP/32801)"  // TCP:32801
    "TCP:3281sysopt (TCP/3281)"  // TCP:3281
    "TCP:32811retp (TCP/32811)"  // TCP:32811
    "TCP:3282datusorb (TCP/3282)"  // TCP:3282
    "TCP:3283apple-remote-desktop (TCP/3283)"  // TCP:3283
    "TCP:32844talk (TCP/3284)"  // TCP:3284
    "TCP:3285plato (TCP/3285)"  // TCP:3285
    "TCP:3286e-net (TCP/3286)"  // TCP:3286
    "TCP:3287directvdata (TCP/3287)"  // TCP:3287
    "TCP:3288cops (TCP/3288)"  // TCP:3288
    "TCP:3289enpc (TCP/3289)"  // TCP:3289
    "TCP:32896idmgratm (TCP/32896)"  // TCP:32896
    "TCP:3290caps-lm (TCP/3290)"  // TCP:3290
    "TCP:3291sah-lm (TCP/3291)"  // TCP:3291
    "TCP:3292cart-o-rama (TCP/3292)"  // TCP:3292
    "TCP:3293fg-fps (TCP/3293)"  // TCP:3293
    "TCP:3294fg-gip (TCP/3294)"  // TCP:3294
    "TCP:3295dyniplookup (TCP/3295)"  // TCP:3295
    "TCP:3296rib-slm (TCP/3296)"  // TCP:3296
    "TCP:3297cytel-lm (TCP/3297)"  // TCP:3297
    "TCP:3298deskview (TCP/3298)"  // TCP:3298
    "TCP:3299pdrncs (TCP/3299)"  // TCP:3299
    "TCP:33dsp (TCP/33)"  // TCP:33
    "TCP:3300ceph (TCP/3300)"  // TCP:3300
    "TCP:33000wg-endpt-comms (TCP/33000)"  // TCP:33000
    "TCP:3301tarantool (TCP/3301)"  // TCP:3301
    "TCP:3302mcs-fastmail (TCP/3302)"  // TCP:3302
    "TCP:3303opsession-clnt (TCP/3303)"  // TCP:3303
    "TCP:3304opsession-srvr (TCP/3304)"  // TCP:3304
    "TCP:3305odette-ftp (TCP/3305)"  // TCP:3305
    "TCP:3306mysql (TCP/3306)"  // TCP:3306
    "TCP:33060mysqlx (TCP/33060)"  // TCP:33060
    "TCP:3307opsession-prxy (TCP/3307)"  // TCP:3307
    "TCP:3308tns-server (TCP/3308)"  // TCP:3308
    "TCP:3309tns-adv (TCP/3309)"  // TCP:3309
    "TCP:3310dyna-access (TCP/3310)"  // TCP:3310
    "TCP:3311mcns-tel-ret (TCP/3311)"  // TCP:3311
    "TCP:3312appman-server (TCP/3312)"  // TCP:3312
    "TCP:33123aurora-balaena (TCP/33123)"  // TCP:33123
    "TCP:3313uorb (TCP/3313)"  // TCP:3313
    "TCP:3314uohost (TCP/3314)"  // TCP:3314
    "TCP:3315cdid (TCP/3315)"  // TCP:3315
    "TCP:3316aicc-cmi (TCP/3316)"  // TCP:3316
    "TCP:3317vsaiport (TCP/3317)"  // TCP:3317
    "TCP:3318ssrip (TCP/3318)"  // TCP:3318
    "TCP:3319sdt-lmd (TCP/3319)"  // TCP:3319
    "TCP:3320officelink2000 (TCP/3320)"  // TCP:3320
    "TCP:3321vnsstr (TCP/3321)"  // TCP:3321
    "TCP:3326sftu (TCP/3326)"  // TCP:3326
    "TCP:3327bbars (TCP/3327)"  // TCP:3327
    "TCP:3328egptlm (TCP/3328)"  // TCP:3328
    "TCP:3329hp-device-disc (TCP/3329)"  // TCP:3329
    "TCP:333texar (TCP/333)"  // TCP:333
    "TCP:3330mcs-calypsoicf (TCP/3330)"  // TCP:3330
    "TCP:3331mcs-messaging (TCP/3331)"  // TCP:3331
    "TCP:3332mcs-mailsvr (TCP/3332)"  // TCP:3332
    "TCP:3333dec-notes (TCP/3333)"  // TCP:3333
    "TCP:33331diamondport (TCP/33331)"  // TCP:33331
    "TCP:33333dgi-serv (TCP/33333)"  // TCP:33333
    "TCP:33334speedtrace (TCP/33334)"  // TCP:33334
    "TCP:3334directv-web (TCP/3334)"  // TCP:3334
    "TCP:3335directv-soft (TCP/3335)"  // TCP:3335
    "TCP:3336directv-tick (TCP/3336)"  // TCP:3336
    "TCP:3337directv-catlg (TCP/3337)"  // TCP:3337
    "TCP:3338anet-b (TCP/3338)"  // TCP:3338
    "TCP:3339anet-l (TCP/3339)"  // TCP:3339
    "TCP:3340anet-m (TCP/3340)"  // TCP:3340
    "TCP:3341anet-h (TCP/3341)"  // TCP:3341
    "TCP:3342webtie (TCP/3342)"  // TCP:3342
    "TCP:3343ms-cluster-net (TCP/3343)"  // TCP:3343
    "TCP:33434traceroute (TCP/33434)"  // TCP:33434
    "TCP:3344bnt-manager (TCP/3344)"  // TCP:3344
    "TCP:3345influence (TCP/3345)"  // TCP:3345
    "TCP:3346trnsprntproxy (TCP/3346)"  // TCP:3346
    "TCP:3347phoenix-rpc (TCP/3347)"  // TCP:3347
    "TCP:3348pangolin-laser (TCP/3348)"  // TCP:3348
    "TCP:3349chevinservices (TCP/3349)"  // TCP:3349
    "TCP:3350findviatv (TCP/3350)"  // TCP:3350
    "TCP:3351btrieve (TCP/3351)"  // TCP:3351
    "TCP:3352ssql (TCP/3352)"  // TCP:3352
    "TCP:3353fatpipe (TCP/3353)"  // TCP:3353
    "TCP:3354suitjd (TCP/3354)"  // TCP:3354
    "TCP:3355ordinox-dbase (TCP/3355)"  // TCP:3355
    "TCP:3356upnotifyps (TCP/3356)"  // TCP:3356
    "TCP:3357adtech-test (TCP/3357)"  // TCP:3357
    "TCP:3358mpsysrmsvr (TCP/3358)"  // TCP:3358
    "TCP:3359wg-netforce (TCP/3359)"  // TCP:3359
    "TCP:3360kv-server (TCP/3360)"  // TCP:3360
    "TCP:3361kv-agent (TCP/3361)"  // TCP:3361
    "TCP:3362dj-ilm (TCP/3362)"  // TCP:3362
    "TCP:3363nati-vi-server (TCP/3363)"  // TCP:3363
    "TCP:3364creativeserver (TCP/3364)"  // TCP:3364
    "TCP:3365contentserver (TCP/3365)"  // TCP:3365
    "TCP:33656snip-slave (TCP/33656)"  // TCP:33656
    "TCP:3366creativepartnr (TCP/3366)"  // TCP:3366
    "TCP:3372tip2 (TCP/3372)"  // TCP:3372
    "TCP:3373lavenir-lm (TCP/3373)"  // TCP:3373
    "TCP:3374cluster-disc (TCP/3374)"  // TCP:3374
    "TCP:3375vsnm-agent (TCP/3375)"  // TCP:3375
    "TCP:3376cdbroker (TCP/3376)"  // TCP:3376
    "TCP:3377cogsys-lm (TCP/3377)"  // TCP:3377
    "TCP:3378wsicopy (TCP/3378)"  // TCP:3378
    "TCP:3379socorfs (TCP/3379)"  // TCP:3379
    "TCP:3380sns-channels (TCP/3380)"  // TCP:3380
    "TCP:3381geneous (TCP/3381)"  // TCP:3381
    "TCP:3382fujitsu-neat (TCP/3382)"  // TCP:3382
    "TCP:3383esp-lm (TCP/3383)"  // TCP:3383
    "TCP:3384hp-clic (TCP/3384)"  // TCP:3384
    "TCP:3385qnxnetman (TCP/3385)"  // TCP:3385
    "TCP:3386gprs-data (TCP/3386)"  // TCP:3386
    "TCP:3387backroomnet (TCP/3387)"  // TCP:3387
    "TCP:3388cbserver (TCP/3388)"  // TCP:3388
    "TCP:3389ms-wbt-server (TCP/3389)"  // TCP:3389
    "TCP:33890digilent-adept (TCP/33890)"  // TCP:33890
    "TCP:3390dsc (TCP/3390)"  // TCP:3390
    "TCP:3391savant (TCP/3391)"  // TCP:3391
    "TCP:3392efi-lm (TCP/3392)"  // TCP:3392
    "TCP:3393d2k-tapestry1 (TCP/3393)"  // TCP:3393
    "TCP:3394d2k-tapestry2 (TCP/3394)"  // TCP:3394
    "TCP:3395dyna-lm (TCP/3395)"  // TCP:3395
    "TCP:3396printer-agent (TCP/3396)"  // TCP:3396
    "TCP:3397cloanto-lm (TCP/3397)"  // TCP:3397
    "TCP:3398mercantile (TCP/3398)"  // TCP:3398
    "TCP:3399csms (TCP/3399)"  // TCP:3399
    "TCP:3400csms2 (TCP/3400)"  // TCP:3400
    "TCP:3401filecast (TCP/3401)"  // TCP:3401
    "TCP:3402fxaengine-net (TCP/3402)"  // TCP:3402
    "TCP:3405nokia-ann-ch1 (TCP/3405)"  // TCP:3405
    "TCP:3406nokia-ann-ch2 (TCP/3406)"  // TCP:3406
    "TCP:3407ldap-admin (TCP/3407)"  // TCP:3407
    "TCP:3408besapi (TCP/3408)"  // TCP:3408
    "TCP:3409networklens (TCP/3409)"  // TCP:3409
    "TCP:3410networklenss (TCP/3410)"  // TCP:3410
    "TCP:3411biolink-auth (TCP/3411)"  // TCP:3411
    "TCP:3412xmlblaster (TCP/3412)"  // TCP:3412
    "TCP:3413svnet (TCP/3413)"  // TCP:3413
    "TCP:3414wip-port (TCP/3414)"  // TCP:3414
    "TCP:3415bcinameservice (TCP/3415)"  // TCP:3415
    "TCP:3416commandport (TCP/3416)"  // TCP:3416
    "TCP:3417csvr (TCP/3417)"  // TCP:3417
    "TCP:3418rnmap (TCP/3418)"  // TCP:3418
    "TCP:3419softaudit (TCP/3419)"  // TCP:3419
    "TCP:3420ifcp-port (TCP/3420)"  // TCP:3420
    "TCP:3421bmap (TCP/3421)"  // TCP:3421
    "TCP:3422rusb-sys-port (TCP/3422)"  // TCP:3422
    "TCP:3423xtrm (TCP/3423)"  // TCP:3423
    "TCP:3424xtrms (TCP/3424)"  // TCP:3424
    "TCP:34249turbonote-2 (TCP/34249)"  // TCP:34249
    "TCP:3425agps-port (TCP/3425)"  // TCP:3425
    "TCP:3426arkivio (TCP/3426)"  // TCP:3426
    "TCP:3427websphere-snmp (TCP/3427)"  // TCP:3427
    "TCP:3428twcss (TCP/3428)"  // TCP:3428
    "TCP:3429gcsp (TCP/3429)"  // TCP:3429
    "TCP:3430ssdispatch (TCP/3430)"  // TCP:3430
    "TCP:3431ndl-als (TCP/3431)"  // TCP:3431
    "TCP:3432osdcp (TCP/3432)"  // TCP:3432
    "TCP:3433opnet-smp (TCP/3433)"  // TCP:3433
    "TCP:3434opencm (TCP/3434)"  // TCP:3434
    "TCP:3435pacom (TCP/3435)"  // TCP:3435
    "TCP:3436gc-config (TCP/3436)"  // TCP:3436
    "TCP:3437autocueds (TCP/3437)"  // TCP:3437
    "TCP:34378p-net-local (TCP/34378)"  // TCP:34378
    "TCP:34379p-net-remote (TCP/34379)"  // TCP:34379
    "TCP:3438spiral-admin (TCP/3438)"  // TCP:3438
    "TCP:3439hri-port (TCP/3439)"  // TCP:3439
    "TCP:344pdap (TCP/344)"  // TCP:344
    "TCP:3440ans-console (TCP/3440)"  // TCP:3440
    "TCP:3441connect-client (TCP/3441)"  // TCP:3441
    "TCP:3442connect-server (TCP/3442)"  // TCP:3442
    "TCP:3443ov-nnm-websrv (TCP/3443)"  // TCP:3443
    "TCP:3444denali-server (TCP/3444)"  // TCP:3444
    "TCP:3445monp (TCP/3445)"  // TCP:3445
    "TCP:34463comfaxrpc (TCP/3446)"  // TCP:3446
    "TCP:3447directnet (TCP/3447)"  // TCP:3447
    "TCP:3448dnc-port (TCP/3448)"  // TCP:3448
    "TCP:3449hotu-chat (TCP/3449)"  // TCP:3449
    "TCP:345pawserv (TCP/345)"  // TCP:345
    "TCP:3450castorproxy (TCP/3450)"  // TCP:3450
    "TCP:3451asam (TCP/3451)"  // TCP:3451
    "TCP:3452sabp-signal (TCP/3452)"  // TCP:3452
    "TCP:3453pscupd (TCP/3453)"  // TCP:3453
    "TCP:3454mira (TCP/3454)"  // TCP:3454
    "TCP:3455prsvp (TCP/3455)"  // TCP:3455
    "TCP:3456vat (TCP/3456)"  // TCP:3456
    "TCP:34567dhanalakshmi (TCP/34567)"  // TCP:34567
    "TCP:3457vat-control (TCP/3457)"  // TCP:3457
    "TCP:3458d3winosfi (TCP/3458)"  // TCP:3458
    "TCP:3459integral (TCP/3459)"  // TCP:3459
    "TCP:346zserv (TCP/346)"  // TCP:346
    "TCP:3460edm-manager (TCP/3460)"  // TCP:3460
    "TCP:3461edm-stager (TCP/3461)"  // TCP:3461
    "TCP:3462edm-std-notify (TCP/3462)"  // TCP:3462
    "TCP:3463edm-adm-notify (TCP/3463)"  // TCP:3463
    "TCP:3464edm-mgr-sync (TCP/3464)"  // TCP:3464
    "TCP:3465edm-mgr-cntrl (TCP/3465)"  // TCP:3465
    "TCP:3466workflow (TCP/3466)"  // TCP:3466
    "TCP:3467rcst (TCP/3467)"  // TCP:3467
    "TCP:3468ttcmremotectrl (TCP/3468)"  // TCP:3468
    "TCP:3469pluribus (TCP/3469)"  // TCP:3469
    "TCP:347fatserv (TCP/347)"  // TCP:347
    "TCP:3470jt400 (TCP/3470)"  // TCP:3470
    "TCP:3471jt400-ssl (TCP/3471)"  // TCP:3471
    "TCP:3472jaugsremotec-1 (TCP/3472)"  // TCP:3472
    "TCP:3473jaugsremotec-2 (TCP/3473)"  // TCP:3473
    "TCP:3474ttntspauto (TCP/3474)"  // TCP:3474
    "TCP:3475genisar-port (TCP/3475)"  // TCP:3475
    "TCP:3476nppmp (TCP/3476)"  // TCP:3476
    "TCP:3477ecomm (TCP/3477)"  // TCP:3477
    "TCP:3478stun (TCP/3478)"  // TCP:3478
    "TCP:3479twrpc (TCP/3479)"  // TCP:3479
    "TCP:348csi-sgwp (TCP/348)"  // TCP:348
    "TCP:3480plethora (TCP/3480)"  // TCP:3480
    "TCP:3481cleanerliverc (TCP/3481)"  // TCP:3481
    "TCP:3482vulture (TCP/3482)"  // TCP:3482
    "TCP:3483slim-devices (TCP/3483)"  // TCP:3483
    "TCP:3484gbs-stp (TCP/3484)"  // TCP:3484
    "TCP:3485celatalk (TCP/3485)"  // TCP:3485
    "TCP:3486ifsf-hb-port (TCP/3486)"  // TCP:3486
    "TCP:3487ltctcp (TCP/3487)"  // TCP:3487
    "TCP:3488fs-rh-srv (TCP/3488)"  // TCP:3488
    "TCP:3489dtp-dia (TCP/3489)"  // TCP:3489
    "TCP:349mftp (TCP/349)"  // TCP:349
    "TCP:3490colubris (TCP/3490)"  // TCP:3490
    "TCP:3491swr-port (TCP/3491)"  // TCP:3491
    "TCP:3492tvdumtray-port (TCP/3492)"  // TCP:3492
    "TCP:3493nut (TCP/3493)"  // TCP:3493
    "TCP:3494ibm3494 (TCP/3494)"  // TCP:3494
    "TCP:3495seclayer-tcp (TCP/3495)"  // TCP:3495
    "TCP:3496seclayer-tls (TCP/3496)"  // TCP:3496
    "TCP:34962profinet-rt (TCP/34962)"  // TCP:34962
    "TCP:34963profinet-rtm (TCP/34963)"  // TCP:34963
    "TCP:34964profinet-cm (TCP/34964)"  // TCP:34964
    "TCP:34965profinet-cm-sec (TCP/34965)"  // TCP:34965
    "TCP:3497ipether232port (TCP/3497)"  // TCP:3497
    "TCP:3498dashpas-port (TCP/3498)"  // TCP:3498
    "TCP:34980ethercat (TCP/34980)"  // TCP:34980
    "TCP:3499sccip-media (TCP/3499)"  // TCP:3499
    "TCP:350matip-type-a (TCP/350)"  // TCP:350
    "TCP:3500rtmp-port (TCP/3500)"  // TCP:3500
    "TCP:35000heathview (TCP/35000)"  // TCP:35000
    "TCP:35001rt-viewer (TCP/35001)"  // TCP:35001
    "TCP:35002rt-sound (TCP/35002)"  // TCP:35002
    "TCP:35003rt-devicemapper (TCP/35003)"  // TCP:35003
    "TCP:35004rt-classmanager (TCP/35004)"  // TCP:35004
    "TCP:35005rt-labtracker (TCP/35005)"  // TCP:35005
    "TCP:35006rt-helper (TCP/35006)"  // TCP:35006
    "TCP:3501isoft-p2p (TCP/3501)"  // TCP:3501
    "TCP:3502avinstalldisc (TCP/3502)"  // TCP:3502
    "TCP:3503lsp-ping (TCP/3503)"  // TCP:3503
    "TCP:3504ironstorm (TCP/3504)"  // TCP:3504
    "TCP:3505ccmcomm (TCP/3505)"  // TCP:3505
    "TCP:3506apc-3506 (TCP/3506)"  // TCP:3506
    "TCP:3507nesh-broker (TCP/3507)"  // TCP:3507
    "TCP:3508interactionweb (TCP/3508)"  // TCP:3508
    "TCP:3509vt-ssl (TCP/3509)"  // TCP:3509
    "TCP:351bhoetty (TCP/351)"  // TCP:351
    "TCP:3510xss-port (TCP/3510)"  // TCP:3510
    "TCP:35100axio-disc (TCP/35100)"  // TCP:35100
    "TCP:3511webmail-2 (TCP/3511)"  // TCP:3511
    "TCP:3512aztec (TCP/3512)"  // TCP:3512
    "TCP:3513arcpd (TCP/3513)"  // TCP:3513
    "TCP:3514must-p2p (TCP/3514)"  // TCP:3514
    "TCP:3515must-backplane (TCP/3515)"  // TCP:3515
    "TCP:3516smartcard-port (TCP/3516)"  // TCP:3516
    "TCP:3517802-11-iapp (TCP/3517)"  // TCP:3517
    "TCP:3518artifact-msg (TCP/3518)"  // TCP:3518
    "TCP:3519nvmsgd (TCP/3519)"  // TCP:3519
    "TCP:352bhoedap4 (TCP/352)"  // TCP:352
    "TCP:3520galileolog (TCP/3520)"  // TCP:3520
    "TCP:3521mc3ss (TCP/3521)"  // TCP:3521
    "TCP:3522nssocketport (TCP/3522)"  // TCP:3522
    "TCP:3523odeumservlink (TCP/3523)"  // TCP:3523
    "TCP:3524ecmport (TCP/3524)"  // TCP:3524
    "TCP:3525eisport (TCP/3525)"  // TCP:3525
    "TCP:3526starquiz-port (TCP/3526)"  // TCP:3526
    "TCP:3527beserver-msg-q (TCP/3527)"  // TCP:3527
    "TCP:3528jboss-iiop (TCP/3528)"  // TCP:3528
    "TCP:3529jboss-iiop-ssl (TCP/3529)"  // TCP:3529
    "TCP:353ndsauth (TCP/353)"  // TCP:353
    "TCP:3530gf (TCP/3530)"  // TCP:3530
    "TCP:3531joltid (TCP/3531)"  // TCP:3531
    "TCP:3532raven-rmp (TCP/3532)"  // TCP:3532
    "TCP:3533raven-rdp (TCP/3533)"  // TCP:3533
    "TCP:3534urld-port (TCP/3534)"  // TCP:3534
    "TCP:3535ms-la (TCP/3535)"  // TCP:3535
    "TCP:35354kitim (TCP/35354)"  // TCP:35354
    "TCP:35355altova-lm (TCP/35355)"  // TCP:35355
    "TCP:35356guttersnex (TCP/35356)"  // TCP:35356
    "TCP:35357openstack-id (TCP/35357)"  // TCP:35357
    "TCP:3536snac (TCP/3536)"  // TCP:3536
    "TCP:3537ni-visa-remote (TCP/3537)"  // TCP:3537
    "TCP:3538ibm-diradm (TCP/3538)"  // TCP:3538
    "TCP:3539ibm-diradm-ssl (TCP/3539)"  // TCP:3539
    "TCP:354bh611 (TCP/354)"  // TCP:354
    "TCP:3540pnrp-port (TCP/3540)"  // TCP:3540
    "TCP:3541voispeed-port (TCP/3541)"  // TCP:3541
    "TCP:3542hacl-monitor (TCP/3542)"  // TCP:3542
    "TCP:3543qftest-lookup (TCP/3543)"  // TCP:3543
    "TCP:3544teredo (TCP/3544)"  // TCP:3544
    "TCP:3545camac (TCP/3545)"  // TCP:3545
    "TCP:3547symantec-sim (TCP/3547)"  // TCP:3547
    "TCP:3548interworld (TCP/3548)"  // TCP:3548
    "TCP:3549tellumat-nms (TCP/3549)"  // TCP:3549
    "TCP:355datex-asn (TCP/355)"  // TCP:355
    "TCP:3550ssmpp (TCP/3550)"  // TCP:3550
    "TCP:3551apcupsd (TCP/3551)"  // TCP:3551
    "TCP:3552taserver (TCP/3552)"  // TCP:3552
    "TCP:3553rbr-discovery (TCP/3553)"  // TCP:3553
    "TCP:3554questnotify (TCP/3554)"  // TCP:3554
    "TCP:3555razor (TCP/3555)"  // TCP:3555
    "TCP:3556sky-transport (TCP/3556)"  // TCP:3556
    "TCP:3557personalos-001 (TCP/3557)"  // TCP:3557
    "TCP:3558mcp-port (TCP/3558)"  // TCP:3558
    "TCP:3559cctv-port (TCP/3559)"  // TCP:3559
    "TCP:356cloanto-net-1 (TCP/356)"  // TCP:356
    "TCP:3560iniserve-port (TCP/3560)"  // TCP:3560
    "TCP:3561bmc-onekey (TCP/3561)"  // TCP:3561
    "TCP:3562sdbproxy (TCP/3562)"  // TCP:3562
    "TCP:3563watcomdebug (TCP/3563)"  // TCP:3563
    "TCP:3564esimport (TCP/3564)"  // TCP:3564
    "TCP:3565m2pa (TCP/3565)"  // TCP:3565
    "TCP:3566quest-data-hub (TCP/3566)"  // TCP:3566
    "TCP:3567dof-eps (TCP/3567)"  // TCP:3567
    "TCP:3568dof-tunnel-sec (TCP/3568)"  // TCP:3568
    "TCP:3569mbg-ctrl (TCP/3569)"  // TCP:3569
    "TCP:357bhevent (TCP/357)"  // TCP:357
    "TCP:3570mccwebsvr-port (TCP/3570)"  // TCP:3570
    "TCP:3571megardsvr-port (TCP/3571)"  // TCP:3571
    "TCP:3572megaregsvrport (TCP/3572)"  // TCP:3572
    "TCP:3573tag-ups-1 (TCP/3573)"  // TCP:3573
    "TCP:3574dmaf-server (TCP/3574)"  // TCP:3574
    "TCP:3575ccm-port (TCP/3575)"  // TCP:3575
    "TCP:3576cmc-port (TCP/3576)"  // TCP:3576
    "TCP:3577config-port (TCP/3577)"  // TCP:3577
    "TCP:3578data-port (TCP/3578)"  // TCP:3578
    "TCP:3579ttat3lb (TCP/3579)"  // TCP:3579
    "TCP:358shrinkwrap (TCP/358)"  // TCP:358
    "TCP:3580nati-svrloc (TCP/3580)"  // TCP:3580
    "TCP:3581kfxaclicensing (TCP/3581)"  // TCP:3581
    "TCP:3582press (TCP/3582)"  // TCP:3582
    "TCP:3583canex-watch (TCP/3583)"  // TCP:3583
    "TCP:3584u-dbap (TCP/3584)"  // TCP:3584
    "TCP:3585emprise-lls (TCP/3585)"  // TCP:3585
    "TCP:3586emprise-lsc (TCP/3586)"  // TCP:3586
    "TCP:3587p2pgroup (TCP/3587)"  // TCP:3587
    "TCP:3588sentinel (TCP/3588)"  // TCP:3588
    "TCP:3589isomair (TCP/3589)"  // TCP:3589
    "TCP:3590wv-csp-sms (TCP/3590)"  // TCP:3590
    "TCP:3591gtrack-server (TCP/3591)"  // TCP:3591
    "TCP:3592gtrack-ne (TCP/3592)"  // TCP:3592
    "TCP:3593bpmd (TCP/3593)"  // TCP:3593
    "TCP:3594mediaspace (TCP/3594)"  // TCP:3594
    "TCP:3595shareapp (TCP/3595)"  // TCP:3595
    "TCP:3596iw-mmogame (TCP/3596)"  // TCP:3596
    "TCP:3597a14 (TCP/3597)"  // TCP:3597
    "TCP:3598a15 (TCP/3598)"  // TCP:3598
    "TCP:3599quasar-server (TCP/3599)"  // TCP:3599
    "TCP:360scoi2odialog (TCP/360)"  // TCP:360
    "TCP:3600trap-daemon (TCP/3600)"  // TCP:3600
    "TCP:36001allpeers (TCP/36001)"  // TCP:36001
    "TCP:3601visinet-gui (TCP/3601)"  // TCP:3601
    "TCP:3602infiniswitchcl (TCP/3602)"  // TCP:3602
    "TCP:3603int-rcv-cntrl (TCP/3603)"  // TCP:3603
    "TCP:3604bmc-jmx-port (TCP/3604)"  // TCP:3604
    "TCP:3605comcam-io (TCP/3605)"  // TCP:3605
    "TCP:3606splitlock (TCP/3606)"  // TCP:3606
    "TCP:3607precise-i3 (TCP/3607)"  // TCP:3607
    "TCP:3608trendchip-dcp (TCP/3608)"  // TCP:3608
    "TCP:3609cpdi-pidas-cm (TCP/3609)"  // TCP:3609
    "TCP:361semantix (TCP/361)"  // TCP:361
    "TCP:3610echonet (TCP/3610)"  // TCP:3610
    "TCP:3611six-degrees (TCP/3611)"  // TCP:3611
    "TCP:3612dataprotector (TCP/3612)"  // TCP:3612
    "TCP:3613alaris-disc (TCP/3613)"  // TCP:3613
    "TCP:3614sigma-port (TCP/3614)"  // TCP:3614
    "TCP:3615start-network (TCP/3615)"  // TCP:3615
    "TCP:3616cd3o-protocol (TCP/3616)"  // TCP:3616
    "TCP:3617sharp-server (TCP/3617)"  // TCP:3617
    "TCP:3618aairnet-1 (TCP/3618)"  // TCP:3618
    "TCP:3619aairnet-2 (TCP/3619)"  // TCP:3619
    "TCP:362srssend (TCP/362)"  // TCP:362
    "TCP:3620ep-pcp (TCP/3620)"  // TCP:3620
    "TCP:3621ep-nsp (TCP/3621)"  // TCP:3621
    "TCP:3622ff-lr-port (TCP/3622)"  // TCP:3622
    "TCP:3623haipe-discover (TCP/3623)"  // TCP:3623
    "TCP:3624dist-upgrade (TCP/3624)"  // TCP:3624
    "TCP:3625volley (TCP/3625)"  // TCP:3625
    "TCP:3626bvcdaemon-port (TCP/3626)"  // TCP:3626
    "TCP:3627jamserverport (TCP/3627)"  // TCP:3627
    "TCP:3628ept-machine (TCP/3628)"  // TCP:3628
    "TCP:3629escvpnet (TCP/3629)"  // TCP:3629
    "TCP:363rsvp-tunnel (TCP/363)"  // TCP:363
    "TCP:3630cs-remote-db (TCP/3630)"  // TCP:3630
    "TCP:3631cs-services (TCP/3631)"  // TCP:3631
    "TCP:3632distcc (TCP/3632)"  // TCP:3632
    "TCP:3633wacp (TCP/3633)"  // TCP:3633
    "TCP:3634hlibmgr (TCP/3634)"  // TCP:3634
    "TCP:3635sdo (TCP/3635)"  // TCP:3635
    "TCP:3636servistaitsm (TCP/3636)"  // TCP:3636
    "TCP:3637scservp (TCP/3637)"  // TCP:3637
    "TCP:3638ehp-backup (TCP/3638)"  // TCP:3638
    "TCP:3639xap-ha (TCP/3639)"  // TCP:3639
    "TCP:364aurora-cmgr (TCP/364)"  // TCP:364
    "TCP:3640netplay-port1 (TCP/3640)"  // TCP:3640
    "TCP:3641netplay-port2 (TCP/3641)"  // TCP:3641
    "TCP:3642juxml-port (TCP/3642)"  // TCP:3642
    "TCP:3643audiojuggler (TCP/3643)"  // TCP:3643
    "TCP:3644ssowatch (TCP/3644)"  // TCP:3644
    "TCP:3645cyc (TCP/3645)"  // TCP:3645
    "TCP:3646xss-srv-port (TCP/3646)"  // TCP:3646
    "TCP:3647splitlock-gw (TCP/3647)"  // TCP:3647
    "TCP:3648fjcp (TCP/3648)"  // TCP:3648
    "TCP:3649nmmp (TCP/3649)"  // TCP:3649
    "TCP:365dtk (TCP/365)"  // TCP:365
    "TCP:3650prismiq-plugin (TCP/3650)"  // TCP:3650
    "TCP:3651xrpc-registry (TCP/3651)"  // TCP:3651
    "TCP:3652vxcrnbuport (TCP/3652)"  // TCP:3652
    "TCP:36524febooti-aw (TCP/36524)"  // TCP:36524
    "TCP:3653tsp (TCP/3653)"  // TCP:3653
    "TCP:3654vaprtm (TCP/3654)"  // TCP:3654
    "TCP:3655abatemgr (TCP/3655)"  // TCP:3655
    "TCP:3656abatjss (TCP/3656)"  // TCP:3656
    "TCP:3657immedianet-bcn (TCP/3657)"  // TCP:3657
    "TCP:3658ps-ams (TCP/3658)"  // TCP:3658
    "TCP:3659apple-sasl (TCP/3659)"  // TCP:3659
    "TCP:366odmr (TCP/366)"  // TCP:366
    "TCP:3660can-nds-ssl (TCP/3660)"  // TCP:3660
    "TCP:36602observium-agent (TCP/36602)"  // TCP:36602
    "TCP:3661can-ferret-ssl (TCP/3661)"  // TCP:3661
    "TCP:3662pserver (TCP/3662)"  // TCP:3662
    "TCP:3663dtp (TCP/3663)"  // TCP:3663
    "TCP:3664ups-engine (TCP/3664)"  // TCP:3664
    "TCP:3665ent-engine (TCP/3665)"  // TCP:3665
    "TCP:3666eserver-pap (TCP/3666)"  // TCP:3666
    "TCP:3667infoexch (TCP/3667)"  // TCP:3667
    "TCP:3668dell-rm-port (TCP/3668)"  // TCP:3668
    "TCP:3669casanswmgmt (TCP/3669)"  // TCP:3669
    "TCP:367mortgageware (TCP/367)"  // TCP:367
    "TCP:3670smile (TCP/3670)"  // TCP:3670
    "TCP:36700mapx (TCP/36700)"  // TCP:36700
    "TCP:3671efcp (TCP/3671)"  // TCP:3671
    "TCP:3672lispworks-orb (TCP/3672)"  // TCP:3672
    "TCP:3673mediavault-gui (TCP/3673)"  // TCP:3673
    "TCP:3674wininstall-ipc (TCP/3674)"  // TCP:3674
    "TCP:3675calltrax (TCP/3675)"  // TCP:3675
    "TCP:3676va-pacbase (TCP/3676)"  // TCP:3676
    "TCP:3677roverlog (TCP/3677)"  // TCP:3677
    "TCP:3678ipr-dglt (TCP/3678)"  // TCP:3678
    "TCP:3679escale (TCP/3679)"  // TCP:3679
    "TCP:368qbikgdp (TCP/368)"  // TCP:368
    "TCP:3680npds-tracker (TCP/3680)"  // TCP:3680
    "TCP:3681bts-x73 (TCP/3681)"  // TCP:3681
    "TCP:3682cas-mapi (TCP/3682)"  // TCP:3682
    "TCP:3683bmc-ea (TCP/3683)"  // TCP:3683
    "TCP:3684faxstfx-port (TCP/3684)"  // TCP:3684
    "TCP:3685dsx-agent (TCP/3685)"  // TCP:3685
    "TCP:3686tnmpv2 (TCP/3686)"  // TCP:3686
    "TCP:36865kastenxpipe (TCP/36865)"  // TCP:36865
    "TCP:3687simple-push (TCP/3687)"  // TCP:3687
    "TCP:3688simple-push-s (TCP/3688)"  // TCP:3688
    "TCP:3689daap (TCP/3689)"  // TCP:3689
    "TCP:369rpc2portmap (TCP/369)"  // TCP:369
    "TCP:3690svn (TCP/3690)"  // TCP:3690
    "TCP:3691magaya-network (TCP/3691)"  // TCP:3691
    "TCP:3692intelsync (TCP/3692)"  // TCP:3692
    "TCP:3693easl (TCP/3693)"  // TCP:3693
    "TCP:3695bmc-data-coll (TCP/3695)"  // TCP:3695
    "TCP:3696telnetcpcd (TCP/3696)"  // TCP:3696
    "TCP:3697nw-license (TCP/3697)"  // TCP:3697
    "TCP:3698sagectlpanel (TCP/3698)"  // TCP:3698
    "TCP:3699kpn-icw (TCP/3699)"  // TCP:3699
    "TCP:37time (TCP/37)"  // TCP:37
    "TCP:370codaauth2 (TCP/370)"  // TCP:370
    "TCP:3700lrs-paging (TCP/3700)"  // TCP:3700
    "TCP:3701netcelera (TCP/3701)"  // TCP:3701
    "TCP:3702ws-discovery (TCP/3702)"  // TCP:3702
    "TCP:3703adobeserver-3 (TCP/3703)"  // TCP:3703
    "TCP:3704adobeserver-4 (TCP/3704)"  // TCP:3704
    "TCP:3705adobeserver-5 (TCP/3705)"  // TCP:3705
    "TCP:3706rt-event (TCP/3706)"  // TCP:3706
    "TCP:3707rt-event-s (TCP/3707)"  // TCP:3707
    "TCP:3708sun-as-iiops (TCP/3708)"  // TCP:3708
    "TCP:3709ca-idms (TCP/3709)"  // TCP:3709
    "TCP:371clearcase (TCP/371)"  // TCP:371
    "TCP:3710portgate-auth (TCP/3710)"  // TCP:3710
    "TCP:3711edb-server2 (TCP/3711)"  // TCP:3711
    "TCP:3712sentinel-ent (TCP/3712)"  // TCP:3712
    "TCP:3713tftps (TCP/3713)"  // TCP:3713
    "TCP:3714delos-dms (TCP/3714)"  // TCP:3714
    "TCP:3715anoto-rendezv (TCP/3715)"  // TCP:3715
    "TCP:3716wv-csp-sms-cir (TCP/3716)"  // TCP:3716
    "TCP:3717wv-csp-udp-cir (TCP/3717)"  // TCP:3717
    "TCP:3718opus-services (TCP/3718)"  // TCP:3718
    "TCP:3719itelserverport (TCP/3719)"  // TCP:3719
    "TCP:372ulistproc (TCP/372)"  // TCP:372
    "TCP:3720ufastro-instr (TCP/3720)"  // TCP:3720
    "TCP:3721xsync (TCP/3721)"  // TCP:3721
    "TCP:3722xserveraid (TCP/3722)"  // TCP:3722
    "TCP:3723sychrond (TCP/3723)"  // TCP:3723
    "TCP:3724blizwow (TCP/3724)"  // TCP:3724
    "TCP:3725na-er-tip (TCP/3725)"  // TCP:3725
    "TCP:3726array-manager (TCP/3726)"  // TCP:3726
    "TCP:3727e-mdu (TCP/3727)"  // TCP:3727
    "TCP:3728e-woa (TCP/3728)"  // TCP:3728
    "TCP:3729fksp-audit (TCP/3729)"  // TCP:3729
    "TCP:373legent-1 (TCP/373)"  // TCP:373
    "TCP:3730client-ctrl (TCP/3730)"  // TCP:3730
    "TCP:3731smap (TCP/3731)"  // TCP:3731
    "TCP:3732m-wnn (TCP/3732)"  // TCP:3732
    "TCP:3733multip-msg (TCP/3733)"  // TCP:3733
    "TCP:3734synel-data (TCP/3734)"  // TCP:3734
    "TCP:3735pwdis (TCP/3735)"  // TCP:3735
    "TCP:3736rs-rmi (TCP/3736)"  // TCP:3736
    "TCP:3737xpanel (TCP/3737)"  // TCP:3737
    "TCP:3738versatalk (TCP/3738)"  // TCP:3738
    "TCP:3739launchbird-lm (TCP/3739)"  // TCP:3739
    "TCP:374legent-2 (TCP/374)"  // TCP:374
    "TCP:3740heartbeat (TCP/3740)"  // TCP:3740
    "TCP:3741wysdma (TCP/3741)"  // TCP:3741
    "TCP:3742cst-port (TCP/3742)"  // TCP:3742
    "TCP:3743ipcs-command (TCP/3743)"  // TCP:3743
    "TCP:3744sasg (TCP/3744)"  // TCP:3744
    "TCP:3745gw-call-port (TCP/3745)"  // TCP:3745
    "TCP:3746linktest (TCP/3746)"  // TCP:3746
    "TCP:3747linktest-s (TCP/3747)"  // TCP:3747
    "TCP:37475neckar (TCP/37475)"  // TCP:37475
    "TCP:3748webdata (TCP/3748)"  // TCP:3748
    "TCP:37483gdrive-sync (TCP/37483)"  // TCP:37483
    "TCP:3749cimtrak (TCP/3749)"  // TCP:3749
    "TCP:375hassle (TCP/375)"  // TCP:375
    "TCP:3750cbos-ip-port (TCP/3750)"  // TCP:3750
    "TCP:3751gprs-cube (TCP/3751)"  // TCP:3751
    "TCP:3752vipremoteagent (TCP/3752)"  // TCP:3752
    "TCP:3753nattyserver (TCP/3753)"  // TCP:3753
    "TCP:3754timestenbroker (TCP/3754)"  // TCP:3754
    "TCP:3755sas-remote-hlp (TCP/3755)"  // TCP:3755
    "TCP:3756canon-capt (TCP/3756)"  // TCP:3756
    "TCP:3757grf-port (TCP/3757)"  // TCP:3757
    "TCP:3758apw-registry (TCP/3758)"  // TCP:3758
    "TCP:3759exapt-lmgr (TCP/3759)"  // TCP:3759
    "TCP:376nip (TCP/376)"  // TCP:376
    "TCP:3760adtempusclient (TCP/3760)"  // TCP:3760
    "TCP:37601eftp (TCP/37601)"  // TCP:37601
    "TCP:3761gsakmp (TCP/3761)"  // TCP:3761
    "TCP:3762gbs-smp (TCP/3762)"  // TCP:3762
    "TCP:3763xo-wave (TCP/3763)"  // TCP:3763
    "TCP:3764mni-prot-rout (TCP/3764)"  // TCP:3764
    "TCP:3765rtraceroute (TCP/3765)"  // TCP:3765
    "TCP:37654unisys-eportal (TCP/37654)"  // TCP:37654
    "TCP:3766sitewatch-s (TCP/3766)"  // TCP:3766
    "TCP:3767listmgr-port (TCP/3767)"  // TCP:3767
    "TCP:3768rblcheckd (TCP/3768)"  // TCP:3768
    "TCP:3769haipe-otnk (TCP/3769)"  // TCP:3769
    "TCP:377tnETOS (TCP/377)"  // TCP:377
    "TCP:3770cindycollab (TCP/3770)"  // TCP:3770
    "TCP:3771paging-port (TCP/3771)"  // TCP:3771
    "TCP:3772ctp (TCP/3772)"  // TCP:3772
    "TCP:3773ctdhercules (TCP/3773)"  // TCP:3773
    "TCP:3774zicom (TCP/3774)"  // TCP:3774
    "TCP:3775ispmmgr (TCP/3775)"  // TCP:3775
    "TCP:3776dvcprov-port (TCP/3776)"  // TCP:3776
    "TCP:3777jibe-eb (TCP/3777)"  // TCP:3777
    "TCP:3778c-h-it-port (TCP/3778)"  // TCP:3778
    "TCP:3779cognima (TCP/3779)"  // TCP:3779
    "TCP:378dsETOS (TCP/378)"  // TCP:378
    "TCP:3780nnp (TCP/3780)"  // TCP:3780
    "TCP:3781abcvoice-port (TCP/3781)"  // TCP:3781
    "TCP:3782iso-tp0s (TCP/3782)"  // TCP:3782
    "TCP:3783bim-pem (TCP/3783)"  // TCP:3783
    "TCP:3784bfd-control (TCP/3784)"  // TCP:3784
    "TCP:3785bfd-echo (TCP/3785)"  // TCP:3785
    "TCP:3786upstriggervsw (TCP/3786)"  // TCP:3786
    "TCP:3787fintrx (TCP/3787)"  // TCP:3787
    "TCP:3788isrp-port (TCP/3788)"  // TCP:3788
    "TCP:3789remotedeploy (TCP/3789)"  // TCP:3789
    "TCP:379is99c (TCP/379)"  // TCP:379
    "TCP:3790quickbooksrds (TCP/3790)"  // TCP:3790
    "TCP:3791tvnetworkvideo (TCP/3791)"  // TCP:3791
    "TCP:3792sitewatch (TCP/3792)"  // TCP:3792
    "TCP:3793dcsoftware (TCP/3793)"  // TCP:3793
    "TCP:3794jaus (TCP/3794)"  // TCP:3794
    "TCP:3795myblast (TCP/3795)"  // TCP:3795
    "TCP:3796spw-dialer (TCP/3796)"  // TCP:3796
    "TCP:3797idps (TCP/3797)"  // TCP:3797
    "TCP:3798minilock (TCP/3798)"  // TCP:3798
    "TCP:3799radius-dynauth (TCP/3799)"  // TCP:3799
    "TCP:38rap (TCP/38)"  // TCP:38
    "TCP:380is99s (TCP/380)"  // TCP:380
    "TCP:3800pwgpsi (TCP/3800)"  // TCP:3800
    "TCP:38000ivs-database (TCP/38000)"  // TCP:38000
    "TCP:38001ivs-insertion (TCP/38001)"  // TCP:38001
    "TCP:38002cresco-control (TCP/38002)"  // TCP:38002
    "TCP:3801ibm-mgr (TCP/3801)"  // TCP:3801
    "TCP:3802vhd (TCP/3802)"  // TCP:3802
    "TCP:3803soniqsync (TCP/3803)"  // TCP:3803
    "TCP:3804iqnet-port (TCP/3804)"  // TCP:3804
    "TCP:3805tcpdataserver (TCP/3805)"  // TCP:3805
    "TCP:3806wsmlb (TCP/3806)"  // TCP:3806
    "TCP:3807spugna (TCP/3807)"  // TCP:3807
    "TCP:3808sun-as-iiops-ca (TCP/3808)"  // TCP:3808
    "TCP:3809apocd (TCP/3809)"  // TCP:3809
    "TCP:381hp-collector (TCP/381)"  // TCP:381
    "TCP:3810wlanauth (TCP/3810)"  // TCP:3810
    "TCP:3811amp (TCP/3811)"  // TCP:3811
    "TCP:3812neto-wol-server (TCP/3812)"  // TCP:3812
    "TCP:3813rap-ip (TCP/3813)"  // TCP:3813
    "TCP:3814neto-dcs (TCP/3814)"  // TCP:3814
    "TCP:3815lansurveyorxml (TCP/3815)"  // TCP:3815
    "TCP:3816sunlps-http (TCP/3816)"  // TCP:3816
    "TCP:3817tapeware (TCP/3817)"  // TCP:3817
    "TCP:3818crinis-hb (TCP/3818)"  // TCP:3818
    "TCP:3819epl-slp (TCP/3819)"  // TCP:3819
    "TCP:382hp-managed-node (TCP/382)"  // TCP:382
    "TCP:3820scp (TCP/3820)"  // TCP:3820
    "TCP:38201galaxy7-data (TCP/38201)"  // TCP:38201
    "TCP:38202fairview (TCP/38202)"  // TCP:38202
    "TCP:38203agpolicy (TCP/38203)"  // TCP:38203
    "TCP:3821pmcp (TCP/3821)"  // TCP:3821
    "TCP:3822acp-discovery (TCP/3822)"  // TCP:3822
    "TCP:3823acp-conduit (TCP/3823)"  // TCP:3823
    "TCP:3824acp-policy (TCP/3824)"  // TCP:3824
    "TCP:3825ffserver (TCP/3825)"  // TCP:3825
    "TCP:3826warmux (TCP/3826)"  // TCP:3826
    "TCP:3827netmpi (TCP/3827)"  // TCP:3827
    "TCP:3828neteh (TCP/3828)"  // TCP:3828
    "TCP:3829neteh-ext (TCP/3829)"  // TCP:3829
    "TCP:383hp-alarm-mgr (TCP/383)"  // TCP:383
    "TCP:3830cernsysmgmtagt (TCP/3830)"  // TCP:3830
    "TCP:3831dvapps (TCP/3831)"  // TCP:3831
    "TCP:3832xxnetserver (TCP/3832)"  // TCP:3832
    "TCP:3833aipn-auth (TCP/3833)"  // TCP:3833
    "TCP:3834spectardata (TCP/3834)"  // TCP:3834
    "TCP:3835spectardb (TCP/3835)"  // TCP:3835
    "TCP:3836markem-dcp (TCP/3836)"  // TCP:3836
    "TCP:3837mkm-discovery (TCP/3837)"  // TCP:3837
    "TCP:3838sos (TCP/3838)"  // TCP:3838
    "TCP:3839amx-rms (TCP/3839)"  // TCP:3839
    "TCP:384arns (TCP/384)"  // TCP:384
    "TCP:3840flirtmitmir (TCP/3840)"  // TCP:3840
    "TCP:3841shiprush-db-svr (TCP/3841)"  // TCP:3841
    "TCP:3842nhci (TCP/3842)"  // TCP:3842
    "TCP:3843quest-agent (TCP/3843)"  // TCP:3843
    "TCP:3844rnm (TCP/3844)"  // TCP:3844
    "TCP:3845v-one-spp (TCP/3845)"  // TCP:3845
    "TCP:3846an-pcp (TCP/3846)"  // TCP:3846
    "TCP:3847msfw-control (TCP/3847)"  // TCP:3847
    "TCP:3848item (TCP/3848)"  // TCP:3848
    "TCP:3849spw-dnspreload (TCP/3849)"  // TCP:3849
    "TCP:385ibm-app (TCP/385)"  // TCP:385
    "TCP:3850qtms-bootstrap (TCP/3850)"  // TCP:3850
    "TCP:3851spectraport (TCP/3851)"  // TCP:3851
    "TCP:3852sse-app-config (TCP/3852)"  // TCP:3852
    "TCP:3853sscan (TCP/3853)"  // TCP:3853
    "TCP:3854stryker-com (TCP/3854)"  // TCP:3854
    "TCP:3855opentrac (TCP/3855)"  // TCP:3855
    "TCP:3856informer (TCP/3856)"  // TCP:3856
    "TCP:3857trap-port (TCP/3857)"  // TCP:3857
    "TCP:3858trap-port-mom (TCP/3858)"  // TCP:3858
    "TCP:3859nav-port (TCP/3859)"  // TCP:3859
    "TCP:386asa (TCP/386)"  // TCP:386
    "TCP:3860sasp (TCP/3860)"  // TCP:3860
    "TCP:3861winshadow-hd (TCP/3861)"  // TCP:3861
    "TCP:3862giga-pocket (TCP/3862)"  // TCP:3862
    "TCP:3863asap-tcp (TCP/3863)"  // TCP:3863
    "TCP:38638psqlmws (TCP/38638)"  // TCP:38638
    "TCP:3864asap-tcp-tls (TCP/3864)"  // TCP:3864
    "TCP:3865xpl (TCP/3865)"  // TCP:3865
    "TCP:3866dzdaemon (TCP/3866)"  // TCP:3866
    "TCP:3867dzoglserver (TCP/3867)"  // TCP:3867
    "TCP:3868diameter (TCP/3868)"  // TCP:3868
    "TCP:3869ovsam-mgmt (TCP/3869)"  // TCP:3869
    "TCP:387aurp (TCP/387)"  // TCP:387
    "TCP:3870ovsam-d-agent (TCP/3870)"  // TCP:3870
    "TCP:3871avocent-adsap (TCP/3871)"  // TCP:3871
    "TCP:3872oem-agent (TCP/3872)"  // TCP:3872
    "TCP:3873fagordnc (TCP/3873)"  // TCP:3873
    "TCP:3874sixxsconfig (TCP/3874)"  // TCP:3874
    "TCP:3875pnbscada (TCP/3875)"  // TCP:3875
    "TCP:3876dl-agent (TCP/3876)"  // TCP:3876
    "TCP:3877xmpcr-interface (TCP/3877)"  // TCP:3877
    "TCP:3878fotogcad (TCP/3878)"  // TCP:3878
    "TCP:3879appss-lm (TCP/3879)"  // TCP:3879
    "TCP:388unidata-ldm (TCP/388)"  // TCP:388
    "TCP:3880igrs (TCP/3880)"  // TCP:3880
    "TCP:38800sruth (TCP/38800)"  // TCP:38800
    "TCP:3881idac (TCP/3881)"  // TCP:3881
    "TCP:3882msdts1 (TCP/3882)"  // TCP:3882
    "TCP:3883vrpn (TCP/3883)"  // TCP:3883
    "TCP:3884softrack-meter (TCP/3884)"  // TCP:3884
    "TCP:3885topflow-ssl (TCP/3885)"  // TCP:3885
    "TCP:3886nei-management (TCP/3886)"  // TCP:3886
    "TCP:38865secrmmsafecopya (TCP/38865)"  // TCP:38865
    "TCP:3887ciphire-data (TCP/3887)"  // TCP:3887
    "TCP:3888zookeeper-interpeer (TCP/3888)"  // TCP:3888
    "TCP:3889dandv-tester (TCP/3889)"  // TCP:3889
    "TCP:389ldap (TCP/389)"  // TCP:389
    "TCP:3890ndsconnect (TCP/3890)"  // TCP:3890
    "TCP:3891rtc-pm-port (TCP/3891)"  // TCP:3891
    "TCP:3892pcc-image-port (TCP/3892)"  // TCP:3892
    "TCP:3893cgi-starapi (TCP/3893)"  // TCP:3893
    "TCP:3894syam-agent (TCP/3894)"  // TCP:3894
    "TCP:3895syam-smc (TCP/3895)"  // TCP:3895
    "TCP:3896sdo-tls (TCP/3896)"  // TCP:3896
    "TCP:3897sdo-ssh (TCP/3897)"  // TCP:3897
    "TCP:3898senip (TCP/3898)"  // TCP:3898
    "TCP:3899itv-control (TCP/3899)"  // TCP:3899
    "TCP:39rlp (TCP/39)"  // TCP:39
    "TCP:390uis (TCP/390)"  // TCP:390
    "TCP:3900udt-os (TCP/3900)"  // TCP:3900
    "TCP:3901nimsh (TCP/3901)"  // TCP:3901
    "TCP:3902nimaux (TCP/3902)"  // TCP:3902
    "TCP:3903charsetmgr (TCP/3903)"  // TCP:3903
    "TCP:3904omnilink-port (TCP/3904)"  // TCP:3904
    "TCP:3905mupdate (TCP/3905)"  // TCP:3905
    "TCP:3906topovista-data (TCP/3906)"  // TCP:3906
    "TCP:39063vroa (TCP/39063)"  // TCP:39063
    "TCP:3907imoguia-port (TCP/3907)"  // TCP:3907
    "TCP:3908hppronetman (TCP/3908)"  // TCP:3908
    "TCP:3909surfcontrolcpa (TCP/3909)"  // TCP:3909
    "TCP:391synotics-relay (TCP/391)"  // TCP:391
    "TCP:3910prnrequest (TCP/3910)"  // TCP:3910
    "TCP:3911prnstatus (TCP/3911)"  // TCP:3911
    "TCP:3912gbmt-stars (TCP/3912)"  // TCP:3912
    "TCP:3913listcrt-port (TCP/3913)"  // TCP:3913
    "TCP:3914listcrt-port-2 (TCP/3914)"  // TCP:3914
    "TCP:3915agcat (TCP/3915)"  // TCP:3915
    "TCP:3916wysdmc (TCP/3916)"  // TCP:3916
    "TCP:3917aftmux (TCP/3917)"  // TCP:3917
    "TCP:3918pktcablemmcops (TCP/3918)"  // TCP:3918
    "TCP:3919hyperip (TCP/3919)"  // TCP:3919
    "TCP:392synotics-broker (TCP/392)"  // TCP:392
    "TCP:3920exasoftport1 (TCP/3920)"  // TCP:3920
    "TCP:3921herodotus-net (TCP/3921)"  // TCP:3921
    "TCP:3922sor-update (TCP/3922)"  // TCP:3922
    "TCP:3923symb-sb-port (TCP/3923)"  // TCP:3923
    "TCP:3924mpl-gprs-port (TCP/3924)"  // TCP:3924
    "TCP:3925zmp (TCP/3925)"  // TCP:3925
    "TCP:3926winport (TCP/3926)"  // TCP:3926
    "TCP:3927natdataservice (TCP/3927)"  // TCP:3927
    "TCP:3928netboot-pxe (TCP/3928)"  // TCP:3928
    "TCP:3929smauth-port (TCP/3929)"  // TCP:3929
    "TCP:393meta5 (TCP/393)"  // TCP:393
    "TCP:3930syam-webserver (TCP/3930)"  // TCP:3930
    "TCP:3931msr-plugin-port (TCP/3931)"  // TCP:3931
    "TCP:3932dyn-site (TCP/3932)"  // TCP:3932
    "TCP:3933plbserve-port (TCP/3933)"  // TCP:3933
    "TCP:3934sunfm-port (TCP/3934)"  // TCP:3934
    "TCP:3935sdp-portmapper (TCP/3935)"  // TCP:3935
    "TCP:3936mailprox (TCP/3936)"  // TCP:3936
    "TCP:3937dvbservdsc (TCP/3937)"  // TCP:3937
    "TCP:3938dbcontrol-agent (TCP/3938)"  // TCP:3938
    "TCP:3939aamp (TCP/3939)"  // TCP:3939
    "TCP:394embl-ndt (TCP/394)"  // TCP:394
    "TCP:3940xecp-node (TCP/3940)"  // TCP:3940
    "TCP:3941homeportal-web (TCP/3941)"  // TCP:3941
    "TCP:3942srdp (TCP/3942)"  // TCP:3942
    "TCP:3943tig (TCP/3943)"  // TCP:3943
    "TCP:3944sops (TCP/3944)"  // TCP:3944
    "TCP:3945emcads (TCP/3945)"  // TCP:3945
    "TCP:3946backupedge (TCP/3946)"  // TCP:3946
    "TCP:3947ccp (TCP/3947)"  // TCP:3947
    "TCP:3948apdap (TCP/3948)"  // TCP:3948
    "TCP:3949drip (TCP/3949)"  // TCP:3949
    "TCP:395netcp (TCP/395)"  // TCP:395
    "TCP:3950namemunge (TCP/3950)"  // TCP:3950
    "TCP:3951pwgippfax (TCP/3951)"  // TCP:3951
    "TCP:3952i3-sessionmgr (TCP/3952)"  // TCP:3952
    "TCP:3953xmlink-connect (TCP/3953)"  // TCP:3953
    "TCP:3954adrep (TCP/3954)"  // TCP:3954
    "TCP:3955p2pcommunity (TCP/3955)"  // TCP:3955
    "TCP:3956gvcp (TCP/3956)"  // TCP:3956
    "TCP:3957mqe-broker (TCP/3957)"  // TCP:3957
    "TCP:3958mqe-agent (TCP/3958)"  // TCP:3958
    "TCP:3959treehopper (TCP/3959)"  // TCP:3959
    "TCP:396netware-ip (TCP/396)"  // TCP:396
    "TCP:3960bess (TCP/3960)"  // TCP:3960
    "TCP:3961proaxess (TCP/3961)"  // TCP:3961
    "TCP:3962sbi-agent (TCP/3962)"  // TCP:3962
    "TCP:3963thrp (TCP/3963)"  // TCP:3963
    "TCP:3964sasggprs (TCP/3964)"  // TCP:3964
    "TCP:3965ati-ip-to-ncpe (TCP/3965)"  // TCP:3965
    "TCP:3966bflckmgr (TCP/3966)"  // TCP:3966
    "TCP:3967ppsms (TCP/3967)"  // TCP:3967
    "TCP:3968ianywhere-dbns (TCP/3968)"  // TCP:3968
    "TCP:39681turbonote-1 (TCP/39681)"  // TCP:39681
    "TCP:3969landmarks (TCP/3969)"  // TCP:3969
    "TCP:397mptn (TCP/397)"  // TCP:397
    "TCP:3970lanrevagent (TCP/3970)"  // TCP:3970
    "TCP:3971lanrevserver (TCP/3971)"  // TCP:3971
    "TCP:3972iconp (TCP/3972)"  // TCP:3972
    "TCP:3973progistics (TCP/3973)"  // TCP:3973
    "TCP:3974xk22 (TCP/3974)"  // TCP:3974
    "TCP:3975airshot (TCP/3975)"  // TCP:3975
    "TCP:3976opswagent (TCP/3976)"  // TCP:3976
    "TCP:3977opswmanager (TCP/3977)"  // TCP:3977
    "TCP:3978secure-cfg-svr (TCP/3978)"  // TCP:3978
    "TCP:3979smwan (TCP/3979)"  // TCP:3979
    "TCP:398kryptolan (TCP/398)"  // TCP:398
    "TCP:3981starfish (TCP/3981)"  // TCP:3981
    "TCP:3982eis (TCP/3982)"  // TCP:3982
    "TCP:3983eisp (TCP/3983)"  // TCP:3983
    "TCP:3984mapper-nodemgr (TCP/3984)"  // TCP:3984
    "TCP:3985mapper-mapethd (TCP/3985)"  // TCP:3985
    "TCP:3986mapper-ws-ethd (TCP/3986)"  // TCP:3986
    "TCP:3987centerline (TCP/3987)"  // TCP:3987
    "TCP:3988dcs-config (TCP/3988)"  // TCP:3988
    "TCP:3989bv-queryengine (TCP/3989)"  // TCP:3989
    "TCP:399iso-tsap-c2 (TCP/399)"  // TCP:399
    "TCP:3990bv-is (TCP/3990)"  // TCP:3990
    "TCP:3991bv-smcsrv (TCP/3991)"  // TCP:3991
    "TCP:3992bv-ds (TCP/3992)"  // TCP:3992
    "TCP:3993bv-agent (TCP/3993)"  // TCP:3993
    "TCP:3995iss-mgmt-ssl (TCP/3995)"  // TCP:3995
    "TCP:3996abcsoftware (TCP/3996)"  // TCP:3996
    "TCP:3997agentsease-db (TCP/3997)"  // TCP:3997
    "TCP:3998dnx (TCP/3998)"  // TCP:3998
    "TCP:3999nvcnet (TCP/3999)"  // TCP:3999
    "TCP:400osb-sd (TCP/400)"  // TCP:400
    "TCP:4000terabase (TCP/4000)"  // TCP:4000
    "TCP:40000safetynetp (TCP/40000)"  // TCP:40000
    "TCP:4001newoak (TCP/4001)"  // TCP:4001
    "TCP:4002pxc-spvr-ft (TCP/4002)"  // TCP:4002
    "TCP:4003pxc-splr-ft (TCP/4003)"  // TCP:4003
    "TCP:4004pxc-roid (TCP/4004)"  // TCP:4004
    "TCP:4005pxc-pin (TCP/4005)"  // TCP:4005
    "TCP:4006pxc-spvr (TCP/4006)"  // TCP:4006
    "TCP:4007pxc-splr (TCP/4007)"  // TCP:4007
    "TCP:4008netcheque (TCP/4008)"  // TCP:4008
    "TCP:4009chimera-hwm (TCP/4009)"  // TCP:4009
    "TCP:401ups (TCP/401)"  // TCP:401
    "TCP:4010samsung-unidex (TCP/4010)"  // TCP:4010
    "TCP:4011altserviceboot (TCP/4011)"  // TCP:4011
    "TCP:4012pda-gate (TCP/4012)"  // TCP:4012
    "TCP:4013acl-manager (TCP/4013)"  // TCP:4013
    "TCP:4014taiclock (TCP/4014)"  // TCP:4014
    "TCP:4015talarian-mcast1 (TCP/4015)"  // TCP:4015
    "TCP:4016talarian-mcast2 (TCP/4016)"  // TCP:4016
    "TCP:4017talarian-mcast3 (TCP/4017)"  // TCP:4017
    "TCP:4018talarian-mcast4 (TCP/4018)"  // TCP:4018
    "TCP:4019talarian-mcast5 (TCP/4019)"  // TCP:4019
    "TCP:402genie (TCP/402)"  // TCP:402
    "TCP:4020trap (TCP/4020)"  // TCP:4020
    "TCP:4021nexus-portal (TCP/4021)"  // TCP:4021
    "TCP:4022dnox (TCP/4022)"  // TCP:4022
    "TCP:4023esnm-zoning (TCP/4023)"  // TCP:4023
    "TCP:4024tnp1-port (TCP/4024)"  // TCP:4024
    "TCP:4025partimage (TCP/4025)"  // TCP:4025
    "TCP:4026as-debug (TCP/4026)"  // TCP:4026
    "TCP:4027bxp (TCP/4027)"  // TCP:4027
    "TCP:4028dtserver-port (TCP/4028)"  // TCP:4028
    "TCP:4029ip-qsig (TCP/4029)"  // TCP:4029
    "TCP:403decap (TCP/403)"  // TCP:403
    "TCP:4030jdmn-port (TCP/4030)"  // TCP:4030
    "TCP:4031suucp (TCP/4031)"  // TCP:4031
    "TCP:4032vrts-auth-port (TCP/4032)"  // TCP:4032
    "TCP:4033sanavigator (TCP/4033)"  // TCP:4033
    "TCP:4034ubxd (TCP/4034)"  // TCP:4034
    "TCP:4035wap-push-http (TCP/4035)"  // TCP:4035
    "TCP:4036wap-push-https (TCP/4036)"  // TCP:4036
    "TCP:4037ravehd (TCP/4037)"  // TCP:4037
    "TCP:4038fazzt-ptp (TCP/4038)"  // TCP:4038
    "TCP:4039fazzt-admin (TCP/4039)"  // TCP:4039
    "TCP:404nced (TCP/404)"  // TCP:404
    "TCP:4040yo-main (TCP/4040)"  // TCP:4040
    "TCP:40404sptx (TCP/40404)"  // TCP:40404
    "TCP:4041houston (TCP/4041)"  // TCP:4041
    "TCP:4042ldxp (TCP/4042)"  // TCP:4042
    "TCP:4043nirp (TCP/4043)"  // TCP:4043
    "TCP:4044ltp (TCP/4044)"  // TCP:4044
    "TCP:4045npp (TCP/4045)"  // TCP:4045
    "TCP:4046acp-proto (TCP/4046)"  // TCP:4046
    "TCP:4047ctp-state (TCP/4047)"  // TCP:4047
    "TCP:4049wafs (TCP/4049)"  // TCP:4049
    "TCP:405ncld (TCP/405)"  // TCP:405
    "TCP:4050cisco-wafs (TCP/4050)"  // TCP:4050
    "TCP:4051cppdp (TCP/4051)"  // TCP:4051
    "TCP:4052interact (TCP/4052)"  // TCP:4052
    "TCP:4053ccu-comm-1 (TCP/4053)"  // TCP:4053
    "TCP:4054ccu-comm-2 (TCP/4054)"  // TCP:4054
    "TCP:4055ccu-comm-3 (TCP/4055)"  // TCP:4055
    "TCP:4056lms (TCP/4056)"  // TCP:4056
    "TCP:4057wfm (TCP/4057)"  // TCP:4057
    "TCP:4058kingfisher (TCP/4058)"  // TCP:4058
    "TCP:4059dlms-cosem (TCP/4059)"  // TCP:4059
    "TCP:406imsp (TCP/406)"  // TCP:406
    "TCP:4060dsmeter-iatc (TCP/4060)"  // TCP:4060
    "TCP:4061ice-location (TCP/4061)"  // TCP:4061
    "TCP:4062ice-slocation (TCP/4062)"  // TCP:4062
    "TCP:4063ice-router (TCP/4063)"  // TCP:4063
    "TCP:4064ice-srouter (TCP/4064)"  // TCP:4064
    "TCP:4065avanti-cdp (TCP/4065)"  // TCP:4065
    "TCP:4066pmas (TCP/4066)"  // TCP:4066
    "TCP:4067idp (TCP/4067)"  // TCP:4067
    "TCP:4068ipfltbcst (TCP/4068)"  // TCP:4068
    "TCP:4069minger (TCP/4069)"  // TCP:4069
    "TCP:407timbuktu (TCP/407)"  // TCP:407
    "TCP:4070tripe (TCP/4070)"  // TCP:4070
    "TCP:4071aibkup (TCP/4071)"  // TCP:4071
    "TCP:4072zieto-sock (TCP/4072)"  // TCP:4072
    "TCP:4073iRAPP (TCP/4073)"  // TCP:4073
    "TCP:4074cequint-cityid (TCP/4074)"  // TCP:4074
    "TCP:4075perimlan (TCP/4075)"  // TCP:4075
    "TCP:4076seraph (TCP/4076)"  // TCP:4076
    "TCP:4078cssp (TCP/4078)"  // TCP:4078
    "TCP:4079santools (TCP/4079)"  // TCP:4079
    "TCP:408prm-sm (TCP/408)"  // TCP:408
    "TCP:4080lorica-in (TCP/4080)"  // TCP:4080
    "TCP:4081lorica-in-sec (TCP/4081)"  // TCP:4081
    "TCP:4082lorica-out (TCP/4082)"  // TCP:4082
    "TCP:4083lorica-out-sec (TCP/4083)"  // TCP:4083
    "TCP:40841cscp (TCP/40841)"  // TCP:40841
    "TCP:40842csccredir (TCP/40842)"  // TCP:40842
    "TCP:40843csccfirewall (TCP/40843)"  // TCP:40843
    "TCP:4085ezmessagesrv (TCP/4085)"  // TCP:4085
    "TCP:4087applusservice (TCP/4087)"  // TCP:4087
    "TCP:4088npsp (TCP/4088)"  // TCP:4088
    "TCP:4089opencore (TCP/4089)"  // TCP:4089
    "TCP:409prm-nm (TCP/409)"  // TCP:409
    "TCP:4090omasgport (TCP/4090)"  // TCP:4090
    "TCP:4091ewinstaller (TCP/4091)"  // TCP:4091
    "TCP:4092ewdgs (TCP/4092)"  // TCP:4092
    "TCP:4093pvxpluscs (TCP/4093)"  // TCP:4093
    "TCP:4094sysrqd (TCP/4094)"  // TCP:4094
    "TCP:4095xtgui (TCP/4095)"  // TCP:4095
    "TCP:4096bre (TCP/4096)"  // TCP:4096
    "TCP:4097patrolview (TCP/4097)"  // TCP:4097
    "TCP:4098drmsfsd (TCP/4098)"  // TCP:4098
    "TCP:4099dpcp (TCP/4099)"  // TCP:4099
    "TCP:41graphics (TCP/41)"  // TCP:41
    "TCP:410decladebug (TCP/410)"  // TCP:410
    "TCP:4100igo-incognito (TCP/4100)"  // TCP:4100
    "TCP:4101brlp-0 (TCP/4101)"  // TCP:4101
    "TCP:4102brlp-1 (TCP/4102)"  // TCP:4102
    "TCP:4103brlp-2 (TCP/4103)"  // TCP:4103
    "TCP:4104brlp-3 (TCP/4104)"  // TCP:4104
    "TCP:4105shofar (TCP/4105)"  // TCP:4105
    "TCP:4106synchronite (TCP/4106)"  // TCP:4106
    "TCP:4107j-ac (TCP/4107)"  // TCP:4107
    "TCP:4108accel (TCP/4108)"  // TCP:4108
    "TCP:4109izm (TCP/4109)"  // TCP:4109
    "TCP:411rmt (TCP/411)"  // TCP:411
    "TCP:4110g2tag (TCP/4110)"  // TCP:4110
    "TCP:4111xgrid (TCP/4111)"  // TCP:4111
    "TCP:41111fs-qos (TCP/41111)"  // TCP:41111
    "TCP:4112apple-vpns-rp (TCP/4112)"  // TCP:4112
    "TCP:41121tentacle (TCP/41121)"  // TCP:41121
    "TCP:4113aipn-reg (TCP/4113)"  // TCP:4113
    "TCP:4114jomamqmonitor (TCP/4114)"  // TCP:4114
    "TCP:4115cds (TCP/4115)"  // TCP:4115
    "TCP:4116smartcard-tls (TCP/4116)"  // TCP:4116
    "TCP:4117hillrserv (TCP/4117)"  // TCP:4117
    "TCP:4118netscript (TCP/4118)"  // TCP:4118
    "TCP:4119assuria-slm (TCP/4119)"  // TCP:4119
    "TCP:412synoptics-trap (TCP/412)"  // TCP:412
    "TCP:4120minirem (TCP/4120)"  // TCP:4120
    "TCP:4121e-builder (TCP/4121)"  // TCP:4121
    "TCP:4122fprams (TCP/4122)"  // TCP:4122
    "TCP:4123z-wave (TCP/4123)"  // TCP:4123
    "TCP:41230z-wave-s (TCP/41230)"  // TCP:41230
    "TCP:4124tigv2 (TCP/4124)"  // TCP:4124
    "TCP:4125opsview-envoy (TCP/4125)"  // TCP:4125
    "TCP:4126ddrepl (TCP/4126)"  // TCP:4126
    "TCP:4127unikeypro (TCP/4127)"  // TCP:4127
    "TCP:4128nufw (TCP/4128)"  // TCP:4128
    "TCP:4129nuauth (TCP/4129)"  // TCP:4129
    "TCP:413smsp (TCP/413)"  // TCP:413
    "TCP:4130fronet (TCP/4130)"  // TCP:4130
    "TCP:4131stars (TCP/4131)"  // TCP:4131
    "TCP:4132nuts-dem (TCP/4132)"  // TCP:4132
    "TCP:4133nuts-bootp (TCP/4133)"  // TCP:4133
    "TCP:4134nifty-hmi (TCP/4134)"  // TCP:4134
    "TCP:4135cl-db-attach (TCP/4135)"  // TCP:4135
    "TCP:4136cl-db-request (TCP/4136)"  // TCP:4136
    "TCP:4137cl-db-remote (TCP/4137)"  // TCP:4137
    "TCP:4138nettest (TCP/4138)"  // TCP:4138
    "TCP:4139thrtx (TCP/4139)"  // TCP:4139
    "TCP:414infoseek (TCP/414)"  // TCP:414
    "TCP:4140cedros-fds (TCP/4140)"  // TCP:4140
    "TCP:4141oirtgsvc (TCP/4141)"  // TCP:4141
    "TCP:4142oidocsvc (TCP/4142)"  // TCP:4142
    "TCP:4143oidsr (TCP/4143)"  // TCP:4143
    "TCP:4145vvr-control (TCP/4145)"  // TCP:4145
    "TCP:4146tgcconnect (TCP/4146)"  // TCP:4146
    "TCP:4147vrxpservman (TCP/4147)"  // TCP:4147
    "TCP:4148hhb-handheld (TCP/4148)"  // TCP:4148
    "TCP:4149agslb (TCP/4149)"  // TCP:4149
    "TCP:415bnet (TCP/415)"  // TCP:415
    "TCP:4150poweralert-nsa (TCP/4150)"  // TCP:4150
    "TCP:4151menandmice-noh (TCP/4151)"  // TCP:4151
    "TCP:4152idig-mux (TCP/4152)"  // TCP:4152
    "TCP:4153mbl-battd (TCP/4153)"  // TCP:4153
    "TCP:4154atlinks (TCP/4154)"  // TCP:4154
    "TCP:4155bzr (TCP/4155)"  // TCP:4155
    "TCP:4156stat-results (TCP/4156)"  // TCP:4156
    "TCP:4157stat-scanner (TCP/4157)"  // TCP:4157
    "TCP:4158stat-cc (TCP/4158)"  // TCP:4158
    "TCP:4159nss (TCP/4159)"  // TCP:4159
    "TCP:416silverplatter (TCP/416)"  // TCP:416
    "TCP:4160jini-discovery (TCP/4160)"  // TCP:4160
    "TCP:4161omscontact (TCP/4161)"  // TCP:4161
    "TCP:4162omstopology (TCP/4162)"  // TCP:4162
    "TCP:4163silverpeakpeer (TCP/4163)"  // TCP:4163
    "TCP:4164silverpeakcomm (TCP/4164)"  // TCP:4164
    "TCP:4165altcp (TCP/4165)"  // TCP:4165
    "TCP:4166joost (TCP/4166)"  // TCP:4166
    "TCP:4167ddgn (TCP/4167)"  // TCP:4167
    "TCP:4168pslicser (TCP/4168)"  // TCP:4168
    "TCP:4169iadt (TCP/4169)"  // TCP:4169
    "TCP:417onmux (TCP/417)"  // TCP:417
    "TCP:4170d-cinema-csp (TCP/4170)"  // TCP:4170
    "TCP:4171ml-svnet (TCP/4171)"  // TCP:4171
    "TCP:4172pcoip (TCP/4172)"  // TCP:4172
    "TCP:4174smcluster (TCP/4174)"  // TCP:4174
    "TCP:4175bccp (TCP/4175)"  // TCP:4175
    "TCP:4176tl-ipcproxy (TCP/4176)"  // TCP:4176
    "TCP:4177wello (TCP/4177)"  // TCP:4177
    "TCP:4178storman (TCP/4178)"  // TCP:4178
    "TCP:4179MaxumSP (TCP/4179)"  // TCP:4179
    "TCP:41794crestron-cip (TCP/41794)"  // TCP:41794
    "TCP:41795crestron-ctp (TCP/41795)"  // TCP:41795
    "TCP:41796crestron-cips (TCP/41796)"  // TCP:41796
    "TCP:41797crestron-ctps (TCP/41797)"  // TCP:41797
    "TCP:418hyper-g (TCP/418)"  // TCP:418
    "TCP:4180httpx (TCP/4180)"  // TCP:4180
    "TCP:4181macbak (TCP/4181)"  // TCP:4181
    "TCP:4182pcptcpservice (TCP/4182)"  // TCP:4182
    "TCP:4183cyborgnet (TCP/4183)"  // TCP:4183
    "TCP:4184universe-suite (TCP/4184)"  // TCP:4184
    "TCP:4185wcpp (TCP/4185)"  // TCP:4185
    "TCP:4186boxbackupstore (TCP/4186)"  // TCP:4186
    "TCP:4187csc-proxy (TCP/4187)"  // TCP:4187
    "TCP:4188vatata (TCP/4188)"  // TCP:4188
    "TCP:4189pcep (TCP/4189)"  // TCP:4189
    "TCP:419ariel1 (TCP/419)"  // TCP:419
    "TCP:4190sieve (TCP/4190)"  // TCP:4190
    "TCP:4192azeti (TCP/4192)"  // TCP:4192
    "TCP:4193pvxplusio (TCP/4193)"  // TCP:4193
    "TCP:4194spdm (TCP/4194)"  // TCP:4194
    "TCP:4195aws-wsp (TCP/4195)"  // TCP:4195
    "TCP:4197hctl (TCP/4197)"  // TCP:4197
    "TCP:4199eims-admin (TCP/4199)"  // TCP:4199
    "TCP:42nameserver (TCP/42)"  // TCP:42
    "TCP:420smpte (TCP/420)"  // TCP:420
    "TCP:421ariel2 (TCP/421)"  // TCP:421
    "TCP:422ariel3 (TCP/422)"  // TCP:422
    "TCP:423opc-job-start (TCP/423)"  // TCP:423
    "TCP:424opc-job-track (TCP/424)"  // TCP:424
    "TCP:425icad-el (TCP/425)"  // TCP:425
    "TCP:42508candp (TCP/42508)"  // TCP:42508
    "TCP:42509candrp (TCP/42509)"  // TCP:42509
    "TCP:42510caerpc (TCP/42510)"  // TCP:42510
    "TCP:426smartsdp (TCP/426)"  // TCP:426
    "TCP:427svrloc (TCP/427)"  // TCP:427
    "TCP:428ocs-cmu (TCP/428)"  // TCP:428
    "TCP:429ocs-amu (TCP/429)"  // TCP:429
    "TCP:42999curiosity (TCP/42999)"  // TCP:42999
    "TCP:43nicname (TCP/43)"  // TCP:43
    "TCP:430utmpsd (TCP/430)"  // TCP:430
    "TCP:4300corelccam (TCP/4300)"  // TCP:4300
    "TCP:43000recvr-rc (TCP/43000)"  // TCP:43000
    "TCP:4301d-data (TCP/4301)"  // TCP:4301
    "TCP:4302d-data-control (TCP/4302)"  // TCP:4302
    "TCP:4303srcp (TCP/4303)"  // TCP:4303
    "TCP:4304owserver (TCP/4304)"  // TCP:4304
    "TCP:4305batman (TCP/4305)"  // TCP:4305
    "TCP:4306pinghgl (TCP/4306)"  // TCP:4306
    "TCP:4307trueconf (TCP/4307)"  // TCP:4307
    "TCP:4308compx-lockview (TCP/4308)"  // TCP:4308
    "TCP:4309dserver (TCP/4309)"  // TCP:4309
    "TCP:431utmpcd (TCP/431)"  // TCP:431
    "TCP:4310mirrtex (TCP/4310)"  // TCP:4310
    "TCP:4311p6ssmc (TCP/4311)"  // TCP:4311
    "TCP:4312pscl-mgt (TCP/4312)"  // TCP:4312
    "TCP:4313perrla (TCP/4313)"  // TCP:4313
    "TCP:4314choiceview-agt (TCP/4314)"  // TCP:4314
    "TCP:4316choiceview-clt (TCP/4316)"  // TCP:4316
    "TCP:4317opentelemetry (TCP/4317)"  // TCP:4317
    "TCP:43188reachout (TCP/43188)"  // TCP:43188
    "TCP:43189ndm-agent-port (TCP/43189)"  // TCP:43189
    "TCP:4319skytale (TCP/4319)"  // TCP:4319
    "TCP:43190ip-provision (TCP/43190)"  // TCP:43190
    "TCP:43191noit-transport (TCP/43191)"  // TCP:43191
    "TCP:432iasd (TCP/432)"  // TCP:432
    "TCP:4320fdt-rcatp (TCP/4320)"  // TCP:4320
    "TCP:4321rwhois (TCP/4321)"  // TCP:4321
    "TCP:43210shaperai (TCP/43210)"  // TCP:43210
    "TCP:4322trim-event (TCP/4322)"  // TCP:4322
    "TCP:4323trim-ice (TCP/4323)"  // TCP:4323
    "TCP:4325geognosisadmin (TCP/4325)"  // TCP:4325
    "TCP:4326geognosis (TCP/4326)"  // TCP:4326
    "TCP:4327jaxer-web (TCP/4327)"  // TCP:4327
    "TCP:4328jaxer-manager (TCP/4328)"  // TCP:4328
    "TCP:4329publiqare-sync (TCP/4329)"  // TCP:4329
    "TCP:433nnsp (TCP/433)"  // TCP:433
    "TCP:4330dey-sapi (TCP/4330)"  // TCP:4330
    "TCP:4331ktickets-rest (TCP/4331)"  // TCP:4331
    "TCP:4332getty-focus (TCP/4332)"  // TCP:4332
    "TCP:4333ahsp (TCP/4333)"  // TCP:4333
    "TCP:4334netconf-ch-ssh (TCP/4334)"  // TCP:4334
    "TCP:4335netconf-ch-tls (TCP/4335)"  // TCP:4335
    "TCP:4336restconf-ch-tls (TCP/4336)"  // TCP:4336
    "TCP:434mobileip-agent (TCP/434)"  // TCP:434
    "TCP:4340gaia (TCP/4340)"  // TCP:4340
    "TCP:4343unicall (TCP/4343)"  // TCP:4343
    "TCP:43439eq3-update (TCP/43439)"  // TCP:43439
    "TCP:4344vinainstall (TCP/4344)"  // TCP:4344
    "TCP:43440ew-mgmt (TCP/43440)"  // TCP:43440
    "TCP:43441ciscocsdb (TCP/43441)"  // TCP:43441
    "TCP:4345m4-network-as (TCP/4345)"  // TCP:4345
    "TCP:4346elanlm (TCP/4346)"  // TCP:4346
    "TCP:4347lansurveyor (TCP/4347)"  // TCP:4347
    "TCP:4348itose (TCP/4348)"  // TCP:4348
    "TCP:4349fsportmap (TCP/4349)"  // TCP:4349
    "TCP:435mobilip-mn (TCP/435)"  // TCP:435
    "TCP:4350net-device (TCP/4350)"  // TCP:4350
    "TCP:4351plcy-net-svcs (TCP/4351)"  // TCP:4351
    "TCP:4352pjlink (TCP/4352)"  // TCP:4352
    "TCP:4353f5-iquery (TCP/4353)"  // TCP:4353
    "TCP:4354qsnet-trans (TCP/4354)"  // TCP:4354
    "TCP:4355qsnet-workst (TCP/4355)"  // TCP:4355
    "TCP:4356qsnet-assist (TCP/4356)"  // TCP:4356
    "TCP:4357qsnet-cond (TCP/4357)"  // TCP:4357
    "TCP:4358qsnet-nucl (TCP/4358)"  // TCP:4358
    "TCP:4359omabcastltkm (TCP/4359)"  // TCP:4359
    "TCP:436dna-cml (TCP/436)"  // TCP:436
    "TCP:4360matrix-vnet (TCP/4360)"  // TCP:4360
    "TCP:4368wxbrief (TCP/4368)"  // TCP:4368
    "TCP:4369epmd (TCP/4369)"  // TCP:4369
    "TCP:437comscm (TCP/437)"  // TCP:437
    "TCP:4370elpro-tunnel (TCP/4370)"  // TCP:4370
    "TCP:4371l2c-control (TCP/4371)"  // TCP:4371
    "TCP:4372l2c-data (TCP/4372)"  // TCP:4372
    "TCP:4373remctl (TCP/4373)"  // TCP:4373
    "TCP:4374psi-ptt (TCP/4374)"  // TCP:4374
    "TCP:4375tolteces (TCP/4375)"  // TCP:4375
    "TCP:4376bip (TCP/4376)"  // TCP:4376
    "TCP:4377cp-spxsvr (TCP/4377)"  // TCP:4377
    "TCP:4378cp-spxdpy (TCP/4378)"  // TCP:4378
    "TCP:4379ctdb (TCP/4379)"  // TCP:4379
    "TCP:438dsfgw (TCP/438)"  // TCP:438
    "TCP:4389xandros-cms (TCP/4389)"  // TCP:4389
    "TCP:439dasp (TCP/439)"  // TCP:439
    "TCP:4390wiegand (TCP/4390)"  // TCP:4390
    "TCP:4391apwi-imserver (TCP/4391)"  // TCP:4391
    "TCP:4392apwi-rxserver (TCP/4392)"  // TCP:4392
    "TCP:4393apwi-rxspooler (TCP/4393)"  // TCP:4393
    "TCP:4395omnivisionesx (TCP/4395)"  // TCP:4395
    "TCP:4396fly (TCP/4396)"  // TCP:4396
    "TCP:44mpm-flags (TCP/44)"  // TCP:44
    "TCP:440sgcp (TCP/440)"  // TCP:440
    "TCP:4400ds-srv (TCP/4400)"  // TCP:4400
    "TCP:4401ds-srvr (TCP/4401)"  // TCP:4401
    "TCP:4402ds-clnt (TCP/4402)"  // TCP:4402
    "TCP:4403ds-user (TCP/4403)"  // TCP:4403
    "TCP:4404ds-admin (TCP/4404)"  // TCP:4404
    "TCP:4405ds-mail (TCP/4405)"  // TCP:4405
    "TCP:4406ds-slp (TCP/4406)"  // TCP:4406
    "TCP:4407nacagent (TCP/4407)"  // TCP:4407
    "TCP:4408slscc (TCP/4408)"  // TCP:4408
    "TCP:4409netcabinet-com (TCP/4409)"  // TCP:4409
    "TCP:441decvms-sysmgt (TCP/441)"  // TCP:441
    "TCP:4410itwo-server (TCP/4410)"  // TCP:4410
    "TCP:4411found (TCP/4411)"  // TCP:4411
    "TCP:44123z-wave-tunnel (TCP/44123)"  // TCP:44123
    "TCP:4413vision-mon (TCP/4413)"  // TCP:4413
    "TCP:4414updog (TCP/4414)"  // TCP:4414
    "TCP:4415brcd-vr-req (TCP/4415)"  // TCP:4415
    "TCP:4416pjj-player (TCP/4416)"  // TCP:4416
    "TCP:4417workflowdir (TCP/4417)"  // TCP:4417
    "TCP:4419cbp (TCP/4419)"  // TCP:4419
    "TCP:442cvc-hostd (TCP/442)"  // TCP:442
    "TCP:4420nvme (TCP/4420)"  // TCP:4420
    "TCP:4421scaleft (TCP/4421)"  // TCP:4421
    "TCP:4422tsepisp (TCP/4422)"  // TCP:4422
    "TCP:4423thingkit (TCP/4423)"  // TCP:4423
    "TCP:4425netrockey6 (TCP/4425)"  // TCP:4425
    "TCP:4426beacon-port-2 (TCP/4426)"  // TCP:4426
    "TCP:4427drizzle (TCP/4427)"  // TCP:4427
    "TCP:4428omviserver (TCP/4428)"  // TCP:4428
    "TCP:4429omviagent (TCP/4429)"  // TCP:4429
    "TCP:443https (TCP/443)"  // TCP:443
    "TCP:4430rsqlserver (TCP/4430)"  // TCP:4430
    "TCP:4431wspipe (TCP/4431)"  // TCP:4431
    "TCP:4432l-acoustics (TCP/4432)"  // TCP:4432
    "TCP:44321pmcd (TCP/44321)"  // TCP:44321
    "TCP:44322pmproxy (TCP/44322)"  // TCP:44322
    "TCP:44323pmwebapi (TCP/44323)"  // TCP:44323
    "TCP:4433vop (TCP/4433)"  // TCP:4433
    "TCP:444snpp (TCP/444)"  // TCP:444
    "TCP:4442saris (TCP/4442)"  // TCP:4442
    "TCP:4443pharos (TCP/4443)"  // TCP:4443
    "TCP:4444nv-video (TCP/4444)"  // TCP:4444
    "TCP:44444cognex-dataman (TCP/44444)"  // TCP:44444
    "TCP:44445acronis-backup (TCP/44445)"  // TCP:44445
    "TCP:4445upnotifyp (TCP/4445)"  // TCP:4445
    "TCP:4446n1-fwp (TCP/4446)"  // TCP:4446
    "TCP:4447n1-rmgmt (TCP/4447)"  // TCP:4447
    "TCP:4448asc-slmd (TCP/4448)"  // TCP:4448
    "TCP:4449privatewire (TCP/4449)"  // TCP:4449
    "TCP:445microsoft-ds (TCP/445)"  // TCP:445
    "TCP:4450camp (TCP/4450)"  // TCP:4450
    "TCP:4451ctisystemmsg (TCP/4451)"  // TCP:4451
    "TCP:4452ctiprogramload (TCP/4452)"  // TCP:4452
    "TCP:4453nssalertmgr (TCP/4453)"  // TCP:4453
    "TCP:4454nssagentmgr (TCP/4454)"  // TCP:4454
    "TCP:4455prchat-user (TCP/4455)"  // TCP:4455
    "TCP:44553rbr-debug (TCP/44553)"  // TCP:44553
    "TCP:4456prchat-server (TCP/4456)"  // TCP:4456
    "TCP:4457prRegister (TCP/4457)"  // TCP:4457
    "TCP:4458mcp (TCP/4458)"  // TCP:4458
    "TCP:446ddm-rdb (TCP/446)"  // TCP:446
    "TCP:4460ntske (TCP/4460)"  // TCP:4460
    "TCP:447ddm-dfm (TCP/447)"  // TCP:447
    "TCP:448ddm-ssl (TCP/448)"  // TCP:448
    "TCP:4480agtp (TCP/4480)"  // TCP:4480
    "TCP:44818ethernet-ip-2 (TCP/44818)"  // TCP:44818
    "TCP:4484hpssmgmt (TCP/4484)"  // TCP:4484
    "TCP:4485assyst-dr (TCP/4485)"  // TCP:4485
    "TCP:4486icms (TCP/4486)"  // TCP:4486
    "TCP:4487prex-tcp (TCP/4487)"  // TCP:4487
    "TCP:4488awacs-ice (TCP/4488)"  // TCP:4488
    "TCP:449as-servermap (TCP/449)"  // TCP:449
    "TCP:44900m3da (TCP/44900)"  // TCP:44900
    "TCP:45mpm (TCP/45)"  // TCP:45
    "TCP:450tserver (TCP/450)"  // TCP:450
    "TCP:4500ipsec-nat-t (TCP/4500)"  // TCP:4500
    "TCP:45000asmp (TCP/45000)"  // TCP:45000
    "TCP:45001asmps (TCP/45001)"  // TCP:45001
    "TCP:45002rs-status (TCP/45002)"  // TCP:45002
    "TCP:45045synctest (TCP/45045)"  // TCP:45045
    "TCP:45054invision-ag (TCP/45054)"  // TCP:45054
    "TCP:451sfs-smp-net (TCP/451)"  // TCP:451
    "TCP:45185witsnet (TCP/45185)"  // TCP:45185
    "TCP:452sfs-config (TCP/452)"  // TCP:452
    "TCP:453creativeserver (TCP/453)"  // TCP:453
    "TCP:4535ehs (TCP/4535)"  // TCP:4535
    "TCP:4536ehs-ssl (TCP/4536)"  // TCP:4536
    "TCP:4537wssauthsvc (TCP/4537)"  // TCP:4537
    "TCP:4538swx-gate (TCP/4538)"  // TCP:4538
    "TCP:454contentserver (TCP/454)"  // TCP:454
    "TCP:4545worldscores (TCP/4545)"  // TCP:4545
    "TCP:4546sf-lm (TCP/4546)"  // TCP:4546
    "TCP:4547lanner-lm (TCP/4547)"  // TCP:4547
    "TCP:4548synchromesh (TCP/4548)"  // TCP:4548
    "TCP:4549aegate (TCP/4549)"  // TCP:4549
    "TCP:455creativepartnr (TCP/455)"  // TCP:455
    "TCP:4550gds-adppiw-db (TCP/4550)"  // TCP:4550
    "TCP:4551ieee-mih (TCP/4551)"  // TCP:4551
    "TCP:45514cloudcheck (TCP/45514)"  // TCP:45514
    "TCP:4552menandmice-mon (TCP/4552)"  // TCP:4552
    "TCP:4553icshostsvc (TCP/4553)"  // TCP:4553
    "TCP:4554msfrs (TCP/4554)"  // TCP:4554
    "TCP:4555rsip (TCP/4555)"  // TCP:4555
    "TCP:4556dtn-bundle (TCP/4556)"  // TCP:4556
    "TCP:4559hylafax (TCP/4559)"  // TCP:4559
    "TCP:456macon-tcp (TCP/456)"  // TCP:456
    "TCP:4563amahi-anywhere (TCP/4563)"  // TCP:4563
    "TCP:4566kwtc (TCP/4566)"  // TCP:4566
    "TCP:4567tram (TCP/4567)"  // TCP:4567
    "TCP:45678eba (TCP/45678)"  // TCP:45678
    "TCP:4568bmc-reporting (TCP/4568)"  // TCP:4568
    "TCP:4569iax (TCP/4569)"  // TCP:4569
    "TCP:457scohelp (TCP/457)"  // TCP:457
    "TCP:4570deploymentmap (TCP/4570)"  // TCP:4570
    "TCP:4573cardifftec-back (TCP/4573)"  // TCP:4573
    "TCP:458appleqtc (TCP/458)"  // TCP:458
    "TCP:45824dai-shell (TCP/45824)"  // TCP:45824
    "TCP:45825qdb2service (TCP/45825)"  // TCP:45825
    "TCP:459ampr-rcmd (TCP/459)"  // TCP:459
    "TCP:4590rid (TCP/4590)"  // TCP:4590
    "TCP:4591l3t-at-an (TCP/4591)"  // TCP:4591
    "TCP:4593ipt-anri-anri (TCP/4593)"  // TCP:4593
    "TCP:4594ias-session (TCP/4594)"  // TCP:4594
    "TCP:4595ias-paging (TCP/4595)"  // TCP:4595
    "TCP:4596ias-neighbor (TCP/4596)"  // TCP:4596
    "TCP:45966ssr-servermgr (TCP/45966)"  // TCP:45966
    "TCP:4597a21-an-1xbs (TCP/4597)"  // TCP:4597
    "TCP:4598a16-an-an (TCP/4598)"  // TCP:4598
    "TCP:4599a17-an-an (TCP/4599)"  // TCP:4599
    "TCP:46mpm-snd (TCP/46)"  // TCP:46
    "TCP:460skronk (TCP/460)"  // TCP:460
    "TCP:4600piranha1 (TCP/4600)"  // TCP:4600
    "TCP:4601piranha2 (TCP/4601)"  // TCP:4601
    "TCP:4602mtsserver (TCP/4602)"  // TCP:4602
    "TCP:4603menandmice-upg (TCP/4603)"  // TCP:4603
    "TCP:4604irp (TCP/4604)"  // TCP:4604
    "TCP:4605sixchat (TCP/4605)"  // TCP:4605
    "TCP:4606sixid (TCP/4606)"  // TCP:4606
    "TCP:461datasurfsrv (TCP/461)"  // TCP:461
    "TCP:462datasurfsrvsec (TCP/462)"  // TCP:462
    "TCP:463alpes (TCP/463)"  // TCP:463
    "TCP:46336inedo (TCP/46336)"  // TCP:46336
    "TCP:464kpasswd (TCP/464)"  // TCP:464
    "TCP:4646dots-signal (TCP/4646)"  // TCP:4646
    "TCP:465smtps (TCP/465)"  // TCP:465
    "TCP:4658playsta2-app (TCP/4658)"  // TCP:4658
    "TCP:4659playsta2-lob (TCP/4659)"  // TCP:4659
    "TCP:466digital-vrc (TCP/466)"  // TCP:466
    "TCP:4660smaclmgr (TCP/4660)"  // TCP:4660
    "TCP:4661kar2ouche (TCP/4661)"  // TCP:4661
    "TCP:4662oms (TCP/4662)"  // TCP:4662
    "TCP:4663noteit (TCP/4663)"  // TCP:4663
    "TCP:4664ems (TCP/4664)"  // TCP:4664
    "TCP:4665contclientms (TCP/4665)"  // TCP:4665
    "TCP:4666eportcomm (TCP/4666)"  // TCP:4666
    "TCP:4667mmacomm (TCP/4667)"  // TCP:4667
    "TCP:4668mmaeds (TCP/4668)"  // TCP:4668
    "TCP:4669eportcommdata (TCP/4669)"  // TCP:4669
    "TCP:467mylex-mapd (TCP/467)"  // TCP:467
    "TCP:4670light (TCP/4670)"  // TCP:4670
    "TCP:4671acter (TCP/4671)"  // TCP:4671
    "TCP:4672rfa (TCP/4672)"  // TCP:4672
    "TCP:4673cxws (TCP/4673)"  // TCP:4673
    "TCP:4674appiq-mgmt (TCP/4674)"  // TCP:4674
    "TCP:4675dhct-status (TCP/4675)"  // TCP:4675
    "TCP:4676dhct-alerts (TCP/4676)"  // TCP:4676
    "TCP:4677bcs (TCP/4677)"  // TCP:4677
    "TCP:4678traversal (TCP/4678)"  // TCP:4678
    "TCP:4679mgesupervision (TCP/4679)"  // TCP:4679
    "TCP:468photuris (TCP/468)"  // TCP:468
    "TCP:4680mgemanagement (TCP/4680)"  // TCP:4680
    "TCP:4681parliant (TCP/4681)"  // TCP:4681
    "TCP:4682finisar (TCP/4682)"  // TCP:4682
    "TCP:4683spike (TCP/4683)"  // TCP:4683
    "TCP:4684rfid-rp1 (TCP/4684)"  // TCP:4684
    "TCP:4685autopac (TCP/4685)"  // TCP:4685
    "TCP:4686msp-os (TCP/4686)"  // TCP:4686
    "TCP:4687nst (TCP/4687)"  // TCP:4687
    "TCP:4688mobile-p2p (TCP/4688)"  // TCP:4688
    "TCP:4689altovacentral (TCP/4689)"  // TCP:4689
    "TCP:469rcp (TCP/469)"  // TCP:469
    "TCP:4690prelude (TCP/4690)"  // TCP:4690
    "TCP:4691mtn (TCP/4691)"  // TCP:4691
    "TCP:4692conspiracy (TCP/4692)"  // TCP:4692
    "TCP:46998spremotetablet (TCP/46998)"  // TCP:46998
    "TCP:46999mediabox (TCP/46999)"  // TCP:46999
    "TCP:470scx-proxy (TCP/470)"  // TCP:470
    "TCP:4700netxms-agent (TCP/4700)"  // TCP:4700
    "TCP:47000mbus (TCP/47000)"  // TCP:47000
    "TCP:47001winrm (TCP/47001)"  // TCP:47001
    "TCP:4701netxms-mgmt (TCP/4701)"  // TCP:4701
    "TCP:4702netxms-sync (TCP/4702)"  // TCP:4702
    "TCP:4703npqes-test (TCP/4703)"  // TCP:4703
    "TCP:4704assuria-ins (TCP/4704)"  // TCP:4704
    "TCP:471mondex (TCP/471)"  // TCP:471
    "TCP:4711trinity-dist (TCP/4711)"  // TCP:4711
    "TCP:472ljk-login (TCP/472)"  // TCP:472
    "TCP:4725truckstar (TCP/4725)"  // TCP:4725
    "TCP:4727fcis (TCP/4727)"  // TCP:4727
    "TCP:4728capmux (TCP/4728)"  // TCP:4728
    "TCP:473hybrid-pop (TCP/473)"  // TCP:473
    "TCP:4730gearman (TCP/4730)"  // TCP:4730
    "TCP:4731remcap (TCP/4731)"  // TCP:4731
    "TCP:4733resorcs (TCP/4733)"  // TCP:4733
    "TCP:4737ipdr-sp (TCP/4737)"  // TCP:4737
    "TCP:4738solera-lpn (TCP/4738)"  // TCP:4738
    "TCP:4739ipfix (TCP/4739)"  // TCP:4739
    "TCP:474tn-tl-w1 (TCP/474)"  // TCP:474
    "TCP:4740ipfixs (TCP/4740)"  // TCP:4740
    "TCP:4741lumimgrd (TCP/4741)"  // TCP:4741
    "TCP:4742sicct (TCP/4742)"  // TCP:4742
    "TCP:4743openhpid (TCP/4743)"  // TCP:4743
    "TCP:4744ifsp (TCP/4744)"  // TCP:4744
    "TCP:4745fmp (TCP/4745)"  // TCP:4745
    "TCP:4749profilemac (TCP/4749)"  // TCP:4749
    "TCP:475tcpnethaspsrv (TCP/475)"  // TCP:475
    "TCP:4750ssad (TCP/4750)"  // TCP:4750
    "TCP:4751spocp (TCP/4751)"  // TCP:4751
    "TCP:4752snap (TCP/4752)"  // TCP:4752
    "TCP:4753simon (TCP/4753)"  // TCP:4753
    "TCP:47557dbbrowse (TCP/47557)"  // TCP:47557
    "TCP:4756rdcenter (TCP/4756)"  // TCP:4756
    "TCP:476tn-tl-fd1 (TCP/476)"  // TCP:476
    "TCP:47624directplaysrvr (TCP/47624)"  // TCP:47624
    "TCP:477ss7ns (TCP/477)"  // TCP:477
    "TCP:4774converge (TCP/4774)"  // TCP:4774
    "TCP:478spsc (TCP/478)"  // TCP:478
    "TCP:47806ap (TCP/47806)"  // TCP:47806
    "TCP:47808bacnet (TCP/47808)"  // TCP:47808
    "TCP:4784bfd-multi-ctl (TCP/4784)"  // TCP:4784
    "TCP:4786smart-install (TCP/4786)"  // TCP:4786
    "TCP:4787sia-ctrl-plane (TCP/4787)"  // TCP:4787
    "TCP:4788xmcp (TCP/4788)"  // TCP:4788
    "TCP:479iafserver (TCP/479)"  // TCP:479
    "TCP:4792unified-bus (TCP/4792)"  // TCP:4792
    "TCP:48auditd (TCP/48)"  // TCP:48
    "TCP:480iafdbase (TCP/480)"  // TCP:480
    "TCP:4800iims (TCP/4800)"  // TCP:4800
    "TCP:48000nimcontroller (TCP/48000)"  // TCP:48000
    "TCP:48001nimspooler (TCP/48001)"  // TCP:48001
    "TCP:48002nimhub (TCP/48002)"  // TCP:48002
    "TCP:48003nimgtw (TCP/48003)"  // TCP:48003
    "TCP:48004nimbusdb (TCP/48004)"  // TCP:48004
    "TCP:48005nimbusdbctrl (TCP/48005)"  // TCP:48005
    "TCP:4801iwec (TCP/4801)"  // TCP:4801
    "TCP:4802ilss (TCP/4802)"  // TCP:4802
    "TCP:4803notateit (TCP/4803)"  // TCP:4803
    "TCP:48048juka (TCP/48048)"  // TCP:48048
    "TCP:480493gpp-cbsp (TCP/48049)"  // TCP:48049
    "TCP:48050weandsf (TCP/48050)"  // TCP:48050
    "TCP:481ph (TCP/481)"  // TCP:481
    "TCP:48128isnetserv (TCP/48128)"  // TCP:48128
    "TCP:48129blp5 (TCP/48129)"  // TCP:48129
    "TCP:482bgs-nsi (TCP/482)"  // TCP:482
    "TCP:4827htcp (TCP/4827)"  // TCP:4827
    "TCP:483ulpnet (TCP/483)"  // TCP:483
    "TCP:4837varadero-0 (TCP/4837)"  // TCP:4837
    "TCP:4838varadero-1 (TCP/4838)"  // TCP:4838
    "TCP:4839varadero-2 (TCP/4839)"  // TCP:4839
    "TCP:484integra-sme (TCP/484)"  // TCP:484
    "TCP:4840opcua-tcp (TCP/4840)"  // TCP:4840
    "TCP:4841quosa (TCP/4841)"  // TCP:4841
    "TCP:4842gw-asv (TCP/4842)"  // TCP:4842
    "TCP:4843opcua-tls (TCP/4843)"  // TCP:4843
    "TCP:4844gw-log (TCP/4844)"  // TCP:4844
    "TCP:4845wcr-remlib (TCP/4845)"  // TCP:4845
    "TCP:4846contamac-icm (TCP/4846)"  // TCP:4846
    "TCP:4847wfc (TCP/4847)"  // TCP:4847
    "TCP:4848appserv-http (TCP/4848)"  // TCP:4848
    "TCP:4849appserv-https (TCP/4849)"  // TCP:4849
    "TCP:485powerburst (TCP/485)"  // TCP:485
    "TCP:4850sun-as-nodeagt (TCP/4850)"  // TCP:4850
    "TCP:4851derby-repli (TCP/4851)"  // TCP:4851
    "TCP:48556com-bardac-dw (TCP/48556)"  // TCP:48556
    "TCP:486avian (TCP/486)"  // TCP:486
    "TCP:48619iqobject (TCP/48619)"  // TCP:48619
    "TCP:48653robotraconteur (TCP/48653)"  // TCP:48653
    "TCP:4867unify-debug (TCP/4867)"  // TCP:4867
    "TCP:4868phrelay (TCP/4868)"  // TCP:4868
    "TCP:4869phrelaydbg (TCP/4869)"  // TCP:4869
    "TCP:487saft (TCP/487)"  // TCP:487
    "TCP:4870cc-tracking (TCP/4870)"  // TCP:4870
    "TCP:4871wired (TCP/4871)"  // TCP:4871
    "TCP:4876tritium-can (TCP/4876)"  // TCP:4876
    "TCP:4877lmcs (TCP/4877)"  // TCP:4877
    "TCP:4879wsdl-event (TCP/4879)"  // TCP:4879
    "TCP:488gss-http (TCP/488)"  // TCP:488
    "TCP:4880hislip (TCP/4880)"  // TCP:4880
    "TCP:4883wmlserver (TCP/4883)"  // TCP:4883
    "TCP:4884hivestor (TCP/4884)"  // TCP:4884
    "TCP:4885abbs (TCP/4885)"  // TCP:4885
    "TCP:4888xcap-portal (TCP/4888)"  // TCP:4888
    "TCP:4889xcap-control (TCP/4889)"  // TCP:4889
    "TCP:489nest-protocol (TCP/489)"  // TCP:489
    "TCP:4894lyskom (TCP/4894)"  // TCP:4894
    "TCP:4899radmin-port (TCP/4899)"  // TCP:4899
    "TCP:49tacacs (TCP/49)"  // TCP:49
    "TCP:490micom-pfs (TCP/490)"  // TCP:490
    "TCP:4900hfcs (TCP/4900)"  // TCP:4900
    "TCP:49000matahari (TCP/49000)"  // TCP:49000
    "TCP:4901flr-agent (TCP/4901)"  // TCP:4901
    "TCP:4902magiccontrol (TCP/4902)"  // TCP:4902
    "TCP:491go-login (TCP/491)"  // TCP:491
    "TCP:4912lutap (TCP/4912)"  // TCP:4912
    "TCP:4913lutcp (TCP/4913)"  // TCP:4913
    "TCP:4914bones (TCP/4914)"  // TCP:4914
    "TCP:4915frcs (TCP/4915)"  // TCP:4915
    "TCP:492ticf-1 (TCP/492)"  // TCP:492
    "TCP:493ticf-2 (TCP/493)"  // TCP:493
    "TCP:494pov-ray (TCP/494)"  // TCP:494
    "TCP:4940eq-office-4940 (TCP/4940)"  // TCP:4940
    "TCP:4941eq-office-4941 (TCP/4941)"  // TCP:4941
    "TCP:4942eq-office-4942 (TCP/4942)"  // TCP:4942
    "TCP:4949munin (TCP/4949)"  // TCP:4949
    "TCP:495intecourier (TCP/495)"  // TCP:495
    "TCP:4950sybasesrvmon (TCP/4950)"  // TCP:4950
    "TCP:4951pwgwims (TCP/4951)"  // TCP:4951
    "TCP:4952sagxtsds (TCP/4952)"  // TCP:4952
    "TCP:4953dbsyncarbiter (TCP/4953)"  // TCP:4953
    "TCP:496pim-rp-disc (TCP/496)"  // TCP:496
    "TCP:4969ccss-qmm (TCP/4969)"  // TCP:4969
    "TCP:497retrospect (TCP/497)"  // TCP:497
    "TCP:4970ccss-qsm (TCP/4970)"  // TCP:4970
    "TCP:4971burp (TCP/4971)"  // TCP:4971
    "TCP:498siam (TCP/498)"  // TCP:498
    "TCP:4984webyast (TCP/4984)"  // TCP:4984
    "TCP:4985gerhcs (TCP/4985)"  // TCP:4985
    "TCP:4986mrip (TCP/4986)"  // TCP:4986
    "TCP:4987smar-se-port1 (TCP/4987)"  // TCP:4987
    "TCP:4988smar-se-port2 (TCP/4988)"  // TCP:4988
    "TCP:4989parallel (TCP/4989)"  // TCP:4989
    "TCP:49895oracle-css-iconn (TCP/49895)"  // TCP:49895
    "TCP:49896oracle-crs-iconn (TCP/49896)"  // TCP:49896
    "TCP:49897oracle-em (TCP/49897)"  // TCP:49897
    "TCP:499iso-ill (TCP/499)"  // TCP:499
    "TCP:4990busycal (TCP/4990)"  // TCP:4990
    "TCP:4991vrt (TCP/4991)"  // TCP:4991
    "TCP:4999hfcs-manager (TCP/4999)"  // TCP:4999
    "TCP:5rje (TCP/5)"  // TCP:5
    "TCP:50re-mail-ck (TCP/50)"  // TCP:50
    "TCP:500isakmp (TCP/500)"  // TCP:500
    "TCP:5000commplex-main (TCP/5000)"  // TCP:5000
    "TCP:5001commplex-link (TCP/5001)"  // TCP:5001
    "TCP:5002rfe (TCP/5002)"  // TCP:5002
    "TCP:5003fmpro-internal (TCP/5003)"  // TCP:5003
    "TCP:5004avt-profile-1 (TCP/5004)"  // TCP:5004
    "TCP:5005avt-profile-2 (TCP/5005)"  // TCP:5005
    "TCP:5006wsm-server (TCP/5006)"  // TCP:5006
    "TCP:5007wsm-server-ssl (TCP/5007)"  // TCP:5007
    "TCP:50070hdfs-http (TCP/50070)"  // TCP:50070
    "TCP:5008synapsis-edge (TCP/5008)"  // TCP:5008
    "TCP:5009winfs (TCP/5009)"  // TCP:5009
    "TCP:501stmf (TCP/501)"  // TCP:501
    "TCP:5010telelpathstart (TCP/5010)"  // TCP:5010
    "TCP:5011telelpathattack (TCP/5011)"  // TCP:5011
    "TCP:5012nsp (TCP/5012)"  // TCP:5012
    "TCP:5013fmpro-v6 (TCP/5013)"  // TCP:5013
    "TCP:5015fmwp (TCP/5015)"  // TCP:5015
    "TCP:502mbap (TCP/502)"  // TCP:502
    "TCP:5020zenginkyo-1 (TCP/5020)"  // TCP:5020
    "TCP:5021zenginkyo-2 (TCP/5021)"  // TCP:5021
    "TCP:5022mice (TCP/5022)"  // TCP:5022
    "TCP:5023htuilsrv (TCP/5023)"  // TCP:5023
    "TCP:5024scpi-telnet (TCP/5024)"  // TCP:5024
    "TCP:5025scpi-raw (TCP/5025)"  // TCP:5025
    "TCP:5026strexec-d (TCP/5026)"  // TCP:5026
    "TCP:5027strexec-s (TCP/5027)"  // TCP:5027
    "TCP:5028qvr (TCP/5028)"  // TCP:5028
    "TCP:5029infobright (TCP/5029)"  // TCP:5029
    "TCP:503intrinsa (TCP/503)"  // TCP:503
    "TCP:5032signacert-agent (TCP/5032)"  // TCP:5032
    "TCP:5033jtnetd-server (TCP/5033)"  // TCP:5033
    "TCP:5034jtnetd-status (TCP/5034)"  // TCP:5034
    "TCP:504citadel (TCP/504)"  // TCP:504
    "TCP:5042asnaacceler8db (TCP/5042)"  // TCP:5042
    "TCP:5043swxadmin (TCP/5043)"  // TCP:5043
    "TCP:5044elastic-beats (TCP/5044)"  // TCP:5044
    "TCP:5045osp (TCP/5045)"  // TCP:5045
    "TCP:50470hdfs-https (TCP/50470)"  // TCP:50470
    "TCP:5048texai (TCP/5048)"  // TCP:5048
    "TCP:5049ivocalize (TCP/5049)"  // TCP:5049
    "TCP:505mailbox-lm (TCP/505)"  // TCP:505
    "TCP:5050mmcc (TCP/5050)"  // TCP:5050
    "TCP:5051ita-agent (TCP/5051)"  // TCP:5051
    "TCP:5052ita-manager (TCP/5052)"  // TCP:5052
    "TCP:5053rlm (TCP/5053)"  // TCP:5053
    "TCP:5054rlm-admin (TCP/5054)"  // TCP:5054
    "TCP:5055unot (TCP/5055)"  // TCP:5055
    "TCP:5056intecom-ps1 (TCP/5056)"  // TCP:5056
    "TCP:5057intecom-ps2 (TCP/5057)"  // TCP:5057
    "TCP:5059sds (TCP/5059)"  // TCP:5059
    "TCP:50599twonky-http (TCP/50599)"  // TCP:50599
    "TCP:506ohimsrv (TCP/506)"  // TCP:506
    "TCP:5060sip (TCP/5060)"  // TCP:5060
    "TCP:5061sips (TCP/5061)"  // TCP:5061
    "TCP:5062na-localise (TCP/5062)"  // TCP:5062
    "TCP:5063csrpc (TCP/5063)"  // TCP:5063
    "TCP:5064ca-1 (TCP/5064)"  // TCP:5064
    "TCP:5065ca-2 (TCP/5065)"  // TCP:5065
    "TCP:5066stanag-5066 (TCP/5066)"  // TCP:5066
    "TCP:5067authentx (TCP/5067)"  // TCP:5067
    "TCP:5068bitforestsrv (TCP/5068)"  // TCP:5068
    "TCP:5069i-net-2000-npr (TCP/5069)"  // TCP:5069
    "TCP:507crs (TCP/507)"  // TCP:507
    "TCP:5070vtsas (TCP/5070)"  // TCP:5070
    "TCP:5071powerschool (TCP/5071)"  // TCP:5071
    "TCP:5072ayiya (TCP/5072)"  // TCP:5072
    "TCP:5073tag-pm (TCP/5073)"  // TCP:5073
    "TCP:5074alesquery (TCP/5074)"  // TCP:5074
    "TCP:5075pvaccess (TCP/5075)"  // TCP:5075
    "TCP:508xvttp (TCP/508)"  // TCP:508
    "TCP:5080onscreen (TCP/5080)"  // TCP:5080
    "TCP:5081sdl-ets (TCP/5081)"  // TCP:5081
    "TCP:5082qcp (TCP/5082)"  // TCP:5082
    "TCP:5083qfp (TCP/5083)"  // TCP:5083
    "TCP:5084llrp (TCP/5084)"  // TCP:5084
    "TCP:5085encrypted-llrp (TCP/5085)"  // TCP:5085
    "TCP:5086aprigo-cs (TCP/5086)"  // TCP:5086
    "TCP:5087biotic (TCP/5087)"  // TCP:5087
    "TCP:509snare (TCP/509)"  // TCP:509
    "TCP:5090zoom-voice (TCP/5090)"  // TCP:5090
    "TCP:5091zoom-voice (TCP/5091)"  // TCP:5091
    "TCP:5093sentinel-lm (TCP/5093)"  // TCP:5093
    "TCP:5094hart-ip (TCP/5094)"  // TCP:5094
    "TCP:5099sentlm-srv2srv (TCP/5099)"  // TCP:5099
    "TCP:510fcp (TCP/510)"  // TCP:510
    "TCP:5100socalia (TCP/5100)"  // TCP:5100
    "TCP:5101talarian-tcp (TCP/5101)"  // TCP:5101
    "TCP:5102oms-nonsecure (TCP/5102)"  // TCP:5102
    "TCP:5103actifio-c2c (TCP/5103)"  // TCP:5103
    "TCP:5106actifioudsagent (TCP/5106)"  // TCP:5106
    "TCP:5107actifioreplic (TCP/5107)"  // TCP:5107
    "TCP:511passgo (TCP/511)"  // TCP:511
    "TCP:5111taep-as-svc (TCP/5111)"  // TCP:5111
    "TCP:5112pm-cmdsvr (TCP/5112)"  // TCP:5112
    "TCP:5114ev-services (TCP/5114)"  // TCP:5114
    "TCP:5115autobuild (TCP/5115)"  // TCP:5115
    "TCP:5117gradecam (TCP/5117)"  // TCP:5117
    "TCP:512exec (TCP/512)"  // TCP:512
    "TCP:5120barracuda-bbs (TCP/5120)"  // TCP:5120
    "TCP:513login (TCP/513)"  // TCP:513
    "TCP:5133nbt-pc (TCP/5133)"  // TCP:5133
    "TCP:5134ppactivation (TCP/5134)"  // TCP:5134
    "TCP:5135erp-scale (TCP/5135)"  // TCP:5135
    "TCP:5137ctsd (TCP/5137)"  // TCP:5137
    "TCP:514shell (TCP/514)"  // TCP:514
    "TCP:5145rmonitor-secure (TCP/5145)"  // TCP:5145
    "TCP:5146social-alarm (TCP/5146)"  // TCP:5146
    "TCP:515printer (TCP/515)"  // TCP:515
    "TCP:5150atmp (TCP/5150)"  // TCP:5150
    "TCP:5151esri-sde (TCP/5151)"  // TCP:5151
    "TCP:5152sde-discovery (TCP/5152)"  // TCP:5152
    "TCP:5154bzflag (TCP/5154)"  // TCP:5154
    "TCP:5155asctrl-agent (TCP/5155)"  // TCP:5155
    "TCP:5156rugameonline (TCP/5156)"  // TCP:5156
    "TCP:5157mediat (TCP/5157)"  // TCP:5157
    "TCP:516videotex (TCP/516)"  // TCP:516
    "TCP:5161snmpssh (TCP/5161)"  // TCP:5161
    "TCP:5162snmpssh-trap (TCP/5162)"  // TCP:5162
    "TCP:5163sbackup (TCP/5163)"  // TCP:5163
    "TCP:5164vpa (TCP/5164)"  // TCP:5164
    "TCP:5165ife-icorp (TCP/5165)"  // TCP:5165
    "TCP:5166winpcs (TCP/5166)"  // TCP:5166
    "TCP:5167scte104 (TCP/5167)"  // TCP:5167
    "TCP:5168scte30 (TCP/5168)"  // TCP:5168
    "TCP:517talk (TCP/517)"  // TCP:517
    "TCP:5172pcoip-mgmt (TCP/5172)"  // TCP:5172
    "TCP:518ntalk (TCP/518)"  // TCP:518
    "TCP:519utime (TCP/519)"  // TCP:519
    "TCP:5190aol (TCP/5190)"  // TCP:5190
    "TCP:5191aol-1 (TCP/5191)"  // TCP:5191
    "TCP:5192aol-2 (TCP/5192)"  // TCP:5192
    "TCP:5193aol-3 (TCP/5193)"  // TCP:5193
    "TCP:5194cpscomm (TCP/5194)"  // TCP:5194
    "TCP:5195ampl-lic (TCP/5195)"  // TCP:5195
    "TCP:5196ampl-tableproxy (TCP/5196)"  // TCP:5196
    "TCP:5197tunstall-lwp (TCP/5197)"  // TCP:5197
    "TCP:52xns-time (TCP/52)"  // TCP:52
    "TCP:520efs (TCP/520)"  // TCP:520
    "TCP:5200targus-getdata (TCP/5200)"  // TCP:5200
    "TCP:5201targus-getdata1 (TCP/5201)"  // TCP:5201
    "TCP:5202targus-getdata2 (TCP/5202)"  // TCP:5202
    "TCP:5203targus-getdata3 (TCP/5203)"  // TCP:5203
    "TCP:5209nomad (TCP/5209)"  // TCP:5209
    "TCP:521ripng (TCP/521)"  // TCP:521
    "TCP:5215noteza (TCP/5215)"  // TCP:5215
    "TCP:522ulp (TCP/522)"  // TCP:522
    "TCP:52213exmp (TCP/5221)"  // TCP:5221
    "TCP:5222xmpp-client (TCP/5222)"  // TCP:5222
    "TCP:5223xmpp-client (TCP/5223)"  // TCP:5223
    "TCP:5224xmpp-client (TCP/5224)"  // TCP:5224
    "TCP:5225hp-server (TCP/5225)"  // TCP:5225
    "TCP:5226hp-status (TCP/5226)"  // TCP:5226
    "TCP:5227perfd (TCP/5227)"  // TCP:5227
    "TCP:5228google-apps (TCP/5228)"  // TCP:5228
    "TCP:5229google-apps (TCP/5229)"  // TCP:5229
    "TCP:523ibm-db2 (TCP/523)"  // TCP:523
    "TCP:5230jaxflow-data (TCP/5230)"  // TCP:5230
    "TCP:5231crusecontrol (TCP/5231)"  // TCP:5231
    "TCP:5232csedaemon (TCP/5232)"  // TCP:5232
    "TCP:5233enfs (TCP/5233)"  // TCP:5233
    "TCP:5234eenet (TCP/5234)"  // TCP:5234
    "TCP:5235galaxy-network (TCP/5235)"  // TCP:5235
    "TCP:5236padl2sim (TCP/5236)"  // TCP:5236
    "TCP:5237mnet-discovery (TCP/5237)"  // TCP:5237
    "TCP:524ncp (TCP/524)"  // TCP:524
    "TCP:5242attune (TCP/5242)"  // TCP:5242
    "TCP:5243xycstatus (TCP/5243)"  // TCP:5243
    "TCP:5245downtools (TCP/5245)"  // TCP:5245
    "TCP:5248caacws (TCP/5248)"  // TCP:5248
    "TCP:5249caaclang2 (TCP/5249)"  // TCP:5249
    "TCP:525timed (TCP/525)"  // TCP:525
    "TCP:5250soagateway (TCP/5250)"  // TCP:5250
    "TCP:5251caevms (TCP/5251)"  // TCP:5251
    "TCP:5252movaz-ssc (TCP/5252)"  // TCP:5252
    "TCP:5253kpdp (TCP/5253)"  // TCP:5253
    "TCP:5254logcabin (TCP/5254)"  // TCP:5254
    "TCP:526tempo (TCP/526)"  // TCP:526
    "TCP:52643com-njack-1 (TCP/5264)"  // TCP:5264
    "TCP:52653com-njack-2 (TCP/5265)"  // TCP:5265
    "TCP:5269xmpp-server (TCP/5269)"  // TCP:5269
    "TCP:527stx (TCP/527)"  // TCP:527
    "TCP:5270cartographerxmp (TCP/5270)"  // TCP:5270
    "TCP:5271cuelink (TCP/5271)"  // TCP:5271
    "TCP:5272pk (TCP/5272)"  // TCP:5272
    "TCP:528custix (TCP/528)"  // TCP:528
    "TCP:5280xmpp-bosh (TCP/5280)"  // TCP:5280
    "TCP:5281undo-lm (TCP/5281)"  // TCP:5281
    "TCP:5282transmit-port (TCP/5282)"  // TCP:5282
    "TCP:529irc-serv (TCP/529)"  // TCP:529
    "TCP:5297apple-ichat (TCP/5297)"  // TCP:5297
    "TCP:5298apple-ichat (TCP/5298)"  // TCP:5298
    "TCP:5299nlg-data (TCP/5299)"  // TCP:5299
    "TCP:53dns (TCP/53)"  // TCP:53
    "TCP:530courier (TCP/530)"  // TCP:530
    "TCP:5300hacl-hb (TCP/5300)"  // TCP:5300
    "TCP:5301hacl-gs (TCP/5301)"  // TCP:5301
    "TCP:5302hacl-cfg (TCP/5302)"  // TCP:5302
    "TCP:5303hacl-probe (TCP/5303)"  // TCP:5303
    "TCP:5304hacl-local (TCP/5304)"  // TCP:5304
    "TCP:5305hacl-test (TCP/5305)"  // TCP:5305
    "TCP:5306sun-mc-grp (TCP/5306)"  // TCP:5306
    "TCP:5307sco-aip (TCP/5307)"  // TCP:5307
    "TCP:5308cfengine (TCP/5308)"  // TCP:5308
    "TCP:5309jprinter (TCP/5309)"  // TCP:5309
    "TCP:531conference (TCP/531)"  // TCP:531
    "TCP:5310outlaws (TCP/5310)"  // TCP:5310
    "TCP:5312permabit-cs (TCP/5312)"  // TCP:5312
    "TCP:5313rrdp (TCP/5313)"  // TCP:5313
    "TCP:5314opalis-rbt-ipc (TCP/5314)"  // TCP:5314
    "TCP:5315hacl-poll (TCP/5315)"  // TCP:5315
    "TCP:5316hpbladems (TCP/5316)"  // TCP:5316
    "TCP:5317hpdevms (TCP/5317)"  // TCP:5317
    "TCP:5318pkix-cmc (TCP/5318)"  // TCP:5318
    "TCP:5319roughtime (TCP/5319)"  // TCP:5319
    "TCP:532netnews (TCP/532)"  // TCP:532
    "TCP:5320bsfserver-zn (TCP/5320)"  // TCP:5320
    "TCP:5321bsfsvr-zn-ssl (TCP/5321)"  // TCP:5321
    "TCP:533netwall (TCP/533)"  // TCP:533
    "TCP:534windream (TCP/534)"  // TCP:534
    "TCP:5343kfserver (TCP/5343)"  // TCP:5343
    "TCP:5344xkotodrcp (TCP/5344)"  // TCP:5344
    "TCP:5349stun-behaviors (TCP/5349)"  // TCP:5349
    "TCP:535iiop (TCP/535)"  // TCP:535
    "TCP:5352dns-llq (TCP/5352)"  // TCP:5352
    "TCP:5353mdns (TCP/5353)"  // TCP:5353
    "TCP:5354mdnsresponder (TCP/5354)"  // TCP:5354
    "TCP:5355llmnr (TCP/5355)"  // TCP:5355
    "TCP:5356ms-smlbiz (TCP/5356)"  // TCP:5356
    "TCP:5357wsdapi (TCP/5357)"  // TCP:5357
    "TCP:5358wsdapi-s (TCP/5358)"  // TCP:5358
    "TCP:5359ms-alerter (TCP/5359)"  // TCP:5359
    "TCP:536opalis-rdv (TCP/536)"  // TCP:536
    "TCP:5360ms-sideshow (TCP/5360)"  // TCP:5360
    "TCP:5361ms-s-sideshow (TCP/5361)"  // TCP:5361
    "TCP:5362serverwsd2 (TCP/5362)"  // TCP:5362
    "TCP:5363net-projection (TCP/5363)"  // TCP:5363
    "TCP:537nmsp (TCP/537)"  // TCP:537
    "TCP:538gdomap (TCP/538)"  // TCP:538
    "TCP:539apertus-ldp (TCP/539)"  // TCP:539
    "TCP:5397stresstester (TCP/5397)"  // TCP:5397
    "TCP:5398elektron-admin (TCP/5398)"  // TCP:5398
    "TCP:5399securitychase (TCP/5399)"  // TCP:5399
    "TCP:54xns-ch (TCP/54)"  // TCP:54
    "TCP:540uucp (TCP/540)"  // TCP:540
    "TCP:5400excerpt (TCP/5400)"  // TCP:5400
    "TCP:5401excerpts (TCP/5401)"  // TCP:5401
    "TCP:5402mftp (TCP/5402)"  // TCP:5402
    "TCP:5403hpoms-ci-lstn (TCP/5403)"  // TCP:5403
    "TCP:5404hpoms-dps-lstn (TCP/5404)"  // TCP:5404
    "TCP:5405netsupport (TCP/5405)"  // TCP:5405
    "TCP:5406systemics-sox (TCP/5406)"  // TCP:5406
    "TCP:5407foresyte-clear (TCP/5407)"  // TCP:5407
    "TCP:5408foresyte-sec (TCP/5408)"  // TCP:5408
    "TCP:5409salient-dtasrv (TCP/5409)"  // TCP:5409
    "TCP:541uucp-rlogin (TCP/541)"  // TCP:541
    "TCP:5410salient-usrmgr (TCP/5410)"  // TCP:5410
    "TCP:5411actnet (TCP/5411)"  // TCP:5411
    "TCP:5412continuus (TCP/5412)"  // TCP:5412
    "TCP:5413wwiotalk (TCP/5413)"  // TCP:5413
    "TCP:5414statusd (TCP/5414)"  // TCP:5414
    "TCP:5415ns-server (TCP/5415)"  // TCP:5415
    "TCP:5416sns-gateway (TCP/5416)"  // TCP:5416
    "TCP:5417sns-agent (TCP/5417)"  // TCP:5417
    "TCP:5418mcntp (TCP/5418)"  // TCP:5418
    "TCP:5419dj-ice (TCP/5419)"  // TCP:5419
    "TCP:542commerce (TCP/542)"  // TCP:542
    "TCP:5420cylink-c (TCP/5420)"  // TCP:5420
    "TCP:5421netsupport2 (TCP/5421)"  // TCP:5421
    "TCP:5422salient-mux (TCP/5422)"  // TCP:5422
    "TCP:5423virtualuser (TCP/5423)"  // TCP:5423
    "TCP:5424beyond-remote (TCP/5424)"  // TCP:5424
    "TCP:5425br-channel (TCP/5425)"  // TCP:5425
    "TCP:5426devbasic (TCP/5426)"  // TCP:5426
    "TCP:5427sco-peer-tta (TCP/5427)"  // TCP:5427
    "TCP:5428telaconsole (TCP/5428)"  // TCP:5428
    "TCP:5429base (TCP/5429)"  // TCP:5429
    "TCP:543klogin (TCP/543)"  // TCP:543
    "TCP:5430radec-corp (TCP/5430)"  // TCP:5430
    "TCP:5431park-agent (TCP/5431)"  // TCP:5431
    "TCP:5432postgresql (TCP/5432)"  // TCP:5432
    "TCP:5433postgresql9 (TCP/5433)"  // TCP:5433
    "TCP:5434sgi-arrayd (TCP/5434)"  // TCP:5434
    "TCP:5435sceanics (TCP/5435)"  // TCP:5435
    "TCP:544kshell (TCP/544)"  // TCP:544
    "TCP:5443spss (TCP/5443)"  // TCP:5443
    "TCP:5445smbdirect (TCP/5445)"  // TCP:5445
    "TCP:545appleqtcsrvr (TCP/545)"  // TCP:545
    "TCP:5450tiepie (TCP/5450)"  // TCP:5450
    "TCP:5453surebox (TCP/5453)"  // TCP:5453
    "TCP:5454apc-5454 (TCP/5454)"  // TCP:5454
    "TCP:5455apc-5455 (TCP/5455)"  // TCP:5455
    "TCP:5456apc-5456 (TCP/5456)"  // TCP:5456
    "TCP:546dhcpv6-client (TCP/546)"  // TCP:546
    "TCP:5461silkmeter (TCP/5461)"  // TCP:5461
    "TCP:5462ttl-publisher (TCP/5462)"  // TCP:5462
    "TCP:5463ttlpriceproxy (TCP/5463)"  // TCP:5463
    "TCP:5464quailnet (TCP/5464)"  // TCP:5464
    "TCP:5465netops-broker (TCP/5465)"  // TCP:5465
    "TCP:547dhcpv6-server (TCP/547)"  // TCP:547
    "TCP:5470apsolab-col (TCP/5470)"  // TCP:5470
    "TCP:5471apsolab-cols (TCP/5471)"  // TCP:5471
    "TCP:5472apsolab-tag (TCP/5472)"  // TCP:5472
    "TCP:5473apsolab-tags (TCP/5473)"  // TCP:5473
    "TCP:5475apsolab-data (TCP/5475)"  // TCP:5475
    "TCP:548afpovertcp (TCP/548)"  // TCP:548
    "TCP:549idfp (TCP/549)"  // TCP:549
    "TCP:55isi-gl (TCP/55)"  // TCP:55
    "TCP:550new-rwho (TCP/550)"  // TCP:550
    "TCP:5500fcp-addr-srvr1 (TCP/5500)"  // TCP:5500
    "TCP:5501fcp-addr-srvr2 (TCP/5501)"  // TCP:5501
    "TCP:5502fcp-srvr-inst1 (TCP/5502)"  // TCP:5502
    "TCP:5503fcp-srvr-inst2 (TCP/5503)"  // TCP:5503
    "TCP:5504fcp-cics-gw1 (TCP/5504)"  // TCP:5504
    "TCP:5505checkoutdb (TCP/5505)"  // TCP:5505
    "TCP:5506amc (TCP/5506)"  // TCP:5506
    "TCP:5507psl-management (TCP/5507)"  // TCP:5507
    "TCP:551cybercash (TCP/551)"  // TCP:551
    "TCP:552devshr-nts (TCP/552)"  // TCP:552
    "TCP:5520oracle-emdb-rmi (TCP/5520)"  // TCP:5520
    "TCP:553pirp (TCP/553)"  // TCP:553
    "TCP:554rtsp (TCP/554)"  // TCP:554
    "TCP:5540oracle-emdb-jms (TCP/5540)"  // TCP:5540
    "TCP:5543qftest-lic-mcp (TCP/5543)"  // TCP:5543
    "TCP:555dsf (TCP/555)"  // TCP:555
    "TCP:5550cbus (TCP/5550)"  // TCP:5550
    "TCP:5553sgi-eventmond (TCP/5553)"  // TCP:5553
    "TCP:5554sgi-esphttp (TCP/5554)"  // TCP:5554
    "TCP:5555personal-agent (TCP/5555)"  // TCP:5555
    "TCP:5556freeciv (TCP/5556)"  // TCP:5556
    "TCP:5557farenet (TCP/5557)"  // TCP:5557
    "TCP:556remotefs (TCP/556)"  // TCP:556
    "TCP:5560oracle-sqlplus-http (TCP/5560)"  // TCP:5560
    "TCP:5565dp-bura (TCP/5565)"  // TCP:5565
    "TCP:5566westec-connect (TCP/5566)"  // TCP:5566
    "TCP:5567dof-dps-mc-sec (TCP/5567)"  // TCP:5567
    "TCP:5568sdt (TCP/5568)"  // TCP:5568
    "TCP:5569rdmnet-ctrl (TCP/5569)"  // TCP:5569
    "TCP:557openvms-sysipc (TCP/557)"  // TCP:557
    "TCP:5573sdmmp (TCP/5573)"  // TCP:5573
    "TCP:5574lsi-bobcat (TCP/5574)"  // TCP:5574
    "TCP:5575ora-oap (TCP/5575)"  // TCP:5575
    "TCP:5579fdtracks (TCP/5579)"  // TCP:5579
    "TCP:558sdnskmp (TCP/558)"  // TCP:558
    "TCP:5580tmosms0 (TCP/5580)"  // TCP:5580
    "TCP:5581tmosms1 (TCP/5581)"  // TCP:5581
    "TCP:5582fac-restore (TCP/5582)"  // TCP:5582
    "TCP:5583tmo-icon-sync (TCP/5583)"  // TCP:5583
    "TCP:5584bis-web (TCP/5584)"  // TCP:5584
    "TCP:5585bis-sync (TCP/5585)"  // TCP:5585
    "TCP:5586att-mt-sms (TCP/5586)"  // TCP:5586
    "TCP:559teedtap (TCP/559)"  // TCP:559
    "TCP:5597ininmessaging (TCP/5597)"  // TCP:5597
    "TCP:5598mctfeed (TCP/5598)"  // TCP:5598
    "TCP:5599esinstall (TCP/5599)"  // TCP:5599
    "TCP:56xns-auth (TCP/56)"  // TCP:56
    "TCP:560rmonitor (TCP/560)"  // TCP:560
    "TCP:5600oracle-sqlplus-jms (TCP/5600)"  // TCP:5600
    "TCP:5601kibana (TCP/5601)"  // TCP:5601
    "TCP:5602a1-msc (TCP/5602)"  // TCP:5602
    "TCP:5603a1-bs (TCP/5603)"  // TCP:5603
    "TCP:5604a3-sdunode (TCP/5604)"  // TCP:5604
    "TCP:5605a4-sdunode (TCP/5605)"  // TCP:5605
    "TCP:561monitor (TCP/561)"  // TCP:561
    "TCP:5618efr (TCP/5618)"  // TCP:5618
    "TCP:562chshell (TCP/562)"  // TCP:562
    "TCP:5620oracle-usearch-http (TCP/5620)"  // TCP:5620
    "TCP:5627ninaf (TCP/5627)"  // TCP:5627
    "TCP:5628htrust (TCP/5628)"  // TCP:5628
    "TCP:5629symantec-sfdb (TCP/5629)"  // TCP:5629
    "TCP:563nntps (TCP/563)"  // TCP:563
    "TCP:5630precise-comm (TCP/5630)"  // TCP:5630
    "TCP:5631pcanywheredata (TCP/5631)"  // TCP:5631
    "TCP:5632pcanywherestat (TCP/5632)"  // TCP:5632
    "TCP:5633beorl (TCP/5633)"  // TCP:5633
    "TCP:5634xprtld (TCP/5634)"  // TCP:5634
    "TCP:5635sfmsso (TCP/5635)"  // TCP:5635
    "TCP:5636sfm-db-server (TCP/5636)"  // TCP:5636
    "TCP:5637cssc (TCP/5637)"  // TCP:5637
    "TCP:5638flcrs (TCP/5638)"  // TCP:5638
    "TCP:5639ics (TCP/5639)"  // TCP:5639
    "TCP:5649pfs (TCP/564)"  // TCP:564
    "TCP:5640oracle-usearch-rmi (TCP/5640)"  // TCP:5640
    "TCP:5646vfmobile (TCP/5646)"  // TCP:5646
    "TCP:565whoami (TCP/565)"  // TCP:565
    "TCP:566streettalk (TCP/566)"  // TCP:566
    "TCP:5660oracle-usearch-jms (TCP/5660)"  // TCP:5660
    "TCP:5666nrpe (TCP/5666)"  // TCP:5666
    "TCP:567banyan-rpc (TCP/567)"  // TCP:567
    "TCP:5670filemq (TCP/5670)"  // TCP:5670
    "TCP:5671amqps (TCP/5671)"  // TCP:5671
    "TCP:5672amqp (TCP/5672)"  // TCP:5672
    "TCP:5673jms (TCP/5673)"  // TCP:5673
    "TCP:5674hyperscsi-port (TCP/5674)"  // TCP:5674
    "TCP:5675v5ua (TCP/5675)"  // TCP:5675
    "TCP:5676raadmin (TCP/5676)"  // TCP:5676
    "TCP:5677questdb2-lnchr (TCP/5677)"  // TCP:5677
    "TCP:5678rrac (TCP/5678)"  // TCP:5678
    "TCP:5679dccm (TCP/5679)"  // TCP:5679
    "TCP:568ms-shuttle (TCP/568)"  // TCP:568
    "TCP:5680auriga-router (TCP/5680)"  // TCP:5680
    "TCP:5681ncxcp (TCP/5681)"  // TCP:5681
    "TCP:5683coap (TCP/5683)"  // TCP:5683
    "TCP:5684coaps (TCP/5684)"  // TCP:5684
    "TCP:5688ggz (TCP/5688)"  // TCP:5688
    "TCP:5689qmvideo (TCP/5689)"  // TCP:5689
    "TCP:569ms-rome (TCP/569)"  // TCP:569
    "TCP:5693rbsystem (TCP/5693)"  // TCP:5693
    "TCP:5696kmip (TCP/5696)"  // TCP:5696
    "TCP:570meter (TCP/570)"  // TCP:570
    "TCP:5700supportassist (TCP/5700)"  // TCP:5700
    "TCP:5705storageos (TCP/5705)"  // TCP:5705
    "TCP:571meter (TCP/571)"  // TCP:571
    "TCP:5713proshareaudio (TCP/5713)"  // TCP:5713
    "TCP:5714prosharevideo (TCP/5714)"  // TCP:5714
    "TCP:5715prosharedata (TCP/5715)"  // TCP:5715
    "TCP:5716prosharerequest (TCP/5716)"  // TCP:5716
    "TCP:5717prosharenotify (TCP/5717)"  // TCP:5717
    "TCP:5718dpm (TCP/5718)"  // TCP:5718
    "TCP:5719dpm-agent (TCP/5719)"  // TCP:5719
    "TCP:572sonar (TCP/572)"  // TCP:572
    "TCP:5720ms-licensing (TCP/5720)"  // TCP:5720
    "TCP:5721dtpt (TCP/5721)"  // TCP:5721
    "TCP:5722msdfsr (TCP/5722)"  // TCP:5722
    "TCP:5723omhs (TCP/5723)"  // TCP:5723
    "TCP:5724omsdk (TCP/5724)"  // TCP:5724
    "TCP:5725ms-ilm (TCP/5725)"  // TCP:5725
    "TCP:5726ms-ilm-sts (TCP/5726)"  // TCP:5726
    "TCP:5727asgenf (TCP/5727)"  // TCP:5727
    "TCP:5728io-dist-data (TCP/5728)"  // TCP:5728
    "TCP:5729openmail (TCP/5729)"  // TCP:5729
    "TCP:573banyan-vip (TCP/573)"  // TCP:573
    "TCP:5730unieng (TCP/5730)"  // TCP:5730
    "TCP:574ftp-agent (TCP/574)"  // TCP:574
    "TCP:5741ida-discover1 (TCP/5741)"  // TCP:5741
    "TCP:5742ida-discover2 (TCP/5742)"  // TCP:5742
    "TCP:5743watchdoc-pod (TCP/5743)"  // TCP:5743
    "TCP:5744watchdoc (TCP/5744)"  // TCP:5744
    "TCP:5745fcopy-server (TCP/5745)"  // TCP:5745
    "TCP:5746fcopys-server (TCP/5746)"  // TCP:5746
    "TCP:5747tunatic (TCP/5747)"  // TCP:5747
    "TCP:5748tunalyzer (TCP/5748)"  // TCP:5748
    "TCP:575vemmi (TCP/575)"  // TCP:575
    "TCP:5750rscd (TCP/5750)"  // TCP:5750
    "TCP:5755openmailg (TCP/5755)"  // TCP:5755
    "TCP:5757x500ms (TCP/5757)"  // TCP:5757
    "TCP:576ipcd (TCP/576)"  // TCP:576
    "TCP:5766openmailns (TCP/5766)"  // TCP:5766
    "TCP:5767s-openmail (TCP/5767)"  // TCP:5767
    "TCP:5768openmailpxy (TCP/5768)"  // TCP:5768
    "TCP:5769spramsca (TCP/5769)"  // TCP:5769
    "TCP:577vnas (TCP/577)"  // TCP:577
    "TCP:5770spramsd (TCP/5770)"  // TCP:5770
    "TCP:5771netagent (TCP/5771)"  // TCP:5771
    "TCP:5777starfield-io (TCP/5777)"  // TCP:5777
    "TCP:578ipdd (TCP/578)"  // TCP:578
    "TCP:5780vts-rpc (TCP/5780)"  // TCP:5780
    "TCP:57813par-evts (TCP/5781)"  // TCP:5781
    "TCP:57823par-mgmt (TCP/5782)"  // TCP:5782
    "TCP:57833par-mgmt-ssl (TCP/5783)"  // TCP:5783
    "TCP:57853par-rcopy (TCP/5785)"  // TCP:5785
    "TCP:579decbsrv (TCP/579)"  // TCP:579
    "TCP:5793xtreamx (TCP/5793)"  // TCP:5793
    "TCP:5798enlabel-dpl (TCP/5798)"  // TCP:5798
    "TCP:58xns-mail (TCP/58)"  // TCP:58
    "TCP:580sntp-heartbeat (TCP/580)"  // TCP:580
    "TCP:581bdp (TCP/581)"  // TCP:581
    "TCP:5813icmpd (TCP/5813)"  // TCP:5813
    "TCP:5814spt-automation (TCP/5814)"  // TCP:5814
    "TCP:582scc-security (TCP/582)"  // TCP:582
    "TCP:5820autopassdaemon (TCP/5820)"  // TCP:5820
    "TCP:583philips-vc (TCP/583)"  // TCP:583
    "TCP:584keyserver (TCP/584)"  // TCP:584
    "TCP:5841shiprush-d-ch (TCP/5841)"  // TCP:5841
    "TCP:5842reversion (TCP/5842)"  // TCP:5842
    "TCP:5859wherehoo (TCP/5859)"  // TCP:5859
    "TCP:586password-chg (TCP/586)"  // TCP:586
    "TCP:5863ppsuitemsg (TCP/5863)"  // TCP:5863
    "TCP:5868diameters (TCP/5868)"  // TCP:5868
    "TCP:587smtp-tls (TCP/587)"  // TCP:587
    "TCP:588cal (TCP/588)"  // TCP:588
    "TCP:5883jute (TCP/5883)"  // TCP:5883
    "TCP:589eyelink (TCP/589)"  // TCP:589
    "TCP:590tns-cml (TCP/590)"  // TCP:590
    "TCP:5900vnc-server (TCP/5900)"  // TCP:5900
    "TCP:5901vnc-server (TCP/5901)"  // TCP:5901
    "TCP:5902vnc-server (TCP/5902)"  // TCP:5902
    "TCP:5903vnc-server (TCP/5903)"  // TCP:5903
    "TCP:5904vnc-server (TCP/5904)"  // TCP:5904
    "TCP:5905asmgcs (TCP/5905)"  // TCP:5905
    "TCP:5906rpas-c2 (TCP/5906)"  // TCP:5906
    "TCP:5907dsd (TCP/5907)"  // TCP:5907
    "TCP:5908ipsma (TCP/5908)"  // TCP:5908
    "TCP:5909agma (TCP/5909)"  // TCP:5909
    "TCP:591http-alt (TCP/591)"  // TCP:591
    "TCP:5910ats-atn (TCP/5910)"  // TCP:5910
    "TCP:5911ats-acars (TCP/5911)"  // TCP:5911
    "TCP:5912ais-met (TCP/5912)"  // TCP:5912
    "TCP:5913aoc-acars (TCP/5913)"  // TCP:5913
    "TCP:5914ipsdtls (TCP/5914)"  // TCP:5914
    "TCP:592eudora-set (TCP/592)"  // TCP:592
    "TCP:593http-rpc-epmap (TCP/593)"  // TCP:593
    "TCP:594tpip (TCP/594)"  // TCP:594
    "TCP:595cab-protocol (TCP/595)"  // TCP:595
    "TCP:596smsd (TCP/596)"  // TCP:596
    "TCP:5963indy (TCP/5963)"  // TCP:5963
    "TCP:5968mppolicy-v5 (TCP/5968)"  // TCP:5968
    "TCP:5969mppolicy-mgr (TCP/5969)"  // TCP:5969
    "TCP:597ptcnameservice (TCP/597)"  // TCP:597
    "TCP:598sco-websrvrmg3 (TCP/598)"  // TCP:598
    "TCP:5984couchdb (TCP/5984)"  // TCP:5984
    "TCP:5985wsman (TCP/5985)"  // TCP:5985
    "TCP:5986wsmans (TCP/5986)"  // TCP:5986
    "TCP:5987wbem-rmi (TCP/5987)"  // TCP:5987
    "TCP:5988wbem-http (TCP/5988)"  // TCP:5988
    "TCP:5989wbem-https (TCP/5989)"  // TCP:5989
    "TCP:599acp (TCP/599)"  // TCP:599
    "TCP:5990wbem-exp-https (TCP/5990)"  // TCP:5990
    "TCP:5991nuxsl (TCP/5991)"  // TCP:5991
    "TCP:5992consul-insight (TCP/5992)"  // TCP:5992
    "TCP:5993cim-rs (TCP/5993)"  // TCP:5993
    "TCP:5994rms-agent (TCP/5994)"  // TCP:5994
    "TCP:5999cvsup (TCP/5999)"  // TCP:5999
    "TCP:600ipcserver (TCP/600)"  // TCP:600
    "TCP:6000x11 (TCP/6000)"  // TCP:6000
    "TCP:6001x11 (TCP/6001)"  // TCP:6001
    "TCP:6002x11 (TCP/6002)"  // TCP:6002
    "TCP:6003x11 (TCP/6003)"  // TCP:6003
    "TCP:6004x11 (TCP/6004)"  // TCP:6004
    "TCP:6005x11 (TCP/6005)"  // TCP:6005
    "TCP:6006x11 (TCP/6006)"  // TCP:6006
    "TCP:6007x11 (TCP/6007)"  // TCP:6007
    "TCP:6008x11 (TCP/6008)"  // TCP:6008
    "TCP:6009x11 (TCP/6009)"  // TCP:6009
    "TCP:601syslog-conn (TCP/601)"  // TCP:601
    "TCP:6010x11 (TCP/6010)"  // TCP:6010
    "TCP:6011x11 (TCP/6011)"  // TCP:6011
    "TCP:6012x11 (TCP/6012)"  // TCP:6012
    "TCP:6013x11 (TCP/6013)"  // TCP:6013
    "TCP:6014x11 (TCP/6014)"  // TCP:6014
    "TCP:6015x11 (TCP/6015)"  // TCP:6015
    "TCP:6016x11 (TCP/6016)"  // TCP:6016
    "TCP:6017x11 (TCP/6017)"  // TCP:6017
    "TCP:6018x11 (TCP/6018)"  // TCP:6018
    "TCP:6019x11 (TCP/6019)"  // TCP:6019
    "TCP:602xmlrpc-beep (TCP/602)"  // TCP:602
    "TCP:6020x11 (TCP/6020)"  // TCP:6020
    "TCP:6021x11 (TCP/6021)"  // TCP:6021
    "TCP:6022x11 (TCP/6022)"  // TCP:6022
    "TCP:6023x11 (TCP/6023)"  // TCP:6023
    "TCP:6024x11 (TCP/6024)"  // TCP:6024
    "TCP:6025x11 (TCP/6025)"  // TCP:6025
    "TCP:6026x11 (TCP/6026)"  // TCP:6026
    "TCP:6027x11 (TCP/6027)"  // TCP:6027
    "TCP:6028x11 (TCP/6028)"  // TCP:6028
    "TCP:6029x11 (TCP/6029)"  // TCP:6029
    "TCP:603idxp (TCP/603)"  // TCP:603
    "TCP:6030x11 (TCP/6030)"  // TCP:6030
    "TCP:6031x11 (TCP/6031)"  // TCP:6031
    "TCP:6032x11 (TCP/6032)"  // TCP:6032
    "TCP:6033x11 (TCP/6033)"  // TCP:6033
    "TCP:6034x11 (TCP/6034)"  // TCP:6034
    "TCP:6035x11 (TCP/6035)"  // TCP:6035
    "TCP:6036x11 (TCP/6036)"  // TCP:6036
    "TCP:6037x11 (TCP/6037)"  // TCP:6037
    "TCP:6038x11 (TCP/6038)"  // TCP:6038
    "TCP:6039x11 (TCP/6039)"  // TCP:6039
    "TCP:604tunnel (TCP/604)"  // TCP:604
    "TCP:6040x11 (TCP/6040)"  // TCP:6040
    "TCP:6041x11 (TCP/6041)"  // TCP:6041
    "TCP:6042x11 (TCP/6042)"  // TCP:6042
    "TCP:6043x11 (TCP/6043)"  // TCP:6043
    "TCP:6044x11 (TCP/6044)"  // TCP:6044
    "TCP:6045x11 (TCP/6045)"  // TCP:6045
    "TCP:6046x11 (TCP/6046)"  // TCP:6046
    "TCP:6047x11 (TCP/6047)"  // TCP:6047
    "TCP:6048x11 (TCP/6048)"  // TCP:6048
    "TCP:6049x11 (TCP/6049)"  // TCP:6049
    "TCP:605soap-beep (TCP/605)"  // TCP:605
    "TCP:6050x11 (TCP/6050)"  // TCP:6050
    "TCP:6051x11 (TCP/6051)"  // TCP:6051
    "TCP:6052x11 (TCP/6052)"  // TCP:6052
    "TCP:6053x11 (TCP/6053)"  // TCP:6053
    "TCP:6054x11 (TCP/6054)"  // TCP:6054
    "TCP:6055x11 (TCP/6055)"  // TCP:6055
    "TCP:6056x11 (TCP/6056)"  // TCP:6056
    "TCP:6057x11 (TCP/6057)"  // TCP:6057
    "TCP:6058x11 (TCP/6058)"  // TCP:6058
    "TCP:6059x11 (TCP/6059)"  // TCP:6059
    "TCP:606urm (TCP/606)"  // TCP:606
    "TCP:6060x11 (TCP/6060)"  // TCP:6060
    "TCP:6061x11 (TCP/6061)"  // TCP:6061
    "TCP:6062x11 (TCP/6062)"  // TCP:6062
    "TCP:6063x11 (TCP/6063)"  // TCP:6063
    "TCP:6064ndl-ahp-svc (TCP/6064)"  // TCP:6064
    "TCP:6065winpharaoh (TCP/6065)"  // TCP:6065
    "TCP:6066ewctsp (TCP/6066)"  // TCP:6066
    "TCP:6068gsmp-ancp (TCP/6068)"  // TCP:6068
    "TCP:6069trip (TCP/6069)"  // TCP:6069
    "TCP:607nqs (TCP/607)"  // TCP:607
    "TCP:6070messageasap (TCP/6070)"  // TCP:6070
    "TCP:6071ssdtp (TCP/6071)"  // TCP:6071
    "TCP:6072diagnose-proc (TCP/6072)"  // TCP:6072
    "TCP:6073directplay8 (TCP/6073)"  // TCP:6073
    "TCP:6074max (TCP/6074)"  // TCP:6074
    "TCP:6075dpm-acm (TCP/6075)"  // TCP:6075
    "TCP:6076msft-dpm-cert (TCP/6076)"  // TCP:6076
    "TCP:6077iconstructsrv (TCP/6077)"  // TCP:6077
    "TCP:608sift-uft (TCP/608)"  // TCP:608
    "TCP:6084reload-config (TCP/6084)"  // TCP:6084
    "TCP:6085konspire2b (TCP/6085)"  // TCP:6085
    "TCP:6086pdtp (TCP/6086)"  // TCP:6086
    "TCP:6087ldss (TCP/6087)"  // TCP:6087
    "TCP:6088doglms (TCP/6088)"  // TCP:6088
    "TCP:609npmp-trap (TCP/609)"  // TCP:609
    "TCP:6099raxa-mgmt (TCP/6099)"  // TCP:6099
    "TCP:610npmp-local (TCP/610)"  // TCP:610
    "TCP:6100synchronet-db (TCP/6100)"  // TCP:6100
    "TCP:61000oracle-rac-local (TCP/61000)"  // TCP:61000
    "TCP:6101synchronet-rtc (TCP/6101)"  // TCP:6101
    "TCP:6102synchronet-upd (TCP/6102)"  // TCP:6102
    "TCP:6103rets (TCP/6103)"  // TCP:6103
    "TCP:6104dbdb (TCP/6104)"  // TCP:6104
    "TCP:6105primaserver (TCP/6105)"  // TCP:6105
    "TCP:6106mpsserver (TCP/6106)"  // TCP:6106
    "TCP:6107etc-control (TCP/6107)"  // TCP:6107
    "TCP:6108sercomm-scadmin (TCP/6108)"  // TCP:6108
    "TCP:6109globecast-id (TCP/6109)"  // TCP:6109
    "TCP:611npmp-gui (TCP/611)"  // TCP:611
    "TCP:6110softcm (TCP/6110)"  // TCP:6110
    "TCP:6111spc (TCP/6111)"  // TCP:6111
    "TCP:6112dtspcd (TCP/6112)"  // TCP:6112
    "TCP:6113dayliteserver (TCP/6113)"  // TCP:6113
    "TCP:6114wrspice (TCP/6114)"  // TCP:6114
    "TCP:6115xic (TCP/6115)"  // TCP:6115
    "TCP:6116xtlserv (TCP/6116)"  // TCP:6116
    "TCP:6117daylitetouch (TCP/6117)"  // TCP:6117
    "TCP:612hmmp-ind (TCP/612)"  // TCP:612
    "TCP:6121spdy (TCP/6121)"  // TCP:6121
    "TCP:6122bex-webadmin (TCP/6122)"  // TCP:6122
    "TCP:6123backup-express (TCP/6123)"  // TCP:6123
    "TCP:6124pnbs (TCP/6124)"  // TCP:6124
    "TCP:613hmmp-op (TCP/613)"  // TCP:613
    "TCP:6130damewaremobgtwy (TCP/6130)"  // TCP:6130
    "TCP:6133nbt-wol (TCP/6133)"  // TCP:6133
    "TCP:614sshell (TCP/614)"  // TCP:614
    "TCP:6140pulsonixnls (TCP/6140)"  // TCP:6140
    "TCP:6141meta-corp (TCP/6141)"  // TCP:6141
    "TCP:6142aspentec-lm (TCP/6142)"  // TCP:6142
    "TCP:6143watershed-lm (TCP/6143)"  // TCP:6143
    "TCP:6144statsci1-lm (TCP/6144)"  // TCP:6144
    "TCP:6145statsci2-lm (TCP/6145)"  // TCP:6145
    "TCP:6146lonewolf-lm (TCP/6146)"  // TCP:6146
    "TCP:6147montage-lm (TCP/6147)"  // TCP:6147
    "TCP:6148ricardo-lm (TCP/6148)"  // TCP:6148
    "TCP:6149tal-pod (TCP/6149)"  // TCP:6149
    "TCP:615sco-inetmgr (TCP/615)"  // TCP:615
    "TCP:6159efb-aci (TCP/6159)"  // TCP:6159
    "TCP:616sco-sysmgr (TCP/616)"  // TCP:616
    "TCP:6160ecmp (TCP/6160)"  // TCP:6160
    "TCP:6161patrol-ism (TCP/6161)"  // TCP:6161
    "TCP:6162patrol-coll (TCP/6162)"  // TCP:6162
    "TCP:6163pscribe (TCP/6163)"  // TCP:6163
    "TCP:617sco-dtmgr (TCP/617)"  // TCP:617
    "TCP:618dei-icda (TCP/618)"  // TCP:618
    "TCP:619compaq-evm (TCP/619)"  // TCP:619
    "TCP:62acas (TCP/62)"  // TCP:62
    "TCP:620sco-websrvrmgr (TCP/620)"  // TCP:620
    "TCP:6200lm-x (TCP/6200)"  // TCP:6200
    "TCP:62078apple-lockdownd (TCP/62078)"  // TCP:62078
    "TCP:6209qmtps (TCP/6209)"  // TCP:6209
    "TCP:621escp-ip (TCP/621)"  // TCP:621
    "TCP:622collaborator (TCP/622)"  // TCP:622
    "TCP:6222radmind (TCP/6222)"  // TCP:6222
    "TCP:623oob-ws-http (TCP/623)"  // TCP:623
    "TCP:624cryptoadmin (TCP/624)"  // TCP:624
    "TCP:6241jeol-nsdtp-1 (TCP/6241)"  // TCP:6241
    "TCP:6242jeol-nsdtp-2 (TCP/6242)"  // TCP:6242
    "TCP:6243jeol-nsdtp-3 (TCP/6243)"  // TCP:6243
    "TCP:6244jeol-nsdtp-4 (TCP/6244)"  // TCP:6244
    "TCP:625dec-dlm (TCP/625)"  // TCP:625
    "TCP:6251tl1-raw-ssl (TCP/6251)"  // TCP:6251
    "TCP:6252tl1-ssh (TCP/6252)"  // TCP:6252
    "TCP:6253crip (TCP/6253)"  // TCP:6253
    "TCP:626apple-imap-admin (TCP/626)"  // TCP:626
    "TCP:6267gld (TCP/6267)"  // TCP:6267
    "TCP:6268grid (TCP/6268)"  // TCP:6268
    "TCP:6269grid-alt (TCP/6269)"  // TCP:6269
    "TCP:627passgo-tivoli (TCP/627)"  // TCP:627
    "TCP:628qmqp (TCP/628)"  // TCP:628
    "TCP:6293com-amp3 (TCP/629)"  // TCP:629
    "TCP:63whoispp (TCP/63)"  // TCP:63
    "TCP:630rda (TCP/630)"  // TCP:630
    "TCP:6300bmc-grx (TCP/6300)"  // TCP:6300
    "TCP:6301bmc-ctd-ldap (TCP/6301)"  // TCP:6301
    "TCP:6306ufmp (TCP/6306)"  // TCP:6306
    "TCP:631ipps (TCP/631)"  // TCP:631
    "TCP:6315scup (TCP/6315)"  // TCP:6315
    "TCP:6316abb-escp (TCP/6316)"  // TCP:6316
    "TCP:6317nav-data-cmd (TCP/6317)"  // TCP:6317
    "TCP:6318iona-data (TCP/6318)"  // TCP:6318
    "TCP:632bmpp (TCP/632)"  // TCP:632
    "TCP:6320repsvc (TCP/6320)"  // TCP:6320
    "TCP:6321emp-server1 (TCP/6321)"  // TCP:6321
    "TCP:6322emp-server2 (TCP/6322)"  // TCP:6322
    "TCP:6324hrd-ncs (TCP/6324)"  // TCP:6324
    "TCP:6325dt-mgmtsvc (TCP/6325)"  // TCP:6325
    "TCP:6326dt-vra (TCP/6326)"  // TCP:6326
    "TCP:633servstat (TCP/633)"  // TCP:633
    "TCP:634ginad (TCP/634)"  // TCP:634
    "TCP:6343sflow (TCP/6343)"  // TCP:6343
    "TCP:6344streletz (TCP/6344)"  // TCP:6344
    "TCP:6346gnutella-svc (TCP/6346)"  // TCP:6346
    "TCP:6347gnutella-rtr (TCP/6347)"  // TCP:6347
    "TCP:635rlzdbase (TCP/635)"  // TCP:635
    "TCP:6350adap (TCP/6350)"  // TCP:6350
    "TCP:6355pmcs (TCP/6355)"  // TCP:6355
    "TCP:636ldaps (TCP/636)"  // TCP:636
    "TCP:6360metaedit-mu (TCP/6360)"  // TCP:6360
    "TCP:637lanserver (TCP/637)"  // TCP:637
    "TCP:6370metaedit-se (TCP/6370)"  // TCP:6370
    "TCP:6379redis (TCP/6379)"  // TCP:6379
    "TCP:638mcns-sec (TCP/638)"  // TCP:638
    "TCP:6382metatude-mds (TCP/6382)"  // TCP:6382
    "TCP:6389clariion-evr01 (TCP/6389)"  // TCP:6389
    "TCP:639msdp (TCP/639)"  // TCP:639
    "TCP:6390metaedit-ws (TCP/6390)"  // TCP:6390
    "TCP:64covia (TCP/64)"  // TCP:64
    "TCP:640entrust-sps (TCP/640)"  // TCP:640
    "TCP:641repcmd (TCP/641)"  // TCP:641
    "TCP:6417faxcomservice (TCP/6417)"  // TCP:6417
    "TCP:6418syserverremote (TCP/6418)"  // TCP:6418
    "TCP:6419svdrp (TCP/6419)"  // TCP:6419
    "TCP:642esro-emsdp (TCP/642)"  // TCP:642
    "TCP:6420nim-vdrshell (TCP/6420)"  // TCP:6420
    "TCP:6421nim-wan (TCP/6421)"  // TCP:6421
    "TCP:643sanity (TCP/643)"  // TCP:643
    "TCP:6432pgbouncer (TCP/6432)"  // TCP:6432
    "TCP:644dwr (TCP/644)"  // TCP:644
    "TCP:6440heliosd (TCP/6440)"  // TCP:6440
    "TCP:6442tarp (TCP/6442)"  // TCP:6442
    "TCP:6443kubernetes-api (TCP/6443)"  // TCP:6443
    "TCP:6444sge-qmaster (TCP/6444)"  // TCP:6444
    "TCP:6445sge-execd (TCP/6445)"  // TCP:6445
    "TCP:6446mysql-proxy (TCP/6446)"  // TCP:6446
    "TCP:645pssc (TCP/645)"  // TCP:645
    "TCP:6455skip-cert-recv (TCP/6455)"  // TCP:6455
    "TCP:6456skip-cert-send (TCP/6456)"  // TCP:6456
    "TCP:646ldp (TCP/646)"  // TCP:646
    "TCP:6464ieee11073-20701 (TCP/6464)"  // TCP:6464
    "TCP:647dhcp-failover (TCP/647)"  // TCP:647
    "TCP:6471lvision-lm (TCP/6471)"  // TCP:6471
    "TCP:648rrp (TCP/648)"  // TCP:648
    "TCP:6480sun-sr-http (TCP/6480)"  // TCP:6480
    "TCP:6481servicetags (TCP/6481)"  // TCP:6481
    "TCP:6482ldoms-mgmt (TCP/6482)"  // TCP:6482
    "TCP:6483sunvts-rmi (TCP/6483)"  // TCP:6483
    "TCP:6484sun-sr-jms (TCP/6484)"  // TCP:6484
    "TCP:6485sun-sr-iiop (TCP/6485)"  // TCP:6485
    "TCP:6486sun-sr-iiops (TCP/6486)"  // TCP:6486
    "TCP:6487sun-sr-iiop-aut (TCP/6487)"  // TCP:6487
    "TCP:6488sun-sr-jmx (TCP/6488)"  // TCP:6488
    "TCP:6489sun-sr-admin (TCP/6489)"  // TCP:6489
    "TCP:649cadview-3d (TCP/649)"  // TCP:649
    "TCP:65tacacs-ds (TCP/65)"  // TCP:65
    "TCP:650obex (TCP/650)"  // TCP:650
    "TCP:6500boks (TCP/6500)"  // TCP:6500
    "TCP:6501boks-servc (TCP/6501)"  // TCP:6501
    "TCP:6502boks-servm (TCP/6502)"  // TCP:6502
    "TCP:6503boks-clntd (TCP/6503)"  // TCP:6503
    "TCP:6505badm-priv (TCP/6505)"  // TCP:6505
    "TCP:6506badm-pub (TCP/6506)"  // TCP:6506
    "TCP:6507bdir-priv (TCP/6507)"  // TCP:6507
    "TCP:6508bdir-pub (TCP/6508)"  // TCP:6508
    "TCP:6509mgcs-mfp-port (TCP/6509)"  // TCP:6509
    "TCP:651ieee-mms (TCP/651)"  // TCP:651
    "TCP:6510mcer-port (TCP/6510)"  // TCP:6510
    "TCP:6513netconf-tls (TCP/6513)"  // TCP:6513
    "TCP:6514syslog-tls (TCP/6514)"  // TCP:6514
    "TCP:6515elipse-rec (TCP/6515)"  // TCP:6515
    "TCP:652hello-port (TCP/652)"  // TCP:652
    "TCP:653repscmd (TCP/653)"  // TCP:653
    "TCP:654aodv (TCP/654)"  // TCP:654
    "TCP:6543lds-distrib (TCP/6543)"  // TCP:6543
    "TCP:6544lds-dump (TCP/6544)"  // TCP:6544
    "TCP:6547apc-6547 (TCP/6547)"  // TCP:6547
    "TCP:6548apc-6548 (TCP/6548)"  // TCP:6548
    "TCP:6549apc-6549 (TCP/6549)"  // TCP:6549
    "TCP:655tinc (TCP/655)"  // TCP:655
    "TCP:6550fg-sysupdate (TCP/6550)"  // TCP:6550
    "TCP:6551sum (TCP/6551)"  // TCP:6551
    "TCP:6556checkmk-agent (TCP/6556)"  // TCP:6556
    "TCP:6558xdsxdm (TCP/6558)"  // TCP:6558
    "TCP:656spmp (TCP/656)"  // TCP:656
    "TCP:6566sane-port (TCP/6566)"  // TCP:6566
    "TCP:6568canit-store (TCP/6568)"  // TCP:6568
    "TCP:657rmc (TCP/657)"  // TCP:657
    "TCP:6579affiliate (TCP/6579)"  // TCP:6579
    "TCP:658tenfold (TCP/658)"  // TCP:658
    "TCP:6580parsec-master (TCP/6580)"  // TCP:6580
    "TCP:6581parsec-peer (TCP/6581)"  // TCP:6581
    "TCP:6582parsec-game (TCP/6582)"  // TCP:6582
    "TCP:6583joajewelsuite (TCP/6583)"  // TCP:6583
    "TCP:66sql-net (TCP/66)"  // TCP:66
    "TCP:660mac-srvr-admin (TCP/660)"  // TCP:660
    "TCP:6600mshvlm (TCP/6600)"  // TCP:6600
    "TCP:6601mstmg-sstp (TCP/6601)"  // TCP:6601
    "TCP:6602wsscomfrmwk (TCP/6602)"  // TCP:6602
    "TCP:661hap (TCP/661)"  // TCP:661
    "TCP:6610bencher (TCP/6610)"  // TCP:6610
    "TCP:6619odette-ftps (TCP/6619)"  // TCP:6619
    "TCP:662pftp (TCP/662)"  // TCP:662
    "TCP:6620kftp-data (TCP/6620)"  // TCP:6620
    "TCP:6621kftp (TCP/6621)"  // TCP:6621
    "TCP:6622mcftp (TCP/6622)"  // TCP:6622
    "TCP:6623ktelnet (TCP/6623)"  // TCP:6623
    "TCP:6624datascaler-db (TCP/6624)"  // TCP:6624
    "TCP:6625datascaler-ctl (TCP/6625)"  // TCP:6625
    "TCP:6626wago-service (TCP/6626)"  // TCP:6626
    "TCP:6627nexgen (TCP/6627)"  // TCP:6627
    "TCP:6628afesc-mc (TCP/6628)"  // TCP:6628
    "TCP:6629nexgen-aux (TCP/6629)"  // TCP:6629
    "TCP:663purenoise (TCP/663)"  // TCP:663
    "TCP:6632mxodbc-connect (TCP/6632)"  // TCP:6632
    "TCP:664oob-ws-https (TCP/664)"  // TCP:664
    "TCP:6640ovsdb (TCP/6640)"  // TCP:6640
    "TCP:665sun-dr (TCP/665)"  // TCP:665
    "TCP:6653openflow (TCP/6653)"  // TCP:6653
    "TCP:6655pcs-sf-ui-man (TCP/6655)"  // TCP:6655
    "TCP:6656emgmsg (TCP/6656)"  // TCP:6656
    "TCP:666doom (TCP/666)"  // TCP:666
    "TCP:6665ircu (TCP/6665)"  // TCP:6665
    "TCP:6666ircu (TCP/6666)"  // TCP:6666
    "TCP:6667ircu (TCP/6667)"  // TCP:6667
    "TCP:6668ircu (TCP/6668)"  // TCP:6668
    "TCP:6669ircu (TCP/6669)"  // TCP:6669
    "TCP:667disclose (TCP/667)"  // TCP:667
    "TCP:6670vocaltec-gold (TCP/6670)"  // TCP:6670
    "TCP:6671p4p-portal (TCP/6671)"  // TCP:6671
    "TCP:6672vision-server (TCP/6672)"  // TCP:6672
    "TCP:6673vision-elmd (TCP/6673)"  // TCP:6673
    "TCP:6678vfbp (TCP/6678)"  // TCP:6678
    "TCP:6679osaut (TCP/6679)"  // TCP:6679
    "TCP:668mecomm (TCP/668)"  // TCP:668
    "TCP:6687clever-ctrace (TCP/6687)"  // TCP:6687
    "TCP:6688clever-tcpip (TCP/6688)"  // TCP:6688
    "TCP:6689tsa (TCP/6689)"  // TCP:6689
    "TCP:669meregister (TCP/669)"  // TCP:669
    "TCP:6690cleverdetect (TCP/6690)"  // TCP:6690
    "TCP:6697ircs-u (TCP/6697)"  // TCP:6697
    "TCP:67bootps (TCP/67)"  // TCP:67
    "TCP:670vacdsm-sws (TCP/670)"  // TCP:670
    "TCP:6701kti-icad-srvr (TCP/6701)"  // TCP:6701
    "TCP:6702e-design-net (TCP/6702)"  // TCP:6702
    "TCP:6703e-design-web (TCP/6703)"  // TCP:6703
    "TCP:671vacdsm-app (TCP/671)"  // TCP:671
    "TCP:6714ibprotocol (TCP/6714)"  // TCP:6714
    "TCP:6715fibotrader-com (TCP/6715)"  // TCP:6715
    "TCP:6716princity-agent (TCP/6716)"  // TCP:6716
    "TCP:672vpps-qua (TCP/672)"  // TCP:672
    "TCP:673cimplex (TCP/673)"  // TCP:673
    "TCP:674acap (TCP/674)"  // TCP:674
    "TCP:675dctp (TCP/675)"  // TCP:675
    "TCP:676vpps-via (TCP/676)"  // TCP:676
    "TCP:6767bmc-perf-agent (TCP/6767)"  // TCP:6767
    "TCP:6768bmc-perf-mgrd (TCP/6768)"  // TCP:6768
    "TCP:6769adi-gxp-srvprt (TCP/6769)"  // TCP:6769
    "TCP:677vpp (TCP/677)"  // TCP:677
    "TCP:6770plysrv-http (TCP/6770)"  // TCP:6770
    "TCP:6771plysrv-https (TCP/6771)"  // TCP:6771
    "TCP:6777ntz-tracker (TCP/6777)"  // TCP:6777
    "TCP:6778ntz-p2p-storage (TCP/6778)"  // TCP:6778
    "TCP:678ggf-ncp (TCP/678)"  // TCP:678
    "TCP:6785dgpf-exchg (TCP/6785)"  // TCP:6785
    "TCP:6786smc-jmx (TCP/6786)"  // TCP:6786
    "TCP:6787smc-admin (TCP/6787)"  // TCP:6787
    "TCP:6788smc-http (TCP/6788)"  // TCP:6788
    "TCP:6789radg (TCP/6789)"  // TCP:6789
    "TCP:679mrm (TCP/679)"  // TCP:679
    "TCP:6790hnmp (TCP/6790)"  // TCP:6790
    "TCP:6791hnm (TCP/6791)"  // TCP:6791
    "TCP:68bootpc (TCP/68)"  // TCP:68
    "TCP:680entrust-aaas (TCP/680)"  // TCP:680
    "TCP:6801acnet (TCP/6801)"  // TCP:6801
    "TCP:681entrust-aams (TCP/681)"  // TCP:681
    "TCP:6817pentbox-sim (TCP/6817)"  // TCP:6817
    "TCP:682xfr (TCP/682)"  // TCP:682
    "TCP:683corba-iiop (TCP/683)"  // TCP:683
    "TCP:6831ambit-lm (TCP/6831)"  // TCP:6831
    "TCP:684corba-iiop-ssl (TCP/684)"  // TCP:684
    "TCP:6841netmo-default (TCP/6841)"  // TCP:6841
    "TCP:6842netmo-http (TCP/6842)"  // TCP:6842
    "TCP:685mdc-portmapper (TCP/685)"  // TCP:685
    "TCP:6850iccrushmore (TCP/6850)"  // TCP:6850
    "TCP:686hcp-wismar (TCP/686)"  // TCP:686
    "TCP:6868acctopus-cc (TCP/6868)"  // TCP:6868
    "TCP:687asipregistry (TCP/687)"  // TCP:687
    "TCP:688realm-rusd (TCP/688)"  // TCP:688
    "TCP:6888muse (TCP/6888)"  // TCP:6888
    "TCP:689nmap (TCP/689)"  // TCP:689
    "TCP:69tftp (TCP/69)"  // TCP:69
    "TCP:690vatp (TCP/690)"  // TCP:690
    "TCP:6900rtimeviewer (TCP/6900)"  // TCP:6900
    "TCP:6901jetstream (TCP/6901)"  // TCP:6901
    "TCP:691msexch-routing (TCP/691)"  // TCP:691
    "TCP:692hyperwave-isp (TCP/692)"  // TCP:692
    "TCP:6924split-ping (TCP/6924)"  // TCP:6924
    "TCP:693connendp (TCP/693)"  // TCP:693
    "TCP:6935ethoscan (TCP/6935)"  // TCP:6935
    "TCP:6936xsmsvc (TCP/6936)"  // TCP:6936
    "TCP:694ha-cluster (TCP/694)"  // TCP:694
    "TCP:6946bioserver (TCP/6946)"  // TCP:6946
    "TCP:695ieee-mms-ssl (TCP/695)"  // TCP:695
    "TCP:6951otlp (TCP/6951)"  // TCP:6951
    "TCP:696rushd (TCP/696)"  // TCP:696
    "TCP:6961jmact3 (TCP/6961)"  // TCP:6961
    "TCP:6962jmevt2 (TCP/6962)"  // TCP:6962
    "TCP:6963swismgr1 (TCP/6963)"  // TCP:6963
    "TCP:6964swismgr2 (TCP/6964)"  // TCP:6964
    "TCP:6965swistrap (TCP/6965)"  // TCP:6965
    "TCP:6966swispol (TCP/6966)"  // TCP:6966
    "TCP:6969acmsoda (TCP/6969)"  // TCP:6969
    "TCP:697uuidgen (TCP/697)"  // TCP:697
    "TCP:6970conductor (TCP/6970)"  // TCP:6970
    "TCP:698olsr (TCP/698)"  // TCP:698
    "TCP:699accessnetwork (TCP/699)"  // TCP:699
    "TCP:6997mobilitysrv (TCP/6997)"  // TCP:6997
    "TCP:6998iatp-highpri (TCP/6998)"  // TCP:6998
    "TCP:6999iatp-normalpri (TCP/6999)"  // TCP:6999
    "TCP:7echo (TCP/7)"  // TCP:7
    "TCP:70gopher (TCP/70)"  // TCP:70
    "TCP:700epp (TCP/700)"  // TCP:700
    "TCP:7000cassandra-inter (TCP/7000)"  // TCP:7000
    "TCP:7001cassandra-interssl (TCP/7001)"  // TCP:7001
    "TCP:7002afs3-prserver (TCP/7002)"  // TCP:7002
    "TCP:7003afs3-vlserver (TCP/7003)"  // TCP:7003
    "TCP:7004afs3-kaserver (TCP/7004)"  // TCP:7004
    "TCP:7005afs3-volser (TCP/7005)"  // TCP:7005
    "TCP:7006afs3-errors (TCP/7006)"  // TCP:7006
    "TCP:7007afs3-bos (TCP/7007)"  // TCP:7007
    "TCP:7008afs3-update (TCP/7008)"  // TCP:7008
    "TCP:7009afs3-rmtsys (TCP/7009)"  // TCP:7009
    "TCP:701lmp (TCP/701)"  // TCP:701
    "TCP:7010ups-onlinet (TCP/7010)"  // TCP:7010
    "TCP:7011talon-disc (TCP/7011)"  // TCP:7011
    "TCP:7012talon-engine (TCP/7012)"  // TCP:7012
    "TCP:7013microtalon-dis (TCP/7013)"  // TCP:7013
    "TCP:7014microtalon-com (TCP/7014)"  // TCP:7014
    "TCP:7015talon-webserver (TCP/7015)"  // TCP:7015
    "TCP:7016spg (TCP/7016)"  // TCP:7016
    "TCP:7017grasp (TCP/7017)"  // TCP:7017
    "TCP:7018fisa-svc (TCP/7018)"  // TCP:7018
    "TCP:7019doceri-ctl (TCP/7019)"  // TCP:7019
    "TCP:702iris-beep (TCP/702)"  // TCP:702
    "TCP:7020dpserve (TCP/7020)"  // TCP:7020
    "TCP:7021dpserveadmin (TCP/7021)"  // TCP:7021
    "TCP:7022ctdp (TCP/7022)"  // TCP:7022
    "TCP:7023ct2nmcs (TCP/7023)"  // TCP:7023
    "TCP:7024vmsvc (TCP/7024)"  // TCP:7024
    "TCP:7025vmsvc-2 (TCP/7025)"  // TCP:7025
    "TCP:7026loreji-panel (TCP/7026)"  // TCP:7026
    "TCP:7030op-probe (TCP/7030)"  // TCP:7030
    "TCP:7031iposplanet (TCP/7031)"  // TCP:7031
    "TCP:704elcsd (TCP/704)"  // TCP:704
    "TCP:705agentx (TCP/705)"  // TCP:705
    "TCP:706silc (TCP/706)"  // TCP:706
    "TCP:707borland-dsj (TCP/707)"  // TCP:707
    "TCP:7070arcp (TCP/7070)"  // TCP:7070
    "TCP:7071iwg1 (TCP/7071)"  // TCP:7071
    "TCP:7072iba-cfg (TCP/7072)"  // TCP:7072
    "TCP:7073martalk (TCP/7073)"  // TCP:7073
    "TCP:7080empowerid (TCP/7080)"  // TCP:7080
    "TCP:709entrust-kmsh (TCP/709)"  // TCP:709
    "TCP:7099lazy-ptop (TCP/7099)"  // TCP:7099
    "TCP:71netrjs-1 (TCP/71)"  // TCP:71
    "TCP:710entrust-ash (TCP/710)"  // TCP:710
    "TCP:7100font-service (TCP/7100)"  // TCP:7100
    "TCP:7101elcn (TCP/7101)"  // TCP:7101
    "TCP:711cisco-tdp (TCP/711)"  // TCP:711
    "TCP:7117rothaga (TCP/7117)"  // TCP:7117
    "TCP:712tbrpf (TCP/712)"  // TCP:712
    "TCP:7121virprot-lm (TCP/7121)"  // TCP:7121
    "TCP:7123snif (TCP/7123)"  // TCP:7123
    "TCP:7128scenidm (TCP/7128)"  // TCP:7128
    "TCP:7129scenccs (TCP/7129)"  // TCP:7129
    "TCP:713iris-xpc (TCP/713)"  // TCP:713
    "TCP:714iris-xpcs (TCP/714)"  // TCP:714
    "TCP:715iris-lwz (TCP/715)"  // TCP:715
    "TCP:7161cabsm-comm (TCP/7161)"  // TCP:7161
    "TCP:7162caistoragemgr (TCP/7162)"  // TCP:7162
    "TCP:7163cacsambroker (TCP/7163)"  // TCP:7163
    "TCP:7164fsr (TCP/7164)"  // TCP:7164
    "TCP:7165doc-server (TCP/7165)"  // TCP:7165
    "TCP:7166aruba-server (TCP/7166)"  // TCP:7166
    "TCP:7167casrmagent (TCP/7167)"  // TCP:7167
    "TCP:7168cnckadserver (TCP/7168)"  // TCP:7168
    "TCP:7169ccag-pib (TCP/7169)"  // TCP:7169
    "TCP:7170nsrp (TCP/7170)"  // TCP:7170
    "TCP:7171drm-production (TCP/7171)"  // TCP:7171
    "TCP:7172metalbend (TCP/7172)"  // TCP:7172
    "TCP:7173zsecure (TCP/7173)"  // TCP:7173
    "TCP:7174clutild (TCP/7174)"  // TCP:7174
    "TCP:7199cassandra-jmx (TCP/7199)"  // TCP:7199
    "TCP:72netrjs-2 (TCP/72)"  // TCP:72
    "TCP:7200fodms (TCP/7200)"  // TCP:7200
    "TCP:7201dlip (TCP/7201)"  // TCP:7201
    "TCP:7202pon-ictp (TCP/7202)"  // TCP:7202
    "TCP:7215PS-Server (TCP/7215)"  // TCP:7215
    "TCP:7216PS-Capture-Pro (TCP/7216)"  // TCP:7216
    "TCP:7227ramp (TCP/7227)"  // TCP:7227
    "TCP:7228citrixupp (TCP/7228)"  // TCP:7228
    "TCP:7229citrixuppg (TCP/7229)"  // TCP:7229
    "TCP:7234asa-gateways (TCP/7234)"  // TCP:7234
    "TCP:7236display (TCP/7236)"  // TCP:7236
    "TCP:7237pads (TCP/7237)"  // TCP:7237
    "TCP:7244frc-hicp (TCP/7244)"  // TCP:7244
    "TCP:7262cnap (TCP/7262)"  // TCP:7262
    "TCP:7272watchme-7272 (TCP/7272)"  // TCP:7272
    "TCP:7273oma-rlp (TCP/7273)"  // TCP:7273
    "TCP:7274oma-rlp-s (TCP/7274)"  // TCP:7274
    "TCP:7275oma-ulp (TCP/7275)"  // TCP:7275
    "TCP:7276oma-ilp (TCP/7276)"  // TCP:7276
    "TCP:7277oma-ilp-s (TCP/7277)"  // TCP:7277
    "TCP:7278oma-dcdocbs (TCP/7278)"  // TCP:7278
    "TCP:7279ctxlic (TCP/7279)"  // TCP:7279
    "TCP:7280itactionserver1 (TCP/7280)"  // TCP:7280
    "TCP:7281itactionserver2 (TCP/7281)"  // TCP:7281
    "TCP:7282mzca-action (TCP/7282)"  // TCP:7282
    "TCP:7283genstat (TCP/7283)"  // TCP:7283
    "TCP:729netviewdm1 (TCP/729)"  // TCP:729
    "TCP:73netrjs-3 (TCP/73)"  // TCP:73
    "TCP:730netviewdm2 (TCP/730)"  // TCP:730
    "TCP:731netviewdm3 (TCP/731)"  // TCP:731
    "TCP:7365lcm-server (TCP/7365)"  // TCP:7365
    "TCP:7391mindfilesys (TCP/7391)"  // TCP:7391
    "TCP:7392mrssrendezvous (TCP/7392)"  // TCP:7392
    "TCP:7393nfoldman (TCP/7393)"  // TCP:7393
    "TCP:7394fse (TCP/7394)"  // TCP:7394
    "TCP:7395winqedit (TCP/7395)"  // TCP:7395
    "TCP:7397hexarc (TCP/7397)"  // TCP:7397
    "TCP:74netrjs-4 (TCP/74)"  // TCP:74
    "TCP:7400rtps-discovery (TCP/7400)"  // TCP:7400
    "TCP:7401rtps-dd-ut (TCP/7401)"  // TCP:7401
    "TCP:7402rtps-dd-mt (TCP/7402)"  // TCP:7402
    "TCP:741netgw (TCP/741)"  // TCP:741
    "TCP:7410ionixnetmon (TCP/7410)"  // TCP:7410
    "TCP:7411daqstream (TCP/7411)"  // TCP:7411
    "TCP:742netrcs (TCP/742)"  // TCP:742
    "TCP:7421mtportmon (TCP/7421)"  // TCP:7421
    "TCP:7426pmdmgr (TCP/7426)"  // TCP:7426
    "TCP:7427oveadmgr (TCP/7427)"  // TCP:7427
    "TCP:7428ovladmgr (TCP/7428)"  // TCP:7428
    "TCP:7429opi-sock (TCP/7429)"  // TCP:7429
    "TCP:7430xmpv7 (TCP/7430)"  // TCP:7430
    "TCP:7431pmd (TCP/7431)"  // TCP:7431
    "TCP:7437faximum (TCP/7437)"  // TCP:7437
    "TCP:744flexlm (TCP/744)"  // TCP:744
    "TCP:7443oracleas-https (TCP/7443)"  // TCP:7443
    "TCP:747fujitsu-dev (TCP/747)"  // TCP:747
    "TCP:7471sttunnel (TCP/7471)"  // TCP:7471
    "TCP:7473rise (TCP/7473)"  // TCP:7473
    "TCP:7474neo4j (TCP/7474)"  // TCP:7474
    "TCP:7478openit (TCP/7478)"  // TCP:7478
    "TCP:748ris-cm (TCP/748)"  // TCP:748
    "TCP:749kerberos-adm (TCP/749)"  // TCP:749
    "TCP:7491telops-lmd (TCP/7491)"  // TCP:7491
    "TCP:750rfile (TCP/750)"  // TCP:750
    "TCP:7500silhouette (TCP/7500)"  // TCP:7500
    "TCP:7501ovbus (TCP/7501)"  // TCP:7501
    "TCP:7508adcp (TCP/7508)"  // TCP:7508
    "TCP:7509acplt (TCP/7509)"  // TCP:7509
    "TCP:751pump (TCP/751)"  // TCP:751
    "TCP:7510ovhpas (TCP/7510)"  // TCP:7510
    "TCP:7511pafec-lm (TCP/7511)"  // TCP:7511
    "TCP:752qrh (TCP/752)"  // TCP:752
    "TCP:753rrh (TCP/753)"  // TCP:753
    "TCP:754tell (TCP/754)"  // TCP:754
    "TCP:7542saratoga (TCP/7542)"  // TCP:7542
    "TCP:7543atul (TCP/7543)"  // TCP:7543
    "TCP:7544nta-ds (TCP/7544)"  // TCP:7544
    "TCP:7545nta-us (TCP/7545)"  // TCP:7545
    "TCP:7546cfs (TCP/7546)"  // TCP:7546
    "TCP:7547cwmp (TCP/7547)"  // TCP:7547
    "TCP:7548tidp (TCP/7548)"  // TCP:7548
    "TCP:7549nls-tl (TCP/7549)"  // TCP:7549
    "TCP:7551controlone-con (TCP/7551)"  // TCP:7551
    "TCP:7560sncp (TCP/7560)"  // TCP:7560
    "TCP:7563cfw (TCP/7563)"  // TCP:7563
    "TCP:7566vsi-omega (TCP/7566)"  // TCP:7566
    "TCP:7569dell-eql-asm (TCP/7569)"  // TCP:7569
    "TCP:7570aries-kfinder (TCP/7570)"  // TCP:7570
    "TCP:7574coherence (TCP/7574)"  // TCP:7574
    "TCP:7575wtmi-panel (TCP/7575)"  // TCP:7575
    "TCP:758nlogin (TCP/758)"  // TCP:758
    "TCP:7588sun-lm (TCP/7588)"  // TCP:7588
    "TCP:759con (TCP/759)"  // TCP:759
    "TCP:76deos (TCP/76)"  // TCP:76
    "TCP:760ns (TCP/760)"  // TCP:760
    "TCP:7606mipi-debug (TCP/7606)"  // TCP:7606
    "TCP:761rxe (TCP/761)"  // TCP:761
    "TCP:762quotad (TCP/762)"  // TCP:762
    "TCP:7624indi (TCP/7624)"  // TCP:7624
    "TCP:7626simco (TCP/7626)"  // TCP:7626
    "TCP:7627soap-http (TCP/7627)"  // TCP:7627
    "TCP:7628zen-pawn (TCP/7628)"  // TCP:7628
    "TCP:7629xdas (TCP/7629)"  // TCP:7629
    "TCP:763cycleserv (TCP/763)"  // TCP:763
    "TCP:7630hawk (TCP/7630)"  // TCP:7630
    "TCP:7631tesla-sys-msg (TCP/7631)"  // TCP:7631
    "TCP:7633pmdfmgt (TCP/7633)"  // TCP:7633
    "TCP:764omserv (TCP/764)"  // TCP:764
    "TCP:7648cuseeme (TCP/7648)"  // TCP:7648
    "TCP:765webster (TCP/765)"  // TCP:765
    "TCP:7663rome (TCP/7663)"  // TCP:7663
    "TCP:7668authoritygate (TCP/7668)"  // TCP:7668
    "TCP:767phonebook (TCP/767)"  // TCP:767
    "TCP:7672imqstomp (TCP/7672)"  // TCP:7672
    "TCP:7673imqstomps (TCP/7673)"  // TCP:7673
    "TCP:7674imqtunnels (TCP/7674)"  // TCP:7674
    "TCP:7675imqtunnel (TCP/7675)"  // TCP:7675
    "TCP:7676imqbrokerd (TCP/7676)"  // TCP:7676
    "TCP:7677sun-user-https (TCP/7677)"  // TCP:7677
    "TCP:7680ms-do (TCP/7680)"  // TCP:7680
    "TCP:7683dmt (TCP/7683)"  // TCP:7683
    "TCP:7687bolt (TCP/7687)"  // TCP:7687
    "TCP:7689collaber (TCP/7689)"  // TCP:7689
    "TCP:769vid (TCP/769)"  // TCP:769
    "TCP:7690sovd (TCP/7690)"  // TCP:7690
    "TCP:7697klio (TCP/7697)"  // TCP:7697
    "TCP:770cadlock (TCP/770)"  // TCP:770
    "TCP:7700em7-secom (TCP/7700)"  // TCP:7700
    "TCP:7707sync-em7 (TCP/7707)"  // TCP:7707
    "TCP:7708scinet (TCP/7708)"  // TCP:7708
    "TCP:771rtip (TCP/771)"  // TCP:771
    "TCP:772cycleserv2 (TCP/772)"  // TCP:772
    "TCP:7720medimageportal (TCP/7720)"  // TCP:7720
    "TCP:7724nsdeepfreezectl (TCP/7724)"  // TCP:7724
    "TCP:7725nitrogen (TCP/7725)"  // TCP:7725
    "TCP:7726freezexservice (TCP/7726)"  // TCP:7726
    "TCP:7727trident-data (TCP/7727)"  // TCP:7727
    "TCP:7728osvr (TCP/7728)"  // TCP:7728
    "TCP:773submit (TCP/773)"  // TCP:773
    "TCP:7734smip (TCP/7734)"  // TCP:7734
    "TCP:7738aiagent (TCP/7738)"  // TCP:7738
    "TCP:774rpasswd (TCP/774)"  // TCP:774
    "TCP:7741scriptview (TCP/7741)"  // TCP:7741
    "TCP:7742msss (TCP/7742)"  // TCP:7742
    "TCP:7743sstp-1 (TCP/7743)"  // TCP:7743
    "TCP:7744raqmon-pdu (TCP/7744)"  // TCP:7744
    "TCP:7747prgp (TCP/7747)"  // TCP:7747
    "TCP:775entomb (TCP/775)"  // TCP:775
    "TCP:776wpages (TCP/776)"  // TCP:776
    "TCP:777multiling-http (TCP/777)"  // TCP:777
    "TCP:7775inetfs (TCP/7775)"  // TCP:7775
    "TCP:7777ichat-filexfer-proxy (TCP/7777)"  // TCP:7777
    "TCP:7778interwise (TCP/7778)"  // TCP:7778
    "TCP:7779vstat (TCP/7779)"  // TCP:7779
    "TCP:7781accu-lmgr (TCP/7781)"  // TCP:7781
    "TCP:7786minivend (TCP/7786)"  // TCP:7786
    "TCP:7787popup-reminders (TCP/7787)"  // TCP:7787
    "TCP:7789office-tools (TCP/7789)"  // TCP:7789
    "TCP:7794q3ade (TCP/7794)"  // TCP:7794
    "TCP:7797pnet-conn (TCP/7797)"  // TCP:7797
    "TCP:7798pnet-enc (TCP/7798)"  // TCP:7798
    "TCP:7799altbsdp (TCP/7799)"  // TCP:7799
    "TCP:78vettcp (TCP/78)"  // TCP:78
    "TCP:780wpgs (TCP/780)"  // TCP:780
    "TCP:7800asr (TCP/7800)"  // TCP:7800
    "TCP:7801ssp-client (TCP/7801)"  // TCP:7801
    "TCP:7810rbt-wanopt (TCP/7810)"  // TCP:7810
    "TCP:7845apc-7845 (TCP/7845)"  // TCP:7845
    "TCP:7846apc-7846 (TCP/7846)"  // TCP:7846
    "TCP:7847csoauth (TCP/7847)"  // TCP:7847
    "TCP:7869mobileanalyzer (TCP/7869)"  // TCP:7869
    "TCP:7870rbt-smc (TCP/7870)"  // TCP:7870
    "TCP:7871mdm (TCP/7871)"  // TCP:7871
    "TCP:7878owms (TCP/7878)"  // TCP:7878
    "TCP:7880pss (TCP/7880)"  // TCP:7880
    "TCP:7887ubroker (TCP/7887)"  // TCP:7887
    "TCP:79finger (TCP/79)"  // TCP:79
    "TCP:7900mevent (TCP/7900)"  // TCP:7900
    "TCP:7901tnos-sp (TCP/7901)"  // TCP:7901
    "TCP:7902tnos-dp (TCP/7902)"  // TCP:7902
    "TCP:7903tnos-dps (TCP/7903)"  // TCP:7903
    "TCP:7913qo-secure (TCP/7913)"  // TCP:7913
    "TCP:7932t2-drm (TCP/7932)"  // TCP:7932
    "TCP:7933t2-brm (TCP/7933)"  // TCP:7933
    "TCP:7962generalsync (TCP/7962)"  // TCP:7962
    "TCP:7967supercell (TCP/7967)"  // TCP:7967
    "TCP:7979micromuse-ncps (TCP/7979)"  // TCP:7979
    "TCP:7980quest-vista (TCP/7980)"  // TCP:7980
    "TCP:7981sossd-collect (TCP/7981)"  // TCP:7981
    "TCP:7982sossd-agent (TCP/7982)"  // TCP:7982
    "TCP:7997pushns (TCP/7997)"  // TCP:7997
    "TCP:7999irdmi2 (TCP/7999)"  // TCP:7999
    "TCP:80http (TCP/80)"  // TCP:80
    "TCP:800mdbs-daemon (TCP/800)"  // TCP:800
    "TCP:8000irdmi (TCP/8000)"  // TCP:8000
    "TCP:8001vcom-tunnel (TCP/8001)"  // TCP:8001
    "TCP:8002teradataordbms (TCP/8002)"  // TCP:8002
    "TCP:8003mcreport (TCP/8003)"  // TCP:8003
    "TCP:8004p2pevolvenet (TCP/8004)"  // TCP:8004
    "TCP:8005mxi (TCP/8005)"  // TCP:8005
    "TCP:8006wpl-analytics (TCP/8006)"  // TCP:8006
    "TCP:8007warppipe (TCP/8007)"  // TCP:8007
    "TCP:8008http-alt (TCP/8008)"  // TCP:8008
    "TCP:8009nvme-disc (TCP/8009)"  // TCP:8009
    "TCP:801device (TCP/801)"  // TCP:801
    "TCP:8015cfg-cloud (TCP/8015)"  // TCP:8015
    "TCP:8016ads-s (TCP/8016)"  // TCP:8016
    "TCP:8019qbdb (TCP/8019)"  // TCP:8019
    "TCP:802mbap-s (TCP/802)"  // TCP:802
    "TCP:8020intu-ec-svcdisc (TCP/8020)"  // TCP:8020
    "TCP:8021intu-ec-client (TCP/8021)"  // TCP:8021
    "TCP:8022oa-system (TCP/8022)"  // TCP:8022
    "TCP:8023arca-api (TCP/8023)"  // TCP:8023
    "TCP:8025ca-audit-da (TCP/8025)"  // TCP:8025
    "TCP:8026ca-audit-ds (TCP/8026)"  // TCP:8026
    "TCP:8027papachi-p2p-srv (TCP/8027)"  // TCP:8027
    "TCP:8032pro-ed (TCP/8032)"  // TCP:8032
    "TCP:8033mindprint (TCP/8033)"  // TCP:8033
    "TCP:8034vantronix-mgmt (TCP/8034)"  // TCP:8034
    "TCP:8040ampify (TCP/8040)"  // TCP:8040
    "TCP:8041enguity-xccetp (TCP/8041)"  // TCP:8041
    "TCP:8042fs-agent (TCP/8042)"  // TCP:8042
    "TCP:8043fs-server (TCP/8043)"  // TCP:8043
    "TCP:8044fs-mgmt (TCP/8044)"  // TCP:8044
    "TCP:8051rocrail (TCP/8051)"  // TCP:8051
    "TCP:8052senomix01 (TCP/8052)"  // TCP:8052
    "TCP:8053senomix02 (TCP/8053)"  // TCP:8053
    "TCP:8054senomix03 (TCP/8054)"  // TCP:8054
    "TCP:8055senomix04 (TCP/8055)"  // TCP:8055
    "TCP:8056senomix05 (TCP/8056)"  // TCP:8056
    "TCP:8057senomix06 (TCP/8057)"  // TCP:8057
    "TCP:8058senomix07 (TCP/8058)"  // TCP:8058
    "TCP:8059senomix08 (TCP/8059)"  // TCP:8059
    "TCP:8061nikatron-dev (TCP/8061)"  // TCP:8061
    "TCP:8066toad-bi-appsrvr (TCP/8066)"  // TCP:8066
    "TCP:8067infi-async (TCP/8067)"  // TCP:8067
    "TCP:8070ucs-isc (TCP/8070)"  // TCP:8070
    "TCP:8074gadugadu (TCP/8074)"  // TCP:8074
    "TCP:8080http-alt (TCP/8080)"  // TCP:8080
    "TCP:8081http-alt (TCP/8081)"  // TCP:8081
    "TCP:8082us-cli (TCP/8082)"  // TCP:8082
    "TCP:8083us-srv (TCP/8083)"  // TCP:8083
    "TCP:8084websnp (TCP/8084)"  // TCP:8084
    "TCP:8085hbase-rest-info (TCP/8085)"  // TCP:8085
    "TCP:8086influxdb-http (TCP/8086)"  // TCP:8086
    "TCP:8087simplifymedia (TCP/8087)"  // TCP:8087
    "TCP:8088influxdb-rpc (TCP/8088)"  // TCP:8088
    "TCP:8090opsmessaging (TCP/8090)"  // TCP:8090
    "TCP:8091couchbase-admin (TCP/8091)"  // TCP:8091
    "TCP:8092couchbase-api (TCP/8092)"  // TCP:8092
    "TCP:8097sac (TCP/8097)"  // TCP:8097
    "TCP:81http-alt (TCP/81)"  // TCP:81
    "TCP:810fcp-udp (TCP/810)"  // TCP:810
    "TCP:8100xprint-server (TCP/8100)"  // TCP:8100
    "TCP:8101ldoms-migr (TCP/8101)"  // TCP:8101
    "TCP:8102kz-migr (TCP/8102)"  // TCP:8102
    "TCP:8115mtl8000-matrix (TCP/8115)"  // TCP:8115
    "TCP:8116cp-cluster (TCP/8116)"  // TCP:8116
    "TCP:8117purityrpc (TCP/8117)"  // TCP:8117
    "TCP:8118privoxy (TCP/8118)"  // TCP:8118
    "TCP:8121apollo-data (TCP/8121)"  // TCP:8121
    "TCP:8122apollo-admin (TCP/8122)"  // TCP:8122
    "TCP:8128paycash-online (TCP/8128)"  // TCP:8128
    "TCP:8129paycash-wbp (TCP/8129)"  // TCP:8129
    "TCP:8130indigo-vrmi (TCP/8130)"  // TCP:8130
    "TCP:8131indigo-vbcp (TCP/8131)"  // TCP:8131
    "TCP:8132dbabble (TCP/8132)"  // TCP:8132
    "TCP:8140puppet (TCP/8140)"  // TCP:8140
    "TCP:8148isdd (TCP/8148)"  // TCP:8148
    "TCP:8153quantastor (TCP/8153)"  // TCP:8153
    "TCP:8160patrol (TCP/8160)"  // TCP:8160
    "TCP:8161patrol-snmp (TCP/8161)"  // TCP:8161
    "TCP:8162lpar2rrd (TCP/8162)"  // TCP:8162
    "TCP:8181intermapper (TCP/8181)"  // TCP:8181
    "TCP:8182vmware-fdm (TCP/8182)"  // TCP:8182
    "TCP:8183proremote (TCP/8183)"  // TCP:8183
    "TCP:8184itach (TCP/8184)"  // TCP:8184
    "TCP:8190gcp-rphy (TCP/8190)"  // TCP:8190
    "TCP:8191limnerpressure (TCP/8191)"  // TCP:8191
    "TCP:8192spytechphone (TCP/8192)"  // TCP:8192
    "TCP:8194blp1 (TCP/8194)"  // TCP:8194
    "TCP:8195blp2 (TCP/8195)"  // TCP:8195
    "TCP:8199vvr-data (TCP/8199)"  // TCP:8199
    "TCP:82xfer (TCP/82)"  // TCP:82
    "TCP:8200trivnet1 (TCP/8200)"  // TCP:8200
    "TCP:8201trivnet2 (TCP/8201)"  // TCP:8201
    "TCP:8204lm-perfworks (TCP/8204)"  // TCP:8204
    "TCP:8205lm-instmgr (TCP/8205)"  // TCP:8205
    "TCP:8206lm-dta (TCP/8206)"  // TCP:8206
    "TCP:8207lm-sserver (TCP/8207)"  // TCP:8207
    "TCP:8208lm-webwatcher (TCP/8208)"  // TCP:8208
    "TCP:8230rexecj (TCP/8230)"  // TCP:8230
    "TCP:8243synapse-nhttps (TCP/8243)"  // TCP:8243
    "TCP:8270robot-remote (TCP/8270)"  // TCP:8270
    "TCP:8276ms-mcc (TCP/8276)"  // TCP:8276
    "TCP:828itm-mcell-s (TCP/828)"  // TCP:828
    "TCP:8280synapse-nhttp (TCP/8280)"  // TCP:8280
    "TCP:8282libelle (TCP/8282)"  // TCP:8282
    "TCP:829pkix-3-ca-ra (TCP/829)"  // TCP:829
    "TCP:8292blp3 (TCP/8292)"  // TCP:8292
    "TCP:8293hiperscan-id (TCP/8293)"  // TCP:8293
    "TCP:8294blp4 (TCP/8294)"  // TCP:8294
    "TCP:83mit-ml-dev (TCP/83)"  // TCP:83
    "TCP:830netconf-ssh (TCP/830)"  // TCP:830
    "TCP:8300tmi (TCP/8300)"  // TCP:8300
    "TCP:8301amberon (TCP/8301)"  // TCP:8301
    "TCP:831netconf-beep (TCP/831)"  // TCP:831
    "TCP:8313hub-open-net (TCP/8313)"  // TCP:8313
    "TCP:832netconfsoaphttp (TCP/832)"  // TCP:832
    "TCP:8320tnp-discover (TCP/8320)"  // TCP:8320
    "TCP:8321tnp (TCP/8321)"  // TCP:8321
    "TCP:8322garmin-marine (TCP/8322)"  // TCP:8322
    "TCP:833netconfsoapbeep (TCP/833)"  // TCP:833
    "TCP:8351server-find (TCP/8351)"  // TCP:8351
    "TCP:8376cruise-enum (TCP/8376)"  // TCP:8376
    "TCP:8377cruise-swroute (TCP/8377)"  // TCP:8377
    "TCP:8378cruise-config (TCP/8378)"  // TCP:8378
    "TCP:8379cruise-diags (TCP/8379)"  // TCP:8379
    "TCP:8380cruise-update (TCP/8380)"  // TCP:8380
    "TCP:8383m2mservices (TCP/8383)"  // TCP:8383
    "TCP:84ctf (TCP/84)"  // TCP:84
    "TCP:8400cvd (TCP/8400)"  // TCP:8400
    "TCP:8401sabarsd (TCP/8401)"  // TCP:8401
    "TCP:8402abarsd (TCP/8402)"  // TCP:8402
    "TCP:8403admind (TCP/8403)"  // TCP:8403
    "TCP:8404svcloud (TCP/8404)"  // TCP:8404
    "TCP:8405svbackup (TCP/8405)"  // TCP:8405
    "TCP:8415dlpx-sp (TCP/8415)"  // TCP:8415
    "TCP:8416espeech (TCP/8416)"  // TCP:8416
    "TCP:8417espeech-rtp (TCP/8417)"  // TCP:8417
    "TCP:8423aritts (TCP/8423)"  // TCP:8423
    "TCP:8432pgbackrest (TCP/8432)"  // TCP:8432
    "TCP:8442cybro-a-bus (TCP/8442)"  // TCP:8442
    "TCP:8443pcsync-https (TCP/8443)"  // TCP:8443
    "TCP:8444pcsync-http (TCP/8444)"  // TCP:8444
    "TCP:8445copy (TCP/8445)"  // TCP:8445
    "TCP:8448matrix-fed (TCP/8448)"  // TCP:8448
    "TCP:8450npmp (TCP/8450)"  // TCP:8450
    "TCP:8457nexentamv (TCP/8457)"  // TCP:8457
    "TCP:847dhcp-failover2 (TCP/847)"  // TCP:847
    "TCP:8470cisco-avp (TCP/8470)"  // TCP:8470
    "TCP:8471pim-port (TCP/8471)"  // TCP:8471
    "TCP:8472otv (TCP/8472)"  // TCP:8472
    "TCP:8473vp2p (TCP/8473)"  // TCP:8473
    "TCP:8474noteshare (TCP/8474)"  // TCP:8474
    "TCP:848gdoi (TCP/848)"  // TCP:848
    "TCP:85mit-ml-dev (TCP/85)"  // TCP:85
    "TCP:8500fmtp (TCP/8500)"  // TCP:8500
    "TCP:8501cmtp-mgt (TCP/8501)"  // TCP:8501
    "TCP:8502ftnmtp (TCP/8502)"  // TCP:8502
    "TCP:853domain-s (TCP/853)"  // TCP:853
    "TCP:854dlep (TCP/854)"  // TCP:854
    "TCP:8554rtsp-alt (TCP/8554)"  // TCP:8554
    "TCP:8555d-fence (TCP/8555)"  // TCP:8555
    "TCP:8567dof-tunnel (TCP/8567)"  // TCP:8567
    "TCP:86mfcobol (TCP/86)"  // TCP:86
    "TCP:860iscsi (TCP/860)"  // TCP:860
    "TCP:8600asterix (TCP/8600)"  // TCP:8600
    "TCP:861owamp-control (TCP/861)"  // TCP:861
    "TCP:8610canon-mfnp (TCP/8610)"  // TCP:8610
    "TCP:8611canon-bjnp1 (TCP/8611)"  // TCP:8611
    "TCP:8612canon-bjnp2 (TCP/8612)"  // TCP:8612
    "TCP:8613canon-bjnp3 (TCP/8613)"  // TCP:8613
    "TCP:8614canon-bjnp4 (TCP/8614)"  // TCP:8614
    "TCP:8615imink (TCP/8615)"  // TCP:8615
    "TCP:862twamp-control (TCP/862)"  // TCP:862
    "TCP:8665monetra (TCP/8665)"  // TCP:8665
    "TCP:8666monetra-admin (TCP/8666)"  // TCP:8666
    "TCP:8668spartan (TCP/8668)"  // TCP:8668
    "TCP:8675msi-cps-rm (TCP/8675)"  // TCP:8675
    "TCP:8686sun-as-jmxrmi (TCP/8686)"  // TCP:8686
    "TCP:8688openremote-ctrl (TCP/8688)"  // TCP:8688
    "TCP:8699vnyx (TCP/8699)"  // TCP:8699
    "TCP:8710semi-grpc (TCP/8710)"  // TCP:8710
    "TCP:8711nvc (TCP/8711)"  // TCP:8711
    "TCP:873rsync (TCP/873)"  // TCP:873
    "TCP:8733ibus (TCP/8733)"  // TCP:8733
    "TCP:8750dey-keyneg (TCP/8750)"  // TCP:8750
    "TCP:8763mc-appserver (TCP/8763)"  // TCP:8763
    "TCP:8764openqueue (TCP/8764)"  // TCP:8764
    "TCP:8765ultraseek-http (TCP/8765)"  // TCP:8765
    "TCP:8766amcs (TCP/8766)"  // TCP:8766
    "TCP:8767core-of-source (TCP/8767)"  // TCP:8767
    "TCP:8768sandpolis (TCP/8768)"  // TCP:8768
    "TCP:8769oktaauthenticat (TCP/8769)"  // TCP:8769
    "TCP:8770dpap (TCP/8770)"  // TCP:8770
    "TCP:8778uec (TCP/8778)"  // TCP:8778
    "TCP:8786msgclnt (TCP/8786)"  // TCP:8786
    "TCP:8787msgsrvr (TCP/8787)"  // TCP:8787
    "TCP:8793acd-pm (TCP/8793)"  // TCP:8793
    "TCP:88kerberos (TCP/88)"  // TCP:88
    "TCP:8800sunwebadmin (TCP/8800)"  // TCP:8800
    "TCP:8801zoom (TCP/8801)"  // TCP:8801
    "TCP:8802zoom (TCP/8802)"  // TCP:8802
    "TCP:8804truecm (TCP/8804)"  // TCP:8804
    "TCP:8843apple-addrbook (TCP/8843)"  // TCP:8843
    "TCP:886iclcnet-locate (TCP/886)"  // TCP:886
    "TCP:887iclcnet-svinfo (TCP/887)"  // TCP:887
    "TCP:8873dxspider (TCP/8873)"  // TCP:8873
    "TCP:888cddbp (TCP/888)"  // TCP:888
    "TCP:8880cddbp-alt (TCP/8880)"  // TCP:8880
    "TCP:8881galaxy4d (TCP/8881)"  // TCP:8881
    "TCP:8883secure-mqtt (TCP/8883)"  // TCP:8883
    "TCP:8888chronograf (TCP/8888)"  // TCP:8888
    "TCP:8889ddi-tcp-2 (TCP/8889)"  // TCP:8889
    "TCP:8890ddi-tcp-3 (TCP/8890)"  // TCP:8890
    "TCP:8891ddi-tcp-4 (TCP/8891)"  // TCP:8891
    "TCP:8892ddi-tcp-5 (TCP/8892)"  // TCP:8892
    "TCP:8893ddi-tcp-6 (TCP/8893)"  // TCP:8893
    "TCP:8894ddi-tcp-7 (TCP/8894)"  // TCP:8894
    "TCP:8899ospf-lite (TCP/8899)"  // TCP:8899
    "TCP:89su-mit-tg (TCP/89)"  // TCP:89
    "TCP:8900jmb-cds1 (TCP/8900)"  // TCP:8900
    "TCP:8901jmb-cds2 (TCP/8901)"  // TCP:8901
    "TCP:8908dpp (TCP/8908)"  // TCP:8908
    "TCP:8910manyone-http (TCP/8910)"  // TCP:8910
    "TCP:8911manyone-xml (TCP/8911)"  // TCP:8911
    "TCP:8912wcbackup (TCP/8912)"  // TCP:8912
    "TCP:8913dragonfly (TCP/8913)"  // TCP:8913
    "TCP:8937twds (TCP/8937)"  // TCP:8937
    "TCP:8953ub-dns-control (TCP/8953)"  // TCP:8953
    "TCP:8954cumulus-admin (TCP/8954)"  // TCP:8954
    "TCP:8980nod-provider (TCP/8980)"  // TCP:8980
    "TCP:8989sunwebadmins (TCP/8989)"  // TCP:8989
    "TCP:8990http-wmap (TCP/8990)"  // TCP:8990
    "TCP:8991https-wmap (TCP/8991)"  // TCP:8991
    "TCP:8997oracle-ms-ens (TCP/8997)"  // TCP:8997
    "TCP:8998canto-roboflow (TCP/8998)"  // TCP:8998
    "TCP:8999bctp (TCP/8999)"  // TCP:8999
    "TCP:9discard (TCP/9)"  // TCP:9
    "TCP:90dnsix (TCP/90)"  // TCP:90
    "TCP:900omginitialrefs (TCP/900)"  // TCP:900
    "TCP:9000kafka-manager (TCP/9000)"  // TCP:9000
    "TCP:9001etlservicemgr (TCP/9001)"  // TCP:9001
    "TCP:9002dynamid (TCP/9002)"  // TCP:9002
    "TCP:9005golem (TCP/9005)"  // TCP:9005
    "TCP:9008ogs-server (TCP/9008)"  // TCP:9008
    "TCP:9009pichat (TCP/9009)"  // TCP:9009
    "TCP:901smpnameres (TCP/901)"  // TCP:901
    "TCP:9010sdr (TCP/9010)"  // TCP:9010
    "TCP:902ideafarm-door (TCP/902)"  // TCP:902
    "TCP:9020tambora (TCP/9020)"  // TCP:9020
    "TCP:9021panagolin-ident (TCP/9021)"  // TCP:9021
    "TCP:9022paragent (TCP/9022)"  // TCP:9022
    "TCP:9023swa-1 (TCP/9023)"  // TCP:9023
    "TCP:9024swa-2 (TCP/9024)"  // TCP:9024
    "TCP:9025swa-3 (TCP/9025)"  // TCP:9025
    "TCP:9026swa-4 (TCP/9026)"  // TCP:9026
    "TCP:903ideafarm-panic (TCP/903)"  // TCP:903
    "TCP:9042cassandra-client (TCP/9042)"  // TCP:9042
    "TCP:9050versiera (TCP/9050)"  // TCP:9050
    "TCP:9051fio-cmgmt (TCP/9051)"  // TCP:9051
    "TCP:9060cardweb-io (TCP/9060)"  // TCP:9060
    "TCP:9080glrpc (TCP/9080)"  // TCP:9080
    "TCP:9083emc-pp-mgmtsvc (TCP/9083)"  // TCP:9083
    "TCP:9084aurora (TCP/9084)"  // TCP:9084
    "TCP:9085ibm-rsyscon (TCP/9085)"  // TCP:9085
    "TCP:9086net2display (TCP/9086)"  // TCP:9086
    "TCP:9087classic (TCP/9087)"  // TCP:9087
    "TCP:9088sqlexec (TCP/9088)"  // TCP:9088
    "TCP:9089sqlexec-ssl (TCP/9089)"  // TCP:9089
    "TCP:9090hbase-thrift (TCP/9090)"  // TCP:9090
    "TCP:9091xmltec-xmlmail (TCP/9091)"  // TCP:9091
    "TCP:9092kafka (TCP/9092)"  // TCP:9092
    "TCP:9093copycat (TCP/9093)"  // TCP:9093
    "TCP:9095hbase-thrift-info (TCP/9095)"  // TCP:9095
    "TCP:91mit-dov (TCP/91)"  // TCP:91
    "TCP:910kink (TCP/910)"  // TCP:910
    "TCP:9100pdl-datastream (TCP/9100)"  // TCP:9100
    "TCP:9101bacula-dir (TCP/9101)"  // TCP:9101
    "TCP:9102bacula-fd (TCP/9102)"  // TCP:9102
    "TCP:9103bacula-sd (TCP/9103)"  // TCP:9103
    "TCP:9104peerwire (TCP/9104)"  // TCP:9104
    "TCP:9105xadmin (TCP/9105)"  // TCP:9105
    "TCP:9106astergate (TCP/9106)"  // TCP:9106
    "TCP:9107astergatefax (TCP/9107)"  // TCP:9107
    "TCP:911xact-backup (TCP/911)"  // TCP:911
    "TCP:9111hexxorecore (TCP/9111)"  // TCP:9111
    "TCP:9119mxit (TCP/9119)"  // TCP:9119
    "TCP:912apex-mesh (TCP/912)"  // TCP:912
    "TCP:9122grcmp (TCP/9122)"  // TCP:9122
    "TCP:9123grcp (TCP/9123)"  // TCP:9123
    "TCP:913apex-edge (TCP/913)"  // TCP:913
    "TCP:9131dddp (TCP/9131)"  // TCP:9131
    "TCP:9160cassandra-thrift (TCP/9160)"  // TCP:9160
    "TCP:9161apani2 (TCP/9161)"  // TCP:9161
    "TCP:9162apani3 (TCP/9162)"  // TCP:9162
    "TCP:9163apani4 (TCP/9163)"  // TCP:9163
    "TCP:9164apani5 (TCP/9164)"  // TCP:9164
    "TCP:9183sirius-agent (TCP/9183)"  // TCP:9183
    "TCP:9191sun-as-jpda (TCP/9191)"  // TCP:9191
    "TCP:92npp (TCP/92)"  // TCP:92
    "TCP:9200elasticsearch (TCP/9200)"  // TCP:9200
    "TCP:9201wap-wsp-wtp (TCP/9201)"  // TCP:9201
    "TCP:9202wap-wsp-s (TCP/9202)"  // TCP:9202
    "TCP:9203wap-wsp-wtp-s (TCP/9203)"  // TCP:9203
    "TCP:9204wap-vcard (TCP/9204)"  // TCP:9204
    "TCP:9205wap-vcal (TCP/9205)"  // TCP:9205
    "TCP:9206wap-vcard-s (TCP/9206)"  // TCP:9206
    "TCP:9207wap-vcal-s (TCP/9207)"  // TCP:9207
    "TCP:9208rjcdb-vcards (TCP/9208)"  // TCP:9208
    "TCP:9209almobile-system (TCP/9209)"  // TCP:9209
    "TCP:9210oma-mlp (TCP/9210)"  // TCP:9210
    "TCP:9211oma-mlp-s (TCP/9211)"  // TCP:9211
    "TCP:9212serverviewdbms (TCP/9212)"  // TCP:9212
    "TCP:9213serverstart (TCP/9213)"  // TCP:9213
    "TCP:9214ipdcesgbs (TCP/9214)"  // TCP:9214
    "TCP:9215insis (TCP/9215)"  // TCP:9215
    "TCP:9216acme (TCP/9216)"  // TCP:9216
    "TCP:9217fsc-port (TCP/9217)"  // TCP:9217
    "TCP:9222teamcoherence (TCP/9222)"  // TCP:9222
    "TCP:9255mon (TCP/9255)"  // TCP:9255
    "TCP:9278pegasus (TCP/9278)"  // TCP:9278
    "TCP:9279pegasus-ctl (TCP/9279)"  // TCP:9279
    "TCP:9280pgps (TCP/9280)"  // TCP:9280
    "TCP:9281swtp-port1 (TCP/9281)"  // TCP:9281
    "TCP:9282swtp-port2 (TCP/9282)"  // TCP:9282
    "TCP:9283callwaveiam (TCP/9283)"  // TCP:9283
    "TCP:9284visd (TCP/9284)"  // TCP:9284
    "TCP:9285n2h2server (TCP/9285)"  // TCP:9285
    "TCP:9287cumulus (TCP/9287)"  // TCP:9287
    "TCP:9292armtechdaemon (TCP/9292)"  // TCP:9292
    "TCP:9293storview (TCP/9293)"  // TCP:9293
    "TCP:9294armcenterhttp (TCP/9294)"  // TCP:9294
    "TCP:9295armcenterhttps (TCP/9295)"  // TCP:9295
    "TCP:93dcp (TCP/93)"  // TCP:93
    "TCP:9300es-transport (TCP/9300)"  // TCP:9300
    "TCP:9306sphinxql (TCP/9306)"  // TCP:9306
    "TCP:9310sapms (TCP/9310)"  // TCP:9310
    "TCP:9312sphinxapi (TCP/9312)"  // TCP:9312
    "TCP:9318secure-ts (TCP/9318)"  // TCP:9318
    "TCP:9321guibase (TCP/9321)"  // TCP:9321
    "TCP:9339gnmi-gnoi (TCP/9339)"  // TCP:9339
    "TCP:9340gribi (TCP/9340)"  // TCP:9340
    "TCP:9343mpidcmgr (TCP/9343)"  // TCP:9343
    "TCP:9344mphlpdmc (TCP/9344)"  // TCP:9344
    "TCP:9345rancher (TCP/9345)"  // TCP:9345
    "TCP:9346ctechlicensing (TCP/9346)"  // TCP:9346
    "TCP:9374fjdmimgr (TCP/9374)"  // TCP:9374
    "TCP:9380boxp (TCP/9380)"  // TCP:9380
    "TCP:9387d2dconfig (TCP/9387)"  // TCP:9387
    "TCP:9388d2ddatatrans (TCP/9388)"  // TCP:9388
    "TCP:9389adws (TCP/9389)"  // TCP:9389
    "TCP:9390otp (TCP/9390)"  // TCP:9390
    "TCP:9396fjinvmgr (TCP/9396)"  // TCP:9396
    "TCP:9397mpidcagt (TCP/9397)"  // TCP:9397
    "TCP:94objcall (TCP/94)"  // TCP:94
    "TCP:9400sec-t4net-srv (TCP/9400)"  // TCP:9400
    "TCP:9401sec-t4net-clt (TCP/9401)"  // TCP:9401
    "TCP:9402sec-pc2fax-srv (TCP/9402)"  // TCP:9402
    "TCP:9418git (TCP/9418)"  // TCP:9418
    "TCP:9443tungsten-https (TCP/9443)"  // TCP:9443
    "TCP:9444wso2esb-console (TCP/9444)"  // TCP:9444
    "TCP:9445mindarray-ca (TCP/9445)"  // TCP:9445
    "TCP:9450sntlkeyssrvr (TCP/9450)"  // TCP:9450
    "TCP:95supdup (TCP/95)"  // TCP:95
    "TCP:9500ismserver (TCP/9500)"  // TCP:9500
    "TCP:953rndc (TCP/953)"  // TCP:953
    "TCP:9535mngsuite (TCP/9535)"  // TCP:9535
    "TCP:9536laes-bf (TCP/9536)"  // TCP:9536
    "TCP:9555trispen-sra (TCP/9555)"  // TCP:9555
    "TCP:9559p4runtime (TCP/9559)"  // TCP:9559
    "TCP:9592ldgateway (TCP/9592)"  // TCP:9592
    "TCP:9593cba8 (TCP/9593)"  // TCP:9593
    "TCP:9594msgsys (TCP/9594)"  // TCP:9594
    "TCP:9595pds (TCP/9595)"  // TCP:9595
    "TCP:9596mercury-disc (TCP/9596)"  // TCP:9596
    "TCP:9597pd-admin (TCP/9597)"  // TCP:9597
    "TCP:9598vscp (TCP/9598)"  // TCP:9598
    "TCP:9599robix (TCP/9599)"  // TCP:9599
    "TCP:96dixie (TCP/96)"  // TCP:96
    "TCP:9600logstash (TCP/9600)"  // TCP:9600
    "TCP:9612streamcomm-ds (TCP/9612)"  // TCP:9612
    "TCP:9614iadt-tls (TCP/9614)"  // TCP:9614
    "TCP:9616erunbook-agent (TCP/9616)"  // TCP:9616
    "TCP:9617erunbook-server (TCP/9617)"  // TCP:9617
    "TCP:9618condor (TCP/9618)"  // TCP:9618
    "TCP:9628odbcpathway (TCP/9628)"  // TCP:9628
    "TCP:9629uniport (TCP/9629)"  // TCP:9629
    "TCP:9630peoctlr (TCP/9630)"  // TCP:9630
    "TCP:9631peocoll (TCP/9631)"  // TCP:9631
    "TCP:9640pqsflows (TCP/9640)"  // TCP:9640
    "TCP:9666zoomcp (TCP/9666)"  // TCP:9666
    "TCP:9667xmms2 (TCP/9667)"  // TCP:9667
    "TCP:9668tec5-sdctp (TCP/9668)"  // TCP:9668
    "TCP:9694client-wakeup (TCP/9694)"  // TCP:9694
    "TCP:9695ccnx (TCP/9695)"  // TCP:9695
    "TCP:97swift-rvf (TCP/97)"  // TCP:97
    "TCP:9700board-roar (TCP/9700)"  // TCP:9700
    "TCP:9747l5nas-parchan (TCP/9747)"  // TCP:9747
    "TCP:9750board-voip (TCP/9750)"  // TCP:9750
    "TCP:9753rasadv (TCP/9753)"  // TCP:9753
    "TCP:9762tungsten-http (TCP/9762)"  // TCP:9762
    "TCP:98tacnews (TCP/98)"  // TCP:98
    "TCP:9800davsrc (TCP/9800)"  // TCP:9800
    "TCP:9801sstp-2 (TCP/9801)"  // TCP:9801
    "TCP:9802davsrcs (TCP/9802)"  // TCP:9802
    "TCP:9875sapv1 (TCP/9875)"  // TCP:9875
    "TCP:9876sd (TCP/9876)"  // TCP:9876
    "TCP:9877x510 (TCP/9877)"  // TCP:9877
    "TCP:9888cyborg-systems (TCP/9888)"  // TCP:9888
    "TCP:9889gt-proxy (TCP/9889)"  // TCP:9889
    "TCP:989ftps-data (TCP/989)"  // TCP:989
    "TCP:9898monkeycom (TCP/9898)"  // TCP:9898
    "TCP:99metagram (TCP/99)"  // TCP:99
    "TCP:990ftps (TCP/990)"  // TCP:990
    "TCP:9900iua (TCP/9900)"  // TCP:9900
    "TCP:9909domaintime (TCP/9909)"  // TCP:9909
    "TCP:991nas (TCP/991)"  // TCP:991
    "TCP:9911sype-transport (TCP/9911)"  // TCP:9911
    "TCP:992telnets (TCP/992)"  // TCP:992
    "TCP:9925xybrid-cloud (TCP/9925)"  // TCP:9925
    "TCP:993imaps (TCP/993)"  // TCP:993
    "TCP:9933hive-metastore (TCP/9933)"  // TCP:9933
    "TCP:995pop3s (TCP/995)"  // TCP:995
    "TCP:9950apc-9950 (TCP/9950)"  // TCP:9950
    "TCP:9951apc-9951 (TCP/9951)"  // TCP:9951
    "TCP:9952apc-9952 (TCP/9952)"  // TCP:9952
    "TCP:9953acis (TCP/9953)"  // TCP:9953
    "TCP:9954hinp (TCP/9954)"  // TCP:9954
    "TCP:9955alljoyn-stm (TCP/9955)"  // TCP:9955
    "TCP:996vsinet (TCP/996)"  // TCP:996
    "TCP:9966odnsp (TCP/9966)"  // TCP:9966
    "TCP:997maitrd (TCP/997)"  // TCP:997
    "TCP:9978xybrid-rt (TCP/9978)"  // TCP:9978
    "TCP:9979visweather (TCP/9979)"  // TCP:9979
    "TCP:998busboy (TCP/998)"  // TCP:998
    "TCP:9981pumpkindb (TCP/9981)"  // TCP:9981
    "TCP:9986kaostransport (TCP/9986)"  // TCP:9986
    "TCP:9987dsm-scm-target (TCP/9987)"  // TCP:9987
    "TCP:9988nsesrvr (TCP/9988)"  // TCP:9988
    "TCP:999puprouter (TCP/999)"  // TCP:999
    "TCP:9990osm-appsrvr (TCP/9990)"  // TCP:9990
    "TCP:9991osm-oev (TCP/9991)"  // TCP:9991
    "TCP:9992palace-1 (TCP/9992)"  // TCP:9992
    "TCP:9993palace-2 (TCP/9993)"  // TCP:9993
    "TCP:9994palace-3 (TCP/9994)"  // TCP:9994
    "TCP:9995palace-4 (TCP/9995)"  // TCP:9995
    "TCP:9996palace-5 (TCP/9996)"  // TCP:9996
    "TCP:9997palace-6 (TCP/9997)"  // TCP:9997
    "TCP:9998distinct32 (TCP/9998)"  // TCP:9998
    "TCP:9999hive-webui (TCP/9999)"  // TCP:9999
    "UDP:1tcpmux (UDP/1)"  // UDP:1
    "UDP:1000cadlock2 (UDP/1000)"  // UDP:1000
    "UDP:10000ndmp (UDP/10000)"  // UDP:10000
    "UDP:10001scp-config (UDP/10001)"  // UDP:10001
    "UDP:10002documentum (UDP/10002)"  // UDP:10002
    "UDP:10003documentum-s (UDP/10003)"  // UDP:10003
    "UDP:10007mvs-capacity (UDP/10007)"  // UDP:10007
    "UDP:10008octopus (UDP/10008)"  // UDP:10008
    "UDP:10009swdtp-sv (UDP/10009)"  // UDP:10009
    "UDP:10023cefd-vmp (UDP/10023)"  // UDP:10023
    "UDP:10050zabbix-agent (UDP/10050)"  // UDP:10050
    "UDP:10051zabbix-trapper (UDP/10051)"  // UDP:10051
    "UDP:10080amanda (UDP/10080)"  // UDP:10080
    "UDP:10081famdc (UDP/10081)"  // UDP:10081
    "UDP:101hostname (UDP/101)"  // UDP:101
    "UDP:1010surf (UDP/1010)"  // UDP:1010
    "UDP:10100itap-ddtp (UDP/10100)"  // UDP:10100
    "UDP:10101ezmeeting-2 (UDP/10101)"  // UDP:10101
    "UDP:10102ezproxy-2 (UDP/10102)"  // UDP:10102
    "UDP:10103ezrelay (UDP/10103)"  // UDP:10103
    "UDP:10104swdtp (UDP/10104)"  // UDP:10104
    "UDP:10107bctp-server (UDP/10107)"  // UDP:10107
    "UDP:10110nmea-0183 (UDP/10110)"  // UDP:10110
    "UDP:10111nmea-onenet (UDP/10111)"  // UDP:10111
    "UDP:10113netiq-endpoint (UDP/10113)"  // UDP:10113
    "UDP:10114netiq-qcheck (UDP/10114)"  // UDP:10114
    "UDP:10115netiq-endpt (UDP/10115)"  // UDP:10115
    "UDP:10116netiq-voipa (UDP/10116)"  // UDP:10116
    "UDP:10117iqrm (UDP/10117)"  // UDP:10117
    "UDP:10128bmc-perf-sd (UDP/10128)"  // UDP:10128
    "UDP:10160qb-db-server (UDP/10160)"  // UDP:10160
    "UDP:10161snmpdtls (UDP/10161)"  // UDP:10161
    "UDP:10162snmpdtls-trap (UDP/10162)"  // UDP:10162
    "UDP:102iso-tsap (UDP/102)"  // UDP:102
    "UDP:10200trisoap (UDP/10200)"  // UDP:10200
    "UDP:10201rscs (UDP/10201)"  // UDP:10201
    "UDP:1021exp1 (UDP/1021)"  // UDP:1021
    "UDP:1022exp2 (UDP/1022)"  // UDP:1022
    "UDP:1025blackjack (UDP/1025)"  // UDP:1025
    "UDP:10252apollo-relay (UDP/10252)"  // UDP:10252
    "UDP:10253eapol-relay (UDP/10253)"  // UDP:10253
    "UDP:1026cap (UDP/1026)"  // UDP:1026
    "UDP:10260axis-wimp-port (UDP/10260)"  // UDP:10260
    "UDP:10276a44 (UDP/1027)"  // UDP:1027
    "UDP:10288blocks (UDP/10288)"  // UDP:10288
    "UDP:1029solid-mux (UDP/1029)"  // UDP:1029
    "UDP:103gppitnp (UDP/103)"  // UDP:103
    "UDP:1033netinfo-local (UDP/1033)"  // UDP:1033
    "UDP:1034activesync (UDP/1034)"  // UDP:1034
    "UDP:1035mxxrlogin (UDP/1035)"  // UDP:1035
    "UDP:1036nsstp (UDP/1036)"  // UDP:1036
    "UDP:1037ams (UDP/1037)"  // UDP:1037
    "UDP:1038mtqp (UDP/1038)"  // UDP:1038
    "UDP:1039sbl (UDP/1039)"  // UDP:1039
    "UDP:104acr-nema (UDP/104)"  // UDP:104
    "UDP:1040netarx (UDP/1040)"  // UDP:1040
    "UDP:1041danf-ak2 (UDP/1041)"  // UDP:1041
    "UDP:1042afrog (UDP/1042)"  // UDP:1042
    "UDP:1043boinc-client (UDP/1043)"  // UDP:1043
    "UDP:10439bngsync (UDP/10439)"  // UDP:10439
    "UDP:1044dcutility (UDP/1044)"  // UDP:1044
    "UDP:1045fpitp (UDP/1045)"  // UDP:1045
    "UDP:1046wfremotertm (UDP/1046)"  // UDP:1046
    "UDP:1047neod1 (UDP/1047)"  // UDP:1047
    "UDP:1048neod2 (UDP/1048)"  // UDP:1048
    "UDP:1049td-postman (UDP/1049)"  // UDP:1049
    "UDP:105csnet-ns (UDP/105)"  // UDP:105
    "UDP:1050cma (UDP/1050)"  // UDP:1050
    "UDP:10500hip-nat-t (UDP/10500)"  // UDP:10500
    "UDP:1051optima-vnet (UDP/1051)"  // UDP:1051
    "UDP:1052ddt (UDP/1052)"  // UDP:1052
    "UDP:1053remote-as (UDP/1053)"  // UDP:1053
    "UDP:1054brvread (UDP/1054)"  // UDP:1054
    "UDP:10540mos-lower (UDP/10540)"  // UDP:10540
    "UDP:10541mos-upper (UDP/10541)"  // UDP:10541
    "UDP:10542mos-aux (UDP/10542)"  // UDP:10542
    "UDP:10543mos-soap (UDP/10543)"  // UDP:10543
    "UDP:10544mos-soap-opt (UDP/10544)"  // UDP:10544
    "UDP:1055ansyslmd (UDP/1055)"  // UDP:1055
    "UDP:1056vfo (UDP/1056)"  // UDP:1056
    "UDP:1057startron (UDP/1057)"  // UDP:1057
    "UDP:1058nim (UDP/1058)"  // UDP:1058
    "UDP:1059nimreg (UDP/1059)"  // UDP:1059
    "UDP:1063com-tsmux (UDP/106)"  // UDP:106
    "UDP:1060polestar (UDP/1060)"  // UDP:1060
    "UDP:1061kiosk (UDP/1061)"  // UDP:1061
    "UDP:1062veracity (UDP/1062)"  // UDP:1062
    "UDP:1063kyoceranetdev (UDP/1063)"  // UDP:1063
    "UDP:1064jstel (UDP/1064)"  // UDP:1064
    "UDP:1065syscomlan (UDP/1065)"  // UDP:1065
    "UDP:1066fpo-fns (UDP/1066)"  // UDP:1066
    "UDP:1067instl-boots (UDP/1067)"  // UDP:1067
    "UDP:1068instl-bootc (UDP/1068)"  // UDP:1068
    "UDP:1069cognex-insight (UDP/1069)"  // UDP:1069
    "UDP:107rtelnet (UDP/107)"  // UDP:107
    "UDP:1070gmrupdateserv (UDP/1070)"  // UDP:1070
    "UDP:1071bsquare-voip (UDP/1071)"  // UDP:1071
    "UDP:1072cardax (UDP/1072)"  // UDP:1072
    "UDP:1073bridgecontrol (UDP/1073)"  // UDP:1073
    "UDP:1074warmspotMgmt (UDP/1074)"  // UDP:1074
    "UDP:1075rdrmshc (UDP/1075)"  // UDP:1075
    "UDP:1076dab-sti-c (UDP/1076)"  // UDP:1076
    "UDP:1077imgames (UDP/1077)"  // UDP:1077
    "UDP:1078avocent-proxy (UDP/1078)"  // UDP:1078
    "UDP:1079asprovatalk (UDP/1079)"  // UDP:1079
    "UDP:108snagas (UDP/108)"  // UDP:108
    "UDP:1080socks (UDP/1080)"  // UDP:1080
    "UDP:10800gap (UDP/10800)"  // UDP:10800
    "UDP:10805lpdg (UDP/10805)"  // UDP:10805
    "UDP:1081pvuniwien (UDP/1081)"  // UDP:1081
    "UDP:10810nmc-disc (UDP/10810)"  // UDP:10810
    "UDP:1082amt-esd-prot (UDP/1082)"  // UDP:1082
    "UDP:1083ansoft-lm-1 (UDP/1083)"  // UDP:1083
    "UDP:1084ansoft-lm-2 (UDP/1084)"  // UDP:1084
    "UDP:1085webobjects (UDP/1085)"  // UDP:1085
    "UDP:1086cplscrambler-lg (UDP/1086)"  // UDP:1086
    "UDP:10860helix (UDP/10860)"  // UDP:10860
    "UDP:1087cplscrambler-in (UDP/1087)"  // UDP:1087
    "UDP:1088cplscrambler-al (UDP/1088)"  // UDP:1088
    "UDP:10880bveapi (UDP/10880)"  // UDP:10880
    "UDP:1089ff-annunc (UDP/1089)"  // UDP:1089
    "UDP:109pop2 (UDP/109)"  // UDP:109
    "UDP:1090ff-fms (UDP/1090)"  // UDP:1090
    "UDP:1091ff-sm (UDP/1091)"  // UDP:1091
    "UDP:1092obrpd (UDP/1092)"  // UDP:1092
    "UDP:1093proofd (UDP/1093)"  // UDP:1093
    "UDP:1094rootd (UDP/1094)"  // UDP:1094
    "UDP:1095nicelink (UDP/1095)"  // UDP:1095
    "UDP:1096cnrprotocol (UDP/1096)"  // UDP:1096
    "UDP:1097sunclustermgr (UDP/1097)"  // UDP:1097
    "UDP:1098rmiactivation (UDP/1098)"  // UDP:1098
    "UDP:1099rmiregistry (UDP/1099)"  // UDP:1099
    "UDP:10990rmiaux (UDP/10990)"  // UDP:10990
    "UDP:11systat (UDP/11)"  // UDP:11
    "UDP:110pop3 (UDP/110)"  // UDP:110
    "UDP:1100mctp (UDP/1100)"  // UDP:1100
    "UDP:11000irisa (UDP/11000)"  // UDP:11000
    "UDP:11001metasys (UDP/11001)"  // UDP:11001
    "UDP:1101pt2-discover (UDP/1101)"  // UDP:1101
    "UDP:1102adobeserver-1 (UDP/1102)"  // UDP:1102
    "UDP:1103adobeserver-2 (UDP/1103)"  // UDP:1103
    "UDP:1104xrl (UDP/1104)"  // UDP:1104
    "UDP:1105ftranhc (UDP/1105)"  // UDP:1105
    "UDP:1106isoipsigport-1 (UDP/1106)"  // UDP:1106
    "UDP:1107isoipsigport-2 (UDP/1107)"  // UDP:1107
    "UDP:1108ratio-adp (UDP/1108)"  // UDP:1108
    "UDP:11095weave (UDP/11095)"  // UDP:11095
    "UDP:111sunrpc (UDP/111)"  // UDP:111
    "UDP:1110nfsd-keepalive (UDP/1110)"  // UDP:1110
    "UDP:11106sgi-lk (UDP/11106)"  // UDP:11106
    "UDP:11108myq-termlink (UDP/11108)"  // UDP:11108
    "UDP:1111lmsocialserver (UDP/1111)"  // UDP:1111
    "UDP:11111vce (UDP/11111)"  // UDP:11111
    "UDP:11112dicom (UDP/11112)"  // UDP:11112
    "UDP:1112icp (UDP/1112)"  // UDP:1112
    "UDP:1113ltp-deepspace (UDP/1113)"  // UDP:1113
    "UDP:1114mini-sql (UDP/1114)"  // UDP:1114
    "UDP:1115ardus-trns (UDP/1115)"  // UDP:1115
    "UDP:1116ardus-cntl (UDP/1116)"  // UDP:1116
    "UDP:11161suncacao-snmp (UDP/11161)"  // UDP:11161
    "UDP:11162suncacao-jmxmp (UDP/11162)"  // UDP:11162
    "UDP:11163suncacao-rmi (UDP/11163)"  // UDP:11163
    "UDP:11164suncacao-csa (UDP/11164)"  // UDP:11164
    "UDP:11165suncacao-websvc (UDP/11165)"  // UDP:11165
    "UDP:1117ardus-mtrns (UDP/1117)"  // UDP:1117
    "UDP:11171snss (UDP/11171)"  // UDP:11171
    "UDP:1118sacred (UDP/1118)"  // UDP:1118
    "UDP:1119bnetgame (UDP/1119)"  // UDP:1119
    "UDP:112mcidas (UDP/112)"  // UDP:112
    "UDP:1120bnetfile (UDP/1120)"  // UDP:1120
    "UDP:11201smsqp (UDP/11201)"  // UDP:11201
    "UDP:11208wifree (UDP/11208)"  // UDP:11208
    "UDP:1121rmpp (UDP/1121)"  // UDP:1121
    "UDP:11211memcache (UDP/11211)"  // UDP:11211
    "UDP:1122availant-mgr (UDP/1122)"  // UDP:1122
    "UDP:1123murray (UDP/1123)"  // UDP:1123
    "UDP:1124hpvmmcontrol (UDP/1124)"  // UDP:1124
    "UDP:1125hpvmmagent (UDP/1125)"  // UDP:1125
    "UDP:1126hpvmmdata (UDP/1126)"  // UDP:1126
    "UDP:1127kwdb-commn (UDP/1127)"  // UDP:1127
    "UDP:1128saphostctrl (UDP/1128)"  // UDP:1128
    "UDP:1129saphostctrls (UDP/1129)"  // UDP:1129
    "UDP:113auth (UDP/113)"  // UDP:113
    "UDP:1130casp (UDP/1130)"  // UDP:1130
    "UDP:1131caspssl (UDP/1131)"  // UDP:1131
    "UDP:11319imip (UDP/11319)"  // UDP:11319
    "UDP:1132kvm-via-ip (UDP/1132)"  // UDP:1132
    "UDP:11320imip-channels (UDP/11320)"  // UDP:11320
    "UDP:11321arena-server (UDP/11321)"  // UDP:11321
    "UDP:1133dfn (UDP/1133)"  // UDP:1133
    "UDP:1134aplx (UDP/1134)"  // UDP:1134
    "UDP:1135omnivision (UDP/1135)"  // UDP:1135
    "UDP:1136hhb-gateway (UDP/1136)"  // UDP:1136
    "UDP:11367atm-uhas (UDP/11367)"  // UDP:11367
    "UDP:1137trim (UDP/1137)"  // UDP:1137
    "UDP:11371hkp (UDP/11371)"  // UDP:11371
    "UDP:1138encrypted-admin (UDP/1138)"  // UDP:1138
    "UDP:1139evm (UDP/1139)"  // UDP:1139
    "UDP:1140autonoc (UDP/1140)"  // UDP:1140
    "UDP:1141mxomss (UDP/1141)"  // UDP:1141
    "UDP:1142edtools (UDP/1142)"  // UDP:1142
    "UDP:1143imyx (UDP/1143)"  // UDP:1143
    "UDP:11430lsdp (UDP/11430)"  // UDP:11430
    "UDP:1144fuscript (UDP/1144)"  // UDP:1144
    "UDP:1145x9-icue (UDP/1145)"  // UDP:1145
    "UDP:1146audit-transfer (UDP/1146)"  // UDP:1146
    "UDP:1147capioverlan (UDP/1147)"  // UDP:1147
    "UDP:1148elfiq-repl (UDP/1148)"  // UDP:1148
    "UDP:1149bvtsonar (UDP/1149)"  // UDP:1149
    "UDP:115sftp (UDP/115)"  // UDP:115
    "UDP:1150blaze (UDP/1150)"  // UDP:1150
    "UDP:1151unizensus (UDP/1151)"  // UDP:1151
    "UDP:1152winpoplanmess (UDP/1152)"  // UDP:1152
    "UDP:1153c1222-acse (UDP/1153)"  // UDP:1153
    "UDP:1154resacommunity (UDP/1154)"  // UDP:1154
    "UDP:1155nfa (UDP/1155)"  // UDP:1155
    "UDP:1156iascontrol-oms (UDP/1156)"  // UDP:1156
    "UDP:1157iascontrol (UDP/1157)"  // UDP:1157
    "UDP:1158dbcontrol-oms (UDP/1158)"  // UDP:1158
    "UDP:1159oracle-oms (UDP/1159)"  // UDP:1159
    "UDP:116ansanotify (UDP/116)"  // UDP:116
    "UDP:1160olsv (UDP/1160)"  // UDP:1160
    "UDP:11600tempest-port (UDP/11600)"  // UDP:11600
    "UDP:1161health-polling (UDP/1161)"  // UDP:1161
    "UDP:1162health-trap (UDP/1162)"  // UDP:1162
    "UDP:1163sddp (UDP/1163)"  // UDP:1163
    "UDP:1164qsm-proxy (UDP/1164)"  // UDP:1164
    "UDP:1165qsm-gui (UDP/1165)"  // UDP:1165
    "UDP:1166qsm-remote (UDP/1166)"  // UDP:1166
    "UDP:1167cisco-ipsla (UDP/1167)"  // UDP:1167
    "UDP:1168vchat (UDP/1168)"  // UDP:1168
    "UDP:1169tripwire (UDP/1169)"  // UDP:1169
    "UDP:117uucp-path (UDP/117)"  // UDP:117
    "UDP:1170atc-lm (UDP/1170)"  // UDP:1170
    "UDP:1171atc-appserver (UDP/1171)"  // UDP:1171
    "UDP:1172dnap (UDP/1172)"  // UDP:1172
    "UDP:11720h323callsigalt (UDP/11720)"  // UDP:11720
    "UDP:11723emc-xsw-dcache (UDP/11723)"  // UDP:11723
    "UDP:1173d-cinema-rrp (UDP/1173)"  // UDP:1173
    "UDP:1174fnet-remote-ui (UDP/1174)"  // UDP:1174
    "UDP:1175dossier (UDP/1175)"  // UDP:1175
    "UDP:11751intrepid-ssl (UDP/11751)"  // UDP:11751
    "UDP:1176indigo-server (UDP/1176)"  // UDP:1176
    "UDP:1177dkmessenger (UDP/1177)"  // UDP:1177
    "UDP:1178sgi-storman (UDP/1178)"  // UDP:1178
    "UDP:1179b2n (UDP/1179)"  // UDP:1179
    "UDP:11796lanschool-mpt (UDP/11796)"  // UDP:11796
    "UDP:118sqlserv (UDP/118)"  // UDP:118
    "UDP:1180mc-client (UDP/1180)"  // UDP:1180
    "UDP:11813comnetman (UDP/1181)"  // UDP:1181
    "UDP:1182accelenet-data (UDP/1182)"  // UDP:1182
    "UDP:1183llsurfup-http (UDP/1183)"  // UDP:1183
    "UDP:1184llsurfup-https (UDP/1184)"  // UDP:1184
    "UDP:1185catchpole (UDP/1185)"  // UDP:1185
    "UDP:1186mysql-cluster (UDP/1186)"  // UDP:1186
    "UDP:1187alias (UDP/1187)"  // UDP:1187
    "UDP:11876xoraya (UDP/11876)"  // UDP:11876
    "UDP:11877x2e-disc (UDP/11877)"  // UDP:11877
    "UDP:1188hp-webadmin (UDP/1188)"  // UDP:1188
    "UDP:1189unet (UDP/1189)"  // UDP:1189
    "UDP:119nntp (UDP/119)"  // UDP:119
    "UDP:1190commlinx-avl (UDP/1190)"  // UDP:1190
    "UDP:1191gpfs (UDP/1191)"  // UDP:1191
    "UDP:1192caids-sensor (UDP/1192)"  // UDP:1192
    "UDP:1193fiveacross (UDP/1193)"  // UDP:1193
    "UDP:1194openvpn (UDP/1194)"  // UDP:1194
    "UDP:1195rsf-1 (UDP/1195)"  // UDP:1195
    "UDP:1196netmagic (UDP/1196)"  // UDP:1196
    "UDP:11967sysinfo-sp (UDP/11967)"  // UDP:11967
    "UDP:1197carrius-rshell (UDP/1197)"  // UDP:1197
    "UDP:1198cajo-discovery (UDP/1198)"  // UDP:1198
    "UDP:1199dmidi (UDP/1199)"  // UDP:1199
    "UDP:120cfdptkt (UDP/120)"  // UDP:120
    "UDP:1200scol (UDP/1200)"  // UDP:1200
    "UDP:12000entextxid (UDP/12000)"  // UDP:12000
    "UDP:12001entextnetwk (UDP/12001)"  // UDP:12001
    "UDP:12002entexthigh (UDP/12002)"  // UDP:12002
    "UDP:12003entextmed (UDP/12003)"  // UDP:12003
    "UDP:12004entextlow (UDP/12004)"  // UDP:12004
    "UDP:12005dbisamserver1 (UDP/12005)"  // UDP:12005
    "UDP:12006dbisamserver2 (UDP/12006)"  // UDP:12006
    "UDP:12007accuracer (UDP/12007)"  // UDP:12007
    "UDP:12008accuracer-dbms (UDP/12008)"  // UDP:12008
    "UDP:12009ghvpn (UDP/12009)"  // UDP:12009
    "UDP:1201nucleus-sand (UDP/1201)"  // UDP:1201
    "UDP:12012vipera (UDP/12012)"  // UDP:12012
    "UDP:12013vipera-ssl (UDP/12013)"  // UDP:12013
    "UDP:1202caiccipc (UDP/1202)"  // UDP:1202
    "UDP:1203ssslic-mgr (UDP/1203)"  // UDP:1203
    "UDP:1204ssslog-mgr (UDP/1204)"  // UDP:1204
    "UDP:1205accord-mgc (UDP/1205)"  // UDP:1205
    "UDP:1206anthony-data (UDP/1206)"  // UDP:1206
    "UDP:1207metasage (UDP/1207)"  // UDP:1207
    "UDP:1208seagull-ais (UDP/1208)"  // UDP:1208
    "UDP:1209ipcd3 (UDP/1209)"  // UDP:1209
    "UDP:121erpc (UDP/121)"  // UDP:121
    "UDP:1210eoss (UDP/1210)"  // UDP:1210
    "UDP:12109rets-ssl (UDP/12109)"  // UDP:12109
    "UDP:1211groove-dpp (UDP/1211)"  // UDP:1211
    "UDP:1212lupa (UDP/1212)"  // UDP:1212
    "UDP:12121nupaper-ss (UDP/12121)"  // UDP:12121
    "UDP:1213mpc-lifenet (UDP/1213)"  // UDP:1213
    "UDP:1214kazaa (UDP/1214)"  // UDP:1214
    "UDP:1215scanstat-1 (UDP/1215)"  // UDP:1215
    "UDP:1216etebac5 (UDP/1216)"  // UDP:1216
    "UDP:12168cawas (UDP/12168)"  // UDP:12168
    "UDP:1217hpss-ndapi (UDP/1217)"  // UDP:1217
    "UDP:12172hivep (UDP/12172)"  // UDP:12172
    "UDP:1218aeroflight-ads (UDP/1218)"  // UDP:1218
    "UDP:1219aeroflight-ret (UDP/1219)"  // UDP:1219
    "UDP:122smakynet (UDP/122)"  // UDP:122
    "UDP:1220qt-serveradmin (UDP/1220)"  // UDP:1220
    "UDP:1221sweetware-apps (UDP/1221)"  // UDP:1221
    "UDP:1222nerv (UDP/1222)"  // UDP:1222
    "UDP:1223tgp (UDP/1223)"  // UDP:1223
    "UDP:1224vpnz (UDP/1224)"  // UDP:1224
    "UDP:1225slinkysearch (UDP/1225)"  // UDP:1225
    "UDP:1226stgxfws (UDP/1226)"  // UDP:1226
    "UDP:1227dns2go (UDP/1227)"  // UDP:1227
    "UDP:1228florence (UDP/1228)"  // UDP:1228
    "UDP:1229zented (UDP/1229)"  // UDP:1229
    "UDP:123ntp (UDP/123)"  // UDP:123
    "UDP:1230periscope (UDP/1230)"  // UDP:1230
    "UDP:12300linogridengine (UDP/12300)"  // UDP:12300
    "UDP:1231menandmice-lpm (UDP/1231)"  // UDP:1231
    "UDP:1232first-defense (UDP/1232)"  // UDP:1232
    "UDP:12321warehouse-sss (UDP/12321)"  // UDP:12321
    "UDP:12322warehouse (UDP/12322)"  // UDP:12322
    "UDP:1233univ-appserver (UDP/1233)"  // UDP:1233
    "UDP:1234search-agent (UDP/1234)"  // UDP:1234
    "UDP:12345italk (UDP/12345)"  // UDP:12345
    "UDP:1235mosaicsyssvc1 (UDP/1235)"  // UDP:1235
    "UDP:1236bvcontrol (UDP/1236)"  // UDP:1236
    "UDP:1237tsdos390 (UDP/1237)"  // UDP:1237
    "UDP:1238hacl-qs (UDP/1238)"  // UDP:1238
    "UDP:1239nmsd (UDP/1239)"  // UDP:1239
    "UDP:124ansatrader (UDP/124)"  // UDP:124
    "UDP:1240instantia (UDP/1240)"  // UDP:1240
    "UDP:1241nessus (UDP/1241)"  // UDP:1241
    "UDP:1242nmasoverip (UDP/1242)"  // UDP:1242
    "UDP:1243serialgateway (UDP/1243)"  // UDP:1243
    "UDP:1244isbconference1 (UDP/1244)"  // UDP:1244
    "UDP:1245isbconference2 (UDP/1245)"  // UDP:1245
    "UDP:1246payrouter (UDP/1246)"  // UDP:1246
    "UDP:1247visionpyramid (UDP/1247)"  // UDP:1247
    "UDP:1248hermes (UDP/1248)"  // UDP:1248
    "UDP:1249mesavistaco (UDP/1249)"  // UDP:1249
    "UDP:125locus-map (UDP/125)"  // UDP:125
    "UDP:1250swldy-sias (UDP/1250)"  // UDP:1250
    "UDP:1251servergraph (UDP/1251)"  // UDP:1251
    "UDP:1252bspne-pcc (UDP/1252)"  // UDP:1252
    "UDP:1253q55-pcc (UDP/1253)"  // UDP:1253
    "UDP:1254de-noc (UDP/1254)"  // UDP:1254
    "UDP:1255de-cache-query (UDP/1255)"  // UDP:1255
    "UDP:1256de-server (UDP/1256)"  // UDP:1256
    "UDP:1257shockwave2 (UDP/1257)"  // UDP:1257
    "UDP:1258opennl (UDP/1258)"  // UDP:1258
    "UDP:1259opennl-voice (UDP/1259)"  // UDP:1259
    "UDP:126nxedit (UDP/126)"  // UDP:126
    "UDP:1260ibm-ssd (UDP/1260)"  // UDP:1260
    "UDP:1261mpshrsv (UDP/1261)"  // UDP:1261
    "UDP:1262qnts-orb (UDP/1262)"  // UDP:1262
    "UDP:1263dka (UDP/1263)"  // UDP:1263
    "UDP:1264prat (UDP/1264)"  // UDP:1264
    "UDP:1265dssiapi (UDP/1265)"  // UDP:1265
    "UDP:1266dellpwrappks (UDP/1266)"  // UDP:1266
    "UDP:1267epc (UDP/1267)"  // UDP:1267
    "UDP:1268propel-msgsys (UDP/1268)"  // UDP:1268
    "UDP:1269watilapp (UDP/1269)"  // UDP:1269
    "UDP:127locus-con (UDP/127)"  // UDP:127
    "UDP:1270opsmgr (UDP/1270)"  // UDP:1270
    "UDP:1271excw (UDP/1271)"  // UDP:1271
    "UDP:1272cspmlockmgr (UDP/1272)"  // UDP:1272
    "UDP:1273emc-gateway (UDP/1273)"  // UDP:1273
    "UDP:1274t1distproc (UDP/1274)"  // UDP:1274
    "UDP:1275ivcollector (UDP/1275)"  // UDP:1275
    "UDP:12753tsaf (UDP/12753)"  // UDP:12753
    "UDP:1277miva-mqs (UDP/1277)"  // UDP:1277
    "UDP:1278dellwebadmin-1 (UDP/1278)"  // UDP:1278
    "UDP:1279dellwebadmin-2 (UDP/1279)"  // UDP:1279
    "UDP:128gss-xlicen (UDP/128)"  // UDP:128
    "UDP:1280pictrography (UDP/1280)"  // UDP:1280
    "UDP:1281healthd (UDP/1281)"  // UDP:1281
    "UDP:1282emperion (UDP/1282)"  // UDP:1282
    "UDP:1283productinfo (UDP/1283)"  // UDP:1283
    "UDP:1284iee-qfx (UDP/1284)"  // UDP:1284
    "UDP:1285neoiface (UDP/1285)"  // UDP:1285
    "UDP:1286netuitive (UDP/1286)"  // UDP:1286
    "UDP:1287routematch (UDP/1287)"  // UDP:1287
    "UDP:1288navbuddy (UDP/1288)"  // UDP:1288
    "UDP:1289jwalkserver (UDP/1289)"  // UDP:1289
    "UDP:129pwdgen (UDP/129)"  // UDP:129
    "UDP:1290winjaserver (UDP/1290)"  // UDP:1290
    "UDP:1291seagulllms (UDP/1291)"  // UDP:1291
    "UDP:1292dsdn (UDP/1292)"  // UDP:1292
    "UDP:1293pkt-krb-ipsec (UDP/1293)"  // UDP:1293
    "UDP:1294cmmdriver (UDP/1294)"  // UDP:1294
    "UDP:1295ehtp (UDP/1295)"  // UDP:1295
    "UDP:1296dproxy (UDP/1296)"  // UDP:1296
    "UDP:1297sdproxy (UDP/1297)"  // UDP:1297
    "UDP:1298lpcp (UDP/1298)"  // UDP:1298
    "UDP:1299hp-sci (UDP/1299)"  // UDP:1299
    "UDP:13daytime (UDP/13)"  // UDP:13
    "UDP:130cisco-fna (UDP/130)"  // UDP:130
    "UDP:1300h323hostcallsc (UDP/1300)"  // UDP:1300
    "UDP:1303sftsrv (UDP/1303)"  // UDP:1303
    "UDP:1304boomerang (UDP/1304)"  // UDP:1304
    "UDP:1305pe-mike (UDP/1305)"  // UDP:1305
    "UDP:1306re-conn-proto (UDP/1306)"  // UDP:1306
    "UDP:1307pacmand (UDP/1307)"  // UDP:1307
    "UDP:1308odsi (UDP/1308)"  // UDP:1308
    "UDP:1309jtag-server (UDP/1309)"  // UDP:1309
    "UDP:131cisco-tna (UDP/131)"  // UDP:131
    "UDP:1310husky (UDP/1310)"  // UDP:1310
    "UDP:1311rxmon (UDP/1311)"  // UDP:1311
    "UDP:1312sti-envision (UDP/1312)"  // UDP:1312
    "UDP:1313bmc-patroldb (UDP/1313)"  // UDP:1313
    "UDP:1314pdps (UDP/1314)"  // UDP:1314
    "UDP:1315els (UDP/1315)"  // UDP:1315
    "UDP:1316exbit-escp (UDP/1316)"  // UDP:1316
    "UDP:13160i-zipqd (UDP/13160)"  // UDP:13160
    "UDP:1317vrts-ipcserver (UDP/1317)"  // UDP:1317
    "UDP:1318krb5gatekeeper (UDP/1318)"  // UDP:1318
    "UDP:1319amx-icsp (UDP/1319)"  // UDP:1319
    "UDP:132cisco-sys (UDP/132)"  // UDP:132
    "UDP:1320amx-axbnet (UDP/1320)"  // UDP:1320
    "UDP:1321pip (UDP/1321)"  // UDP:1321
    "UDP:13216bcslogc (UDP/13216)"  // UDP:13216
    "UDP:13217rs-pias (UDP/13217)"  // UDP:13217
    "UDP:13218emc-vcas-udp (UDP/13218)"  // UDP:13218
    "UDP:1322novation (UDP/1322)"  // UDP:1322
    "UDP:13223powwow-client (UDP/13223)"  // UDP:13223
    "UDP:13224powwow-server (UDP/13224)"  // UDP:13224
    "UDP:1323brcd (UDP/1323)"  // UDP:1323
    "UDP:1324delta-mcp (UDP/1324)"  // UDP:1324
    "UDP:1325dx-instrument (UDP/1325)"  // UDP:1325
    "UDP:1326wimsic (UDP/1326)"  // UDP:1326
    "UDP:1327ultrex (UDP/1327)"  // UDP:1327
    "UDP:1328ewall (UDP/1328)"  // UDP:1328
    "UDP:1329netdb-export (UDP/1329)"  // UDP:1329
    "UDP:133statsrv (UDP/133)"  // UDP:133
    "UDP:1330streetperfect (UDP/1330)"  // UDP:1330
    "UDP:1331intersan (UDP/1331)"  // UDP:1331
    "UDP:1332pcia-rxp-b (UDP/1332)"  // UDP:1332
    "UDP:1333passwrd-policy (UDP/1333)"  // UDP:1333
    "UDP:1334writesrv (UDP/1334)"  // UDP:1334
    "UDP:1335digital-notary (UDP/1335)"  // UDP:1335
    "UDP:1336ischat (UDP/1336)"  // UDP:1336
    "UDP:1337menandmice-dns (UDP/1337)"  // UDP:1337
    "UDP:1338wmc-log-svc (UDP/1338)"  // UDP:1338
    "UDP:1339kjtsiteserver (UDP/1339)"  // UDP:1339
    "UDP:134ingres-net (UDP/134)"  // UDP:134
    "UDP:1340naap (UDP/1340)"  // UDP:1340
    "UDP:13400doip-disc (UDP/13400)"  // UDP:13400
    "UDP:1341qubes (UDP/1341)"  // UDP:1341
    "UDP:1342esbroker (UDP/1342)"  // UDP:1342
    "UDP:1343re101 (UDP/1343)"  // UDP:1343
    "UDP:1344icap (UDP/1344)"  // UDP:1344
    "UDP:1345vpjp (UDP/1345)"  // UDP:1345
    "UDP:1346alta-ana-lm (UDP/1346)"  // UDP:1346
    "UDP:1347bbn-mmc (UDP/1347)"  // UDP:1347
    "UDP:1348bbn-mmx (UDP/1348)"  // UDP:1348
    "UDP:1349sbook (UDP/1349)"  // UDP:1349
    "UDP:135epmap (UDP/135)"  // UDP:135
    "UDP:1350editbench (UDP/1350)"  // UDP:1350
    "UDP:1351equationbuilder (UDP/1351)"  // UDP:1351
    "UDP:1352lotusnote (UDP/1352)"  // UDP:1352
    "UDP:1353relief (UDP/1353)"  // UDP:1353
    "UDP:1354XSIP-network (UDP/1354)"  // UDP:1354
    "UDP:1355intuitive-edge (UDP/1355)"  // UDP:1355
    "UDP:1356cuillamartin (UDP/1356)"  // UDP:1356
    "UDP:1357pegboard (UDP/1357)"  // UDP:1357
    "UDP:1358connlcli (UDP/1358)"  // UDP:1358
    "UDP:1359ftsrv (UDP/1359)"  // UDP:1359
    "UDP:136profile (UDP/136)"  // UDP:136
    "UDP:1360mimer (UDP/1360)"  // UDP:1360
    "UDP:1361linx (UDP/1361)"  // UDP:1361
    "UDP:1362timeflies (UDP/1362)"  // UDP:1362
    "UDP:1363ndm-requester (UDP/1363)"  // UDP:1363
    "UDP:1364ndm-server (UDP/1364)"  // UDP:1364
    "UDP:1365adapt-sna (UDP/1365)"  // UDP:1365
    "UDP:1366netware-csp (UDP/1366)"  // UDP:1366
    "UDP:1367dcs (UDP/1367)"  // UDP:1367
    "UDP:1368screencast (UDP/1368)"  // UDP:1368
    "UDP:1369gv-us (UDP/1369)"  // UDP:1369
    "UDP:137netbios-ns (UDP/137)"  // UDP:137
    "UDP:1370us-gv (UDP/1370)"  // UDP:1370
    "UDP:1371fc-cli (UDP/1371)"  // UDP:1371
    "UDP:1372fc-ser (UDP/1372)"  // UDP:1372
    "UDP:13720bprd (UDP/13720)"  // UDP:13720
    "UDP:13721bpdbm (UDP/13721)"  // UDP:13721
    "UDP:13722bpjava-msvc (UDP/13722)"  // UDP:13722
    "UDP:13724vnetd (UDP/13724)"  // UDP:13724
    "UDP:1373chromagrafx (UDP/1373)"  // UDP:1373
    "UDP:1374molly (UDP/1374)"  // UDP:1374
    "UDP:1375bytex (UDP/1375)"  // UDP:1375
    "UDP:1376ibm-pps (UDP/1376)"  // UDP:1376
    "UDP:1377cichlid (UDP/1377)"  // UDP:1377
    "UDP:1378elan (UDP/1378)"  // UDP:1378
    "UDP:13782bpcd (UDP/13782)"  // UDP:13782
    "UDP:13783vopied (UDP/13783)"  // UDP:13783
    "UDP:13785nbdb (UDP/13785)"  // UDP:13785
    "UDP:13786nomdb (UDP/13786)"  // UDP:13786
    "UDP:1379dbreporter (UDP/1379)"  // UDP:1379
    "UDP:138netbios-dgm (UDP/138)"  // UDP:138
    "UDP:1380telesis-licman (UDP/1380)"  // UDP:1380
    "UDP:1381apple-licman (UDP/1381)"  // UDP:1381
    "UDP:13818dsmcc-config (UDP/13818)"  // UDP:13818
    "UDP:13819dsmcc-session (UDP/13819)"  // UDP:13819
    "UDP:1382udt-os (UDP/1382)"  // UDP:1382
    "UDP:13820dsmcc-passthru (UDP/13820)"  // UDP:13820
    "UDP:13821dsmcc-download (UDP/13821)"  // UDP:13821
    "UDP:13822dsmcc-ccp (UDP/13822)"  // UDP:13822
    "UDP:1383gwha (UDP/1383)"  // UDP:1383
    "UDP:1384os-licman (UDP/1384)"  // UDP:1384
    "UDP:1385atex-elmd (UDP/1385)"  // UDP:1385
    "UDP:1386checksum (UDP/1386)"  // UDP:1386
    "UDP:1387cadsi-lm (UDP/1387)"  // UDP:1387
    "UDP:1388objective-dbc (UDP/1388)"  // UDP:1388
    "UDP:1389iclpv-dm (UDP/1389)"  // UDP:1389
    "UDP:13894ucontrol (UDP/13894)"  // UDP:13894
    "UDP:139netbios-ssn (UDP/139)"  // UDP:139
    "UDP:1390iclpv-sc (UDP/1390)"  // UDP:1390
    "UDP:1391iclpv-sas (UDP/1391)"  // UDP:1391
    "UDP:1392iclpv-pm (UDP/1392)"  // UDP:1392
    "UDP:13929dta-systems (UDP/13929)"  // UDP:13929
    "UDP:1393iclpv-nls (UDP/1393)"  // UDP:1393
    "UDP:1394iclpv-nlc (UDP/1394)"  // UDP:1394
    "UDP:1395iclpv-wsm (UDP/1395)"  // UDP:1395
    "UDP:1396dvl-activemail (UDP/1396)"  // UDP:1396
    "UDP:1397audio-activmail (UDP/1397)"  // UDP:1397
    "UDP:1398video-activmail (UDP/1398)"  // UDP:1398
    "UDP:1399cadkey-licman (UDP/1399)"  // UDP:1399
    "UDP:140emfis-data (UDP/140)"  // UDP:140
    "UDP:1400cadkey-tablet (UDP/1400)"  // UDP:1400
    "UDP:14000scotty-ft (UDP/14000)"  // UDP:14000
    "UDP:14001sua (UDP/14001)"  // UDP:14001
    "UDP:14002scotty-disc (UDP/14002)"  // UDP:14002
    "UDP:1401goldleaf-licman (UDP/1401)"  // UDP:1401
    "UDP:1402prm-sm-np (UDP/1402)"  // UDP:1402
    "UDP:1403prm-nm-np (UDP/1403)"  // UDP:1403
    "UDP:14033sage-best-com1 (UDP/14033)"  // UDP:14033
    "UDP:14034sage-best-com2 (UDP/14034)"  // UDP:14034
    "UDP:1404igi-lm (UDP/1404)"  // UDP:1404
    "UDP:1405ibm-res (UDP/1405)"  // UDP:1405
    "UDP:1406netlabs-lm (UDP/1406)"  // UDP:1406
    "UDP:1408sophia-lm (UDP/1408)"  // UDP:1408
    "UDP:1409here-lm (UDP/1409)"  // UDP:1409
    "UDP:141emfis-cntl (UDP/141)"  // UDP:141
    "UDP:1410hiq (UDP/1410)"  // UDP:1410
    "UDP:1411af (UDP/1411)"  // UDP:1411
    "UDP:1412innosys (UDP/1412)"  // UDP:1412
    "UDP:1413innosys-acl (UDP/1413)"  // UDP:1413
    "UDP:1414ibm-mqseries (UDP/1414)"  // UDP:1414
    "UDP:14141vcs-app (UDP/14141)"  // UDP:14141
    "UDP:14142icpp (UDP/14142)"  // UDP:14142
    "UDP:14145gcm-app (UDP/14145)"  // UDP:14145
    "UDP:14149vrts-tdd (UDP/14149)"  // UDP:14149
    "UDP:1415dbstar (UDP/1415)"  // UDP:1415
    "UDP:14154vad (UDP/14154)"  // UDP:14154
    "UDP:1416novell-lu6-2 (UDP/1416)"  // UDP:1416
    "UDP:1417timbuktu-srv1 (UDP/1417)"  // UDP:1417
    "UDP:1418timbuktu-srv2 (UDP/1418)"  // UDP:1418
    "UDP:1419timbuktu-srv3 (UDP/1419)"  // UDP:1419
    "UDP:142bl-idm (UDP/142)"  // UDP:142
    "UDP:1420timbuktu-srv4 (UDP/1420)"  // UDP:1420
    "UDP:1421gandalf-lm (UDP/1421)"  // UDP:1421
    "UDP:1422autodesk-lm (UDP/1422)"  // UDP:1422
    "UDP:1423essbase (UDP/1423)"  // UDP:1423
    "UDP:1424hybrid (UDP/1424)"  // UDP:1424
    "UDP:1425zion-lm (UDP/1425)"  // UDP:1425
    "UDP:14250cps (UDP/14250)"  // UDP:14250
    "UDP:1426sais (UDP/1426)"  // UDP:1426
    "UDP:1427mloadd (UDP/1427)"  // UDP:1427
    "UDP:1428informatik-lm (UDP/1428)"  // UDP:1428
    "UDP:1429nms (UDP/1429)"  // UDP:1429
    "UDP:143imap (UDP/143)"  // UDP:143
    "UDP:1430tpdu (UDP/1430)"  // UDP:1430
    "UDP:1431rgtp (UDP/1431)"  // UDP:1431
    "UDP:1432blueberry-lm (UDP/1432)"  // UDP:1432
    "UDP:1433ms-sql-s (UDP/1433)"  // UDP:1433
    "UDP:1434ms-sql-m (UDP/1434)"  // UDP:1434
    "UDP:1435ibm-cics (UDP/1435)"  // UDP:1435
    "UDP:1436saism (UDP/1436)"  // UDP:1436
    "UDP:1437tabula (UDP/1437)"  // UDP:1437
    "UDP:1438eicon-server (UDP/1438)"  // UDP:1438
    "UDP:1439eicon-x25 (UDP/1439)"  // UDP:1439
    "UDP:144uma (UDP/144)"  // UDP:144
    "UDP:1440eicon-slp (UDP/1440)"  // UDP:1440
    "UDP:1441cadis-1 (UDP/1441)"  // UDP:1441
    "UDP:14414ca-web-update (UDP/14414)"  // UDP:14414
    "UDP:1442cadis-2 (UDP/1442)"  // UDP:1442
    "UDP:1443ies-lm (UDP/1443)"  // UDP:1443
    "UDP:1444marcam-lm (UDP/1444)"  // UDP:1444
    "UDP:1445proxima-lm (UDP/1445)"  // UDP:1445
    "UDP:1446ora-lm (UDP/1446)"  // UDP:1446
    "UDP:1447apri-lm (UDP/1447)"  // UDP:1447
    "UDP:1448oc-lm (UDP/1448)"  // UDP:1448
    "UDP:1449peport (UDP/1449)"  // UDP:1449
    "UDP:145uaac (UDP/145)"  // UDP:145
    "UDP:1450dwf (UDP/1450)"  // UDP:1450
    "UDP:1451infoman (UDP/1451)"  // UDP:1451
    "UDP:1452gtegsc-lm (UDP/1452)"  // UDP:1452
    "UDP:1453genie-lm (UDP/1453)"  // UDP:1453
    "UDP:1454interhdl-elmd (UDP/1454)"  // UDP:1454
    "UDP:1455esl-lm (UDP/1455)"  // UDP:1455
    "UDP:1456dca (UDP/1456)"  // UDP:1456
    "UDP:1457valisys-lm (UDP/1457)"  // UDP:1457
    "UDP:1458nrcabq-lm (UDP/1458)"  // UDP:1458
    "UDP:1459proshare1 (UDP/1459)"  // UDP:1459
    "UDP:146iso-tp0 (UDP/146)"  // UDP:146
    "UDP:1460proshare2 (UDP/1460)"  // UDP:1460
    "UDP:1461ibm-wrless-lan (UDP/1461)"  // UDP:1461
    "UDP:1462world-lm (UDP/1462)"  // UDP:1462
    "UDP:1463nucleus (UDP/1463)"  // UDP:1463
    "UDP:1464msl-lmd (UDP/1464)"  // UDP:1464
    "UDP:1465pipes (UDP/1465)"  // UDP:1465
    "UDP:1466oceansoft-lm (UDP/1466)"  // UDP:1466
    "UDP:1467csdmbase (UDP/1467)"  // UDP:1467
    "UDP:1468csdm (UDP/1468)"  // UDP:1468
    "UDP:1469aal-lm (UDP/1469)"  // UDP:1469
    "UDP:147iso-ip (UDP/147)"  // UDP:147
    "UDP:1470uaiact (UDP/1470)"  // UDP:1470
    "UDP:1471csdmbase (UDP/1471)"  // UDP:1471
    "UDP:1472csdm (UDP/1472)"  // UDP:1472
    "UDP:1473openmath (UDP/1473)"  // UDP:1473
    "UDP:1474telefinder (UDP/1474)"  // UDP:1474
    "UDP:1475taligent-lm (UDP/1475)"  // UDP:1475
    "UDP:1476clvm-cfg (UDP/1476)"  // UDP:1476
    "UDP:1477ms-sna-server (UDP/1477)"  // UDP:1477
    "UDP:1478ms-sna-base (UDP/1478)"  // UDP:1478
    "UDP:1479dberegister (UDP/1479)"  // UDP:1479
    "UDP:148jargon (UDP/148)"  // UDP:148
    "UDP:1480pacerforum (UDP/1480)"  // UDP:1480
    "UDP:1481airs (UDP/1481)"  // UDP:1481
    "UDP:1482miteksys-lm (UDP/1482)"  // UDP:1482
    "UDP:1483afs (UDP/1483)"  // UDP:1483
    "UDP:1484confluent (UDP/1484)"  // UDP:1484
    "UDP:1485lansource (UDP/1485)"  // UDP:1485
    "UDP:1486nms-topo-serv (UDP/1486)"  // UDP:1486
    "UDP:1487localinfosrvr (UDP/1487)"  // UDP:1487
    "UDP:1488docstor (UDP/1488)"  // UDP:1488
    "UDP:1489dmdocbroker (UDP/1489)"  // UDP:1489
    "UDP:149aed-512 (UDP/149)"  // UDP:149
    "UDP:1490insitu-conf (UDP/1490)"  // UDP:1490
    "UDP:1492stone-design-1 (UDP/1492)"  // UDP:1492
    "UDP:1493netmap-lm (UDP/1493)"  // UDP:1493
    "UDP:14936hde-lcesrvr-1 (UDP/14936)"  // UDP:14936
    "UDP:14937hde-lcesrvr-2 (UDP/14937)"  // UDP:14937
    "UDP:1494ica (UDP/1494)"  // UDP:1494
    "UDP:1495cvc (UDP/1495)"  // UDP:1495
    "UDP:1496liberty-lm (UDP/1496)"  // UDP:1496
    "UDP:1497rfx-lm (UDP/1497)"  // UDP:1497
    "UDP:1498sybase-sqlany (UDP/1498)"  // UDP:1498
    "UDP:1499fhc (UDP/1499)"  // UDP:1499
    "UDP:150sql-net (UDP/150)"  // UDP:150
    "UDP:1500vlsi-lm (UDP/1500)"  // UDP:1500
    "UDP:15000hydap (UDP/15000)"  // UDP:15000
    "UDP:1501saiscm (UDP/1501)"  // UDP:1501
    "UDP:1502shivadiscovery (UDP/1502)"  // UDP:1502
    "UDP:1503imtc-mcs (UDP/1503)"  // UDP:1503
    "UDP:1504evb-elm (UDP/1504)"  // UDP:1504
    "UDP:1505funkproxy (UDP/1505)"  // UDP:1505
    "UDP:1506utcd (UDP/1506)"  // UDP:1506
    "UDP:1507symplex (UDP/1507)"  // UDP:1507
    "UDP:1508diagmond (UDP/1508)"  // UDP:1508
    "UDP:1509robcad-lm (UDP/1509)"  // UDP:1509
    "UDP:151hems (UDP/151)"  // UDP:151
    "UDP:1510mvx-lm (UDP/1510)"  // UDP:1510
    "UDP:15113l-l1 (UDP/1511)"  // UDP:1511
    "UDP:15118v2g-secc (UDP/15118)"  // UDP:15118
    "UDP:1512wins (UDP/1512)"  // UDP:1512
    "UDP:1513fujitsu-dtc (UDP/1513)"  // UDP:1513
    "UDP:1514fujitsu-dtcns (UDP/1514)"  // UDP:1514
    "UDP:1515ifor-protocol (UDP/1515)"  // UDP:1515
    "UDP:1516vpad (UDP/1516)"  // UDP:1516
    "UDP:1517vpac (UDP/1517)"  // UDP:1517
    "UDP:1518vpvd (UDP/1518)"  // UDP:1518
    "UDP:1519vpvc (UDP/1519)"  // UDP:1519
    "UDP:152bftp (UDP/152)"  // UDP:152
    "UDP:1520atm-zip-office (UDP/1520)"  // UDP:1520
    "UDP:1521ncube-lm (UDP/1521)"  // UDP:1521
    "UDP:1522ricardo-lm (UDP/1522)"  // UDP:1522
    "UDP:1523cichild-lm (UDP/1523)"  // UDP:1523
    "UDP:1524ingreslock (UDP/1524)"  // UDP:1524
    "UDP:1525prospero-np (UDP/1525)"  // UDP:1525
    "UDP:1526pdap-np (UDP/1526)"  // UDP:1526
    "UDP:1527tlisrv (UDP/1527)"  // UDP:1527
    "UDP:1528norp (UDP/1528)"  // UDP:1528
    "UDP:1529coauthor (UDP/1529)"  // UDP:1529
    "UDP:153sgmp (UDP/153)"  // UDP:153
    "UDP:1530rap-service (UDP/1530)"  // UDP:1530
    "UDP:1531rap-listen (UDP/1531)"  // UDP:1531
    "UDP:1532miroconnect (UDP/1532)"  // UDP:1532
    "UDP:1533virtual-places (UDP/1533)"  // UDP:1533
    "UDP:1534micromuse-lm (UDP/1534)"  // UDP:1534
    "UDP:15345xpilot (UDP/15345)"  // UDP:15345
    "UDP:1535ampr-info (UDP/1535)"  // UDP:1535
    "UDP:1536ampr-inter (UDP/1536)"  // UDP:1536
    "UDP:153633link (UDP/15363)"  // UDP:15363
    "UDP:1537sdsc-lm (UDP/1537)"  // UDP:1537
    "UDP:15383ds-lm (UDP/1538)"  // UDP:1538
    "UDP:1539intellistor-lm (UDP/1539)"  // UDP:1539
    "UDP:154netsc-prod (UDP/154)"  // UDP:154
    "UDP:1540rds (UDP/1540)"  // UDP:1540
    "UDP:1541rds2 (UDP/1541)"  // UDP:1541
    "UDP:1542gridgen-elmd (UDP/1542)"  // UDP:1542
    "UDP:1543simba-cs (UDP/1543)"  // UDP:1543
    "UDP:1544aspeclmd (UDP/1544)"  // UDP:1544
    "UDP:1545vistium-share (UDP/1545)"  // UDP:1545
    "UDP:1546abbaccuray (UDP/1546)"  // UDP:1546
    "UDP:1547laplink (UDP/1547)"  // UDP:1547
    "UDP:1548axon-lm (UDP/1548)"  // UDP:1548
    "UDP:1549shivasound (UDP/1549)"  // UDP:1549
    "UDP:155netsc-dev (UDP/155)"  // UDP:155
    "UDP:15503m-image-lm (UDP/1550)"  // UDP:1550
    "UDP:1551hecmtl-db (UDP/1551)"  // UDP:1551
    "UDP:1552pciarray (UDP/1552)"  // UDP:1552
    "UDP:1553sna-cs (UDP/1553)"  // UDP:1553
    "UDP:1554caci-lm (UDP/1554)"  // UDP:1554
    "UDP:1555livelan (UDP/1555)"  // UDP:1555
    "UDP:15555cisco-snat (UDP/15555)"  // UDP:15555
    "UDP:1556veritas-pbx (UDP/1556)"  // UDP:1556
    "UDP:1557arbortext-lm (UDP/1557)"  // UDP:1557
    "UDP:1558xingmpeg (UDP/1558)"  // UDP:1558
    "UDP:1559web2host (UDP/1559)"  // UDP:1559
    "UDP:156sqlsrv (UDP/156)"  // UDP:156
    "UDP:1560asci-val (UDP/1560)"  // UDP:1560
    "UDP:1561facilityview (UDP/1561)"  // UDP:1561
    "UDP:1562pconnectmgr (UDP/1562)"  // UDP:1562
    "UDP:1563cadabra-lm (UDP/1563)"  // UDP:1563
    "UDP:1564pay-per-view (UDP/1564)"  // UDP:1564
    "UDP:1565winddlb (UDP/1565)"  // UDP:1565
    "UDP:1566corelvideo (UDP/1566)"  // UDP:1566
    "UDP:15660bex-xr (UDP/15660)"  // UDP:15660
    "UDP:1567jlicelmd (UDP/1567)"  // UDP:1567
    "UDP:1568tsspmap (UDP/1568)"  // UDP:1568
    "UDP:1569ets (UDP/1569)"  // UDP:1569
    "UDP:157knet-cmp (UDP/157)"  // UDP:157
    "UDP:1570orbixd (UDP/1570)"  // UDP:1570
    "UDP:1571rdb-dbs-disp (UDP/1571)"  // UDP:1571
    "UDP:1572chip-lm (UDP/1572)"  // UDP:1572
    "UDP:1573itscomm-ns (UDP/1573)"  // UDP:1573
    "UDP:1574mvel-lm (UDP/1574)"  // UDP:1574
    "UDP:15740ptp (UDP/15740)"  // UDP:15740
    "UDP:1575oraclenames (UDP/1575)"  // UDP:1575
    "UDP:1576moldflow-lm (UDP/1576)"  // UDP:1576
    "UDP:1577hypercube-lm (UDP/1577)"  // UDP:1577
    "UDP:1578jacobus-lm (UDP/1578)"  // UDP:1578
    "UDP:1579ioc-sea-lm (UDP/1579)"  // UDP:1579
    "UDP:158pcmail-srv (UDP/158)"  // UDP:158
    "UDP:1580tn-tl-r2 (UDP/1580)"  // UDP:1580
    "UDP:1581mil-2045-47001 (UDP/1581)"  // UDP:1581
    "UDP:1582msims (UDP/1582)"  // UDP:1582
    "UDP:1583simbaexpress (UDP/1583)"  // UDP:1583
    "UDP:1584tn-tl-fd2 (UDP/1584)"  // UDP:1584
    "UDP:1585intv (UDP/1585)"  // UDP:1585
    "UDP:1586ibm-abtact (UDP/1586)"  // UDP:1586
    "UDP:1587pra-elmd (UDP/1587)"  // UDP:1587
    "UDP:1588triquest-lm (UDP/1588)"  // UDP:1588
    "UDP:1589vqp (UDP/1589)"  // UDP:1589
    "UDP:159nss-routing (UDP/159)"  // UDP:159
    "UDP:1590gemini-lm (UDP/1590)"  // UDP:1590
    "UDP:1591ncpm-pm (UDP/1591)"  // UDP:1591
    "UDP:1592commonspace (UDP/1592)"  // UDP:1592
    "UDP:1593mainsoft-lm (UDP/1593)"  // UDP:1593
    "UDP:1594sixtrak (UDP/1594)"  // UDP:1594
    "UDP:1595radio (UDP/1595)"  // UDP:1595
    "UDP:1596radio-bc (UDP/1596)"  // UDP:1596
    "UDP:1597orbplus-iiop (UDP/1597)"  // UDP:1597
    "UDP:1598picknfs (UDP/1598)"  // UDP:1598
    "UDP:1599simbaservices (UDP/1599)"  // UDP:1599
    "UDP:159982ping (UDP/15998)"  // UDP:15998
    "UDP:160sgmp-traps (UDP/160)"  // UDP:160
    "UDP:1600issd (UDP/1600)"  // UDP:1600
    "UDP:16003alfin (UDP/16003)"  // UDP:16003
    "UDP:1601aas (UDP/1601)"  // UDP:1601
    "UDP:1602inspect (UDP/1602)"  // UDP:1602
    "UDP:1603picodbc (UDP/1603)"  // UDP:1603
    "UDP:1604icabrowser (UDP/1604)"  // UDP:1604
    "UDP:1605slp (UDP/1605)"  // UDP:1605
    "UDP:1606slm-api (UDP/1606)"  // UDP:1606
    "UDP:1607stt (UDP/1607)"  // UDP:1607
    "UDP:1608smart-lm (UDP/1608)"  // UDP:1608
    "UDP:1609isysg-lm (UDP/1609)"  // UDP:1609
    "UDP:161snmp (UDP/161)"  // UDP:161
    "UDP:1610taurus-wh (UDP/1610)"  // UDP:1610
    "UDP:1611ill (UDP/1611)"  // UDP:1611
    "UDP:1612netbill-trans (UDP/1612)"  // UDP:1612
    "UDP:1613netbill-keyrep (UDP/1613)"  // UDP:1613
    "UDP:1614netbill-cred (UDP/1614)"  // UDP:1614
    "UDP:1615netbill-auth (UDP/1615)"  // UDP:1615
    "UDP:1616netbill-prod (UDP/1616)"  // UDP:1616
    "UDP:16161sun-sea-port (UDP/16161)"  // UDP:16161
    "UDP:1617nimrod-agent (UDP/1617)"  // UDP:1617
    "UDP:1618skytelnet (UDP/1618)"  // UDP:1618
    "UDP:1619xs-openstorage (UDP/1619)"  // UDP:1619
    "UDP:162snmptrap (UDP/162)"  // UDP:162
    "UDP:1620faxportwinport (UDP/1620)"  // UDP:1620
    "UDP:1621softdataphone (UDP/1621)"  // UDP:1621
    "UDP:1622ontime (UDP/1622)"  // UDP:1622
    "UDP:1623jaleosnd (UDP/1623)"  // UDP:1623
    "UDP:1624udp-sr-port (UDP/1624)"  // UDP:1624
    "UDP:1625svs-omagent (UDP/1625)"  // UDP:1625
    "UDP:1626shockwave (UDP/1626)"  // UDP:1626
    "UDP:1627t128-gateway (UDP/1627)"  // UDP:1627
    "UDP:1628lontalk-norm (UDP/1628)"  // UDP:1628
    "UDP:1629lontalk-urgnt (UDP/1629)"  // UDP:1629
    "UDP:163cmip-man (UDP/163)"  // UDP:163
    "UDP:1630oraclenet8cman (UDP/1630)"  // UDP:1630
    "UDP:16309etb4j (UDP/16309)"  // UDP:16309
    "UDP:1631visitview (UDP/1631)"  // UDP:1631
    "UDP:16310pduncs (UDP/16310)"  // UDP:16310
    "UDP:16311pdefmns (UDP/16311)"  // UDP:16311
    "UDP:1632pammratc (UDP/1632)"  // UDP:1632
    "UDP:1633pammrpc (UDP/1633)"  // UDP:1633
    "UDP:1634loaprobe (UDP/1634)"  // UDP:1634
    "UDP:1635edb-server1 (UDP/1635)"  // UDP:1635
    "UDP:1636isdc (UDP/1636)"  // UDP:1636
    "UDP:16360netserialext1 (UDP/16360)"  // UDP:16360
    "UDP:16361netserialext2 (UDP/16361)"  // UDP:16361
    "UDP:16367netserialext3 (UDP/16367)"  // UDP:16367
    "UDP:16368netserialext4 (UDP/16368)"  // UDP:16368
    "UDP:1637islc (UDP/1637)"  // UDP:1637
    "UDP:1638ismc (UDP/1638)"  // UDP:1638
    "UDP:16384apple-facetime (UDP/16384)"  // UDP:16384
    "UDP:16385apple-facetime (UDP/16385)"  // UDP:16385
    "UDP:16386apple-facetime (UDP/16386)"  // UDP:16386
    "UDP:16387apple-facetime (UDP/16387)"  // UDP:16387
    "UDP:1639cert-initiator (UDP/1639)"  // UDP:1639
    "UDP:16393apple-facetime (UDP/16393)"  // UDP:16393
    "UDP:16394apple-facetime (UDP/16394)"  // UDP:16394
    "UDP:16395apple-facetime (UDP/16395)"  // UDP:16395
    "UDP:16396apple-facetime (UDP/16396)"  // UDP:16396
    "UDP:16397apple-facetime (UDP/16397)"  // UDP:16397
    "UDP:16398apple-facetime (UDP/16398)"  // UDP:16398
    "UDP:16399apple-facetime (UDP/16399)"  // UDP:16399
    "UDP:164cmip-agent (UDP/164)"  // UDP:164
    "UDP:1640cert-responder (UDP/1640)"  // UDP:1640
    "UDP:16400apple-facetime (UDP/16400)"  // UDP:16400
    "UDP:16401apple-facetime (UDP/16401)"  // UDP:16401
    "UDP:16402apple-facetime (UDP/16402)"  // UDP:16402
    "UDP:16403apple-game-center (UDP/16403)"  // UDP:16403
    "UDP:16404apple-game-center (UDP/16404)"  // UDP:16404
    "UDP:16405apple-game-center (UDP/16405)"  // UDP:16405
    "UDP:16406apple-game-center (UDP/16406)"  // UDP:16406
    "UDP:16407apple-game-center (UDP/16407)"  // UDP:16407
    "UDP:16408apple-game-center (UDP/16408)"  // UDP:16408
    "UDP:16409apple-game-center (UDP/16409)"  // UDP:16409
    "UDP:1641invision (UDP/1641)"  // UDP:1641
    "UDP:16410apple-game-center (UDP/16410)"  // UDP:16410
    "UDP:16411apple-game-center (UDP/16411)"  // UDP:16411
    "UDP:16412apple-game-center (UDP/16412)"  // UDP:16412
    "UDP:16413apple-game-center (UDP/16413)"  // UDP:16413
    "UDP:16414apple-game-center (UDP/16414)"  // UDP:16414
    "UDP:16415apple-game-center (UDP/16415)"  // UDP:16415
    "UDP:16416apple-game-center (UDP/16416)"  // UDP:16416
    "UDP:16417apple-game-center (UDP/16417)"  // UDP:16417
    "UDP:16418apple-game-center (UDP/16418)"  // UDP:16418
    "UDP:16419apple-game-center (UDP/16419)"  // UDP:16419
    "UDP:1642isis-am (UDP/1642)"  // UDP:1642
    "UDP:16420apple-game-center (UDP/16420)"  // UDP:16420
    "UDP:16421apple-game-center (UDP/16421)"  // UDP:16421
    "UDP:16422apple-game-center (UDP/16422)"  // UDP:16422
    "UDP:16423apple-game-center (UDP/16423)"  // UDP:16423
    "UDP:16424apple-game-center (UDP/16424)"  // UDP:16424
    "UDP:16425apple-game-center (UDP/16425)"  // UDP:16425
    "UDP:16426apple-game-center (UDP/16426)"  // UDP:16426
    "UDP:16427apple-game-center (UDP/16427)"  // UDP:16427
    "UDP:16428apple-game-center (UDP/16428)"  // UDP:16428
    "UDP:16429apple-game-center (UDP/16429)"  // UDP:16429
    "UDP:1643isis-ambc (UDP/1643)"  // UDP:1643
    "UDP:16430apple-game-center (UDP/16430)"  // UDP:16430
    "UDP:16431apple-game-center (UDP/16431)"  // UDP:16431
    "UDP:16432apple-game-center (UDP/16432)"  // UDP:16432
    "UDP:16433apple-game-center (UDP/16433)"  // UDP:16433
    "UDP:16434apple-game-center (UDP/16434)"  // UDP:16434
    "UDP:16435apple-game-center (UDP/16435)"  // UDP:16435
    "UDP:16436apple-game-center (UDP/16436)"  // UDP:16436
    "UDP:16437apple-game-center (UDP/16437)"  // UDP:16437
    "UDP:16438apple-game-center (UDP/16438)"  // UDP:16438
    "UDP:16439apple-game-center (UDP/16439)"  // UDP:16439
    "UDP:1644saiseh (UDP/1644)"  // UDP:1644
    "UDP:16440apple-game-center (UDP/16440)"  // UDP:16440
    "UDP:16441apple-game-center (UDP/16441)"  // UDP:16441
    "UDP:16442apple-game-center (UDP/16442)"  // UDP:16442
    "UDP:16443apple-game-center (UDP/16443)"  // UDP:16443
    "UDP:16444apple-game-center (UDP/16444)"  // UDP:16444
    "UDP:16445apple-game-center (UDP/16445)"  // UDP:16445
    "UDP:16446apple-game-center (UDP/16446)"  // UDP:16446
    "UDP:16447apple-game-center (UDP/16447)"  // UDP:16447
    "UDP:16448apple-game-center (UDP/16448)"  // UDP:16448
    "UDP:16449apple-game-center (UDP/16449)"  // UDP:16449
    "UDP:1645sightline (UDP/1645)"  // UDP:1645
    "UDP:16450apple-game-center (UDP/16450)"  // UDP:16450
    "UDP:16451apple-game-center (UDP/16451)"  // UDP:16451
    "UDP:16452apple-game-center (UDP/16452)"  // UDP:16452
    "UDP:16453apple-game-center (UDP/16453)"  // UDP:16453
    "UDP:16454apple-game-center (UDP/16454)"  // UDP:16454
    "UDP:16455apple-game-center (UDP/16455)"  // UDP:16455
    "UDP:16456apple-game-center (UDP/16456)"  // UDP:16456
    "UDP:16457apple-game-center (UDP/16457)"  // UDP:16457
    "UDP:16458apple-game-center (UDP/16458)"  // UDP:16458
    "UDP:16459apple-game-center (UDP/16459)"  // UDP:16459
    "UDP:1646sa-msg-port (UDP/1646)"  // UDP:1646
    "UDP:16460apple-game-center (UDP/16460)"  // UDP:16460
    "UDP:16461apple-game-center (UDP/16461)"  // UDP:16461
    "UDP:16462apple-game-center (UDP/16462)"  // UDP:16462
    "UDP:16463apple-game-center (UDP/16463)"  // UDP:16463
    "UDP:16464apple-game-center (UDP/16464)"  // UDP:16464
    "UDP:16465apple-game-center (UDP/16465)"  // UDP:16465
    "UDP:16466apple-game-center (UDP/16466)"  // UDP:16466
    "UDP:16467apple-game-center (UDP/16467)"  // UDP:16467
    "UDP:16468apple-game-center (UDP/16468)"  // UDP:16468
    "UDP:16469apple-game-center (UDP/16469)"  // UDP:16469
    "UDP:1647rsap (UDP/1647)"  // UDP:1647
    "UDP:16470apple-game-center (UDP/16470)"  // UDP:16470
    "UDP:16471apple-game-center (UDP/16471)"  // UDP:16471
    "UDP:16472apple-game-center (UDP/16472)"  // UDP:16472
    "UDP:1648concurrent-lm (UDP/1648)"  // UDP:1648
    "UDP:1649kermit (UDP/1649)"  // UDP:1649
    "UDP:165xns-courier (UDP/165)"  // UDP:165
    "UDP:1650nkd (UDP/1650)"  // UDP:1650
    "UDP:1651shiva-confsrvr (UDP/1651)"  // UDP:1651
    "UDP:1652xnmp (UDP/1652)"  // UDP:1652
    "UDP:1653alphatech-lm (UDP/1653)"  // UDP:1653
    "UDP:1654stargatealerts (UDP/1654)"  // UDP:1654
    "UDP:1655dec-mbadmin (UDP/1655)"  // UDP:1655
    "UDP:1656dec-mbadmin-h (UDP/1656)"  // UDP:1656
    "UDP:1657fujitsu-mmpdc (UDP/1657)"  // UDP:1657
    "UDP:1658sixnetudr (UDP/1658)"  // UDP:1658
    "UDP:1659sg-lm (UDP/1659)"  // UDP:1659
    "UDP:166s-net (UDP/166)"  // UDP:166
    "UDP:1660skip-mc-gikreq (UDP/1660)"  // UDP:1660
    "UDP:1661netview-aix-1 (UDP/1661)"  // UDP:1661
    "UDP:1662netview-aix-2 (UDP/1662)"  // UDP:1662
    "UDP:1663netview-aix-3 (UDP/1663)"  // UDP:1663
    "UDP:1664netview-aix-4 (UDP/1664)"  // UDP:1664
    "UDP:1665netview-aix-5 (UDP/1665)"  // UDP:1665
    "UDP:1666netview-aix-6 (UDP/1666)"  // UDP:1666
    "UDP:16666vtp (UDP/16666)"  // UDP:16666
    "UDP:1667netview-aix-7 (UDP/1667)"  // UDP:1667
    "UDP:1668netview-aix-8 (UDP/1668)"  // UDP:1668
    "UDP:1669netview-aix-9 (UDP/1669)"  // UDP:1669
    "UDP:167namp (UDP/167)"  // UDP:167
    "UDP:1670netview-aix-10 (UDP/1670)"  // UDP:1670
    "UDP:1671netview-aix-11 (UDP/1671)"  // UDP:1671
    "UDP:1672netview-aix-12 (UDP/1672)"  // UDP:1672
    "UDP:1673proshare-mc-1 (UDP/1673)"  // UDP:1673
    "UDP:1674proshare-mc-2 (UDP/1674)"  // UDP:1674
    "UDP:1675pdp (UDP/1675)"  // UDP:1675
    "UDP:1676netcomm2 (UDP/1676)"  // UDP:1676
    "UDP:1677groupwise (UDP/1677)"  // UDP:1677
    "UDP:1678prolink (UDP/1678)"  // UDP:1678
    "UDP:1679darcorp-lm (UDP/1679)"  // UDP:1679
    "UDP:168rsvd (UDP/168)"  // UDP:168
    "UDP:1680microcom-sbp (UDP/1680)"  // UDP:1680
    "UDP:1681sd-elmd (UDP/1681)"  // UDP:1681
    "UDP:1682lanyon-lantern (UDP/1682)"  // UDP:1682
    "UDP:1683ncpm-hip (UDP/1683)"  // UDP:1683
    "UDP:1684snaresecure (UDP/1684)"  // UDP:1684
    "UDP:1685n2nremote (UDP/1685)"  // UDP:1685
    "UDP:1686cvmon (UDP/1686)"  // UDP:1686
    "UDP:1687nsjtp-ctrl (UDP/1687)"  // UDP:1687
    "UDP:1688nsjtp-data (UDP/1688)"  // UDP:1688
    "UDP:1689firefox (UDP/1689)"  // UDP:1689
    "UDP:169send (UDP/169)"  // UDP:169
    "UDP:1690ng-umds (UDP/1690)"  // UDP:1690
    "UDP:16900newbay-snc-mc (UDP/16900)"  // UDP:16900
    "UDP:1691empire-empuma (UDP/1691)"  // UDP:1691
    "UDP:1692sstsys-lm (UDP/1692)"  // UDP:1692
    "UDP:1693rrirtr (UDP/1693)"  // UDP:1693
    "UDP:1694rrimwm (UDP/1694)"  // UDP:1694
    "UDP:1695rrilwm (UDP/1695)"  // UDP:1695
    "UDP:16950sgcip (UDP/16950)"  // UDP:16950
    "UDP:1696rrifmm (UDP/1696)"  // UDP:1696
    "UDP:1697rrisat (UDP/1697)"  // UDP:1697
    "UDP:1698rsvp-encap-1 (UDP/1698)"  // UDP:1698
    "UDP:1699rsvp-encap-2 (UDP/1699)"  // UDP:1699
    "UDP:16991intel-rci-mp (UDP/16991)"  // UDP:16991
    "UDP:16992amt-soap-http (UDP/16992)"  // UDP:16992
    "UDP:16993amt-soap-https (UDP/16993)"  // UDP:16993
    "UDP:16994amt-redir-tcp (UDP/16994)"  // UDP:16994
    "UDP:16995amt-redir-tls (UDP/16995)"  // UDP:16995
    "UDP:17qotd (UDP/17)"  // UDP:17
    "UDP:170print-srv (UDP/170)"  // UDP:170
    "UDP:1700mps-raft (UDP/1700)"  // UDP:1700
    "UDP:17007isode-dua (UDP/17007)"  // UDP:17007
    "UDP:1701l2tp (UDP/1701)"  // UDP:1701
    "UDP:1702deskshare (UDP/1702)"  // UDP:1702
    "UDP:1703hb-engine (UDP/1703)"  // UDP:1703
    "UDP:1704bcs-broker (UDP/1704)"  // UDP:1704
    "UDP:1705slingshot (UDP/1705)"  // UDP:1705
    "UDP:1706jetform (UDP/1706)"  // UDP:1706
    "UDP:1707vdmplay (UDP/1707)"  // UDP:1707
    "UDP:1708gat-lmd (UDP/1708)"  // UDP:1708
    "UDP:1709centra (UDP/1709)"  // UDP:1709
    "UDP:171multiplex (UDP/171)"  // UDP:171
    "UDP:1710impera (UDP/1710)"  // UDP:1710
    "UDP:1711pptconference (UDP/1711)"  // UDP:1711
    "UDP:1712registrar (UDP/1712)"  // UDP:1712
    "UDP:1713conferencetalk (UDP/1713)"  // UDP:1713
    "UDP:1714sesi-lm (UDP/1714)"  // UDP:1714
    "UDP:1715houdini-lm (UDP/1715)"  // UDP:1715
    "UDP:1716xmsg (UDP/1716)"  // UDP:1716
    "UDP:1717fj-hdnet (UDP/1717)"  // UDP:1717
    "UDP:1718h323gatedisc (UDP/1718)"  // UDP:1718
    "UDP:17185soundsvirtual (UDP/17185)"  // UDP:17185
    "UDP:1719h323gatestat (UDP/1719)"  // UDP:1719
    "UDP:172cl-1 (UDP/172)"  // UDP:172
    "UDP:1720h323hostcall (UDP/1720)"  // UDP:1720
    "UDP:1721caicci (UDP/1721)"  // UDP:1721
    "UDP:17219chipper (UDP/17219)"  // UDP:17219
    "UDP:1722hks-lm (UDP/1722)"  // UDP:1722
    "UDP:17220avtp (UDP/17220)"  // UDP:17220
    "UDP:17221avdecc (UDP/17221)"  // UDP:17221
    "UDP:17222cpsp (UDP/17222)"  // UDP:17222
    "UDP:17224trdp-pd (UDP/17224)"  // UDP:17224
    "UDP:17225trdp-md (UDP/17225)"  // UDP:17225
    "UDP:1723pptp (UDP/1723)"  // UDP:1723
    "UDP:17234integrius-stp (UDP/17234)"  // UDP:17234
    "UDP:17235ssh-mgmt (UDP/17235)"  // UDP:17235
    "UDP:1724csbphonemaster (UDP/1724)"  // UDP:1724
    "UDP:1725iden-ralp (UDP/1725)"  // UDP:1725
    "UDP:1726iberiagames (UDP/1726)"  // UDP:1726
    "UDP:1727winddx (UDP/1727)"  // UDP:1727
    "UDP:1728telindus (UDP/1728)"  // UDP:1728
    "UDP:1729citynl (UDP/1729)"  // UDP:1729
    "UDP:173xyplex-mux (UDP/173)"  // UDP:173
    "UDP:1730roketz (UDP/1730)"  // UDP:1730
    "UDP:1731msiccp (UDP/1731)"  // UDP:1731
    "UDP:1732proxim (UDP/1732)"  // UDP:1732
    "UDP:1733siipat (UDP/1733)"  // UDP:1733
    "UDP:1734cambertx-lm (UDP/1734)"  // UDP:1734
    "UDP:1735privatechat (UDP/1735)"  // UDP:1735
    "UDP:1736street-stream (UDP/1736)"  // UDP:1736
    "UDP:1737ultimad (UDP/1737)"  // UDP:1737
    "UDP:1738gamegen1 (UDP/1738)"  // UDP:1738
    "UDP:1739webaccess (UDP/1739)"  // UDP:1739
    "UDP:174mailq (UDP/174)"  // UDP:174
    "UDP:1740encore (UDP/1740)"  // UDP:1740
    "UDP:1741cisco-net-mgmt (UDP/1741)"  // UDP:1741
    "UDP:17423com-nsd (UDP/1742)"  // UDP:1742
    "UDP:1743cinegrfx-lm (UDP/1743)"  // UDP:1743
    "UDP:1744ncpm-ft (UDP/1744)"  // UDP:1744
    "UDP:1745remote-winsock (UDP/1745)"  // UDP:1745
    "UDP:1746ftrapid-1 (UDP/1746)"  // UDP:1746
    "UDP:1747ftrapid-2 (UDP/1747)"  // UDP:1747
    "UDP:1748oracle-em1 (UDP/1748)"  // UDP:1748
    "UDP:1749aspen-services (UDP/1749)"  // UDP:1749
    "UDP:175vmnet (UDP/175)"  // UDP:175
    "UDP:1750sslp (UDP/1750)"  // UDP:1750
    "UDP:17500db-lsp-disc (UDP/17500)"  // UDP:17500
    "UDP:1751swiftnet (UDP/1751)"  // UDP:1751
    "UDP:1752lofr-lm (UDP/1752)"  // UDP:1752
    "UDP:1754oracle-em2 (UDP/1754)"  // UDP:1754
    "UDP:1755ms-streaming (UDP/1755)"  // UDP:1755
    "UDP:1756capfast-lmd (UDP/1756)"  // UDP:1756
    "UDP:1757cnhrp (UDP/1757)"  // UDP:1757
    "UDP:1758tftp-mcast (UDP/1758)"  // UDP:1758
    "UDP:1759spss-lm (UDP/1759)"  // UDP:1759
    "UDP:176genrad-mux (UDP/176)"  // UDP:176
    "UDP:1760www-ldap-gw (UDP/1760)"  // UDP:1760
    "UDP:1761cft-0 (UDP/1761)"  // UDP:1761
    "UDP:1762cft-1 (UDP/1762)"  // UDP:1762
    "UDP:1763cft-2 (UDP/1763)"  // UDP:1763
    "UDP:1764cft-3 (UDP/1764)"  // UDP:1764
    "UDP:1765cft-4 (UDP/1765)"  // UDP:1765
    "UDP:1766cft-5 (UDP/1766)"  // UDP:1766
    "UDP:1767cft-6 (UDP/1767)"  // UDP:1767
    "UDP:1768cft-7 (UDP/1768)"  // UDP:1768
    "UDP:1769bmc-net-adm (UDP/1769)"  // UDP:1769
    "UDP:177xdmcp (UDP/177)"  // UDP:177
    "UDP:1770bmc-net-svc (UDP/1770)"  // UDP:1770
    "UDP:1771vaultbase (UDP/1771)"  // UDP:1771
    "UDP:1772essweb-gw (UDP/1772)"  // UDP:1772
    "UDP:17729ea (UDP/17729)"  // UDP:17729
    "UDP:1773kmscontrol (UDP/1773)"  // UDP:1773
    "UDP:1774global-dtserv (UDP/1774)"  // UDP:1774
    "UDP:17754zep (UDP/17754)"  // UDP:17754
    "UDP:17755zigbee-ip (UDP/17755)"  // UDP:17755
    "UDP:17756zigbee-ips (UDP/17756)"  // UDP:17756
    "UDP:1776femis (UDP/1776)"  // UDP:1776
    "UDP:1777powerguardian (UDP/1777)"  // UDP:1777
    "UDP:1778prodigy-intrnet (UDP/1778)"  // UDP:1778
    "UDP:1779pharmasoft (UDP/1779)"  // UDP:1779
    "UDP:178nextstep (UDP/178)"  // UDP:178
    "UDP:1780dpkeyserv (UDP/1780)"  // UDP:1780
    "UDP:1781answersoft-lm (UDP/1781)"  // UDP:1781
    "UDP:1782hp-hcip (UDP/1782)"  // UDP:1782
    "UDP:1784finle-lm (UDP/1784)"  // UDP:1784
    "UDP:1785windlm (UDP/1785)"  // UDP:1785
    "UDP:1786funk-logger (UDP/1786)"  // UDP:1786
    "UDP:1787funk-license (UDP/1787)"  // UDP:1787
    "UDP:1788psmond (UDP/1788)"  // UDP:1788
    "UDP:1789hello (UDP/1789)"  // UDP:1789
    "UDP:179bgp (UDP/179)"  // UDP:179
    "UDP:1790nmsp (UDP/1790)"  // UDP:1790
    "UDP:1791ea1 (UDP/1791)"  // UDP:1791
    "UDP:1792ibm-dt-2 (UDP/1792)"  // UDP:1792
    "UDP:1793rsc-robot (UDP/1793)"  // UDP:1793
    "UDP:1794cera-bcm (UDP/1794)"  // UDP:1794
    "UDP:1795dpi-proxy (UDP/1795)"  // UDP:1795
    "UDP:1796vocaltec-admin (UDP/1796)"  // UDP:1796
    "UDP:1797uma (UDP/1797)"  // UDP:1797
    "UDP:1798etp (UDP/1798)"  // UDP:1798
    "UDP:1799netrisk (UDP/1799)"  // UDP:1799
    "UDP:18msp (UDP/18)"  // UDP:18
    "UDP:180ris (UDP/180)"  // UDP:180
    "UDP:1800ansys-lm (UDP/1800)"  // UDP:1800
    "UDP:18000biimenu (UDP/18000)"  // UDP:18000
    "UDP:1801msmq (UDP/1801)"  // UDP:1801
    "UDP:1802concomp1 (UDP/1802)"  // UDP:1802
    "UDP:1803hp-hcip-gwy (UDP/1803)"  // UDP:1803
    "UDP:1804enl (UDP/1804)"  // UDP:1804
    "UDP:1805enl-name (UDP/1805)"  // UDP:1805
    "UDP:1806musiconline (UDP/1806)"  // UDP:1806
    "UDP:1807fhsp (UDP/1807)"  // UDP:1807
    "UDP:1808oracle-vp2 (UDP/1808)"  // UDP:1808
    "UDP:1809oracle-vp1 (UDP/1809)"  // UDP:1809
    "UDP:181unify (UDP/181)"  // UDP:181
    "UDP:1810jerand-lm (UDP/1810)"  // UDP:1810
    "UDP:1811scientia-sdb (UDP/1811)"  // UDP:1811
    "UDP:1812radius (UDP/1812)"  // UDP:1812
    "UDP:1813radius-acct (UDP/1813)"  // UDP:1813
    "UDP:1814tdp-suite (UDP/1814)"  // UDP:1814
    "UDP:1815mmpft (UDP/1815)"  // UDP:1815
    "UDP:1816harp (UDP/1816)"  // UDP:1816
    "UDP:1817rkb-oscs (UDP/1817)"  // UDP:1817
    "UDP:1818etftp (UDP/1818)"  // UDP:1818
    "UDP:18181opsec-cvp (UDP/18181)"  // UDP:18181
    "UDP:18182opsec-ufp (UDP/18182)"  // UDP:18182
    "UDP:18183opsec-sam (UDP/18183)"  // UDP:18183
    "UDP:18184opsec-lea (UDP/18184)"  // UDP:18184
    "UDP:18185opsec-omi (UDP/18185)"  // UDP:18185
    "UDP:18186ohsc (UDP/18186)"  // UDP:18186
    "UDP:18187opsec-ela (UDP/18187)"  // UDP:18187
    "UDP:1819plato-lm (UDP/1819)"  // UDP:1819
    "UDP:182audit (UDP/182)"  // UDP:182
    "UDP:1820mcagent (UDP/1820)"  // UDP:1820
    "UDP:1821donnyworld (UDP/1821)"  // UDP:1821
    "UDP:1822es-elmd (UDP/1822)"  // UDP:1822
    "UDP:1823unisys-lm (UDP/1823)"  // UDP:1823
    "UDP:1824metrics-pas (UDP/1824)"  // UDP:1824
    "UDP:18241checkpoint-rtm (UDP/18241)"  // UDP:18241
    "UDP:1825direcpc-video (UDP/1825)"  // UDP:1825
    "UDP:1826ardt (UDP/1826)"  // UDP:1826
    "UDP:18262gv-pf (UDP/18262)"  // UDP:18262
    "UDP:1827asi (UDP/1827)"  // UDP:1827
    "UDP:1828itm-mcell-u (UDP/1828)"  // UDP:1828
    "UDP:1829optika-emedia (UDP/1829)"  // UDP:1829
    "UDP:183ocbinder (UDP/183)"  // UDP:183
    "UDP:1830net8-cman (UDP/1830)"  // UDP:1830
    "UDP:1831myrtle (UDP/1831)"  // UDP:1831
    "UDP:1832tht-treasure (UDP/1832)"  // UDP:1832
    "UDP:1833udpradio (UDP/1833)"  // UDP:1833
    "UDP:1834ardusuni (UDP/1834)"  // UDP:1834
    "UDP:1835ardusmul (UDP/1835)"  // UDP:1835
    "UDP:1836ste-smsc (UDP/1836)"  // UDP:1836
    "UDP:1837csoft1 (UDP/1837)"  // UDP:1837
    "UDP:1838talnet (UDP/1838)"  // UDP:1838
    "UDP:1839netopia-vo1 (UDP/1839)"  // UDP:1839
    "UDP:184ocserver (UDP/184)"  // UDP:184
    "UDP:1840netopia-vo2 (UDP/1840)"  // UDP:1840
    "UDP:1841netopia-vo3 (UDP/1841)"  // UDP:1841
    "UDP:1842netopia-vo4 (UDP/1842)"  // UDP:1842
    "UDP:1843netopia-vo5 (UDP/1843)"  // UDP:1843
    "UDP:1844direcpc-dll (UDP/1844)"  // UDP:1844
    "UDP:1845altalink (UDP/1845)"  // UDP:1845
    "UDP:1846tunstall-pnc (UDP/1846)"  // UDP:1846
    "UDP:18463ac-cluster (UDP/18463)"  // UDP:18463
    "UDP:1847slp-notify (UDP/1847)"  // UDP:1847
    "UDP:1848fjdocdist (UDP/1848)"  // UDP:1848
    "UDP:1849alpha-sms (UDP/1849)"  // UDP:1849
    "UDP:185remote-kis (UDP/185)"  // UDP:185
    "UDP:1850gsi (UDP/1850)"  // UDP:1850
    "UDP:1851ctcd (UDP/1851)"  // UDP:1851
    "UDP:18516heythings (UDP/18516)"  // UDP:18516
    "UDP:1852virtual-time (UDP/1852)"  // UDP:1852
    "UDP:1853vids-avtp (UDP/1853)"  // UDP:1853
    "UDP:1854buddy-draw (UDP/1854)"  // UDP:1854
    "UDP:1855fiorano-rtrsvc (UDP/1855)"  // UDP:1855
    "UDP:1856fiorano-msgsvc (UDP/1856)"  // UDP:1856
    "UDP:1857datacaptor (UDP/1857)"  // UDP:1857
    "UDP:1858privateark (UDP/1858)"  // UDP:1858
    "UDP:1859gammafetchsvr (UDP/1859)"  // UDP:1859
    "UDP:186kis (UDP/186)"  // UDP:186
    "UDP:1860sunscalar-svc (UDP/1860)"  // UDP:1860
    "UDP:1861lecroy-vicp (UDP/1861)"  // UDP:1861
    "UDP:1862mysql-cm-agent (UDP/1862)"  // UDP:1862
    "UDP:1863msnp (UDP/1863)"  // UDP:1863
    "UDP:18634rds-ib (UDP/18634)"  // UDP:18634
    "UDP:18635rds-ip (UDP/18635)"  // UDP:18635
    "UDP:1864paradym-31port (UDP/1864)"  // UDP:1864
    "UDP:1865entp (UDP/1865)"  // UDP:1865
    "UDP:1866swrmi (UDP/1866)"  // UDP:1866
    "UDP:18668vdmmesh-disc (UDP/18668)"  // UDP:18668
    "UDP:1867udrive (UDP/1867)"  // UDP:1867
    "UDP:1868viziblebrowser (UDP/1868)"  // UDP:1868
    "UDP:1869transact (UDP/1869)"  // UDP:1869
    "UDP:187aci (UDP/187)"  // UDP:187
    "UDP:1870sunscalar-dns (UDP/1870)"  // UDP:1870
    "UDP:1871canocentral0 (UDP/1871)"  // UDP:1871
    "UDP:1872canocentral1 (UDP/1872)"  // UDP:1872
    "UDP:1873fjmpjps (UDP/1873)"  // UDP:1873
    "UDP:1874fjswapsnp (UDP/1874)"  // UDP:1874
    "UDP:1875westell-stats (UDP/1875)"  // UDP:1875
    "UDP:1876ewcappsrv (UDP/1876)"  // UDP:1876
    "UDP:18769ique (UDP/18769)"  // UDP:18769
    "UDP:1877hp-webqosdb (UDP/1877)"  // UDP:1877
    "UDP:1878drmsmc (UDP/1878)"  // UDP:1878
    "UDP:1879nettgain-nms (UDP/1879)"  // UDP:1879
    "UDP:188mumps (UDP/188)"  // UDP:188
    "UDP:1880vsat-control (UDP/1880)"  // UDP:1880
    "UDP:1881ibm-mqseries2 (UDP/1881)"  // UDP:1881
    "UDP:1882ecsqdmn (UDP/1882)"  // UDP:1882
    "UDP:1883mqtt (UDP/1883)"  // UDP:1883
    "UDP:1884idmaps (UDP/1884)"  // UDP:1884
    "UDP:1885vrtstrapserver (UDP/1885)"  // UDP:1885
    "UDP:1886leoip (UDP/1886)"  // UDP:1886
    "UDP:1887filex-lport (UDP/1887)"  // UDP:1887
    "UDP:1888ncconfig (UDP/1888)"  // UDP:1888
    "UDP:18881infotos (UDP/18881)"  // UDP:18881
    "UDP:18888apc-necmp (UDP/18888)"  // UDP:18888
    "UDP:1889unify-adapter (UDP/1889)"  // UDP:1889
    "UDP:189qft (UDP/189)"  // UDP:189
    "UDP:1890wilkenlistener (UDP/1890)"  // UDP:1890
    "UDP:1891childkey-notif (UDP/1891)"  // UDP:1891
    "UDP:1892childkey-ctrl (UDP/1892)"  // UDP:1892
    "UDP:1893elad (UDP/1893)"  // UDP:1893
    "UDP:1894o2server-port (UDP/1894)"  // UDP:1894
    "UDP:1896b-novative-ls (UDP/1896)"  // UDP:1896
    "UDP:1897metaagent (UDP/1897)"  // UDP:1897
    "UDP:1898cymtec-port (UDP/1898)"  // UDP:1898
    "UDP:1899mc2studios (UDP/1899)"  // UDP:1899
    "UDP:19chargen (UDP/19)"  // UDP:19
    "UDP:190gacp (UDP/190)"  // UDP:190
    "UDP:1900ssdp (UDP/1900)"  // UDP:1900
    "UDP:19000igrid (UDP/19000)"  // UDP:19000
    "UDP:19007scintilla (UDP/19007)"  // UDP:19007
    "UDP:1901fjicl-tep-a (UDP/1901)"  // UDP:1901
    "UDP:1902fjicl-tep-b (UDP/1902)"  // UDP:1902
    "UDP:1903linkname (UDP/1903)"  // UDP:1903
    "UDP:1904fjicl-tep-c (UDP/1904)"  // UDP:1904
    "UDP:1905sugp (UDP/1905)"  // UDP:1905
    "UDP:1906tpmd (UDP/1906)"  // UDP:1906
    "UDP:1907intrastar (UDP/1907)"  // UDP:1907
    "UDP:1908dawn (UDP/1908)"  // UDP:1908
    "UDP:1909global-wlink (UDP/1909)"  // UDP:1909
    "UDP:191prospero (UDP/191)"  // UDP:191
    "UDP:1910ultrabac (UDP/1910)"  // UDP:1910
    "UDP:1911mtp (UDP/1911)"  // UDP:1911
    "UDP:1912rhp-iibp (UDP/1912)"  // UDP:1912
    "UDP:1913armadp (UDP/1913)"  // UDP:1913
    "UDP:1914elm-momentum (UDP/1914)"  // UDP:1914
    "UDP:1915facelink (UDP/1915)"  // UDP:1915
    "UDP:1916persona (UDP/1916)"  // UDP:1916
    "UDP:1917noagent (UDP/1917)"  // UDP:1917
    "UDP:1918can-nds (UDP/1918)"  // UDP:1918
    "UDP:1919can-dch (UDP/1919)"  // UDP:1919
    "UDP:19191opsec-uaa (UDP/19191)"  // UDP:19191
    "UDP:19194ua-secureagent (UDP/19194)"  // UDP:19194
    "UDP:192osu-nms (UDP/192)"  // UDP:192
    "UDP:1920can-ferret (UDP/1920)"  // UDP:1920
    "UDP:1921noadmin (UDP/1921)"  // UDP:1921
    "UDP:1922tapestry (UDP/1922)"  // UDP:1922
    "UDP:19220cora-disc (UDP/19220)"  // UDP:19220
    "UDP:1923spice (UDP/1923)"  // UDP:1923
    "UDP:1924xiip (UDP/1924)"  // UDP:1924
    "UDP:1925discovery-port (UDP/1925)"  // UDP:1925
    "UDP:1926egs (UDP/1926)"  // UDP:1926
    "UDP:1927videte-cipc (UDP/1927)"  // UDP:1927
    "UDP:1928emsd-port (UDP/1928)"  // UDP:1928
    "UDP:19283keysrvr (UDP/19283)"  // UDP:19283
    "UDP:1929bandwiz-system (UDP/1929)"  // UDP:1929
    "UDP:193srmp (UDP/193)"  // UDP:193
    "UDP:1930driveappserver (UDP/1930)"  // UDP:1930
    "UDP:19302google-hangouts (UDP/19302)"  // UDP:19302
    "UDP:19303google-hangouts (UDP/19303)"  // UDP:19303
    "UDP:19304google-hangouts (UDP/19304)"  // UDP:19304
    "UDP:19305google-hangouts (UDP/19305)"  // UDP:19305
    "UDP:19306google-hangouts (UDP/19306)"  // UDP:19306
    "UDP:19307google-hangouts (UDP/19307)"  // UDP:19307
    "UDP:19308google-hangouts (UDP/19308)"  // UDP:19308
    "UDP:1931amdsched (UDP/1931)"  // UDP:1931
    "UDP:19315keyshadow (UDP/19315)"  // UDP:19315
    "UDP:1932ctt-broker (UDP/1932)"  // UDP:1932
    "UDP:1933xmapi (UDP/1933)"  // UDP:1933
    "UDP:1934xaapi (UDP/1934)"  // UDP:1934
    "UDP:1935macromedia-fcs (UDP/1935)"  // UDP:1935
    "UDP:1936jetcmeserver (UDP/1936)"  // UDP:1936
    "UDP:1937jwserver (UDP/1937)"  // UDP:1937
    "UDP:1938jwclient (UDP/1938)"  // UDP:1938
    "UDP:1939jvserver (UDP/1939)"  // UDP:1939
    "UDP:19398mtrgtrans (UDP/19398)"  // UDP:19398
    "UDP:194irc (UDP/194)"  // UDP:194
    "UDP:1940jvclient (UDP/1940)"  // UDP:1940
    "UDP:1941dic-aida (UDP/1941)"  // UDP:1941
    "UDP:19410hp-sco (UDP/19410)"  // UDP:19410
    "UDP:19411hp-sca (UDP/19411)"  // UDP:19411
    "UDP:19412hp-sessmon (UDP/19412)"  // UDP:19412
    "UDP:1942res (UDP/1942)"  // UDP:1942
    "UDP:1943beeyond-media (UDP/1943)"  // UDP:1943
    "UDP:1944close-combat (UDP/1944)"  // UDP:1944
    "UDP:1945dialogic-elmd (UDP/1945)"  // UDP:1945
    "UDP:1946tekpls (UDP/1946)"  // UDP:1946
    "UDP:1947sentinelsrm (UDP/1947)"  // UDP:1947
    "UDP:1948eye2eye (UDP/1948)"  // UDP:1948
    "UDP:1949ismaeasdaqlive (UDP/1949)"  // UDP:1949
    "UDP:195dn6-nlm-aud (UDP/195)"  // UDP:195
    "UDP:1950ismaeasdaqtest (UDP/1950)"  // UDP:1950
    "UDP:1951bcs-lmserver (UDP/1951)"  // UDP:1951
    "UDP:1952mpnjsc (UDP/1952)"  // UDP:1952
    "UDP:1953rapidbase (UDP/1953)"  // UDP:1953
    "UDP:19539fxuptp (UDP/19539)"  // UDP:19539
    "UDP:1954abr-api (UDP/1954)"  // UDP:1954
    "UDP:19540sxuptp (UDP/19540)"  // UDP:19540
    "UDP:19541jcp (UDP/19541)"  // UDP:19541
    "UDP:1955abr-secure (UDP/1955)"  // UDP:1955
    "UDP:1956vrtl-vmf-ds (UDP/1956)"  // UDP:1956
    "UDP:1957unix-status (UDP/1957)"  // UDP:1957
    "UDP:1958dxadmind (UDP/1958)"  // UDP:1958
    "UDP:1959simp-all (UDP/1959)"  // UDP:1959
    "UDP:196dn6-smm-red (UDP/196)"  // UDP:196
    "UDP:1960nasmanager (UDP/1960)"  // UDP:1960
    "UDP:1961bts-appserver (UDP/1961)"  // UDP:1961
    "UDP:1962biap-mp (UDP/1962)"  // UDP:1962
    "UDP:1963webmachine (UDP/1963)"  // UDP:1963
    "UDP:1964solid-e-engine (UDP/1964)"  // UDP:1964
    "UDP:1965tivoli-npm (UDP/1965)"  // UDP:1965
    "UDP:1966slush (UDP/1966)"  // UDP:1966
    "UDP:1967sns-quote (UDP/1967)"  // UDP:1967
    "UDP:1968lipsinc (UDP/1968)"  // UDP:1968
    "UDP:1969lipsinc1 (UDP/1969)"  // UDP:1969
    "UDP:197dls (UDP/197)"  // UDP:197
    "UDP:1970netop-rc (UDP/1970)"  // UDP:1970
    "UDP:1971netop-school (UDP/1971)"  // UDP:1971
    "UDP:1972intersys-cache (UDP/1972)"  // UDP:1972
    "UDP:1973dlsrap (UDP/1973)"  // UDP:1973
    "UDP:1974drp (UDP/1974)"  // UDP:1974
    "UDP:1975tcoflashagent (UDP/1975)"  // UDP:1975
    "UDP:1976tcoregagent (UDP/1976)"  // UDP:1976
    "UDP:1977tcoaddressbook (UDP/1977)"  // UDP:1977
    "UDP:1978unisql (UDP/1978)"  // UDP:1978
    "UDP:19788mle (UDP/19788)"  // UDP:19788
    "UDP:1979unisql-java (UDP/1979)"  // UDP:1979
    "UDP:198dls-mon (UDP/198)"  // UDP:198
    "UDP:1980panquest-xact (UDP/1980)"  // UDP:1980
    "UDP:1981p2pq (UDP/1981)"  // UDP:1981
    "UDP:1982estamp (UDP/1982)"  // UDP:1982
    "UDP:1983lhtp (UDP/1983)"  // UDP:1983
    "UDP:1984bb (UDP/1984)"  // UDP:1984
    "UDP:1985hsrp (UDP/1985)"  // UDP:1985
    "UDP:1986licensedaemon (UDP/1986)"  // UDP:1986
    "UDP:1987tr-rsrb-p1 (UDP/1987)"  // UDP:1987
    "UDP:1988tr-rsrb-p2 (UDP/1988)"  // UDP:1988
    "UDP:1989mshnet (UDP/1989)"  // UDP:1989
    "UDP:199smux (UDP/199)"  // UDP:199
    "UDP:1990stun-p1 (UDP/1990)"  // UDP:1990
    "UDP:1991stun-p2 (UDP/1991)"  // UDP:1991
    "UDP:1992ipsendmsg (UDP/1992)"  // UDP:1992
    "UDP:1993snmp-tcp-port (UDP/1993)"  // UDP:1993
    "UDP:1994stun-port (UDP/1994)"  // UDP:1994
    "UDP:1995perf-port (UDP/1995)"  // UDP:1995
    "UDP:1996tr-rsrb-port (UDP/1996)"  // UDP:1996
    "UDP:1997gdp-port (UDP/1997)"  // UDP:1997
    "UDP:1998x25-svc-port (UDP/1998)"  // UDP:1998
    "UDP:1999tcp-id-port (UDP/1999)"  // UDP:1999
    "UDP:19999dnp-sec (UDP/19999)"  // UDP:19999
    "UDP:2compressnet (UDP/2)"  // UDP:2
    "UDP:20ftp-data (UDP/20)"  // UDP:20
    "UDP:200src (UDP/200)"  // UDP:200
    "UDP:2000cisco-sccp (UDP/2000)"  // UDP:2000
    "UDP:20000dnp (UDP/20000)"  // UDP:20000
    "UDP:20001microsan (UDP/20001)"  // UDP:20001
    "UDP:20002commtact-http (UDP/20002)"  // UDP:20002
    "UDP:20003commtact-https (UDP/20003)"  // UDP:20003
    "UDP:20005openwebnet (UDP/20005)"  // UDP:20005
    "UDP:2001wizard (UDP/2001)"  // UDP:2001
    "UDP:20012ss-idi-disc (UDP/20012)"  // UDP:20012
    "UDP:20014opendeploy (UDP/20014)"  // UDP:20014
    "UDP:2002globe (UDP/2002)"  // UDP:2002
    "UDP:2003brutus (UDP/2003)"  // UDP:2003
    "UDP:20034nburn-id (UDP/20034)"  // UDP:20034
    "UDP:2004emce (UDP/2004)"  // UDP:2004
    "UDP:20046tmophl7mts (UDP/20046)"  // UDP:20046
    "UDP:20048mountd (UDP/20048)"  // UDP:20048
    "UDP:20049nfsrdma (UDP/20049)"  // UDP:20049
    "UDP:2005oracle (UDP/2005)"  // UDP:2005
    "UDP:2006raid-cd (UDP/2006)"  // UDP:2006
    "UDP:2007raid-am (UDP/2007)"  // UDP:2007
    "UDP:2008terminaldb (UDP/2008)"  // UDP:2008
    "UDP:2009whosockami (UDP/2009)"  // UDP:2009
    "UDP:201at-rtmp (UDP/201)"  // UDP:201
    "UDP:2010pipe-server (UDP/2010)"  // UDP:2010
    "UDP:2011servserv (UDP/2011)"  // UDP:2011
    "UDP:2012raid-ac (UDP/2012)"  // UDP:2012
    "UDP:2013raid-cd (UDP/2013)"  // UDP:2013
    "UDP:2014raid-sf (UDP/2014)"  // UDP:2014
    "UDP:2015raid-cs (UDP/2015)"  // UDP:2015
    "UDP:2016bootserver (UDP/2016)"  // UDP:2016
    "UDP:20167tolfab (UDP/20167)"  // UDP:20167
    "UDP:2017bootclient (UDP/2017)"  // UDP:2017
    "UDP:2018rellpack (UDP/2018)"  // UDP:2018
    "UDP:2019about (UDP/2019)"  // UDP:2019
    "UDP:202at-nbp (UDP/202)"  // UDP:202
    "UDP:2020xinupageserver (UDP/2020)"  // UDP:2020
    "UDP:20202ipdtp-port (UDP/20202)"  // UDP:20202
    "UDP:2021xinuexpansion1 (UDP/2021)"  // UDP:2021
    "UDP:2022xinuexpansion2 (UDP/2022)"  // UDP:2022
    "UDP:20222ipulse-ics (UDP/20222)"  // UDP:20222
    "UDP:2023xinuexpansion3 (UDP/2023)"  // UDP:2023
    "UDP:2024xinuexpansion4 (UDP/2024)"  // UDP:2024
    "UDP:2025xribs (UDP/2025)"  // UDP:2025
    "UDP:2026scrabble (UDP/2026)"  // UDP:2026
    "UDP:2027shadowserver (UDP/2027)"  // UDP:2027
    "UDP:2028submitserver (UDP/2028)"  // UDP:2028
    "UDP:2029hsrpv6 (UDP/2029)"  // UDP:2029
    "UDP:203at-3 (UDP/203)"  // UDP:203
    "UDP:2030device2 (UDP/2030)"  // UDP:2030
    "UDP:2031mobrien-chat (UDP/2031)"  // UDP:2031
    "UDP:2032blackboard (UDP/2032)"  // UDP:2032
    "UDP:2033glogger (UDP/2033)"  // UDP:2033
    "UDP:2034scoremgr (UDP/2034)"  // UDP:2034
    "UDP:2035imsldoc (UDP/2035)"  // UDP:2035
    "UDP:2036e-dpnet (UDP/2036)"  // UDP:2036
    "UDP:2037applus (UDP/2037)"  // UDP:2037
    "UDP:2038objectmanager (UDP/2038)"  // UDP:2038
    "UDP:2039prizma (UDP/2039)"  // UDP:2039
    "UDP:204at-echo (UDP/204)"  // UDP:204
    "UDP:2040lam (UDP/2040)"  // UDP:2040
    "UDP:2041interbase (UDP/2041)"  // UDP:2041
    "UDP:2042isis (UDP/2042)"  // UDP:2042
    "UDP:2043isis-bcast (UDP/2043)"  // UDP:2043
    "UDP:2044rimsl (UDP/2044)"  // UDP:2044
    "UDP:2045cdfunc (UDP/2045)"  // UDP:2045
    "UDP:2046sdfunc (UDP/2046)"  // UDP:2046
    "UDP:2047dls (UDP/2047)"  // UDP:2047
    "UDP:2048dls-monitor (UDP/2048)"  // UDP:2048
    "UDP:20480emwavemsg (UDP/20480)"  // UDP:20480
    "UDP:2049nfs (UDP/2049)"  // UDP:2049
    "UDP:205at-5 (UDP/205)"  // UDP:205
    "UDP:2050av-emb-config (UDP/2050)"  // UDP:2050
    "UDP:2051epnsdp (UDP/2051)"  // UDP:2051
    "UDP:2052clearvisn (UDP/2052)"  // UDP:2052
    "UDP:2053lot105-ds-upd (UDP/2053)"  // UDP:2053
    "UDP:2054weblogin (UDP/2054)"  // UDP:2054
    "UDP:2055netflow (UDP/2055)"  // UDP:2055
    "UDP:2056omnisky (UDP/2056)"  // UDP:2056
    "UDP:2057rich-cp (UDP/2057)"  // UDP:2057
    "UDP:2058newwavesearch (UDP/2058)"  // UDP:2058
    "UDP:2059bmc-messaging (UDP/2059)"  // UDP:2059
    "UDP:206at-zis (UDP/206)"  // UDP:206
    "UDP:2060teleniumdaemon (UDP/2060)"  // UDP:2060
    "UDP:2061netmount (UDP/2061)"  // UDP:2061
    "UDP:2062icg-swp (UDP/2062)"  // UDP:2062
    "UDP:2063icg-bridge (UDP/2063)"  // UDP:2063
    "UDP:2064icg-iprelay (UDP/2064)"  // UDP:2064
    "UDP:2065dlsrpn (UDP/2065)"  // UDP:2065
    "UDP:2066aura (UDP/2066)"  // UDP:2066
    "UDP:2067dlswpn (UDP/2067)"  // UDP:2067
    "UDP:20670track (UDP/20670)"  // UDP:20670
    "UDP:2068avauthsrvprtcl (UDP/2068)"  // UDP:2068
    "UDP:2069event-port (UDP/2069)"  // UDP:2069
    "UDP:207at-7 (UDP/207)"  // UDP:207
    "UDP:2070ah-esp-encap (UDP/2070)"  // UDP:2070
    "UDP:2071acp-port (UDP/2071)"  // UDP:2071
    "UDP:2072msync (UDP/2072)"  // UDP:2072
    "UDP:2073gxs-data-port (UDP/2073)"  // UDP:2073
    "UDP:2074vrtl-vmf-sa (UDP/2074)"  // UDP:2074
    "UDP:2075newlixengine (UDP/2075)"  // UDP:2075
    "UDP:2076newlixconfig (UDP/2076)"  // UDP:2076
    "UDP:2077tsrmagt (UDP/2077)"  // UDP:2077
    "UDP:2078tpcsrvr (UDP/2078)"  // UDP:2078
    "UDP:2079idware-router (UDP/2079)"  // UDP:2079
    "UDP:208at-8 (UDP/208)"  // UDP:208
    "UDP:2080autodesk-nlm (UDP/2080)"  // UDP:2080
    "UDP:2081kme-trap-port (UDP/2081)"  // UDP:2081
    "UDP:2082infowave (UDP/2082)"  // UDP:2082
    "UDP:2083radsec (UDP/2083)"  // UDP:2083
    "UDP:2084sunclustergeo (UDP/2084)"  // UDP:2084
    "UDP:2085ada-cip (UDP/2085)"  // UDP:2085
    "UDP:2086gnunet (UDP/2086)"  // UDP:2086
    "UDP:2087eli (UDP/2087)"  // UDP:2087
    "UDP:2088ip-blf (UDP/2088)"  // UDP:2088
    "UDP:2089sep (UDP/2089)"  // UDP:2089
    "UDP:209qmtp (UDP/209)"  // UDP:209
    "UDP:2090lrp (UDP/2090)"  // UDP:2090
    "UDP:2091prp (UDP/2091)"  // UDP:2091
    "UDP:2092descent3 (UDP/2092)"  // UDP:2092
    "UDP:2093nbx-cc (UDP/2093)"  // UDP:2093
    "UDP:2094nbx-au (UDP/2094)"  // UDP:2094
    "UDP:2095nbx-ser (UDP/2095)"  // UDP:2095
    "UDP:2096nbx-dir (UDP/2096)"  // UDP:2096
    "UDP:2097jetformpreview (UDP/2097)"  // UDP:2097
    "UDP:2098dialog-port (UDP/2098)"  // UDP:2098
    "UDP:2099h2250-annex-g (UDP/2099)"  // UDP:2099
    "UDP:20999athand-mmp (UDP/20999)"  // UDP:20999
    "UDP:21ftp (UDP/21)"  // UDP:21
    "UDP:210z39-50 (UDP/210)"  // UDP:210
    "UDP:2100amiganetfs (UDP/2100)"  // UDP:2100
    "UDP:21000irtrans (UDP/21000)"  // UDP:21000
    "UDP:2101rtcm-sc104 (UDP/2101)"  // UDP:2101
    "UDP:2102zephyr-srv (UDP/2102)"  // UDP:2102
    "UDP:2103zephyr-clt (UDP/2103)"  // UDP:2103
    "UDP:2104zephyr-hm (UDP/2104)"  // UDP:2104
    "UDP:2105minipay (UDP/2105)"  // UDP:2105
    "UDP:2106mzap (UDP/2106)"  // UDP:2106
    "UDP:2107bintec-admin (UDP/2107)"  // UDP:2107
    "UDP:2108comcam (UDP/2108)"  // UDP:2108
    "UDP:2109ergolight (UDP/2109)"  // UDP:2109
    "UDP:211914c-g (UDP/211)"  // UDP:211
    "UDP:2110umsp (UDP/2110)"  // UDP:2110
    "UDP:2111dsatp (UDP/2111)"  // UDP:2111
    "UDP:2112idonix-metanet (UDP/2112)"  // UDP:2112
    "UDP:2113hsl-storm (UDP/2113)"  // UDP:2113
    "UDP:2114ariascribe (UDP/2114)"  // UDP:2114
    "UDP:2115kdm (UDP/2115)"  // UDP:2115
    "UDP:2116ccowcmr (UDP/2116)"  // UDP:2116
    "UDP:2117mentaclient (UDP/2117)"  // UDP:2117
    "UDP:2118mentaserver (UDP/2118)"  // UDP:2118
    "UDP:2119gsigatekeeper (UDP/2119)"  // UDP:2119
    "UDP:212anet (UDP/212)"  // UDP:212
    "UDP:2120qencp (UDP/2120)"  // UDP:2120
    "UDP:2121scientia-ssdb (UDP/2121)"  // UDP:2121
    "UDP:2122caupc-remote (UDP/2122)"  // UDP:2122
    "UDP:2123gtp-control (UDP/2123)"  // UDP:2123
    "UDP:2124elatelink (UDP/2124)"  // UDP:2124
    "UDP:2125lockstep (UDP/2125)"  // UDP:2125
    "UDP:2126pktcable-cops (UDP/2126)"  // UDP:2126
    "UDP:2127index-pc-wb (UDP/2127)"  // UDP:2127
    "UDP:2128net-steward (UDP/2128)"  // UDP:2128
    "UDP:2129cs-live (UDP/2129)"  // UDP:2129
    "UDP:213ipx (UDP/213)"  // UDP:213
    "UDP:2130xds (UDP/2130)"  // UDP:2130
    "UDP:2131avantageb2b (UDP/2131)"  // UDP:2131
    "UDP:2132solera-epmap (UDP/2132)"  // UDP:2132
    "UDP:2133zymed-zpp (UDP/2133)"  // UDP:2133
    "UDP:2134avenue (UDP/2134)"  // UDP:2134
    "UDP:2135gris (UDP/2135)"  // UDP:2135
    "UDP:2136appworxsrv (UDP/2136)"  // UDP:2136
    "UDP:2137connect (UDP/2137)"  // UDP:2137
    "UDP:2138unbind-cluster (UDP/2138)"  // UDP:2138
    "UDP:2139ias-auth (UDP/2139)"  // UDP:2139
    "UDP:214vmpwscs (UDP/214)"  // UDP:214
    "UDP:2140ias-reg (UDP/2140)"  // UDP:2140
    "UDP:2141ias-admind (UDP/2141)"  // UDP:2141
    "UDP:2142tdmoip (UDP/2142)"  // UDP:2142
    "UDP:2143lv-jc (UDP/2143)"  // UDP:2143
    "UDP:2144lv-ffx (UDP/2144)"  // UDP:2144
    "UDP:2145lv-pici (UDP/2145)"  // UDP:2145
    "UDP:2146lv-not (UDP/2146)"  // UDP:2146
    "UDP:2147lv-auth (UDP/2147)"  // UDP:2147
    "UDP:2148veritas-ucl (UDP/2148)"  // UDP:2148
    "UDP:2149acptsys (UDP/2149)"  // UDP:2149
    "UDP:215softpc (UDP/215)"  // UDP:215
    "UDP:2150dynamic3d (UDP/2150)"  // UDP:2150
    "UDP:2151docent (UDP/2151)"  // UDP:2151
    "UDP:2152gtp-user (UDP/2152)"  // UDP:2152
    "UDP:2153ctlptc (UDP/2153)"  // UDP:2153
    "UDP:2154stdptc (UDP/2154)"  // UDP:2154
    "UDP:2155brdptc (UDP/2155)"  // UDP:2155
    "UDP:21554dfserver (UDP/21554)"  // UDP:21554
    "UDP:2156trp (UDP/2156)"  // UDP:2156
    "UDP:2157xnds (UDP/2157)"  // UDP:2157
    "UDP:2158touchnetplus (UDP/2158)"  // UDP:2158
    "UDP:2159gdbremote (UDP/2159)"  // UDP:2159
    "UDP:21590vofr-gateway (UDP/21590)"  // UDP:21590
    "UDP:216CAIlic (UDP/216)"  // UDP:216
    "UDP:2160apc-2160 (UDP/2160)"  // UDP:2160
    "UDP:2161apc-2161 (UDP/2161)"  // UDP:2161
    "UDP:2162navisphere (UDP/2162)"  // UDP:2162
    "UDP:2163navisphere-sec (UDP/2163)"  // UDP:2163
    "UDP:2164ddns-v3 (UDP/2164)"  // UDP:2164
    "UDP:2165x-bone-api (UDP/2165)"  // UDP:2165
    "UDP:2166iwserver (UDP/2166)"  // UDP:2166
    "UDP:2167raw-serial (UDP/2167)"  // UDP:2167
    "UDP:2168easy-soft-mux (UDP/2168)"  // UDP:2168
    "UDP:2169brain (UDP/2169)"  // UDP:2169
    "UDP:217dbase (UDP/217)"  // UDP:217
    "UDP:2170eyetv (UDP/2170)"  // UDP:2170
    "UDP:2171msfw-storage (UDP/2171)"  // UDP:2171
    "UDP:2172msfw-s-storage (UDP/2172)"  // UDP:2172
    "UDP:2173msfw-replica (UDP/2173)"  // UDP:2173
    "UDP:2174msfw-array (UDP/2174)"  // UDP:2174
    "UDP:2175airsync (UDP/2175)"  // UDP:2175
    "UDP:2176rapi (UDP/2176)"  // UDP:2176
    "UDP:2177qwave (UDP/2177)"  // UDP:2177
    "UDP:2178bitspeer (UDP/2178)"  // UDP:2178
    "UDP:2179vmrdp (UDP/2179)"  // UDP:2179
    "UDP:218mpp (UDP/218)"  // UDP:218
    "UDP:2180mc-gt-srv (UDP/2180)"  // UDP:2180
    "UDP:21800tvpm (UDP/21800)"  // UDP:21800
    "UDP:2181eforward (UDP/2181)"  // UDP:2181
    "UDP:2182cgn-stat (UDP/2182)"  // UDP:2182
    "UDP:2183cgn-config (UDP/2183)"  // UDP:2183
    "UDP:2184nvd (UDP/2184)"  // UDP:2184
    "UDP:21845webphone (UDP/21845)"  // UDP:21845
    "UDP:21846netspeak-is (UDP/21846)"  // UDP:21846
    "UDP:21847netspeak-cs (UDP/21847)"  // UDP:21847
    "UDP:21848netspeak-acd (UDP/21848)"  // UDP:21848
    "UDP:21849netspeak-cps (UDP/21849)"  // UDP:21849
    "UDP:2185onbase-dds (UDP/2185)"  // UDP:2185
    "UDP:2186gtaua (UDP/2186)"  // UDP:2186
    "UDP:2187ssmd (UDP/2187)"  // UDP:2187
    "UDP:219uarps (UDP/219)"  // UDP:219
    "UDP:2190tivoconnect (UDP/2190)"  // UDP:2190
    "UDP:2191tvbus (UDP/2191)"  // UDP:2191
    "UDP:2192asdis (UDP/2192)"  // UDP:2192
    "UDP:2193drwcs (UDP/2193)"  // UDP:2193
    "UDP:2197mnp-exchange (UDP/2197)"  // UDP:2197
    "UDP:2198onehome-remote (UDP/2198)"  // UDP:2198
    "UDP:2199onehome-help (UDP/2199)"  // UDP:2199
    "UDP:22ssh (UDP/22)"  // UDP:22
    "UDP:220imap3 (UDP/220)"  // UDP:220
    "UDP:22000snapenetio (UDP/22000)"  // UDP:22000
    "UDP:22001optocontrol (UDP/22001)"  // UDP:22001
    "UDP:22002optohost002 (UDP/22002)"  // UDP:22002
    "UDP:22003optohost003 (UDP/22003)"  // UDP:22003
    "UDP:22004optohost004 (UDP/22004)"  // UDP:22004
    "UDP:22005optohost004 (UDP/22005)"  // UDP:22005
    "UDP:2201ats (UDP/2201)"  // UDP:2201
    "UDP:2202imtc-map (UDP/2202)"  // UDP:2202
    "UDP:2203b2-runtime (UDP/2203)"  // UDP:2203
    "UDP:2204b2-license (UDP/2204)"  // UDP:2204
    "UDP:2205jps (UDP/2205)"  // UDP:2205
    "UDP:2206hpocbus (UDP/2206)"  // UDP:2206
    "UDP:2207hpssd (UDP/2207)"  // UDP:2207
    "UDP:2208hpiod (UDP/2208)"  // UDP:2208
    "UDP:2209rimf-ps (UDP/2209)"  // UDP:2209
    "UDP:221fln-spx (UDP/221)"  // UDP:221
    "UDP:2210noaaport (UDP/2210)"  // UDP:2210
    "UDP:2211emwin (UDP/2211)"  // UDP:2211
    "UDP:2212leecoposserver (UDP/2212)"  // UDP:2212
    "UDP:2213kali (UDP/2213)"  // UDP:2213
    "UDP:2214rpi (UDP/2214)"  // UDP:2214
    "UDP:2215ipcore (UDP/2215)"  // UDP:2215
    "UDP:2216vtu-comms (UDP/2216)"  // UDP:2216
    "UDP:2217gotodevice (UDP/2217)"  // UDP:2217
    "UDP:2218bounzza (UDP/2218)"  // UDP:2218
    "UDP:2219netiq-ncap (UDP/2219)"  // UDP:2219
    "UDP:222rsh-spx (UDP/222)"  // UDP:222
    "UDP:2220netiq (UDP/2220)"  // UDP:2220
    "UDP:2221ethernet-ip-s (UDP/2221)"  // UDP:2221
    "UDP:2222ethernet-ip-1 (UDP/2222)"  // UDP:2222
    "UDP:2223rockwell-csp2 (UDP/2223)"  // UDP:2223
    "UDP:2224efi-mg (UDP/2224)"  // UDP:2224
    "UDP:2226di-drm (UDP/2226)"  // UDP:2226
    "UDP:2227di-msg (UDP/2227)"  // UDP:2227
    "UDP:22273wnn6 (UDP/22273)"  // UDP:22273
    "UDP:2228ehome-ms (UDP/2228)"  // UDP:2228
    "UDP:2229datalens (UDP/2229)"  // UDP:2229
    "UDP:223cdc (UDP/223)"  // UDP:223
    "UDP:2230queueadm (UDP/2230)"  // UDP:2230
    "UDP:22305cis (UDP/22305)"  // UDP:22305
    "UDP:2231wimaxasncp (UDP/2231)"  // UDP:2231
    "UDP:2232ivs-video (UDP/2232)"  // UDP:2232
    "UDP:2233infocrypt (UDP/2233)"  // UDP:2233
    "UDP:22333showcockpit-net (UDP/22333)"  // UDP:22333
    "UDP:22335shrewd-stream (UDP/22335)"  // UDP:22335
    "UDP:2234directplay (UDP/2234)"  // UDP:2234
    "UDP:22343cis-secure (UDP/22343)"  // UDP:22343
    "UDP:22347wibukey (UDP/22347)"  // UDP:22347
    "UDP:2235sercomm-wlink (UDP/2235)"  // UDP:2235
    "UDP:22350codemeter (UDP/22350)"  // UDP:22350
    "UDP:2236nani (UDP/2236)"  // UDP:2236
    "UDP:2237optech-port1-lm (UDP/2237)"  // UDP:2237
    "UDP:2238aviva-sna (UDP/2238)"  // UDP:2238
    "UDP:2239imagequery (UDP/2239)"  // UDP:2239
    "UDP:224masqdialer (UDP/224)"  // UDP:224
    "UDP:2240recipe (UDP/2240)"  // UDP:2240
    "UDP:2241ivsd (UDP/2241)"  // UDP:2241
    "UDP:2242foliocorp (UDP/2242)"  // UDP:2242
    "UDP:2243magicom (UDP/2243)"  // UDP:2243
    "UDP:2244nmsserver (UDP/2244)"  // UDP:2244
    "UDP:2245hao (UDP/2245)"  // UDP:2245
    "UDP:2246pc-mta-addrmap (UDP/2246)"  // UDP:2246
    "UDP:2247antidotemgrsvr (UDP/2247)"  // UDP:2247
    "UDP:2248ums (UDP/2248)"  // UDP:2248
    "UDP:2249rfmp (UDP/2249)"  // UDP:2249
    "UDP:2250remote-collab (UDP/2250)"  // UDP:2250
    "UDP:2251dif-port (UDP/2251)"  // UDP:2251
    "UDP:2252njenet-ssl (UDP/2252)"  // UDP:2252
    "UDP:2253dtv-chan-req (UDP/2253)"  // UDP:2253
    "UDP:2254seispoc (UDP/2254)"  // UDP:2254
    "UDP:2255vrtp (UDP/2255)"  // UDP:2255
    "UDP:22555vocaltec-phone (UDP/22555)"  // UDP:22555
    "UDP:2256pcc-mfp (UDP/2256)"  // UDP:2256
    "UDP:2257simple-tx-rx (UDP/2257)"  // UDP:2257
    "UDP:2258rcts (UDP/2258)"  // UDP:2258
    "UDP:2259bid-serv (UDP/2259)"  // UDP:2259
    "UDP:2260apc-2260 (UDP/2260)"  // UDP:2260
    "UDP:2261comotionmaster (UDP/2261)"  // UDP:2261
    "UDP:2262comotionback (UDP/2262)"  // UDP:2262
    "UDP:2263ecwcfg (UDP/2263)"  // UDP:2263
    "UDP:2264apx500api-1 (UDP/2264)"  // UDP:2264
    "UDP:2265apx500api-2 (UDP/2265)"  // UDP:2265
    "UDP:2266mfserver (UDP/2266)"  // UDP:2266
    "UDP:2267ontobroker (UDP/2267)"  // UDP:2267
    "UDP:2268amt (UDP/2268)"  // UDP:2268
    "UDP:2269mikey (UDP/2269)"  // UDP:2269
    "UDP:2270starschool (UDP/2270)"  // UDP:2270
    "UDP:2271mmcals (UDP/2271)"  // UDP:2271
    "UDP:2272mmcal (UDP/2272)"  // UDP:2272
    "UDP:2273mysql-im (UDP/2273)"  // UDP:2273
    "UDP:2274pcttunnell (UDP/2274)"  // UDP:2274
    "UDP:2275ibridge-data (UDP/2275)"  // UDP:2275
    "UDP:2276ibridge-mgmt (UDP/2276)"  // UDP:2276
    "UDP:22763talikaserver (UDP/22763)"  // UDP:22763
    "UDP:2277bluectrlproxy (UDP/2277)"  // UDP:2277
    "UDP:2278s3db (UDP/2278)"  // UDP:2278
    "UDP:2279xmquery (UDP/2279)"  // UDP:2279
    "UDP:2280lnvpoller (UDP/2280)"  // UDP:2280
    "UDP:22800aws-brf (UDP/22800)"  // UDP:22800
    "UDP:2281lnvconsole (UDP/2281)"  // UDP:2281
    "UDP:2282lnvalarm (UDP/2282)"  // UDP:2282
    "UDP:2283lnvstatus (UDP/2283)"  // UDP:2283
    "UDP:2284lnvmaps (UDP/2284)"  // UDP:2284
    "UDP:2285lnvmailmon (UDP/2285)"  // UDP:2285
    "UDP:2286nas-metering (UDP/2286)"  // UDP:2286
    "UDP:2287dna (UDP/2287)"  // UDP:2287
    "UDP:2288netml (UDP/2288)"  // UDP:2288
    "UDP:2289dict-lookup (UDP/2289)"  // UDP:2289
    "UDP:2290sonus-logging (UDP/2290)"  // UDP:2290
    "UDP:2291eapsp (UDP/2291)"  // UDP:2291
    "UDP:2292mib-streaming (UDP/2292)"  // UDP:2292
    "UDP:2293npdbgmngr (UDP/2293)"  // UDP:2293
    "UDP:2294konshus-lm (UDP/2294)"  // UDP:2294
    "UDP:2295advant-lm (UDP/2295)"  // UDP:2295
    "UDP:22951brf-gw (UDP/22951)"  // UDP:22951
    "UDP:2296theta-lm (UDP/2296)"  // UDP:2296
    "UDP:2297d2k-datamover1 (UDP/2297)"  // UDP:2297
    "UDP:2298d2k-datamover2 (UDP/2298)"  // UDP:2298
    "UDP:2299pc-telecommute (UDP/2299)"  // UDP:2299
    "UDP:23telnet (UDP/23)"  // UDP:23
    "UDP:2300cvmmon (UDP/2300)"  // UDP:2300
    "UDP:23000inovaport1 (UDP/23000)"  // UDP:23000
    "UDP:23001inovaport2 (UDP/23001)"  // UDP:23001
    "UDP:23002inovaport3 (UDP/23002)"  // UDP:23002
    "UDP:23003inovaport4 (UDP/23003)"  // UDP:23003
    "UDP:23004inovaport5 (UDP/23004)"  // UDP:23004
    "UDP:23005inovaport6 (UDP/23005)"  // UDP:23005
    "UDP:2301cpq-wbem (UDP/2301)"  // UDP:2301
    "UDP:2302binderysupport (UDP/2302)"  // UDP:2302
    "UDP:2303proxy-gateway (UDP/2303)"  // UDP:2303
    "UDP:2304attachmate-uts (UDP/2304)"  // UDP:2304
    "UDP:2305mt-scaleserver (UDP/2305)"  // UDP:2305
    "UDP:2306tappi-boxnet (UDP/2306)"  // UDP:2306
    "UDP:2307pehelp (UDP/2307)"  // UDP:2307
    "UDP:2308sdhelp (UDP/2308)"  // UDP:2308
    "UDP:2309sdserver (UDP/2309)"  // UDP:2309
    "UDP:2310sdclient (UDP/2310)"  // UDP:2310
    "UDP:2311messageservice (UDP/2311)"  // UDP:2311
    "UDP:2312wanscaler (UDP/2312)"  // UDP:2312
    "UDP:2313iapp (UDP/2313)"  // UDP:2313
    "UDP:2314cr-websystems (UDP/2314)"  // UDP:2314
    "UDP:2315precise-sft (UDP/2315)"  // UDP:2315
    "UDP:2316sent-lm (UDP/2316)"  // UDP:2316
    "UDP:2317attachmate-g32 (UDP/2317)"  // UDP:2317
    "UDP:2318cadencecontrol (UDP/2318)"  // UDP:2318
    "UDP:2319infolibria (UDP/2319)"  // UDP:2319
    "UDP:2320siebel-ns (UDP/2320)"  // UDP:2320
    "UDP:2321rdlap (UDP/2321)"  // UDP:2321
    "UDP:2322ofsd (UDP/2322)"  // UDP:2322
    "UDP:23233d-nfsd (UDP/2323)"  // UDP:2323
    "UDP:2324cosmocall (UDP/2324)"  // UDP:2324
    "UDP:2325ansysli (UDP/2325)"  // UDP:2325
    "UDP:2326idcp (UDP/2326)"  // UDP:2326
    "UDP:2327xingcsm (UDP/2327)"  // UDP:2327
    "UDP:23272s102 (UDP/23272)"  // UDP:23272
    "UDP:2328netrix-sftm (UDP/2328)"  // UDP:2328
    "UDP:2329nvd (UDP/2329)"  // UDP:2329
    "UDP:232945afe-disc (UDP/23294)"  // UDP:23294
    "UDP:2330tscchat (UDP/2330)"  // UDP:2330
    "UDP:2331agentview (UDP/2331)"  // UDP:2331
    "UDP:2332rcc-host (UDP/2332)"  // UDP:2332
    "UDP:2333snapp (UDP/2333)"  // UDP:2333
    "UDP:23333elxmgmt (UDP/23333)"  // UDP:23333
    "UDP:2334ace-client (UDP/2334)"  // UDP:2334
    "UDP:2335ace-proxy (UDP/2335)"  // UDP:2335
    "UDP:2336appleugcontrol (UDP/2336)"  // UDP:2336
    "UDP:2337ideesrv (UDP/2337)"  // UDP:2337
    "UDP:2338norton-lambert (UDP/2338)"  // UDP:2338
    "UDP:23393com-webview (UDP/2339)"  // UDP:2339
    "UDP:2340wrs-registry (UDP/2340)"  // UDP:2340
    "UDP:23400novar-dbase (UDP/23400)"  // UDP:23400
    "UDP:23401novar-alarm (UDP/23401)"  // UDP:23401
    "UDP:23402novar-global (UDP/23402)"  // UDP:23402
    "UDP:2341xiostatus (UDP/2341)"  // UDP:2341
    "UDP:2342manage-exec (UDP/2342)"  // UDP:2342
    "UDP:2343nati-logos (UDP/2343)"  // UDP:2343
    "UDP:2344fcmsys (UDP/2344)"  // UDP:2344
    "UDP:2345dbm (UDP/2345)"  // UDP:2345
    "UDP:2346redstorm-join (UDP/2346)"  // UDP:2346
    "UDP:2347redstorm-find (UDP/2347)"  // UDP:2347
    "UDP:2348redstorm-info (UDP/2348)"  // UDP:2348
    "UDP:2349redstorm-diag (UDP/2349)"  // UDP:2349
    "UDP:2350psbserver (UDP/2350)"  // UDP:2350
    "UDP:2351psrserver (UDP/2351)"  // UDP:2351
    "UDP:2352pslserver (UDP/2352)"  // UDP:2352
    "UDP:2353pspserver (UDP/2353)"  // UDP:2353
    "UDP:2354psprserver (UDP/2354)"  // UDP:2354
    "UDP:2355psdbserver (UDP/2355)"  // UDP:2355
    "UDP:2356gxtelmd (UDP/2356)"  // UDP:2356
    "UDP:2357unihub-server (UDP/2357)"  // UDP:2357
    "UDP:2358futrix (UDP/2358)"  // UDP:2358
    "UDP:2359flukeserver (UDP/2359)"  // UDP:2359
    "UDP:2360nexstorindltd (UDP/2360)"  // UDP:2360
    "UDP:2361tl1 (UDP/2361)"  // UDP:2361
    "UDP:2362digiman (UDP/2362)"  // UDP:2362
    "UDP:2363mediacntrlnfsd (UDP/2363)"  // UDP:2363
    "UDP:2364oi-2000 (UDP/2364)"  // UDP:2364
    "UDP:2365dbref (UDP/2365)"  // UDP:2365
    "UDP:2366qip-login (UDP/2366)"  // UDP:2366
    "UDP:2367service-ctrl (UDP/2367)"  // UDP:2367
    "UDP:2368opentable (UDP/2368)"  // UDP:2368
    "UDP:2369bif-p2p (UDP/2369)"  // UDP:2369
    "UDP:2370l3-hbmon (UDP/2370)"  // UDP:2370
    "UDP:2372lanmessenger (UDP/2372)"  // UDP:2372
    "UDP:2378dali (UDP/2378)"  // UDP:2378
    "UDP:2381compaq-https (UDP/2381)"  // UDP:2381
    "UDP:2382ms-olap3 (UDP/2382)"  // UDP:2382
    "UDP:2383ms-olap4 (UDP/2383)"  // UDP:2383
    "UDP:2384sd-capacity (UDP/2384)"  // UDP:2384
    "UDP:2385sd-data (UDP/2385)"  // UDP:2385
    "UDP:2386virtualtape (UDP/2386)"  // UDP:2386
    "UDP:2387vsamredirector (UDP/2387)"  // UDP:2387
    "UDP:2388mynahautostart (UDP/2388)"  // UDP:2388
    "UDP:2389ovsessionmgr (UDP/2389)"  // UDP:2389
    "UDP:2390rsmtp (UDP/2390)"  // UDP:2390
    "UDP:23913com-net-mgmt (UDP/2391)"  // UDP:2391
    "UDP:2392tacticalauth (UDP/2392)"  // UDP:2392
    "UDP:2393ms-olap1 (UDP/2393)"  // UDP:2393
    "UDP:2394ms-olap2 (UDP/2394)"  // UDP:2394
    "UDP:2395lan900-remote (UDP/2395)"  // UDP:2395
    "UDP:2396wusage (UDP/2396)"  // UDP:2396
    "UDP:2397ncl (UDP/2397)"  // UDP:2397
    "UDP:2398orbiter (UDP/2398)"  // UDP:2398
    "UDP:2399fmpro-fdal (UDP/2399)"  // UDP:2399
    "UDP:2400opequus-server (UDP/2400)"  // UDP:2400
    "UDP:24000med-ltp (UDP/24000)"  // UDP:24000
    "UDP:24001med-fsp-rx (UDP/24001)"  // UDP:24001
    "UDP:24002med-fsp-tx (UDP/24002)"  // UDP:24002
    "UDP:24003med-supp (UDP/24003)"  // UDP:24003
    "UDP:24004med-ovw (UDP/24004)"  // UDP:24004
    "UDP:24005med-ci (UDP/24005)"  // UDP:24005
    "UDP:24006med-net-svc (UDP/24006)"  // UDP:24006
    "UDP:2401cvspserver (UDP/2401)"  // UDP:2401
    "UDP:2402taskmaster2000 (UDP/2402)"  // UDP:2402
    "UDP:2403taskmaster2000 (UDP/2403)"  // UDP:2403
    "UDP:2404iec-104 (UDP/2404)"  // UDP:2404
    "UDP:2405trc-netpoll (UDP/2405)"  // UDP:2405
    "UDP:2406jediserver (UDP/2406)"  // UDP:2406
    "UDP:2407orion (UDP/2407)"  // UDP:2407
    "UDP:2409sns-protocol (UDP/2409)"  // UDP:2409
    "UDP:2410vrts-registry (UDP/2410)"  // UDP:2410
    "UDP:2411netwave-ap-mgmt (UDP/2411)"  // UDP:2411
    "UDP:2412cdn (UDP/2412)"  // UDP:2412
    "UDP:2413orion-rmi-reg (UDP/2413)"  // UDP:2413
    "UDP:2414beeyond (UDP/2414)"  // UDP:2414
    "UDP:2415codima-rtp (UDP/2415)"  // UDP:2415
    "UDP:2416rmtserver (UDP/2416)"  // UDP:2416
    "UDP:2417composit-server (UDP/2417)"  // UDP:2417
    "UDP:2418cas (UDP/2418)"  // UDP:2418
    "UDP:2419attachmate-s2s (UDP/2419)"  // UDP:2419
    "UDP:242direct (UDP/242)"  // UDP:242
    "UDP:2420dslremote-mgmt (UDP/2420)"  // UDP:2420
    "UDP:2421g-talk (UDP/2421)"  // UDP:2421
    "UDP:2422crmsbits (UDP/2422)"  // UDP:2422
    "UDP:2423rnrp (UDP/2423)"  // UDP:2423
    "UDP:2424kofax-svr (UDP/2424)"  // UDP:2424
    "UDP:24242filesphere (UDP/24242)"  // UDP:24242
    "UDP:24249vista-4gl (UDP/24249)"  // UDP:24249
    "UDP:2425fjitsuappmgr (UDP/2425)"  // UDP:2425
    "UDP:2426vcmp (UDP/2426)"  // UDP:2426
    "UDP:2427mgcp-gateway (UDP/2427)"  // UDP:2427
    "UDP:2428ott (UDP/2428)"  // UDP:2428
    "UDP:2429ft-role (UDP/2429)"  // UDP:2429
    "UDP:243sur-meas (UDP/243)"  // UDP:243
    "UDP:2430venus (UDP/2430)"  // UDP:2430
    "UDP:2431venus-se (UDP/2431)"  // UDP:2431
    "UDP:2432codasrv (UDP/2432)"  // UDP:2432
    "UDP:24321ild (UDP/24321)"  // UDP:24321
    "UDP:24322hid (UDP/24322)"  // UDP:24322
    "UDP:2433codasrv-se (UDP/2433)"  // UDP:2433
    "UDP:2434pxc-epmap (UDP/2434)"  // UDP:2434
    "UDP:2435optilogic (UDP/2435)"  // UDP:2435
    "UDP:2436topx (UDP/2436)"  // UDP:2436
    "UDP:2437unicontrol (UDP/2437)"  // UDP:2437
    "UDP:2438msp (UDP/2438)"  // UDP:2438
    "UDP:24386intel-rci (UDP/24386)"  // UDP:24386
    "UDP:2439sybasedbsynch (UDP/2439)"  // UDP:2439
    "UDP:244inbusiness (UDP/244)"  // UDP:244
    "UDP:2440spearway (UDP/2440)"  // UDP:2440
    "UDP:2441pvsw-inet (UDP/2441)"  // UDP:2441
    "UDP:2442netangel (UDP/2442)"  // UDP:2442
    "UDP:2443powerclientcsf (UDP/2443)"  // UDP:2443
    "UDP:2444btpp2sectrans (UDP/2444)"  // UDP:2444
    "UDP:2445dtn1 (UDP/2445)"  // UDP:2445
    "UDP:2446bues-service (UDP/2446)"  // UDP:2446
    "UDP:24465tonidods (UDP/24465)"  // UDP:24465
    "UDP:2447ovwdb (UDP/2447)"  // UDP:2447
    "UDP:2448hpppssvr (UDP/2448)"  // UDP:2448
    "UDP:2449ratl (UDP/2449)"  // UDP:2449
    "UDP:245link (UDP/245)"  // UDP:245
    "UDP:2450netadmin (UDP/2450)"  // UDP:2450
    "UDP:2451netchat (UDP/2451)"  // UDP:2451
    "UDP:2452snifferclient (UDP/2452)"  // UDP:2452
    "UDP:2453madge-ltd (UDP/2453)"  // UDP:2453
    "UDP:2454indx-dds (UDP/2454)"  // UDP:2454
    "UDP:2455wago-io-system (UDP/2455)"  // UDP:2455
    "UDP:24554binkp (UDP/24554)"  // UDP:24554
    "UDP:2456altav-remmgt (UDP/2456)"  // UDP:2456
    "UDP:2457rapido-ip (UDP/2457)"  // UDP:2457
    "UDP:24577bilobit-update (UDP/24577)"  // UDP:24577
    "UDP:2458griffin (UDP/2458)"  // UDP:2458
    "UDP:2459xrpl (UDP/2459)"  // UDP:2459
    "UDP:246dsp3270 (UDP/246)"  // UDP:246
    "UDP:2460ms-theater (UDP/2460)"  // UDP:2460
    "UDP:24601udpstp (UDP/24601)"  // UDP:24601
    "UDP:2461qadmifoper (UDP/2461)"  // UDP:2461
    "UDP:2462qadmifevent (UDP/2462)"  // UDP:2462
    "UDP:2463lsi-raid-mgmt (UDP/2463)"  // UDP:2463
    "UDP:2464direcpc-si (UDP/2464)"  // UDP:2464
    "UDP:2465lbm (UDP/2465)"  // UDP:2465
    "UDP:2466lbf (UDP/2466)"  // UDP:2466
    "UDP:2467high-criteria (UDP/2467)"  // UDP:2467
    "UDP:24676canditv (UDP/24676)"  // UDP:24676
    "UDP:24677flashfiler (UDP/24677)"  // UDP:24677
    "UDP:24678proactivate (UDP/24678)"  // UDP:24678
    "UDP:2468qip-msgd (UDP/2468)"  // UDP:2468
    "UDP:24680tcc-http (UDP/24680)"  // UDP:24680
    "UDP:2469mti-tcs-comm (UDP/2469)"  // UDP:2469
    "UDP:247subntbcst-tftp (UDP/247)"  // UDP:247
    "UDP:2470taskman-port (UDP/2470)"  // UDP:2470
    "UDP:2471seaodbc (UDP/2471)"  // UDP:2471
    "UDP:2472c3 (UDP/2472)"  // UDP:2472
    "UDP:2473aker-cdp (UDP/2473)"  // UDP:2473
    "UDP:2474vitalanalysis (UDP/2474)"  // UDP:2474
    "UDP:2475ace-server (UDP/2475)"  // UDP:2475
    "UDP:2476ace-svr-prop (UDP/2476)"  // UDP:2476
    "UDP:2477ssm-cvs (UDP/2477)"  // UDP:2477
    "UDP:2478ssm-cssps (UDP/2478)"  // UDP:2478
    "UDP:2479ssm-els (UDP/2479)"  // UDP:2479
    "UDP:248bhfhs (UDP/248)"  // UDP:248
    "UDP:2480powerexchange (UDP/2480)"  // UDP:2480
    "UDP:2481giop (UDP/2481)"  // UDP:2481
    "UDP:2482giop-ssl (UDP/2482)"  // UDP:2482
    "UDP:2483ttc (UDP/2483)"  // UDP:2483
    "UDP:2484ttc-ssl (UDP/2484)"  // UDP:2484
    "UDP:2485netobjects1 (UDP/2485)"  // UDP:2485
    "UDP:24850assoc-disc (UDP/24850)"  // UDP:24850
    "UDP:2486netobjects2 (UDP/2486)"  // UDP:2486
    "UDP:2487pns (UDP/2487)"  // UDP:2487
    "UDP:2488moy-corp (UDP/2488)"  // UDP:2488
    "UDP:2489tsilb (UDP/2489)"  // UDP:2489
    "UDP:2490qip-qdhcp (UDP/2490)"  // UDP:2490
    "UDP:2491conclave-cpp (UDP/2491)"  // UDP:2491
    "UDP:2492groove (UDP/2492)"  // UDP:2492
    "UDP:24922find (UDP/24922)"  // UDP:24922
    "UDP:2493talarian-mqs (UDP/2493)"  // UDP:2493
    "UDP:2494bmc-ar (UDP/2494)"  // UDP:2494
    "UDP:2495fast-rem-serv (UDP/2495)"  // UDP:2495
    "UDP:2496dirgis (UDP/2496)"  // UDP:2496
    "UDP:2497quaddb (UDP/2497)"  // UDP:2497
    "UDP:2498odn-castraq (UDP/2498)"  // UDP:2498
    "UDP:2499unicontrol (UDP/2499)"  // UDP:2499
    "UDP:25smtp (UDP/25)"  // UDP:25
    "UDP:2500rtsserv (UDP/2500)"  // UDP:2500
    "UDP:25000icl-twobase1 (UDP/25000)"  // UDP:25000
    "UDP:25001icl-twobase2 (UDP/25001)"  // UDP:25001
    "UDP:25002icl-twobase3 (UDP/25002)"  // UDP:25002
    "UDP:25003icl-twobase4 (UDP/25003)"  // UDP:25003
    "UDP:25004icl-twobase5 (UDP/25004)"  // UDP:25004
    "UDP:25005icl-twobase6 (UDP/25005)"  // UDP:25005
    "UDP:25006icl-twobase7 (UDP/25006)"  // UDP:25006
    "UDP:25007icl-twobase8 (UDP/25007)"  // UDP:25007
    "UDP:25008icl-twobase9 (UDP/25008)"  // UDP:25008
    "UDP:25009icl-twobase10 (UDP/25009)"  // UDP:25009
    "UDP:2501rtsclient (UDP/2501)"  // UDP:2501
    "UDP:2502kentrox-prot (UDP/2502)"  // UDP:2502
    "UDP:2503nms-dpnss (UDP/2503)"  // UDP:2503
    "UDP:2504wlbs (UDP/2504)"  // UDP:2504
    "UDP:2505ppcontrol (UDP/2505)"  // UDP:2505
    "UDP:2506jbroker (UDP/2506)"  // UDP:2506
    "UDP:2507spock (UDP/2507)"  // UDP:2507
    "UDP:2508jdatastore (UDP/2508)"  // UDP:2508
    "UDP:2509fjmpss (UDP/2509)"  // UDP:2509
    "UDP:2510fjappmgrbulk (UDP/2510)"  // UDP:2510
    "UDP:2511metastorm (UDP/2511)"  // UDP:2511
    "UDP:2512citrixima (UDP/2512)"  // UDP:2512
    "UDP:2513citrixadmin (UDP/2513)"  // UDP:2513
    "UDP:2514facsys-ntp (UDP/2514)"  // UDP:2514
    "UDP:2515facsys-router (UDP/2515)"  // UDP:2515
    "UDP:2516maincontrol (UDP/2516)"  // UDP:2516
    "UDP:2517call-sig-trans (UDP/2517)"  // UDP:2517
    "UDP:2518willy (UDP/2518)"  // UDP:2518
    "UDP:2519globmsgsvc (UDP/2519)"  // UDP:2519
    "UDP:2520pvsw (UDP/2520)"  // UDP:2520
    "UDP:2521adaptecmgr (UDP/2521)"  // UDP:2521
    "UDP:2522windb (UDP/2522)"  // UDP:2522
    "UDP:2523qke-llc-v3 (UDP/2523)"  // UDP:2523
    "UDP:2524optiwave-lm (UDP/2524)"  // UDP:2524
    "UDP:2525ms-v-worlds (UDP/2525)"  // UDP:2525
    "UDP:2526ema-sent-lm (UDP/2526)"  // UDP:2526
    "UDP:2527iqserver (UDP/2527)"  // UDP:2527
    "UDP:2528ncr-ccl (UDP/2528)"  // UDP:2528
    "UDP:2529utsftp (UDP/2529)"  // UDP:2529
    "UDP:2530vrcommerce (UDP/2530)"  // UDP:2530
    "UDP:2531ito-e-gui (UDP/2531)"  // UDP:2531
    "UDP:2532ovtopmd (UDP/2532)"  // UDP:2532
    "UDP:2533snifferserver (UDP/2533)"  // UDP:2533
    "UDP:2534combox-web-acc (UDP/2534)"  // UDP:2534
    "UDP:2535madcap (UDP/2535)"  // UDP:2535
    "UDP:2536btpp2audctr1 (UDP/2536)"  // UDP:2536
    "UDP:2537upgrade (UDP/2537)"  // UDP:2537
    "UDP:2538vnwk-prapi (UDP/2538)"  // UDP:2538
    "UDP:2539vsiadmin (UDP/2539)"  // UDP:2539
    "UDP:2540lonworks (UDP/2540)"  // UDP:2540
    "UDP:2541lonworks2 (UDP/2541)"  // UDP:2541
    "UDP:2542udrawgraph (UDP/2542)"  // UDP:2542
    "UDP:2543reftek (UDP/2543)"  // UDP:2543
    "UDP:2544novell-zen (UDP/2544)"  // UDP:2544
    "UDP:2545sis-emt (UDP/2545)"  // UDP:2545
    "UDP:2546vytalvaultbrtp (UDP/2546)"  // UDP:2546
    "UDP:2547vytalvaultvsmp (UDP/2547)"  // UDP:2547
    "UDP:2548vytalvaultpipe (UDP/2548)"  // UDP:2548
    "UDP:2549ipass (UDP/2549)"  // UDP:2549
    "UDP:2550ads (UDP/2550)"  // UDP:2550
    "UDP:2551isg-uda-server (UDP/2551)"  // UDP:2551
    "UDP:2552call-logging (UDP/2552)"  // UDP:2552
    "UDP:2553efidiningport (UDP/2553)"  // UDP:2553
    "UDP:2554vcnet-link-v10 (UDP/2554)"  // UDP:2554
    "UDP:2555compaq-wcp (UDP/2555)"  // UDP:2555
    "UDP:2556nicetec-nmsvc (UDP/2556)"  // UDP:2556
    "UDP:2557nicetec-mgmt (UDP/2557)"  // UDP:2557
    "UDP:2558pclemultimedia (UDP/2558)"  // UDP:2558
    "UDP:2559lstp (UDP/2559)"  // UDP:2559
    "UDP:256rap (UDP/256)"  // UDP:256
    "UDP:2560labrat (UDP/2560)"  // UDP:2560
    "UDP:2561mosaixcc (UDP/2561)"  // UDP:2561
    "UDP:2562delibo (UDP/2562)"  // UDP:2562
    "UDP:2563cti-redwood (UDP/2563)"  // UDP:2563
    "UDP:2564hp-3000-telnet (UDP/2564)"  // UDP:2564
    "UDP:2565coord-svr (UDP/2565)"  // UDP:2565
    "UDP:2566pcs-pcw (UDP/2566)"  // UDP:2566
    "UDP:2567clp (UDP/2567)"  // UDP:2567
    "UDP:2568spamtrap (UDP/2568)"  // UDP:2568
    "UDP:2569sonuscallsig (UDP/2569)"  // UDP:2569
    "UDP:257set (UDP/257)"  // UDP:257
    "UDP:2570hs-port (UDP/2570)"  // UDP:2570
    "UDP:2571cecsvc (UDP/2571)"  // UDP:2571
    "UDP:2572ibp (UDP/2572)"  // UDP:2572
    "UDP:2573trustestablish (UDP/2573)"  // UDP:2573
    "UDP:2574blockade-bpsp (UDP/2574)"  // UDP:2574
    "UDP:2575hl7 (UDP/2575)"  // UDP:2575
    "UDP:2576tclprodebugger (UDP/2576)"  // UDP:2576
    "UDP:2577scipticslsrvr (UDP/2577)"  // UDP:2577
    "UDP:2578rvs-isdn-dcp (UDP/2578)"  // UDP:2578
    "UDP:2579mpfoncl (UDP/2579)"  // UDP:2579
    "UDP:25793vocaltec-hos (UDP/25793)"  // UDP:25793
    "UDP:2580tributary (UDP/2580)"  // UDP:2580
    "UDP:2581argis-te (UDP/2581)"  // UDP:2581
    "UDP:2582argis-ds (UDP/2582)"  // UDP:2582
    "UDP:2583mon (UDP/2583)"  // UDP:2583
    "UDP:2584cyaserv (UDP/2584)"  // UDP:2584
    "UDP:2585netx-server (UDP/2585)"  // UDP:2585
    "UDP:2586netx-agent (UDP/2586)"  // UDP:2586
    "UDP:2587masc (UDP/2587)"  // UDP:2587
    "UDP:2588privilege (UDP/2588)"  // UDP:2588
    "UDP:2589quartus-tcl (UDP/2589)"  // UDP:2589
    "UDP:259esro-gen (UDP/259)"  // UDP:259
    "UDP:2590idotdist (UDP/2590)"  // UDP:2590
    "UDP:25900tasp-net (UDP/25900)"  // UDP:25900
    "UDP:25901niobserver (UDP/25901)"  // UDP:25901
    "UDP:25902nilinkanalyst (UDP/25902)"  // UDP:25902
    "UDP:25903niprobe (UDP/25903)"  // UDP:25903
    "UDP:2591maytagshuffle (UDP/2591)"  // UDP:2591
    "UDP:2592netrek (UDP/2592)"  // UDP:2592
    "UDP:2593mns-mail (UDP/2593)"  // UDP:2593
    "UDP:2594dts (UDP/2594)"  // UDP:2594
    "UDP:2595worldfusion1 (UDP/2595)"  // UDP:2595
    "UDP:25954bf-game (UDP/25954)"  // UDP:25954
    "UDP:25955bf-master (UDP/25955)"  // UDP:25955
    "UDP:2596worldfusion2 (UDP/2596)"  // UDP:2596
    "UDP:2597homesteadglory (UDP/2597)"  // UDP:2597
    "UDP:2598citriximaclient (UDP/2598)"  // UDP:2598
    "UDP:2599snapd (UDP/2599)"  // UDP:2599
    "UDP:260openport (UDP/260)"  // UDP:260
    "UDP:2600hpstgmgr (UDP/2600)"  // UDP:2600
    "UDP:26000quake (UDP/26000)"  // UDP:26000
    "UDP:2601discp-client (UDP/2601)"  // UDP:2601
    "UDP:2602discp-server (UDP/2602)"  // UDP:2602
    "UDP:2603servicemeter (UDP/2603)"  // UDP:2603
    "UDP:2604nsc-ccs (UDP/2604)"  // UDP:2604
    "UDP:2605nsc-posa (UDP/2605)"  // UDP:2605
    "UDP:2606netmon (UDP/2606)"  // UDP:2606
    "UDP:2607connection (UDP/2607)"  // UDP:2607
    "UDP:2608wag-service (UDP/2608)"  // UDP:2608
    "UDP:2609system-monitor (UDP/2609)"  // UDP:2609
    "UDP:261nsiiops (UDP/261)"  // UDP:261
    "UDP:2610versa-tek (UDP/2610)"  // UDP:2610
    "UDP:2611lionhead (UDP/2611)"  // UDP:2611
    "UDP:2612qpasa-agent (UDP/2612)"  // UDP:2612
    "UDP:2613smntubootstrap (UDP/2613)"  // UDP:2613
    "UDP:26133scscp (UDP/26133)"  // UDP:26133
    "UDP:2614neveroffline (UDP/2614)"  // UDP:2614
    "UDP:2615firepower (UDP/2615)"  // UDP:2615
    "UDP:2616appswitch-emp (UDP/2616)"  // UDP:2616
    "UDP:2617cmadmin (UDP/2617)"  // UDP:2617
    "UDP:2618priority-e-com (UDP/2618)"  // UDP:2618
    "UDP:2619bruce (UDP/2619)"  // UDP:2619
    "UDP:262arcisdms (UDP/262)"  // UDP:262
    "UDP:2620lpsrecommender (UDP/2620)"  // UDP:2620
    "UDP:26208wnn6-ds (UDP/26208)"  // UDP:26208
    "UDP:2621miles-apart (UDP/2621)"  // UDP:2621
    "UDP:2622metricadbc (UDP/2622)"  // UDP:2622
    "UDP:2623lmdp (UDP/2623)"  // UDP:2623
    "UDP:2624aria (UDP/2624)"  // UDP:2624
    "UDP:2625blwnkl-port (UDP/2625)"  // UDP:2625
    "UDP:2626gbjd816 (UDP/2626)"  // UDP:2626
    "UDP:26260ezproxy (UDP/26260)"  // UDP:26260
    "UDP:26261ezmeeting (UDP/26261)"  // UDP:26261
    "UDP:26262k3software-svr (UDP/26262)"  // UDP:26262
    "UDP:26263k3software-cli (UDP/26263)"  // UDP:26263
    "UDP:2627moshebeeri (UDP/2627)"  // UDP:2627
    "UDP:2628dict (UDP/2628)"  // UDP:2628
    "UDP:2629sitaraserver (UDP/2629)"  // UDP:2629
    "UDP:263hdap (UDP/263)"  // UDP:263
    "UDP:2630sitaramgmt (UDP/2630)"  // UDP:2630
    "UDP:2631sitaradir (UDP/2631)"  // UDP:2631
    "UDP:2632irdg-post (UDP/2632)"  // UDP:2632
    "UDP:2633interintelli (UDP/2633)"  // UDP:2633
    "UDP:2634pk-electronics (UDP/2634)"  // UDP:2634
    "UDP:2635backburner (UDP/2635)"  // UDP:2635
    "UDP:2636solve (UDP/2636)"  // UDP:2636
    "UDP:2637imdocsvc (UDP/2637)"  // UDP:2637
    "UDP:2638sybaseanywhere (UDP/2638)"  // UDP:2638
    "UDP:2639aminet (UDP/2639)"  // UDP:2639
    "UDP:264bgmp (UDP/264)"  // UDP:264
    "UDP:2640ami-control (UDP/2640)"  // UDP:2640
    "UDP:2641hdl-srv (UDP/2641)"  // UDP:2641
    "UDP:2642tragic (UDP/2642)"  // UDP:2642
    "UDP:2643gte-samp (UDP/2643)"  // UDP:2643
    "UDP:2644travsoft-ipx-t (UDP/2644)"  // UDP:2644
    "UDP:2645novell-ipx-cmd (UDP/2645)"  // UDP:2645
    "UDP:2646and-lm (UDP/2646)"  // UDP:2646
    "UDP:2647syncserver (UDP/2647)"  // UDP:2647
    "UDP:2648upsnotifyprot (UDP/2648)"  // UDP:2648
    "UDP:26486exoline-udp (UDP/26486)"  // UDP:26486
    "UDP:26487exoconfig (UDP/26487)"  // UDP:26487
    "UDP:26489exonet (UDP/26489)"  // UDP:26489
    "UDP:2649vpsipport (UDP/2649)"  // UDP:2649
    "UDP:265x-bone-ctl (UDP/265)"  // UDP:265
    "UDP:2650eristwoguns (UDP/2650)"  // UDP:2650
    "UDP:2651ebinsite (UDP/2651)"  // UDP:2651
    "UDP:2652interpathpanel (UDP/2652)"  // UDP:2652
    "UDP:2653sonus (UDP/2653)"  // UDP:2653
    "UDP:2654corel-vncadmin (UDP/2654)"  // UDP:2654
    "UDP:2655unglue (UDP/2655)"  // UDP:2655
    "UDP:2656kana (UDP/2656)"  // UDP:2656
    "UDP:2657sns-dispatcher (UDP/2657)"  // UDP:2657
    "UDP:2658sns-admin (UDP/2658)"  // UDP:2658
    "UDP:2659sns-query (UDP/2659)"  // UDP:2659
    "UDP:266sst (UDP/266)"  // UDP:266
    "UDP:2660gcmonitor (UDP/2660)"  // UDP:2660
    "UDP:2661olhost (UDP/2661)"  // UDP:2661
    "UDP:2662bintec-capi (UDP/2662)"  // UDP:2662
    "UDP:2663bintec-tapi (UDP/2663)"  // UDP:2663
    "UDP:2664patrol-mq-gm (UDP/2664)"  // UDP:2664
    "UDP:2665patrol-mq-nm (UDP/2665)"  // UDP:2665
    "UDP:2666extensis (UDP/2666)"  // UDP:2666
    "UDP:2667alarm-clock-s (UDP/2667)"  // UDP:2667
    "UDP:2668alarm-clock-c (UDP/2668)"  // UDP:2668
    "UDP:2669toad (UDP/2669)"  // UDP:2669
    "UDP:267td-service (UDP/267)"  // UDP:267
    "UDP:2670tve-announce (UDP/2670)"  // UDP:2670
    "UDP:2671newlixreg (UDP/2671)"  // UDP:2671
    "UDP:2672nhserver (UDP/2672)"  // UDP:2672
    "UDP:2673firstcall42 (UDP/2673)"  // UDP:2673
    "UDP:2674ewnn (UDP/2674)"  // UDP:2674
    "UDP:2675ttc-etap (UDP/2675)"  // UDP:2675
    "UDP:2676simslink (UDP/2676)"  // UDP:2676
    "UDP:2677gadgetgate1way (UDP/2677)"  // UDP:2677
    "UDP:2678gadgetgate2way (UDP/2678)"  // UDP:2678
    "UDP:2679syncserverssl (UDP/2679)"  // UDP:2679
    "UDP:268td-replica (UDP/268)"  // UDP:268
    "UDP:2680pxc-sapxom (UDP/2680)"  // UDP:2680
    "UDP:2681mpnjsomb (UDP/2681)"  // UDP:2681
    "UDP:2683ncdloadbalance (UDP/2683)"  // UDP:2683
    "UDP:2684mpnjsosv (UDP/2684)"  // UDP:2684
    "UDP:2685mpnjsocl (UDP/2685)"  // UDP:2685
    "UDP:2686mpnjsomg (UDP/2686)"  // UDP:2686
    "UDP:2687pq-lic-mgmt (UDP/2687)"  // UDP:2687
    "UDP:2688md-cg-http (UDP/2688)"  // UDP:2688
    "UDP:2689fastlynx (UDP/2689)"  // UDP:2689
    "UDP:269manet (UDP/269)"  // UDP:269
    "UDP:2690hp-nnm-data (UDP/2690)"  // UDP:2690
    "UDP:2691itinternet (UDP/2691)"  // UDP:2691
    "UDP:2692admins-lms (UDP/2692)"  // UDP:2692
    "UDP:2694pwrsevent (UDP/2694)"  // UDP:2694
    "UDP:2695vspread (UDP/2695)"  // UDP:2695
    "UDP:2696unifyadmin (UDP/2696)"  // UDP:2696
    "UDP:2697oce-snmp-trap (UDP/2697)"  // UDP:2697
    "UDP:2698mck-ivpip (UDP/2698)"  // UDP:2698
    "UDP:2699csoft-plusclnt (UDP/2699)"  // UDP:2699
    "UDP:27nsw-fe (UDP/27)"  // UDP:27
    "UDP:270gist (UDP/270)"  // UDP:270
    "UDP:2700tqdata (UDP/2700)"  // UDP:2700
    "UDP:2701sms-rcinfo (UDP/2701)"  // UDP:2701
    "UDP:2702sms-xfer (UDP/2702)"  // UDP:2702
    "UDP:2703sms-chat (UDP/2703)"  // UDP:2703
    "UDP:2704sms-remctrl (UDP/2704)"  // UDP:2704
    "UDP:2705sds-admin (UDP/2705)"  // UDP:2705
    "UDP:2706ncdmirroring (UDP/2706)"  // UDP:2706
    "UDP:2707emcsymapiport (UDP/2707)"  // UDP:2707
    "UDP:2708banyan-net (UDP/2708)"  // UDP:2708
    "UDP:2709supermon (UDP/2709)"  // UDP:2709
    "UDP:2710sso-service (UDP/2710)"  // UDP:2710
    "UDP:2711sso-control (UDP/2711)"  // UDP:2711
    "UDP:2712aocp (UDP/2712)"  // UDP:2712
    "UDP:2713raventbs (UDP/2713)"  // UDP:2713
    "UDP:2714raventdm (UDP/2714)"  // UDP:2714
    "UDP:2715hpstgmgr2 (UDP/2715)"  // UDP:2715
    "UDP:2716inova-ip-disco (UDP/2716)"  // UDP:2716
    "UDP:2717pn-requester (UDP/2717)"  // UDP:2717
    "UDP:2718pn-requester2 (UDP/2718)"  // UDP:2718
    "UDP:2719scan-change (UDP/2719)"  // UDP:2719
    "UDP:2720wkars (UDP/2720)"  // UDP:2720
    "UDP:2721smart-diagnose (UDP/2721)"  // UDP:2721
    "UDP:2722proactivesrvr (UDP/2722)"  // UDP:2722
    "UDP:2723watchdog-nt (UDP/2723)"  // UDP:2723
    "UDP:2724qotps (UDP/2724)"  // UDP:2724
    "UDP:2725msolap-ptp2 (UDP/2725)"  // UDP:2725
    "UDP:2726tams (UDP/2726)"  // UDP:2726
    "UDP:2727mgcp-callagent (UDP/2727)"  // UDP:2727
    "UDP:2728sqdr (UDP/2728)"  // UDP:2728
    "UDP:2729tcim-control (UDP/2729)"  // UDP:2729
    "UDP:2730nec-raidplus (UDP/2730)"  // UDP:2730
    "UDP:2731fyre-messanger (UDP/2731)"  // UDP:2731
    "UDP:2732g5m (UDP/2732)"  // UDP:2732
    "UDP:2733signet-ctf (UDP/2733)"  // UDP:2733
    "UDP:2734ccs-software (UDP/2734)"  // UDP:2734
    "UDP:27345imagepump (UDP/27345)"  // UDP:27345
    "UDP:2735netiq-mc (UDP/2735)"  // UDP:2735
    "UDP:2736radwiz-nms-srv (UDP/2736)"  // UDP:2736
    "UDP:2737srp-feedback (UDP/2737)"  // UDP:2737
    "UDP:2738ndl-tcp-ois-gw (UDP/2738)"  // UDP:2738
    "UDP:2739tn-timing (UDP/2739)"  // UDP:2739
    "UDP:2740alarm (UDP/2740)"  // UDP:2740
    "UDP:2741tsb (UDP/2741)"  // UDP:2741
    "UDP:2742tsb2 (UDP/2742)"  // UDP:2742
    "UDP:2743murx (UDP/2743)"  // UDP:2743
    "UDP:2744honyaku (UDP/2744)"  // UDP:2744
    "UDP:27442jesmsjc (UDP/27442)"  // UDP:27442
    "UDP:2745urbisnet (UDP/2745)"  // UDP:2745
    "UDP:2746cpudpencap (UDP/2746)"  // UDP:2746
    "UDP:2747fjippol-swrly (UDP/2747)"  // UDP:2747
    "UDP:2748fjippol-polsvr (UDP/2748)"  // UDP:2748
    "UDP:2749fjippol-cnsl (UDP/2749)"  // UDP:2749
    "UDP:2750fjippol-port1 (UDP/2750)"  // UDP:2750
    "UDP:27504kopek-httphead (UDP/27504)"  // UDP:27504
    "UDP:2751fjippol-port2 (UDP/2751)"  // UDP:2751
    "UDP:2752rsisysaccess (UDP/2752)"  // UDP:2752
    "UDP:2753de-spot (UDP/2753)"  // UDP:2753
    "UDP:2754apollo-cc (UDP/2754)"  // UDP:2754
    "UDP:2755expresspay (UDP/2755)"  // UDP:2755
    "UDP:2756simplement-tie (UDP/2756)"  // UDP:2756
    "UDP:2757cnrp (UDP/2757)"  // UDP:2757
    "UDP:2758apollo-status (UDP/2758)"  // UDP:2758
    "UDP:2759apollo-gms (UDP/2759)"  // UDP:2759
    "UDP:2760sabams (UDP/2760)"  // UDP:2760
    "UDP:2761dicom-iscl (UDP/2761)"  // UDP:2761
    "UDP:2762dicom-tls (UDP/2762)"  // UDP:2762
    "UDP:2763desktop-dna (UDP/2763)"  // UDP:2763
    "UDP:2764data-insurance (UDP/2764)"  // UDP:2764
    "UDP:2765qip-audup (UDP/2765)"  // UDP:2765
    "UDP:2766compaq-scp (UDP/2766)"  // UDP:2766
    "UDP:2767uadtc (UDP/2767)"  // UDP:2767
    "UDP:2768uacs (UDP/2768)"  // UDP:2768
    "UDP:2769exce (UDP/2769)"  // UDP:2769
    "UDP:2770veronica (UDP/2770)"  // UDP:2770
    "UDP:2771vergencecm (UDP/2771)"  // UDP:2771
    "UDP:2772auris (UDP/2772)"  // UDP:2772
    "UDP:2773rbakcup1 (UDP/2773)"  // UDP:2773
    "UDP:2774rbakcup2 (UDP/2774)"  // UDP:2774
    "UDP:2775smpp (UDP/2775)"  // UDP:2775
    "UDP:2776ridgeway1 (UDP/2776)"  // UDP:2776
    "UDP:2777ridgeway2 (UDP/2777)"  // UDP:2777
    "UDP:2778gwen-sonya (UDP/2778)"  // UDP:2778
    "UDP:27782ars-vista (UDP/27782)"  // UDP:27782
    "UDP:2779lbc-sync (UDP/2779)"  // UDP:2779
    "UDP:2780lbc-control (UDP/2780)"  // UDP:2780
    "UDP:2781whosells (UDP/2781)"  // UDP:2781
    "UDP:2782everydayrc (UDP/2782)"  // UDP:2782
    "UDP:2783aises (UDP/2783)"  // UDP:2783
    "UDP:2784www-dev (UDP/2784)"  // UDP:2784
    "UDP:2785aic-np (UDP/2785)"  // UDP:2785
    "UDP:2786aic-oncrpc (UDP/2786)"  // UDP:2786
    "UDP:2787piccolo (UDP/2787)"  // UDP:2787
    "UDP:2788fryeserv (UDP/2788)"  // UDP:2788
    "UDP:2789media-agent (UDP/2789)"  // UDP:2789
    "UDP:2790plgproxy (UDP/2790)"  // UDP:2790
    "UDP:2791mtport-regist (UDP/2791)"  // UDP:2791
    "UDP:2792f5-globalsite (UDP/2792)"  // UDP:2792
    "UDP:2793initlsmsad (UDP/2793)"  // UDP:2793
    "UDP:2794urp (UDP/2794)"  // UDP:2794
    "UDP:2795livestats (UDP/2795)"  // UDP:2795
    "UDP:2796ac-tech (UDP/2796)"  // UDP:2796
    "UDP:2797esp-encap (UDP/2797)"  // UDP:2797
    "UDP:2798tmesis-upshot (UDP/2798)"  // UDP:2798
    "UDP:2799icon-discover (UDP/2799)"  // UDP:2799
    "UDP:27999tw-auth-key (UDP/27999)"  // UDP:27999
    "UDP:280http-mgmt (UDP/280)"  // UDP:280
    "UDP:2800acc-raid (UDP/2800)"  // UDP:2800
    "UDP:28000nxlmd (UDP/28000)"  // UDP:28000
    "UDP:2801igcp (UDP/2801)"  // UDP:2801
    "UDP:2802veritas-udp1 (UDP/2802)"  // UDP:2802
    "UDP:2803btprjctrl (UDP/2803)"  // UDP:2803
    "UDP:2804dvr-esm (UDP/2804)"  // UDP:2804
    "UDP:2805wta-wsp-s (UDP/2805)"  // UDP:2805
    "UDP:2806cspuni (UDP/2806)"  // UDP:2806
    "UDP:2807cspmulti (UDP/2807)"  // UDP:2807
    "UDP:2808j-lan-p (UDP/2808)"  // UDP:2808
    "UDP:2809corbaloc (UDP/2809)"  // UDP:2809
    "UDP:281personal-link (UDP/281)"  // UDP:281
    "UDP:2810netsteward (UDP/2810)"  // UDP:2810
    "UDP:2811gsiftp (UDP/2811)"  // UDP:2811
    "UDP:28119a27-ran-ran (UDP/28119)"  // UDP:28119
    "UDP:2812atmtcp (UDP/2812)"  // UDP:2812
    "UDP:2813llm-pass (UDP/2813)"  // UDP:2813
    "UDP:2814llm-csv (UDP/2814)"  // UDP:2814
    "UDP:2815lbc-measure (UDP/2815)"  // UDP:2815
    "UDP:2816lbc-watchdog (UDP/2816)"  // UDP:2816
    "UDP:2817nmsigport (UDP/2817)"  // UDP:2817
    "UDP:2818rmlnk (UDP/2818)"  // UDP:2818
    "UDP:2819fc-faultnotify (UDP/2819)"  // UDP:2819
    "UDP:282cableport-ax (UDP/282)"  // UDP:282
    "UDP:2820univision (UDP/2820)"  // UDP:2820
    "UDP:28200voxelstorm (UDP/28200)"  // UDP:28200
    "UDP:2821vrts-at-port (UDP/2821)"  // UDP:2821
    "UDP:2822ka0wuc (UDP/2822)"  // UDP:2822
    "UDP:2823cqg-netlan (UDP/2823)"  // UDP:2823
    "UDP:2824cqg-netlan-1 (UDP/2824)"  // UDP:2824
    "UDP:28240siemensgsm (UDP/28240)"  // UDP:28240
    "UDP:2826slc-systemlog (UDP/2826)"  // UDP:2826
    "UDP:2827slc-ctrlrloops (UDP/2827)"  // UDP:2827
    "UDP:2828itm-lm (UDP/2828)"  // UDP:2828
    "UDP:2829silkp1 (UDP/2829)"  // UDP:2829
    "UDP:283rescap (UDP/283)"  // UDP:283
    "UDP:2830silkp2 (UDP/2830)"  // UDP:2830
    "UDP:2831silkp3 (UDP/2831)"  // UDP:2831
    "UDP:2832silkp4 (UDP/2832)"  // UDP:2832
    "UDP:2833glishd (UDP/2833)"  // UDP:2833
    "UDP:2834evtp (UDP/2834)"  // UDP:2834
    "UDP:2835evtp-data (UDP/2835)"  // UDP:2835
    "UDP:2836catalyst (UDP/2836)"  // UDP:2836
    "UDP:2837repliweb (UDP/2837)"  // UDP:2837
    "UDP:2838starbot (UDP/2838)"  // UDP:2838
    "UDP:2839nmsigport (UDP/2839)"  // UDP:2839
    "UDP:284corerjd (UDP/284)"  // UDP:284
    "UDP:2840l3-exprt (UDP/2840)"  // UDP:2840
    "UDP:2841l3-ranger (UDP/2841)"  // UDP:2841
    "UDP:2842l3-hawk (UDP/2842)"  // UDP:2842
    "UDP:2843pdnet (UDP/2843)"  // UDP:2843
    "UDP:2844bpcp-poll (UDP/2844)"  // UDP:2844
    "UDP:2845bpcp-trap (UDP/2845)"  // UDP:2845
    "UDP:2846aimpp-hello (UDP/2846)"  // UDP:2846
    "UDP:2847aimpp-port-req (UDP/2847)"  // UDP:2847
    "UDP:2848amt-blc-port (UDP/2848)"  // UDP:2848
    "UDP:2849fxp (UDP/2849)"  // UDP:2849
    "UDP:2850metaconsole (UDP/2850)"  // UDP:2850
    "UDP:2851webemshttp (UDP/2851)"  // UDP:2851
    "UDP:2852bears-01 (UDP/2852)"  // UDP:2852
    "UDP:2853ispipes (UDP/2853)"  // UDP:2853
    "UDP:2854infomover (UDP/2854)"  // UDP:2854
    "UDP:2856cesdinv (UDP/2856)"  // UDP:2856
    "UDP:2857simctlp (UDP/2857)"  // UDP:2857
    "UDP:2858ecnp (UDP/2858)"  // UDP:2858
    "UDP:2859activememory (UDP/2859)"  // UDP:2859
    "UDP:286fxp (UDP/286)"  // UDP:286
    "UDP:2860dialpad-voice1 (UDP/2860)"  // UDP:2860
    "UDP:2861dialpad-voice2 (UDP/2861)"  // UDP:2861
    "UDP:2862ttg-protocol (UDP/2862)"  // UDP:2862
    "UDP:2863sonardata (UDP/2863)"  // UDP:2863
    "UDP:2864astronova-main (UDP/2864)"  // UDP:2864
    "UDP:2865pit-vpn (UDP/2865)"  // UDP:2865
    "UDP:2866iwlistener (UDP/2866)"  // UDP:2866
    "UDP:2867esps-portal (UDP/2867)"  // UDP:2867
    "UDP:2868npep-messaging (UDP/2868)"  // UDP:2868
    "UDP:2869icslap (UDP/2869)"  // UDP:2869
    "UDP:287k-block (UDP/287)"  // UDP:287
    "UDP:2870daishi (UDP/2870)"  // UDP:2870
    "UDP:2871msi-selectplay (UDP/2871)"  // UDP:2871
    "UDP:2872radix (UDP/2872)"  // UDP:2872
    "UDP:2873psrt (UDP/2873)"  // UDP:2873
    "UDP:2874dxmessagebase1 (UDP/2874)"  // UDP:2874
    "UDP:2875dxmessagebase2 (UDP/2875)"  // UDP:2875
    "UDP:2876sps-tunnel (UDP/2876)"  // UDP:2876
    "UDP:2877bluelance (UDP/2877)"  // UDP:2877
    "UDP:2878aap (UDP/2878)"  // UDP:2878
    "UDP:2879ucentric-ds (UDP/2879)"  // UDP:2879
    "UDP:2880synapse (UDP/2880)"  // UDP:2880
    "UDP:2881ndsp (UDP/2881)"  // UDP:2881
    "UDP:2882ndtp (UDP/2882)"  // UDP:2882
    "UDP:2883ndnp (UDP/2883)"  // UDP:2883
    "UDP:2884flashmsg (UDP/2884)"  // UDP:2884
    "UDP:2885topflow (UDP/2885)"  // UDP:2885
    "UDP:2886responselogic (UDP/2886)"  // UDP:2886
    "UDP:2887aironetddp (UDP/2887)"  // UDP:2887
    "UDP:2888spcsdlobby (UDP/2888)"  // UDP:2888
    "UDP:2889rsom (UDP/2889)"  // UDP:2889
    "UDP:2890cspclmulti (UDP/2890)"  // UDP:2890
    "UDP:2891cinegrfx-elmd (UDP/2891)"  // UDP:2891
    "UDP:2892snifferdata (UDP/2892)"  // UDP:2892
    "UDP:2893vseconnector (UDP/2893)"  // UDP:2893
    "UDP:2894abacus-remote (UDP/2894)"  // UDP:2894
    "UDP:2895natuslink (UDP/2895)"  // UDP:2895
    "UDP:2896ecovisiong6-1 (UDP/2896)"  // UDP:2896
    "UDP:2897citrix-rtmp (UDP/2897)"  // UDP:2897
    "UDP:2898appliance-cfg (UDP/2898)"  // UDP:2898
    "UDP:2899powergemplus (UDP/2899)"  // UDP:2899
    "UDP:29msg-icp (UDP/29)"  // UDP:29
    "UDP:2900quicksuite (UDP/2900)"  // UDP:2900
    "UDP:2901allstorcns (UDP/2901)"  // UDP:2901
    "UDP:2902netaspi (UDP/2902)"  // UDP:2902
    "UDP:2903suitcase (UDP/2903)"  // UDP:2903
    "UDP:2904m2ua (UDP/2904)"  // UDP:2904
    "UDP:2906caller9 (UDP/2906)"  // UDP:2906
    "UDP:2907webmethods-b2b (UDP/2907)"  // UDP:2907
    "UDP:2908mao (UDP/2908)"  // UDP:2908
    "UDP:2909funk-dialout (UDP/2909)"  // UDP:2909
    "UDP:2910tdaccess (UDP/2910)"  // UDP:2910
    "UDP:2911blockade (UDP/2911)"  // UDP:2911
    "UDP:2912epicon (UDP/2912)"  // UDP:2912
    "UDP:2913boosterware (UDP/2913)"  // UDP:2913
    "UDP:2914gamelobby (UDP/2914)"  // UDP:2914
    "UDP:2915tksocket (UDP/2915)"  // UDP:2915
    "UDP:2916elvin-server (UDP/2916)"  // UDP:2916
    "UDP:29167otmp (UDP/29167)"  // UDP:29167
    "UDP:2917elvin-client (UDP/2917)"  // UDP:2917
    "UDP:2918kastenchasepad (UDP/2918)"  // UDP:2918
    "UDP:2919roboer (UDP/2919)"  // UDP:2919
    "UDP:2920roboeda (UDP/2920)"  // UDP:2920
    "UDP:2921cesdcdman (UDP/2921)"  // UDP:2921
    "UDP:2922cesdcdtrn (UDP/2922)"  // UDP:2922
    "UDP:2923wta-wsp-wtp-s (UDP/2923)"  // UDP:2923
    "UDP:2924precise-vip (UDP/2924)"  // UDP:2924
    "UDP:2926mobile-file-dl (UDP/2926)"  // UDP:2926
    "UDP:2927unimobilectrl (UDP/2927)"  // UDP:2927
    "UDP:2928redstone-cpss (UDP/2928)"  // UDP:2928
    "UDP:2929amx-webadmin (UDP/2929)"  // UDP:2929
    "UDP:2930amx-weblinx (UDP/2930)"  // UDP:2930
    "UDP:2931circle-x (UDP/2931)"  // UDP:2931
    "UDP:2932incp (UDP/2932)"  // UDP:2932
    "UDP:29334-tieropmgw (UDP/2933)"  // UDP:2933
    "UDP:29344-tieropmcli (UDP/2934)"  // UDP:2934
    "UDP:2935qtp (UDP/2935)"  // UDP:2935
    "UDP:2936otpatch (UDP/2936)"  // UDP:2936
    "UDP:2937pnaconsult-lm (UDP/2937)"  // UDP:2937
    "UDP:2938sm-pas-1 (UDP/2938)"  // UDP:2938
    "UDP:2939sm-pas-2 (UDP/2939)"  // UDP:2939
    "UDP:2940sm-pas-3 (UDP/2940)"  // UDP:2940
    "UDP:2941sm-pas-4 (UDP/2941)"  // UDP:2941
    "UDP:2942sm-pas-5 (UDP/2942)"  // UDP:2942
    "UDP:2943ttnrepository (UDP/2943)"  // UDP:2943
    "UDP:2944megaco-h248 (UDP/2944)"  // UDP:2944
    "UDP:2945h248-binary (UDP/2945)"  // UDP:2945
    "UDP:2946fjsvmpor (UDP/2946)"  // UDP:2946
    "UDP:2947gpsd (UDP/2947)"  // UDP:2947
    "UDP:2948wap-push (UDP/2948)"  // UDP:2948
    "UDP:2949wap-pushsecure (UDP/2949)"  // UDP:2949
    "UDP:2950esip (UDP/2950)"  // UDP:2950
    "UDP:2951ottp (UDP/2951)"  // UDP:2951
    "UDP:2952mpfwsas (UDP/2952)"  // UDP:2952
    "UDP:2953ovalarmsrv (UDP/2953)"  // UDP:2953
    "UDP:2954ovalarmsrv-cmd (UDP/2954)"  // UDP:2954
    "UDP:2955csnotify (UDP/2955)"  // UDP:2955
    "UDP:2956ovrimosdbman (UDP/2956)"  // UDP:2956
    "UDP:2957jmact5 (UDP/2957)"  // UDP:2957
    "UDP:2958jmact6 (UDP/2958)"  // UDP:2958
    "UDP:2959rmopagt (UDP/2959)"  // UDP:2959
    "UDP:2960dfoxserver (UDP/2960)"  // UDP:2960
    "UDP:2961boldsoft-lm (UDP/2961)"  // UDP:2961
    "UDP:2962iph-policy-cli (UDP/2962)"  // UDP:2962
    "UDP:2963iph-policy-adm (UDP/2963)"  // UDP:2963
    "UDP:2964bullant-srap (UDP/2964)"  // UDP:2964
    "UDP:2965bullant-rap (UDP/2965)"  // UDP:2965
    "UDP:2966idp-infotrieve (UDP/2966)"  // UDP:2966
    "UDP:2967ssc-agent (UDP/2967)"  // UDP:2967
    "UDP:2968enpp (UDP/2968)"  // UDP:2968
    "UDP:2969essp (UDP/2969)"  // UDP:2969
    "UDP:2970index-net (UDP/2970)"  // UDP:2970
    "UDP:2971netclip (UDP/2971)"  // UDP:2971
    "UDP:2972pmsm-webrctl (UDP/2972)"  // UDP:2972
    "UDP:2973svnetworks (UDP/2973)"  // UDP:2973
    "UDP:2974signal (UDP/2974)"  // UDP:2974
    "UDP:2975fjmpcm (UDP/2975)"  // UDP:2975
    "UDP:2976cns-srv-port (UDP/2976)"  // UDP:2976
    "UDP:2977ttc-etap-ns (UDP/2977)"  // UDP:2977
    "UDP:2978ttc-etap-ds (UDP/2978)"  // UDP:2978
    "UDP:2979h263-video (UDP/2979)"  // UDP:2979
    "UDP:2980wimd (UDP/2980)"  // UDP:2980
    "UDP:2981mylxamport (UDP/2981)"  // UDP:2981
    "UDP:2982iwb-whiteboard (UDP/2982)"  // UDP:2982
    "UDP:2983netplan (UDP/2983)"  // UDP:2983
    "UDP:2984hpidsadmin (UDP/2984)"  // UDP:2984
    "UDP:2985hpidsagent (UDP/2985)"  // UDP:2985
    "UDP:2986stonefalls (UDP/2986)"  // UDP:2986
    "UDP:2987identify (UDP/2987)"  // UDP:2987
    "UDP:2988hippad (UDP/2988)"  // UDP:2988
    "UDP:2989zarkov (UDP/2989)"  // UDP:2989
    "UDP:2990boscap (UDP/2990)"  // UDP:2990
    "UDP:2991wkstn-mon (UDP/2991)"  // UDP:2991
    "UDP:2992avenyo (UDP/2992)"  // UDP:2992
    "UDP:2993veritas-vis1 (UDP/2993)"  // UDP:2993
    "UDP:2994veritas-vis2 (UDP/2994)"  // UDP:2994
    "UDP:2995idrs (UDP/2995)"  // UDP:2995
    "UDP:2996vsixml (UDP/2996)"  // UDP:2996
    "UDP:2997rebol (UDP/2997)"  // UDP:2997
    "UDP:2998realsecure (UDP/2998)"  // UDP:2998
    "UDP:2999remoteware-un (UDP/2999)"  // UDP:2999
    "UDP:3compressnet (UDP/3)"  // UDP:3
    "UDP:3000hbci (UDP/3000)"  // UDP:3000
    "UDP:30001pago-services1 (UDP/30001)"  // UDP:30001
    "UDP:30002pago-services2 (UDP/30002)"  // UDP:30002
    "UDP:30003amicon-fpsu-ra (UDP/30003)"  // UDP:30003
    "UDP:30004amicon-fpsu-s (UDP/30004)"  // UDP:30004
    "UDP:3002remoteware-srv (UDP/3002)"  // UDP:3002
    "UDP:3003cgms (UDP/3003)"  // UDP:3003
    "UDP:3004csoftragent (UDP/3004)"  // UDP:3004
    "UDP:3005geniuslm (UDP/3005)"  // UDP:3005
    "UDP:3006ii-admin (UDP/3006)"  // UDP:3006
    "UDP:3007lotusmtap (UDP/3007)"  // UDP:3007
    "UDP:3008midnight-tech (UDP/3008)"  // UDP:3008
    "UDP:3009pxc-ntfy (UDP/3009)"  // UDP:3009
    "UDP:3010ping-pong (UDP/3010)"  // UDP:3010
    "UDP:3011trusted-web (UDP/3011)"  // UDP:3011
    "UDP:3012twsdss (UDP/3012)"  // UDP:3012
    "UDP:3013gilatskysurfer (UDP/3013)"  // UDP:3013
    "UDP:3014broker-service (UDP/3014)"  // UDP:3014
    "UDP:3015nati-dstp (UDP/3015)"  // UDP:3015
    "UDP:3016notify-srvr (UDP/3016)"  // UDP:3016
    "UDP:3017event-listener (UDP/3017)"  // UDP:3017
    "UDP:3018srvc-registry (UDP/3018)"  // UDP:3018
    "UDP:3019resource-mgr (UDP/3019)"  // UDP:3019
    "UDP:3020cifs (UDP/3020)"  // UDP:3020
    "UDP:3021agriserver (UDP/3021)"  // UDP:3021
    "UDP:3022csregagent (UDP/3022)"  // UDP:3022
    "UDP:3023magicnotes (UDP/3023)"  // UDP:3023
    "UDP:3024nds-sso (UDP/3024)"  // UDP:3024
    "UDP:3025arepa-raft (UDP/3025)"  // UDP:3025
    "UDP:3026agri-gateway (UDP/3026)"  // UDP:3026
    "UDP:30260kingdomsonline (UDP/30260)"  // UDP:30260
    "UDP:3027liebdevmgmt-c (UDP/3027)"  // UDP:3027
    "UDP:3028liebdevmgmt-dm (UDP/3028)"  // UDP:3028
    "UDP:3029liebdevmgmt-a (UDP/3029)"  // UDP:3029
    "UDP:3030arepa-cas (UDP/3030)"  // UDP:3030
    "UDP:3031eppc (UDP/3031)"  // UDP:3031
    "UDP:3032redwood-chat (UDP/3032)"  // UDP:3032
    "UDP:3033pdb (UDP/3033)"  // UDP:3033
    "UDP:3034osmosis-aeea (UDP/3034)"  // UDP:3034
    "UDP:3035fjsv-gssagt (UDP/3035)"  // UDP:3035
    "UDP:3036hagel-dump (UDP/3036)"  // UDP:3036
    "UDP:3037hp-san-mgmt (UDP/3037)"  // UDP:3037
    "UDP:3038santak-ups (UDP/3038)"  // UDP:3038
    "UDP:3039cogitate (UDP/3039)"  // UDP:3039
    "UDP:3040tomato-springs (UDP/3040)"  // UDP:3040
    "UDP:3041di-traceware (UDP/3041)"  // UDP:3041
    "UDP:3042journee (UDP/3042)"  // UDP:3042
    "UDP:3043brp (UDP/3043)"  // UDP:3043
    "UDP:3044epp (UDP/3044)"  // UDP:3044
    "UDP:3045responsenet (UDP/3045)"  // UDP:3045
    "UDP:3046di-ase (UDP/3046)"  // UDP:3046
    "UDP:3047hlserver (UDP/3047)"  // UDP:3047
    "UDP:3048pctrader (UDP/3048)"  // UDP:3048
    "UDP:3049nsws (UDP/3049)"  // UDP:3049
    "UDP:3050gds-db (UDP/3050)"  // UDP:3050
    "UDP:3051galaxy-server (UDP/3051)"  // UDP:3051
    "UDP:3052apc-3052 (UDP/3052)"  // UDP:3052
    "UDP:3053dsom-server (UDP/3053)"  // UDP:3053
    "UDP:3054amt-cnf-prot (UDP/3054)"  // UDP:3054
    "UDP:3055policyserver (UDP/3055)"  // UDP:3055
    "UDP:3056cdl-server (UDP/3056)"  // UDP:3056
    "UDP:3057goahead-fldup (UDP/3057)"  // UDP:3057
    "UDP:3058videobeans (UDP/3058)"  // UDP:3058
    "UDP:3059qsoft (UDP/3059)"  // UDP:3059
    "UDP:3060interserver (UDP/3060)"  // UDP:3060
    "UDP:3061cautcpd (UDP/3061)"  // UDP:3061
    "UDP:3062ncacn-ip-tcp (UDP/3062)"  // UDP:3062
    "UDP:3063ncadg-ip-udp (UDP/3063)"  // UDP:3063
    "UDP:3064rprt (UDP/3064)"  // UDP:3064
    "UDP:3065slinterbase (UDP/3065)"  // UDP:3065
    "UDP:3066netattachsdmp (UDP/3066)"  // UDP:3066
    "UDP:3067fjhpjp (UDP/3067)"  // UDP:3067
    "UDP:3068ls3bcast (UDP/3068)"  // UDP:3068
    "UDP:3069ls3 (UDP/3069)"  // UDP:3069
    "UDP:3070mgxswitch (UDP/3070)"  // UDP:3070
    "UDP:3072csd-monitor (UDP/3072)"  // UDP:3072
    "UDP:3073vcrp (UDP/3073)"  // UDP:3073
    "UDP:3074xbox (UDP/3074)"  // UDP:3074
    "UDP:3075orbix-locator (UDP/3075)"  // UDP:3075
    "UDP:3076orbix-config (UDP/3076)"  // UDP:3076
    "UDP:3077orbix-loc-ssl (UDP/3077)"  // UDP:3077
    "UDP:3078orbix-cfg-ssl (UDP/3078)"  // UDP:3078
    "UDP:3079lv-frontpanel (UDP/3079)"  // UDP:3079
    "UDP:308novastorbakcup (UDP/308)"  // UDP:308
    "UDP:3080stm-pproc (UDP/3080)"  // UDP:3080
    "UDP:3081tl1-lv (UDP/3081)"  // UDP:3081
    "UDP:3082tl1-raw (UDP/3082)"  // UDP:3082
    "UDP:3083tl1-telnet (UDP/3083)"  // UDP:3083
    "UDP:30832samsung-disc (UDP/30832)"  // UDP:30832
    "UDP:3084itm-mccs (UDP/3084)"  // UDP:3084
    "UDP:3085pcihreq (UDP/3085)"  // UDP:3085
    "UDP:3086jdl-dbkitchen (UDP/3086)"  // UDP:3086
    "UDP:3087asoki-sma (UDP/3087)"  // UDP:3087
    "UDP:3088xdtp (UDP/3088)"  // UDP:3088
    "UDP:3089ptk-alink (UDP/3089)"  // UDP:3089
    "UDP:309entrusttime (UDP/309)"  // UDP:309
    "UDP:3090stss (UDP/3090)"  // UDP:3090
    "UDP:30911ci-smcs (UDP/3091)"  // UDP:3091
    "UDP:3093rapidmq-center (UDP/3093)"  // UDP:3093
    "UDP:30939dilithium3 (UDP/30939)"  // UDP:30939
    "UDP:3094rapidmq-reg (UDP/3094)"  // UDP:3094
    "UDP:3095panasas (UDP/3095)"  // UDP:3095
    "UDP:3096ndl-aps (UDP/3096)"  // UDP:3096
    "UDP:3098umm-port (UDP/3098)"  // UDP:3098
    "UDP:3099chmd (UDP/3099)"  // UDP:3099
    "UDP:30999ovobs (UDP/30999)"  // UDP:30999
    "UDP:31msg-auth (UDP/31)"  // UDP:31
    "UDP:310bhmds (UDP/310)"  // UDP:310
    "UDP:3100opcon-xps (UDP/3100)"  // UDP:3100
    "UDP:3101hp-pxpib (UDP/3101)"  // UDP:3101
    "UDP:31016ka-kdp (UDP/31016)"  // UDP:31016
    "UDP:3102slslavemon (UDP/3102)"  // UDP:3102
    "UDP:31029yawn (UDP/31029)"  // UDP:31029
    "UDP:3103autocuesmi (UDP/3103)"  // UDP:3103
    "UDP:3104autocuetime (UDP/3104)"  // UDP:3104
    "UDP:3105cardbox (UDP/3105)"  // UDP:3105
    "UDP:3106cardbox-http (UDP/3106)"  // UDP:3106
    "UDP:3107business (UDP/3107)"  // UDP:3107
    "UDP:3108geolocate (UDP/3108)"  // UDP:3108
    "UDP:3109personnel (UDP/3109)"  // UDP:3109
    "UDP:311asip-webadmin (UDP/311)"  // UDP:311
    "UDP:3110sim-control (UDP/3110)"  // UDP:3110
    "UDP:3111wsynch (UDP/3111)"  // UDP:3111
    "UDP:3112ksysguard (UDP/3112)"  // UDP:3112
    "UDP:3113cs-auth-svr (UDP/3113)"  // UDP:3113
    "UDP:3114ccmad (UDP/3114)"  // UDP:3114
    "UDP:3115mctet-master (UDP/3115)"  // UDP:3115
    "UDP:3116mctet-gateway (UDP/3116)"  // UDP:3116
    "UDP:3117mctet-jserv (UDP/3117)"  // UDP:3117
    "UDP:3118pkagent (UDP/3118)"  // UDP:3118
    "UDP:3119d2000kernel (UDP/3119)"  // UDP:3119
    "UDP:312vslmp (UDP/312)"  // UDP:312
    "UDP:3120d2000webserver (UDP/3120)"  // UDP:3120
    "UDP:3122vtr-emulator (UDP/3122)"  // UDP:3122
    "UDP:3123edix (UDP/3123)"  // UDP:3123
    "UDP:3124beacon-port (UDP/3124)"  // UDP:3124
    "UDP:3125a13-an (UDP/3125)"  // UDP:3125
    "UDP:3127ctx-bridge (UDP/3127)"  // UDP:3127
    "UDP:3128ndl-aas (UDP/3128)"  // UDP:3128
    "UDP:3129netport-id (UDP/3129)"  // UDP:3129
    "UDP:313magenta-logic (UDP/313)"  // UDP:313
    "UDP:3130icpv2 (UDP/3130)"  // UDP:3130
    "UDP:3131netbookmark (UDP/3131)"  // UDP:3131
    "UDP:3132ms-rule-engine (UDP/3132)"  // UDP:3132
    "UDP:3133prism-deploy (UDP/3133)"  // UDP:3133
    "UDP:31337eldim (UDP/31337)"  // UDP:31337
    "UDP:3134ecp (UDP/3134)"  // UDP:3134
    "UDP:3135peerbook-port (UDP/3135)"  // UDP:3135
    "UDP:3136grubd (UDP/3136)"  // UDP:3136
    "UDP:3137rtnt-1 (UDP/3137)"  // UDP:3137
    "UDP:3138rtnt-2 (UDP/3138)"  // UDP:3138
    "UDP:3139incognitorv (UDP/3139)"  // UDP:3139
    "UDP:314opalis-robot (UDP/314)"  // UDP:314
    "UDP:3140ariliamulti (UDP/3140)"  // UDP:3140
    "UDP:3141vmodem (UDP/3141)"  // UDP:3141
    "UDP:31416xqosd (UDP/31416)"  // UDP:31416
    "UDP:3142rdc-wh-eos (UDP/3142)"  // UDP:3142
    "UDP:3143seaview (UDP/3143)"  // UDP:3143
    "UDP:3144tarantella (UDP/3144)"  // UDP:3144
    "UDP:3145csi-lfap (UDP/3145)"  // UDP:3145
    "UDP:31457tetrinet (UDP/31457)"  // UDP:31457
    "UDP:3146bears-02 (UDP/3146)"  // UDP:3146
    "UDP:3147rfio (UDP/3147)"  // UDP:3147
    "UDP:3148nm-game-admin (UDP/3148)"  // UDP:3148
    "UDP:3149nm-game-server (UDP/3149)"  // UDP:3149
    "UDP:315dpsi (UDP/315)"  // UDP:315
    "UDP:3150nm-asses-admin (UDP/3150)"  // UDP:3150
    "UDP:3151nm-assessor (UDP/3151)"  // UDP:3151
    "UDP:3152feitianrockey (UDP/3152)"  // UDP:3152
    "UDP:3153s8-client-port (UDP/3153)"  // UDP:3153
    "UDP:3154ccmrmi (UDP/3154)"  // UDP:3154
    "UDP:3155jpegmpeg (UDP/3155)"  // UDP:3155
    "UDP:3156indura (UDP/3156)"  // UDP:3156
    "UDP:3157lsa-comm (UDP/3157)"  // UDP:3157
    "UDP:3158stvp (UDP/3158)"  // UDP:3158
    "UDP:3159navegaweb-port (UDP/3159)"  // UDP:3159
    "UDP:316decauth (UDP/316)"  // UDP:316
    "UDP:3160tip-app-server (UDP/3160)"  // UDP:3160
    "UDP:3161doc1lm (UDP/3161)"  // UDP:3161
    "UDP:3162sflm (UDP/3162)"  // UDP:3162
    "UDP:31620lm-mon (UDP/31620)"  // UDP:31620
    "UDP:3163res-sap (UDP/3163)"  // UDP:3163
    "UDP:3164imprs (UDP/3164)"  // UDP:3164
    "UDP:3165newgenpay (UDP/3165)"  // UDP:3165
    "UDP:3166sossecollector (UDP/3166)"  // UDP:3166
    "UDP:3167nowcontact (UDP/3167)"  // UDP:3167
    "UDP:3168poweronnud (UDP/3168)"  // UDP:3168
    "UDP:3169serverview-as (UDP/3169)"  // UDP:3169
    "UDP:317zannet (UDP/317)"  // UDP:317
    "UDP:3170serverview-asn (UDP/3170)"  // UDP:3170
    "UDP:3171serverview-gf (UDP/3171)"  // UDP:3171
    "UDP:3172serverview-rm (UDP/3172)"  // UDP:3172
    "UDP:3173serverview-icc (UDP/3173)"  // UDP:3173
    "UDP:3174armi-server (UDP/3174)"  // UDP:3174
    "UDP:3175t1-e1-over-ip (UDP/3175)"  // UDP:3175
    "UDP:3176ars-master (UDP/3176)"  // UDP:3176
    "UDP:31765gamesmith-port (UDP/31765)"  // UDP:31765
    "UDP:3177phonex-port (UDP/3177)"  // UDP:3177
    "UDP:3178radclientport (UDP/3178)"  // UDP:3178
    "UDP:3179h2gf-w-2m (UDP/3179)"  // UDP:3179
    "UDP:318pkix-timestamp (UDP/318)"  // UDP:318
    "UDP:3180mc-brk-srv (UDP/3180)"  // UDP:3180
    "UDP:3181bmcpatrolagent (UDP/3181)"  // UDP:3181
    "UDP:3182bmcpatrolrnvu (UDP/3182)"  // UDP:3182
    "UDP:3183cops-tls (UDP/3183)"  // UDP:3183
    "UDP:3184apogeex-port (UDP/3184)"  // UDP:3184
    "UDP:3185smpppd (UDP/3185)"  // UDP:3185
    "UDP:3186iiw-port (UDP/3186)"  // UDP:3186
    "UDP:3187odi-port (UDP/3187)"  // UDP:3187
    "UDP:3188brcm-comm-port (UDP/3188)"  // UDP:3188
    "UDP:3189pcle-infex (UDP/3189)"  // UDP:3189
    "UDP:319ptp-event (UDP/319)"  // UDP:319
    "UDP:3190csvr-proxy (UDP/3190)"  // UDP:3190
    "UDP:3191csvr-sslproxy (UDP/3191)"  // UDP:3191
    "UDP:3192firemonrcc (UDP/3192)"  // UDP:3192
    "UDP:3193spandataport (UDP/3193)"  // UDP:3193
    "UDP:3194magbind (UDP/3194)"  // UDP:3194
    "UDP:31948iceedcp-tx (UDP/31948)"  // UDP:31948
    "UDP:31949iceedcp-rx (UDP/31949)"  // UDP:31949
    "UDP:3195ncu-1 (UDP/3195)"  // UDP:3195
    "UDP:3196ncu-2 (UDP/3196)"  // UDP:3196
    "UDP:3197embrace-dp-s (UDP/3197)"  // UDP:3197
    "UDP:3198embrace-dp-c (UDP/3198)"  // UDP:3198
    "UDP:3199dmod-workspace (UDP/3199)"  // UDP:3199
    "UDP:320ptp-general (UDP/320)"  // UDP:320
    "UDP:3200tick-port (UDP/3200)"  // UDP:3200
    "UDP:3201cpq-tasksmart (UDP/3201)"  // UDP:3201
    "UDP:3202intraintra (UDP/3202)"  // UDP:3202
    "UDP:3203netwatcher-mon (UDP/3203)"  // UDP:3203
    "UDP:32034iracinghelper (UDP/32034)"  // UDP:32034
    "UDP:3204netwatcher-db (UDP/3204)"  // UDP:3204
    "UDP:3205isns (UDP/3205)"  // UDP:3205
    "UDP:3206ironmail (UDP/3206)"  // UDP:3206
    "UDP:3207vx-auth-port (UDP/3207)"  // UDP:3207
    "UDP:3208pfu-prcallback (UDP/3208)"  // UDP:3208
    "UDP:3209netwkpathengine (UDP/3209)"  // UDP:3209
    "UDP:321pip (UDP/321)"  // UDP:321
    "UDP:3210flamenco-proxy (UDP/3210)"  // UDP:3210
    "UDP:3211avsecuremgmt (UDP/3211)"  // UDP:3211
    "UDP:3212surveyinst (UDP/3212)"  // UDP:3212
    "UDP:3213neon24x7 (UDP/3213)"  // UDP:3213
    "UDP:3214jmq-daemon-1 (UDP/3214)"  // UDP:3214
    "UDP:3215jmq-daemon-2 (UDP/3215)"  // UDP:3215
    "UDP:3216ferrari-foam (UDP/3216)"  // UDP:3216
    "UDP:3217unite (UDP/3217)"  // UDP:3217
    "UDP:3218smartpackets (UDP/3218)"  // UDP:3218
    "UDP:3219wms-messenger (UDP/3219)"  // UDP:3219
    "UDP:322rtsps (UDP/322)"  // UDP:322
    "UDP:3220xnm-ssl (UDP/3220)"  // UDP:3220
    "UDP:3221xnm-clear-text (UDP/3221)"  // UDP:3221
    "UDP:3222glbp (UDP/3222)"  // UDP:3222
    "UDP:3223digivote (UDP/3223)"  // UDP:3223
    "UDP:3224aes-discovery (UDP/3224)"  // UDP:3224
    "UDP:32249t1distproc60 (UDP/32249)"  // UDP:32249
    "UDP:3225fcip-port (UDP/3225)"  // UDP:3225
    "UDP:3226isi-irp (UDP/3226)"  // UDP:3226
    "UDP:3227dwnmshttp (UDP/3227)"  // UDP:3227
    "UDP:3228dwmsgserver (UDP/3228)"  // UDP:3228
    "UDP:3229global-cd-port (UDP/3229)"  // UDP:3229
    "UDP:3230sftdst-port (UDP/3230)"  // UDP:3230
    "UDP:3231vidigo (UDP/3231)"  // UDP:3231
    "UDP:3232mdtp (UDP/3232)"  // UDP:3232
    "UDP:3233whisker (UDP/3233)"  // UDP:3233
    "UDP:3234alchemy (UDP/3234)"  // UDP:3234
    "UDP:3235mdap-port (UDP/3235)"  // UDP:3235
    "UDP:3236apparenet-ts (UDP/3236)"  // UDP:3236
    "UDP:3237apparenet-tps (UDP/3237)"  // UDP:3237
    "UDP:3238apparenet-as (UDP/3238)"  // UDP:3238
    "UDP:3239apparenet-ui (UDP/3239)"  // UDP:3239
    "UDP:3240triomotion (UDP/3240)"  // UDP:3240
    "UDP:3241sysorb (UDP/3241)"  // UDP:3241
    "UDP:3242sdp-id-port (UDP/3242)"  // UDP:3242
    "UDP:3243timelot (UDP/3243)"  // UDP:3243
    "UDP:3244onesaf (UDP/3244)"  // UDP:3244
    "UDP:3245vieo-fe (UDP/3245)"  // UDP:3245
    "UDP:3246dvt-system (UDP/3246)"  // UDP:3246
    "UDP:3247dvt-data (UDP/3247)"  // UDP:3247
    "UDP:3248procos-lm (UDP/3248)"  // UDP:3248
    "UDP:32483apm-link (UDP/32483)"  // UDP:32483
    "UDP:3249ssp (UDP/3249)"  // UDP:3249
    "UDP:3250hicp (UDP/3250)"  // UDP:3250
    "UDP:3251sysscanner (UDP/3251)"  // UDP:3251
    "UDP:3252dhe (UDP/3252)"  // UDP:3252
    "UDP:3253pda-data (UDP/3253)"  // UDP:3253
    "UDP:3254pda-sys (UDP/3254)"  // UDP:3254
    "UDP:3255semaphore (UDP/3255)"  // UDP:3255
    "UDP:3256cpqrpm-agent (UDP/3256)"  // UDP:3256
    "UDP:3257cpqrpm-server (UDP/3257)"  // UDP:3257
    "UDP:3258ivecon-port (UDP/3258)"  // UDP:3258
    "UDP:3259epncdp2 (UDP/3259)"  // UDP:3259
    "UDP:3260iscsi-target (UDP/3260)"  // UDP:3260
    "UDP:3261winshadow (UDP/3261)"  // UDP:3261
    "UDP:3262necp (UDP/3262)"  // UDP:3262
    "UDP:3263ecolor-imager (UDP/3263)"  // UDP:3263
    "UDP:32635sec-ntb-clnt (UDP/32635)"  // UDP:32635
    "UDP:32636dmexpress (UDP/32636)"  // UDP:32636
    "UDP:3264ccmail (UDP/3264)"  // UDP:3264
    "UDP:3265altav-tunnel (UDP/3265)"  // UDP:3265
    "UDP:3266ns-cfg-server (UDP/3266)"  // UDP:3266
    "UDP:3267ibm-dial-out (UDP/3267)"  // UDP:3267
    "UDP:3268msft-gc (UDP/3268)"  // UDP:3268
    "UDP:3269msft-gc-ssl (UDP/3269)"  // UDP:3269
    "UDP:3270verismart (UDP/3270)"  // UDP:3270
    "UDP:3271csoft-prev (UDP/3271)"  // UDP:3271
    "UDP:3272user-manager (UDP/3272)"  // UDP:3272
    "UDP:3273sxmp (UDP/3273)"  // UDP:3273
    "UDP:3274ordinox-server (UDP/3274)"  // UDP:3274
    "UDP:3275samd (UDP/3275)"  // UDP:3275
    "UDP:3276maxim-asics (UDP/3276)"  // UDP:3276
    "UDP:32767filenet-powsrm (UDP/32767)"  // UDP:32767
    "UDP:32768filenet-tms (UDP/32768)"  // UDP:32768
    "UDP:32769filenet-rpc (UDP/32769)"  // UDP:32769
    "UDP:3277awg-proxy (UDP/3277)"  // UDP:3277
    "UDP:32770filenet-nch (UDP/32770)"  // UDP:32770
    "UDP:32771filenet-rmi (UDP/32771)"  // UDP:32771
    "UDP:32772filenet-pa (UDP/32772)"  // UDP:32772
    "UDP:32773filenet-cm (UDP/32773)"  // UDP:32773
    "UDP:32774filenet-re (UDP/32774)"  // UDP:32774
    "UDP:32775filenet-pch (UDP/32775)"  // UDP:32775
    "UDP:32776filenet-peior (UDP/32776)"  // UDP:32776
    "UDP:32777filenet-obrok (UDP/32777)"  // UDP:32777
    "UDP:3278lkcmserver (UDP/3278)"  // UDP:3278
    "UDP:3279admind (UDP/3279)"  // UDP:3279
    "UDP:3280vs-server (UDP/3280)"  // UDP:3280
    "UDP:32801mlsn (UDP/32801)"  // UDP:32801
    "UDP:3281sysopt (UDP/3281)"  // UDP:3281
    "UDP:3282datusorb (UDP/3282)"  // UDP:3282
    "UDP:3283apple-remote-desktop (UDP/3283)"  // UDP:3283
    "UDP:32844talk (UDP/3284)"  // UDP:3284
    "UDP:3285plato (UDP/3285)"  // UDP:3285
    "UDP:3286e-net (UDP/3286)"  // UDP:3286
    "UDP:3287directvdata (UDP/3287)"  // UDP:3287
    "UDP:3288cops (UDP/3288)"  // UDP:3288
    "UDP:3289enpc (UDP/3289)"  // UDP:3289
    "UDP:32896idmgratm (UDP/32896)"  // UDP:32896
    "UDP:3290caps-lm (UDP/3290)"  // UDP:3290
    "UDP:3291sah-lm (UDP/3291)"  // UDP:3291
    "UDP:3292cart-o-rama (UDP/3292)"  // UDP:3292
    "UDP:3293fg-fps (UDP/3293)"  // UDP:3293
    "UDP:3294fg-gip (UDP/3294)"  // UDP:3294
    "UDP:3295dyniplookup (UDP/3295)"  // UDP:3295
    "UDP:3296rib-slm (UDP/3296)"  // UDP:3296
    "UDP:3297cytel-lm (UDP/3297)"  // UDP:3297
    "UDP:3298deskview (UDP/3298)"  // UDP:3298
    "UDP:3299pdrncs (UDP/3299)"  // UDP:3299
    "UDP:33dsp (UDP/33)"  // UDP:33
    "UDP:3301tarantool (UDP/3301)"  // UDP:3301
    "UDP:3302mcs-fastmail (UDP/3302)"  // UDP:3302
    "UDP:3303opsession-clnt (UDP/3303)"  // UDP:3303
    "UDP:3304opsession-srvr (UDP/3304)"  // UDP:3304
    "UDP:3305odette-ftp (UDP/3305)"  // UDP:3305
    "UDP:3306mysql (UDP/3306)"  // UDP:3306
    "UDP:3307opsession-prxy (UDP/3307)"  // UDP:3307
    "UDP:3308tns-server (UDP/3308)"  // UDP:3308
    "UDP:3309tns-adv (UDP/3309)"  // UDP:3309
    "UDP:3310dyna-access (UDP/3310)"  // UDP:3310
    "UDP:3311mcns-tel-ret (UDP/3311)"  // UDP:3311
    "UDP:3312appman-server (UDP/3312)"  // UDP:3312
    "UDP:33123aurora-balaena (UDP/33123)"  // UDP:33123
    "UDP:3313uorb (UDP/3313)"  // UDP:3313
    "UDP:3314uohost (UDP/3314)"  // UDP:3314
    "UDP:3315cdid (UDP/3315)"  // UDP:3315
    "UDP:3316aicc-cmi (UDP/3316)"  // UDP:3316
    "UDP:3317vsaiport (UDP/3317)"  // UDP:3317
    "UDP:3318ssrip (UDP/3318)"  // UDP:3318
    "UDP:3319sdt-lmd (UDP/3319)"  // UDP:3319
    "UDP:3320officelink2000 (UDP/3320)"  // UDP:3320
    "UDP:3321vnsstr (UDP/3321)"  // UDP:3321
    "UDP:3326sftu (UDP/3326)"  // UDP:3326
    "UDP:3327bbars (UDP/3327)"  // UDP:3327
    "UDP:3328egptlm (UDP/3328)"  // UDP:3328
    "UDP:3329hp-device-disc (UDP/3329)"  // UDP:3329
    "UDP:333texar (UDP/333)"  // UDP:333
    "UDP:3330mcs-calypsoicf (UDP/3330)"  // UDP:3330
    "UDP:3331mcs-messaging (UDP/3331)"  // UDP:3331
    "UDP:3332mcs-mailsvr (UDP/3332)"  // UDP:3332
    "UDP:3333dec-notes (UDP/3333)"  // UDP:3333
    "UDP:33331diamondport (UDP/33331)"  // UDP:33331
    "UDP:33334speedtrace-disc (UDP/33334)"  // UDP:33334
    "UDP:3334directv-web (UDP/3334)"  // UDP:3334
    "UDP:3335directv-soft (UDP/3335)"  // UDP:3335
    "UDP:3336directv-tick (UDP/3336)"  // UDP:3336
    "UDP:3337directv-catlg (UDP/3337)"  // UDP:3337
    "UDP:3338anet-b (UDP/3338)"  // UDP:3338
    "UDP:3339anet-l (UDP/3339)"  // UDP:3339
    "UDP:3340anet-m (UDP/3340)"  // UDP:3340
    "UDP:3341anet-h (UDP/3341)"  // UDP:3341
    "UDP:3342webtie (UDP/3342)"  // UDP:3342
    "UDP:3343ms-cluster-net (UDP/3343)"  // UDP:3343
    "UDP:33434traceroute (UDP/33434)"  // UDP:33434
    "UDP:33435mtrace (UDP/33435)"  // UDP:33435
    "UDP:3344bnt-manager (UDP/3344)"  // UDP:3344
    "UDP:3345influence (UDP/3345)"  // UDP:3345
    "UDP:3346trnsprntproxy (UDP/3346)"  // UDP:3346
    "UDP:3347phoenix-rpc (UDP/3347)"  // UDP:3347
    "UDP:3348pangolin-laser (UDP/3348)"  // UDP:3348
    "UDP:3349chevinservices (UDP/3349)"  // UDP:3349
    "UDP:3350findviatv (UDP/3350)"  // UDP:3350
    "UDP:3351btrieve (UDP/3351)"  // UDP:3351
    "UDP:3352ssql (UDP/3352)"  // UDP:3352
    "UDP:3353fatpipe (UDP/3353)"  // UDP:3353
    "UDP:3354suitjd (UDP/3354)"  // UDP:3354
    "UDP:3355ordinox-dbase (UDP/3355)"  // UDP:3355
    "UDP:3356upnotifyps (UDP/3356)"  // UDP:3356
    "UDP:3357adtech-test (UDP/3357)"  // UDP:3357
    "UDP:3358mpsysrmsvr (UDP/3358)"  // UDP:3358
    "UDP:3359wg-netforce (UDP/3359)"  // UDP:3359
    "UDP:3360kv-server (UDP/3360)"  // UDP:3360
    "UDP:3361kv-agent (UDP/3361)"  // UDP:3361
    "UDP:3362dj-ilm (UDP/3362)"  // UDP:3362
    "UDP:3363nati-vi-server (UDP/3363)"  // UDP:3363
    "UDP:3364creativeserver (UDP/3364)"  // UDP:3364
    "UDP:3365contentserver (UDP/3365)"  // UDP:3365
    "UDP:33656snip-slave (UDP/33656)"  // UDP:33656
    "UDP:3366creativepartnr (UDP/3366)"  // UDP:3366
    "UDP:3372tip2 (UDP/3372)"  // UDP:3372
    "UDP:3373lavenir-lm (UDP/3373)"  // UDP:3373
    "UDP:3374cluster-disc (UDP/3374)"  // UDP:3374
    "UDP:3375vsnm-agent (UDP/3375)"  // UDP:3375
    "UDP:3376cdbroker (UDP/3376)"  // UDP:3376
    "UDP:3377cogsys-lm (UDP/3377)"  // UDP:3377
    "UDP:3378wsicopy (UDP/3378)"  // UDP:3378
    "UDP:3379socorfs (UDP/3379)"  // UDP:3379
    "UDP:3380sns-channels (UDP/3380)"  // UDP:3380
    "UDP:3381geneous (UDP/3381)"  // UDP:3381
    "UDP:3382fujitsu-neat (UDP/3382)"  // UDP:3382
    "UDP:3383esp-lm (UDP/3383)"  // UDP:3383
    "UDP:3384hp-clic (UDP/3384)"  // UDP:3384
    "UDP:3385qnxnetman (UDP/3385)"  // UDP:3385
    "UDP:3386gprs-sig (UDP/3386)"  // UDP:3386
    "UDP:3387backroomnet (UDP/3387)"  // UDP:3387
    "UDP:3388cbserver (UDP/3388)"  // UDP:3388
    "UDP:3389ms-wbt-server (UDP/3389)"  // UDP:3389
    "UDP:3390dsc (UDP/3390)"  // UDP:3390
    "UDP:3391savant (UDP/3391)"  // UDP:3391
    "UDP:3392efi-lm (UDP/3392)"  // UDP:3392
    "UDP:3393d2k-tapestry1 (UDP/3393)"  // UDP:3393
    "UDP:3394d2k-tapestry2 (UDP/3394)"  // UDP:3394
    "UDP:3395dyna-lm (UDP/3395)"  // UDP:3395
    "UDP:3396printer-agent (UDP/3396)"  // UDP:3396
    "UDP:3397cloanto-lm (UDP/3397)"  // UDP:3397
    "UDP:3398mercantile (UDP/3398)"  // UDP:3398
    "UDP:3399csms (UDP/3399)"  // UDP:3399
    "UDP:3400csms2 (UDP/3400)"  // UDP:3400
    "UDP:3401filecast (UDP/3401)"  // UDP:3401
    "UDP:3402fxaengine-net (UDP/3402)"  // UDP:3402
    "UDP:3405nokia-ann-ch1 (UDP/3405)"  // UDP:3405
    "UDP:3406nokia-ann-ch2 (UDP/3406)"  // UDP:3406
    "UDP:3407ldap-admin (UDP/3407)"  // UDP:3407
    "UDP:3408besapi (UDP/3408)"  // UDP:3408
    "UDP:3409networklens (UDP/3409)"  // UDP:3409
    "UDP:3410networklenss (UDP/3410)"  // UDP:3410
    "UDP:3411biolink-auth (UDP/3411)"  // UDP:3411
    "UDP:3412xmlblaster (UDP/3412)"  // UDP:3412
    "UDP:3413svnet (UDP/3413)"  // UDP:3413
    "UDP:3414wip-port (UDP/3414)"  // UDP:3414
    "UDP:3415bcinameservice (UDP/3415)"  // UDP:3415
    "UDP:3416commandport (UDP/3416)"  // UDP:3416
    "UDP:3417csvr (UDP/3417)"  // UDP:3417
    "UDP:3418rnmap (UDP/3418)"  // UDP:3418
    "UDP:3419softaudit (UDP/3419)"  // UDP:3419
    "UDP:3420ifcp-port (UDP/3420)"  // UDP:3420
    "UDP:3421bmap (UDP/3421)"  // UDP:3421
    "UDP:3422rusb-sys-port (UDP/3422)"  // UDP:3422
    "UDP:3423xtrm (UDP/3423)"  // UDP:3423
    "UDP:3424xtrms (UDP/3424)"  // UDP:3424
    "UDP:34249turbonote-2 (UDP/34249)"  // UDP:34249
    "UDP:3425agps-port (UDP/3425)"  // UDP:3425
    "UDP:3426arkivio (UDP/3426)"  // UDP:3426
    "UDP:3427websphere-snmp (UDP/3427)"  // UDP:3427
    "UDP:3428twcss (UDP/3428)"  // UDP:3428
    "UDP:3429gcsp (UDP/3429)"  // UDP:3429
    "UDP:3430ssdispatch (UDP/3430)"  // UDP:3430
    "UDP:3431ndl-als (UDP/3431)"  // UDP:3431
    "UDP:3432osdcp (UDP/3432)"  // UDP:3432
    "UDP:3433opnet-smp (UDP/3433)"  // UDP:3433
    "UDP:3434opencm (UDP/3434)"  // UDP:3434
    "UDP:3435pacom (UDP/3435)"  // UDP:3435
    "UDP:3436gc-config (UDP/3436)"  // UDP:3436
    "UDP:3437autocueds (UDP/3437)"  // UDP:3437
    "UDP:34378p-net-local (UDP/34378)"  // UDP:34378
    "UDP:34379p-net-remote (UDP/34379)"  // UDP:34379
    "UDP:3438spiral-admin (UDP/3438)"  // UDP:3438
    "UDP:3439hri-port (UDP/3439)"  // UDP:3439
    "UDP:344pdap (UDP/344)"  // UDP:344
    "UDP:3440ans-console (UDP/3440)"  // UDP:3440
    "UDP:3441connect-client (UDP/3441)"  // UDP:3441
    "UDP:3442connect-server (UDP/3442)"  // UDP:3442
    "UDP:3443ov-nnm-websrv (UDP/3443)"  // UDP:3443
    "UDP:3444denali-server (UDP/3444)"  // UDP:3444
    "UDP:3445monp (UDP/3445)"  // UDP:3445
    "UDP:34463comfaxrpc (UDP/3446)"  // UDP:3446
    "UDP:3447directnet (UDP/3447)"  // UDP:3447
    "UDP:3448dnc-port (UDP/3448)"  // UDP:3448
    "UDP:3449hotu-chat (UDP/3449)"  // UDP:3449
    "UDP:345pawserv (UDP/345)"  // UDP:345
    "UDP:3450castorproxy (UDP/3450)"  // UDP:3450
    "UDP:3451asam (UDP/3451)"  // UDP:3451
    "UDP:3452sabp-signal (UDP/3452)"  // UDP:3452
    "UDP:3453pscupd (UDP/3453)"  // UDP:3453
    "UDP:3454mira (UDP/3454)"  // UDP:3454
    "UDP:3455prsvp (UDP/3455)"  // UDP:3455
    "UDP:3456vat (UDP/3456)"  // UDP:3456
    "UDP:34567edi_service (UDP/34567)"  // UDP:34567
    "UDP:3457vat-control (UDP/3457)"  // UDP:3457
    "UDP:3458d3winosfi (UDP/3458)"  // UDP:3458
    "UDP:3459integral (UDP/3459)"  // UDP:3459
    "UDP:346zserv (UDP/346)"  // UDP:346
    "UDP:3460edm-manager (UDP/3460)"  // UDP:3460
    "UDP:3461edm-stager (UDP/3461)"  // UDP:3461
    "UDP:3462edm-std-notify (UDP/3462)"  // UDP:3462
    "UDP:3463edm-adm-notify (UDP/3463)"  // UDP:3463
    "UDP:3464edm-mgr-sync (UDP/3464)"  // UDP:3464
    "UDP:3465edm-mgr-cntrl (UDP/3465)"  // UDP:3465
    "UDP:3466workflow (UDP/3466)"  // UDP:3466
    "UDP:3467rcst (UDP/3467)"  // UDP:3467
    "UDP:3468ttcmremotectrl (UDP/3468)"  // UDP:3468
    "UDP:3469pluribus (UDP/3469)"  // UDP:3469
    "UDP:347fatserv (UDP/347)"  // UDP:347
    "UDP:3470jt400 (UDP/3470)"  // UDP:3470
    "UDP:3471jt400-ssl (UDP/3471)"  // UDP:3471
    "UDP:3472jaugsremotec-1 (UDP/3472)"  // UDP:3472
    "UDP:3473jaugsremotec-2 (UDP/3473)"  // UDP:3473
    "UDP:3474ttntspauto (UDP/3474)"  // UDP:3474
    "UDP:3475genisar-port (UDP/3475)"  // UDP:3475
    "UDP:3476nppmp (UDP/3476)"  // UDP:3476
    "UDP:3477ecomm (UDP/3477)"  // UDP:3477
    "UDP:3478apple-facetime (UDP/3478)"  // UDP:3478
    "UDP:3479apple-facetime (UDP/3479)"  // UDP:3479
    "UDP:348csi-sgwp (UDP/348)"  // UDP:348
    "UDP:3480apple-facetime (UDP/3480)"  // UDP:3480
    "UDP:3481apple-facetime (UDP/3481)"  // UDP:3481
    "UDP:3482apple-facetime (UDP/3482)"  // UDP:3482
    "UDP:3483apple-facetime (UDP/3483)"  // UDP:3483
    "UDP:3484apple-facetime (UDP/3484)"  // UDP:3484
    "UDP:3485apple-facetime (UDP/3485)"  // UDP:3485
    "UDP:3486apple-facetime (UDP/3486)"  // UDP:3486
    "UDP:3487apple-facetime (UDP/3487)"  // UDP:3487
    "UDP:3488apple-facetime (UDP/3488)"  // UDP:3488
    "UDP:3489apple-facetime (UDP/3489)"  // UDP:3489
    "UDP:349mftp (UDP/349)"  // UDP:349
    "UDP:3490apple-facetime (UDP/3490)"  // UDP:3490
    "UDP:3491apple-facetime (UDP/3491)"  // UDP:3491
    "UDP:3492apple-facetime (UDP/3492)"  // UDP:3492
    "UDP:3493apple-facetime (UDP/3493)"  // UDP:3493
    "UDP:3494apple-facetime (UDP/3494)"  // UDP:3494
    "UDP:3495apple-facetime (UDP/3495)"  // UDP:3495
    "UDP:3496apple-facetime (UDP/3496)"  // UDP:3496
    "UDP:34962profinet-rt (UDP/34962)"  // UDP:34962
    "UDP:34963profinet-rtm (UDP/34963)"  // UDP:34963
    "UDP:34964profinet-cm (UDP/34964)"  // UDP:34964
    "UDP:34965profinet-cm-sec (UDP/34965)"  // UDP:34965
    "UDP:34966profinet-rt-sec (UDP/34966)"  // UDP:34966
    "UDP:3497apple-facetime (UDP/3497)"  // UDP:3497
    "UDP:3498dashpas-port (UDP/3498)"  // UDP:3498
    "UDP:34980ethercat (UDP/34980)"  // UDP:34980
    "UDP:3499sccip-media (UDP/3499)"  // UDP:3499
    "UDP:350matip-type-a (UDP/350)"  // UDP:350
    "UDP:3500rtmp-port (UDP/3500)"  // UDP:3500
    "UDP:35001rt-viewer (UDP/35001)"  // UDP:35001
    "UDP:35004rt-classmanager (UDP/35004)"  // UDP:35004
    "UDP:3501isoft-p2p (UDP/3501)"  // UDP:3501
    "UDP:3502avinstalldisc (UDP/3502)"  // UDP:3502
    "UDP:3503lsp-ping (UDP/3503)"  // UDP:3503
    "UDP:3504ironstorm (UDP/3504)"  // UDP:3504
    "UDP:3505ccmcomm (UDP/3505)"  // UDP:3505
    "UDP:3506apc-3506 (UDP/3506)"  // UDP:3506
    "UDP:3507nesh-broker (UDP/3507)"  // UDP:3507
    "UDP:3508interactionweb (UDP/3508)"  // UDP:3508
    "UDP:3509vt-ssl (UDP/3509)"  // UDP:3509
    "UDP:351bhoetty (UDP/351)"  // UDP:351
    "UDP:3510xss-port (UDP/3510)"  // UDP:3510
    "UDP:35100axio-disc (UDP/35100)"  // UDP:35100
    "UDP:3511webmail-2 (UDP/3511)"  // UDP:3511
    "UDP:3512aztec (UDP/3512)"  // UDP:3512
    "UDP:3513arcpd (UDP/3513)"  // UDP:3513
    "UDP:3514must-p2p (UDP/3514)"  // UDP:3514
    "UDP:3515must-backplane (UDP/3515)"  // UDP:3515
    "UDP:3516smartcard-port (UDP/3516)"  // UDP:3516
    "UDP:3517802-11-iapp (UDP/3517)"  // UDP:3517
    "UDP:3518artifact-msg (UDP/3518)"  // UDP:3518
    "UDP:3519galileo (UDP/3519)"  // UDP:3519
    "UDP:352bhoedap4 (UDP/352)"  // UDP:352
    "UDP:3520galileolog (UDP/3520)"  // UDP:3520
    "UDP:3521mc3ss (UDP/3521)"  // UDP:3521
    "UDP:3522nssocketport (UDP/3522)"  // UDP:3522
    "UDP:3523odeumservlink (UDP/3523)"  // UDP:3523
    "UDP:3524ecmport (UDP/3524)"  // UDP:3524
    "UDP:3525eisport (UDP/3525)"  // UDP:3525
    "UDP:3526starquiz-port (UDP/3526)"  // UDP:3526
    "UDP:3527beserver-msg-q (UDP/3527)"  // UDP:3527
    "UDP:3528jboss-iiop (UDP/3528)"  // UDP:3528
    "UDP:3529jboss-iiop-ssl (UDP/3529)"  // UDP:3529
    "UDP:353ndsauth (UDP/353)"  // UDP:353
    "UDP:3530gf (UDP/3530)"  // UDP:3530
    "UDP:3531joltid (UDP/3531)"  // UDP:3531
    "UDP:3532raven-rmp (UDP/3532)"  // UDP:3532
    "UDP:3533raven-rdp (UDP/3533)"  // UDP:3533
    "UDP:3534urld-port (UDP/3534)"  // UDP:3534
    "UDP:3535ms-la (UDP/3535)"  // UDP:3535
    "UDP:35355altova-lm-disc (UDP/35355)"  // UDP:35355
    "UDP:3536snac (UDP/3536)"  // UDP:3536
    "UDP:3537ni-visa-remote (UDP/3537)"  // UDP:3537
    "UDP:3538ibm-diradm (UDP/3538)"  // UDP:3538
    "UDP:3539ibm-diradm-ssl (UDP/3539)"  // UDP:3539
    "UDP:354bh611 (UDP/354)"  // UDP:354
    "UDP:3540pnrp-port (UDP/3540)"  // UDP:3540
    "UDP:3541voispeed-port (UDP/3541)"  // UDP:3541
    "UDP:3542hacl-monitor (UDP/3542)"  // UDP:3542
    "UDP:3543qftest-lookup (UDP/3543)"  // UDP:3543
    "UDP:3544teredo (UDP/3544)"  // UDP:3544
    "UDP:3545camac (UDP/3545)"  // UDP:3545
    "UDP:3547symantec-sim (UDP/3547)"  // UDP:3547
    "UDP:3548interworld (UDP/3548)"  // UDP:3548
    "UDP:3549tellumat-nms (UDP/3549)"  // UDP:3549
    "UDP:355datex-asn (UDP/355)"  // UDP:355
    "UDP:3550ssmpp (UDP/3550)"  // UDP:3550
    "UDP:3551apcupsd (UDP/3551)"  // UDP:3551
    "UDP:3552taserver (UDP/3552)"  // UDP:3552
    "UDP:3553rbr-discovery (UDP/3553)"  // UDP:3553
    "UDP:3554questnotify (UDP/3554)"  // UDP:3554
    "UDP:3555razor (UDP/3555)"  // UDP:3555
    "UDP:3556sky-transport (UDP/3556)"  // UDP:3556
    "UDP:3557personalos-001 (UDP/3557)"  // UDP:3557
    "UDP:3558mcp-port (UDP/3558)"  // UDP:3558
    "UDP:3559cctv-port (UDP/3559)"  // UDP:3559
    "UDP:356cloanto-net-1 (UDP/356)"  // UDP:356
    "UDP:3560iniserve-port (UDP/3560)"  // UDP:3560
    "UDP:3561bmc-onekey (UDP/3561)"  // UDP:3561
    "UDP:3562sdbproxy (UDP/3562)"  // UDP:3562
    "UDP:3563watcomdebug (UDP/3563)"  // UDP:3563
    "UDP:3564esimport (UDP/3564)"  // UDP:3564
    "UDP:3567dof-eps (UDP/3567)"  // UDP:3567
    "UDP:3568dof-tunnel-sec (UDP/3568)"  // UDP:3568
    "UDP:3569mbg-ctrl (UDP/3569)"  // UDP:3569
    "UDP:357bhevent (UDP/357)"  // UDP:357
    "UDP:3570mccwebsvr-port (UDP/3570)"  // UDP:3570
    "UDP:3571megardsvr-port (UDP/3571)"  // UDP:3571
    "UDP:3572megaregsvrport (UDP/3572)"  // UDP:3572
    "UDP:3573tag-ups-1 (UDP/3573)"  // UDP:3573
    "UDP:3574dmaf-caster (UDP/3574)"  // UDP:3574
    "UDP:3575ccm-port (UDP/3575)"  // UDP:3575
    "UDP:3576cmc-port (UDP/3576)"  // UDP:3576
    "UDP:3577config-port (UDP/3577)"  // UDP:3577
    "UDP:3578data-port (UDP/3578)"  // UDP:3578
    "UDP:3579ttat3lb (UDP/3579)"  // UDP:3579
    "UDP:358shrinkwrap (UDP/358)"  // UDP:358
    "UDP:3580nati-svrloc (UDP/3580)"  // UDP:3580
    "UDP:3581kfxaclicensing (UDP/3581)"  // UDP:3581
    "UDP:3582press (UDP/3582)"  // UDP:3582
    "UDP:3583canex-watch (UDP/3583)"  // UDP:3583
    "UDP:3584u-dbap (UDP/3584)"  // UDP:3584
    "UDP:3585emprise-lls (UDP/3585)"  // UDP:3585
    "UDP:3586emprise-lsc (UDP/3586)"  // UDP:3586
    "UDP:3587p2pgroup (UDP/3587)"  // UDP:3587
    "UDP:3588sentinel (UDP/3588)"  // UDP:3588
    "UDP:3589isomair (UDP/3589)"  // UDP:3589
    "UDP:3590wv-csp-sms (UDP/3590)"  // UDP:3590
    "UDP:3591gtrack-server (UDP/3591)"  // UDP:3591
    "UDP:3592gtrack-ne (UDP/3592)"  // UDP:3592
    "UDP:3593bpmd (UDP/3593)"  // UDP:3593
    "UDP:3594mediaspace (UDP/3594)"  // UDP:3594
    "UDP:3595shareapp (UDP/3595)"  // UDP:3595
    "UDP:3596iw-mmogame (UDP/3596)"  // UDP:3596
    "UDP:3597a14 (UDP/3597)"  // UDP:3597
    "UDP:3598a15 (UDP/3598)"  // UDP:3598
    "UDP:3599quasar-server (UDP/3599)"  // UDP:3599
    "UDP:360scoi2odialog (UDP/360)"  // UDP:360
    "UDP:3600trap-daemon (UDP/3600)"  // UDP:3600
    "UDP:36001allpeers (UDP/36001)"  // UDP:36001
    "UDP:3601visinet-gui (UDP/3601)"  // UDP:3601
    "UDP:3602infiniswitchcl (UDP/3602)"  // UDP:3602
    "UDP:3603int-rcv-cntrl (UDP/3603)"  // UDP:3603
    "UDP:3604bmc-jmx-port (UDP/3604)"  // UDP:3604
    "UDP:3605comcam-io (UDP/3605)"  // UDP:3605
    "UDP:3606splitlock (UDP/3606)"  // UDP:3606
    "UDP:3607precise-i3 (UDP/3607)"  // UDP:3607
    "UDP:3608trendchip-dcp (UDP/3608)"  // UDP:3608
    "UDP:3609cpdi-pidas-cm (UDP/3609)"  // UDP:3609
    "UDP:361semantix (UDP/361)"  // UDP:361
    "UDP:3610echonet (UDP/3610)"  // UDP:3610
    "UDP:3611six-degrees (UDP/3611)"  // UDP:3611
    "UDP:3612dataprotector (UDP/3612)"  // UDP:3612
    "UDP:3613alaris-disc (UDP/3613)"  // UDP:3613
    "UDP:3614sigma-port (UDP/3614)"  // UDP:3614
    "UDP:3615start-network (UDP/3615)"  // UDP:3615
    "UDP:3616cd3o-protocol (UDP/3616)"  // UDP:3616
    "UDP:3617sharp-server (UDP/3617)"  // UDP:3617
    "UDP:3618aairnet-1 (UDP/3618)"  // UDP:3618
    "UDP:3619aairnet-2 (UDP/3619)"  // UDP:3619
    "UDP:362srssend (UDP/362)"  // UDP:362
    "UDP:3620ep-pcp (UDP/3620)"  // UDP:3620
    "UDP:3621ep-nsp (UDP/3621)"  // UDP:3621
    "UDP:3622ff-lr-port (UDP/3622)"  // UDP:3622
    "UDP:3623haipe-discover (UDP/3623)"  // UDP:3623
    "UDP:3624dist-upgrade (UDP/3624)"  // UDP:3624
    "UDP:3625volley (UDP/3625)"  // UDP:3625
    "UDP:3626bvcdaemon-port (UDP/3626)"  // UDP:3626
    "UDP:3627jamserverport (UDP/3627)"  // UDP:3627
    "UDP:3628ept-machine (UDP/3628)"  // UDP:3628
    "UDP:3629escvpnet (UDP/3629)"  // UDP:3629
    "UDP:363rsvp-tunnel (UDP/363)"  // UDP:363
    "UDP:3630cs-remote-db (UDP/3630)"  // UDP:3630
    "UDP:3631cs-services (UDP/3631)"  // UDP:3631
    "UDP:3632distcc (UDP/3632)"  // UDP:3632
    "UDP:3633wacp (UDP/3633)"  // UDP:3633
    "UDP:3634hlibmgr (UDP/3634)"  // UDP:3634
    "UDP:3635sdo (UDP/3635)"  // UDP:3635
    "UDP:3636servistaitsm (UDP/3636)"  // UDP:3636
    "UDP:3637scservp (UDP/3637)"  // UDP:3637
    "UDP:3638ehp-backup (UDP/3638)"  // UDP:3638
    "UDP:3639xap-ha (UDP/3639)"  // UDP:3639
    "UDP:364aurora-cmgr (UDP/364)"  // UDP:364
    "UDP:3640netplay-port1 (UDP/3640)"  // UDP:3640
    "UDP:3641netplay-port2 (UDP/3641)"  // UDP:3641
    "UDP:36411wlcp (UDP/36411)"  // UDP:36411
    "UDP:3642juxml-port (UDP/3642)"  // UDP:3642
    "UDP:3643audiojuggler (UDP/3643)"  // UDP:3643
    "UDP:3644ssowatch (UDP/3644)"  // UDP:3644
    "UDP:3645cyc (UDP/3645)"  // UDP:3645
    "UDP:3646xss-srv-port (UDP/3646)"  // UDP:3646
    "UDP:3647splitlock-gw (UDP/3647)"  // UDP:3647
    "UDP:3648fjcp (UDP/3648)"  // UDP:3648
    "UDP:3649nmmp (UDP/3649)"  // UDP:3649
    "UDP:365dtk (UDP/365)"  // UDP:365
    "UDP:3650prismiq-plugin (UDP/3650)"  // UDP:3650
    "UDP:3651xrpc-registry (UDP/3651)"  // UDP:3651
    "UDP:3652vxcrnbuport (UDP/3652)"  // UDP:3652
    "UDP:3653tsp (UDP/3653)"  // UDP:3653
    "UDP:3654vaprtm (UDP/3654)"  // UDP:3654
    "UDP:3655abatemgr (UDP/3655)"  // UDP:3655
    "UDP:3656abatjss (UDP/3656)"  // UDP:3656
    "UDP:3657immedianet-bcn (UDP/3657)"  // UDP:3657
    "UDP:3658ps-ams (UDP/3658)"  // UDP:3658
    "UDP:3659apple-sasl (UDP/3659)"  // UDP:3659
    "UDP:366odmr (UDP/366)"  // UDP:366
    "UDP:3660can-nds-ssl (UDP/3660)"  // UDP:3660
    "UDP:3661can-ferret-ssl (UDP/3661)"  // UDP:3661
    "UDP:3662pserver (UDP/3662)"  // UDP:3662
    "UDP:3663dtp (UDP/3663)"  // UDP:3663
    "UDP:3664ups-engine (UDP/3664)"  // UDP:3664
    "UDP:3665ent-engine (UDP/3665)"  // UDP:3665
    "UDP:3666eserver-pap (UDP/3666)"  // UDP:3666
    "UDP:3667infoexch (UDP/3667)"  // UDP:3667
    "UDP:3668dell-rm-port (UDP/3668)"  // UDP:3668
    "UDP:3669casanswmgmt (UDP/3669)"  // UDP:3669
    "UDP:367mortgageware (UDP/367)"  // UDP:367
    "UDP:3670smile (UDP/3670)"  // UDP:3670
    "UDP:3671efcp (UDP/3671)"  // UDP:3671
    "UDP:3672lispworks-orb (UDP/3672)"  // UDP:3672
    "UDP:3673mediavault-gui (UDP/3673)"  // UDP:3673
    "UDP:3674wininstall-ipc (UDP/3674)"  // UDP:3674
    "UDP:3675calltrax (UDP/3675)"  // UDP:3675
    "UDP:3676va-pacbase (UDP/3676)"  // UDP:3676
    "UDP:3677roverlog (UDP/3677)"  // UDP:3677
    "UDP:3678ipr-dglt (UDP/3678)"  // UDP:3678
    "UDP:3679Escale (Newton Dock) (UDP/3679)"  // UDP:3679
    "UDP:368qbikgdp (UDP/368)"  // UDP:368
    "UDP:3680npds-tracker (UDP/3680)"  // UDP:3680
    "UDP:3681bts-x73 (UDP/3681)"  // UDP:3681
    "UDP:3682cas-mapi (UDP/3682)"  // UDP:3682
    "UDP:3683bmc-ea (UDP/3683)"  // UDP:3683
    "UDP:3684faxstfx-port (UDP/3684)"  // UDP:3684
    "UDP:3685dsx-agent (UDP/3685)"  // UDP:3685
    "UDP:3686tnmpv2 (UDP/3686)"  // UDP:3686
    "UDP:36865kastenxpipe (UDP/36865)"  // UDP:36865
    "UDP:3687simple-push (UDP/3687)"  // UDP:3687
    "UDP:3688simple-push-s (UDP/3688)"  // UDP:3688
    "UDP:3689daap (UDP/3689)"  // UDP:3689
    "UDP:369rpc2portmap (UDP/369)"  // UDP:369
    "UDP:3690svn (UDP/3690)"  // UDP:3690
    "UDP:3691magaya-network (UDP/3691)"  // UDP:3691
    "UDP:3692intelsync (UDP/3692)"  // UDP:3692
    "UDP:3695bmc-data-coll (UDP/3695)"  // UDP:3695
    "UDP:3696telnetcpcd (UDP/3696)"  // UDP:3696
    "UDP:3697nw-license (UDP/3697)"  // UDP:3697
    "UDP:3698sagectlpanel (UDP/3698)"  // UDP:3698
    "UDP:3699kpn-icw (UDP/3699)"  // UDP:3699
    "UDP:37time (UDP/37)"  // UDP:37
    "UDP:370codaauth2 (UDP/370)"  // UDP:370
    "UDP:3700lrs-paging (UDP/3700)"  // UDP:3700
    "UDP:3701netcelera (UDP/3701)"  // UDP:3701
    "UDP:3702ws-discovery (UDP/3702)"  // UDP:3702
    "UDP:3703adobeserver-3 (UDP/3703)"  // UDP:3703
    "UDP:3704adobeserver-4 (UDP/3704)"  // UDP:3704
    "UDP:3705adobeserver-5 (UDP/3705)"  // UDP:3705
    "UDP:3706rt-event (UDP/3706)"  // UDP:3706
    "UDP:3707rt-event-s (UDP/3707)"  // UDP:3707
    "UDP:3708sun-as-iiops (UDP/3708)"  // UDP:3708
    "UDP:3709ca-idms (UDP/3709)"  // UDP:3709
    "UDP:371clearcase (UDP/371)"  // UDP:371
    "UDP:3710portgate-auth (UDP/3710)"  // UDP:3710
    "UDP:3711edb-server2 (UDP/3711)"  // UDP:3711
    "UDP:3712sentinel-ent (UDP/3712)"  // UDP:3712
    "UDP:3713tftps (UDP/3713)"  // UDP:3713
    "UDP:3714delos-dms (UDP/3714)"  // UDP:3714
    "UDP:3715anoto-rendezv (UDP/3715)"  // UDP:3715
    "UDP:3716wv-csp-sms-cir (UDP/3716)"  // UDP:3716
    "UDP:3717wv-csp-udp-cir (UDP/3717)"  // UDP:3717
    "UDP:3718opus-services (UDP/3718)"  // UDP:3718
    "UDP:3719itelserverport (UDP/3719)"  // UDP:3719
    "UDP:372ulistproc (UDP/372)"  // UDP:372
    "UDP:3720ufastro-instr (UDP/3720)"  // UDP:3720
    "UDP:3721xsync (UDP/3721)"  // UDP:3721
    "UDP:3722xserveraid (UDP/3722)"  // UDP:3722
    "UDP:3723sychrond (UDP/3723)"  // UDP:3723
    "UDP:3724blizwow (UDP/3724)"  // UDP:3724
    "UDP:3725na-er-tip (UDP/3725)"  // UDP:3725
    "UDP:3726array-manager (UDP/3726)"  // UDP:3726
    "UDP:3727e-mdu (UDP/3727)"  // UDP:3727
    "UDP:3728e-woa (UDP/3728)"  // UDP:3728
    "UDP:3729fksp-audit (UDP/3729)"  // UDP:3729
    "UDP:373legent-1 (UDP/373)"  // UDP:373
    "UDP:3730client-ctrl (UDP/3730)"  // UDP:3730
    "UDP:3731smap (UDP/3731)"  // UDP:3731
    "UDP:3732m-wnn (UDP/3732)"  // UDP:3732
    "UDP:3733multip-msg (UDP/3733)"  // UDP:3733
    "UDP:3734synel-data (UDP/3734)"  // UDP:3734
    "UDP:3735pwdis (UDP/3735)"  // UDP:3735
    "UDP:3736rs-rmi (UDP/3736)"  // UDP:3736
    "UDP:3738versatalk (UDP/3738)"  // UDP:3738
    "UDP:3739launchbird-lm (UDP/3739)"  // UDP:3739
    "UDP:374legent-2 (UDP/374)"  // UDP:374
    "UDP:3740heartbeat (UDP/3740)"  // UDP:3740
    "UDP:3741wysdma (UDP/3741)"  // UDP:3741
    "UDP:3742cst-port (UDP/3742)"  // UDP:3742
    "UDP:3743ipcs-command (UDP/3743)"  // UDP:3743
    "UDP:3744sasg (UDP/3744)"  // UDP:3744
    "UDP:3745gw-call-port (UDP/3745)"  // UDP:3745
    "UDP:3746linktest (UDP/3746)"  // UDP:3746
    "UDP:3747linktest-s (UDP/3747)"  // UDP:3747
    "UDP:37475neckar (UDP/37475)"  // UDP:37475
    "UDP:3748webdata (UDP/3748)"  // UDP:3748
    "UDP:3749cimtrak (UDP/3749)"  // UDP:3749
    "UDP:375hassle (UDP/375)"  // UDP:375
    "UDP:3750cbos-ip-port (UDP/3750)"  // UDP:3750
    "UDP:3751gprs-cube (UDP/3751)"  // UDP:3751
    "UDP:3752vipremoteagent (UDP/3752)"  // UDP:3752
    "UDP:3753nattyserver (UDP/3753)"  // UDP:3753
    "UDP:3754timestenbroker (UDP/3754)"  // UDP:3754
    "UDP:3755sas-remote-hlp (UDP/3755)"  // UDP:3755
    "UDP:3756canon-capt (UDP/3756)"  // UDP:3756
    "UDP:3757grf-port (UDP/3757)"  // UDP:3757
    "UDP:3758apw-registry (UDP/3758)"  // UDP:3758
    "UDP:3759exapt-lmgr (UDP/3759)"  // UDP:3759
    "UDP:376nip (UDP/376)"  // UDP:376
    "UDP:3760adtempusclient (UDP/3760)"  // UDP:3760
    "UDP:3761gsakmp (UDP/3761)"  // UDP:3761
    "UDP:3762gbs-smp (UDP/3762)"  // UDP:3762
    "UDP:3763xo-wave (UDP/3763)"  // UDP:3763
    "UDP:3764mni-prot-rout (UDP/3764)"  // UDP:3764
    "UDP:3765rtraceroute (UDP/3765)"  // UDP:3765
    "UDP:37654unisys-eportal (UDP/37654)"  // UDP:37654
    "UDP:3767listmgr-port (UDP/3767)"  // UDP:3767
    "UDP:3768rblcheckd (UDP/3768)"  // UDP:3768
    "UDP:3769haipe-otnk (UDP/3769)"  // UDP:3769
    "UDP:377tnETOS (UDP/377)"  // UDP:377
    "UDP:3770cindycollab (UDP/3770)"  // UDP:3770
    "UDP:3771paging-port (UDP/3771)"  // UDP:3771
    "UDP:3772ctp (UDP/3772)"  // UDP:3772
    "UDP:3773ctdhercules (UDP/3773)"  // UDP:3773
    "UDP:3774zicom (UDP/3774)"  // UDP:3774
    "UDP:3775ispmmgr (UDP/3775)"  // UDP:3775
    "UDP:3776dvcprov-port (UDP/3776)"  // UDP:3776
    "UDP:3777jibe-eb (UDP/3777)"  // UDP:3777
    "UDP:3778c-h-it-port (UDP/3778)"  // UDP:3778
    "UDP:3779cognima (UDP/3779)"  // UDP:3779
    "UDP:378dsETOS (UDP/378)"  // UDP:378
    "UDP:3780nnp (UDP/3780)"  // UDP:3780
    "UDP:3781abcvoice-port (UDP/3781)"  // UDP:3781
    "UDP:3782iso-tp0s (UDP/3782)"  // UDP:3782
    "UDP:3783bim-pem (UDP/3783)"  // UDP:3783
    "UDP:3784bfd-control (UDP/3784)"  // UDP:3784
    "UDP:3785bfd-echo (UDP/3785)"  // UDP:3785
    "UDP:3786upstriggervsw (UDP/3786)"  // UDP:3786
    "UDP:3787fintrx (UDP/3787)"  // UDP:3787
    "UDP:3788isrp-port (UDP/3788)"  // UDP:3788
    "UDP:3789remotedeploy (UDP/3789)"  // UDP:3789
    "UDP:379is99c (UDP/379)"  // UDP:379
    "UDP:3790quickbooksrds (UDP/3790)"  // UDP:3790
    "UDP:3791tvnetworkvideo (UDP/3791)"  // UDP:3791
    "UDP:3792sitewatch (UDP/3792)"  // UDP:3792
    "UDP:3793dcsoftware (UDP/3793)"  // UDP:3793
    "UDP:3794jaus (UDP/3794)"  // UDP:3794
    "UDP:3795myblast (UDP/3795)"  // UDP:3795
    "UDP:3796spw-dialer (UDP/3796)"  // UDP:3796
    "UDP:3797idps (UDP/3797)"  // UDP:3797
    "UDP:3798minilock (UDP/3798)"  // UDP:3798
    "UDP:3799radius-dynauth (UDP/3799)"  // UDP:3799
    "UDP:38rap (UDP/38)"  // UDP:38
    "UDP:380is99s (UDP/380)"  // UDP:380
    "UDP:3800pwgpsi (UDP/3800)"  // UDP:3800
    "UDP:38002crescoctrl-disc (UDP/38002)"  // UDP:38002
    "UDP:3801ibm-mgr (UDP/3801)"  // UDP:3801
    "UDP:3802vhd (UDP/3802)"  // UDP:3802
    "UDP:3803soniqsync (UDP/3803)"  // UDP:3803
    "UDP:3804iqnet-port (UDP/3804)"  // UDP:3804
    "UDP:3805tcpdataserver (UDP/3805)"  // UDP:3805
    "UDP:3806wsmlb (UDP/3806)"  // UDP:3806
    "UDP:3807spugna (UDP/3807)"  // UDP:3807
    "UDP:3808sun-as-iiops-ca (UDP/3808)"  // UDP:3808
    "UDP:3809apocd (UDP/3809)"  // UDP:3809
    "UDP:381hp-collector (UDP/381)"  // UDP:381
    "UDP:3810wlanauth (UDP/3810)"  // UDP:3810
    "UDP:3811amp (UDP/3811)"  // UDP:3811
    "UDP:3812neto-wol-server (UDP/3812)"  // UDP:3812
    "UDP:3813rap-ip (UDP/3813)"  // UDP:3813
    "UDP:3814neto-dcs (UDP/3814)"  // UDP:3814
    "UDP:3815lansurveyorxml (UDP/3815)"  // UDP:3815
    "UDP:3816sunlps-http (UDP/3816)"  // UDP:3816
    "UDP:3817tapeware (UDP/3817)"  // UDP:3817
    "UDP:3818crinis-hb (UDP/3818)"  // UDP:3818
    "UDP:3819epl-slp (UDP/3819)"  // UDP:3819
    "UDP:382hp-managed-node (UDP/382)"  // UDP:382
    "UDP:3820scp (UDP/3820)"  // UDP:3820
    "UDP:38201galaxy7-data (UDP/38201)"  // UDP:38201
    "UDP:38202fairview (UDP/38202)"  // UDP:38202
    "UDP:38203agpolicy (UDP/38203)"  // UDP:38203
    "UDP:3821pmcp (UDP/3821)"  // UDP:3821
    "UDP:3822acp-discovery (UDP/3822)"  // UDP:3822
    "UDP:3823acp-conduit (UDP/3823)"  // UDP:3823
    "UDP:3824acp-policy (UDP/3824)"  // UDP:3824
    "UDP:3825ffserver (UDP/3825)"  // UDP:3825
    "UDP:3826warmux (UDP/3826)"  // UDP:3826
    "UDP:3827netmpi (UDP/3827)"  // UDP:3827
    "UDP:3828neteh (UDP/3828)"  // UDP:3828
    "UDP:3829neteh-ext (UDP/3829)"  // UDP:3829
    "UDP:383hp-alarm-mgr (UDP/383)"  // UDP:383
    "UDP:3830cernsysmgmtagt (UDP/3830)"  // UDP:3830
    "UDP:3831dvapps (UDP/3831)"  // UDP:3831
    "UDP:3832xxnetserver (UDP/3832)"  // UDP:3832
    "UDP:3833aipn-auth (UDP/3833)"  // UDP:3833
    "UDP:3834spectardata (UDP/3834)"  // UDP:3834
    "UDP:3835spectardb (UDP/3835)"  // UDP:3835
    "UDP:3836markem-dcp (UDP/3836)"  // UDP:3836
    "UDP:3837mkm-discovery (UDP/3837)"  // UDP:3837
    "UDP:3838sos (UDP/3838)"  // UDP:3838
    "UDP:3839amx-rms (UDP/3839)"  // UDP:3839
    "UDP:384arns (UDP/384)"  // UDP:384
    "UDP:3840flirtmitmir (UDP/3840)"  // UDP:3840
    "UDP:3842nhci (UDP/3842)"  // UDP:3842
    "UDP:3843quest-agent (UDP/3843)"  // UDP:3843
    "UDP:3844rnm (UDP/3844)"  // UDP:3844
    "UDP:3845v-one-spp (UDP/3845)"  // UDP:3845
    "UDP:3846an-pcp (UDP/3846)"  // UDP:3846
    "UDP:3847msfw-control (UDP/3847)"  // UDP:3847
    "UDP:3848item (UDP/3848)"  // UDP:3848
    "UDP:3849spw-dnspreload (UDP/3849)"  // UDP:3849
    "UDP:385ibm-app (UDP/385)"  // UDP:385
    "UDP:3850qtms-bootstrap (UDP/3850)"  // UDP:3850
    "UDP:3851spectraport (UDP/3851)"  // UDP:3851
    "UDP:3852sse-app-config (UDP/3852)"  // UDP:3852
    "UDP:3853sscan (UDP/3853)"  // UDP:3853
    "UDP:3854stryker-com (UDP/3854)"  // UDP:3854
    "UDP:3855opentrac (UDP/3855)"  // UDP:3855
    "UDP:3856informer (UDP/3856)"  // UDP:3856
    "UDP:3857trap-port (UDP/3857)"  // UDP:3857
    "UDP:3858trap-port-mom (UDP/3858)"  // UDP:3858
    "UDP:3859nav-port (UDP/3859)"  // UDP:3859
    "UDP:386asa (UDP/386)"  // UDP:386
    "UDP:3860sasp (UDP/3860)"  // UDP:3860
    "UDP:3861winshadow-hd (UDP/3861)"  // UDP:3861
    "UDP:3862giga-pocket (UDP/3862)"  // UDP:3862
    "UDP:3863asap-udp (UDP/3863)"  // UDP:3863
    "UDP:3865xpl (UDP/3865)"  // UDP:3865
    "UDP:3866dzdaemon (UDP/3866)"  // UDP:3866
    "UDP:3867dzoglserver (UDP/3867)"  // UDP:3867
    "UDP:3869ovsam-mgmt (UDP/3869)"  // UDP:3869
    "UDP:387aurp (UDP/387)"  // UDP:387
    "UDP:3870ovsam-d-agent (UDP/3870)"  // UDP:3870
    "UDP:3871avocent-adsap (UDP/3871)"  // UDP:3871
    "UDP:3872oem-agent (UDP/3872)"  // UDP:3872
    "UDP:3873fagordnc (UDP/3873)"  // UDP:3873
    "UDP:3874sixxsconfig (UDP/3874)"  // UDP:3874
    "UDP:3875pnbscada (UDP/3875)"  // UDP:3875
    "UDP:3876dl-agent (UDP/3876)"  // UDP:3876
    "UDP:3877xmpcr-interface (UDP/3877)"  // UDP:3877
    "UDP:3878fotogcad (UDP/3878)"  // UDP:3878
    "UDP:3879appss-lm (UDP/3879)"  // UDP:3879
    "UDP:388unidata-ldm (UDP/388)"  // UDP:388
    "UDP:3880igrs (UDP/3880)"  // UDP:3880
    "UDP:3881idac (UDP/3881)"  // UDP:3881
    "UDP:3882msdts1 (UDP/3882)"  // UDP:3882
    "UDP:3883vrpn (UDP/3883)"  // UDP:3883
    "UDP:3884softrack-meter (UDP/3884)"  // UDP:3884
    "UDP:3885topflow-ssl (UDP/3885)"  // UDP:3885
    "UDP:3886nei-management (UDP/3886)"  // UDP:3886
    "UDP:3887ciphire-data (UDP/3887)"  // UDP:3887
    "UDP:3888ciphire-serv (UDP/3888)"  // UDP:3888
    "UDP:3889dandv-tester (UDP/3889)"  // UDP:3889
    "UDP:389ldap (UDP/389)"  // UDP:389
    "UDP:3890ndsconnect (UDP/3890)"  // UDP:3890
    "UDP:3891rtc-pm-port (UDP/3891)"  // UDP:3891
    "UDP:3892pcc-image-port (UDP/3892)"  // UDP:3892
    "UDP:3893cgi-starapi (UDP/3893)"  // UDP:3893
    "UDP:3894syam-agent (UDP/3894)"  // UDP:3894
    "UDP:3895syam-smc (UDP/3895)"  // UDP:3895
    "UDP:3896sdo-tls (UDP/3896)"  // UDP:3896
    "UDP:3897sdo-ssh (UDP/3897)"  // UDP:3897
    "UDP:3898senip (UDP/3898)"  // UDP:3898
    "UDP:3899itv-control (UDP/3899)"  // UDP:3899
    "UDP:39rlp (UDP/39)"  // UDP:39
    "UDP:390uis (UDP/390)"  // UDP:390
    "UDP:3900udt-os (UDP/3900)"  // UDP:3900
    "UDP:3901nimsh (UDP/3901)"  // UDP:3901
    "UDP:3902nimaux (UDP/3902)"  // UDP:3902
    "UDP:3903charsetmgr (UDP/3903)"  // UDP:3903
    "UDP:3904omnilink-port (UDP/3904)"  // UDP:3904
    "UDP:3905mupdate (UDP/3905)"  // UDP:3905
    "UDP:3906topovista-data (UDP/3906)"  // UDP:3906
    "UDP:3907imoguia-port (UDP/3907)"  // UDP:3907
    "UDP:3908hppronetman (UDP/3908)"  // UDP:3908
    "UDP:3909surfcontrolcpa (UDP/3909)"  // UDP:3909
    "UDP:391synotics-relay (UDP/391)"  // UDP:391
    "UDP:3910prnrequest (UDP/3910)"  // UDP:3910
    "UDP:3911prnstatus (UDP/3911)"  // UDP:3911
    "UDP:3912gbmt-stars (UDP/3912)"  // UDP:3912
    "UDP:3913listcrt-port (UDP/3913)"  // UDP:3913
    "UDP:3914listcrt-port-2 (UDP/3914)"  // UDP:3914
    "UDP:3915agcat (UDP/3915)"  // UDP:3915
    "UDP:3916wysdmc (UDP/3916)"  // UDP:3916
    "UDP:3917aftmux (UDP/3917)"  // UDP:3917
    "UDP:3918pktcablemmcops (UDP/3918)"  // UDP:3918
    "UDP:3919hyperip (UDP/3919)"  // UDP:3919
    "UDP:392synotics-broker (UDP/392)"  // UDP:392
    "UDP:3920exasoftport1 (UDP/3920)"  // UDP:3920
    "UDP:3921herodotus-net (UDP/3921)"  // UDP:3921
    "UDP:3922sor-update (UDP/3922)"  // UDP:3922
    "UDP:3923symb-sb-port (UDP/3923)"  // UDP:3923
    "UDP:3924mpl-gprs-port (UDP/3924)"  // UDP:3924
    "UDP:3925zmp (UDP/3925)"  // UDP:3925
    "UDP:3926winport (UDP/3926)"  // UDP:3926
    "UDP:3927natdataservice (UDP/3927)"  // UDP:3927
    "UDP:3928netboot-pxe (UDP/3928)"  // UDP:3928
    "UDP:3929smauth-port (UDP/3929)"  // UDP:3929
    "UDP:393meta5 (UDP/393)"  // UDP:393
    "UDP:3930syam-webserver (UDP/3930)"  // UDP:3930
    "UDP:3931msr-plugin-port (UDP/3931)"  // UDP:3931
    "UDP:3932dyn-site (UDP/3932)"  // UDP:3932
    "UDP:3933plbserve-port (UDP/3933)"  // UDP:3933
    "UDP:3934sunfm-port (UDP/3934)"  // UDP:3934
    "UDP:3935sdp-portmapper (UDP/3935)"  // UDP:3935
    "UDP:3936mailprox (UDP/3936)"  // UDP:3936
    "UDP:3937dvbservdsc (UDP/3937)"  // UDP:3937
    "UDP:3938dbcontrol-agent (UDP/3938)"  // UDP:3938
    "UDP:3939aamp (UDP/3939)"  // UDP:3939
    "UDP:394embl-ndt (UDP/394)"  // UDP:394
    "UDP:3940xecp-node (UDP/3940)"  // UDP:3940
    "UDP:3941homeportal-web (UDP/3941)"  // UDP:3941
    "UDP:3942srdp (UDP/3942)"  // UDP:3942
    "UDP:3943tig (UDP/3943)"  // UDP:3943
    "UDP:3944sops (UDP/3944)"  // UDP:3944
    "UDP:3945emcads (UDP/3945)"  // UDP:3945
    "UDP:3946backupedge (UDP/3946)"  // UDP:3946
    "UDP:3947ccp (UDP/3947)"  // UDP:3947
    "UDP:3948apdap (UDP/3948)"  // UDP:3948
    "UDP:3949drip (UDP/3949)"  // UDP:3949
    "UDP:395netcp (UDP/395)"  // UDP:395
    "UDP:3950namemunge (UDP/3950)"  // UDP:3950
    "UDP:3951pwgippfax (UDP/3951)"  // UDP:3951
    "UDP:3952i3-sessionmgr (UDP/3952)"  // UDP:3952
    "UDP:3953xmlink-connect (UDP/3953)"  // UDP:3953
    "UDP:3954adrep (UDP/3954)"  // UDP:3954
    "UDP:3955p2pcommunity (UDP/3955)"  // UDP:3955
    "UDP:3956gvcp (UDP/3956)"  // UDP:3956
    "UDP:3957mqe-broker (UDP/3957)"  // UDP:3957
    "UDP:3958mqe-agent (UDP/3958)"  // UDP:3958
    "UDP:3959treehopper (UDP/3959)"  // UDP:3959
    "UDP:396netware-ip (UDP/396)"  // UDP:396
    "UDP:3960bess (UDP/3960)"  // UDP:3960
    "UDP:3961proaxess (UDP/3961)"  // UDP:3961
    "UDP:3962sbi-agent (UDP/3962)"  // UDP:3962
    "UDP:3963thrp (UDP/3963)"  // UDP:3963
    "UDP:3964sasggprs (UDP/3964)"  // UDP:3964
    "UDP:3965ati-ip-to-ncpe (UDP/3965)"  // UDP:3965
    "UDP:3966bflckmgr (UDP/3966)"  // UDP:3966
    "UDP:3967ppsms (UDP/3967)"  // UDP:3967
    "UDP:3968ianywhere-dbns (UDP/3968)"  // UDP:3968
    "UDP:39681turbonote-1 (UDP/39681)"  // UDP:39681
    "UDP:3969landmarks (UDP/3969)"  // UDP:3969
    "UDP:397mptn (UDP/397)"  // UDP:397
    "UDP:3970lanrevagent (UDP/3970)"  // UDP:3970
    "UDP:3971lanrevserver (UDP/3971)"  // UDP:3971
    "UDP:3972iconp (UDP/3972)"  // UDP:3972
    "UDP:3973progistics (UDP/3973)"  // UDP:3973
    "UDP:3974xk22 (UDP/3974)"  // UDP:3974
    "UDP:3975airshot (UDP/3975)"  // UDP:3975
    "UDP:3976opswagent (UDP/3976)"  // UDP:3976
    "UDP:3977opswmanager (UDP/3977)"  // UDP:3977
    "UDP:3978secure-cfg-svr (UDP/3978)"  // UDP:3978
    "UDP:3979smwan (UDP/3979)"  // UDP:3979
    "UDP:398kryptolan (UDP/398)"  // UDP:398
    "UDP:3981starfish (UDP/3981)"  // UDP:3981
    "UDP:3982eis (UDP/3982)"  // UDP:3982
    "UDP:3983eisp (UDP/3983)"  // UDP:3983
    "UDP:3984mapper-nodemgr (UDP/3984)"  // UDP:3984
    "UDP:3985mapper-mapethd (UDP/3985)"  // UDP:3985
    "UDP:3986mapper-ws-ethd (UDP/3986)"  // UDP:3986
    "UDP:3987centerline (UDP/3987)"  // UDP:3987
    "UDP:3988dcs-config (UDP/3988)"  // UDP:3988
    "UDP:3989bv-queryengine (UDP/3989)"  // UDP:3989
    "UDP:399iso-tsap-c2 (UDP/399)"  // UDP:399
    "UDP:3990bv-is (UDP/3990)"  // UDP:3990
    "UDP:3991bv-smcsrv (UDP/3991)"  // UDP:3991
    "UDP:3992bv-ds (UDP/3992)"  // UDP:3992
    "UDP:3993bv-agent (UDP/3993)"  // UDP:3993
    "UDP:3995iss-mgmt-ssl (UDP/3995)"  // UDP:3995
    "UDP:3996abcsoftware (UDP/3996)"  // UDP:3996
    "UDP:3997agentsease-db (UDP/3997)"  // UDP:3997
    "UDP:3998dnx (UDP/3998)"  // UDP:3998
    "UDP:3999nvcnet (UDP/3999)"  // UDP:3999
    "UDP:400osb-sd (UDP/400)"  // UDP:400
    "UDP:4000terabase (UDP/4000)"  // UDP:4000
    "UDP:40000safetynetp (UDP/40000)"  // UDP:40000
    "UDP:4001newoak (UDP/4001)"  // UDP:4001
    "UDP:4002pxc-spvr-ft (UDP/4002)"  // UDP:4002
    "UDP:40023k-patentssensor (UDP/40023)"  // UDP:40023
    "UDP:4003pxc-splr-ft (UDP/4003)"  // UDP:4003
    "UDP:4004pxc-roid (UDP/4004)"  // UDP:4004
    "UDP:4005pxc-pin (UDP/4005)"  // UDP:4005
    "UDP:4006pxc-spvr (UDP/4006)"  // UDP:4006
    "UDP:4007pxc-splr (UDP/4007)"  // UDP:4007
    "UDP:4008netcheque (UDP/4008)"  // UDP:4008
    "UDP:4009chimera-hwm (UDP/4009)"  // UDP:4009
    "UDP:401ups (UDP/401)"  // UDP:401
    "UDP:4010samsung-unidex (UDP/4010)"  // UDP:4010
    "UDP:4011altserviceboot (UDP/4011)"  // UDP:4011
    "UDP:4012pda-gate (UDP/4012)"  // UDP:4012
    "UDP:4013acl-manager (UDP/4013)"  // UDP:4013
    "UDP:4014taiclock (UDP/4014)"  // UDP:4014
    "UDP:4015talarian-mcast1 (UDP/4015)"  // UDP:4015
    "UDP:4016talarian-mcast2 (UDP/4016)"  // UDP:4016
    "UDP:4017talarian-mcast3 (UDP/4017)"  // UDP:4017
    "UDP:4018talarian-mcast4 (UDP/4018)"  // UDP:4018
    "UDP:4019talarian-mcast5 (UDP/4019)"  // UDP:4019
    "UDP:402genie (UDP/402)"  // UDP:402
    "UDP:4020trap (UDP/4020)"  // UDP:4020
    "UDP:4021nexus-portal (UDP/4021)"  // UDP:4021
    "UDP:4022dnox (UDP/4022)"  // UDP:4022
    "UDP:4023esnm-zoning (UDP/4023)"  // UDP:4023
    "UDP:4024tnp1-port (UDP/4024)"  // UDP:4024
    "UDP:4025partimage (UDP/4025)"  // UDP:4025
    "UDP:4026as-debug (UDP/4026)"  // UDP:4026
    "UDP:4027bxp (UDP/4027)"  // UDP:4027
    "UDP:4028dtserver-port (UDP/4028)"  // UDP:4028
    "UDP:4029ip-qsig (UDP/4029)"  // UDP:4029
    "UDP:403decap (UDP/403)"  // UDP:403
    "UDP:4030jdmn-port (UDP/4030)"  // UDP:4030
    "UDP:4031suucp (UDP/4031)"  // UDP:4031
    "UDP:4032vrts-auth-port (UDP/4032)"  // UDP:4032
    "UDP:4033sanavigator (UDP/4033)"  // UDP:4033
    "UDP:4034ubxd (UDP/4034)"  // UDP:4034
    "UDP:4035wap-push-http (UDP/4035)"  // UDP:4035
    "UDP:4036wap-push-https (UDP/4036)"  // UDP:4036
    "UDP:4037ravehd (UDP/4037)"  // UDP:4037
    "UDP:4038fazzt-ptp (UDP/4038)"  // UDP:4038
    "UDP:4039fazzt-admin (UDP/4039)"  // UDP:4039
    "UDP:404nced (UDP/404)"  // UDP:404
    "UDP:4040yo-main (UDP/4040)"  // UDP:4040
    "UDP:4041houston (UDP/4041)"  // UDP:4041
    "UDP:4042ldxp (UDP/4042)"  // UDP:4042
    "UDP:4043nirp (UDP/4043)"  // UDP:4043
    "UDP:4044ltp (UDP/4044)"  // UDP:4044
    "UDP:4045npp (UDP/4045)"  // UDP:4045
    "UDP:4046acp-proto (UDP/4046)"  // UDP:4046
    "UDP:4047ctp-state (UDP/4047)"  // UDP:4047
    "UDP:4049wafs (UDP/4049)"  // UDP:4049
    "UDP:405ncld (UDP/405)"  // UDP:405
    "UDP:4050cisco-wafs (UDP/4050)"  // UDP:4050
    "UDP:4051cppdp (UDP/4051)"  // UDP:4051
    "UDP:4052interact (UDP/4052)"  // UDP:4052
    "UDP:4053ccu-comm-1 (UDP/4053)"  // UDP:4053
    "UDP:4054ccu-comm-2 (UDP/4054)"  // UDP:4054
    "UDP:4055ccu-comm-3 (UDP/4055)"  // UDP:4055
    "UDP:4056lms (UDP/4056)"  // UDP:4056
    "UDP:4057wfm (UDP/4057)"  // UDP:4057
    "UDP:4058kingfisher (UDP/4058)"  // UDP:4058
    "UDP:4059dlms-cosem (UDP/4059)"  // UDP:4059
    "UDP:406imsp (UDP/406)"  // UDP:406
    "UDP:4060dsmeter-iatc (UDP/4060)"  // UDP:4060
    "UDP:4061ice-location (UDP/4061)"  // UDP:4061
    "UDP:4062ice-slocation (UDP/4062)"  // UDP:4062
    "UDP:4063ice-router (UDP/4063)"  // UDP:4063
    "UDP:4064ice-srouter (UDP/4064)"  // UDP:4064
    "UDP:4065avanti-cdp (UDP/4065)"  // UDP:4065
    "UDP:4066pmas (UDP/4066)"  // UDP:4066
    "UDP:4067idp (UDP/4067)"  // UDP:4067
    "UDP:4068ipfltbcst (UDP/4068)"  // UDP:4068
    "UDP:4069minger (UDP/4069)"  // UDP:4069
    "UDP:407timbuktu (UDP/407)"  // UDP:407
    "UDP:4070tripe (UDP/4070)"  // UDP:4070
    "UDP:4071aibkup (UDP/4071)"  // UDP:4071
    "UDP:4072zieto-sock (UDP/4072)"  // UDP:4072
    "UDP:4073iRAPP (UDP/4073)"  // UDP:4073
    "UDP:4074cequint-cityid (UDP/4074)"  // UDP:4074
    "UDP:4075perimlan (UDP/4075)"  // UDP:4075
    "UDP:4076seraph (UDP/4076)"  // UDP:4076
    "UDP:4077ascomalarm (UDP/4077)"  // UDP:4077
    "UDP:4079santools (UDP/4079)"  // UDP:4079
    "UDP:408prm-sm (UDP/408)"  // UDP:408
    "UDP:4080lorica-in (UDP/4080)"  // UDP:4080
    "UDP:4081lorica-in-sec (UDP/4081)"  // UDP:4081
    "UDP:4082lorica-out (UDP/4082)"  // UDP:4082
    "UDP:4083lorica-out-sec (UDP/4083)"  // UDP:4083
    "UDP:4084fortisphere-vm (UDP/4084)"  // UDP:4084
    "UDP:40841cscp (UDP/40841)"  // UDP:40841
    "UDP:40842csccredir (UDP/40842)"  // UDP:40842
    "UDP:40843csccfirewall (UDP/40843)"  // UDP:40843
    "UDP:40853ortec-disc (UDP/40853)"  // UDP:40853
    "UDP:4086ftsync (UDP/4086)"  // UDP:4086
    "UDP:4089opencore (UDP/4089)"  // UDP:4089
    "UDP:409prm-nm (UDP/409)"  // UDP:409
    "UDP:4090omasgport (UDP/4090)"  // UDP:4090
    "UDP:4091ewinstaller (UDP/4091)"  // UDP:4091
    "UDP:4092ewdgs (UDP/4092)"  // UDP:4092
    "UDP:4093pvxpluscs (UDP/4093)"  // UDP:4093
    "UDP:4094sysrqd (UDP/4094)"  // UDP:4094
    "UDP:4095xtgui (UDP/4095)"  // UDP:4095
    "UDP:4096bre (UDP/4096)"  // UDP:4096
    "UDP:4097patrolview (UDP/4097)"  // UDP:4097
    "UDP:4098drmsfsd (UDP/4098)"  // UDP:4098
    "UDP:4099dpcp (UDP/4099)"  // UDP:4099
    "UDP:41graphics (UDP/41)"  // UDP:41
    "UDP:410decladebug (UDP/410)"  // UDP:410
    "UDP:4100igo-incognito (UDP/4100)"  // UDP:4100
    "UDP:4101brlp-0 (UDP/4101)"  // UDP:4101
    "UDP:4102brlp-1 (UDP/4102)"  // UDP:4102
    "UDP:4103brlp-2 (UDP/4103)"  // UDP:4103
    "UDP:4104brlp-3 (UDP/4104)"  // UDP:4104
    "UDP:4105shofar (UDP/4105)"  // UDP:4105
    "UDP:4106synchronite (UDP/4106)"  // UDP:4106
    "UDP:4107j-ac (UDP/4107)"  // UDP:4107
    "UDP:4108accel (UDP/4108)"  // UDP:4108
    "UDP:4109izm (UDP/4109)"  // UDP:4109
    "UDP:411rmt (UDP/411)"  // UDP:411
    "UDP:4110g2tag (UDP/4110)"  // UDP:4110
    "UDP:4111xgrid (UDP/4111)"  // UDP:4111
    "UDP:41111fs-qos (UDP/41111)"  // UDP:41111
    "UDP:4112apple-vpns-rp (UDP/4112)"  // UDP:4112
    "UDP:4113aipn-reg (UDP/4113)"  // UDP:4113
    "UDP:4114jomamqmonitor (UDP/4114)"  // UDP:4114
    "UDP:4115cds (UDP/4115)"  // UDP:4115
    "UDP:4116smartcard-tls (UDP/4116)"  // UDP:4116
    "UDP:4117hillrserv (UDP/4117)"  // UDP:4117
    "UDP:4118netscript (UDP/4118)"  // UDP:4118
    "UDP:4119assuria-slm (UDP/4119)"  // UDP:4119
    "UDP:412synoptics-trap (UDP/412)"  // UDP:412
    "UDP:4121e-builder (UDP/4121)"  // UDP:4121
    "UDP:4122fprams (UDP/4122)"  // UDP:4122
    "UDP:4123z-wave (UDP/4123)"  // UDP:4123
    "UDP:41230z-wave-s (UDP/41230)"  // UDP:41230
    "UDP:4124tigv2 (UDP/4124)"  // UDP:4124
    "UDP:4125opsview-envoy (UDP/4125)"  // UDP:4125
    "UDP:4126ddrepl (UDP/4126)"  // UDP:4126
    "UDP:4127unikeypro (UDP/4127)"  // UDP:4127
    "UDP:4128nufw (UDP/4128)"  // UDP:4128
    "UDP:4129nuauth (UDP/4129)"  // UDP:4129
    "UDP:413smsp (UDP/413)"  // UDP:413
    "UDP:4130fronet (UDP/4130)"  // UDP:4130
    "UDP:4131stars (UDP/4131)"  // UDP:4131
    "UDP:4132nuts-dem (UDP/4132)"  // UDP:4132
    "UDP:4133nuts-bootp (UDP/4133)"  // UDP:4133
    "UDP:4134nifty-hmi (UDP/4134)"  // UDP:4134
    "UDP:4135cl-db-attach (UDP/4135)"  // UDP:4135
    "UDP:4136cl-db-request (UDP/4136)"  // UDP:4136
    "UDP:4137cl-db-remote (UDP/4137)"  // UDP:4137
    "UDP:4138nettest (UDP/4138)"  // UDP:4138
    "UDP:4139thrtx (UDP/4139)"  // UDP:4139
    "UDP:414infoseek (UDP/414)"  // UDP:414
    "UDP:4140cedros-fds (UDP/4140)"  // UDP:4140
    "UDP:4141oirtgsvc (UDP/4141)"  // UDP:4141
    "UDP:4142oidocsvc (UDP/4142)"  // UDP:4142
    "UDP:4143oidsr (UDP/4143)"  // UDP:4143
    "UDP:4145vvr-control (UDP/4145)"  // UDP:4145
    "UDP:4146tgcconnect (UDP/4146)"  // UDP:4146
    "UDP:4147vrxpservman (UDP/4147)"  // UDP:4147
    "UDP:4148hhb-handheld (UDP/4148)"  // UDP:4148
    "UDP:4149agslb (UDP/4149)"  // UDP:4149
    "UDP:415bnet (UDP/415)"  // UDP:415
    "UDP:4150poweralert-nsa (UDP/4150)"  // UDP:4150
    "UDP:4151menandmice-noh (UDP/4151)"  // UDP:4151
    "UDP:4152idig-mux (UDP/4152)"  // UDP:4152
    "UDP:4153mbl-battd (UDP/4153)"  // UDP:4153
    "UDP:4154atlinks (UDP/4154)"  // UDP:4154
    "UDP:4155bzr (UDP/4155)"  // UDP:4155
    "UDP:4156stat-results (UDP/4156)"  // UDP:4156
    "UDP:4157stat-scanner (UDP/4157)"  // UDP:4157
    "UDP:4158stat-cc (UDP/4158)"  // UDP:4158
    "UDP:4159nss (UDP/4159)"  // UDP:4159
    "UDP:416silverplatter (UDP/416)"  // UDP:416
    "UDP:4160jini-discovery (UDP/4160)"  // UDP:4160
    "UDP:4161omscontact (UDP/4161)"  // UDP:4161
    "UDP:4162omstopology (UDP/4162)"  // UDP:4162
    "UDP:4163silverpeakpeer (UDP/4163)"  // UDP:4163
    "UDP:4164silverpeakcomm (UDP/4164)"  // UDP:4164
    "UDP:4165altcp (UDP/4165)"  // UDP:4165
    "UDP:4166joost (UDP/4166)"  // UDP:4166
    "UDP:4167ddgn (UDP/4167)"  // UDP:4167
    "UDP:4168pslicser (UDP/4168)"  // UDP:4168
    "UDP:4169iadt-disc (UDP/4169)"  // UDP:4169
    "UDP:417onmux (UDP/417)"  // UDP:417
    "UDP:4172pcoip (UDP/4172)"  // UDP:4172
    "UDP:4173mma-discovery (UDP/4173)"  // UDP:4173
    "UDP:4174sm-disc (UDP/4174)"  // UDP:4174
    "UDP:4177wello (UDP/4177)"  // UDP:4177
    "UDP:4178storman (UDP/4178)"  // UDP:4178
    "UDP:4179MaxumSP (UDP/4179)"  // UDP:4179
    "UDP:41794crestron-cip (UDP/41794)"  // UDP:41794
    "UDP:41795crestron-ctp (UDP/41795)"  // UDP:41795
    "UDP:418hyper-g (UDP/418)"  // UDP:418
    "UDP:4180httpx (UDP/4180)"  // UDP:4180
    "UDP:4181macbak (UDP/4181)"  // UDP:4181
    "UDP:4182pcptcpservice (UDP/4182)"  // UDP:4182
    "UDP:4183cyborgnet (UDP/4183)"  // UDP:4183
    "UDP:4184universe-suite (UDP/4184)"  // UDP:4184
    "UDP:4185wcpp (UDP/4185)"  // UDP:4185
    "UDP:4188vatata (UDP/4188)"  // UDP:4188
    "UDP:419ariel1 (UDP/419)"  // UDP:419
    "UDP:4191dsmipv6 (UDP/4191)"  // UDP:4191
    "UDP:4192azeti-bd (UDP/4192)"  // UDP:4192
    "UDP:4195aws-wsp (UDP/4195)"  // UDP:4195
    "UDP:4197hctl (UDP/4197)"  // UDP:4197
    "UDP:4199eims-admin (UDP/4199)"  // UDP:4199
    "UDP:42nameserver (UDP/42)"  // UDP:42
    "UDP:420smpte (UDP/420)"  // UDP:420
    "UDP:421ariel2 (UDP/421)"  // UDP:421
    "UDP:422ariel3 (UDP/422)"  // UDP:422
    "UDP:423opc-job-start (UDP/423)"  // UDP:423
    "UDP:424opc-job-track (UDP/424)"  // UDP:424
    "UDP:425icad-el (UDP/425)"  // UDP:425
    "UDP:42508candp (UDP/42508)"  // UDP:42508
    "UDP:42509candrp (UDP/42509)"  // UDP:42509
    "UDP:42510caerpc (UDP/42510)"  // UDP:42510
    "UDP:426smartsdp (UDP/426)"  // UDP:426
    "UDP:427svrloc (UDP/427)"  // UDP:427
    "UDP:428ocs-cmu (UDP/428)"  // UDP:428
    "UDP:429ocs-amu (UDP/429)"  // UDP:429
    "UDP:43nicname (UDP/43)"  // UDP:43
    "UDP:430utmpsd (UDP/430)"  // UDP:430
    "UDP:4300corelccam (UDP/4300)"  // UDP:4300
    "UDP:43000recvr-rc-disc (UDP/43000)"  // UDP:43000
    "UDP:4301d-data (UDP/4301)"  // UDP:4301
    "UDP:4302d-data-control (UDP/4302)"  // UDP:4302
    "UDP:4303srcp (UDP/4303)"  // UDP:4303
    "UDP:4304owserver (UDP/4304)"  // UDP:4304
    "UDP:4305batman (UDP/4305)"  // UDP:4305
    "UDP:4306pinghgl (UDP/4306)"  // UDP:4306
    "UDP:4307trueconf (UDP/4307)"  // UDP:4307
    "UDP:4308compx-lockview (UDP/4308)"  // UDP:4308
    "UDP:4309dserver (UDP/4309)"  // UDP:4309
    "UDP:431utmpcd (UDP/431)"  // UDP:431
    "UDP:4310mirrtex (UDP/4310)"  // UDP:4310
    "UDP:43188reachout (UDP/43188)"  // UDP:43188
    "UDP:43189ndm-agent-port (UDP/43189)"  // UDP:43189
    "UDP:4319skytale (UDP/4319)"  // UDP:4319
    "UDP:43190ip-provision (UDP/43190)"  // UDP:43190
    "UDP:432iasd (UDP/432)"  // UDP:432
    "UDP:4320fdt-rcatp (UDP/4320)"  // UDP:4320
    "UDP:4321rwhois (UDP/4321)"  // UDP:4321
    "UDP:43210shaperai-disc (UDP/43210)"  // UDP:43210
    "UDP:4322trim-event (UDP/4322)"  // UDP:4322
    "UDP:4323trim-ice (UDP/4323)"  // UDP:4323
    "UDP:4325geognosisman (UDP/4325)"  // UDP:4325
    "UDP:4326geognosis (UDP/4326)"  // UDP:4326
    "UDP:4327jaxer-web (UDP/4327)"  // UDP:4327
    "UDP:4328jaxer-manager (UDP/4328)"  // UDP:4328
    "UDP:433nnsp (UDP/433)"  // UDP:433
    "UDP:4333ahsp (UDP/4333)"  // UDP:4333
    "UDP:434mobileip-agent (UDP/434)"  // UDP:434
    "UDP:4340gaia (UDP/4340)"  // UDP:4340
    "UDP:4341lisp-data (UDP/4341)"  // UDP:4341
    "UDP:4342lisp-control (UDP/4342)"  // UDP:4342
    "UDP:4343unicall (UDP/4343)"  // UDP:4343
    "UDP:43438hmip-routing (UDP/43438)"  // UDP:43438
    "UDP:43439eq3-config (UDP/43439)"  // UDP:43439
    "UDP:4344vinainstall (UDP/4344)"  // UDP:4344
    "UDP:43440ew-disc-cmd (UDP/43440)"  // UDP:43440
    "UDP:43441ciscocsdb (UDP/43441)"  // UDP:43441
    "UDP:4345m4-network-as (UDP/4345)"  // UDP:4345
    "UDP:4346elanlm (UDP/4346)"  // UDP:4346
    "UDP:4347lansurveyor (UDP/4347)"  // UDP:4347
    "UDP:4348itose (UDP/4348)"  // UDP:4348
    "UDP:4349fsportmap (UDP/4349)"  // UDP:4349
    "UDP:435mobilip-mn (UDP/435)"  // UDP:435
    "UDP:4350net-device (UDP/4350)"  // UDP:4350
    "UDP:4351plcy-net-svcs (UDP/4351)"  // UDP:4351
    "UDP:4352pjlink (UDP/4352)"  // UDP:4352
    "UDP:4353f5-iquery (UDP/4353)"  // UDP:4353
    "UDP:4354qsnet-trans (UDP/4354)"  // UDP:4354
    "UDP:4355qsnet-workst (UDP/4355)"  // UDP:4355
    "UDP:4356qsnet-assist (UDP/4356)"  // UDP:4356
    "UDP:4357qsnet-cond (UDP/4357)"  // UDP:4357
    "UDP:4358qsnet-nucl (UDP/4358)"  // UDP:4358
    "UDP:4359omabcastltkm (UDP/4359)"  // UDP:4359
    "UDP:436dna-cml (UDP/436)"  // UDP:436
    "UDP:4361nacnl (UDP/4361)"  // UDP:4361
    "UDP:4362afore-vdp-disc (UDP/4362)"  // UDP:4362
    "UDP:4366shadowstream (UDP/4366)"  // UDP:4366
    "UDP:4368wxbrief (UDP/4368)"  // UDP:4368
    "UDP:4369epmd (UDP/4369)"  // UDP:4369
    "UDP:437comscm (UDP/437)"  // UDP:437
    "UDP:4370elpro-tunnel (UDP/4370)"  // UDP:4370
    "UDP:4371l2c-disc (UDP/4371)"  // UDP:4371
    "UDP:4372l2c-data (UDP/4372)"  // UDP:4372
    "UDP:4373remctl (UDP/4373)"  // UDP:4373
    "UDP:4375tolteces (UDP/4375)"  // UDP:4375
    "UDP:4376bip (UDP/4376)"  // UDP:4376
    "UDP:4377cp-spxsvr (UDP/4377)"  // UDP:4377
    "UDP:4378cp-spxdpy (UDP/4378)"  // UDP:4378
    "UDP:4379ctdb (UDP/4379)"  // UDP:4379
    "UDP:438dsfgw (UDP/438)"  // UDP:438
    "UDP:4389xandros-cms (UDP/4389)"  // UDP:4389
    "UDP:439dasp (UDP/439)"  // UDP:439
    "UDP:4390wiegand (UDP/4390)"  // UDP:4390
    "UDP:4394apwi-disc (UDP/4394)"  // UDP:4394
    "UDP:4395omnivisionesx (UDP/4395)"  // UDP:4395
    "UDP:4398apple-gamecenter (UDP/4398)"  // UDP:4398
    "UDP:44mpm-flags (UDP/44)"  // UDP:44
    "UDP:440sgcp (UDP/440)"  // UDP:440
    "UDP:4400ds-srv (UDP/4400)"  // UDP:4400
    "UDP:4401ds-srvr (UDP/4401)"  // UDP:4401
    "UDP:4402ds-clnt (UDP/4402)"  // UDP:4402
    "UDP:4403ds-user (UDP/4403)"  // UDP:4403
    "UDP:4404ds-admin (UDP/4404)"  // UDP:4404
    "UDP:4405ds-mail (UDP/4405)"  // UDP:4405
    "UDP:4406ds-slp (UDP/4406)"  // UDP:4406
    "UDP:441decvms-sysmgt (UDP/441)"  // UDP:441
    "UDP:4412smallchat (UDP/4412)"  // UDP:4412
    "UDP:4413vision-mon-disc (UDP/4413)"  // UDP:4413
    "UDP:4416pjj-player-disc (UDP/4416)"  // UDP:4416
    "UDP:4418axysbridge (UDP/4418)"  // UDP:4418
    "UDP:442cvc-hostd (UDP/442)"  // UDP:442
    "UDP:4420nvme (UDP/4420)"  // UDP:4420
    "UDP:4425netrockey6 (UDP/4425)"  // UDP:4425
    "UDP:4426beacon-port-2 (UDP/4426)"  // UDP:4426
    "UDP:443https (UDP/443)"  // UDP:443
    "UDP:4430rsqlserver (UDP/4430)"  // UDP:4430
    "UDP:4432l-acoustics (UDP/4432)"  // UDP:4432
    "UDP:44321pmcd (UDP/44321)"  // UDP:44321
    "UDP:44322pmproxy (UDP/44322)"  // UDP:44322
    "UDP:444snpp (UDP/444)"  // UDP:444
    "UDP:4441netblox (UDP/4441)"  // UDP:4441
    "UDP:4442saris (UDP/4442)"  // UDP:4442
    "UDP:4443pharos (UDP/4443)"  // UDP:4443
    "UDP:4444nv-video (UDP/4444)"  // UDP:4444
    "UDP:4445upnotifyp (UDP/4445)"  // UDP:4445
    "UDP:4446n1-fwp (UDP/4446)"  // UDP:4446
    "UDP:4447n1-rmgmt (UDP/4447)"  // UDP:4447
    "UDP:4448asc-slmd (UDP/4448)"  // UDP:4448
    "UDP:4449privatewire (UDP/4449)"  // UDP:4449
    "UDP:445microsoft-ds (UDP/445)"  // UDP:445
    "UDP:4450camp (UDP/4450)"  // UDP:4450
    "UDP:4451ctisystemmsg (UDP/4451)"  // UDP:4451
    "UDP:4452ctiprogramload (UDP/4452)"  // UDP:4452
    "UDP:4453nssalertmgr (UDP/4453)"  // UDP:4453
    "UDP:4454nssagentmgr (UDP/4454)"  // UDP:4454
    "UDP:44544domiq (UDP/44544)"  // UDP:44544
    "UDP:4455prchat-user (UDP/4455)"  // UDP:4455
    "UDP:44553rbr-debug (UDP/44553)"  // UDP:44553
    "UDP:4456prchat-server (UDP/4456)"  // UDP:4456
    "UDP:4457prRegister (UDP/4457)"  // UDP:4457
    "UDP:4458mcp (UDP/4458)"  // UDP:4458
    "UDP:446ddm-rdb (UDP/446)"  // UDP:446
    "UDP:44600asihpi (UDP/44600)"  // UDP:44600
    "UDP:447ddm-dfm (UDP/447)"  // UDP:447
    "UDP:448ddm-ssl (UDP/448)"  // UDP:448
    "UDP:4480agtp-quic (UDP/4480)"  // UDP:4480
    "UDP:44818ethernet-ip-2 (UDP/44818)"  // UDP:44818
    "UDP:4484hpssmgmt (UDP/4484)"  // UDP:4484
    "UDP:4486icms (UDP/4486)"  // UDP:4486
    "UDP:4488awacs-ice (UDP/4488)"  // UDP:4488
    "UDP:449as-servermap (UDP/449)"  // UDP:449
    "UDP:44900m3da-disc (UDP/44900)"  // UDP:44900
    "UDP:45mpm (UDP/45)"  // UDP:45
    "UDP:450tserver (UDP/450)"  // UDP:450
    "UDP:4500ipsec-nat-t (UDP/4500)"  // UDP:4500
    "UDP:45000asmp-mon (UDP/45000)"  // UDP:45000
    "UDP:4503m-bus-oms (UDP/4503)"  // UDP:4503
    "UDP:45054invision-ag (UDP/45054)"  // UDP:45054
    "UDP:451sfs-smp-net (UDP/451)"  // UDP:451
    "UDP:45185witsnet (UDP/45185)"  // UDP:45185
    "UDP:452sfs-config (UDP/452)"  // UDP:452
    "UDP:453creativeserver (UDP/453)"  // UDP:453
    "UDP:4534armagetronad (UDP/4534)"  // UDP:4534
    "UDP:4535ehs (UDP/4535)"  // UDP:4535
    "UDP:4536ehs-ssl (UDP/4536)"  // UDP:4536
    "UDP:4537wssauthsvc (UDP/4537)"  // UDP:4537
    "UDP:4538swx-gate (UDP/4538)"  // UDP:4538
    "UDP:454contentserver (UDP/454)"  // UDP:454
    "UDP:4545worldscores (UDP/4545)"  // UDP:4545
    "UDP:4546sf-lm (UDP/4546)"  // UDP:4546
    "UDP:4547lanner-lm (UDP/4547)"  // UDP:4547
    "UDP:4548synchromesh (UDP/4548)"  // UDP:4548
    "UDP:4549aegate (UDP/4549)"  // UDP:4549
    "UDP:455creativepartnr (UDP/455)"  // UDP:455
    "UDP:4550gds-adppiw-db (UDP/4550)"  // UDP:4550
    "UDP:4551ieee-mih (UDP/4551)"  // UDP:4551
    "UDP:45514cloudcheck-ping (UDP/45514)"  // UDP:45514
    "UDP:4552menandmice-mon (UDP/4552)"  // UDP:4552
    "UDP:4554msfrs (UDP/4554)"  // UDP:4554
    "UDP:4555rsip (UDP/4555)"  // UDP:4555
    "UDP:4556dtn-bundle (UDP/4556)"  // UDP:4556
    "UDP:4557mtcevrunqss (UDP/4557)"  // UDP:4557
    "UDP:4558mtcevrunqman (UDP/4558)"  // UDP:4558
    "UDP:4559hylafax (UDP/4559)"  // UDP:4559
    "UDP:456macon-udp (UDP/456)"  // UDP:456
    "UDP:4566kwtc (UDP/4566)"  // UDP:4566
    "UDP:4567tram (UDP/4567)"  // UDP:4567
    "UDP:45678eba (UDP/45678)"  // UDP:45678
    "UDP:4568bmc-reporting (UDP/4568)"  // UDP:4568
    "UDP:4569iax (UDP/4569)"  // UDP:4569
    "UDP:457scohelp (UDP/457)"  // UDP:457
    "UDP:458appleqtc (UDP/458)"  // UDP:458
    "UDP:45825qdb2service (UDP/45825)"  // UDP:45825
    "UDP:459ampr-rcmd (UDP/459)"  // UDP:459
    "UDP:4591l3t-at-an (UDP/4591)"  // UDP:4591
    "UDP:4592hrpd-ith-at-an (UDP/4592)"  // UDP:4592
    "UDP:4593ipt-anri-anri (UDP/4593)"  // UDP:4593
    "UDP:4594ias-session (UDP/4594)"  // UDP:4594
    "UDP:4595ias-paging (UDP/4595)"  // UDP:4595
    "UDP:4596ias-neighbor (UDP/4596)"  // UDP:4596
    "UDP:45966ssr-servermgr (UDP/45966)"  // UDP:45966
    "UDP:4597a21-an-1xbs (UDP/4597)"  // UDP:4597
    "UDP:4598a16-an-an (UDP/4598)"  // UDP:4598
    "UDP:4599a17-an-an (UDP/4599)"  // UDP:4599
    "UDP:46mpm-snd (UDP/46)"  // UDP:46
    "UDP:460skronk (UDP/460)"  // UDP:460
    "UDP:4600piranha1 (UDP/4600)"  // UDP:4600
    "UDP:4601piranha2 (UDP/4601)"  // UDP:4601
    "UDP:461datasurfsrv (UDP/461)"  // UDP:461
    "UDP:462datasurfsrvsec (UDP/462)"  // UDP:462
    "UDP:4621ventoso (UDP/4621)"  // UDP:4621
    "UDP:463alpes (UDP/463)"  // UDP:463
    "UDP:464kpasswd (UDP/464)"  // UDP:464
    "UDP:4646dots-signal (UDP/4646)"  // UDP:4646
    "UDP:465igmpv3lite (UDP/465)"  // UDP:465
    "UDP:4658playsta2-app (UDP/4658)"  // UDP:4658
    "UDP:4659playsta2-lob (UDP/4659)"  // UDP:4659
    "UDP:466digital-vrc (UDP/466)"  // UDP:466
    "UDP:4660smaclmgr (UDP/4660)"  // UDP:4660
    "UDP:4661kar2ouche (UDP/4661)"  // UDP:4661
    "UDP:4662oms (UDP/4662)"  // UDP:4662
    "UDP:4663noteit (UDP/4663)"  // UDP:4663
    "UDP:4664ems (UDP/4664)"  // UDP:4664
    "UDP:4665contclientms (UDP/4665)"  // UDP:4665
    "UDP:4666eportcomm (UDP/4666)"  // UDP:4666
    "UDP:4667mmacomm (UDP/4667)"  // UDP:4667
    "UDP:4668mmaeds (UDP/4668)"  // UDP:4668
    "UDP:4669eportcommdata (UDP/4669)"  // UDP:4669
    "UDP:467mylex-mapd (UDP/467)"  // UDP:467
    "UDP:4670light (UDP/4670)"  // UDP:4670
    "UDP:4671acter (UDP/4671)"  // UDP:4671
    "UDP:4672rfa (UDP/4672)"  // UDP:4672
    "UDP:4673cxws (UDP/4673)"  // UDP:4673
    "UDP:4674appiq-mgmt (UDP/4674)"  // UDP:4674
    "UDP:4675dhct-status (UDP/4675)"  // UDP:4675
    "UDP:4676dhct-alerts (UDP/4676)"  // UDP:4676
    "UDP:4677bcs (UDP/4677)"  // UDP:4677
    "UDP:4678traversal (UDP/4678)"  // UDP:4678
    "UDP:4679mgesupervision (UDP/4679)"  // UDP:4679
    "UDP:468photuris (UDP/468)"  // UDP:468
    "UDP:4680mgemanagement (UDP/4680)"  // UDP:4680
    "UDP:4681parliant (UDP/4681)"  // UDP:4681
    "UDP:4682finisar (UDP/4682)"  // UDP:4682
    "UDP:4683spike (UDP/4683)"  // UDP:4683
    "UDP:4684rfid-rp1 (UDP/4684)"  // UDP:4684
    "UDP:4685autopac (UDP/4685)"  // UDP:4685
    "UDP:4686msp-os (UDP/4686)"  // UDP:4686
    "UDP:4687nst (UDP/4687)"  // UDP:4687
    "UDP:4688mobile-p2p (UDP/4688)"  // UDP:4688
    "UDP:4689altovacentral (UDP/4689)"  // UDP:4689
    "UDP:469rcp (UDP/469)"  // UDP:469
    "UDP:4690prelude (UDP/4690)"  // UDP:4690
    "UDP:4691mtn (UDP/4691)"  // UDP:4691
    "UDP:4692conspiracy (UDP/4692)"  // UDP:4692
    "UDP:46999mediabox (UDP/46999)"  // UDP:46999
    "UDP:470scx-proxy (UDP/470)"  // UDP:470
    "UDP:4700netxms-agent (UDP/4700)"  // UDP:4700
    "UDP:47000mbus (UDP/47000)"  // UDP:47000
    "UDP:4701netxms-mgmt (UDP/4701)"  // UDP:4701
    "UDP:4702netxms-sync (UDP/4702)"  // UDP:4702
    "UDP:471mondex (UDP/471)"  // UDP:471
    "UDP:47100jvl-mactalk (UDP/47100)"  // UDP:47100
    "UDP:4711trinity-dist (UDP/4711)"  // UDP:4711
    "UDP:472ljk-login (UDP/472)"  // UDP:472
    "UDP:4725truckstar (UDP/4725)"  // UDP:4725
    "UDP:4726a26-fap-fgw (UDP/4726)"  // UDP:4726
    "UDP:4727fcis-disc (UDP/4727)"  // UDP:4727
    "UDP:4728capmux (UDP/4728)"  // UDP:4728
    "UDP:4729gsmtap (UDP/4729)"  // UDP:4729
    "UDP:473hybrid-pop (UDP/473)"  // UDP:473
    "UDP:4730gearman (UDP/4730)"  // UDP:4730
    "UDP:4732ohmtrigger (UDP/4732)"  // UDP:4732
    "UDP:4737ipdr-sp (UDP/4737)"  // UDP:4737
    "UDP:4738solera-lpn (UDP/4738)"  // UDP:4738
    "UDP:4739ipfix (UDP/4739)"  // UDP:4739
    "UDP:474tn-tl-w2 (UDP/474)"  // UDP:474
    "UDP:4740ipfixs (UDP/4740)"  // UDP:4740
    "UDP:4741lumimgrd (UDP/4741)"  // UDP:4741
    "UDP:4742sicct-sdp (UDP/4742)"  // UDP:4742
    "UDP:4743openhpid (UDP/4743)"  // UDP:4743
    "UDP:4744ifsp (UDP/4744)"  // UDP:4744
    "UDP:4745fmp (UDP/4745)"  // UDP:4745
    "UDP:4746intelliadm-disc (UDP/4746)"  // UDP:4746
    "UDP:4747buschtrommel (UDP/4747)"  // UDP:4747
    "UDP:4749profilemac (UDP/4749)"  // UDP:4749
    "UDP:475tcpnethaspsrv (UDP/475)"  // UDP:475
    "UDP:4750ssad (UDP/4750)"  // UDP:4750
    "UDP:4751spocp (UDP/4751)"  // UDP:4751
    "UDP:4752snap (UDP/4752)"  // UDP:4752
    "UDP:4753simon-disc (UDP/4753)"  // UDP:4753
    "UDP:4754gre-in-udp (UDP/4754)"  // UDP:4754
    "UDP:4755gre-udp-dtls (UDP/4755)"  // UDP:4755
    "UDP:47557dbbrowse (UDP/47557)"  // UDP:47557
    "UDP:476tn-tl-fd1 (UDP/476)"  // UDP:476
    "UDP:47624directplaysrvr (UDP/47624)"  // UDP:47624
    "UDP:477ss7ns (UDP/477)"  // UDP:477
    "UDP:478spsc (UDP/478)"  // UDP:478
    "UDP:47806ap (UDP/47806)"  // UDP:47806
    "UDP:47808bacnet (UDP/47808)"  // UDP:47808
    "UDP:47809presonus-ucnet (UDP/47809)"  // UDP:47809
    "UDP:4784bfd-multi-ctl (UDP/4784)"  // UDP:4784
    "UDP:4785cncp (UDP/4785)"  // UDP:4785
    "UDP:4789vxlan (UDP/4789)"  // UDP:4789
    "UDP:479iafserver (UDP/479)"  // UDP:479
    "UDP:4790vxlan-gpe (UDP/4790)"  // UDP:4790
    "UDP:4791roce (UDP/4791)"  // UDP:4791
    "UDP:4792unified-bus (UDP/4792)"  // UDP:4792
    "UDP:4793uet (UDP/4793)"  // UDP:4793
    "UDP:4794veroce (UDP/4794)"  // UDP:4794
    "UDP:48auditd (UDP/48)"  // UDP:48
    "UDP:480iafdbase (UDP/480)"  // UDP:480
    "UDP:4800iims (UDP/4800)"  // UDP:4800
    "UDP:48000nimcontroller (UDP/48000)"  // UDP:48000
    "UDP:48001nimspooler (UDP/48001)"  // UDP:48001
    "UDP:48002nimhub (UDP/48002)"  // UDP:48002
    "UDP:48003nimgtw (UDP/48003)"  // UDP:48003
    "UDP:4801iwec (UDP/4801)"  // UDP:4801
    "UDP:4802ilss (UDP/4802)"  // UDP:4802
    "UDP:4803notateit-disc (UDP/4803)"  // UDP:4803
    "UDP:4804aja-ntv4-disc (UDP/4804)"  // UDP:4804
    "UDP:481ph (UDP/481)"  // UDP:481
    "UDP:48128isnetserv (UDP/48128)"  // UDP:48128
    "UDP:48129blp5 (UDP/48129)"  // UDP:48129
    "UDP:482bgs-nsi (UDP/482)"  // UDP:482
    "UDP:4827htcp (UDP/4827)"  // UDP:4827
    "UDP:483ulpnet (UDP/483)"  // UDP:483
    "UDP:4837varadero-0 (UDP/4837)"  // UDP:4837
    "UDP:4838varadero-1 (UDP/4838)"  // UDP:4838
    "UDP:4839varadero-2 (UDP/4839)"  // UDP:4839
    "UDP:484integra-sme (UDP/484)"  // UDP:484
    "UDP:4840opcua-udp (UDP/4840)"  // UDP:4840
    "UDP:4841quosa (UDP/4841)"  // UDP:4841
    "UDP:4842gw-asv (UDP/4842)"  // UDP:4842
    "UDP:4843opcua-tls (UDP/4843)"  // UDP:4843
    "UDP:4844gw-log (UDP/4844)"  // UDP:4844
    "UDP:4845wcr-remlib (UDP/4845)"  // UDP:4845
    "UDP:4846contamac-icm (UDP/4846)"  // UDP:4846
    "UDP:4847wfc (UDP/4847)"  // UDP:4847
    "UDP:4848appserv-http (UDP/4848)"  // UDP:4848
    "UDP:4849appserv-https (UDP/4849)"  // UDP:4849
    "UDP:485powerburst (UDP/485)"  // UDP:485
    "UDP:4850sun-as-nodeagt (UDP/4850)"  // UDP:4850
    "UDP:4851derby-repli (UDP/4851)"  // UDP:4851
    "UDP:48556com-bardac-dw (UDP/48556)"  // UDP:48556
    "UDP:486avian (UDP/486)"  // UDP:486
    "UDP:48619iqobject (UDP/48619)"  // UDP:48619
    "UDP:48653robotraconteur (UDP/48653)"  // UDP:48653
    "UDP:4867unify-debug (UDP/4867)"  // UDP:4867
    "UDP:4868phrelay (UDP/4868)"  // UDP:4868
    "UDP:4869phrelaydbg (UDP/4869)"  // UDP:4869
    "UDP:487saft (UDP/487)"  // UDP:487
    "UDP:4870cc-tracking (UDP/4870)"  // UDP:4870
    "UDP:4871wired (UDP/4871)"  // UDP:4871
    "UDP:4876tritium-can (UDP/4876)"  // UDP:4876
    "UDP:4877lmcs (UDP/4877)"  // UDP:4877
    "UDP:4878inst-discovery (UDP/4878)"  // UDP:4878
    "UDP:488gss-http (UDP/488)"  // UDP:488
    "UDP:4881socp-t (UDP/4881)"  // UDP:4881
    "UDP:4882socp-c (UDP/4882)"  // UDP:4882
    "UDP:4884hivestor (UDP/4884)"  // UDP:4884
    "UDP:4885abbs (UDP/4885)"  // UDP:4885
    "UDP:489nest-protocol (UDP/489)"  // UDP:489
    "UDP:4894lyskom (UDP/4894)"  // UDP:4894
    "UDP:4899radmin-port (UDP/4899)"  // UDP:4899
    "UDP:49tacacs (UDP/49)"  // UDP:49
    "UDP:490micom-pfs (UDP/490)"  // UDP:490
    "UDP:4900hfcs (UDP/4900)"  // UDP:4900
    "UDP:491go-login (UDP/491)"  // UDP:491
    "UDP:4914bones (UDP/4914)"  // UDP:4914
    "UDP:492ticf-1 (UDP/492)"  // UDP:492
    "UDP:493ticf-2 (UDP/493)"  // UDP:493
    "UDP:4936an-signaling (UDP/4936)"  // UDP:4936
    "UDP:4937atsc-mh-ssc (UDP/4937)"  // UDP:4937
    "UDP:494pov-ray (UDP/494)"  // UDP:494
    "UDP:4940eq-office-4940 (UDP/4940)"  // UDP:4940
    "UDP:4941eq-office-4941 (UDP/4941)"  // UDP:4941
    "UDP:4942eq-office-4942 (UDP/4942)"  // UDP:4942
    "UDP:4949munin (UDP/4949)"  // UDP:4949
    "UDP:495intecourier (UDP/495)"  // UDP:495
    "UDP:4950sybasesrvmon (UDP/4950)"  // UDP:4950
    "UDP:4951pwgwims (UDP/4951)"  // UDP:4951
    "UDP:4952sagxtsds (UDP/4952)"  // UDP:4952
    "UDP:496pim-rp-disc (UDP/496)"  // UDP:496
    "UDP:4969ccss-qmm (UDP/4969)"  // UDP:4969
    "UDP:497retrospect (UDP/497)"  // UDP:497
    "UDP:4970ccss-qsm (UDP/4970)"  // UDP:4970
    "UDP:498siam (UDP/498)"  // UDP:498
    "UDP:4980ctxs-vpp (UDP/4980)"  // UDP:4980
    "UDP:4986mrip (UDP/4986)"  // UDP:4986
    "UDP:4987smar-se-port1 (UDP/4987)"  // UDP:4987
    "UDP:4988smar-se-port2 (UDP/4988)"  // UDP:4988
    "UDP:4989parallel (UDP/4989)"  // UDP:4989
    "UDP:499iso-ill (UDP/499)"  // UDP:499
    "UDP:4990busycal (UDP/4990)"  // UDP:4990
    "UDP:4991vrt (UDP/4991)"  // UDP:4991
    "UDP:4999hfcs-manager (UDP/4999)"  // UDP:4999
    "UDP:5rje (UDP/5)"  // UDP:5
    "UDP:50re-mail-ck (UDP/50)"  // UDP:50
    "UDP:500isakmp (UDP/500)"  // UDP:500
    "UDP:5000commplex-main (UDP/5000)"  // UDP:5000
    "UDP:5001commplex-link (UDP/5001)"  // UDP:5001
    "UDP:5002rfe (UDP/5002)"  // UDP:5002
    "UDP:5003fmpro-internal (UDP/5003)"  // UDP:5003
    "UDP:5004avt-profile-1 (UDP/5004)"  // UDP:5004
    "UDP:5005avt-profile-2 (UDP/5005)"  // UDP:5005
    "UDP:5006wsm-server (UDP/5006)"  // UDP:5006
    "UDP:5007wsm-server-ssl (UDP/5007)"  // UDP:5007
    "UDP:5008synapsis-edge (UDP/5008)"  // UDP:5008
    "UDP:5009winfs (UDP/5009)"  // UDP:5009
    "UDP:501stmf (UDP/501)"  // UDP:501
    "UDP:5010telelpathstart (UDP/5010)"  // UDP:5010
    "UDP:5011telelpathattack (UDP/5011)"  // UDP:5011
    "UDP:5012nsp (UDP/5012)"  // UDP:5012
    "UDP:5013fmpro-v6 (UDP/5013)"  // UDP:5013
    "UDP:5014onpsocket (UDP/5014)"  // UDP:5014
    "UDP:502mbap (UDP/502)"  // UDP:502
    "UDP:5020zenginkyo-1 (UDP/5020)"  // UDP:5020
    "UDP:5021zenginkyo-2 (UDP/5021)"  // UDP:5021
    "UDP:5022mice (UDP/5022)"  // UDP:5022
    "UDP:5023htuilsrv (UDP/5023)"  // UDP:5023
    "UDP:5024scpi-telnet (UDP/5024)"  // UDP:5024
    "UDP:5025scpi-raw (UDP/5025)"  // UDP:5025
    "UDP:5026strexec-d (UDP/5026)"  // UDP:5026
    "UDP:5027strexec-s (UDP/5027)"  // UDP:5027
    "UDP:5029infobright (UDP/5029)"  // UDP:5029
    "UDP:503intrinsa (UDP/503)"  // UDP:503
    "UDP:5031dmp (UDP/5031)"  // UDP:5031
    "UDP:504citadel (UDP/504)"  // UDP:504
    "UDP:5042asnaacceler8db (UDP/5042)"  // UDP:5042
    "UDP:5043swxadmin (UDP/5043)"  // UDP:5043
    "UDP:5044lxi-evntsvc (UDP/5044)"  // UDP:5044
    "UDP:5046vpm-udp (UDP/5046)"  // UDP:5046
    "UDP:5047iscape (UDP/5047)"  // UDP:5047
    "UDP:5049ivocalize (UDP/5049)"  // UDP:5049
    "UDP:505mailbox-lm (UDP/505)"  // UDP:505
    "UDP:5050mmcc (UDP/5050)"  // UDP:5050
    "UDP:5051ita-agent (UDP/5051)"  // UDP:5051
    "UDP:5052ita-manager (UDP/5052)"  // UDP:5052
    "UDP:5053rlm-disc (UDP/5053)"  // UDP:5053
    "UDP:5055unot (UDP/5055)"  // UDP:5055
    "UDP:5056intecom-ps1 (UDP/5056)"  // UDP:5056
    "UDP:5057intecom-ps2 (UDP/5057)"  // UDP:5057
    "UDP:5058locus-disc (UDP/5058)"  // UDP:5058
    "UDP:5059sds (UDP/5059)"  // UDP:5059
    "UDP:506ohimsrv (UDP/506)"  // UDP:506
    "UDP:5060sip (UDP/5060)"  // UDP:5060
    "UDP:5061sips (UDP/5061)"  // UDP:5061
    "UDP:5062na-localise (UDP/5062)"  // UDP:5062
    "UDP:5064ca-1 (UDP/5064)"  // UDP:5064
    "UDP:5065ca-2 (UDP/5065)"  // UDP:5065
    "UDP:5066stanag-5066 (UDP/5066)"  // UDP:5066
    "UDP:5067authentx (UDP/5067)"  // UDP:5067
    "UDP:5069i-net-2000-npr (UDP/5069)"  // UDP:5069
    "UDP:507crs (UDP/507)"  // UDP:507
    "UDP:5070vtsas (UDP/5070)"  // UDP:5070
    "UDP:5071powerschool (UDP/5071)"  // UDP:5071
    "UDP:5072ayiya (UDP/5072)"  // UDP:5072
    "UDP:5073tag-pm (UDP/5073)"  // UDP:5073
    "UDP:5074alesquery (UDP/5074)"  // UDP:5074
    "UDP:5078pixelpusher (UDP/5078)"  // UDP:5078
    "UDP:5079cp-spxrpts (UDP/5079)"  // UDP:5079
    "UDP:508xvttp (UDP/508)"  // UDP:508
    "UDP:5080onscreen (UDP/5080)"  // UDP:5080
    "UDP:5081sdl-ets (UDP/5081)"  // UDP:5081
    "UDP:5082qcp (UDP/5082)"  // UDP:5082
    "UDP:5083qfp (UDP/5083)"  // UDP:5083
    "UDP:5084llrp (UDP/5084)"  // UDP:5084
    "UDP:5085encrypted-llrp (UDP/5085)"  // UDP:5085
    "UDP:509snare (UDP/509)"  // UDP:509
    "UDP:5092magpie (UDP/5092)"  // UDP:5092
    "UDP:5093sentinel-lm (UDP/5093)"  // UDP:5093
    "UDP:5094hart-ip (UDP/5094)"  // UDP:5094
    "UDP:5099sentlm-srv2srv (UDP/5099)"  // UDP:5099
    "UDP:510fcp (UDP/510)"  // UDP:510
    "UDP:5100socalia (UDP/5100)"  // UDP:5100
    "UDP:5101talarian-udp (UDP/5101)"  // UDP:5101
    "UDP:5102oms-nonsecure (UDP/5102)"  // UDP:5102
    "UDP:5104tinymessage (UDP/5104)"  // UDP:5104
    "UDP:5105hughes-ap (UDP/5105)"  // UDP:5105
    "UDP:511passgo (UDP/511)"  // UDP:511
    "UDP:5111taep-as-svc (UDP/5111)"  // UDP:5111
    "UDP:5112pm-cmdsvr (UDP/5112)"  // UDP:5112
    "UDP:5116emb-proj-cmd (UDP/5116)"  // UDP:5116
    "UDP:512biff (UDP/512)"  // UDP:512
    "UDP:5120barracuda-bbs (UDP/5120)"  // UDP:5120
    "UDP:513who (UDP/513)"  // UDP:513
    "UDP:5133nbt-pc (UDP/5133)"  // UDP:5133
    "UDP:5136minotaur-sa (UDP/5136)"  // UDP:5136
    "UDP:5137ctsd (UDP/5137)"  // UDP:5137
    "UDP:514syslog (UDP/514)"  // UDP:514
    "UDP:5145rmonitor-secure (UDP/5145)"  // UDP:5145
    "UDP:515printer (UDP/515)"  // UDP:515
    "UDP:5150atmp (UDP/5150)"  // UDP:5150
    "UDP:5151esri-sde (UDP/5151)"  // UDP:5151
    "UDP:5152sde-discovery (UDP/5152)"  // UDP:5152
    "UDP:5154bzflag (UDP/5154)"  // UDP:5154
    "UDP:5155asctrl-agent (UDP/5155)"  // UDP:5155
    "UDP:516videotex (UDP/516)"  // UDP:516
    "UDP:5164vpa-disc (UDP/5164)"  // UDP:5164
    "UDP:5165ife-icorp (UDP/5165)"  // UDP:5165
    "UDP:5166winpcs (UDP/5166)"  // UDP:5166
    "UDP:5167scte104 (UDP/5167)"  // UDP:5167
    "UDP:5168scte30 (UDP/5168)"  // UDP:5168
    "UDP:517talk (UDP/517)"  // UDP:517
    "UDP:518ntalk (UDP/518)"  // UDP:518
    "UDP:519utime (UDP/519)"  // UDP:519
    "UDP:5190aol (UDP/5190)"  // UDP:5190
    "UDP:5191aol-1 (UDP/5191)"  // UDP:5191
    "UDP:5192aol-2 (UDP/5192)"  // UDP:5192
    "UDP:5193aol-3 (UDP/5193)"  // UDP:5193
    "UDP:52xns-time (UDP/52)"  // UDP:52
    "UDP:520router (UDP/520)"  // UDP:520
    "UDP:5200targus-getdata (UDP/5200)"  // UDP:5200
    "UDP:5201targus-getdata1 (UDP/5201)"  // UDP:5201
    "UDP:5202targus-getdata2 (UDP/5202)"  // UDP:5202
    "UDP:5203targus-getdata3 (UDP/5203)"  // UDP:5203
    "UDP:521ripng (UDP/521)"  // UDP:521
    "UDP:522ulp (UDP/522)"  // UDP:522
    "UDP:5223hpvirtgrp (UDP/5223)"  // UDP:5223
    "UDP:5224hpvirtctrl (UDP/5224)"  // UDP:5224
    "UDP:5225hp-server (UDP/5225)"  // UDP:5225
    "UDP:5226hp-status (UDP/5226)"  // UDP:5226
    "UDP:5227perfd (UDP/5227)"  // UDP:5227
    "UDP:523ibm-db2 (UDP/523)"  // UDP:523
    "UDP:5234eenet (UDP/5234)"  // UDP:5234
    "UDP:5235galaxy-network (UDP/5235)"  // UDP:5235
    "UDP:5236padl2sim (UDP/5236)"  // UDP:5236
    "UDP:5237mnet-discovery (UDP/5237)"  // UDP:5237
    "UDP:524ncp (UDP/524)"  // UDP:524
    "UDP:5245downtools-disc (UDP/5245)"  // UDP:5245
    "UDP:5246capwap-control (UDP/5246)"  // UDP:5246
    "UDP:5247capwap-data (UDP/5247)"  // UDP:5247
    "UDP:5248caacws (UDP/5248)"  // UDP:5248
    "UDP:5249caaclang2 (UDP/5249)"  // UDP:5249
    "UDP:525timed (UDP/525)"  // UDP:525
    "UDP:5250soagateway (UDP/5250)"  // UDP:5250
    "UDP:5251caevms (UDP/5251)"  // UDP:5251
    "UDP:5252movaz-ssc (UDP/5252)"  // UDP:5252
    "UDP:526tempo (UDP/526)"  // UDP:526
    "UDP:52643com-njack-1 (UDP/5264)"  // UDP:5264
    "UDP:52653com-njack-2 (UDP/5265)"  // UDP:5265
    "UDP:527stx (UDP/527)"  // UDP:527
    "UDP:5270cartographerxmp (UDP/5270)"  // UDP:5270
    "UDP:5271cuelink-disc (UDP/5271)"  // UDP:5271
    "UDP:5272pk (UDP/5272)"  // UDP:5272
    "UDP:528custix (UDP/528)"  // UDP:528
    "UDP:5282transmit-port (UDP/5282)"  // UDP:5282
    "UDP:529irc-serv (UDP/529)"  // UDP:529
    "UDP:5298presence (UDP/5298)"  // UDP:5298
    "UDP:5299nlg-data (UDP/5299)"  // UDP:5299
    "UDP:53dns (UDP/53)"  // UDP:53
    "UDP:530courier (UDP/530)"  // UDP:530
    "UDP:5300hacl-hb (UDP/5300)"  // UDP:5300
    "UDP:5301hacl-gs (UDP/5301)"  // UDP:5301
    "UDP:5302hacl-cfg (UDP/5302)"  // UDP:5302
    "UDP:5303hacl-probe (UDP/5303)"  // UDP:5303
    "UDP:5304hacl-local (UDP/5304)"  // UDP:5304
    "UDP:5305hacl-test (UDP/5305)"  // UDP:5305
    "UDP:5306sun-mc-grp (UDP/5306)"  // UDP:5306
    "UDP:5307sco-aip (UDP/5307)"  // UDP:5307
    "UDP:5308cfengine (UDP/5308)"  // UDP:5308
    "UDP:5309jprinter (UDP/5309)"  // UDP:5309
    "UDP:531conference (UDP/531)"  // UDP:531
    "UDP:5310outlaws (UDP/5310)"  // UDP:5310
    "UDP:5312permabit-cs (UDP/5312)"  // UDP:5312
    "UDP:5313rrdp (UDP/5313)"  // UDP:5313
    "UDP:5314opalis-rbt-ipc (UDP/5314)"  // UDP:5314
    "UDP:5315hacl-poll (UDP/5315)"  // UDP:5315
    "UDP:5319roughtime (UDP/5319)"  // UDP:5319
    "UDP:532netnews (UDP/532)"  // UDP:532
    "UDP:533netwall (UDP/533)"  // UDP:533
    "UDP:534windream (UDP/534)"  // UDP:534
    "UDP:5343kfserver (UDP/5343)"  // UDP:5343
    "UDP:5344xkotodrcp (UDP/5344)"  // UDP:5344
    "UDP:5349stun-behaviors (UDP/5349)"  // UDP:5349
    "UDP:535iiop (UDP/535)"  // UDP:535
    "UDP:5350pcp-multicast (UDP/5350)"  // UDP:5350
    "UDP:5351pcp (UDP/5351)"  // UDP:5351
    "UDP:5352dns-llq (UDP/5352)"  // UDP:5352
    "UDP:5353mdns (UDP/5353)"  // UDP:5353
    "UDP:5354mdnsresponder (UDP/5354)"  // UDP:5354
    "UDP:5355llmnr (UDP/5355)"  // UDP:5355
    "UDP:5356ms-smlbiz (UDP/5356)"  // UDP:5356
    "UDP:5357wsdapi (UDP/5357)"  // UDP:5357
    "UDP:5358wsdapi-s (UDP/5358)"  // UDP:5358
    "UDP:5359ms-alerter (UDP/5359)"  // UDP:5359
    "UDP:536opalis-rdv (UDP/536)"  // UDP:536
    "UDP:5360ms-sideshow (UDP/5360)"  // UDP:5360
    "UDP:5361ms-s-sideshow (UDP/5361)"  // UDP:5361
    "UDP:5362serverwsd2 (UDP/5362)"  // UDP:5362
    "UDP:5363net-projection (UDP/5363)"  // UDP:5363
    "UDP:5364kdnet (UDP/5364)"  // UDP:5364
    "UDP:537nmsp (UDP/537)"  // UDP:537
    "UDP:538gdomap (UDP/538)"  // UDP:538
    "UDP:539apertus-ldp (UDP/539)"  // UDP:539
    "UDP:5397stresstester (UDP/5397)"  // UDP:5397
    "UDP:5398elektron-admin (UDP/5398)"  // UDP:5398
    "UDP:5399securitychase (UDP/5399)"  // UDP:5399
    "UDP:54xns-ch (UDP/54)"  // UDP:54
    "UDP:540uucp (UDP/540)"  // UDP:540
    "UDP:5400excerpt (UDP/5400)"  // UDP:5400
    "UDP:5401excerpts (UDP/5401)"  // UDP:5401
    "UDP:5402mftp (UDP/5402)"  // UDP:5402
    "UDP:5403hpoms-ci-lstn (UDP/5403)"  // UDP:5403
    "UDP:5404hpoms-dps-lstn (UDP/5404)"  // UDP:5404
    "UDP:5405netsupport (UDP/5405)"  // UDP:5405
    "UDP:5406systemics-sox (UDP/5406)"  // UDP:5406
    "UDP:5407foresyte-clear (UDP/5407)"  // UDP:5407
    "UDP:5408foresyte-sec (UDP/5408)"  // UDP:5408
    "UDP:5409salient-dtasrv (UDP/5409)"  // UDP:5409
    "UDP:541uucp-rlogin (UDP/541)"  // UDP:541
    "UDP:5410salient-usrmgr (UDP/5410)"  // UDP:5410
    "UDP:5411actnet (UDP/5411)"  // UDP:5411
    "UDP:5412continuus (UDP/5412)"  // UDP:5412
    "UDP:5413wwiotalk (UDP/5413)"  // UDP:5413
    "UDP:5414statusd (UDP/5414)"  // UDP:5414
    "UDP:5415ns-server (UDP/5415)"  // UDP:5415
    "UDP:5416sns-gateway (UDP/5416)"  // UDP:5416
    "UDP:5417sns-agent (UDP/5417)"  // UDP:5417
    "UDP:5418mcntp (UDP/5418)"  // UDP:5418
    "UDP:5419dj-ice (UDP/5419)"  // UDP:5419
    "UDP:542commerce (UDP/542)"  // UDP:542
    "UDP:5420cylink-c (UDP/5420)"  // UDP:5420
    "UDP:5421netsupport2 (UDP/5421)"  // UDP:5421
    "UDP:5422salient-mux (UDP/5422)"  // UDP:5422
    "UDP:5423virtualuser (UDP/5423)"  // UDP:5423
    "UDP:5424beyond-remote (UDP/5424)"  // UDP:5424
    "UDP:5425br-channel (UDP/5425)"  // UDP:5425
    "UDP:5426devbasic (UDP/5426)"  // UDP:5426
    "UDP:5427sco-peer-tta (UDP/5427)"  // UDP:5427
    "UDP:5428telaconsole (UDP/5428)"  // UDP:5428
    "UDP:5429base (UDP/5429)"  // UDP:5429
    "UDP:543klogin (UDP/543)"  // UDP:543
    "UDP:5430radec-corp (UDP/5430)"  // UDP:5430
    "UDP:5431park-agent (UDP/5431)"  // UDP:5431
    "UDP:5432postgresql (UDP/5432)"  // UDP:5432
    "UDP:5433pyrrho (UDP/5433)"  // UDP:5433
    "UDP:5434sgi-arrayd (UDP/5434)"  // UDP:5434
    "UDP:5435sceanics (UDP/5435)"  // UDP:5435
    "UDP:5436pmip6-cntl (UDP/5436)"  // UDP:5436
    "UDP:5437pmip6-data (UDP/5437)"  // UDP:5437
    "UDP:544kshell (UDP/544)"  // UDP:544
    "UDP:5443spss (UDP/5443)"  // UDP:5443
    "UDP:545appleqtcsrvr (UDP/545)"  // UDP:545
    "UDP:5450tiepie-disc (UDP/5450)"  // UDP:5450
    "UDP:5453surebox (UDP/5453)"  // UDP:5453
    "UDP:5454apc-5454 (UDP/5454)"  // UDP:5454
    "UDP:5455apc-5455 (UDP/5455)"  // UDP:5455
    "UDP:5456apc-5456 (UDP/5456)"  // UDP:5456
    "UDP:546dhcpv6-client (UDP/546)"  // UDP:546
    "UDP:5461silkmeter (UDP/5461)"  // UDP:5461
    "UDP:5462ttl-publisher (UDP/5462)"  // UDP:5462
    "UDP:5463ttlpriceproxy (UDP/5463)"  // UDP:5463
    "UDP:5464quailnet (UDP/5464)"  // UDP:5464
    "UDP:5465netops-broker (UDP/5465)"  // UDP:5465
    "UDP:547dhcpv6-server (UDP/547)"  // UDP:547
    "UDP:5474apsolab-rpc (UDP/5474)"  // UDP:5474
    "UDP:548afpovertcp (UDP/548)"  // UDP:548
    "UDP:549idfp (UDP/549)"  // UDP:549
    "UDP:55isi-gl (UDP/55)"  // UDP:55
    "UDP:550new-rwho (UDP/550)"  // UDP:550
    "UDP:5500fcp-addr-srvr1 (UDP/5500)"  // UDP:5500
    "UDP:5501fcp-addr-srvr2 (UDP/5501)"  // UDP:5501
    "UDP:5502fcp-srvr-inst1 (UDP/5502)"  // UDP:5502
    "UDP:5503fcp-srvr-inst2 (UDP/5503)"  // UDP:5503
    "UDP:5504fcp-cics-gw1 (UDP/5504)"  // UDP:5504
    "UDP:5505checkoutdb (UDP/5505)"  // UDP:5505
    "UDP:5506amc (UDP/5506)"  // UDP:5506
    "UDP:551cybercash (UDP/551)"  // UDP:551
    "UDP:552devshr-nts (UDP/552)"  // UDP:552
    "UDP:553pirp (UDP/553)"  // UDP:553
    "UDP:554rtsp (UDP/554)"  // UDP:554
    "UDP:5540matter (UDP/5540)"  // UDP:5540
    "UDP:555dsf (UDP/555)"  // UDP:555
    "UDP:5553sgi-eventmond (UDP/5553)"  // UDP:5553
    "UDP:5554sgi-esphttp (UDP/5554)"  // UDP:5554
    "UDP:5555personal-agent (UDP/5555)"  // UDP:5555
    "UDP:5556freeciv (UDP/5556)"  // UDP:5556
    "UDP:556remotefs (UDP/556)"  // UDP:556
    "UDP:5567dof-dps-mc-sec (UDP/5567)"  // UDP:5567
    "UDP:5568sdt (UDP/5568)"  // UDP:5568
    "UDP:5569rdmnet-device (UDP/5569)"  // UDP:5569
    "UDP:557openvms-sysipc (UDP/557)"  // UDP:557
    "UDP:5573sdmmp (UDP/5573)"  // UDP:5573
    "UDP:558sdnskmp (UDP/558)"  // UDP:558
    "UDP:5580tmosms0 (UDP/5580)"  // UDP:5580
    "UDP:5581tmosms1 (UDP/5581)"  // UDP:5581
    "UDP:5582fac-restore (UDP/5582)"  // UDP:5582
    "UDP:5583tmo-icon-sync (UDP/5583)"  // UDP:5583
    "UDP:5584bis-web (UDP/5584)"  // UDP:5584
    "UDP:5585bis-sync (UDP/5585)"  // UDP:5585
    "UDP:559teedtap (UDP/559)"  // UDP:559
    "UDP:5597ininmessaging (UDP/5597)"  // UDP:5597
    "UDP:5598mctfeed (UDP/5598)"  // UDP:5598
    "UDP:5599esinstall (UDP/5599)"  // UDP:5599
    "UDP:56xns-auth (UDP/56)"  // UDP:56
    "UDP:560rmonitor (UDP/560)"  // UDP:560
    "UDP:5600esmmanager (UDP/5600)"  // UDP:5600
    "UDP:5601esmagent (UDP/5601)"  // UDP:5601
    "UDP:5602a1-msc (UDP/5602)"  // UDP:5602
    "UDP:5603a1-bs (UDP/5603)"  // UDP:5603
    "UDP:5604a3-sdunode (UDP/5604)"  // UDP:5604
    "UDP:5605a4-sdunode (UDP/5605)"  // UDP:5605
    "UDP:561monitor (UDP/561)"  // UDP:561
    "UDP:562chshell (UDP/562)"  // UDP:562
    "UDP:5627ninaf (UDP/5627)"  // UDP:5627
    "UDP:5628htrust (UDP/5628)"  // UDP:5628
    "UDP:5629symantec-sfdb (UDP/5629)"  // UDP:5629
    "UDP:563nntps (UDP/563)"  // UDP:563
    "UDP:5630precise-comm (UDP/5630)"  // UDP:5630
    "UDP:5631pcanywheredata (UDP/5631)"  // UDP:5631
    "UDP:5632pcanywherestat (UDP/5632)"  // UDP:5632
    "UDP:5633beorl (UDP/5633)"  // UDP:5633
    "UDP:5634xprtld (UDP/5634)"  // UDP:5634
    "UDP:5649pfs (UDP/564)"  // UDP:564
    "UDP:565whoami (UDP/565)"  // UDP:565
    "UDP:566streettalk (UDP/566)"  // UDP:566
    "UDP:567banyan-rpc (UDP/567)"  // UDP:567
    "UDP:5670zre-disc (UDP/5670)"  // UDP:5670
    "UDP:5671amqps (UDP/5671)"  // UDP:5671
    "UDP:5672amqp (UDP/5672)"  // UDP:5672
    "UDP:5673jms (UDP/5673)"  // UDP:5673
    "UDP:5674hyperscsi-port (UDP/5674)"  // UDP:5674
    "UDP:5675v5ua (UDP/5675)"  // UDP:5675
    "UDP:5676raadmin (UDP/5676)"  // UDP:5676
    "UDP:5677questdb2-lnchr (UDP/5677)"  // UDP:5677
    "UDP:5678rrac (UDP/5678)"  // UDP:5678
    "UDP:5679dccm (UDP/5679)"  // UDP:5679
    "UDP:568ms-shuttle (UDP/568)"  // UDP:568
    "UDP:5680auriga-router (UDP/5680)"  // UDP:5680
    "UDP:5681ncxcp (UDP/5681)"  // UDP:5681
    "UDP:5682brightcore (UDP/5682)"  // UDP:5682
    "UDP:5683coap (UDP/5683)"  // UDP:5683
    "UDP:5684coaps (UDP/5684)"  // UDP:5684
    "UDP:5687gog-multiplayer (UDP/5687)"  // UDP:5687
    "UDP:5688ggz (UDP/5688)"  // UDP:5688
    "UDP:5689qmvideo (UDP/5689)"  // UDP:5689
    "UDP:569ms-rome (UDP/569)"  // UDP:569
    "UDP:570meter (UDP/570)"  // UDP:570
    "UDP:571meter (UDP/571)"  // UDP:571
    "UDP:5713proshareaudio (UDP/5713)"  // UDP:5713
    "UDP:5714prosharevideo (UDP/5714)"  // UDP:5714
    "UDP:5715prosharedata (UDP/5715)"  // UDP:5715
    "UDP:5716prosharerequest (UDP/5716)"  // UDP:5716
    "UDP:5717prosharenotify (UDP/5717)"  // UDP:5717
    "UDP:5718dpm (UDP/5718)"  // UDP:5718
    "UDP:5719dpm-agent (UDP/5719)"  // UDP:5719
    "UDP:572sonar (UDP/572)"  // UDP:572
    "UDP:5720ms-licensing (UDP/5720)"  // UDP:5720
    "UDP:5721dtpt (UDP/5721)"  // UDP:5721
    "UDP:5722msdfsr (UDP/5722)"  // UDP:5722
    "UDP:5723omhs (UDP/5723)"  // UDP:5723
    "UDP:5724omsdk (UDP/5724)"  // UDP:5724
    "UDP:5728io-dist-group (UDP/5728)"  // UDP:5728
    "UDP:5729openmail (UDP/5729)"  // UDP:5729
    "UDP:573banyan-vip (UDP/573)"  // UDP:573
    "UDP:5730unieng (UDP/5730)"  // UDP:5730
    "UDP:574ftp-agent (UDP/574)"  // UDP:574
    "UDP:5741ida-discover1 (UDP/5741)"  // UDP:5741
    "UDP:5742ida-discover2 (UDP/5742)"  // UDP:5742
    "UDP:5743watchdoc-pod (UDP/5743)"  // UDP:5743
    "UDP:5744watchdoc (UDP/5744)"  // UDP:5744
    "UDP:5745fcopy-server (UDP/5745)"  // UDP:5745
    "UDP:5746fcopys-server (UDP/5746)"  // UDP:5746
    "UDP:5747tunatic (UDP/5747)"  // UDP:5747
    "UDP:5748tunalyzer (UDP/5748)"  // UDP:5748
    "UDP:575vemmi (UDP/575)"  // UDP:575
    "UDP:5750rscd (UDP/5750)"  // UDP:5750
    "UDP:5755openmailg (UDP/5755)"  // UDP:5755
    "UDP:5757x500ms (UDP/5757)"  // UDP:5757
    "UDP:576ipcd (UDP/576)"  // UDP:576
    "UDP:5766openmailns (UDP/5766)"  // UDP:5766
    "UDP:5767s-openmail (UDP/5767)"  // UDP:5767
    "UDP:5768openmailpxy (UDP/5768)"  // UDP:5768
    "UDP:5769spramsca (UDP/5769)"  // UDP:5769
    "UDP:577vnas (UDP/577)"  // UDP:577
    "UDP:5770spramsd (UDP/5770)"  // UDP:5770
    "UDP:5771netagent (UDP/5771)"  // UDP:5771
    "UDP:5777starfield-io (UDP/5777)"  // UDP:5777
    "UDP:578ipdd (UDP/578)"  // UDP:578
    "UDP:57813par-evts (UDP/5781)"  // UDP:5781
    "UDP:57823par-mgmt (UDP/5782)"  // UDP:5782
    "UDP:57833par-mgmt-ssl (UDP/5783)"  // UDP:5783
    "UDP:5784ibar (UDP/5784)"  // UDP:5784
    "UDP:57853par-rcopy (UDP/5785)"  // UDP:5785
    "UDP:5786cisco-redu (UDP/5786)"  // UDP:5786
    "UDP:5787waascluster (UDP/5787)"  // UDP:5787
    "UDP:579decbsrv (UDP/579)"  // UDP:579
    "UDP:5793xtreamx (UDP/5793)"  // UDP:5793
    "UDP:5794spdp (UDP/5794)"  // UDP:5794
    "UDP:58xns-mail (UDP/58)"  // UDP:58
    "UDP:580sntp-heartbeat (UDP/580)"  // UDP:580
    "UDP:581bdp (UDP/581)"  // UDP:581
    "UDP:5813icmpd (UDP/5813)"  // UDP:5813
    "UDP:5814spt-automation (UDP/5814)"  // UDP:5814
    "UDP:582scc-security (UDP/582)"  // UDP:582
    "UDP:583philips-vc (UDP/583)"  // UDP:583
    "UDP:584keyserver (UDP/584)"  // UDP:584
    "UDP:5859wherehoo (UDP/5859)"  // UDP:5859
    "UDP:586password-chg (UDP/586)"  // UDP:586
    "UDP:5863ppsuitemsg (UDP/5863)"  // UDP:5863
    "UDP:587submission (UDP/587)"  // UDP:587
    "UDP:588cal (UDP/588)"  // UDP:588
    "UDP:589eyelink (UDP/589)"  // UDP:589
    "UDP:590tns-cml (UDP/590)"  // UDP:590
    "UDP:5900rfb (UDP/5900)"  // UDP:5900
    "UDP:5903ff-ice (UDP/5903)"  // UDP:5903
    "UDP:5904ag-swim (UDP/5904)"  // UDP:5904
    "UDP:5905asmgcs (UDP/5905)"  // UDP:5905
    "UDP:5906rpas-c2 (UDP/5906)"  // UDP:5906
    "UDP:5907dsd (UDP/5907)"  // UDP:5907
    "UDP:5908ipsma (UDP/5908)"  // UDP:5908
    "UDP:5909agma (UDP/5909)"  // UDP:5909
    "UDP:591http-alt (UDP/591)"  // UDP:591
    "UDP:5910ats-atn (UDP/5910)"  // UDP:5910
    "UDP:5911ats-acars (UDP/5911)"  // UDP:5911
    "UDP:5912ais-met (UDP/5912)"  // UDP:5912
    "UDP:5913aoc-acars (UDP/5913)"  // UDP:5913
    "UDP:5914ipsdtls (UDP/5914)"  // UDP:5914
    "UDP:592eudora-set (UDP/592)"  // UDP:592
    "UDP:593http-rpc-epmap (UDP/593)"  // UDP:593
    "UDP:594tpip (UDP/594)"  // UDP:594
    "UDP:595cab-protocol (UDP/595)"  // UDP:595
    "UDP:596smsd (UDP/596)"  // UDP:596
    "UDP:5963indy (UDP/5963)"  // UDP:5963
    "UDP:5968mppolicy-v5 (UDP/5968)"  // UDP:5968
    "UDP:5969mppolicy-mgr (UDP/5969)"  // UDP:5969
    "UDP:597ptcnameservice (UDP/597)"  // UDP:597
    "UDP:598sco-websrvrmg3 (UDP/598)"  // UDP:598
    "UDP:5984couchdb (UDP/5984)"  // UDP:5984
    "UDP:5985wsman (UDP/5985)"  // UDP:5985
    "UDP:5986wsmans (UDP/5986)"  // UDP:5986
    "UDP:5987wbem-rmi (UDP/5987)"  // UDP:5987
    "UDP:5988wbem-http (UDP/5988)"  // UDP:5988
    "UDP:5989wbem-https (UDP/5989)"  // UDP:5989
    "UDP:599acp (UDP/599)"  // UDP:599
    "UDP:5990wbem-exp-https (UDP/5990)"  // UDP:5990
    "UDP:5991nuxsl (UDP/5991)"  // UDP:5991
    "UDP:5992consul-insight (UDP/5992)"  // UDP:5992
    "UDP:5999cvsup (UDP/5999)"  // UDP:5999
    "UDP:600ipcserver (UDP/600)"  // UDP:600
    "UDP:6000x11 (UDP/6000)"  // UDP:6000
    "UDP:6001x11 (UDP/6001)"  // UDP:6001
    "UDP:6002x11 (UDP/6002)"  // UDP:6002
    "UDP:6003x11 (UDP/6003)"  // UDP:6003
    "UDP:6004x11 (UDP/6004)"  // UDP:6004
    "UDP:6005x11 (UDP/6005)"  // UDP:6005
    "UDP:6006x11 (UDP/6006)"  // UDP:6006
    "UDP:6007x11 (UDP/6007)"  // UDP:6007
    "UDP:6008x11 (UDP/6008)"  // UDP:6008
    "UDP:6009x11 (UDP/6009)"  // UDP:6009
    "UDP:601syslog-conn (UDP/601)"  // UDP:601
    "UDP:6010x11 (UDP/6010)"  // UDP:6010
    "UDP:6011x11 (UDP/6011)"  // UDP:6011
    "UDP:6012x11 (UDP/6012)"  // UDP:6012
    "UDP:6013x11 (UDP/6013)"  // UDP:6013
    "UDP:6014x11 (UDP/6014)"  // UDP:6014
    "UDP:6015x11 (UDP/6015)"  // UDP:6015
    "UDP:6016x11 (UDP/6016)"  // UDP:6016
    "UDP:6017x11 (UDP/6017)"  // UDP:6017
    "UDP:6018x11 (UDP/6018)"  // UDP:6018
    "UDP:6019x11 (UDP/6019)"  // UDP:6019
    "UDP:602xmlrpc-beep (UDP/602)"  // UDP:602
    "UDP:6020x11 (UDP/6020)"  // UDP:6020
    "UDP:6021x11 (UDP/6021)"  // UDP:6021
    "UDP:6022x11 (UDP/6022)"  // UDP:6022
    "UDP:6023x11 (UDP/6023)"  // UDP:6023
    "UDP:6024x11 (UDP/6024)"  // UDP:6024
    "UDP:6025x11 (UDP/6025)"  // UDP:6025
    "UDP:6026x11 (UDP/6026)"  // UDP:6026
    "UDP:6027x11 (UDP/6027)"  // UDP:6027
    "UDP:6028x11 (UDP/6028)"  // UDP:6028
    "UDP:6029x11 (UDP/6029)"  // UDP:6029
    "UDP:603idxp (UDP/603)"  // UDP:603
    "UDP:6030x11 (UDP/6030)"  // UDP:6030
    "UDP:6031x11 (UDP/6031)"  // UDP:6031
    "UDP:6032x11 (UDP/6032)"  // UDP:6032
    "UDP:6033x11 (UDP/6033)"  // UDP:6033
    "UDP:6034x11 (UDP/6034)"  // UDP:6034
    "UDP:6035x11 (UDP/6035)"  // UDP:6035
    "UDP:6036x11 (UDP/6036)"  // UDP:6036
    "UDP:6037x11 (UDP/6037)"  // UDP:6037
    "UDP:6038x11 (UDP/6038)"  // UDP:6038
    "UDP:6039x11 (UDP/6039)"  // UDP:6039
    "UDP:604tunnel (UDP/604)"  // UDP:604
    "UDP:6040x11 (UDP/6040)"  // UDP:6040
    "UDP:6041x11 (UDP/6041)"  // UDP:6041
    "UDP:6042x11 (UDP/6042)"  // UDP:6042
    "UDP:6043x11 (UDP/6043)"  // UDP:6043
    "UDP:6044x11 (UDP/6044)"  // UDP:6044
    "UDP:6045x11 (UDP/6045)"  // UDP:6045
    "UDP:6046x11 (UDP/6046)"  // UDP:6046
    "UDP:6047x11 (UDP/6047)"  // UDP:6047
    "UDP:6048x11 (UDP/6048)"  // UDP:6048
    "UDP:6049x11 (UDP/6049)"  // UDP:6049
    "UDP:605soap-beep (UDP/605)"  // UDP:605
    "UDP:6050x11 (UDP/6050)"  // UDP:6050
    "UDP:6051x11 (UDP/6051)"  // UDP:6051
    "UDP:6052x11 (UDP/6052)"  // UDP:6052
    "UDP:6053x11 (UDP/6053)"  // UDP:6053
    "UDP:6054x11 (UDP/6054)"  // UDP:6054
    "UDP:6055x11 (UDP/6055)"  // UDP:6055
    "UDP:6056x11 (UDP/6056)"  // UDP:6056
    "UDP:6057x11 (UDP/6057)"  // UDP:6057
    "UDP:6058x11 (UDP/6058)"  // UDP:6058
    "UDP:6059x11 (UDP/6059)"  // UDP:6059
    "UDP:606urm (UDP/606)"  // UDP:606
    "UDP:6060x11 (UDP/6060)"  // UDP:6060
    "UDP:6061x11 (UDP/6061)"  // UDP:6061
    "UDP:6062x11 (UDP/6062)"  // UDP:6062
    "UDP:6063x11 (UDP/6063)"  // UDP:6063
    "UDP:6064ndl-ahp-svc (UDP/6064)"  // UDP:6064
    "UDP:6065winpharaoh (UDP/6065)"  // UDP:6065
    "UDP:6066ewctsp (UDP/6066)"  // UDP:6066
    "UDP:6069trip (UDP/6069)"  // UDP:6069
    "UDP:607nqs (UDP/607)"  // UDP:607
    "UDP:6070messageasap (UDP/6070)"  // UDP:6070
    "UDP:6071ssdtp (UDP/6071)"  // UDP:6071
    "UDP:6072diagnose-proc (UDP/6072)"  // UDP:6072
    "UDP:6073directplay8 (UDP/6073)"  // UDP:6073
    "UDP:6074max (UDP/6074)"  // UDP:6074
    "UDP:608sift-uft (UDP/608)"  // UDP:608
    "UDP:6080gue (UDP/6080)"  // UDP:6080
    "UDP:6081geneve (UDP/6081)"  // UDP:6081
    "UDP:6082p25cai (UDP/6082)"  // UDP:6082
    "UDP:6083miami-bcast (UDP/6083)"  // UDP:6083
    "UDP:6085konspire2b (UDP/6085)"  // UDP:6085
    "UDP:6086pdtp (UDP/6086)"  // UDP:6086
    "UDP:6087ldss (UDP/6087)"  // UDP:6087
    "UDP:6088doglms-notify (UDP/6088)"  // UDP:6088
    "UDP:609npmp-trap (UDP/609)"  // UDP:609
    "UDP:610npmp-local (UDP/610)"  // UDP:610
    "UDP:6100synchronet-db (UDP/6100)"  // UDP:6100
    "UDP:6101synchronet-rtc (UDP/6101)"  // UDP:6101
    "UDP:6102synchronet-upd (UDP/6102)"  // UDP:6102
    "UDP:6103rets (UDP/6103)"  // UDP:6103
    "UDP:6104dbdb (UDP/6104)"  // UDP:6104
    "UDP:6105primaserver (UDP/6105)"  // UDP:6105
    "UDP:6106mpsserver (UDP/6106)"  // UDP:6106
    "UDP:6107etc-control (UDP/6107)"  // UDP:6107
    "UDP:6108sercomm-scadmin (UDP/6108)"  // UDP:6108
    "UDP:6109globecast-id (UDP/6109)"  // UDP:6109
    "UDP:611npmp-gui (UDP/611)"  // UDP:611
    "UDP:6110softcm (UDP/6110)"  // UDP:6110
    "UDP:6111spc (UDP/6111)"  // UDP:6111
    "UDP:6112dtspcd (UDP/6112)"  // UDP:6112
    "UDP:6118tipc (UDP/6118)"  // UDP:6118
    "UDP:612hmmp-ind (UDP/612)"  // UDP:612
    "UDP:6122bex-webadmin (UDP/6122)"  // UDP:6122
    "UDP:6123backup-express (UDP/6123)"  // UDP:6123
    "UDP:6124pnbs (UDP/6124)"  // UDP:6124
    "UDP:613hmmp-op (UDP/613)"  // UDP:613
    "UDP:6133nbt-wol (UDP/6133)"  // UDP:6133
    "UDP:614sshell (UDP/614)"  // UDP:614
    "UDP:6140pulsonixnls (UDP/6140)"  // UDP:6140
    "UDP:6141meta-corp (UDP/6141)"  // UDP:6141
    "UDP:6142aspentec-lm (UDP/6142)"  // UDP:6142
    "UDP:6143watershed-lm (UDP/6143)"  // UDP:6143
    "UDP:6144statsci1-lm (UDP/6144)"  // UDP:6144
    "UDP:6145statsci2-lm (UDP/6145)"  // UDP:6145
    "UDP:6146lonewolf-lm (UDP/6146)"  // UDP:6146
    "UDP:6147montage-lm (UDP/6147)"  // UDP:6147
    "UDP:6148ricardo-lm (UDP/6148)"  // UDP:6148
    "UDP:6149tal-pod (UDP/6149)"  // UDP:6149
    "UDP:615sco-inetmgr (UDP/615)"  // UDP:615
    "UDP:616sco-sysmgr (UDP/616)"  // UDP:616
    "UDP:6160ecmp-data (UDP/6160)"  // UDP:6160
    "UDP:6161patrol-ism (UDP/6161)"  // UDP:6161
    "UDP:6162patrol-coll (UDP/6162)"  // UDP:6162
    "UDP:6163pscribe (UDP/6163)"  // UDP:6163
    "UDP:617sco-dtmgr (UDP/617)"  // UDP:617
    "UDP:618dei-icda (UDP/618)"  // UDP:618
    "UDP:619compaq-evm (UDP/619)"  // UDP:619
    "UDP:62acas (UDP/62)"  // UDP:62
    "UDP:620sco-websrvrmgr (UDP/620)"  // UDP:620
    "UDP:6200lm-x (UDP/6200)"  // UDP:6200
    "UDP:6201thermo-calc (UDP/6201)"  // UDP:6201
    "UDP:6209qmtps (UDP/6209)"  // UDP:6209
    "UDP:621escp-ip (UDP/621)"  // UDP:621
    "UDP:622collaborator (UDP/622)"  // UDP:622
    "UDP:6222radmind (UDP/6222)"  // UDP:6222
    "UDP:623asf-rmcp (UDP/623)"  // UDP:623
    "UDP:624cryptoadmin (UDP/624)"  // UDP:624
    "UDP:6241jeol-nsddp-1 (UDP/6241)"  // UDP:6241
    "UDP:6242jeol-nsddp-2 (UDP/6242)"  // UDP:6242
    "UDP:6243jeol-nsddp-3 (UDP/6243)"  // UDP:6243
    "UDP:6244jeol-nsddp-4 (UDP/6244)"  // UDP:6244
    "UDP:625dec-dlm (UDP/625)"  // UDP:625
    "UDP:6251tl1-raw-ssl (UDP/6251)"  // UDP:6251
    "UDP:6252tl1-ssh (UDP/6252)"  // UDP:6252
    "UDP:6253crip (UDP/6253)"  // UDP:6253
    "UDP:626asia (UDP/626)"  // UDP:626
    "UDP:6268grid (UDP/6268)"  // UDP:6268
    "UDP:6269grid-alt (UDP/6269)"  // UDP:6269
    "UDP:627passgo-tivoli (UDP/627)"  // UDP:627
    "UDP:628qmqp (UDP/628)"  // UDP:628
    "UDP:6293com-amp3 (UDP/629)"  // UDP:629
    "UDP:63whoispp (UDP/63)"  // UDP:63
    "UDP:630rda (UDP/630)"  // UDP:630
    "UDP:6300bmc-grx (UDP/6300)"  // UDP:6300
    "UDP:6301bmc-ctd-ldap (UDP/6301)"  // UDP:6301
    "UDP:6306ufmp (UDP/6306)"  // UDP:6306
    "UDP:631ipp (UDP/631)"  // UDP:631
    "UDP:6315scup-disc (UDP/6315)"  // UDP:6315
    "UDP:6316abb-escp (UDP/6316)"  // UDP:6316
    "UDP:6317nav-data (UDP/6317)"  // UDP:6317
    "UDP:632bmpp (UDP/632)"  // UDP:632
    "UDP:6320repsvc (UDP/6320)"  // UDP:6320
    "UDP:6321emp-server1 (UDP/6321)"  // UDP:6321
    "UDP:6322emp-server2 (UDP/6322)"  // UDP:6322
    "UDP:6324hrd-ns-disc (UDP/6324)"  // UDP:6324
    "UDP:633servstat (UDP/633)"  // UDP:633
    "UDP:634ginad (UDP/634)"  // UDP:634
    "UDP:6343sflow (UDP/6343)"  // UDP:6343
    "UDP:6346gnutella-svc (UDP/6346)"  // UDP:6346
    "UDP:6347gnutella-rtr (UDP/6347)"  // UDP:6347
    "UDP:635rlzdbase (UDP/635)"  // UDP:635
    "UDP:6350adap (UDP/6350)"  // UDP:6350
    "UDP:6355pmcs (UDP/6355)"  // UDP:6355
    "UDP:636ldaps (UDP/636)"  // UDP:636
    "UDP:6360metaedit-mu (UDP/6360)"  // UDP:6360
    "UDP:6363ndn (UDP/6363)"  // UDP:6363
    "UDP:637lanserver (UDP/637)"  // UDP:637
    "UDP:6370metaedit-se (UDP/6370)"  // UDP:6370
    "UDP:638mcns-sec (UDP/638)"  // UDP:638
    "UDP:6382metatude-mds (UDP/6382)"  // UDP:6382
    "UDP:6389clariion-evr01 (UDP/6389)"  // UDP:6389
    "UDP:639msdp (UDP/639)"  // UDP:639
    "UDP:6390metaedit-ws (UDP/6390)"  // UDP:6390
    "UDP:64covia (UDP/64)"  // UDP:64
    "UDP:640entrust-sps (UDP/640)"  // UDP:640
    "UDP:641repcmd (UDP/641)"  // UDP:641
    "UDP:6417faxcomservice (UDP/6417)"  // UDP:6417
    "UDP:6419svdrp-disc (UDP/6419)"  // UDP:6419
    "UDP:642esro-emsdp (UDP/642)"  // UDP:642
    "UDP:6420nim-vdrshell (UDP/6420)"  // UDP:6420
    "UDP:6421nim-wan (UDP/6421)"  // UDP:6421
    "UDP:643sanity (UDP/643)"  // UDP:643
    "UDP:644dwr (UDP/644)"  // UDP:644
    "UDP:6443sun-sr-https (UDP/6443)"  // UDP:6443
    "UDP:6444sge-qmaster (UDP/6444)"  // UDP:6444
    "UDP:6445sge-execd (UDP/6445)"  // UDP:6445
    "UDP:6446mysql-proxy (UDP/6446)"  // UDP:6446
    "UDP:645pssc (UDP/645)"  // UDP:645
    "UDP:6455skip-cert-recv (UDP/6455)"  // UDP:6455
    "UDP:6456skip-cert-send (UDP/6456)"  // UDP:6456
    "UDP:646ldp (UDP/646)"  // UDP:646
    "UDP:6464ieee11073-20701 (UDP/6464)"  // UDP:6464
    "UDP:647dhcp-failover (UDP/647)"  // UDP:647
    "UDP:6471lvision-lm (UDP/6471)"  // UDP:6471
    "UDP:648rrp (UDP/648)"  // UDP:648
    "UDP:6480sun-sr-http (UDP/6480)"  // UDP:6480
    "UDP:6481servicetags (UDP/6481)"  // UDP:6481
    "UDP:6482ldoms-mgmt (UDP/6482)"  // UDP:6482
    "UDP:6483sunvts-rmi (UDP/6483)"  // UDP:6483
    "UDP:6484sun-sr-jms (UDP/6484)"  // UDP:6484
    "UDP:6485sun-sr-iiop (UDP/6485)"  // UDP:6485
    "UDP:6486sun-sr-iiops (UDP/6486)"  // UDP:6486
    "UDP:6487sun-sr-iiop-aut (UDP/6487)"  // UDP:6487
    "UDP:6488sun-sr-jmx (UDP/6488)"  // UDP:6488
    "UDP:6489sun-sr-admin (UDP/6489)"  // UDP:6489
    "UDP:649cadview-3d (UDP/649)"  // UDP:649
    "UDP:65tacacs-ds (UDP/65)"  // UDP:65
    "UDP:650obex (UDP/650)"  // UDP:650
    "UDP:6500boks (UDP/6500)"  // UDP:6500
    "UDP:6501boks-servc (UDP/6501)"  // UDP:6501
    "UDP:6502boks-servm (UDP/6502)"  // UDP:6502
    "UDP:6503boks-clntd (UDP/6503)"  // UDP:6503
    "UDP:6505badm-priv (UDP/6505)"  // UDP:6505
    "UDP:6506badm-pub (UDP/6506)"  // UDP:6506
    "UDP:6507bdir-priv (UDP/6507)"  // UDP:6507
    "UDP:6508bdir-pub (UDP/6508)"  // UDP:6508
    "UDP:6509mgcs-mfp-port (UDP/6509)"  // UDP:6509
    "UDP:651ieee-mms (UDP/651)"  // UDP:651
    "UDP:6510mcer-port (UDP/6510)"  // UDP:6510
    "UDP:6511dccp-udp (UDP/6511)"  // UDP:6511
    "UDP:6514syslog-tls (UDP/6514)"  // UDP:6514
    "UDP:6515elipse-rec (UDP/6515)"  // UDP:6515
    "UDP:652hello-port (UDP/652)"  // UDP:652
    "UDP:653repscmd (UDP/653)"  // UDP:653
    "UDP:654aodv (UDP/654)"  // UDP:654
    "UDP:6543lds-distrib (UDP/6543)"  // UDP:6543
    "UDP:6544lds-dump (UDP/6544)"  // UDP:6544
    "UDP:6547apc-6547 (UDP/6547)"  // UDP:6547
    "UDP:6548apc-6548 (UDP/6548)"  // UDP:6548
    "UDP:6549apc-6549 (UDP/6549)"  // UDP:6549
    "UDP:655tinc (UDP/655)"  // UDP:655
    "UDP:6550fg-sysupdate (UDP/6550)"  // UDP:6550
    "UDP:6551sum (UDP/6551)"  // UDP:6551
    "UDP:6558xdsxdm (UDP/6558)"  // UDP:6558
    "UDP:656spmp (UDP/656)"  // UDP:656
    "UDP:6566sane-port (UDP/6566)"  // UDP:6566
    "UDP:6568rp-reputation (UDP/6568)"  // UDP:6568
    "UDP:657rmc (UDP/657)"  // UDP:657
    "UDP:6579affiliate (UDP/6579)"  // UDP:6579
    "UDP:658tenfold (UDP/658)"  // UDP:658
    "UDP:6580parsec-master (UDP/6580)"  // UDP:6580
    "UDP:6581parsec-peer (UDP/6581)"  // UDP:6581
    "UDP:6582parsec-game (UDP/6582)"  // UDP:6582
    "UDP:6583joajewelsuite (UDP/6583)"  // UDP:6583
    "UDP:66sql-net (UDP/66)"  // UDP:66
    "UDP:660mac-srvr-admin (UDP/660)"  // UDP:660
    "UDP:661hap (UDP/661)"  // UDP:661
    "UDP:6610bencher (UDP/6610)"  // UDP:6610
    "UDP:6619odette-ftps (UDP/6619)"  // UDP:6619
    "UDP:662pftp (UDP/662)"  // UDP:662
    "UDP:6620kftp-data (UDP/6620)"  // UDP:6620
    "UDP:6621kftp (UDP/6621)"  // UDP:6621
    "UDP:6622mcftp (UDP/6622)"  // UDP:6622
    "UDP:6623ktelnet (UDP/6623)"  // UDP:6623
    "UDP:6626wago-service (UDP/6626)"  // UDP:6626
    "UDP:6627nexgen (UDP/6627)"  // UDP:6627
    "UDP:6628afesc-mc (UDP/6628)"  // UDP:6628
    "UDP:6629nexgen-aux (UDP/6629)"  // UDP:6629
    "UDP:663purenoise (UDP/663)"  // UDP:663
    "UDP:6633cisco-vpath-tun (UDP/6633)"  // UDP:6633
    "UDP:6634mpls-pm (UDP/6634)"  // UDP:6634
    "UDP:6635mpls-udp (UDP/6635)"  // UDP:6635
    "UDP:6636mpls-udp-dtls (UDP/6636)"  // UDP:6636
    "UDP:664asf-secure-rmcp (UDP/664)"  // UDP:664
    "UDP:665sun-dr (UDP/665)"  // UDP:665
    "UDP:6653openflow (UDP/6653)"  // UDP:6653
    "UDP:6657palcom-disc (UDP/6657)"  // UDP:6657
    "UDP:666doom (UDP/666)"  // UDP:666
    "UDP:667disclose (UDP/667)"  // UDP:667
    "UDP:6670vocaltec-gold (UDP/6670)"  // UDP:6670
    "UDP:6671p4p-portal (UDP/6671)"  // UDP:6671
    "UDP:6672vision-server (UDP/6672)"  // UDP:6672
    "UDP:6673vision-elmd (UDP/6673)"  // UDP:6673
    "UDP:6678vfbp-disc (UDP/6678)"  // UDP:6678
    "UDP:6679osaut (UDP/6679)"  // UDP:6679
    "UDP:668mecomm (UDP/668)"  // UDP:668
    "UDP:6689tsa (UDP/6689)"  // UDP:6689
    "UDP:669meregister (UDP/669)"  // UDP:669
    "UDP:6696babel (UDP/6696)"  // UDP:6696
    "UDP:6699babel-dtls (UDP/6699)"  // UDP:6699
    "UDP:67bootps (UDP/67)"  // UDP:67
    "UDP:670vacdsm-sws (UDP/670)"  // UDP:670
    "UDP:6701kti-icad-srvr (UDP/6701)"  // UDP:6701
    "UDP:6702e-design-net (UDP/6702)"  // UDP:6702
    "UDP:6703e-design-web (UDP/6703)"  // UDP:6703
    "UDP:671vacdsm-app (UDP/671)"  // UDP:671
    "UDP:6714ibprotocol (UDP/6714)"  // UDP:6714
    "UDP:6715fibotrader-com (UDP/6715)"  // UDP:6715
    "UDP:672vpps-qua (UDP/672)"  // UDP:672
    "UDP:673cimplex (UDP/673)"  // UDP:673
    "UDP:674acap (UDP/674)"  // UDP:674
    "UDP:675dctp (UDP/675)"  // UDP:675
    "UDP:676vpps-via (UDP/676)"  // UDP:676
    "UDP:6767bmc-perf-agent (UDP/6767)"  // UDP:6767
    "UDP:6768bmc-perf-mgrd (UDP/6768)"  // UDP:6768
    "UDP:6769adi-gxp-srvprt (UDP/6769)"  // UDP:6769
    "UDP:677vpp (UDP/677)"  // UDP:677
    "UDP:6770plysrv-http (UDP/6770)"  // UDP:6770
    "UDP:6771plysrv-https (UDP/6771)"  // UDP:6771
    "UDP:678ggf-ncp (UDP/678)"  // UDP:678
    "UDP:6784bfd-lag (UDP/6784)"  // UDP:6784
    "UDP:6785dgpf-exchg (UDP/6785)"  // UDP:6785
    "UDP:6786smc-jmx (UDP/6786)"  // UDP:6786
    "UDP:6787smc-admin (UDP/6787)"  // UDP:6787
    "UDP:6788smc-http (UDP/6788)"  // UDP:6788
    "UDP:679mrm (UDP/679)"  // UDP:679
    "UDP:6790hnmp (UDP/6790)"  // UDP:6790
    "UDP:6791hnm (UDP/6791)"  // UDP:6791
    "UDP:68bootpc (UDP/68)"  // UDP:68
    "UDP:680entrust-aaas (UDP/680)"  // UDP:680
    "UDP:6801acnet (UDP/6801)"  // UDP:6801
    "UDP:681entrust-aams (UDP/681)"  // UDP:681
    "UDP:682xfr (UDP/682)"  // UDP:682
    "UDP:683corba-iiop (UDP/683)"  // UDP:683
    "UDP:6831ambit-lm (UDP/6831)"  // UDP:6831
    "UDP:684corba-iiop-ssl (UDP/684)"  // UDP:684
    "UDP:6841netmo-default (UDP/6841)"  // UDP:6841
    "UDP:6842netmo-http (UDP/6842)"  // UDP:6842
    "UDP:685mdc-portmapper (UDP/685)"  // UDP:685
    "UDP:6850iccrushmore (UDP/6850)"  // UDP:6850
    "UDP:686hcp-wismar (UDP/686)"  // UDP:686
    "UDP:6868acctopus-st (UDP/6868)"  // UDP:6868
    "UDP:687asipregistry (UDP/687)"  // UDP:687
    "UDP:688realm-rusd (UDP/688)"  // UDP:688
    "UDP:6888muse (UDP/6888)"  // UDP:6888
    "UDP:689nmap (UDP/689)"  // UDP:689
    "UDP:69tftp (UDP/69)"  // UDP:69
    "UDP:690vatp (UDP/690)"  // UDP:690
    "UDP:691msexch-routing (UDP/691)"  // UDP:691
    "UDP:692hyperwave-isp (UDP/692)"  // UDP:692
    "UDP:6924split-ping (UDP/6924)"  // UDP:6924
    "UDP:693connendp (UDP/693)"  // UDP:693
    "UDP:6935ethoscan (UDP/6935)"  // UDP:6935
    "UDP:6936xsmsvc (UDP/6936)"  // UDP:6936
    "UDP:694ha-cluster (UDP/694)"  // UDP:694
    "UDP:6946bioserver (UDP/6946)"  // UDP:6946
    "UDP:695ieee-mms-ssl (UDP/695)"  // UDP:695
    "UDP:6951otlp (UDP/6951)"  // UDP:6951
    "UDP:696rushd (UDP/696)"  // UDP:696
    "UDP:6961jmact3 (UDP/6961)"  // UDP:6961
    "UDP:6962jmevt2 (UDP/6962)"  // UDP:6962
    "UDP:6963swismgr1 (UDP/6963)"  // UDP:6963
    "UDP:6964swismgr2 (UDP/6964)"  // UDP:6964
    "UDP:6965swistrap (UDP/6965)"  // UDP:6965
    "UDP:6966swispol (UDP/6966)"  // UDP:6966
    "UDP:6969acmsoda (UDP/6969)"  // UDP:6969
    "UDP:697uuidgen (UDP/697)"  // UDP:697
    "UDP:698olsr (UDP/698)"  // UDP:698
    "UDP:6980qolyester (UDP/6980)"  // UDP:6980
    "UDP:699accessnetwork (UDP/699)"  // UDP:699
    "UDP:6997mobilitysrv (UDP/6997)"  // UDP:6997
    "UDP:6998iatp-highpri (UDP/6998)"  // UDP:6998
    "UDP:6999iatp-normalpri (UDP/6999)"  // UDP:6999
    "UDP:7echo (UDP/7)"  // UDP:7
    "UDP:70gopher (UDP/70)"  // UDP:70
    "UDP:700epp (UDP/700)"  // UDP:700
    "UDP:7000afs3-fileserver (UDP/7000)"  // UDP:7000
    "UDP:7001afs3-callback (UDP/7001)"  // UDP:7001
    "UDP:7002afs3-prserver (UDP/7002)"  // UDP:7002
    "UDP:7003afs3-vlserver (UDP/7003)"  // UDP:7003
    "UDP:7004afs3-kaserver (UDP/7004)"  // UDP:7004
    "UDP:7005afs3-volser (UDP/7005)"  // UDP:7005
    "UDP:7006afs3-errors (UDP/7006)"  // UDP:7006
    "UDP:7007afs3-bos (UDP/7007)"  // UDP:7007
    "UDP:7008afs3-update (UDP/7008)"  // UDP:7008
    "UDP:7009afs3-rmtsys (UDP/7009)"  // UDP:7009
    "UDP:701lmp (UDP/701)"  // UDP:701
    "UDP:7010ups-onlinet (UDP/7010)"  // UDP:7010
    "UDP:7011talon-disc (UDP/7011)"  // UDP:7011
    "UDP:7012talon-engine (UDP/7012)"  // UDP:7012
    "UDP:7013microtalon-dis (UDP/7013)"  // UDP:7013
    "UDP:7014microtalon-com (UDP/7014)"  // UDP:7014
    "UDP:7015talon-webserver (UDP/7015)"  // UDP:7015
    "UDP:7016spg (UDP/7016)"  // UDP:7016
    "UDP:7017grasp (UDP/7017)"  // UDP:7017
    "UDP:7019doceri-view (UDP/7019)"  // UDP:7019
    "UDP:702iris-beep (UDP/702)"  // UDP:702
    "UDP:7020dpserve (UDP/7020)"  // UDP:7020
    "UDP:7021dpserveadmin (UDP/7021)"  // UDP:7021
    "UDP:7022ctdp (UDP/7022)"  // UDP:7022
    "UDP:7023ct2nmcs (UDP/7023)"  // UDP:7023
    "UDP:7024vmsvc (UDP/7024)"  // UDP:7024
    "UDP:7025vmsvc-2 (UDP/7025)"  // UDP:7025
    "UDP:7030op-probe (UDP/7030)"  // UDP:7030
    "UDP:704elcsd (UDP/704)"  // UDP:704
    "UDP:7040quest-disc (UDP/7040)"  // UDP:7040
    "UDP:705agentx (UDP/705)"  // UDP:705
    "UDP:706silc (UDP/706)"  // UDP:706
    "UDP:707borland-dsj (UDP/707)"  // UDP:707
    "UDP:7070arcp (UDP/7070)"  // UDP:7070
    "UDP:7071iwg1 (UDP/7071)"  // UDP:7071
    "UDP:7072iba-cfg-disc (UDP/7072)"  // UDP:7072
    "UDP:7080empowerid (UDP/7080)"  // UDP:7080
    "UDP:7088zixi-transport (UDP/7088)"  // UDP:7088
    "UDP:709entrust-kmsh (UDP/709)"  // UDP:709
    "UDP:7095jdp-disc (UDP/7095)"  // UDP:7095
    "UDP:7099lazy-ptop (UDP/7099)"  // UDP:7099
    "UDP:71netrjs-1 (UDP/71)"  // UDP:71
    "UDP:710entrust-ash (UDP/710)"  // UDP:710
    "UDP:7100font-service (UDP/7100)"  // UDP:7100
    "UDP:7101elcn (UDP/7101)"  // UDP:7101
    "UDP:7107aes-x170 (UDP/7107)"  // UDP:7107
    "UDP:711cisco-tdp (UDP/711)"  // UDP:711
    "UDP:712tbrpf (UDP/712)"  // UDP:712
    "UDP:7121virprot-lm (UDP/7121)"  // UDP:7121
    "UDP:7123snif (UDP/7123)"  // UDP:7123
    "UDP:7128scenidm (UDP/7128)"  // UDP:7128
    "UDP:7129scenccs (UDP/7129)"  // UDP:7129
    "UDP:713iris-xpc (UDP/713)"  // UDP:713
    "UDP:714iris-xpcs (UDP/714)"  // UDP:714
    "UDP:715iris-lwz (UDP/715)"  // UDP:715
    "UDP:716pana (UDP/716)"  // UDP:716
    "UDP:7161cabsm-comm (UDP/7161)"  // UDP:7161
    "UDP:7162caistoragemgr (UDP/7162)"  // UDP:7162
    "UDP:7163cacsambroker (UDP/7163)"  // UDP:7163
    "UDP:7164fsr (UDP/7164)"  // UDP:7164
    "UDP:7165doc-server (UDP/7165)"  // UDP:7165
    "UDP:7166aruba-server (UDP/7166)"  // UDP:7166
    "UDP:7169ccag-pib (UDP/7169)"  // UDP:7169
    "UDP:7170nsrp (UDP/7170)"  // UDP:7170
    "UDP:7171drm-production (UDP/7171)"  // UDP:7171
    "UDP:7174clutild (UDP/7174)"  // UDP:7174
    "UDP:7181janus-disc (UDP/7181)"  // UDP:7181
    "UDP:72netrjs-2 (UDP/72)"  // UDP:72
    "UDP:7200fodms (UDP/7200)"  // UDP:7200
    "UDP:7201dlip (UDP/7201)"  // UDP:7201
    "UDP:7227ramp (UDP/7227)"  // UDP:7227
    "UDP:7235aspcoordination (UDP/7235)"  // UDP:7235
    "UDP:7244frc-hicp-disc (UDP/7244)"  // UDP:7244
    "UDP:7262cnap (UDP/7262)"  // UDP:7262
    "UDP:7272watchme-7272 (UDP/7272)"  // UDP:7272
    "UDP:7273oma-rlp (UDP/7273)"  // UDP:7273
    "UDP:7274oma-rlp-s (UDP/7274)"  // UDP:7274
    "UDP:7275oma-ulp (UDP/7275)"  // UDP:7275
    "UDP:7276oma-ilp (UDP/7276)"  // UDP:7276
    "UDP:7277oma-ilp-s (UDP/7277)"  // UDP:7277
    "UDP:7278oma-dcdocbs (UDP/7278)"  // UDP:7278
    "UDP:7279ctxlic (UDP/7279)"  // UDP:7279
    "UDP:7280itactionserver1 (UDP/7280)"  // UDP:7280
    "UDP:7281itactionserver2 (UDP/7281)"  // UDP:7281
    "UDP:7282mzca-alert (UDP/7282)"  // UDP:7282
    "UDP:729netviewdm1 (UDP/729)"  // UDP:729
    "UDP:73netrjs-3 (UDP/73)"  // UDP:73
    "UDP:730netviewdm2 (UDP/730)"  // UDP:730
    "UDP:731netviewdm3 (UDP/731)"  // UDP:731
    "UDP:7365lcm-server (UDP/7365)"  // UDP:7365
    "UDP:7391mindfilesys (UDP/7391)"  // UDP:7391
    "UDP:7392mrssrendezvous (UDP/7392)"  // UDP:7392
    "UDP:7393nfoldman (UDP/7393)"  // UDP:7393
    "UDP:7394fse (UDP/7394)"  // UDP:7394
    "UDP:7395winqedit (UDP/7395)"  // UDP:7395
    "UDP:7397hexarc (UDP/7397)"  // UDP:7397
    "UDP:74netrjs-4 (UDP/74)"  // UDP:74
    "UDP:7400rtps-discovery (UDP/7400)"  // UDP:7400
    "UDP:7401rtps-dd-ut (UDP/7401)"  // UDP:7401
    "UDP:7402rtps-dd-mt (UDP/7402)"  // UDP:7402
    "UDP:741netgw (UDP/741)"  // UDP:741
    "UDP:7410ionixnetmon (UDP/7410)"  // UDP:7410
    "UDP:7411daqstream (UDP/7411)"  // UDP:7411
    "UDP:742netrcs (UDP/742)"  // UDP:742
    "UDP:7420ipluminary (UDP/7420)"  // UDP:7420
    "UDP:7421mtportmon (UDP/7421)"  // UDP:7421
    "UDP:7426pmdmgr (UDP/7426)"  // UDP:7426
    "UDP:7427oveadmgr (UDP/7427)"  // UDP:7427
    "UDP:7428ovladmgr (UDP/7428)"  // UDP:7428
    "UDP:7429opi-sock (UDP/7429)"  // UDP:7429
    "UDP:7430xmpv7 (UDP/7430)"  // UDP:7430
    "UDP:7431pmd (UDP/7431)"  // UDP:7431
    "UDP:7437faximum (UDP/7437)"  // UDP:7437
    "UDP:744flexlm (UDP/744)"  // UDP:744
    "UDP:7443oracleas-https (UDP/7443)"  // UDP:7443
    "UDP:747fujitsu-dev (UDP/747)"  // UDP:747
    "UDP:7473rise (UDP/7473)"  // UDP:7473
    "UDP:748ris-cm (UDP/748)"  // UDP:748
    "UDP:749kerberos-adm (UDP/749)"  // UDP:749
    "UDP:7491telops-lmd (UDP/7491)"  // UDP:7491
    "UDP:750kerberos-iv (UDP/750)"  // UDP:750
    "UDP:7500silhouette (UDP/7500)"  // UDP:7500
    "UDP:7501ovbus (UDP/7501)"  // UDP:7501
    "UDP:751pump (UDP/751)"  // UDP:751
    "UDP:7510ovhpas (UDP/7510)"  // UDP:7510
    "UDP:7511pafec-lm (UDP/7511)"  // UDP:7511
    "UDP:752qrh (UDP/752)"  // UDP:752
    "UDP:753rrh (UDP/753)"  // UDP:753
    "UDP:754tell (UDP/754)"  // UDP:754
    "UDP:7542saratoga (UDP/7542)"  // UDP:7542
    "UDP:7543atul (UDP/7543)"  // UDP:7543
    "UDP:7544nta-ds (UDP/7544)"  // UDP:7544
    "UDP:7545nta-us (UDP/7545)"  // UDP:7545
    "UDP:7546cfs (UDP/7546)"  // UDP:7546
    "UDP:7547cwmp (UDP/7547)"  // UDP:7547
    "UDP:7548tidp (UDP/7548)"  // UDP:7548
    "UDP:7549nls-tl (UDP/7549)"  // UDP:7549
    "UDP:7550cloudsignaling (UDP/7550)"  // UDP:7550
    "UDP:7560sncp (UDP/7560)"  // UDP:7560
    "UDP:7566vsi-omega (UDP/7566)"  // UDP:7566
    "UDP:7570aries-kfinder (UDP/7570)"  // UDP:7570
    "UDP:7574coherence-disc (UDP/7574)"  // UDP:7574
    "UDP:758nlogin (UDP/758)"  // UDP:758
    "UDP:7588sun-lm (UDP/7588)"  // UDP:7588
    "UDP:759con (UDP/759)"  // UDP:759
    "UDP:76deos (UDP/76)"  // UDP:76
    "UDP:760ns (UDP/760)"  // UDP:760
    "UDP:7606mipi-debug (UDP/7606)"  // UDP:7606
    "UDP:761rxe (UDP/761)"  // UDP:761
    "UDP:762quotad (UDP/762)"  // UDP:762
    "UDP:7624indi (UDP/7624)"  // UDP:7624
    "UDP:7627soap-http (UDP/7627)"  // UDP:7627
    "UDP:7628zen-pawn (UDP/7628)"  // UDP:7628
    "UDP:7629xdas (UDP/7629)"  // UDP:7629
    "UDP:763cycleserv (UDP/763)"  // UDP:763
    "UDP:7633pmdfmgt (UDP/7633)"  // UDP:7633
    "UDP:764omserv (UDP/764)"  // UDP:764
    "UDP:7648cuseeme (UDP/7648)"  // UDP:7648
    "UDP:765webster (UDP/765)"  // UDP:765
    "UDP:7663rome (UDP/7663)"  // UDP:7663
    "UDP:767phonebook (UDP/767)"  // UDP:767
    "UDP:7674imqtunnels (UDP/7674)"  // UDP:7674
    "UDP:7675imqtunnel (UDP/7675)"  // UDP:7675
    "UDP:7676imqbrokerd (UDP/7676)"  // UDP:7676
    "UDP:7677sun-user-https (UDP/7677)"  // UDP:7677
    "UDP:7680ms-do (UDP/7680)"  // UDP:7680
    "UDP:7689collaber (UDP/7689)"  // UDP:7689
    "UDP:769vid (UDP/769)"  // UDP:769
    "UDP:7697klio (UDP/7697)"  // UDP:7697
    "UDP:770cadlock (UDP/770)"  // UDP:770
    "UDP:7707sync-em7 (UDP/7707)"  // UDP:7707
    "UDP:7708scinet (UDP/7708)"  // UDP:7708
    "UDP:771rtip (UDP/771)"  // UDP:771
    "UDP:772cycleserv2 (UDP/772)"  // UDP:772
    "UDP:7720medimageportal (UDP/7720)"  // UDP:7720
    "UDP:7724nsdeepfreezectl (UDP/7724)"  // UDP:7724
    "UDP:7725nitrogen (UDP/7725)"  // UDP:7725
    "UDP:7726freezexservice (UDP/7726)"  // UDP:7726
    "UDP:7727trident-data (UDP/7727)"  // UDP:7727
    "UDP:7728osvr (UDP/7728)"  // UDP:7728
    "UDP:773notify (UDP/773)"  // UDP:773
    "UDP:7734smip (UDP/7734)"  // UDP:7734
    "UDP:7738aiagent (UDP/7738)"  // UDP:7738
    "UDP:774acmaint-dbd (UDP/774)"  // UDP:774
    "UDP:7741scriptview (UDP/7741)"  // UDP:7741
    "UDP:7743sstp-1 (UDP/7743)"  // UDP:7743
    "UDP:7744raqmon-pdu (UDP/7744)"  // UDP:7744
    "UDP:7747prgp (UDP/7747)"  // UDP:7747
    "UDP:775acmaint-transd (UDP/775)"  // UDP:775
    "UDP:776wpages (UDP/776)"  // UDP:776
    "UDP:777multiling-http (UDP/777)"  // UDP:777
    "UDP:7777cbt (UDP/7777)"  // UDP:7777
    "UDP:7778interwise (UDP/7778)"  // UDP:7778
    "UDP:7779vstat (UDP/7779)"  // UDP:7779
    "UDP:7781accu-lmgr (UDP/7781)"  // UDP:7781
    "UDP:7784s-bfd (UDP/7784)"  // UDP:7784
    "UDP:7786minivend (UDP/7786)"  // UDP:7786
    "UDP:7787popup-reminders (UDP/7787)"  // UDP:7787
    "UDP:7789office-tools (UDP/7789)"  // UDP:7789
    "UDP:7794q3ade (UDP/7794)"  // UDP:7794
    "UDP:7797pnet-conn (UDP/7797)"  // UDP:7797
    "UDP:7798pnet-enc (UDP/7798)"  // UDP:7798
    "UDP:7799altbsdp (UDP/7799)"  // UDP:7799
    "UDP:78vettcp (UDP/78)"  // UDP:78
    "UDP:780wpgs (UDP/780)"  // UDP:780
    "UDP:7800asr (UDP/7800)"  // UDP:7800
    "UDP:7801ssp-client (UDP/7801)"  // UDP:7801
    "UDP:7802vns-tp (UDP/7802)"  // UDP:7802
    "UDP:7810rbt-wanopt (UDP/7810)"  // UDP:7810
    "UDP:7845apc-7845 (UDP/7845)"  // UDP:7845
    "UDP:7846apc-7846 (UDP/7846)"  // UDP:7846
    "UDP:7872mipv6tls (UDP/7872)"  // UDP:7872
    "UDP:7880pss (UDP/7880)"  // UDP:7880
    "UDP:7887ubroker (UDP/7887)"  // UDP:7887
    "UDP:79finger (UDP/79)"  // UDP:79
    "UDP:7900mevent (UDP/7900)"  // UDP:7900
    "UDP:7901tnos-sp (UDP/7901)"  // UDP:7901
    "UDP:7902tnos-dp (UDP/7902)"  // UDP:7902
    "UDP:7903tnos-dps (UDP/7903)"  // UDP:7903
    "UDP:7913qo-secure (UDP/7913)"  // UDP:7913
    "UDP:7932t2-drm (UDP/7932)"  // UDP:7932
    "UDP:7933t2-brm (UDP/7933)"  // UDP:7933
    "UDP:7962generalsync (UDP/7962)"  // UDP:7962
    "UDP:7967supercell (UDP/7967)"  // UDP:7967
    "UDP:7979micromuse-ncps (UDP/7979)"  // UDP:7979
    "UDP:7980quest-vista (UDP/7980)"  // UDP:7980
    "UDP:7982sossd-disc (UDP/7982)"  // UDP:7982
    "UDP:7998usicontentpush (UDP/7998)"  // UDP:7998
    "UDP:7999irdmi2 (UDP/7999)"  // UDP:7999
    "UDP:80http (UDP/80)"  // UDP:80
    "UDP:800mdbs-daemon (UDP/800)"  // UDP:800
    "UDP:8000irdmi (UDP/8000)"  // UDP:8000
    "UDP:8001vcom-tunnel (UDP/8001)"  // UDP:8001
    "UDP:8002teradataordbms (UDP/8002)"  // UDP:8002
    "UDP:8003mcreport (UDP/8003)"  // UDP:8003
    "UDP:8005mxi (UDP/8005)"  // UDP:8005
    "UDP:8006wpl-disc (UDP/8006)"  // UDP:8006
    "UDP:8007warppipe (UDP/8007)"  // UDP:8007
    "UDP:8008http-alt (UDP/8008)"  // UDP:8008
    "UDP:801device (UDP/801)"  // UDP:801
    "UDP:8017cisco-cloudsec (UDP/8017)"  // UDP:8017
    "UDP:8019qbdb (UDP/8019)"  // UDP:8019
    "UDP:802mbap-s (UDP/802)"  // UDP:802
    "UDP:8020intu-ec-svcdisc (UDP/8020)"  // UDP:8020
    "UDP:8021intu-ec-client (UDP/8021)"  // UDP:8021
    "UDP:8022oa-system (UDP/8022)"  // UDP:8022
    "UDP:8023arca-api (UDP/8023)"  // UDP:8023
    "UDP:8025ca-audit-da (UDP/8025)"  // UDP:8025
    "UDP:8026ca-audit-ds (UDP/8026)"  // UDP:8026
    "UDP:8027papachi-p2p-srv (UDP/8027)"  // UDP:8027
    "UDP:8032pro-ed (UDP/8032)"  // UDP:8032
    "UDP:8033mindprint (UDP/8033)"  // UDP:8033
    "UDP:8034vantronix-mgmt (UDP/8034)"  // UDP:8034
    "UDP:8040ampify (UDP/8040)"  // UDP:8040
    "UDP:8041enguity-xccetp (UDP/8041)"  // UDP:8041
    "UDP:8052senomix01 (UDP/8052)"  // UDP:8052
    "UDP:8053senomix02 (UDP/8053)"  // UDP:8053
    "UDP:8054senomix03 (UDP/8054)"  // UDP:8054
    "UDP:8055senomix04 (UDP/8055)"  // UDP:8055
    "UDP:8056senomix05 (UDP/8056)"  // UDP:8056
    "UDP:8057senomix06 (UDP/8057)"  // UDP:8057
    "UDP:8058senomix07 (UDP/8058)"  // UDP:8058
    "UDP:8059senomix08 (UDP/8059)"  // UDP:8059
    "UDP:8060aero (UDP/8060)"  // UDP:8060
    "UDP:8074gadugadu (UDP/8074)"  // UDP:8074
    "UDP:8080http-alt (UDP/8080)"  // UDP:8080
    "UDP:8081sunproxyadmin (UDP/8081)"  // UDP:8081
    "UDP:8082us-cli (UDP/8082)"  // UDP:8082
    "UDP:8083us-srv (UDP/8083)"  // UDP:8083
    "UDP:8086d-s-n (UDP/8086)"  // UDP:8086
    "UDP:8087simplifymedia (UDP/8087)"  // UDP:8087
    "UDP:8088radan-http (UDP/8088)"  // UDP:8088
    "UDP:8097sac (UDP/8097)"  // UDP:8097
    "UDP:81http-alt (UDP/81)"  // UDP:81
    "UDP:810fcp-udp (UDP/810)"  // UDP:810
    "UDP:8100xprint-server (UDP/8100)"  // UDP:8100
    "UDP:8111skynetflow (UDP/8111)"  // UDP:8111
    "UDP:8115mtl8000-matrix (UDP/8115)"  // UDP:8115
    "UDP:8116cp-cluster (UDP/8116)"  // UDP:8116
    "UDP:8118privoxy (UDP/8118)"  // UDP:8118
    "UDP:8121apollo-data (UDP/8121)"  // UDP:8121
    "UDP:8122apollo-admin (UDP/8122)"  // UDP:8122
    "UDP:8128paycash-online (UDP/8128)"  // UDP:8128
    "UDP:8129paycash-wbp (UDP/8129)"  // UDP:8129
    "UDP:8130indigo-vrmi (UDP/8130)"  // UDP:8130
    "UDP:8131indigo-vbcp (UDP/8131)"  // UDP:8131
    "UDP:8132dbabble (UDP/8132)"  // UDP:8132
    "UDP:8148isdd (UDP/8148)"  // UDP:8148
    "UDP:8149eor-game (UDP/8149)"  // UDP:8149
    "UDP:8160patrol (UDP/8160)"  // UDP:8160
    "UDP:8161patrol-snmp (UDP/8161)"  // UDP:8161
    "UDP:8182vmware-fdm (UDP/8182)"  // UDP:8182
    "UDP:8184itach (UDP/8184)"  // UDP:8184
    "UDP:8192spytechphone (UDP/8192)"  // UDP:8192
    "UDP:8194blp1 (UDP/8194)"  // UDP:8194
    "UDP:8195blp2 (UDP/8195)"  // UDP:8195
    "UDP:8199vvr-data (UDP/8199)"  // UDP:8199
    "UDP:82xfer (UDP/82)"  // UDP:82
    "UDP:8200trivnet1 (UDP/8200)"  // UDP:8200
    "UDP:8201trivnet2 (UDP/8201)"  // UDP:8201
    "UDP:8202aesop (UDP/8202)"  // UDP:8202
    "UDP:8204lm-perfworks (UDP/8204)"  // UDP:8204
    "UDP:8205lm-instmgr (UDP/8205)"  // UDP:8205
    "UDP:8206lm-dta (UDP/8206)"  // UDP:8206
    "UDP:8207lm-sserver (UDP/8207)"  // UDP:8207
    "UDP:8208lm-webwatcher (UDP/8208)"  // UDP:8208
    "UDP:8211aruba-papi (UDP/8211)"  // UDP:8211
    "UDP:8230rexecj (UDP/8230)"  // UDP:8230
    "UDP:8231hncp-udp-port (UDP/8231)"  // UDP:8231
    "UDP:8232hncp-dtls-port (UDP/8232)"  // UDP:8232
    "UDP:8243synapse-nhttps (UDP/8243)"  // UDP:8243
    "UDP:8266espeasy-p2p (UDP/8266)"  // UDP:8266
    "UDP:8276ms-mcc (UDP/8276)"  // UDP:8276
    "UDP:828itm-mcell-s (UDP/828)"  // UDP:828
    "UDP:8280synapse-nhttp (UDP/8280)"  // UDP:8280
    "UDP:8282libelle-disc (UDP/8282)"  // UDP:8282
    "UDP:829pkix-3-ca-ra (UDP/829)"  // UDP:829
    "UDP:8292blp3 (UDP/8292)"  // UDP:8292
    "UDP:8294blp4 (UDP/8294)"  // UDP:8294
    "UDP:83mit-ml-dev (UDP/83)"  // UDP:83
    "UDP:830netconf-ssh (UDP/830)"  // UDP:830
    "UDP:8300tmi (UDP/8300)"  // UDP:8300
    "UDP:8301amberon (UDP/8301)"  // UDP:8301
    "UDP:831netconf-beep (UDP/831)"  // UDP:831
    "UDP:832netconfsoaphttp (UDP/832)"  // UDP:832
    "UDP:8320tnp-discover (UDP/8320)"  // UDP:8320
    "UDP:8321tnp (UDP/8321)"  // UDP:8321
    "UDP:8322garmin-marine (UDP/8322)"  // UDP:8322
    "UDP:833netconfsoapbeep (UDP/833)"  // UDP:833
    "UDP:8351server-find (UDP/8351)"  // UDP:8351
    "UDP:8376cruise-enum (UDP/8376)"  // UDP:8376
    "UDP:8377cruise-swroute (UDP/8377)"  // UDP:8377
    "UDP:8378cruise-config (UDP/8378)"  // UDP:8378
    "UDP:8379cruise-diags (UDP/8379)"  // UDP:8379
    "UDP:8380cruise-update (UDP/8380)"  // UDP:8380
    "UDP:8383m2mservices (UDP/8383)"  // UDP:8383
    "UDP:8384marathontp (UDP/8384)"  // UDP:8384
    "UDP:84ctf (UDP/84)"  // UDP:84
    "UDP:8400cvd (UDP/8400)"  // UDP:8400
    "UDP:8401sabarsd (UDP/8401)"  // UDP:8401
    "UDP:8402abarsd (UDP/8402)"  // UDP:8402
    "UDP:8403admind (UDP/8403)"  // UDP:8403
    "UDP:8416espeech (UDP/8416)"  // UDP:8416
    "UDP:8417espeech-rtp (UDP/8417)"  // UDP:8417
    "UDP:8433aws-as2 (UDP/8433)"  // UDP:8433
    "UDP:8442cybro-a-bus (UDP/8442)"  // UDP:8442
    "UDP:8443pcsync-https (UDP/8443)"  // UDP:8443
    "UDP:8444pcsync-http (UDP/8444)"  // UDP:8444
    "UDP:8445copy-disc (UDP/8445)"  // UDP:8445
    "UDP:8450npmp (UDP/8450)"  // UDP:8450
    "UDP:847dhcp-failover2 (UDP/847)"  // UDP:847
    "UDP:8472otv (UDP/8472)"  // UDP:8472
    "UDP:8473vp2p (UDP/8473)"  // UDP:8473
    "UDP:8474noteshare (UDP/8474)"  // UDP:8474
    "UDP:848gdoi (UDP/848)"  // UDP:848
    "UDP:85mit-ml-dev (UDP/85)"  // UDP:85
    "UDP:8500fmtp (UDP/8500)"  // UDP:8500
    "UDP:8501cmtp-av (UDP/8501)"  // UDP:8501
    "UDP:8503lsp-self-ping (UDP/8503)"  // UDP:8503
    "UDP:853domain-s (UDP/853)"  // UDP:853
    "UDP:854dlep (UDP/854)"  // UDP:854
    "UDP:8554rtsp-alt (UDP/8554)"  // UDP:8554
    "UDP:8555d-fence (UDP/8555)"  // UDP:8555
    "UDP:8567dof-tunnel (UDP/8567)"  // UDP:8567
    "UDP:86mfcobol (UDP/86)"  // UDP:86
    "UDP:860iscsi (UDP/860)"  // UDP:860
    "UDP:8600asterix (UDP/8600)"  // UDP:8600
    "UDP:8609canon-cpp-disc (UDP/8609)"  // UDP:8609
    "UDP:861owamp-test (UDP/861)"  // UDP:861
    "UDP:8610canon-mfnp (UDP/8610)"  // UDP:8610
    "UDP:8611canon-bjnp1 (UDP/8611)"  // UDP:8611
    "UDP:8612canon-bjnp2 (UDP/8612)"  // UDP:8612
    "UDP:8613canon-bjnp3 (UDP/8613)"  // UDP:8613
    "UDP:8614canon-bjnp4 (UDP/8614)"  // UDP:8614
    "UDP:862twamp-test (UDP/862)"  // UDP:862
    "UDP:8675msi-cps-rm-disc (UDP/8675)"  // UDP:8675
    "UDP:8686sun-as-jmxrmi (UDP/8686)"  // UDP:8686
    "UDP:873rsync (UDP/873)"  // UDP:873
    "UDP:8732dtp-net (UDP/8732)"  // UDP:8732
    "UDP:8733ibus (UDP/8733)"  // UDP:8733
    "UDP:8763mc-appserver (UDP/8763)"  // UDP:8763
    "UDP:8764openqueue (UDP/8764)"  // UDP:8764
    "UDP:8765ultraseek-http (UDP/8765)"  // UDP:8765
    "UDP:8766amcs (UDP/8766)"  // UDP:8766
    "UDP:8770dpap (UDP/8770)"  // UDP:8770
    "UDP:8786msgclnt (UDP/8786)"  // UDP:8786
    "UDP:8787msgsrvr (UDP/8787)"  // UDP:8787
    "UDP:8793acd-pm (UDP/8793)"  // UDP:8793
    "UDP:88kerberos (UDP/88)"  // UDP:88
    "UDP:8800sunwebadmin (UDP/8800)"  // UDP:8800
    "UDP:8801zoom (UDP/8801)"  // UDP:8801
    "UDP:8802zoom (UDP/8802)"  // UDP:8802
    "UDP:8803zoom (UDP/8803)"  // UDP:8803
    "UDP:8804zoom (UDP/8804)"  // UDP:8804
    "UDP:8805zoom (UDP/8805)"  // UDP:8805
    "UDP:8806zoom (UDP/8806)"  // UDP:8806
    "UDP:8807zoom (UDP/8807)"  // UDP:8807
    "UDP:8808zoom (UDP/8808)"  // UDP:8808
    "UDP:8809zoom (UDP/8809)"  // UDP:8809
    "UDP:8810zoom (UDP/8810)"  // UDP:8810
    "UDP:886iclcnet-locate (UDP/886)"  // UDP:886
    "UDP:887iclcnet-svinfo (UDP/887)"  // UDP:887
    "UDP:8873dxspider (UDP/8873)"  // UDP:8873
    "UDP:888accessbuilder (UDP/888)"  // UDP:888
    "UDP:8880cddbp-alt (UDP/8880)"  // UDP:8880
    "UDP:8883secure-mqtt (UDP/8883)"  // UDP:8883
    "UDP:8888ddi-udp-1 (UDP/8888)"  // UDP:8888
    "UDP:8889ddi-udp-2 (UDP/8889)"  // UDP:8889
    "UDP:8890ddi-udp-3 (UDP/8890)"  // UDP:8890
    "UDP:8891ddi-udp-4 (UDP/8891)"  // UDP:8891
    "UDP:8892ddi-udp-5 (UDP/8892)"  // UDP:8892
    "UDP:8893ddi-udp-6 (UDP/8893)"  // UDP:8893
    "UDP:8894ddi-udp-7 (UDP/8894)"  // UDP:8894
    "UDP:8899ospf-lite (UDP/8899)"  // UDP:8899
    "UDP:89su-mit-tg (UDP/89)"  // UDP:89
    "UDP:8900jmb-cds1 (UDP/8900)"  // UDP:8900
    "UDP:8901jmb-cds2 (UDP/8901)"  // UDP:8901
    "UDP:8910manyone-http (UDP/8910)"  // UDP:8910
    "UDP:8911manyone-xml (UDP/8911)"  // UDP:8911
    "UDP:8912wcbackup (UDP/8912)"  // UDP:8912
    "UDP:8913dragonfly (UDP/8913)"  // UDP:8913
    "UDP:8954cumulus-admin (UDP/8954)"  // UDP:8954
    "UDP:8980nod-provider (UDP/8980)"  // UDP:8980
    "UDP:8981nod-client (UDP/8981)"  // UDP:8981
    "UDP:8989sunwebadmins (UDP/8989)"  // UDP:8989
    "UDP:8990http-wmap (UDP/8990)"  // UDP:8990
    "UDP:8991https-wmap (UDP/8991)"  // UDP:8991
    "UDP:8999bctp (UDP/8999)"  // UDP:8999
    "UDP:9discard (UDP/9)"  // UDP:9
    "UDP:90dnsix (UDP/90)"  // UDP:90
    "UDP:900omginitialrefs (UDP/900)"  // UDP:900
    "UDP:9000cslistener (UDP/9000)"  // UDP:9000
    "UDP:9001etlservicemgr (UDP/9001)"  // UDP:9001
    "UDP:9002dynamid (UDP/9002)"  // UDP:9002
    "UDP:9007ogs-client (UDP/9007)"  // UDP:9007
    "UDP:9009pichat (UDP/9009)"  // UDP:9009
    "UDP:901smpnameres (UDP/901)"  // UDP:901
    "UDP:9011d-star (UDP/9011)"  // UDP:9011
    "UDP:902ideafarm-door (UDP/902)"  // UDP:902
    "UDP:9020tambora (UDP/9020)"  // UDP:9020
    "UDP:9021panagolin-ident (UDP/9021)"  // UDP:9021
    "UDP:9022paragent (UDP/9022)"  // UDP:9022
    "UDP:9023swa-1 (UDP/9023)"  // UDP:9023
    "UDP:9024swa-2 (UDP/9024)"  // UDP:9024
    "UDP:9025swa-3 (UDP/9025)"  // UDP:9025
    "UDP:9026swa-4 (UDP/9026)"  // UDP:9026
    "UDP:903ideafarm-panic (UDP/903)"  // UDP:903
    "UDP:9060cardweb-rt (UDP/9060)"  // UDP:9060
    "UDP:9080glrpc (UDP/9080)"  // UDP:9080
    "UDP:9081cisco-aqos (UDP/9081)"  // UDP:9081
    "UDP:9084aurora (UDP/9084)"  // UDP:9084
    "UDP:9085ibm-rsyscon (UDP/9085)"  // UDP:9085
    "UDP:9086net2display (UDP/9086)"  // UDP:9086
    "UDP:9087classic (UDP/9087)"  // UDP:9087
    "UDP:9088sqlexec (UDP/9088)"  // UDP:9088
    "UDP:9089sqlexec-ssl (UDP/9089)"  // UDP:9089
    "UDP:9090websm (UDP/9090)"  // UDP:9090
    "UDP:9091xmltec-xmlmail (UDP/9091)"  // UDP:9091
    "UDP:9092xml-ipc-reg-svc (UDP/9092)"  // UDP:9092
    "UDP:91mit-dov (UDP/91)"  // UDP:91
    "UDP:910kink (UDP/910)"  // UDP:910
    "UDP:9100pdl-datastream (UDP/9100)"  // UDP:9100
    "UDP:9101bacula-dir (UDP/9101)"  // UDP:9101
    "UDP:9102bacula-fd (UDP/9102)"  // UDP:9102
    "UDP:9103bacula-sd (UDP/9103)"  // UDP:9103
    "UDP:9104peerwire (UDP/9104)"  // UDP:9104
    "UDP:9105xadmin (UDP/9105)"  // UDP:9105
    "UDP:9106astergate-disc (UDP/9106)"  // UDP:9106
    "UDP:911xact-backup (UDP/911)"  // UDP:911
    "UDP:9111hexxorecore (UDP/9111)"  // UDP:9111
    "UDP:9119mxit (UDP/9119)"  // UDP:9119
    "UDP:912apex-mesh (UDP/912)"  // UDP:912
    "UDP:913apex-edge (UDP/913)"  // UDP:913
    "UDP:9131dddp (UDP/9131)"  // UDP:9131
    "UDP:914rift-lies (UDP/914)"  // UDP:914
    "UDP:915rift-ties (UDP/915)"  // UDP:915
    "UDP:9160apani1 (UDP/9160)"  // UDP:9160
    "UDP:9161apani2 (UDP/9161)"  // UDP:9161
    "UDP:9162apani3 (UDP/9162)"  // UDP:9162
    "UDP:9163apani4 (UDP/9163)"  // UDP:9163
    "UDP:9164apani5 (UDP/9164)"  // UDP:9164
    "UDP:9183sirius-agent (UDP/9183)"  // UDP:9183
    "UDP:9191sun-as-jpda (UDP/9191)"  // UDP:9191
    "UDP:92npp (UDP/92)"  // UDP:92
    "UDP:9200wap-wsp (UDP/9200)"  // UDP:9200
    "UDP:9201wap-wsp-wtp (UDP/9201)"  // UDP:9201
    "UDP:9202wap-wsp-s (UDP/9202)"  // UDP:9202
    "UDP:9203wap-wsp-wtp-s (UDP/9203)"  // UDP:9203
    "UDP:9204wap-vcard (UDP/9204)"  // UDP:9204
    "UDP:9205wap-vcal (UDP/9205)"  // UDP:9205
    "UDP:9206wap-vcard-s (UDP/9206)"  // UDP:9206
    "UDP:9207wap-vcal-s (UDP/9207)"  // UDP:9207
    "UDP:9208rjcdb-vcards (UDP/9208)"  // UDP:9208
    "UDP:9209almobile-system (UDP/9209)"  // UDP:9209
    "UDP:9210oma-mlp (UDP/9210)"  // UDP:9210
    "UDP:9211oma-mlp-s (UDP/9211)"  // UDP:9211
    "UDP:9212serverviewdbms (UDP/9212)"  // UDP:9212
    "UDP:9213serverstart (UDP/9213)"  // UDP:9213
    "UDP:9214ipdcesgbs (UDP/9214)"  // UDP:9214
    "UDP:9215insis (UDP/9215)"  // UDP:9215
    "UDP:9216acme (UDP/9216)"  // UDP:9216
    "UDP:9217fsc-port (UDP/9217)"  // UDP:9217
    "UDP:9222teamcoherence (UDP/9222)"  // UDP:9222
    "UDP:9255mon (UDP/9255)"  // UDP:9255
    "UDP:9277traingpsdata (UDP/9277)"  // UDP:9277
    "UDP:9278pegasus (UDP/9278)"  // UDP:9278
    "UDP:9279pegasus-ctl (UDP/9279)"  // UDP:9279
    "UDP:9280pgps (UDP/9280)"  // UDP:9280
    "UDP:9281swtp-port1 (UDP/9281)"  // UDP:9281
    "UDP:9282swtp-port2 (UDP/9282)"  // UDP:9282
    "UDP:9283callwaveiam (UDP/9283)"  // UDP:9283
    "UDP:9284visd (UDP/9284)"  // UDP:9284
    "UDP:9285n2h2server (UDP/9285)"  // UDP:9285
    "UDP:9286n2receive (UDP/9286)"  // UDP:9286
    "UDP:9287cumulus (UDP/9287)"  // UDP:9287
    "UDP:9292armtechdaemon (UDP/9292)"  // UDP:9292
    "UDP:9293storview (UDP/9293)"  // UDP:9293
    "UDP:9294armcenterhttp (UDP/9294)"  // UDP:9294
    "UDP:9295armcenterhttps (UDP/9295)"  // UDP:9295
    "UDP:93dcp (UDP/93)"  // UDP:93
    "UDP:9300vrace (UDP/9300)"  // UDP:9300
    "UDP:9318secure-ts (UDP/9318)"  // UDP:9318
    "UDP:9321guibase (UDP/9321)"  // UDP:9321
    "UDP:9343mpidcmgr (UDP/9343)"  // UDP:9343
    "UDP:9344mphlpdmc (UDP/9344)"  // UDP:9344
    "UDP:9346ctechlicensing (UDP/9346)"  // UDP:9346
    "UDP:9374fjdmimgr (UDP/9374)"  // UDP:9374
    "UDP:9380boxp (UDP/9380)"  // UDP:9380
    "UDP:9396fjinvmgr (UDP/9396)"  // UDP:9396
    "UDP:9397mpidcagt (UDP/9397)"  // UDP:9397
    "UDP:94objcall (UDP/94)"  // UDP:94
    "UDP:9400sec-t4net-srv (UDP/9400)"  // UDP:9400
    "UDP:9401sec-t4net-clt (UDP/9401)"  // UDP:9401
    "UDP:9402sec-pc2fax-srv (UDP/9402)"  // UDP:9402
    "UDP:9418git (UDP/9418)"  // UDP:9418
    "UDP:9443tungsten-https (UDP/9443)"  // UDP:9443
    "UDP:9444wso2esb-console (UDP/9444)"  // UDP:9444
    "UDP:9450sntlkeyssrvr (UDP/9450)"  // UDP:9450
    "UDP:95supdup (UDP/95)"  // UDP:95
    "UDP:9500ismserver (UDP/9500)"  // UDP:9500
    "UDP:9522sma-spw (UDP/9522)"  // UDP:9522
    "UDP:9535mngsuite (UDP/9535)"  // UDP:9535
    "UDP:9536laes-bf (UDP/9536)"  // UDP:9536
    "UDP:9555trispen-sra (UDP/9555)"  // UDP:9555
    "UDP:9592ldgateway (UDP/9592)"  // UDP:9592
    "UDP:9593cba8 (UDP/9593)"  // UDP:9593
    "UDP:9594msgsys (UDP/9594)"  // UDP:9594
    "UDP:9595pds (UDP/9595)"  // UDP:9595
    "UDP:9596mercury-disc (UDP/9596)"  // UDP:9596
    "UDP:9597pd-admin (UDP/9597)"  // UDP:9597
    "UDP:9598vscp (UDP/9598)"  // UDP:9598
    "UDP:9599robix (UDP/9599)"  // UDP:9599
    "UDP:96dixie (UDP/96)"  // UDP:96
    "UDP:9600micromuse-ncpw (UDP/9600)"  // UDP:9600
    "UDP:9612streamcomm-ds (UDP/9612)"  // UDP:9612
    "UDP:9618condor (UDP/9618)"  // UDP:9618
    "UDP:9628odbcpathway (UDP/9628)"  // UDP:9628
    "UDP:9629uniport (UDP/9629)"  // UDP:9629
    "UDP:9632mc-comm (UDP/9632)"  // UDP:9632
    "UDP:9667xmms2 (UDP/9667)"  // UDP:9667
    "UDP:9668tec5-sdctp (UDP/9668)"  // UDP:9668
    "UDP:9694client-wakeup (UDP/9694)"  // UDP:9694
    "UDP:9695ccnx (UDP/9695)"  // UDP:9695
    "UDP:97swift-rvf (UDP/97)"  // UDP:97
    "UDP:9700board-roar (UDP/9700)"  // UDP:9700
    "UDP:9747l5nas-parchan (UDP/9747)"  // UDP:9747
    "UDP:9750board-voip (UDP/9750)"  // UDP:9750
    "UDP:9753rasadv (UDP/9753)"  // UDP:9753
    "UDP:9762tungsten-http (UDP/9762)"  // UDP:9762
    "UDP:98tacnews (UDP/98)"  // UDP:98
    "UDP:9800davsrc (UDP/9800)"  // UDP:9800
    "UDP:9801sstp-2 (UDP/9801)"  // UDP:9801
    "UDP:9802davsrcs (UDP/9802)"  // UDP:9802
    "UDP:9875sapv1 (UDP/9875)"  // UDP:9875
    "UDP:9878kca-service (UDP/9878)"  // UDP:9878
    "UDP:9888cyborg-systems (UDP/9888)"  // UDP:9888
    "UDP:9889gt-proxy (UDP/9889)"  // UDP:9889
    "UDP:989ftps-data (UDP/989)"  // UDP:989
    "UDP:9898monkeycom (UDP/9898)"  // UDP:9898
    "UDP:9899sctp-tunneling (UDP/9899)"  // UDP:9899
    "UDP:99metagram (UDP/99)"  // UDP:99
    "UDP:990ftps (UDP/990)"  // UDP:990
    "UDP:9900iua (UDP/9900)"  // UDP:9900
    "UDP:9901enrp (UDP/9901)"  // UDP:9901
    "UDP:9903multicast-ping (UDP/9903)"  // UDP:9903
    "UDP:9909domaintime (UDP/9909)"  // UDP:9909
    "UDP:991nas (UDP/991)"  // UDP:991
    "UDP:9911sype-transport (UDP/9911)"  // UDP:9911
    "UDP:992telnets (UDP/992)"  // UDP:992
    "UDP:993imaps (UDP/993)"  // UDP:993
    "UDP:995pop3s (UDP/995)"  // UDP:995
    "UDP:9950apc-9950 (UDP/9950)"  // UDP:9950
    "UDP:9951apc-9951 (UDP/9951)"  // UDP:9951
    "UDP:9952apc-9952 (UDP/9952)"  // UDP:9952
    "UDP:9953acis (UDP/9953)"  // UDP:9953
    "UDP:9955alljoyn-mcm (UDP/9955)"  // UDP:9955
    "UDP:9956alljoyn (UDP/9956)"  // UDP:9956
    "UDP:996vsinet (UDP/996)"  // UDP:996
    "UDP:9966odnsp (UDP/9966)"  // UDP:9966
    "UDP:997maitrd (UDP/997)"  // UDP:997
    "UDP:998puparp (UDP/998)"  // UDP:998
    "UDP:9987dsm-scm-target (UDP/9987)"  // UDP:9987
    "UDP:999puprouter (UDP/999)"  // UDP:999
    "UDP:9990osm-appsrvr (UDP/9990)"  // UDP:9990
    "UDP:9991osm-oev (UDP/9991)"  // UDP:9991
    "UDP:9992palace-1 (UDP/9992)"  // UDP:9992
    "UDP:9993palace-2 (UDP/9993)"  // UDP:9993
    "UDP:9994palace-3 (UDP/9994)"  // UDP:9994
    "UDP:9995palace-4 (UDP/9995)"  // UDP:9995
    "UDP:9996palace-5 (UDP/9996)"  // UDP:9996
    "UDP:9997palace-6 (UDP/9997)"  // UDP:9997
    "UDP:9998distinct32 (UDP/9998)"  // UDP:9998
    "UDP:9999distinct (UDP/9999)";  // UDP:9999

constexpr TextLabel kServiceNamesRows[] = {  // {offset, key_length, label_length}
    {0, 9, 16},
    {25, 9, 16},
    {50, 9, 25},
    {84, 9, 22},
    {115, 9, 25},
    {149, 9, 25},
    {183, 9, 22},
    {214, 6, 16},
    {236, 9, 16},
    {261, 9, 16},
    {286, 9, 23},
    {318, 10, 25},
    {353, 10, 28},
    {391, 10, 25},
    {426, 10, 16},
    {452, 9, 24},
    {485, 8, 14},
    {507, 7, 18},
    {532, 10, 20},
    {562, 9, 15},
    {586, 7, 13},
    {606, 7, 13},
    {626, 9, 20},
    {655, 10, 16},
    {681, 9, 16},
    {706, 9, 16},
    {731, 10, 18},
    {759, 10, 18},
    {787, 10, 25},
    {822, 9, 23},
    {854, 9, 23},
    {886, 10, 16},
    {912, 9, 24},
    {945, 9, 16},
    {970, 10, 23},
    {1003, 10, 23},
    {1036, 10, 18},
    {1064, 10, 18},
    {1092, 10, 17},
    {1119, 10, 17},
    {1146, 10, 23},
    {1179, 9, 21},
    {1209, 9, 25},
    {1243, 9, 20},
    {1272, 9, 16},
    {1297, 8, 16},
    {1321, 9, 23},
    {1353, 9, 17},
    {1379, 9, 18},
    {1406, 9, 15},
    {1430, 9, 16},
    {1455, 9, 15},
    {1479, 9, 16},
    {1504, 9, 18},
    {1531, 9, 21},
    {1561, 9, 16},
    {1586, 9, 16},
    {1611, 9, 21},
    {1641, 9, 14},
    {1664, 9, 17},
    {1690, 9, 15},
    {1714, 9, 17},
    {1740, 9, 18},
    {1767, 9, 18},
    {1794, 9, 18},
    {1821, 9, 25},
    {1855, 9, 17},
    {1881, 9, 16},
    {1906, 7, 14},
    {1927, 9, 20},
    {1956, 6, 16},
    {1978, 9, 18},
    {2005, 9, 18},
    {2032, 9, 15},
    {2056, 9, 21},
    {2086, 9, 25},
    {2120, 5, 14},
    {2139, 8, 19},
    {2166, 9, 23},
    {2198, 9, 22},
    {2229, 9, 22},
    {2260, 9, 24},
    {2293, 9, 22},
    {2324, 9, 20},
    {2353, 9, 23},
    {2385, 9, 24},
    {2418, 9, 19},
    {2446, 9, 20},
    {2475, 8, 18},
    {2501, 9, 17},
    {2527, 9, 24},
    {2560, 9, 32},
    {2601, 9, 24},
    {2634, 9, 26},
    {2669, 9, 18},
    {2696, 9, 18},
    {2723, 9, 17},
    {2749, 7, 18},
    {2774, 8, 15},
    {2797, 9, 21},
    {2827, 9, 23},
    {2859, 9, 21},
    {2889, 9, 19},
    {2917, 9, 17},
    {2943, 9, 23},
    {2975, 9, 21},
    {3005, 9, 26},
    {3040, 9, 24},
    {3073, 9, 23},
    {3105, 9, 23},
    {3137, 9, 16},
    {3162, 9, 18},
    {3189, 9, 23},
    {3221, 9, 19},
    {3249, 9, 24},
    {3282, 9, 19},
    {3310, 9, 24},
    {3343, 7, 18},
    {3368, 9, 19},
    {3396, 9, 16},
    {3421, 8, 15},
    {3444, 8, 15},
    {3467, 8, 20},
    {3495, 9, 24},
    {3528, 8, 14},
    {3550, 9, 26},
    {3585, 9, 19},
    {3613, 9, 18},
    {3640, 8, 20},
    {3668, 7, 17},
    {3692, 8, 24},
    {3724, 8, 21},
    {3753, 8, 20},
    {3781, 8, 16},
    {3805, 8, 14},
    {3827, 8, 15},
    {3850, 8, 14},
    {3872, 7, 18},
    {3897, 8, 17},
    {3922, 8, 19},
    {3949, 8, 16},
    {3973, 8, 23},
    {4004, 8, 20},
    {4032, 9, 20},
    {4061, 8, 16},
    {4085, 8, 22},
    {4115, 8, 16},
    {4139, 8, 16},
    {4163, 8, 21},
    {4192, 7, 18},
    {4217, 8, 14},
    {4239, 8, 22},
    {4269, 8, 14},
    {4291, 8, 20},
    {4319, 8, 18},
    {4345, 9, 21},
    {4375, 9, 21},
    {4405, 9, 19},
    {4433, 9, 20},
    {4462, 9, 24},
    {4495, 9, 22},
    {4526, 8, 19},
    {4553, 8, 14},
    {4575, 8, 19},
    {4602, 8, 14},
    {4624, 8, 17},
    {4649, 7, 20},
    {4676, 8, 19},
    {4703, 8, 16},
    {4727, 8, 19},
    {4754, 8, 24},
    {4786, 9, 21},
    {4816, 8, 16},
    {4840, 8, 20},
    {4868, 8, 18},
    {4894, 8, 22},
    {4924, 8, 22},
    {4954, 8, 25},
    {4987, 7, 17},
    {5011, 8, 24},
    {5043, 8, 23},
    {5074, 8, 17},
    {5099, 8, 24},
    {5131, 8, 23},
    {5162, 8, 18},
    {5188, 8, 20},
    {5216, 8, 18},
    {5242, 8, 24},
    {5274, 8, 22},
    {5304, 7, 16},
    {5327, 8, 16},
    {5351, 9, 15},
    {5375, 9, 16},
    {5400, 9, 15},
    {5424, 8, 20},
    {5452, 8, 23},
    {5483, 8, 22},
    {5513, 8, 22},
    {5543, 8, 21},
    {5572, 8, 26},
    {5606, 9, 17},
    {5632, 8, 26},
    {5666, 8, 26},
    {5700, 9, 18},
    {5727, 8, 20},
    {5755, 7, 14},
    {5776, 8, 17},
    {5801, 8, 16},
    {5825, 8, 16},
    {5849, 8, 17},
    {5874, 9, 27},
    {5910, 8, 16},
    {5934, 8, 19},
    {5961, 8, 22},
    {5991, 8, 24},
    {6023, 8, 24},
    {6055, 8, 22},
    {6085, 9, 18},
    {6112, 6, 15},
    {6133, 7, 14},
    {6154, 8, 15},
    {6177, 9, 28},
    {6214, 9, 23},
    {6246, 8, 23},
    {6277, 8, 24},
    {6309, 8, 24},
    {6341, 8, 14},
    {6363, 8, 18},
    {6389, 8, 25},
    {6422, 8, 25},
    {6455, 8, 20},
    {6483, 9, 17},
    {6509, 7, 16},
    {6532, 8, 22},
    {6562, 9, 22},
    {6593, 9, 25},
    {6627, 9, 25},
    {6661, 9, 18},
    {6688, 9, 22},
    {6719, 8, 25},
    {6752, 9, 20},
    {6781, 9, 15},
    {6805, 9, 17},
    {6831, 8, 14},
    {6853, 8, 24},
    {6885, 8, 19},
    {6912, 8, 21},
    {6941, 8, 21},
    {6970, 9, 25},
    {7004, 9, 26},
    {7039, 9, 24},
    {7072, 9, 24},
    {7105, 9, 27},
    {7141, 8, 22},
    {7171, 9, 26},
    {7206, 9, 22},
    {7237, 9, 24},
    {7270, 9, 27},
    {7306, 8, 17},
    {7331, 8, 19},
    {7358, 7, 16},
    {7381, 8, 19},
    {7408, 9, 17},
    {7434, 9, 23},
    {7466, 9, 18},
    {7493, 8, 15},
    {7516, 9, 20},
    {7545, 8, 23},
    {7576, 8, 17},
    {7601, 9, 20},
    {7630, 8, 23},
    {7661, 8, 21},
    {7690, 8, 20},
    {7718, 8, 21},
    {7747, 8, 22},
    {7777, 8, 23},
    {7808, 7, 14},
    {7829, 8, 15},
    {7852, 8, 18},
    {7878, 9, 16},
    {7903, 8, 21},
    {7932, 9, 25},
    {7966, 9, 24},
    {7999, 8, 14},
    {8021, 8, 15},
    {8044, 8, 21},
    {8073, 8, 22},
    {8103, 9, 20},
    {8132, 8, 15},
    {8155, 9, 15},
    {8179, 8, 26},
    {8213, 8, 14},
    {8235, 8, 18},
    {8261, 8, 17},
    {8286, 8, 18},
    {8312, 8, 15},
    {8335, 9, 18},
    {8362, 8, 19},
    {8389, 9, 23},
    {8421, 8, 18},
    {8447, 8, 25},
    {8480, 8, 22},
    {8510, 8, 21},
    {8539, 9, 26},
    {8574, 8, 19},
    {8601, 7, 14},
    {8622, 8, 16},
    {8646, 8, 20},
    {8674, 8, 24},
    {8706, 8, 21},
    {8735, 8, 24},
    {8767, 8, 14},
    {8789, 8, 25},
    {8822, 8, 21},
    {8851, 8, 24},
    {8883, 8, 21},
    {8912, 7, 20},
    {8939, 8, 15},
    {8962, 9, 24},
    {8995, 8, 25},
    {9028, 8, 22},
    {9058, 9, 27},
    {9094, 8, 15},
    {9117, 8, 20},
    {9145, 8, 18},
    {9171, 8, 21},
    {9200, 8, 22},
    {9230, 8, 16},
    {9254, 8, 19},
    {9281, 7, 19},
    {9307, 8, 17},
    {9332, 8, 24},
    {9364, 8, 15},
    {9387, 9, 26},
    {9422, 9, 26},
    {9457, 8, 23},
    {9488, 8, 25},
    {9521, 8, 18},
    {9547, 9, 24},
    {9580, 8, 24},
    {9612, 8, 22},
    {9642, 8, 22},
    {9672, 8, 14},
    {9694, 9, 21},
    {9724, 7, 17},
    {9748, 8, 20},
    {9776, 8, 21},
    {9805, 8, 20},
    {9833, 8, 24},
    {9865, 8, 25},
    {9898, 8, 20},
    {9926, 8, 24},
    {9958, 8, 16},
    {9982, 9, 18},
    {10009, 8, 22},
    {10039, 8, 15},
    {10062, 7, 14},
    {10083, 8, 23},
    {10114, 8, 15},
    {10137, 8, 23},
    {10168, 8, 21},
    {10197, 8, 18},
    {10223, 8, 16},
    {10247, 8, 19},
    {10274, 9, 22},
    {10305, 8, 25},
    {10338, 9, 17},
    {10364, 8, 25},
    {10397, 8, 16},
    {10421, 7, 17},
    {10445, 8, 15},
    {10468, 9, 21},
    {10498, 9, 23},
    {10530, 9, 22},
    {10561, 9, 21},
    {10591, 9, 21},
    {10621, 9, 25},
    {10655, 9, 25},
    {10689, 9, 21},
    {10719, 9, 26},
    {10754, 8, 23},
    {10785, 9, 19},
    {10813, 9, 18},
    {10840, 9, 22},
    {10871, 8, 19},
    {10898, 8, 21},
    {10927, 8, 21},
    {10956, 8, 21},
    {10985, 8, 23},
    {11016, 8, 19},
    {11043, 8, 22},
    {11073, 8, 16},
    {11097, 7, 14},
    {11118, 8, 15},
    {11141, 9, 20},
    {11170, 8, 21},
    {11199, 8, 15},
    {11222, 9, 22},
    {11253, 8, 22},
    {11283, 8, 16},
    {11307, 8, 21},
    {11336, 8, 18},
    {11362, 9, 17},
    {11388, 8, 21},
    {11417, 9, 17},
    {11443, 8, 25},
    {11476, 8, 25},
    {11509, 7, 18},
    {11534, 8, 25},
    {11567, 8, 25},
    {11600, 8, 15},
    {11623, 8, 14},
    {11645, 8, 15},
    {11668, 8, 23},
    {11699, 8, 18},
    {11725, 8, 17},
    {11750, 8, 19},
    {11777, 8, 17},
    {11802, 7, 13},
    {11822, 8, 20},
    {11850, 9, 26},
    {11885, 9, 16},
    {11910, 8, 25},
    {11943, 8, 24},
    {11975, 9, 25},
    {12009, 9, 21},
    {12039, 8, 25},
    {12072, 8, 23},
    {12103, 9, 17},
    {12129, 8, 24},
    {12161, 8, 20},
    {12189, 8, 19},
    {12216, 8, 18},
    {12242, 8, 15},
    {12265, 7, 20},
    {12292, 8, 20},
    {12320, 8, 17},
    {12345, 8, 21},
    {12374, 8, 24},
    {12406, 8, 25},
    {12439, 8, 25},
    {12472, 8, 20},
    {12500, 8, 24},
    {12532, 8, 17},
    {12557, 8, 22},
    {12587, 7, 19},
    {12613, 8, 21},
    {12642, 8, 22},
    {12672, 8, 20},
    {12700, 8, 18},
    {12726, 8, 17},
    {12751, 9, 26},
    {12786, 8, 25},
    {12819, 8, 20},
    {12847, 8, 21},
    {12876, 8, 17},
    {12901, 8, 23},
    {12932, 7, 16},
    {12955, 8, 18},
    {12981, 8, 18},
    {13007, 8, 19},
    {13034, 8, 14},
    {13056, 8, 15},
    {13079, 8, 18},
    {13105, 8, 23},
    {13136, 8, 14},
    {13158, 8, 24},
    {13190, 8, 19},
    {13217, 7, 19},
    {13243, 8, 17},
    {13268, 8, 15},
    {13291, 8, 22},
    {13321, 8, 22},
    {13351, 8, 21},
    {13380, 8, 22},
    {13410, 9, 16},
    {13435, 8, 19},
    {13462, 8, 25},
    {13495, 8, 25},
    {13528, 7, 20},
    {13555, 8, 23},
    {13586, 8, 18},
    {13612, 8, 19},
    {13639, 8, 22},
    {13669, 8, 18},
    {13695, 8, 19},
    {13722, 8, 20},
    {13750, 9, 19},
    {13778, 8, 21},
    {13807, 8, 19},
    {13834, 8, 22},
    {13864, 7, 16},
    {13887, 8, 22},
    {13917, 8, 21},
    {13946, 8, 15},
    {13969, 8, 24},
    {14001, 8, 20},
    {14029, 8, 15},
    {14052, 8, 17},
    {14077, 8, 18},
    {14103, 8, 15},
    {14126, 8, 17},
    {14151, 6, 16},
    {14173, 7, 19},
    {14199, 8, 25},
    {14232, 8, 17},
    {14257, 8, 20},
    {14285, 8, 18},
    {14311, 8, 24},
    {14343, 8, 18},
    {14369, 8, 15},
    {14392, 8, 22},
    {14422, 7, 19},
    {14448, 8, 16},
    {14472, 8, 16},
    {14496, 8, 23},
    {14527, 8, 23},
    {14558, 8, 15},
    {14581, 8, 14},
    {14603, 8, 21},
    {14632, 9, 19},
    {14660, 8, 25},
    {14693, 8, 25},
    {14726, 8, 19},
    {14753, 7, 19},
    {14779, 8, 21},
    {14808, 8, 14},
    {14830, 9, 19},
    {14858, 9, 19},
    {14886, 9, 24},
    {14919, 8, 19},
    {14946, 9, 25},
    {14980, 9, 25},
    {15014, 8, 15},
    {15037, 8, 20},
    {15065, 8, 24},
    {15097, 8, 17},
    {15122, 8, 17},
    {15147, 8, 16},
    {15171, 8, 23},
    {15202, 7, 17},
    {15226, 8, 24},
    {15258, 8, 19},
    {15285, 8, 21},
    {15314, 8, 25},
    {15347, 8, 19},
    {15374, 8, 25},
    {15407, 8, 17},
    {15432, 8, 25},
    {15465, 8, 22},
    {15495, 8, 24},
    {15527, 7, 20},
    {15554, 8, 15},
    {15577, 9, 21},
    {15607, 8, 16},
    {15631, 8, 19},
    {15658, 8, 16},
    {15682, 8, 15},
    {15705, 8, 15},
    {15728, 8, 22},
    {15758, 8, 18},
    {15784, 8, 18},
    {15810, 8, 16},
    {15834, 7, 15},
    {15856, 8, 20},
    {15884, 8, 26},
    {15918, 8, 20},
    {15946, 8, 17},
    {15971, 8, 23},
    {16002, 8, 25},
    {16035, 8, 23},
    {16066, 9, 29},
    {16104, 8, 19},
    {16131, 8, 19},
    {16158, 8, 16},
    {16182, 7, 17},
    {16206, 8, 16},
    {16230, 8, 15},
    {16253, 8, 20},
    {16281, 8, 24},
    {16313, 8, 21},
    {16342, 8, 20},
    {16370, 8, 22},
    {16400, 8, 14},
    {16422, 8, 21},
    {16451, 8, 16},
    {16475, 7, 20},
    {16502, 8, 16},
    {16526, 8, 17},
    {16551, 8, 17},
    {16576, 9, 16},
    {16601, 9, 17},
    {16627, 9, 23},
    {16659, 9, 17},
    {16685, 8, 22},
    {16715, 8, 16},
    {16739, 8, 16},
    {16763, 8, 18},
    {16789, 8, 18},
    {16815, 8, 15},
    {16838, 9, 16},
    {16863, 9, 18},
    {16890, 9, 16},
    {16915, 9, 17},
    {16941, 8, 21},
    {16970, 7, 21},
    {16998, 8, 25},
    {17031, 8, 23},
    {17062, 9, 24},
    {17095, 9, 25},
    {17129, 8, 17},
    {17154, 9, 26},
    {17189, 9, 26},
    {17224, 9, 21},
    {17254, 9, 17},
    {17280, 8, 15},
    {17303, 9, 23},
    {17335, 8, 20},
    {17363, 8, 20},
    {17391, 8, 19},
    {17418, 8, 19},
    {17445, 8, 24},
    {17477, 8, 19},
    {17504, 9, 20},
    {17533, 7, 21},
    {17561, 8, 19},
    {17588, 8, 20},
    {17616, 8, 19},
    {17643, 9, 23},
    {17675, 8, 20},
    {17703, 9, 21},
    {17733, 8, 20},
    {17761, 8, 20},
    {17789, 8, 25},
    {17822, 8, 26},
    {17856, 8, 26},
    {17890, 8, 24},
    {17922, 7, 20},
    {17949, 8, 24},
    {17981, 9, 21},
    {18011, 9, 15},
    {18035, 8, 26},
    {18069, 8, 20},
    {18097, 8, 20},
    {18125, 9, 26},
    {18160, 9, 26},
    {18195, 8, 17},
    {18220, 8, 18},
    {18246, 8, 21},
    {18275, 8, 23},
    {18306, 8, 20},
    {18334, 8, 18},
    {18360, 7, 20},
    {18387, 8, 14},
    {18409, 8, 13},
    {18430, 8, 18},
    {18456, 8, 22},
    {18486, 8, 23},
    {18517, 9, 19},
    {18545, 9, 16},
    {18570, 9, 17},
    {18596, 9, 19},
    {18624, 9, 20},
    {18653, 8, 17},
    {18678, 9, 18},
    {18705, 9, 15},
    {18729, 8, 23},
    {18760, 8, 24},
    {18792, 8, 24},
    {18824, 8, 24},
    {18856, 7, 16},
    {18879, 8, 24},
    {18911, 8, 21},
    {18940, 8, 22},
    {18970, 8, 18},
    {18996, 8, 17},
    {19021, 8, 18},
    {19047, 9, 15},
    {19071, 8, 15},
    {19094, 8, 17},
    {19119, 8, 24},
    {19151, 8, 14},
    {19173, 7, 14},
    {19194, 8, 15},
    {19217, 8, 15},
    {19240, 8, 23},
    {19271, 8, 19},
    {19298, 8, 19},
    {19325, 8, 19},
    {19352, 8, 16},
    {19376, 8, 17},
    {19401, 8, 23},
    {19432, 8, 20},
    {19460, 7, 13},
    {19480, 8, 20},
    {19508, 8, 18},
    {19534, 9, 25},
    {19568, 8, 18},
    {19594, 8, 17},
    {19619, 8, 20},
    {19647, 8, 21},
    {19676, 8, 17},
    {19701, 8, 18},
    {19727, 8, 16},
    {19751, 8, 17},
    {19776, 7, 14},
    {19797, 8, 14},
    {19819, 9, 16},
    {19844, 8, 18},
    {19870, 8, 20},
    {19898, 8, 19},
    {19925, 8, 24},
    {19957, 8, 17},
    {19982, 8, 14},
    {20004, 8, 21},
    {20033, 8, 20},
    {20061, 8, 20},
    {20089, 7, 17},
    {20113, 8, 20},
    {20141, 8, 25},
    {20174, 8, 19},
    {20201, 8, 18},
    {20227, 8, 18},
    {20253, 8, 16},
    {20277, 8, 23},
    {20308, 8, 19},
    {20335, 8, 15},
    {20358, 8, 17},
    {20383, 7, 16},
    {20406, 8, 17},
    {20431, 8, 19},
    {20458, 8, 15},
    {20481, 8, 19},
    {20508, 8, 21},
    {20537, 8, 22},
    {20567, 8, 19},
    {20594, 8, 24},
    {20626, 8, 22},
    {20656, 8, 22},
    {20686, 7, 16},
    {20709, 8, 21},
    {20738, 8, 15},
    {20761, 8, 22},
    {20791, 8, 14},
    {20813, 8, 20},
    {20841, 8, 20},
    {20869, 8, 24},
    {20901, 8, 24},
    {20933, 8, 18},
    {20959, 8, 22},
    {20989, 7, 17},
    {21013, 8, 22},
    {21043, 8, 25},
    {21076, 8, 20},
    {21104, 9, 25},
    {21138, 9, 25},
    {21172, 8, 14},
    {21194, 8, 14},
    {21216, 8, 21},
    {21245, 8, 17},
    {21270, 8, 24},
    {21302, 8, 14},
    {21324, 7, 17},
    {21348, 8, 18},
    {21374, 9, 17},
    {21400, 9, 20},
    {21429, 8, 17},
    {21454, 8, 25},
    {21487, 8, 19},
    {21514, 8, 18},
    {21540, 8, 20},
    {21568, 8, 15},
    {21591, 8, 18},
    {21617, 8, 19},
    {21644, 8, 20},
    {21672, 7, 14},
    {21693, 8, 17},
    {21718, 8, 16},
    {21742, 8, 15},
    {21765, 8, 22},
    {21795, 8, 24},
    {21827, 8, 24},
    {21859, 8, 15},
    {21882, 8, 15},
    {21905, 8, 15},
    {21928, 8, 15},
    {21951, 7, 14},
    {21972, 8, 25},
    {22005, 8, 24},
    {22037, 8, 21},
    {22066, 8, 21},
    {22095, 8, 21},
    {22124, 8, 22},
    {22154, 8, 18},
    {22180, 8, 17},
    {22205, 8, 15},
    {22228, 8, 19},
    {22255, 7, 14},
    {22276, 8, 22},
    {22306, 8, 21},
    {22335, 8, 22},
    {22365, 8, 25},
    {22398, 8, 23},
    {22429, 9, 18},
    {22456, 8, 20},
    {22484, 8, 21},
    {22513, 9, 17},
    {22539, 8, 18},
    {22565, 8, 17},
    {22590, 8, 25},
    {22623, 7, 20},
    {22650, 8, 14},
    {22672, 8, 15},
    {22695, 8, 23},
    {22726, 8, 19},
    {22753, 8, 19},
    {22780, 8, 24},
    {22812, 8, 21},
    {22841, 8, 18},
    {22867, 8, 18},
    {22893, 8, 20},
    {22921, 7, 19},
    {22947, 8, 22},
    {22977, 8, 20},
    {23005, 8, 19},
    {23032, 8, 17},
    {23057, 8, 18},
    {23083, 8, 18},
    {23109, 9, 22},
    {23140, 8, 22},
    {23170, 8, 23},
    {23201, 8, 19},
    {23228, 8, 19},
    {23255, 7, 16},
    {23278, 8, 19},
    {23305, 8, 23},
    {23336, 8, 22},
    {23366, 8, 21},
    {23395, 8, 23},
    {23426, 8, 18},
    {23452, 8, 21},
    {23481, 9, 18},
    {23508, 8, 19},
    {23535, 8, 18},
    {23561, 8, 14},
    {23583, 7, 18},
    {23608, 8, 17},
    {23633, 8, 23},
    {23664, 8, 18},
    {23690, 8, 21},
    {23719, 8, 18},
    {23745, 9, 15},
    {23769, 8, 22},
    {23799, 8, 22},
    {23829, 8, 23},
    {23860, 8, 21},
    {23889, 8, 21},
    {23918, 7, 20},
    {23945, 8, 19},
    {23972, 8, 25},
    {24005, 8, 16},
    {24029, 8, 23},
    {24060, 8, 20},
    {24088, 8, 15},
    {24111, 8, 21},
    {24140, 8, 19},
    {24167, 8, 22},
    {24197, 8, 14},
    {24219, 7, 21},
    {24247, 8, 20},
    {24275, 8, 18},
    {24301, 8, 22},
    {24331, 8, 22},
    {24361, 8, 18},
    {24387, 8, 16},
    {24411, 8, 19},
    {24438, 8, 23},
    {24469, 8, 18},
    {24495, 8, 24},
    {24527, 9, 22},
    {24558, 7, 20},
    {24585, 8, 15},
    {24608, 9, 24},
    {24641, 9, 20},
    {24670, 9, 16},
    {24695, 8, 14},
    {24717, 9, 27},
    {24753, 8, 18},
    {24779, 9, 24},
    {24812, 9, 20},
    {24841, 8, 18},
    {24867, 9, 29},
    {24905, 8, 21},
    {24934, 8, 14},
    {24956, 8, 18},
    {24982, 8, 14},
    {25004, 8, 19},
    {25031, 8, 19},
    {25058, 7, 14},
    {25079, 8, 20},
    {25107, 8, 14},
    {25129, 8, 24},
    {25161, 8, 25},
    {25194, 8, 23},
    {25225, 8, 23},
    {25256, 8, 23},
    {25287, 9, 24},
    {25320, 9, 25},
    {25354, 8, 23},
    {25385, 8, 20},
    {25413, 8, 25},
    {25446, 7, 18},
    {25471, 8, 25},
    {25504, 8, 24},
    {25536, 8, 17},
    {25561, 8, 19},
    {25588, 8, 22},
    {25618, 8, 22},
    {25648, 8, 20},
    {25676, 8, 23},
    {25707, 8, 23},
    {25738, 8, 24},
    {25770, 7, 18},
    {25795, 8, 25},
    {25828, 9, 17},
    {25854, 8, 20},
    {25882, 9, 18},
    {25909, 9, 19},
    {25937, 8, 19},
    {25964, 8, 18},
    {25990, 8, 19},
    {26017, 8, 22},
    {26047, 8, 15},
    {26070, 9, 25},
    {26104, 9, 25},
    {26138, 9, 25},
    {26172, 9, 25},
    {26206, 8, 15},
    {26229, 8, 15},
    {26252, 9, 21},
    {26282, 9, 16},
    {26307, 8, 25},
    {26340, 7, 20},
    {26367, 8, 25},
    {26400, 8, 19},
    {26427, 8, 18},
    {26453, 8, 20},
    {26481, 8, 17},
    {26506, 8, 20},
    {26534, 8, 22},
    {26564, 8, 15},
    {26587, 8, 24},
    {26619, 8, 17},
    {26644, 7, 21},
    {26672, 8, 14},
    {26694, 8, 25},
    {26727, 8, 15},
    {26750, 8, 23},
    {26781, 8, 25},
    {26814, 8, 22},
    {26844, 8, 24},
    {26876, 8, 24},
    {26908, 8, 20},
    {26936, 8, 16},
    {26960, 7, 15},
    {26982, 8, 25},
    {27015, 8, 24},
    {27047, 9, 16},
    {27072, 8, 24},
    {27104, 8, 24},
    {27136, 8, 24},
    {27168, 8, 24},
    {27200, 8, 24},
    {27232, 9, 23},
    {27264, 8, 24},
    {27296, 8, 24},
    {27328, 8, 24},
    {27360, 7, 14},
    {27381, 8, 25},
    {27414, 8, 25},
    {27447, 8, 25},
    {27480, 8, 24},
    {27512, 8, 24},
    {27544, 8, 14},
    {27566, 8, 19},
    {27593, 8, 20},
    {27621, 8, 18},
    {27647, 9, 20},
    {27676, 8, 21},
    {27705, 7, 14},
    {27726, 8, 23},
    {27757, 8, 18},
    {27783, 8, 25},
    {27816, 8, 19},
    {27843, 8, 22},
    {27873, 8, 20},
    {27901, 8, 16},
    {27925, 8, 21},
    {27954, 8, 21},
    {27983, 8, 18},
    {28009, 7, 14},
    {28030, 8, 18},
    {28056, 9, 25},
    {28090, 8, 24},
    {28122, 8, 20},
    {28150, 8, 17},
    {28175, 8, 17},
    {28200, 8, 17},
    {28225, 9, 17},
    {28251, 8, 17},
    {28276, 8, 17},
    {28301, 8, 23},
    {28332, 8, 23},
    {28363, 9, 24},
    {28396, 9, 25},
    {28430, 9, 26},
    {28465, 9, 25},
    {28499, 9, 25},
    {28533, 6, 13},
    {28552, 7, 19},
    {28578, 8, 19},
    {28605, 9, 21},
    {28635, 8, 15},
    {28658, 9, 16},
    {28683, 8, 20},
    {28711, 8, 20},
    {28739, 8, 21},
    {28768, 8, 20},
    {28796, 8, 18},
    {28822, 8, 18},
    {28848, 8, 18},
    {28874, 8, 17},
    {28899, 7, 19},
    {28925, 8, 17},
    {28950, 8, 24},
    {28982, 8, 20},
    {29010, 8, 25},
    {29043, 8, 18},
    {29069, 8, 21},
    {29098, 8, 15},
    {29121, 8, 19},
    {29148, 8, 23},
    {29179, 9, 21},
    {29209, 9, 25},
    {29243, 8, 23},
    {29274, 7, 14},
    {29295, 8, 23},
    {29326, 8, 17},
    {29351, 9, 19},
    {29379, 8, 17},
    {29404, 9, 16},
    {29429, 9, 18},
    {29456, 9, 22},
    {29487, 9, 19},
    {29515, 8, 15},
    {29538, 9, 25},
    {29572, 9, 20},
    {29601, 8, 25},
    {29634, 8, 20},
    {29662, 8, 22},
    {29692, 8, 17},
    {29717, 8, 19},
    {29744, 8, 17},
    {29769, 7, 20},
    {29796, 8, 17},
    {29821, 8, 17},
    {29846, 8, 17},
    {29871, 8, 17},
    {29896, 8, 22},
    {29926, 8, 22},
    {29956, 8, 24},
    {29988, 8, 18},
    {30014, 8, 19},
    {30041, 8, 20},
    {30069, 7, 15},
    {30091, 8, 17},
    {30116, 8, 25},
    {30149, 8, 19},
    {30176, 8, 22},
    {30206, 8, 18},
    {30232, 8, 25},
    {30265, 8, 20},
    {30293, 8, 20},
    {30321, 8, 21},
    {30350, 8, 25},
    {30383, 7, 15},
    {30405, 8, 15},
    {30428, 9, 18},
    {30455, 8, 19},
    {30482, 8, 18},
    {30508, 8, 25},
    {30541, 8, 21},
    {30570, 8, 23},
    {30601, 9, 18},
    {30628, 8, 22},
    {30658, 8, 16},
    {30682, 8, 21},
    {30711, 8, 18},
    {30737, 7, 20},
    {30764, 8, 22},
    {30794, 8, 16},
    {30818, 8, 16},
    {30842, 8, 16},
    {30866, 8, 16},
    {30890, 8, 16},
    {30914, 8, 16},
    {30938, 8, 16},
    {30962, 8, 16},
    {30986, 8, 22},
    {31016, 7, 15},
    {31038, 8, 22},
    {31068, 8, 20},
    {31096, 8, 20},
    {31124, 9, 14},
    {31147, 8, 21},
    {31176, 8, 24},
    {31208, 8, 15},
    {31231, 9, 15},
    {31255, 9, 21},
    {31285, 9, 22},
    {31316, 8, 16},
    {31340, 8, 24},
    {31372, 9, 20},
    {31401, 8, 26},
    {31435, 8, 21},
    {31464, 7, 18},
    {31489, 8, 20},
    {31517, 8, 24},
    {31549, 8, 18},
    {31575, 8, 19},
    {31602, 8, 17},
    {31627, 8, 22},
    {31657, 8, 23},
    {31688, 8, 17},
    {31713, 8, 16},
    {31737, 7, 13},
    {31757, 8, 15},
    {31780, 8, 14},
    {31802, 8, 19},
    {31829, 8, 20},
    {31857, 8, 19},
    {31884, 8, 20},
    {31912, 8, 25},
    {31945, 8, 14},
    {31967, 8, 14},
    {31989, 8, 18},
    {32015, 6, 12},
    {32033, 7, 13},
    {32053, 8, 19},
    {32080, 9, 19},
    {32108, 8, 15},
    {32131, 8, 19},
    {32158, 8, 22},
    {32188, 8, 14},
    {32210, 8, 19},
    {32237, 8, 22},
    {32267, 8, 15},
    {32290, 8, 21},
    {32319, 8, 21},
    {32348, 7, 15},
    {32370, 8, 20},
    {32398, 9, 18},
    {32425, 8, 23},
    {32456, 8, 17},
    {32481, 8, 22},
    {32511, 9, 16},
    {32536, 8, 20},
    {32564, 8, 16},
    {32588, 8, 15},
    {32611, 8, 19},
    {32638, 8, 16},
    {32662, 9, 21},
    {32692, 9, 21},
    {32722, 9, 21},
    {32752, 9, 21},
    {32782, 9, 21},
    {32812, 9, 16},
    {32837, 9, 21},
    {32867, 8, 19},
    {32894, 7, 15},
    {32916, 8, 18},
    {32942, 8, 21},
    {32971, 8, 18},
    {32997, 8, 20},
    {33025, 8, 22},
    {33055, 9, 26},
    {33090, 9, 17},
    {33116, 9, 21},
    {33146, 8, 24},
    {33178, 8, 15},
    {33201, 9, 17},
    {33227, 8, 14},
    {33249, 8, 22},
    {33279, 8, 24},
    {33311, 7, 18},
    {33336, 8, 20},
    {33364, 8, 17},
    {33389, 8, 23},
    {33420, 8, 19},
    {33447, 8, 19},
    {33474, 8, 19},
    {33501, 8, 19},
    {33528, 8, 17},
    {33553, 8, 17},
    {33578, 8, 22},
    {33608, 7, 18},
    {33633, 8, 22},
    {33663, 8, 22},
    {33693, 8, 22},
    {33723, 8, 22},
    {33753, 8, 22},
    {33783, 8, 19},
    {33810, 8, 23},
    {33841, 9, 22},
    {33872, 8, 21},
    {33901, 8, 20},
    {33929, 8, 20},
    {33957, 7, 20},
    {33984, 8, 14},
    {34006, 8, 15},
    {34029, 8, 23},
    {34060, 8, 20},
    {34088, 8, 21},
    {34117, 8, 25},
    {34150, 8, 25},
    {34183, 8, 21},
    {34212, 8, 21},
    {34241, 8, 24},
    {34273, 7, 13},
    {34293, 8, 24},
    {34325, 8, 22},
    {34355, 8, 25},
    {34388, 8, 15},
    {34411, 9, 30},
    {34450, 9, 18},
    {34477, 9, 18},
    {34504, 8, 25},
    {34537, 8, 15},
    {34560, 8, 16},
    {34584, 9, 19},
    {34612, 8, 17},
    {34637, 8, 25},
    {34670, 8, 19},
    {34697, 7, 13},
    {34717, 8, 24},
    {34749, 8, 23},
    {34780, 8, 23},
    {34811, 8, 18},
    {34837, 8, 20},
    {34865, 8, 24},
    {34897, 8, 20},
    {34925, 9, 16},
    {34950, 8, 22},
    {34980, 8, 17},
    {35005, 8, 23},
    {35036, 7, 15},
    {35058, 8, 23},
    {35089, 8, 24},
    {35121, 8, 18},
    {35147, 8, 15},
    {35170, 8, 17},
    {35195, 8, 25},
    {35228, 8, 16},
    {35252, 8, 22},
    {35282, 8, 19},
    {35309, 9, 19},
    {35337, 9, 21},
    {35367, 8, 24},
    {35399, 7, 13},
    {35419, 8, 25},
    {35452, 8, 25},
    {35485, 8, 24},
    {35517, 8, 15},
    {35540, 8, 24},
    {35572, 8, 24},
    {35604, 8, 20},
    {35632, 8, 22},
    {35662, 8, 21},
    {35691, 6, 16},
    {35713, 7, 14},
    {35734, 8, 15},
    {35757, 9, 17},
    {35783, 9, 21},
    {35813, 8, 22},
    {35843, 8, 22},
    {35873, 9, 18},
    {35900, 8, 19},
    {35927, 8, 22},
    {35957, 8, 15},
    {35980, 8, 15},
    {36003, 8, 20},
    {36031, 8, 15},
    {36054, 8, 23},
    {36085, 7, 18},
    {36110, 8, 19},
    {36137, 8, 14},
    {36159, 8, 19},
    {36186, 8, 17},
    {36211, 8, 23},
    {36242, 8, 19},
    {36269, 8, 18},
    {36295, 8, 18},
    {36321, 8, 18},
    {36347, 8, 18},
    {36373, 9, 21},
    {36403, 9, 26},
    {36438, 7, 17},
    {36462, 8, 21},
    {36491, 8, 18},
    {36517, 8, 19},
    {36544, 9, 16},
    {36569, 8, 16},
    {36593, 8, 15},
    {36616, 8, 25},
    {36649, 8, 14},
    {36671, 8, 22},
    {36701, 8, 20},
    {36729, 9, 19},
    {36757, 8, 25},
    {36790, 7, 14},
    {36811, 8, 25},
    {36844, 9, 27},
    {36880, 9, 27},
    {36916, 9, 27},
    {36952, 9, 27},
    {36988, 8, 19},
    {37015, 9, 21},
    {37045, 8, 21},
    {37074, 8, 16},
    {37098, 8, 16},
    {37122, 8, 25},
    {37155, 8, 23},
    {37186, 8, 19},
    {37213, 8, 19},
    {37240, 8, 19},
    {37267, 9, 21},
    {37297, 7, 13},
    {37317, 8, 19},
    {37344, 8, 19},
    {37371, 9, 18},
    {37398, 9, 18},
    {37425, 9, 22},
    {37456, 8, 14},
    {37478, 8, 24},
    {37510, 8, 23},
    {37541, 8, 24},
    {37573, 8, 17},
    {37598, 8, 22},
    {37628, 8, 18},
    {37654, 8, 25},
    {37687, 7, 21},
    {37715, 8, 25},
    {37748, 8, 23},
    {37779, 8, 17},
    {37804, 8, 20},
    {37832, 9, 18},
    {37859, 8, 18},
    {37885, 9, 18},
    {37912, 9, 15},
    {37936, 8, 21},
    {37965, 8, 22},
    {37995, 8, 22},
    {38025, 8, 19},
    {38052, 8, 19},
    {38079, 7, 21},
    {38107, 8, 21},
    {38136, 8, 24},
    {38168, 8, 18},
    {38194, 8, 21},
    {38223, 8, 25},
    {38256, 8, 21},
    {38285, 8, 16},
    {38309, 8, 20},
    {38337, 8, 18},
    {38363, 8, 19},
    {38390, 7, 13},
    {38410, 8, 19},
    {38437, 8, 23},
    {38468, 8, 25},
    {38501, 8, 17},
    {38526, 8, 14},
    {38548, 8, 24},
    {38580, 8, 22},
    {38610, 8, 25},
    {38643, 8, 17},
    {38668, 8, 22},
    {38698, 9, 22},
    {38729, 7, 17},
    {38753, 8, 24},
    {38785, 8, 15},
    {38808, 8, 17},
    {38833, 8, 15},
    {38856, 8, 13},
    {38877, 8, 15},
    {38900, 8, 24},
    {38932, 8, 21},
    {38961, 8, 21},
    {38990, 9, 28},
    {39027, 8, 17},
    {39052, 7, 14},
    {39073, 8, 18},
    {39099, 8, 18},
    {39125, 8, 20},
    {39153, 8, 24},
    {39185, 8, 20},
    {39213, 8, 20},
    {39241, 8, 23},
    {39272, 8, 19},
    {39299, 8, 23},
    {39330, 8, 22},
    {39360, 9, 23},
    {39392, 9, 19},
    {39420, 5, 19},
    {39444, 6, 17},
    {39467, 7, 13},
    {39487, 8, 21},
    {39516, 9, 15},
    {39540, 9, 20},
    {39569, 9, 25},
    {39603, 9, 26},
    {39638, 9, 22},
    {39669, 8, 13},
    {39690, 9, 18},
    {39717, 9, 22},
    {39748, 8, 16},
    {39772, 8, 17},
    {39797, 9, 20},
    {39826, 8, 18},
    {39852, 9, 22},
    {39883, 9, 18},
    {39910, 9, 19},
    {39938, 8, 18},
    {39964, 9, 21},
    {39994, 8, 20},
    {40022, 8, 18},
    {40048, 8, 15},
    {40071, 8, 15},
    {40094, 7, 17},
    {40118, 8, 17},
    {40143, 8, 18},
    {40169, 8, 18},
    {40195, 8, 18},
    {40221, 8, 16},
    {40245, 8, 18},
    {40271, 8, 21},
    {40300, 9, 18},
    {40327, 8, 23},
    {40358, 8, 21},
    {40387, 8, 21},
    {40416, 7, 16},
    {40439, 8, 25},
    {40472, 9, 22},
    {40503, 8, 19},
    {40530, 8, 15},
    {40553, 9, 22},
    {40584, 8, 25},
    {40617, 8, 25},
    {40650, 8, 18},
    {40676, 8, 19},
    {40703, 8, 23},
    {40734, 8, 23},
    {40765, 8, 17},
    {40790, 7, 14},
    {40811, 8, 18},
    {40837, 8, 23},
    {40868, 8, 21},
    {40897, 8, 18},
    {40923, 8, 19},
    {40950, 8, 18},
    {40976, 8, 18},
    {41002, 8, 17},
    {41027, 8, 24},
    {41059, 8, 17},
    {41084, 7, 17},
    {41108, 8, 14},
    {41130, 8, 20},
    {41158, 8, 15},
    {41181, 8, 21},
    {41210, 8, 16},
    {41234, 8, 17},
    {41259, 8, 17},
    {41284, 8, 14},
    {41306, 8, 22},
    {41336, 9, 21},
    {41366, 8, 14},
    {41388, 7, 14},
    {41409, 8, 24},
    {41441, 8, 17},
    {41466, 8, 20},
    {41494, 8, 24},
    {41526, 8, 19},
    {41553, 8, 14},
    {41575, 8, 18},
    {41601, 8, 18},
    {41627, 8, 24},
    {41659, 8, 24},
    {41691, 7, 16},
    {41714, 8, 25},
    {41747, 8, 19},
    {41774, 8, 18},
    {41800, 8, 21},
    {41829, 8, 22},
    {41859, 8, 17},
    {41884, 8, 15},
    {41907, 8, 17},
    {41932, 9, 17},
    {41958, 8, 25},
    {41991, 8, 21},
    {42020, 7, 14},
    {42041, 8, 23},
    {42072, 8, 19},
    {42099, 8, 16},
    {42123, 8, 24},
    {42155, 8, 22},
    {42185, 8, 23},
    {42216, 8, 23},
    {42247, 8, 18},
    {42273, 8, 18},
    {42299, 8, 24},
    {42331, 7, 14},
    {42352, 8, 23},
    {42383, 8, 24},
    {42415, 9, 22},
    {42446, 8, 19},
    {42473, 8, 17},
    {42498, 8, 24},
    {42530, 8, 18},
    {42556, 8, 17},
    {42581, 8, 14},
    {42603, 8, 17},
    {42628, 8, 14},
    {42650, 7, 14},
    {42671, 8, 14},
    {42693, 8, 14},
    {42715, 8, 19},
    {42742, 8, 17},
    {42767, 8, 17},
    {42792, 8, 18},
    {42818, 8, 18},
    {42844, 8, 25},
    {42877, 8, 22},
    {42907, 8, 24},
    {42939, 9, 22},
    {42970, 6, 12},
    {42988, 7, 16},
    {43011, 8, 21},
    {43040, 9, 19},
    {43068, 8, 21},
    {43097, 9, 25},
    {43131, 8, 21},
    {43160, 8, 21},
    {43189, 8, 20},
    {43217, 8, 18},
    {43243, 8, 15},
    {43266, 8, 23},
    {43297, 8, 17},
    {43322, 8, 20},
    {43350, 7, 16},
    {43373, 8, 15},
    {43396, 8, 16},
    {43420, 8, 25},
    {43453, 8, 20},
    {43481, 8, 21},
    {43510, 8, 14},
    {43532, 8, 18},
    {43558, 8, 22},
    {43588, 8, 22},
    {43618, 8, 24},
    {43650, 7, 14},
    {43671, 8, 16},
    {43695, 8, 24},
    {43727, 9, 25},
    {43761, 9, 26},
    {43796, 8, 23},
    {43827, 9, 24},
    {43860, 8, 22},
    {43890, 8, 20},
    {43918, 8, 19},
    {43945, 8, 24},
    {43977, 8, 22},
    {44007, 8, 22},
    {44037, 8, 18},
    {44063, 7, 13},
    {44083, 8, 14},
    {44105, 8, 22},
    {44135, 8, 23},
    {44166, 8, 20},
    {44194, 9, 18},
    {44221, 8, 17},
    {44246, 8, 15},
    {44269, 8, 21},
    {44298, 8, 18},
    {44324, 8, 25},
    {44357, 8, 19},
    {44384, 7, 17},
    {44408, 8, 18},
    {44434, 8, 21},
    {44463, 8, 17},
    {44488, 8, 16},
    {44512, 8, 17},
    {44537, 8, 18},
    {44563, 8, 17},
    {44588, 8, 18},
    {44614, 8, 22},
    {44644, 8, 18},
    {44670, 7, 16},
    {44693, 8, 20},
    {44721, 8, 17},
    {44746, 8, 19},
    {44773, 8, 17},
    {44798, 8, 17},
    {44823, 8, 17},
    {44848, 9, 19},
    {44876, 9, 20},
    {44905, 8, 14},
    {44927, 8, 15},
    {44950, 8, 23},
    {44981, 8, 20},
    {45009, 9, 24},
    {45042, 7, 16},
    {45065, 8, 19},
    {45092, 8, 19},
    {45119, 8, 21},
    {45148, 8, 25},
    {45181, 8, 18},
    {45207, 8, 21},
    {45236, 8, 19},
    {45263, 8, 21},
    {45292, 8, 24},
    {45324, 8, 16},
    {45348, 7, 15},
    {45370, 8, 16},
    {45394, 8, 23},
    {45425, 8, 25},
    {45458, 8, 23},
    {45489, 8, 21},
    {45518, 8, 18},
    {45544, 8, 15},
    {45567, 8, 16},
    {45591, 8, 19},
    {45618, 8, 16},
    {45642, 7, 13},
    {45662, 8, 20},
    {45690, 9, 16},
    {45715, 9, 15},
    {45739, 8, 20},
    {45767, 8, 19},
    {45794, 8, 21},
    {45823, 8, 14},
    {45845, 9, 20},
    {45874, 9, 23},
    {45906, 9, 23},
    {45938, 9, 24},
    {45971, 9, 24},
    {46004, 8, 21},
    {46033, 8, 16},
    {46057, 8, 15},
    {46080, 8, 22},
    {46110, 8, 24},
    {46142, 7, 15},
    {46164, 8, 22},
    {46194, 8, 16},
    {46218, 8, 16},
    {46242, 8, 16},
    {46266, 8, 23},
    {46297, 8, 25},
    {46330, 8, 23},
    {46361, 6, 12},
    {46379, 7, 15},
    {46401, 9, 22},
    {46432, 9, 23},
    {46464, 9, 23},
    {46496, 9, 23},
    {46528, 9, 23},
    {46560, 9, 23},
    {46592, 8, 14},
    {46614, 8, 19},
    {46641, 8, 21},
    {46670, 8, 21},
    {46699, 8, 14},
    {46721, 8, 18},
    {46747, 8, 16},
    {46771, 8, 16},
    {46795, 8, 18},
    {46821, 7, 17},
    {46845, 8, 19},
    {46872, 8, 16},
    {46896, 8, 25},
    {46929, 9, 16},
    {46954, 9, 19},
    {46982, 8, 15},
    {47005, 8, 14},
    {47027, 8, 17},
    {47052, 8, 20},
    {47080, 8, 21},
    {47109, 8, 18},
    {47135, 8, 21},
    {47164, 7, 17},
    {47188, 8, 16},
    {47212, 8, 24},
    {47244, 8, 24},
    {47276, 9, 22},
    {47307, 8, 24},
    {47339, 8, 17},
    {47364, 8, 19},
    {47391, 8, 17},
    {47416, 8, 17},
    {47441, 9, 16},
    {47466, 8, 19},
    {47493, 8, 19},
    {47520, 7, 13},
    {47540, 8, 19},
    {47567, 9, 15},
    {47591, 8, 21},
    {47620, 8, 20},
    {47648, 8, 20},
    {47676, 9, 27},
    {47712, 9, 26},
    {47747, 8, 21},
    {47776, 9, 22},
    {47807, 9, 19},
    {47835, 8, 24},
    {47867, 9, 21},
    {47897, 9, 27},
    {47933, 8, 15},
    {47956, 8, 26},
    {47990, 8, 20},
    {48018, 8, 21},
    {48047, 7, 20},
    {48074, 8, 17},
    {48099, 8, 15},
    {48122, 8, 20},
    {48150, 8, 18},
    {48176, 8, 20},
    {48204, 8, 14},
    {48226, 8, 25},
    {48259, 8, 25},
    {48292, 8, 14},
    {48314, 8, 15},
    {48337, 8, 24},
    {48369, 8, 19},
    {48396, 8, 21},
    {48425, 8, 23},
    {48456, 9, 27},
    {48492, 8, 18},
    {48518, 8, 15},
    {48541, 9, 26},
    {48576, 8, 18},
    {48602, 8, 23},
    {48633, 8, 15},
    {48656, 8, 19},
    {48683, 8, 19},
    {48710, 8, 25},
    {48743, 8, 23},
    {48774, 8, 17},
    {48799, 8, 22},
    {48829, 8, 22},
    {48859, 8, 19},
    {48886, 8, 21},
    {48915, 8, 14},
    {48937, 8, 16},
    {48961, 8, 21},
    {48990, 8, 17},
    {49015, 8, 16},
    {49039, 8, 19},
    {49066, 8, 21},
    {49095, 8, 23},
    {49126, 8, 23},
    {49157, 9, 24},
    {49190, 8, 24},
    {49222, 8, 15},
    {49245, 8, 18},
    {49271, 8, 20},
    {49299, 9, 19},
    {49327, 8, 21},
    {49356, 8, 19},
    {49383, 8, 20},
    {49411, 8, 18},
    {49437, 8, 21},
    {49466, 8, 23},
    {49497, 8, 14},
    {49519, 8, 16},
    {49543, 8, 22},
    {49573, 8, 24},
    {49605, 8, 16},
    {49629, 8, 24},
    {49661, 8, 20},
    {49689, 8, 21},
    {49718, 8, 20},
    {49746, 9, 18},
    {49773, 8, 19},
    {49800, 8, 25},
    {49833, 8, 25},
    {49866, 8, 25},
    {49899, 6, 15},
    {49920, 8, 17},
    {49945, 9, 22},
    {49976, 9, 22},
    {50007, 9, 22},
    {50038, 9, 22},
    {50069, 9, 22},
    {50100, 9, 22},
    {50131, 8, 19},
    {50158, 8, 25},
    {50191, 8, 24},
    {50223, 8, 25},
    {50256, 8, 25},
    {50289, 9, 16},
    {50314, 8, 23},
    {50345, 8, 17},
    {50370, 8, 17},
    {50395, 8, 19},
    {50422, 8, 19},
    {50449, 8, 25},
    {50482, 8, 20},
    {50510, 8, 15},
    {50533, 8, 24},
    {50565, 8, 22},
    {50595, 8, 18},
    {50621, 8, 25},
    {50654, 8, 25},
    {50687, 8, 21},
    {50716, 8, 20},
    {50744, 8, 16},
    {50768, 8, 15},
    {50791, 8, 18},
    {50817, 8, 20},
    {50845, 8, 18},
    {50871, 8, 15},
    {50894, 8, 18},
    {50920, 8, 22},
    {50950, 8, 14},
    {50972, 9, 20},
    {51001, 8, 18},
    {51027, 8, 20},
    {51055, 8, 19},
    {51082, 8, 16},
    {51106, 9, 19},
    {51134, 8, 21},
    {51163, 8, 20},
    {51191, 8, 25},
    {51224, 8, 18},
    {51250, 8, 25},
    {51283, 8, 23},
    {51314, 8, 23},
    {51345, 9, 23},
    {51377, 9, 23},
    {51409, 9, 24},
    {51442, 8, 20},
    {51470, 8, 22},
    {51500, 8, 21},
    {51529, 8, 17},
    {51554, 8, 14},
    {51576, 9, 18},
    {51603, 9, 22},
    {51634, 8, 24},
    {51666, 8, 24},
    {51698, 8, 24},
    {51730, 8, 24},
    {51762, 8, 20},
    {51790, 8, 20},
    {51818, 8, 20},
    {51846, 8, 20},
    {51874, 8, 21},
    {51903, 9, 25},
    {51937, 8, 21},
    {51966, 8, 18},
    {51992, 8, 24},
    {52024, 8, 17},
    {52049, 8, 22},
    {52079, 8, 24},
    {52111, 8, 14},
    {52133, 8, 18},
    {52159, 8, 25},
    {52192, 8, 18},
    {52218, 8, 16},
    {52242, 8, 20},
    {52270, 8, 23},
    {52301, 8, 20},
    {52329, 8, 18},
    {52355, 8, 19},
    {52382, 8, 14},
    {52404, 8, 23},
    {52435, 8, 22},
    {52465, 8, 16},
    {52489, 8, 17},
    {52514, 8, 19},
    {52541, 8, 16},
    {52565, 8, 22},
    {52595, 8, 22},
    {52625, 8, 23},
    {52656, 8, 19},
    {52683, 8, 19},
    {52710, 8, 21},
    {52739, 8, 18},
    {52765, 8, 22},
    {52795, 8, 25},
    {52828, 8, 25},
    {52861, 8, 23},
    {52892, 8, 16},
    {52916, 8, 24},
    {52948, 8, 23},
    {52979, 8, 19},
    {53006, 8, 19},
    {53033, 8, 24},
    {53065, 8, 17},
    {53090, 8, 14},
    {53112, 8, 18},
    {53138, 8, 21},
    {53167, 8, 25},
    {53200, 9, 19},
    {53228, 9, 22},
    {53259, 9, 22},
    {53290, 9, 20},
    {53319, 9, 19},
    {53347, 9, 18},
    {53374, 9, 23},
    {53406, 8, 21},
    {53435, 8, 25},
    {53468, 8, 25},
    {53501, 8, 18},
    {53527, 8, 22},
    {53557, 8, 21},
    {53586, 8, 16},
    {53610, 8, 26},
    {53644, 8, 23},
    {53675, 8, 24},
    {53707, 8, 26},
    {53741, 8, 14},
    {53763, 8, 24},
    {53795, 8, 18},
    {53821, 8, 21},
    {53850, 8, 20},
    {53878, 8, 26},
    {53912, 8, 14},
    {53934, 8, 25},
    {53967, 7, 16},
    {53990, 8, 25},
    {54023, 8, 17},
    {54048, 8, 19},
    {54075, 8, 15},
    {54098, 8, 20},
    {54126, 9, 22},
    {54157, 9, 21},
    {54187, 8, 23},
    {54218, 8, 15},
    {54241, 8, 23},
    {54272, 8, 14},
    {54294, 8, 18},
    {54320, 7, 18},
    {54345, 8, 16},
    {54369, 8, 19},
    {54396, 8, 18},
    {54422, 9, 15},
    {54446, 9, 19},
    {54474, 8, 21},
    {54503, 8, 20},
    {54531, 8, 20},
    {54559, 8, 15},
    {54582, 8, 21},
    {54611, 8, 14},
    {54633, 9, 21},
    {54663, 8, 24},
    {54695, 7, 20},
    {54722, 8, 19},
    {54749, 8, 20},
    {54777, 8, 19},
    {54804, 8, 25},
    {54837, 8, 24},
    {54869, 8, 15},
    {54892, 8, 23},
    {54923, 9, 20},
    {54952, 8, 16},
    {54976, 8, 19},
    {55003, 8, 15},
    {55026, 7, 14},
    {55047, 8, 19},
    {55074, 8, 18},
    {55100, 8, 24},
    {55132, 8, 20},
    {55160, 8, 19},
    {55187, 8, 25},
    {55220, 9, 17},
    {55246, 8, 23},
    {55277, 8, 20},
    {55305, 9, 19},
    {55333, 8, 18},
    {55359, 8, 15},
    {55382, 7, 17},
    {55406, 8, 21},
    {55435, 8, 21},
    {55464, 8, 22},
    {55494, 8, 24},
    {55526, 8, 21},
    {55555, 8, 14},
    {55577, 8, 14},
    {55599, 9, 20},
    {55628, 8, 24},
    {55660, 9, 19},
    {55688, 9, 22},
    {55719, 9, 23},
    {55751, 8, 19},
    {55778, 9, 20},
    {55807, 8, 23},
    {55838, 7, 24},
    {55869, 8, 23},
    {55900, 8, 18},
    {55926, 8, 13},
    {55947, 8, 19},
    {55974, 8, 24},
    {56006, 8, 21},
    {56035, 9, 16},
    {56060, 8, 23},
    {56091, 8, 18},
    {56117, 8, 20},
    {56145, 8, 18},
    {56171, 7, 15},
    {56193, 8, 24},
    {56225, 8, 15},
    {56248, 8, 19},
    {56275, 8, 14},
    {56297, 8, 18},
    {56323, 8, 22},
    {56353, 8, 22},
    {56383, 8, 14},
    {56405, 8, 19},
    {56432, 8, 16},
    {56456, 8, 20},
    {56484, 8, 23},
    {56515, 8, 17},
    {56540, 9, 16},
    {56565, 8, 23},
    {56596, 8, 17},
    {56621, 8, 24},
    {56653, 8, 17},
    {56678, 8, 17},
    {56703, 8, 22},
    {56733, 8, 21},
    {56762, 6, 13},
    {56781, 8, 18},
    {56807, 9, 24},
    {56840, 9, 24},
    {56873, 9, 24},
    {56906, 9, 24},
    {56939, 9, 24},
    {56972, 9, 24},
    {57005, 9, 24},
    {57038, 9, 24},
    {57071, 9, 24},
    {57104, 9, 25},
    {57138, 8, 20},
    {57166, 8, 23},
    {57197, 8, 20},
    {57225, 8, 15},
    {57248, 8, 20},
    {57276, 8, 18},
    {57302, 8, 16},
    {57326, 8, 21},
    {57355, 8, 17},
    {57380, 8, 23},
    {57411, 9, 20},
    {57440, 8, 20},
    {57468, 8, 20},
    {57496, 8, 22},
    {57526, 8, 21},
    {57555, 8, 24},
    {57587, 8, 22},
    {57617, 8, 25},
    {57650, 8, 16},
    {57674, 8, 21},
    {57703, 8, 15},
    {57726, 8, 21},
    {57755, 8, 16},
    {57779, 8, 21},
    {57808, 8, 22},
    {57838, 8, 22},
    {57868, 8, 22},
    {57898, 8, 19},
    {57925, 8, 18},
    {57951, 8, 17},
    {57976, 8, 21},
    {58005, 8, 20},
    {58033, 8, 18},
    {58059, 8, 24},
    {58091, 8, 25},
    {58124, 8, 17},
    {58149, 8, 23},
    {58180, 8, 18},
    {58206, 8, 21},
    {58235, 8, 19},
    {58262, 8, 19},
    {58289, 8, 20},
    {58317, 8, 21},
    {58346, 8, 17},
    {58371, 8, 21},
    {58400, 8, 18},
    {58426, 8, 25},
    {58459, 8, 25},
    {58492, 8, 25},
    {58525, 8, 16},
    {58549, 8, 14},
    {58571, 8, 25},
    {58604, 8, 23},
    {58635, 8, 24},
    {58667, 8, 25},
    {58700, 8, 21},
    {58729, 8, 24},
    {58761, 8, 23},
    {58792, 9, 24},
    {58825, 8, 25},
    {58858, 8, 15},
    {58881, 7, 13},
    {58901, 8, 17},
    {58926, 9, 16},
    {58951, 8, 19},
    {58978, 8, 17},
    {59003, 8, 22},
    {59033, 8, 25},
    {59066, 8, 20},
    {59094, 8, 18},
    {59120, 8, 14},
    {59142, 9, 25},
    {59176, 8, 19},
    {59203, 8, 23},
    {59234, 7, 13},
    {59254, 8, 18},
    {59280, 8, 17},
    {59305, 8, 14},
    {59327, 8, 25},
    {59360, 8, 24},
    {59392, 8, 14},
    {59414, 8, 25},
    {59447, 8, 24},
    {59479, 8, 23},
    {59510, 8, 18},
    {59536, 9, 24},
    {59569, 8, 20},
    {59597, 8, 19},
    {59624, 8, 19},
    {59651, 8, 14},
    {59673, 8, 18},
    {59699, 8, 22},
    {59729, 8, 21},
    {59758, 8, 15},
    {59781, 8, 20},
    {59809, 8, 22},
    {59839, 7, 18},
    {59864, 8, 19},
    {59891, 9, 20},
    {59920, 9, 22},
    {59951, 9, 25},
    {59985, 9, 19},
    {60013, 8, 24},
    {60045, 8, 17},
    {60070, 8, 19},
    {60097, 8, 14},
    {60119, 8, 23},
    {60150, 8, 23},
    {60181, 8, 25},
    {60214, 8, 26},
    {60248, 8, 16},
    {60272, 7, 18},
    {60297, 8, 19},
    {60324, 9, 17},
    {60350, 8, 23},
    {60381, 8, 23},
    {60412, 8, 23},
    {60443, 8, 18},
    {60469, 8, 19},
    {60496, 8, 17},
    {60521, 8, 21},
    {60550, 8, 22},
    {60580, 8, 25},
    {60613, 7, 17},
    {60637, 8, 20},
    {60665, 8, 19},
    {60692, 8, 22},
    {60722, 8, 25},
    {60755, 9, 17},
    {60781, 8, 23},
    {60812, 8, 20},
    {60840, 8, 24},
    {60872, 8, 18},
    {60898, 8, 25},
    {60931, 8, 16},
    {60955, 7, 18},
    {60980, 8, 25},
    {61013, 9, 19},
    {61041, 8, 22},
    {61071, 8, 21},
    {61100, 8, 15},
    {61123, 8, 15},
    {61146, 8, 22},
    {61176, 9, 21},
    {61206, 8, 18},
    {61232, 9, 19},
    {61260, 9, 21},
    {61290, 9, 26},
    {61325, 9, 26},
    {61360, 8, 21},
    {61389, 8, 15},
    {61412, 8, 23},
    {61443, 7, 14},
    {61464, 8, 21},
    {61493, 8, 20},
    {61521, 8, 20},
    {61549, 8, 23},
    {61580, 8, 25},
    {61613, 8, 21},
    {61642, 8, 16},
    {61666, 8, 19},
    {61693, 8, 25},
    {61726, 8, 17},
    {61751, 7, 14},
    {61772, 8, 22},
    {61802, 8, 18},
    {61828, 8, 17},
    {61853, 8, 19},
    {61880, 8, 25},
    {61913, 8, 25},
    {61946, 8, 17},
    {61971, 8, 21},
    {62000, 8, 24},
    {62032, 9, 23},
    {62064, 9, 21},
    {62094, 9, 18},
    {62121, 8, 20},
    {62149, 7, 20},
    {62176, 8, 22},
    {62206, 8, 19},
    {62233, 8, 25},
    {62266, 8, 16},
    {62290, 8, 25},
    {62323, 8, 17},
    {62348, 8, 15},
    {62371, 8, 25},
    {62404, 8, 20},
    {62432, 8, 20},
    {62460, 7, 13},
    {62480, 8, 20},
    {62508, 8, 17},
    {62533, 8, 22},
    {62563, 8, 22},
    {62593, 8, 23},
    {62624, 8, 23},
    {62655, 8, 19},
    {62682, 8, 24},
    {62714, 8, 24},
    {62746, 8, 15},
    {62769, 7, 20},
    {62796, 8, 23},
    {62827, 8, 20},
    {62855, 8, 19},
    {62882, 8, 22},
    {62912, 8, 15},
    {62935, 8, 19},
    {62962, 8, 19},
    {62989, 8, 25},
    {63022, 8, 25},
    {63055, 8, 24},
    {63087, 7, 20},
    {63114, 8, 21},
    {63143, 8, 19},
    {63170, 8, 25},
    {63203, 8, 19},
    {63230, 8, 19},
    {63257, 8, 19},
    {63284, 8, 22},
    {63314, 8, 21},
    {63343, 8, 19},
    {63370, 7, 15},
    {63392, 8, 22},
    {63422, 8, 21},
    {63451, 8, 21},
    {63480, 8, 20},
    {63508, 8, 18},
    {63534, 8, 21},
    {63563, 8, 24},
    {63595, 8, 20},
    {63623, 8, 25},
    {63656, 6, 15},
    {63677, 8, 17},
    {63702, 8, 21},
    {63731, 9, 24},
    {63764, 9, 19},
    {63792, 9, 19},
    {63820, 9, 28},
    {63857, 9, 29},
    {63895, 8, 19},
    {63922, 8, 19},
    {63949, 8, 22},
    {63979, 8, 20},
    {64007, 8, 23},
    {64038, 8, 24},
    {64070, 8, 21},
    {64099, 8, 19},
    {64126, 7, 16},
    {64149, 8, 22},
    {64179, 8, 22},
    {64209, 8, 15},
    {64232, 8, 19},
    {64259, 8, 19},
    {64286, 8, 20},
    {64314, 8, 25},
    {64347, 8, 23},
    {64378, 8, 24},
    {64410, 8, 22},
    {64440, 8, 16},
    {64464, 8, 25},
    {64497, 8, 24},
    {64529, 8, 22},
    {64559, 8, 16},
    {64583, 8, 22},
    {64613, 8, 15},
    {64636, 8, 25},
    {64669, 8, 15},
    {64692, 8, 23},
    {64723, 8, 23},
    {64754, 8, 25},
    {64787, 8, 14},
    {64809, 8, 21},
    {64838, 8, 23},
    {64869, 9, 21},
    {64899, 8, 19},
    {64926, 8, 25},
    {64959, 8, 23},
    {64990, 8, 25},
    {65023, 8, 20},
    {65051, 8, 16},
    {65075, 8, 14},
    {65097, 8, 15},
    {65120, 8, 15},
    {65143, 8, 18},
    {65169, 9, 19},
    {65197, 8, 19},
    {65224, 8, 21},
    {65253, 8, 24},
    {65285, 8, 25},
    {65318, 8, 23},
    {65349, 8, 24},
    {65381, 9, 26},
    {65416, 8, 24},
    {65448, 8, 23},
    {65479, 8, 18},
    {65505, 8, 20},
    {65533, 8, 21},
    {65562, 8, 25},
    {65595, 8, 15},
    {65618, 8, 24},
    {65650, 8, 21},
    {65679, 8, 17},
    {65704, 8, 21},
    {65733, 8, 20},
    {65761, 8, 22},
    {65791, 8, 25},
    {65824, 8, 20},
    {65852, 8, 21},
    {65881, 8, 16},
    {65905, 8, 15},
    {65928, 8, 15},
    {65951, 8, 19},
    {65978, 8, 21},
    {66007, 8, 16},
    {66031, 8, 19},
    {66058, 8, 19},
    {66085, 8, 15},
    {66108, 8, 20},
    {66136, 8, 20},
    {66164, 8, 21},
    {66193, 9, 21},
    {66223, 8, 19},
    {66250, 8, 22},
    {66280, 8, 19},
    {66307, 8, 21},
    {66336, 8, 16},
    {66360, 8, 18},
    {66386, 8, 17},
    {66411, 8, 21},
    {66440, 8, 18},
    {66466, 9, 21},
    {66496, 8, 19},
    {66523, 8, 22},
    {66553, 8, 19},
    {66580, 8, 24},
    {66612, 8, 24},
    {66644, 8, 21},
    {66673, 8, 14},
    {66695, 8, 20},
    {66723, 8, 18},
    {66749, 8, 20},
    {66777, 8, 24},
    {66809, 8, 24},
    {66841, 9, 23},
    {66873, 7, 19},
    {66899, 8, 19},
    {66926, 9, 17},
    {66952, 9, 16},
    {66977, 8, 15},
    {67000, 9, 26},
    {67035, 9, 26},
    {67070, 8, 23},
    {67101, 8, 20},
    {67129, 8, 18},
    {67155, 8, 20},
    {67183, 8, 17},
    {67208, 8, 19},
    {67235, 8, 18},
    {67261, 9, 23},
    {67293, 8, 19},
    {67320, 7, 23},
    {67350, 8, 21},
    {67379, 8, 17},
    {67404, 8, 17},
    {67429, 8, 19},
    {67456, 8, 18},
    {67482, 8, 22},
    {67512, 8, 23},
    {67543, 8, 20},
    {67571, 8, 16},
    {67595, 8, 25},
    {67628, 7, 22},
    {67657, 8, 20},
    {67685, 9, 22},
    {67716, 8, 23},
    {67747, 8, 17},
    {67772, 8, 21},
    {67801, 8, 23},
    {67832, 9, 22},
    {67863, 8, 24},
    {67895, 8, 25},
    {67928, 8, 17},
    {67953, 8, 17},
    {67978, 7, 16},
    {68001, 8, 17},
    {68026, 8, 17},
    {68051, 8, 17},
    {68076, 8, 17},
    {68101, 8, 15},
    {68124, 8, 20},
    {68152, 8, 19},
    {68179, 8, 19},
    {68206, 8, 18},
    {68232, 8, 20},
    {68260, 7, 17},
    {68284, 8, 19},
    {68311, 8, 20},
    {68339, 8, 18},
    {68365, 8, 16},
    {68389, 8, 20},
    {68417, 8, 20},
    {68445, 8, 22},
    {68475, 8, 25},
    {68508, 8, 23},
    {68539, 8, 14},
    {68561, 8, 22},
    {68591, 8, 21},
    {68620, 8, 19},
    {68647, 8, 18},
    {68673, 8, 20},
    {68701, 8, 15},
    {68724, 8, 18},
    {68750, 8, 18},
    {68776, 8, 15},
    {68799, 9, 20},
    {68828, 8, 23},
    {68859, 7, 13},
    {68879, 8, 25},
    {68912, 8, 25},
    {68945, 8, 23},
    {68976, 8, 20},
    {69004, 8, 25},
    {69037, 8, 18},
    {69063, 8, 21},
    {69092, 8, 22},
    {69122, 8, 25},
    {69155, 8, 17},
    {69180, 7, 17},
    {69204, 8, 17},
    {69229, 8, 25},
    {69262, 8, 16},
    {69286, 8, 15},
    {69309, 8, 25},
    {69342, 8, 25},
    {69375, 8, 21},
    {69404, 8, 20},
    {69432, 8, 14},
    {69454, 8, 22},
    {69484, 8, 18},
    {69510, 8, 15},
    {69533, 8, 15},
    {69556, 8, 15},
    {69579, 8, 19},
    {69606, 8, 18},
    {69632, 8, 24},
    {69664, 8, 21},
    {69693, 8, 30},
    {69731, 8, 15},
    {69754, 8, 21},
    {69783, 8, 24},
    {69815, 8, 22},
    {69845, 8, 23},
    {69876, 8, 24},
    {69908, 8, 20},
    {69936, 8, 24},
    {69968, 8, 22},
    {69998, 8, 24},
    {70030, 8, 23},
    {70061, 6, 16},
    {70083, 8, 21},
    {70112, 9, 27},
    {70148, 8, 21},
    {70177, 8, 18},
    {70203, 8, 19},
    {70230, 8, 15},
    {70253, 8, 15},
    {70276, 8, 18},
    {70302, 8, 25},
    {70335, 8, 14},
    {70357, 8, 23},
    {70388, 8, 19},
    {70415, 8, 19},
    {70442, 8, 17},
    {70467, 8, 22},
    {70497, 8, 20},
    {70525, 8, 19},
    {70552, 8, 23},
    {70583, 9, 16},
    {70608, 8, 23},
    {70639, 8, 25},
    {70672, 8, 17},
    {70697, 8, 18},
    {70723, 8, 20},
    {70751, 8, 20},
    {70779, 8, 24},
    {70811, 8, 22},
    {70841, 8, 25},
    {70874, 8, 24},
    {70906, 8, 24},
    {70938, 8, 23},
    {70969, 8, 22},
    {70999, 8, 19},
    {71026, 8, 15},
    {71049, 8, 22},
    {71079, 8, 23},
    {71110, 8, 14},
    {71132, 8, 18},
    {71158, 8, 24},
    {71190, 8, 19},
    {71217, 8, 19},
    {71244, 8, 19},
    {71271, 8, 19},
    {71298, 8, 19},
    {71325, 8, 24},
    {71357, 8, 22},
    {71387, 8, 22},
    {71417, 8, 19},
    {71444, 8, 15},
    {71467, 8, 19},
    {71494, 8, 25},
    {71527, 8, 15},
    {71550, 8, 15},
    {71573, 8, 18},
    {71599, 8, 21},
    {71628, 8, 25},
    {71661, 8, 19},
    {71688, 8, 23},
    {71719, 8, 17},
    {71744, 8, 17},
    {71769, 8, 18},
    {71795, 8, 21},
    {71824, 8, 22},
    {71854, 8, 25},
    {71887, 8, 25},
    {71920, 8, 23},
    {71951, 8, 22},
    {71981, 8, 25},
    {72014, 8, 20},
    {72042, 8, 15},
    {72065, 8, 15},
    {72088, 8, 20},
    {72116, 8, 18},
    {72142, 8, 23},
    {72173, 8, 21},
    {72202, 8, 17},
    {72227, 8, 17},
    {72252, 8, 23},
    {72283, 8, 22},
    {72313, 8, 22},
    {72343, 8, 21},
    {72372, 8, 15},
    {72395, 8, 21},
    {72424, 8, 25},
    {72457, 8, 18},
    {72483, 8, 21},
    {72512, 8, 21},
    {72541, 8, 21},
    {72570, 8, 19},
    {72597, 8, 17},
    {72622, 8, 17},
    {72647, 8, 17},
    {72672, 8, 20},
    {72700, 8, 17},
    {72725, 8, 23},
    {72756, 8, 23},
    {72787, 8, 15},
    {72810, 8, 17},
    {72835, 8, 16},
    {72859, 8, 21},
    {72888, 8, 24},
    {72920, 9, 20},
    {72949, 5, 19},
    {72973, 7, 17},
    {72997, 8, 18},
    {73023, 9, 17},
    {73049, 9, 26},
    {73084, 9, 26},
    {73119, 9, 26},
    {73154, 8, 23},
    {73185, 8, 25},
    {73218, 8, 15},
    {73241, 8, 22},
    {73271, 8, 19},
    {73298, 8, 19},
    {73325, 8, 20},
    {73353, 8, 24},
    {73385, 8, 19},
    {73412, 8, 13},
    {73433, 9, 15},
    {73457, 8, 22},
    {73487, 8, 17},
    {73512, 8, 25},
    {73545, 8, 25},
    {73578, 8, 20},
    {73606, 8, 22},
    {73636, 8, 25},
    {73669, 8, 24},
    {73701, 8, 23},
    {73732, 8, 15},
    {73755, 8, 21},
    {73784, 8, 21},
    {73813, 8, 21},
    {73842, 8, 18},
    {73868, 8, 21},
    {73897, 8, 23},
    {73928, 9, 26},
    {73963, 8, 24},
    {73995, 8, 25},
    {74028, 8, 24},
    {74060, 8, 20},
    {74088, 8, 15},
    {74111, 8, 23},
    {74142, 8, 14},
    {74164, 8, 23},
    {74195, 8, 22},
    {74225, 8, 21},
    {74254, 8, 22},
    {74284, 8, 21},
    {74313, 8, 19},
    {74340, 8, 25},
    {74373, 9, 23},
    {74405, 8, 23},
    {74436, 8, 18},
    {74462, 8, 14},
    {74484, 8, 14},
    {74506, 8, 22},
    {74536, 8, 17},
    {74561, 8, 19},
    {74588, 8, 19},
    {74615, 8, 15},
    {74638, 8, 17},
    {74663, 8, 24},
    {74695, 8, 19},
    {74722, 8, 22},
    {74752, 8, 23},
    {74783, 8, 23},
    {74814, 8, 21},
    {74843, 8, 24},
    {74875, 8, 21},
    {74904, 8, 16},
    {74928, 8, 22},
    {74958, 8, 18},
    {74984, 8, 23},
    {75015, 8, 23},
    {75046, 8, 15},
    {75069, 8, 22},
    {75099, 8, 24},
    {75131, 8, 17},
    {75156, 8, 19},
    {75183, 8, 14},
    {75205, 8, 20},
    {75233, 8, 26},
    {75267, 8, 22},
    {75297, 8, 15},
    {75320, 8, 15},
    {75343, 8, 24},
    {75375, 8, 23},
    {75406, 8, 24},
    {75438, 8, 24},
    {75470, 8, 24},
    {75502, 7, 24},
    {75533, 8, 20},
    {75561, 8, 17},
    {75586, 8, 18},
    {75612, 8, 21},
    {75641, 8, 19},
    {75668, 8, 18},
    {75694, 8, 24},
    {75726, 8, 20},
    {75754, 8, 15},
    {75777, 8, 20},
    {75805, 7, 21},
    {75833, 8, 15},
    {75856, 8, 19},
    {75883, 8, 25},
    {75916, 9, 22},
    {75947, 8, 22},
    {75977, 8, 18},
    {76003, 8, 18},
    {76029, 8, 19},
    {76056, 8, 15},
    {76079, 9, 17},
    {76105, 6, 17},
    {76128, 7, 15},
    {76150, 8, 20},
    {76178, 8, 19},
    {76205, 9, 19},
    {76233, 8, 21},
    {76262, 9, 24},
    {76295, 8, 21},
    {76324, 8, 21},
    {76353, 8, 18},
    {76379, 8, 23},
    {76410, 8, 19},
    {76437, 8, 20},
    {76465, 8, 20},
    {76493, 7, 23},
    {76523, 8, 22},
    {76553, 8, 17},
    {76578, 8, 20},
    {76606, 8, 22},
    {76636, 8, 16},
    {76660, 8, 23},
    {76691, 8, 24},
    {76723, 8, 22},
    {76753, 8, 18},
    {76779, 8, 22},
    {76809, 7, 15},
    {76831, 8, 25},
    {76864, 8, 22},
    {76894, 8, 23},
    {76925, 8, 15},
    {76948, 8, 22},
    {76978, 8, 17},
    {77003, 8, 21},
    {77032, 8, 16},
    {77056, 8, 21},
    {77085, 7, 23},
    {77115, 8, 16},
    {77139, 8, 22},
    {77169, 8, 25},
    {77202, 8, 23},
    {77233, 9, 17},
    {77259, 8, 14},
    {77281, 8, 24},
    {77313, 8, 16},
    {77337, 8, 17},
    {77362, 8, 17},
    {77387, 8, 22},
    {77417, 7, 22},
    {77446, 8, 22},
    {77476, 9, 25},
    {77510, 8, 17},
    {77535, 9, 17},
    {77561, 8, 21},
    {77590, 8, 18},
    {77616, 8, 21},
    {77645, 8, 19},
    {77672, 9, 20},
    {77701, 8, 19},
    {77728, 8, 15},
    {77751, 8, 24},
    {77783, 8, 25},
    {77816, 7, 14},
    {77837, 8, 25},
    {77870, 8, 22},
    {77900, 8, 24},
    {77932, 8, 25},
    {77965, 8, 17},
    {77990, 8, 19},
    {78017, 8, 17},
    {78042, 8, 19},
    {78069, 8, 15},
    {78092, 8, 25},
    {78125, 7, 17},
    {78149, 8, 25},
    {78182, 8, 17},
    {78207, 8, 15},
    {78230, 9, 18},
    {78257, 8, 18},
    {78283, 8, 16},
    {78307, 8, 20},
    {78335, 8, 25},
    {78368, 8, 21},
    {78397, 8, 21},
    {78426, 9, 23},
    {78458, 8, 24},
    {78490, 7, 16},
    {78513, 8, 25},
    {78546, 8, 24},
    {78578, 8, 24},
    {78610, 8, 25},
    {78643, 8, 22},
    {78673, 8, 24},
    {78705, 8, 21},
    {78734, 9, 26},
    {78769, 8, 22},
    {78799, 8, 24},
    {78831, 8, 20},
    {78859, 7, 24},
    {78890, 8, 21},
    {78919, 8, 25},
    {78952, 8, 24},
    {78984, 8, 19},
    {79011, 8, 23},
    {79042, 8, 17},
    {79067, 8, 19},
    {79094, 8, 19},
    {79121, 8, 25},
    {79154, 8, 21},
    {79183, 7, 19},
    {79209, 8, 21},
    {79238, 8, 24},
    {79270, 8, 21},
    {79299, 8, 23},
    {79330, 8, 18},
    {79356, 9, 22},
    {79387, 9, 22},
    {79418, 8, 16},
    {79442, 8, 16},
    {79466, 8, 23},
    {79497, 8, 23},
    {79528, 8, 25},
    {79561, 7, 21},
    {79589, 8, 20},
    {79617, 8, 24},
    {79649, 8, 21},
    {79678, 8, 25},
    {79711, 9, 25},
    {79745, 8, 24},
    {79777, 8, 15},
    {79800, 8, 19},
    {79827, 8, 23},
    {79858, 8, 25},
    {79891, 8, 26},
    {79925, 7, 13},
    {79945, 8, 25},
    {79978, 8, 23},
    {80009, 8, 21},
    {80038, 8, 19},
    {80065, 8, 23},
    {80096, 8, 23},
    {80127, 8, 23},
    {80158, 8, 16},
    {80182, 8, 23},
    {80213, 8, 24},
    {80245, 7, 15},
    {80267, 8, 18},
    {80293, 8, 25},
    {80326, 8, 15},
    {80349, 8, 19},
    {80376, 8, 24},
    {80408, 9, 24},
    {80441, 8, 20},
    {80469, 8, 18},
    {80495, 8, 20},
    {80523, 8, 22},
    {80553, 8, 25},
    {80586, 7, 18},
    {80611, 8, 22},
    {80641, 8, 17},
    {80666, 8, 15},
    {80689, 8, 18},
    {80715, 8, 18},
    {80741, 8, 20},
    {80769, 8, 23},
    {80800, 8, 24},
    {80832, 8, 23},
    {80863, 8, 23},
    {80894, 7, 22},
    {80923, 8, 21},
    {80952, 9, 16},
    {80977, 8, 17},
    {81002, 8, 22},
    {81032, 8, 18},
    {81058, 8, 17},
    {81083, 8, 18},
    {81109, 8, 21},
    {81138, 8, 19},
    {81165, 8, 20},
    {81193, 9, 20},
    {81222, 8, 14},
    {81244, 8, 15},
    {81267, 8, 21},
    {81296, 8, 14},
    {81318, 8, 19},
    {81345, 8, 18},
    {81371, 8, 20},
    {81399, 8, 23},
    {81430, 8, 24},
    {81462, 8, 22},
    {81492, 8, 18},
    {81518, 8, 23},
    {81549, 8, 20},
    {81577, 8, 15},
    {81600, 8, 24},
    {81632, 9, 24},
    {81665, 9, 21},
    {81695, 8, 17},
    {81720, 8, 23},
    {81751, 8, 24},
    {81783, 8, 23},
    {81814, 8, 18},
    {81840, 8, 22},
    {81870, 8, 20},
    {81898, 8, 21},
    {81927, 8, 23},
    {81958, 8, 15},
    {81981, 8, 25},
    {82014, 8, 15},
    {82037, 8, 22},
    {82067, 9, 26},
    {82102, 9, 23},
    {82134, 9, 23},
    {82166, 8, 20},
    {82194, 9, 23},
    {82226, 9, 23},
    {82258, 9, 22},
    {82289, 9, 22},
    {82320, 9, 22},
    {82351, 9, 23},
    {82383, 9, 25},
    {82417, 9, 25},
    {82451, 8, 21},
    {82480, 8, 17},
    {82505, 8, 20},
    {82533, 9, 16},
    {82558, 8, 17},
    {82583, 9, 16},
    {82608, 8, 19},
    {82635, 8, 31},
    {82674, 8, 16},
    {82698, 8, 16},
    {82722, 8, 16},
    {82746, 8, 22},
    {82776, 8, 15},
    {82799, 8, 15},
    {82822, 9, 20},
    {82851, 8, 18},
    {82877, 8, 17},
    {82902, 8, 22},
    {82932, 8, 17},
    {82957, 8, 17},
    {82982, 8, 22},
    {83012, 8, 18},
    {83038, 8, 19},
    {83065, 8, 19},
    {83092, 8, 17},
    {83117, 6, 12},
    {83135, 8, 15},
    {83158, 9, 26},
    {83193, 8, 20},
    {83221, 8, 23},
    {83252, 8, 25},
    {83285, 8, 25},
    {83318, 8, 21},
    {83347, 8, 16},
    {83371, 9, 18},
    {83398, 8, 25},
    {83431, 8, 21},
    {83460, 8, 18},
    {83486, 8, 22},
    {83516, 8, 23},
    {83547, 8, 24},
    {83579, 9, 26},
    {83614, 8, 15},
    {83637, 8, 17},
    {83662, 8, 15},
    {83685, 8, 19},
    {83712, 8, 19},
    {83739, 8, 16},
    {83763, 8, 18},
    {83789, 8, 25},
    {83822, 8, 17},
    {83847, 8, 15},
    {83870, 8, 16},
    {83894, 8, 17},
    {83919, 8, 25},
    {83952, 7, 15},
    {83974, 8, 25},
    {84007, 8, 24},
    {84039, 8, 22},
    {84069, 8, 20},
    {84097, 9, 23},
    {84129, 9, 20},
    {84158, 9, 22},
    {84189, 8, 22},
    {84219, 8, 23},
    {84250, 8, 23},
    {84281, 8, 24},
    {84313, 8, 17},
    {84338, 8, 17},
    {84363, 8, 17},
    {84388, 8, 17},
    {84413, 8, 17},
    {84438, 8, 25},
    {84471, 9, 22},
    {84502, 8, 22},
    {84532, 8, 20},
    {84560, 8, 24},
    {84592, 8, 22},
    {84622, 8, 25},
    {84655, 8, 25},
    {84688, 8, 20},
    {84716, 8, 18},
    {84742, 8, 15},
    {84765, 8, 18},
    {84791, 8, 17},
    {84816, 8, 24},
    {84848, 8, 21},
    {84877, 8, 22},
    {84907, 8, 21},
    {84936, 8, 22},
    {84966, 8, 20},
    {84994, 8, 19},
    {85021, 8, 17},
    {85046, 8, 25},
    {85079, 8, 25},
    {85112, 8, 24},
    {85144, 9, 22},
    {85175, 8, 25},
    {85208, 8, 15},
    {85231, 8, 21},
    {85260, 8, 23},
    {85291, 8, 21},
    {85320, 8, 19},
    {85347, 8, 20},
    {85375, 8, 18},
    {85401, 8, 18},
    {85427, 8, 23},
    {85458, 8, 18},
    {85484, 8, 23},
    {85515, 8, 17},
    {85540, 8, 18},
    {85566, 8, 20},
    {85594, 8, 20},
    {85622, 8, 22},
    {85652, 8, 19},
    {85679, 8, 24},
    {85711, 9, 26},
    {85746, 8, 14},
    {85768, 8, 17},
    {85793, 8, 17},
    {85818, 8, 24},
    {85850, 8, 24},
    {85882, 8, 18},
    {85908, 8, 24},
    {85940, 8, 21},
    {85969, 8, 21},
    {85998, 8, 15},
    {86021, 8, 16},
    {86045, 8, 19},
    {86072, 8, 24},
    {86104, 8, 24},
    {86136, 8, 24},
    {86168, 8, 21},
    {86197, 8, 17},
    {86222, 8, 22},
    {86252, 8, 23},
    {86283, 8, 23},
    {86314, 8, 21},
    {86343, 8, 16},
    {86367, 8, 19},
    {86394, 8, 25},
    {86427, 8, 22},
    {86457, 8, 15},
    {86480, 8, 16},
    {86504, 8, 20},
    {86532, 8, 20},
    {86560, 8, 15},
    {86583, 8, 24},
    {86615, 8, 15},
    {86638, 8, 16},
    {86662, 9, 23},
    {86694, 8, 20},
    {86722, 8, 18},
    {86748, 8, 25},
    {86781, 8, 16},
    {86805, 8, 15},
    {86828, 8, 21},
    {86857, 8, 18},
    {86883, 8, 16},
    {86907, 8, 20},
    {86935, 8, 17},
    {86960, 8, 16},
    {86984, 8, 20},
    {87012, 8, 20},
    {87040, 9, 23},
    {87072, 9, 24},
    {87105, 8, 23},
    {87136, 8, 19},
    {87163, 7, 14},
    {87184, 8, 22},
    {87214, 8, 25},
    {87247, 8, 25},
    {87280, 8, 24},
    {87312, 8, 24},
    {87344, 8, 15},
    {87367, 8, 21},
    {87396, 8, 20},
    {87424, 8, 19},
    {87451, 8, 20},
    {87479, 7, 17},
    {87503, 8, 22},
    {87533, 8, 15},
    {87556, 8, 22},
    {87586, 8, 17},
    {87611, 8, 15},
    {87634, 8, 16},
    {87658, 8, 14},
    {87680, 9, 24},
    {87713, 8, 22},
    {87743, 8, 20},
    {87771, 8, 19},
    {87798, 7, 15},
    {87820, 8, 22},
    {87850, 8, 21},
    {87879, 8, 25},
    {87912, 8, 25},
    {87945, 8, 23},
    {87976, 8, 24},
    {88008, 8, 19},
    {88035, 8, 15},
    {88058, 8, 25},
    {88091, 8, 19},
    {88118, 7, 17},
    {88142, 8, 16},
    {88166, 8, 20},
    {88194, 8, 25},
    {88227, 8, 25},
    {88260, 8, 21},
    {88289, 8, 23},
    {88320, 8, 16},
    {88344, 8, 16},
    {88368, 8, 15},
    {88391, 8, 16},
    {88415, 7, 18},
    {88440, 8, 19},
    {88467, 8, 24},
    {88499, 8, 18},
    {88525, 8, 23},
    {88556, 8, 18},
    {88582, 8, 19},
    {88609, 8, 23},
    {88640, 8, 17},
    {88665, 8, 20},
    {88693, 8, 18},
    {88719, 7, 14},
    {88740, 8, 19},
    {88767, 8, 19},
    {88794, 8, 25},
    {88827, 8, 14},
    {88849, 8, 18},
    {88875, 8, 23},
    {88906, 8, 23},
    {88937, 9, 23},
    {88969, 9, 24},
    {89002, 9, 23},
    {89034, 9, 27},
    {89070, 8, 25},
    {89103, 8, 23},
    {89134, 9, 20},
    {89163, 8, 22},
    {89193, 7, 22},
    {89222, 8, 20},
    {89250, 9, 21},
    {89280, 9, 21},
    {89310, 9, 20},
    {89339, 9, 27},
    {89375, 9, 27},
    {89411, 9, 25},
    {89445, 9, 21},
    {89475, 8, 20},
    {89503, 8, 24},
    {89535, 8, 19},
    {89562, 8, 20},
    {89590, 8, 18},
    {89616, 8, 19},
    {89643, 8, 22},
    {89673, 8, 25},
    {89706, 8, 17},
    {89731, 7, 17},
    {89755, 8, 19},
    {89782, 9, 21},
    {89812, 8, 20},
    {89840, 8, 16},
    {89864, 8, 16},
    {89888, 8, 19},
    {89915, 8, 25},
    {89948, 8, 25},
    {89981, 8, 22},
    {90011, 8, 23},
    {90042, 8, 17},
    {90067, 7, 18},
    {90092, 8, 21},
    {90121, 8, 16},
    {90145, 8, 23},
    {90176, 8, 24},
    {90208, 8, 18},
    {90234, 8, 18},
    {90260, 8, 24},
    {90292, 8, 25},
    {90325, 8, 21},
    {90354, 8, 25},
    {90387, 7, 17},
    {90411, 8, 13},
    {90432, 8, 17},
    {90457, 8, 20},
    {90485, 8, 20},
    {90513, 8, 20},
    {90541, 8, 16},
    {90565, 9, 17},
    {90591, 9, 21},
    {90621, 9, 22},
    {90652, 9, 24},
    {90685, 8, 15},
    {90708, 8, 25},
    {90741, 8, 21},
    {90770, 8, 25},
    {90803, 7, 15},
    {90825, 8, 20},
    {90853, 8, 24},
    {90885, 8, 23},
    {90916, 8, 24},
    {90948, 8, 17},
    {90973, 8, 16},
    {90997, 8, 23},
    {91028, 8, 21},
    {91057, 8, 23},
    {91088, 7, 19},
    {91114, 8, 16},
    {91138, 8, 18},
    {91164, 8, 19},
    {91191, 8, 24},
    {91223, 8, 22},
    {91253, 8, 16},
    {91277, 8, 24},
    {91309, 8, 25},
    {91342, 8, 19},
    {91369, 8, 20},
    {91397, 7, 23},
    {91427, 8, 24},
    {91459, 8, 21},
    {91488, 8, 19},
    {91515, 8, 22},
    {91545, 8, 19},
    {91572, 8, 15},
    {91595, 8, 25},
    {91628, 8, 18},
    {91654, 8, 25},
    {91687, 8, 19},
    {91714, 7, 17},
    {91738, 8, 25},
    {91771, 8, 25},
    {91804, 8, 25},
    {91837, 8, 20},
    {91865, 8, 22},
    {91895, 8, 19},
    {91922, 8, 19},
    {91949, 8, 22},
    {91979, 8, 20},
    {92007, 8, 18},
    {92033, 7, 20},
    {92060, 8, 22},
    {92090, 8, 25},
    {92123, 8, 16},
    {92147, 8, 22},
    {92177, 8, 17},
    {92202, 8, 22},
    {92232, 8, 22},
    {92262, 8, 19},
    {92289, 8, 19},
    {92316, 8, 18},
    {92342, 8, 21},
    {92371, 8, 24},
    {92403, 8, 20},
    {92431, 8, 15},
    {92454, 8, 21},
    {92483, 8, 19},
    {92510, 8, 21},
    {92539, 8, 14},
    {92561, 8, 14},
    {92583, 8, 24},
    {92615, 7, 22},
    {92644, 8, 22},
    {92674, 9, 20},
    {92703, 8, 22},
    {92733, 8, 25},
    {92766, 8, 24},
    {92798, 8, 23},
    {92829, 8, 20},
    {92857, 8, 20},
    {92885, 8, 21},
    {92914, 8, 24},
    {92946, 8, 24},
    {92978, 7, 18},
    {93003, 8, 18},
    {93029, 8, 22},
    {93059, 8, 24},
    {93091, 8, 22},
    {93121, 8, 21},
    {93150, 8, 24},
    {93182, 8, 24},
    {93214, 8, 23},
    {93245, 8, 20},
    {93273, 8, 20},
    {93301, 7, 17},
    {93325, 8, 17},
    {93350, 8, 17},
    {93375, 8, 21},
    {93404, 8, 25},
    {93437, 8, 23},
    {93468, 8, 17},
    {93493, 8, 25},
    {93526, 8, 24},
    {93558, 8, 22},
    {93588, 8, 19},
    {93615, 7, 21},
    {93643, 8, 23},
    {93674, 8, 22},
    {93704, 8, 17},
    {93729, 8, 15},
    {93752, 8, 18},
    {93778, 8, 14},
    {93800, 8, 23},
    {93831, 8, 18},
    {93857, 8, 21},
    {93886, 8, 17},
    {93911, 7, 21},
    {93939, 8, 24},
    {93971, 8, 24},
    {94003, 8, 21},
    {94032, 8, 23},
    {94063, 8, 19},
    {94090, 8, 14},
    {94112, 8, 23},
    {94143, 8, 23},
    {94174, 8, 15},
    {94197, 8, 15},
    {94220, 7, 13},
    {94240, 8, 25},
    {94273, 8, 24},
    {94305, 8, 22},
    {94335, 9, 22},
    {94366, 8, 14},
    {94388, 8, 17},
    {94413, 8, 19},
    {94440, 8, 18},
    {94466, 8, 25},
    {94499, 8, 17},
    {94524, 8, 21},
    {94553, 7, 14},
    {94574, 8, 22},
    {94604, 9, 27},
    {94640, 8, 25},
    {94673, 8, 18},
    {94699, 8, 14},
    {94721, 8, 21},
    {94750, 8, 21},
    {94779, 8, 22},
    {94809, 8, 19},
    {94836, 8, 23},
    {94867, 8, 22},
    {94897, 7, 22},
    {94926, 8, 16},
    {94950, 9, 16},
    {94975, 8, 15},
    {94998, 8, 24},
    {95030, 8, 25},
    {95063, 8, 25},
    {95096, 8, 19},
    {95123, 8, 21},
    {95152, 8, 19},
    {95179, 8, 19},
    {95206, 8, 17},
    {95231, 7, 17},
    {95255, 8, 23},
    {95286, 8, 18},
    {95312, 8, 19},
    {95339, 8, 17},
    {95364, 8, 23},
    {95395, 8, 20},
    {95423, 8, 17},
    {95448, 9, 23},
    {95480, 8, 22},
    {95510, 8, 24},
    {95542, 8, 15},
    {95565, 7, 21},
    {95593, 8, 14},
    {95615, 8, 25},
    {95648, 8, 20},
    {95676, 8, 15},
    {95699, 8, 24},
    {95731, 8, 21},
    {95760, 8, 21},
    {95789, 8, 23},
    {95820, 8, 18},
    {95846, 6, 13},
    {95865, 7, 19},
    {95891, 8, 21},
    {95920, 8, 20},
    {95948, 8, 23},
    {95979, 8, 24},
    {96011, 8, 24},
    {96043, 8, 24},
    {96075, 8, 19},
    {96102, 8, 21},
    {96131, 8, 23},
    {96162, 8, 18},
    {96188, 7, 19},
    {96214, 8, 24},
    {96246, 8, 22},
    {96276, 8, 23},
    {96307, 8, 16},
    {96331, 8, 20},
    {96359, 8, 24},
    {96391, 8, 25},
    {96424, 8, 25},
    {96457, 8, 24},
    {96489, 8, 25},
    {96522, 7, 19},
    {96548, 8, 24},
    {96580, 8, 16},
    {96604, 8, 21},
    {96633, 8, 19},
    {96660, 8, 18},
    {96686, 8, 20},
    {96714, 8, 24},
    {96746, 8, 16},
    {96770, 8, 16},
    {96794, 8, 21},
    {96823, 7, 18},
    {96848, 8, 22},
    {96878, 8, 15},
    {96901, 8, 16},
    {96925, 8, 21},
    {96954, 8, 21},
    {96983, 8, 16},
    {97007, 8, 17},
    {97032, 8, 17},
    {97057, 8, 20},
    {97085, 8, 24},
    {97117, 7, 18},
    {97142, 8, 20},
    {97170, 8, 17},
    {97195, 8, 19},
    {97222, 8, 23},
    {97253, 8, 15},
    {97276, 8, 23},
    {97307, 8, 19},
    {97334, 8, 21},
    {97363, 9, 18},
    {97390, 8, 18},
    {97416, 9, 23},
    {97448, 8, 18},
    {97474, 7, 16},
    {97497, 8, 23},
    {97528, 8, 20},
    {97556, 8, 25},
    {97589, 8, 22},
    {97619, 8, 25},
    {97652, 8, 25},
    {97685, 8, 21},
    {97714, 8, 19},
    {97741, 8, 23},
    {97772, 8, 21},
    {97801, 7, 13},
    {97821, 8, 25},
    {97854, 9, 16},
    {97879, 8, 17},
    {97904, 8, 18},
    {97930, 8, 18},
    {97956, 8, 24},
    {97988, 8, 22},
    {98018, 9, 26},
    {98053, 8, 22},
    {98083, 8, 23},
    {98114, 8, 20},
    {98142, 8, 21},
    {98171, 7, 16},
    {98194, 8, 22},
    {98224, 8, 22},
    {98254, 8, 14},
    {98276, 8, 22},
    {98306, 8, 16},
    {98330, 8, 18},
    {98356, 8, 23},
    {98387, 8, 18},
    {98413, 8, 22},
    {98443, 8, 18},
    {98469, 7, 16},
    {98492, 8, 14},
    {98514, 8, 24},
    {98546, 8, 19},
    {98573, 8, 18},
    {98599, 8, 22},
    {98629, 8, 19},
    {98656, 8, 24},
    {98688, 8, 17},
    {98713, 8, 20},
    {98741, 8, 23},
    {98772, 7, 15},
    {98794, 8, 24},
    {98826, 8, 25},
    {98859, 8, 20},
    {98887, 8, 21},
    {98916, 8, 15},
    {98939, 8, 18},
    {98965, 8, 21},
    {98994, 8, 15},
    {99017, 8, 19},
    {99044, 8, 25},
    {99077, 6, 12},
    {99095, 7, 15},
    {99117, 8, 17},
    {99142, 9, 24},
    {99175, 9, 25},
    {99209, 9, 26},
    {99244, 8, 18},
    {99270, 8, 14},
    {99292, 8, 20},
    {99320, 8, 21},
    {99349, 8, 24},
    {99381, 8, 16},
    {99405, 8, 17},
    {99430, 8, 26},
    {99464, 8, 16},
    {99488, 7, 22},
    {99517, 8, 19},
    {99544, 8, 14},
    {99566, 8, 26},
    {99600, 8, 17},
    {99625, 8, 19},
    {99652, 8, 25},
    {99685, 8, 22},
    {99715, 8, 19},
    {99742, 8, 20},
    {99770, 8, 18},
    {99796, 7, 25},
    {99828, 8, 14},
    {99850, 9, 24},
    {99883, 9, 20},
    {99912, 9, 20},
    {99941, 8, 15},
    {99964, 8, 24},
    {99996, 8, 22},
    {100026, 8, 21},
    {100055, 8, 19},
    {100082, 8, 17},
    {100107, 8, 17},
    {100132, 8, 16},
    {100156, 8, 20},
    {100184, 7, 22},
    {100213, 8, 25},
    {100246, 8, 17},
    {100271, 8, 22},
    {100301, 8, 20},
    {100329, 8, 22},
    {100359, 8, 20},
    {100387, 8, 21},
    {100416, 8, 24},
    {100448, 8, 14},
    {100470, 8, 18},
    {100496, 7, 14},
    {100517, 8, 22},
    {100547, 8, 26},
    {100581, 8, 15},
    {100604, 8, 22},
    {100634, 8, 14},
    {100656, 8, 20},
    {100684, 8, 17},
    {100709, 8, 23},
    {100740, 8, 15},
    {100763, 8, 25},
    {100796, 7, 17},
    {100820, 8, 25},
    {100853, 8, 22},
    {100883, 8, 25},
    {100916, 8, 16},
    {100940, 8, 22},
    {100970, 8, 19},
    {100997, 8, 19},
    {101024, 8, 20},
    {101052, 8, 24},
    {101084, 8, 19},
    {101111, 7, 13},
    {101131, 8, 15},
    {101154, 8, 23},
    {101185, 8, 22},
    {101215, 8, 19},
    {101242, 9, 19},
    {101270, 8, 23},
    {101301, 8, 14},
    {101323, 8, 19},
    {101350, 8, 22},
    {101380, 8, 19},
    {101407, 8, 21},
    {101436, 7, 14},
    {101457, 8, 24},
    {101489, 8, 24},
    {101521, 8, 20},
    {101549, 8, 19},
    {101576, 8, 22},
    {101606, 8, 19},
    {101633, 8, 19},
    {101660, 8, 26},
    {101694, 8, 19},
    {101721, 8, 19},
    {101748, 7, 21},
    {101776, 8, 15},
    {101799, 9, 17},
    {101825, 8, 15},
    {101848, 8, 17},
    {101873, 8, 15},
    {101896, 8, 25},
    {101929, 8, 22},
    {101959, 8, 25},
    {101992, 9, 27},
    {102028, 8, 23},
    {102059, 8, 30},
    {102097, 8, 23},
    {102128, 7, 14},
    {102149, 8, 21},
    {102178, 8, 22},
    {102208, 8, 25},
    {102241, 8, 22},
    {102271, 8, 21},
    {102300, 8, 19},
    {102327, 8, 18},
    {102353, 8, 18},
    {102379, 8, 16},
    {102403, 8, 22},
    {102433, 6, 12},
    {102451, 7, 13},
    {102471, 8, 17},
    {102496, 8, 16},
    {102520, 8, 17},
    {102545, 8, 21},
    {102574, 8, 24},
    {102606, 8, 18},
    {102632, 8, 25},
    {102665, 9, 16},
    {102690, 8, 23},
    {102721, 8, 22},
    {102751, 8, 25},
    {102784, 7, 24},
    {102815, 8, 21},
    {102844, 8, 20},
    {102872, 8, 21},
    {102901, 8, 23},
    {102932, 8, 25},
    {102965, 8, 16},
    {102989, 8, 17},
    {103014, 8, 17},
    {103039, 8, 25},
    {103072, 8, 18},
    {103098, 7, 25},
    {103130, 8, 23},
    {103161, 8, 24},
    {103193, 8, 21},
    {103222, 8, 23},
    {103253, 8, 24},
    {103285, 8, 14},
    {103307, 8, 18},
    {103333, 8, 25},
    {103366, 8, 22},
    {103396, 8, 22},
    {103426, 7, 15},
    {103448, 8, 25},
    {103481, 8, 26},
    {103515, 8, 19},
    {103542, 8, 24},
    {103574, 8, 21},
    {103603, 8, 25},
    {103636, 8, 19},
    {103663, 8, 21},
    {103692, 8, 26},
    {103726, 8, 15},
    {103749, 7, 18},
    {103774, 8, 20},
    {103802, 8, 25},
    {103835, 8, 15},
    {103858, 8, 14},
    {103880, 8, 15},
    {103903, 8, 17},
    {103928, 8, 21},
    {103957, 8, 14},
    {103979, 8, 16},
    {104003, 8, 15},
    {104026, 7, 15},
    {104048, 8, 20},
    {104076, 8, 20},
    {104104, 8, 24},
    {104136, 8, 25},
    {104169, 8, 16},
    {104193, 8, 23},
    {104224, 8, 15},
    {104247, 8, 21},
    {104276, 8, 20},
    {104304, 8, 21},
    {104333, 7, 20},
    {104360, 8, 15},
    {104383, 8, 19},
    {104410, 8, 20},
    {104438, 8, 15},
    {104461, 8, 19},
    {104488, 8, 25},
    {104521, 8, 19},
    {104548, 8, 16},
    {104572, 8, 25},
    {104605, 9, 23},
    {104637, 8, 20},
    {104665, 7, 14},
    {104686, 8, 22},
    {104716, 8, 23},
    {104747, 8, 16},
    {104771, 8, 21},
    {104800, 8, 15},
    {104823, 8, 18},
    {104849, 8, 20},
    {104877, 8, 22},
    {104907, 8, 25},
    {104940, 8, 16},
    {104964, 7, 19},
    {104990, 8, 19},
    {105017, 8, 14},
    {105039, 8, 15},
    {105062, 8, 25},
    {105095, 8, 25},
    {105128, 8, 25},
    {105161, 8, 21},
    {105190, 8, 21},
    {105219, 8, 25},
    {105252, 7, 21},
    {105280, 8, 16},
    {105304, 8, 20},
    {105332, 8, 16},
    {105356, 8, 19},
    {105383, 8, 23},
    {105414, 8, 22},
    {105444, 8, 24},
    {105476, 8, 14},
    {105498, 8, 17},
    {105523, 7, 16},
    {105546, 8, 19},
    {105573, 9, 22},
    {105604, 8, 17},
    {105629, 8, 22},
    {105659, 8, 22},
    {105689, 8, 19},
    {105716, 8, 18},
    {105742, 8, 19},
    {105769, 8, 19},
    {105796, 8, 20},
    {105824, 8, 22},
    {105854, 7, 13},
    {105874, 8, 25},
    {105907, 8, 25},
    {105940, 8, 19},
    {105967, 8, 22},
    {105997, 8, 19},
    {106024, 8, 26},
    {106058, 8, 26},
    {106092, 8, 26},
    {106126, 8, 26},
    {106160, 8, 26},
    {106194, 7, 15},
    {106216, 8, 15},
    {106239, 8, 23},
    {106270, 8, 15},
    {106293, 8, 22},
    {106323, 8, 20},
    {106351, 8, 20},
    {106379, 8, 19},
    {106406, 8, 14},
    {106428, 8, 24},
    {106460, 8, 18},
    {106486, 7, 15},
    {106508, 8, 20},
    {106536, 8, 16},
    {106560, 8, 25},
    {106593, 8, 22},
    {106623, 8, 15},
    {106646, 8, 24},
    {106678, 8, 25},
    {106711, 8, 17},
    {106736, 8, 20},
    {106764, 8, 22},
    {106794, 7, 14},
    {106815, 8, 18},
    {106841, 9, 16},
    {106866, 8, 18},
    {106892, 8, 15},
    {106915, 8, 15},
    {106938, 8, 14},
    {106960, 8, 14},
    {106982, 8, 20},
    {107010, 8, 20},
    {107038, 8, 15},
    {107061, 7, 14},
    {107082, 8, 21},
    {107111, 8, 16},
    {107135, 8, 19},
    {107162, 8, 21},
    {107191, 8, 21},
    {107220, 8, 21},
    {107249, 8, 14},
    {107271, 8, 14},
    {107293, 8, 21},
    {107322, 8, 21},
    {107351, 7, 14},
    {107372, 8, 23},
    {107403, 8, 23},
    {107434, 8, 24},
    {107466, 8, 21},
    {107495, 8, 22},
    {107525, 8, 21},
    {107554, 8, 15},
    {107577, 8, 14},
    {107599, 8, 20},
    {107627, 8, 17},
    {107652, 7, 18},
    {107677, 8, 16},
    {107701, 8, 17},
    {107726, 8, 21},
    {107755, 8, 16},
    {107779, 8, 25},
    {107812, 8, 19},
    {107839, 8, 17},
    {107864, 8, 15},
    {107887, 8, 19},
    {107914, 7, 16},
    {107937, 8, 20},
    {107965, 8, 24},
    {107997, 8, 21},
    {108026, 8, 25},
    {108059, 9, 16},
    {108084, 9, 21},
    {108114, 9, 24},
    {108147, 8, 23},
    {108178, 8, 24},
    {108210, 8, 15},
    {108233, 8, 19},
    {108260, 7, 16},
    {108283, 8, 20},
    {108311, 8, 22},
    {108341, 8, 16},
    {108365, 8, 20},
    {108393, 8, 17},
    {108418, 8, 16},
    {108442, 8, 14},
    {108464, 8, 21},
    {108493, 8, 18},
    {108519, 8, 15},
    {108542, 6, 17},
    {108565, 7, 20},
    {108592, 8, 24},
    {108624, 8, 17},
    {108649, 8, 17},
    {108674, 8, 17},
    {108699, 8, 17},
    {108724, 8, 17},
    {108749, 8, 22},
    {108779, 8, 15},
    {108802, 8, 16},
    {108826, 8, 14},
    {108848, 7, 13},
    {108868, 8, 16},
    {108892, 8, 16},
    {108916, 9, 18},
    {108943, 8, 24},
    {108975, 9, 20},
    {109004, 8, 19},
    {109031, 8, 24},
    {109063, 8, 14},
    {109085, 8, 24},
    {109117, 8, 20},
    {109145, 8, 20},
    {109173, 8, 22},
    {109203, 7, 24},
    {109234, 8, 18},
    {109260, 8, 20},
    {109288, 8, 17},
    {109313, 8, 17},
    {109338, 9, 20},
    {109367, 8, 16},
    {109391, 8, 24},
    {109423, 8, 17},
    {109448, 8, 20},
    {109476, 8, 15},
    {109499, 8, 17},
    {109524, 7, 14},
    {109545, 8, 17},
    {109570, 8, 16},
    {109594, 8, 19},
    {109621, 8, 21},
    {109650, 8, 20},
    {109678, 8, 23},
    {109709, 8, 24},
    {109741, 8, 23},
    {109772, 8, 18},
    {109798, 8, 16},
    {109822, 7, 18},
    {109847, 8, 21},
    {109876, 8, 19},
    {109903, 8, 19},
    {109930, 8, 16},
    {109954, 8, 22},
    {109984, 8, 21},
    {110013, 8, 22},
    {110043, 8, 23},
    {110074, 8, 16},
    {110098, 7, 14},
    {110119, 8, 25},
    {110152, 8, 25},
    {110185, 8, 19},
    {110212, 8, 20},
    {110240, 8, 18},
    {110266, 8, 14},
    {110288, 8, 23},
    {110319, 8, 23},
    {110350, 8, 18},
    {110376, 8, 14},
    {110398, 7, 23},
    {110428, 8, 25},
    {110461, 8, 21},
    {110490, 8, 22},
    {110520, 8, 25},
    {110553, 8, 25},
    {110586, 8, 16},
    {110610, 8, 16},
    {110634, 8, 15},
    {110657, 8, 19},
    {110684, 8, 15},
    {110707, 7, 15},
    {110729, 8, 23},
    {110760, 8, 19},
    {110787, 8, 16},
    {110811, 8, 20},
    {110839, 8, 15},
    {110862, 8, 22},
    {110892, 8, 16},
    {110916, 8, 18},
    {110942, 8, 18},
    {110968, 9, 24},
    {111001, 9, 24},
    {111034, 9, 25},
    {111068, 9, 25},
    {111102, 7, 17},
    {111126, 8, 16},
    {111150, 8, 17},
    {111175, 8, 24},
    {111207, 8, 20},
    {111235, 8, 25},
    {111268, 8, 15},
    {111291, 8, 25},
    {111324, 8, 20},
    {111352, 8, 17},
    {111377, 8, 15},
    {111400, 7, 16},
    {111423, 8, 16},
    {111447, 8, 16},
    {111471, 8, 20},
    {111499, 8, 15},
    {111522, 8, 18},
    {111548, 8, 15},
    {111571, 8, 21},
    {111600, 6, 19},
    {111625, 7, 15},
    {111647, 7, 16},
    {111670, 7, 16},
    {111693, 7, 23},
    {111723, 7, 23},
    {111753, 7, 17},
    {111777, 9, 17},
    {111803, 9, 18},
    {111830, 9, 18},
    {111857, 7, 18},
    {111882, 7, 16},
    {111905, 7, 17},
    {111929, 7, 17},
    {111953, 9, 21},
    {111983, 6, 16},
    {112005, 7, 16},
    {112028, 8, 20},
    {112056, 9, 20},
    {112085, 8, 17},
    {112110, 8, 25},
    {112143, 8, 15},
    {112166, 8, 19},
    {112193, 8, 17},
    {112218, 8, 18},
    {112244, 8, 19},
    {112271, 8, 25},
    {112304, 8, 18},
    {112330, 7, 16},
    {112353, 8, 18},
    {112379, 8, 17},
    {112404, 8, 19},
    {112431, 8, 17},
    {112456, 8, 25},
    {112489, 8, 25},
    {112522, 8, 24},
    {112554, 9, 20},
    {112583, 9, 26},
    {112618, 8, 18},
    {112644, 9, 24},
    {112677, 9, 26},
    {112712, 7, 14},
    {112733, 8, 20},
    {112761, 8, 17},
    {112786, 9, 20},
    {112815, 8, 21},
    {112844, 8, 19},
    {112871, 8, 25},
    {112904, 8, 20},
    {112932, 8, 20},
    {112960, 8, 24},
    {112992, 8, 25},
    {113025, 7, 14},
    {113046, 8, 19},
    {113073, 8, 24},
    {113105, 8, 22},
    {113135, 8, 15},
    {113158, 8, 25},
    {113191, 8, 25},
    {113224, 8, 26},
    {113258, 7, 24},
    {113289, 8, 15},
    {113312, 8, 18},
    {113338, 9, 22},
    {113369, 8, 22},
    {113399, 9, 19},
    {113427, 9, 21},
    {113457, 8, 24},
    {113489, 8, 17},
    {113514, 8, 22},
    {113544, 8, 16},
    {113568, 8, 20},
    {113596, 7, 20},
    {113623, 8, 21},
    {113652, 8, 24},
    {113684, 8, 17},
    {113709, 8, 20},
    {113737, 8, 22},
    {113767, 8, 23},
    {113798, 8, 23},
    {113829, 8, 21},
    {113858, 8, 21},
    {113887, 8, 23},
    {113918, 7, 17},
    {113942, 8, 22},
    {113972, 8, 18},
    {113998, 8, 15},
    {114021, 7, 16},
    {114044, 8, 23},
    {114075, 8, 22},
    {114105, 8, 19},
    {114132, 8, 17},
    {114157, 8, 18},
    {114183, 8, 19},
    {114210, 8, 14},
    {114232, 8, 20},
    {114260, 8, 20},
    {114288, 8, 15},
    {114311, 7, 15},
    {114333, 8, 22},
    {114363, 7, 14},
    {114384, 8, 18},
    {114410, 8, 24},
    {114442, 8, 24},
    {114474, 8, 25},
    {114507, 8, 24},
    {114539, 8, 14},
    {114561, 6, 18},
    {114585, 7, 14},
    {114606, 8, 17},
    {114631, 8, 18},
    {114657, 8, 18},
    {114683, 8, 18},
    {114709, 8, 19},
    {114736, 8, 18},
    {114762, 8, 17},
    {114787, 8, 19},
    {114814, 8, 16},
    {114838, 8, 25},
    {114871, 7, 23},
    {114901, 8, 22},
    {114931, 8, 16},
    {114955, 9, 25},
    {114989, 8, 21},
    {115018, 8, 16},
    {115042, 8, 22},
    {115072, 8, 21},
    {115101, 8, 22},
    {115131, 8, 14},
    {115153, 7, 19},
    {115179, 8, 15},
    {115202, 8, 18},
    {115228, 8, 18},
    {115254, 8, 19},
    {115281, 8, 21},
    {115310, 8, 24},
    {115342, 8, 18},
    {115368, 8, 21},
    {115397, 8, 20},
    {115425, 7, 15},
    {115447, 8, 21},
    {115476, 8, 17},
    {115501, 8, 22},
    {115531, 9, 16},
    {115556, 9, 19},
    {115584, 9, 20},
    {115613, 8, 14},
    {115635, 7, 14},
    {115656, 8, 16},
    {115680, 8, 17},
    {115705, 8, 19},
    {115732, 9, 26},
    {115767, 9, 26},
    {115802, 8, 20},
    {115830, 8, 17},
    {115855, 8, 19},
    {115882, 8, 19},
    {115909, 8, 22},
    {115939, 7, 22},
    {115968, 8, 15},
    {115991, 8, 23},
    {116022, 8, 25},
    {116055, 8, 22},
    {116085, 8, 22},
    {116115, 8, 22},
    {116145, 9, 21},
    {116175, 8, 24},
    {116207, 8, 21},
    {116236, 8, 14},
    {116258, 7, 17},
    {116282, 8, 16},
    {116306, 7, 17},
    {116330, 7, 17},
    {116354, 8, 15},
    {116377, 9, 25},
    {116411, 8, 19},
    {116438, 8, 20},
    {116466, 8, 15},
    {116489, 8, 19},
    {116516, 8, 20},
    {116544, 7, 22},
    {116573, 9, 16},
    {116598, 6, 12},
    {116616, 7, 17},
    {116640, 8, 22},
    {116670, 9, 16},
    {116695, 9, 17},
    {116721, 9, 21},
    {116751, 9, 20},
    {116780, 9, 23},
    {116812, 7, 21},
    {116840, 9, 19},
    {116868, 7, 20},
    {116895, 7, 24},
    {116926, 8, 14},
    {116948, 8, 18},
    {116974, 8, 21},
    {117003, 8, 19},
    {117030, 7, 23},
    {117060, 8, 22},
    {117090, 8, 16},
    {117114, 8, 20},
    {117142, 8, 22},
    {117172, 8, 17},
    {117197, 7, 24},
    {117228, 8, 24},
    {117260, 8, 19},
    {117287, 9, 22},
    {117318, 8, 25},
    {117351, 8, 21},
    {117380, 8, 16},
    {117404, 8, 15},
    {117427, 8, 21},
    {117456, 8, 18},
    {117482, 7, 19},
    {117508, 8, 25},
    {117541, 8, 15},
    {117564, 8, 15},
    {117587, 9, 15},
    {117611, 8, 24},
    {117643, 8, 14},
    {117665, 7, 17},
    {117689, 8, 24},
    {117721, 8, 26},
    {117755, 7, 18},
    {117780, 9, 21},
    {117810, 9, 23},
    {117842, 7, 19},
    {117868, 8, 14},
    {117890, 8, 20},
    {117918, 8, 24},
    {117950, 8, 22},
    {117980, 8, 21},
    {118009, 8, 23},
    {118040, 9, 25},
    {118074, 8, 22},
    {118104, 8, 20},
    {118132, 8, 20},
    {118160, 6, 16},
    {118182, 7, 16},
    {118205, 8, 19},
    {118232, 8, 19},
    {118259, 8, 20},
    {118287, 8, 25},
    {118320, 8, 14},
    {118342, 8, 18},
    {118368, 8, 16},
    {118392, 7, 21},
    {118420, 7, 24},
    {118451, 7, 15},
    {118473, 9, 17},
    {118499, 7, 17},
    {118523, 8, 22},
    {118553, 7, 15},
    {118575, 8, 23},
    {118606, 8, 23},
    {118637, 7, 21},
    {118665, 8, 19},
    {118692, 8, 20},
    {118720, 8, 14},
    {118742, 8, 17},
    {118767, 8, 14},
    {118789, 8, 23},
    {118820, 8, 20},
    {118848, 8, 18},
    {118874, 8, 17},
    {118899, 8, 24},
    {118931, 7, 20},
    {118958, 8, 16},
    {118982, 8, 16},
    {119006, 8, 14},
    {119028, 8, 15},
    {119051, 8, 21},
    {119080, 8, 22},
    {119110, 8, 22},
    {119140, 8, 14},
    {119162, 8, 20},
    {119190, 8, 25},
    {119223, 7, 18},
    {119248, 8, 24},
    {119280, 8, 19},
    {119307, 8, 18},
    {119333, 8, 16},
    {119357, 8, 19},
    {119384, 8, 18},
    {119410, 8, 17},
    {119435, 8, 14},
    {119457, 8, 21},
    {119486, 8, 24},
    {119518, 7, 13},
    {119538, 8, 18},
    {119564, 8, 14},
    {119586, 8, 21},
    {119615, 9, 26},
    {119650, 9, 20},
    {119679, 7, 19},
    {119705, 8, 23},
    {119736, 9, 16},
    {119761, 9, 17},
    {119787, 8, 22},
    {119817, 8, 22},
    {119847, 8, 21},
    {119876, 8, 22},
    {119906, 7, 16},
    {119929, 8, 23},
    {119960, 7, 19},
    {119986, 8, 20},
    {120014, 8, 15},
    {120037, 8, 17},
    {120062, 7, 20},
    {120089, 8, 18},
    {120115, 8, 17},
    {120140, 8, 18},
    {120166, 8, 18},
    {120192, 8, 21},
    {120221, 8, 16},
    {120245, 7, 18},
    {120270, 8, 17},
    {120295, 8, 19},
    {120322, 8, 16},
    {120346, 8, 19},
    {120373, 8, 15},
    {120396, 8, 14},
    {120418, 8, 21},
    {120447, 7, 23},
    {120477, 8, 15},
    {120500, 8, 16},
    {120524, 8, 15},
    {120547, 8, 16},
    {120571, 9, 20},
    {120600, 8, 19},
    {120627, 7, 19},
    {120653, 9, 26},
    {120688, 7, 15},
    {120710, 8, 19},
    {120737, 7, 14},
    {120758, 9, 14},
    {120781, 9, 18},
    {120808, 8, 24},
    {120840, 8, 24},
    {120872, 8, 25},
    {120905, 8, 15},
    {120928, 7, 19},
    {120954, 8, 22},
    {120984, 6, 15},
    {121005, 7, 18},
    {121030, 8, 15},
    {121053, 9, 25},
    {121087, 9, 22},
    {121118, 9, 18},
    {121145, 9, 18},
    {121172, 9, 20},
    {121201, 9, 24},
    {121234, 8, 15},
    {121257, 8, 15},
    {121280, 8, 19},
    {121307, 9, 16},
    {121332, 9, 21},
    {121362, 9, 19},
    {121390, 7, 12},
    {121409, 9, 21},
    {121439, 9, 16},
    {121464, 7, 17},
    {121488, 8, 15},
    {121511, 7, 16},
    {121534, 8, 21},
    {121563, 8, 21},
    {121592, 8, 21},
    {121621, 7, 21},
    {121649, 8, 20},
    {121677, 8, 16},
    {121701, 8, 17},
    {121726, 8, 20},
    {121754, 8, 17},
    {121779, 8, 21},
    {121808, 8, 23},
    {121839, 8, 14},
    {121861, 8, 23},
    {121892, 8, 24},
    {121924, 7, 20},
    {121951, 8, 25},
    {121984, 8, 22},
    {122014, 9, 25},
    {122048, 7, 15},
    {122070, 9, 20},
    {122099, 9, 26},
    {122134, 8, 22},
    {122164, 8, 18},
    {122190, 8, 21},
    {122219, 7, 14},
    {122240, 8, 22},
    {122270, 8, 16},
    {122294, 8, 22},
    {122324, 8, 15},
    {122347, 8, 21},
    {122376, 7, 18},
    {122401, 8, 17},
    {122426, 8, 20},
    {122454, 8, 19},
    {122481, 8, 15},
    {122504, 8, 22},
    {122534, 8, 23},
    {122565, 7, 23},
    {122595, 8, 17},
    {122620, 8, 22},
    {122650, 6, 15},
    {122671, 7, 19},
    {122697, 8, 15},
    {122720, 9, 20},
    {122749, 8, 20},
    {122777, 8, 23},
    {122808, 7, 18},
    {122833, 8, 16},
    {122857, 8, 16},
    {122881, 8, 16},
    {122905, 8, 15},
    {122928, 7, 16},
    {122951, 7, 16},
    {122974, 7, 17},
    {122998, 8, 25},
    {123031, 8, 25},
    {123064, 8, 25},
    {123097, 8, 16},
    {123121, 7, 21},
    {123149, 8, 23},
    {123180, 8, 18},
    {123206, 8, 19},
    {123233, 8, 24},
    {123265, 7, 21},
    {123293, 8, 19},
    {123320, 7, 20},
    {123347, 8, 19},
    {123374, 8, 15},
    {123397, 7, 14},
    {123418, 8, 18},
    {123444, 8, 17},
    {123469, 8, 15},
    {123492, 8, 24},
    {123524, 8, 24},
    {123556, 8, 19},
    {123583, 9, 28},
    {123620, 9, 28},
    {123657, 9, 21},
    {123687, 7, 17},
    {123711, 8, 18},
    {123737, 8, 14},
    {123759, 8, 23},
    {123790, 5, 11},
    {123806, 6, 19},
    {123831, 7, 16},
    {123854, 8, 24},
    {123886, 8, 24},
    {123918, 8, 14},
    {123940, 8, 25},
    {123973, 8, 24},
    {124005, 8, 24},
    {124037, 8, 21},
    {124066, 8, 25},
    {124099, 9, 21},
    {124129, 8, 24},
    {124161, 8, 16},
    {124185, 7, 14},
    {124206, 8, 25},
    {124239, 8, 26},
    {124273, 8, 14},
    {124295, 8, 19},
    {124322, 8, 15},
    {124345, 7, 14},
    {124366, 8, 22},
    {124396, 8, 22},
    {124426, 8, 15},
    {124449, 8, 19},
    {124476, 8, 22},
    {124506, 8, 19},
    {124533, 8, 20},
    {124561, 8, 20},
    {124589, 8, 14},
    {124611, 8, 21},
    {124640, 7, 18},
    {124665, 8, 26},
    {124699, 8, 24},
    {124731, 8, 24},
    {124763, 7, 17},
    {124787, 8, 25},
    {124820, 8, 19},
    {124847, 8, 24},
    {124879, 8, 14},
    {124901, 9, 22},
    {124932, 8, 16},
    {124956, 8, 20},
    {124984, 7, 20},
    {125011, 8, 15},
    {125034, 8, 20},
    {125062, 8, 22},
    {125092, 8, 14},
    {125114, 8, 20},
    {125142, 8, 15},
    {125165, 8, 22},
    {125195, 8, 22},
    {125225, 8, 14},
    {125247, 9, 23},
    {125279, 7, 17},
    {125303, 8, 14},
    {125325, 8, 15},
    {125348, 8, 22},
    {125378, 8, 16},
    {125402, 8, 15},
    {125425, 8, 15},
    {125448, 8, 22},
    {125478, 8, 19},
    {125505, 8, 23},
    {125536, 8, 25},
    {125569, 7, 13},
    {125589, 8, 16},
    {125613, 8, 22},
    {125643, 8, 16},
    {125667, 8, 17},
    {125692, 8, 20},
    {125720, 8, 19},
    {125747, 7, 15},
    {125769, 8, 19},
    {125796, 8, 18},
    {125822, 8, 14},
    {125844, 8, 14},
    {125866, 8, 15},
    {125889, 8, 25},
    {125922, 8, 20},
    {125950, 8, 17},
    {125975, 7, 15},
    {125997, 8, 21},
    {126026, 8, 21},
    {126055, 8, 22},
    {126085, 8, 18},
    {126111, 8, 25},
    {126144, 7, 13},
    {126164, 8, 18},
    {126190, 8, 23},
    {126221, 8, 24},
    {126253, 8, 22},
    {126283, 8, 26},
    {126317, 8, 24},
    {126349, 7, 16},
    {126372, 8, 22},
    {126402, 8, 20},
    {126430, 8, 22},
    {126460, 8, 20},
    {126488, 8, 19},
    {126515, 7, 14},
    {126536, 8, 24},
    {126568, 7, 15},
    {126590, 8, 17},
    {126615, 8, 23},
    {126646, 8, 20},
    {126674, 8, 15},
    {126697, 7, 15},
    {126719, 8, 26},
    {126753, 8, 23},
    {126784, 7, 17},
    {126808, 8, 15},
    {126831, 8, 19},
    {126858, 8, 24},
    {126890, 8, 17},
    {126915, 8, 23},
    {126946, 8, 23},
    {126977, 8, 17},
    {127002, 7, 18},
    {127027, 8, 18},
    {127053, 8, 23},
    {127084, 8, 18},
    {127110, 8, 14},
    {127132, 8, 20},
    {127160, 8, 17},
    {127185, 8, 18},
    {127211, 8, 17},
    {127236, 7, 14},
    {127257, 8, 21},
    {127286, 7, 15},
    {127308, 7, 15},
    {127330, 8, 14},
    {127352, 8, 16},
    {127376, 8, 16},
    {127400, 8, 16},
    {127424, 8, 18},
    {127450, 8, 19},
    {127477, 8, 26},
    {127511, 8, 23},
    {127542, 6, 17},
    {127565, 7, 13},
    {127585, 8, 25},
    {127618, 8, 26},
    {127652, 8, 26},
    {127686, 8, 26},
    {127720, 8, 16},
    {127744, 7, 15},
    {127766, 8, 17},
    {127791, 7, 13},
    {127811, 8, 16},
    {127835, 8, 22},
    {127865, 8, 22},
    {127895, 8, 22},
    {127925, 8, 20},
    {127953, 8, 20},
    {127981, 8, 16},
    {128005, 8, 22},
    {128035, 8, 22},
    {128065, 7, 17},
    {128089, 8, 23},
    {128120, 8, 23},
    {128151, 8, 20},
    {128179, 8, 15},
    {128202, 8, 16},
    {128226, 8, 25},
    {128259, 8, 19},
    {128286, 8, 25},
    {128319, 7, 13},
    {128339, 8, 17},
    {128364, 8, 20},
    {128392, 8, 20},
    {128420, 8, 17},
    {128445, 8, 20},
    {128473, 7, 15},
    {128495, 8, 21},
    {128524, 8, 17},
    {128549, 8, 20},
    {128577, 8, 15},
    {128600, 8, 19},
    {128627, 7, 15},
    {128649, 8, 23},
    {128680, 8, 23},
    {128711, 8, 22},
    {128741, 7, 13},
    {128761, 8, 26},
    {128795, 8, 18},
    {128821, 8, 13},
    {128842, 7, 16},
    {128865, 8, 20},
    {128893, 8, 18},
    {128919, 8, 24},
    {128951, 7, 18},
    {128976, 8, 22},
    {129006, 8, 22},
    {129036, 8, 19},
    {129063, 6, 12},
    {129081, 7, 17},
    {129105, 8, 18},
    {129131, 8, 18},
    {129157, 8, 19},
    {129184, 8, 21},
    {129213, 8, 21},
    {129242, 8, 20},
    {129270, 8, 21},
    {129299, 8, 18},
    {129325, 8, 19},
    {129352, 8, 19},
    {129379, 7, 20},
    {129406, 8, 18},
    {129432, 8, 22},
    {129462, 8, 15},
    {129485, 8, 25},
    {129518, 8, 20},
    {129546, 8, 20},
    {129574, 8, 18},
    {129600, 8, 19},
    {129627, 8, 20},
    {129655, 7, 17},
    {129679, 8, 23},
    {129710, 8, 24},
    {129742, 7, 17},
    {129766, 7, 18},
    {129791, 8, 19},
    {129818, 8, 20},
    {129846, 8, 25},
    {129879, 7, 14},
    {129900, 8, 18},
    {129926, 8, 15},
    {129949, 8, 24},
    {129981, 8, 16},
    {130005, 8, 20},
    {130033, 8, 17},
    {130058, 8, 19},
    {130085, 8, 21},
    {130114, 7, 20},
    {130141, 8, 22},
    {130171, 8, 24},
    {130203, 8, 21},
    {130232, 8, 25},
    {130265, 7, 14},
    {130286, 7, 16},
    {130309, 7, 21},
    {130337, 8, 23},
    {130368, 8, 25},
    {130401, 8, 24},
    {130433, 6, 15},
    {130454, 7, 14},
    {130475, 8, 18},
    {130501, 8, 19},
    {130528, 8, 15},
    {130551, 8, 24},
    {130583, 8, 25},
    {130616, 8, 21},
    {130645, 8, 24},
    {130677, 8, 25},
    {130710, 8, 23},
    {130741, 8, 25},
    {130774, 7, 21},
    {130802, 8, 25},
    {130835, 8, 17},
    {130860, 8, 20},
    {130888, 8, 19},
    {130915, 8, 18},
    {130941, 8, 20},
    {130969, 8, 22},
    {130999, 8, 20},
    {131027, 8, 16},
    {131051, 8, 17},
    {131076, 7, 18},
    {131101, 8, 19},
    {131128, 8, 22},
    {131158, 8, 22},
    {131188, 8, 22},
    {131218, 8, 24},
    {131250, 8, 21},
    {131279, 8, 19},
    {131306, 8, 23},
    {131337, 8, 22},
    {131367, 8, 15},
    {131390, 7, 16},
    {131413, 8, 21},
    {131442, 8, 21},
    {131471, 8, 21},
    {131500, 8, 22},
    {131530, 8, 21},
    {131559, 8, 19},
    {131586, 7, 16},
    {131609, 8, 15},
    {131632, 8, 20},
    {131660, 7, 22},
    {131689, 8, 17},
    {131714, 8, 18},
    {131740, 8, 19},
    {131767, 8, 19},
    {131794, 8, 19},
    {131821, 7, 23},
    {131851, 8, 20},
    {131879, 8, 24},
    {131911, 8, 24},
    {131943, 8, 19},
    {131970, 8, 24},
    {132002, 7, 23},
    {132032, 8, 22},
    {132062, 8, 23},
    {132093, 8, 22},
    {132123, 8, 23},
    {132154, 8, 23},
    {132185, 7, 20},
    {132212, 7, 14},
    {132233, 6, 15},
    {132254, 7, 18},
    {132279, 8, 25},
    {132312, 8, 25},
    {132345, 8, 25},
    {132378, 8, 25},
    {132411, 8, 23},
    {132442, 8, 21},
    {132471, 8, 14},
    {132493, 8, 25},
    {132526, 7, 19},
    {132552, 7, 20},
    {132579, 8, 26},
    {132613, 7, 14},
    {132634, 7, 14},
    {132655, 8, 26},
    {132689, 8, 25},
    {132722, 7, 13},
    {132742, 8, 15},
    {132765, 8, 24},
    {132797, 8, 22},
    {132827, 8, 25},
    {132860, 8, 18},
    {132886, 8, 18},
    {132912, 7, 18},
    {132937, 8, 30},
    {132975, 8, 18},
    {133001, 8, 25},
    {133034, 8, 25},
    {133067, 8, 14},
    {133089, 8, 22},
    {133119, 7, 24},
    {133150, 8, 16},
    {133174, 8, 21},
    {133203, 8, 18},
    {133229, 8, 19},
    {133256, 7, 17},
    {133280, 8, 18},
    {133306, 8, 18},
    {133332, 8, 22},
    {133362, 8, 24},
    {133394, 8, 18},
    {133420, 8, 19},
    {133447, 8, 21},
    {133476, 7, 17},
    {133500, 8, 24},
    {133532, 8, 18},
    {133558, 8, 20},
    {133586, 6, 17},
    {133609, 7, 18},
    {133634, 8, 29},
    {133671, 8, 17},
    {133696, 8, 17},
    {133721, 8, 16},
    {133745, 8, 21},
    {133774, 8, 21},
    {133803, 7, 17},
    {133827, 8, 14},
    {133849, 7, 17},
    {133873, 8, 30},
    {133911, 8, 16},
    {133935, 8, 17},
    {133960, 8, 24},
    {133992, 7, 15},
    {134014, 8, 23},
    {134045, 8, 25},
    {134078, 8, 25},
    {134111, 8, 16},
    {134135, 8, 17},
    {134160, 8, 17},
    {134185, 8, 24},
    {134217, 8, 15},
    {134240, 8, 16},
    {134264, 8, 14},
    {134286, 7, 14},
    {134307, 8, 29},
    {134344, 8, 19},
    {134371, 7, 16},
    {134394, 7, 20},
    {134421, 8, 29},
    {134458, 8, 15},
    {134481, 7, 20},
    {134508, 8, 17},
    {134533, 8, 16},
    {134557, 8, 15},
    {134580, 8, 14},
    {134602, 8, 25},
    {134635, 8, 15},
    {134658, 8, 18},
    {134684, 8, 25},
    {134717, 8, 15},
    {134740, 8, 15},
    {134763, 7, 20},
    {134790, 8, 24},
    {134822, 8, 16},
    {134846, 8, 15},
    {134869, 8, 16},
    {134893, 8, 14},
    {134915, 8, 18},
    {134941, 7, 17},
    {134965, 8, 19},
    {134992, 8, 15},
    {135015, 7, 15},
    {135037, 8, 24},
    {135069, 8, 20},
    {135097, 7, 15},
    {135119, 8, 24},
    {135151, 8, 24},
    {135183, 8, 23},
    {135214, 8, 26},
    {135248, 8, 25},
    {135281, 8, 14},
    {135303, 8, 20},
    {135331, 7, 15},
    {135353, 8, 23},
    {135384, 8, 15},
    {135407, 8, 17},
    {135432, 8, 15},
    {135455, 8, 16},
    {135479, 8, 17},
    {135504, 8, 21},
    {135533, 8, 17},
    {135558, 8, 23},
    {135589, 8, 19},
    {135616, 7, 20},
    {135643, 8, 17},
    {135668, 7, 19},
    {135694, 8, 24},
    {135726, 8, 24},
    {135758, 8, 23},
    {135789, 8, 19},
    {135816, 8, 23},
    {135847, 8, 24},
    {135879, 8, 18},
    {135905, 8, 20},
    {135933, 7, 15},
    {135955, 8, 15},
    {135978, 8, 20},
    {136006, 8, 17},
    {136031, 7, 14},
    {136052, 8, 21},
    {136081, 8, 21},
    {136110, 8, 22},
    {136140, 8, 19},
    {136167, 7, 14},
    {136188, 8, 18},
    {136214, 8, 19},
    {136241, 8, 23},
    {136272, 7, 14},
    {136293, 8, 18},
    {136319, 8, 20},
    {136347, 8, 20},
    {136375, 8, 24},
    {136407, 8, 21},
    {136436, 7, 17},
    {136460, 8, 18},
    {136486, 8, 22},
    {136516, 6, 17},
    {136539, 7, 24},
    {136570, 7, 13},
    {136590, 8, 16},
    {136614, 8, 25},
    {136647, 7, 22},
    {136676, 8, 25},
    {136709, 7, 20},
    {136736, 7, 19},
    {136762, 8, 24},
    {136794, 8, 20},
    {136822, 8, 19},
    {136849, 7, 22},
    {136878, 8, 21},
    {136907, 8, 20},
    {136935, 7, 18},
    {136960, 7, 13},
    {136980, 8, 15},
    {137003, 7, 17},
    {137027, 7, 17},
    {137051, 8, 21},
    {137080, 8, 21},
    {137109, 8, 21},
    {137138, 8, 21},
    {137167, 8, 21},
    {137196, 8, 17},
    {137221, 8, 18},
    {137247, 8, 14},
    {137269, 8, 16},
    {137293, 8, 15},
    {137316, 7, 18},
    {137341, 8, 18},
    {137367, 8, 20},
    {137395, 8, 18},
    {137421, 8, 20},
    {137449, 8, 18},
    {137475, 7, 20},
    {137502, 7, 24},
    {137533, 7, 14},
    {137554, 7, 22},
    {137583, 7, 14},
    {137604, 8, 15},
    {137627, 8, 22},
    {137657, 8, 23},
    {137688, 7, 24},
    {137719, 7, 24},
    {137750, 8, 18},
    {137776, 8, 16},
    {137800, 8, 17},
    {137825, 8, 19},
    {137852, 8, 20},
    {137880, 8, 21},
    {137909, 7, 13},
    {137929, 8, 25},
    {137962, 8, 16},
    {137986, 8, 25},
    {138019, 8, 17},
    {138044, 8, 20},
    {138072, 8, 16},
    {138096, 7, 19},
    {138122, 8, 14},
    {138144, 8, 14},
    {138166, 8, 14},
    {138188, 8, 14},
    {138210, 8, 14},
    {138232, 8, 14},
    {138254, 8, 14},
    {138276, 8, 14},
    {138298, 8, 14},
    {138320, 8, 14},
    {138342, 7, 21},
    {138370, 8, 14},
    {138392, 8, 14},
    {138414, 8, 14},
    {138436, 8, 14},
    {138458, 8, 14},
    {138480, 8, 14},
    {138502, 8, 14},
    {138524, 8, 14},
    {138546, 8, 14},
    {138568, 8, 14},
    {138590, 7, 21},
    {138618, 8, 14},
    {138640, 8, 14},
    {138662, 8, 14},
    {138684, 8, 14},
    {138706, 8, 14},
    {138728, 8, 14},
    {138750, 8, 14},
    {138772, 8, 14},
    {138794, 8, 14},
    {138816, 8, 14},
    {138838, 7, 14},
    {138859, 8, 14},
    {138881, 8, 14},
    {138903, 8, 14},
    {138925, 8, 14},
    {138947, 8, 14},
    {138969, 8, 14},
    {138991, 8, 14},
    {139013, 8, 14},
    {139035, 8, 14},
    {139057, 8, 14},
    {139079, 7, 16},
    {139102, 8, 14},
    {139124, 8, 14},
    {139146, 8, 14},
    {139168, 8, 14},
    {139190, 8, 14},
    {139212, 8, 14},
    {139234, 8, 14},
    {139256, 8, 14},
    {139278, 8, 14},
    {139300, 8, 14},
    {139322, 7, 19},
    {139348, 8, 14},
    {139370, 8, 14},
    {139392, 8, 14},
    {139414, 8, 14},
    {139436, 8, 14},
    {139458, 8, 14},
    {139480, 8, 14},
    {139502, 8, 14},
    {139524, 8, 14},
    {139546, 8, 14},
    {139568, 7, 13},
    {139588, 8, 14},
    {139610, 8, 14},
    {139632, 8, 14},
    {139654, 8, 14},
    {139676, 8, 22},
    {139706, 8, 21},
    {139735, 8, 17},
    {139760, 8, 20},
    {139788, 8, 15},
    {139811, 7, 13},
    {139831, 8, 22},
    {139861, 8, 16},
    {139885, 8, 24},
    {139917, 8, 22},
    {139947, 8, 14},
    {139969, 8, 18},
    {139995, 8, 24},
    {140027, 8, 24},
    {140059, 7, 18},
    {140084, 8, 24},
    {140116, 8, 21},
    {140145, 8, 15},
    {140168, 8, 15},
    {140191, 8, 17},
    {140216, 7, 19},
    {140242, 8, 20},
    {140270, 7, 20},
    {140297, 8, 24},
    {140329, 9, 28},
    {140366, 8, 25},
    {140399, 8, 25},
    {140432, 8, 15},
    {140455, 8, 15},
    {140478, 8, 22},
    {140508, 8, 20},
    {140536, 8, 22},
    {140566, 8, 26},
    {140600, 8, 23},
    {140631, 7, 18},
    {140656, 8, 17},
    {140681, 8, 14},
    {140703, 8, 17},
    {140728, 8, 24},
    {140760, 8, 18},
    {140786, 8, 14},
    {140808, 8, 18},
    {140834, 8, 23},
    {140865, 7, 18},
    {140890, 8, 15},
    {140913, 8, 23},
    {140944, 8, 25},
    {140977, 8, 15},
    {141000, 7, 17},
    {141024, 8, 26},
    {141058, 8, 18},
    {141084, 7, 16},
    {141107, 8, 22},
    {141137, 8, 20},
    {141165, 8, 22},
    {141195, 8, 23},
    {141226, 8, 22},
    {141256, 8, 22},
    {141286, 8, 22},
    {141316, 8, 21},
    {141345, 8, 21},
    {141374, 8, 18},
    {141400, 7, 21},
    {141428, 8, 18},
    {141454, 7, 20},
    {141481, 8, 15},
    {141504, 8, 21},
    {141533, 8, 22},
    {141563, 8, 18},
    {141589, 7, 19},
    {141615, 7, 18},
    {141640, 7, 20},
    {141667, 6, 13},
    {141686, 7, 24},
    {141717, 8, 15},
    {141740, 9, 27},
    {141776, 8, 16},
    {141800, 7, 17},
    {141824, 7, 22},
    {141853, 8, 18},
    {141879, 7, 21},
    {141907, 7, 21},
    {141935, 8, 23},
    {141966, 8, 23},
    {141997, 8, 23},
    {142028, 8, 23},
    {142059, 7, 17},
    {142083, 8, 22},
    {142113, 8, 18},
    {142139, 8, 15},
    {142162, 7, 26},
    {142195, 8, 14},
    {142217, 8, 15},
    {142240, 8, 19},
    {142267, 7, 23},
    {142297, 7, 14},
    {142318, 7, 19},
    {142344, 6, 16},
    {142366, 7, 13},
    {142386, 8, 18},
    {142412, 8, 23},
    {142443, 8, 15},
    {142466, 7, 14},
    {142487, 8, 15},
    {142510, 8, 19},
    {142537, 8, 23},
    {142568, 8, 20},
    {142596, 7, 14},
    {142617, 8, 17},
    {142642, 8, 22},
    {142672, 8, 22},
    {142702, 8, 18},
    {142728, 8, 21},
    {142757, 8, 17},
    {142782, 7, 18},
    {142807, 7, 15},
    {142829, 8, 16},
    {142853, 8, 19},
    {142880, 8, 23},
    {142911, 8, 23},
    {142942, 7, 18},
    {142967, 8, 15},
    {142990, 8, 15},
    {143013, 7, 15},
    {143035, 8, 22},
    {143065, 7, 19},
    {143091, 8, 22},
    {143121, 8, 16},
    {143145, 7, 18},
    {143170, 8, 23},
    {143201, 8, 25},
    {143234, 7, 14},
    {143255, 8, 22},
    {143285, 6, 14},
    {143305, 7, 21},
    {143333, 7, 16},
    {143356, 8, 24},
    {143388, 8, 25},
    {143421, 8, 16},
    {143445, 7, 20},
    {143472, 8, 23},
    {143503, 8, 18},
    {143529, 7, 16},
    {143552, 8, 20},
    {143580, 7, 13},
    {143600, 8, 18},
    {143626, 8, 15},
    {143649, 8, 25},
    {143682, 8, 22},
    {143712, 8, 20},
    {143740, 8, 22},
    {143770, 7, 14},
    {143791, 8, 25},
    {143824, 8, 25},
    {143857, 7, 13},
    {143877, 8, 26},
    {143911, 7, 23},
    {143941, 8, 21},
    {143970, 7, 13},
    {143990, 8, 22},
    {144020, 8, 22},
    {144050, 8, 21},
    {144079, 8, 21},
    {144108, 8, 21},
    {144137, 8, 22},
    {144167, 8, 23},
    {144198, 8, 26},
    {144232, 8, 21},
    {144261, 8, 23},
    {144292, 7, 20},
    {144319, 6, 18},
    {144343, 7, 14},
    {144364, 8, 15},
    {144387, 8, 21},
    {144416, 8, 21},
    {144445, 8, 21},
    {144474, 8, 20},
    {144502, 8, 19},
    {144529, 8, 20},
    {144557, 8, 19},
    {144584, 8, 24},
    {144616, 7, 18},
    {144641, 8, 20},
    {144669, 8, 22},
    {144699, 8, 21},
    {144728, 8, 21},
    {144757, 7, 20},
    {144784, 7, 17},
    {144808, 7, 14},
    {144829, 8, 22},
    {144859, 8, 19},
    {144886, 8, 19},
    {144913, 8, 19},
    {144940, 8, 19},
    {144967, 7, 14},
    {144988, 8, 23},
    {145019, 8, 14},
    {145041, 8, 24},
    {145073, 8, 17},
    {145098, 7, 14},
    {145119, 8, 20},
    {145147, 8, 22},
    {145177, 7, 13},
    {145197, 8, 20},
    {145225, 7, 17},
    {145249, 8, 24},
    {145281, 8, 22},
    {145311, 8, 22},
    {145341, 8, 24},
    {145373, 6, 16},
    {145395, 7, 24},
    {145426, 8, 17},
    {145451, 8, 21},
    {145480, 8, 22},
    {145510, 7, 13},
    {145530, 8, 18},
    {145556, 8, 22},
    {145586, 7, 14},
    {145607, 8, 20},
    {145635, 8, 15},
    {145658, 8, 16},
    {145682, 8, 18},
    {145708, 8, 24},
    {145740, 8, 25},
    {145773, 8, 23},
    {145804, 8, 17},
    {145829, 8, 19},
    {145856, 8, 21},
    {145885, 7, 19},
    {145911, 8, 25},
    {145944, 7, 22},
    {145973, 8, 16},
    {145997, 7, 16},
    {146020, 8, 19},
    {146047, 8, 24},
    {146079, 8, 17},
    {146104, 7, 14},
    {146125, 8, 15},
    {146148, 8, 15},
    {146171, 8, 15},
    {146194, 8, 15},
    {146217, 8, 15},
    {146240, 7, 18},
    {146265, 8, 24},
    {146297, 8, 21},
    {146326, 8, 24},
    {146358, 8, 22},
    {146388, 8, 15},
    {146411, 8, 16},
    {146435, 7, 16},
    {146458, 8, 24},
    {146490, 8, 23},
    {146521, 8, 14},
    {146543, 7, 20},
    {146570, 8, 23},
    {146601, 8, 17},
    {146626, 6, 15},
    {146647, 7, 20},
    {146674, 8, 24},
    {146706, 8, 23},
    {146737, 8, 23},
    {146768, 7, 20},
    {146795, 8, 21},
    {146824, 8, 25},
    {146857, 8, 25},
    {146890, 7, 18},
    {146915, 7, 17},
    {146939, 7, 14},
    {146960, 7, 14},
    {146981, 7, 18},
    {147006, 8, 25},
    {147039, 8, 24},
    {147071, 8, 25},
    {147104, 7, 13},
    {147124, 8, 22},
    {147154, 8, 23},
    {147185, 8, 22},
    {147215, 8, 26},
    {147249, 7, 17},
    {147273, 8, 21},
    {147302, 8, 18},
    {147328, 8, 20},
    {147356, 8, 19},
    {147383, 8, 15},
    {147406, 7, 13},
    {147426, 8, 15},
    {147449, 8, 14},
    {147471, 6, 15},
    {147492, 7, 22},
    {147521, 8, 16},
    {147545, 7, 22},
    {147574, 8, 22},
    {147604, 7, 13},
    {147624, 7, 20},
    {147651, 8, 19},
    {147678, 7, 24},
    {147709, 8, 24},
    {147741, 8, 21},
    {147770, 7, 24},
    {147801, 8, 22},
    {147831, 7, 20},
    {147858, 8, 22},
    {147888, 7, 22},
    {147917, 7, 20},
    {147944, 8, 15},
    {147967, 7, 14},
    {147988, 6, 13},
    {148007, 7, 14},
    {148028, 8, 22},
    {148058, 8, 20},
    {148086, 7, 24},
    {148117, 7, 23},
    {148147, 8, 21},
    {148176, 7, 18},
    {148201, 8, 19},
    {148228, 8, 17},
    {148253, 7, 20},
    {148280, 8, 20},
    {148308, 7, 22},
    {148337, 8, 15},
    {148360, 7, 15},
    {148382, 8, 17},
    {148407, 8, 17},
    {148432, 8, 19},
    {148459, 8, 19},
    {148486, 8, 19},
    {148513, 8, 18},
    {148539, 8, 18},
    {148565, 7, 17},
    {148589, 8, 20},
    {148617, 7, 14},
    {148638, 7, 23},
    {148668, 8, 22},
    {148698, 8, 23},
    {148729, 8, 25},
    {148762, 5, 12},
    {148779, 6, 15},
    {148800, 7, 13},
    {148820, 8, 26},
    {148854, 8, 29},
    {148891, 8, 24},
    {148923, 8, 24},
    {148955, 8, 24},
    {148987, 8, 22},
    {149017, 8, 22},
    {149047, 8, 19},
    {149074, 8, 22},
    {149104, 8, 22},
    {149134, 7, 13},
    {149154, 8, 22},
    {149184, 8, 21},
    {149213, 8, 23},
    {149244, 8, 25},
    {149277, 8, 25},
    {149310, 8, 26},
    {149344, 8, 14},
    {149366, 8, 16},
    {149390, 8, 19},
    {149417, 8, 21},
    {149446, 7, 19},
    {149472, 8, 18},
    {149498, 8, 23},
    {149529, 8, 15},
    {149552, 8, 18},
    {149578, 8, 16},
    {149602, 8, 18},
    {149628, 8, 23},
    {149659, 8, 19},
    {149686, 8, 21},
    {149715, 7, 15},
    {149737, 7, 16},
    {149760, 7, 14},
    {149781, 7, 21},
    {149809, 8, 15},
    {149832, 8, 15},
    {149855, 8, 18},
    {149881, 8, 18},
    {149907, 8, 20},
    {149935, 7, 22},
    {149964, 8, 20},
    {149992, 6, 17},
    {150015, 7, 21},
    {150043, 8, 23},
    {150074, 8, 15},
    {150097, 7, 19},
    {150123, 8, 18},
    {150149, 7, 15},
    {150171, 8, 21},
    {150200, 8, 15},
    {150223, 8, 18},
    {150249, 8, 18},
    {150275, 7, 18},
    {150300, 7, 19},
    {150326, 7, 18},
    {150351, 8, 21},
    {150380, 8, 24},
    {150412, 8, 23},
    {150443, 8, 14},
    {150465, 8, 21},
    {150494, 8, 23},
    {150525, 8, 21},
    {150554, 8, 23},
    {150585, 8, 19},
    {150612, 8, 15},
    {150635, 8, 25},
    {150668, 8, 20},
    {150696, 8, 18},
    {150722, 8, 18},
    {150748, 8, 24},
    {150780, 6, 17},
    {150803, 8, 16},
    {150827, 8, 15},
    {150850, 8, 19},
    {150877, 8, 20},
    {150905, 8, 25},
    {150938, 8, 15},
    {150961, 8, 20},
    {150989, 8, 21},
    {151018, 8, 23},
    {151049, 8, 18},
    {151075, 8, 15},
    {151098, 8, 19},
    {151125, 8, 15},
    {151148, 8, 23},
    {151179, 8, 18},
    {151205, 8, 20},
    {151233, 8, 18},
    {151259, 8, 18},
    {151285, 8, 20},
    {151313, 8, 22},
    {151343, 8, 17},
    {151368, 8, 26},
    {151402, 8, 26},
    {151436, 8, 22},
    {151466, 8, 18},
    {151492, 7, 20},
    {151519, 6, 17},
    {151542, 7, 20},
    {151569, 7, 20},
    {151596, 8, 21},
    {151625, 8, 22},
    {151655, 8, 25},
    {151688, 8, 19},
    {151715, 8, 14},
    {151737, 8, 19},
    {151764, 8, 17},
    {151789, 6, 17},
    {151812, 8, 25},
    {151845, 8, 21},
    {151874, 8, 21},
    {151903, 7, 15},
    {151925, 8, 22},
    {151955, 8, 20},
    {151983, 7, 16},
    {152006, 8, 20},
    {152034, 8, 17},
    {152059, 8, 19},
    {152086, 8, 19},
    {152113, 8, 19},
    {152140, 8, 16},
    {152164, 8, 14},
    {152186, 8, 18},
    {152212, 7, 16},
    {152235, 8, 25},
    {152268, 7, 21},
    {152296, 8, 19},
    {152323, 8, 15},
    {152346, 8, 16},
    {152370, 8, 17},
    {152395, 7, 16},
    {152418, 7, 22},
    {152447, 8, 21},
    {152476, 7, 15},
    {152498, 8, 21},
    {152527, 8, 16},
    {152551, 8, 15},
    {152574, 8, 16},
    {152598, 7, 14},
    {152619, 8, 17},
    {152644, 8, 19},
    {152671, 7, 13},
    {152691, 7, 13},
    {152711, 7, 14},
    {152732, 8, 19},
    {152759, 8, 15},
    {152782, 8, 17},
    {152807, 8, 17},
    {152832, 8, 14},
    {152854, 8, 15},
    {152877, 8, 15},
    {152900, 8, 17},
    {152925, 8, 25},
    {152958, 8, 15},
    {152981, 8, 14},
    {153003, 8, 20},
    {153031, 8, 23},
    {153062, 8, 24},
    {153094, 8, 20},
    {153122, 8, 21},
    {153151, 7, 16},
    {153174, 8, 17},
    {153199, 7, 13},
    {153219, 6, 13},
    {153238, 7, 12},
    {153257, 8, 21},
    {153286, 7, 13},
    {153306, 7, 16},
    {153329, 8, 15},
    {153352, 8, 16},
    {153376, 8, 20},
    {153404, 8, 19},
    {153431, 8, 15},
    {153454, 7, 19},
    {153480, 8, 15},
    {153503, 8, 24},
    {153535, 8, 18},
    {153561, 7, 16},
    {153584, 8, 18},
    {153610, 7, 17},
    {153634, 8, 15},
    {153657, 8, 24},
    {153689, 7, 19},
    {153715, 8, 19},
    {153742, 8, 20},
    {153770, 8, 21},
    {153799, 8, 20},
    {153827, 8, 21},
    {153856, 8, 25},
    {153889, 8, 16},
    {153913, 8, 14},
    {153935, 8, 15},
    {153958, 8, 19},
    {153985, 7, 13},
    {154005, 8, 15},
    {154028, 8, 15},
    {154051, 7, 17},
    {154075, 8, 20},
    {154103, 8, 19},
    {154130, 8, 17},
    {154155, 7, 14},
    {154176, 7, 20},
    {154203, 8, 25},
    {154236, 8, 26},
    {154270, 8, 19},
    {154297, 8, 25},
    {154330, 8, 23},
    {154361, 8, 15},
    {154384, 7, 16},
    {154407, 8, 15},
    {154430, 8, 18},
    {154456, 7, 17},
    {154480, 8, 21},
    {154509, 8, 15},
    {154532, 8, 17},
    {154557, 8, 21},
    {154586, 8, 15},
    {154609, 7, 16},
    {154632, 7, 16},
    {154655, 7, 24},
    {154686, 8, 17},
    {154711, 8, 31},
    {154750, 8, 20},
    {154778, 8, 16},
    {154802, 8, 20},
    {154830, 8, 19},
    {154857, 8, 26},
    {154891, 8, 23},
    {154922, 8, 16},
    {154946, 8, 20},
    {154974, 8, 19},
    {155001, 8, 18},
    {155027, 6, 15},
    {155048, 7, 14},
    {155069, 8, 14},
    {155091, 8, 21},
    {155120, 8, 21},
    {155149, 8, 19},
    {155176, 8, 19},
    {155203, 8, 18},
    {155229, 8, 25},
    {155262, 8, 18},
    {155288, 8, 14},
    {155310, 8, 15},
    {155333, 8, 14},
    {155355, 8, 18},
    {155381, 6, 15},
    {155402, 8, 17},
    {155427, 8, 18},
    {155453, 8, 18},
    {155479, 8, 19},
    {155506, 8, 20},
    {155534, 8, 17},
    {155559, 8, 17},
    {155584, 8, 22},
    {155614, 8, 20},
    {155642, 8, 25},
    {155675, 8, 22},
    {155705, 8, 24},
    {155737, 8, 22},
    {155767, 8, 17},
    {155792, 8, 17},
    {155817, 6, 13},
    {155836, 7, 21},
    {155864, 8, 16},
    {155888, 8, 22},
    {155918, 8, 25},
    {155951, 8, 19},
    {155978, 8, 23},
    {156009, 8, 14},
    {156031, 8, 24},
    {156063, 8, 19},
    {156090, 8, 19},
    {156117, 8, 20},
    {156145, 7, 16},
    {156168, 8, 20},
    {156196, 8, 16},
    {156220, 8, 15},
    {156243, 7, 16},
    {156266, 8, 26},
    {156300, 8, 25},
    {156333, 8, 20},
    {156361, 8, 19},
    {156388, 8, 22},
    {156418, 8, 22},
    {156448, 8, 26},
    {156482, 8, 17},
    {156507, 8, 20},
    {156535, 8, 25},
    {156568, 8, 17},
    {156593, 8, 25},
    {156626, 8, 19},
    {156653, 8, 20},
    {156681, 8, 18},
    {156707, 8, 18},
    {156733, 8, 20},
    {156761, 8, 20},
    {156789, 8, 20},
    {156817, 8, 20},
    {156845, 8, 20},
    {156873, 8, 20},
    {156901, 8, 20},
    {156929, 8, 20},
    {156957, 8, 23},
    {156988, 8, 26},
    {157022, 8, 21},
    {157051, 8, 18},
    {157077, 8, 19},
    {157104, 8, 19},
    {157131, 8, 19},
    {157158, 8, 17},
    {157183, 8, 17},
    {157208, 8, 17},
    {157233, 8, 26},
    {157267, 8, 24},
    {157299, 8, 24},
    {157331, 8, 23},
    {157362, 8, 23},
    {157393, 8, 26},
    {157427, 8, 24},
    {157459, 8, 14},
    {157481, 6, 17},
    {157504, 7, 17},
    {157528, 8, 24},
    {157560, 8, 21},
    {157589, 8, 18},
    {157615, 8, 25},
    {157648, 8, 21},
    {157677, 8, 20},
    {157705, 8, 18},
    {157731, 8, 22},
    {157761, 8, 23},
    {157792, 8, 25},
    {157825, 8, 22},
    {157855, 8, 22},
    {157885, 8, 22},
    {157915, 8, 18},
    {157941, 8, 17},
    {157966, 8, 15},
    {157989, 8, 21},
    {158018, 8, 17},
    {158043, 8, 22},
    {158073, 8, 19},
    {158100, 8, 22},
    {158130, 8, 21},
    {158159, 8, 20},
    {158187, 8, 16},
    {158211, 8, 19},
    {158238, 8, 25},
    {158271, 8, 23},
    {158302, 8, 15},
    {158325, 8, 15},
    {158348, 8, 19},
    {158375, 6, 13},
    {158394, 8, 19},
    {158421, 8, 19},
    {158448, 8, 23},
    {158479, 8, 21},
    {158508, 8, 17},
    {158533, 8, 21},
    {158562, 8, 24},
    {158594, 8, 17},
    {158619, 8, 25},
    {158652, 8, 23},
    {158683, 8, 17},
    {158708, 7, 21},
    {158736, 8, 24},
    {158768, 8, 18},
    {158794, 7, 22},
    {158823, 8, 15},
    {158846, 8, 23},
    {158877, 8, 15},
    {158900, 6, 19},
    {158925, 7, 21},
    {158953, 8, 14},
    {158975, 8, 18},
    {159001, 7, 22},
    {159030, 8, 23},
    {159061, 7, 25},
    {159093, 8, 23},
    {159124, 8, 14},
    {159146, 8, 24},
    {159178, 7, 25},
    {159210, 8, 22},
    {159240, 8, 22},
    {159270, 8, 25},
    {159303, 8, 24},
    {159335, 8, 23},
    {159366, 8, 24},
    {159398, 8, 22},
    {159428, 6, 12},
    {159446, 8, 14},
    {159468, 8, 18},
    {159494, 8, 17},
    {159519, 8, 17},
    {159544, 8, 18},
    {159570, 8, 19},
    {159597, 8, 18},
    {159623, 8, 18},
    {159649, 8, 22},
    {159679, 8, 17},
    {159704, 8, 21},
    {159733, 8, 22},
    {159763, 8, 23},
    {159794, 8, 22},
    {159824, 8, 15},
    {159847, 8, 21},
    {159876, 8, 15},
    {159899, 8, 20},
    {159927, 7, 24},
    {159958, 8, 20},
    {159986, 8, 19},
    {160013, 8, 14},
    {160035, 8, 15},
    {160058, 8, 20},
    {160086, 7, 14},
    {160107, 6, 19},
    {160132, 8, 15},
    {160155, 8, 19},
    {160182, 8, 17},
    {160207, 7, 18},
    {160232, 7, 14},
    {160253, 8, 19},
    {160280, 8, 18},
    {160306, 8, 21},
    {160335, 6, 16},
    {160357, 7, 15},
    {160379, 8, 18},
    {160405, 7, 23},
    {160435, 8, 21},
    {160464, 8, 22},
    {160494, 8, 22},
    {160524, 8, 22},
    {160554, 8, 22},
    {160584, 8, 16},
    {160608, 7, 23},
    {160638, 8, 18},
    {160664, 8, 24},
    {160696, 8, 18},
    {160722, 8, 21},
    {160751, 8, 24},
    {160783, 8, 26},
    {160817, 8, 15},
    {160840, 8, 20},
    {160868, 8, 14},
    {160890, 7, 15},
    {160912, 8, 15},
    {160935, 8, 21},
    {160964, 8, 23},
    {160995, 8, 20},
    {161023, 8, 25},
    {161056, 8, 15},
    {161079, 8, 25},
    {161112, 8, 20},
    {161140, 8, 26},
    {161174, 8, 15},
    {161197, 8, 14},
    {161219, 8, 18},
    {161245, 8, 18},
    {161271, 8, 17},
    {161296, 6, 17},
    {161319, 8, 22},
    {161349, 8, 15},
    {161372, 8, 15},
    {161395, 8, 17},
    {161420, 8, 25},
    {161453, 7, 24},
    {161484, 7, 24},
    {161515, 8, 19},
    {161542, 7, 15},
    {161564, 8, 20},
    {161592, 8, 19},
    {161619, 8, 22},
    {161649, 8, 21},
    {161678, 8, 20},
    {161706, 8, 20},
    {161734, 8, 20},
    {161762, 8, 20},
    {161790, 8, 20},
    {161818, 8, 20},
    {161846, 8, 20},
    {161874, 6, 18},
    {161898, 8, 19},
    {161925, 8, 19},
    {161952, 8, 14},
    {161974, 8, 23},
    {162005, 8, 22},
    {162035, 8, 19},
    {162062, 8, 20},
    {162090, 8, 15},
    {162113, 8, 25},
    {162146, 8, 24},
    {162178, 8, 23},
    {162209, 8, 23},
    {162240, 8, 20},
    {162268, 8, 21},
    {162297, 8, 24},
    {162329, 8, 25},
    {162362, 8, 15},
    {162385, 5, 15},
    {162405, 6, 14},
    {162425, 7, 24},
    {162456, 8, 24},
    {162488, 8, 24},
    {162520, 8, 18},
    {162546, 8, 16},
    {162570, 8, 21},
    {162599, 8, 17},
    {162624, 7, 20},
    {162651, 8, 14},
    {162673, 7, 23},
    {162703, 8, 18},
    {162729, 8, 26},
    {162763, 8, 19},
    {162790, 8, 16},
    {162814, 8, 16},
    {162838, 8, 16},
    {162862, 8, 16},
    {162886, 7, 24},
    {162917, 8, 27},
    {162952, 8, 19},
    {162979, 8, 20},
    {163007, 8, 21},
    {163036, 8, 16},
    {163060, 8, 25},
    {163093, 8, 17},
    {163118, 8, 22},
    {163148, 8, 22},
    {163178, 8, 18},
    {163204, 8, 18},
    {163230, 8, 22},
    {163260, 8, 23},
    {163291, 8, 25},
    {163324, 8, 16},
    {163348, 8, 18},
    {163374, 8, 28},
    {163410, 6, 16},
    {163432, 7, 14},
    {163453, 8, 25},
    {163486, 8, 21},
    {163515, 8, 20},
    {163543, 8, 20},
    {163571, 8, 19},
    {163598, 8, 17},
    {163623, 8, 20},
    {163651, 8, 23},
    {163682, 7, 21},
    {163710, 8, 22},
    {163740, 8, 15},
    {163763, 7, 19},
    {163789, 8, 16},
    {163813, 8, 15},
    {163836, 7, 19},
    {163862, 8, 15},
    {163885, 8, 27},
    {163920, 8, 17},
    {163945, 8, 17},
    {163970, 8, 17},
    {163995, 8, 17},
    {164020, 8, 23},
    {164051, 8, 22},
    {164081, 6, 12},
    {164099, 8, 24},
    {164131, 8, 22},
    {164161, 8, 20},
    {164189, 8, 24},
    {164221, 8, 20},
    {164249, 8, 19},
    {164276, 8, 22},
    {164306, 8, 21},
    {164335, 8, 23},
    {164366, 8, 26},
    {164400, 8, 18},
    {164426, 8, 20},
    {164454, 8, 25},
    {164487, 8, 22},
    {164517, 8, 20},
    {164545, 8, 16},
    {164569, 8, 15},
    {164592, 8, 19},
    {164619, 8, 24},
    {164651, 8, 14},
    {164673, 8, 18},
    {164699, 8, 22},
    {164729, 8, 15},
    {164752, 8, 21},
    {164781, 8, 21},
    {164810, 8, 22},
    {164840, 8, 15},
    {164863, 8, 21},
    {164892, 8, 18},
    {164918, 8, 24},
    {164950, 8, 19},
    {164977, 8, 24},
    {165009, 8, 25},
    {165042, 6, 12},
    {165060, 8, 23},
    {165091, 8, 19},
    {165118, 8, 16},
    {165142, 8, 20},
    {165170, 8, 20},
    {165198, 8, 18},
    {165224, 8, 20},
    {165252, 8, 16},
    {165276, 8, 19},
    {165303, 8, 19},
    {165330, 8, 18},
    {165356, 8, 25},
    {165389, 8, 19},
    {165416, 8, 15},
    {165439, 8, 20},
    {165467, 8, 23},
    {165498, 8, 15},
    {165521, 8, 14},
    {165543, 8, 19},
    {165570, 8, 19},
    {165597, 6, 16},
    {165619, 8, 24},
    {165651, 8, 24},
    {165683, 8, 25},
    {165716, 8, 14},
    {165738, 8, 25},
    {165771, 8, 26},
    {165805, 8, 23},
    {165836, 8, 23},
    {165867, 6, 15},
    {165888, 8, 20},
    {165916, 7, 14},
    {165937, 8, 19},
    {165964, 8, 18},
    {165990, 8, 22},
    {166020, 8, 20},
    {166048, 8, 20},
    {166076, 8, 15},
    {166099, 8, 17},
    {166124, 8, 14},
    {166146, 8, 23},
    {166177, 8, 19},
    {166204, 8, 15},
    {166227, 8, 16},
    {166251, 6, 14},
    {166271, 8, 19},
    {166298, 8, 24},
    {166330, 8, 19},
    {166357, 8, 25},
    {166390, 8, 26},
    {166424, 8, 17},
    {166449, 8, 22},
    {166479, 8, 18},
    {166505, 8, 18},
    {166531, 8, 18},
    {166557, 8, 19},
    {166584, 8, 17},
    {166609, 8, 16},
    {166633, 8, 21},
    {166662, 8, 24},
    {166694, 8, 15},
    {166717, 6, 18},
    {166741, 8, 21},
    {166770, 8, 24},
    {166802, 8, 21},
    {166831, 8, 17},
    {166856, 8, 24},
    {166888, 6, 16},
    {166910, 8, 17},
    {166935, 8, 17},
    {166960, 8, 18},
    {166986, 8, 16},
    {167010, 8, 13},
    {167031, 8, 15},
    {167054, 8, 25},
    {167087, 8, 19},
    {167114, 7, 19},
    {167140, 8, 20},
    {167168, 6, 17},
    {167191, 7, 14},
    {167212, 8, 14},
    {167234, 8, 21},
    {167263, 7, 13},
    {167283, 8, 25},
    {167316, 7, 17},
    {167340, 8, 23},
    {167371, 7, 15},
    {167393, 8, 25},
    {167426, 7, 15},
    {167448, 8, 19},
    {167475, 8, 19},
    {167502, 8, 19},
    {167529, 8, 15},
    {167552, 8, 15},
    {167575, 8, 22},
    {167605, 7, 16},
    {167628, 8, 16},
    {167652, 7, 16},
    {167675, 8, 20},
    {167703, 8, 21},
    {167732, 7, 16},
    {167755, 8, 20},
    {167783, 8, 24},
    {167815, 8, 25},
    {167848, 8, 18},
    {167874, 7, 19},
    {167900, 8, 22},
    {167930, 8, 18},
    {167956, 8, 19},
    {167983, 8, 19},
    {168010, 8, 19},
    {168037, 8, 19},
    {168064, 8, 19},
    {168091, 8, 19},
    {168118, 8, 21},
    {168147, 8, 21},
    {168176, 5, 14},
    {168195, 8, 19},
    {168222, 9, 16},
    {168247, 9, 22},
    {168278, 9, 22},
    {168309, 9, 24},
    {168342, 9, 24},
    {168375, 9, 19},
    {168403, 9, 20},
    {168432, 9, 20},
    {168461, 9, 24},
    {168494, 9, 26},
    {168529, 9, 18},
    {168556, 9, 17},
    {168582, 7, 18},
    {168607, 8, 15},
    {168630, 9, 21},
    {168660, 9, 23},
    {168692, 9, 21},
    {168722, 9, 19},
    {168750, 9, 17},
    {168776, 9, 23},
    {168808, 9, 21},
    {168838, 9, 23},
    {168870, 9, 26},
    {168905, 9, 24},
    {168938, 9, 23},
    {168970, 9, 23},
    {169002, 9, 16},
    {169027, 9, 23},
    {169059, 9, 24},
    {169092, 9, 20},
    {169121, 9, 25},
    {169155, 7, 18},
    {169180, 9, 19},
    {169208, 9, 16},
    {169233, 8, 15},
    {169256, 8, 15},
    {169279, 8, 20},
    {169307, 9, 24},
    {169340, 9, 23},
    {169372, 8, 14},
    {169394, 9, 26},
    {169429, 8, 15},
    {169452, 9, 18},
    {169479, 8, 20},
    {169507, 7, 17},
    {169531, 8, 24},
    {169563, 8, 21},
    {169592, 8, 20},
    {169620, 8, 16},
    {169644, 8, 14},
    {169666, 8, 15},
    {169689, 8, 14},
    {169711, 7, 18},
    {169736, 8, 17},
    {169761, 8, 19},
    {169788, 8, 16},
    {169812, 8, 23},
    {169843, 9, 19},
    {169871, 8, 20},
    {169899, 8, 16},
    {169923, 8, 22},
    {169953, 8, 16},
    {169977, 8, 16},
    {170001, 8, 21},
    {170030, 7, 18},
    {170055, 8, 14},
    {170077, 9, 21},
    {170107, 8, 22},
    {170137, 8, 14},
    {170159, 8, 20},
    {170187, 8, 18},
    {170213, 9, 21},
    {170243, 9, 21},
    {170273, 9, 19},
    {170301, 9, 20},
    {170330, 9, 24},
    {170363, 8, 19},
    {170390, 8, 14},
    {170412, 8, 19},
    {170439, 8, 14},
    {170461, 8, 17},
    {170486, 7, 20},
    {170513, 8, 19},
    {170540, 8, 16},
    {170564, 8, 19},
    {170591, 8, 24},
    {170623, 8, 16},
    {170647, 8, 20},
    {170675, 8, 18},
    {170701, 8, 22},
    {170731, 8, 22},
    {170761, 8, 25},
    {170794, 7, 17},
    {170818, 8, 24},
    {170850, 8, 23},
    {170881, 8, 17},
    {170906, 8, 24},
    {170938, 8, 23},
    {170969, 8, 18},
    {170995, 8, 20},
    {171023, 8, 18},
    {171049, 8, 24},
    {171081, 8, 22},
    {171111, 7, 16},
    {171134, 8, 16},
    {171158, 9, 15},
    {171182, 9, 16},
    {171207, 8, 20},
    {171235, 9, 20},
    {171264, 8, 23},
    {171295, 8, 22},
    {171325, 8, 22},
    {171355, 8, 21},
    {171384, 8, 26},
    {171418, 9, 17},
    {171444, 8, 26},
    {171478, 8, 26},
    {171512, 9, 18},
    {171539, 8, 20},
    {171567, 7, 14},
    {171588, 8, 17},
    {171613, 8, 16},
    {171637, 8, 16},
    {171661, 8, 17},
    {171686, 8, 16},
    {171710, 8, 19},
    {171737, 8, 22},
    {171767, 8, 24},
    {171799, 8, 24},
    {171831, 8, 22},
    {171861, 9, 18},
    {171888, 6, 15},
    {171909, 7, 14},
    {171930, 8, 15},
    {171953, 9, 17},
    {171979, 9, 19},
    {172007, 8, 23},
    {172038, 8, 24},
    {172070, 8, 24},
    {172102, 8, 14},
    {172124, 8, 18},
    {172150, 8, 25},
    {172183, 8, 25},
    {172216, 8, 20},
    {172244, 9, 17},
    {172270, 7, 16},
    {172293, 8, 25},
    {172326, 9, 18},
    {172353, 9, 24},
    {172386, 8, 25},
    {172419, 9, 15},
    {172443, 9, 17},
    {172469, 8, 14},
    {172491, 8, 24},
    {172523, 8, 19},
    {172550, 8, 21},
    {172579, 8, 21},
    {172608, 9, 25},
    {172642, 9, 26},
    {172677, 9, 24},
    {172710, 9, 24},
    {172743, 9, 27},
    {172779, 8, 22},
    {172809, 9, 16},
    {172834, 8, 17},
    {172859, 8, 19},
    {172886, 7, 16},
    {172909, 8, 19},
    {172936, 9, 17},
    {172962, 9, 18},
    {172989, 8, 15},
    {173012, 9, 20},
    {173041, 8, 23},
    {173072, 8, 17},
    {173097, 8, 23},
    {173128, 8, 21},
    {173157, 8, 20},
    {173185, 8, 21},
    {173214, 8, 22},
    {173244, 8, 23},
    {173275, 7, 14},
    {173296, 8, 15},
    {173319, 8, 18},
    {173345, 9, 16},
    {173370, 8, 21},
    {173399, 9, 25},
    {173433, 9, 24},
    {173466, 8, 14},
    {173488, 8, 15},
    {173511, 8, 21},
    {173540, 8, 22},
    {173570, 9, 20},
    {173599, 8, 15},
    {173622, 9, 15},
    {173646, 8, 26},
    {173680, 8, 14},
    {173702, 8, 18},
    {173728, 8, 17},
    {173753, 8, 18},
    {173779, 8, 15},
    {173802, 9, 16},
    {173827, 8, 19},
    {173854, 8, 18},
    {173880, 8, 25},
    {173913, 8, 22},
    {173943, 8, 21},
    {173972, 8, 19},
    {173999, 7, 14},
    {174020, 8, 16},
    {174044, 8, 20},
    {174072, 8, 24},
    {174104, 8, 21},
    {174133, 8, 24},
    {174165, 8, 14},
    {174187, 8, 25},
    {174220, 8, 21},
    {174249, 8, 24},
    {174281, 8, 21},
    {174310, 7, 20},
    {174337, 8, 15},
    {174360, 9, 24},
    {174393, 8, 25},
    {174426, 8, 22},
    {174456, 8, 15},
    {174479, 8, 20},
    {174507, 8, 18},
    {174533, 8, 21},
    {174562, 8, 22},
    {174592, 8, 16},
    {174616, 8, 19},
    {174643, 7, 19},
    {174669, 8, 17},
    {174694, 8, 24},
    {174726, 8, 15},
    {174749, 9, 26},
    {174784, 9, 26},
    {174819, 8, 23},
    {174850, 8, 25},
    {174883, 8, 18},
    {174909, 9, 24},
    {174942, 8, 24},
    {174974, 8, 22},
    {175004, 8, 22},
    {175034, 8, 14},
    {175056, 9, 25},
    {175090, 7, 17},
    {175114, 8, 20},
    {175142, 8, 21},
    {175171, 8, 25},
    {175204, 8, 24},
    {175236, 8, 25},
    {175269, 8, 20},
    {175297, 8, 24},
    {175329, 8, 16},
    {175353, 9, 18},
    {175380, 9, 20},
    {175409, 8, 22},
    {175439, 8, 15},
    {175462, 7, 14},
    {175483, 8, 23},
    {175514, 8, 15},
    {175537, 8, 23},
    {175568, 8, 21},
    {175597, 8, 18},
    {175623, 8, 16},
    {175647, 8, 19},
    {175674, 9, 22},
    {175705, 8, 25},
    {175738, 8, 25},
    {175771, 8, 16},
    {175795, 7, 17},
    {175819, 8, 15},
    {175842, 9, 21},
    {175872, 9, 23},
    {175904, 9, 22},
    {175935, 9, 21},
    {175965, 9, 21},
    {175995, 9, 25},
    {176029, 9, 25},
    {176063, 9, 21},
    {176093, 9, 26},
    {176128, 9, 17},
    {176154, 8, 23},
    {176185, 9, 18},
    {176212, 9, 22},
    {176243, 8, 19},
    {176270, 8, 21},
    {176299, 8, 21},
    {176328, 8, 21},
    {176357, 8, 23},
    {176388, 8, 19},
    {176415, 8, 22},
    {176445, 8, 16},
    {176469, 7, 14},
    {176490, 8, 15},
    {176513, 9, 20},
    {176542, 8, 21},
    {176571, 8, 15},
    {176594, 9, 22},
    {176625, 8, 22},
    {176655, 8, 16},
    {176679, 8, 21},
    {176708, 8, 18},
    {176734, 9, 17},
    {176760, 8, 21},
    {176789, 9, 17},
    {176815, 8, 25},
    {176848, 8, 25},
    {176881, 7, 18},
    {176906, 8, 25},
    {176939, 8, 25},
    {176972, 8, 15},
    {176995, 8, 14},
    {177017, 8, 15},
    {177040, 8, 23},
    {177071, 8, 18},
    {177097, 8, 17},
    {177122, 8, 19},
    {177149, 8, 17},
    {177174, 7, 13},
    {177194, 8, 20},
    {177222, 9, 26},
    {177257, 8, 25},
    {177290, 8, 24},
    {177322, 9, 25},
    {177356, 9, 21},
    {177386, 8, 25},
    {177419, 8, 23},
    {177450, 9, 17},
    {177476, 8, 24},
    {177508, 8, 20},
    {177536, 8, 19},
    {177563, 8, 18},
    {177589, 8, 15},
    {177612, 7, 20},
    {177639, 8, 20},
    {177667, 8, 17},
    {177692, 8, 21},
    {177721, 8, 24},
    {177753, 8, 25},
    {177786, 8, 25},
    {177819, 8, 20},
    {177847, 8, 24},
    {177879, 8, 17},
    {177904, 8, 22},
    {177934, 7, 19},
    {177960, 8, 21},
    {177989, 8, 22},
    {178019, 8, 20},
    {178047, 8, 18},
    {178073, 8, 17},
    {178098, 8, 25},
    {178131, 8, 20},
    {178159, 8, 21},
    {178188, 8, 17},
    {178213, 8, 23},
    {178244, 7, 16},
    {178267, 8, 18},
    {178293, 8, 18},
    {178319, 8, 19},
    {178346, 8, 14},
    {178368, 8, 15},
    {178391, 8, 18},
    {178417, 8, 23},
    {178448, 8, 14},
    {178470, 8, 24},
    {178502, 8, 19},
    {178529, 7, 19},
    {178555, 8, 17},
    {178580, 8, 15},
    {178603, 8, 22},
    {178633, 8, 22},
    {178663, 8, 21},
    {178692, 8, 22},
    {178722, 9, 16},
    {178747, 8, 19},
    {178774, 8, 25},
    {178807, 8, 25},
    {178840, 7, 20},
    {178867, 8, 23},
    {178898, 8, 18},
    {178924, 8, 19},
    {178951, 8, 22},
    {178981, 8, 18},
    {179007, 8, 19},
    {179034, 8, 20},
    {179062, 8, 21},
    {179091, 8, 19},
    {179118, 8, 22},
    {179148, 7, 16},
    {179171, 8, 22},
    {179201, 8, 21},
    {179230, 8, 15},
    {179253, 8, 24},
    {179285, 8, 20},
    {179313, 8, 15},
    {179336, 8, 17},
    {179361, 8, 18},
    {179387, 8, 15},
    {179410, 8, 17},
    {179435, 6, 16},
    {179457, 7, 19},
    {179483, 8, 25},
    {179516, 8, 17},
    {179541, 8, 20},
    {179569, 8, 18},
    {179595, 8, 24},
    {179627, 8, 18},
    {179653, 8, 15},
    {179676, 8, 22},
    {179706, 7, 19},
    {179732, 8, 16},
    {179756, 8, 16},
    {179780, 8, 23},
    {179811, 8, 23},
    {179842, 8, 15},
    {179865, 8, 14},
    {179887, 8, 21},
    {179916, 9, 19},
    {179944, 8, 25},
    {179977, 8, 25},
    {180010, 8, 19},
    {180037, 7, 19},
    {180063, 8, 21},
    {180092, 8, 14},
    {180114, 9, 19},
    {180142, 9, 19},
    {180170, 9, 24},
    {180203, 8, 19},
    {180230, 9, 25},
    {180264, 9, 25},
    {180298, 8, 15},
    {180321, 8, 20},
    {180349, 8, 24},
    {180381, 8, 17},
    {180406, 8, 17},
    {180431, 8, 16},
    {180455, 8, 23},
    {180486, 7, 17},
    {180510, 8, 24},
    {180542, 8, 19},
    {180569, 8, 21},
    {180598, 8, 25},
    {180631, 8, 19},
    {180658, 8, 25},
    {180691, 8, 17},
    {180716, 8, 25},
    {180749, 8, 22},
    {180779, 8, 24},
    {180811, 7, 20},
    {180838, 8, 15},
    {180861, 9, 21},
    {180891, 8, 16},
    {180915, 8, 19},
    {180942, 8, 16},
    {180966, 8, 15},
    {180989, 8, 15},
    {181012, 8, 22},
    {181042, 8, 18},
    {181068, 8, 18},
    {181094, 8, 16},
    {181118, 7, 15},
    {181140, 8, 20},
    {181168, 8, 26},
    {181202, 8, 20},
    {181230, 8, 17},
    {181255, 8, 23},
    {181286, 8, 25},
    {181319, 8, 23},
    {181350, 8, 19},
    {181377, 8, 19},
    {181404, 8, 16},
    {181428, 7, 17},
    {181452, 8, 16},
    {181476, 8, 15},
    {181499, 8, 20},
    {181527, 8, 24},
    {181559, 8, 21},
    {181588, 8, 20},
    {181616, 8, 22},
    {181646, 8, 14},
    {181668, 8, 21},
    {181697, 8, 16},
    {181721, 7, 20},
    {181748, 8, 16},
    {181772, 8, 17},
    {181797, 8, 17},
    {181822, 9, 16},
    {181847, 9, 17},
    {181873, 9, 23},
    {181905, 9, 17},
    {181931, 8, 22},
    {181961, 8, 16},
    {181985, 8, 16},
    {182009, 8, 18},
    {182035, 8, 18},
    {182061, 8, 15},
    {182084, 9, 16},
    {182109, 9, 18},
    {182136, 9, 16},
    {182161, 9, 17},
    {182187, 8, 21},
    {182216, 7, 21},
    {182244, 8, 25},
    {182277, 8, 23},
    {182308, 9, 24},
    {182341, 9, 25},
    {182375, 8, 17},
    {182400, 9, 26},
    {182435, 9, 26},
    {182470, 9, 21},
    {182500, 8, 15},
    {182523, 8, 20},
    {182551, 8, 20},
    {182579, 8, 19},
    {182606, 8, 19},
    {182633, 8, 24},
    {182665, 8, 19},
    {182692, 9, 20},
    {182721, 7, 21},
    {182749, 8, 19},
    {182776, 8, 20},
    {182804, 8, 19},
    {182831, 9, 23},
    {182863, 8, 20},
    {182891, 8, 20},
    {182919, 8, 20},
    {182947, 8, 25},
    {182980, 8, 26},
    {183014, 8, 26},
    {183048, 8, 24},
    {183080, 7, 20},
    {183107, 8, 24},
    {183139, 9, 21},
    {183169, 9, 15},
    {183193, 9, 23},
    {183225, 8, 26},
    {183259, 8, 20},
    {183287, 8, 20},
    {183315, 9, 26},
    {183350, 9, 26},
    {183385, 8, 17},
    {183410, 8, 18},
    {183436, 8, 21},
    {183465, 8, 20},
    {183493, 8, 18},
    {183519, 7, 20},
    {183546, 8, 14},
    {183568, 8, 13},
    {183589, 8, 18},
    {183615, 8, 22},
    {183645, 8, 23},
    {183676, 9, 19},
    {183704, 9, 16},
    {183729, 9, 19},
    {183757, 9, 20},
    {183786, 8, 17},
    {183811, 9, 15},
    {183835, 8, 23},
    {183866, 8, 24},
    {183898, 8, 24},
    {183930, 8, 24},
    {183962, 7, 16},
    {183985, 8, 24},
    {184017, 8, 21},
    {184046, 8, 22},
    {184076, 8, 18},
    {184102, 8, 17},
    {184127, 8, 18},
    {184153, 9, 15},
    {184177, 8, 15},
    {184200, 8, 17},
    {184225, 8, 24},
    {184257, 8, 14},
    {184279, 7, 14},
    {184300, 8, 15},
    {184323, 8, 15},
    {184346, 8, 23},
    {184377, 8, 19},
    {184404, 8, 19},
    {184431, 8, 19},
    {184458, 8, 16},
    {184482, 8, 17},
    {184507, 8, 23},
    {184538, 8, 20},
    {184566, 7, 13},
    {184586, 8, 20},
    {184614, 8, 18},
    {184640, 9, 25},
    {184674, 8, 18},
    {184700, 8, 17},
    {184725, 8, 20},
    {184753, 8, 21},
    {184782, 8, 17},
    {184807, 8, 18},
    {184833, 8, 16},
    {184857, 8, 17},
    {184882, 7, 14},
    {184903, 8, 14},
    {184925, 8, 18},
    {184951, 8, 20},
    {184979, 8, 19},
    {185006, 8, 24},
    {185038, 8, 17},
    {185063, 8, 14},
    {185085, 8, 21},
    {185114, 8, 20},
    {185142, 8, 20},
    {185170, 7, 17},
    {185194, 8, 20},
    {185222, 8, 25},
    {185255, 8, 19},
    {185282, 8, 18},
    {185308, 8, 18},
    {185334, 8, 16},
    {185358, 8, 23},
    {185389, 8, 19},
    {185416, 8, 15},
    {185439, 8, 17},
    {185464, 7, 16},
    {185487, 8, 17},
    {185512, 8, 19},
    {185539, 8, 15},
    {185562, 8, 19},
    {185589, 8, 21},
    {185618, 8, 22},
    {185648, 8, 19},
    {185675, 8, 24},
    {185707, 8, 22},
    {185737, 8, 22},
    {185767, 7, 16},
    {185790, 8, 21},
    {185819, 8, 15},
    {185842, 8, 22},
    {185872, 8, 14},
    {185894, 8, 20},
    {185922, 8, 20},
    {185950, 8, 24},
    {185982, 8, 24},
    {186014, 8, 18},
    {186040, 8, 22},
    {186070, 7, 17},
    {186094, 8, 22},
    {186124, 8, 25},
    {186157, 8, 20},
    {186185, 9, 25},
    {186219, 9, 25},
    {186253, 8, 14},
    {186275, 8, 14},
    {186297, 8, 21},
    {186326, 8, 17},
    {186351, 8, 24},
    {186383, 8, 14},
    {186405, 7, 17},
    {186429, 8, 18},
    {186455, 9, 17},
    {186481, 8, 17},
    {186506, 8, 25},
    {186539, 8, 19},
    {186566, 8, 18},
    {186592, 8, 20},
    {186620, 8, 15},
    {186643, 8, 18},
    {186669, 8, 19},
    {186696, 8, 20},
    {186724, 7, 14},
    {186745, 8, 17},
    {186770, 8, 16},
    {186794, 9, 20},
    {186823, 8, 15},
    {186846, 8, 22},
    {186876, 8, 24},
    {186908, 8, 24},
    {186940, 8, 15},
    {186963, 8, 15},
    {186986, 8, 15},
    {187009, 8, 15},
    {187032, 7, 14},
    {187053, 8, 25},
    {187086, 8, 19},
    {187113, 8, 21},
    {187142, 8, 21},
    {187171, 8, 21},
    {187200, 8, 22},
    {187230, 8, 18},
    {187256, 8, 17},
    {187281, 8, 15},
    {187304, 8, 19},
    {187331, 7, 14},
    {187352, 8, 22},
    {187382, 8, 21},
    {187411, 8, 22},
    {187441, 8, 25},
    {187474, 8, 23},
    {187505, 9, 18},
    {187532, 8, 20},
    {187560, 8, 21},
    {187589, 9, 17},
    {187615, 8, 18},
    {187641, 8, 17},
    {187666, 8, 25},
    {187699, 7, 20},
    {187726, 8, 14},
    {187748, 8, 15},
    {187771, 8, 23},
    {187802, 8, 19},
    {187829, 8, 19},
    {187856, 8, 24},
    {187888, 8, 21},
    {187917, 8, 18},
    {187943, 8, 18},
    {187969, 8, 21},
    {187998, 7, 19},
    {188024, 8, 22},
    {188054, 8, 20},
    {188082, 8, 19},
    {188109, 8, 17},
    {188134, 8, 18},
    {188160, 8, 18},
    {188186, 9, 22},
    {188217, 8, 22},
    {188247, 8, 23},
    {188278, 8, 19},
    {188305, 8, 19},
    {188332, 7, 16},
    {188355, 8, 19},
    {188382, 8, 23},
    {188413, 8, 22},
    {188443, 8, 21},
    {188472, 8, 23},
    {188503, 8, 18},
    {188529, 8, 21},
    {188558, 9, 18},
    {188585, 8, 19},
    {188612, 8, 18},
    {188638, 8, 14},
    {188660, 7, 18},
    {188685, 8, 17},
    {188710, 8, 23},
    {188741, 8, 18},
    {188767, 8, 21},
    {188796, 8, 18},
    {188822, 9, 15},
    {188846, 8, 22},
    {188876, 8, 22},
    {188906, 8, 23},
    {188937, 8, 21},
    {188966, 8, 21},
    {188995, 7, 20},
    {189022, 8, 19},
    {189049, 8, 25},
    {189082, 8, 16},
    {189106, 8, 23},
    {189137, 8, 20},
    {189165, 8, 15},
    {189188, 8, 21},
    {189217, 8, 19},
    {189244, 8, 22},
    {189274, 8, 14},
    {189296, 7, 21},
    {189324, 8, 20},
    {189352, 8, 18},
    {189378, 8, 22},
    {189408, 8, 22},
    {189438, 8, 18},
    {189464, 8, 16},
    {189488, 8, 19},
    {189515, 8, 23},
    {189546, 8, 18},
    {189572, 8, 24},
    {189604, 9, 17},
    {189630, 7, 20},
    {189657, 8, 15},
    {189680, 9, 17},
    {189706, 8, 14},
    {189728, 8, 18},
    {189754, 8, 18},
    {189780, 8, 21},
    {189809, 8, 14},
    {189831, 8, 18},
    {189857, 8, 14},
    {189879, 8, 19},
    {189906, 8, 19},
    {189933, 7, 14},
    {189954, 8, 20},
    {189982, 8, 14},
    {190004, 8, 24},
    {190036, 8, 25},
    {190069, 8, 23},
    {190100, 8, 23},
    {190131, 8, 23},
    {190162, 9, 24},
    {190195, 8, 23},
    {190226, 8, 20},
    {190254, 8, 25},
    {190287, 7, 18},
    {190312, 8, 25},
    {190345, 8, 24},
    {190377, 8, 17},
    {190402, 8, 19},
    {190429, 8, 22},
    {190459, 8, 22},
    {190489, 8, 20},
    {190517, 8, 23},
    {190548, 8, 23},
    {190579, 8, 24},
    {190611, 7, 18},
    {190636, 8, 25},
    {190669, 9, 17},
    {190695, 8, 20},
    {190723, 9, 18},
    {190750, 9, 19},
    {190778, 8, 19},
    {190805, 8, 18},
    {190831, 8, 19},
    {190858, 8, 22},
    {190888, 8, 15},
    {190911, 9, 25},
    {190945, 9, 25},
    {190979, 9, 25},
    {191013, 9, 25},
    {191047, 8, 15},
    {191070, 8, 15},
    {191093, 9, 26},
    {191128, 9, 26},
    {191163, 9, 26},
    {191198, 9, 26},
    {191233, 8, 25},
    {191266, 9, 26},
    {191301, 9, 26},
    {191336, 9, 26},
    {191371, 9, 26},
    {191406, 9, 26},
    {191441, 9, 26},
    {191476, 9, 26},
    {191511, 7, 20},
    {191538, 8, 25},
    {191571, 9, 26},
    {191606, 9, 26},
    {191641, 9, 26},
    {191676, 9, 29},
    {191714, 9, 29},
    {191752, 9, 29},
    {191790, 9, 29},
    {191828, 9, 29},
    {191866, 9, 29},
    {191904, 9, 29},
    {191942, 8, 19},
    {191969, 9, 29},
    {192007, 9, 29},
    {192045, 9, 29},
    {192083, 9, 29},
    {192121, 9, 29},
    {192159, 9, 29},
    {192197, 9, 29},
    {192235, 9, 29},
    {192273, 9, 29},
    {192311, 9, 29},
    {192349, 8, 18},
    {192375, 9, 29},
    {192413, 9, 29},
    {192451, 9, 29},
    {192489, 9, 29},
    {192527, 9, 29},
    {192565, 9, 29},
    {192603, 9, 29},
    {192641, 9, 29},
    {192679, 9, 29},
    {192717, 9, 29},
    {192755, 8, 20},
    {192783, 9, 29},
    {192821, 9, 29},
    {192859, 9, 29},
    {192897, 9, 29},
    {192935, 9, 29},
    {192973, 9, 29},
    {193011, 9, 29},
    {193049, 9, 29},
    {193087, 9, 29},
    {193125, 9, 29},
    {193163, 8, 17},
    {193188, 9, 29},
    {193226, 9, 29},
    {193264, 9, 29},
    {193302, 9, 29},
    {193340, 9, 29},
    {193378, 9, 29},
    {193416, 9, 29},
    {193454, 9, 29},
    {193492, 9, 29},
    {193530, 9, 29},
    {193568, 8, 20},
    {193596, 9, 29},
    {193634, 9, 29},
    {193672, 9, 29},
    {193710, 9, 29},
    {193748, 9, 29},
    {193786, 9, 29},
    {193824, 9, 29},
    {193862, 9, 29},
    {193900, 9, 29},
    {193938, 9, 29},
    {193976, 8, 22},
    {194006, 9, 29},
    {194044, 9, 29},
    {194082, 9, 29},
    {194120, 9, 29},
    {194158, 9, 29},
    {194196, 9, 29},
    {194234, 9, 29},
    {194272, 9, 29},
    {194310, 9, 29},
    {194348, 9, 29},
    {194386, 8, 15},
    {194409, 9, 29},
    {194447, 9, 29},
    {194485, 9, 29},
    {194523, 8, 24},
    {194555, 8, 17},
    {194580, 7, 21},
    {194608, 8, 14},
    {194630, 8, 25},
    {194663, 8, 15},
    {194686, 8, 23},
    {194717, 8, 25},
    {194750, 8, 22},
    {194780, 8, 24},
    {194812, 8, 24},
    {194844, 8, 20},
    {194872, 8, 16},
    {194896, 7, 15},
    {194918, 8, 25},
    {194951, 8, 24},
    {194983, 8, 24},
    {195015, 8, 24},
    {195047, 8, 24},
    {195079, 8, 24},
    {195111, 8, 24},
    {195143, 9, 15},
    {195167, 8, 24},
    {195199, 8, 24},
    {195231, 8, 24},
    {195263, 7, 14},
    {195284, 8, 25},
    {195317, 8, 25},
    {195350, 8, 25},
    {195383, 8, 24},
    {195415, 8, 24},
    {195447, 8, 14},
    {195469, 8, 19},
    {195496, 8, 20},
    {195524, 8, 18},
    {195550, 8, 21},
    {195579, 7, 14},
    {195600, 8, 23},
    {195631, 8, 18},
    {195657, 8, 25},
    {195690, 8, 19},
    {195717, 8, 22},
    {195747, 8, 20},
    {195775, 8, 16},
    {195799, 8, 21},
    {195828, 8, 21},
    {195857, 8, 18},
    {195883, 7, 14},
    {195904, 8, 18},
    {195930, 9, 25},
    {195964, 8, 24},
    {195996, 8, 20},
    {196024, 8, 17},
    {196049, 8, 17},
    {196074, 8, 17},
    {196099, 9, 17},
    {196125, 8, 17},
    {196150, 8, 17},
    {196175, 8, 23},
    {196206, 8, 23},
    {196237, 9, 24},
    {196270, 9, 25},
    {196304, 9, 26},
    {196339, 9, 25},
    {196373, 9, 25},
    {196407, 6, 13},
    {196426, 7, 19},
    {196452, 8, 19},
    {196479, 9, 21},
    {196509, 8, 15},
    {196532, 8, 20},
    {196560, 8, 20},
    {196588, 8, 21},
    {196617, 8, 20},
    {196645, 8, 18},
    {196671, 8, 18},
    {196697, 8, 18},
    {196723, 8, 17},
    {196748, 7, 19},
    {196774, 8, 17},
    {196799, 8, 24},
    {196831, 8, 20},
    {196859, 8, 25},
    {196892, 8, 18},
    {196918, 8, 21},
    {196947, 8, 15},
    {196970, 8, 19},
    {196997, 8, 23},
    {197028, 9, 25},
    {197062, 8, 23},
    {197093, 7, 14},
    {197114, 8, 23},
    {197145, 8, 17},
    {197170, 9, 19},
    {197198, 8, 17},
    {197223, 9, 16},
    {197248, 9, 18},
    {197275, 9, 16},
    {197300, 9, 19},
    {197328, 9, 19},
    {197356, 8, 15},
    {197379, 9, 25},
    {197413, 9, 20},
    {197442, 8, 25},
    {197475, 8, 20},
    {197503, 8, 22},
    {197533, 8, 17},
    {197558, 8, 19},
    {197585, 8, 17},
    {197610, 7, 20},
    {197637, 8, 17},
    {197662, 8, 17},
    {197687, 8, 17},
    {197712, 8, 17},
    {197737, 8, 22},
    {197767, 8, 22},
    {197797, 8, 24},
    {197829, 8, 18},
    {197855, 8, 19},
    {197882, 8, 20},
    {197910, 7, 15},
    {197932, 8, 17},
    {197957, 8, 25},
    {197990, 8, 19},
    {198017, 8, 22},
    {198047, 8, 18},
    {198073, 8, 25},
    {198106, 8, 20},
    {198134, 8, 20},
    {198162, 8, 21},
    {198191, 8, 25},
    {198224, 7, 15},
    {198246, 8, 15},
    {198269, 9, 23},
    {198301, 8, 19},
    {198328, 8, 18},
    {198354, 8, 21},
    {198383, 8, 23},
    {198414, 8, 22},
    {198444, 8, 16},
    {198468, 8, 21},
    {198497, 8, 18},
    {198523, 7, 20},
    {198550, 8, 22},
    {198580, 8, 16},
    {198604, 8, 16},
    {198628, 8, 16},
    {198652, 8, 16},
    {198676, 8, 16},
    {198700, 8, 16},
    {198724, 8, 16},
    {198748, 8, 16},
    {198772, 8, 22},
    {198802, 7, 15},
    {198824, 8, 22},
    {198854, 8, 20},
    {198882, 8, 20},
    {198910, 9, 14},
    {198933, 8, 21},
    {198962, 8, 24},
    {198994, 9, 15},
    {199018, 9, 21},
    {199048, 9, 22},
    {199079, 8, 16},
    {199103, 8, 24},
    {199135, 8, 26},
    {199169, 8, 21},
    {199198, 7, 18},
    {199223, 8, 20},
    {199251, 8, 24},
    {199283, 8, 18},
    {199309, 8, 19},
    {199336, 8, 17},
    {199361, 8, 22},
    {199391, 8, 23},
    {199422, 8, 17},
    {199447, 8, 16},
    {199471, 7, 13},
    {199491, 8, 15},
    {199514, 8, 14},
    {199536, 8, 19},
    {199563, 8, 20},
    {199591, 8, 19},
    {199618, 8, 20},
    {199646, 8, 25},
    {199679, 8, 14},
    {199701, 8, 14},
    {199723, 8, 18},
    {199749, 6, 12},
    {199767, 7, 13},
    {199787, 8, 19},
    {199814, 9, 19},
    {199842, 8, 15},
    {199865, 8, 19},
    {199892, 8, 22},
    {199922, 8, 14},
    {199944, 8, 19},
    {199971, 8, 22},
    {200001, 8, 15},
    {200024, 8, 21},
    {200053, 8, 21},
    {200082, 7, 15},
    {200104, 8, 20},
    {200132, 8, 23},
    {200163, 8, 17},
    {200188, 8, 22},
    {200218, 8, 20},
    {200246, 8, 16},
    {200270, 8, 15},
    {200293, 8, 19},
    {200320, 8, 16},
    {200344, 9, 21},
    {200374, 9, 21},
    {200404, 9, 21},
    {200434, 9, 21},
    {200464, 9, 21},
    {200494, 9, 16},
    {200519, 9, 21},
    {200549, 8, 19},
    {200576, 7, 15},
    {200598, 8, 18},
    {200624, 8, 21},
    {200653, 8, 18},
    {200679, 8, 20},
    {200707, 8, 22},
    {200737, 9, 26},
    {200772, 8, 24},
    {200804, 8, 15},
    {200827, 9, 17},
    {200853, 8, 14},
    {200875, 8, 22},
    {200905, 8, 24},
    {200937, 7, 18},
    {200962, 8, 20},
    {200990, 8, 17},
    {201015, 8, 23},
    {201046, 8, 19},
    {201073, 8, 19},
    {201100, 8, 19},
    {201127, 8, 19},
    {201154, 8, 17},
    {201179, 8, 17},
    {201204, 8, 22},
    {201234, 7, 18},
    {201259, 8, 22},
    {201289, 8, 22},
    {201319, 8, 22},
    {201349, 8, 22},
    {201379, 8, 22},
    {201409, 8, 19},
    {201436, 8, 23},
    {201467, 9, 22},
    {201498, 8, 21},
    {201527, 8, 20},
    {201555, 8, 20},
    {201583, 7, 20},
    {201610, 8, 14},
    {201632, 8, 15},
    {201655, 9, 21},
    {201685, 8, 23},
    {201716, 8, 20},
    {201744, 8, 21},
    {201773, 8, 25},
    {201806, 8, 25},
    {201839, 8, 21},
    {201868, 8, 21},
    {201897, 8, 24},
    {201929, 7, 13},
    {201949, 8, 24},
    {201981, 8, 22},
    {202011, 8, 25},
    {202044, 8, 15},
    {202067, 9, 18},
    {202094, 9, 18},
    {202121, 8, 25},
    {202154, 8, 15},
    {202177, 8, 16},
    {202201, 9, 24},
    {202234, 8, 17},
    {202259, 8, 25},
    {202292, 8, 19},
    {202319, 7, 13},
    {202339, 8, 24},
    {202371, 8, 23},
    {202402, 8, 23},
    {202433, 8, 18},
    {202459, 8, 20},
    {202487, 8, 24},
    {202519, 8, 20},
    {202547, 9, 16},
    {202572, 8, 22},
    {202602, 8, 17},
    {202627, 8, 23},
    {202658, 7, 15},
    {202680, 8, 23},
    {202711, 8, 24},
    {202743, 8, 18},
    {202769, 8, 15},
    {202792, 8, 17},
    {202817, 8, 25},
    {202850, 8, 16},
    {202874, 8, 22},
    {202904, 8, 19},
    {202931, 9, 19},
    {202959, 9, 21},
    {202989, 8, 24},
    {203021, 7, 13},
    {203041, 8, 25},
    {203074, 8, 25},
    {203107, 8, 24},
    {203139, 8, 15},
    {203162, 8, 24},
    {203194, 8, 24},
    {203226, 8, 20},
    {203254, 8, 22},
    {203284, 8, 21},
    {203313, 6, 16},
    {203335, 7, 14},
    {203356, 8, 15},
    {203379, 9, 17},
    {203405, 9, 21},
    {203435, 8, 22},
    {203465, 8, 22},
    {203495, 8, 19},
    {203522, 8, 22},
    {203552, 8, 15},
    {203575, 8, 15},
    {203598, 8, 20},
    {203626, 8, 15},
    {203649, 8, 23},
    {203680, 7, 18},
    {203705, 8, 19},
    {203732, 8, 14},
    {203754, 8, 19},
    {203781, 8, 17},
    {203806, 8, 23},
    {203837, 8, 19},
    {203864, 8, 18},
    {203890, 8, 18},
    {203916, 8, 18},
    {203942, 8, 18},
    {203968, 9, 21},
    {203998, 9, 26},
    {204033, 7, 17},
    {204057, 8, 21},
    {204086, 8, 18},
    {204112, 8, 19},
    {204139, 9, 21},
    {204169, 8, 16},
    {204193, 8, 15},
    {204216, 8, 25},
    {204249, 8, 14},
    {204271, 8, 22},
    {204301, 8, 20},
    {204329, 9, 19},
    {204357, 8, 25},
    {204390, 7, 14},
    {204411, 8, 25},
    {204444, 9, 27},
    {204480, 9, 27},
    {204516, 9, 27},
    {204552, 9, 27},
    {204588, 9, 27},
    {204624, 9, 27},
    {204660, 9, 27},
    {204696, 8, 19},
    {204723, 9, 21},
    {204753, 8, 21},
    {204782, 8, 16},
    {204806, 8, 16},
    {204830, 8, 25},
    {204863, 8, 23},
    {204894, 8, 19},
    {204921, 8, 19},
    {204948, 8, 19},
    {204975, 9, 21},
    {205005, 7, 13},
    {205025, 8, 19},
    {205052, 8, 19},
    {205079, 9, 18},
    {205106, 9, 18},
    {205133, 9, 22},
    {205164, 8, 14},
    {205186, 8, 24},
    {205218, 8, 23},
    {205249, 8, 24},
    {205281, 8, 17},
    {205306, 8, 22},
    {205336, 8, 18},
    {205362, 8, 25},
    {205395, 7, 21},
    {205423, 8, 25},
    {205456, 8, 23},
    {205487, 8, 17},
    {205512, 8, 20},
    {205540, 9, 18},
    {205567, 8, 18},
    {205593, 9, 18},
    {205620, 9, 15},
    {205644, 8, 21},
    {205673, 8, 22},
    {205703, 8, 22},
    {205733, 8, 19},
    {205760, 8, 19},
    {205787, 7, 21},
    {205815, 8, 21},
    {205844, 8, 24},
    {205876, 8, 18},
    {205902, 8, 21},
    {205931, 8, 25},
    {205964, 8, 21},
    {205993, 8, 16},
    {206017, 8, 20},
    {206045, 8, 18},
    {206071, 8, 19},
    {206098, 7, 13},
    {206118, 8, 19},
    {206145, 8, 23},
    {206176, 8, 25},
    {206209, 8, 17},
    {206234, 8, 14},
    {206256, 8, 24},
    {206288, 8, 22},
    {206318, 8, 25},
    {206351, 8, 17},
    {206376, 9, 15},
    {206400, 8, 22},
    {206430, 7, 17},
    {206454, 8, 24},
    {206486, 8, 15},
    {206509, 8, 17},
    {206534, 8, 15},
    {206557, 8, 13},
    {206578, 8, 15},
    {206601, 8, 24},
    {206633, 8, 21},
    {206662, 8, 21},
    {206691, 8, 17},
    {206716, 7, 14},
    {206737, 8, 18},
    {206763, 8, 18},
    {206789, 8, 20},
    {206817, 8, 24},
    {206849, 8, 20},
    {206877, 8, 20},
    {206905, 8, 23},
    {206936, 8, 19},
    {206963, 8, 23},
    {206994, 8, 22},
    {207024, 9, 19},
    {207052, 5, 19},
    {207076, 6, 17},
    {207099, 7, 13},
    {207119, 8, 21},
    {207148, 9, 15},
    {207172, 9, 20},
    {207201, 9, 25},
    {207235, 9, 26},
    {207270, 9, 22},
    {207301, 8, 17},
    {207326, 9, 23},
    {207358, 9, 22},
    {207389, 8, 16},
    {207413, 8, 17},
    {207438, 9, 20},
    {207467, 8, 15},
    {207490, 9, 22},
    {207521, 9, 18},
    {207548, 9, 19},
    {207576, 8, 17},
    {207601, 8, 18},
    {207627, 8, 18},
    {207653, 8, 21},
    {207682, 8, 21},
    {207711, 7, 17},
    {207735, 8, 22},
    {207765, 8, 19},
    {207792, 8, 18},
    {207818, 8, 18},
    {207844, 8, 18},
    {207870, 8, 18},
    {207896, 8, 21},
    {207925, 9, 18},
    {207952, 8, 21},
    {207981, 8, 19},
    {208008, 8, 16},
    {208032, 7, 16},
    {208055, 8, 25},
    {208088, 9, 22},
    {208119, 8, 25},
    {208152, 8, 25},
    {208185, 9, 22},
    {208216, 8, 25},
    {208249, 8, 25},
    {208282, 8, 16},
    {208306, 8, 19},
    {208333, 8, 23},
    {208364, 8, 23},
    {208395, 8, 17},
    {208420, 7, 14},
    {208441, 8, 18},
    {208467, 8, 23},
    {208498, 8, 21},
    {208527, 8, 18},
    {208553, 8, 19},
    {208580, 8, 18},
    {208606, 8, 18},
    {208632, 8, 17},
    {208657, 8, 24},
    {208689, 8, 17},
    {208714, 7, 17},
    {208738, 8, 14},
    {208760, 8, 20},
    {208788, 8, 15},
    {208811, 8, 21},
    {208840, 8, 16},
    {208864, 8, 17},
    {208889, 8, 17},
    {208914, 8, 14},
    {208936, 8, 22},
    {208966, 9, 21},
    {208996, 8, 14},
    {209018, 7, 14},
    {209039, 8, 24},
    {209071, 8, 17},
    {209096, 8, 20},
    {209124, 8, 24},
    {209156, 8, 19},
    {209183, 8, 18},
    {209209, 8, 18},
    {209235, 8, 18},
    {209261, 8, 24},
    {209293, 8, 24},
    {209325, 7, 16},
    {209348, 8, 25},
    {209381, 8, 19},
    {209408, 8, 18},
    {209434, 8, 21},
    {209463, 8, 22},
    {209493, 8, 17},
    {209518, 8, 15},
    {209541, 8, 17},
    {209566, 9, 17},
    {209592, 8, 25},
    {209625, 8, 21},
    {209654, 7, 14},
    {209675, 8, 23},
    {209706, 8, 19},
    {209733, 8, 16},
    {209757, 8, 24},
    {209789, 8, 22},
    {209819, 8, 23},
    {209850, 8, 23},
    {209881, 8, 18},
    {209907, 8, 18},
    {209933, 8, 24},
    {209965, 7, 14},
    {209986, 8, 23},
    {210017, 8, 24},
    {210049, 8, 19},
    {210076, 8, 17},
    {210101, 8, 24},
    {210133, 8, 18},
    {210159, 8, 17},
    {210184, 8, 14},
    {210206, 8, 17},
    {210231, 8, 14},
    {210253, 7, 14},
    {210274, 8, 14},
    {210296, 8, 14},
    {210318, 8, 19},
    {210345, 8, 17},
    {210370, 8, 17},
    {210395, 8, 18},
    {210421, 8, 18},
    {210447, 8, 25},
    {210480, 8, 22},
    {210510, 8, 24},
    {210542, 9, 22},
    {210573, 6, 12},
    {210591, 7, 16},
    {210614, 8, 21},
    {210643, 9, 19},
    {210671, 8, 21},
    {210700, 8, 21},
    {210729, 8, 21},
    {210758, 8, 20},
    {210786, 8, 18},
    {210812, 8, 15},
    {210835, 8, 23},
    {210866, 8, 17},
    {210891, 8, 20},
    {210919, 7, 16},
    {210942, 8, 15},
    {210965, 8, 16},
    {210989, 8, 25},
    {211022, 8, 20},
    {211050, 8, 21},
    {211079, 8, 14},
    {211101, 8, 18},
    {211127, 8, 22},
    {211157, 8, 22},
    {211187, 8, 24},
    {211219, 7, 14},
    {211240, 8, 16},
    {211264, 8, 24},
    {211296, 8, 23},
    {211327, 8, 22},
    {211357, 8, 20},
    {211385, 8, 19},
    {211412, 8, 24},
    {211444, 8, 22},
    {211474, 8, 22},
    {211504, 8, 18},
    {211530, 7, 13},
    {211550, 8, 14},
    {211572, 8, 22},
    {211602, 8, 23},
    {211633, 8, 20},
    {211661, 8, 17},
    {211686, 8, 15},
    {211709, 8, 21},
    {211738, 8, 18},
    {211764, 8, 25},
    {211797, 8, 19},
    {211824, 7, 17},
    {211848, 8, 18},
    {211874, 8, 21},
    {211903, 8, 17},
    {211928, 8, 16},
    {211952, 8, 17},
    {211977, 8, 18},
    {212003, 8, 17},
    {212028, 8, 18},
    {212054, 8, 22},
    {212084, 8, 18},
    {212110, 7, 16},
    {212133, 8, 20},
    {212161, 8, 17},
    {212186, 8, 19},
    {212213, 8, 17},
    {212238, 8, 17},
    {212263, 8, 17},
    {212288, 9, 20},
    {212317, 8, 14},
    {212339, 8, 15},
    {212362, 8, 23},
    {212393, 8, 20},
    {212421, 9, 24},
    {212454, 7, 16},
    {212477, 8, 19},
    {212504, 8, 19},
    {212531, 8, 21},
    {212560, 8, 25},
    {212593, 8, 18},
    {212619, 8, 21},
    {212648, 8, 19},
    {212675, 8, 21},
    {212704, 8, 24},
    {212736, 8, 16},
    {212760, 7, 15},
    {212782, 8, 16},
    {212806, 8, 23},
    {212837, 8, 25},
    {212870, 8, 23},
    {212901, 8, 21},
    {212930, 8, 18},
    {212956, 8, 15},
    {212979, 8, 16},
    {213003, 8, 19},
    {213030, 8, 16},
    {213054, 7, 13},
    {213074, 8, 20},
    {213102, 9, 16},
    {213127, 8, 19},
    {213154, 8, 19},
    {213181, 8, 21},
    {213210, 8, 14},
    {213232, 9, 20},
    {213261, 9, 23},
    {213293, 9, 23},
    {213325, 9, 24},
    {213358, 9, 24},
    {213391, 8, 21},
    {213420, 8, 16},
    {213444, 8, 15},
    {213467, 7, 15},
    {213489, 8, 22},
    {213519, 8, 16},
    {213543, 8, 16},
    {213567, 8, 16},
    {213591, 8, 23},
    {213622, 8, 25},
    {213655, 8, 23},
    {213686, 6, 12},
    {213704, 7, 15},
    {213726, 9, 22},
    {213757, 9, 23},
    {213789, 9, 23},
    {213821, 9, 23},
    {213853, 9, 23},
    {213885, 9, 23},
    {213917, 8, 14},
    {213939, 8, 19},
    {213966, 8, 21},
    {213995, 8, 21},
    {214024, 8, 14},
    {214046, 8, 18},
    {214072, 8, 16},
    {214096, 8, 16},
    {214120, 8, 18},
    {214146, 7, 17},
    {214170, 8, 19},
    {214197, 8, 16},
    {214221, 8, 25},
    {214254, 8, 15},
    {214277, 8, 14},
    {214299, 8, 17},
    {214324, 8, 20},
    {214352, 8, 21},
    {214381, 8, 18},
    {214407, 8, 21},
    {214436, 7, 17},
    {214460, 8, 16},
    {214484, 8, 24},
    {214516, 8, 24},
    {214548, 8, 24},
    {214580, 8, 17},
    {214605, 8, 17},
    {214630, 8, 17},
    {214655, 9, 16},
    {214680, 8, 19},
    {214707, 8, 19},
    {214734, 7, 13},
    {214754, 8, 19},
    {214781, 9, 15},
    {214805, 8, 21},
    {214834, 8, 20},
    {214862, 8, 20},
    {214890, 9, 27},
    {214926, 9, 25},
    {214960, 8, 21},
    {214989, 9, 22},
    {215020, 9, 19},
    {215048, 8, 24},
    {215080, 9, 21},
    {215110, 8, 15},
    {215133, 8, 26},
    {215167, 8, 20},
    {215195, 8, 21},
    {215224, 7, 20},
    {215251, 8, 17},
    {215276, 8, 15},
    {215299, 8, 20},
    {215327, 8, 18},
    {215353, 8, 20},
    {215381, 8, 14},
    {215403, 8, 25},
    {215436, 8, 25},
    {215469, 8, 14},
    {215491, 8, 15},
    {215514, 8, 24},
    {215546, 8, 19},
    {215573, 8, 21},
    {215602, 8, 23},
    {215633, 8, 18},
    {215659, 8, 15},
    {215682, 9, 26},
    {215717, 8, 18},
    {215743, 8, 23},
    {215774, 8, 15},
    {215797, 8, 19},
    {215824, 8, 19},
    {215851, 8, 25},
    {215884, 8, 23},
    {215915, 8, 17},
    {215940, 8, 22},
    {215970, 8, 22},
    {216000, 8, 19},
    {216027, 8, 21},
    {216056, 8, 14},
    {216078, 8, 16},
    {216102, 8, 21},
    {216131, 8, 17},
    {216156, 8, 16},
    {216180, 8, 19},
    {216207, 8, 21},
    {216236, 8, 23},
    {216267, 8, 23},
    {216298, 9, 24},
    {216331, 8, 24},
    {216363, 8, 15},
    {216386, 8, 18},
    {216412, 8, 20},
    {216440, 9, 19},
    {216468, 8, 21},
    {216497, 8, 19},
    {216524, 8, 20},
    {216552, 8, 18},
    {216578, 8, 21},
    {216607, 8, 23},
    {216638, 8, 14},
    {216660, 8, 16},
    {216684, 8, 22},
    {216714, 8, 24},
    {216746, 8, 16},
    {216770, 8, 24},
    {216802, 8, 20},
    {216830, 8, 21},
    {216859, 8, 20},
    {216887, 9, 18},
    {216914, 8, 19},
    {216941, 8, 25},
    {216974, 8, 25},
    {217007, 8, 25},
    {217040, 6, 15},
    {217061, 8, 17},
    {217086, 9, 22},
    {217117, 9, 22},
    {217148, 9, 22},
    {217179, 9, 22},
    {217210, 9, 22},
    {217241, 9, 22},
    {217272, 8, 19},
    {217299, 8, 25},
    {217332, 8, 24},
    {217364, 8, 25},
    {217397, 8, 25},
    {217430, 8, 23},
    {217461, 8, 17},
    {217486, 8, 17},
    {217511, 8, 19},
    {217538, 8, 19},
    {217565, 8, 25},
    {217598, 8, 20},
    {217626, 8, 15},
    {217649, 8, 24},
    {217681, 8, 22},
    {217711, 8, 18},
    {217737, 8, 25},
    {217770, 8, 25},
    {217803, 8, 21},
    {217832, 8, 20},
    {217860, 8, 16},
    {217884, 8, 15},
    {217907, 8, 18},
    {217933, 8, 20},
    {217961, 8, 18},
    {217987, 8, 15},
    {218010, 8, 18},
    {218036, 9, 16},
    {218061, 8, 22},
    {218091, 8, 14},
    {218113, 9, 21},
    {218143, 8, 18},
    {218169, 8, 20},
    {218197, 8, 19},
    {218224, 8, 16},
    {218248, 9, 19},
    {218276, 8, 21},
    {218305, 8, 20},
    {218333, 8, 25},
    {218366, 8, 18},
    {218392, 8, 25},
    {218425, 8, 23},
    {218456, 8, 23},
    {218487, 9, 23},
    {218519, 9, 23},
    {218551, 9, 24},
    {218584, 8, 20},
    {218612, 8, 22},
    {218642, 8, 21},
    {218671, 8, 17},
    {218696, 8, 14},
    {218718, 8, 24},
    {218750, 8, 24},
    {218782, 8, 24},
    {218814, 8, 24},
    {218846, 8, 20},
    {218874, 8, 20},
    {218902, 8, 20},
    {218930, 8, 20},
    {218958, 8, 21},
    {218987, 8, 21},
    {219016, 8, 18},
    {219042, 8, 24},
    {219074, 8, 17},
    {219099, 8, 22},
    {219129, 8, 24},
    {219161, 8, 14},
    {219183, 8, 18},
    {219209, 8, 25},
    {219242, 8, 18},
    {219268, 8, 16},
    {219292, 8, 20},
    {219320, 8, 23},
    {219351, 8, 20},
    {219379, 8, 18},
    {219405, 8, 19},
    {219432, 8, 23},
    {219463, 8, 15},
    {219486, 8, 23},
    {219517, 8, 19},
    {219544, 8, 19},
    {219571, 8, 22},
    {219601, 8, 18},
    {219627, 8, 22},
    {219657, 8, 25},
    {219690, 8, 25},
    {219723, 8, 23},
    {219754, 8, 16},
    {219778, 8, 24},
    {219810, 8, 23},
    {219841, 8, 19},
    {219868, 8, 19},
    {219895, 8, 24},
    {219927, 8, 17},
    {219952, 8, 14},
    {219974, 8, 18},
    {220000, 8, 21},
    {220029, 8, 25},
    {220062, 9, 19},
    {220090, 9, 22},
    {220121, 9, 22},
    {220152, 9, 20},
    {220181, 9, 19},
    {220209, 9, 18},
    {220236, 9, 23},
    {220268, 8, 21},
    {220297, 8, 25},
    {220330, 8, 25},
    {220363, 8, 18},
    {220389, 8, 22},
    {220419, 8, 21},
    {220448, 8, 16},
    {220472, 8, 23},
    {220503, 8, 24},
    {220535, 8, 26},
    {220569, 8, 14},
    {220591, 8, 24},
    {220623, 8, 18},
    {220649, 8, 21},
    {220678, 8, 20},
    {220706, 8, 26},
    {220740, 8, 14},
    {220762, 8, 25},
    {220795, 7, 16},
    {220818, 8, 25},
    {220851, 8, 17},
    {220876, 8, 19},
    {220903, 8, 15},
    {220926, 8, 20},
    {220954, 9, 22},
    {220985, 9, 21},
    {221015, 8, 23},
    {221046, 8, 15},
    {221069, 8, 23},
    {221100, 8, 14},
    {221122, 8, 18},
    {221148, 7, 18},
    {221173, 8, 16},
    {221197, 8, 19},
    {221224, 8, 18},
    {221250, 9, 15},
    {221274, 9, 15},
    {221298, 8, 21},
    {221327, 8, 20},
    {221355, 8, 20},
    {221383, 8, 15},
    {221406, 8, 21},
    {221435, 8, 14},
    {221457, 9, 21},
    {221487, 8, 24},
    {221519, 7, 20},
    {221546, 8, 19},
    {221573, 8, 20},
    {221601, 8, 19},
    {221628, 8, 25},
    {221661, 8, 24},
    {221693, 8, 15},
    {221716, 8, 23},
    {221747, 9, 20},
    {221776, 8, 16},
    {221800, 8, 19},
    {221827, 8, 15},
    {221850, 7, 14},
    {221871, 8, 19},
    {221898, 8, 18},
    {221924, 8, 24},
    {221956, 8, 20},
    {221984, 8, 19},
    {222011, 8, 25},
    {222044, 9, 17},
    {222070, 8, 23},
    {222101, 8, 20},
    {222129, 9, 26},
    {222164, 8, 18},
    {222190, 8, 15},
    {222213, 7, 17},
    {222237, 8, 21},
    {222266, 9, 18},
    {222293, 8, 21},
    {222322, 8, 22},
    {222352, 8, 24},
    {222384, 8, 21},
    {222413, 8, 14},
    {222435, 8, 14},
    {222457, 8, 24},
    {222489, 9, 19},
    {222517, 9, 22},
    {222548, 9, 23},
    {222580, 8, 19},
    {222607, 9, 20},
    {222636, 8, 23},
    {222667, 7, 24},
    {222698, 8, 23},
    {222729, 8, 18},
    {222755, 8, 13},
    {222776, 8, 19},
    {222803, 8, 24},
    {222835, 8, 21},
    {222864, 8, 23},
    {222895, 8, 18},
    {222921, 8, 20},
    {222949, 8, 18},
    {222975, 7, 15},
    {222997, 8, 24},
    {223029, 8, 15},
    {223052, 8, 19},
    {223079, 8, 14},
    {223101, 8, 18},
    {223127, 8, 22},
    {223157, 9, 22},
    {223188, 8, 22},
    {223218, 8, 14},
    {223240, 8, 19},
    {223267, 8, 16},
    {223291, 8, 20},
    {223319, 8, 23},
    {223350, 8, 17},
    {223375, 9, 16},
    {223400, 8, 23},
    {223431, 8, 17},
    {223456, 8, 24},
    {223488, 8, 17},
    {223513, 8, 17},
    {223538, 8, 22},
    {223568, 8, 21},
    {223597, 6, 13},
    {223616, 8, 18},
    {223642, 9, 24},
    {223675, 9, 24},
    {223708, 9, 24},
    {223741, 9, 24},
    {223774, 9, 24},
    {223807, 9, 24},
    {223840, 9, 24},
    {223873, 9, 24},
    {223906, 9, 24},
    {223939, 9, 25},
    {223973, 8, 20},
    {224001, 8, 23},
    {224032, 8, 20},
    {224060, 8, 15},
    {224083, 8, 20},
    {224111, 8, 18},
    {224137, 8, 16},
    {224161, 8, 21},
    {224190, 8, 17},
    {224215, 8, 23},
    {224246, 8, 20},
    {224274, 8, 20},
    {224302, 8, 22},
    {224332, 8, 21},
    {224361, 8, 24},
    {224393, 8, 22},
    {224423, 8, 25},
    {224456, 8, 16},
    {224480, 8, 21},
    {224509, 8, 15},
    {224532, 8, 21},
    {224561, 8, 16},
    {224585, 8, 21},
    {224614, 8, 22},
    {224644, 8, 22},
    {224674, 8, 22},
    {224704, 8, 19},
    {224731, 8, 18},
    {224757, 8, 17},
    {224782, 8, 21},
    {224811, 8, 20},
    {224839, 8, 18},
    {224865, 8, 24},
    {224897, 8, 25},
    {224930, 8, 17},
    {224955, 8, 23},
    {224986, 8, 18},
    {225012, 8, 21},
    {225041, 8, 19},
    {225068, 8, 19},
    {225095, 8, 20},
    {225123, 8, 21},
    {225152, 8, 17},
    {225177, 8, 21},
    {225206, 8, 18},
    {225232, 8, 25},
    {225265, 8, 25},
    {225298, 8, 25},
    {225331, 8, 16},
    {225355, 8, 14},
    {225377, 8, 25},
    {225410, 8, 23},
    {225441, 8, 24},
    {225473, 8, 25},
    {225506, 8, 21},
    {225535, 8, 24},
    {225567, 8, 23},
    {225598, 8, 25},
    {225631, 8, 15},
    {225654, 7, 13},
    {225674, 8, 17},
    {225699, 8, 19},
    {225726, 8, 17},
    {225751, 8, 22},
    {225781, 8, 25},
    {225814, 8, 20},
    {225842, 8, 18},
    {225868, 8, 14},
    {225890, 8, 19},
    {225917, 8, 23},
    {225948, 7, 13},
    {225968, 8, 18},
    {225994, 8, 17},
    {226019, 8, 14},
    {226041, 8, 25},
    {226074, 8, 24},
    {226106, 8, 14},
    {226128, 8, 25},
    {226161, 8, 24},
    {226193, 8, 23},
    {226224, 8, 18},
    {226250, 9, 24},
    {226283, 8, 20},
    {226311, 8, 19},
    {226338, 8, 19},
    {226365, 8, 14},
    {226387, 8, 18},
    {226413, 8, 22},
    {226443, 8, 21},
    {226472, 8, 15},
    {226495, 8, 20},
    {226523, 8, 22},
    {226553, 7, 18},
    {226578, 8, 19},
    {226605, 9, 20},
    {226634, 9, 22},
    {226665, 9, 25},
    {226699, 9, 19},
    {226727, 8, 24},
    {226759, 8, 17},
    {226784, 8, 19},
    {226811, 8, 14},
    {226833, 8, 23},
    {226864, 9, 19},
    {226892, 9, 21},
    {226922, 8, 23},
    {226953, 8, 25},
    {226986, 8, 26},
    {227020, 8, 16},
    {227044, 7, 18},
    {227069, 8, 19},
    {227096, 9, 17},
    {227122, 8, 23},
    {227153, 8, 23},
    {227184, 8, 23},
    {227215, 8, 18},
    {227241, 8, 19},
    {227268, 8, 17},
    {227293, 8, 21},
    {227322, 8, 22},
    {227352, 8, 25},
    {227385, 7, 17},
    {227409, 8, 20},
    {227437, 8, 19},
    {227464, 8, 22},
    {227494, 8, 25},
    {227527, 9, 17},
    {227553, 8, 23},
    {227584, 8, 20},
    {227612, 8, 24},
    {227644, 8, 18},
    {227670, 8, 25},
    {227703, 8, 16},
    {227727, 7, 18},
    {227752, 8, 25},
    {227785, 9, 19},
    {227813, 8, 22},
    {227843, 8, 21},
    {227872, 8, 15},
    {227895, 8, 15},
    {227918, 8, 22},
    {227948, 8, 18},
    {227974, 9, 19},
    {228002, 9, 21},
    {228032, 9, 26},
    {228067, 9, 26},
    {228102, 8, 21},
    {228131, 8, 15},
    {228154, 8, 23},
    {228185, 7, 14},
    {228206, 8, 21},
    {228235, 8, 20},
    {228263, 8, 20},
    {228291, 8, 23},
    {228322, 8, 25},
    {228355, 8, 21},
    {228384, 8, 16},
    {228408, 8, 19},
    {228435, 8, 25},
    {228468, 8, 17},
    {228493, 7, 14},
    {228514, 8, 22},
    {228544, 8, 18},
    {228570, 8, 17},
    {228595, 8, 19},
    {228622, 8, 25},
    {228655, 8, 25},
    {228688, 8, 17},
    {228713, 8, 21},
    {228742, 8, 24},
    {228774, 9, 23},
    {228806, 9, 21},
    {228836, 9, 18},
    {228863, 8, 20},
    {228891, 7, 20},
    {228918, 8, 22},
    {228948, 8, 19},
    {228975, 8, 25},
    {229008, 8, 16},
    {229032, 8, 25},
    {229065, 8, 17},
    {229090, 8, 15},
    {229113, 8, 25},
    {229146, 8, 20},
    {229174, 8, 20},
    {229202, 7, 13},
    {229222, 8, 20},
    {229250, 8, 17},
    {229275, 8, 22},
    {229305, 8, 22},
    {229335, 8, 23},
    {229366, 8, 23},
    {229397, 8, 19},
    {229424, 8, 24},
    {229456, 8, 24},
    {229488, 8, 15},
    {229511, 7, 20},
    {229538, 8, 23},
    {229569, 8, 20},
    {229597, 8, 19},
    {229624, 8, 22},
    {229654, 8, 15},
    {229677, 8, 19},
    {229704, 8, 19},
    {229731, 8, 25},
    {229764, 8, 25},
    {229797, 8, 24},
    {229829, 7, 20},
    {229856, 8, 21},
    {229885, 8, 19},
    {229912, 8, 25},
    {229945, 8, 19},
    {229972, 8, 19},
    {229999, 8, 19},
    {230026, 8, 22},
    {230056, 8, 21},
    {230085, 8, 19},
    {230112, 7, 15},
    {230134, 8, 22},
    {230164, 8, 21},
    {230193, 8, 21},
    {230222, 8, 20},
    {230250, 8, 18},
    {230276, 8, 21},
    {230305, 8, 24},
    {230337, 8, 20},
    {230365, 8, 25},
    {230398, 6, 15},
    {230419, 7, 14},
    {230440, 8, 17},
    {230465, 8, 21},
    {230494, 8, 19},
    {230521, 8, 19},
    {230548, 8, 22},
    {230578, 8, 20},
    {230606, 8, 23},
    {230637, 8, 24},
    {230669, 8, 21},
    {230698, 8, 19},
    {230725, 8, 22},
    {230755, 8, 22},
    {230785, 8, 15},
    {230808, 8, 19},
    {230835, 8, 19},
    {230862, 8, 20},
    {230890, 8, 25},
    {230923, 8, 23},
    {230954, 8, 24},
    {230986, 8, 22},
    {231016, 8, 16},
    {231040, 8, 25},
    {231073, 8, 24},
    {231105, 8, 22},
    {231135, 8, 16},
    {231159, 8, 22},
    {231189, 8, 15},
    {231212, 8, 25},
    {231245, 8, 15},
    {231268, 8, 23},
    {231299, 8, 23},
    {231330, 8, 25},
    {231363, 8, 14},
    {231385, 8, 21},
    {231414, 8, 23},
    {231445, 9, 21},
    {231475, 8, 19},
    {231502, 8, 25},
    {231535, 8, 23},
    {231566, 8, 25},
    {231599, 8, 20},
    {231627, 8, 16},
    {231651, 8, 14},
    {231673, 8, 15},
    {231696, 8, 15},
    {231719, 8, 18},
    {231745, 9, 19},
    {231773, 8, 19},
    {231800, 8, 21},
    {231829, 8, 24},
    {231861, 8, 25},
    {231894, 8, 23},
    {231925, 8, 24},
    {231957, 9, 26},
    {231992, 8, 24},
    {232024, 8, 23},
    {232055, 8, 18},
    {232081, 8, 20},
    {232109, 8, 21},
    {232138, 8, 25},
    {232171, 8, 15},
    {232194, 8, 24},
    {232226, 8, 21},
    {232255, 8, 17},
    {232280, 8, 21},
    {232309, 8, 20},
    {232337, 8, 22},
    {232367, 8, 25},
    {232400, 8, 20},
    {232428, 8, 21},
    {232457, 8, 16},
    {232481, 8, 15},
    {232504, 8, 15},
    {232527, 8, 19},
    {232554, 8, 21},
    {232583, 8, 16},
    {232607, 8, 19},
    {232634, 8, 19},
    {232661, 8, 15},
    {232684, 8, 20},
    {232712, 8, 20},
    {232740, 8, 21},
    {232769, 9, 21},
    {232799, 8, 19},
    {232826, 8, 22},
    {232856, 8, 19},
    {232883, 8, 21},
    {232912, 8, 16},
    {232936, 8, 18},
    {232962, 8, 17},
    {232987, 8, 21},
    {233016, 8, 18},
    {233042, 8, 19},
    {233069, 8, 22},
    {233099, 8, 19},
    {233126, 8, 24},
    {233158, 8, 24},
    {233190, 8, 21},
    {233219, 8, 14},
    {233241, 8, 20},
    {233269, 8, 18},
    {233295, 8, 20},
    {233323, 8, 24},
    {233355, 8, 24},
    {233387, 9, 23},
    {233419, 7, 19},
    {233445, 8, 19},
    {233472, 9, 17},
    {233498, 8, 15},
    {233521, 8, 23},
    {233552, 8, 20},
    {233580, 8, 18},
    {233606, 8, 20},
    {233634, 8, 17},
    {233659, 8, 19},
    {233686, 8, 18},
    {233712, 8, 19},
    {233739, 7, 23},
    {233769, 8, 21},
    {233798, 8, 17},
    {233823, 9, 23},
    {233855, 8, 17},
    {233880, 8, 19},
    {233907, 8, 18},
    {233933, 8, 22},
    {233963, 8, 23},
    {233994, 8, 20},
    {234022, 8, 16},
    {234046, 8, 25},
    {234079, 7, 22},
    {234108, 8, 20},
    {234136, 9, 22},
    {234167, 8, 23},
    {234198, 8, 17},
    {234223, 8, 21},
    {234252, 8, 23},
    {234283, 9, 22},
    {234314, 8, 24},
    {234346, 8, 25},
    {234379, 8, 17},
    {234404, 8, 17},
    {234429, 7, 16},
    {234452, 8, 17},
    {234477, 8, 17},
    {234502, 8, 17},
    {234527, 8, 17},
    {234552, 8, 15},
    {234575, 8, 20},
    {234603, 8, 19},
    {234630, 8, 19},
    {234657, 8, 18},
    {234683, 8, 20},
    {234711, 7, 17},
    {234735, 8, 19},
    {234762, 8, 20},
    {234790, 8, 18},
    {234816, 8, 16},
    {234840, 8, 20},
    {234868, 8, 20},
    {234896, 8, 22},
    {234926, 8, 25},
    {234959, 8, 23},
    {234990, 8, 14},
    {235012, 8, 22},
    {235042, 8, 21},
    {235071, 8, 19},
    {235098, 8, 18},
    {235124, 8, 20},
    {235152, 8, 18},
    {235178, 8, 18},
    {235204, 8, 15},
    {235227, 8, 23},
    {235258, 7, 13},
    {235278, 8, 25},
    {235311, 8, 25},
    {235344, 8, 23},
    {235375, 8, 20},
    {235403, 8, 25},
    {235436, 8, 18},
    {235462, 8, 21},
    {235491, 8, 22},
    {235521, 8, 25},
    {235554, 8, 17},
    {235579, 7, 17},
    {235603, 8, 17},
    {235628, 8, 25},
    {235661, 8, 16},
    {235685, 8, 15},
    {235708, 8, 25},
    {235741, 8, 25},
    {235774, 8, 21},
    {235803, 8, 20},
    {235831, 8, 14},
    {235853, 8, 22},
    {235883, 8, 18},
    {235909, 8, 15},
    {235932, 8, 15},
    {235955, 8, 15},
    {235978, 8, 19},
    {236005, 8, 18},
    {236031, 8, 24},
    {236063, 8, 21},
    {236092, 8, 21},
    {236121, 8, 15},
    {236144, 8, 21},
    {236173, 8, 24},
    {236205, 8, 22},
    {236235, 8, 23},
    {236266, 8, 24},
    {236298, 8, 20},
    {236326, 8, 24},
    {236358, 8, 22},
    {236388, 8, 24},
    {236420, 8, 23},
    {236451, 6, 16},
    {236473, 8, 21},
    {236502, 8, 21},
    {236531, 8, 18},
    {236557, 8, 19},
    {236584, 8, 15},
    {236607, 8, 18},
    {236633, 8, 25},
    {236666, 8, 14},
    {236688, 8, 23},
    {236719, 8, 19},
    {236746, 8, 19},
    {236773, 8, 17},
    {236798, 8, 22},
    {236828, 8, 20},
    {236856, 8, 19},
    {236883, 8, 23},
    {236914, 9, 16},
    {236939, 8, 23},
    {236970, 8, 25},
    {237003, 8, 17},
    {237028, 8, 18},
    {237054, 8, 20},
    {237082, 8, 20},
    {237110, 8, 24},
    {237142, 8, 22},
    {237172, 8, 25},
    {237205, 8, 24},
    {237237, 8, 24},
    {237269, 8, 23},
    {237300, 8, 22},
    {237330, 8, 19},
    {237357, 8, 15},
    {237380, 8, 22},
    {237410, 8, 23},
    {237441, 8, 14},
    {237463, 8, 18},
    {237489, 8, 24},
    {237521, 8, 19},
    {237548, 8, 19},
    {237575, 8, 19},
    {237602, 8, 19},
    {237629, 8, 19},
    {237656, 8, 24},
    {237688, 8, 22},
    {237718, 8, 22},
    {237748, 8, 19},
    {237775, 8, 15},
    {237798, 8, 19},
    {237825, 8, 25},
    {237858, 8, 15},
    {237881, 8, 15},
    {237904, 8, 18},
    {237930, 8, 21},
    {237959, 8, 25},
    {237992, 8, 19},
    {238019, 8, 23},
    {238050, 8, 17},
    {238075, 8, 17},
    {238100, 8, 18},
    {238126, 8, 21},
    {238155, 8, 22},
    {238185, 8, 25},
    {238218, 8, 25},
    {238251, 8, 23},
    {238282, 8, 22},
    {238312, 8, 25},
    {238345, 8, 20},
    {238373, 8, 15},
    {238396, 8, 15},
    {238419, 8, 20},
    {238447, 8, 18},
    {238473, 8, 23},
    {238504, 8, 21},
    {238533, 8, 17},
    {238558, 8, 17},
    {238583, 8, 23},
    {238614, 8, 22},
    {238644, 8, 22},
    {238674, 8, 21},
    {238703, 8, 15},
    {238726, 8, 21},
    {238755, 8, 25},
    {238788, 8, 18},
    {238814, 8, 21},
    {238843, 8, 21},
    {238872, 8, 21},
    {238901, 8, 19},
    {238928, 8, 17},
    {238953, 8, 17},
    {238978, 8, 17},
    {239003, 8, 20},
    {239031, 8, 17},
    {239056, 8, 23},
    {239087, 8, 23},
    {239118, 8, 15},
    {239141, 8, 17},
    {239166, 8, 16},
    {239190, 8, 21},
    {239219, 8, 24},
    {239251, 5, 19},
    {239275, 8, 15},
    {239298, 9, 26},
    {239333, 9, 26},
    {239368, 9, 26},
    {239403, 9, 25},
    {239437, 8, 25},
    {239470, 8, 15},
    {239493, 8, 22},
    {239523, 8, 19},
    {239550, 8, 19},
    {239577, 8, 20},
    {239605, 8, 24},
    {239637, 8, 19},
    {239664, 8, 20},
    {239692, 8, 22},
    {239722, 8, 17},
    {239747, 8, 25},
    {239780, 8, 25},
    {239813, 8, 20},
    {239841, 8, 22},
    {239871, 8, 25},
    {239904, 8, 24},
    {239936, 8, 23},
    {239967, 8, 15},
    {239990, 8, 21},
    {240019, 8, 21},
    {240048, 8, 21},
    {240077, 8, 18},
    {240103, 8, 21},
    {240132, 8, 23},
    {240163, 9, 26},
    {240198, 8, 24},
    {240230, 8, 25},
    {240263, 8, 24},
    {240295, 8, 20},
    {240323, 8, 15},
    {240346, 8, 23},
    {240377, 8, 14},
    {240399, 8, 23},
    {240430, 8, 22},
    {240460, 8, 21},
    {240489, 8, 22},
    {240519, 8, 21},
    {240548, 8, 19},
    {240575, 8, 25},
    {240608, 8, 23},
    {240639, 8, 18},
    {240665, 8, 14},
    {240687, 8, 14},
    {240709, 8, 22},
    {240739, 8, 17},
    {240764, 8, 19},
    {240791, 8, 19},
    {240818, 8, 15},
    {240841, 8, 17},
    {240866, 8, 24},
    {240898, 8, 19},
    {240925, 8, 22},
    {240955, 8, 23},
    {240986, 8, 23},
    {241017, 8, 21},
    {241046, 8, 24},
    {241078, 8, 21},
    {241107, 8, 16},
    {241131, 8, 22},
    {241161, 8, 18},
    {241187, 8, 23},
    {241218, 8, 23},
    {241249, 8, 15},
    {241272, 8, 22},
    {241302, 8, 24},
    {241334, 8, 17},
    {241359, 8, 19},
    {241386, 8, 14},
    {241408, 8, 20},
    {241436, 8, 22},
    {241466, 8, 15},
    {241489, 8, 15},
    {241512, 8, 24},
    {241544, 8, 23},
    {241575, 8, 24},
    {241607, 8, 24},
    {241639, 8, 24},
    {241671, 7, 24},
    {241702, 8, 20},
    {241730, 8, 17},
    {241755, 8, 18},
    {241781, 8, 21},
    {241810, 9, 24},
    {241843, 8, 19},
    {241870, 8, 18},
    {241896, 8, 24},
    {241928, 8, 20},
    {241956, 8, 15},
    {241979, 8, 20},
    {242007, 7, 21},
    {242035, 8, 15},
    {242058, 8, 19},
    {242085, 8, 25},
    {242118, 9, 22},
    {242149, 8, 22},
    {242179, 8, 18},
    {242205, 8, 18},
    {242231, 8, 19},
    {242258, 8, 15},
    {242281, 9, 17},
    {242307, 6, 17},
    {242330, 7, 15},
    {242352, 8, 20},
    {242380, 8, 19},
    {242407, 9, 18},
    {242434, 8, 21},
    {242463, 9, 16},
    {242488, 8, 21},
    {242517, 8, 22},
    {242547, 8, 18},
    {242573, 8, 23},
    {242604, 8, 19},
    {242631, 8, 20},
    {242659, 8, 20},
    {242687, 7, 23},
    {242717, 8, 22},
    {242747, 8, 17},
    {242772, 8, 20},
    {242800, 8, 22},
    {242830, 8, 16},
    {242854, 8, 23},
    {242885, 8, 24},
    {242917, 8, 22},
    {242947, 8, 18},
    {242973, 8, 22},
    {243003, 7, 15},
    {243025, 8, 25},
    {243058, 8, 23},
    {243089, 8, 15},
    {243112, 8, 22},
    {243142, 8, 17},
    {243167, 8, 21},
    {243196, 8, 18},
    {243222, 8, 21},
    {243251, 7, 23},
    {243281, 8, 16},
    {243305, 8, 22},
    {243335, 8, 25},
    {243368, 8, 23},
    {243399, 9, 17},
    {243425, 8, 14},
    {243447, 8, 24},
    {243479, 8, 16},
    {243503, 8, 17},
    {243528, 8, 17},
    {243553, 8, 22},
    {243583, 7, 22},
    {243612, 8, 22},
    {243642, 8, 17},
    {243667, 9, 17},
    {243693, 8, 21},
    {243722, 8, 18},
    {243748, 8, 21},
    {243777, 8, 19},
    {243804, 9, 20},
    {243833, 8, 19},
    {243860, 8, 15},
    {243883, 8, 24},
    {243915, 8, 25},
    {243948, 7, 14},
    {243969, 8, 25},
    {244002, 8, 22},
    {244032, 8, 24},
    {244064, 8, 25},
    {244097, 8, 17},
    {244122, 8, 19},
    {244149, 8, 17},
    {244174, 8, 19},
    {244201, 8, 15},
    {244224, 8, 25},
    {244257, 7, 17},
    {244281, 8, 25},
    {244314, 8, 17},
    {244339, 8, 15},
    {244362, 9, 18},
    {244389, 8, 18},
    {244415, 8, 16},
    {244439, 8, 20},
    {244467, 8, 25},
    {244500, 8, 21},
    {244529, 8, 21},
    {244558, 8, 24},
    {244590, 7, 16},
    {244613, 8, 25},
    {244646, 8, 24},
    {244678, 8, 24},
    {244710, 8, 25},
    {244743, 8, 22},
    {244773, 8, 24},
    {244805, 8, 21},
    {244834, 9, 26},
    {244869, 8, 22},
    {244899, 8, 24},
    {244931, 8, 20},
    {244959, 7, 24},
    {244990, 8, 21},
    {245019, 8, 25},
    {245052, 8, 24},
    {245084, 8, 19},
    {245111, 8, 23},
    {245142, 8, 17},
    {245167, 8, 19},
    {245194, 8, 19},
    {245221, 8, 25},
    {245254, 8, 21},
    {245283, 7, 19},
    {245309, 8, 21},
    {245338, 8, 24},
    {245370, 8, 21},
    {245399, 8, 23},
    {245430, 8, 18},
    {245456, 9, 22},
    {245487, 9, 22},
    {245518, 8, 16},
    {245542, 8, 16},
    {245566, 8, 23},
    {245597, 8, 23},
    {245628, 8, 25},
    {245661, 7, 21},
    {245689, 8, 20},
    {245717, 8, 24},
    {245749, 8, 21},
    {245778, 8, 25},
    {245811, 9, 25},
    {245845, 8, 24},
    {245877, 8, 15},
    {245900, 8, 19},
    {245927, 8, 23},
    {245958, 8, 25},
    {245991, 8, 26},
    {246025, 7, 13},
    {246045, 8, 25},
    {246078, 8, 23},
    {246109, 8, 21},
    {246138, 8, 19},
    {246165, 8, 23},
    {246196, 8, 23},
    {246227, 8, 23},
    {246258, 8, 16},
    {246282, 8, 23},
    {246313, 8, 24},
    {246345, 7, 15},
    {246367, 8, 18},
    {246393, 8, 25},
    {246426, 8, 15},
    {246449, 8, 19},
    {246476, 8, 24},
    {246508, 9, 24},
    {246541, 8, 20},
    {246569, 8, 18},
    {246595, 8, 20},
    {246623, 8, 22},
    {246653, 8, 25},
    {246686, 8, 22},
    {246716, 8, 17},
    {246741, 8, 15},
    {246764, 8, 18},
    {246790, 8, 18},
    {246816, 8, 20},
    {246844, 8, 23},
    {246875, 8, 24},
    {246907, 8, 23},
    {246938, 8, 23},
    {246969, 8, 21},
    {246998, 8, 17},
    {247023, 8, 22},
    {247053, 8, 18},
    {247079, 8, 17},
    {247104, 8, 18},
    {247130, 8, 21},
    {247159, 8, 19},
    {247186, 8, 20},
    {247214, 9, 20},
    {247243, 8, 14},
    {247265, 8, 15},
    {247288, 8, 21},
    {247317, 8, 14},
    {247339, 8, 19},
    {247366, 8, 18},
    {247392, 8, 20},
    {247420, 8, 23},
    {247451, 8, 24},
    {247483, 8, 22},
    {247513, 8, 18},
    {247539, 8, 23},
    {247570, 8, 20},
    {247598, 8, 15},
    {247621, 8, 24},
    {247653, 9, 24},
    {247686, 9, 21},
    {247716, 8, 17},
    {247741, 8, 23},
    {247772, 8, 24},
    {247804, 8, 23},
    {247835, 8, 18},
    {247861, 8, 22},
    {247891, 8, 20},
    {247919, 8, 21},
    {247948, 8, 23},
    {247979, 8, 15},
    {248002, 8, 25},
    {248035, 8, 15},
    {248058, 8, 22},
    {248088, 9, 26},
    {248123, 9, 23},
    {248155, 9, 23},
    {248187, 8, 20},
    {248215, 9, 23},
    {248247, 9, 23},
    {248279, 9, 22},
    {248310, 9, 22},
    {248341, 9, 22},
    {248372, 9, 23},
    {248404, 9, 25},
    {248438, 9, 25},
    {248472, 8, 21},
    {248501, 8, 17},
    {248526, 8, 20},
    {248554, 9, 16},
    {248579, 8, 17},
    {248604, 8, 19},
    {248631, 8, 31},
    {248670, 8, 16},
    {248694, 8, 16},
    {248718, 8, 16},
    {248742, 8, 22},
    {248772, 8, 15},
    {248795, 8, 15},
    {248818, 9, 20},
    {248847, 8, 18},
    {248873, 8, 17},
    {248898, 8, 22},
    {248928, 8, 17},
    {248953, 8, 17},
    {248978, 8, 22},
    {249008, 8, 18},
    {249034, 8, 19},
    {249061, 8, 19},
    {249088, 8, 17},
    {249113, 6, 12},
    {249131, 8, 20},
    {249159, 8, 23},
    {249190, 8, 25},
    {249223, 8, 25},
    {249256, 8, 21},
    {249285, 8, 16},
    {249309, 8, 25},
    {249342, 8, 21},
    {249371, 8, 18},
    {249397, 8, 22},
    {249427, 8, 23},
    {249458, 8, 24},
    {249490, 9, 26},
    {249525, 8, 15},
    {249548, 8, 17},
    {249573, 8, 15},
    {249596, 8, 19},
    {249623, 8, 19},
    {249650, 8, 16},
    {249674, 8, 18},
    {249700, 8, 25},
    {249733, 8, 17},
    {249758, 8, 15},
    {249781, 8, 16},
    {249805, 8, 17},
    {249830, 8, 25},
    {249863, 7, 15},
    {249885, 8, 25},
    {249918, 8, 24},
    {249950, 8, 22},
    {249980, 8, 20},
    {250008, 9, 23},
    {250040, 9, 27},
    {250076, 8, 22},
    {250106, 8, 23},
    {250137, 8, 23},
    {250168, 8, 24},
    {250200, 8, 17},
    {250225, 8, 17},
    {250250, 8, 17},
    {250275, 8, 17},
    {250300, 8, 17},
    {250325, 8, 25},
    {250358, 9, 22},
    {250389, 9, 18},
    {250416, 8, 22},
    {250446, 8, 20},
    {250474, 8, 24},
    {250506, 8, 22},
    {250536, 8, 25},
    {250569, 8, 25},
    {250602, 8, 20},
    {250630, 8, 18},
    {250656, 8, 15},
    {250679, 8, 18},
    {250705, 8, 17},
    {250730, 8, 24},
    {250762, 8, 21},
    {250791, 8, 22},
    {250821, 8, 21},
    {250850, 8, 22},
    {250880, 8, 20},
    {250908, 8, 19},
    {250935, 8, 17},
    {250960, 8, 25},
    {250993, 8, 25},
    {251026, 8, 24},
    {251058, 9, 22},
    {251089, 8, 25},
    {251122, 8, 15},
    {251145, 8, 21},
    {251174, 8, 23},
    {251205, 8, 21},
    {251234, 8, 19},
    {251261, 8, 20},
    {251289, 8, 18},
    {251315, 8, 18},
    {251341, 8, 23},
    {251372, 8, 18},
    {251398, 8, 23},
    {251429, 8, 17},
    {251454, 8, 18},
    {251480, 8, 20},
    {251508, 8, 19},
    {251535, 8, 22},
    {251565, 8, 19},
    {251592, 8, 24},
    {251624, 8, 14},
    {251646, 8, 17},
    {251671, 8, 17},
    {251696, 8, 24},
    {251728, 8, 24},
    {251760, 8, 18},
    {251786, 8, 24},
    {251818, 8, 21},
    {251847, 8, 21},
    {251876, 8, 15},
    {251899, 8, 16},
    {251923, 8, 19},
    {251950, 8, 24},
    {251982, 8, 24},
    {252014, 8, 24},
    {252046, 8, 21},
    {252075, 8, 17},
    {252100, 8, 22},
    {252130, 8, 23},
    {252161, 8, 23},
    {252192, 8, 21},
    {252221, 8, 16},
    {252245, 8, 19},
    {252272, 8, 25},
    {252305, 8, 22},
    {252335, 8, 15},
    {252358, 8, 16},
    {252382, 8, 20},
    {252410, 8, 20},
    {252438, 8, 15},
    {252461, 8, 24},
    {252493, 8, 15},
    {252516, 8, 16},
    {252540, 9, 23},
    {252572, 8, 20},
    {252600, 8, 18},
    {252626, 8, 25},
    {252659, 8, 16},
    {252683, 8, 15},
    {252706, 8, 21},
    {252735, 8, 18},
    {252761, 8, 16},
    {252785, 8, 20},
    {252813, 8, 17},
    {252838, 8, 16},
    {252862, 8, 20},
    {252890, 8, 20},
    {252918, 9, 23},
    {252950, 9, 24},
    {252983, 8, 23},
    {253014, 8, 19},
    {253041, 7, 14},
    {253062, 8, 22},
    {253092, 8, 25},
    {253125, 8, 25},
    {253158, 8, 24},
    {253190, 8, 24},
    {253222, 8, 15},
    {253245, 8, 21},
    {253274, 8, 20},
    {253302, 8, 19},
    {253329, 8, 20},
    {253357, 7, 17},
    {253381, 8, 22},
    {253411, 8, 15},
    {253434, 8, 22},
    {253464, 8, 17},
    {253489, 8, 15},
    {253512, 8, 16},
    {253536, 8, 14},
    {253558, 9, 23},
    {253590, 8, 22},
    {253620, 8, 20},
    {253648, 8, 19},
    {253675, 7, 15},
    {253697, 8, 22},
    {253727, 8, 21},
    {253756, 8, 25},
    {253789, 8, 25},
    {253822, 8, 23},
    {253853, 8, 24},
    {253885, 8, 19},
    {253912, 8, 15},
    {253935, 8, 25},
    {253968, 8, 19},
    {253995, 7, 17},
    {254019, 8, 16},
    {254043, 8, 20},
    {254071, 8, 25},
    {254104, 8, 25},
    {254137, 8, 21},
    {254166, 8, 23},
    {254197, 8, 16},
    {254221, 8, 16},
    {254245, 8, 25},
    {254278, 8, 25},
    {254311, 7, 18},
    {254336, 8, 25},
    {254369, 8, 25},
    {254402, 8, 25},
    {254435, 8, 25},
    {254468, 8, 25},
    {254501, 8, 25},
    {254534, 8, 25},
    {254567, 8, 25},
    {254600, 8, 25},
    {254633, 8, 25},
    {254666, 7, 14},
    {254687, 8, 25},
    {254720, 8, 25},
    {254753, 8, 25},
    {254786, 8, 25},
    {254819, 8, 25},
    {254852, 8, 25},
    {254885, 8, 25},
    {254918, 9, 23},
    {254950, 9, 24},
    {254983, 9, 23},
    {255015, 9, 27},
    {255051, 9, 27},
    {255087, 8, 25},
    {255120, 8, 23},
    {255151, 9, 20},
    {255180, 8, 22},
    {255210, 7, 22},
    {255239, 8, 20},
    {255267, 9, 21},
    {255297, 9, 27},
    {255333, 8, 20},
    {255361, 8, 24},
    {255393, 8, 19},
    {255420, 8, 20},
    {255448, 8, 18},
    {255474, 8, 19},
    {255501, 8, 22},
    {255531, 8, 25},
    {255564, 8, 17},
    {255589, 7, 17},
    {255613, 8, 19},
    {255640, 9, 21},
    {255670, 8, 20},
    {255698, 8, 16},
    {255722, 8, 16},
    {255746, 8, 19},
    {255773, 8, 25},
    {255806, 8, 25},
    {255839, 8, 22},
    {255869, 8, 23},
    {255900, 8, 18},
    {255926, 7, 18},
    {255951, 8, 21},
    {255980, 8, 16},
    {256004, 8, 23},
    {256035, 8, 24},
    {256067, 8, 18},
    {256093, 8, 18},
    {256119, 8, 24},
    {256151, 8, 25},
    {256184, 8, 21},
    {256213, 8, 25},
    {256246, 7, 17},
    {256270, 8, 13},
    {256291, 8, 17},
    {256316, 8, 20},
    {256344, 8, 20},
    {256372, 8, 20},
    {256400, 8, 16},
    {256424, 9, 26},
    {256459, 8, 15},
    {256482, 8, 25},
    {256515, 8, 21},
    {256544, 8, 25},
    {256577, 7, 15},
    {256599, 8, 20},
    {256627, 8, 24},
    {256659, 8, 23},
    {256690, 8, 24},
    {256722, 8, 17},
    {256747, 8, 16},
    {256771, 8, 23},
    {256802, 8, 21},
    {256831, 8, 23},
    {256862, 7, 19},
    {256888, 8, 16},
    {256912, 8, 18},
    {256938, 8, 19},
    {256965, 8, 24},
    {256997, 8, 22},
    {257027, 8, 16},
    {257051, 8, 24},
    {257083, 8, 25},
    {257116, 8, 19},
    {257143, 8, 20},
    {257171, 7, 23},
    {257201, 8, 24},
    {257233, 8, 21},
    {257262, 8, 19},
    {257289, 8, 22},
    {257319, 8, 19},
    {257346, 8, 18},
    {257372, 8, 25},
    {257405, 8, 19},
    {257432, 7, 17},
    {257456, 8, 25},
    {257489, 8, 25},
    {257522, 8, 25},
    {257555, 8, 20},
    {257583, 8, 22},
    {257613, 8, 19},
    {257640, 8, 19},
    {257667, 8, 22},
    {257697, 8, 20},
    {257725, 8, 18},
    {257751, 7, 20},
    {257778, 8, 22},
    {257808, 8, 25},
    {257841, 8, 16},
    {257865, 8, 22},
    {257895, 8, 17},
    {257920, 8, 22},
    {257950, 8, 22},
    {257980, 8, 19},
    {258007, 8, 19},
    {258034, 8, 18},
    {258060, 8, 21},
    {258089, 8, 24},
    {258121, 8, 20},
    {258149, 8, 15},
    {258172, 8, 21},
    {258201, 8, 19},
    {258228, 8, 21},
    {258257, 8, 14},
    {258279, 8, 14},
    {258301, 8, 24},
    {258333, 7, 22},
    {258362, 8, 22},
    {258392, 9, 20},
    {258421, 8, 22},
    {258451, 8, 25},
    {258484, 8, 24},
    {258516, 8, 23},
    {258547, 8, 20},
    {258575, 8, 20},
    {258603, 8, 21},
    {258632, 8, 24},
    {258664, 8, 24},
    {258696, 7, 18},
    {258721, 8, 18},
    {258747, 8, 22},
    {258777, 8, 24},
    {258809, 8, 22},
    {258839, 8, 21},
    {258868, 8, 24},
    {258900, 8, 24},
    {258932, 8, 23},
    {258963, 8, 20},
    {258991, 8, 20},
    {259019, 7, 17},
    {259043, 8, 17},
    {259068, 8, 17},
    {259093, 8, 21},
    {259122, 8, 25},
    {259155, 8, 23},
    {259186, 8, 17},
    {259211, 8, 25},
    {259244, 8, 24},
    {259276, 8, 22},
    {259306, 8, 19},
    {259333, 7, 21},
    {259361, 8, 23},
    {259392, 8, 22},
    {259422, 8, 17},
    {259447, 8, 15},
    {259470, 8, 18},
    {259496, 8, 14},
    {259518, 8, 23},
    {259549, 8, 18},
    {259575, 8, 21},
    {259604, 8, 17},
    {259629, 7, 21},
    {259657, 8, 24},
    {259689, 8, 24},
    {259721, 9, 16},
    {259746, 8, 21},
    {259775, 8, 23},
    {259806, 8, 19},
    {259833, 8, 14},
    {259855, 8, 23},
    {259886, 8, 23},
    {259917, 8, 15},
    {259940, 8, 15},
    {259963, 7, 13},
    {259983, 8, 25},
    {260016, 8, 24},
    {260048, 8, 22},
    {260078, 8, 14},
    {260100, 8, 17},
    {260125, 8, 19},
    {260152, 8, 18},
    {260178, 8, 25},
    {260211, 8, 17},
    {260236, 8, 21},
    {260265, 7, 14},
    {260286, 8, 22},
    {260316, 8, 25},
    {260349, 8, 18},
    {260375, 8, 14},
    {260397, 8, 21},
    {260426, 8, 21},
    {260455, 8, 22},
    {260485, 8, 19},
    {260512, 8, 23},
    {260543, 8, 22},
    {260573, 7, 22},
    {260602, 8, 16},
    {260626, 8, 15},
    {260649, 8, 24},
    {260681, 8, 25},
    {260714, 8, 25},
    {260747, 8, 19},
    {260774, 8, 21},
    {260803, 8, 19},
    {260830, 8, 19},
    {260857, 8, 31},
    {260896, 7, 17},
    {260920, 8, 23},
    {260951, 8, 18},
    {260977, 8, 19},
    {261004, 8, 17},
    {261029, 8, 23},
    {261060, 8, 20},
    {261088, 8, 17},
    {261113, 9, 23},
    {261145, 8, 22},
    {261175, 8, 24},
    {261207, 8, 15},
    {261230, 7, 21},
    {261258, 8, 14},
    {261280, 8, 25},
    {261313, 8, 20},
    {261341, 8, 24},
    {261373, 8, 21},
    {261402, 8, 21},
    {261431, 8, 23},
    {261462, 8, 18},
    {261488, 6, 13},
    {261507, 7, 19},
    {261533, 8, 21},
    {261562, 8, 20},
    {261590, 8, 23},
    {261621, 8, 24},
    {261653, 8, 24},
    {261685, 8, 24},
    {261717, 8, 19},
    {261744, 8, 21},
    {261773, 8, 23},
    {261804, 8, 18},
    {261830, 7, 19},
    {261856, 8, 24},
    {261888, 8, 22},
    {261918, 8, 23},
    {261949, 8, 16},
    {261973, 8, 20},
    {262001, 8, 24},
    {262033, 8, 25},
    {262066, 8, 25},
    {262099, 8, 24},
    {262131, 8, 25},
    {262164, 7, 19},
    {262190, 8, 24},
    {262222, 8, 16},
    {262246, 8, 21},
    {262275, 8, 19},
    {262302, 8, 18},
    {262328, 8, 20},
    {262356, 8, 24},
    {262388, 8, 16},
    {262412, 8, 16},
    {262436, 8, 21},
    {262465, 7, 18},
    {262490, 8, 22},
    {262520, 8, 15},
    {262543, 8, 16},
    {262567, 8, 21},
    {262596, 8, 21},
    {262625, 8, 16},
    {262649, 8, 17},
    {262674, 8, 20},
    {262702, 8, 24},
    {262734, 7, 18},
    {262759, 8, 20},
    {262787, 8, 17},
    {262812, 8, 19},
    {262839, 8, 23},
    {262870, 8, 15},
    {262893, 8, 23},
    {262924, 8, 19},
    {262951, 8, 21},
    {262980, 9, 18},
    {263007, 8, 18},
    {263033, 8, 18},
    {263059, 7, 16},
    {263082, 8, 23},
    {263113, 8, 20},
    {263141, 8, 25},
    {263174, 8, 22},
    {263204, 8, 25},
    {263237, 8, 25},
    {263270, 8, 21},
    {263299, 8, 19},
    {263326, 8, 23},
    {263357, 8, 21},
    {263386, 7, 13},
    {263406, 8, 25},
    {263439, 8, 17},
    {263464, 8, 18},
    {263490, 8, 18},
    {263516, 8, 24},
    {263548, 8, 22},
    {263578, 9, 26},
    {263613, 8, 23},
    {263644, 8, 20},
    {263672, 8, 21},
    {263701, 7, 16},
    {263724, 8, 22},
    {263754, 8, 22},
    {263784, 8, 14},
    {263806, 8, 22},
    {263836, 8, 16},
    {263860, 8, 18},
    {263886, 8, 23},
    {263917, 8, 18},
    {263943, 8, 22},
    {263973, 8, 18},
    {263999, 7, 16},
    {264022, 8, 14},
    {264044, 8, 24},
    {264076, 8, 19},
    {264103, 8, 18},
    {264129, 8, 22},
    {264159, 8, 19},
    {264186, 8, 24},
    {264218, 8, 17},
    {264243, 8, 20},
    {264271, 8, 23},
    {264302, 7, 15},
    {264324, 8, 24},
    {264356, 8, 25},
    {264389, 8, 20},
    {264417, 8, 21},
    {264446, 8, 15},
    {264469, 8, 18},
    {264495, 8, 21},
    {264524, 8, 15},
    {264547, 8, 19},
    {264574, 8, 25},
    {264607, 6, 12},
    {264625, 7, 15},
    {264647, 8, 17},
    {264672, 9, 27},
    {264708, 8, 18},
    {264734, 8, 14},
    {264756, 8, 20},
    {264784, 8, 21},
    {264813, 8, 24},
    {264845, 8, 16},
    {264869, 8, 17},
    {264894, 8, 26},
    {264928, 8, 16},
    {264952, 7, 22},
    {264981, 8, 19},
    {265008, 8, 14},
    {265030, 8, 26},
    {265064, 8, 17},
    {265089, 8, 19},
    {265116, 8, 25},
    {265149, 8, 22},
    {265179, 8, 19},
    {265206, 8, 20},
    {265234, 8, 18},
    {265260, 7, 25},
    {265292, 8, 14},
    {265314, 9, 24},
    {265347, 9, 20},
    {265376, 9, 20},
    {265405, 8, 15},
    {265428, 8, 24},
    {265460, 8, 22},
    {265490, 8, 21},
    {265519, 8, 19},
    {265546, 8, 17},
    {265571, 8, 17},
    {265596, 8, 16},
    {265620, 8, 20},
    {265648, 7, 22},
    {265677, 8, 25},
    {265710, 8, 17},
    {265735, 8, 22},
    {265765, 8, 20},
    {265793, 8, 22},
    {265823, 8, 20},
    {265851, 8, 21},
    {265880, 8, 24},
    {265912, 8, 14},
    {265934, 8, 18},
    {265960, 7, 14},
    {265981, 8, 22},
    {266011, 8, 15},
    {266034, 8, 22},
    {266064, 8, 14},
    {266086, 8, 20},
    {266114, 8, 17},
    {266139, 8, 23},
    {266170, 8, 15},
    {266193, 8, 25},
    {266226, 7, 17},
    {266250, 8, 25},
    {266283, 8, 22},
    {266313, 8, 25},
    {266346, 8, 16},
    {266370, 8, 22},
    {266400, 8, 19},
    {266427, 8, 19},
    {266454, 8, 20},
    {266482, 8, 24},
    {266514, 8, 19},
    {266541, 7, 13},
    {266561, 8, 15},
    {266584, 8, 23},
    {266615, 8, 22},
    {266645, 8, 19},
    {266672, 8, 14},
    {266694, 8, 19},
    {266721, 8, 22},
    {266751, 8, 21},
    {266780, 7, 14},
    {266801, 8, 24},
    {266833, 8, 24},
    {266865, 8, 20},
    {266893, 8, 19},
    {266920, 8, 22},
    {266950, 8, 19},
    {266977, 8, 19},
    {267004, 8, 26},
    {267038, 8, 19},
    {267065, 8, 19},
    {267092, 7, 21},
    {267120, 8, 15},
    {267143, 8, 15},
    {267166, 8, 17},
    {267191, 8, 15},
    {267214, 8, 25},
    {267247, 8, 22},
    {267277, 8, 25},
    {267310, 8, 23},
    {267341, 8, 23},
    {267372, 8, 23},
    {267403, 7, 14},
    {267424, 8, 21},
    {267453, 8, 22},
    {267483, 8, 25},
    {267516, 8, 22},
    {267546, 8, 21},
    {267575, 8, 19},
    {267602, 8, 18},
    {267628, 8, 18},
    {267654, 8, 16},
    {267678, 8, 22},
    {267708, 6, 12},
    {267726, 7, 13},
    {267746, 8, 17},
    {267771, 8, 16},
    {267795, 8, 17},
    {267820, 8, 21},
    {267849, 8, 24},
    {267881, 8, 18},
    {267907, 8, 25},
    {267940, 8, 23},
    {267971, 8, 22},
    {268001, 8, 25},
    {268034, 7, 24},
    {268065, 8, 21},
    {268094, 8, 20},
    {268122, 8, 21},
    {268151, 8, 23},
    {268182, 8, 25},
    {268215, 8, 16},
    {268239, 8, 17},
    {268264, 8, 17},
    {268289, 8, 25},
    {268322, 8, 18},
    {268348, 7, 25},
    {268380, 8, 23},
    {268411, 8, 24},
    {268443, 8, 21},
    {268472, 8, 23},
    {268503, 8, 24},
    {268535, 8, 14},
    {268557, 8, 18},
    {268583, 8, 25},
    {268616, 8, 22},
    {268646, 8, 22},
    {268676, 7, 15},
    {268698, 8, 25},
    {268731, 8, 26},
    {268765, 8, 19},
    {268792, 8, 24},
    {268824, 8, 21},
    {268853, 8, 25},
    {268886, 8, 19},
    {268913, 8, 21},
    {268942, 8, 26},
    {268976, 8, 15},
    {268999, 7, 18},
    {269024, 8, 20},
    {269052, 8, 25},
    {269085, 8, 15},
    {269108, 8, 14},
    {269130, 8, 15},
    {269153, 8, 17},
    {269178, 8, 21},
    {269207, 8, 14},
    {269229, 8, 16},
    {269253, 8, 15},
    {269276, 7, 15},
    {269298, 8, 20},
    {269326, 8, 20},
    {269354, 8, 24},
    {269386, 8, 25},
    {269419, 8, 16},
    {269443, 8, 23},
    {269474, 8, 15},
    {269497, 8, 21},
    {269526, 8, 20},
    {269554, 8, 21},
    {269583, 7, 20},
    {269610, 8, 15},
    {269633, 8, 19},
    {269660, 8, 20},
    {269688, 8, 15},
    {269711, 8, 19},
    {269738, 8, 25},
    {269771, 8, 19},
    {269798, 8, 16},
    {269822, 8, 25},
    {269855, 9, 23},
    {269887, 8, 20},
    {269915, 7, 14},
    {269936, 8, 22},
    {269966, 8, 23},
    {269997, 8, 16},
    {270021, 8, 21},
    {270050, 8, 15},
    {270073, 8, 18},
    {270099, 8, 20},
    {270127, 8, 22},
    {270157, 8, 25},
    {270190, 8, 16},
    {270214, 7, 19},
    {270240, 8, 19},
    {270267, 8, 14},
    {270289, 8, 15},
    {270312, 8, 25},
    {270345, 8, 25},
    {270378, 8, 25},
    {270411, 8, 21},
    {270440, 8, 21},
    {270469, 8, 25},
    {270502, 7, 21},
    {270530, 8, 16},
    {270554, 8, 20},
    {270582, 8, 16},
    {270606, 8, 19},
    {270633, 8, 23},
    {270664, 8, 22},
    {270694, 8, 24},
    {270726, 8, 14},
    {270748, 8, 17},
    {270773, 7, 16},
    {270796, 8, 19},
    {270823, 9, 22},
    {270854, 8, 17},
    {270879, 8, 22},
    {270909, 9, 27},
    {270945, 8, 22},
    {270975, 8, 19},
    {271002, 8, 18},
    {271028, 8, 19},
    {271055, 8, 19},
    {271082, 8, 20},
    {271110, 8, 22},
    {271140, 7, 13},
    {271160, 8, 25},
    {271193, 8, 25},
    {271226, 8, 19},
    {271253, 8, 22},
    {271283, 8, 19},
    {271310, 8, 26},
    {271344, 8, 26},
    {271378, 8, 26},
    {271412, 8, 26},
    {271446, 8, 26},
    {271480, 7, 15},
    {271502, 8, 15},
    {271525, 8, 23},
    {271556, 8, 15},
    {271579, 8, 22},
    {271609, 8, 20},
    {271637, 8, 20},
    {271665, 8, 19},
    {271692, 8, 14},
    {271714, 8, 24},
    {271746, 8, 18},
    {271772, 7, 15},
    {271794, 8, 20},
    {271822, 8, 16},
    {271846, 8, 25},
    {271879, 8, 22},
    {271909, 8, 15},
    {271932, 8, 24},
    {271964, 8, 25},
    {271997, 8, 17},
    {272022, 8, 20},
    {272050, 8, 22},
    {272080, 7, 14},
    {272101, 8, 18},
    {272127, 8, 18},
    {272153, 8, 15},
    {272176, 8, 15},
    {272199, 8, 14},
    {272221, 8, 14},
    {272243, 8, 20},
    {272271, 8, 20},
    {272299, 8, 15},
    {272322, 7, 14},
    {272343, 8, 21},
    {272372, 8, 16},
    {272396, 8, 19},
    {272423, 8, 21},
    {272452, 8, 21},
    {272481, 8, 21},
    {272510, 8, 14},
    {272532, 8, 14},
    {272554, 8, 21},
    {272583, 8, 21},
    {272612, 7, 14},
    {272633, 8, 23},
    {272664, 8, 23},
    {272695, 8, 24},
    {272727, 8, 21},
    {272756, 8, 22},
    {272786, 8, 21},
    {272815, 8, 15},
    {272838, 8, 14},
    {272860, 8, 20},
    {272888, 8, 17},
    {272913, 7, 18},
    {272938, 8, 16},
    {272962, 8, 17},
    {272987, 8, 21},
    {273016, 8, 16},
    {273040, 8, 25},
    {273073, 8, 19},
    {273100, 8, 17},
    {273125, 8, 21},
    {273154, 8, 19},
    {273181, 7, 16},
    {273204, 8, 20},
    {273232, 8, 24},
    {273264, 8, 21},
    {273293, 8, 25},
    {273326, 8, 25},
    {273359, 9, 16},
    {273384, 9, 21},
    {273414, 9, 24},
    {273447, 9, 22},
    {273478, 8, 17},
    {273503, 8, 19},
    {273530, 7, 16},
    {273553, 8, 20},
    {273581, 8, 22},
    {273611, 8, 16},
    {273635, 8, 20},
    {273663, 8, 17},
    {273688, 8, 16},
    {273712, 8, 14},
    {273734, 8, 21},
    {273763, 8, 18},
    {273789, 8, 15},
    {273812, 6, 17},
    {273835, 7, 20},
    {273862, 8, 24},
    {273894, 8, 17},
    {273919, 8, 17},
    {273944, 8, 17},
    {273969, 8, 17},
    {273994, 8, 17},
    {274019, 8, 22},
    {274049, 8, 15},
    {274072, 8, 16},
    {274096, 8, 14},
    {274118, 7, 13},
    {274138, 8, 16},
    {274162, 8, 16},
    {274186, 9, 18},
    {274213, 8, 24},
    {274245, 8, 19},
    {274272, 8, 24},
    {274304, 8, 14},
    {274326, 8, 24},
    {274358, 8, 20},
    {274386, 8, 20},
    {274414, 8, 22},
    {274444, 7, 24},
    {274475, 8, 20},
    {274503, 8, 17},
    {274528, 8, 17},
    {274553, 9, 20},
    {274582, 8, 16},
    {274606, 8, 24},
    {274638, 8, 17},
    {274663, 8, 20},
    {274691, 8, 15},
    {274714, 8, 17},
    {274739, 7, 14},
    {274760, 8, 17},
    {274785, 8, 16},
    {274809, 8, 19},
    {274836, 8, 21},
    {274865, 8, 20},
    {274893, 8, 23},
    {274924, 8, 24},
    {274956, 8, 23},
    {274987, 8, 18},
    {275013, 8, 16},
    {275037, 7, 18},
    {275062, 8, 21},
    {275091, 8, 19},
    {275118, 8, 19},
    {275145, 8, 16},
    {275169, 8, 22},
    {275199, 8, 21},
    {275228, 8, 22},
    {275258, 8, 23},
    {275289, 8, 16},
    {275313, 7, 14},
    {275334, 8, 25},
    {275367, 8, 25},
    {275400, 8, 19},
    {275427, 8, 20},
    {275455, 8, 18},
    {275481, 8, 14},
    {275503, 8, 23},
    {275534, 8, 23},
    {275565, 8, 18},
    {275591, 8, 14},
    {275613, 7, 23},
    {275643, 8, 25},
    {275676, 8, 21},
    {275705, 8, 22},
    {275735, 8, 25},
    {275768, 8, 25},
    {275801, 8, 16},
    {275825, 8, 16},
    {275849, 8, 15},
    {275872, 8, 19},
    {275899, 8, 20},
    {275927, 7, 15},
    {275949, 8, 16},
    {275973, 8, 24},
    {276005, 8, 18},
    {276031, 8, 16},
    {276055, 8, 18},
    {276081, 8, 18},
    {276107, 9, 24},
    {276140, 9, 24},
    {276173, 7, 17},
    {276197, 8, 16},
    {276221, 8, 17},
    {276246, 8, 24},
    {276278, 8, 20},
    {276306, 8, 25},
    {276339, 8, 15},
    {276362, 8, 17},
    {276387, 7, 16},
    {276410, 8, 18},
    {276436, 8, 19},
    {276463, 8, 18},
    {276489, 8, 15},
    {276512, 8, 21},
    {276541, 6, 19},
    {276566, 7, 15},
    {276588, 7, 16},
    {276611, 7, 16},
    {276634, 7, 23},
    {276664, 7, 23},
    {276694, 7, 17},
    {276718, 9, 17},
    {276744, 9, 18},
    {276771, 9, 18},
    {276798, 7, 18},
    {276823, 7, 16},
    {276846, 7, 17},
    {276870, 7, 17},
    {276894, 6, 16},
    {276916, 7, 16},
    {276939, 8, 20},
    {276967, 9, 25},
    {277001, 8, 17},
    {277026, 8, 25},
    {277059, 8, 15},
    {277082, 8, 19},
    {277109, 8, 17},
    {277134, 8, 18},
    {277160, 8, 19},
    {277187, 8, 25},
    {277220, 8, 18},
    {277246, 7, 16},
    {277269, 8, 18},
    {277295, 9, 20},
    {277324, 9, 26},
    {277359, 8, 18},
    {277385, 9, 24},
    {277418, 7, 14},
    {277439, 8, 20},
    {277467, 8, 17},
    {277492, 9, 25},
    {277526, 8, 21},
    {277555, 8, 19},
    {277582, 8, 23},
    {277613, 8, 20},
    {277641, 8, 20},
    {277669, 8, 24},
    {277701, 7, 14},
    {277722, 8, 15},
    {277745, 7, 24},
    {277776, 8, 15},
    {277799, 8, 20},
    {277827, 8, 23},
    {277858, 8, 18},
    {277884, 9, 24},
    {277917, 9, 22},
    {277948, 8, 22},
    {277978, 9, 23},
    {278010, 9, 21},
    {278040, 8, 24},
    {278072, 8, 17},
    {278097, 8, 22},
    {278127, 8, 16},
    {278151, 8, 20},
    {278179, 7, 20},
    {278206, 8, 21},
    {278235, 8, 24},
    {278267, 8, 17},
    {278292, 8, 20},
    {278320, 8, 22},
    {278350, 8, 23},
    {278381, 8, 23},
    {278412, 8, 21},
    {278441, 8, 21},
    {278470, 8, 23},
    {278501, 7, 17},
    {278525, 8, 16},
    {278549, 8, 25},
    {278582, 8, 23},
    {278613, 8, 18},
    {278639, 8, 15},
    {278662, 7, 16},
    {278685, 8, 23},
    {278716, 8, 19},
    {278743, 8, 19},
    {278770, 8, 17},
    {278795, 8, 19},
    {278822, 8, 14},
    {278844, 8, 20},
    {278872, 8, 20},
    {278900, 8, 15},
    {278923, 7, 15},
    {278945, 8, 22},
    {278975, 7, 14},
    {278996, 8, 18},
    {279022, 8, 20},
    {279050, 8, 24},
    {279082, 8, 27},
    {279117, 6, 18},
    {279141, 7, 14},
    {279162, 8, 17},
    {279187, 8, 18},
    {279213, 8, 18},
    {279239, 8, 18},
    {279265, 8, 19},
    {279292, 8, 18},
    {279318, 8, 17},
    {279343, 7, 23},
    {279373, 8, 20},
    {279401, 8, 26},
    {279435, 8, 26},
    {279469, 8, 21},
    {279498, 7, 19},
    {279524, 8, 15},
    {279547, 8, 21},
    {279576, 8, 24},
    {279608, 7, 15},
    {279630, 8, 21},
    {279659, 8, 22},
    {279689, 9, 16},
    {279714, 9, 19},
    {279742, 7, 14},
    {279763, 8, 18},
    {279789, 8, 16},
    {279813, 8, 17},
    {279838, 8, 19},
    {279865, 8, 20},
    {279893, 8, 17},
    {279918, 8, 19},
    {279945, 8, 19},
    {279972, 8, 22},
    {280002, 7, 22},
    {280031, 8, 15},
    {280054, 8, 23},
    {280085, 8, 25},
    {280118, 8, 22},
    {280148, 8, 22},
    {280178, 9, 17},
    {280204, 8, 22},
    {280234, 9, 21},
    {280264, 8, 24},
    {280296, 8, 21},
    {280325, 8, 14},
    {280347, 7, 17},
    {280371, 9, 18},
    {280398, 7, 17},
    {280422, 7, 17},
    {280446, 8, 20},
    {280474, 9, 25},
    {280508, 8, 19},
    {280535, 8, 15},
    {280558, 8, 20},
    {280586, 7, 22},
    {280615, 9, 21},
    {280645, 6, 12},
    {280663, 7, 17},
    {280687, 8, 22},
    {280717, 9, 20},
    {280746, 8, 20},
    {280774, 9, 23},
    {280806, 7, 21},
    {280834, 9, 19},
    {280862, 7, 20},
    {280889, 7, 24},
    {280920, 8, 23},
    {280951, 8, 14},
    {280973, 8, 18},
    {280999, 8, 21},
    {281028, 8, 19},
    {281055, 7, 23},
    {281085, 8, 22},
    {281115, 8, 16},
    {281139, 8, 20},
    {281167, 8, 22},
    {281197, 8, 17},
    {281222, 7, 24},
    {281253, 8, 24},
    {281285, 8, 19},
    {281312, 9, 27},
    {281348, 8, 25},
    {281381, 8, 16},
    {281405, 8, 15},
    {281428, 8, 21},
    {281457, 8, 22},
    {281487, 8, 23},
    {281518, 8, 18},
    {281544, 7, 19},
    {281570, 8, 15},
    {281593, 8, 15},
    {281616, 9, 15},
    {281640, 8, 24},
    {281672, 8, 14},
    {281694, 7, 17},
    {281718, 7, 18},
    {281743, 9, 23},
    {281775, 7, 19},
    {281801, 8, 20},
    {281829, 8, 25},
    {281862, 8, 24},
    {281894, 8, 22},
    {281924, 8, 21},
    {281953, 8, 23},
    {281984, 9, 25},
    {282018, 8, 22},
    {282048, 8, 20},
    {282076, 8, 20},
    {282104, 6, 16},
    {282126, 7, 16},
    {282149, 8, 19},
    {282176, 8, 19},
    {282203, 7, 21},
    {282231, 7, 24},
    {282262, 8, 18},
    {282288, 7, 15},
    {282310, 7, 17},
    {282334, 8, 22},
    {282364, 7, 20},
    {282391, 8, 23},
    {282422, 8, 23},
    {282453, 7, 21},
    {282481, 8, 19},
    {282508, 8, 20},
    {282536, 8, 14},
    {282558, 8, 17},
    {282583, 8, 14},
    {282605, 8, 23},
    {282636, 8, 20},
    {282664, 8, 18},
    {282690, 8, 17},
    {282715, 8, 24},
    {282747, 7, 20},
    {282774, 8, 16},
    {282798, 8, 16},
    {282822, 8, 14},
    {282844, 8, 15},
    {282867, 8, 21},
    {282896, 8, 22},
    {282926, 8, 22},
    {282956, 8, 14},
    {282978, 8, 20},
    {283006, 8, 25},
    {283039, 7, 18},
    {283064, 8, 24},
    {283096, 8, 19},
    {283123, 8, 18},
    {283149, 8, 16},
    {283173, 8, 19},
    {283200, 8, 18},
    {283226, 8, 17},
    {283251, 8, 14},
    {283273, 8, 21},
    {283302, 8, 24},
    {283334, 7, 13},
    {283354, 8, 18},
    {283380, 8, 14},
    {283402, 8, 21},
    {283431, 9, 20},
    {283460, 7, 19},
    {283486, 8, 23},
    {283517, 9, 16},
    {283542, 8, 22},
    {283572, 8, 22},
    {283602, 7, 16},
    {283625, 9, 23},
    {283657, 8, 23},
    {283688, 7, 19},
    {283714, 8, 20},
    {283742, 8, 22},
    {283772, 8, 20},
    {283800, 8, 17},
    {283825, 8, 17},
    {283850, 7, 20},
    {283877, 8, 18},
    {283903, 8, 21},
    {283932, 8, 18},
    {283958, 8, 21},
    {283987, 8, 16},
    {284011, 7, 18},
    {284036, 8, 17},
    {284061, 8, 19},
    {284088, 8, 20},
    {284116, 8, 19},
    {284143, 8, 15},
    {284166, 8, 14},
    {284188, 8, 26},
    {284222, 8, 23},
    {284253, 8, 21},
    {284282, 7, 23},
    {284312, 8, 15},
    {284335, 8, 16},
    {284359, 8, 15},
    {284382, 8, 21},
    {284411, 8, 21},
    {284440, 8, 23},
    {284471, 9, 20},
    {284500, 7, 19},
    {284526, 9, 26},
    {284561, 7, 15},
    {284583, 7, 14},
    {284604, 9, 14},
    {284627, 9, 18},
    {284654, 9, 26},
    {284689, 8, 24},
    {284721, 8, 15},
    {284744, 8, 16},
    {284768, 7, 19},
    {284794, 8, 20},
    {284822, 8, 15},
    {284845, 8, 22},
    {284875, 8, 14},
    {284897, 8, 17},
    {284922, 6, 15},
    {284943, 7, 18},
    {284968, 8, 15},
    {284991, 9, 25},
    {285025, 9, 22},
    {285056, 9, 18},
    {285083, 9, 18},
    {285110, 8, 15},
    {285133, 8, 15},
    {285156, 8, 24},
    {285188, 8, 24},
    {285220, 7, 12},
    {285239, 9, 21},
    {285269, 9, 16},
    {285294, 7, 17},
    {285318, 8, 15},
    {285341, 7, 16},
    {285364, 8, 21},
    {285393, 8, 21},
    {285422, 8, 21},
    {285451, 7, 21},
    {285479, 8, 20},
    {285507, 8, 16},
    {285531, 8, 17},
    {285556, 8, 20},
    {285584, 8, 17},
    {285609, 8, 21},
    {285638, 8, 23},
    {285669, 8, 14},
    {285691, 8, 23},
    {285722, 8, 24},
    {285754, 7, 20},
    {285781, 8, 25},
    {285814, 8, 22},
    {285844, 9, 25},
    {285878, 7, 15},
    {285900, 9, 20},
    {285929, 9, 26},
    {285964, 8, 22},
    {285994, 8, 18},
    {286020, 8, 21},
    {286049, 7, 14},
    {286070, 8, 22},
    {286100, 8, 16},
    {286124, 8, 22},
    {286154, 8, 15},
    {286177, 8, 25},
    {286210, 7, 18},
    {286235, 8, 17},
    {286260, 8, 17},
    {286285, 8, 19},
    {286312, 8, 15},
    {286335, 7, 23},
    {286365, 8, 17},
    {286390, 8, 22},
    {286420, 6, 15},
    {286441, 7, 19},
    {286467, 8, 15},
    {286490, 7, 18},
    {286515, 8, 16},
    {286539, 7, 16},
    {286562, 7, 16},
    {286585, 8, 23},
    {286616, 8, 22},
    {286646, 7, 17},
    {286670, 8, 25},
    {286703, 8, 25},
    {286736, 8, 25},
    {286769, 8, 16},
    {286793, 7, 21},
    {286821, 8, 23},
    {286852, 8, 18},
    {286878, 8, 19},
    {286905, 7, 21},
    {286933, 8, 19},
    {286960, 7, 20},
    {286987, 8, 19},
    {287014, 7, 14},
    {287035, 8, 19},
    {287062, 8, 15},
    {287085, 8, 24},
    {287117, 8, 24},
    {287149, 8, 19},
    {287176, 7, 17},
    {287200, 8, 18},
    {287226, 8, 14},
    {287248, 8, 23},
    {287279, 5, 11},
    {287295, 6, 19},
    {287320, 7, 16},
    {287343, 8, 24},
    {287375, 8, 24},
    {287407, 8, 14},
    {287429, 8, 25},
    {287462, 8, 24},
    {287494, 8, 24},
    {287526, 8, 21},
    {287555, 8, 25},
    {287588, 8, 24},
    {287620, 8, 16},
    {287644, 7, 14},
    {287665, 8, 25},
    {287698, 8, 26},
    {287732, 8, 14},
    {287754, 8, 19},
    {287781, 8, 20},
    {287809, 7, 14},
    {287830, 8, 22},
    {287860, 8, 22},
    {287890, 8, 15},
    {287913, 8, 19},
    {287940, 8, 22},
    {287970, 8, 19},
    {287997, 8, 20},
    {288025, 8, 20},
    {288053, 8, 21},
    {288082, 7, 18},
    {288107, 8, 14},
    {288129, 7, 17},
    {288153, 8, 25},
    {288186, 8, 19},
    {288213, 8, 22},
    {288243, 8, 18},
    {288269, 8, 17},
    {288294, 8, 20},
    {288322, 7, 20},
    {288349, 8, 15},
    {288372, 8, 20},
    {288400, 8, 22},
    {288430, 8, 19},
    {288457, 8, 15},
    {288480, 8, 22},
    {288510, 8, 22},
    {288540, 8, 21},
    {288569, 8, 14},
    {288591, 7, 17},
    {288615, 8, 14},
    {288637, 8, 15},
    {288660, 8, 22},
    {288690, 8, 15},
    {288713, 8, 15},
    {288736, 8, 22},
    {288766, 8, 19},
    {288793, 8, 25},
    {288826, 7, 13},
    {288846, 8, 16},
    {288870, 8, 22},
    {288900, 8, 16},
    {288924, 8, 17},
    {288949, 8, 20},
    {288977, 8, 22},
    {289007, 8, 21},
    {289036, 7, 15},
    {289058, 8, 19},
    {289085, 8, 18},
    {289111, 8, 14},
    {289133, 8, 14},
    {289155, 8, 15},
    {289178, 8, 25},
    {289211, 7, 15},
    {289233, 8, 17},
    {289258, 8, 22},
    {289288, 8, 18},
    {289314, 8, 25},
    {289347, 7, 13},
    {289367, 8, 18},
    {289393, 8, 23},
    {289424, 8, 24},
    {289456, 8, 22},
    {289486, 8, 20},
    {289514, 7, 16},
    {289537, 8, 22},
    {289567, 8, 20},
    {289595, 8, 23},
    {289626, 7, 14},
    {289647, 8, 24},
    {289679, 7, 13},
    {289699, 8, 17},
    {289724, 8, 22},
    {289754, 8, 15},
    {289777, 7, 16},
    {289800, 8, 26},
    {289834, 7, 17},
    {289858, 8, 15},
    {289881, 8, 19},
    {289908, 8, 24},
    {289940, 8, 17},
    {289965, 8, 23},
    {289996, 7, 18},
    {290021, 8, 19},
    {290048, 8, 20},
    {290076, 8, 17},
    {290101, 8, 18},
    {290127, 8, 17},
    {290152, 7, 14},
    {290173, 7, 15},
    {290195, 7, 15},
    {290217, 8, 14},
    {290239, 8, 16},
    {290263, 8, 16},
    {290287, 8, 16},
    {290311, 6, 17},
    {290334, 7, 16},
    {290357, 8, 25},
    {290390, 8, 26},
    {290424, 8, 26},
    {290458, 8, 26},
    {290492, 7, 15},
    {290514, 7, 13},
    {290534, 8, 20},
    {290562, 8, 21},
    {290591, 8, 20},
    {290619, 8, 20},
    {290647, 8, 16},
    {290671, 7, 17},
    {290695, 8, 16},
    {290719, 8, 25},
    {290752, 8, 19},
    {290779, 8, 25},
    {290812, 7, 13},
    {290832, 8, 25},
    {290865, 8, 25},
    {290898, 8, 22},
    {290928, 8, 17},
    {290953, 8, 20},
    {290981, 7, 15},
    {291003, 8, 21},
    {291032, 8, 17},
    {291057, 8, 20},
    {291085, 7, 15},
    {291107, 8, 23},
    {291138, 8, 23},
    {291169, 7, 13},
    {291189, 8, 26},
    {291223, 8, 23},
    {291254, 8, 13},
    {291275, 7, 16},
    {291298, 8, 24},
    {291330, 7, 18},
    {291355, 8, 19},
    {291382, 8, 19},
    {291409, 6, 12},
    {291427, 7, 17},
    {291451, 8, 18},
    {291477, 8, 18},
    {291503, 8, 19},
    {291530, 8, 21},
    {291559, 8, 21},
    {291588, 8, 20},
    {291616, 8, 21},
    {291645, 8, 18},
    {291671, 8, 19},
    {291698, 8, 19},
    {291725, 7, 20},
    {291752, 8, 18},
    {291778, 8, 22},
    {291808, 8, 15},
    {291831, 8, 25},
    {291864, 8, 20},
    {291892, 8, 20},
    {291920, 7, 17},
    {291944, 7, 17},
    {291968, 7, 18},
    {291993, 8, 19},
    {292020, 8, 20},
    {292048, 8, 25},
    {292081, 7, 14},
    {292102, 8, 24},
    {292134, 8, 14},
    {292156, 8, 18},
    {292182, 8, 15},
    {292205, 8, 24},
    {292237, 8, 16},
    {292261, 8, 20},
    {292289, 8, 17},
    {292314, 8, 19},
    {292341, 8, 21},
    {292370, 7, 20},
    {292397, 8, 22},
    {292427, 8, 24},
    {292459, 8, 21},
    {292488, 8, 25},
    {292521, 8, 16},
    {292545, 7, 14},
    {292566, 7, 16},
    {292589, 7, 21},
    {292617, 8, 23},
    {292648, 8, 25},
    {292681, 8, 24},
    {292713, 6, 15},
    {292734, 7, 14},
    {292755, 8, 18},
    {292781, 8, 19},
    {292808, 8, 15},
    {292831, 8, 24},
    {292863, 8, 25},
    {292896, 8, 21},
    {292925, 8, 24},
    {292957, 8, 25},
    {292990, 8, 23},
    {293021, 8, 25},
    {293054, 7, 21},
    {293082, 8, 25},
    {293115, 8, 17},
    {293140, 8, 20},
    {293168, 8, 19},
    {293195, 8, 18},
    {293221, 8, 20},
    {293249, 8, 22},
    {293279, 8, 20},
    {293307, 8, 16},
    {293331, 8, 17},
    {293356, 7, 18},
    {293381, 8, 19},
    {293408, 8, 22},
    {293438, 8, 22},
    {293468, 8, 22},
    {293498, 8, 24},
    {293530, 8, 21},
    {293559, 8, 19},
    {293586, 8, 23},
    {293617, 8, 22},
    {293647, 8, 15},
    {293670, 7, 16},
    {293693, 8, 21},
    {293722, 8, 21},
    {293751, 8, 21},
    {293780, 8, 17},
    {293805, 8, 21},
    {293834, 8, 19},
    {293861, 8, 21},
    {293890, 8, 21},
    {293919, 7, 16},
    {293942, 8, 15},
    {293965, 7, 22},
    {293994, 8, 22},
    {294024, 8, 18},
    {294050, 8, 19},
    {294077, 8, 19},
    {294104, 8, 19},
    {294131, 7, 23},
    {294161, 8, 20},
    {294189, 8, 24},
    {294221, 8, 24},
    {294253, 8, 19},
    {294280, 8, 24},
    {294312, 7, 23},
    {294342, 8, 22},
    {294372, 7, 20},
    {294399, 7, 14},
    {294420, 6, 15},
    {294441, 7, 18},
    {294466, 8, 25},
    {294499, 8, 25},
    {294532, 8, 25},
    {294565, 8, 25},
    {294598, 8, 23},
    {294629, 8, 21},
    {294658, 8, 14},
    {294680, 7, 19},
    {294706, 7, 20},
    {294733, 7, 14},
    {294754, 7, 14},
    {294775, 8, 17},
    {294800, 7, 13},
    {294820, 8, 24},
    {294852, 8, 22},
    {294882, 8, 25},
    {294915, 8, 18},
    {294941, 7, 18},
    {294966, 8, 25},
    {294999, 8, 14},
    {295021, 8, 24},
    {295053, 7, 24},
    {295084, 8, 16},
    {295108, 7, 17},
    {295132, 8, 18},
    {295158, 8, 18},
    {295184, 8, 22},
    {295214, 8, 24},
    {295246, 8, 18},
    {295272, 8, 19},
    {295299, 7, 17},
    {295323, 8, 24},
    {295355, 8, 18},
    {295381, 8, 20},
    {295409, 6, 17},
    {295432, 7, 18},
    {295457, 8, 21},
    {295486, 8, 19},
    {295513, 8, 17},
    {295538, 8, 16},
    {295562, 8, 21},
    {295591, 8, 21},
    {295620, 7, 17},
    {295644, 7, 17},
    {295668, 8, 16},
    {295692, 8, 17},
    {295717, 8, 24},
    {295749, 7, 15},
    {295771, 8, 23},
    {295802, 8, 25},
    {295835, 8, 25},
    {295868, 8, 16},
    {295892, 8, 17},
    {295917, 7, 14},
    {295938, 7, 16},
    {295961, 7, 20},
    {295988, 7, 20},
    {296015, 8, 19},
    {296042, 8, 16},
    {296066, 8, 15},
    {296089, 8, 14},
    {296111, 8, 25},
    {296144, 8, 15},
    {296167, 8, 18},
    {296193, 8, 25},
    {296226, 8, 15},
    {296249, 8, 15},
    {296272, 7, 20},
    {296299, 8, 24},
    {296331, 8, 16},
    {296355, 8, 21},
    {296384, 8, 15},
    {296407, 8, 16},
    {296431, 8, 26},
    {296465, 8, 14},
    {296487, 8, 18},
    {296513, 7, 17},
    {296537, 7, 15},
    {296559, 7, 15},
    {296581, 8, 24},
    {296613, 8, 24},
    {296645, 8, 23},
    {296676, 8, 26},
    {296710, 8, 25},
    {296743, 8, 14},
    {296765, 8, 20},
    {296793, 7, 15},
    {296815, 8, 23},
    {296846, 8, 15},
    {296869, 8, 17},
    {296894, 8, 15},
    {296917, 8, 16},
    {296941, 8, 24},
    {296973, 8, 19},
    {297000, 7, 20},
    {297027, 8, 17},
    {297052, 7, 19},
    {297078, 8, 24},
    {297110, 8, 24},
    {297142, 8, 23},
    {297173, 8, 19},
    {297200, 8, 23},
    {297231, 8, 24},
    {297263, 8, 18},
    {297289, 8, 20},
    {297317, 7, 15},
    {297339, 8, 15},
    {297362, 8, 20},
    {297390, 8, 17},
    {297415, 7, 14},
    {297436, 8, 21},
    {297465, 8, 21},
    {297494, 8, 22},
    {297524, 8, 19},
    {297551, 7, 14},
    {297572, 8, 18},
    {297598, 8, 19},
    {297625, 8, 23},
    {297656, 7, 14},
    {297677, 8, 20},
    {297705, 8, 20},
    {297733, 8, 24},
    {297765, 8, 15},
    {297788, 8, 21},
    {297817, 8, 21},
    {297846, 8, 22},
    {297876, 7, 17},
    {297900, 8, 18},
    {297926, 8, 15},
    {297949, 6, 17},
    {297972, 7, 24},
    {298003, 7, 13},
    {298023, 8, 16},
    {298047, 8, 25},
    {298080, 7, 22},
    {298109, 7, 20},
    {298136, 7, 19},
    {298162, 8, 19},
    {298189, 7, 22},
    {298218, 8, 21},
    {298247, 7, 20},
    {298274, 7, 13},
    {298294, 7, 17},
    {298318, 7, 17},
    {298342, 8, 14},
    {298364, 8, 17},
    {298389, 8, 18},
    {298415, 8, 17},
    {298440, 8, 18},
    {298466, 8, 14},
    {298488, 8, 16},
    {298512, 8, 15},
    {298535, 7, 18},
    {298560, 8, 18},
    {298586, 8, 20},
    {298614, 8, 18},
    {298640, 8, 20},
    {298668, 8, 18},
    {298694, 7, 20},
    {298721, 7, 24},
    {298752, 7, 14},
    {298773, 7, 22},
    {298802, 7, 14},
    {298823, 8, 15},
    {298846, 8, 22},
    {298876, 8, 23},
    {298907, 7, 24},
    {298938, 7, 24},
    {298969, 8, 18},
    {298995, 8, 16},
    {299019, 8, 17},
    {299044, 8, 19},
    {299071, 8, 20},
    {299099, 8, 21},
    {299128, 7, 13},
    {299148, 8, 25},
    {299181, 8, 16},
    {299205, 8, 25},
    {299238, 8, 16},
    {299262, 7, 19},
    {299288, 8, 14},
    {299310, 8, 14},
    {299332, 8, 14},
    {299354, 8, 14},
    {299376, 8, 14},
    {299398, 8, 14},
    {299420, 8, 14},
    {299442, 8, 14},
    {299464, 8, 14},
    {299486, 8, 14},
    {299508, 7, 21},
    {299536, 8, 14},
    {299558, 8, 14},
    {299580, 8, 14},
    {299602, 8, 14},
    {299624, 8, 14},
    {299646, 8, 14},
    {299668, 8, 14},
    {299690, 8, 14},
    {299712, 8, 14},
    {299734, 8, 14},
    {299756, 7, 21},
    {299784, 8, 14},
    {299806, 8, 14},
    {299828, 8, 14},
    {299850, 8, 14},
    {299872, 8, 14},
    {299894, 8, 14},
    {299916, 8, 14},
    {299938, 8, 14},
    {299960, 8, 14},
    {299982, 8, 14},
    {300004, 7, 14},
    {300025, 8, 14},
    {300047, 8, 14},
    {300069, 8, 14},
    {300091, 8, 14},
    {300113, 8, 14},
    {300135, 8, 14},
    {300157, 8, 14},
    {300179, 8, 14},
    {300201, 8, 14},
    {300223, 8, 14},
    {300245, 7, 16},
    {300268, 8, 14},
    {300290, 8, 14},
    {300312, 8, 14},
    {300334, 8, 14},
    {300356, 8, 14},
    {300378, 8, 14},
    {300400, 8, 14},
    {300422, 8, 14},
    {300444, 8, 14},
    {300466, 8, 14},
    {300488, 7, 19},
    {300514, 8, 14},
    {300536, 8, 14},
    {300558, 8, 14},
    {300580, 8, 14},
    {300602, 8, 14},
    {300624, 8, 14},
    {300646, 8, 14},
    {300668, 8, 14},
    {300690, 8, 14},
    {300712, 8, 14},
    {300734, 7, 13},
    {300754, 8, 14},
    {300776, 8, 14},
    {300798, 8, 14},
    {300820, 8, 14},
    {300842, 8, 22},
    {300872, 8, 21},
    {300901, 8, 17},
    {300926, 8, 15},
    {300949, 7, 13},
    {300969, 8, 22},
    {300999, 8, 16},
    {301023, 8, 24},
    {301055, 8, 22},
    {301085, 8, 14},
    {301107, 7, 18},
    {301132, 8, 14},
    {301154, 8, 17},
    {301179, 8, 17},
    {301204, 8, 22},
    {301234, 8, 21},
    {301263, 8, 15},
    {301286, 8, 15},
    {301309, 8, 24},
    {301341, 7, 19},
    {301367, 7, 20},
    {301394, 8, 24},
    {301426, 8, 25},
    {301459, 8, 25},
    {301492, 8, 15},
    {301515, 8, 15},
    {301538, 8, 22},
    {301568, 8, 20},
    {301596, 8, 22},
    {301626, 8, 26},
    {301660, 8, 23},
    {301691, 7, 18},
    {301716, 8, 17},
    {301741, 8, 14},
    {301763, 8, 17},
    {301788, 8, 15},
    {301811, 7, 18},
    {301836, 8, 23},
    {301867, 8, 25},
    {301900, 8, 15},
    {301923, 7, 17},
    {301947, 8, 18},
    {301973, 7, 16},
    {301996, 8, 22},
    {302026, 8, 20},
    {302054, 8, 22},
    {302084, 8, 23},
    {302115, 8, 22},
    {302145, 8, 22},
    {302175, 8, 22},
    {302205, 8, 21},
    {302234, 8, 21},
    {302263, 8, 18},
    {302289, 7, 21},
    {302317, 7, 20},
    {302344, 8, 20},
    {302372, 8, 21},
    {302401, 8, 22},
    {302431, 8, 18},
    {302457, 7, 19},
    {302483, 7, 18},
    {302508, 7, 20},
    {302535, 6, 13},
    {302554, 7, 24},
    {302585, 8, 15},
    {302608, 8, 22},
    {302638, 8, 16},
    {302662, 7, 17},
    {302686, 7, 22},
    {302715, 8, 18},
    {302741, 7, 18},
    {302766, 7, 21},
    {302794, 8, 23},
    {302825, 8, 23},
    {302856, 8, 23},
    {302887, 8, 23},
    {302918, 7, 17},
    {302942, 8, 22},
    {302972, 8, 18},
    {302998, 8, 15},
    {303021, 7, 14},
    {303042, 8, 15},
    {303065, 8, 19},
    {303092, 7, 23},
    {303122, 7, 14},
    {303143, 7, 19},
    {303169, 6, 16},
    {303191, 7, 13},
    {303211, 8, 18},
    {303237, 8, 23},
    {303268, 8, 15},
    {303291, 7, 13},
    {303311, 8, 20},
    {303339, 8, 19},
    {303366, 8, 19},
    {303393, 7, 14},
    {303414, 8, 17},
    {303439, 8, 22},
    {303469, 8, 22},
    {303499, 8, 22},
    {303529, 7, 18},
    {303554, 7, 15},
    {303576, 8, 16},
    {303600, 8, 23},
    {303631, 8, 23},
    {303662, 7, 18},
    {303687, 8, 15},
    {303710, 8, 15},
    {303733, 7, 15},
    {303755, 8, 22},
    {303785, 8, 14},
    {303807, 7, 19},
    {303833, 8, 22},
    {303863, 7, 18},
    {303888, 8, 23},
    {303919, 8, 25},
    {303952, 7, 14},
    {303973, 8, 22},
    {304003, 6, 14},
    {304023, 7, 21},
    {304051, 7, 16},
    {304074, 8, 24},
    {304106, 8, 21},
    {304135, 7, 20},
    {304162, 8, 23},
    {304193, 8, 18},
    {304219, 7, 16},
    {304242, 7, 13},
    {304262, 8, 23},
    {304293, 8, 22},
    {304323, 8, 20},
    {304351, 8, 22},
    {304381, 7, 14},
    {304402, 8, 25},
    {304435, 8, 25},
    {304468, 7, 13},
    {304488, 8, 26},
    {304522, 7, 23},
    {304552, 8, 21},
    {304581, 7, 13},
    {304601, 8, 22},
    {304631, 8, 22},
    {304661, 8, 21},
    {304690, 8, 21},
    {304719, 8, 21},
    {304748, 8, 22},
    {304778, 8, 23},
    {304809, 8, 26},
    {304843, 8, 21},
    {304872, 8, 23},
    {304903, 7, 20},
    {304930, 6, 18},
    {304954, 7, 14},
    {304975, 8, 15},
    {304998, 8, 21},
    {305027, 8, 21},
    {305056, 8, 21},
    {305085, 8, 20},
    {305113, 8, 19},
    {305140, 8, 20},
    {305168, 8, 19},
    {305195, 8, 24},
    {305227, 7, 18},
    {305252, 8, 20},
    {305280, 8, 19},
    {305307, 8, 21},
    {305336, 8, 21},
    {305365, 7, 20},
    {305392, 7, 17},
    {305416, 7, 14},
    {305437, 8, 22},
    {305467, 8, 19},
    {305494, 8, 19},
    {305521, 8, 19},
    {305548, 8, 19},
    {305575, 7, 14},
    {305596, 8, 23},
    {305627, 8, 14},
    {305649, 8, 17},
    {305674, 7, 14},
    {305695, 8, 20},
    {305723, 8, 24},
    {305755, 7, 13},
    {305775, 8, 20},
    {305803, 7, 17},
    {305827, 8, 24},
    {305859, 8, 22},
    {305889, 8, 22},
    {305919, 8, 24},
    {305951, 6, 16},
    {305973, 7, 24},
    {306004, 7, 13},
    {306024, 8, 18},
    {306050, 8, 22},
    {306080, 7, 14},
    {306101, 8, 20},
    {306129, 8, 15},
    {306152, 8, 16},
    {306176, 8, 18},
    {306202, 8, 23},
    {306233, 8, 17},
    {306258, 8, 19},
    {306285, 8, 21},
    {306314, 7, 19},
    {306340, 8, 26},
    {306374, 8, 18},
    {306400, 8, 19},
    {306427, 8, 24},
    {306459, 7, 25},
    {306491, 7, 16},
    {306514, 8, 19},
    {306541, 8, 22},
    {306571, 7, 14},
    {306592, 7, 18},
    {306617, 8, 24},
    {306649, 8, 21},
    {306678, 8, 24},
    {306710, 8, 22},
    {306740, 8, 20},
    {306768, 8, 16},
    {306792, 7, 16},
    {306815, 8, 14},
    {306837, 7, 20},
    {306864, 8, 16},
    {306888, 8, 21},
    {306917, 6, 15},
    {306938, 7, 20},
    {306965, 8, 24},
    {306997, 8, 23},
    {307028, 8, 23},
    {307059, 7, 20},
    {307086, 8, 21},
    {307115, 8, 25},
    {307148, 7, 18},
    {307173, 7, 17},
    {307197, 7, 14},
    {307218, 7, 14},
    {307239, 7, 18},
    {307264, 8, 25},
    {307297, 8, 24},
    {307329, 8, 25},
    {307362, 7, 13},
    {307382, 8, 22},
    {307412, 8, 23},
    {307443, 7, 17},
    {307467, 8, 18},
    {307493, 8, 21},
    {307522, 8, 18},
    {307548, 8, 20},
    {307576, 8, 19},
    {307603, 7, 13},
    {307623, 8, 15},
    {307646, 8, 14},
    {307668, 6, 15},
    {307689, 7, 22},
    {307718, 8, 16},
    {307742, 7, 22},
    {307771, 7, 13},
    {307791, 7, 20},
    {307818, 8, 19},
    {307845, 7, 24},
    {307876, 8, 24},
    {307908, 8, 21},
    {307937, 7, 24},
    {307968, 8, 22},
    {307998, 7, 20},
    {308025, 8, 22},
    {308055, 7, 22},
    {308084, 7, 20},
    {308111, 8, 15},
    {308134, 7, 14},
    {308155, 6, 13},
    {308174, 7, 14},
    {308195, 7, 24},
    {308226, 7, 23},
    {308256, 8, 21},
    {308285, 7, 18},
    {308310, 8, 19},
    {308337, 8, 17},
    {308362, 7, 20},
    {308389, 8, 20},
    {308417, 7, 22},
    {308446, 8, 15},
    {308469, 7, 15},
    {308491, 8, 17},
    {308516, 8, 17},
    {308541, 8, 19},
    {308568, 8, 19},
    {308595, 8, 19},
    {308622, 8, 18},
    {308648, 8, 18},
    {308674, 7, 17},
    {308698, 7, 14},
    {308719, 8, 20},
    {308747, 7, 23},
    {308777, 8, 22},
    {308807, 8, 23},
    {308838, 8, 25},
    {308871, 5, 12},
    {308888, 6, 15},
    {308909, 7, 13},
    {308929, 8, 26},
    {308963, 8, 24},
    {308995, 8, 24},
    {309027, 8, 24},
    {309059, 8, 24},
    {309091, 8, 22},
    {309121, 8, 22},
    {309151, 8, 19},
    {309178, 8, 22},
    {309208, 8, 22},
    {309238, 7, 13},
    {309258, 8, 22},
    {309288, 8, 21},
    {309317, 8, 23},
    {309348, 8, 25},
    {309381, 8, 25},
    {309414, 8, 26},
    {309448, 8, 14},
    {309470, 8, 16},
    {309494, 8, 22},
    {309524, 7, 19},
    {309550, 8, 18},
    {309576, 8, 23},
    {309607, 8, 15},
    {309630, 8, 18},
    {309656, 8, 16},
    {309680, 8, 18},
    {309706, 8, 19},
    {309733, 7, 15},
    {309755, 8, 21},
    {309784, 7, 16},
    {309807, 7, 14},
    {309828, 7, 21},
    {309856, 8, 15},
    {309879, 8, 15},
    {309902, 8, 23},
    {309933, 8, 20},
    {309961, 8, 25},
    {309994, 7, 22},
    {310023, 8, 19},
    {310050, 8, 20},
    {310078, 6, 17},
    {310101, 7, 21},
    {310129, 8, 23},
    {310160, 8, 15},
    {310183, 8, 19},
    {310210, 7, 19},
    {310236, 7, 15},
    {310258, 8, 21},
    {310287, 8, 15},
    {310310, 8, 18},
    {310336, 8, 18},
    {310362, 7, 18},
    {310387, 7, 19},
    {310413, 7, 18},
    {310438, 7, 14},
    {310459, 8, 21},
    {310488, 8, 24},
    {310520, 8, 23},
    {310551, 8, 14},
    {310573, 8, 21},
    {310602, 8, 23},
    {310633, 8, 19},
    {310660, 8, 15},
    {310683, 8, 25},
    {310716, 8, 18},
    {310742, 8, 21},
    {310771, 6, 17},
    {310794, 8, 16},
    {310818, 8, 15},
    {310841, 8, 15},
    {310864, 8, 26},
    {310898, 8, 24},
    {310930, 8, 15},
    {310953, 8, 23},
    {310984, 8, 18},
    {311010, 8, 20},
    {311038, 8, 18},
    {311064, 8, 18},
    {311090, 8, 20},
    {311118, 8, 22},
    {311148, 8, 17},
    {311173, 8, 26},
    {311207, 8, 26},
    {311241, 8, 21},
    {311270, 7, 20},
    {311297, 6, 17},
    {311320, 7, 20},
    {311347, 7, 20},
    {311374, 8, 21},
    {311403, 8, 22},
    {311433, 8, 25},
    {311466, 8, 19},
    {311493, 8, 14},
    {311515, 8, 19},
    {311542, 8, 17},
    {311567, 6, 17},
    {311590, 8, 25},
    {311623, 8, 21},
    {311652, 8, 21},
    {311681, 7, 15},
    {311703, 8, 22},
    {311733, 8, 20},
    {311761, 7, 16},
    {311784, 8, 21},
    {311813, 8, 20},
    {311841, 8, 17},
    {311866, 8, 19},
    {311893, 8, 19},
    {311920, 8, 19},
    {311947, 8, 16},
    {311971, 8, 14},
    {311993, 8, 18},
    {312019, 7, 16},
    {312042, 8, 25},
    {312075, 7, 21},
    {312103, 8, 15},
    {312126, 7, 16},
    {312149, 7, 22},
    {312178, 8, 21},
    {312207, 7, 21},
    {312235, 8, 21},
    {312264, 8, 16},
    {312288, 7, 14},
    {312309, 8, 17},
    {312334, 8, 19},
    {312361, 7, 13},
    {312381, 7, 13},
    {312401, 7, 14},
    {312422, 8, 19},
    {312449, 8, 15},
    {312472, 8, 17},
    {312497, 8, 17},
    {312522, 8, 14},
    {312544, 8, 15},
    {312567, 8, 15},
    {312590, 8, 17},
    {312615, 8, 25},
    {312648, 8, 15},
    {312671, 8, 20},
    {312699, 8, 24},
    {312731, 8, 25},
    {312764, 7, 16},
    {312787, 8, 17},
    {312812, 7, 13},
    {312832, 6, 13},
    {312851, 7, 12},
    {312870, 8, 21},
    {312899, 7, 13},
    {312919, 7, 16},
    {312942, 8, 15},
    {312965, 8, 20},
    {312993, 8, 19},
    {313020, 8, 15},
    {313043, 7, 19},
    {313069, 8, 18},
    {313095, 7, 16},
    {313118, 8, 18},
    {313144, 7, 17},
    {313168, 8, 15},
    {313191, 7, 19},
    {313217, 8, 21},
    {313246, 8, 20},
    {313274, 8, 21},
    {313303, 8, 25},
    {313336, 8, 16},
    {313360, 8, 19},
    {313387, 7, 13},
    {313407, 8, 15},
    {313430, 7, 17},
    {313454, 8, 19},
    {313481, 8, 17},
    {313506, 7, 14},
    {313527, 7, 20},
    {313554, 8, 25},
    {313587, 8, 26},
    {313621, 8, 19},
    {313648, 8, 25},
    {313681, 8, 23},
    {313712, 8, 15},
    {313735, 7, 16},
    {313758, 8, 15},
    {313781, 8, 18},
    {313807, 7, 21},
    {313835, 8, 21},
    {313864, 8, 17},
    {313889, 8, 21},
    {313918, 8, 15},
    {313941, 7, 24},
    {313972, 7, 16},
    {313995, 7, 24},
    {314026, 8, 14},
    {314048, 8, 20},
    {314076, 8, 16},
    {314100, 8, 20},
    {314128, 8, 16},
    {314152, 8, 19},
    {314179, 8, 26},
    {314213, 8, 23},
    {314244, 8, 16},
    {314268, 8, 20},
    {314296, 8, 19},
    {314323, 8, 18},
    {314349, 6, 15},
    {314370, 7, 14},
    {314391, 8, 14},
    {314413, 8, 21},
    {314442, 8, 17},
    {314467, 8, 21},
    {314496, 8, 19},
    {314523, 8, 19},
    {314550, 8, 19},
    {314577, 8, 14},
    {314599, 8, 18},
    {314625, 6, 15},
    {314646, 8, 17},
    {314671, 8, 18},
    {314697, 8, 18},
    {314723, 8, 19},
    {314750, 8, 20},
    {314778, 8, 17},
    {314803, 8, 17},
    {314828, 8, 22},
    {314858, 8, 20},
    {314886, 8, 25},
    {314919, 8, 22},
    {314949, 8, 21},
    {314978, 8, 25},
    {315011, 8, 17},
    {315036, 6, 13},
    {315055, 7, 21},
    {315083, 8, 16},
    {315107, 8, 22},
    {315137, 8, 25},
    {315170, 8, 19},
    {315197, 8, 14},
    {315219, 8, 19},
    {315246, 8, 19},
    {315273, 8, 19},
    {315300, 7, 16},
    {315323, 8, 25},
    {315356, 8, 15},
    {315379, 7, 16},
    {315402, 8, 26},
    {315436, 8, 25},
    {315469, 8, 20},
    {315497, 8, 19},
    {315524, 8, 22},
    {315554, 8, 22},
    {315584, 8, 26},
    {315618, 8, 17},
    {315643, 8, 20},
    {315671, 8, 25},
    {315704, 8, 17},
    {315729, 8, 25},
    {315762, 8, 20},
    {315790, 8, 20},
    {315818, 8, 20},
    {315846, 8, 20},
    {315874, 8, 20},
    {315902, 8, 20},
    {315930, 8, 20},
    {315958, 8, 20},
    {315986, 8, 15},
    {316009, 8, 19},
    {316036, 8, 19},
    {316063, 8, 24},
    {316095, 8, 17},
    {316120, 8, 17},
    {316145, 8, 16},
    {316169, 8, 24},
    {316201, 8, 21},
    {316230, 8, 14},
    {316252, 6, 17},
    {316275, 7, 17},
    {316299, 8, 24},
    {316331, 8, 21},
    {316360, 8, 25},
    {316393, 8, 21},
    {316422, 8, 18},
    {316448, 8, 22},
    {316478, 8, 23},
    {316509, 8, 25},
    {316542, 8, 22},
    {316572, 8, 22},
    {316602, 8, 22},
    {316632, 8, 18},
    {316658, 8, 15},
    {316681, 8, 19},
    {316708, 8, 17},
    {316733, 8, 22},
    {316763, 8, 21},
    {316792, 8, 16},
    {316816, 8, 23},
    {316847, 8, 15},
    {316870, 8, 15},
    {316893, 8, 19},
    {316920, 6, 13},
    {316939, 8, 19},
    {316966, 8, 19},
    {316993, 8, 16},
    {317017, 8, 23},
    {317048, 8, 21},
    {317077, 8, 17},
    {317102, 8, 21},
    {317131, 8, 24},
    {317163, 8, 21},
    {317192, 8, 17},
    {317217, 8, 24},
    {317249, 8, 25},
    {317282, 8, 25},
    {317315, 8, 22},
    {317345, 8, 17},
    {317370, 7, 21},
    {317398, 8, 24},
    {317430, 8, 23},
    {317461, 7, 22},
    {317490, 8, 15},
    {317513, 8, 15},
    {317536, 6, 19},
    {317561, 7, 21},
    {317589, 8, 14},
    {317611, 8, 18},
    {317637, 7, 22},
    {317666, 7, 25},
    {317698, 8, 23},
    {317729, 8, 14},
    {317751, 8, 24},
    {317783, 7, 25},
    {317815, 8, 22},
    {317845, 8, 22},
    {317875, 8, 25},
    {317908, 8, 24},
    {317940, 8, 23},
    {317971, 8, 24},
    {318003, 8, 22},
    {318033, 8, 21},
    {318062, 6, 12},
    {318080, 8, 14},
    {318102, 8, 18},
    {318128, 8, 17},
    {318153, 8, 17},
    {318178, 8, 18},
    {318204, 8, 22},
    {318234, 8, 18},
    {318260, 8, 22},
    {318290, 8, 23},
    {318321, 8, 22},
    {318351, 8, 20},
    {318379, 8, 15},
    {318402, 7, 24},
    {318433, 8, 14},
    {318455, 8, 15},
    {318478, 8, 20},
    {318506, 7, 14},
    {318527, 6, 19},
    {318552, 8, 15},
    {318575, 8, 18},
    {318601, 8, 24},
    {318633, 7, 18},
    {318658, 7, 14},
    {318679, 8, 19},
    {318706, 8, 18},
    {318732, 8, 21},
    {318761, 6, 16},
    {318783, 7, 15},
    {318805, 8, 18},
    {318831, 8, 25},
    {318864, 7, 20},
    {318891, 8, 21},
    {318920, 8, 22},
    {318950, 8, 22},
    {318980, 8, 22},
    {319010, 8, 22},
    {319040, 7, 20},
    {319067, 8, 26},
    {319101, 8, 24},
    {319133, 7, 15},
    {319155, 8, 18},
    {319181, 8, 15},
    {319204, 8, 23},
    {319235, 8, 20},
    {319263, 8, 25},
    {319296, 8, 15},
    {319319, 8, 15},
    {319342, 8, 18},
    {319368, 8, 18},
    {319394, 8, 17},
    {319419, 6, 17},
    {319442, 8, 22},
    {319472, 8, 15},
    {319495, 8, 15},
    {319518, 8, 15},
    {319541, 8, 15},
    {319564, 8, 15},
    {319587, 8, 15},
    {319610, 8, 15},
    {319633, 8, 15},
    {319656, 8, 15},
    {319679, 8, 15},
    {319702, 7, 24},
    {319733, 7, 24},
    {319764, 8, 19},
    {319791, 7, 23},
    {319821, 8, 20},
    {319849, 8, 22},
    {319879, 8, 20},
    {319907, 8, 20},
    {319935, 8, 20},
    {319963, 8, 20},
    {319991, 8, 20},
    {320019, 8, 20},
    {320047, 8, 20},
    {320075, 8, 20},
    {320103, 6, 18},
    {320127, 8, 19},
    {320154, 8, 19},
    {320181, 8, 23},
    {320212, 8, 22},
    {320242, 8, 19},
    {320269, 8, 20},
    {320297, 8, 24},
    {320329, 8, 23},
    {320360, 8, 21},
    {320389, 8, 23},
    {320420, 8, 20},
    {320448, 8, 21},
    {320477, 8, 15},
    {320500, 5, 15},
    {320520, 6, 14},
    {320540, 7, 24},
    {320571, 8, 21},
    {320600, 8, 24},
    {320632, 8, 18},
    {320658, 8, 21},
    {320687, 8, 17},
    {320712, 7, 20},
    {320739, 8, 17},
    {320764, 7, 23},
    {320794, 8, 18},
    {320820, 8, 26},
    {320854, 8, 19},
    {320881, 8, 16},
    {320905, 8, 16},
    {320929, 8, 16},
    {320953, 8, 16},
    {320977, 7, 24},
    {321008, 8, 21},
    {321037, 8, 16},
    {321061, 8, 21},
    {321090, 8, 17},
    {321115, 8, 22},
    {321145, 8, 22},
    {321175, 8, 18},
    {321201, 8, 18},
    {321227, 8, 22},
    {321257, 8, 16},
    {321281, 8, 25},
    {321314, 8, 26},
    {321348, 6, 16},
    {321370, 7, 14},
    {321391, 8, 25},
    {321424, 8, 21},
    {321453, 8, 20},
    {321481, 8, 20},
    {321509, 8, 19},
    {321536, 8, 17},
    {321561, 8, 25},
    {321594, 7, 21},
    {321622, 8, 22},
    {321652, 8, 15},
    {321675, 7, 19},
    {321701, 7, 19},
    {321727, 8, 15},
    {321750, 7, 19},
    {321776, 7, 19},
    {321802, 8, 17},
    {321827, 8, 17},
    {321852, 8, 17},
    {321877, 8, 17},
    {321902, 8, 17},
    {321927, 8, 23},
    {321958, 8, 22},
    {321988, 6, 12},
    {322006, 8, 18},
    {322032, 8, 22},
    {322062, 8, 20},
    {322090, 8, 24},
    {322122, 8, 20},
    {322150, 8, 19},
    {322177, 8, 22},
    {322207, 8, 21},
    {322236, 8, 23},
    {322267, 8, 26},
    {322301, 8, 18},
    {322327, 8, 20},
    {322355, 8, 25},
    {322388, 8, 22},
    {322418, 8, 20},
    {322446, 8, 16},
    {322470, 8, 15},
    {322493, 8, 19},
    {322520, 8, 24},
    {322552, 8, 14},
    {322574, 8, 23},
    {322605, 8, 18},
    {322631, 8, 22},
    {322661, 8, 15},
    {322684, 8, 21},
    {322713, 8, 21},
    {322742, 8, 22},
    {322772, 8, 15},
    {322795, 8, 21},
    {322824, 8, 20},
    {322852, 8, 18},
    {322878, 8, 24},
    {322910, 8, 19},
    {322937, 8, 24},
    {322969, 8, 25},
    {323002, 6, 12},
    {323020, 8, 16},
    {323044, 8, 20},
    {323072, 8, 18},
    {323098, 8, 19},
    {323125, 8, 19},
    {323152, 8, 25},
    {323185, 8, 19},
    {323212, 8, 15},
    {323235, 8, 19},
    {323262, 8, 19},
    {323289, 6, 16},
    {323311, 8, 24},
    {323343, 8, 24},
    {323375, 8, 25},
    {323408, 8, 14},
    {323430, 8, 25},
    {323463, 8, 26},
    {323497, 8, 23},
    {323528, 6, 15},
    {323549, 8, 20},
    {323577, 8, 18},
    {323603, 8, 19},
    {323630, 8, 18},
    {323656, 8, 22},
    {323686, 8, 20},
    {323714, 8, 15},
    {323737, 8, 17},
    {323762, 8, 14},
    {323784, 8, 23},
    {323815, 8, 19},
    {323842, 8, 15},
    {323865, 8, 16},
    {323889, 6, 14},
    {323909, 8, 25},
    {323942, 8, 24},
    {323974, 8, 17},
    {323999, 8, 22},
    {324029, 8, 18},
    {324055, 8, 18},
    {324081, 8, 16},
    {324105, 8, 21},
    {324134, 8, 24},
    {324166, 8, 15},
    {324189, 6, 18},
    {324213, 8, 21},
    {324242, 8, 24},
    {324274, 8, 21},
    {324303, 8, 17},
    {324328, 8, 24},
    {324360, 6, 16},
    {324382, 8, 17},
    {324407, 8, 17},
    {324432, 8, 18},
    {324458, 8, 16},
    {324482, 8, 22},
    {324512, 8, 25},
    {324545, 8, 19},
    {324572, 7, 19},
    {324598, 8, 20},
    {324626, 8, 25},
    {324659, 6, 17},
    {324682, 7, 14},
    {324703, 8, 14},
    {324725, 8, 15},
    {324748, 8, 25},
    {324781, 8, 21},
    {324810, 7, 13},
    {324830, 8, 25},
    {324863, 7, 17},
    {324887, 7, 15},
    {324909, 7, 15},
    {324931, 8, 19},
    {324958, 8, 19},
    {324985, 8, 19},
    {325012, 8, 15},
    {325035, 8, 22},
    {325065, 8, 18},
    {325091, 7, 16},
    {325114, 8, 16},
    {325138, 7, 16},
    {325161, 7, 16},
    {325184, 8, 25},
    {325217, 7, 19},
    {325243, 8, 22},
    {325273, 8, 18},
    {325299, 8, 19},
    {325326, 8, 19},
    {325353, 8, 19},
    {325380, 8, 19},
    {325407, 8, 19},
    {325434, 8, 19},
    {325461, 8, 21},
    {325490, 8, 19},
};

}  // namespace

constinit const TextTable ServiceNames{kServiceNamesText, kServiceNamesRows};

}  // namespace ostrel::decoder::enums::iana
