// Every compiled element table holds exactly the rows of its data file, and
// the lookups find each of them with the file's texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "decoder/enum/data_file.h"
#include "decoder/nflow/ie/ie.h"
#include "decoder/nflow/ie/ie_tables.h"

namespace ostrel::decoder::nflow::ie {
namespace {

namespace datafile = enums::datafile;
namespace fs = std::filesystem;

const std::string kDataDir = OSTREL_DATA_DIR;

struct Case {
  std::string_view data;  // below data/
  std::span<const ieRow> rows;
  const IETable* table;  // the element table the rows are part of
};

// Both IPFIX files name IpfixIEs, whose Find searches both parts; the rows kept beside it tell
// which part an entry has to come from.
const Case kCases[] = {
    {"ie/ipfix_iana.tsv", {data::kIpfixIanaRows, data::kIpfixIanaCount}, &IpfixIEs},
    {"ie/ipfix_enterprise.tsv",
     {data::kIpfixEnterpriseRows, data::kIpfixEnterpriseCount},
     &IpfixIEs},
    {"ie/netflow.tsv", {data::kNetflowRows, data::kNetflowCount}, &NetflowIEs},
};

// Puts all six members into one text, so that a single comparison covers the entry and a failure
// shows it whole. The brackets make an empty text visible as [].
std::string Describe(const ieEntry& e) {
  return std::to_string(e.PEN) + " " + (e.Rev ? "1" : "0") + " [" + std::string(e.Transform) +
         "] [" + std::string(e.Name) + "] [" + std::string(e.Translate) + "] [" +
         std::string(e.Enrich) + "]";
}

TEST(IEDataTest, EveryTableHoldsExactlyTheRowsOfItsDataFile) {
  for (const Case& c : kCases) {
    std::string error;
    const std::optional<datafile::DataFile> file =
        datafile::Read(kDataDir + "/" + std::string(c.data), error);
    ASSERT_TRUE(file) << error;
    // Equal counts, with each row of the file found below, leave no room for an extra compiled row
    // as long as the file names no key twice.
    ASSERT_EQ(c.rows.size(), file->rows.size()) << c.data;
    for (const auto& cells : file->rows) {
      // data() is used as a C string here, which needs its terminating null: the paths in kCases
      // are literals, so they have one.
      const std::string key = c.data.data() + (":" + cells[0] + "/" + cells[1]);
      const std::optional<uint64_t> enterprise = datafile::Code(cells[0]);
      const std::optional<uint64_t> id = datafile::Code(cells[1]);
      // Both codes are dereferenced next, so a cell that does not parse has to end the test here.
      ASSERT_TRUE(enterprise && id) << key;
      const ieEntry* found =
          c.table->Find(static_cast<uint32_t>(*enterprise), static_cast<uint16_t>(*id));
      ASSERT_NE(found, nullptr) << key;
      // The entry is one of this array's rows, with the file's texts.
      EXPECT_TRUE(found >= &c.rows.front().entry && found <= &c.rows.back().entry) << key;
      // Cells 0 and 1 are the key; cells 2 to 7 are PEN, Rev, Transform, Name, Translate and
      // Enrich, in the order Describe writes them.
      EXPECT_EQ(Describe(*found), cells[2] + " " + cells[3] + " [" + cells[4] + "] [" + cells[5] +
                                      "] [" + cells[6] + "] [" + cells[7] + "]")
          << key;
    }
  }
}

// Compares the sets both ways: a .tsv file without an entry in kCases fails, and so does an entry
// whose file is gone.
TEST(IEDataTest, EveryDataFileIsACompiledTable) {
  std::set<std::string> compiled;
  for (const Case& c : kCases) compiled.emplace(c.data);
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kDataDir + "/ie")) {
    // Paths are taken relative to the data directory and with forward slashes, to match the
    // spelling in kCases, such as ie/netflow.tsv.
    if (entry.path().extension() == ".tsv")
      files.insert(fs::relative(entry.path(), kDataDir).generic_string());
  }
  EXPECT_EQ(files, compiled);
}

}  // namespace
}  // namespace ostrel::decoder::nflow::ie
