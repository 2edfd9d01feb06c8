#pragma once

// Test support for the rows of rows_more.h: find a row by kind, bind it to a
// field name as the frame does, and run its handling over a record.

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "decoder/nflow/decode/handling.h"
#include "decoder/nflow/decode/rows_more.h"

namespace ostrel::decoder::nflow {

// Records print as their keys and values, so that a failing case shows what
// was written.
inline void PrintTo(const Value& value, std::ostream* os) {
  std::visit(
      [os](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          *os << '"' << v << '"';
        } else if constexpr (std::is_same_v<T, IPAddr>) {
          *os << "ip[";
          for (uint8_t b : v.Span()) *os << ' ' << int{b};
          *os << " ]";
        } else if constexpr (std::is_same_v<T, Strings>) {
          *os << "[";
          for (const std::string& s : v) *os << " \"" << s << '"';
          *os << " ]";
        } else if constexpr (std::is_same_v<T, Uints> || std::is_same_v<T, Bytes>) {
          *os << (std::is_same_v<T, Bytes> ? "bytes[" : "[");
          for (auto n : v) *os << ' ' << uint64_t{n};
          *os << " ]";
        } else if constexpr (std::is_same_v<T, int64_t>) {
          *os << v << " (signed)";
        } else {
          *os << v;
        }
      },
      value);
}

inline void PrintTo(const Record& record, std::ostream* os) {
  *os << "{";
  for (const auto& [key, value] : record) {
    *os << ' ' << key << '=';
    PrintTo(value, os);
  }
  *os << " }";
}

}  // namespace ostrel::decoder::nflow

namespace ostrel::decoder::nflow::decode::rowtest {

// The row of `kind` in `rows`; a test that asks for a missing kind fails.
inline const Handling& Row(std::span<const Handling> rows, std::string_view kind) {
  for (const Handling& row : rows) {
    if (row.kind == kind) return row;
  }
  ADD_FAILURE() << "no row for kind " << kind;
  static const Handling kNone{"", StoreUnchanged, {}};
  return kNone;
}

// `row` reading `table` instead of its own: for tables whose rows are not
// filled yet, or to show a hit and a miss side by side.
inline Handling WithTable(const Handling& row, LabelSource table) {
  Handling copy = row;
  copy.table = table;
  return copy;
}
inline Handling WithTable(const Handling& row, const enums::CodeTable& table) {
  return WithTable(row, LabelSource{&table, nullptr});
}
inline Handling WithTable(const Handling& row, const enums::Detail& table) {
  return WithTable(row, LabelSource{nullptr, &table});
}

// The row bound to `name`: the record keys built as the frame builds them.
inline Binding BindTo(const Handling& row, std::string_view name) {
  Binding bound;
  bound.handling = &row;
  bound.name = InternKey(name);
  for (size_t i = 0; i < kMaxKeys; ++i) {
    if (row.suffixes[i].empty()) continue;
    bound.keys[i] = InternKey(std::string(name) + std::string(row.suffixes[i]));
  }
  return bound;
}

// The settings as Translate resolves them from NV_RUZU_DECODER_TRANSLATE_KEEP_IDS.
inline TranslateSettings Keep(std::string_view keep_ids) {
  TranslateSettings settings;
  settings.keep_all = keep_ids == "all";
  settings.keep_not_none = keep_ids != "none";
  return settings;
}

struct Field {
  std::string_view name;
  Value value;
  std::string_view enrich = "";
};

// Runs `row` over `fields` in order, starting from `seed`.
inline Record RunFields(const Handling& row, std::vector<Field> fields,
                        std::string_view keep_ids = "default", Record seed = {}) {
  const TranslateSettings settings = Keep(keep_ids);
  for (const Field& f : fields) {
    const Binding bound = BindTo(row, f.name);
    const RawField raw{bound.name, f.value, false, row.kind, f.enrich, nullptr};
    row.handle(seed, raw, bound, settings);
  }
  return seed;
}

// One field.
inline Record RunField(const Handling& row, std::string_view name, Value value,
                       std::string_view keep_ids = "default", Record seed = {}) {
  return RunFields(row, {{name, std::move(value)}}, keep_ids, std::move(seed));
}

inline IPAddr V6(std::initializer_list<uint8_t> bytes) {
  std::vector<uint8_t> raw(bytes);
  return IPAddr(raw);
}

// The IPv4-mapped 16-byte form of a.b.c.d.
inline IPAddr Mapped(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return V6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, a, b, c, d});
}

}  // namespace ostrel::decoder::nflow::decode::rowtest
