/*
 * Builds a field table from declarations, fills single fields through a lookup function and checks
 * a filled record against its rules. BuildCore runs when a Table is constructed, and its result is
 * read-only from then on. NewConf then asks for ShapeError, calls Populate for each field in
 * order, passes each extra field rule through RegistrationError and hands the record's values to
 * Validate. That order matters, as Populate and Validate go by index and do not look at the shape
 * error again. Problems come back as text.
 */
#include "envconf/envconf.h"

#include <cstdlib>
#include <string>

#include "envconf/convert.h"
#include "envconf/core.h"
#include "envconf/rules.h"

namespace ostrel::envconf {
namespace {

// A text in double quotes with backslash escapes, as error texts show names:
// printable ASCII and valid UTF-8 stay as they are, control characters and
// invalid bytes are escaped.
std::string Quote(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\a':
        out += "\\a";
        continue;
      case '\b':
        out += "\\b";
        continue;
      case '\f':
        out += "\\f";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\v':
        out += "\\v";
        continue;
      default:
        break;
    }
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    const size_t length = c >= 0x80 ? detail::Utf8SequenceLength(text, i) : 0;
    if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      // C1 control characters are escaped like the ASCII ones.
      const unsigned char low = static_cast<unsigned char>(text[i + 1]);
      out += "\\u00";
      out.push_back(kHex[low >> 4]);
      out.push_back(kHex[low & 0xF]);
      ++i;
      continue;
    }
    if (length >= 2) {
      out.append(text.substr(i, length));
      i += length - 1;
      continue;
    }
    // Reached by DEL, by control characters with no short escape and by bytes that start no valid
    // sequence; one byte is written, as in \x7f, and the scan resumes at the next.
    out += "\\x";
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0xF]);
  }
  out += "\"";
  return out;
}

std::string FieldKey(const detail::Core& core, std::string_view field) {
  return core.type_name + "." + std::string(field);
}

std::string FailureLine(const detail::Core& core, std::string_view field, std::string_view tag) {
  return "Key: '" + FieldKey(core, field) + "' Error:Field validation for '" + std::string(field) +
         "' failed on the '" + std::string(tag) + "' tag";
}

}  // namespace

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::kBool:
      return "bool";
    case Kind::kInt:
      return "int";
    case Kind::kInt8:
      return "int8";
    case Kind::kInt16:
      return "int16";
    case Kind::kInt32:
      return "int32";
    case Kind::kInt64:
      return "int64";
    case Kind::kUint:
      return "uint";
    case Kind::kUint8:
      return "uint8";
    case Kind::kUint16:
      return "uint16";
    case Kind::kUint32:
      return "uint32";
    case Kind::kUint64:
      return "uint64";
    case Kind::kFloat32:
      return "float32";
    case Kind::kFloat64:
      return "float64";
    case Kind::kString:
      return "string";
    case Kind::kSlice:
      return "slice";
  }
  return "invalid";
}

std::optional<std::string> LookupProcessEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

LookupFn MapLookup(std::map<std::string, std::string> env) {
  return [env = std::move(env)](const std::string& name) -> std::optional<std::string> {
    const auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
}

namespace detail {

std::shared_ptr<const Core> BuildCore(std::string_view type_name,
                                      const std::vector<FieldDecl>& decls) {
  auto core = std::make_shared<Core>();
  core->type_name = std::string(type_name);
  auto fault = [&](std::string text) {
    if (core->shape_error.empty()) core->shape_error = std::move(text);
  };

  for (const FieldDecl& decl : decls) {
    FieldInfo info;
    info.name = std::string(decl.name);
    info.has_env = decl.env.present;
    info.env = std::string(decl.env.text);
    info.has_default = decl.def.present;
    info.def = std::string(decl.def.text);
    info.kind = decl.kind;

    const std::string where = "field " + Quote(info.name) + " of " + core->type_name;
    if (info.has_env && info.env.empty()) {
      fault("conf field must include a value for the \"env\" tag - field: " + Quote(info.name));
    }
    if (info.name.empty()) fault("a field of " + core->type_name + " has no name");
    for (const FieldInfo& earlier : core->fields) {
      if (earlier.name == info.name) fault(where + " is declared twice");
    }
    auto rules = SplitRules(decl.rules);
    if (!rules) {
      fault(where + ": " + rules.error());
    } else {
      info.rules = std::move(*rules);
      if (info.kind == Kind::kSlice && !info.rules.empty()) {
        fault(where + ": a list field cannot have rules");
      }
    }
    // Added even after a fault, so that position i here stays the position of the same field in
    // Table's members.
    core->fields.push_back(std::move(info));
  }

  // A second pass, because a rule may name a field declared further down, as in required_if=Enable
  // true placed before Enable; by now all fields are in the list. An unusable parameter is kept on
  // the rule for Validate to report.
  for (size_t i = 0; i < core->fields.size(); ++i) {
    for (Rule& rule : core->fields[i].rules) PrepareBuiltin(rule, i, core->fields);
  }
  return core;
}

std::optional<std::string> ShapeError(const Core& core) {
  if (core.shape_error.empty()) return std::nullopt;
  return core.shape_error;
}

std::expected<std::optional<Filled>, std::string> Populate(const Core& core, size_t index,
                                                           const LookupFn& lookup) {
  const FieldInfo& field = core.fields[index];
  // Success without a value: the field keeps what the fresh record holds. A default declared
  // without a variable is not used either, since this test comes first.
  if (!field.has_env) return std::nullopt;
  std::optional<std::string> text = lookup(field.env);
  if (!text && field.has_default) text = field.def;
  if (!text) return std::nullopt;
  auto value = Convert(field.kind, *text);
  if (!value) {
    return std::unexpected("invalid value -  config field: " + Quote(field.name) + ", env var: " +
                           Quote(field.env) + ", valid value type: " + Quote(KindName(field.kind)));
  }
  // Convert returned a view of the local text, which ends with this call, so the string itself is
  // moved out and the view is dropped.
  if (field.kind == Kind::kString) return Filled{std::monostate{}, std::move(*text)};
  return Filled{*value, {}};
}

std::optional<std::string> RegistrationError(const FieldValidation& validation) {
  if (validation.Tag.empty()) return "a validation tag cannot be empty";
  // A comma separates rules and = starts a parameter in a rule list, so a tag holding either could
  // not be written there.
  if (validation.Tag.find_first_of(",=| \t") != std::string::npos) {
    return "the validation tag " + Quote(validation.Tag) + " contains a reserved character";
  }
  // Calling an empty std::function throws, so it is refused before Validate could call it.
  if (!validation.Fn) return "the validation " + Quote(validation.Tag) + " has no function";
  return std::nullopt;
}

std::optional<std::string> Validate(const Core& core, const std::vector<Value>& values,
                                    const std::vector<const FieldValidation*>& extra,
                                    const std::vector<FieldError>& struct_errors) {
  auto find_extra = [&](const std::string& tag) -> const FieldValidation* {
    // Searched from the back, so the last of several rules with one tag wins. A found rule also
    // replaces a built-in one of that tag, whose parameter error is then ignored.
    for (auto it = extra.rbegin(); it != extra.rend(); ++it) {
      if ((*it)->Tag == tag) return *it;
    }
    return nullptr;
  };

  // Every tag must be known before any rule runs: a rule list that names an
  // unknown tag is a fault of the declaration, not of the environment.
  for (const FieldInfo& field : core.fields) {
    for (const Rule& rule : field.rules) {
      if (find_extra(rule.tag)) continue;
      const std::string where = "field " + Quote(FieldKey(core, field.name)) + ": ";
      if (rule.builtin == Builtin::kNone) {
        return where + "undefined validation tag " + Quote(rule.tag);
      }
      if (!rule.param_error.empty()) return where + rule.param_error;
    }
  }

  std::string error;
  auto add = [&](std::string_view field, std::string_view tag) {
    if (!error.empty()) error += "\n";
    error += FailureLine(core, field, tag);
  };
  for (size_t i = 0; i < core.fields.size(); ++i) {
    const FieldInfo& field = core.fields[i];
    for (const Rule& rule : field.rules) {
      const FieldValidation* custom = find_extra(rule.tag);
      const bool pass = custom
                            ? custom->Fn(FieldLevel{field.name, field.kind, values[i], rule.param})
                            : RunBuiltin(rule, i, values);
      if (!pass) {
        add(field.name, rule.tag);
        // Stops at the field's first failing rule, so its rule list adds one line at most; with
        // required,min=1 a field that fails required is not tested for min.
        break;
      }
    }
  }
  // NewConf has already run the record rule, so its failures are added even when field rules
  // failed, and one field may be listed twice.
  for (const FieldError& failure : struct_errors) add(failure.Field, failure.Tag);
  if (error.empty()) return std::nullopt;
  return error;
}

}  // namespace detail
}  // namespace ostrel::envconf
