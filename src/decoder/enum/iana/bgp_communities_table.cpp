// Generated from offline copies of the public registries by an extraction script; do not edit by hand.
// clang-format off
#include "decoder/enum/iana/iana.h"

namespace ostrel::decoder::enums::iana {

namespace {

constexpr char kBgpCommunitiesText[] =
    "1239:100local pref 100"  // 1239:100
    "1239:110local pref 110"  // 1239:110
    "1239:66blackhole"  // 1239:66
    "1239:70local pref 70"  // 1239:70
    "1239:80local pref 80"  // 1239:80
    "1239:90local pref 90"  // 1239:90
    "1270:120Set LocalPref within AS1270 to 120"  // 1270:120
    "1270:80Set LocalPref within AS1270 to 80"  // 1270:80
    "1273:30000Do not announce to All Peers & upstreams"  // 1273:30000
    "1273:30001Prepend 1x to All Peers & upstreams"  // 1273:30001
    "1273:30002Prepend 2x to All Peers & upstreams"  // 1273:30002
    "1273:30003Prepend 3x to All Peers & upstreams"  // 1273:30003
    "1273:30009Announce only to All Peers & upstreams"  // 1273:30009
    "1273:30100Do not announce to target 30100"  // 1273:30100
    "1273:30101Prepend 1x to target 30100"  // 1273:30101
    "1273:30102Prepend 2x to target 30100"  // 1273:30102
    "1273:30103Prepend 3x to target 30100"  // 1273:30103
    "1273:30109Announce only to target 30100"  // 1273:30109
    "1273:30340Do not announce to target 30340"  // 1273:30340
    "1273:30341Prepend 1x to target 30340"  // 1273:30341
    "1273:30342Prepend 2x to target 30340"  // 1273:30342
    "1273:30343Prepend 3x to target 30340"  // 1273:30343
    "1273:30349Announce only to target 30340"  // 1273:30349
    "1273:30350Do not announce to target 30350"  // 1273:30350
    "1273:30351Prepend 1x to target 30350"  // 1273:30351
    "1273:30352Prepend 2x to target 30350"  // 1273:30352
    "1273:30353Prepend 3x to target 30350"  // 1273:30353
    "1273:30359Announce only to target 30350"  // 1273:30359
    "1273:30360Do not announce to target 30360"  // 1273:30360
    "1273:30361Prepend 1x to target 30360"  // 1273:30361
    "1273:30362Prepend 2x to target 30360"  // 1273:30362
    "1273:30363Prepend 3x to target 30360"  // 1273:30363
    "1273:30369Announce only to target 30360"  // 1273:30369
    "1273:30370Do not announce to target 30370"  // 1273:30370
    "1273:30371Prepend 1x to target 30370"  // 1273:30371
    "1273:30372Prepend 2x to target 30370"  // 1273:30372
    "1273:30373Prepend 3x to target 30370"  // 1273:30373
    "1273:30379Announce only to target 30370"  // 1273:30379
    "1273:30380Do not announce to target 30380"  // 1273:30380
    "1273:30381Prepend 1x to target 30380"  // 1273:30381
    "1273:30382Prepend 2x to target 30380"  // 1273:30382
    "1273:30383Prepend 3x to target 30380"  // 1273:30383
    "1273:30389Announce only to target 30380"  // 1273:30389
    "1273:30390Do not announce to target 30390"  // 1273:30390
    "1273:30391Prepend 1x to target 30390"  // 1273:30391
    "1273:30392Prepend 2x to target 30390"  // 1273:30392
    "1273:30393Prepend 3x to target 30390"  // 1273:30393
    "1273:30399Announce only to target 30390"  // 1273:30399
    "1273:30400Do not announce to target 30400"  // 1273:30400
    "1273:30401Prepend 1x to target 30400"  // 1273:30401
    "1273:30402Prepend 2x to target 30400"  // 1273:30402
    "1273:30403Prepend 3x to target 30400"  // 1273:30403
    "1273:30409Announce only to target 30400"  // 1273:30409
    "1273:30410Do not announce to target 30410"  // 1273:30410
    "1273:30411Prepend 1x to target 30410"  // 1273:30411
    "1273:30412Prepend 2x to target 30410"  // 1273:30412
    "1273:30413Prepend 3x to target 30410"  // 1273:30413
    "1273:30419Announce only to target 30410"  // 1273:30419
    "1273:30420Do not announce to target 30420"  // 1273:30420
    "1273:30421Prepend 1x to target 30420"  // 1273:30421
    "1273:30422Prepend 2x to target 30420"  // 1273:30422
    "1273:30423Prepend 3x to target 30420"  // 1273:30423
    "1273:30429Announce only to target 30420"  // 1273:30429
    "1273:30430Do not announce to target 30430"  // 1273:30430
    "1273:30431Prepend 1x to target 30430"  // 1273:30431
    "1273:30432Prepend 2x to target 30430"  // 1273:30432
    "1273:30433Prepend 3x to target 30430"  // 1273:30433
    "1273:30439Announce only to target 30430"  // 1273:30439
    "1273:30440Do not announce to target 30440"  // 1273:30440
    "1273:30441Prepend 1x to target 30440"  // 1273:30441
    "1273:30442Prepend 2x to target 30440"  // 1273:30442
    "1273:30443Prepend 3x to target 30440"  // 1273:30443
    "1273:30449Announce only to target 30440"  // 1273:30449
    "1273:30450Do not announce to target 30450"  // 1273:30450
    "1273:30451Prepend 1x to target 30450"  // 1273:30451
    "1273:30452Prepend 2x to target 30450"  // 1273:30452
    "1273:30453Prepend 3x to target 30450"  // 1273:30453
    "1273:30459Announce only to target 30450"  // 1273:30459
    "1273:30460Do not announce to target 30460"  // 1273:30460
    "1273:30461Prepend 1x to target 30460"  // 1273:30461
    "1273:30462Prepend 2x to target 30460"  // 1273:30462
    "1273:30463Prepend 3x to target 30460"  // 1273:30463
    "1273:30469Announce only to target 30460"  // 1273:30469
    "1273:30470Do not announce to target 30470"  // 1273:30470
    "1273:30471Prepend 1x to target 30470"  // 1273:30471
    "1273:30472Prepend 2x to target 30470"  // 1273:30472
    "1273:30473Prepend 3x to target 30470"  // 1273:30473
    "1273:30479Announce only to target 30470"  // 1273:30479
    "1273:30480Do not announce to target 30480"  // 1273:30480
    "1273:30481Prepend 1x to target 30480"  // 1273:30481
    "1273:30482Prepend 2x to target 30480"  // 1273:30482
    "1273:30483Prepend 3x to target 30480"  // 1273:30483
    "1273:30489Announce only to target 30480"  // 1273:30489
    "1273:30490Do not announce to target 30490"  // 1273:30490
    "1273:30491Prepend 1x to target 30490"  // 1273:30491
    "1273:30492Prepend 2x to target 30490"  // 1273:30492
    "1273:30493Prepend 3x to target 30490"  // 1273:30493
    "1273:30499Announce only to target 30490"  // 1273:30499
    "1273:30500Do not announce to target 30500"  // 1273:30500
    "1273:30501Prepend 1x to target 30500"  // 1273:30501
    "1273:30502Prepend 2x to target 30500"  // 1273:30502
    "1273:30503Prepend 3x to target 30500"  // 1273:30503
    "1273:30509Announce only to target 30500"  // 1273:30509
    "1273:30510Do not announce to target 30510"  // 1273:30510
    "1273:30511Prepend 1x to target 30510"  // 1273:30511
    "1273:30512Prepend 2x to target 30510"  // 1273:30512
    "1273:30513Prepend 3x to target 30510"  // 1273:30513
    "1273:30519Announce only to target 30510"  // 1273:30519
    "1273:30520Do not announce to target 30520"  // 1273:30520
    "1273:30521Prepend 1x to target 30520"  // 1273:30521
    "1273:30522Prepend 2x to target 30520"  // 1273:30522
    "1273:30523Prepend 3x to target 30520"  // 1273:30523
    "1273:30529Announce only to target 30520"  // 1273:30529
    "1273:30530Do not announce to target 30530"  // 1273:30530
    "1273:30531Prepend 1x to target 30530"  // 1273:30531
    "1273:30532Prepend 2x to target 30530"  // 1273:30532
    "1273:30533Prepend 3x to target 30530"  // 1273:30533
    "1273:30539Announce only to target 30530"  // 1273:30539
    "1273:30540Do not announce to target 30540"  // 1273:30540
    "1273:30541Prepend 1x to target 30540"  // 1273:30541
    "1273:30542Prepend 2x to target 30540"  // 1273:30542
    "1273:30543Prepend 3x to target 30540"  // 1273:30543
    "1273:30549Announce only to target 30540"  // 1273:30549
    "1273:30550Do not announce to target 30550"  // 1273:30550
    "1273:30551Prepend 1x to target 30550"  // 1273:30551
    "1273:30552Prepend 2x to target 30550"  // 1273:30552
    "1273:30553Prepend 3x to target 30550"  // 1273:30553
    "1273:30559Announce only to target 30550"  // 1273:30559
    "1273:30560Do not announce to target 30560"  // 1273:30560
    "1273:30561Prepend 1x to target 30560"  // 1273:30561
    "1273:30562Prepend 2x to target 30560"  // 1273:30562
    "1273:30563Prepend 3x to target 30560"  // 1273:30563
    "1273:30569Announce only to target 30560"  // 1273:30569
    "1273:30570Do not announce to target 30570"  // 1273:30570
    "1273:30571Prepend 1x to target 30570"  // 1273:30571
    "1273:30572Prepend 2x to target 30570"  // 1273:30572
    "1273:30573Prepend 3x to target 30570"  // 1273:30573
    "1273:30579Announce only to target 30570"  // 1273:30579
    "1273:30580Do not announce to target 30580"  // 1273:30580
    "1273:30581Prepend 1x to target 30580"  // 1273:30581
    "1273:30582Prepend 2x to target 30580"  // 1273:30582
    "1273:30583Prepend 3x to target 30580"  // 1273:30583
    "1273:30589Announce only to target 30580"  // 1273:30589
    "1273:30590Do not announce to target 30590"  // 1273:30590
    "1273:30591Prepend 1x to target 30590"  // 1273:30591
    "1273:30592Prepend 2x to target 30590"  // 1273:30592
    "1273:30593Prepend 3x to target 30590"  // 1273:30593
    "1273:30599Announce only to target 30590"  // 1273:30599
    "1273:30600Do not announce to target 30600"  // 1273:30600
    "1273:30601Prepend 1x to target 30600"  // 1273:30601
    "1273:30602Prepend 2x to target 30600"  // 1273:30602
    "1273:30603Prepend 3x to target 30600"  // 1273:30603
    "1273:30609Announce only to target 30600"  // 1273:30609
    "1273:30610Do not announce to target 30610"  // 1273:30610
    "1273:30611Prepend 1x to target 30610"  // 1273:30611
    "1273:30612Prepend 2x to target 30610"  // 1273:30612
    "1273:30613Prepend 3x to target 30610"  // 1273:30613
    "1273:30619Announce only to target 30610"  // 1273:30619
    "1273:30620Do not announce to target 30620"  // 1273:30620
    "1273:30621Prepend 1x to target 30620"  // 1273:30621
    "1273:30622Prepend 2x to target 30620"  // 1273:30622
    "1273:30623Prepend 3x to target 30620"  // 1273:30623
    "1273:30629Announce only to target 30620"  // 1273:30629
    "1273:30630Do not announce to target 30630"  // 1273:30630
    "1273:30631Prepend 1x to target 30630"  // 1273:30631
    "1273:30632Prepend 2x to target 30630"  // 1273:30632
    "1273:30633Prepend 3x to target 30630"  // 1273:30633
    "1273:30639Announce only to target 30630"  // 1273:30639
    "1273:30640Do not announce to target 30640"  // 1273:30640
    "1273:30641Prepend 1x to target 30640"  // 1273:30641
    "1273:30642Prepend 2x to target 30640"  // 1273:30642
    "1273:30643Prepend 3x to target 30640"  // 1273:30643
    "1273:30649Announce only to target 30640"  // 1273:30649
    "1273:30650Do not announce to target 30650"  // 1273:30650
    "1273:30651Prepend 1x to target 30650"  // 1273:30651
    "1273:30652Prepend 2x to target 30650"  // 1273:30652
    "1273:30653Prepend 3x to target 30650"  // 1273:30653
    "1273:30659Announce only to target 30650"  // 1273:30659
    "1273:30660Do not announce to target 30660"  // 1273:30660
    "1273:30661Prepend 1x to target 30660"  // 1273:30661
    "1273:30662Prepend 2x to target 30660"  // 1273:30662
    "1273:30663Prepend 3x to target 30660"  // 1273:30663
    "1273:30669Announce only to target 30660"  // 1273:30669
    "1273:30670Do not announce to target 30670"  // 1273:30670
    "1273:30671Prepend 1x to target 30670"  // 1273:30671
    "1273:30672Prepend 2x to target 30670"  // 1273:30672
    "1273:30673Prepend 3x to target 30670"  // 1273:30673
    "1273:30679Announce only to target 30670"  // 1273:30679
    "1273:30680Do not announce to target 30680"  // 1273:30680
    "1273:30681Prepend 1x to target 30680"  // 1273:30681
    "1273:30682Prepend 2x to target 30680"  // 1273:30682
    "1273:30683Prepend 3x to target 30680"  // 1273:30683
    "1273:30689Announce only to target 30680"  // 1273:30689
    "1273:30690Do not announce to target 30690"  // 1273:30690
    "1273:30691Prepend 1x to target 30690"  // 1273:30691
    "1273:30692Prepend 2x to target 30690"  // 1273:30692
    "1273:30693Prepend 3x to target 30690"  // 1273:30693
    "1273:30699Announce only to target 30690"  // 1273:30699
    "1273:30700Do not announce to target 30700"  // 1273:30700
    "1273:30701Prepend 1x to target 30700"  // 1273:30701
    "1273:30702Prepend 2x to target 30700"  // 1273:30702
    "1273:30703Prepend 3x to target 30700"  // 1273:30703
    "1273:30709Announce only to target 30700"  // 1273:30709
    "1273:30710Do not announce to target 30710"  // 1273:30710
    "1273:30711Prepend 1x to target 30710"  // 1273:30711
    "1273:30712Prepend 2x to target 30710"  // 1273:30712
    "1273:30713Prepend 3x to target 30710"  // 1273:30713
    "1273:30719Announce only to target 30710"  // 1273:30719
    "1273:30720Do not announce to target 30720"  // 1273:30720
    "1273:30721Prepend 1x to target 30720"  // 1273:30721
    "1273:30722Prepend 2x to target 30720"  // 1273:30722
    "1273:30723Prepend 3x to target 30720"  // 1273:30723
    "1273:30729Announce only to target 30720"  // 1273:30729
    "1273:30730Do not announce to target 30730"  // 1273:30730
    "1273:30731Prepend 1x to target 30730"  // 1273:30731
    "1273:30732Prepend 2x to target 30730"  // 1273:30732
    "1273:30733Prepend 3x to target 30730"  // 1273:30733
    "1273:30739Announce only to target 30730"  // 1273:30739
    "1273:30740Do not announce to target 30740"  // 1273:30740
    "1273:30741Prepend 1x to target 30740"  // 1273:30741
    "1273:30742Prepend 2x to target 30740"  // 1273:30742
    "1273:30743Prepend 3x to target 30740"  // 1273:30743
    "1273:30749Announce only to target 30740"  // 1273:30749
    "1273:30750Do not announce to target 30750"  // 1273:30750
    "1273:30751Prepend 1x to target 30750"  // 1273:30751
    "1273:30752Prepend 2x to target 30750"  // 1273:30752
    "1273:30753Prepend 3x to target 30750"  // 1273:30753
    "1273:30759Announce only to target 30750"  // 1273:30759
    "1273:30760Do not announce to target 30760"  // 1273:30760
    "1273:30761Prepend 1x to target 30760"  // 1273:30761
    "1273:30762Prepend 2x to target 30760"  // 1273:30762
    "1273:30763Prepend 3x to target 30760"  // 1273:30763
    "1273:30769Announce only to target 30760"  // 1273:30769
    "1273:30770Do not announce to target 30770"  // 1273:30770
    "1273:30771Prepend 1x to target 30770"  // 1273:30771
    "1273:30772Prepend 2x to target 30770"  // 1273:30772
    "1273:30773Prepend 3x to target 30770"  // 1273:30773
    "1273:30779Announce only to target 30770"  // 1273:30779
    "1273:30780Do not announce to target 30780"  // 1273:30780
    "1273:30781Prepend 1x to target 30780"  // 1273:30781
    "1273:30782Prepend 2x to target 30780"  // 1273:30782
    "1273:30783Prepend 3x to target 30780"  // 1273:30783
    "1273:30789Announce only to target 30780"  // 1273:30789
    "1273:30790Do not announce to target 30790"  // 1273:30790
    "1273:30791Prepend 1x to target 30790"  // 1273:30791
    "1273:30792Prepend 2x to target 30790"  // 1273:30792
    "1273:30793Prepend 3x to target 30790"  // 1273:30793
    "1273:30799Announce only to target 30790"  // 1273:30799
    "1273:30800Do not announce to target 30800"  // 1273:30800
    "1273:30801Prepend 1x to target 30800"  // 1273:30801
    "1273:30802Prepend 2x to target 30800"  // 1273:30802
    "1273:30803Prepend 3x to target 30800"  // 1273:30803
    "1273:30809Announce only to target 30800"  // 1273:30809
    "1273:30810Do not announce to target 30810"  // 1273:30810
    "1273:30811Prepend 1x to target 30810"  // 1273:30811
    "1273:30812Prepend 2x to target 30810"  // 1273:30812
    "1273:30813Prepend 3x to target 30810"  // 1273:30813
    "1273:30819Announce only to target 30810"  // 1273:30819
    "1273:30820Do not announce to target 30820"  // 1273:30820
    "1273:30821Prepend 1x to target 30820"  // 1273:30821
    "1273:30822Prepend 2x to target 30820"  // 1273:30822
    "1273:30823Prepend 3x to target 30820"  // 1273:30823
    "1273:30829Announce only to target 30820"  // 1273:30829
    "1273:30830Do not announce to target 30830"  // 1273:30830
    "1273:30831Prepend 1x to target 30830"  // 1273:30831
    "1273:30832Prepend 2x to target 30830"  // 1273:30832
    "1273:30833Prepend 3x to target 30830"  // 1273:30833
    "1273:30839Announce only to target 30830"  // 1273:30839
    "1273:30840Do not announce to target 30840"  // 1273:30840
    "1273:30841Prepend 1x to target 30840"  // 1273:30841
    "1273:30842Prepend 2x to target 30840"  // 1273:30842
    "1273:30843Prepend 3x to target 30840"  // 1273:30843
    "1273:30849Announce only to target 30840"  // 1273:30849
    "1273:30860Do not announce to target 30860"  // 1273:30860
    "1273:30861Prepend 1x to target 30860"  // 1273:30861
    "1273:30862Prepend 2x to target 30860"  // 1273:30862
    "1273:30863Prepend 3x to target 30860"  // 1273:30863
    "1273:30869Announce only to target 30860"  // 1273:30869
    "1273:30870Do not announce to target 30870"  // 1273:30870
    "1273:30871Prepend 1x to target 30870"  // 1273:30871
    "1273:30872Prepend 2x to target 30870"  // 1273:30872
    "1273:30873Prepend 3x to target 30870"  // 1273:30873
    "1273:30879Announce only to target 30870"  // 1273:30879
    "1273:30880Do not announce to target 30880"  // 1273:30880
    "1273:30881Prepend 1x to target 30880"  // 1273:30881
    "1273:30882Prepend 2x to target 30880"  // 1273:30882
    "1273:30883Prepend 3x to target 30880"  // 1273:30883
    "1273:30889Announce only to target 30880"  // 1273:30889
    "1273:30890Do not announce to target 30890"  // 1273:30890
    "1273:30891Prepend 1x to target 30890"  // 1273:30891
    "1273:30892Prepend 2x to target 30890"  // 1273:30892
    "1273:30893Prepend 3x to target 30890"  // 1273:30893
    "1273:30899Announce only to target 30890"  // 1273:30899
    "1273:30900Do not announce to target 30900"  // 1273:30900
    "1273:30901Prepend 1x to target 30900"  // 1273:30901
    "1273:30902Prepend 2x to target 30900"  // 1273:30902
    "1273:30903Prepend 3x to target 30900"  // 1273:30903
    "1273:30909Announce only to target 30900"  // 1273:30909
    "1273:30910Do not announce to target 30910"  // 1273:30910
    "1273:30911Prepend 1x to target 30910"  // 1273:30911
    "1273:30912Prepend 2x to target 30910"  // 1273:30912
    "1273:30913Prepend 3x to target 30910"  // 1273:30913
    "1273:30919Announce only to target 30910"  // 1273:30919
    "1273:30920Do not announce to target 30920"  // 1273:30920
    "1273:30921Prepend 1x to target 30920"  // 1273:30921
    "1273:30922Prepend 2x to target 30920"  // 1273:30922
    "1273:30923Prepend 3x to target 30920"  // 1273:30923
    "1273:30929Announce only to target 30920"  // 1273:30929
    "1273:30940Do not announce to target 30940"  // 1273:30940
    "1273:30941Prepend 1x to target 30940"  // 1273:30941
    "1273:30942Prepend 2x to target 30940"  // 1273:30942
    "1273:30943Prepend 3x to target 30940"  // 1273:30943
    "1273:30949Announce only to target 30940"  // 1273:30949
    "1273:30960Do not announce to target 30960"  // 1273:30960
    "1273:30961Prepend 1x to target 30960"  // 1273:30961
    "1273:30962Prepend 2x to target 30960"  // 1273:30962
    "1273:30963Prepend 3x to target 30960"  // 1273:30963
    "1273:30969Announce only to target 30960"  // 1273:30969
    "1273:30970Do not announce to target 30970"  // 1273:30970
    "1273:30971Prepend 1x to target 30970"  // 1273:30971
    "1273:30972Prepend 2x to target 30970"  // 1273:30972
    "1273:30973Prepend 3x to target 30970"  // 1273:30973
    "1273:30979Announce only to target 30970"  // 1273:30979
    "1273:30980Do not announce to target 30980"  // 1273:30980
    "1273:30981Prepend 1x to target 30980"  // 1273:30981
    "1273:30982Prepend 2x to target 30980"  // 1273:30982
    "1273:30983Prepend 3x to target 30980"  // 1273:30983
    "1273:30989Announce only to target 30980"  // 1273:30989
    "1273:30990Do not announce to target 30990"  // 1273:30990
    "1273:30991Prepend 1x to target 30990"  // 1273:30991
    "1273:30992Prepend 2x to target 30990"  // 1273:30992
    "1273:30993Prepend 3x to target 30990"  // 1273:30993
    "1273:30999Announce only to target 30990"  // 1273:30999
    "1273:31470Do not announce to target 31470"  // 1273:31470
    "1273:31471Prepend 1x to target 31470"  // 1273:31471
    "1273:31472Prepend 2x to target 31470"  // 1273:31472
    "1273:31473Prepend 3x to target 31470"  // 1273:31473
    "1273:31479Announce only to target 31470"  // 1273:31479
    "1273:31480Do not announce to target 31480"  // 1273:31480
    "1273:31481Prepend 1x to target 31480"  // 1273:31481
    "1273:31482Prepend 2x to target 31480"  // 1273:31482
    "1273:31483Prepend 3x to target 31480"  // 1273:31483
    "1273:31489Announce only to target 31480"  // 1273:31489
    "1273:31490Do not announce to target 31490"  // 1273:31490
    "1273:31491Prepend 1x to target 31490"  // 1273:31491
    "1273:31492Prepend 2x to target 31490"  // 1273:31492
    "1273:31493Prepend 3x to target 31490"  // 1273:31493
    "1273:31499Announce only to target 31490"  // 1273:31499
    "1273:31500Do not announce to target 31500"  // 1273:31500
    "1273:31501Prepend 1x to target 31500"  // 1273:31501
    "1273:31502Prepend 2x to target 31500"  // 1273:31502
    "1273:31503Prepend 3x to target 31500"  // 1273:31503
    "1273:31509Announce only to target 31500"  // 1273:31509
    "1273:31510Do not announce to target 31510"  // 1273:31510
    "1273:31511Prepend 1x to target 31510"  // 1273:31511
    "1273:31512Prepend 2x to target 31510"  // 1273:31512
    "1273:31513Prepend 3x to target 31510"  // 1273:31513
    "1273:31519Announce only to target 31510"  // 1273:31519
    "1273:31520Do not announce to target 31520"  // 1273:31520
    "1273:31521Prepend 1x to target 31520"  // 1273:31521
    "1273:31522Prepend 2x to target 31520"  // 1273:31522
    "1273:31523Prepend 3x to target 31520"  // 1273:31523
    "1273:31529Announce only to target 31520"  // 1273:31529
    "1273:31530Do not announce to target 31530"  // 1273:31530
    "1273:31531Prepend 1x to target 31530"  // 1273:31531
    "1273:31532Prepend 2x to target 31530"  // 1273:31532
    "1273:31533Prepend 3x to target 31530"  // 1273:31533
    "1273:31539Announce only to target 31530"  // 1273:31539
    "1273:31540Do not announce to target 31540"  // 1273:31540
    "1273:31541Prepend 1x to target 31540"  // 1273:31541
    "1273:31542Prepend 2x to target 31540"  // 1273:31542
    "1273:31543Prepend 3x to target 31540"  // 1273:31543
    "1273:31549Announce only to target 31540"  // 1273:31549
    "1273:31550Do not announce to target 31550"  // 1273:31550
    "1273:31551Prepend 1x to target 31550"  // 1273:31551
    "1273:31552Prepend 2x to target 31550"  // 1273:31552
    "1273:31553Prepend 3x to target 31550"  // 1273:31553
    "1273:31559Announce only to target 31550"  // 1273:31559
    "1273:31560Do not announce to target 31560"  // 1273:31560
    "1273:31561Prepend 1x to target 31560"  // 1273:31561
    "1273:31562Prepend 2x to target 31560"  // 1273:31562
    "1273:31563Prepend 3x to target 31560"  // 1273:31563
    "1273:31569Announce only to target 31560"  // 1273:31569
    "1273:31570Do not announce to target 31570"  // 1273:31570
    "1273:31571Prepend 1x to target 31570"  // 1273:31571
    "1273:31572Prepend 2x to target 31570"  // 1273:31572
    "1273:31573Prepend 3x to target 31570"  // 1273:31573
    "1273:31579Announce only to target 31570"  // 1273:31579
    "1273:31580Do not announce to target 31580"  // 1273:31580
    "1273:31581Prepend 1x to target 31580"  // 1273:31581
    "1273:31582Prepend 2x to target 31580"  // 1273:31582
    "1273:31583Prepend 3x to target 31580"  // 1273:31583
    "1273:31589Announce only to target 31580"  // 1273:31589
    "1273:31590Do not announce to target 31590"  // 1273:31590
    "1273:31591Prepend 1x to target 31590"  // 1273:31591
    "1273:31592Prepend 2x to target 31590"  // 1273:31592
    "1273:31593Prepend 3x to target 31590"  // 1273:31593
    "1273:31599Announce only to target 31590"  // 1273:31599
    "1273:31600Do not announce to target 31600"  // 1273:31600
    "1273:31601Prepend 1x to target 31600"  // 1273:31601
    "1273:31602Prepend 2x to target 31600"  // 1273:31602
    "1273:31603Prepend 3x to target 31600"  // 1273:31603
    "1273:31609Announce only to target 31600"  // 1273:31609
    "1273:31610Do not announce to target 31610"  // 1273:31610
    "1273:31611Prepend 1x to target 31610"  // 1273:31611
    "1273:31612Prepend 2x to target 31610"  // 1273:31612
    "1273:31613Prepend 3x to target 31610"  // 1273:31613
    "1273:31619Announce only to target 31610"  // 1273:31619
    "1273:31620Do not announce to target 31620"  // 1273:31620
    "1273:31621Prepend 1x to target 31620"  // 1273:31621
    "1273:31622Prepend 2x to target 31620"  // 1273:31622
    "1273:31623Prepend 3x to target 31620"  // 1273:31623
    "1273:31629Announce only to target 31620"  // 1273:31629
    "1273:31630Do not announce to target 31630"  // 1273:31630
    "1273:31631Prepend 1x to target 31630"  // 1273:31631
    "1273:31632Prepend 2x to target 31630"  // 1273:31632
    "1273:31633Prepend 3x to target 31630"  // 1273:31633
    "1273:31639Announce only to target 31630"  // 1273:31639
    "1273:31640Do not announce to target 31640"  // 1273:31640
    "1273:31641Prepend 1x to target 31640"  // 1273:31641
    "1273:31642Prepend 2x to target 31640"  // 1273:31642
    "1273:31643Prepend 3x to target 31640"  // 1273:31643
    "1273:31649Announce only to target 31640"  // 1273:31649
    "1273:31650Do not announce to target 31650"  // 1273:31650
    "1273:31651Prepend 1x to target 31650"  // 1273:31651
    "1273:31652Prepend 2x to target 31650"  // 1273:31652
    "1273:31653Prepend 3x to target 31650"  // 1273:31653
    "1273:31659Announce only to target 31650"  // 1273:31659
    "1273:31660Do not announce to target 31660"  // 1273:31660
    "1273:31661Prepend 1x to target 31660"  // 1273:31661
    "1273:31662Prepend 2x to target 31660"  // 1273:31662
    "1273:31663Prepend 3x to target 31660"  // 1273:31663
    "1273:31669Announce only to target 31660"  // 1273:31669
    "1273:31670Do not announce to target 31670"  // 1273:31670
    "1273:31671Prepend 1x to target 31670"  // 1273:31671
    "1273:31672Prepend 2x to target 31670"  // 1273:31672
    "1273:31673Prepend 3x to target 31670"  // 1273:31673
    "1273:31679Announce only to target 31670"  // 1273:31679
    "1273:31680Do not announce to target 31680"  // 1273:31680
    "1273:31681Prepend 1x to target 31680"  // 1273:31681
    "1273:31682Prepend 2x to target 31680"  // 1273:31682
    "1273:31683Prepend 3x to target 31680"  // 1273:31683
    "1273:31689Announce only to target 31680"  // 1273:31689
    "1273:31690Do not announce to target 31690"  // 1273:31690
    "1273:31691Prepend 1x to target 31690"  // 1273:31691
    "1273:31692Prepend 2x to target 31690"  // 1273:31692
    "1273:31693Prepend 3x to target 31690"  // 1273:31693
    "1273:31699Announce only to target 31690"  // 1273:31699
    "1273:31700Do not announce to target 31700"  // 1273:31700
    "1273:31701Prepend 1x to target 31700"  // 1273:31701
    "1273:31702Prepend 2x to target 31700"  // 1273:31702
    "1273:31703Prepend 3x to target 31700"  // 1273:31703
    "1273:31709Announce only to target 31700"  // 1273:31709
    "1273:31710Do not announce to target 31710"  // 1273:31710
    "1273:31711Prepend 1x to target 31710"  // 1273:31711
    "1273:31712Prepend 2x to target 31710"  // 1273:31712
    "1273:31713Prepend 3x to target 31710"  // 1273:31713
    "1273:31719Announce only to target 31710"  // 1273:31719
    "1273:31720Do not announce to target 31720"  // 1273:31720
    "1273:31721Prepend 1x to target 31720"  // 1273:31721
    "1273:31722Prepend 2x to target 31720"  // 1273:31722
    "1273:31723Prepend 3x to target 31720"  // 1273:31723
    "1273:31729Announce only to target 31720"  // 1273:31729
    "1273:31730Do not announce to target 31730"  // 1273:31730
    "1273:31731Prepend 1x to target 31730"  // 1273:31731
    "1273:31732Prepend 2x to target 31730"  // 1273:31732
    "1273:31733Prepend 3x to target 31730"  // 1273:31733
    "1273:31739Announce only to target 31730"  // 1273:31739
    "1273:31740Do not announce to target 31740"  // 1273:31740
    "1273:31741Prepend 1x to target 31740"  // 1273:31741
    "1273:31742Prepend 2x to target 31740"  // 1273:31742
    "1273:31743Prepend 3x to target 31740"  // 1273:31743
    "1273:31749Announce only to target 31740"  // 1273:31749
    "1273:31750Do not announce to target 31750"  // 1273:31750
    "1273:31751Prepend 1x to target 31750"  // 1273:31751
    "1273:31752Prepend 2x to target 31750"  // 1273:31752
    "1273:31753Prepend 3x to target 31750"  // 1273:31753
    "1273:31759Announce only to target 31750"  // 1273:31759
    "1273:31760Do not announce to target 31760"  // 1273:31760
    "1273:31761Prepend 1x to target 31760"  // 1273:31761
    "1273:31762Prepend 2x to target 31760"  // 1273:31762
    "1273:31763Prepend 3x to target 31760"  // 1273:31763
    "1273:31769Announce only to target 31760"  // 1273:31769
    "1273:31770Do not announce to target 31770"  // 1273:31770
    "1273:31771Prepend 1x to target 31770"  // 1273:31771
    "1273:31772Prepend 2x to target 31770"  // 1273:31772
    "1273:31773Prepend 3x to target 31770"  // 1273:31773
    "1273:31779Announce only to target 31770"  // 1273:31779
    "1273:31780Do not announce to target 31780"  // 1273:31780
    "1273:31781Prepend 1x to target 31780"  // 1273:31781
    "1273:31782Prepend 2x to target 31780"  // 1273:31782
    "1273:31783Prepend 3x to target 31780"  // 1273:31783
    "1273:31789Announce only to target 31780"  // 1273:31789
    "1273:31790Do not announce to target 31790"  // 1273:31790
    "1273:31791Prepend 1x to target 31790"  // 1273:31791
    "1273:31792Prepend 2x to target 31790"  // 1273:31792
    "1273:31793Prepend 3x to target 31790"  // 1273:31793
    "1273:31799Announce only to target 31790"  // 1273:31799
    "1273:31800Do not announce to target 31800"  // 1273:31800
    "1273:31801Prepend 1x to target 31800"  // 1273:31801
    "1273:31802Prepend 2x to target 31800"  // 1273:31802
    "1273:31803Prepend 3x to target 31800"  // 1273:31803
    "1273:31809Announce only to target 31800"  // 1273:31809
    "1273:31810Do not announce to target 31810"  // 1273:31810
    "1273:31811Prepend 1x to target 31810"  // 1273:31811
    "1273:31812Prepend 2x to target 31810"  // 1273:31812
    "1273:31813Prepend 3x to target 31810"  // 1273:31813
    "1273:31819Announce only to target 31810"  // 1273:31819
    "1273:31820Do not announce to target 31820"  // 1273:31820
    "1273:31821Prepend 1x to target 31820"  // 1273:31821
    "1273:31822Prepend 2x to target 31820"  // 1273:31822
    "1273:31823Prepend 3x to target 31820"  // 1273:31823
    "1273:31829Announce only to target 31820"  // 1273:31829
    "1273:31830Do not announce to target 31830"  // 1273:31830
    "1273:31831Prepend 1x to target 31830"  // 1273:31831
    "1273:31832Prepend 2x to target 31830"  // 1273:31832
    "1273:31833Prepend 3x to target 31830"  // 1273:31833
    "1273:31839Announce only to target 31830"  // 1273:31839
    "1273:31840Do not announce to target 31840"  // 1273:31840
    "1273:31841Prepend 1x to target 31840"  // 1273:31841
    "1273:31842Prepend 2x to target 31840"  // 1273:31842
    "1273:31843Prepend 3x to target 31840"  // 1273:31843
    "1273:31849Announce only to target 31840"  // 1273:31849
    "1273:31850Do not announce to target 31850"  // 1273:31850
    "1273:31851Prepend 1x to target 31850"  // 1273:31851
    "1273:31852Prepend 2x to target 31850"  // 1273:31852
    "1273:31853Prepend 3x to target 31850"  // 1273:31853
    "1273:31859Announce only to target 31850"  // 1273:31859
    "1273:31860Do not announce to target 31860"  // 1273:31860
    "1273:31861Prepend 1x to target 31860"  // 1273:31861
    "1273:31862Prepend 2x to target 31860"  // 1273:31862
    "1273:31863Prepend 3x to target 31860"  // 1273:31863
    "1273:31869Announce only to target 31860"  // 1273:31869
    "1273:31870Do not announce to target 31870"  // 1273:31870
    "1273:31871Prepend 1x to target 31870"  // 1273:31871
    "1273:31872Prepend 2x to target 31870"  // 1273:31872
    "1273:31873Prepend 3x to target 31870"  // 1273:31873
    "1273:31879Announce only to target 31870"  // 1273:31879
    "1273:31880Do not announce to target 31880"  // 1273:31880
    "1273:31881Prepend 1x to target 31880"  // 1273:31881
    "1273:31882Prepend 2x to target 31880"  // 1273:31882
    "1273:31883Prepend 3x to target 31880"  // 1273:31883
    "1273:31889Announce only to target 31880"  // 1273:31889
    "1273:31890Do not announce to target 31890"  // 1273:31890
    "1273:31891Prepend 1x to target 31890"  // 1273:31891
    "1273:31892Prepend 2x to target 31890"  // 1273:31892
    "1273:31893Prepend 3x to target 31890"  // 1273:31893
    "1273:31899Announce only to target 31890"  // 1273:31899
    "1273:31900Do not announce to target 31900"  // 1273:31900
    "1273:31901Prepend 1x to target 31900"  // 1273:31901
    "1273:31902Prepend 2x to target 31900"  // 1273:31902
    "1273:31903Prepend 3x to target 31900"  // 1273:31903
    "1273:31909Announce only to target 31900"  // 1273:31909
    "1273:31910Do not announce to target 31910"  // 1273:31910
    "1273:31911Prepend 1x to target 31910"  // 1273:31911
    "1273:31912Prepend 2x to target 31910"  // 1273:31912
    "1273:31913Prepend 3x to target 31910"  // 1273:31913
    "1273:31919Announce only to target 31910"  // 1273:31919
    "1273:31920Do not announce to target 31920"  // 1273:31920
    "1273:31921Prepend 1x to target 31920"  // 1273:31921
    "1273:31922Prepend 2x to target 31920"  // 1273:31922
    "1273:31923Prepend 3x to target 31920"  // 1273:31923
    "1273:31929Announce only to target 31920"  // 1273:31929
    "1273:31930Do not announce to target 31930"  // 1273:31930
    "1273:31931Prepend 1x to target 31930"  // 1273:31931
    "1273:31932Prepend 2x to target 31930"  // 1273:31932
    "1273:31933Prepend 3x to target 31930"  // 1273:31933
    "1273:31939Announce only to target 31930"  // 1273:31939
    "1273:31940Do not announce to target 31940"  // 1273:31940
    "1273:31941Prepend 1x to target 31940"  // 1273:31941
    "1273:31942Prepend 2x to target 31940"  // 1273:31942
    "1273:31943Prepend 3x to target 31940"  // 1273:31943
    "1273:31949Announce only to target 31940"  // 1273:31949
    "1273:31950Do not announce to target 31950"  // 1273:31950
    "1273:31951Prepend 1x to target 31950"  // 1273:31951
    "1273:31952Prepend 2x to target 31950"  // 1273:31952
    "1273:31953Prepend 3x to target 31950"  // 1273:31953
    "1273:31959Announce only to target 31950"  // 1273:31959
    "1273:31960Do not announce to Telia AS1299"  // 1273:31960
    "1273:31961Prepend 1x to Telia AS1299"  // 1273:31961
    "1273:31962Prepend 2x to Telia AS1299"  // 1273:31962
    "1273:31963Prepend 3x to Telia AS1299"  // 1273:31963
    "1273:31969Announce only to Telia AS1299"  // 1273:31969
    "1273:31970Do not announce to target 31970"  // 1273:31970
    "1273:31971Prepend 1x to target 31970"  // 1273:31971
    "1273:31972Prepend 2x to target 31970"  // 1273:31972
    "1273:31973Prepend 3x to target 31970"  // 1273:31973
    "1273:31979Announce only to target 31970"  // 1273:31979
    "1273:31980Do not announce to target 31980"  // 1273:31980
    "1273:31981Prepend 1x to target 31980"  // 1273:31981
    "1273:31982Prepend 2x to target 31980"  // 1273:31982
    "1273:31983Prepend 3x to target 31980"  // 1273:31983
    "1273:31989Announce only to target 31980"  // 1273:31989
    "1273:31990Do not announce to target 31990"  // 1273:31990
    "1273:31991Prepend 1x to target 31990"  // 1273:31991
    "1273:31992Prepend 2x to target 31990"  // 1273:31992
    "1273:31993Prepend 3x to target 31990"  // 1273:31993
    "1273:31999Announce only to target 31990"  // 1273:31999
    "1273:32000Do not announce to target 32000"  // 1273:32000
    "1273:32001Prepend 1x to target 32000"  // 1273:32001
    "1273:32002Prepend 2x to target 32000"  // 1273:32002
    "1273:32003Prepend 3x to target 32000"  // 1273:32003
    "1273:32009Announce only to target 32000"  // 1273:32009
    "1273:39700Do not announce to target 39700"  // 1273:39700
    "1273:39701Prepend 1x to target 39700"  // 1273:39701
    "1273:39702Prepend 2x to target 39700"  // 1273:39702
    "1273:39703Prepend 3x to target 39700"  // 1273:39703
    "1273:39709Announce only to target 39700"  // 1273:39709
    "1273:39710Do not announce to Peering Point PAIX"  // 1273:39710
    "1273:39711Prepend 1x to Peering Point PAIX"  // 1273:39711
    "1273:39712Prepend 2x to Peering Point PAIX"  // 1273:39712
    "1273:39713Prepend 3x to Peering Point PAIX"  // 1273:39713
    "1273:39719Announce only to Peering Point PAIX"  // 1273:39719
    "1273:39720Do not announce to target 39720"  // 1273:39720
    "1273:39721Prepend 1x to target 39720"  // 1273:39721
    "1273:39722Prepend 2x to target 39720"  // 1273:39722
    "1273:39723Prepend 3x to target 39720"  // 1273:39723
    "1273:39729Announce only to target 39720"  // 1273:39729
    "1273:39730Do not announce to target 39730"  // 1273:39730
    "1273:39731Prepend 1x to target 39730"  // 1273:39731
    "1273:39732Prepend 2x to target 39730"  // 1273:39732
    "1273:39733Prepend 3x to target 39730"  // 1273:39733
    "1273:39739Announce only to target 39730"  // 1273:39739
    "1273:39740Do not announce to Peering Point PAIX"  // 1273:39740
    "1273:39741Prepend 1x to Peering Point PAIX"  // 1273:39741
    "1273:39742Prepend 2x to Peering Point PAIX"  // 1273:39742
    "1273:39743Prepend 3x to Peering Point PAIX"  // 1273:39743
    "1273:39749Announce only to Peering Point PAIX"  // 1273:39749
    "1273:39750Do not announce to target 39750"  // 1273:39750
    "1273:39751Prepend 1x to target 39750"  // 1273:39751
    "1273:39752Prepend 2x to target 39750"  // 1273:39752
    "1273:39753Prepend 3x to target 39750"  // 1273:39753
    "1273:39759Announce only to target 39750"  // 1273:39759
    "1273:39830Do not announce to target 39830"  // 1273:39830
    "1273:39831Prepend 1x to target 39830"  // 1273:39831
    "1273:39832Prepend 2x to target 39830"  // 1273:39832
    "1273:39833Prepend 3x to target 39830"  // 1273:39833
    "1273:39839Announce only to target 39830"  // 1273:39839
    "1273:39840Do not announce to target 39840"  // 1273:39840
    "1273:39841Prepend 1x to target 39840"  // 1273:39841
    "1273:39842Prepend 2x to target 39840"  // 1273:39842
    "1273:39843Prepend 3x to target 39840"  // 1273:39843
    "1273:39849Announce only to target 39840"  // 1273:39849
    "1273:39850Do not announce to target 39850"  // 1273:39850
    "1273:39851Prepend 1x to target 39850"  // 1273:39851
    "1273:39852Prepend 2x to target 39850"  // 1273:39852
    "1273:39853Prepend 3x to target 39850"  // 1273:39853
    "1273:39859Announce only to target 39850"  // 1273:39859
    "1273:39860Do not announce to target 39860"  // 1273:39860
    "1273:39861Prepend 1x to target 39860"  // 1273:39861
    "1273:39862Prepend 2x to target 39860"  // 1273:39862
    "1273:39863Prepend 3x to target 39860"  // 1273:39863
    "1273:39869Announce only to target 39860"  // 1273:39869
    "1273:39870Do not announce to target 39870"  // 1273:39870
    "1273:39871Prepend 1x to target 39870"  // 1273:39871
    "1273:39872Prepend 2x to target 39870"  // 1273:39872
    "1273:39873Prepend 3x to target 39870"  // 1273:39873
    "1273:39879Announce only to target 39870"  // 1273:39879
    "1273:39880Do not announce to target 39880"  // 1273:39880
    "1273:39881Prepend 1x to target 39880"  // 1273:39881
    "1273:39882Prepend 2x to target 39880"  // 1273:39882
    "1273:39883Prepend 3x to target 39880"  // 1273:39883
    "1273:39889Announce only to target 39880"  // 1273:39889
    "1273:39890Do not announce to target 39890"  // 1273:39890
    "1273:39891Prepend 1x to target 39890"  // 1273:39891
    "1273:39892Prepend 2x to target 39890"  // 1273:39892
    "1273:39893Prepend 3x to target 39890"  // 1273:39893
    "1273:39899Announce only to target 39890"  // 1273:39899
    "1273:39950Do not announce to target 39950"  // 1273:39950
    "1273:39951Prepend 1x to target 39950"  // 1273:39951
    "1273:39952Prepend 2x to target 39950"  // 1273:39952
    "1273:39953Prepend 3x to target 39950"  // 1273:39953
    "1273:39959Announce only to target 39950"  // 1273:39959
    "1273:39960Do not announce to target 39960"  // 1273:39960
    "1273:39961Prepend 1x to target 39960"  // 1273:39961
    "1273:39962Prepend 2x to target 39960"  // 1273:39962
    "1273:39963Prepend 3x to target 39960"  // 1273:39963
    "1273:39969Announce only to target 39960"  // 1273:39969
    "1273:39980Do not announce to target 39980"  // 1273:39980
    "1273:39981Prepend 1x to target 39980"  // 1273:39981
    "1273:39982Prepend 2x to target 39980"  // 1273:39982
    "1273:39983Prepend 3x to target 39980"  // 1273:39983
    "1273:39989Announce only to target 39980"  // 1273:39989
    "1273:666blackhole"  // 1273:666
    "1273:70Sets local preference value within AS1273 to 70"  // 1273:70
    "1273:80Sets local preference value within AS1273 to 80"  // 1273:80
    "1273:90Sets local preference value within AS1273 to 90"  // 1273:90
    "1290:150Internal backup"  // 1290:150
    "1290:999External backup"  // 1290:999
    "1299:150Set local pref 150 within AS1299"  // 1299:150
    "1299:2000Prepend 0x to All peers Europe"  // 1299:2000
    "1299:2001Prepend 1x to All peers Europe"  // 1299:2001
    "1299:2002Prepend 2x to All peers Europe"  // 1299:2002
    "1299:2003Prepend 3x to All peers Europe"  // 1299:2003
    "1299:2009Do NOT announce All peers Europe"  // 1299:2009
    "1299:2520Prepend 0x to NTT/2914"  // 1299:2520
    "1299:2521Prepend 1x to NTT/2914"  // 1299:2521
    "1299:2522Prepend 2x to NTT/2914"  // 1299:2522
    "1299:2523Prepend 3x to NTT/2914"  // 1299:2523
    "1299:2529Do NOT announce NTT/2914"  // 1299:2529
    "1299:2530Prepend 0x to target 2530"  // 1299:2530
    "1299:2531Prepend 1x to target 2530"  // 1299:2531
    "1299:2532Prepend 2x to target 2530"  // 1299:2532
    "1299:2533Prepend 3x to target 2530"  // 1299:2533
    "1299:2539Do NOT announce target 2530"  // 1299:2539
    "1299:2540Prepend 0x to target 2540"  // 1299:2540
    "1299:2541Prepend 1x to target 2540"  // 1299:2541
    "1299:2542Prepend 2x to target 2540"  // 1299:2542
    "1299:2543Prepend 3x to target 2540"  // 1299:2543
    "1299:2549Do NOT announce target 2540"  // 1299:2549
    "1299:2560Prepend 0x to target 2560"  // 1299:2560
    "1299:2561Prepend 1x to target 2560"  // 1299:2561
    "1299:2562Prepend 2x to target 2560"  // 1299:2562
    "1299:2563Prepend 3x to target 2560"  // 1299:2563
    "1299:2569Do NOT announce target 2560"  // 1299:2569
    "1299:2570Prepend 0x to target 2570"  // 1299:2570
    "1299:2571Prepend 1x to target 2570"  // 1299:2571
    "1299:2572Prepend 2x to target 2570"  // 1299:2572
    "1299:2573Prepend 3x to target 2570"  // 1299:2573
    "1299:2579Do NOT announce target 2570"  // 1299:2579
    "1299:2580Prepend 0x to target 2580"  // 1299:2580
    "1299:2581Prepend 1x to target 2580"  // 1299:2581
    "1299:2582Prepend 2x to target 2580"  // 1299:2582
    "1299:2583Prepend 3x to target 2580"  // 1299:2583
    "1299:2589Do NOT announce target 2580"  // 1299:2589
    "1299:2590Prepend 0x to target 2590"  // 1299:2590
    "1299:2591Prepend 1x to target 2590"  // 1299:2591
    "1299:2592Prepend 2x to target 2590"  // 1299:2592
    "1299:2593Prepend 3x to target 2590"  // 1299:2593
    "1299:2599Do NOT announce target 2590"  // 1299:2599
    "1299:2630Prepend 0x to target 2630"  // 1299:2630
    "1299:2631Prepend 1x to target 2630"  // 1299:2631
    "1299:2632Prepend 2x to target 2630"  // 1299:2632
    "1299:2633Prepend 3x to target 2630"  // 1299:2633
    "1299:2639Do NOT announce target 2630"  // 1299:2639
    "1299:2640Prepend 0x to target 2640"  // 1299:2640
    "1299:2641Prepend 1x to target 2640"  // 1299:2641
    "1299:2642Prepend 2x to target 2640"  // 1299:2642
    "1299:2643Prepend 3x to target 2640"  // 1299:2643
    "1299:2649Do NOT announce target 2640"  // 1299:2649
    "1299:2690Prepend 0x to target 2690"  // 1299:2690
    "1299:2691Prepend 1x to target 2690"  // 1299:2691
    "1299:2692Prepend 2x to target 2690"  // 1299:2692
    "1299:2693Prepend 3x to target 2690"  // 1299:2693
    "1299:2699Do NOT announce target 2690"  // 1299:2699
    "1299:2700Prepend 0x to target 2700"  // 1299:2700
    "1299:2701Prepend 1x to target 2700"  // 1299:2701
    "1299:2702Prepend 2x to target 2700"  // 1299:2702
    "1299:2703Prepend 3x to target 2700"  // 1299:2703
    "1299:2709Do NOT announce target 2700"  // 1299:2709
    "1299:2730Prepend 0x to target 2730"  // 1299:2730
    "1299:2731Prepend 1x to target 2730"  // 1299:2731
    "1299:2732Prepend 2x to target 2730"  // 1299:2732
    "1299:2733Prepend 3x to target 2730"  // 1299:2733
    "1299:2739Do NOT announce target 2730"  // 1299:2739
    "1299:2740Prepend 0x to target 2740"  // 1299:2740
    "1299:2741Prepend 1x to target 2740"  // 1299:2741
    "1299:2742Prepend 2x to target 2740"  // 1299:2742
    "1299:2743Prepend 3x to target 2740"  // 1299:2743
    "1299:2749Do NOT announce target 2740"  // 1299:2749
    "1299:2750Prepend 0x to target 2750"  // 1299:2750
    "1299:2751Prepend 1x to target 2750"  // 1299:2751
    "1299:2752Prepend 2x to target 2750"  // 1299:2752
    "1299:2753Prepend 3x to target 2750"  // 1299:2753
    "1299:2759Do NOT announce target 2750"  // 1299:2759
    "1299:2840Prepend 0x to target 2840"  // 1299:2840
    "1299:2841Prepend 1x to target 2840"  // 1299:2841
    "1299:2842Prepend 2x to target 2840"  // 1299:2842
    "1299:2843Prepend 3x to target 2840"  // 1299:2843
    "1299:2849Do NOT announce target 2840"  // 1299:2849
    "1299:2870Prepend 0x to target 2870"  // 1299:2870
    "1299:2871Prepend 1x to target 2870"  // 1299:2871
    "1299:2872Prepend 2x to target 2870"  // 1299:2872
    "1299:2873Prepend 3x to target 2870"  // 1299:2873
    "1299:2879Do NOT announce target 2870"  // 1299:2879
    "1299:2880Prepend 0x to target 2880"  // 1299:2880
    "1299:2881Prepend 1x to target 2880"  // 1299:2881
    "1299:2882Prepend 2x to target 2880"  // 1299:2882
    "1299:2883Prepend 3x to target 2880"  // 1299:2883
    "1299:2889Do NOT announce target 2880"  // 1299:2889
    "1299:50Set local pref 50 within AS1299"  // 1299:50
    "1299:5000Prepend 0x to All peers North America"  // 1299:5000
    "1299:5001Prepend 1x to All peers North America"  // 1299:5001
    "1299:5002Prepend 2x to All peers North America"  // 1299:5002
    "1299:5003Prepend 3x to All peers North America"  // 1299:5003
    "1299:5009Do NOT announce All peers North America"  // 1299:5009
    "1299:5500Prepend 0x to target 5500"  // 1299:5500
    "1299:5501Prepend 1x to target 5500"  // 1299:5501
    "1299:5502Prepend 2x to target 5500"  // 1299:5502
    "1299:5503Prepend 3x to target 5500"  // 1299:5503
    "1299:5509Do NOT announce target 5500"  // 1299:5509
    "1299:5520Prepend 0x to NTT/2914"  // 1299:5520
    "1299:5521Prepend 1x to NTT/2914"  // 1299:5521
    "1299:5522Prepend 2x to NTT/2914"  // 1299:5522
    "1299:5523Prepend 3x to NTT/2914"  // 1299:5523
    "1299:5529Do NOT announce NTT/2914"  // 1299:5529
    "1299:5530Prepend 0x to target 5530"  // 1299:5530
    "1299:5531Prepend 1x to target 5530"  // 1299:5531
    "1299:5532Prepend 2x to target 5530"  // 1299:5532
    "1299:5533Prepend 3x to target 5530"  // 1299:5533
    "1299:5539Do NOT announce target 5530"  // 1299:5539
    "1299:5540Prepend 0x to target 5540"  // 1299:5540
    "1299:5541Prepend 1x to target 5540"  // 1299:5541
    "1299:5542Prepend 2x to target 5540"  // 1299:5542
    "1299:5543Prepend 3x to target 5540"  // 1299:5543
    "1299:5549Do NOT announce target 5540"  // 1299:5549
    "1299:5560Prepend 0x to target 5560"  // 1299:5560
    "1299:5561Prepend 1x to target 5560"  // 1299:5561
    "1299:5562Prepend 2x to target 5560"  // 1299:5562
    "1299:5563Prepend 3x to target 5560"  // 1299:5563
    "1299:5569Do NOT announce target 5560"  // 1299:5569
    "1299:5570Prepend 0x to target 5570"  // 1299:5570
    "1299:5571Prepend 1x to target 5570"  // 1299:5571
    "1299:5572Prepend 2x to target 5570"  // 1299:5572
    "1299:5573Prepend 3x to target 5570"  // 1299:5573
    "1299:5579Do NOT announce target 5570"  // 1299:5579
    "1299:5580Prepend 0x to target 5580"  // 1299:5580
    "1299:5581Prepend 1x to target 5580"  // 1299:5581
    "1299:5582Prepend 2x to target 5580"  // 1299:5582
    "1299:5583Prepend 3x to target 5580"  // 1299:5583
    "1299:5589Do NOT announce target 5580"  // 1299:5589
    "1299:5590Prepend 0x to target 5590"  // 1299:5590
    "1299:5591Prepend 1x to target 5590"  // 1299:5591
    "1299:5592Prepend 2x to target 5590"  // 1299:5592
    "1299:5593Prepend 3x to target 5590"  // 1299:5593
    "1299:5599Do NOT announce target 5590"  // 1299:5599
    "1299:5630Prepend 0x to target 5630"  // 1299:5630
    "1299:5631Prepend 1x to target 5630"  // 1299:5631
    "1299:5632Prepend 2x to target 5630"  // 1299:5632
    "1299:5633Prepend 3x to target 5630"  // 1299:5633
    "1299:5639Do NOT announce target 5630"  // 1299:5639
    "1299:5660Prepend 0x to target 5660"  // 1299:5660
    "1299:5661Prepend 1x to target 5660"  // 1299:5661
    "1299:5662Prepend 2x to target 5660"  // 1299:5662
    "1299:5663Prepend 3x to target 5660"  // 1299:5663
    "1299:5669Do NOT announce target 5660"  // 1299:5669
    "1299:5690Prepend 0x to target 5690"  // 1299:5690
    "1299:5691Prepend 1x to target 5690"  // 1299:5691
    "1299:5692Prepend 2x to target 5690"  // 1299:5692
    "1299:5693Prepend 3x to target 5690"  // 1299:5693
    "1299:5699Do NOT announce target 5690"  // 1299:5699
    "1299:5700Prepend 0x to target 5700"  // 1299:5700
    "1299:5701Prepend 1x to target 5700"  // 1299:5701
    "1299:5702Prepend 2x to target 5700"  // 1299:5702
    "1299:5703Prepend 3x to target 5700"  // 1299:5703
    "1299:5709Do NOT announce target 5700"  // 1299:5709
    "1299:5730Prepend 0x to target 5730"  // 1299:5730
    "1299:5731Prepend 1x to target 5730"  // 1299:5731
    "1299:5732Prepend 2x to target 5730"  // 1299:5732
    "1299:5733Prepend 3x to target 5730"  // 1299:5733
    "1299:5739Do NOT announce target 5730"  // 1299:5739
    "1299:5740Prepend 0x to target 5740"  // 1299:5740
    "1299:5741Prepend 1x to target 5740"  // 1299:5741
    "1299:5742Prepend 2x to target 5740"  // 1299:5742
    "1299:5743Prepend 3x to target 5740"  // 1299:5743
    "1299:5749Do NOT announce target 5740"  // 1299:5749
    "1299:5780Prepend 0x to target 5780"  // 1299:5780
    "1299:5781Prepend 1x to target 5780"  // 1299:5781
    "1299:5782Prepend 2x to target 5780"  // 1299:5782
    "1299:5783Prepend 3x to target 5780"  // 1299:5783
    "1299:5789Do NOT announce target 5780"  // 1299:5789
    "1299:5870Prepend 0x to target 5870"  // 1299:5870
    "1299:5871Prepend 1x to target 5870"  // 1299:5871
    "1299:5872Prepend 2x to target 5870"  // 1299:5872
    "1299:5873Prepend 3x to target 5870"  // 1299:5873
    "1299:5879Do NOT announce target 5870"  // 1299:5879
    "1299:5880Prepend 0x to target 5880"  // 1299:5880
    "1299:5881Prepend 1x to target 5880"  // 1299:5881
    "1299:5882Prepend 2x to target 5880"  // 1299:5882
    "1299:5883Prepend 3x to target 5880"  // 1299:5883
    "1299:5889Do NOT announce target 5880"  // 1299:5889
    "1299:7000Prepend 0x to All peers Asia"  // 1299:7000
    "1299:7001Prepend 1x to All peers Asia"  // 1299:7001
    "1299:7002Prepend 2x to All peers Asia"  // 1299:7002
    "1299:7003Prepend 3x to All peers Asia"  // 1299:7003
    "1299:7009Do NOT announce All peers Asia"  // 1299:7009
    "1299:7540Prepend 0x to target 7540"  // 1299:7540
    "1299:7541Prepend 1x to target 7540"  // 1299:7541
    "1299:7542Prepend 2x to target 7540"  // 1299:7542
    "1299:7543Prepend 3x to target 7540"  // 1299:7543
    "1299:7549Do NOT announce target 7540"  // 1299:7549
    "1299:7560Prepend 0x to target 7560"  // 1299:7560
    "1299:7561Prepend 1x to target 7560"  // 1299:7561
    "1299:7562Prepend 2x to target 7560"  // 1299:7562
    "1299:7563Prepend 3x to target 7560"  // 1299:7563
    "1299:7569Do NOT announce target 7560"  // 1299:7569
    "1299:7570Prepend 0x to target 7570"  // 1299:7570
    "1299:7571Prepend 1x to target 7570"  // 1299:7571
    "1299:7572Prepend 2x to target 7570"  // 1299:7572
    "1299:7573Prepend 3x to target 7570"  // 1299:7573
    "1299:7579Do NOT announce target 7570"  // 1299:7579
    "1299:7580Prepend 0x to target 7580"  // 1299:7580
    "1299:7581Prepend 1x to target 7580"  // 1299:7581
    "1299:7582Prepend 2x to target 7580"  // 1299:7582
    "1299:7583Prepend 3x to target 7580"  // 1299:7583
    "1299:7589Do NOT announce target 7580"  // 1299:7589
    "1299:7690Prepend 0x to target 7690"  // 1299:7690
    "1299:7691Prepend 1x to target 7690"  // 1299:7691
    "1299:7692Prepend 2x to target 7690"  // 1299:7692
    "1299:7693Prepend 3x to target 7690"  // 1299:7693
    "1299:7699Do NOT announce target 7690"  // 1299:7699
    "1299:7740Prepend 0x to target 7740"  // 1299:7740
    "1299:7741Prepend 1x to target 7740"  // 1299:7741
    "1299:7742Prepend 2x to target 7740"  // 1299:7742
    "1299:7743Prepend 3x to target 7740"  // 1299:7743
    "1299:7749Do NOT announce target 7740"  // 1299:7749
    "1299:7840Prepend 0x to target 7840"  // 1299:7840
    "1299:7841Prepend 1x to target 7840"  // 1299:7841
    "1299:7842Prepend 2x to target 7840"  // 1299:7842
    "1299:7843Prepend 3x to target 7840"  // 1299:7843
    "1299:7849Do NOT announce target 7840"  // 1299:7849
    "1299:7870Prepend 0x to target 7870"  // 1299:7870
    "1299:7871Prepend 1x to target 7870"  // 1299:7871
    "1299:7872Prepend 2x to target 7870"  // 1299:7872
    "1299:7873Prepend 3x to target 7870"  // 1299:7873
    "1299:7879Do NOT announce target 7870"  // 1299:7879
    "1299:7880Prepend 0x to target 7880"  // 1299:7880
    "1299:7881Prepend 1x to target 7880"  // 1299:7881
    "1299:7882Prepend 2x to target 7880"  // 1299:7882
    "1299:7883Prepend 3x to target 7880"  // 1299:7883
    "1299:7889Do NOT announce target 7880"  // 1299:7889
    "1299:7940Prepend 0x to target 7940"  // 1299:7940
    "1299:7941Prepend 1x to target 7940"  // 1299:7941
    "1299:7942Prepend 2x to target 7940"  // 1299:7942
    "1299:7943Prepend 3x to target 7940"  // 1299:7943
    "1299:7949Do NOT announce target 7940"  // 1299:7949
    "14551:1prepend the Verizon AS 14551 one time"  // 14551:1
    "14551:100local pref 100 Default"  // 14551:100
    "14551:110local pref 110 More preferred"  // 14551:110
    "14551:120local pref 120 Most preferred"  // 14551:120
    "14551:2prepend the Verizon AS 14551 two times"  // 14551:2
    "14551:20keep route within Verizon Autonomous Systems"  // 14551:20
    "14551:3prepend the Verizon AS 14551 three times"  // 14551:3
    "14551:30keep route within regional Verizon AS and do not send to peer"  // 14551:30
    "14551:80local pref 80 Least preferred"  // 14551:80
    "14551:90local pref 90 Less preferred"  // 14551:90
    "14551:9999blackhole the route at Verizon network edge devices"  // 14551:9999
    "174:10Set customer route local preference to 10"  // 174:10
    "174:120Set customer route local preference to 120"  // 174:120
    "174:125Set customer route local preference to 125"  // 174:125
    "174:135Set customer route local preference to 135"  // 174:135
    "174:140Set customer route local preference to 140"  // 174:140
    "174:21000Route is learned from NA non-customer"  // 174:21000
    "174:21001Route is NA internal or customer route"  // 174:21001
    "174:21100Route is learned from EU non-customer"  // 174:21100
    "174:21101Route is an EU internal or customer route"  // 174:21101
    "174:21200Route is learned from AP non-customer"  // 174:21200
    "174:21201Route is an AP internal or customer route"  // 174:21201
    "174:21300Route is learned from SA non-customer"  // 174:21300
    "174:21301Route is a SA internal or customer route"  // 174:21301
    "174:21400Route is learned from AU non-customer"  // 174:21400
    "174:21401Route is an AU internal or customer route"  // 174:21401
    "174:22001Austria"  // 174:22001
    "174:22002country 22002"  // 174:22002
    "174:22003country 22003"  // 174:22003
    "174:22004country 22004"  // 174:22004
    "174:22005country 22005"  // 174:22005
    "174:22006country 22006"  // 174:22006
    "174:22007country 22007"  // 174:22007
    "174:22008country 22008"  // 174:22008
    "174:22009country 22009"  // 174:22009
    "174:22010country 22010"  // 174:22010
    "174:22011country 22011"  // 174:22011
    "174:22012country 22012"  // 174:22012
    "174:22013country 22013"  // 174:22013
    "174:22014country 22014"  // 174:22014
    "174:22015country 22015"  // 174:22015
    "174:22016country 22016"  // 174:22016
    "174:22017country 22017"  // 174:22017
    "174:22018country 22018"  // 174:22018
    "174:22019country 22019"  // 174:22019
    "174:22020country 22020"  // 174:22020
    "174:22021Croatia (locally Hrvatska)"  // 174:22021
    "174:22022country 22022"  // 174:22022
    "174:22023country 22023"  // 174:22023
    "174:22024country 22024"  // 174:22024
    "174:22025country 22025"  // 174:22025
    "174:22026country 22026"  // 174:22026
    "174:22027country 22027"  // 174:22027
    "174:22028country 22028"  // 174:22028
    "174:22029country 22029"  // 174:22029
    "174:22030country 22030"  // 174:22030
    "174:22031country 22031"  // 174:22031
    "174:22032country 22032"  // 174:22032
    "174:22033country 22033"  // 174:22033
    "174:22034country 22034"  // 174:22034
    "174:22035country 22035"  // 174:22035
    "174:22036country 22036"  // 174:22036
    "174:22037country 22037"  // 174:22037
    "174:22038country 22038"  // 174:22038
    "174:22039country 22039"  // 174:22039
    "174:22040country 22040"  // 174:22040
    "174:22041country 22041"  // 174:22041
    "174:22042country 22042"  // 174:22042
    "174:22043Australia"  // 174:22043
    "174:3000Do not announce to peers"  // 174:3000
    "174:3001Prepend 174 1 time to peers"  // 174:3001
    "174:3002Prepend 174 2 times to peers"  // 174:3002
    "174:3003Prepend 174 3 times to peers"  // 174:3003
    "174:70Set customer route local preference to 70"  // 174:70
    "174:940Do not export outside AS174 in AU Region"  // 174:940
    "174:941Do not send to AS174 private peers in AU Region"  // 174:941
    "174:942Set localpref to 10 upon entering AU Region from other regions of the Cogent backbone"  // 174:942
    "174:950Do not export outside AS174 in SA Region"  // 174:950
    "174:951Do not send to AS174 private peers in SA Region"  // 174:951
    "174:952Set localpref to 10 upon entering SA Region from other regions of the Cogent backbone"  // 174:952
    "174:960Do not export outside AS174 in AP Region"  // 174:960
    "174:961Do not send to AS174 private peers in AP Region"  // 174:961
    "174:962Set localpref to 10 upon entering AP Region from other regions of the Cogent backbone"  // 174:962
    "174:970Do not export outside AS174 in NA Region"  // 174:970
    "174:971Do not send to AS174 private peers in NA Region"  // 174:971
    "174:972Set localpref to 10 upon entering NA Region from other regions of the Cogent backbone"  // 174:972
    "174:980Do not export outside AS174 in EU Region"  // 174:980
    "174:981Do not send to AS174 private peers in EU Region"  // 174:981
    "174:982Set localpref to 10 upon entering EU Region from other regions of the Cogent backbone"  // 174:982
    "174:990Global: Do not send route to BGP customers, or peers"  // 174:990
    "174:991Global: Do not send route to peers"  // 174:991
    "209:0Blackhole community for null routing"  // 209:0
    "209:209Centurylink route/Centurylink Customer"  // 209:209
    "209:41010London"  // 209:41010
    "209:64520do not announce to all peers"  // 209:64520
    "209:64521prepend 209 once to all peers"  // 209:64521
    "209:64522prepend 209 twice to all peers"  // 209:64522
    "209:64523prepend 209 three times to all peers"  // 209:64523
    "209:64529leak route to all peers"  // 209:64529
    "209:64530do not announce to ATT 7018"  // 209:64530
    "209:64531prepend 209 once to ATT 7018"  // 209:64531
    "209:64532prepend 209 twice to ATT 7018"  // 209:64532
    "209:64533prepend 209 three times to ATT 7018"  // 209:64533
    "209:64539leak route to ATT 7018"  // 209:64539
    "209:64540do not announce to target 64540"  // 209:64540
    "209:64541prepend 209 once to target 64540"  // 209:64541
    "209:64542prepend 209 twice to target 64540"  // 209:64542
    "209:64543prepend 209 three times to target 64540"  // 209:64543
    "209:64549leak route to target 64540"  // 209:64549
    "209:64550do not announce to target 64550"  // 209:64550
    "209:64551prepend 209 once to target 64550"  // 209:64551
    "209:64552prepend 209 twice to target 64550"  // 209:64552
    "209:64553prepend 209 three times to target 64550"  // 209:64553
    "209:64559leak route to target 64550"  // 209:64559
    "209:64570do not announce to target 64570"  // 209:64570
    "209:64571prepend 209 once to target 64570"  // 209:64571
    "209:64572prepend 209 twice to target 64570"  // 209:64572
    "209:64573prepend 209 three times to target 64570"  // 209:64573
    "209:64579leak route to target 64570"  // 209:64579
    "209:64580do not announce to target 64580"  // 209:64580
    "209:64581prepend 209 once to target 64580"  // 209:64581
    "209:64582prepend 209 twice to target 64580"  // 209:64582
    "209:64583prepend 209 three times to target 64580"  // 209:64583
    "209:64589leak route to target 64580"  // 209:64589
    "209:64590do not announce to target 64590"  // 209:64590
    "209:64591prepend 209 once to target 64590"  // 209:64591
    "209:64592prepend 209 twice to target 64590"  // 209:64592
    "209:64593prepend 209 three times to target 64590"  // 209:64593
    "209:64599leak route to target 64590"  // 209:64599
    "209:64600do not announce to target 64600"  // 209:64600
    "209:64601prepend 209 once to target 64600"  // 209:64601
    "209:64602prepend 209 twice to target 64600"  // 209:64602
    "209:64603prepend 209 three times to target 64600"  // 209:64603
    "209:64609leak route to target 64600"  // 209:64609
    "209:64610do not announce to target 64610"  // 209:64610
    "209:64611prepend 209 once to target 64610"  // 209:64611
    "209:64612prepend 209 twice to target 64610"  // 209:64612
    "209:64613prepend 209 three times to target 64610"  // 209:64613
    "209:64619leak route to target 64610"  // 209:64619
    "209:64630do not announce to target 64630"  // 209:64630
    "209:64631prepend 209 once to target 64630"  // 209:64631
    "209:64632prepend 209 twice to target 64630"  // 209:64632
    "209:64633prepend 209 three times to target 64630"  // 209:64633
    "209:64639leak route to target 64630"  // 209:64639
    "209:64640do not announce to target 64640"  // 209:64640
    "209:64641prepend 209 once to target 64640"  // 209:64641
    "209:64642prepend 209 twice to target 64640"  // 209:64642
    "209:64643prepend 209 three times to target 64640"  // 209:64643
    "209:64649leak route to target 64640"  // 209:64649
    "209:64650do not announce to target 64650"  // 209:64650
    "209:64651prepend 209 once to target 64650"  // 209:64651
    "209:64652prepend 209 twice to target 64650"  // 209:64652
    "209:64653prepend 209 three times to target 64650"  // 209:64653
    "209:64659leak route to target 64650"  // 209:64659
    "209:64660do not announce to target 64660"  // 209:64660
    "209:64661prepend 209 once to target 64660"  // 209:64661
    "209:64662prepend 209 twice to target 64660"  // 209:64662
    "209:64663prepend 209 three times to target 64660"  // 209:64663
    "209:64669leak route to target 64660"  // 209:64669
    "209:64680do not announce to target 64680"  // 209:64680
    "209:64681prepend 209 once to target 64680"  // 209:64681
    "209:64682prepend 209 twice to target 64680"  // 209:64682
    "209:64683prepend 209 three times to target 64680"  // 209:64683
    "209:64689leak route to target 64680"  // 209:64689
    "209:64690do not announce to target 64690"  // 209:64690
    "209:64691prepend 209 once to target 64690"  // 209:64691
    "209:64692prepend 209 twice to target 64690"  // 209:64692
    "209:64693prepend 209 three times to target 64690"  // 209:64693
    "209:64699leak route to target 64690"  // 209:64699
    "209:64700do not announce to target 64700"  // 209:64700
    "209:64701prepend 209 once to target 64700"  // 209:64701
    "209:64702prepend 209 twice to target 64700"  // 209:64702
    "209:64703prepend 209 three times to target 64700"  // 209:64703
    "209:64709leak route to target 64700"  // 209:64709
    "209:64710do not announce to target 64710"  // 209:64710
    "209:64711prepend 209 once to target 64710"  // 209:64711
    "209:64712prepend 209 twice to target 64710"  // 209:64712
    "209:64713prepend 209 three times to target 64710"  // 209:64713
    "209:64719leak route to target 64710"  // 209:64719
    "209:64720do not announce to target 64720"  // 209:64720
    "209:64721prepend 209 once to target 64720"  // 209:64721
    "209:64722prepend 209 twice to target 64720"  // 209:64722
    "209:64723prepend 209 three times to target 64720"  // 209:64723
    "209:64729leak route to target 64720"  // 209:64729
    "209:64730do not announce to target 64730"  // 209:64730
    "209:64731prepend 209 once to target 64730"  // 209:64731
    "209:64732prepend 209 twice to target 64730"  // 209:64732
    "209:64733prepend 209 three times to target 64730"  // 209:64733
    "209:64739leak route to target 64730"  // 209:64739
    "209:64740do not announce to target 64740"  // 209:64740
    "209:64741prepend 209 once to target 64740"  // 209:64741
    "209:64742prepend 209 twice to target 64740"  // 209:64742
    "209:64743prepend 209 three times to target 64740"  // 209:64743
    "209:64749leak route to target 64740"  // 209:64749
    "209:64750do not announce to target 64750"  // 209:64750
    "209:64751prepend 209 once to target 64750"  // 209:64751
    "209:64752prepend 209 twice to target 64750"  // 209:64752
    "209:64753prepend 209 three times to target 64750"  // 209:64753
    "209:64759leak route to target 64750"  // 209:64759
    "209:64760do not announce to target 64760"  // 209:64760
    "209:64761prepend 209 once to target 64760"  // 209:64761
    "209:64762prepend 209 twice to target 64760"  // 209:64762
    "209:64763prepend 209 three times to target 64760"  // 209:64763
    "209:64769leak route to target 64760"  // 209:64769
    "209:64770do not announce to target 64770"  // 209:64770
    "209:64771prepend 209 once to target 64770"  // 209:64771
    "209:64772prepend 209 twice to target 64770"  // 209:64772
    "209:64773prepend 209 three times to target 64770"  // 209:64773
    "209:64779leak route to target 64770"  // 209:64779
    "209:64780do not announce to target 64780"  // 209:64780
    "209:64781prepend 209 once to target 64780"  // 209:64781
    "209:64782prepend 209 twice to target 64780"  // 209:64782
    "209:64783prepend 209 three times to target 64780"  // 209:64783
    "209:64789leak route to target 64780"  // 209:64789
    "209:64790do not announce to target 64790"  // 209:64790
    "209:64791prepend 209 once to target 64790"  // 209:64791
    "209:64792prepend 209 twice to target 64790"  // 209:64792
    "209:64793prepend 209 three times to target 64790"  // 209:64793
    "209:64799leak route to target 64790"  // 209:64799
    "209:64800do not announce to target 64800"  // 209:64800
    "209:64801prepend 209 once to target 64800"  // 209:64801
    "209:64802prepend 209 twice to target 64800"  // 209:64802
    "209:64803prepend 209 three times to target 64800"  // 209:64803
    "209:64809leak route to target 64800"  // 209:64809
    "209:64810do not announce to target 64810"  // 209:64810
    "209:64811prepend 209 once to target 64810"  // 209:64811
    "209:64812prepend 209 twice to target 64810"  // 209:64812
    "209:64813prepend 209 three times to target 64810"  // 209:64813
    "209:64819leak route to target 64810"  // 209:64819
    "209:64970do not announce to EST peers"  // 209:64970
    "209:64971prepend once to EST peers"  // 209:64971
    "209:64972prepend twice to EST peers"  // 209:64972
    "209:64973prepend three times to EST peers"  // 209:64973
    "209:64980do not announce to CST peers"  // 209:64980
    "209:64981prepend once to CST peers"  // 209:64981
    "209:64982prepend twice to CST peers"  // 209:64982
    "209:64983prepend three times to CST peers"  // 209:64983
    "209:64990do not announce to PST peers"  // 209:64990
    "209:64991prepend once to PST peers"  // 209:64991
    "209:64992prepend twice to PST peers"  // 209:64992
    "209:64993prepend three times to PST peers"  // 209:64993
    "209:70Set Local Pref to 70"  // 209:70
    "209:80Set Local Pref to 80"  // 209:80
    "209:888Do not announce to peers"  // 209:888
    "209:90Set Local Pref to 90"  // 209:90
    "209:999Routes greater than /24 will not be passed to peers"  // 209:999
    "2914:470peer"  // 2914:470
    "513:11344Prefix to be announced to GCC"  // 513:11344
    "513:21357Prefix to be announced to Akamai"  // 513:21357
    "577:130Local preference = 130 customer back-up"  // 577:130
    "577:140Local preference = 140 customer primary"  // 577:140
    "6461:1001transit customer prefix"  // 6461:1001
    "65535:0GRACEFUL_SHUTDOWN"  // 65535:0
    "65535:1ACCEPT_OWN"  // 65535:1
    "65535:2ROUTE_FILTER_TRANSLATED_v4"  // 65535:2
    "65535:3ROUTE_FILTER_v4"  // 65535:3
    "65535:4ROUTE_FILTER_TRANSLATED_v6"  // 65535:4
    "65535:5ROUTE_FILTER_v6"  // 65535:5
    "65535:6LLGR_STALE"  // 65535:6
    "65535:65281NO_EXPORT"  // 65535:65281
    "65535:65282NO_ADVERTISE"  // 65535:65282
    "65535:65283NO_EXPORT_SUBCONFED"  // 65535:65283
    "65535:65284NOPEER"  // 65535:65284
    "65535:666BLACKHOLE"  // 65535:666
    "65535:7NO_LLGR"  // 65535:7
    "65535:8ACCEPT_OWN_NEXTHOP"  // 65535:8
    "65535:9STANDBY_PE"  // 65535:9
    "701:1prepend the Verizon AS 701 one time"  // 701:1
    "701:100local pref 100 Default"  // 701:100
    "701:110local pref 110 More preferred"  // 701:110
    "701:120local pref 120 Most preferred"  // 701:120
    "701:2prepend the Verizon AS 701 two times"  // 701:2
    "701:20keep route within Verizon Autonomous Systems"  // 701:20
    "701:3prepend the Verizon AS 701 three times"  // 701:3
    "701:30keep route within regional Verizon AS and do not send to peer"  // 701:30
    "701:80local pref 80 Least preferred"  // 701:80
    "701:90local pref 90 Less preferred"  // 701:90
    "701:9999blackhole the route at Verizon network edge devices"  // 701:9999
    "702:1prepend the Verizon AS 702 one time"  // 702:1
    "702:100local pref 100 Default"  // 702:100
    "702:110local pref 110 More preferred"  // 702:110
    "702:120local pref 120 Most preferred"  // 702:120
    "702:2prepend the Verizon AS 702 two times"  // 702:2
    "702:20keep route within Verizon Autonomous Systems"  // 702:20
    "702:3prepend the Verizon AS 702 three times"  // 702:3
    "702:30keep route within regional Verizon AS and do not send to peer"  // 702:30
    "702:80local pref 80 Least preferred"  // 702:80
    "702:90local pref 90 Less preferred"  // 702:90
    "702:9999blackhole the route at Verizon network edge devices"  // 702:9999
    "703:1prepend the Verizon AS 703 one time"  // 703:1
    "703:100local pref 100 Default"  // 703:100
    "703:110local pref 110 More preferred"  // 703:110
    "703:120local pref 120 Most preferred"  // 703:120
    "703:2prepend the Verizon AS 703 two times"  // 703:2
    "703:20keep route within Verizon Autonomous Systems"  // 703:20
    "703:3prepend the Verizon AS 703 three times"  // 703:3
    "703:30keep route within regional Verizon AS and do not send to peer"  // 703:30
    "703:80local pref 80 Least preferred"  // 703:80
    "703:90local pref 90 Less preferred"  // 703:90
    "703:9999blackhole the route at Verizon network edge devices";  // 703:9999

constexpr TextLabel kBgpCommunitiesRows[] = {  // {offset, key_length, label_length}
    {0, 8, 14},
    {22, 8, 14},
    {44, 7, 9},
    {60, 7, 13},
    {80, 7, 13},
    {100, 7, 13},
    {120, 8, 34},
    {162, 7, 33},
    {202, 10, 40},
    {252, 10, 35},
    {297, 10, 35},
    {342, 10, 35},
    {387, 10, 38},
    {435, 10, 31},
    {476, 10, 26},
    {512, 10, 26},
    {548, 10, 26},
    {584, 10, 29},
    {623, 10, 31},
    {664, 10, 26},
    {700, 10, 26},
    {736, 10, 26},
    {772, 10, 29},
    {811, 10, 31},
    {852, 10, 26},
    {888, 10, 26},
    {924, 10, 26},
    {960, 10, 29},
    {999, 10, 31},
    {1040, 10, 26},
    {1076, 10, 26},
    {1112, 10, 26},
    {1148, 10, 29},
    {1187, 10, 31},
    {1228, 10, 26},
    {1264, 10, 26},
    {1300, 10, 26},
    {1336, 10, 29},
    {1375, 10, 31},
    {1416, 10, 26},
    {1452, 10, 26},
    {1488, 10, 26},
    {1524, 10, 29},
    {1563, 10, 31},
    {1604, 10, 26},
    {1640, 10, 26},
    {1676, 10, 26},
    {1712, 10, 29},
    {1751, 10, 31},
    {1792, 10, 26},
    {1828, 10, 26},
    {1864, 10, 26},
    {1900, 10, 29},
    {1939, 10, 31},
    {1980, 10, 26},
    {2016, 10, 26},
    {2052, 10, 26},
    {2088, 10, 29},
    {2127, 10, 31},
    {2168, 10, 26},
    {2204, 10, 26},
    {2240, 10, 26},
    {2276, 10, 29},
    {2315, 10, 31},
    {2356, 10, 26},
    {2392, 10, 26},
    {2428, 10, 26},
    {2464, 10, 29},
    {2503, 10, 31},
    {2544, 10, 26},
    {2580, 10, 26},
    {2616, 10, 26},
    {2652, 10, 29},
    {2691, 10, 31},
    {2732, 10, 26},
    {2768, 10, 26},
    {2804, 10, 26},
    {2840, 10, 29},
    {2879, 10, 31},
    {2920, 10, 26},
    {2956, 10, 26},
    {2992, 10, 26},
    {3028, 10, 29},
    {3067, 10, 31},
    {3108, 10, 26},
    {3144, 10, 26},
    {3180, 10, 26},
    {3216, 10, 29},
    {3255, 10, 31},
    {3296, 10, 26},
    {3332, 10, 26},
    {3368, 10, 26},
    {3404, 10, 29},
    {3443, 10, 31},
    {3484, 10, 26},
    {3520, 10, 26},
    {3556, 10, 26},
    {3592, 10, 29},
    {3631, 10, 31},
    {3672, 10, 26},
    {3708, 10, 26},
    {3744, 10, 26},
    {3780, 10, 29},
    {3819, 10, 31},
    {3860, 10, 26},
    {3896, 10, 26},
    {3932, 10, 26},
    {3968, 10, 29},
    {4007, 10, 31},
    {4048, 10, 26},
    {4084, 10, 26},
    {4120, 10, 26},
    {4156, 10, 29},
    {4195, 10, 31},
    {4236, 10, 26},
    {4272, 10, 26},
    {4308, 10, 26},
    {4344, 10, 29},
    {4383, 10, 31},
    {4424, 10, 26},
    {4460, 10, 26},
    {4496, 10, 26},
    {4532, 10, 29},
    {4571, 10, 31},
    {4612, 10, 26},
    {4648, 10, 26},
    {4684, 10, 26},
    {4720, 10, 29},
    {4759, 10, 31},
    {4800, 10, 26},
    {4836, 10, 26},
    {4872, 10, 26},
    {4908, 10, 29},
    {4947, 10, 31},
    {4988, 10, 26},
    {5024, 10, 26},
    {5060, 10, 26},
    {5096, 10, 29},
    {5135, 10, 31},
    {5176, 10, 26},
    {5212, 10, 26},
    {5248, 10, 26},
    {5284, 10, 29},
    {5323, 10, 31},
    {5364, 10, 26},
    {5400, 10, 26},
    {5436, 10, 26},
    {5472, 10, 29},
    {5511, 10, 31},
    {5552, 10, 26},
    {5588, 10, 26},
    {5624, 10, 26},
    {5660, 10, 29},
    {5699, 10, 31},
    {5740, 10, 26},
    {5776, 10, 26},
    {5812, 10, 26},
    {5848, 10, 29},
    {5887, 10, 31},
    {5928, 10, 26},
    {5964, 10, 26},
    {6000, 10, 26},
    {6036, 10, 29},
    {6075, 10, 31},
    {6116, 10, 26},
    {6152, 10, 26},
    {6188, 10, 26},
    {6224, 10, 29},
    {6263, 10, 31},
    {6304, 10, 26},
    {6340, 10, 26},
    {6376, 10, 26},
    {6412, 10, 29},
    {6451, 10, 31},
    {6492, 10, 26},
    {6528, 10, 26},
    {6564, 10, 26},
    {6600, 10, 29},
    {6639, 10, 31},
    {6680, 10, 26},
    {6716, 10, 26},
    {6752, 10, 26},
    {6788, 10, 29},
    {6827, 10, 31},
    {6868, 10, 26},
    {6904, 10, 26},
    {6940, 10, 26},
    {6976, 10, 29},
    {7015, 10, 31},
    {7056, 10, 26},
    {7092, 10, 26},
    {7128, 10, 26},
    {7164, 10, 29},
    {7203, 10, 31},
    {7244, 10, 26},
    {7280, 10, 26},
    {7316, 10, 26},
    {7352, 10, 29},
    {7391, 10, 31},
    {7432, 10, 26},
    {7468, 10, 26},
    {7504, 10, 26},
    {7540, 10, 29},
    {7579, 10, 31},
    {7620, 10, 26},
    {7656, 10, 26},
    {7692, 10, 26},
    {7728, 10, 29},
    {7767, 10, 31},
    {7808, 10, 26},
    {7844, 10, 26},
    {7880, 10, 26},
    {7916, 10, 29},
    {7955, 10, 31},
    {7996, 10, 26},
    {8032, 10, 26},
    {8068, 10, 26},
    {8104, 10, 29},
    {8143, 10, 31},
    {8184, 10, 26},
    {8220, 10, 26},
    {8256, 10, 26},
    {8292, 10, 29},
    {8331, 10, 31},
    {8372, 10, 26},
    {8408, 10, 26},
    {8444, 10, 26},
    {8480, 10, 29},
    {8519, 10, 31},
    {8560, 10, 26},
    {8596, 10, 26},
    {8632, 10, 26},
    {8668, 10, 29},
    {8707, 10, 31},
    {8748, 10, 26},
    {8784, 10, 26},
    {8820, 10, 26},
    {8856, 10, 29},
    {8895, 10, 31},
    {8936, 10, 26},
    {8972, 10, 26},
    {9008, 10, 26},
    {9044, 10, 29},
    {9083, 10, 31},
    {9124, 10, 26},
    {9160, 10, 26},
    {9196, 10, 26},
    {9232, 10, 29},
    {9271, 10, 31},
    {9312, 10, 26},
    {9348, 10, 26},
    {9384, 10, 26},
    {9420, 10, 29},
    {9459, 10, 31},
    {9500, 10, 26},
    {9536, 10, 26},
    {9572, 10, 26},
    {9608, 10, 29},
    {9647, 10, 31},
    {9688, 10, 26},
    {9724, 10, 26},
    {9760, 10, 26},
    {9796, 10, 29},
    {9835, 10, 31},
    {9876, 10, 26},
    {9912, 10, 26},
    {9948, 10, 26},
    {9984, 10, 29},
    {10023, 10, 31},
    {10064, 10, 26},
    {10100, 10, 26},
    {10136, 10, 26},
    {10172, 10, 29},
    {10211, 10, 31},
    {10252, 10, 26},
    {10288, 10, 26},
    {10324, 10, 26},
    {10360, 10, 29},
    {10399, 10, 31},
    {10440, 10, 26},
    {10476, 10, 26},
    {10512, 10, 26},
    {10548, 10, 29},
    {10587, 10, 31},
    {10628, 10, 26},
    {10664, 10, 26},
    {10700, 10, 26},
    {10736, 10, 29},
    {10775, 10, 31},
    {10816, 10, 26},
    {10852, 10, 26},
    {10888, 10, 26},
    {10924, 10, 29},
    {10963, 10, 31},
    {11004, 10, 26},
    {11040, 10, 26},
    {11076, 10, 26},
    {11112, 10, 29},
    {11151, 10, 31},
    {11192, 10, 26},
    {11228, 10, 26},
    {11264, 10, 26},
    {11300, 10, 29},
    {11339, 10, 31},
    {11380, 10, 26},
    {11416, 10, 26},
    {11452, 10, 26},
    {11488, 10, 29},
    {11527, 10, 31},
    {11568, 10, 26},
    {11604, 10, 26},
    {11640, 10, 26},
    {11676, 10, 29},
    {11715, 10, 31},
    {11756, 10, 26},
    {11792, 10, 26},
    {11828, 10, 26},
    {11864, 10, 29},
    {11903, 10, 31},
    {11944, 10, 26},
    {11980, 10, 26},
    {12016, 10, 26},
    {12052, 10, 29},
    {12091, 10, 31},
    {12132, 10, 26},
    {12168, 10, 26},
    {12204, 10, 26},
    {12240, 10, 29},
    {12279, 10, 31},
    {12320, 10, 26},
    {12356, 10, 26},
    {12392, 10, 26},
    {12428, 10, 29},
    {12467, 10, 31},
    {12508, 10, 26},
    {12544, 10, 26},
    {12580, 10, 26},
    {12616, 10, 29},
    {12655, 10, 31},
    {12696, 10, 26},
    {12732, 10, 26},
    {12768, 10, 26},
    {12804, 10, 29},
    {12843, 10, 31},
    {12884, 10, 26},
    {12920, 10, 26},
    {12956, 10, 26},
    {12992, 10, 29},
    {13031, 10, 31},
    {13072, 10, 26},
    {13108, 10, 26},
    {13144, 10, 26},
    {13180, 10, 29},
    {13219, 10, 31},
    {13260, 10, 26},
    {13296, 10, 26},
    {13332, 10, 26},
    {13368, 10, 29},
    {13407, 10, 31},
    {13448, 10, 26},
    {13484, 10, 26},
    {13520, 10, 26},
    {13556, 10, 29},
    {13595, 10, 31},
    {13636, 10, 26},
    {13672, 10, 26},
    {13708, 10, 26},
    {13744, 10, 29},
    {13783, 10, 31},
    {13824, 10, 26},
    {13860, 10, 26},
    {13896, 10, 26},
    {13932, 10, 29},
    {13971, 10, 31},
    {14012, 10, 26},
    {14048, 10, 26},
    {14084, 10, 26},
    {14120, 10, 29},
    {14159, 10, 31},
    {14200, 10, 26},
    {14236, 10, 26},
    {14272, 10, 26},
    {14308, 10, 29},
    {14347, 10, 31},
    {14388, 10, 26},
    {14424, 10, 26},
    {14460, 10, 26},
    {14496, 10, 29},
    {14535, 10, 31},
    {14576, 10, 26},
    {14612, 10, 26},
    {14648, 10, 26},
    {14684, 10, 29},
    {14723, 10, 31},
    {14764, 10, 26},
    {14800, 10, 26},
    {14836, 10, 26},
    {14872, 10, 29},
    {14911, 10, 31},
    {14952, 10, 26},
    {14988, 10, 26},
    {15024, 10, 26},
    {15060, 10, 29},
    {15099, 10, 31},
    {15140, 10, 26},
    {15176, 10, 26},
    {15212, 10, 26},
    {15248, 10, 29},
    {15287, 10, 31},
    {15328, 10, 26},
    {15364, 10, 26},
    {15400, 10, 26},
    {15436, 10, 29},
    {15475, 10, 31},
    {15516, 10, 26},
    {15552, 10, 26},
    {15588, 10, 26},
    {15624, 10, 29},
    {15663, 10, 31},
    {15704, 10, 26},
    {15740, 10, 26},
    {15776, 10, 26},
    {15812, 10, 29},
    {15851, 10, 31},
    {15892, 10, 26},
    {15928, 10, 26},
    {15964, 10, 26},
    {16000, 10, 29},
    {16039, 10, 31},
    {16080, 10, 26},
    {16116, 10, 26},
    {16152, 10, 26},
    {16188, 10, 29},
    {16227, 10, 31},
    {16268, 10, 26},
    {16304, 10, 26},
    {16340, 10, 26},
    {16376, 10, 29},
    {16415, 10, 31},
    {16456, 10, 26},
    {16492, 10, 26},
    {16528, 10, 26},
    {16564, 10, 29},
    {16603, 10, 31},
    {16644, 10, 26},
    {16680, 10, 26},
    {16716, 10, 26},
    {16752, 10, 29},
    {16791, 10, 31},
    {16832, 10, 26},
    {16868, 10, 26},
    {16904, 10, 26},
    {16940, 10, 29},
    {16979, 10, 31},
    {17020, 10, 26},
    {17056, 10, 26},
    {17092, 10, 26},
    {17128, 10, 29},
    {17167, 10, 31},
    {17208, 10, 26},
    {17244, 10, 26},
    {17280, 10, 26},
    {17316, 10, 29},
    {17355, 10, 31},
    {17396, 10, 26},
    {17432, 10, 26},
    {17468, 10, 26},
    {17504, 10, 29},
    {17543, 10, 31},
    {17584, 10, 26},
    {17620, 10, 26},
    {17656, 10, 26},
    {17692, 10, 29},
    {17731, 10, 31},
    {17772, 10, 26},
    {17808, 10, 26},
    {17844, 10, 26},
    {17880, 10, 29},
    {17919, 10, 31},
    {17960, 10, 26},
    {17996, 10, 26},
    {18032, 10, 26},
    {18068, 10, 29},
    {18107, 10, 31},
    {18148, 10, 26},
    {18184, 10, 26},
    {18220, 10, 26},
    {18256, 10, 29},
    {18295, 10, 31},
    {18336, 10, 26},
    {18372, 10, 26},
    {18408, 10, 26},
    {18444, 10, 29},
    {18483, 10, 31},
    {18524, 10, 26},
    {18560, 10, 26},
    {18596, 10, 26},
    {18632, 10, 29},
    {18671, 10, 31},
    {18712, 10, 26},
    {18748, 10, 26},
    {18784, 10, 26},
    {18820, 10, 29},
    {18859, 10, 31},
    {18900, 10, 26},
    {18936, 10, 26},
    {18972, 10, 26},
    {19008, 10, 29},
    {19047, 10, 31},
    {19088, 10, 26},
    {19124, 10, 26},
    {19160, 10, 26},
    {19196, 10, 29},
    {19235, 10, 31},
    {19276, 10, 26},
    {19312, 10, 26},
    {19348, 10, 26},
    {19384, 10, 29},
    {19423, 10, 31},
    {19464, 10, 26},
    {19500, 10, 26},
    {19536, 10, 26},
    {19572, 10, 29},
    {19611, 10, 31},
    {19652, 10, 26},
    {19688, 10, 26},
    {19724, 10, 26},
    {19760, 10, 29},
    {19799, 10, 31},
    {19840, 10, 26},
    {19876, 10, 26},
    {19912, 10, 26},
    {19948, 10, 29},
    {19987, 10, 31},
    {20028, 10, 26},
    {20064, 10, 26},
    {20100, 10, 26},
    {20136, 10, 29},
    {20175, 10, 31},
    {20216, 10, 26},
    {20252, 10, 26},
    {20288, 10, 26},
    {20324, 10, 29},
    {20363, 10, 31},
    {20404, 10, 26},
    {20440, 10, 26},
    {20476, 10, 26},
    {20512, 10, 29},
    {20551, 10, 31},
    {20592, 10, 26},
    {20628, 10, 26},
    {20664, 10, 26},
    {20700, 10, 29},
    {20739, 10, 31},
    {20780, 10, 26},
    {20816, 10, 26},
    {20852, 10, 26},
    {20888, 10, 29},
    {20927, 10, 31},
    {20968, 10, 26},
    {21004, 10, 26},
    {21040, 10, 26},
    {21076, 10, 29},
    {21115, 10, 31},
    {21156, 10, 26},
    {21192, 10, 26},
    {21228, 10, 26},
    {21264, 10, 29},
    {21303, 10, 31},
    {21344, 10, 26},
    {21380, 10, 26},
    {21416, 10, 26},
    {21452, 10, 29},
    {21491, 10, 31},
    {21532, 10, 26},
    {21568, 10, 26},
    {21604, 10, 26},
    {21640, 10, 29},
    {21679, 10, 31},
    {21720, 10, 26},
    {21756, 10, 26},
    {21792, 10, 26},
    {21828, 10, 29},
    {21867, 10, 31},
    {21908, 10, 26},
    {21944, 10, 26},
    {21980, 10, 26},
    {22016, 10, 29},
    {22055, 10, 31},
    {22096, 10, 26},
    {22132, 10, 26},
    {22168, 10, 26},
    {22204, 10, 29},
    {22243, 10, 31},
    {22284, 10, 26},
    {22320, 10, 26},
    {22356, 10, 26},
    {22392, 10, 29},
    {22431, 10, 31},
    {22472, 10, 26},
    {22508, 10, 26},
    {22544, 10, 26},
    {22580, 10, 29},
    {22619, 10, 31},
    {22660, 10, 26},
    {22696, 10, 26},
    {22732, 10, 26},
    {22768, 10, 29},
    {22807, 10, 37},
    {22854, 10, 32},
    {22896, 10, 32},
    {22938, 10, 32},
    {22980, 10, 35},
    {23025, 10, 31},
    {23066, 10, 26},
    {23102, 10, 26},
    {23138, 10, 26},
    {23174, 10, 29},
    {23213, 10, 31},
    {23254, 10, 26},
    {23290, 10, 26},
    {23326, 10, 26},
    {23362, 10, 29},
    {23401, 10, 37},
    {23448, 10, 32},
    {23490, 10, 32},
    {23532, 10, 32},
    {23574, 10, 35},
    {23619, 10, 31},
    {23660, 10, 26},
    {23696, 10, 26},
    {23732, 10, 26},
    {23768, 10, 29},
    {23807, 10, 31},
    {23848, 10, 26},
    {23884, 10, 26},
    {23920, 10, 26},
    {23956, 10, 29},
    {23995, 10, 31},
    {24036, 10, 26},
    {24072, 10, 26},
    {24108, 10, 26},
    {24144, 10, 29},
    {24183, 10, 31},
    {24224, 10, 26},
    {24260, 10, 26},
    {24296, 10, 26},
    {24332, 10, 29},
    {24371, 10, 31},
    {24412, 10, 26},
    {24448, 10, 26},
    {24484, 10, 26},
    {24520, 10, 29},
    {24559, 10, 31},
    {24600, 10, 26},
    {24636, 10, 26},
    {24672, 10, 26},
    {24708, 10, 29},
    {24747, 10, 31},
    {24788, 10, 26},
    {24824, 10, 26},
    {24860, 10, 26},
    {24896, 10, 29},
    {24935, 10, 31},
    {24976, 10, 26},
    {25012, 10, 26},
    {25048, 10, 26},
    {25084, 10, 29},
    {25123, 10, 31},
    {25164, 10, 26},
    {25200, 10, 26},
    {25236, 10, 26},
    {25272, 10, 29},
    {25311, 10, 31},
    {25352, 10, 26},
    {25388, 10, 26},
    {25424, 10, 26},
    {25460, 10, 29},
    {25499, 10, 31},
    {25540, 10, 26},
    {25576, 10, 26},
    {25612, 10, 26},
    {25648, 10, 29},
    {25687, 8, 9},
    {25704, 7, 47},
    {25758, 7, 47},
    {25812, 7, 47},
    {25866, 8, 15},
    {25889, 8, 15},
    {25912, 8, 32},
    {25952, 9, 30},
    {25991, 9, 30},
    {26030, 9, 30},
    {26069, 9, 30},
    {26108, 9, 32},
    {26149, 9, 22},
    {26180, 9, 22},
    {26211, 9, 22},
    {26242, 9, 22},
    {26273, 9, 24},
    {26306, 9, 25},
    {26340, 9, 25},
    {26374, 9, 25},
    {26408, 9, 25},
    {26442, 9, 27},
    {26478, 9, 25},
    {26512, 9, 25},
    {26546, 9, 25},
    {26580, 9, 25},
    {26614, 9, 27},
    {26650, 9, 25},
    {26684, 9, 25},
    {26718, 9, 25},
    {26752, 9, 25},
    {26786, 9, 27},
    {26822, 9, 25},
    {26856, 9, 25},
    {26890, 9, 25},
    {26924, 9, 25},
    {26958, 9, 27},
    {26994, 9, 25},
    {27028, 9, 25},
    {27062, 9, 25},
    {27096, 9, 25},
    {27130, 9, 27},
    {27166, 9, 25},
    {27200, 9, 25},
    {27234, 9, 25},
    {27268, 9, 25},
    {27302, 9, 27},
    {27338, 9, 25},
    {27372, 9, 25},
    {27406, 9, 25},
    {27440, 9, 25},
    {27474, 9, 27},
    {27510, 9, 25},
    {27544, 9, 25},
    {27578, 9, 25},
    {27612, 9, 25},
    {27646, 9, 27},
    {27682, 9, 25},
    {27716, 9, 25},
    {27750, 9, 25},
    {27784, 9, 25},
    {27818, 9, 27},
    {27854, 9, 25},
    {27888, 9, 25},
    {27922, 9, 25},
    {27956, 9, 25},
    {27990, 9, 27},
    {28026, 9, 25},
    {28060, 9, 25},
    {28094, 9, 25},
    {28128, 9, 25},
    {28162, 9, 27},
    {28198, 9, 25},
    {28232, 9, 25},
    {28266, 9, 25},
    {28300, 9, 25},
    {28334, 9, 27},
    {28370, 9, 25},
    {28404, 9, 25},
    {28438, 9, 25},
    {28472, 9, 25},
    {28506, 9, 27},
    {28542, 9, 25},
    {28576, 9, 25},
    {28610, 9, 25},
    {28644, 9, 25},
    {28678, 9, 27},
    {28714, 9, 25},
    {28748, 9, 25},
    {28782, 9, 25},
    {28816, 9, 25},
    {28850, 9, 27},
    {28886, 9, 25},
    {28920, 9, 25},
    {28954, 9, 25},
    {28988, 9, 25},
    {29022, 9, 27},
    {29058, 7, 31},
    {29096, 9, 37},
    {29142, 9, 37},
    {29188, 9, 37},
    {29234, 9, 37},
    {29280, 9, 39},
    {29328, 9, 25},
    {29362, 9, 25},
    {29396, 9, 25},
    {29430, 9, 25},
    {29464, 9, 27},
    {29500, 9, 22},
    {29531, 9, 22},
    {29562, 9, 22},
    {29593, 9, 22},
    {29624, 9, 24},
    {29657, 9, 25},
    {29691, 9, 25},
    {29725, 9, 25},
    {29759, 9, 25},
    {29793, 9, 27},
    {29829, 9, 25},
    {29863, 9, 25},
    {29897, 9, 25},
    {29931, 9, 25},
    {29965, 9, 27},
    {30001, 9, 25},
    {30035, 9, 25},
    {30069, 9, 25},
    {30103, 9, 25},
    {30137, 9, 27},
    {30173, 9, 25},
    {30207, 9, 25},
    {30241, 9, 25},
    {30275, 9, 25},
    {30309, 9, 27},
    {30345, 9, 25},
    {30379, 9, 25},
    {30413, 9, 25},
    {30447, 9, 25},
    {30481, 9, 27},
    {30517, 9, 25},
    {30551, 9, 25},
    {30585, 9, 25},
    {30619, 9, 25},
    {30653, 9, 27},
    {30689, 9, 25},
    {30723, 9, 25},
    {30757, 9, 25},
    {30791, 9, 25},
    {30825, 9, 27},
    {30861, 9, 25},
    {30895, 9, 25},
    {30929, 9, 25},
    {30963, 9, 25},
    {30997, 9, 27},
    {31033, 9, 25},
    {31067, 9, 25},
    {31101, 9, 25},
    {31135, 9, 25},
    {31169, 9, 27},
    {31205, 9, 25},
    {31239, 9, 25},
    {31273, 9, 25},
    {31307, 9, 25},
    {31341, 9, 27},
    {31377, 9, 25},
    {31411, 9, 25},
    {31445, 9, 25},
    {31479, 9, 25},
    {31513, 9, 27},
    {31549, 9, 25},
    {31583, 9, 25},
    {31617, 9, 25},
    {31651, 9, 25},
    {31685, 9, 27},
    {31721, 9, 25},
    {31755, 9, 25},
    {31789, 9, 25},
    {31823, 9, 25},
    {31857, 9, 27},
    {31893, 9, 25},
    {31927, 9, 25},
    {31961, 9, 25},
    {31995, 9, 25},
    {32029, 9, 27},
    {32065, 9, 25},
    {32099, 9, 25},
    {32133, 9, 25},
    {32167, 9, 25},
    {32201, 9, 27},
    {32237, 9, 28},
    {32274, 9, 28},
    {32311, 9, 28},
    {32348, 9, 28},
    {32385, 9, 30},
    {32424, 9, 25},
    {32458, 9, 25},
    {32492, 9, 25},
    {32526, 9, 25},
    {32560, 9, 27},
    {32596, 9, 25},
    {32630, 9, 25},
    {32664, 9, 25},
    {32698, 9, 25},
    {32732, 9, 27},
    {32768, 9, 25},
    {32802, 9, 25},
    {32836, 9, 25},
    {32870, 9, 25},
    {32904, 9, 27},
    {32940, 9, 25},
    {32974, 9, 25},
    {33008, 9, 25},
    {33042, 9, 25},
    {33076, 9, 27},
    {33112, 9, 25},
    {33146, 9, 25},
    {33180, 9, 25},
    {33214, 9, 25},
    {33248, 9, 27},
    {33284, 9, 25},
    {33318, 9, 25},
    {33352, 9, 25},
    {33386, 9, 25},
    {33420, 9, 27},
    {33456, 9, 25},
    {33490, 9, 25},
    {33524, 9, 25},
    {33558, 9, 25},
    {33592, 9, 27},
    {33628, 9, 25},
    {33662, 9, 25},
    {33696, 9, 25},
    {33730, 9, 25},
    {33764, 9, 27},
    {33800, 9, 25},
    {33834, 9, 25},
    {33868, 9, 25},
    {33902, 9, 25},
    {33936, 9, 27},
    {33972, 9, 25},
    {34006, 9, 25},
    {34040, 9, 25},
    {34074, 9, 25},
    {34108, 9, 27},
    {34144, 7, 37},
    {34188, 9, 22},
    {34219, 9, 29},
    {34257, 9, 29},
    {34295, 7, 38},
    {34340, 8, 44},
    {34392, 7, 40},
    {34439, 8, 61},
    {34508, 8, 29},
    {34545, 8, 28},
    {34581, 10, 51},
    {34642, 6, 41},
    {34689, 7, 42},
    {34738, 7, 42},
    {34787, 7, 42},
    {34836, 7, 42},
    {34885, 9, 37},
    {34931, 9, 38},
    {34978, 9, 37},
    {35024, 9, 41},
    {35074, 9, 37},
    {35120, 9, 41},
    {35170, 9, 37},
    {35216, 9, 40},
    {35265, 9, 37},
    {35311, 9, 41},
    {35361, 9, 7},
    {35377, 9, 13},
    {35399, 9, 13},
    {35421, 9, 13},
    {35443, 9, 13},
    {35465, 9, 13},
    {35487, 9, 13},
    {35509, 9, 13},
    {35531, 9, 13},
    {35553, 9, 13},
    {35575, 9, 13},
    {35597, 9, 13},
    {35619, 9, 13},
    {35641, 9, 13},
    {35663, 9, 13},
    {35685, 9, 13},
    {35707, 9, 13},
    {35729, 9, 13},
    {35751, 9, 13},
    {35773, 9, 13},
    {35795, 9, 26},
    {35830, 9, 13},
    {35852, 9, 13},
    {35874, 9, 13},
    {35896, 9, 13},
    {35918, 9, 13},
    {35940, 9, 13},
    {35962, 9, 13},
    {35984, 9, 13},
    {36006, 9, 13},
    {36028, 9, 13},
    {36050, 9, 13},
    {36072, 9, 13},
    {36094, 9, 13},
    {36116, 9, 13},
    {36138, 9, 13},
    {36160, 9, 13},
    {36182, 9, 13},
    {36204, 9, 13},
    {36226, 9, 13},
    {36248, 9, 13},
    {36270, 9, 13},
    {36292, 9, 9},
    {36310, 8, 24},
    {36342, 8, 27},
    {36377, 8, 28},
    {36413, 8, 28},
    {36449, 6, 41},
    {36496, 7, 40},
    {36543, 7, 47},
    {36597, 7, 85},
    {36689, 7, 40},
    {36736, 7, 47},
    {36790, 7, 85},
    {36882, 7, 40},
    {36929, 7, 47},
    {36983, 7, 85},
    {37075, 7, 40},
    {37122, 7, 47},
    {37176, 7, 85},
    {37268, 7, 40},
    {37315, 7, 47},
    {37369, 7, 85},
    {37461, 7, 52},
    {37520, 7, 34},
    {37561, 5, 36},
    {37602, 7, 38},
    {37647, 9, 6},
    {37662, 9, 28},
    {37699, 9, 29},
    {37737, 9, 30},
    {37776, 9, 36},
    {37821, 9, 23},
    {37853, 9, 27},
    {37889, 9, 28},
    {37926, 9, 29},
    {37964, 9, 35},
    {38008, 9, 22},
    {38039, 9, 31},
    {38079, 9, 32},
    {38120, 9, 33},
    {38162, 9, 39},
    {38210, 9, 26},
    {38245, 9, 31},
    {38285, 9, 32},
    {38326, 9, 33},
    {38368, 9, 39},
    {38416, 9, 26},
    {38451, 9, 31},
    {38491, 9, 32},
    {38532, 9, 33},
    {38574, 9, 39},
    {38622, 9, 26},
    {38657, 9, 31},
    {38697, 9, 32},
    {38738, 9, 33},
    {38780, 9, 39},
    {38828, 9, 26},
    {38863, 9, 31},
    {38903, 9, 32},
    {38944, 9, 33},
    {38986, 9, 39},
    {39034, 9, 26},
    {39069, 9, 31},
    {39109, 9, 32},
    {39150, 9, 33},
    {39192, 9, 39},
    {39240, 9, 26},
    {39275, 9, 31},
    {39315, 9, 32},
    {39356, 9, 33},
    {39398, 9, 39},
    {39446, 9, 26},
    {39481, 9, 31},
    {39521, 9, 32},
    {39562, 9, 33},
    {39604, 9, 39},
    {39652, 9, 26},
    {39687, 9, 31},
    {39727, 9, 32},
    {39768, 9, 33},
    {39810, 9, 39},
    {39858, 9, 26},
    {39893, 9, 31},
    {39933, 9, 32},
    {39974, 9, 33},
    {40016, 9, 39},
    {40064, 9, 26},
    {40099, 9, 31},
    {40139, 9, 32},
    {40180, 9, 33},
    {40222, 9, 39},
    {40270, 9, 26},
    {40305, 9, 31},
    {40345, 9, 32},
    {40386, 9, 33},
    {40428, 9, 39},
    {40476, 9, 26},
    {40511, 9, 31},
    {40551, 9, 32},
    {40592, 9, 33},
    {40634, 9, 39},
    {40682, 9, 26},
    {40717, 9, 31},
    {40757, 9, 32},
    {40798, 9, 33},
    {40840, 9, 39},
    {40888, 9, 26},
    {40923, 9, 31},
    {40963, 9, 32},
    {41004, 9, 33},
    {41046, 9, 39},
    {41094, 9, 26},
    {41129, 9, 31},
    {41169, 9, 32},
    {41210, 9, 33},
    {41252, 9, 39},
    {41300, 9, 26},
    {41335, 9, 31},
    {41375, 9, 32},
    {41416, 9, 33},
    {41458, 9, 39},
    {41506, 9, 26},
    {41541, 9, 31},
    {41581, 9, 32},
    {41622, 9, 33},
    {41664, 9, 39},
    {41712, 9, 26},
    {41747, 9, 31},
    {41787, 9, 32},
    {41828, 9, 33},
    {41870, 9, 39},
    {41918, 9, 26},
    {41953, 9, 31},
    {41993, 9, 32},
    {42034, 9, 33},
    {42076, 9, 39},
    {42124, 9, 26},
    {42159, 9, 31},
    {42199, 9, 32},
    {42240, 9, 33},
    {42282, 9, 39},
    {42330, 9, 26},
    {42365, 9, 31},
    {42405, 9, 32},
    {42446, 9, 33},
    {42488, 9, 39},
    {42536, 9, 26},
    {42571, 9, 31},
    {42611, 9, 32},
    {42652, 9, 33},
    {42694, 9, 39},
    {42742, 9, 26},
    {42777, 9, 31},
    {42817, 9, 32},
    {42858, 9, 33},
    {42900, 9, 39},
    {42948, 9, 26},
    {42983, 9, 31},
    {43023, 9, 32},
    {43064, 9, 33},
    {43106, 9, 39},
    {43154, 9, 26},
    {43189, 9, 28},
    {43226, 9, 25},
    {43260, 9, 26},
    {43295, 9, 32},
    {43336, 9, 28},
    {43373, 9, 25},
    {43407, 9, 26},
    {43442, 9, 32},
    {43483, 9, 28},
    {43520, 9, 25},
    {43554, 9, 26},
    {43589, 9, 32},
    {43630, 6, 20},
    {43656, 6, 20},
    {43682, 7, 24},
    {43713, 6, 20},
    {43739, 7, 51},
    {43797, 8, 4},
    {43809, 9, 29},
    {43847, 9, 32},
    {43888, 7, 39},
    {43934, 7, 39},
    {43980, 9, 23},
    {44012, 7, 17},
    {44036, 7, 10},
    {44053, 7, 26},
    {44086, 7, 15},
    {44108, 7, 26},
    {44141, 7, 15},
    {44163, 7, 10},
    {44180, 11, 9},
    {44200, 11, 12},
    {44223, 11, 19},
    {44253, 11, 6},
    {44270, 9, 9},
    {44288, 7, 7},
    {44302, 7, 18},
    {44327, 7, 10},
    {44344, 5, 35},
    {44384, 7, 22},
    {44413, 7, 29},
    {44449, 7, 29},
    {44485, 5, 36},
    {44526, 6, 44},
    {44576, 5, 38},
    {44619, 6, 61},
    {44686, 6, 29},
    {44721, 6, 28},
    {44755, 8, 51},
    {44814, 5, 35},
    {44854, 7, 22},
    {44883, 7, 29},
    {44919, 7, 29},
    {44955, 5, 36},
    {44996, 6, 44},
    {45046, 5, 38},
    {45089, 6, 61},
    {45156, 6, 29},
    {45191, 6, 28},
    {45225, 8, 51},
    {45284, 5, 35},
    {45324, 7, 22},
    {45353, 7, 29},
    {45389, 7, 29},
    {45425, 5, 36},
    {45466, 6, 44},
    {45516, 5, 38},
    {45559, 6, 61},
    {45626, 6, 29},
    {45661, 6, 28},
    {45695, 8, 51},
};

}  // namespace

constinit const TextTable BgpCommunities{kBgpCommunitiesText, kBgpCommunitiesRows};

}  // namespace ostrel::decoder::enums::iana
