#include <locale.h>
#include <wctype.h>

#include <iterator>
#include <string>
#include <string_view>

#include "decoder/enum/ietf/ietf.h"
#include "decoder/enum/mysql/mysql.h"
#include "decoder/enum/postgres/postgres.h"
#include "decoder/nflow/translate/handlers.h"

namespace ostrel::decoder::nflow::translate {
namespace {

constexpr Key kAdminId = "netif.state.admin.id";
constexpr Key kOperId = "netif.state.oper.id";
constexpr Key kAdminName = "netif.state.admin.name";
constexpr Key kOperName = "netif.state.oper.name";

// The label of `code` in `table`, or "unknown (" + `whole` + ")": the CoAP
// fallbacks show the whole code, not the part that missed.
Text LabelOr(const enums::CodeTable& table, uint64_t code, uint64_t whole) {
  if (const std::optional<std::string_view> label = table.Lookup(code)) return Text::Static(*label);
  return UnknownLabel(whole);
}

// A Unicode locale for case mapping, made once; null when the system has
// none, and then only ASCII letters change case.
locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when the
// bytes there are not UTF-8.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& out) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond Unicode.
  if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  out = cp;
  return length;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) < 0x80) {
      out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      ++i;
      continue;
    }
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) {
      out += c;
      ++i;
      continue;
    }
    if (const locale_t locale = UnicodeLocale()) {
      const wint_t upper = towupper_l(static_cast<wint_t>(cp), locale);
      if (upper <= 0x10FFFF && !(upper >= 0xD800 && upper <= 0xDFFF)) cp = upper;
    }
    AppendUtf8(out, cp);
    i += length;
  }
  return out;
}

// A CoAP code: class in the top 3 bits of the code byte, detail in the low
// 5; class 0 is a request, any other a response named as class × 100 +
// detail (2.05 as 205).
void CoapCodeWith(Record& record, const RawField& field, const Binding& bound,
                  const TranslateSettings& settings, const enums::CodeTable& classes,
                  const enums::CodeTable& methods, const enums::CodeTable& responses) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr || *code == 0) return;  // 0 is the empty message
  const uint64_t cls = *code >> 5;
  const uint64_t detail = *code & 31;
  record.Set(bound.keys[0], LabelOr(classes, cls, *code));
  if (settings.keep_all) record.Set(bound.keys[1], cls);
  if (cls == 0) {
    record.Set(bound.keys[2], LabelOr(methods, detail, *code));
    if (settings.keep_all) record.Set(bound.keys[3], detail);
  } else {
    record.Set(bound.keys[4], LabelOr(responses, cls * 100 + detail, *code));
    if (settings.keep_all) record.Set(bound.keys[5], detail);
  }
}

void CoapCode(Record& record, const RawField& field, const Binding& bound,
              const TranslateSettings& settings) {
  CoapCodeWith(record, field, bound, settings, enums::ietf::CoapClass, enums::ietf::CoapReqMethod,
               enums::ietf::CoapRespCode);
}

// DNS classes and types exported as their mnemonics ("in", "aaaa").
void DnsTxt(Record& record, const RawField& field, const Binding& bound, const TranslateSettings&) {
  const Text* text = get_if<Text>(&field.value);
  if (text == nullptr) return;
  record.Set(bound.keys[0], UpperCase(*text));
}

void LabelOrUnchanged(Record& record, const RawField& field, const Binding& bound,
                      const TranslateSettings& settings) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr) {
    StoreUnchanged(record, field, bound, settings);
    return;
  }
  WriteLabel(record, bound, *code, bound.handling->table, bound.handling->gate, settings);
}

// The protocol version of TLS and SSL: major in the high byte, minor in the
// low one.
void TlsVersion(Record& record, const RawField& field, const Binding& bound,
                const TranslateSettings&) {
  static constexpr std::string_view kVersions[] = {"SSL 3.0", "TLS 1.0", "TLS 1.1",
                                                   "TLS 1.2", "TLS 1.3", "TLS 1.4"};
  const uint64_t* value = AsUint(field);
  if (value == nullptr) return;
  const uint64_t major = *value >> 8;
  const uint64_t minor = *value & 0xFF;
  if (major == 3 && minor < std::size(kVersions)) {
    record.Set(bound.keys[0], Text::Static(kVersions[minor]));
    return;
  }
  std::string text = "unknown (major: ";
  text += Decimal(major);
  text += ", minor: ";
  text += Decimal(minor);
  text += ')';
  record.Set(bound.keys[0], std::move(text));
}

// Error codes keyed by text: a MySQL error number or a SQLSTATE. An exporter
// that sends the MySQL number as an integer is read as the text the table is
// keyed by: decimal below 10000, "MY-" and six digits from 10000 up.
static std::string MysqlNumberKey(uint64_t n) {
  if (n < 10000 || n > 999999) return Decimal(n);
  std::string key = "MY-000000";
  for (size_t i = key.size(); n != 0; n /= 10) key[--i] = static_cast<char>('0' + n % 10);
  return key;
}

void ErrorCodeWith(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings, const enums::TextTable& codes,
                   std::string (*number_key)(uint64_t)) {
  std::string text;
  if (const Text* s = get_if<Text>(&field.value)) {
    text = *s;
  } else if (const uint64_t* n = AsUint(field)) {
    text = number_key(*n);
  } else {
    return;
  }
  if (const std::optional<std::string_view> name = codes.Lookup(text)) {
    record.Set(bound.keys[0], Text::Static(*name));
  } else {
    std::string unknown = "unknown (";
    unknown += text;
    unknown += ')';
    record.Set(bound.keys[0], std::move(unknown));
  }
  if (settings.keep_not_none) record.Set(bound.keys[1], std::move(text));
}

void MysqlErrorCode(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  ErrorCodeWith(record, field, bound, settings, enums::mysql::ErrorCode, MysqlNumberKey);
}

void PgsqlErrorCode(Record& record, const RawField& field, const Binding& bound,
                    const TranslateSettings& settings) {
  ErrorCodeWith(record, field, bound, settings, enums::postgres::ErrorCode);
}

// The OS family and the distribution of an sRuzu host, both columns of one
// row.
void SflowHostOsName(Record& record, const RawField& field, const Binding& bound,
                     const TranslateSettings&) {
  const uint64_t* code = AsUint(field);
  if (code == nullptr) return;
  const enums::Detail* table = bound.handling->table.details;
  if (table != nullptr) {
    if (const std::optional<enums::DetailEntry> entry = table->Lookup(*code)) {
      record.Set(bound.keys[0], Text::Static(entry->Label));
      record.Set(bound.keys[1], Text::Static(entry->Detail));
      return;
    }
  }
  record.Set(bound.keys[0], UnknownLabel(*code));
  record.Set(bound.keys[1], UnknownLabel(*code));
}

// ifStatus: bit 0 the administrative state, bit 1 the operational state.
void SflowIfStatus(Record& record, const RawField& field, const Binding& bound,
                   const TranslateSettings& settings) {
  const uint64_t* status = AsUint(field);
  if (status == nullptr) return;
  const uint64_t admin = *status & 1;
  const uint64_t oper = *status >> 1 & 1;
  if (settings.keep_all) {
    record.Set(kAdminId, admin);
    record.Set(kOperId, oper);
  }
  record.Set(kAdminName, LabelOrUnknown(bound.handling->table, admin));
  record.Set(kOperName, LabelOrUnknown(bound.handling->table, oper));
}

}  // namespace ostrel::decoder::nflow::translate
