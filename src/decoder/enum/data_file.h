#pragma once

// Test support: reads a table's data file (data/enum/<source>/<Table>.tsv,
// data/ie/<table>.tsv) the way the generators read it, so that a test can
// hold a compiled table against the rows it was made from. Kept apart from
// the generators on purpose: a fault in their escaping or their offsets shows
// as a difference here.
//
// The form: comment lines starting with "#", one header line, then one row
// per line with tab-separated cells; in a cell "\t", "\n", "\r", "\\" and
// "\xNN" stand for the bytes a cell cannot hold.

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::decoder::enums::datafile {

struct DataFile {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;  // cells unescaped
};

namespace internal {

inline std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    cells.emplace_back(line.substr(start, tab == std::string_view::npos ? line.npos : tab - start));
    if (tab == std::string_view::npos) return cells;
    start = tab + 1;
  }
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes `cell` stands for, or nothing for an unknown escape.
inline std::optional<std::string> Unescape(std::string_view cell) {
  std::string out;
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    if (i + 1 == cell.size()) return std::nullopt;
    const char n = cell[++i];
    if (n == 't') {
      out += '\t';
    } else if (n == 'n') {
      out += '\n';
    } else if (n == 'r') {
      out += '\r';
    } else if (n == '\\') {
      out += '\\';
    } else if (n == 'x' && i + 2 < cell.size() && HexDigit(cell[i + 1]) >= 0 &&
               HexDigit(cell[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(cell[i + 1]) * 16 + HexDigit(cell[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace internal

// The file at `path`, or nothing with `error` set.
inline std::optional<DataFile> Read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  DataFile file;
  bool header = false;
  size_t number = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      error = path + ": the last line has no line end";
      return std::nullopt;
    }
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++number;
    if (!header) {
      if (line.starts_with('#')) continue;
      file.columns = internal::Split(line);
      header = true;
      continue;
    }
    std::vector<std::string> cells = internal::Split(line);
    if (cells.size() != file.columns.size()) {
      error = path + ":" + std::to_string(number) + ": " + std::to_string(cells.size()) +
              " cells, the header names " + std::to_string(file.columns.size());
      return std::nullopt;
    }
    for (std::string& cell : cells) {
      std::optional<std::string> bytes = internal::Unescape(cell);
      if (!bytes) {
        error = path + ":" + std::to_string(number) + ": unknown escape";
        return std::nullopt;
      }
      cell = std::move(*bytes);
    }
    file.rows.push_back(std::move(cells));
  }
  if (!header) {
    error = path + ": no header line";
    return std::nullopt;
  }
  return file;
}

// A code cell: decimal, or hexadecimal after "0x".
inline std::optional<uint64_t> Code(std::string_view cell) {
  const bool hex = cell.starts_with("0x");
  if (hex) cell.remove_prefix(2);
  if (cell.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : cell) {
    const int digit = hex ? internal::HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    const uint64_t base = hex ? 16 : 10;
    if (value > (UINT64_MAX - static_cast<uint64_t>(digit)) / base) return std::nullopt;
    value = value * base + static_cast<uint64_t>(digit);
  }
  return value;
}

}  // namespace ostrel::decoder::enums::datafile
