#include "decoder/nflow/wire/fields.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "decoder/nflow/enrich/binding.h"
#include "decoder/nflow/translate/translate.h"
#include "decoder/nflow/wire/in_place.h"
#include "decoder/nflow/wire/program.h"
#include "logger/logger.h"
#include "utils/bigbytes/bigbytes.h"

namespace ostrel::decoder::nflow::wire {

using utils::bigbytes::BigBytesToFloat64;
using utils::bigbytes::BigBytesToInt64;
using utils::bigbytes::BigBytesToUint64;

namespace {

using templates::TransformKind;

// Written straight into the value: one allocation at most, none for a
// text that stays inline.
Text MacText(std::span<const uint8_t> bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (bytes.empty()) return Text();
  return Text::Build(bytes.size() * 3 - 1, [bytes](char* out) {
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (i > 0) *out++ = ':';
      *out++ = kHex[bytes[i] >> 4];
      *out++ = kHex[bytes[i] & 0xF];
    }
  });
}

// NULs are trimmed first, then the spaces that they uncovered.
Text TrimmedText(std::span<const uint8_t> bytes) {
  size_t begin = 0;
  size_t end = bytes.size();
  while (begin < end && bytes[begin] == 0) ++begin;
  while (end > begin && bytes[end - 1] == 0) --end;
  while (begin < end && bytes[begin] == ' ') ++begin;
  while (end > begin && bytes[end - 1] == ' ') --end;
  return Text(std::string_view(reinterpret_cast<const char*>(bytes.data()) + begin, end - begin));
}

// The length of the next field by its Length, reading the length prefix of
// the two marked forms. False when a variable-length field is absent (its
// length byte is 0): nothing more is read for it.
bool NextLength(Cursor& buffer, uint16_t length, uint64_t& out) {
  if (length == templates::kVariableLength) {
    uint8_t first = 0;
    buffer.ReadU8(first);  // stays 0 when no byte remains
    if (first == 0) return false;
    // 255 escapes to two more bytes; when fewer remain, the value of those.
    out = first == 255 ? BigBytesToUint64(buffer.TakeUpTo(2)) : first;
    return true;
  }
  if (length == templates::kPaddedLength) {
    const uint64_t n = BigBytesToUint64(buffer.TakeUpTo(4));
    out = (n + 3) / 4 * 4;  // the padding belongs to the value
    return true;
  }
  out = length;
  return true;
}

void WarnTooLong(uint64_t length, size_t remaining) {
  if (!logger::Enabled(logger::Level::kWarn)) return;
  std::string msg = "decoder: field length to transform (";
  msg += std::to_string(length);
  msg += " bytes) longer than remaining unprocessed data (";
  msg += std::to_string(remaining);
  msg += " bytes)!";
  logger::L().Warn(
      logger::Kind("decoder: field length to transform longer than remaining unprocessed data!"),
      msg);
}

// A float that is not a number or is infinite has no form in the records'
// documents: such a field is left out, so that the rest of its record can
// still be delivered.
bool NonFinite(TransformKind kind, std::span<const uint8_t> bytes) {
  return kind == TransformKind::kFloat && !std::isfinite(BigBytesToFloat64(bytes));
}

// Walks `fields` over the buffer and hands every field that carries a value
// to `collect` with its bytes. False when a field was longer than what
// remained: the cursor is then at the end and the caller drops what it
// collected.
template <typename Range, typename LengthOf, typename KindOf, typename Collect>
bool Walk(Cursor& buffer, const Range& fields, LengthOf length_of, KindOf kind_of,
          Collect collect) {
  for (const auto& field : fields) {
    uint64_t length = 0;
    if (!NextLength(buffer, length_of(field), length)) continue;
    const TransformKind kind = kind_of(field);
    if (kind == TransformKind::kSkip) {
      buffer.Skip(length);
      continue;
    }
    std::span<const uint8_t> bytes;
    if (!buffer.Take(length, bytes)) {
      WarnTooLong(length, buffer.Remaining());
      buffer.SkipToEnd();
      return false;
    }
    if (NonFinite(kind, bytes)) continue;
    collect(field, kind, bytes);
  }
  return true;
}

uint16_t LengthOf(const templates::Field& f) {
  return f.Length;
}
TransformKind KindOf(const templates::Field& f) {
  return templates::ParseTransform(f.Transform);
}

}  // namespace

Value Transform(std::span<const uint8_t> bytes, TransformKind kind) {
  switch (kind) {
    case TransformKind::kUnsigned:
    case TransformKind::kBoolean:
      return BigBytesToUint64(bytes);
    case TransformKind::kSigned:
      return BigBytesToInt64(bytes);
    case TransformKind::kFloat:
      return BigBytesToFloat64(bytes);
    case TransformKind::kIpAddress:
      return IPAddr(bytes);
    case TransformKind::kMacAddress:
      return MacText(bytes);
    case TransformKind::kString:
      return TrimmedText(bytes);
    case TransformKind::kSkip:
    case TransformKind::kBytes:
      break;
  }
  return Bytes(bytes.begin(), bytes.end());
}

Value Transform(std::span<const uint8_t> bytes, const templates::Field& field) {
  return Transform(bytes, templates::ParseTransform(field.Transform));
}

Record decodeFields(Cursor& buffer, const templates::Template& layout) {
  Record out;
  out.reserve(layout.Fields.size());
  const bool ok =
      Walk(buffer, layout.Fields, LengthOf, KindOf,
           [&out](const templates::Field& f, TransformKind kind, std::span<const uint8_t> bytes) {
             out.Set(f.Name, Transform(bytes, kind));
           });
  if (!ok) out.clear();
  return out;
}

RawFields decodeRawFields(Cursor& buffer, const templates::Template& layout) {
  RawFields out;
  out.reserve(layout.Fields.size());
  const bool ok =
      Walk(buffer, layout.Fields, LengthOf, KindOf,
           [&out](const templates::Field& f, TransformKind kind, std::span<const uint8_t> bytes) {
             out.push_back(
                 RawField{f.Name, Transform(bytes, kind), false, {}, f.Translate, f.Enrich,
                          nullptr});
           });
  if (!ok) out.clear();
  return out;
}

namespace {

using Read = BoundLayout::Read;

// The read of a field of `length` bytes and `kind` that needs no Transform.
Read ReadOf(uint16_t length, TransformKind kind) {
  if (kind == TransformKind::kUnsigned || kind == TransformKind::kBoolean) {
    switch (length) {
      case 1:
        return Read::kU8;
      case 2:
        return Read::kU16;
      case 4:
        return Read::kU32;
      case 8:
        return Read::kU64;
      default:
        break;
    }
  }
  if (kind == TransformKind::kIpAddress && length == 4) return Read::kIPv4;
  if (kind == TransformKind::kIpAddress && length == 16) return Read::kIPv6;
  return Read::kTransform;
}

// The value of a field's `bytes`, as Transform gives it.
[[gnu::always_inline]] inline Value ValueOf(Read read, TransformKind kind,
                                            std::span<const uint8_t> bytes) {
  const uint8_t* at = bytes.data();
  switch (read) {
    case Read::kU8:
      return uint64_t{at[0]};
    case Read::kU16:
      return BigAt<uint16_t>(at);
    case Read::kU32:
      return BigAt<uint32_t>(at);
    case Read::kU64:
      return BigAt<uint64_t>(at);
    case Read::kIPv4:
      return Value::AddressAt<4>(at);
    case Read::kIPv6:
      return Value::AddressAt<16>(at);
    case Read::kTransform:
      break;
  }
  return Transform(bytes, kind);
}

// In the loops that read every field: a call per field would cost as much as
// the collecting.
[[gnu::always_inline]] inline void Collect(RawFields& out, const BoundLayout::Slot& s,
                                           std::span<const uint8_t> bytes) {
  out.emplace_back(s.name, ValueOf(s.read, s.kind, bytes), false, s.enrichment, s.translate, s.enrich,
                   s.binding);
}

}  // namespace

BoundLayout::BoundLayout(const templates::Template& layout) : size_(layout.Size) {
  slots_.reserve(layout.Fields.size());
  size_t min_bytes = 0;
  const std::vector<const Binding*> bindings = translate::BindLayout(layout);
  for (size_t i = 0; i < layout.Fields.size(); ++i) {
    const templates::Field& f = layout.Fields[i];
    // A variable-length field takes at least its length byte.
    const bool variable =
        f.Length == templates::kVariableLength || f.Length == templates::kPaddedLength;
    min_bytes += variable ? 1 : f.Length;
    if (variable) {
      fixed_bytes_ = kNotFixed;
    } else if (fixed_bytes_ != kNotFixed) {
      fixed_bytes_ += f.Length;
    }
    const TransformKind kind = templates::ParseTransform(f.Transform);
    // Names become process-lifetime keys once here, not per record.
    const Key name = InternKey(f.Name);
    const bound::Enrichment enrichment =
        kind == TransformKind::kSkip ? bound::Enrichment() : enrich::Bind(name, f.Translate, f.Enrich);
    slots_.push_back(Slot{f.Length, kind, ReadOf(f.Length, kind), name, f.Translate, f.Enrich,
                          bindings[i], enrichment});
  }
  takes_no_bytes_ = min_bytes == 0;
  min_bytes_ = std::max<size_t>(min_bytes, 1);
  direct_ = translate::DirectLayout(bindings);
  if (std::optional<DirectProgram> program = DirectProgram::Compile(*this)) {
    program_ = std::make_shared<const DirectProgram>(std::move(*program));
    // A compiled layout has fixed lengths, none over UINT16_MAX bytes in
    // all, and no field that may be left out: a field's place among the
    // raw fields is its place among the slots that are not skipped.
    size_t offset = 0;
    size_t field = 0;
    for (const Slot& s : slots_) {
      const size_t at = offset;
      offset += s.length;
      if (s.kind == TransformKind::kSkip) continue;
      if (!s.enrich.empty()) {
        enriched_.push_back({static_cast<uint16_t>(at), static_cast<uint16_t>(field), s.length,
                             s.read, s.kind});
      }
      ++field;
    }
  }
  static std::atomic<uint64_t> serials{0};
  serial_ = serials.fetch_add(1, std::memory_order_relaxed) + 1;
  NoteKeys(slots_.size() + 4);
}

bool decodeRawFields(Cursor& buffer, const BoundLayout& layout, RawFields& out) {
  out.clear();
  out.reserve(layout.slots().size());
  return appendRawFields(buffer, layout, out);
}

bool appendRawFields(Cursor& buffer, const BoundLayout& layout, RawFields& out) {
  // A layout of fixed lengths that the rest of the buffer holds whole is
  // read without a bound check per field: none can fail.
  if (layout.FixedBytes() <= buffer.Remaining()) {
    std::span<const uint8_t> record;
    buffer.Take(layout.FixedBytes(), record);
    const uint8_t* at = record.data();
    for (const BoundLayout::Slot& s : layout.slots()) {
      const std::span<const uint8_t> bytes(at, s.length);
      at += s.length;
      if (s.kind == TransformKind::kSkip) continue;
      if (s.read == Read::kTransform && NonFinite(s.kind, bytes)) continue;
      Collect(out, s, bytes);
    }
    return true;
  }
  const size_t before = out.size();
  using Slot = BoundLayout::Slot;
  const bool ok = Walk(
      buffer, layout.slots(), [](const Slot& s) { return s.length; },
      [](const Slot& s) { return s.kind; },
      [&out](const Slot& s, TransformKind, std::span<const uint8_t> bytes) {
        Collect(out, s, bytes);
      });
  if (!ok) out.erase(out.begin() + static_cast<std::ptrdiff_t>(before), out.end());
  return ok;
}

std::span<const RawField> EnrichedFields::Read(const BoundLayout& layout,
                                               std::span<const uint8_t> bytes) {
  if (layout.Serial() != layout_) {
    Cursor cursor(bytes);
    decodeRawFields(cursor, layout, fields_);
    layout_ = layout.Serial();
    return fields_;
  }
  RawField* const fields = fields_.data();
  const uint8_t* const record = bytes.data();
  for (const BoundLayout::EnrichedAt& at : layout.Enriched()) {
    Value& value = fields[at.field].value;
    const std::span<const uint8_t> bytes{record + at.offset, at.length};
    if (at.read == Read::kTransform) {
      value = Transform(bytes, at.kind);
    } else {
      // Read in place, the field held a number or an address for the record
      // before too, which owns nothing: the new value is made over it.
      ::new (static_cast<void*>(&value)) Value(ValueOf(at.read, at.kind, bytes));
    }
  }
  return fields_;
}

}  // namespace ostrel::decoder::nflow::wire
