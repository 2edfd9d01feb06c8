// Every compiled table holds exactly the rows of its data file: the same
// number, and under each key the texts the file gives, byte for byte. With the
// package tests' row counts this ties those counts to the data, and it catches
// a generator that writes a wrong offset, length or escape.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "decoder/enum/all_tables.h"
#include "decoder/enum/data_file.h"

namespace ostrel::decoder::enums {
namespace {

namespace fs = std::filesystem;

// The data file names in the table list are relative to this directory.
const std::string kDataDir = OSTREL_DATA_DIR;

// The quotes keep an empty label, shown as "", apart from an absent one, shown as nothing.
std::string Show(std::optional<std::string_view> text) {
  return text ? "\"" + std::string(*text) + "\"" : "nothing";
}

// The first row of `file` that `table` does not hold as written, or "".
std::string FirstMismatch(const CodeTable& table, const datafile::DataFile& file) {
  // Needs a file with the code in column 0 and the label in column 1; reading only ensures that
  // rows are as wide as the header.
  for (const auto& row : file.rows) {
    const std::optional<uint64_t> code = datafile::Code(row[0]);
    if (!code) return "bad code " + row[0];
    const std::optional<std::string_view> got = table.Lookup(*code);
    // Comparing optionals makes an absent code a mismatch even where the file gives an empty
    // label.
    if (got != std::optional<std::string_view>(row[1])) {
      return "code " + row[0] + " gives " + Show(got) + ", the file \"" + row[1] + "\"";
    }
  }
  // The loop goes from file to table only, so a surplus table row shows just here: 11 rows against
  // 10 in the file gives "11 rows".
  return table.size() == file.rows.size() ? "" : std::to_string(table.size()) + " rows";
}

std::string FirstMismatch(const Detail& table, const datafile::DataFile& file) {
  for (const auto& row : file.rows) {
    const std::optional<uint64_t> code = datafile::Code(row[0]);
    if (!code) return "bad code " + row[0];
    const std::optional<DetailEntry> got = table.Lookup(*code);
    // The test for an absent row must come first, because the two that follow read through the
    // optional.
    if (!got || got->Label != row[1] || got->Detail != row[2]) {
      return "code " + row[0] + " gives " +
             (got ? Show(got->Label) + " / " + Show(got->Detail) : "nothing");
    }
  }
  return table.size() == file.rows.size() ? "" : std::to_string(table.size()) + " rows";
}

std::string FirstMismatch(const TextTable& table, const datafile::DataFile& file) {
  for (const auto& row : file.rows) {
    // The key cell is used as it stands, with no parsing as a code, since text keys are compared
    // byte for byte.
    const std::optional<std::string_view> got = table.Lookup(row[0]);
    if (got != std::optional<std::string_view>(row[1])) {
      return "key \"" + row[0] + "\" gives " + Show(got) + ", the file \"" + row[1] + "\"";
    }
  }
  return table.size() == file.rows.size() ? "" : std::to_string(table.size()) + " rows";
}

std::string FirstMismatch(const NestedTable& table, const datafile::DataFile& file) {
  // A file row names an outer and an inner code, while the table's size counts outer codes only.
  // The set gathers the distinct ones: rows 3/0, 3/1 and 8/0 must give size 2 and inner size 3.
  std::set<uint64_t> outers;
  for (const auto& row : file.rows) {
    const std::optional<uint64_t> outer = datafile::Code(row[0]);
    const std::optional<uint64_t> inner = datafile::Code(row[1]);
    if (!outer || !inner) return "bad code " + row[0] + " " + row[1];
    outers.insert(*outer);
    const std::optional<std::string_view> got = table.Lookup(*outer, *inner);
    if (got != std::optional<std::string_view>(row[2])) {
      return "codes " + row[0] + " " + row[1] + " give " + Show(got) + ", the file \"" + row[2] +
             "\"";
    }
  }
  // This also finds an outer code whose inner table is empty, which adds nothing to the inner row
  // count below.
  if (table.size() != outers.size()) return std::to_string(table.size()) + " outer codes";
  if (table.inner_size() != file.rows.size()) return std::to_string(table.inner_size()) + " rows";
  return "";
}

TEST(EnumDataTest, EveryTableHoldsExactlyTheRowsOfItsDataFile) {
  // Without this sum the test would pass on an empty table list, as the loop would then check
  // nothing.
  size_t rows = 0;
  for (const all::Entry& entry : all::kTables) {
    std::string error;
    const std::optional<datafile::DataFile> file =
        datafile::Read(kDataDir + "/" + std::string(entry.data), error);
    // An unreadable file fails the test, but the remaining tables are still checked.
    if (!file) {
      ADD_FAILURE() << error;
      continue;
    }
    // Each entry holds a pointer to one of several table types, and the pointee's type picks the
    // overload above. A new table shape needs its own overload, or this does not compile.
    const std::string mismatch =
        std::visit([&](const auto* table) { return FirstMismatch(*table, *file); }, entry.table);
    EXPECT_EQ(mismatch, "") << entry.data << " (" << file->rows.size() << " rows in the file)";
    rows += file->rows.size();
  }
  // The data is all there: the two largest tables alone hold over 100,000 rows.
  EXPECT_GT(rows, 100000u);
}

// Covers the opposite direction: the test above starts from the compiled tables and would never
// notice a data file that none of them uses.
TEST(EnumDataTest, EveryDataFileIsACompiledTable) {
  std::set<std::string> compiled;
  for (const all::Entry& entry : all::kTables) compiled.emplace(entry.data);
  std::set<std::string> files;
  for (const fs::directory_entry& source : fs::directory_iterator(kDataDir + "/enum")) {
    // Exactly one directory level is read below "enum", and each entry there must itself be a
    // directory, because iterating over a plain file throws.
    for (const fs::directory_entry& table : fs::directory_iterator(source.path())) {
      if (table.path().extension() != ".tsv" || table.path().filename() == "index.tsv") continue;
      // Names are made relative, with forward slashes, to match the form used in the table list.
      // Being sets, both sides compare regardless of the order in which the directory is read.
      files.insert(fs::relative(table.path(), kDataDir).generic_string());
    }
  }
  EXPECT_EQ(files, compiled);
}

}  // namespace
}  // namespace ostrel::decoder::enums
