#pragma once

// Test support for the rows of rows.h: finds a kind's row, binds fields to
// it the way a layout does, and runs Translate over them, so that a test
// sees what a record gains from a list of fields under a setting.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "decoder/nflow/decode/handling.h"
#include "decoder/nflow/decode/rows.h"
#include "decoder/nflow/decode/translate.h"

namespace ostrel::decoder::nflow::decode::testing {

inline std::vector<std::span<const Handling>> OwnSpans() {
  return {LabelRows(), IdRows(), FlagRows(), OptionRows()};
}

// The row of `kind` in the spans of rows.h, or nullptr.
inline const Handling* FindOwnRow(std::string_view kind) {
  for (std::span<const Handling> rows : OwnSpans()) {
    for (const Handling& row : rows) {
      if (row.kind == kind) return &row;
    }
  }
  return nullptr;
}

// The row of `kind`; a test that names a kind without a row fails.
inline const Handling& OwnRow(std::string_view kind) {
  static const Handling kMissing{"", StoreUnchanged, {}};
  const Handling* row = FindOwnRow(kind);
  if (row == nullptr) {
    ADD_FAILURE() << "no row for the kind \"" << kind << '"';
    return kMissing;
  }
  return *row;
}

// `row` bound to the field name `name`: its keys built once, as a layout
// binds its fields. One binding per (row, name), living to the end.
inline const Binding* BindTo(const Handling& row, std::string_view name) {
  static auto* memo = new std::map<std::pair<const Handling*, std::string>, Binding>;
  auto [it, inserted] = memo->try_emplace({&row, std::string(name)});
  Binding& bound = it->second;
  if (inserted) {
    bound.handling = &row;
    bound.name = InternKey(name);
    for (size_t i = 0; i < kMaxKeys; ++i) {
      if (!row.suffixes[i].empty())
        bound.keys[i] = InternKey(std::string(name) + std::string(row.suffixes[i]));
    }
  }
  return &bound;
}

// A copy of `row` that reads `table` instead of its own: for the kinds whose
// real table holds no rows yet. Lives to the end.
inline const Handling& WithTable(const Handling& row, LabelSource table) {
  auto* copy = new Handling(row);
  copy->table = table;
  return *copy;
}
inline const Handling& WithTable(const Handling& row, const enums::CodeTable& table) {
  return WithTable(row, LabelSource{&table, nullptr});
}
inline const Handling& WithTable(const Handling& row, const enums::Detail& table) {
  return WithTable(row, LabelSource{nullptr, &table});
}

inline RawField Raw(Key name, Value value, std::string_view kind) {
  return RawField{name, std::move(value), false, kind, "", nullptr};
}

// A field bound to `row` whatever its kind text says.
inline RawField RawBy(const Handling& row, Key name, Value value) {
  RawField field = Raw(name, std::move(value), row.kind);
  field.binding = BindTo(row, name);
  return field;
}

// What `seed` holds after Translate over `fields` with TranslateKeepIDs =
// `keep`. Fields of a kind of rows.h not bound yet are bound to its row;
// the others go through the frame's own lookup.
inline Record Translated(std::vector<RawField> fields, std::string_view keep = "default",
                         Record seed = {}) {
  for (RawField& field : fields) {
    if (field.binding != nullptr) continue;
    if (const Handling* row = FindOwnRow(field.translate)) field.binding = BindTo(*row, field.name);
  }
  Conf conf;
  conf.TranslateKeepIDs = std::string(keep);
  static const cached::Components kComponents{};
  Translate(seed, fields, conf, kComponents);
  return seed;
}

// A case of a table: fields translated under a setting, and the whole
// record that results.
struct Case {
  std::string name;
  std::vector<RawField> fields;
  std::string keep;
  Record want;
  Record seed = {};
};

// One line per key, sorted, for the messages of failed comparisons.
inline std::string Describe(const Record& record) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : record) {
    std::ostringstream line;
    line << "  " << key << " = ";
    std::visit(
        [&line](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            line << '"' << v << '"';
          } else if constexpr (std::is_same_v<T, Strings>) {
            line << '[';
            for (size_t i = 0; i < v.size(); ++i) line << (i ? ", \"" : "\"") << v[i] << '"';
            line << ']';
          } else if constexpr (std::is_same_v<T, Uints> || std::is_same_v<T, Bytes>) {
            line << '[';
            for (size_t i = 0; i < v.size(); ++i) line << (i ? ", " : "") << uint64_t{v[i]};
            line << ']';
          } else if constexpr (std::is_same_v<T, IPAddr>) {
            line << "ip(" << v.len << " bytes)";
          } else if constexpr (std::is_same_v<T, uint64_t>) {
            line << v << " (unsigned)";
          } else if constexpr (std::is_same_v<T, int64_t>) {
            line << v << " (signed)";
          } else {
            line << v;
          }
        },
        value);
    lines.push_back(line.str());
  }
  std::sort(lines.begin(), lines.end());
  std::string out = "{\n";
  for (const std::string& line : lines) out += line + "\n";
  return out + "}";
}

inline void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " [" + c.keep + "]");
    const Record got = Translated(c.fields, c.keep, c.seed);
    EXPECT_EQ(got, c.want) << "got " << Describe(got) << "\nwant " << Describe(c.want);
  }
}

}  // namespace ostrel::decoder::nflow::decode::testing
