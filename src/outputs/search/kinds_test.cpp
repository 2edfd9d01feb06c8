// data/indextemplate/kinds.tsv lists the keys each translation kind writes,
// for the index templates and for the translation rows generated from it
// (scripts/gen_translate_rows.py): the rows that are built must hold them.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "decoder/nflow/translate/rows.h"

namespace ostrel::outputs::search {
namespace {

namespace translate = decoder::nflow::translate;

// Reads both sides into maps from kind to suffixes and compares them in both directions. In these
// sets an empty string stands for a key written under the kind's name alone.
TEST(IndexTemplateKinds, TheDataFollowsTheTranslationRows) {
  std::ifstream in(std::string(OSTREL_DATA_DIR) + "/indextemplate/kinds.tsv");
  ASSERT_TRUE(in.good());
  std::map<std::string, std::set<std::string>> data;
  std::string line;
  bool header = false;
  while (std::getline(in, line)) {
    if (line.starts_with("#")) continue;
    // The first line that is not a comment holds the column titles and is dropped.
    if (!header) {
      header = true;
      continue;
    }
    std::istringstream cells(line);
    std::string kind, suffix;
    std::getline(cells, kind, '\t');
    std::getline(cells, suffix, '\t');
    // Creates the entry even when the suffix is "-", so a kind without suffixes is still known.
    auto& suffixes = data[kind];
    if (suffix != "-") suffixes.insert(suffix);
  }
  std::map<std::string, std::set<std::string>> rows;
  for (const auto span :
       {translate::Handlings(), translate::LabelRows(), translate::IdRows(), translate::FlagRows(),
        translate::OptionRows(), translate::NumericRows(), translate::AddressRows(),
        translate::PortRows(), translate::IcmpRows(), translate::MobileRows(),
        translate::ProtocolRows(), translate::VendorRows(), translate::UnchangedRows()}) {
    for (const translate::Handling& h : span) {
      if (h.kind.empty()) continue;  // the default: the field's own name
      auto& suffixes = rows[std::string(h.kind)];
      if (h.writes_name) suffixes.insert("");
      for (const std::string_view s : h.suffixes) {
        // An empty element is skipped, since only writes_name may add the empty suffix.
        if (!s.empty()) suffixes.insert(std::string(s));
      }
    }
  }
  for (const auto& [kind, suffixes] : rows) {
    // Has to stop the test, because data[kind] on the next line would insert a missing kind.
    ASSERT_TRUE(data.contains(kind)) << kind << " is not in kinds.tsv";
    EXPECT_EQ(data[kind], suffixes) << kind;
  }
  // The other direction: a kind left in the file after its rows are gone fails here.
  for (const auto& [kind, _] : data) EXPECT_TRUE(rows.contains(kind)) << kind << " is no kind";
}

}  // namespace
}  // namespace ostrel::outputs::search
