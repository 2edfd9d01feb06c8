#pragma once

// The read-only enumeration tables that turn codes into the labels records
// carry. Every table is constant data laid down by the compiler: it is
// complete before any code of the process runs, no lookup changes it, and so
// any number of decoder tasks read it at once without a lock. A lookup never
// allocates; an absent key yields nothing, and the reader decides what to
// write then.
//
// Layout: the texts of a table stand in one character array, row after row,
// and each row holds its key and the offset and length of its texts in that
// array. Rows are sorted by key, strictly ascending. Integers and one long
// literal compile far faster than one string object per row, which matters
// for the tables of a hundred thousand rows.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ostrel::decoder::enums {

// The two texts of a row of a `Detail` table: `Label`, the short name that
// records carry as the code's name, and `Detail`, a longer description. Both
// are always set and may be equal.
struct DetailEntry {
  std::string_view Label;
  std::string_view Detail;
};

// A row of a code-keyed table: the label is `length` bytes at `offset`.
struct CodeLabel {
  uint64_t code;
  uint32_t offset;
  uint32_t length;
};

// A row of a `Detail` table: the label is `label_length` bytes at `offset`,
// the detail text follows it directly.
struct DetailRow {
  uint64_t code;
  uint32_t offset;
  uint16_t label_length;
  uint16_t detail_length;
};

// A row of a text-keyed table: the key is `key_length` bytes at `offset`, the
// label follows it directly.
struct TextLabel {
  uint32_t offset;
  uint16_t key_length;
  uint16_t label_length;
};

namespace internal {

// The number of rows from the first on whose codes follow each other without
// a gap; those are found by index.
template <typename Row>
constexpr size_t RunLength(std::span<const Row> rows) {
  size_t n = 0;
  while (n < rows.size() && rows[n].code == rows.front().code + n) ++n;
  return n;
}

// The row of `code` in rows sorted by code, or nullptr.
template <typename Row>
constexpr const Row* FindCode(std::span<const Row> rows, size_t run, uint64_t code) {
  if (rows.empty()) return nullptr;
  // Codes below the first row wrap around to a large offset and fall through
  // to the search, which finds nothing for them.
  const uint64_t index = code - rows.front().code;
  if (index < run) return &rows[index];
  size_t lo = run;
  size_t hi = rows.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (rows[mid].code < code) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  if (lo < rows.size() && rows[lo].code == code) return &rows[lo];
  return nullptr;
}

}  // namespace internal

// Shape "code to text": an unsigned 64-bit code to a label.
class CodeTable {
 public:
  constexpr CodeTable() = default;
  // `text` is the table's character array (its terminating NUL is not part
  // of any text).
  template <size_t N>
  constexpr CodeTable(const char (&text)[N], std::span<const CodeLabel> rows)
      : text_(text, N - 1), rows_(rows), run_(internal::RunLength(rows)) {}

  // The label stored under `code`, or nothing when the table has no row for it.
  constexpr std::optional<std::string_view> Lookup(uint64_t code) const noexcept {
    const CodeLabel* row = internal::FindCode(rows_, run_, code);
    if (row == nullptr) return std::nullopt;
    return Label(*row);
  }
  constexpr bool Contains(uint64_t code) const noexcept {
    return internal::FindCode(rows_, run_, code) != nullptr;
  }

  // The number of rows.
  constexpr size_t size() const noexcept { return rows_.size(); }
  constexpr bool empty() const noexcept { return rows_.empty(); }
  // The rows in ascending order of code, and the text of one of them.
  constexpr std::span<const CodeLabel> rows() const noexcept { return rows_; }
  constexpr std::string_view Label(const CodeLabel& row) const noexcept {
    return {text_.data() + row.offset, row.length};
  }
  // All texts of the table, one after the other.
  constexpr std::string_view text() const noexcept { return text_; }

 private:
  std::string_view text_;
  std::span<const CodeLabel> rows_;
  size_t run_ = 0;
};

// Shape "code to `DetailEntry`": the reader picks the column it needs.
class Detail {
 public:
  constexpr Detail() = default;
  template <size_t N>
  constexpr Detail(const char (&text)[N], std::span<const DetailRow> rows)
      : text_(text, N - 1), rows_(rows), run_(internal::RunLength(rows)) {}

  // Both texts stored under `code`, or nothing when the table has no row for it.
  constexpr std::optional<DetailEntry> Lookup(uint64_t code) const noexcept {
    const DetailRow* row = internal::FindCode(rows_, run_, code);
    if (row == nullptr) return std::nullopt;
    return Entry(*row);
  }
  constexpr bool Contains(uint64_t code) const noexcept {
    return internal::FindCode(rows_, run_, code) != nullptr;
  }

  constexpr size_t size() const noexcept { return rows_.size(); }
  constexpr bool empty() const noexcept { return rows_.empty(); }
  constexpr std::span<const DetailRow> rows() const noexcept { return rows_; }
  constexpr DetailEntry Entry(const DetailRow& row) const noexcept {
    const char* label = text_.data() + row.offset;
    return {{label, row.label_length}, {label + row.label_length, row.detail_length}};
  }
  constexpr std::string_view text() const noexcept { return text_; }

 private:
  std::string_view text_;
  std::span<const DetailRow> rows_;
  size_t run_ = 0;
};

// Shape "text to text". Keys have one fixed form per table and are compared
// byte for byte: no change of case, no trimming. Rows are sorted by key in
// byte order.
class TextTable {
 public:
  constexpr TextTable() = default;
  template <size_t N>
  constexpr TextTable(const char (&text)[N], std::span<const TextLabel> rows)
      : text_(text, N - 1), rows_(rows) {}

  // The label stored under `key`, or nothing when the table has no row for it.
  constexpr std::optional<std::string_view> Lookup(std::string_view key) const noexcept {
    const TextLabel* row = FindRow(key);
    if (row == nullptr) return std::nullopt;
    return Label(*row);
  }
  constexpr bool Contains(std::string_view key) const noexcept { return FindRow(key) != nullptr; }

  constexpr size_t size() const noexcept { return rows_.size(); }
  constexpr bool empty() const noexcept { return rows_.empty(); }
  constexpr std::span<const TextLabel> rows() const noexcept { return rows_; }
  constexpr std::string_view Key(const TextLabel& row) const noexcept {
    return {text_.data() + row.offset, row.key_length};
  }
  constexpr std::string_view Label(const TextLabel& row) const noexcept {
    return {text_.data() + row.offset + row.key_length, row.label_length};
  }
  constexpr std::string_view text() const noexcept { return text_; }

 private:
  constexpr const TextLabel* FindRow(std::string_view key) const noexcept {
    size_t lo = 0;
    size_t hi = rows_.size();
    while (lo < hi) {
      const size_t mid = lo + (hi - lo) / 2;
      if (Key(rows_[mid]) < key) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    if (lo < rows_.size() && Key(rows_[lo]) == key) return &rows_[lo];
    return nullptr;
  }

  std::string_view text_;
  std::span<const TextLabel> rows_;
};

// One outer row of a nested table: an outer code and its inner table.
struct NestedRow {
  uint64_t code;
  CodeTable inner;
};

// Shape "code to (code to text)": an outer code (an ICMP type, say) selects
// an inner table (the codes of that type). An outer code without an inner
// table behaves as an empty inner table.
class NestedTable {
 public:
  constexpr NestedTable() = default;
  constexpr explicit NestedTable(std::span<const NestedRow> rows)
      : rows_(rows), run_(internal::RunLength(rows)) {}

  // The inner table of `outer`; an empty table when there is none.
  constexpr CodeTable Inner(uint64_t outer) const noexcept {
    const NestedRow* row = internal::FindCode(rows_, run_, outer);
    return row == nullptr ? CodeTable{} : row->inner;
  }
  constexpr bool Contains(uint64_t outer) const noexcept {
    return internal::FindCode(rows_, run_, outer) != nullptr;
  }

  // The label of `inner` under `outer`, or nothing when either is absent.
  constexpr std::optional<std::string_view> Lookup(uint64_t outer, uint64_t inner) const noexcept {
    const NestedRow* row = internal::FindCode(rows_, run_, outer);
    if (row == nullptr) return std::nullopt;
    return row->inner.Lookup(inner);
  }

  // The number of outer codes.
  constexpr size_t size() const noexcept { return rows_.size(); }
  // The number of inner rows under all outer codes together.
  constexpr size_t inner_size() const noexcept {
    size_t n = 0;
    for (const NestedRow& row : rows_) n += row.inner.size();
    return n;
  }
  constexpr bool empty() const noexcept { return rows_.empty(); }
  constexpr std::span<const NestedRow> rows() const noexcept { return rows_; }

 private:
  std::span<const NestedRow> rows_;
  size_t run_ = 0;
};

}  // namespace ostrel::decoder::enums
