#pragma once

// Test support for the table packages: the expected size of each table and a
// check of the invariants every generated table must keep for its lookups to
// be right.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::tablecheck {

// What a lookup of an absent key gives, short enough for a row of cases.
inline constexpr std::nullopt_t kNone = std::nullopt;

using AnyTable =
    std::variant<const CodeTable*, const Detail*, const TextTable*, const NestedTable*>;

// One table with the number of rows it is to hold (for a nested table the
// outer codes and the inner rows). A complete table holds exactly that many;
// a table still waiting for the rest of its rows holds at most that many.
struct IndexEntry {
  std::string_view name;
  AnyTable table;
  size_t want = 0;
  size_t want_inner = 0;
  bool complete = true;
};

template <typename T>
IndexEntry Full(std::string_view name, const T& table, size_t want, size_t want_inner = 0) {
  return {name, &table, want, want_inner, true};
}

template <typename T>
IndexEntry Pending(std::string_view name, const T& table, size_t want, size_t want_inner = 0) {
  return {name, &table, want, want_inner, false};
}

// The number of rows (outer codes of a nested table).
inline size_t Rows(const AnyTable& table) {
  return std::visit([](const auto* t) { return t->size(); }, table);
}

// The number of inner rows of a nested table, 0 for the other shapes.
inline size_t InnerRows(const AnyTable& table) {
  if (const auto* nested = std::get_if<const NestedTable*>(&table)) return (*nested)->inner_size();
  return 0;
}

namespace internal {

// Describes the first fault of a run of rows, or returns "".
template <typename Table, typename Row, typename KeyOf, typename Check>
std::string CheckSorted(const Table& table, std::span<const Row> rows, KeyOf key_of, Check check,
                        std::string_view where) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string at = std::string(where) + "row " + std::to_string(i);
    if (i > 0 && !(key_of(rows[i - 1]) < key_of(rows[i]))) {
      return at + ": rows not strictly ascending";
    }
    std::string fault = check(table, rows[i]);
    if (!fault.empty()) return at + ": " + fault;
  }
  return {};
}

// Whether `length` bytes at `offset` lie inside the table's text.
inline bool Inside(std::string_view text, uint64_t offset, uint64_t length) {
  return offset <= text.size() && length <= text.size() - offset;
}

inline std::string CheckCodeTable(const CodeTable& table, std::string_view where) {
  return CheckSorted(
      table, table.rows(), [](const CodeLabel& row) { return row.code; },
      [](const CodeTable& t, const CodeLabel& row) -> std::string {
        if (!Inside(t.text(), row.offset, row.length)) return "text outside the table";
        if (row.length == 0) return "empty label";
        const std::optional<std::string_view> found = t.Lookup(row.code);
        if (!found || found->data() != t.text().data() + row.offset) return "lookup misses the row";
        return {};
      },
      where);
}

}  // namespace internal

// Describes the first fault of the table's rows: keys not strictly ascending
// (the lookups rely on the order), a text outside the table's character
// array, an empty text, or a row its own lookup does not find. Empty when the
// table is sound.
inline std::string CheckRows(const AnyTable& table) {
  if (const auto* t = std::get_if<const CodeTable*>(&table)) {
    return internal::CheckCodeTable(**t, "");
  }
  if (const auto* t = std::get_if<const Detail*>(&table)) {
    return internal::CheckSorted(
        **t, (*t)->rows(), [](const DetailRow& row) { return row.code; },
        [](const Detail& d, const DetailRow& row) -> std::string {
          if (!internal::Inside(d.text(), row.offset,
                                uint64_t{row.label_length} + row.detail_length)) {
            return "text outside the table";
          }
          if (row.label_length == 0 || row.detail_length == 0) return "empty text";
          const std::optional<DetailEntry> found = d.Lookup(row.code);
          if (!found || found->Label.data() != d.text().data() + row.offset) {
            return "lookup misses the row";
          }
          return {};
        },
        "");
  }
  if (const auto* t = std::get_if<const TextTable*>(&table)) {
    const TextTable& text = **t;
    // Keys outside the text must not be compared; check the bounds first.
    for (size_t i = 0; i < text.rows().size(); ++i) {
      const TextLabel& row = text.rows()[i];
      if (!internal::Inside(text.text(), row.offset, uint64_t{row.key_length} + row.label_length)) {
        return "row " + std::to_string(i) + ": text outside the table";
      }
    }
    return internal::CheckSorted(
        text, text.rows(), [&text](const TextLabel& row) { return text.Key(row); },
        [](const TextTable& tt, const TextLabel& row) -> std::string {
          if (row.key_length == 0 || row.label_length == 0) return "empty text";
          const std::optional<std::string_view> found = tt.Lookup(tt.Key(row));
          if (!found || found->data() != tt.Label(row).data()) return "lookup misses the row";
          return {};
        },
        "");
  }
  const NestedTable& nested = *std::get<const NestedTable*>(table);
  return internal::CheckSorted(
      nested, nested.rows(), [](const NestedRow& row) { return row.code; },
      [](const NestedTable& n, const NestedRow& row) -> std::string {
        if (row.inner.empty()) return "empty inner table";
        if (!n.Contains(row.code)) return "lookup misses the row";
        return internal::CheckCodeTable(row.inner, "inner ");
      },
      "");
}

// Every fault of a package's index, one line each, or "": a table whose
// row count (and inner row count) is not the one listed, or whose rows break
// an invariant of CheckRows.
inline std::string IndexFaults(std::span<const IndexEntry> index) {
  std::string faults;
  for (const IndexEntry& e : index) {
    const size_t rows = Rows(e.table);
    const size_t inner = InnerRows(e.table);
    const bool counted =
        e.complete ? rows == e.want && inner == e.want_inner : rows > 0 && rows <= e.want;
    if (!counted) {
      faults += std::string(e.name) + ": " + std::to_string(rows) + " rows, " +
                std::to_string(inner) + " inner rows\n";
    }
    const std::string fault = CheckRows(e.table);
    if (!fault.empty()) faults += std::string(e.name) + ": " + fault + "\n";
  }
  return faults;
}

// One lookup of a code table and what it is to give (nothing for an absent
// code).
struct CodeCase {
  std::string_view name;
  const CodeTable& table;
  uint64_t code;
  std::optional<std::string_view> want;
};

// One lookup of a detail table: the label it is to give (nothing for an
// absent code) and, when stated, the detail; a detail not stated must still
// be there.
struct DetailCase {
  std::string_view name;
  const Detail& table;
  uint64_t code;
  std::optional<std::string_view> label;
  std::optional<std::string_view> detail = std::nullopt;
};

// One lookup of a text table by its key.
struct TextCase {
  std::string_view name;
  const TextTable& table;
  std::string_view key;
  std::optional<std::string_view> want;
};

// One lookup of a nested table by its outer and inner code.
struct NestedCase {
  std::string_view name;
  const NestedTable& table;
  uint64_t outer;
  uint64_t inner;
  std::optional<std::string_view> want;
};

namespace internal {

inline std::string Shown(const std::optional<std::string_view>& text) {
  return text ? "\"" + std::string(*text) + "\"" : "nothing";
}

// For each kind of case: the key it looks up, as a failure names it, and ""
// when the lookup gives what the case wants, else what it gave.
inline std::string Key(const CodeCase& c) {
  return std::to_string(c.code);
}
inline std::string Key(const DetailCase& c) {
  return std::to_string(c.code);
}
inline std::string Key(const TextCase& c) {
  return "\"" + std::string(c.key) + "\"";
}
inline std::string Key(const NestedCase& c) {
  return std::to_string(c.outer) + "/" + std::to_string(c.inner);
}

inline std::string Mismatch(std::optional<std::string_view> got,
                            std::optional<std::string_view> want) {
  return got == want ? "" : Shown(got);
}
inline std::string Mismatch(const CodeCase& c) {
  return Mismatch(c.table.Lookup(c.code), c.want);
}
inline std::string Mismatch(const TextCase& c) {
  return Mismatch(c.table.Lookup(c.key), c.want);
}
inline std::string Mismatch(const NestedCase& c) {
  return Mismatch(c.table.Lookup(c.outer, c.inner), c.want);
}
inline std::string Mismatch(const DetailCase& c) {
  const std::optional<DetailEntry> got = c.table.Lookup(c.code);
  if (!got) return Mismatch(std::nullopt, c.label);
  const bool detail_ok = c.detail ? got->Detail == *c.detail : !got->Detail.empty();
  if (got->Label == c.label && detail_ok) return "";
  return Shown(got->Label) + " / " + Shown(got->Detail);
}

}  // namespace internal

// Every case whose lookup gives something else, one line each (its name, its
// key and what the lookup gave), or "".
template <typename Case>
std::string FailedCases(std::span<const Case> cases) {
  std::string failed;
  for (const Case& c : cases) {
    const std::string mismatch = internal::Mismatch(c);
    if (!mismatch.empty())
      failed += std::string(c.name) + " " + internal::Key(c) + ": " + mismatch + "\n";
  }
  return failed;
}
template <typename Case, size_t N>
std::string FailedCases(const Case (&cases)[N]) {
  return FailedCases(std::span<const Case>(cases));
}

}  // namespace ostrel::decoder::enums::tablecheck
