/*
 * Turns a textual rule list into Rule records and checks field values against them. SplitRules
 * cuts the list into tags and raw parameters, PrepareBuiltin converts each parameter once into
 * typed operands, and RunBuiltin then only compares. PrepareBuiltin has to run first, because
 * RunBuiltin relies on the bound, words and conditions it stored. RunBuiltin does not read
 * param_error, so it expects rules that were prepared without one.
 */
#include "envconf/rules.h"

#include <algorithm>
#include <string>

#include "envconf/convert.h"
#include "net/addr.h"

namespace ostrel::envconf::detail {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The words are views into `text`, which must outlive them. Runs of blanks give no empty words: "a
// b " yields "a" and "b".
std::vector<std::string_view> SplitBlanks(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    // After trailing blanks `start` equals the size and nothing was consumed, so no empty word is
    // added.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The words of a oneof list: blank-separated, where a word may be quoted in
// single quotes (so '' is the empty text and 'a b' one word with a blank).
std::vector<std::string> OneOfWords(std::string_view text) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i >= text.size()) break;
    size_t end;
    // A quote opens a quoted word only when a closing one follows. Without one the word ends at
    // the next blank, so 'ab c gives "ab" and "c".
    if (text[i] == '\'' && text.find('\'', i + 1) != std::string_view::npos) {
      // The word ends right behind its closing quote, with or without a blank after it: 'a'b gives
      // the two words "a" and "b".
      end = text.find('\'', i + 1) + 1;
    } else {
      end = i;
      while (end < text.size() && !IsBlank(text[end])) ++end;
    }
    std::string word;
    for (char c : text.substr(i, end - i)) {
      // Quotes are dropped wherever they stand, so an unquoted it's becomes "its".
      if (c != '\'') word.push_back(c);
    }
    // Pushed even when empty, which is how '' becomes the empty text.
    words.push_back(std::move(word));
    i = end;
  }
  return words;
}

bool IsSigned(Kind kind) {
  return kind == Kind::kInt || kind == Kind::kInt8 || kind == Kind::kInt16 ||
         kind == Kind::kInt32 || kind == Kind::kInt64;
}
bool IsUnsigned(Kind kind) {
  return kind == Kind::kUint || kind == Kind::kUint8 || kind == Kind::kUint16 ||
         kind == Kind::kUint32 || kind == Kind::kUint64;
}
bool IsFloat(Kind kind) {
  return kind == Kind::kFloat32 || kind == Kind::kFloat64;
}

// A value of a field of `kind` written in a rule parameter.
std::optional<Operand> ParseOperand(Kind kind, std::string_view text) {
  std::optional<Operand> out;
  if (kind == Kind::kBool) {
    if (auto v = ParseBool(text)) out.emplace(std::in_place_type<bool>, *v);
  } else if (IsSigned(kind)) {
    // Numbers are parsed at 64 bits whatever the field's width, because Equals and CompareToBound
    // look for exactly int64_t, uint64_t or double in the operand.
    if (auto v = ParseInt(text, 64)) out.emplace(std::in_place_type<int64_t>, *v);
  } else if (IsUnsigned(kind)) {
    if (auto v = ParseUint(text, 64)) out.emplace(std::in_place_type<uint64_t>, *v);
  } else if (IsFloat(kind)) {
    if (auto v = ParseFloat(text, 64)) out.emplace(std::in_place_type<double>, *v);
  } else if (kind == Kind::kString) {
    out.emplace(std::in_place_type<std::string>, text);
  }
  // Still empty for a text that does not parse and for kinds without a branch above, such as
  // kSlice; PrepareBuiltin reports both as a parameter error.
  return out;
}

// The first field of that name wins. The index found here also selects the field's value in
// RunBuiltin, since values come in field order.
std::optional<size_t> FindField(const std::vector<FieldInfo>& fields, std::string_view name) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].name == name) return i;
  }
  return std::nullopt;
}

bool IsZero(const Value& value) {
  return std::visit(
      [](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // A monostate holds no value and counts as zero, so `required` fails on it just as on an
        // empty text, false or 0.
        if constexpr (std::is_same_v<T, std::monostate>)
          return true;
        else if constexpr (std::is_same_v<T, std::string_view>)
          return v.empty();
        else if constexpr (std::is_same_v<T, bool>)
          return !v;
        else
          return v == 0;
      },
      value);
}

// Both sides must hold matching alternatives; nothing is converted, so a signed 5 does not equal
// an unsigned 5. A value without an alternative tested here equals no operand.
bool Equals(const Value& value, const Operand& operand) {
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    const auto* want = std::get_if<std::string>(&operand);
    return want && *text == *want;
  }
  if (const auto* b = std::get_if<bool>(&value)) {
    const auto* want = std::get_if<bool>(&operand);
    return want && *b == *want;
  }
  if (const auto* i = std::get_if<int64_t>(&value)) {
    const auto* want = std::get_if<int64_t>(&operand);
    return want && *i == *want;
  }
  if (const auto* u = std::get_if<uint64_t>(&value)) {
    const auto* want = std::get_if<uint64_t>(&operand);
    return want && *u == *want;
  }
  if (const auto* d = std::get_if<double>(&value)) {
    const auto* want = std::get_if<double>(&operand);
    return want && *d == *want;
  }
  return false;
}

// -1, 0 or 1 as the value (a text by its length) is below, at or above the bound.
int CompareToBound(const Value& value, const Operand& bound) {
  auto cmp = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    // The length is made signed to match the int64_t bound that PrepareBuiltin stores for texts. A
    // bound of -1 thus lies below every length instead of turning into a huge unsigned number.
    return cmp(static_cast<int64_t>(CountCharacters(*text)), std::get<int64_t>(bound));
  }
  // std::get throws when the bound holds another alternative, so the bound must have been prepared
  // for a field of this same kind.
  if (const auto* i = std::get_if<int64_t>(&value)) return cmp(*i, std::get<int64_t>(bound));
  if (const auto* u = std::get_if<uint64_t>(&value)) return cmp(*u, std::get<uint64_t>(bound));
  return cmp(std::get<double>(value), std::get<double>(bound));
}

std::string BadParam(const Rule& rule, std::string_view why) {
  return "invalid parameter \"" + rule.param + "\" of the '" + rule.tag +
         "' rule: " + std::string(why);
}

}  // namespace

std::expected<std::vector<Rule>, std::string> SplitRules(std::string_view text) {
  std::vector<Rule> rules;
  if (text.empty()) return rules;
  size_t start = 0;
  while (true) {
    // Commas are cut before the parameter is looked at and there is no escape, so a parameter
    // cannot contain one.
    const size_t comma = text.find(',', start);
    const std::string_view piece = text.substr(
        start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Only the first '=' separates: "oneof=a=b" has the tag "oneof" and the parameter "a=b".
    const size_t eq = piece.find('=');
    Rule rule;
    rule.tag = std::string(piece.substr(0, eq));
    if (eq != std::string_view::npos) rule.param = std::string(piece.substr(eq + 1));
    // Catches doubled commas, a piece such as "=5", and a trailing comma: for "ip," the second
    // round starts at 3, the size of the text, and finds an empty piece.
    if (rule.tag.empty()) {
      return std::unexpected("empty rule in the rule list \"" + std::string(text) + "\"");
    }
    rules.push_back(std::move(rule));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return rules;
}

// A tag that matches no branch leaves the rule as it was. An error can leave conditions or words
// partly filled.
void PrepareBuiltin(Rule& rule, size_t index, const std::vector<FieldInfo>& fields) {
  const Kind kind = fields[index].kind;
  const std::string& tag = rule.tag;
  if (tag == "required") {
    rule.builtin = Builtin::kRequired;
  } else if (tag == "required_if" || tag == "required_with") {
    const bool with_values = tag == "required_if";
    rule.builtin = with_values ? Builtin::kRequiredIf : Builtin::kRequiredWith;
    const auto words = SplitBlanks(rule.param);
    // An odd count would leave a field without its value; this check is also what keeps words[i +
    // 1] in range below.
    if (words.empty() || (with_values && words.size() % 2 != 0)) {
      rule.param_error = BadParam(
          rule, with_values ? "expected pairs of a field and a value" : "expected field names");
      return;
    }
    for (size_t i = 0; i < words.size(); i += with_values ? 2 : 1) {
      const auto other = FindField(fields, words[i]);
      if (!other || fields[*other].kind == Kind::kSlice) {
        rule.param_error = BadParam(rule, "no field \"" + std::string(words[i]) + "\" to test");
        return;
      }
      // A mere filler for required_with, whose check reads only the field index of a condition.
      Operand want = false;
      if (with_values) {
        auto parsed = ParseOperand(fields[*other].kind, words[i + 1]);
        if (!parsed) {
          rule.param_error =
              BadParam(rule, "\"" + std::string(words[i + 1]) + "\" is not a value of field \"" +
                                 std::string(words[i]) + "\"");
          return;
        }
        want = std::move(*parsed);
      }
      rule.conditions.emplace_back(*other, std::move(want));
    }
  } else if (tag == "min" || tag == "max") {
    rule.builtin = tag == "min" ? Builtin::kMin : Builtin::kMax;
    std::optional<Operand> bound;
    if (kind == Kind::kString) {
      // The bound of a text field limits its length, so it is parsed as an integer and not as a
      // text.
      if (auto n = ParseInt(rule.param, 64)) bound = Operand(*n);
    } else if (kind != Kind::kBool) {
      bound = ParseOperand(kind, rule.param);
    }
    if (!bound) {
      rule.param_error =
          BadParam(rule, "not a bound for a field of type " + std::string(KindName(kind)));
      return;
    }
    rule.bound = std::move(*bound);
  } else if (tag == "oneof") {
    rule.builtin = Builtin::kOneOf;
    if (kind != Kind::kString && !IsSigned(kind) && !IsUnsigned(kind)) {
      rule.param_error = BadParam(rule, "oneof applies to texts and integers only");
      return;
    }
    // A blank parameter gives no words and no error here; the check then fails for every value, as
    // nothing can match.
    for (const std::string& word : OneOfWords(rule.param)) {
      auto parsed = ParseOperand(kind, word);
      if (!parsed) {
        rule.param_error = BadParam(rule, "\"" + word + "\" is not a number");
        return;
      }
      rule.words.push_back(std::move(*parsed));
    }
  } else if (tag == "ip") {
    rule.builtin = Builtin::kIP;
  }
}

bool RunBuiltin(const Rule& rule, size_t index, const std::vector<Value>& values) {
  const Value& value = values[index];
  switch (rule.builtin) {
    case Builtin::kRequired:
      return !IsZero(value);
    case Builtin::kRequiredIf:
      // All pairs must hold before the field is required. With "A 1 B 2", A being 1 and B being 3,
      // the second pair differs and even an empty field passes.
      for (const auto& [other, want] : rule.conditions) {
        if (!Equals(values[other], want)) return true;
      }
      return !IsZero(value);
    case Builtin::kRequiredWith:
      // One named field that is set is enough to make this one required, unlike the pairs of
      // required_if.
      for (const auto& condition : rule.conditions) {
        if (!IsZero(values[condition.first])) return !IsZero(value);
      }
      return true;
    case Builtin::kMin:
      return CompareToBound(value, rule.bound) >= 0;
    case Builtin::kMax:
      return CompareToBound(value, rule.bound) <= 0;
    case Builtin::kOneOf:
      return std::any_of(rule.words.begin(), rule.words.end(),
                         [&](const Operand& word) { return Equals(value, word); });
    case Builtin::kIP: {
      const auto* text = std::get_if<std::string_view>(&value);
      return text && IsIPAddress(*text);
    }
    // Falls to the final false, so a rule with no built-in check fails the value.
    case Builtin::kNone:
      break;
  }
  return false;
}

// `i` must be below text.size(), as the lead byte is read unchecked.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const auto continuation = [&](size_t at) {
    // The bounds test comes first, so a sequence cut off by the end of the text gives 0 and
    // nothing is read past it.
    return at < text.size() && (byte(at) & 0xC0) == 0x80;
  };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(i + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continuation(i + 1) || !continuation(i + 2)) return 0;
    const unsigned char second = byte(i + 1);
    // Overlong forms and UTF-16 surrogates are not characters.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return 0;
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3)) return 0;
    const unsigned char second = byte(i + 1);
    // F0 with a second byte below 90 is overlong, and F4 with one above 8F lies beyond U+10FFFF.
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return 0;
    return 4;
  }
  return 0;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const size_t length = Utf8SequenceLength(text, i);
    // An invalid byte still moves the index by one, so the loop ends on any input. The bytes 61 FF
    // C3 A9 count as 3: a letter, a bad byte and a two-byte character.
    i += length == 0 ? 1 : length;
  }
  return count;
}

bool IsIPAddress(std::string_view text) { return net::IPAddr::Parse(text).has_value(); }

}  // namespace ostrel::envconf::detail
