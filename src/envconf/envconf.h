#pragma once

// The one loader of every settings record: fills a plain struct from NV_RUZU_*
// environment variables (or the declared defaults), converts each text to the
// field's type and checks the filled record against the rules declared on its
// fields.
//
// A record declares its fields once, in record order, one line per field.
// The collector's own records keep theirs as data (data/settings/), from
// which scripts/gen_settings.py writes tables of this form:
//
//   struct Conf {
//     bool Enable = false;
//     std::string Format;
//     int64_t Interval = 0;
//     std::vector<int64_t> Ports;  // no variable: filled by the caller afterwards
//   };
//
//   std::expected<Conf, std::string> NewConf() {
//     namespace envconf = ostrel::envconf;
//     // Built (and its rule lists parsed) once, on first use.
//     static const auto kFields = envconf::Fields<Conf>(
//         "Conf",
//         envconf::F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_X_ENABLE", "false", ""),
//         envconf::F(&Conf::Format, "Format", "NV_RUZU_OUTPUT_X_FORMAT", "json_pretty",
//                    "required_if=Enable true,oneof=json_pretty json ''"),
//         envconf::F(&Conf::Interval, "Interval", "NV_RUZU_OUTPUT_X_INTERVAL", envconf::kNone,
//                    "min=0", envconf::kPlainInt),
//         envconf::F(&Conf::Ports, "Ports", envconf::kNone, envconf::kNone, ""));
//     return envconf::NewConf(kFields, {/* e.g. validations::NotEmpty */});
//   }
//
// F(member, field name, variable, default, rule list [, kPlainInt]):
//   - variable kNone: the loader never fills the field (its rules still run);
//   - default kNone: no default (with the variable unset the field keeps the
//     value of a fresh record, C{}), unlike "" which is the empty text as default;
//   - the type kind follows from the member's type: bool, int8_t..int64_t,
//     uint8_t..uint64_t, float, double, std::string; a std::vector<...> member
//     is a list ("slice"), which the loader cannot convert;
//   - kPlainInt (int64_t / uint64_t members only): the field is a plain
//     platform-word integer, named "int" / "uint" in conversion errors instead
//     of "int64" / "uint64".
//
// Rules: required, required_if=Field value [Field value...], required_with=Field
// [Field...], min=N, max=N (texts: length in characters), oneof=w1 w2 '' and ip,
// plus the tags of the FieldValidation values given to NewConf. Errors of a
// declaration (an empty variable name, an unknown tag, a bad parameter) are
// returned as the load's error, never thrown.
//
// For tests, the last argument of NewConf replaces the process environment:
//   envconf::NewConf(kFields, {}, envconf::MapLookup({{"NV_RUZU_OUTPUT_X_ENABLE", "true"}}));

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ostrel::envconf {

// The type kind of a field; its name appears in conversion errors.
enum class Kind {
  kBool,
  kInt,
  kInt8,
  kInt16,
  kInt32,
  kInt64,
  kUint,
  kUint8,
  kUint16,
  kUint32,
  kUint64,
  kFloat32,
  kFloat64,
  kString,
  kSlice,
};

// "bool", "int", "int8", ..., "float64", "string", "slice".
std::string_view KindName(Kind kind);

// A field's value as rules see it: signed integers widened to int64_t,
// unsigned to uint64_t, floats to double, texts as a view of the record's
// text; lists (which rules cannot inspect) as monostate.
using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string_view>;

// The field an extra rule is checking.
struct FieldLevel {
  std::string_view name;  // the field's name, "UDPPort"
  Kind kind;
  Value value;
  std::string_view param;  // the text after "=" in the rule list; empty when none

  // The field's text for a text field; nullopt for any other kind.
  std::optional<std::string_view> Text() const {
    if (const auto* text = std::get_if<std::string_view>(&value)) return *text;
    return std::nullopt;
  }
};

// An extra rule for single fields, used in rule lists under `Tag`.
struct FieldValidation {
  std::string Tag;
  std::function<bool(const FieldLevel&)> Fn;  // true when the field passes
};

// One failure reported by a record-level rule; it is written like a field's.
struct FieldError {
  std::string Field;
  std::string Tag;
};

// An extra rule over a whole record of type C; its failures are listed after
// those of the fields. A later StructValidation replaces an earlier one.
template <typename C>
struct StructValidation {
  std::function<std::vector<FieldError>(const C&)> Fn;
};

template <typename C>
using Validation = std::variant<FieldValidation, StructValidation<C>>;

// The environment: the value of a variable, or nullopt when it is not set.
// A variable set to the empty text yields "" (which beats the default).
using LookupFn = std::function<std::optional<std::string>(const std::string& name)>;

// Reads the process environment (getenv).
std::optional<std::string> LookupProcessEnv(const std::string& name);
// An environment made of exactly these variables (for tests).
LookupFn MapLookup(std::map<std::string, std::string> env);

// "Absent" for a field's variable or default.
struct None {};
inline constexpr None kNone{};

// Marks a 64-bit field as a plain "int" / "uint" (see above).
struct PlainInt {};
inline constexpr PlainInt kPlainInt{};

// A declared text that may be absent.
struct OptText {
  OptText(const char* text) : present(text != nullptr), text(text ? text : "") {}
  OptText(std::string_view text) : present(true), text(text) {}
  OptText(None) {}
  bool present = false;
  std::string_view text;
};

namespace detail {

template <typename C>
using Member = std::variant<std::monostate, bool C::*, int8_t C::*, int16_t C::*, int32_t C::*,
                            int64_t C::*, uint8_t C::*, uint16_t C::*, uint32_t C::*, uint64_t C::*,
                            float C::*, double C::*, std::string C::*>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return Kind::kBool;
  else if constexpr (std::is_same_v<T, int8_t>)
    return Kind::kInt8;
  else if constexpr (std::is_same_v<T, int16_t>)
    return Kind::kInt16;
  else if constexpr (std::is_same_v<T, int32_t>)
    return Kind::kInt32;
  else if constexpr (std::is_same_v<T, int64_t>)
    return Kind::kInt64;
  else if constexpr (std::is_same_v<T, uint8_t>)
    return Kind::kUint8;
  else if constexpr (std::is_same_v<T, uint16_t>)
    return Kind::kUint16;
  else if constexpr (std::is_same_v<T, uint32_t>)
    return Kind::kUint32;
  else if constexpr (std::is_same_v<T, uint64_t>)
    return Kind::kUint64;
  else if constexpr (std::is_same_v<T, float>)
    return Kind::kFloat32;
  else if constexpr (std::is_same_v<T, double>)
    return Kind::kFloat64;
  else if constexpr (std::is_same_v<T, std::string>)
    return Kind::kString;
  else if constexpr (IsVector<T>::value)
    return Kind::kSlice;
  else
    static_assert(IsVector<T>::value,
                  "settings fields are bool, sized integers, float, "
                  "double, std::string or std::vector");
}

// The type-independent part of a declaration.
struct FieldDecl {
  std::string_view name;
  OptText env;
  OptText def;
  std::string_view rules;
  Kind kind;
};

// A parsed declaration; built once per table.
struct Core;
std::shared_ptr<const Core> BuildCore(std::string_view type_name,
                                      const std::vector<FieldDecl>& fields);

// The parts of NewConf that don't depend on the record's type.
std::optional<std::string> ShapeError(const Core& core);
// A converted field: texts in `text`, every other kind in `value`.
struct Filled {
  Value value;
  std::string text;
};
// Looks up and converts field `index`; nullopt when the field keeps its value.
std::expected<std::optional<Filled>, std::string> Populate(const Core& core, size_t index,
                                                           const LookupFn& lookup);
// Checks all fields (values in field order); the error lists every failing field.
std::optional<std::string> Validate(const Core& core, const std::vector<Value>& values,
                                    const std::vector<const FieldValidation*>& extra,
                                    const std::vector<FieldError>& struct_errors);
std::optional<std::string> RegistrationError(const FieldValidation& validation);

}  // namespace detail

// One field of a record of type C; made by F.
template <typename C>
struct Field {
  detail::FieldDecl decl;
  detail::Member<C> member;
};

template <typename C, typename T>
Field<C> F(T C::*member, std::string_view name, OptText env, OptText def, std::string_view rules) {
  constexpr Kind kind = detail::KindOf<T>();
  detail::Member<C> stored;
  if constexpr (kind != Kind::kSlice) stored = member;
  return Field<C>{{name, env, def, rules, kind}, stored};
}

template <typename C, typename T>
Field<C> F(T C::*member, std::string_view name, OptText env, OptText def, std::string_view rules,
           PlainInt) {
  static_assert(std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>,
                "kPlainInt marks int64_t or uint64_t fields");
  Field<C> field = F(member, name, env, def, rules);
  field.decl.kind = std::is_same_v<T, int64_t> ? Kind::kInt : Kind::kUint;
  return field;
}

// The field table of a record type: its name ("Conf", as written in rule
// errors) and its fields in record order. Parses the rule lists on
// construction; the table is meant to be built once (a function-local static).
template <typename C>
class Table {
 public:
  Table(std::string_view type_name, std::vector<Field<C>> fields) {
    std::vector<detail::FieldDecl> decls;
    for (const Field<C>& field : fields) {
      decls.push_back(field.decl);
      members_.push_back(field.member);
    }
    core_ = detail::BuildCore(type_name, decls);
  }

  const detail::Core& core() const { return *core_; }
  const std::vector<detail::Member<C>>& members() const { return members_; }

 private:
  std::shared_ptr<const detail::Core> core_;
  std::vector<detail::Member<C>> members_;
};

// A table built from rows written one after the other.
template <typename C, typename... Fs>
Table<C> Fields(std::string_view type_name, Fs&&... fields) {
  static_assert((std::is_same_v<std::decay_t<Fs>, Field<C>> && ...),
                "every field of the table belongs to the same record");
  return Table<C>(type_name, {std::forward<Fs>(fields)...});
}

// Fills a record of type C from the environment and validates it. Steps, each
// ending the load on error: the declaration's shape; every field, in order,
// from its variable (set, even to "") or its default, converted to its type;
// registering the extra rules; all rules of all fields (every failing field is
// listed, one line each).
template <typename C>
std::expected<C, std::string> NewConf(const Table<C>& table,
                                      const std::vector<Validation<C>>& validations = {},
                                      const LookupFn& lookup = LookupProcessEnv) {
  const detail::Core& core = table.core();
  if (auto error = detail::ShapeError(core)) return std::unexpected(std::move(*error));

  C conf{};
  const auto& members = table.members();
  for (size_t i = 0; i < members.size(); ++i) {
    auto filled = detail::Populate(core, i, lookup);
    if (!filled) return std::unexpected(std::move(filled.error()));
    if (!*filled) continue;
    std::visit(
        [&](auto member) {
          using M = decltype(member);
          if constexpr (!std::is_same_v<M, std::monostate>) {
            auto& target = conf.*member;
            using T = std::remove_reference_t<decltype(target)>;
            const Value& v = (*filled)->value;
            if constexpr (std::is_same_v<T, std::string>) {
              target = std::move((*filled)->text);
            } else if constexpr (std::is_same_v<T, bool>) {
              target = std::get<bool>(v);
            } else if constexpr (std::is_floating_point_v<T>) {
              target = static_cast<T>(std::get<double>(v));
            } else if constexpr (std::is_signed_v<T>) {
              target = static_cast<T>(std::get<int64_t>(v));
            } else {
              target = static_cast<T>(std::get<uint64_t>(v));
            }
          }
        },
        members[i]);
  }

  std::vector<const FieldValidation*> extra;
  const StructValidation<C>* struct_rule = nullptr;
  for (const Validation<C>& validation : validations) {
    if (const auto* field_rule = std::get_if<FieldValidation>(&validation)) {
      if (auto error = detail::RegistrationError(*field_rule)) {
        return std::unexpected(std::move(*error));
      }
      extra.push_back(field_rule);
    } else {
      struct_rule = &std::get<StructValidation<C>>(validation);
    }
  }

  std::vector<Value> values;
  values.reserve(members.size());
  for (const auto& member : members) {
    values.push_back(std::visit(
        [&](auto m) -> Value {
          if constexpr (std::is_same_v<decltype(m), std::monostate>) {
            return std::monostate{};
          } else {
            const auto& field = conf.*m;
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, std::string>)
              return std::string_view(field);
            else if constexpr (std::is_same_v<T, bool>)
              return field;
            else if constexpr (std::is_floating_point_v<T>)
              return static_cast<double>(field);
            else if constexpr (std::is_signed_v<T>)
              return static_cast<int64_t>(field);
            else
              return static_cast<uint64_t>(field);
          }
        },
        member));
  }
  std::vector<FieldError> struct_errors;
  if (struct_rule && struct_rule->Fn) struct_errors = struct_rule->Fn(conf);
  if (auto error = detail::Validate(core, values, extra, struct_errors)) {
    return std::unexpected(std::move(*error));
  }
  return conf;
}

// NewConf for the records kept behind a shared pointer, as every output
// keeps its settings.
template <typename C>
std::expected<std::shared_ptr<C>, std::string> NewSharedConf(
    const Table<C>& table, const std::vector<Validation<C>>& validations = {},
    const LookupFn& lookup = LookupProcessEnv) {
  auto conf = NewConf(table, validations, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<C>(std::move(*conf));
}

}  // namespace ostrel::envconf
