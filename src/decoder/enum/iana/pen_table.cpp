// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kPenText[] =
    "ianaIANA"  // 0
    "nxnetworksNxNetworks"  // 1
    "ibmIBM"  // 2
    "carnegieCarnegie Mellon"  // 3
    "unixUnix"  // 4
    "accACC"  // 5
    "twgTWG"  // 6
    "caymanCAYMAN"  // 7
    "ciscoCisco"  // 9
    "nscNSC"  // 10
    "hpHewlett-Packard"  // 11
    "epilogueEpilogue"  // 12
    "xylogicsXylogics"  // 15
    "timeplexTimeplex"  // 16
    "wellfleetWellfleet"  // 18
    "fibronicsFibronics"  // 22
    "novellNovell"  // 23
    "spiderSpider Systems"  // 24
    "hughesHughes LAN Systems"  // 26
    "interlanInterlan"  // 28
    "vitalinkVitalink Communications"  // 29
    "mrvMRV Communications, In-Reach Product Division"  // 33
    "crayCray"  // 34
    "nortelNortel Networks"  // 35
    "decDEC"  // 36
    "networkresearchNetwork Research"  // 38
    "sunSun Microsystems"  // 42
    "3com3Com"  // 43
    "cmcCMC"  // 44
    "synopticsSynOptics"  // 45
    "cheyenneCheyenne Software"  // 46
    "chippcomChippcom"  // 49
    "opticalOptical Data Systems"  // 50
    "enterasysEnterasys Networks"  // 52
    "desktalkDeskTalk Systems"  // 54
    "castleCastle Rock Computing"  // 56
    "netedgeNetEdge"  // 62
    "appleApple Computer"  // 63
    "gandalfGandalf"  // 64
    "davidDavid Systems"  // 66
    "retixRetix"  // 72
    "boeingBoeing"  // 73
    "attAT&T"  // 74
    "ungermannbassUngermann-Bass"  // 75
    "lanLAN Manager"  // 77
    "logmatrixLogMatrix (OpenService)"  // 78
    "fujitsuFujitsu Services"  // 79
    "auspexAuspex Systems"  // 80
    "lannetLannet Company"  // 81
    "networkcomputingdevicesNetwork Computing Devices"  // 82
    "raycomRaycom Systems"  // 83
    "databilityDatability Software Systems"  // 85
    "networkapplicationtechnologyNetwork Application Technology"  // 86
    "rndRND"  // 89
    "websterWebster Computer"  // 92
    "nokiaNokia"  // 94
    "cernCERN"  // 96
    "sigmaSigma Network Systems"  // 97
    "emergingEmerging Technologies"  // 98
    "snmpSNMP Research"  // 99
    "microcomMicrocom"  // 102
    "emcEMC Data General Division"  // 106
    "bullBull Company"  // 107
    "emulexEmulex"  // 108
    "netscoutNetScout Systems (Network General)"  // 110
    "oracleOracle"  // 111
    "controlControl Data"  // 112
    "synerneticsSynernetics"  // 114
    "hitachiHitachi"  // 116
    "telebitTelebit"  // 117
    "necNEC"  // 119
    "fibermuxFibermux"  // 120
    "sonySony"  // 122
    "newbridgeNewbridge Networks"  // 123
    "racaldatacomRacal-Datacom"  // 124
    "tektronixTektronix"  // 128
    "banyanBanyan Systems"  // 130
    "olicomOlicom Enterprise Products"  // 133
    "onstreamOnStream Networks"  // 135
    "concurrentConcurrent Computer"  // 136
    "artelArtel"  // 139
    "independenceIndependence Technologies, Inc.(ITI)"  // 140
    "netscoutNetScout Systems (Frontier Software Development)"  // 141
    "caseCase Communications"  // 144
    "bellcoreBellcore"  // 148
    "concord Concord Communications"  // 149
    "develconDevelcon"  // 151
    "dupontDupont EOP"  // 159
    "legatoLegato Systems"  // 160
    "motorolaMotorola"  // 161
    "europeanEuropean Space Agency (ESA)"  // 162
    "radRad Data Communications"  // 164
    "tomTom"  // 165
    "shivaShiva"  // 166
    "fujikuraFujikura America"  // 167
    "tandemTandem Computers"  // 169
    "biccBICC"  // 170
    "dlinkD-Link Systems"  // 171
    "netlinkNetlink"  // 173
    "sumitomoSumitomo Electric Industries (SEI)"  // 175
    "sonusSonus Networks"  // 177
    "schneiderSchneider & Koch & Co, Datensysteme"  // 179
    "kentroxKentrox"  // 181
    "interphaseInterphase"  // 185
    "toshibaToshiba"  // 186
    "clearpointClearpoint Research"  // 187
    "ascomAscom"  // 188
    "fujitsuFujitsu America"  // 189
    "ncrNCR"  // 191
    "drmaternaDr. Materna"  // 192
    "ericssonEricsson"  // 193
    "kalpanaKalpana"  // 197
    "smcSMC"  // 202
    "crescendoCrescendo Communication"  // 203
    "alliedAllied Telesis"  // 207
    "crayCray Communications"  // 208
    "protoolsProtools"  // 209
    "nipponNIPPON TELEGRAPH AND TELEPHONE"  // 210
    "fujitsuFujitsu"  // 211
    "networkperipheralsNetwork Peripherals"  // 212
    "netronixNetronix"  // 213
    "networthNetWorth"  // 215
    "tandbergTandberg Data"  // 216
    "technicallyTechnically Elite Concepts"  // 217
    "unisysUnisys_"  // 223
    "lanopticsLANOPTICS LTD., Israel"  // 224
    "codimaCODIMA Technologies"  // 226
    "telematicsTelematics International"  // 230
    "fujitsuFujitsu Technology Solutions (Fujitsu Siemens Computers)"  // 231
    "compaqCompaq"  // 232
    "netmanageNetManage"  // 233
    "samsungSamsung Electronics"  // 236
    "lantronixLantronix"  // 244
    "furukawaFurukawa Electoric"  // 246
    "ndsatcomgesellschaftfrsatellitenkND SatCom - Gesellschaft für SatellitenkommunikationssystemembH"  // 247
    "richardRichard Hirschmann GmbH &"  // 248
    "netcommNetcomm"  // 251
    "xeroxXerox"  // 253
    "conwareConware Computer Consulting"  // 254
    "compatibleCompatible Systems"  // 255
    "matsushitaMatsushita Electric Industrial"  // 258
    "acctonACCTON Technology"  // 259
    "startekStar-Tek"  // 260
    "seikoSeiko Instruments"  // 263
    "rceRCE (Reseaux de Communication d'Entreprise S.A.)"  // 264
    "nexansNexans Deutschland Industries"  // 266
    "bintecBinTec Communications"  // 272
    "picturetelPictureTel"  // 274
    "cascadeCascade Communications"  // 277
    "apresiaAPRESIA Systems (Hitachi Cable)"  // 278
    "olivettiOlivetti"  // 279
    "cameoCameo Communications"  // 283
    "olicomOlicom"  // 285
    "brocadeBrocade Communications Systems (McData)"  // 289
    "l3harrisL3Harris"  // 290
    "teltrendTeltrend (NZ)"  // 293
    "texasTexas Instruments"  // 294
    "plaintreePlainTree Systems"  // 295
    "asanteAsante Technology"  // 298
    "digitallinkDigital Link"  // 300
    "raylanRaylan"  // 301
    "hughesHughes Communications"  // 303
    "farallonFarallon Computing"  // 304
    "gambitGambit Computer Communications"  // 306
    "livingstonLivingston Enterprises"  // 307
    "microsoftMicrosoft"  // 311
    "networkresourcesNetwork Resources"  // 315
    "americanpowerconversionAmerican Power Conversion"  // 318
    "verilinkVerilink"  // 321
    "sybusSybus Corportation"  // 322
    "tekelecTekelec"  // 323
    "foreFore Systems"  // 326
    "centrumCentrum Communications"  // 327
    "netcoreNetcore"  // 329
    "andrewAndrew"  // 331
    "digiDigi International"  // 332
    "computernetworktechnologyComputer Network Technology"  // 333
    "lotusLotus Development"  // 334
    "micomMICOM Communication"  // 335
    "nttNTT DATA"  // 338
    "siemensSiemens Industry"  // 339
    "intelIntel"  // 343
    "compuwareCompuware"  // 344
    "epsonEpson Research Center"  // 345
    "fibernetFibernet"  // 346
    "seagateSeagate Technology"  // 347
    "compushackCompu-Shack"  // 349
    "stratacomStratacom"  // 351
    "atmATM Forum"  // 353
    "magnalinkMagnalink Communications"  // 356
    "skylineSkyline Technology"  // 358
    "lntechnologiesL & N Technologies"  // 362
    "ricohRICOH"  // 367
    "axisAxis Communications"  // 368
    "3comaxon3COM/Axon"  // 370
    "dynatechDynatech Communications"  // 384
    "symplexSymplex Communications"  // 385
    "symbolSymbol Technologies"  // 388
    "alantecAlantec"  // 390
    "symantecSymantec"  // 393
    "megapacMegaPAC"  // 397
    "tycoTyco Electronics"  // 398
    "hitachiHitachi Computer Products (America)"  // 399
    "solcomSolCom Systems"  // 406
    "mitsubishiMitsubishi Electric"  // 409
    "colC.O.L. Systems"  // 410
    "distributedDistributed Management Task Force (DMTF)"  // 412
    "kleverKlever Computers, Inc.Tom Su"  // 413
    "amdahlAmdahl"  // 414
    "txportTxPort"  // 425
    "compexCompex"  // 426
    "utstarcomUTStarcom"  // 429
    "eiconEICON"  // 434
    "grandGrand Junction Networks"  // 437
    "chaseChase Research"  // 441
    "bmcBMC Software"  // 442
    "ericssonEricsson-Camtec"  // 448
    "codexCodex"  // 449
    "stratusStratus Computer"  // 458
    "shoreShore Microsystems"  // 462
    "plexcomPlexcom"  // 465
    "tylinkTylink"  // 466
    "norandNorand"  // 469
    "premisysPremisys Communications"  // 471
    "vertivVertiv (Emerson Computer Power)"  // 476
    "qmsQMS"  // 480
    "lancityLANcity"  // 482
    "syncSync Research"  // 485
    "premnetPremNet"  // 486
    "madgeMadge Networks"  // 494
    "memotecMemotec Communications"  // 495
    "generaldatacommGeneral DataComm"  // 498
    "ericssonEricsson AB - 4G5G (Ellemtel Telecommunication Systems Laboratories)"  // 504
    "netwizNETWIZ, Ltd."  // 506
    "kongsbergKongsberg Gruppen A (NFT-Ericsson)"  // 518
    "telesystemsTelesystems SLW"  // 522
    "ascendAscend Communications"  // 529
    "edenEden Computer Systems"  // 530
    "eatonEaton"  // 534
    "westellWestell (Kentrox)"  // 539
    "alebraAlebra Technologies"  // 543
    "equinoxEquinox Systems"  // 544
    "empireEmpire Technologies"  // 546
    "telxonTelxon"  // 551
    "garrettcomGarrettCom (Garrett Communications)"  // 553
    "larscomLarscom"  // 555
    "universalUniversal Data Systems"  // 558
    "sonixSonix Communications"  // 559
    "northernNorthern Telecom"  // 562
    "telcoTelco Systems NAC"  // 564
    "netquestNetQuest"  // 568
    "armonArmon Networking"  // 569
    "generaldynamicsmissionsystemsGeneral Dynamics Mission Systems"  // 576
    "genevaGeneva Software"  // 577
    "bridgeBridge Information Systems"  // 579
    "xircomXircom"  // 588
    "btBT"  // 594
    "comtekComtek Services"  // 597
    "bancommBancomm"  // 601
    "harrisHarris & Jeffries"  // 603
    "nettestNetTest"  // 605
    "telstraTelstra - OTC Australia"  // 617
    "hypercomHypercom"  // 626
    "nbaseNBASE Switch Communication"  // 629
    "encoreEncore Networks"  // 635
    "nokiaNokia (Alcatel-Lucent)"  // 637
    "gtechGTECH"  // 638
    "lexmarkLexmark International"  // 641
    "easternEastern Research"  // 644
    "seikoSEIKO Communication Systems"  // 646
    "radlinxRADLINX"  // 648
    "microplexMicroplex Systems"  // 649
    "celanCeLAN Technology"  // 655
    "landmarkLandmark Systems"  // 656
    "imcIMC Networks"  // 661
    "octelOctel Communications"  // 662
    "adtranAdtran"  // 664
    "dellDell"  // 674
    "loralLoral WDl"  // 677
    "extendedExtended Systems"  // 683
    "cylinkCylink"  // 687
    "sapSAP"  // 694
    "merlinMerlin Gerin"  // 705
    "cubixCubix"  // 708
    "lannairLannair"  // 710
    "lightstreamLightStream"  // 711
    "lanartLANart"  // 712
    "wyseWyse Technology"  // 714
    "digitaltechnologyDigital Technology"  // 725
    "castelleCastelle"  // 726
    "memotecMemotec"  // 727
    "windWind River Systems"  // 731
    "systemSystem Management ARTS"  // 733
    "batmB.A.T.M. Advance Technologies"  // 738
    "iscISC (GB)"  // 744
    "astarteAstarte Fiber Networks"  // 754
    "pandacom Pan Dacom Telekommunikations"  // 760
    "karlnetKarlnet"  // 762
    "efficientEfficient Networks"  // 763
    "ericssonEricsson Denmark A/S, Telebit Division"  // 766
    "telindusTelindus Distribution"  // 776
    "datentechnikDatentechnik"  // 781
    "universityoftwentetiosUniversity of Twente - TIOS"  // 785
    "networkapplianceNetwork Appliance"  // 789
    "computerassociatesinternationalComputer Associates International"  // 791
    "adaptecAdaptec"  // 795
    "xylanXylan"  // 800
    "hynetHynet"  // 809
    "addtronADDTRON Technology"  // 811
    "imvIMV Victron"  // 818
    "loopLoop Telecommunication International"  // 823
    "lloydLloyd Internetworking"  // 831
    "milanMiLAN Technology"  // 835
    "xediaXedia"  // 838
    "proximProxim Wireless"  // 841
    "trippTripp Lite"  // 850
    "netcommNetComm"  // 851
    "platinumPlatinum Technology"  // 858
    "computersciencesComputer Sciences"  // 865
    "philipsPhilips Communication d'Entreprise Claude Lubin"  // 866
    "katronKatron Technologies"  // 867
    "transitionTransition Engineering"  // 868
    "fiskarsdeltecFiskars/Deltec"  // 871
    "reltecRELTEC"  // 885
    "summaSumma Four"  // 886
    "palindromePalindrome"  // 889
    "zyxelZyXEL Communications"  // 890
    "informixInformix Software"  // 893
    "divicomDiviCom"  // 898
    "matroxMatrox Electronic Systems"  // 900
    "radRAD Vision"  // 903
    "generaltechnologyGeneral Technology"  // 911
    "sercommSerComm"  // 915
    "canogaCanoga Perkins"  // 919
    "wordperfectWordPerfect"  // 922
    "alphaAlpha Technologies"  // 926
    "pairgainPairGain Technologies"  // 927
    "centillionCentillion Networks"  // 930
    "phoenixtecPhoenixtec Power"  // 935
    "nowiresneededNo Wires Needed"  // 937
    "intellimonIntellimon Software"  // 944
    "integratedIntegrated Network"  // 947
    "cyberproCyberPro International"  // 948
    "seikoSEIKO SOLUTIONS"  // 955
    "carrierCarrier Access"  // 964
    "attAT&T Wireless (McCaw Wireless Data)"  // 971
    "xylinkXylink"  // 976
    "computercommunicationsspecialistsComputer Communications Specialists"  // 987
    "dclDCL System International"  // 989
    "dantelDantel"  // 994
    "multitechMulti-Tech Systems"  // 995
    "ianaInternet Assigned Numbers Authority"  // 1000
    "storageStorage Dimensions"  // 1003
    "normanNorman Data Defense Systems"  // 1007
    "sisroSISRO"  // 1010
    "netvantageNetVantage"  // 1011
    "marconiMarconi"  // 1012
    "timestepTimeStep"  // 1022
    "mitelMitel"  // 1027
    "openvisionOpenvision Technologies"  // 1035
    "sagemcomSAGEMCOM"  // 1038
    "ncubenCUBE"  // 1046
    "acerAcer"  // 1050
    "sbeSBE"  // 1055
    "ss8SS8"  // 1056
    "whitetreeWhitetree Network Technologies"  // 1067
    "controlwareControlware"  // 1072
    "booleBoole & Babbage"  // 1074
    "netstarNetStar"  // 1080
    "centigramCentigram Communications"  // 1096
    "monetMoNet Systems"  // 1101
    "magistratMagistrat Wien, AT"  // 1111
    "avantiAvanti Technology"  // 1117
    "engenioEngenio Information Technologies"  // 1123
    "engageEngage Communication"  // 1133
    "emcEMC"  // 1139
    "com21Com21"  // 1141
    "cellaccessCellAccess Technology"  // 1158
    "generalinstrumentGeneral Instrument"  // 1166
    "yamahaYamaha"  // 1182
    "actACT Networks"  // 1186
    "mibs4youMibs4You"  // 1194
    "itkITK"  // 1195
    "thesoutherncompanyThe Southern Company"  // 1204
    "nationalelectricalmanufacturersasNational Electrical Manufacturers Association (NEMA)"  // 1206
    "storageStorage Technology"  // 1211
    "forteForte Networks"  // 1226
    "mcafeeMcAFee Associates"  // 1230
    "littonLitton Fibercom"  // 1239
    "silexSilex Technology America (XCD)"  // 1240
    "halcyonHalcyon"  // 1242
    "visualVisual Networks"  // 1246
    "siemensSiemens Plessey Electronics Systems"  // 1254
    "cienaCiena"  // 1271
    "fujitsuFujitsu Nexion"  // 1272
    "universityofdelawareUniversity of Delaware"  // 1277
    "micromuseMicromuse"  // 1279
    "eciECI Telecom"  // 1286
    "raptorRaptor Systems"  // 1294
    "silcomSilCom Manufacturing Technology"  // 1298
    "telradTelrad Telecommunications"  // 1301
    "veritasVERITAS Software"  // 1302
    "mgsoftMG-SOFT"  // 1315
    "iplIPL Systems"  // 1320
    "pacificPacific Micro Data"  // 1321
    "intervoiceInterVoice"  // 1336
    "kyoceraKYOCERA"  // 1347
    "seebeyondSeeBeyond Technology"  // 1351
    "generexGenerex Systems"  // 1356
    "periphonicsPeriphonics"  // 1357
    "stonesoftStonesoft"  // 1369
    "nashobaNashoba Networks"  // 1376
    "glenayreGlenayre R&D"  // 1383
    "tellabsTellabs"  // 1397
    "dataxDATAX"  // 1398
    "juniperJuniper Networks/Funk Software"  // 1411
    "philipsPhilips Communication Systems"  // 1417
    "dataprobeDataprobe"  // 1418
    "cxrCXR"  // 1425
    "scientificatlantaScientific-Atlanta"  // 1429
    "appliedApplied Innovation"  // 1438
    "aolAOL / Netscape Communications"  // 1450
    "ipcIPC Information Systems"  // 1453
    "terayonTerayon"  // 1456
    "cyberguardCyberGuard CorporationDavid Rhein"  // 1457
    "onrampOnRamp Technologies"  // 1465
    "ionION Networks"  // 1476
    "synamediaSynamedia"  // 1482
    "datafusionDataFusion Systems (Pty)"  // 1484
    "baranofBaranof Software"  // 1496
    "teamquestTeamQuest"  // 1511
    "atecomATecoM"  // 1519
    "telesciencesTelesciences"  // 1530
    "geotelGeoTel Communications"  // 1539
    "flowpointFlowPoint"  // 1548
    "nueraNuera Communication"  // 1550
    "radnetRadnet"  // 1551
    "harmonicHarmonic Lightwaves"  // 1563
    "raytheonRaytheon Company"  // 1569
    "telesendTelesend"  // 1570
    "mcafeeMcAfee (Secure Computing)"  // 1573
    "tubraunschweigTU Braunschweig"  // 1575
    "brocadeBrocade Communications Systems"  // 1588
    "questQuest Software (NetPro Computing)"  // 1593
    "telesyncTELESYNC"  // 1594
    "distributedDistributed Processing Technology"  // 1597
    "canonCANON"  // 1602
    "mylexMylex"  // 1608
    "srtelecomSR-Telecom"  // 1616
    "comverseComverse Information Systems"  // 1619
    "eurologicEurologic Systems"  // 1633
    "telcoTelco Research"  // 1634
    "hobHOB GmbH & Co. KG - HOB Germany"  // 1636
    "ancorAncor Communications"  // 1663
    "candleCandle"  // 1667
    "advaADVA Optical Networking"  // 1671
    "qualixQualix Group"  // 1676
    "saharaSahara Networks"  // 1677
    "netiqNetiQ"  // 1691
    "beaBEA Systems"  // 1698
    "diamondDiamond Lane Communications"  // 1713
    "infortrendInfortrend Technology"  // 1714
    "serverServer Technology"  // 1718
    "kudelskiKudelski"  // 1722
    "genesysGenesys Telecommunications Laboratories Inc.(Genesys Labs.)"  // 1729
    "ericssonERICSSON FIBER ACCESS"  // 1731
    "sterlingSterling Commerce"  // 1733
    "tutTut Systems"  // 1748
    "lucentLucent Technologies"  // 1751
    "gadzooxGadzoox Microsystems"  // 1754
    "pattonPatton Electronics Company"  // 1768
    "myricomMyricom"  // 1771
    "tandbergTandberg Television"  // 1773
    "auditecAUDITEC"  // 1774
    "powertvPowerTV"  // 1782
    "deutscheDeutsche Bahn"  // 1794
    "paradyneParadyne"  // 1795
    "nastelNastel Technologies"  // 1796
    "waveaccessWaveAccess"  // 1800
    "thesabregroupThe SABRE Group"  // 1801
    "intracomINTRACOM S.A HELLENIC TELECOMMUNICATION AND ELECTRONICS INDUSTRY)"  // 1807
    "verintVerint Systems (Witness Systems)"  // 1815
    "aetherAether Technologies"  // 1817
    "sdxSDX Business Systems"  // 1835
    "fujitsuFujitsu Service"  // 1839
    "jointJoint Research Centre"  // 1847
    "newsNews Digital Systems"  // 1855
    "vpnetVPNet"  // 1866
    "netspeedNetSpeed"  // 1871
    "alteonAlteon Networks"  // 1872
    "albisAlbis Technologies (Siemens Switzerland)"  // 1887
    "metMET Matra-Ericsson"  // 1889
    "siemensSiemens ICN"  // 1894
    "truetimeTrueTime"  // 1896
    "infovistaInfoVista"  // 1899
    "openwaveOpenwave Systems"  // 1900
    "infratecInfratec plus"  // 1909
    "redpointRedPoint Software"  // 1913
    "extremeExtreme Networks"  // 1916
    "swichtecSwichtec Power Systems"  // 1918
    "deutscherDeutscher Wetterdienst"  // 1919
    "amtecAMTEC"  // 1954
    "gretacoderGRETACODER Data Systems"  // 1955
    "redRed Creek Communications"  // 1958
    "intermecIntermec Technologies"  // 1963
    "dmcnwDMCNW"  // 1965
    "perlePerle Systems"  // 1966
    "inktomiinktomi"  // 1967
    "seachangeSeaChange International Peter H."  // 1971
    "networkharmoniNetwork Harmoni"  // 1977
    "sitaSITA ADS"  // 1978
    "emcEMC CLARiiON Advanced Storage Solutions"  // 1981
    "brocadeBrocade Communication Systems (Foundry Networks)"  // 1991
    "copperCopper Mountain Communications"  // 1996
    "tibTIB"  // 2000
    "okiOki Data"  // 2001
    "gotelGoTel"  // 2002
    "teldatTELDAT"  // 2007
    "huaweiHUAWEI Technology"  // 2011
    "adcADC Telecommunications"  // 2014
    "ucdavisecedepttomU.C. Davis, ECE Dept. Tom"  // 2021
    "aldisconAldiscon"  // 2028
    "mavenirMavenir Systems (airwide solutions)"  // 2032
    "quantumQuantum"  // 2036
    "ieeeIEEE 802.5"  // 2043
    "aspectAspect Telecommunications"  // 2046
    "controlControl Resources"  // 2066
    "advancedfibrecommunicationsafcAdvanced Fibre Communications (AFC)"  // 2067
    "futureFuture Software"  // 2076
    "virtualVirtual Access"  // 2078
    "tollgradeTollgrade Communications"  // 2082
    "alfatechAlfatech"  // 2134
    "casabyteCasabyte"  // 2137
    "irdetoIrdeto B. V."  // 2145
    "berkeleyBerkeley Networks"  // 2154
    "easyEasy Software"  // 2156
    "salixSALIX Technologies"  // 2158
    "essentialEssential Communications"  // 2159
    "zohoZOHO (Advent Network Management)"  // 2162
    "prominetProminet"  // 2167
    "amcommunicationsAMCommunications"  // 2183
    "vinaVina Technologies"  // 2186
    "rsaRSA Security"  // 2197
    "tpsTPS Call Sciences, Inc (TPS) Paul L."  // 2200
    "siemensSiemens Business Communication Systems"  // 2206
    "zypcomZypcom"  // 2208
    "datafellowsData Fellows"  // 2213
    "atlasAtlas Computer Equipment"  // 2221
    "broadcomBroadcom Eireann Research"  // 2225
    "thefreebsdprojectThe FreeBSD Project"  // 2238
    "wheelgroupWheelGroup Corporation Jonathan"  // 2252
    "deltaDelta Electronics"  // 2254
    "advancedvisionAdvanced-Vision Technologies"  // 2263
    "rapidRapid City Communication"  // 2272
    "giganetGiganet"  // 2281
    "flashFlash Networks"  // 2285
    "dotDot Hill Systems"  // 2294
    "ganymedeGanymede Software"  // 2297
    "k2netK2Net"  // 2302
    "redRed Hat"  // 2312
    "alcatelAlcatel Telecom ASD"  // 2323
    "packeteerPacketeer"  // 2334
    "dneDNE Technologies"  // 2337
    "verticalVertical Networks"  // 2338
    "relianceReliance Computer"  // 2341
    "missionMission Critical Software"  // 2349
    "ericssonEricsson (RedBack Networks)"  // 2352
    "lancomLANCOM Systems"  // 2356
    "xiotechXIOtech"  // 2366
    "advancedtechcomAdvanced TechCom"  // 2371
    "neraNera"  // 2378
    "netrealityNetReality"  // 2382
    "telecomTelecom Device"  // 2387
    "witcomWitcom Innovative Radio Systems"  // 2393
    "netwaveNetwave"  // 2399
    "primeurPrimeur"  // 2404
    "software.comSoftware.com"  // 2415
    "mariposaMariposa Technology"  // 2426
    "brocadeBrocade Communications Systems (NuView)"  // 2427
    "uninettUninett"  // 2428
    "brotherBrother Industries"  // 2435
    "computermComputerm"  // 2439
    "efficientEfficient IP"  // 2440
    "tecnotreeTecnotree (Tecnomen)"  // 2451
    "arrowpointArrowPoint Communications"  // 2467
    "ingrasysIngrasys"  // 2468
    "aviciAvici Systems"  // 2474
    "sierraSierra Technology, Inc.John Fischerjfischer&stisierra.com"  // 2475
    "fujitsuFUJITSU ACCESS"  // 2478
    "edsEDS"  // 2479
    "jyraJyra Research"  // 2480
    "phoenixPhoenix Technologies"  // 2487
    "lightspeedLightSpeed International"  // 2496
    "internetInternet Security Systems"  // 2499
    "newNew Oak Communications"  // 2505
    "aviatAviat Networks"  // 2509
    "crossroadsCrossroads Systems"  // 2512
    "vocaltecVocalTec Communications"  // 2516
    "riversoftRiversoft"  // 2517
    "osicomOsicom Technologies"  // 2522
    "advaADVA AG Optical Networking"  // 2544
    "rohdeROHDE & SCHWARZ"  // 2566
    "abirnetAbirNet"  // 2578
    "radiolanRadioLAN"  // 2584
    "minoltaMinolta"  // 2590
    "radyneRadyne"  // 2591
    "nsiNSI Software"  // 2592
    "simulationSimulation Laboritories"  // 2594
    "allotAllot Communications"  // 2603
    "rittalwerkRittal-Werk Rudolf Loh"  // 2606
    "precisePrecise Software Solutions"  // 2608
    "checkpointCheck Point"  // 2620
    "asustekASUSTek Computer"  // 2623
    "entuityEntuity (Prosum)"  // 2626
    "naturalNatural MicroSystems"  // 2628
    "westernWestern Telematic"  // 2634
    "juniperJuniper Networks"  // 2636
    "aptisAptis Communications"  // 2637
    "goaheadsoftwareGo Ahead Software"  // 2650
    "cityCity Com"  // 2653
    "rsbickmobilfunkgmbhandreR&S BICK Mobilfunk GmbH Andre"  // 2654
    "coppercomCopperCom"  // 2660
    "tavveTavve Software"  // 2668
    "peakPeak Audio"  // 2680
    "dpsDPS"  // 2682
    "viavideoViaVideo Communications"  // 2684
    "wilanWi-LAN"  // 2686
    "digitalvideobroadcastingdvbDigital Video Broadcasting (DVB)"  // 2696
    "printerPrinter Working Group"  // 2699
    "glueckGlueck & Kanja Technology"  // 2716
    "alcatelAlcatel Telspace"  // 2717
    "norcomNorCom Informationstechnologie und Unternehmensberatung"  // 2720
    "sfaSFA"  // 2727
    "etherwanEtherWAN Systems"  // 2736
    "lancastLANCAST"  // 2745
    "dirigDirig Software"  // 2747
    "argoARGO Data Resource Corporation Thom"  // 2753
    "dafurDafur"  // 2765
    "platformPlatform Computing"  // 2766
    "knuerrKnuerr"  // 2769
    "redstoneRedstone Communications"  // 2773
    "sprintSprint PCS"  // 2792
    "interactiveInteractive Intelligence"  // 2793
    "cblCBL"  // 2800
    "procomProcom Technology"  // 2820
    "networkcomputingtechnologiesNetwork Computing Technologies"  // 2854
    "clarentClarent"  // 2858
    "nortelNortel Networks - Optical Metro"  // 2865
    "ultradnsUltraDNS"  // 2871
    "pepperlfuchsPepperl+Fuchs Comtrol"  // 2882
    "solectekSolectek"  // 2890
    "ccorC-Cor Electronics"  // 2907
    "cycladesCyclades"  // 2925
    "sonomaSonoma Systems"  // 2926
    "netNet Insight"  // 2928
    "quallabyQuallaby"  // 2929
    "flowareFloware System Solutions"  // 2933
    "quantumQuantum (Pathlight Technology)"  // 2935
    "deutscheDeutsche Telekom"  // 2937
    "tdsoftTdSoft Communications Software"  // 2945
    "bestBest Power - A Division of General Signal Power Systems"  // 2947
    "ericssonEricsson Communications"  // 2957
    "allenAllen Telecom Systems"  // 2968
    "corecessCorecess"  // 2971
    "networkalchemyNetwork Alchemy"  // 2972
    "ipivotIPivot"  // 2987
    "idbIDB Systems, a Division of WorldCom"  // 3000
    "packetPacket Engines"  // 3003
    "softwireSoftwire"  // 3004
    "logmatrixLogMatrix (Open Service)"  // 3008
    "videoserverVideoServer"  // 3011
    "dialogicDialogic"  // 3028
    "assuredAssured Access Technology"  // 3041
    "asentriaAsentria"  // 3052
    "ixiaIxia Communications"  // 3054
    "altigaAltiga Networks"  // 3076
    "cosineCosine Communications"  // 3085
    "axentAxent Technologies"  // 3088
    "airsysAirsys ATM"  // 3090
    "entvENTV"  // 3092
    "watchguardWatchGuard Technologies"  // 3097
    "celogicCELOGIC"  // 3100
    "advancedswitchingcommunicationsAdvanced Switching Communications"  // 3129
    "comtrendComtrend"  // 3136
    "leitchLeitch Technology International"  // 3142
    "utimaUtima"  // 3159
    "westekWestek Technology Ltd John Tucker"  // 3166
    "niceNICE Systems"  // 3167
    "turnstoneTurnstone Systems"  // 3173
    "tasmanTasman Networks"  // 3174
    "microsensMICROSENS"  // 3181
    "wiredWired for Management"  // 3183
    "raymondRaymond and Lae Engineering"  // 3184
    "shastaShasta Networks"  // 3199
    "atiA.T.I. System"  // 3204
    "netscreenNetScreen Technologies"  // 3224
    "l3communicationsL-3 Communications"  // 3231
    "drakeDrake Automation"  // 3263
    "ccomC-COM"  // 3278
    "neraNera Satcom"  // 3286
    "nomadixNomadix"  // 3309
    "portPort Community Rotterdam"  // 3317
    "gnomeGNOME project"  // 3319
    "shanghaiShanghai Baud Data Communication Development"  // 3320
    "microwaveMicrowave Networks"  // 3323
    "catechnologiesCA Technologies"  // 3327
    "overlandOverland Data"  // 3351
    "innomediaInnoMedia"  // 3354
    "f5F5 Labs"  // 3375
    "valenciaValencia Systems"  // 3376
    "venturiVenturi Wireless"  // 3382
    "mcafeeMcAfee (Network Associates)"  // 3401
    "expandExpand Networks"  // 3405
    "cacheflowCacheFlow"  // 3417
    "braintreeBraintree Communications"  // 3439
    "advantechAdvantech"  // 3442
    "radiantRadiant communications"  // 3445
    "telamonTelamon"  // 3472
    "doradoDorado Software"  // 3477
    "spectraSpectra Logic"  // 3478
    "broadbandBroadband Access Systems"  // 3493
    "nationallaboratoryforappliednetwoNational Laboratory for Applied Network Research"  // 3495
    "comsatCOMSAT Laboratories"  // 3500
    "blueBlue Lance"  // 3503
    "skystreamSkyStream"  // 3511
    "avtAVT"  // 3529
    "researchResearch In Motion"  // 3530
    "springSpring Tide Networks"  // 3551
    "taitTait"  // 3570
    "lsiLSI Logic"  // 3582
    "alcatelAlcatel Sistemas de Informacion"  // 3593
    "teltronicsTeltronics"  // 3600
    "incognitoIncognito Software Systems"  // 3606
    "cerentCerent"  // 3607
    "bridgewaterBridgewater Systems"  // 3631
    "askeyASKEY Computer"  // 3646
    "netopsNetOps"  // 3650
    "panPan Dacom Direkt (Pan Dacom Networking)"  // 3652
    "ericssonEricsson Wireless LAN Systems"  // 3657
    "qwescomQWES.com"  // 3662
    "chromatisChromatis Networks"  // 3695
    "networktechnologiesNetwork Technologies"  // 3699
    "teracomTeracom Telematica Ltda."  // 3709
    "sineticaSINETICA"  // 3711
    "telesteTeleste"  // 3715
    "brandBrand Communications"  // 3716
    "westernWestern Multiplex"  // 3727
    "quantumQuantum (Advanced Digital Information)"  // 3764
    "hydrawebHydraWEB Technologies"  // 3777
    "cpeletronicaindustrialsaCP Eletronica Industrial S/A"  // 3778
    "wuhanWuhan Research Institute of Posts and Telecommunications"  // 3807
    "cyberCyber Power System"  // 3808
    "netlineNetLine"  // 3810
    "andaAnda Networks"  // 3812
    "callnetCallNet Communications"  // 3814
    "controlControl Solutions"  // 3815
    "metratechMetraTech"  // 3818
    "edimaxEdimax Technology"  // 3822
    "acisionAcision"  // 3830
    "oblixOblix"  // 3831
    "schneiderSchneider Electric"  // 3833
    "citrixCitrix Systems"  // 3845
    "kcpKCP"  // 3854
    "elasticElastic Networks"  // 3855
    "fujitsuFujitsu Network Communications"  // 3861
    "ditechDitech"  // 3871
    "mirandaMiranda Technologies"  // 3872
    "qlogicQLogic"  // 3873
    "telefonaktiebolagetTelefonaktiebolaget LM Ericsson"  // 3881
    "phobosPhobos"  // 3884
    "zhongxingZhongxing Telecom Co.,ltd. (abbr. ZTE)"  // 3902
    "infinetInfinet (Aqua Project Group)"  // 3942
    "sylantroSylantro Systems"  // 3945
    "linksysLinksys"  // 3955
    "boschBosch Sicherheitssysteme Engineering"  // 3967
    "iperiaIperia"  // 4016
    "streamcoreStreamCORE"  // 4056
    "broadlogicBroadlogic"  // 4059
    "ericssonEricsson Research Montreal (LMC)"  // 4086
    "thalesThales e-Security"  // 4096
    "wavetekWavetek Wandel Goltermann"  // 4100
    "arrisArris Interactive"  // 4115
    "hitachiHitachi America"  // 4123
    "siemensSiemens AG ICP Kornelius"  // 4125
    "microwaveMicrowave Data Systems"  // 4130
    "tridiumTridium"  // 4131
    "sigosSIGOS Systemintegration"  // 4191
    "siemensSiemens AG Automation & Drives"  // 4196
    "johnJohn H. Harland Company"  // 4224
    "sixtraSixtra Chile"  // 4227
    "vodafoneVodafone Information Systems"  // 4240
    "comverseComverse Network Systems (CNS)"  // 4246
    "nateksNATEKS"  // 4249
    "luxnLuxN"  // 4253
    "perfectoPerfecto Technologies"  // 4255
    "artemARtem GmbHMichael Marsanu/Catrinel Catrinescu"  // 4280
    "vbrickVBrick Systems"  // 4289
    "finisarFinisar"  // 4297
    "inmonInmon"  // 4300
    "edixiaEdixia"  // 4318
    "quantumQuantum Bridge"  // 4323
    "apertoAperto Networks"  // 4325
    "siemensSiemens"  // 4329
    "pmcsierraPMC-Sierra"  // 4330
    "aventailAventail"  // 4331
    "radisysRadiSys"  // 4337
    "boundlessBoundless Technologies"  // 4343
    "phoenixPhoenix Contact GmbH &"  // 4346
    "rapidstreamRapidStream"  // 4355
    "brocadeBrocade Communications Systems (McDATA)"  // 4369
    "alcatelAlcatel Altech Telecoms"  // 4388
    "johnsonJohnson Controls"  // 4399
    "cypressCypress"  // 4400
    "broadcomBroadcom"  // 4413
    "santeraSantera Systems"  // 4421
    "radwinRadwin"  // 4458
    "networksecuritywizardsNetwork Security Wizards"  // 4471
    "optoOpto 22"  // 4473
    "pacificPacific Softworks"  // 4484
    "sierraSierra Networks"  // 4489
    "cableCable Television Laboratories"  // 4491
    "solutionsoftSolutionSoft Systems"  // 4492
    "siemensSiemens Canada"  // 4496
    "netqosNetQoS"  // 4498
    "terawaveTerawave Communications"  // 4513
    "packetlightPacketLight Networks"  // 4515
    "veroVERO Electronics"  // 4519
    "exalinkeXaLink"  // 4523
    "netgearNetgear"  // 4526
    "attoATTO Technology"  // 4547
    "empirixEmpirix"  // 4551
    "socomecSocomec Sicon Ups"  // 4555
    "videoframeVideoframe Systems"  // 4596
    "luminousLuminous Networks"  // 4614
    "armillaireARMILLAIRE TECHNOLOGIES"  // 4618
    "verazVeraz Networks (ipVerse)"  // 4629
    "rgeRGE"  // 4637
    "tellabsTellabs Inc (ADP)"  // 4641
    "thegratefulnetThe Grateful Net"  // 4648
    "linuxhaLinux-HA Project"  // 4682
    "safelayerSafelayer"  // 4710
    "crannogCrannog Software"  // 4729
    "nextnetNextNet"  // 4743
    "ptinovacaoPT Inovacao"  // 4746
    "serviceService Technique de la Navigation Aerienne"  // 4747
    "ctcCTC Union Technologies"  // 4756
    "narusNarus"  // 4771
    "networkiceNetwork ICE"  // 4775
    "bayBay Technical Associates"  // 4779
    "appianAppian Communications"  // 4785
    "telicaTelica"  // 4789
    "netstarNet-star Technology"  // 4808
    "2wire2Wire"  // 4839
    "amazoncomAmazon.com"  // 4843
    "ciscoCisco's Etc."  // 4857
    "juniperJuniper Networks/Unisphere"  // 4874
    "ruijieRuijie Networks (Start Network Technology)"  // 4881
    "conexantConexant Systems"  // 4900
    "media5Media5 Corporation / M5 Technologies"  // 4935
    "grassGrass Valley U"  // 4947
    "chromisysChromisys"  // 4960
    "artelArtel Video Systems"  // 4962
    "agent++AGENT++"  // 4976
    "riverdeltaRiverDelta Networks"  // 4981
    "cadantCadant"  // 4998
    "personalPersonal Business"  // 5000
    "audiocodesAudioCodes"  // 5003
    "equipeEquipe Communications"  // 5022
    "wiesemannWiesemann & Theis"  // 5040
    "microMicro Focus International"  // 5043
    "brixBrix Networks"  // 5051
    "agilentAgilent Technologies"  // 5053
    "ditechDitech Communications"  // 5072
    "clavisterClavister"  // 5089
    "ibmIBM, NUMA-Q Division"  // 5116
    "westernWestern Digital"  // 5127
    "ipunityIP Unity"  // 5134
    "cybersafeCyberSafe"  // 5135
    "cerevaCereva Networks"  // 5143
    "mercomMercom Systems"  // 5166
    "bytwareBytware"  // 5187
    "rubyRuby Tech"  // 5205
    "hitachiHitachi Data Systems (Europe)"  // 5224
    "melMEL"  // 5227
    "mercuryMercury Interactive"  // 5233
    "comverseComverse Network Systems"  // 5271
    "ipcellIPCell Technologies"  // 5296
    "jetstreamJetstream Communications"  // 5300
    "siemensSiemensS.A.(Portugal)"  // 5308
    "robertRobert Bosch"  // 5318
    "cdotCDOT"  // 5380
    "tycoTyco Submarine Systems"  // 5391
    "laurelLaurel Networks"  // 5395
    "fujitsuFujitsu Asia Pte"  // 5415
    "cambridgeCambridge Broadband"  // 5419
    "trangoTrango Networks"  // 5454
    "ericssonEricsson Ahead Communications Systems"  // 5474
    "upsUPS Manufacturing"  // 5491
    "zhoneZhone Technologies"  // 5504
    "netbotzNetBotz"  // 5528
    "timestenTimesTen Performance Software"  // 5549
    "riverstoneRiverstone Networks"  // 5567
    "generalbandwidthGeneral Bandwidth"  // 5584
    "ipwirelessIPWireless"  // 5586
    "scteSCTE"  // 5591
    "ingrianIngrian Systems"  // 5595
    "tandbergTandberg A"  // 5596
    "meinbergMeinberg"  // 5597
    "hitachiHitachi Process Computer Engineering"  // 5627
    "maipuMaipu Electric Industrial"  // 5651
    "pcubeP-Cube"  // 5655
    "tmobileT-Mobile"  // 5661
    "cienaCIENA (ONI Systems)"  // 5672
    "stalkerStalker Software"  // 5678
    "nvidiaNVIDIA"  // 5703
    "niksunNiksun"  // 5713
    "lanexLanex Sp. z o.o."  // 5746
    "trilithicTrilithic"  // 5757
    "ibmIBM Global Services"  // 5766
    "ciscoCisco Systems"  // 5771
    "electrolineElectroline Equipment"  // 5802
    "coriolisCoriolis Networks"  // 5812
    "theopennmsgroupThe OpenNMS Group"  // 5813
    "newtecNewtec Cy"  // 5835
    "cabletimeCabletime"  // 5838
    "netcentrexNetCentrex"  // 5846
    "chinaChina Advanced Info-Optical Network (CAINONET)"  // 5875
    "nominumNominum"  // 5901
    "pacePace Micro Technology"  // 5903
    "availantAvailant"  // 5910
    "ibmIBM, AIX Tools Team"  // 5949
    "citrixNetscaler"  // 5951
    "powecPowec"  // 5961
    "cssoftwareCSSoftware"  // 5980
    "pacificPacific Broadband Communications"  // 5987
    "cesCES Computer Solutions"  // 6000
    "force10Force10 Networks"  // 6027
    "hitachiHitachi Information Systems"  // 6049
    "gamatronicGAMATRONIC ELECTRONIC INDUSTRIES"  // 6050
    "netuitiveNetuitive"  // 6061
    "bridgewaveBridgeWave Communications"  // 6080
    "mentatMentat"  // 6087
    "trendTrend Micro"  // 6101
    "integratedIntegrated Research"  // 6102
    "atricaAtrica"  // 6110
    "lvl7LVL7 Systems"  // 6132
    "worldWorld Wide Packets"  // 6141
    "creativeCreative Logic"  // 6181
    "plasmonPlasmon"  // 6191
    "redlineRedline Networks"  // 6213
    "corinexCorinex Global"  // 6232
    "comtechComtech EFData"  // 6247
    "kasennaKasenna"  // 6293
    "dasanDASAN"  // 6296
    "vertivVertiv (Emerson Energy Systems)"  // 6302
    "extremeExtreme Networks (Ipanema Technologies)"  // 6307
    "gomezGomez Advisors"  // 6311
    "calixCalix Networks"  // 6321
    "entoneEntone Technologies"  // 6322
    "harmonixHarmonix"  // 6325
    "accordAccord Networks"  // 6333
    "sierraSierra Monitor"  // 6347
    "cienaCiena (Catena Networks)"  // 6352
    "avistoAvisto"  // 6353
    "siemensSiemens Building Technologies"  // 6361
    "linkabitLinkabit - A Titan Systems Company"  // 6367
    "mikomMikom"  // 6408
    "probelPro-bel"  // 6419
    "ericssonEricsson Consulting"  // 6430
    "broadsoftBroadSoft"  // 6431
    "kathreinKathrein Werke K.G."  // 6437
    "eurekaEureka Soft"  // 6457
    "alcatelAlcatel-Lucent Enterprise (previous was 'Alcatel')"  // 6486
    "siemensSiemens Cerberus"  // 6489
    "2n2N"  // 6530
    "netforensicscomNetForensics.com"  // 6536
    "wavelengthWavelength Digital"  // 6548
    "inventecINVENTEC"  // 6569
    "synologySynology"  // 6574
    "vitesseVitesse Semiconductors"  // 6603
    "clairvoyantClairvoyant Software"  // 6615
    "innovaphoneinnovaphone"  // 6666
    "nationalcenterforsoftwaretechnoloNational Center for Software Technology,Ministry of InformationTechnology,Government of India"  // 6688
    "cognitronicsCognitronics"  // 6703
    "exfoExfo Fiber Optic Test Equipment"  // 6718
    "pthariffdtePT. Hariff DTE"  // 6720
    "dolbyDolby Laboratories"  // 6729
    "pixelmetrixPixelmetrix Corporation Pte"  // 6768
    "cienaCiena (Akara)"  // 6782
    "octogonOCTOGON Software Development"  // 6789
    "finjanFinjan Software"  // 6790
    "tripwireTripwire"  // 6818
    "evertzEvertz Microsystems"  // 6827
    "telectTelect"  // 6842
    "crossbeamCrossbeam Systems"  // 6848
    "televisionTelevision Systems"  // 6853
    "certCERT Coordination Center"  // 6871
    "helpsystemsHelp/Systems"  // 6872
    "vmwareVMware"  // 6876
    "blackBlack Box"  // 6878
    "microMicro Electronics"  // 6882
    "avayaAvaya Communication"  // 6889
    "datadirectDataDirect Networks"  // 6894
    "ibmIBM, Infrastructure Support Group"  // 6904
    "brocadeBrocade Communication Systems (Rhapsody Networks)"  // 6905
    "movazMovaz Networks"  // 6908
    "networksecuritytechnologiesNetwork Security Technologies"  // 6909
    "opticalOptical Access"  // 6926
    "sofawareSofaware Technologies"  // 6983
    "redfernRedfern Broadband Networks"  // 6990
    "ciscoCISCO-MASBU"  // 7003
    "kagoorKagoor Networks"  // 7005
    "bytesphereByteSphere"  // 7013
    "allopticAlloptic"  // 7028
    "mcafeeMcAfee (Securify)"  // 7031
    "primalPrimal"  // 7044
    "riverbedRiverbed Technology (Mazu Networks)"  // 7054
    "suseSuSE Linux"  // 7057
    "megistoMegisto Systems"  // 7079
    "ericssonEricsson - Geobility"  // 7093
    "opnetOPNET Technologies (Network Physics)"  // 7119
    "allaireAllaire"  // 7138
    "zeusZeus Technology"  // 7146
    "trendiumTrendium"  // 7181
    "latitudeLatitude Communications"  // 7185
    "baypacketsBayPackets"  // 7186
    "quantaQuanta Computer"  // 7244
    "nexsanNexsan Technologies"  // 7247
    "dragonwaveDragonWave"  // 7262
    "argusArgus Technologies"  // 7309
    "tsystemsT-Systems Enterprise Services"  // 7311
    "wavesmithWaveSmith Networks"  // 7327
    "omnitronOmnitron Systems Technology"  // 7342
    "gilatGilat Satellite Networks"  // 7352
    "falconstorFalconStor"  // 7368
    "excentisExcentis"  // 7432
    "siemensSiemens ICN Italy"  // 7437
    "ciphertrustCipherTrust"  // 7441
    "voicegenieVoiceGenie Technologies"  // 7469
    "nokiaNokia (Formerly 'Alcatel-Lucent')"  // 7483
    "hubersuhnerHUBER+SUHNER BKtel GmbH (HFC)"  // 7501
    "calistaCalista"  // 7505
    "questQuest Software"  // 7527
    "axxessitAXXESSIT A"  // 7546
    "egeneraEgenera"  // 7559
    "clickarrrayClickarrray Networks"  // 7564
    "convediaConvedia"  // 7569
    "safSAF tehnika"  // 7571
    "interfaceINTERFACE CONCEPT"  // 7631
    "datacoreDataCore Software"  // 7652
    "fujitsuFujitsu NNC Ltd./ PBN"  // 7672
    "nciphernCipher"  // 7682
    "nextoneNexTone Communications"  // 7684
    "internetInternet Photonics"  // 7737
    "aethraAETHRA"  // 7745
    "edynamicsorgE-DYNAMICS.ORG"  // 7777
    "infobloxInfoBlox"  // 7779
    "premier networkPremier Network"  // 7800
    "opensourceOpensource Consult"  // 7819
    "lgelectronicsLG Electronics"  // 7824
    "zelaxZelax"  // 7840
    "etraliETRALI"  // 7846
    "openetOpenet Telecom"  // 7898
    "pagePAGE"  // 7916
    "promisePromise Technology"  // 7933
    "overtureOverture Networks"  // 7950
    "siemensSiemens Business Services"  // 7954
    "spearheadSpearhead Technologies"  // 7968
    "snellSnell & Wilcox"  // 7995
    "ipaceIpace"  // 8000
    "rohillRohill Technologies"  // 8034
    "cesnetCESNET"  // 8057
    "netNet To Net Technologies"  // 8059
    "netsnmpnet-snmp"  // 8072
    "siemensSiemens PSE Austria"  // 8076
    "packetPacket Design"  // 8083
    "danwareDanware Data"  // 8116
    "starStar Home"  // 8161
    "starentStarent Networks"  // 8164
    "nectarcomNectar.com"  // 8168
    "indraINDRA Sistem"  // 8173
    "openOpen Connect"  // 8225
    "peribitPeribit Networks"  // 8239
    "pathPath 1"  // 8240
    "turinTurin Networks"  // 8248
    "tejasTejas Networks"  // 8255
    "secunetsecunet Security Networks"  // 8299
    "phoneticsPhonetics"  // 8338
    "transwitchTranSwitch"  // 8430
    "sendtekSendtek"  // 8442
    "bytemobileBytemobile"  // 8521
    "hatterasHatteras Networks"  // 8550
    "hitronHITRON Technology"  // 8595
    "flarionFlarion Technologies"  // 8603
    "meshnetworksMeshNetworks"  // 8631
    "winphoriaWinphoria Networks"  // 8632
    "borderwareBorderware Technologies"  // 8673
    "intrusioncomIntrusion.com"  // 8678
    "integrityIntegrity Systems"  // 8683
    "moxaMoxa Technologies"  // 8691
    "axellA-xell Wireless (Avitec)"  // 8693
    "viasatViasat"  // 8698
    "lumentisLumentis"  // 8708
    "thalesTHALES Broadcast & Multimedia"  // 8711
    "lancopeLANcope"  // 8712
    "computernetworkinformationcentercComputer Network Information Center, Chinese Academy of Sciences"  // 8728
    "sonicwallSonicWALL"  // 8741
    "alphionAlphion"  // 8742
    "colubrisColubris Networks"  // 8744
    "telesoftTelesoft Technologies"  // 8765
    "bayourcomBayour.COM"  // 8767
    "nevionNevion (Network Electronics)"  // 8768
    "axellAxell Wireless (Aerial Facilities)"  // 8829
    "enablenceEnablence USA FTTX Networks (wave7optics)"  // 8845
    "internetInternet Security One"  // 8885
    "beijingBeijing Raisecom Scientific & Technology Development"  // 8886
    "broadcastBroadcast Technology"  // 8890
    "intellitacticsIntellitactics"  // 8900
    "cordellCordell"  // 8931
    "intruvertIntruVert Networks"  // 8962
    "digitalrouteDigital Route"  // 9008
    "necNEC Eluminant Technologies"  // 9044
    "telstratTelStrat International"  // 9056
    "symmetricomSymmetricom"  // 9070
    "keynoteKeynote Systems"  // 9084
    "usroboticsUS Robotics"  // 9086
    "acmeAcme Packet"  // 9148
    "dgtDGT Sp. z o.o."  // 9160
    "cirpackCIRPACK"  // 9193
    "obermeierObermeier Software"  // 9200
    "auroraAurora Networks"  // 9204
    "universidadedevoradepartamentodeiUniversidade de Évora, Departamento de Informática"  // 9216
    "snowshoreSnowshore Networks"  // 9234
    "vikingViking Enterprise Solutions"  // 9237
    "strixStrix Systems"  // 9250
    "siemensSiemens NGNI"  // 9271
    "elektrobitElektrobit"  // 9272
    "semaSema Spain NEG"  // 9276
    "waystreamWaystream (PacketFront Network Products)"  // 9303
    "connectionConnection Technology Systems"  // 9304
    "wicomWicom Communications"  // 9358
    "siemensSiemens SiNiA"  // 9419
    "zyferZyfer"  // 9448
    "attAT&T Enhanced Network Services"  // 9496
    "synsoSynso"  // 9557
    "secuiSECUI"  // 9560
    "debianDebian"  // 9586
    "williamsWilliams Technology Consulting Services"  // 9600
    "infosimInfosim"  // 9611
    "gsxGSX Groupware Solutions"  // 9617
    "quescomQuesCom"  // 9622
    "tropicoTropico Sistemas e Telecomunica=E7=F5es"  // 9635
    "alcatelAlcatel Optronics"  // 9666
    "mbalancemBalance"  // 9679
    "arborArbor Networks"  // 9694
    "datacomDatacom Systems"  // 9762
    "astaroAstaro"  // 9789
    "cloudshieldCloudShield Technologies"  // 9793
    "lefthandLefthand Networks"  // 9804
    "wanwallWANWALL"  // 9816
    "carelCAREL"  // 9839
    "volubillVolubill"  // 9905
    "charterCharter Communications"  // 9914
    "jaarsJAARS"  // 9933
    "beijingBeijing Huahuan Electronics"  // 9966
    "bluesocketBluesocket"  // 9967
    "sencoreSencore"  // 9986
    "wyndWynd Communications"  // 9998
    "zernaZerna, Koepper & Partner"  // 9999
    "frogfootFrogfoot Networks"  // 10002
    "osixOSIX"  // 10034
    "videotekVideotek"  // 10039
    "danaDana"  // 10050
    "segueSegue Software"  // 10086
    "albalAlbalá Ingenieros"  // 10106
    "siemensSiemens Communications"  // 10167
    "meritonMeriton Networks"  // 10213
    "snortorgSnort.org"  // 10234
    "uplogixcomUplogix.com"  // 10243
    "opticalOptical Solutions"  // 10307
    "kavadoKaVaDo"  // 10330
    "summitSummit Tech Communications"  // 10336
    "fujitsuFujitsu Prime Software Technologies"  // 10369
    "guardianGuardian Telecom"  // 10385
    "dongahDongah Elecomm"  // 10387
    "avocentAvocent"  // 10418
    "powerPower Measurement"  // 10439
    "xceediumXceedium"  // 10449
    "planetPLANET Technology"  // 10456
    "telephonyworkTelephony@Work"  // 10477
    "wilyWily Technology"  // 10480
    "widevineWidevine Technologies"  // 10524
    "metrobilityMETRObility Optical Systems"  // 10527
    "gemtekGemtek Systems Holding"  // 10529
    "eneaENEA"  // 10548
    "trioTrio Networks"  // 10634
    "zebraZebra Technologies"  // 10642
    "barracudaBarracuda Networks AG (previous was 'phion Information Technologies')"  // 10704
    "redlineRedline Communications"  // 10728
    "tippingpointTippingPoint Technologies"  // 10734
    "schneiderSchneider Electric Buildings AB (previous was 'TAC AB')"  // 10781
    "voltVolt Information Sciences"  // 10788
    "xiamenXiaMen Good First Optics Electricity Integration"  // 10811
    "andoverAndover Controls"  // 10829
    "apconAPCON"  // 10830
    "superSuper Micro Computer"  // 10876
    "chateauChateau Systems"  // 10910
    "datamaxDatamax Coporation"  // 10917
    "ericssonEricsson AB - Packet Core Networks"  // 10923
    "mouselinkMouselink"  // 10946
    "netrakeNetrake"  // 10950
    "thalesThales Communications"  // 10969
    "ccssCCSS (Europe)"  // 10996
    "softaxSoftax"  // 11036
    "hitachiHitachi Information & Telecommunication Engineering"  // 11058
    "webscreenWebscreen Technology"  // 11068
    "bluearcBlueArc, part of Hitachi Data Systems"  // 11096
    "googleGoogle"  // 11129
    "omneonOmneon Video Networks"  // 11141
    "siemensSiemens Financial Services"  // 11145
    "siemensSiemens Informations Systems"  // 11146
    "mobileumMobileum (Roamware)"  // 11150
    "wistronWistron"  // 11161
    "mitacMitac International"  // 11183
    "enterceptEntercept Security Technologies"  // 11204
    "opvistaOpVista"  // 11219
    "stormshieldStormshield (NETASQ)"  // 11256
    "aastraAastra"  // 11268
    "solarwindsnetSolarwinds.net"  // 11307
    "swapcomSWAPCOM"  // 11308
    "alcatelAlcatel (Alcatel Bell Space)"  // 11319
    "airbusAirbus"  // 11348
    "lenovoemcLenovoEMC (Iomega)"  // 11369
    "questQuest Controls"  // 11476
    "infrantInfrant Technology"  // 11500
    "fujitsuFujitsu Laboratories of America"  // 11523
    "cyberarkCyber-Ark"  // 11536
    "amdocsAmdocs"  // 11580
    "eraERA"  // 11588
    "pacificPacific Broadbank Networks"  // 11606
    "sandvineSandvine"  // 11610
    "synapseSynapse Systems"  // 11656
    "avibitAviBit data processing"  // 11776
    "charlesCharles Industries"  // 11782
    "forescoutForeScout Technologies"  // 11789
    "ibmIBM Slovakia (test)"  // 11793
    "corvilCorvil Networks"  // 11829
    "ncirclenCircle Network Security"  // 11833
    "transmodeTransmode Systems"  // 11857
    "tplinkTP-Link Systems"  // 11863
    "agereAgere Systems"  // 11898
    "arcsightArcSight"  // 11937
    "quantaQuanta Network Systems"  // 11946
    "elegantElegant solutions consulting"  // 11954
    "watch4netWatch4Net Solutions"  // 11970
    "peterservicePeter-Service"  // 11971
    "attAT&T Labs Intelligent Network Analysis"  // 11976
    "airwaveAirWave Wireless"  // 12028
    "home@Home Japan"  // 12071
    "europeanEuropean Computer Telecoms"  // 12082
    "isilonIsilon Ststems"  // 12124
    "eltekELTEK Energy"  // 12148
    "airbusAirbus Space and Defence (Astrium (UK))"  // 12182
    "one4netone4net"  // 12196
    "senaSena Technologies"  // 12236
    "vislinkVislink"  // 12243
    "celesticaCelestica"  // 12244
    "f5networksF5 Networks"  // 12276
    "celesticaCelestica International"  // 12290
    "fraunhoferFraunhofer FOKUS"  // 12325
    "hermesHermes Precisa Australia"  // 12326
    "hageroHagero"  // 12346
    "atmelATMEL Hellas, S.A.n"  // 12350
    "fortinetFortinet"  // 12356
    "chrysalisitsChrysalis-ITS"  // 12383
    "alvarionAlvarion"  // 12394
    "thalesTHALES"  // 12418
    "ipbIPB"  // 12499
    "hopfHOPF Elektronik"  // 12527
    "neoterisNeoteris"  // 12532
    "ce+tCE+T"  // 12551
    "inriaINRIA"  // 12559
    "ufrgsUFRGS"  // 12619
    "athATH system"  // 12654
    "renditionRendition Networks"  // 12721
    "equallogicEqualLogic"  // 12740
    "mobixellMobixell Networks"  // 12766
    "bladelogicBladeLogic"  // 12788
    "cedarCedar Point Communications"  // 12867
    "advancednetworktechnologylaboratoAdvanced Network Technology Laboratories Pte"  // 12902
    "3par3PAR Data"  // 12925
    "clarusClarus Systems"  // 12928
    "pedestalPedestal Networks"  // 12940
    "verizonwirelessVerizonWireless"  // 12951
    "decruDecru"  // 12962
    "terraplayTerraplay Systems"  // 12984
    "uptimeUptime Devices"  // 13045
    "oneaccessOneAccess"  // 13191
    "aptiloAptilo Networks"  // 13209
    "networkservicesgroupNetwork Services Group"  // 13225
    "urbanUrban Traffic Management and Control (UTMC) (City of York Council)"  // 13267
    "currentCurrent Technologies"  // 13271
    "bluecatBlueCat Networks"  // 13315
    "ironhideIronHide"  // 13336
    "vertivVertiv Tech (Emerson Network Power)"  // 13400
    "fsonafSONA Communications"  // 13404
    "securitymatrixSecurityMatrix"  // 13416
    "gcomGCOM Technologies (GREENNET TECHNOLOGY)"  // 13464
    "ingateIngate Systems"  // 13465
    "secureguardSecureGUARD (Otto Security & Software Technologie)"  // 13470
    "psionicPsionic Software"  // 13506
    "ionpipeIonPipe."  // 13535
    "acopiaAcopia Networks"  // 13544
    "wagoWAGO Kontakttechnik"  // 13576
    "emkaEMKA electronic"  // 13595
    "windWind Telecom"  // 13621
    "arincARINC (Aeronautical Radio, Inc.) Roy L. Courtney"  // 13712
    "idirectiDirect"  // 13732
    "raritanRaritan Computer"  // 13742
    "sgteiesSGTE-IES"  // 13743
    "plixerPlixer International (Somix Technologies)"  // 13745
    "endrunEndRun Technologies"  // 13827
    "moserbaerMoser-Baer"  // 13842
    "eltekEltek Valere (Valere Power)"  // 13858
    "polycomPolycom"  // 13885
    "theadvantagegroupThe Advantage Group"  // 13891
    "guardednetGuardedNet"  // 13978
    "amperionAmperion"  // 13995
    "ktKT"  // 14008
    "tataTata Consultancy Services"  // 14013
    "senaoSENAO INTERNATIONAL"  // 14125
    "csgroupCS GROUP"  // 14132
    "airespaceAirespace (Black Storm Networks)"  // 14179
    "talosTalos (Sourcefire)"  // 14223
    "confmonConfmon"  // 14296
    "beijingBeijing Topsec Network Security Technology"  // 14331
    "mystrotvMystroTV"  // 14373
    "necNEC Platforms"  // 14399
    "indeoINDEO"  // 14446
    "blueBlue Coat Systems"  // 14501
    "trapezeTrapeze Networks"  // 14525
    "verizonVerizon ESG"  // 14542
    "sicapSicap"  // 14589
    "commvaultCommvault Systems"  // 14604
    "avantcomAvantCom"  // 14614
    "comlabComlab Telecommunications"  // 14665
    "viasatViaSat, Inc., Acceleration Research and Technology (Intelligent Compression Technologies)"  // 14668
    "datapowerDataPower Technology"  // 14685
    "rrdtoolRRDtool"  // 14697
    "sfloworgsFlow.org"  // 14706
    "tataraTatara Systems"  // 14707
    "reactivityReactivity"  // 14709
    "digitalmultitoolsDigital Multitools"  // 14742
    "computersupportsystemsComputer Support Systems"  // 14748
    "prowareProware Technology"  // 14752
    "4rf4RF Communications"  // 14817
    "arubaAruba, a Hewlett Packard Enterprise company"  // 14823
    "padtecPadtec Optical Components and Systems"  // 14846
    "storageStorage Networking Industry Association"  // 14851
    "lawoLawo"  // 14859
    "nvisionNVISION"  // 14906
    "vodafoneVodafone IT (Turkey)"  // 14934
    "exacomExacom"  // 14938
    "mikrotikMikroTik"  // 14988
    "kontronKontron Canada"  // 15000
    "ruggedcomRuggedCom"  // 15004
    "metroMetro Ethernet Forum"  // 15007
    "psytechnicsPsytechnics"  // 15109
    "ineoquestIneoQuest Technologies"  // 15181
    "voiceVoice Print International"  // 15191
    "omnibusOmnibus Systems"  // 15266
    "esphionEsphion"  // 15307
    "jozefJozef Stefan Institute"  // 15312
    "forumForum Systems"  // 15418
    "innominateInnominate Security Technologies"  // 15450
    "soaSOA Software"  // 15472
    "ironportIronPort Systems"  // 15497
    "pillarPillar Data Systems"  // 15548
    "snarlsnmpSnarlSNMP Dynamic Web Application Monitor Developers Group"  // 15553
    "avamarAvamar"  // 15597
    "velocityVelocity Software"  // 15601
    "silicomSilicom"  // 15694
    "lenelLenel Systems International"  // 15714
    "wistronWistron NeWeb"  // 15756
    "nmsworksNMSWorks  Software"  // 15760
    "ericssonEricsson (BelAir Networks)"  // 15768
    "hitachiHitachi Storage Software"  // 15919
    "calypsoCalypso Networks"  // 15946
    "meruMeru Networks"  // 15983
    "necNEC Telenetworx"  // 16066
    "garderosGarderos"  // 16108
    "necNEC Australia P/L"  // 16130
    "compellentCompellent Technologies"  // 16139
    "sensatronicsSensatronics"  // 16174
    "westermoWestermo Teleindustri"  // 16177
    "cenisssCEN/ISSS XFS Workshop"  // 16213
    "italtelItaltel"  // 16249
    "eadsEADS"  // 16304
    "whiteWhite Rock Networks"  // 16340
    "watersWaters Network Systems"  // 16362
    "sarianSarian Systems"  // 16378
    "nventnVent, Schroff (Pentair Technical Products,' formerly 'Pigeon Point Systems)"  // 16394
    "necNEC COMPUTERS INTERNATIONAL"  // 16410
    "axwayAXWAY"  // 16454
    "intersystemsInterSystems"  // 16563
    "everstreamEVERSTREAM"  // 16564
    "avtecAvtec"  // 16591
    "airmagnetAirMagnet"  // 16603
    "ocadoOcado"  // 16625
    "softelSoftel Systems"  // 16649
    "atxATX Networks (PCI Technologies)"  // 16668
    "tekronTekron Communication Systems"  // 16691
    "dowslakeDowslake Microsystems"  // 16726
    "thalesTHALES AVIONICS"  // 16727
    "blankomBLANKOM"  // 16744
    "tallTall Maple Systems"  // 16858
    "tibcoTIBCO Software, Inc. DSPG (DataSynapse)"  // 16867
    "mojoMojo Networks (Wibhu Technologies)"  // 16901
    "overtureOverture Networks (Ceterus Networks)"  // 16943
    "dslDSL Terminal Remote Management Alliance"  // 16972
    "masarykMasaryk University"  // 16982
    "guarantyGuaranty Technology"  // 17013
    "microchipMicrochip Technology"  // 17095
    "invescoInvesco Institutional, Fixed Income Group"  // 17096
    "rectifierRectifier Technologies Pacific"  // 17131
    "riverbedRiverbed Technology"  // 17163
    "mediaMEDIA LINKS"  // 17186
    "emprisaEmprisa Networks"  // 17192
    "necNEC informatec systems"  // 17202
    "hitachiHitachi Computer Products (Europe)"  // 17267
    "abbABB Process Analytics"  // 17268
    "comcastComcast"  // 17270
    "mithraMithra Biodindustry"  // 17291
    "solaceSolace Systems"  // 17337
    "itwatchdogsIT Watchdogs"  // 17373
    "nationalstandardizationcommitteeoNational Standardization Committee of Radio & Television"  // 17409
    "digipowerDigiPower Manufacturing"  // 17420
    "actonaActona Technologies"  // 17471
    "barixBarix"  // 17491
    "combaComba Telecom System(Guang Zhou)"  // 17518
    "exceXc Software"  // 17611
    "baeBAE Systems, CNIR"  // 17701
    "cambiumCambium Networks (PipingHot Networks)"  // 17713
    "hwterminationunionHW Termination Union"  // 17725
    "advaAdva Technologies"  // 17726
    "pgpPGP"  // 17766
    "titaniumTitan.ium Platform"  // 17856
    "realtimeRealtime Systems"  // 17887
    "pivetalPivetal"  // 17900
    "zandarZandar Technologies"  // 17909
    "diligentDiligent Technologies"  // 17931
    "necNEC Electronics"  // 17990
    "jbossJBoss Group"  // 18016
    "covaroCovaro Networks"  // 18022
    "unitedtelecomsUnited Telecoms"  // 18036
    "btiBTI Photonic Systems"  // 18070
    "protelevisionProTelevision Technologies"  // 18086
    "agilisAgilis Communication Technologies Pte"  // 18210
    "metroMetro Packet Systems"  // 18215
    "papouchPaPouch elektronika"  // 18248
    "exemysEXEMYS"  // 18284
    "routerRouter Management Solutions"  // 18289
    "42networks42networks"  // 18327
    "konicaKONICA MINOLTA HOLDINGS"  // 18334
    "balabitBalaBit IT"  // 18372
    "securitymetricsSecurityMetrics"  // 18402
    "endaceEndace Technology"  // 18418
    "denydeny all"  // 18433
    "netsysitNetsys.IT GbR"  // 18443
    "imageImage Processing Techniques"  // 18458
    "swiftS.W.I.F.T. SCRL"  // 18494
    "precisePrecise Time and Frequency"  // 18507
    "bekartsBekArts International"  // 18514
    "serviceService Availability Forum"  // 18568
    "ccpowerC&C Power"  // 18642
    "guardiumGuardium"  // 18708
    "digicastDigicast Networks"  // 18723
    "safranSafran Trusted 4D"  // 18837
    "acornAcorn Packet Solutions"  // 18841
    "mandozziMANDOZZI ELETTRONICA"  // 18903
    "arecaAreca Technology"  // 18928
    "ibrixIbrix"  // 18997
    "creationpointCreationPoint Systems"  // 19004
    "jacartaJacarta"  // 19011
    "ensembleEnsemble Designs"  // 19021
    "oslinkOSLiNK Spolka z o.o."  // 19025
    "nationalresearchcenterforhighperfNational Research Center for High Performace Computers"  // 19039
    "apparentApparent Networks"  // 19041
    "lenovoLenovo Enterprise Business Group"  // 19046
    "fidelisFidelis Security Systems"  // 19074
    "fujitsuFujitsu Component"  // 19078
    "edgewaterEdgewater Networks"  // 19139
    "widerthancomWiderthan.com"  // 19184
    "caterpillarCaterpillar"  // 19209
    "pulsePulse Software & Consulting"  // 19301
    "bnpBNP Paribas Arbitrage"  // 19304
    "fatpipeFatPipe Networks"  // 19306
    "bhartiBharti Telesoft International"  // 19338
    "iadIAD GENERAL"  // 19440
    "egatelEGATEL"  // 19443
    "metaswitchMetaswitch Networks (Data Connection)"  // 19444
    "applicationApplication Security"  // 19458
    "hitachiHitachi Communication Technologies"  // 19464
    "telemessageTeleMessage"  // 19533
    "panduitPanduit"  // 19536
    "escapeEscape Communications"  // 19565
    "sansaySansay"  // 19575
    "adtecAdtec Digital"  // 19587
    "tecnologiaTecnologia Bancaria"  // 19588
    "alcatelAlcatel Shanghai Bell"  // 19595
    "rgbRGB Networks"  // 19601
    "edialeDial"  // 19631
    "macrosystemMacro-System"  // 19658
    "alcatelAlcatel Suomi"  // 19666
    "micranMicran"  // 19707
    "elfiqElfiq"  // 19713
    "motorolaMotorola Israel Ltd. - N"  // 19718
    "datadomainData Domain"  // 19746
    "ibmIBM, Tivoli Provisioning and Orchestration"  // 19771
    "estebanEsteban Pizzini"  // 19786
    "bridgeportBridgeport Networks"  // 19821
    "rbbrbb Rundfunk Berlin Brandenburg"  // 19831
    "nsfocusNSFOCUS"  // 19849
    "advancedrftechnologiesAdvanced RF Technologies"  // 19900
    "wienerW-IE-NE-R Power Electronics"  // 19947
    "nagiosNagios"  // 20006
    "lithiumLithium"  // 20038
    "ekinopsEkinops"  // 20044
    "positronPositron Access Solutions (Aktino)"  // 20095
    "videotronVIDEOTRON"  // 20120
    "avaraAvara Technologies"  // 20138
    "eurofunkeurofunk Kappacher"  // 20152
    "foraFOR-A Company"  // 20175
    "tisTIS Grupa"  // 20205
    "q1labsQ1Labs"  // 20212
    "deltaDelta Electronics (Switzerland) (Delta Energy Systems (Sweden))"  // 20246
    "daysDays of Wonder"  // 20267
    "ibmIBM eServer X"  // 20301
    "kontronKontron Transportation Austria (Kapsch CarrierCom)"  // 20306
    "lifesizeLifeSize Communications"  // 20341
    "arubaAruba"  // 20349
    "systemSystem Engineering International"  // 20364
    "samsungSamsung SDS"  // 20442
    "marvellMarvell Semiconductor Israel"  // 20495
    "redRed Lion Controls (SIXNET)"  // 20540
    "airlinkAirLink Communications"  // 20542
    "kiwiKiwi Enterprises"  // 20580
    "barracudaBarracuda Networks"  // 20632
    "inomialInomial"  // 20640
    "pulizziPulizzi Engineering"  // 20677
    "paradiseParadise Datacom"  // 20712
    "erjeneteRJe.net"  // 20837
    "casaCasa Systems"  // 20858
    "bdtBDT"  // 20884
    "avtechAVTECH Software"  // 20916
    "etlETL Systems"  // 20938
    "siemensSiemens d.d. Hrvatska"  // 20959
    "americanmegatrendsAmerican Megatrends"  // 20974
    "cradlepointCradlePoint"  // 20992
    "honeywellHoneywell International"  // 20998
    "xirrusXirrus"  // 21013
    "peerappPeerApp"  // 21030
    "devDEV Systemtechnik"  // 21035
    "elitecoreElitecore Technologies"  // 21067
    "haipeHAIPE"  // 21079
    "exindaExinda Networks"  // 21091
    "linworkLinwork Informática S/C Ltda"  // 21100
    "hartingHarting Electric"  // 21108
    "datalogicDatalogic"  // 21111
    "xklXKL"  // 21150
    "vertivVertiv (Geist Manufacturing)"  // 21239
    "verimatrixverimatrix"  // 21247
    "camiantCamiant"  // 21274
    "infineraInfinera"  // 21296
    "atenATEN INTERNATIONAL"  // 21317
    "terrasatTerrasat Communications"  // 21369
    "netfilteriptablesnetfilter/iptables project"  // 21373
    "birdBird Technologies"  // 21581
    "fraunhoferFraunhofer IIS"  // 21616
    "kashyaKashya"  // 21658
    "sapecSAPEC (Sociedad Anonima de Productos Electronicos y de Comunicacion)"  // 21664
    "netscoutNetscout Systems (VSS monitoring)"  // 21671
    "kipKIP America"  // 21687
    "nettracknet-track"  // 21695
    "keymileKEYMILE"  // 21696
    "belgocontrolBelgocontrol"  // 21699
    "microhardMicrohard Systems"  // 21703
    "argARG Electrodesign"  // 21705
    "ethertekEtherTek Circuits"  // 21749
    "hwgroupsroHW group s.r.o"  // 21796
    "covergenceCovergence"  // 21798
    "tufinTufin Technologies"  // 21834
    "alaxalaALAXALA Networks"  // 21839
    "hitachiHitachi IE Systems"  // 21840
    "ericssonEricsson Mobile Platforms"  // 21885
    "rtpRTP Network Services"  // 21925
    "hitachiHitachi Energy EDS500"  // 21939
    "enatelEnatel"  // 21940
    "ibmIBM WPC L"  // 22082
    "imageImage Project"  // 22096
    "swisscomSwisscom Fixnet"  // 22100
    "gigabeamGigabeam"  // 22113
    "jotronJotron Electronics"  // 22154
    "mcafeeMcAfee (Reconnex)"  // 22252
    "qsanQSAN Technology"  // 22274
    "fujitsuFUJITSU ADVANCED SOLUTIONS"  // 22291
    "hitachiHitachi Electronics Services"  // 22337
    "silverSilver Spring Networks"  // 22368
    "fujitsuFujitsu Services Finland"  // 22405
    "accedianaccedian"  // 22420
    "audioAudio Processing Technology (APT)"  // 22425
    "modulusModulus Video"  // 22458
    "redcRed-C Optical Networking"  // 22468
    "broadBroad Net Mux"  // 22549
    "a10A10 Networks (previously 'Raksha Networks Inc.')"  // 22610
    "ibmnyIBM/NY Hospitals"  // 22618
    "cometCOMET SYSTEM"  // 22626
    "mikrokodMIKRO-KOD"  // 22627
    "pluraPlura Europe"  // 22629
    "siemensSiemens PTD EA"  // 22638
    "mtbankM&T Bank"  // 22699
    "dataaireData Aire"  // 22731
    "digiumDigium"  // 22736
    "acbelAcbel Polytech"  // 22742
    "termaTerma Software Labs"  // 22755
    "spheraSphera"  // 22760
    "saSa"  // 22821
    "tmnTMN TECHNOLOGIES Telecomunicações LTDA"  // 22833
    "firetideFiretide"  // 22835
    "techayaTechaya"  // 22859
    "tvipsT-VIPS"  // 22909
    "netNet Optics"  // 23022
    "bfeBFE Studio and Media Systems"  // 23120
    "nitrosecurityNitroSecurity"  // 23128
    "aranAran Technologies"  // 23161
    "sigmaSigma Systems Canada"  // 23169
    "verizonVerizon Card Operations"  // 23170
    "teletronicsTeletronics Technology"  // 23172
    "televesTELEVES"  // 23180
    "excelianceEXCELIANCE"  // 23263
    "sigvalueSigValue Technologies"  // 23291
    "codanCodan"  // 23304
    "vadVAD Video-Audio_Design"  // 23327
    "websenseWebsense"  // 23365
    "necNEC Kansai"  // 23373
    "swissphoneSwissphone Telecom"  // 23382
    "mtsMTS Allstream"  // 23398
    "xmediusXMedius Solutions (Interstar Technologies)"  // 23402
    "pandaPanda Software International"  // 23473
    "softelSoftel Group"  // 23475
    "cybertechCyberTech"  // 23491
    "siemensSiemens Programm- und Systementwicklung"  // 23499
    "emcoreEmcore"  // 23541
    "safenetSafeNet (Mykotronx)"  // 23629
    "siemensSiemens Ltd., China"  // 23644
    "kasperskyKaspersky L"  // 23668
    "diligenceDiligence Consulting"  // 23679
    "peplinkPePLink"  // 23695
    "esensorsEsensors"  // 23718
    "jnetxjNetX"  // 23774
    "endresshauserEndress+Hauser InfoServe GmbH+"  // 23846
    "silverSilver Peak Systems"  // 23867
    "appearAppear"  // 23916
    "extricomExtricom"  // 23937
    "swyxSwyx Solutions"  // 23949
    "enensysENENSYS Technologies"  // 23986
    "greatGreat Bay Software"  // 24008
    "beijerBeijer Electronics"  // 24062
    "netcommNetComm Wireless (Call Direct Cellular Solutions)"  // 24063
    "netcordiaNetcordia"  // 24198
    "nsslglobalNSSLGlobal Technologies (STM Networks)"  // 24386
    "coyoteCoyote Point Systems"  // 24427
    "xsigoXsigo Systems"  // 24440
    "gordanoGordano"  // 24534
    "bridgeBridge Technologies"  // 24562
    "tranzeoTranzeo Wireless Technologies"  // 24575
    "siemensSiemens Com EN PSY DB"  // 24602
    "fujitsuFujitsu Hong Kong"  // 24612
    "samsungSamsung Thales"  // 24623
    "eurocablelabsEuroCableLabs"  // 24624
    "mediaproxymediaproxy"  // 24631
    "appliedApplied Broadband"  // 24644
    "edmze-DMZ Security"  // 24645
    "caringoCaringo"  // 24659
    "qnapQNAP SYSTEMS"  // 24681
    "profibusPROFIBUS Nutzerorganisation"  // 24686
    "firebrickFirebrick"  // 24693
    "cintechcintech"  // 24734
    "acronisAcronis"  // 24769
    "phihongPhihong U"  // 24852
    "alcatelAlcatel Japan"  // 24882
    "intelligentIntelligent Platforms"  // 24893
    "aselsanASELSAN"  // 24912
    "mixedMixed Signals"  // 24931
    "tailfTail-f  Systems"  // 24961
    "ortivaOrtiva Wireless"  // 24987
    "mysqlMySQL"  // 24993
    "opengearOpengear"  // 25049
    "ruckusRuckus Wireless"  // 25053
    "pbxnsippbxnsip"  // 25060
    "pelPEL"  // 25066
    "teradiciTeradici"  // 25071
    "temexTemex Sync"  // 25121
    "pivot3Pivot3"  // 25148
    "broadsoftBroadsoft Systems"  // 25255
    "nasdaqNasdaq MTS (OMX Group)"  // 25279
    "perspektivPerspektiv Bredband"  // 25359
    "iptiviaIptivia"  // 25406
    "fastwireFastwire"  // 25444
    "paloaltoPALO ALTO NETWORKS"  // 25461
    "h3cH3C"  // 25506
    "verizonbusinessVerizonbusiness"  // 25516
    "fireeyeFireEye"  // 25597
    "exaltExalt Communications"  // 25651
    "mctelMCTEL Monaco Telematique"  // 25686
    "zaoZAO Light Communication"  // 25728
    "supercomSUPERCOM"  // 25972
    "mavenirMavenir Systems"  // 25979
    "itriITRI"  // 25996
    "bragaBraga Moro"  // 26064
    "salicruSALICRU"  // 26272
    "adaraAdara Networks"  // 26280
    "fujitsuFujitsu System Solutions"  // 26342
    "accACC Ingenierie et Maintenance"  // 26377
    "gandiGANDI"  // 26384
    "americantelecommunicationAmerican Telecommunication"  // 26395
    "vocalityVocality International"  // 26411
    "ciscoCisco (Arch Rock)"  // 26484
    "intellidataIntelliData Systems"  // 26489
    "bladeBlade Network Technologies"  // 26543
    "amperAmper"  // 26549
    "ethernetEthernet Direct"  // 26556
    "iscoIsco International"  // 26607
    "marvellMarvell Technology"  // 26696
    "alcatelAlcatel-Lucent TMC (Alcatel SOC)"  // 26767
    "gigamonGigamon Systems"  // 26866
    "broadhopBroadHop"  // 26878
    "aerohiveAerohive Networks"  // 26928
    "indusolIndu-Sol"  // 26958
    "bayBay Microsystems"  // 27052
    "omnitromicsOmnitromics"  // 27053
    "sevoneSevOne"  // 27207
    "signalSignal Networks"  // 27243
    "belBEL POWER SOLUTIONS (Power-One)"  // 27259
    "inletInlet Technologies"  // 27265
    "atemeATEME"  // 27338
    "dallmeierDallmeier electronic"  // 27344
    "elconELCON Systemtechnik"  // 27385
    "splunkSplunk"  // 27389
    "rossRoss Video"  // 27399
    "opensipsorgOpenSIPS.ORG (OpenSER.ORG)"  // 27483
    "optiwayOptiway"  // 27495
    "qtechQTECH"  // 27514
    "traffixTraffix Systems"  // 27611
    "postgresqlPostgreSQL Global Development Group"  // 27645
    "pepwavePePWave"  // 27662
    "pkePKE Electronics"  // 27800
    "thorcomThorcom Systems"  // 27817
    "handreamnetHanDreamNet"  // 27837
    "liquidxstreamLiquidXStream Systems"  // 27850
    "microprocessadorMicroprocessador - Sistemas Digitais"  // 27869
    "euroteleurotel"  // 27874
    "logrhythmLogRhythm"  // 27909
    "necNEC Portugal"  // 27916
    "chinaChina Infosec Technologies"  // 27971
    "centecCentec Networks"  // 27975
    "vigintosVigintos Elektronika"  // 27993
    "necNEC Unified Solutions"  // 28088
    "nautelNautel"  // 28142
    "newfoundNewfound Communications"  // 28153
    "octonOcton Technology(Shanghai)"  // 28157
    "broadwareBroadWare Technologies"  // 28196
    "starlingStarling Advanced Communications"  // 28273
    "accelinkAccelink Technologies"  // 28318
    "siemensSiemens (pulz8 Communications ApS)"  // 28334
    "voxeoVoxeo"  // 28336
    "intelsatIntelsat Inflight"  // 28382
    "secure64Secure64"  // 28428
    "nokiaNokia Networks (Nokia Siemens Networks)"  // 28458
    "rogueRogue Engineering"  // 28459
    "benoneBenone Bitencourt"  // 28460
    "gudeGude Analog- und Digitalsysteme"  // 28507
    "necNEC Fukui"  // 28519
    "cyanCYAN"  // 28533
    "hillstoneHillstone Networks"  // 28557
    "microlinkMicroLink"  // 28568
    "idersIDERs"  // 28589
    "comapComAp"  // 28634
    "gdcGDC Technology"  // 28713
    "edgewareEdgeware"  // 28731
    "comwarecomWare"  // 28755
    "tradescapeTradescape"  // 28766
    "prescomPRESCOM"  // 28855
    "trendnetTRENDnet"  // 28866
    "governikusGovernikus"  // 28939
    "ebandE-Band Communications"  // 28946
    "ainetekAiNETEK"  // 28953
    "canonicalCanonical"  // 28978
    "vocalinkVocalink"  // 29006
    "voicecollectVoiceCollect"  // 29133
    "imagineImagine Communications"  // 29286
    "reverseIPFIX Reverse Information Elements"  // 29305
    "brindustrialautomationB&R Industrial Automation"  // 29312
    "softingSofting"  // 29345
    "opengateOpengate Data Systems"  // 29414
    "axigenAxigen Messaging (GECAD Technologies)"  // 29463
    "smartSMART Technologies ULC"  // 29485
    "gateprotectgateProtect AG, Germany"  // 29577
    "aricentAricent Communication (Holdings)"  // 29601
    "wilinksWi-Links"  // 29612
    "iptegoiptego"  // 29631
    "apnederlandAP Nederland"  // 29640
    "merakiMeraki Networks"  // 29671
    "doctorDoctor Web"  // 29690
    "madekMADEK"  // 29730
    "arubaAruba PEC"  // 29741
    "simocoSimoco EMEA (Dalman Technical Services)"  // 29839
    "centileCentile"  // 29844
    "icoteraIcotera"  // 29865
    "raybitRaybit Systems korea"  // 30005
    "fusionioFusionIO"  // 30018
    "imprimerieImprimerie Nationale"  // 30061
    "aristaArista Networks"  // 30065
    "traskTrask solutions"  // 30129
    "advantechAdvantech Czech"  // 30140
    "openbsdOpenBSD Project"  // 30155
    "awekAWEK microdata"  // 30185
    "iptradeIPTRADE"  // 30191
    "invidiInvidi Technologies"  // 30307
    "tangoTango Networks"  // 30359
    "opencodeOpencode Systems"  // 30374
    "aeroflexAeroflex"  // 30412
    "intra2netIntra2net"  // 30475
    "xytronixXytronix Research & Design"  // 30586
    "federalFederal Signal Corporation, Integrated Systems"  // 30623
    "eatonwilliamsEaton-Williams"  // 30657
    "bodetBODET"  // 30731
    "vyattaVyatta"  // 30803
    "smartopticsSmartOptics"  // 30826
    "samsungSamsung Electro-Mechanics"  // 30863
    "epicenterEpicenter"  // 30932
    "cloudmarkCloudmark"  // 30948
    "jacobsJacobs University Bremen"  // 30982
    "veeamVeeam Software"  // 31023
    "schleifenbauerSchleifenbauer Products"  // 31034
    "midtronicsMidtronics"  // 31049
    "dynatracedynaTrace Software"  // 31094
    "voipfutureVoIPFuture"  // 31122
    "matrikonopcMatrikonOPC"  // 31146
    "ultraUltra Electronics - Tactical Communication Systems"  // 31163
    "activeActive Storage"  // 31165
    "crossCross Technologies"  // 31210
    "ucopiaUCOPIA Communications"  // 31218
    "fosterFoster Link"  // 31242
    "xroadsXRoads Networks"  // 31270
    "festoFesto AG &"  // 31343
    "port25Port25 Solutions"  // 31384
    "telemetryTelemetry Network System"  // 31409
    "tokyoTokyo University of Science"  // 31417
    "hauteHaute Ecole d'Ingénierie et de Gestion du Canton de Vaud (HEIG-Vd)"  // 31497
    "necNEC Laboratories Europe"  // 31525
    "siemensSIEMENS S.A: IA SPAIN"  // 31528
    "lispLisp"  // 31609
    "mocaMoCA - Multimedia over Coax Alliance"  // 31621
    "peakPeak Communications"  // 31637
    "gemaltoGemalto"  // 31746
    "inmediasitinmedias.it Gesellschaft für Informationstechnologie mbH"  // 31764
    "bachmannBachmann"  // 31770
    "schweitzerSchweitzer Engineering Laboratories"  // 31823
    "beldenBelden Solutions"  // 31850
    "hfrHFR"  // 31859
    "sikluSiklu Communication"  // 31926
    "elenosElenos"  // 31946
    "datumDatum Systems"  // 31968
    "mquestMQuest"  // 31971
    "forticomForticom"  // 31978
    "ericssonEricsson Australia"  // 31984
    "extrahopExtraHop Networks"  // 32015
    "pegatronPegatron Computer"  // 32022
    "telzTELZ"  // 32038
    "packetfluxPacketFlux Technologies"  // 32050
    "seamicroSeaMicro"  // 32171
    "cubrocubro"  // 32182
    "environmentalEnvironmental Technology"  // 32185
    "nokiaNokia (Novarra)"  // 32229
    "siemensSiemens IT Solutions and Services"  // 32301
    "rfcodeRF Code"  // 32410
    "paesslerPaessler"  // 32446
    "rfwindowRF Window"  // 32478
    "vigitronicVIGITRONIC"  // 32585
    "gencoreGenCore Candeo"  // 32601
    "anuesystemsAnueSystems"  // 32620
    "caceCACE Technologies"  // 32622
    "ibmIBM Managed Security Services"  // 32715
    "pacemakerPacemaker Cluster Project"  // 32723
    "phybridgePhybridge"  // 32733
    "ligowaveLigoWave"  // 32750
    "deliberantDeliberant"  // 32761
    "unifyUnify Software and Solutions GmbH &"  // 32804
    "lscableLS cable"  // 32825
    "siemensSiemens I MO TS"  // 32827
    "guntermannGuntermann & Drunck GmbH Systementwicklung"  // 32828
    "activebroadband Active Broadband Neworks"  // 32849
    "verizonVerizon"  // 32902
    "rorotikaRorotika Technologies"  // 32906
    "serverServer Racks Australia"  // 32938
    "xixXIX"  // 32979
    "arcadyanArcadyan Technology"  // 32981
    "lenovoLenovo Chinaweal System & Service"  // 33024
    "sharedShared Autonomous sYstems"  // 33043
    "mellanoxMellanox Technologies"  // 33049
    "hytrustHyTrust"  // 33095
    "freescaleFreescale Semiconductor"  // 33118
    "virtualVirtual Instruments"  // 33130
    "systemspromautomaticSystemsPromAutomatic"  // 33183
    "aarenetAareNet"  // 33228
    "halonHalon Security"  // 33234
    "andczAN-D.cz"  // 33283
    "avereAvere Systems"  // 33508
    "racomRACOM"  // 33555
    "fastipfastip"  // 33610
    "denmarkDenmark - Fujitsu Services"  // 33642
    "packetPacket Power"  // 33688
    "acraACRA CONTROL"  // 33698
    "technalogixTechnalogix"  // 33702
    "iquallIquall"  // 33786
    "byneBYNE (SIMB Tecnologia)"  // 34000
    "conversantConversant Solutions Pte"  // 34039
    "spirtechSpirtech"  // 34049
    "insysINSYS Microelectronics"  // 34081
    "talariTalari Networks"  // 34086
    "fanamojFanamoj (JSC)"  // 34094
    "racktivityRacktivity"  // 34097
    "alceaALCEA"  // 34130
    "wingpathWingpath"  // 34171
    "wagnerWAGNER Group"  // 34187
    "s30labsS30LABS IT ADVANCED SYSTEMS"  // 34225
    "eionEION"  // 34226
    "janitzaJanitza electronics"  // 34278
    "croixCroix Rouge Francaise"  // 34300
    "kamailioorgKamailio.ORG"  // 34352
    "aryakaAryaka Networks"  // 34492
    "twinfallsTwinfalls Technologies"  // 34506
    "gloryGlory Global Solutions (Talaris)"  // 34547
    "austinAustin Hughes Electronics"  // 34550
    "synecticsSynectics"  // 34568
    "opennmsOpenNMS Sans Effort (OSE)"  // 34578
    "symSYM Technology"  // 34579
    "novusNovus Produtos Eletronicos Ltda"  // 34590
    "shenzhenShenzhen C-Data Technology"  // 34592
    "mongodbMongoDB"  // 34601
    "irisysIrisys"  // 34653
    "tekronTekron International"  // 34689
    "huaweiHuawei Symantec Technologies"  // 34774
    "datapksDATA-PKS"  // 34795
    "cortinaCortina Systems"  // 34880
    "televicTELEVIC"  // 34907
    "pica8PICA8"  // 35098
    "avroraidAvroRAID"  // 35152
    "brisaBrisa Inovação e Tecnologia"  // 35257
    "norwegianNorwegian Defence"  // 35261
    "eltexEltex Enterprise"  // 35265
    "siemensSiemens AG Österreich, CMT (Siemens AG Österreich, SIS SDE SVI OSS SAC)"  // 35269
    "kolibriKolibri Systems"  // 35317
    "thalesThales Defence Deutschland"  // 35344
    "viprinetViprinet"  // 35424
    "infocommInfocomm Development Authority Of Singapore"  // 35457
    "exagateExagate"  // 35483
    "thecorosyncclusterengineprojectThe Corosync Cluster Engine Project"  // 35488
    "csquaredsystemsC Squared Systems"  // 35509
    "comelitComelit Group"  // 35522
    "dovrinkaDovrinka"  // 35566
    "compalCompal Broadband Networks"  // 35604
    "itelItel snc"  // 35610
    "chongqingCHONGQING JINGHONG HI-TECH"  // 35626
    "ntopntop"  // 35632
    "arcaArca Technologies"  // 35646
    "ihmIHM P/S"  // 35651
    "alcatelAlcatel-Lucent, 4ESS"  // 35710
    "starlineStarline Holdings"  // 35774
    "computarisComputaris"  // 35787
    "actifioActifio"  // 35795
    "eixEIX"  // 35801
    "athonetAthonet"  // 35805
    "entropiaEntropia"  // 35828
    "matrixxMatrixx Software"  // 35838
    "violinViolin Memory"  // 35897
    "vidyoVidyo"  // 35969
    "kenbitKenBIT Koenig i Wspólnicy Sp.J."  // 36193
    "kaminarioKaminario"  // 36366
    "nordicNordic AkkaSource"  // 36378
    "cobhamCobham"  // 36431
    "sippysoftSippySoft"  // 36523
    "arduinoArduino"  // 36582
    "observiumObservium"  // 36602
    "annaxANNAX Schweiz (ANNAX passenger electronics)"  // 36643
    "sportvisionSportvision"  // 36651
    "mailcleanerMailCleaner"  // 36661
    "ipinfusionIP Infusion"  // 36673
    "alepoAlepo U"  // 36713
    "iltILT Innovations"  // 36723
    "hanwhaHanwha Vision (Hanwha Techwin)"  // 36849
    "bneiBnei Baruch"  // 36852
    "instaInsta Group"  // 36878
    "libvirtlibvirt"  // 36957
    "communicationsCommunications Supply & Support"  // 36963
    "costainCostain Group (Simulation Systems)"  // 36974
    "sewarSewar Technologies"  // 36985
    "beijingBEIJING XINGHUA BRAINRUST  TECHNOLOGY"  // 36989
    "edenEden Rock Communications"  // 37033
    "thockarthockar IT consulting"  // 37058
    "lantechLantech Communications Global"  // 37072
    "cpacketcPacket Networks"  // 37220
    "amiconAmicon"  // 37249
    "skyfireSkyfire Labs"  // 37275
    "ericssonEricsson-LG Enterprise (LG-Ericsson)"  // 37425
    "nimbleNimble Storage"  // 37447
    "viathinksoftViaThinkSoft"  // 37476
    "scalityScality"  // 37489
    "bigBig Switch Networks"  // 37538
    "commendCommend International"  // 37568
    "novelsatNovelSat"  // 37576
    "siquraSiqura"  // 37614
    "ibmIBM BTO Business Consulting Services Sp. z o.o."  // 37643
    "nextragenNextragen"  // 37754
    "radioRadio Activity"  // 37755
    "actidataActidata Company"  // 37758
    "northernNorthern Design (Electronics)"  // 37778
    "infinidatInfinidat"  // 37814
    "aicoxAicox Soluciones"  // 37842
    "inspurInspur(BeiJing) Electronic Information Industry"  // 37945
    "kentixKentix"  // 37954
    "affirmedAffirmed Networks"  // 37963
    "exicomExicom Tele-Systems"  // 38016
    "avisitAvisit Solutions"  // 38053
    "solidfireSolidFire"  // 38091
    "fusionskyeFusionskye"  // 38137
    "weidmllerWeidmüller Interface"  // 38187
    "addtechnologyADD-Technology"  // 38259
    "communicationsCommunications & Power Industries, Satcom Division"  // 38431
    "enlogicEnlogic Systems"  // 38446
    "bwbroadcastBW Broadcast"  // 38508
    "ptrespatisolusirekatamaPT Respati Solusi Rekatama"  // 38610
    "hackingHacking Networked Solutions"  // 38696
    "amplidataAmplidata"  // 38705
    "zodiacZodiac Data Systems"  // 38707
    "shenzhenShenzhen CTI Technology"  // 38708
    "teracomTeracom"  // 38783
    "atosAtos IT Solutions and Services"  // 38791
    "vceVCE Company"  // 38819
    "procentecPROCENTEC"  // 38925
    "quortusQuortus"  // 38976
    "connexonConnexon Telecom"  // 38995
    "sub10Sub10 Systems"  // 39003
    "maxxingMAXXING S.A.S.U."  // 39015
    "cubioCubio Communications"  // 39045
    "vutlanVutlan sro (Sky Control sro)"  // 39052
    "samsungSamsung Electronics America"  // 39056
    "verbaVerba Technologies"  // 39067
    "asacaASACA"  // 39081
    "innovativeInnovative Circuit Technology"  // 39145
    "hikvisionHikvision Digital Technology"  // 39165
    "theimscompanyThe IMS Company"  // 39178
    "accuossAccuoss"  // 39179
    "livingobjectsLivingObjects"  // 39208
    "broadforwardBroadForward"  // 39216
    "aqcuaAqcua Electronics"  // 39368
    "benuBenu Networks"  // 39406
    "albedoALBEDO Telecom"  // 39412
    "flowmonFlowmon Networks (INVEA-TECH)"  // 39499
    "6cure6cure"  // 39530
    "taranaTarana Wireless"  // 39660
    "exeginExegin Technologies"  // 39682
    "arbiterArbiter Systems"  // 39849
    "netspectiveNetspective"  // 39937
    "sys4sys4"  // 39996
    "idemiaIDEMIA SPAIN PRODO SLU (Prodo Telecom (An OT Company))"  // 39999
    "deltaDelta Power Solutions India"  // 40288
    "hyteraHytera Communications"  // 40297
    "cumulusCumulus Networks"  // 40310
    "elcomElcom International"  // 40367
    "nN"  // 40418
    "purePure Storage"  // 40482
    "lpar2rrdLPAR2RRD"  // 40540
    "norsatNorsat International"  // 40560
    "avateqAvateq"  // 40591
    "necNEC New Zealand"  // 40668
    "ionodesIONODES"  // 40748
    "synrcSynrc Research Center"  // 40750
    "simpleSimple Solution Technologies"  // 40790
    "hagedornHagedorn Informationssysteme"  // 40822
    "cambridgeCambridge Industries Group (CIG)"  // 40829
    "a10A10 Networks"  // 40842
    "ceiecCeiec Electric Technology"  // 40849
    "tofinoTofino Security"  // 40856
    "stepStep One"  // 40882
    "metromaticsMetromatics"  // 40947
    "opticalOptical Zonu"  // 40959
    "witelcomWitelcom"  // 40960
    "facebookFacebook"  // 40981
    "voestalpinevoestalpine group-IT"  // 41074
    "ubiquitiUbiquiti Networks"  // 41112
    "barnfindBarnfind Technologies"  // 41113
    "10gen10gen"  // 41138
    "norwiaNorwia"  // 41185
    "greatGreat Lakes Data Systems"  // 41237
    "nutanixNutanix"  // 41263
    "aeqA.E.Q. Aplicaciones Electrónicas Quasar"  // 41314
    "dangerousDangerous Linux"  // 41326
    "triaxTriax"  // 41359
    "cjscCJSC NEC Neva Communications Systems"  // 41381
    "eccelECCEL"  // 41400
    "maxiolMAXIOL"  // 41464
    "shenzhenShenzhen Tencent computer system"  // 41475
    "quadracQUADRAC"  // 41515
    "monnitMonnit"  // 41542
    "monitorMonitor Electric Joint Stock Company"  // 41604
    "chengduChengdu SKSpruce Technology"  // 41724
    "algoAlgo Communication Products"  // 41738
    "commendCommend International (bct electronic GesmbH)"  // 41836
    "hitachiHitachi-LG Data Storage"  // 41866
    "elecomelecom"  // 41868
    "mindMind Labs"  // 41879
    "viptelavIPtela"  // 41916
    "forttelecomFort-Telecom"  // 42019
    "nasuniNasuni"  // 42040
    "coriantCoriant R&D"  // 42229
    "connectemConnectem"  // 42286
    "versaVersa Networks"  // 42359
    "tlsTLS"  // 42463
    "denkoviDenkovi Assembly Electronics"  // 42505
    "plcPLC Power"  // 42605
    "tvhTVH Group"  // 42674
    "atonATON"  // 42755
    "ibmIBM Platform Firmware Division"  // 42817
    "varmourvArmour Networks"  // 42825
    "ophylinkOphylink Communication Technology"  // 42861
    "association of american railroadsAssociation of American Railroads"  // 42868
    "carcCARC (C-DOT Alcatel-Lucent Research Centre Pvt Ltd)"  // 42883
    "dropboxDropbox"  // 42921
    "nscNSC Communications Siberia"  // 42926
    "abbABB"  // 43194
    "wirelessWireless Telecom Group"  // 43223
    "keysightKeysight Technologies"  // 43286
    "exablazeExablaze"  // 43296
    "mimosaMimosa Networks"  // 43356
    "microsoftMicrosoft Unified Communications and Collaboration User Group"  // 43419
    "sensorboxSENSORBOX LTDA (SENSORBOX DO BRASIL LTDA)"  // 43498
    "gatesairGatesAir"  // 43768
    "pmacctpmacct"  // 43874
    "tegileTegile Systems"  // 43906
    "zhejiangZhejiang Science Electronic Technology"  // 43913
    "bicharaBichara Tecnologia"  // 43988
    "securitySecurity First"  // 43993
    "windWind Mobile"  // 44039
    "shenzhenShenzhen Zhong Yuan Tong Power Supply Technology"  // 44096
    "opsvisionOpsVision Solutions"  // 44132
    "markitMarkit"  // 44200
    "fujitsuFujitsu Isotec"  // 44206
    "surfcrewSurfCrew"  // 44264
    "nuageNuage Networks"  // 44271
    "quantacomputingQuanta-Computing"  // 44294
    "biampBiamp Systems"  // 44457
    "smartcastSmartCast"  // 44502
    "alphapowerAlphapower"  // 44530
    "tsatTSAT"  // 44535
    "systemsmechanicsSystems Mechanics"  // 44602
    "ziftenZiften Technologies"  // 44619
    "vyosVyOS"  // 44641
    "roiROI Development Corp., DBA Newmar"  // 44686
    "microwaveMicrowave Photonic Systems"  // 44693
    "elkomtechElkomtech"  // 44730
    "menloMenlo Security"  // 44734
    "asustorASUSTOR"  // 44738
    "hedbergHedberg Produtions"  // 44776
    "airborneAirborne Interactive"  // 44823
    "lautersoftLautersoft"  // 44825
    "tbddTBDD"  // 44906
    "redsocksRedSocks"  // 44913
    "charitCharité - Universitätsmedizin Berlin"  // 44938
    "tektelicTEKTELIC Communications"  // 44945
    "fujitsuFujitsu Hokuriku Systems"  // 45025
    "ciscoCisco Sera"  // 45091
    "samsungSamsung Poland R&D Center"  // 45105
    "ibaiba"  // 45120
    "bbrightBBright"  // 45201
    "nyantecnyantec"  // 45229
    "laboulgourcompagnieLa Boulgour Compagnie"  // 45243
    "t21T-21 Technologies"  // 45297
    "smitheeSmithee, Spelvin, Agnew & Plinge"  // 45345
    "velocloudVelocloud Networks"  // 45346
    "speechSpeech Technology Center"  // 45373
    "plcPLC Group"  // 45391
    "cognitixcognitix (Packetwerk)"  // 45480
    "actilityActility"  // 45520
    "gehealthcareengineeringGE Healthcare - Engineering"  // 45553
    "rdpRDP"  // 45555
    "tyconTycon Systems"  // 45621
    "fujitsuFujitsu Taiwan"  // 45640
    "birotehBiroteh"  // 45665
    "ecavaecava"  // 45726
    "dispersiveDispersive Technologies"  // 45964
    "caviumCavium"  // 46033
    "condisCONDIS"  // 46086
    "ericssonEricsson Canada"  // 46098
    "steinbeisSteinbeis Embedded Systems Technologies"  // 46136
    "avigilonAvigilon"  // 46202
    "deepindeepin"  // 46209
    "netonixNetonix"  // 46242
    "polezeroPole/Zero"  // 46248
    "datastaxDataStax"  // 46272
    "koiossianKoiossian"  // 46292
    "vestaVESTA"  // 46389
    "unitelUnitel Engineering"  // 46445
    "tgrTGR - Tecnologia para Gestão de Redes"  // 46489
    "hitachiHitachi Industry & Control Solutions"  // 46520
    "axionAxion Technologies"  // 46544
    "ciscoCisco Systems India"  // 46606
    "sensorpointSensorpoint"  // 46610
    "nephos6Nephos6"  // 46783
    "virtualVirtual Hold Technology"  // 46897
    "enghouseEnghouse Networks Nordics"  // 46906
    "optelixOptelix (Pty)"  // 47068
    "tronteqTRONTEQ Electronic"  // 47074
    "rampRamp Holdings"  // 47089
    "plcPLC Technology"  // 47103
    "beeperBeeper Communications"  // 47108
    "frogFROG CELLSAT"  // 47134
    "avionicsAvionics Interface Technologies"  // 47147
    "appliedApplied Micro Design"  // 47182
    "hpHewlett Packard Enterprise"  // 47196
    "openswitchOpenSwitch"  // 47267
    "pluribusPluribus Networks"  // 47269
    "ignitenetIgniteNet"  // 47307
    "asintelAsintel"  // 47333
    "cohesityCohesity"  // 47421
    "stellusStellus Technologies"  // 47440
    "areaArea d'Inxenieria Telematica - University of Oviedo"  // 47454
    "sasSAS Orbitracs"  // 47457
    "autoalertAutoAlert"  // 47534
    "hitachiHitachi, Ltd., Defense Systems Business Unit"  // 47670
    "itentialItential"  // 47688
    "niagaraNiagara Networks"  // 47729
    "esgESG BIRO DE SERVICOS S/S LIMITADA - ME"  // 47770
    "radeusRadeus Labs"  // 47773
    "microsoftMicrosoft Small Basic"  // 47774
    "prismaflexPrismaflex International"  // 47788
    "swdcSWDC RTSoft"  // 47885
    "mergedkmergedK"  // 47924
    "cimaCima"  // 47925
    "noobaaNooBaa"  // 47966
    "steelwedgeSteelwedge Software"  // 48000
    "necNEC Enterprise Communication Technologies"  // 48079
    "redgateRedgate Software"  // 48099
    "batscanBatscan / PL Trading"  // 48130
    "dep\"DEP Company\""  // 48131
    "innoeyeInnoEye"  // 48176
    "ziggoZIGGO"  // 48177
    "assemblyAssembly Data System"  // 48265
    "comsourceComSource"  // 48300
    "continentalContinental Electronics"  // 48307
    "911911 Datamaster"  // 48319
    "ibmIBM (group CloudMatrix)"  // 48415
    "siemensSiemens Energy AG - Transmission"  // 48436
    "verizonVerizon Labs"  // 48447
    "klyntKlynt Industries"  // 48474
    "bordaBorda Technology"  // 48591
    "giaxGiax"  // 48671
    "vision4ceVision4ce"  // 48694
    "reversingReversing Labs"  // 48699
    "armagardArmagard"  // 48755
    "voltVolt Active Data"  // 48763
    "comm5Comm5 Tecnologia Ltda"  // 48795
    "univefUnivef"  // 48804
    "girtechgirtech"  // 48908
    "pumpPump"  // 48935
    "vertivVertiv"  // 49150
    "akfunktechnikAK-Funktechnik"  // 49240
    "government of western australiaGovernment of Western Australia, Department of Finance"  // 49267
    "locataLocata"  // 49270
    "barefootBarefoot Networks"  // 49419
    "conetCONET Kft."  // 49588
    "linktekLINKTEK"  // 49603
    "innotechInnotech Controls"  // 49642
    "necNEC Solution Innovators"  // 49657
    "tessaresTessares"  // 49665
    "vnomicVnomic"  // 49671
    "verizonVerizon Telematics"  // 49737
    "futurecomFuturecom Systems Group, ULC."  // 49756
    "yadroYADRO"  // 49769
    "snaprouteSnapRoute"  // 49783
    "rubicaRubica"  // 49808
    "seikoSEIKO TIME CREATION"  // 49816
    "hdinternationalspzoooddziawpolsceH&D International Sp. z o.o. Oddział w Polsce"  // 49926
    "ericssonEricsson DE - MS/IT"  // 49960
    "miramarMiramar Networks"  // 49969
    "smartSmart Integrated Solutions"  // 49991
    "scildonScildon"  // 50001
    "siemensSiemens AG Mobility Division"  // 50028
    "telegraTelegra"  // 50055
    "samsungSamsung SDI America"  // 50111
    "isitISiT"  // 50122
    "infomicroInfomicro Comunicaciones"  // 50291
    "motorolaMotorola Solutions Australia"  // 50332
    "seikoSEIKO ELECTRIC"  // 50421
    "mystiaorgMystia.org"  // 50505
    "mholguinMHOLGUIN"  // 50581
    "agariAgari Data"  // 50625
    "janusJanus Technology Ltda."  // 50691
    "nihonnihon communication solutions"  // 50743
    "mavoMAVO"  // 50759
    "softironSoftIron"  // 51187
    "siemensSiemens Postal, Parcel & Airport Logistics"  // 51247
    "linkedinLinkedin"  // 51457
    "attAT&T Wireless Network Architecture and Design"  // 51525
    "criteoCriteo"  // 51719
    "lenovoLenovo PLM"  // 52117
    "ndpaperND PAPER"  // 52165
    "supportSupport Logistic Services"  // 52222
    "ciscoCisco Solution"  // 52577
    "edgecoreEdgecore Networks"  // 52587
    "schneiderSchneider Electric / APC NetBotz"  // 52674
    "onetO-NET Communications (Shenzhen)"  // 52868
    "fujitsuFUJITSU GENERAL"  // 53127
    "samsungSamsung R&D Institute Bangladesh"  // 53204
    "nokiaNokia Distributed Access"  // 53257
    "motorolaMotorola Solutions PKI"  // 53296
    "lightronLightron"  // 53376
    "verizonVerizon Connect"  // 53452
    "embedwayEmbedWay Technologies (Shanghai)"  // 53524
    "dellDell ATC"  // 53526
    "necNEC Energy Solutions"  // 53767
    "schneiderSchneider Electric Software Netherlands"  // 53969
    "hitachiHitachi Advanced Systems Corporation."  // 54126
    "researchResearch School of Astronomy and Astrophysics, Australian National University"  // 54321
    "siemensSiemens Schweiz AG SSP"  // 54760
    "occamOccam Networks"  // 55028
    "apstraApstra"  // 55034
    "hitachiHitachi Industrial Equipment Systems"  // 55176
    "adkoradKor"  // 55330
    "siemensSiemens Healthcare GmbH (SHS CS SLM SRS RSO)"  // 55350
    "facebookFacebook Connectivity - Terragraph"  // 55747
    "asterfusionAsterfusion"  // 55955
    "facebookFacebook Connectivity - Joule"  // 56083
    "vafvaf co."  // 56351
    "antreaAntrea";  // 56506

constexpr DetailRow kPenRows[] = {  // {code, offset, label_length, detail_length}
    {0, 0, 4, 4},
    {1, 8, 10, 10},
    {2, 28, 3, 3},
    {3, 34, 8, 15},
    {4, 57, 4, 4},
    {5, 65, 3, 3},
    {6, 71, 3, 3},
    {7, 77, 6, 6},
    {9, 89, 5, 5},
    {10, 99, 3, 3},
    {11, 105, 2, 15},
    {12, 122, 8, 8},
    {15, 138, 8, 8},
    {16, 154, 8, 8},
    {18, 170, 9, 9},
    {22, 188, 9, 9},
    {23, 206, 6, 6},
    {24, 218, 6, 14},
    {26, 238, 6, 18},
    {28, 262, 8, 8},
    {29, 278, 8, 23},
    {33, 309, 3, 45},
    {34, 357, 4, 4},
    {35, 365, 6, 15},
    {36, 386, 3, 3},
    {38, 392, 15, 16},
    {42, 423, 3, 16},
    {43, 442, 4, 4},
    {44, 450, 3, 3},
    {45, 456, 9, 9},
    {46, 474, 8, 17},
    {49, 499, 8, 8},
    {50, 515, 7, 20},
    {52, 542, 9, 18},
    {54, 569, 8, 16},
    {56, 593, 6, 21},
    {62, 620, 7, 7},
    {63, 634, 5, 14},
    {64, 653, 7, 7},
    {66, 667, 5, 13},
    {72, 685, 5, 5},
    {73, 695, 6, 6},
    {74, 707, 3, 4},
    {75, 714, 13, 14},
    {77, 741, 3, 11},
    {78, 755, 9, 23},
    {79, 787, 7, 16},
    {80, 810, 6, 14},
    {81, 830, 6, 14},
    {82, 850, 23, 25},
    {83, 898, 6, 14},
    {85, 918, 10, 27},
    {86, 955, 28, 30},
    {89, 1013, 3, 3},
    {92, 1019, 7, 16},
    {94, 1042, 5, 5},
    {96, 1052, 4, 4},
    {97, 1060, 5, 21},
    {98, 1086, 8, 21},
    {99, 1115, 4, 13},
    {102, 1132, 8, 8},
    {106, 1148, 3, 25},
    {107, 1176, 4, 12},
    {108, 1192, 6, 6},
    {110, 1204, 8, 34},
    {111, 1246, 6, 6},
    {112, 1258, 7, 12},
    {114, 1277, 11, 11},
    {116, 1299, 7, 7},
    {117, 1313, 7, 7},
    {119, 1327, 3, 3},
    {120, 1333, 8, 8},
    {122, 1349, 4, 4},
    {123, 1357, 9, 18},
    {124, 1384, 12, 13},
    {128, 1409, 9, 9},
    {130, 1427, 6, 14},
    {133, 1447, 6, 26},
    {135, 1479, 8, 17},
    {136, 1504, 10, 19},
    {139, 1533, 5, 5},
    {140, 1543, 12, 36},
    {141, 1591, 8, 48},
    {144, 1647, 4, 19},
    {148, 1670, 8, 8},
    {149, 1686, 8, 22},
    {151, 1716, 8, 8},
    {159, 1732, 6, 10},
    {160, 1748, 6, 14},
    {161, 1768, 8, 8},
    {162, 1784, 8, 27},
    {164, 1819, 3, 23},
    {165, 1845, 3, 3},
    {166, 1851, 5, 5},
    {167, 1861, 8, 16},
    {169, 1885, 6, 16},
    {170, 1907, 4, 4},
    {171, 1915, 5, 14},
    {173, 1934, 7, 7},
    {175, 1948, 8, 34},
    {177, 1990, 5, 14},
    {179, 2009, 9, 35},
    {181, 2053, 7, 7},
    {185, 2067, 10, 10},
    {186, 2087, 7, 7},
    {187, 2101, 10, 19},
    {188, 2130, 5, 5},
    {189, 2140, 7, 15},
    {191, 2162, 3, 3},
    {192, 2168, 9, 11},
    {193, 2188, 8, 8},
    {197, 2204, 7, 7},
    {202, 2218, 3, 3},
    {203, 2224, 9, 23},
    {207, 2256, 6, 14},
    {208, 2276, 4, 19},
    {209, 2299, 8, 8},
    {210, 2315, 6, 30},
    {211, 2351, 7, 7},
    {212, 2365, 18, 19},
    {213, 2402, 8, 8},
    {215, 2418, 8, 8},
    {216, 2434, 8, 13},
    {217, 2455, 11, 26},
    {223, 2492, 6, 7},
    {224, 2505, 9, 22},
    {226, 2536, 6, 19},
    {230, 2561, 10, 24},
    {231, 2595, 7, 56},
    {232, 2658, 6, 6},
    {233, 2670, 9, 9},
    {236, 2688, 7, 19},
    {238, 8, 10, 10},
    {244, 2714, 9, 9},
    {246, 2732, 8, 18},
    {247, 2758, 33, 64},
    {248, 2855, 7, 25},
    {251, 2887, 7, 7},
    {253, 2901, 5, 5},
    {254, 2911, 7, 27},
    {255, 2945, 10, 18},
    {258, 2973, 10, 30},
    {259, 3013, 6, 17},
    {260, 3036, 7, 8},
    {263, 3051, 5, 17},
    {264, 3073, 3, 48},
    {266, 3124, 6, 29},
    {272, 3159, 6, 21},
    {274, 3186, 10, 10},
    {277, 3206, 7, 22},
    {278, 3235, 7, 31},
    {279, 3273, 8, 8},
    {283, 3289, 5, 20},
    {285, 3314, 6, 6},
    {289, 3326, 7, 39},
    {290, 3372, 8, 8},
    {293, 3388, 8, 13},
    {294, 3409, 5, 17},
    {295, 3431, 9, 17},
    {298, 3457, 6, 17},
    {300, 3480, 11, 12},
    {301, 3503, 6, 6},
    {303, 3515, 6, 21},
    {304, 3542, 8, 18},
    {306, 3568, 6, 30},
    {307, 3604, 10, 22},
    {311, 3636, 9, 9},
    {315, 3654, 16, 17},
    {318, 3687, 23, 25},
    {321, 3735, 8, 8},
    {322, 3751, 5, 18},
    {323, 3774, 7, 7},
    {326, 3788, 4, 12},
    {327, 3804, 7, 22},
    {329, 3833, 7, 7},
    {331, 3847, 6, 6},
    {332, 3859, 4, 18},
    {333, 3881, 25, 27},
    {334, 3933, 5, 17},
    {335, 3955, 5, 19},
    {338, 3979, 3, 8},
    {339, 3990, 7, 16},
    {343, 4013, 5, 5},
    {344, 4023, 9, 9},
    {345, 4041, 5, 21},
    {346, 4067, 8, 8},
    {347, 4083, 7, 18},
    {349, 4108, 10, 11},
    {351, 4129, 9, 9},
    {353, 4147, 3, 9},
    {356, 4159, 9, 24},
    {358, 4192, 7, 18},
    {362, 4217, 14, 18},
    {367, 4249, 5, 5},
    {368, 4259, 4, 19},
    {370, 4282, 8, 9},
    {384, 4299, 8, 23},
    {385, 4330, 7, 22},
    {388, 4359, 6, 19},
    {390, 4384, 7, 7},
    {393, 4398, 8, 8},
    {397, 4414, 7, 7},
    {398, 4428, 4, 16},
    {399, 4448, 7, 35},
    {406, 4490, 6, 14},
    {409, 4510, 10, 19},
    {410, 4539, 3, 14},
    {412, 4556, 11, 40},
    {413, 4607, 6, 28},
    {414, 4641, 6, 6},
    {425, 4653, 6, 6},
    {426, 4665, 6, 6},
    {429, 4677, 9, 9},
    {434, 4695, 5, 5},
    {437, 4705, 5, 23},
    {441, 4733, 5, 14},
    {442, 4752, 3, 12},
    {448, 4767, 8, 15},
    {449, 4790, 5, 5},
    {458, 4800, 7, 16},
    {462, 4823, 5, 18},
    {465, 4846, 7, 7},
    {466, 4860, 6, 6},
    {469, 4872, 6, 6},
    {471, 4884, 8, 23},
    {476, 4915, 6, 31},
    {480, 4952, 3, 3},
    {482, 4958, 7, 7},
    {485, 4972, 4, 13},
    {486, 4989, 7, 7},
    {494, 5003, 5, 14},
    {495, 5022, 7, 22},
    {498, 5051, 15, 16},
    {504, 5082, 8, 68},
    {506, 5158, 6, 12},
    {518, 5176, 9, 34},
    {522, 5219, 11, 15},
    {529, 5245, 6, 21},
    {530, 5272, 4, 21},
    {534, 5297, 5, 5},
    {539, 5307, 7, 17},
    {543, 5331, 6, 19},
    {544, 5356, 7, 15},
    {546, 5378, 6, 19},
    {551, 5403, 6, 6},
    {553, 5415, 10, 35},
    {555, 5460, 7, 7},
    {558, 5474, 9, 22},
    {559, 5505, 5, 20},
    {562, 5530, 8, 16},
    {564, 5554, 5, 17},
    {568, 5576, 8, 8},
    {569, 5592, 5, 16},
    {576, 5613, 29, 32},
    {577, 5674, 6, 15},
    {579, 5695, 6, 26},
    {588, 5727, 6, 6},
    {594, 5739, 2, 2},
    {597, 5743, 6, 15},
    {601, 5764, 7, 7},
    {603, 5778, 6, 17},
    {605, 5801, 7, 7},
    {617, 5815, 7, 23},
    {626, 5845, 8, 8},
    {629, 5861, 5, 26},
    {635, 5892, 6, 15},
    {637, 5913, 5, 22},
    {638, 5940, 5, 5},
    {641, 5950, 7, 21},
    {644, 5978, 7, 16},
    {646, 6001, 5, 27},
    {648, 6033, 7, 7},
    {649, 6047, 9, 17},
    {655, 6073, 5, 16},
    {656, 6094, 8, 16},
    {661, 6118, 3, 12},
    {662, 6133, 5, 20},
    {664, 6158, 6, 6},
    {674, 6170, 4, 4},
    {677, 6178, 5, 9},
    {683, 6192, 8, 16},
    {687, 6216, 6, 6},
    {694, 6228, 3, 3},
    {705, 6234, 6, 12},
    {708, 6252, 5, 5},
    {710, 6262, 7, 7},
    {711, 6276, 11, 11},
    {712, 6298, 6, 6},
    {714, 6310, 4, 15},
    {725, 6329, 17, 18},
    {726, 6364, 8, 8},
    {727, 6380, 7, 7},
    {731, 6394, 4, 18},
    {733, 6416, 6, 22},
    {738, 6444, 4, 29},
    {744, 6477, 3, 8},
    {754, 6488, 7, 22},
    {760, 6517, 9, 28},
    {762, 6554, 7, 7},
    {763, 6568, 9, 18},
    {766, 6595, 8, 38},
    {776, 6641, 8, 21},
    {781, 6670, 12, 12},
    {785, 6694, 22, 27},
    {789, 6743, 16, 17},
    {791, 6776, 31, 33},
    {795, 6840, 7, 7},
    {800, 6854, 5, 5},
    {809, 6864, 5, 5},
    {811, 6874, 7, 18},
    {818, 6899, 3, 11},
    {823, 6913, 4, 36},
    {831, 6953, 5, 21},
    {835, 6979, 5, 16},
    {838, 7000, 5, 5},
    {841, 7010, 6, 15},
    {850, 7031, 5, 10},
    {851, 7046, 7, 7},
    {858, 7060, 8, 19},
    {865, 7087, 16, 17},
    {866, 7120, 7, 47},
    {867, 7174, 6, 19},
    {868, 7199, 10, 22},
    {871, 7231, 13, 14},
    {885, 7258, 6, 6},
    {886, 7270, 5, 10},
    {889, 7285, 10, 10},
    {890, 7305, 5, 20},
    {893, 7330, 8, 17},
    {898, 7355, 7, 7},
    {900, 7369, 6, 25},
    {903, 7400, 3, 10},
    {911, 7413, 17, 18},
    {915, 7448, 7, 7},
    {919, 7462, 6, 14},
    {922, 7482, 11, 11},
    {926, 7504, 5, 18},
    {927, 7527, 8, 21},
    {930, 7556, 10, 19},
    {935, 7585, 10, 16},
    {937, 7611, 13, 15},
    {944, 7639, 10, 19},
    {947, 7668, 10, 18},
    {948, 7696, 8, 22},
    {955, 7726, 5, 15},
    {964, 7746, 7, 14},
    {971, 7767, 3, 35},
    {976, 7805, 6, 6},
    {987, 7817, 33, 35},
    {989, 7885, 3, 24},
    {994, 7912, 6, 6},
    {995, 7924, 9, 18},
    {1000, 7951, 4, 35},
    {1003, 7990, 7, 18},
    {1007, 8015, 6, 27},
    {1010, 8048, 5, 5},
    {1011, 8058, 10, 10},
    {1012, 8078, 7, 7},
    {1022, 8092, 8, 8},
    {1027, 8108, 5, 5},
    {1031, 4752, 3, 12},
    {1035, 8118, 10, 23},
    {1038, 8151, 8, 8},
    {1046, 8167, 5, 5},
    {1050, 8177, 4, 4},
    {1055, 8185, 3, 3},
    {1056, 8191, 3, 3},
    {1067, 8197, 9, 30},
    {1072, 8236, 11, 11},
    {1074, 8258, 5, 15},
    {1080, 8278, 7, 7},
    {1096, 8292, 9, 24},
    {1101, 8325, 5, 13},
    {1111, 8343, 9, 18},
    {1117, 8370, 6, 17},
    {1123, 8393, 7, 32},
    {1133, 8432, 6, 20},
    {1139, 8458, 3, 3},
    {1141, 8464, 5, 5},
    {1158, 8474, 10, 21},
    {1166, 8505, 17, 18},
    {1182, 8540, 6, 6},
    {1186, 8552, 3, 12},
    {1194, 8567, 8, 8},
    {1195, 8583, 3, 3},
    {1204, 8589, 18, 20},
    {1206, 8627, 33, 52},
    {1211, 8712, 7, 18},
    {1226, 8737, 5, 14},
    {1230, 8756, 6, 17},
    {1239, 8779, 6, 15},
    {1240, 8800, 5, 30},
    {1242, 8835, 7, 7},
    {1246, 8849, 6, 15},
    {1254, 8870, 7, 35},
    {1271, 8912, 5, 5},
    {1272, 8922, 7, 14},
    {1277, 8943, 20, 22},
    {1279, 8985, 9, 9},
    {1286, 9003, 3, 11},
    {1294, 9017, 6, 14},
    {1298, 9037, 6, 31},
    {1301, 9074, 6, 25},
    {1302, 9105, 7, 16},
    {1315, 9128, 6, 7},
    {1320, 9141, 3, 11},
    {1321, 9155, 7, 18},
    {1336, 9180, 10, 10},
    {1347, 9200, 7, 7},
    {1351, 9214, 9, 20},
    {1356, 9243, 7, 15},
    {1357, 9265, 11, 11},
    {1369, 9287, 9, 9},
    {1376, 9305, 7, 16},
    {1383, 9328, 8, 12},
    {1397, 9348, 7, 7},
    {1398, 9362, 5, 5},
    {1411, 9372, 7, 30},
    {1417, 9409, 7, 29},
    {1418, 9445, 9, 9},
    {1425, 9463, 3, 3},
    {1429, 9469, 17, 18},
    {1438, 9504, 7, 18},
    {1450, 9529, 3, 29},
    {1453, 9561, 3, 23},
    {1456, 9587, 7, 7},
    {1457, 9601, 10, 33},
    {1465, 9644, 6, 19},
    {1476, 9669, 3, 12},
    {1482, 9684, 9, 9},
    {1484, 9702, 10, 24},
    {1496, 9736, 7, 16},
    {1511, 9759, 9, 9},
    {1519, 9777, 6, 6},
    {1530, 9789, 12, 12},
    {1539, 9813, 6, 21},
    {1548, 9840, 9, 9},
    {1550, 9858, 5, 19},
    {1551, 9882, 6, 6},
    {1556, 1990, 5, 14},
    {1563, 9894, 8, 19},
    {1569, 9921, 8, 16},
    {1570, 9945, 8, 8},
    {1573, 9961, 6, 25},
    {1575, 9992, 14, 15},
    {1588, 10021, 7, 30},
    {1593, 10058, 5, 33},
    {1594, 10096, 8, 8},
    {1597, 10112, 11, 33},
    {1602, 10156, 5, 5},
    {1608, 10166, 5, 5},
    {1616, 10176, 9, 10},
    {1619, 10195, 8, 28},
    {1633, 10231, 9, 17},
    {1634, 10257, 5, 14},
    {1636, 10276, 3, 31},
    {1663, 10310, 5, 20},
    {1667, 10335, 6, 6},
    {1671, 10347, 4, 23},
    {1676, 10374, 6, 12},
    {1677, 10392, 6, 15},
    {1691, 10413, 5, 5},
    {1698, 10423, 3, 11},
    {1713, 10437, 7, 27},
    {1714, 10471, 10, 21},
    {1718, 10502, 6, 17},
    {1722, 10525, 8, 8},
    {1729, 10541, 7, 59},
    {1731, 10607, 8, 21},
    {1733, 10636, 8, 17},
    {1748, 10661, 3, 11},
    {1751, 10675, 6, 19},
    {1754, 10700, 7, 20},
    {1768, 10727, 6, 26},
    {1771, 10759, 7, 7},
    {1773, 10773, 8, 19},
    {1774, 10800, 7, 7},
    {1782, 10814, 7, 7},
    {1794, 10828, 8, 13},
    {1795, 10849, 8, 8},
    {1796, 10865, 6, 19},
    {1800, 10890, 10, 10},
    {1801, 10910, 13, 15},
    {1807, 10938, 8, 65},
    {1815, 11011, 6, 32},
    {1817, 11049, 6, 19},
    {1835, 11074, 3, 20},
    {1839, 11097, 7, 15},
    {1847, 11119, 5, 21},
    {1855, 11145, 4, 20},
    {1866, 11169, 5, 5},
    {1871, 11179, 8, 8},
    {1872, 11195, 6, 15},
    {1887, 11216, 5, 40},
    {1889, 11261, 3, 18},
    {1894, 11282, 7, 11},
    {1896, 11300, 8, 8},
    {1899, 11316, 9, 9},
    {1900, 11334, 8, 16},
    {1909, 11358, 8, 13},
    {1913, 11379, 8, 17},
    {1916, 11404, 7, 16},
    {1918, 11427, 8, 22},
    {1919, 11457, 9, 22},
    {1954, 11488, 5, 5},
    {1955, 11498, 10, 23},
    {1958, 11531, 3, 24},
    {1963, 11558, 8, 21},
    {1965, 11587, 5, 5},
    {1966, 11597, 5, 13},
    {1967, 11615, 7, 7},
    {1971, 11629, 9, 32},
    {1977, 11670, 14, 15},
    {1978, 11699, 4, 8},
    {1981, 11711, 3, 39},
    {1991, 11753, 7, 48},
    {1996, 11808, 6, 30},
    {2000, 11844, 3, 3},
    {2001, 11850, 3, 8},
    {2002, 11861, 5, 5},
    {2007, 11871, 6, 6},
    {2011, 11883, 6, 17},
    {2014, 11906, 3, 22},
    {2021, 11931, 17, 25},
    {2028, 11973, 8, 8},
    {2032, 11989, 7, 35},
    {2036, 12031, 7, 7},
    {2043, 12045, 4, 10},
    {2046, 12059, 6, 25},
    {2066, 12090, 7, 17},
    {2067, 12114, 30, 35},
    {2076, 12179, 6, 15},
    {2078, 12200, 7, 14},
    {2082, 12221, 9, 24},
    {2134, 12254, 8, 8},
    {2137, 12270, 8, 8},
    {2145, 12286, 6, 12},
    {2154, 12304, 8, 17},
    {2156, 12329, 4, 13},
    {2158, 12346, 5, 18},
    {2159, 12369, 9, 24},
    {2162, 12402, 4, 32},
    {2167, 12438, 8, 8},
    {2183, 12454, 16, 16},
    {2186, 12486, 4, 17},
    {2197, 12507, 3, 12},
    {2200, 12522, 3, 36},
    {2206, 12561, 7, 38},
    {2208, 12606, 6, 6},
    {2213, 12618, 11, 12},
    {2221, 12641, 5, 24},
    {2225, 12670, 8, 25},
    {2238, 12703, 17, 19},
    {2252, 12739, 10, 31},
    {2254, 12780, 5, 17},
    {2263, 12802, 14, 28},
    {2272, 12844, 5, 24},
    {2281, 12873, 7, 7},
    {2285, 12887, 5, 14},
    {2294, 12906, 3, 16},
    {2297, 12925, 8, 17},
    {2302, 12950, 5, 5},
    {2312, 12960, 3, 7},
    {2323, 12970, 7, 19},
    {2334, 12996, 9, 9},
    {2337, 13014, 3, 16},
    {2338, 13033, 8, 17},
    {2341, 13058, 8, 17},
    {2349, 13083, 7, 25},
    {2352, 13115, 8, 27},
    {2356, 13150, 6, 14},
    {2366, 13170, 7, 7},
    {2371, 13184, 15, 16},
    {2378, 13215, 4, 4},
    {2382, 13223, 10, 10},
    {2387, 13243, 7, 14},
    {2393, 13264, 6, 31},
    {2399, 13301, 7, 7},
    {2404, 13315, 7, 7},
    {2415, 13329, 12, 12},
    {2426, 13353, 8, 19},
    {2427, 13380, 7, 39},
    {2428, 13426, 7, 7},
    {2435, 13440, 7, 18},
    {2439, 13465, 9, 9},
    {2440, 13483, 9, 12},
    {2451, 13504, 9, 20},
    {2467, 13533, 10, 25},
    {2468, 13568, 8, 8},
    {2474, 13584, 5, 13},
    {2475, 13602, 6, 57},
    {2478, 13665, 7, 14},
    {2479, 13686, 3, 3},
    {2480, 13692, 4, 13},
    {2487, 13709, 7, 20},
    {2496, 13736, 10, 24},
    {2499, 13770, 8, 25},
    {2505, 13803, 3, 22},
    {2509, 13828, 5, 14},
    {2512, 13847, 10, 18},
    {2516, 13875, 8, 23},
    {2517, 13906, 9, 9},
    {2522, 13924, 6, 19},
    {2544, 13949, 4, 26},
    {2566, 13979, 5, 15},
    {2578, 13999, 7, 7},
    {2584, 14013, 8, 8},
    {2590, 14029, 7, 7},
    {2591, 14043, 6, 6},
    {2592, 14055, 3, 12},
    {2594, 14070, 10, 23},
    {2603, 14103, 5, 20},
    {2606, 14128, 10, 22},
    {2608, 14160, 7, 26},
    {2620, 14193, 10, 11},
    {2623, 14214, 7, 16},
    {2626, 14237, 7, 16},
    {2628, 14260, 7, 20},
    {2634, 14287, 7, 17},
    {2636, 14311, 7, 16},
    {2637, 14334, 5, 20},
    {2650, 14359, 15, 17},
    {2653, 14391, 4, 8},
    {2654, 14403, 24, 29},
    {2660, 14456, 9, 9},
    {2668, 14474, 5, 14},
    {2680, 14493, 4, 10},
    {2682, 14507, 3, 3},
    {2684, 14513, 8, 23},
    {2686, 14544, 5, 6},
    {2696, 14555, 27, 32},
    {2699, 14614, 7, 21},
    {2716, 14642, 6, 25},
    {2717, 14673, 7, 16},
    {2720, 14696, 6, 55},
    {2727, 14757, 3, 3},
    {2736, 14763, 8, 16},
    {2745, 14787, 7, 7},
    {2747, 14801, 5, 14},
    {2753, 14820, 4, 35},
    {2765, 14859, 5, 5},
    {2766, 14869, 8, 18},
    {2769, 14895, 6, 6},
    {2773, 14907, 8, 23},
    {2792, 14938, 6, 10},
    {2793, 14954, 11, 24},
    {2800, 14989, 3, 3},
    {2820, 14995, 6, 17},
    {2854, 15018, 28, 30},
    {2858, 15076, 7, 7},
    {2865, 15090, 6, 31},
    {2871, 15127, 8, 8},
    {2879, 1990, 5, 14},
    {2882, 15143, 12, 21},
    {2890, 15176, 8, 8},
    {2907, 15192, 4, 17},
    {2925, 15213, 8, 8},
    {2926, 15229, 6, 14},
    {2928, 15249, 3, 11},
    {2929, 15263, 8, 8},
    {2933, 15279, 7, 24},
    {2935, 15310, 7, 30},
    {2937, 15347, 8, 16},
    {2945, 15371, 6, 30},
    {2947, 15407, 4, 55},
    {2957, 15466, 8, 23},
    {2968, 15497, 5, 21},
    {2971, 15523, 8, 8},
    {2972, 15539, 14, 15},
    {2987, 15568, 6, 6},
    {3000, 15580, 3, 35},
    {3003, 15618, 6, 14},
    {3004, 15638, 8, 8},
    {3008, 15654, 9, 24},
    {3011, 15687, 11, 11},
    {3028, 15709, 8, 8},
    {3041, 15725, 7, 25},
    {3052, 15757, 8, 8},
    {3054, 15773, 4, 19},
    {3076, 15796, 6, 15},
    {3085, 15817, 6, 21},
    {3088, 15844, 5, 18},
    {3090, 15867, 6, 10},
    {3092, 15883, 4, 4},
    {3097, 15891, 10, 23},
    {3100, 15924, 7, 7},
    {3129, 15938, 31, 33},
    {3136, 16002, 8, 8},
    {3142, 16018, 6, 31},
    {3159, 16055, 5, 5},
    {3166, 16065, 6, 33},
    {3167, 16104, 4, 12},
    {3173, 16120, 9, 17},
    {3174, 16146, 6, 15},
    {3181, 16167, 9, 9},
    {3183, 16185, 5, 20},
    {3184, 16210, 7, 27},
    {3199, 16244, 6, 15},
    {3204, 16265, 3, 13},
    {3224, 16281, 9, 22},
    {3231, 16312, 16, 18},
    {3263, 16346, 5, 16},
    {3278, 16367, 4, 5},
    {3286, 16376, 4, 11},
    {3309, 16391, 7, 7},
    {3317, 16405, 4, 24},
    {3319, 16433, 5, 13},
    {3320, 16451, 8, 44},
    {3323, 16503, 9, 18},
    {3327, 16530, 14, 15},
    {3351, 16559, 8, 13},
    {3354, 16580, 9, 9},
    {3375, 16598, 2, 7},
    {3376, 16607, 8, 16},
    {3382, 16631, 7, 16},
    {3401, 16654, 6, 27},
    {3405, 16687, 6, 15},
    {3417, 16708, 9, 9},
    {3439, 16726, 9, 24},
    {3442, 16759, 9, 9},
    {3445, 16777, 7, 22},
    {3472, 16806, 7, 7},
    {3477, 16820, 6, 15},
    {3478, 16841, 7, 13},
    {3493, 16861, 9, 24},
    {3495, 16894, 33, 48},
    {3500, 16975, 6, 19},
    {3503, 17000, 4, 10},
    {3511, 17014, 9, 9},
    {3529, 17032, 3, 3},
    {3530, 17038, 8, 18},
    {3551, 17064, 6, 20},
    {3570, 17090, 4, 4},
    {3581, 4083, 7, 18},
    {3582, 17098, 3, 9},
    {3593, 17110, 7, 31},
    {3600, 17148, 10, 10},
    {3606, 17168, 9, 26},
    {3607, 17203, 6, 6},
    {3631, 17215, 11, 19},
    {3646, 17245, 5, 14},
    {3650, 17264, 6, 6},
    {3652, 17276, 3, 39},
    {3657, 17318, 8, 29},
    {3662, 17355, 7, 8},
    {3695, 17370, 9, 18},
    {3697, 12031, 7, 7},
    {3699, 17397, 19, 20},
    {3709, 17436, 7, 24},
    {3711, 17467, 8, 8},
    {3715, 17483, 7, 7},
    {3716, 17497, 5, 20},
    {3727, 17522, 7, 17},
    {3729, 5913, 5, 22},
    {3764, 17546, 7, 38},
    {3777, 17591, 8, 21},
    {3778, 17620, 24, 28},
    {3807, 17672, 5, 56},
    {3808, 17733, 5, 18},
    {3810, 17756, 7, 7},
    {3812, 17770, 4, 13},
    {3814, 17787, 7, 22},
    {3815, 17816, 7, 17},
    {3818, 17840, 9, 9},
    {3822, 17858, 6, 17},
    {3830, 17881, 7, 7},
    {3831, 17895, 5, 5},
    {3833, 17905, 9, 18},
    {3845, 17932, 6, 14},
    {3854, 17952, 3, 3},
    {3855, 17958, 7, 16},
    {3861, 17981, 7, 30},
    {3871, 18018, 6, 6},
    {3872, 18030, 7, 20},
    {3873, 18057, 6, 6},
    {3881, 18069, 19, 31},
    {3884, 18119, 6, 6},
    {3902, 18131, 9, 38},
    {3942, 18178, 7, 28},
    {3945, 18213, 8, 16},
    {3948, 1990, 5, 14},
    {3955, 18237, 7, 7},
    {3967, 18251, 5, 36},
    {4016, 18292, 6, 6},
    {4056, 18304, 10, 10},
    {4059, 18324, 10, 10},
    {4086, 18344, 8, 32},
    {4096, 18384, 6, 17},
    {4100, 18407, 7, 25},
    {4115, 18439, 5, 17},
    {4123, 18461, 7, 15},
    {4125, 18483, 7, 24},
    {4130, 18514, 9, 22},
    {4131, 18545, 7, 7},
    {4191, 18559, 5, 23},
    {4196, 18587, 7, 30},
    {4224, 18624, 4, 23},
    {4227, 18651, 6, 12},
    {4240, 18669, 8, 28},
    {4246, 18705, 8, 30},
    {4249, 18743, 6, 6},
    {4253, 18755, 4, 4},
    {4255, 18763, 8, 21},
    {4280, 18792, 5, 45},
    {4289, 18842, 6, 14},
    {4297, 18862, 7, 7},
    {4300, 18876, 5, 5},
    {4318, 18886, 6, 6},
    {4323, 18898, 7, 14},
    {4325, 18919, 6, 15},
    {4329, 18940, 7, 7},
    {4330, 18954, 9, 10},
    {4331, 18973, 8, 8},
    {4337, 18989, 7, 7},
    {4343, 19003, 9, 22},
    {4346, 19034, 7, 22},
    {4355, 19063, 11, 11},
    {4369, 19085, 7, 39},
    {4388, 19131, 7, 23},
    {4399, 19161, 7, 16},
    {4400, 19184, 7, 7},
    {4404, 3774, 7, 7},
    {4413, 19198, 8, 8},
    {4421, 19214, 7, 15},
    {4458, 19236, 6, 6},
    {4471, 19248, 22, 24},
    {4473, 19294, 4, 7},
    {4484, 19305, 7, 17},
    {4489, 19329, 6, 15},
    {4491, 19350, 5, 29},
    {4492, 19384, 12, 20},
    {4496, 19416, 7, 14},
    {4498, 19437, 6, 6},
    {4513, 19449, 8, 23},
    {4515, 19480, 11, 20},
    {4519, 19511, 4, 16},
    {4523, 19531, 7, 7},
    {4526, 19545, 7, 7},
    {4547, 19559, 4, 15},
    {4551, 19578, 7, 7},
    {4555, 19592, 7, 17},
    {4596, 19616, 10, 18},
    {4614, 19644, 8, 17},
    {4618, 19669, 10, 23},
    {4629, 19702, 5, 24},
    {4637, 19731, 3, 3},
    {4641, 19737, 7, 17},
    {4648, 19761, 14, 16},
    {4682, 19791, 7, 16},
    {4710, 19814, 9, 9},
    {4729, 19832, 7, 16},
    {4743, 19855, 7, 7},
    {4746, 19869, 10, 11},
    {4747, 19890, 7, 43},
    {4756, 19940, 3, 22},
    {4769, 28, 3, 3},
    {4771, 19965, 5, 5},
    {4775, 19975, 10, 11},
    {4779, 19996, 3, 24},
    {4785, 20023, 6, 21},
    {4789, 20050, 6, 6},
    {4808, 20062, 7, 19},
    {4839, 20088, 5, 5},
    {4843, 20098, 9, 10},
    {4857, 20117, 5, 12},
    {4874, 20134, 7, 26},
    {4881, 20167, 6, 42},
    {4900, 20215, 8, 16},
    {4935, 20239, 6, 36},
    {4947, 20281, 5, 14},
    {4960, 20300, 9, 9},
    {4962, 20318, 5, 19},
    {4976, 20342, 7, 7},
    {4981, 20356, 10, 19},
    {4998, 20385, 6, 6},
    {5000, 20397, 8, 17},
    {5003, 20422, 10, 10},
    {5022, 20442, 6, 21},
    {5040, 20469, 9, 17},
    {5043, 20495, 5, 25},
    {5051, 20525, 4, 13},
    {5053, 20542, 7, 20},
    {5072, 20569, 6, 21},
    {5089, 20596, 9, 9},
    {5116, 20614, 3, 20},
    {5127, 20637, 7, 15},
    {5134, 20659, 7, 8},
    {5135, 20674, 9, 9},
    {5143, 20692, 6, 15},
    {5166, 20713, 6, 14},
    {5173, 1990, 5, 14},
    {5187, 20733, 7, 7},
    {5205, 20747, 4, 9},
    {5224, 20760, 7, 29},
    {5227, 20796, 3, 3},
    {5233, 20802, 7, 19},
    {5271, 20828, 8, 24},
    {5296, 20860, 6, 19},
    {5300, 20885, 9, 24},
    {5308, 20918, 7, 21},
    {5318, 20946, 6, 12},
    {5380, 20964, 4, 4},
    {5391, 20972, 4, 22},
    {5395, 20998, 6, 15},
    {5415, 21019, 7, 16},
    {5419, 21042, 9, 19},
    {5454, 21070, 6, 15},
    {5474, 21091, 8, 37},
    {5491, 21136, 3, 17},
    {5504, 21156, 5, 18},
    {5528, 21179, 7, 7},
    {5549, 21193, 8, 29},
    {5567, 21230, 10, 19},
    {5584, 21259, 16, 17},
    {5586, 21292, 10, 10},
    {5591, 21312, 4, 4},
    {5595, 21320, 7, 15},
    {5596, 21342, 8, 10},
    {5597, 21360, 8, 8},
    {5624, 542, 9, 18},
    {5627, 21376, 7, 36},
    {5651, 21419, 5, 25},
    {5655, 21449, 5, 6},
    {5661, 21460, 7, 8},
    {5672, 21475, 5, 19},
    {5678, 21499, 7, 16},
    {5703, 21522, 6, 6},
    {5713, 21534, 6, 6},
    {5746, 21546, 5, 16},
    {5757, 21567, 9, 9},
    {5766, 21585, 3, 19},
    {5771, 21607, 5, 13},
    {5802, 21625, 11, 21},
    {5812, 21657, 8, 17},
    {5813, 21682, 15, 17},
    {5835, 21714, 6, 9},
    {5838, 21729, 9, 9},
    {5842, 21607, 5, 13},
    {5846, 21747, 10, 10},
    {5875, 21767, 5, 46},
    {5901, 21818, 7, 7},
    {5903, 21832, 4, 21},
    {5910, 21857, 8, 8},
    {5949, 21873, 3, 19},
    {5951, 21895, 6, 9},
    {5961, 21910, 5, 5},
    {5980, 21920, 10, 10},
    {5987, 21940, 7, 32},
    {6000, 21979, 3, 22},
    {6027, 22004, 7, 16},
    {6049, 22027, 7, 27},
    {6050, 22061, 10, 32},
    {6061, 22103, 9, 9},
    {6075, 18940, 7, 7},
    {6080, 22121, 10, 25},
    {6087, 22156, 6, 6},
    {6101, 22168, 5, 11},
    {6102, 22184, 10, 19},
    {6110, 22213, 6, 6},
    {6132, 22225, 4, 12},
    {6141, 22241, 5, 18},
    {6181, 22264, 8, 14},
    {6191, 22286, 7, 7},
    {6213, 22300, 7, 16},
    {6232, 22323, 7, 14},
    {6247, 22344, 7, 14},
    {6293, 22365, 7, 7},
    {6296, 22379, 5, 5},
    {6302, 22389, 6, 31},
    {6307, 22426, 7, 39},
    {6311, 22472, 5, 14},
    {6321, 22491, 5, 14},
    {6322, 22510, 6, 19},
    {6325, 22535, 8, 8},
    {6333, 22551, 6, 15},
    {6347, 22572, 6, 14},
    {6352, 22592, 5, 23},
    {6353, 22620, 6, 6},
    {6361, 22632, 7, 29},
    {6367, 22668, 8, 34},
    {6408, 22710, 5, 5},
    {6419, 22720, 6, 7},
    {6430, 22733, 8, 19},
    {6431, 22760, 9, 9},
    {6437, 22778, 8, 19},
    {6457, 22805, 6, 11},
    {6486, 22822, 7, 50},
    {6489, 22879, 7, 16},
    {6520, 12906, 3, 16},
    {6527, 5913, 5, 22},
    {6530, 22902, 2, 2},
    {6536, 22906, 15, 16},
    {6548, 22937, 10, 18},
    {6569, 22965, 8, 8},
    {6574, 22981, 8, 8},
    {6603, 22997, 7, 22},
    {6615, 23026, 11, 20},
    {6666, 23057, 11, 11},
    {6688, 23079, 33, 93},
    {6703, 23205, 12, 12},
    {6718, 23229, 4, 31},
    {6720, 23264, 11, 14},
    {6729, 23289, 5, 18},
    {6768, 23312, 11, 27},
    {6782, 23350, 5, 13},
    {6785, 12780, 5, 17},
    {6789, 23368, 7, 28},
    {6790, 23403, 6, 15},
    {6818, 23424, 8, 8},
    {6827, 23440, 6, 19},
    {6842, 23465, 6, 6},
    {6848, 23477, 9, 17},
    {6853, 23503, 10, 18},
    {6871, 23531, 4, 24},
    {6872, 23559, 11, 12},
    {6876, 23582, 6, 6},
    {6878, 23594, 5, 9},
    {6882, 23608, 5, 17},
    {6889, 23630, 5, 19},
    {6894, 23654, 10, 19},
    {6904, 23683, 3, 33},
    {6905, 23719, 7, 49},
    {6908, 23775, 5, 14},
    {6909, 23794, 27, 29},
    {6926, 23850, 7, 14},
    {6983, 23871, 8, 21},
    {6990, 23900, 7, 26},
    {7003, 23933, 5, 11},
    {7005, 23949, 6, 15},
    {7013, 23970, 10, 10},
    {7028, 23990, 8, 8},
    {7031, 24006, 6, 17},
    {7044, 24029, 6, 6},
    {7054, 24041, 8, 35},
    {7057, 24084, 4, 10},
    {7079, 24098, 7, 15},
    {7093, 24120, 8, 20},
    {7119, 24148, 5, 36},
    {7138, 24189, 7, 7},
    {7146, 24203, 4, 15},
    {7181, 24222, 8, 8},
    {7185, 24238, 8, 23},
    {7186, 24269, 10, 10},
    {7244, 24289, 6, 15},
    {7247, 24310, 6, 19},
    {7262, 24335, 10, 10},
    {7309, 24355, 5, 18},
    {7311, 24378, 8, 29},
    {7327, 24415, 9, 18},
    {7342, 24442, 8, 27},
    {7352, 24477, 5, 24},
    {7368, 24506, 10, 10},
    {7432, 24526, 8, 8},
    {7437, 24542, 7, 17},
    {7441, 24566, 11, 11},
    {7469, 24588, 10, 23},
    {7483, 24621, 5, 33},
    {7501, 24659, 11, 29},
    {7505, 24699, 7, 7},
    {7527, 24713, 5, 14},
    {7546, 24732, 8, 10},
    {7559, 24750, 7, 7},
    {7564, 24764, 11, 20},
    {7569, 24795, 8, 8},
    {7571, 24811, 3, 11},
    {7572, 24713, 5, 14},
    {7631, 24825, 9, 17},
    {7652, 24851, 8, 17},
    {7672, 24876, 7, 21},
    {7682, 24904, 7, 7},
    {7684, 24918, 7, 22},
    {7737, 24947, 8, 18},
    {7745, 24973, 6, 6},
    {7777, 24985, 12, 14},
    {7779, 25011, 8, 8},
    {7800, 25027, 15, 15},
    {7819, 25057, 10, 18},
    {7824, 25085, 13, 14},
    {7840, 25112, 5, 5},
    {7846, 25122, 6, 6},
    {7898, 25134, 6, 14},
    {7916, 25154, 4, 4},
    {7933, 25162, 7, 18},
    {7950, 25187, 8, 17},
    {7954, 25212, 7, 25},
    {7968, 25244, 9, 22},
    {7995, 25275, 5, 14},
    {8000, 25294, 5, 5},
    {8034, 25304, 6, 19},
    {8057, 25329, 6, 6},
    {8059, 25341, 3, 23},
    {8072, 25367, 7, 8},
    {8076, 25382, 7, 19},
    {8083, 25408, 6, 13},
    {8116, 25427, 7, 12},
    {8161, 25446, 4, 9},
    {8164, 25459, 7, 16},
    {8168, 25482, 9, 10},
    {8173, 25501, 5, 12},
    {8225, 25518, 4, 12},
    {8239, 25534, 7, 16},
    {8240, 25557, 4, 6},
    {8244, 19085, 7, 39},
    {8248, 25567, 5, 14},
    {8255, 25586, 5, 14},
    {8299, 25605, 7, 25},
    {8338, 25637, 9, 9},
    {8430, 25655, 10, 10},
    {8442, 25675, 7, 7},
    {8521, 25689, 10, 10},
    {8550, 25709, 8, 17},
    {8595, 25734, 6, 17},
    {8603, 25757, 7, 20},
    {8631, 25784, 12, 12},
    {8632, 25808, 9, 18},
    {8673, 25835, 10, 23},
    {8678, 25868, 12, 13},
    {8683, 25893, 9, 17},
    {8691, 25919, 4, 17},
    {8693, 25940, 5, 24},
    {8698, 25969, 6, 6},
    {8708, 25981, 8, 8},
    {8711, 25997, 6, 29},
    {8712, 26032, 7, 7},
    {8728, 26046, 33, 64},
    {8741, 26143, 9, 9},
    {8742, 26161, 7, 7},
    {8744, 26175, 8, 17},
    {8765, 26200, 8, 21},
    {8767, 26229, 9, 10},
    {8768, 26248, 6, 28},
    {8829, 26282, 5, 34},
    {8845, 26321, 9, 41},
    {8885, 26371, 8, 21},
    {8886, 26400, 7, 52},
    {8890, 26459, 9, 20},
    {8900, 26488, 14, 14},
    {8931, 26516, 7, 7},
    {8962, 26530, 9, 18},
    {9008, 26557, 12, 13},
    {9044, 26582, 3, 26},
    {9056, 26611, 8, 22},
    {9070, 26641, 11, 11},
    {9084, 26663, 7, 15},
    {9086, 26685, 10, 11},
    {9148, 26706, 4, 11},
    {9160, 26721, 3, 14},
    {9193, 26738, 7, 7},
    {9200, 26752, 9, 18},
    {9204, 26779, 6, 15},
    {9216, 26800, 33, 52},
    {9234, 26885, 9, 18},
    {9237, 26912, 6, 27},
    {9250, 26945, 5, 13},
    {9271, 26963, 7, 12},
    {9272, 26982, 10, 10},
    {9276, 27002, 4, 14},
    {9303, 27020, 9, 40},
    {9304, 27069, 10, 29},
    {9358, 27108, 5, 20},
    {9419, 27133, 7, 13},
    {9448, 27153, 5, 5},
    {9496, 27163, 3, 30},
    {9557, 27196, 5, 5},
    {9560, 27206, 5, 5},
    {9586, 27216, 6, 6},
    {9600, 27228, 8, 39},
    {9611, 27275, 7, 7},
    {9617, 27289, 3, 23},
    {9622, 27315, 7, 7},
    {9635, 27329, 7, 39},
    {9666, 27375, 7, 17},
    {9679, 27399, 8, 8},
    {9694, 27415, 5, 14},
    {9762, 27434, 7, 15},
    {9789, 27456, 6, 6},
    {9793, 27468, 11, 24},
    {9804, 27503, 8, 17},
    {9816, 27528, 7, 7},
    {9839, 27542, 5, 5},
    {9905, 27552, 8, 8},
    {9914, 27568, 7, 22},
    {9933, 27597, 5, 5},
    {9945, 25212, 7, 25},
    {9966, 27607, 7, 27},
    {9967, 27641, 10, 10},
    {9986, 27661, 7, 7},
    {9998, 27675, 4, 19},
    {9999, 27698, 5, 24},
    {10002, 27727, 8, 17},
    {10034, 27752, 4, 4},
    {10039, 27760, 8, 8},
    {10050, 27776, 4, 4},
    {10086, 27784, 5, 14},
    {10106, 27803, 5, 18},
    {10167, 27826, 7, 22},
    {10213, 27855, 7, 16},
    {10234, 27878, 8, 9},
    {10243, 27895, 10, 11},
    {10297, 16759, 9, 9},
    {10307, 27916, 7, 17},
    {10330, 27940, 6, 6},
    {10336, 27952, 6, 26},
    {10368, 2595, 7, 56},
    {10369, 27984, 7, 35},
    {10385, 28026, 8, 16},
    {10387, 28050, 6, 14},
    {10418, 28070, 7, 7},
    {10439, 28084, 5, 17},
    {10449, 28106, 8, 8},
    {10456, 28122, 6, 17},
    {10477, 28145, 13, 14},
    {10480, 28172, 4, 15},
    {10524, 28191, 8, 21},
    {10527, 28220, 11, 27},
    {10529, 28258, 6, 22},
    {10548, 28286, 4, 4},
    {10634, 28294, 4, 13},
    {10642, 28311, 5, 18},
    {10704, 28334, 9, 69},
    {10728, 28412, 7, 22},
    {10734, 28441, 12, 25},
    {10781, 28478, 9, 55},
    {10788, 28542, 4, 25},
    {10811, 28571, 6, 48},
    {10829, 28625, 7, 16},
    {10830, 28648, 5, 5},
    {10876, 28658, 5, 20},
    {10910, 28683, 7, 15},
    {10917, 28705, 7, 18},
    {10923, 28730, 8, 34},
    {10946, 28772, 9, 9},
    {10950, 28790, 7, 7},
    {10969, 28804, 6, 21},
    {10996, 28831, 4, 13},
    {11036, 28848, 6, 6},
    {11058, 28860, 7, 51},
    {11068, 28918, 9, 20},
    {11096, 28947, 7, 37},
    {11129, 28991, 6, 6},
    {11141, 29003, 6, 21},
    {11145, 29030, 7, 26},
    {11146, 29063, 7, 28},
    {11150, 29098, 8, 19},
    {11161, 29125, 7, 7},
    {11183, 29139, 5, 19},
    {11204, 29163, 9, 31},
    {11219, 29203, 7, 7},
    {11256, 29217, 11, 20},
    {11268, 29248, 6, 6},
    {11307, 29260, 13, 14},
    {11308, 29287, 7, 7},
    {11319, 29301, 7, 28},
    {11348, 29336, 6, 6},
    {11369, 29348, 9, 18},
    {11476, 29375, 5, 14},
    {11500, 29394, 7, 18},
    {11523, 29419, 7, 31},
    {11536, 29457, 8, 9},
    {11580, 29474, 6, 6},
    {11588, 29486, 3, 3},
    {11606, 29492, 7, 26},
    {11610, 29525, 8, 8},
    {11656, 29541, 7, 15},
    {11776, 29563, 6, 22},
    {11782, 29591, 7, 18},
    {11789, 29616, 9, 22},
    {11793, 29647, 3, 19},
    {11829, 29669, 6, 15},
    {11833, 29690, 7, 24},
    {11857, 29721, 9, 17},
    {11863, 29747, 6, 15},
    {11898, 29768, 5, 13},
    {11937, 29786, 8, 8},
    {11946, 29802, 6, 22},
    {11954, 29830, 7, 28},
    {11970, 29865, 9, 19},
    {11971, 29893, 12, 13},
    {11976, 29918, 3, 38},
    {12028, 29959, 7, 16},
    {12071, 29982, 4, 11},
    {12082, 29997, 8, 26},
    {12124, 30031, 6, 14},
    {12148, 30051, 5, 12},
    {12182, 30068, 6, 39},
    {12196, 30113, 7, 7},
    {12236, 30127, 4, 17},
    {12243, 30148, 7, 7},
    {12244, 30162, 9, 9},
    {12276, 30180, 10, 11},
    {12290, 30201, 9, 23},
    {12325, 30233, 10, 16},
    {12326, 30259, 6, 24},
    {12346, 30289, 6, 6},
    {12350, 30301, 5, 19},
    {12356, 30325, 8, 8},
    {12383, 30341, 12, 13},
    {12394, 30366, 8, 8},
    {12418, 30382, 6, 6},
    {12499, 30394, 3, 3},
    {12527, 30400, 4, 15},
    {12532, 30419, 8, 8},
    {12551, 30435, 4, 4},
    {12559, 30443, 5, 5},
    {12619, 30453, 5, 5},
    {12654, 30463, 3, 10},
    {12721, 30476, 9, 18},
    {12740, 30503, 10, 10},
    {12766, 30523, 8, 17},
    {12788, 30548, 10, 10},
    {12867, 30568, 5, 26},
    {12902, 30599, 33, 44},
    {12925, 30676, 4, 9},
    {12928, 30689, 6, 14},
    {12940, 30709, 8, 17},
    {12951, 30734, 15, 15},
    {12962, 30764, 5, 5},
    {12984, 30774, 9, 17},
    {13045, 30800, 6, 14},
    {13191, 30820, 9, 9},
    {13209, 30838, 6, 15},
    {13225, 30859, 20, 22},
    {13267, 30901, 5, 66},
    {13271, 30972, 7, 20},
    {13315, 30999, 7, 16},
    {13336, 31022, 8, 8},
    {13400, 31038, 6, 35},
    {13404, 31079, 5, 20},
    {13416, 31104, 14, 14},
    {13464, 31132, 4, 39},
    {13465, 31175, 6, 14},
    {13470, 31195, 11, 50},
    {13506, 31256, 7, 16},
    {13535, 31279, 7, 8},
    {13544, 31294, 6, 15},
    {13576, 31315, 4, 19},
    {13595, 31338, 4, 15},
    {13621, 31357, 4, 12},
    {13712, 31373, 5, 48},
    {13732, 31426, 7, 7},
    {13742, 31440, 7, 16},
    {13743, 31463, 7, 8},
    {13745, 31478, 6, 41},
    {13827, 31525, 6, 19},
    {13842, 31550, 9, 10},
    {13858, 31569, 5, 27},
    {13885, 31601, 7, 7},
    {13891, 31615, 17, 19},
    {13978, 31651, 10, 10},
    {13995, 31671, 8, 8},
    {14008, 31687, 2, 2},
    {14013, 31691, 4, 25},
    {14125, 31720, 5, 19},
    {14132, 31744, 7, 8},
    {14179, 31759, 9, 32},
    {14223, 31800, 5, 18},
    {14296, 31823, 7, 7},
    {14331, 31837, 7, 42},
    {14373, 31886, 8, 8},
    {14399, 31902, 3, 13},
    {14446, 31918, 5, 5},
    {14501, 31928, 4, 17},
    {14525, 31949, 7, 16},
    {14542, 31972, 7, 11},
    {14589, 31990, 5, 5},
    {14604, 32000, 9, 17},
    {14614, 32026, 8, 8},
    {14665, 32042, 6, 25},
    {14668, 32073, 6, 89},
    {14685, 32168, 9, 20},
    {14697, 32197, 7, 7},
    {14706, 32211, 8, 9},
    {14707, 32228, 6, 14},
    {14709, 32248, 10, 10},
    {14742, 32268, 17, 18},
    {14748, 32303, 22, 24},
    {14752, 32349, 7, 18},
    {14817, 32374, 3, 18},
    {14823, 32395, 5, 43},
    {14846, 32443, 6, 37},
    {14851, 32486, 7, 39},
    {14859, 32532, 4, 4},
    {14906, 32540, 7, 7},
    {14934, 32554, 8, 20},
    {14938, 32582, 6, 6},
    {14988, 32594, 8, 8},
    {15000, 32610, 7, 14},
    {15004, 32631, 9, 9},
    {15007, 32649, 5, 20},
    {15109, 32674, 11, 11},
    {15181, 32696, 9, 22},
    {15191, 32727, 5, 25},
    {15266, 32757, 7, 15},
    {15307, 32779, 7, 7},
    {15312, 32793, 5, 22},
    {15397, 29525, 8, 8},
    {15418, 32820, 5, 13},
    {15450, 32838, 10, 32},
    {15472, 32880, 3, 12},
    {15497, 32895, 8, 16},
    {15548, 32919, 6, 19},
    {15553, 32944, 9, 58},
    {15597, 33011, 6, 6},
    {15601, 33023, 8, 17},
    {15694, 33048, 7, 7},
    {15714, 33062, 5, 27},
    {15756, 33094, 7, 13},
    {15760, 33114, 8, 18},
    {15768, 33140, 8, 26},
    {15919, 33174, 7, 24},
    {15946, 33205, 7, 16},
    {15983, 33228, 4, 13},
    {16066, 33245, 3, 15},
    {16108, 33263, 8, 8},
    {16130, 33279, 3, 17},
    {16139, 33299, 10, 23},
    {16174, 33332, 12, 12},
    {16177, 33356, 8, 21},
    {16213, 33385, 7, 21},
    {16249, 33413, 7, 7},
    {16304, 33427, 4, 4},
    {16340, 33435, 5, 19},
    {16362, 33459, 6, 22},
    {16378, 33487, 6, 14},
    {16394, 33507, 5, 76},
    {16410, 33588, 3, 27},
    {16454, 33618, 5, 5},
    {16563, 33628, 12, 12},
    {16564, 33652, 10, 10},
    {16591, 33672, 5, 5},
    {16603, 33682, 9, 9},
    {16625, 33700, 5, 5},
    {16649, 33710, 6, 14},
    {16668, 33730, 3, 31},
    {16691, 33764, 6, 28},
    {16726, 33798, 8, 21},
    {16727, 33827, 6, 15},
    {16744, 33848, 7, 7},
    {16858, 33862, 4, 18},
    {16867, 33884, 5, 39},
    {16901, 33928, 4, 34},
    {16943, 33966, 8, 36},
    {16972, 34010, 3, 39},
    {16982, 34052, 7, 18},
    {17013, 34077, 8, 19},
    {17095, 34104, 9, 20},
    {17096, 34133, 7, 41},
    {17131, 34181, 9, 30},
    {17163, 34220, 8, 19},
    {17186, 34247, 5, 11},
    {17192, 34263, 7, 16},
    {17202, 34286, 3, 22},
    {17267, 34311, 7, 34},
    {17268, 34352, 3, 21},
    {17270, 34376, 7, 7},
    {17291, 34390, 6, 19},
    {17304, 16530, 14, 15},
    {17337, 34415, 6, 14},
    {17373, 34435, 11, 12},
    {17409, 34458, 33, 56},
    {17420, 34547, 9, 23},
    {17471, 34579, 6, 19},
    {17491, 34604, 5, 5},
    {17518, 34614, 5, 32},
    {17611, 34651, 3, 12},
    {17701, 34666, 3, 17},
    {17713, 34686, 7, 37},
    {17725, 34730, 18, 20},
    {17726, 34768, 4, 17},
    {17766, 34789, 3, 3},
    {17856, 34795, 8, 18},
    {17887, 34821, 8, 16},
    {17900, 34845, 7, 7},
    {17909, 34859, 6, 19},
    {17931, 34884, 8, 21},
    {17990, 34913, 3, 15},
    {18016, 34931, 5, 11},
    {18022, 34947, 6, 15},
    {18036, 34968, 14, 15},
    {18070, 34997, 3, 20},
    {18086, 35020, 13, 26},
    {18210, 35059, 6, 37},
    {18215, 35102, 5, 20},
    {18248, 35127, 7, 19},
    {18284, 35153, 6, 6},
    {18289, 35165, 6, 27},
    {18327, 35198, 10, 10},
    {18334, 35218, 6, 23},
    {18372, 35247, 7, 10},
    {18402, 35264, 15, 15},
    {18418, 35294, 6, 17},
    {18433, 35317, 4, 8},
    {18443, 35329, 8, 13},
    {18458, 35350, 5, 27},
    {18494, 35382, 5, 15},
    {18507, 35402, 7, 26},
    {18514, 35435, 7, 21},
    {18568, 35463, 7, 26},
    {18642, 35496, 7, 9},
    {18708, 35512, 8, 8},
    {18723, 35528, 8, 17},
    {18837, 35553, 6, 17},
    {18841, 35576, 5, 22},
    {18903, 35603, 8, 20},
    {18928, 35631, 5, 16},
    {18997, 35652, 5, 5},
    {19004, 35662, 13, 21},
    {19011, 35696, 7, 7},
    {19021, 35710, 8, 16},
    {19025, 35734, 6, 20},
    {19039, 35760, 33, 54},
    {19041, 35847, 8, 17},
    {19046, 35872, 6, 32},
    {19074, 35910, 7, 24},
    {19078, 35941, 7, 17},
    {19139, 35965, 9, 18},
    {19184, 35992, 12, 13},
    {19209, 36017, 11, 11},
    {19301, 36039, 5, 27},
    {19304, 36071, 3, 21},
    {19306, 36095, 7, 16},
    {19338, 36118, 6, 29},
    {19440, 36153, 3, 11},
    {19443, 36167, 6, 6},
    {19444, 36179, 10, 37},
    {19458, 36226, 11, 20},
    {19464, 36257, 7, 34},
    {19533, 36298, 11, 11},
    {19536, 36320, 7, 7},
    {19565, 36334, 6, 21},
    {19575, 36361, 6, 6},
    {19587, 36373, 5, 13},
    {19588, 36391, 10, 19},
    {19595, 36420, 7, 21},
    {19601, 36448, 3, 12},
    {19631, 36463, 5, 5},
    {19658, 36473, 11, 12},
    {19666, 36496, 7, 13},
    {19707, 36516, 6, 6},
    {19713, 36528, 5, 5},
    {19718, 36538, 8, 24},
    {19746, 36570, 10, 11},
    {19771, 36591, 3, 42},
    {19786, 36636, 7, 15},
    {19821, 36658, 10, 19},
    {19831, 36687, 3, 31},
    {19849, 36721, 7, 7},
    {19900, 36735, 22, 24},
    {19947, 36781, 6, 27},
    {19992, 2188, 8, 8},
    {20006, 36814, 6, 6},
    {20038, 36826, 7, 7},
    {20044, 36840, 7, 7},
    {20095, 36854, 8, 34},
    {20120, 36896, 9, 9},
    {20138, 36914, 5, 18},
    {20152, 36937, 8, 18},
    {20175, 36963, 4, 13},
    {20205, 36980, 3, 9},
    {20212, 36992, 6, 6},
    {20246, 37004, 5, 63},
    {20267, 37072, 4, 14},
    {20301, 37090, 3, 13},
    {20306, 37106, 7, 50},
    {20341, 37163, 8, 23},
    {20349, 37194, 5, 5},
    {20364, 37204, 6, 32},
    {20442, 37242, 7, 11},
    {20495, 37260, 7, 28},
    {20540, 37295, 3, 26},
    {20542, 37324, 7, 22},
    {20580, 37353, 4, 16},
    {20632, 37373, 9, 18},
    {20640, 37400, 7, 7},
    {20677, 37414, 7, 19},
    {20712, 37440, 8, 16},
    {20837, 37464, 7, 8},
    {20858, 37479, 4, 12},
    {20884, 37495, 3, 3},
    {20916, 37501, 6, 15},
    {20938, 37522, 3, 11},
    {20959, 37536, 7, 21},
    {20974, 37564, 18, 19},
    {20992, 37601, 11, 11},
    {20998, 37623, 9, 23},
    {21013, 37655, 6, 6},
    {21030, 37667, 7, 7},
    {21035, 37681, 3, 17},
    {21067, 37701, 9, 22},
    {21079, 37732, 5, 5},
    {21091, 37742, 6, 15},
    {21100, 37763, 7, 29},
    {21108, 37799, 7, 16},
    {21111, 37822, 9, 9},
    {21150, 37840, 3, 3},
    {21239, 37846, 6, 28},
    {21247, 37880, 10, 10},
    {21274, 37900, 7, 7},
    {21296, 37914, 8, 8},
    {21317, 37930, 4, 18},
    {21369, 37952, 8, 23},
    {21373, 37983, 17, 26},
    {21581, 38026, 4, 17},
    {21616, 38047, 10, 14},
    {21658, 38071, 6, 6},
    {21664, 38083, 5, 68},
    {21671, 38156, 8, 33},
    {21687, 38197, 3, 11},
    {21695, 38211, 8, 9},
    {21696, 38228, 7, 7},
    {21699, 38242, 12, 12},
    {21703, 38266, 9, 17},
    {21705, 38292, 3, 17},
    {21749, 38312, 8, 17},
    {21796, 38337, 10, 14},
    {21798, 38361, 10, 10},
    {21834, 38381, 5, 18},
    {21839, 38404, 7, 16},
    {21840, 38427, 7, 18},
    {21885, 38452, 8, 25},
    {21925, 38485, 3, 20},
    {21939, 38508, 7, 21},
    {21940, 38536, 6, 6},
    {22082, 38548, 3, 9},
    {22096, 38560, 5, 13},
    {22100, 38578, 8, 15},
    {22113, 38601, 8, 8},
    {22154, 38617, 6, 18},
    {22252, 38641, 6, 17},
    {22274, 38664, 4, 15},
    {22291, 38683, 7, 26},
    {22337, 38716, 7, 28},
    {22368, 38751, 6, 22},
    {22405, 38779, 7, 24},
    {22420, 38810, 8, 8},
    {22425, 38826, 5, 33},
    {22458, 38864, 7, 13},
    {22468, 38884, 4, 24},
    {22549, 38912, 5, 13},
    {22610, 38930, 3, 48},
    {22618, 38981, 5, 16},
    {22626, 39002, 5, 12},
    {22627, 39019, 8, 9},
    {22629, 39036, 5, 12},
    {22638, 39053, 7, 14},
    {22699, 39074, 6, 8},
    {22731, 39088, 8, 9},
    {22736, 39105, 6, 6},
    {22742, 39117, 5, 14},
    {22755, 39136, 5, 19},
    {22760, 39160, 6, 6},
    {22821, 39172, 2, 2},
    {22833, 39176, 3, 40},
    {22835, 39219, 8, 8},
    {22859, 39235, 7, 7},
    {22909, 39249, 5, 6},
    {23022, 39260, 3, 10},
    {23120, 39273, 3, 28},
    {23128, 39304, 13, 13},
    {23161, 39330, 4, 17},
    {23169, 39351, 5, 20},
    {23170, 39376, 7, 23},
    {23172, 39406, 11, 22},
    {23180, 39439, 7, 7},
    {23263, 39453, 10, 10},
    {23291, 39473, 8, 21},
    {23304, 39502, 5, 5},
    {23327, 39512, 3, 22},
    {23365, 39537, 8, 8},
    {23373, 39553, 3, 10},
    {23382, 39566, 10, 18},
    {23398, 39594, 3, 13},
    {23402, 39610, 7, 42},
    {23473, 39659, 5, 28},
    {23475, 39692, 6, 12},
    {23491, 39710, 9, 9},
    {23499, 39728, 7, 39},
    {23541, 39774, 6, 6},
    {23629, 39786, 7, 19},
    {23644, 39812, 7, 19},
    {23668, 39838, 9, 11},
    {23679, 39858, 9, 20},
    {23695, 39887, 7, 7},
    {23718, 39901, 8, 8},
    {23774, 39917, 5, 5},
    {23846, 39927, 13, 30},
    {23867, 39970, 6, 19},
    {23916, 39995, 6, 6},
    {23937, 40007, 8, 8},
    {23949, 40023, 4, 14},
    {23986, 40041, 7, 20},
    {24008, 40068, 5, 18},
    {24062, 40091, 6, 18},
    {24063, 40115, 7, 49},
    {24198, 40171, 9, 9},
    {24386, 40189, 10, 38},
    {24427, 40237, 6, 20},
    {24440, 40263, 5, 13},
    {24534, 40281, 7, 7},
    {24562, 40295, 6, 19},
    {24575, 40320, 7, 29},
    {24602, 40356, 7, 21},
    {24612, 40384, 7, 17},
    {24623, 40408, 7, 14},
    {24624, 40429, 13, 13},
    {24631, 40455, 10, 10},
    {24644, 40475, 7, 17},
    {24645, 40499, 4, 14},
    {24659, 40517, 7, 7},
    {24681, 40531, 4, 12},
    {24686, 40547, 8, 27},
    {24693, 40582, 9, 9},
    {24734, 40600, 7, 7},
    {24769, 40614, 7, 7},
    {24852, 40628, 7, 9},
    {24882, 40644, 7, 13},
    {24893, 40664, 11, 21},
    {24912, 40696, 7, 7},
    {24931, 40710, 5, 13},
    {24961, 40728, 5, 15},
    {24987, 40748, 6, 15},
    {24993, 40769, 5, 5},
    {25049, 40779, 8, 8},
    {25053, 40795, 6, 15},
    {25060, 40816, 7, 7},
    {25066, 40830, 3, 3},
    {25071, 40836, 8, 8},
    {25121, 40852, 5, 10},
    {25148, 40867, 6, 6},
    {25255, 40879, 9, 17},
    {25279, 40905, 6, 22},
    {25359, 40933, 10, 19},
    {25406, 40962, 7, 7},
    {25444, 40976, 8, 8},
    {25461, 40992, 8, 18},
    {25506, 41018, 3, 3},
    {25516, 41024, 15, 15},
    {25597, 41054, 7, 7},
    {25651, 41068, 5, 20},
    {25686, 41093, 5, 24},
    {25728, 41122, 3, 23},
    {25972, 41148, 8, 8},
    {25979, 41164, 7, 15},
    {25996, 41186, 4, 4},
    {26064, 41194, 5, 10},
    {26272, 41209, 7, 7},
    {26280, 41223, 5, 14},
    {26342, 41242, 7, 24},
    {26377, 41273, 3, 29},
    {26384, 41305, 5, 5},
    {26395, 41315, 25, 26},
    {26411, 41366, 8, 22},
    {26484, 41396, 5, 17},
    {26489, 41418, 11, 19},
    {26543, 41448, 5, 26},
    {26549, 41479, 5, 5},
    {26556, 41489, 8, 15},
    {26607, 41512, 4, 18},
    {26696, 41534, 7, 18},
    {26767, 41559, 7, 32},
    {26866, 41598, 7, 15},
    {26878, 41620, 8, 8},
    {26928, 41636, 8, 17},
    {26958, 41661, 7, 8},
    {27052, 41676, 3, 16},
    {27053, 41695, 11, 11},
    {27207, 41717, 6, 6},
    {27243, 41729, 6, 15},
    {27259, 41750, 3, 31},
    {27265, 41784, 5, 18},
    {27338, 41807, 5, 5},
    {27344, 41817, 9, 20},
    {27385, 41846, 5, 19},
    {27389, 41870, 6, 6},
    {27399, 41882, 4, 10},
    {27483, 41896, 11, 26},
    {27495, 41933, 7, 7},
    {27514, 41947, 5, 5},
    {27611, 41957, 7, 15},
    {27645, 41979, 10, 35},
    {27662, 42024, 7, 7},
    {27800, 42038, 3, 15},
    {27817, 42056, 7, 15},
    {27837, 42078, 11, 11},
    {27850, 42100, 13, 21},
    {27869, 42134, 16, 36},
    {27874, 42186, 7, 7},
    {27909, 42200, 9, 9},
    {27916, 42218, 3, 12},
    {27971, 42233, 5, 26},
    {27975, 42264, 6, 15},
    {27993, 42285, 8, 20},
    {28088, 42313, 3, 21},
    {28142, 42337, 6, 6},
    {28153, 42349, 8, 23},
    {28157, 42380, 5, 26},
    {28196, 42411, 9, 22},
    {28273, 42442, 8, 32},
    {28318, 42482, 8, 21},
    {28334, 42511, 7, 34},
    {28336, 42552, 5, 5},
    {28382, 42562, 8, 17},
    {28428, 42587, 8, 8},
    {28458, 42603, 5, 39},
    {28459, 42647, 5, 17},
    {28460, 42669, 6, 17},
    {28507, 42692, 4, 31},
    {28519, 42727, 3, 9},
    {28533, 42739, 4, 4},
    {28557, 42747, 9, 18},
    {28568, 42774, 9, 9},
    {28589, 42792, 5, 5},
    {28634, 42802, 5, 5},
    {28713, 42812, 3, 14},
    {28731, 42829, 8, 8},
    {28755, 42845, 7, 7},
    {28766, 42859, 10, 10},
    {28855, 42879, 7, 7},
    {28866, 42893, 8, 8},
    {28939, 42909, 10, 10},
    {28946, 42929, 5, 21},
    {28953, 42955, 7, 7},
    {28978, 42969, 9, 9},
    {29006, 42987, 8, 8},
    {29133, 43003, 12, 12},
    {29286, 43027, 7, 22},
    {29305, 43056, 7, 34},
    {29312, 43097, 22, 25},
    {29345, 43144, 7, 7},
    {29414, 43158, 8, 21},
    {29463, 43187, 6, 37},
    {29485, 43230, 5, 22},
    {29577, 43257, 11, 23},
    {29601, 43291, 7, 32},
    {29612, 43330, 7, 8},
    {29631, 43345, 6, 6},
    {29640, 43357, 11, 12},
    {29671, 43380, 6, 15},
    {29690, 43401, 6, 10},
    {29730, 43417, 5, 5},
    {29741, 43427, 5, 9},
    {29839, 43441, 6, 39},
    {29844, 43486, 7, 7},
    {29865, 43500, 7, 7},
    {30005, 43514, 6, 20},
    {30018, 43540, 8, 8},
    {30061, 43556, 10, 20},
    {30065, 43586, 6, 15},
    {30129, 43607, 5, 15},
    {30140, 43627, 9, 15},
    {30155, 43651, 7, 15},
    {30185, 43673, 4, 14},
    {30191, 43691, 7, 7},
    {30307, 43705, 6, 19},
    {30359, 43730, 5, 14},
    {30374, 43749, 8, 16},
    {30412, 43773, 8, 8},
    {30475, 43789, 9, 9},
    {30586, 43807, 8, 26},
    {30623, 43841, 7, 46},
    {30657, 43894, 13, 14},
    {30731, 43921, 5, 5},
    {30803, 43931, 6, 6},
    {30826, 43943, 11, 11},
    {30863, 43965, 7, 25},
    {30932, 43997, 9, 9},
    {30948, 44015, 9, 9},
    {30982, 44033, 6, 24},
    {31023, 44063, 5, 14},
    {31034, 44082, 14, 23},
    {31049, 44119, 10, 10},
    {31094, 44139, 9, 18},
    {31122, 44166, 10, 10},
    {31146, 44186, 11, 11},
    {31163, 44208, 5, 50},
    {31165, 44263, 6, 14},
    {31210, 44283, 5, 18},
    {31218, 44306, 6, 21},
    {31242, 44333, 6, 11},
    {31270, 44350, 6, 15},
    {31343, 44371, 5, 10},
    {31384, 44386, 6, 16},
    {31409, 44408, 9, 24},
    {31417, 44441, 5, 27},
    {31497, 44473, 5, 67},
    {31525, 44545, 3, 23},
    {31528, 44571, 7, 21},
    {31609, 44599, 4, 4},
    {31621, 44607, 4, 36},
    {31637, 44647, 4, 19},
    {31746, 44670, 7, 7},
    {31764, 44684, 10, 57},
    {31770, 44751, 8, 8},
    {31823, 44767, 10, 35},
    {31850, 44812, 6, 16},
    {31859, 44834, 3, 3},
    {31926, 44840, 5, 19},
    {31946, 44864, 6, 6},
    {31968, 44876, 5, 13},
    {31971, 44894, 6, 6},
    {31978, 44906, 8, 8},
    {31984, 44922, 8, 18},
    {32015, 44948, 8, 17},
    {32022, 44973, 8, 17},
    {32038, 44998, 4, 4},
    {32050, 45006, 10, 23},
    {32171, 45039, 8, 8},
    {32182, 45055, 5, 5},
    {32185, 45065, 13, 24},
    {32229, 45102, 5, 15},
    {32301, 45122, 7, 33},
    {32410, 45162, 6, 7},
    {32446, 45175, 8, 8},
    {32478, 45191, 8, 9},
    {32585, 45208, 10, 10},
    {32601, 45228, 7, 14},
    {32620, 45249, 11, 11},
    {32622, 45271, 4, 17},
    {32715, 45292, 3, 29},
    {32723, 45324, 9, 25},
    {32733, 45358, 9, 9},
    {32750, 45376, 8, 8},
    {32761, 45392, 10, 10},
    {32804, 45412, 5, 35},
    {32825, 45452, 7, 8},
    {32827, 45467, 7, 15},
    {32828, 45489, 10, 42},
    {32849, 45541, 16, 24},
    {32902, 45581, 7, 7},
    {32906, 45595, 8, 21},
    {32938, 45624, 6, 22},
    {32979, 45652, 3, 3},
    {32981, 45658, 8, 19},
    {33024, 45685, 6, 33},
    {33043, 45724, 6, 25},
    {33049, 45755, 8, 21},
    {33095, 45784, 7, 7},
    {33118, 45798, 9, 23},
    {33130, 45830, 7, 19},
    {33183, 45856, 20, 20},
    {33228, 45896, 7, 7},
    {33234, 45910, 5, 14},
    {33283, 45929, 5, 7},
    {33508, 45941, 5, 13},
    {33555, 45959, 5, 5},
    {33610, 45969, 6, 6},
    {33642, 45981, 7, 26},
    {33688, 46014, 6, 12},
    {33698, 46032, 4, 12},
    {33702, 46048, 11, 11},
    {33786, 46070, 6, 6},
    {34000, 46082, 4, 22},
    {34039, 46108, 10, 24},
    {34049, 46142, 8, 8},
    {34081, 46158, 5, 22},
    {34086, 46185, 6, 15},
    {34094, 46206, 7, 13},
    {34097, 46226, 10, 10},
    {34130, 46246, 5, 5},
    {34171, 46256, 8, 8},
    {34187, 46272, 6, 12},
    {34225, 46290, 7, 27},
    {34226, 46324, 4, 4},
    {34278, 46332, 7, 19},
    {34300, 46358, 5, 21},
    {34326, 1042, 5, 5},
    {34352, 46384, 11, 12},
    {34492, 46407, 6, 15},
    {34506, 46428, 9, 22},
    {34547, 46459, 5, 32},
    {34550, 46496, 6, 25},
    {34568, 46527, 9, 9},
    {34578, 46545, 7, 25},
    {34579, 46577, 3, 14},
    {34590, 46594, 5, 31},
    {34592, 46630, 8, 26},
    {34601, 46664, 7, 7},
    {34653, 46678, 6, 6},
    {34689, 46690, 6, 20},
    {34774, 46716, 6, 28},
    {34795, 46750, 7, 8},
    {34880, 46765, 7, 15},
    {34907, 46787, 7, 7},
    {35098, 46801, 5, 5},
    {35152, 46811, 8, 8},
    {35257, 46827, 5, 29},
    {35261, 46861, 9, 17},
    {35265, 46887, 5, 16},
    {35269, 46908, 7, 73},
    {35317, 46988, 7, 15},
    {35344, 47010, 6, 26},
    {35424, 47042, 8, 8},
    {35457, 47058, 8, 43},
    {35483, 47109, 7, 7},
    {35488, 47123, 31, 35},
    {35509, 47189, 15, 17},
    {35522, 47221, 7, 13},
    {35566, 47241, 8, 8},
    {35604, 47257, 6, 25},
    {35610, 47288, 4, 8},
    {35626, 47300, 9, 26},
    {35632, 47335, 4, 4},
    {35646, 47343, 4, 17},
    {35651, 47364, 3, 7},
    {35710, 47374, 7, 20},
    {35774, 47401, 8, 17},
    {35787, 47426, 10, 10},
    {35795, 47446, 7, 7},
    {35801, 47460, 3, 3},
    {35805, 47466, 7, 7},
    {35828, 47480, 8, 8},
    {35838, 47496, 7, 16},
    {35897, 47519, 6, 13},
    {35969, 47538, 5, 5},
    {36193, 47548, 6, 32},
    {36366, 47586, 9, 9},
    {36378, 47604, 6, 17},
    {36431, 47627, 6, 6},
    {36523, 47639, 9, 9},
    {36582, 47657, 7, 7},
    {36602, 47671, 9, 9},
    {36643, 47689, 5, 43},
    {36651, 47737, 11, 11},
    {36661, 47759, 11, 11},
    {36673, 47781, 10, 11},
    {36713, 47802, 5, 7},
    {36723, 47814, 3, 15},
    {36849, 47832, 6, 30},
    {36852, 47868, 4, 11},
    {36878, 47883, 5, 11},
    {36957, 47899, 7, 7},
    {36963, 47913, 14, 31},
    {36974, 47958, 7, 34},
    {36985, 47999, 5, 18},
    {36989, 48022, 7, 37},
    {37033, 48066, 4, 24},
    {37058, 48094, 7, 21},
    {37072, 48122, 7, 29},
    {37220, 48158, 7, 16},
    {37249, 48181, 6, 6},
    {37275, 48193, 7, 12},
    {37425, 48212, 8, 36},
    {37447, 48256, 6, 14},
    {37476, 48276, 12, 12},
    {37489, 48300, 7, 7},
    {37538, 48314, 3, 19},
    {37568, 48336, 7, 21},
    {37576, 48364, 8, 8},
    {37614, 48380, 6, 6},
    {37643, 48392, 3, 47},
    {37754, 48442, 9, 9},
    {37755, 48460, 5, 14},
    {37758, 48479, 8, 16},
    {37778, 48503, 8, 29},
    {37814, 48540, 9, 9},
    {37842, 48558, 5, 16},
    {37945, 48579, 6, 47},
    {37954, 48632, 6, 6},
    {37963, 48644, 8, 17},
    {38016, 48669, 6, 19},
    {38053, 48694, 6, 16},
    {38091, 48716, 9, 9},
    {38137, 48734, 10, 10},
    {38187, 48754, 9, 21},
    {38259, 48784, 13, 14},
    {38431, 48811, 14, 50},
    {38446, 48875, 7, 15},
    {38508, 48897, 11, 12},
    {38610, 48920, 23, 26},
    {38696, 48969, 7, 27},
    {38705, 49003, 9, 9},
    {38707, 49021, 6, 19},
    {38708, 49046, 8, 23},
    {38783, 49077, 7, 7},
    {38791, 49091, 4, 30},
    {38819, 49125, 3, 11},
    {38925, 49139, 9, 9},
    {38976, 49157, 7, 7},
    {38995, 49171, 8, 16},
    {39003, 49195, 5, 13},
    {39015, 49213, 7, 16},
    {39045, 49236, 5, 20},
    {39052, 49261, 6, 28},
    {39056, 49295, 7, 27},
    {39067, 49329, 5, 18},
    {39081, 49352, 5, 5},
    {39145, 49362, 10, 29},
    {39165, 49401, 9, 28},
    {39178, 49438, 13, 15},
    {39179, 49466, 7, 7},
    {39208, 49480, 13, 13},
    {39216, 49506, 12, 12},
    {39368, 49530, 5, 17},
    {39406, 49552, 4, 13},
    {39412, 49569, 6, 14},
    {39499, 49589, 7, 29},
    {39530, 49625, 5, 5},
    {39660, 49635, 6, 15},
    {39682, 49656, 6, 19},
    {39849, 49681, 7, 15},
    {39937, 49703, 11, 11},
    {39996, 49725, 4, 4},
    {39999, 49733, 6, 54},
    {40288, 49793, 5, 27},
    {40297, 49825, 6, 21},
    {40310, 49852, 7, 16},
    {40367, 49875, 5, 19},
    {40418, 49899, 1, 1},
    {40482, 49901, 4, 12},
    {40540, 49917, 8, 8},
    {40560, 49933, 6, 20},
    {40591, 49959, 6, 6},
    {40668, 49971, 3, 15},
    {40748, 49989, 7, 7},
    {40750, 50003, 5, 21},
    {40790, 50029, 6, 28},
    {40822, 50063, 8, 28},
    {40829, 50099, 9, 32},
    {40842, 50140, 3, 12},
    {40849, 50155, 5, 25},
    {40856, 50185, 6, 15},
    {40882, 50206, 4, 8},
    {40947, 50218, 11, 11},
    {40959, 50240, 7, 12},
    {40960, 50259, 8, 8},
    {40981, 50275, 8, 8},
    {41074, 50291, 11, 20},
    {41112, 50322, 8, 17},
    {41113, 50347, 8, 21},
    {41138, 50376, 5, 5},
    {41185, 50386, 6, 6},
    {41237, 50398, 5, 24},
    {41263, 50427, 7, 7},
    {41314, 50441, 3, 40},
    {41326, 50484, 9, 15},
    {41359, 50508, 5, 5},
    {41381, 50518, 4, 36},
    {41400, 50558, 5, 5},
    {41464, 50568, 6, 6},
    {41475, 50580, 8, 32},
    {41515, 50620, 7, 7},
    {41542, 50634, 6, 6},
    {41604, 50646, 7, 36},
    {41724, 50689, 7, 27},
    {41738, 50723, 4, 27},
    {41836, 50754, 7, 45},
    {41866, 50806, 7, 23},
    {41868, 50836, 6, 6},
    {41879, 50848, 4, 9},
    {41916, 50861, 7, 7},
    {42019, 50875, 11, 12},
    {42040, 50898, 6, 6},
    {42229, 50910, 7, 11},
    {42286, 50928, 9, 9},
    {42359, 50946, 5, 14},
    {42463, 50965, 3, 3},
    {42505, 50971, 7, 28},
    {42605, 51006, 3, 9},
    {42674, 51018, 3, 9},
    {42755, 51030, 4, 4},
    {42817, 51038, 3, 30},
    {42825, 51071, 7, 16},
    {42861, 51094, 8, 33},
    {42868, 51135, 33, 33},
    {42883, 51201, 4, 51},
    {42921, 51256, 7, 7},
    {42926, 51270, 3, 26},
    {43194, 51299, 3, 3},
    {43223, 51305, 8, 22},
    {43286, 51335, 8, 21},
    {43296, 51364, 8, 8},
    {43356, 51380, 6, 15},
    {43419, 51401, 9, 61},
    {43498, 51471, 9, 41},
    {43768, 51521, 8, 8},
    {43874, 51537, 6, 6},
    {43906, 51549, 6, 14},
    {43913, 51569, 8, 38},
    {43988, 51615, 7, 18},
    {43993, 51640, 8, 14},
    {44039, 51662, 4, 11},
    {44096, 51677, 8, 48},
    {44132, 51733, 9, 19},
    {44200, 51761, 6, 6},
    {44206, 51773, 7, 14},
    {44264, 51794, 8, 8},
    {44271, 51810, 5, 14},
    {44294, 51829, 15, 16},
    {44457, 51860, 5, 13},
    {44502, 51878, 9, 9},
    {44530, 51896, 10, 10},
    {44535, 51916, 4, 4},
    {44602, 51924, 16, 17},
    {44619, 51957, 6, 19},
    {44641, 51982, 4, 4},
    {44686, 51990, 3, 33},
    {44693, 52026, 9, 26},
    {44730, 52061, 9, 9},
    {44734, 52079, 5, 14},
    {44738, 52098, 7, 7},
    {44776, 52112, 7, 18},
    {44823, 52137, 8, 20},
    {44825, 52165, 10, 10},
    {44906, 52185, 4, 4},
    {44913, 52193, 8, 8},
    {44938, 52209, 6, 38},
    {44945, 52253, 8, 23},
    {45025, 52284, 7, 24},
    {45091, 52315, 5, 10},
    {45105, 52330, 7, 25},
    {45120, 52362, 3, 3},
    {45201, 52368, 7, 7},
    {45229, 52382, 7, 7},
    {45243, 52396, 19, 21},
    {45297, 52436, 3, 17},
    {45345, 52456, 7, 32},
    {45346, 52495, 9, 18},
    {45373, 52522, 6, 24},
    {45391, 52552, 3, 9},
    {45480, 52564, 8, 21},
    {45520, 52593, 8, 8},
    {45553, 52609, 23, 27},
    {45555, 52659, 3, 3},
    {45621, 52665, 5, 13},
    {45640, 52683, 7, 14},
    {45665, 52704, 7, 7},
    {45726, 52718, 5, 5},
    {45964, 52728, 10, 23},
    {46033, 52761, 6, 6},
    {46086, 52773, 6, 6},
    {46098, 52785, 8, 15},
    {46136, 52808, 9, 39},
    {46202, 52856, 8, 8},
    {46209, 52872, 6, 6},
    {46242, 52884, 7, 7},
    {46248, 52898, 8, 9},
    {46272, 52915, 8, 8},
    {46292, 52931, 9, 9},
    {46389, 52949, 5, 5},
    {46445, 52959, 6, 18},
    {46489, 52983, 3, 38},
    {46520, 53024, 7, 36},
    {46544, 53067, 5, 18},
    {46606, 53090, 5, 19},
    {46610, 53114, 11, 11},
    {46783, 53136, 7, 7},
    {46897, 53150, 7, 23},
    {46906, 53180, 8, 25},
    {47068, 53213, 7, 13},
    {47074, 53233, 7, 18},
    {47089, 53258, 4, 13},
    {47103, 53275, 3, 14},
    {47108, 53292, 6, 21},
    {47134, 53319, 4, 12},
    {47147, 53335, 8, 31},
    {47182, 53374, 7, 20},
    {47196, 53401, 2, 26},
    {47267, 53429, 10, 10},
    {47269, 53449, 8, 17},
    {47307, 53474, 9, 9},
    {47333, 53492, 7, 7},
    {47421, 53506, 8, 8},
    {47440, 53522, 7, 20},
    {47454, 53549, 4, 51},
    {47457, 53604, 3, 13},
    {47534, 53620, 9, 9},
    {47670, 53638, 7, 44},
    {47688, 53689, 8, 8},
    {47729, 53705, 7, 16},
    {47770, 53728, 3, 38},
    {47773, 53769, 6, 11},
    {47774, 53786, 9, 21},
    {47788, 53816, 10, 24},
    {47885, 53850, 4, 11},
    {47924, 53865, 7, 7},
    {47925, 53879, 4, 4},
    {47966, 53887, 6, 6},
    {48000, 53899, 10, 19},
    {48079, 53928, 3, 41},
    {48099, 53972, 7, 16},
    {48130, 53995, 7, 20},
    {48131, 54022, 3, 13},
    {48176, 54038, 7, 7},
    {48177, 54052, 5, 5},
    {48265, 54062, 8, 20},
    {48300, 54090, 9, 9},
    {48307, 54108, 11, 23},
    {48319, 54142, 3, 14},
    {48415, 54159, 3, 23},
    {48436, 54185, 7, 32},
    {48447, 54224, 7, 12},
    {48474, 54243, 5, 16},
    {48591, 54264, 5, 16},
    {48671, 54285, 4, 4},
    {48694, 54293, 9, 9},
    {48699, 54311, 9, 14},
    {48755, 54334, 8, 8},
    {48763, 54350, 4, 16},
    {48795, 54370, 5, 21},
    {48804, 54396, 6, 6},
    {48908, 54408, 7, 7},
    {48935, 54422, 4, 4},
    {49150, 54430, 6, 6},
    {49240, 54442, 13, 14},
    {49267, 54469, 31, 54},
    {49270, 54554, 6, 6},
    {49419, 54566, 8, 17},
    {49588, 54591, 5, 10},
    {49603, 54606, 7, 7},
    {49642, 54620, 8, 17},
    {49657, 54645, 3, 23},
    {49665, 54671, 8, 8},
    {49671, 54687, 6, 6},
    {49737, 54699, 7, 18},
    {49756, 54724, 9, 29},
    {49769, 54762, 5, 5},
    {49783, 54772, 9, 9},
    {49808, 54790, 6, 6},
    {49816, 54802, 5, 19},
    {49926, 54826, 33, 46},
    {49960, 54905, 8, 19},
    {49969, 54932, 7, 16},
    {49991, 54955, 5, 26},
    {50001, 54986, 7, 7},
    {50028, 55000, 7, 28},
    {50055, 55035, 7, 7},
    {50111, 55049, 7, 19},
    {50122, 55075, 4, 4},
    {50291, 55083, 9, 24},
    {50332, 55116, 8, 28},
    {50421, 55152, 5, 14},
    {50505, 55171, 9, 10},
    {50581, 55190, 8, 8},
    {50625, 55206, 5, 10},
    {50691, 55221, 5, 22},
    {50743, 55248, 5, 29},
    {50759, 55282, 4, 4},
    {51187, 55290, 8, 8},
    {51247, 55306, 7, 42},
    {51450, 1042, 5, 5},
    {51457, 55355, 8, 8},
    {51525, 55371, 3, 45},
    {51719, 55419, 6, 6},
    {52117, 55431, 6, 10},
    {52165, 55447, 7, 8},
    {52222, 55462, 7, 25},
    {52577, 55494, 5, 14},
    {52587, 55513, 8, 17},
    {52674, 55538, 9, 32},
    {52868, 55579, 4, 31},
    {53127, 55614, 7, 15},
    {53204, 55636, 7, 32},
    {53257, 55675, 5, 24},
    {53296, 55704, 8, 22},
    {53376, 55734, 8, 8},
    {53452, 55750, 7, 15},
    {53524, 55772, 8, 32},
    {53526, 55812, 4, 8},
    {53683, 89, 5, 5},
    {53767, 55824, 3, 20},
    {53969, 55847, 9, 39},
    {54126, 55895, 7, 37},
    {54321, 55939, 8, 77},
    {54494, 28991, 6, 6},
    {54760, 56024, 7, 22},
    {55028, 56053, 5, 14},
    {55034, 56072, 6, 6},
    {55176, 56084, 7, 36},
    {55330, 56127, 5, 5},
    {55350, 56137, 7, 44},
    {55747, 56188, 8, 34},
    {55955, 56230, 11, 11},
    {56083, 56252, 8, 29},
    {56351, 56289, 3, 7},
    {56506, 56299, 6, 6},
};

}  // namespace

constinit const Detail Pen{kPenText, kPenRows};

}  // namespace ostrel::decoder::enums::iana
