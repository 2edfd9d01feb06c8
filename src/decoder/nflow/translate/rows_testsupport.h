#pragma once

// Test support for the translation kinds by family: find a kind's row, bind
// it to a field name the way a layout does, and run fields through
// Translate under a setting, so that a test sees what a record gains.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "decoder/nflow/conf.h"
#include "decoder/nflow/translate/handlers.h"
#include "decoder/nflow/translate/translate.h"

namespace ostrel::decoder::nflow {

// Values print with their type where two types look alike (4 signed and 4
// unsigned are different values), so that a failed comparison says why.
inline void PrintTo(const Value& value, std::ostream* os) {
  visit(
      [os](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, Text>) {
          *os << '"' << v.view() << '"';
        } else if constexpr (std::is_same_v<T, IPAddr>) {
          *os << "ip[";
          for (uint8_t b : v.Span()) *os << ' ' << int{b};
          *os << " ]";
        } else if constexpr (std::is_same_v<T, Strings>) {
          *os << "[";
          for (const Text& s : v) *os << " \"" << s.view() << '"';
          *os << " ]";
        } else if constexpr (std::is_same_v<T, Uints> || std::is_same_v<T, Bytes>) {
          *os << (std::is_same_v<T, Bytes> ? "bytes[" : "[");
          for (auto n : v) *os << ' ' << uint64_t{n};
          *os << " ]";
        } else if constexpr (std::is_same_v<T, uint64_t>) {
          *os << v << " (unsigned)";
        } else if constexpr (std::is_same_v<T, int64_t>) {
          *os << v << " (signed)";
        } else {
          *os << v;
        }
      },
      value);
}

// A record prints one key a line, sorted, so that two records read side by
// side whatever order their keys were written in.
inline void PrintTo(const Record& record, std::ostream* os) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : record) {
    std::ostringstream line;
    line << "  " << key << " = ";
    PrintTo(value, &line);
    lines.push_back(line.str());
  }
  std::sort(lines.begin(), lines.end());
  *os << "{\n";
  for (const std::string& line : lines) *os << line << '\n';
  *os << '}';
}

}  // namespace ostrel::decoder::nflow

namespace ostrel::decoder::nflow::translate::testing {

// --- Rows -----------------------------------------------------------------

// The spans of rows.h.
inline std::span<const std::span<const Handling>> OwnSpans() {
  static const std::span<const Handling> spans[] = {LabelRows(), IdRows(), FlagRows(),
                                                    OptionRows()};
  return spans;
}

// The row of `kind` in `families`, or nullptr.
inline const Handling* FindRow(std::span<const std::span<const Handling>> families,
                               std::string_view kind) {
  for (std::span<const Handling> rows : families) {
    for (const Handling& row : rows) {
      if (row.kind == kind) return &row;
    }
  }
  return nullptr;
}

// The row of `kind`; a test that names a kind without a row fails.
inline const Handling& Row(std::span<const std::span<const Handling>> families,
                           std::string_view kind) {
  static const Handling kMissing{"", StoreUnchanged, {}};
  const Handling* row = FindRow(families, kind);
  if (row == nullptr) {
    ADD_FAILURE() << "no row for the kind \"" << kind << '"';
    return kMissing;
  }
  return *row;
}
inline const Handling& Row(std::span<const Handling> rows, std::string_view kind) {
  return Row(std::span<const std::span<const Handling>>(&rows, 1), kind);
}

// A copy of `row` that reads `table` instead of its own: for the kinds whose
// real table holds no rows yet, or to show a hit and a miss side by side.
// The copy lives to the end, so fields may stay bound to it.
inline const Handling& WithTable(const Handling& row, LabelSource table) {
  static auto* copies = new std::deque<Handling>;
  Handling& copy = copies->emplace_back(row);
  copy.table = table;
  return copy;
}
inline const Handling& WithTable(const Handling& row, const enums::CodeTable& table) {
  return WithTable(row, LabelSource{&table, nullptr});
}
inline const Handling& WithTable(const Handling& row, const enums::Detail& table) {
  return WithTable(row, LabelSource{nullptr, &table});
}

// --- Bindings and fields --------------------------------------------------

// `row` bound to the field name `name`: its keys built once, as a layout
// binds its fields.
inline Binding Bind(const Handling& row, std::string_view name) {
  Binding bound;
  bound.handling = &row;
  bound.name = InternKey(name);
  for (size_t i = 0; i < kMaxKeys; ++i) {
    if (row.suffixes[i].empty()) continue;
    bound.keys[i] = InternKey(std::string(name) + std::string(row.suffixes[i]));
  }
  return bound;
}

// The same binding kept to the end, for a field to point at.
inline const Binding* LastingBind(const Handling& row, std::string_view name) {
  static auto* bindings = new std::deque<Binding>;
  return &bindings->emplace_back(Bind(row, name));
}

inline RawField Raw(Key name, Value value, std::string_view kind, std::string_view enrich = "") {
  return RawField{name, std::move(value), false, {}, kind, enrich, nullptr};
}

// A field bound to `row` whatever its kind text says.
inline RawField RawBy(const Handling& row, Key name, Value value) {
  RawField field = Raw(name, std::move(value), row.kind);
  field.binding = LastingBind(row, name);
  return field;
}

// --- Running --------------------------------------------------------------

// The settings with TranslateKeepIDs = `keep_ids` and DurationPrecision =
// `duration`, the others as shipped.
inline Conf KeepIds(std::string_view keep_ids, std::string_view duration = "ms") {
  Conf conf;
  conf.TranslateKeepIDs = std::string(keep_ids);
  conf.DurationPrecision = std::string(duration);
  conf.Resolve();
  return conf;
}

// What `seed` holds after Translate over `fields` under `conf`. Bound fields
// run their binding's row; the others go through the frame's own lookup.
inline Record Run(std::span<const RawField> fields, const Conf& conf, Record seed = {}) {
  Translate(seed, fields, conf);
  return seed;
}

// What `seed` holds after Translate over `fields` with TranslateKeepIDs =
// `keep`. Fields of a kind of rows.h not bound yet are bound to its row.
inline Record Translated(std::vector<RawField> fields, std::string_view keep = "default",
                         Record seed = {}) {
  for (RawField& field : fields) {
    if (field.binding != nullptr) continue;
    if (const Handling* row = FindRow(OwnSpans(), field.translate))
      field.binding = LastingBind(*row, field.name);
  }
  return Run(fields, KeepIds(keep), std::move(seed));
}

struct Field {
  std::string_view name;
  Value value;
  std::string_view enrich = "";
};

// What `seed` holds after `row` runs over `fields` in order, each bound to
// `row` under its own name, with TranslateKeepIDs = `keep_ids`. `row` may be
// a changed copy of a table's row; it need not outlive the call.
inline Record RunFields(const Handling& row, const std::vector<Field>& fields,
                        std::string_view keep_ids = "default", Record seed = {}) {
  std::vector<Binding> bindings;
  bindings.reserve(fields.size());  // the fields point into it
  std::vector<RawField> raws;
  for (const Field& f : fields) {
    const Binding& bound = bindings.emplace_back(Bind(row, f.name));
    RawField raw = Raw(bound.name, f.value, row.kind, f.enrich);
    raw.binding = &bound;
    raws.push_back(std::move(raw));
  }
  // These rows have always run with no time precision resolved; none reads one.
  Conf conf = KeepIds(keep_ids);
  conf.DurationPrecision = "";
  conf.TimestampPrecision = "";
  conf.Resolve();
  return Run(raws, conf, std::move(seed));
}

// One field.
inline Record RunField(const Handling& row, std::string_view name, Value value,
                       std::string_view keep_ids = "default", Record seed = {}) {
  return RunFields(row, {{name, std::move(value)}}, keep_ids, std::move(seed));
}

// A case of a table of one kind: a value of the kind translated under a
// setting, and the whole record that results.
struct KindCase {
  std::string name;
  std::string_view kind;
  Value value;
  std::string_view keep_ids;
  Record want;
};

// A case of a table: fields translated under a setting, and the whole
// record that results.
struct Case {
  std::string name;
  std::vector<RawField> fields;
  std::string keep;
  Record want;
  Record seed = {};
};

inline void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " [" + c.keep + "]");
    EXPECT_EQ(Translated(c.fields, c.keep, c.seed), c.want);
  }
}

// A field of a kind that reads a built-in table, translated unbound (through
// the frame's own lookup) with TranslateKeepIDs = `keep`, and the whole
// record that results.
struct TableKindCase {
  std::string_view name;
  RawField field;
  Record want;
  std::string_view keep = "none";
};

inline void ExpectTableKinds(std::span<const TableKindCase> cases) {
  for (const TableKindCase& c : cases) {
    EXPECT_EQ(Run(std::vector<RawField>{c.field}, KeepIds(c.keep)), c.want) << c.name;
  }
}

// --- Addresses ------------------------------------------------------------

inline IPAddr V6(std::initializer_list<uint8_t> bytes) {
  std::vector<uint8_t> raw(bytes);
  return IPAddr(raw);
}

// The IPv4-mapped 16-byte form of a.b.c.d.
inline IPAddr Mapped(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return V6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, a, b, c, d});
}

}  // namespace ostrel::decoder::nflow::translate::testing
