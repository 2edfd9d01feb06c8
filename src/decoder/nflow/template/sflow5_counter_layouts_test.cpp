/*
 * Checks the sFlow counter layouts from two sides. The first test walks the table
 * kSflow5CounterLayouts and applies rules that hold for each entry, such as widths that add up to
 * the declared size. The second compares each layout with a row of literals and then matches those
 * rows against the table by address. Neither is enough alone: the match only counts hits, and it
 * is the first test that rules out an entry listed twice.
 */
#include "decoder/nflow/template/sflow5_counter_layouts.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace ostrel::decoder::nflow::templates {
namespace {

// The bytes a layout's fixed-width fields cover; a length-prefixed text
// adds nothing, its length is only known on the wire.
int64_t FixedWidths(const Template& layout) {
  int64_t sum = 0;
  for (const Field& f : layout.Fields) {
    // kPaddedLength marks a text in the Length member and is no byte count, so adding it would
    // spoil the sum. A layout made only of texts comes to 0, as SRuzu5CounterPortName does with
    // its single field.
    if (f.Length != kPaddedLength) sum += f.Length;
  }
  return sum;
}

// A width that disagrees with the declared size shifts every field after
// it, and the size decides whether a sample holds the record at all.
TEST(Sflow5CounterLayouts, WidthsAddUpToTheDeclaredSize) {
  // Stops the test at once when the count is off, before the entries are looked at.
  ASSERT_EQ(kSflow5CounterLayoutCount, 50u);
  std::set<const Template*> seen;
  for (const NamedLayout& named : kSflow5CounterLayouts) {
    // insert() reports false for a pointer already in the set. Entries are told apart by address,
    // so two layouts with equal contents still count as two.
    EXPECT_TRUE(seen.insert(named.layout).second) << named.name << " listed twice";
    EXPECT_EQ(FixedWidths(*named.layout), named.layout->Size) << named.name;
    EXPECT_EQ(named.layout->Option, 0u) << named.name;
    for (const Field& f : named.layout->Fields) {
      EXPECT_FALSE(f.Rev) << named.name << " " << f.Name;
      if (f.Transform == "skip") {
        EXPECT_EQ(f.Name, "") << named.name;
        EXPECT_EQ(f.Translate, "skip") << named.name;
      } else {
        // A field that is read needs a name, as only skipped bytes may go without one.
        EXPECT_NE(f.Name, "") << named.name;
      }
      // Only texts carry a length prefix.
      if (f.Length == kPaddedLength) {
        EXPECT_EQ(f.Transform, "string") << named.name << " " << f.Name;
      }
    }
  }
}

// The size, field count and enterprise of every layout: 20 for the
// interface and device records, 30 for the host, virtual-machine,
// application and environment records.
TEST(Sflow5CounterLayouts, EveryLayoutHasItsSizeFieldsAndEnterprise) {
  struct Case {
    const Template* layout;
    std::string_view name;
    int64_t size;
    size_t fields;
    uint32_t pen;
  };
  // A new layout needs a row here as well as an entry in the table. The size counts fixed-width
  // bytes only while the field count includes texts, which is why SRuzu5CounterJmxRuntime has 3
  // fields and size 0. All rows but the last four expect enterprise 14706.
  const Case cases[] = {
      {&SRuzu5CounterIf, "SRuzu5CounterIf", 88, 19, 14706},
      {&SRuzu5CounterDot3, "SRuzu5CounterDot3", 52, 13, 14706},
      {&SRuzu5CounterDot5, "SRuzu5CounterDot5", 72, 18, 14706},
      {&SRuzu5CounterDot12, "SRuzu5CounterDot12", 80, 14, 14706},
      {&SRuzu5CounterVlan, "SRuzu5CounterVlan", 28, 6, 14706},
      {&SRuzu5Counter80211, "SRuzu5Counter80211", 80, 20, 14706},
      {&SRuzu5CounterLag, "SRuzu5CounterLag", 56, 17, 14706},
      {&SRuzu5CounterSlowPath, "SRuzu5CounterSlowPath", 24, 6, 14706},
      {&SRuzu5CounterIb, "SRuzu5CounterIb", 80, 16, 14706},
      {&SRuzu5CounterSfp, "SRuzu5CounterSfp", 16, 4, 14706},
      {&SRuzu5CounterSfpLane, "SRuzu5CounterSfpLane", 40, 10, 14706},
      {&SRuzu5CounterProcessor, "SRuzu5CounterProcessor", 28, 5, 14706},
      {&SRuzu5CounterRadioUtil, "SRuzu5CounterRadioUtil", 12, 3, 14706},
      {&SRuzu5CounterQueue, "SRuzu5CounterQueue", 52, 13, 14706},
      {&SRuzu5CounterOfPort, "SRuzu5CounterOfPort", 12, 2, 14706},
      {&SRuzu5CounterPortName, "SRuzu5CounterPortName", 0, 1, 14706},
      {&SRuzu5CounterHostDescr, "SRuzu5CounterHostDescr", 24, 5, 14706},
      {&SRuzu5CounterHostAdaptIndex, "SRuzu5CounterHostAdaptIndex", 4, 1, 14706},
      {&SRuzu5CounterHostAdaptMac, "SRuzu5CounterHostAdaptMac", 8, 2, 14706},
      {&SRuzu5CounterHostParent, "SRuzu5CounterHostParent", 8, 2, 14706},
      {&SRuzu5CounterHostCPU, "SRuzu5CounterHostCPU", 68, 17, 14706},
      {&SRuzu5CounterHostMemory, "SRuzu5CounterHostMemory", 72, 11, 14706},
      {&SRuzu5CounterHostDiskIO, "SRuzu5CounterHostDiskIO", 52, 9, 14706},
      {&SRuzu5CounterHostNetIO, "SRuzu5CounterHostNetIO", 40, 8, 14706},
      {&SRuzu5CounterIPGroup, "SRuzu5CounterIPGroup", 76, 19, 14706},
      {&SRuzu5CounterIcmpGroup, "SRuzu5CounterIcmpGroup", 100, 25, 14706},
      {&SRuzu5CounterTCPGroup, "SRuzu5CounterTCPGroup", 60, 15, 14706},
      {&SRuzu5CounterUDPGroup, "SRuzu5CounterUDPGroup", 28, 7, 14706},
      {&SRuzu5CounterVirtNode, "SRuzu5CounterVirtNode", 28, 5, 14706},
      {&SRuzu5CounterVirtCPU, "SRuzu5CounterVirtCPU", 12, 3, 14706},
      {&SRuzu5CounterVirtMem, "SRuzu5CounterVirtMem", 16, 2, 14706},
      {&SRuzu5CounterVirtDiskIo, "SRuzu5CounterVirtDiskIo", 52, 8, 14706},
      {&SRuzu5CounterVirtNetIo, "SRuzu5CounterVirtNetIo", 40, 8, 14706},
      {&SRuzu5CounterJmxRuntime, "SRuzu5CounterJmxRuntime", 0, 3, 14706},
      {&SRuzu5CounterJmxStats, "SRuzu5CounterJmxStats", 108, 19, 14706},
      {&SRuzu5CounterMemcached, "SRuzu5CounterMemcached", 148, 33, 14706},
      {&SRuzu5CounterHTTP, "SRuzu5CounterHTTP", 60, 15, 14706},
      {&SRuzu5CounterAppOps, "SRuzu5CounterAppOps", 44, 12, 14706},
      {&SRuzu5CounterAppResources, "SRuzu5CounterAppResources", 40, 8, 14706},
      {&SRuzu5CounterMemcache, "SRuzu5CounterMemcache", 140, 31, 14706},
      {&SRuzu5CounterAppWorkers, "SRuzu5CounterAppWorkers", 20, 5, 14706},
      {&SRuzu5CounterOvsDp, "SRuzu5CounterOvsDp", 24, 6, 14706},
      {&SRuzu5CounterEnergy, "SRuzu5CounterEnergy", 24, 6, 14706},
      {&SRuzu5CounterTemperature, "SRuzu5CounterTemperature", 12, 3, 14706},
      {&SRuzu5CounterHumidity, "SRuzu5CounterHumidity", 4, 1, 14706},
      {&SRuzu5CounterFans, "SRuzu5CounterFans", 12, 3, 14706},
      {&SRuzu5CounterBstDeviceBuffers, "SRuzu5CounterBstDeviceBuffers", 8, 2, 4413},
      {&SRuzu5CounterBstPortBuffers, "SRuzu5CounterBstPortBuffers", 16, 4, 4413},
      {&SRuzu5CounterBcomAsicHw, "SRuzu5CounterBcomAsicHw", 144, 36, 4413},
      {&SRuzu5CounterNvidiaGpu, "SRuzu5CounterNvidiaGpu", 48, 10, 5703},
  };
  // The array length comes from the rows themselves, so adding or removing one stops the build
  // until this number is changed too.
  static_assert(std::size(cases) == 50);
  for (const Case& c : cases) {
    EXPECT_EQ(c.layout->Size, c.size) << c.name;
    EXPECT_EQ(c.layout->Fields.size(), c.fields) << c.name;
    // The enterprise number is stored in each field and not once per layout, so a single field
    // built with another number fails here. Skipped fields are held to it as well.
    for (const Field& f : c.layout->Fields) EXPECT_EQ(f.PEN, c.pen) << c.name << " " << f.Name;
  }
  // Counts the pairs of table entry and row that point at the same layout. A layout left out of
  // the table, or entered without a row, adds nothing.
  size_t listed = 0;
  for (const NamedLayout& named : kSflow5CounterLayouts) {
    for (const Case& c : cases) {
      if (c.layout == named.layout) {
        // Ties the name in the table to the layout it points at, so two entries with their names
        // exchanged are caught.
        EXPECT_EQ(named.name, c.name);
        ++listed;
      }
    }
  }
  // Should the table hold one layout twice and lack another, the count would still reach 50; the
  // duplicate check in the first test covers that case.
  EXPECT_EQ(listed, std::size(cases));
}

}  // namespace
}  // namespace ostrel::decoder::nflow::templates
