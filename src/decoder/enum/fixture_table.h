#pragma once

// Test support: a small table a test lays out from its rows, standing in for
// a table that is not filled yet or holding rows a real table could not show.
// The texts go one after the other into the fixture's own character array, so
// that no offset is counted by hand. Rows are given in the table's order
// (ascending codes, keys in ascending byte order), as a generated table holds
// them. A fixture points into itself: it is neither copied nor moved.
//
//   constinit const enums::fixture::Codes kTruth{{{1, "true"}, {2, "false"}}};

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "decoder/enum/enum.h"

namespace ostrel::decoder::enums::fixture {

// Room for the texts of one fixture; texts that outgrow it do not compile.
inline constexpr size_t kTextCapacity = 256;

struct CodeRow {
  uint64_t code;
  std::string_view label;
};

struct DetailRow {
  uint64_t code;
  std::string_view label;
  std::string_view detail;
};

struct TextRow {
  std::string_view key;
  std::string_view label;
};

namespace internal {

// The texts laid out so far; each piece follows the one before it.
class Text {
 public:
  // Where `piece` starts once appended.
  constexpr uint32_t Append(std::string_view piece) {
    if (piece.size() >= kTextCapacity - used_) throw "fixture texts outgrow their array";
    const auto at = static_cast<uint32_t>(used_);
    for (char c : piece) chars_[used_++] = c;
    return at;
  }
  constexpr const char (&chars() const)[kTextCapacity] { return chars_; }

 private:
  char chars_[kTextCapacity] = {};
  size_t used_ = 0;
};

// What every fixture shares: its text, its rows and the table over both.
template <typename Row, typename Table, size_t N>
class Base {
 public:
  Base(const Base&) = delete;
  Base& operator=(const Base&) = delete;

  // A fixture stands wherever its table is asked for.
  constexpr operator const Table&() const { return table_; }
  constexpr const Table& table() const { return table_; }

 protected:
  constexpr Base() = default;
  constexpr void Seal() { table_ = Table(text_.chars(), rows_); }

  Text text_;
  Row rows_[N] = {};
  Table table_;
};

}  // namespace internal

template <size_t N>
class Codes : public internal::Base<CodeLabel, CodeTable, N> {
 public:
  constexpr explicit Codes(const CodeRow (&rows)[N]) {
    for (size_t i = 0; i < N; ++i) {
      this->rows_[i] = {rows[i].code, this->text_.Append(rows[i].label),
                        static_cast<uint32_t>(rows[i].label.size())};
    }
    this->Seal();
  }
};
template <size_t N>
Codes(const CodeRow (&)[N]) -> Codes<N>;

template <size_t N>
class Details : public internal::Base<enums::DetailRow, Detail, N> {
 public:
  constexpr explicit Details(const DetailRow (&rows)[N]) {
    for (size_t i = 0; i < N; ++i) {
      const uint32_t at = this->text_.Append(rows[i].label);
      this->text_.Append(rows[i].detail);
      this->rows_[i] = {rows[i].code, at, static_cast<uint16_t>(rows[i].label.size()),
                        static_cast<uint16_t>(rows[i].detail.size())};
    }
    this->Seal();
  }
};
template <size_t N>
Details(const DetailRow (&)[N]) -> Details<N>;

template <size_t N>
class Texts : public internal::Base<TextLabel, TextTable, N> {
 public:
  constexpr explicit Texts(const TextRow (&rows)[N]) {
    for (size_t i = 0; i < N; ++i) {
      const uint32_t at = this->text_.Append(rows[i].key);
      this->text_.Append(rows[i].label);
      this->rows_[i] = {at, static_cast<uint16_t>(rows[i].key.size()),
                        static_cast<uint16_t>(rows[i].label.size())};
    }
    this->Seal();
  }
};
template <size_t N>
Texts(const TextRow (&)[N]) -> Texts<N>;

}  // namespace ostrel::decoder::enums::fixture
