#pragma once

// Reading the fields of a header or of a flow record through a record
// layout.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "decoder/nflow/raw_field.h"
#include "decoder/nflow/template/template.h"
#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/cursor.h"

namespace ostrel::decoder::nflow::wire {

using translate::Binding;

class DirectProgram;

// Turns the bytes of one field into its typed value by the field's
// transform text (or its resolved kind). "skip" never reaches here; as a
// kind it gives raw bytes like any other unknown text.
Value Transform(std::span<const uint8_t> bytes, const templates::Field& field);
Value Transform(std::span<const uint8_t> bytes, templates::TransformKind kind);

// Both readers below leave out a "float" field whose value is not a number
// or is infinite: it has no JSON form, and the rest of its record is still
// worth delivering.

// Reads `layout` from the cursor into a map from field name to value (a
// later field of the same name replaces the earlier value). A field longer
// than what remains logs a warning, moves the cursor to the end and gives an
// empty map.
Record decodeFields(Cursor& buffer, const templates::Template& layout);

// Reads `layout` from the cursor into raw fields in layout order, with the
// same failure rule as decodeFields (an empty list).
RawFields decodeRawFields(Cursor& buffer, const templates::Template& layout);

// A record layout made ready for reading many records: each field's
// transform resolved and its translation and enrichment handling bound,
// once.
class BoundLayout {
 public:
  // How a field's bytes become its value: the widths that most fields
  // have read in place, any other through Transform.
  enum class Read : uint8_t { kTransform, kU8, kU16, kU32, kU64, kIPv4, kIPv6 };

  struct Slot {
    uint16_t length;
    templates::TransformKind kind;
    Read read;
    Key name;
    std::string_view translate;
    std::string_view enrich;
    const Binding* binding;                  // null for skip fields
    bound::Enrichment enrichment;            // unbound for skip fields
  };

  BoundLayout() = default;
  explicit BoundLayout(const templates::Template& layout);

  std::span<const Slot> slots() const { return slots_; }
  int64_t size() const { return size_; }
  // The fewest bytes one record of this layout takes (at least 1).
  size_t MinRecordBytes() const { return min_bytes_; }
  // Whether a record of this layout consumes no byte at all: it has only
  // fixed fields of length 0, or none.
  bool TakesNoBytes() const { return takes_no_bytes_; }
  // The bytes one record takes when every field has a fixed length, else
  // kNotFixed.
  static constexpr size_t kNotFixed = SIZE_MAX;
  size_t FixedBytes() const { return fixed_bytes_; }
  // The keys its fields write when every field's translation has a direct
  // form and no two fields may write the same key (translate/direct.h);
  // null otherwise.
  const translate::DirectKeys* Direct() const { return direct_ ? &*direct_ : nullptr; }
  // The layout compiled into one program (program.h), or null when it
  // does not compile.
  const DirectProgram* Program() const { return program_.get(); }
  // Tells this layout (and its copies) from every other layout of the
  // process: drawn from one counter, never 0.
  uint64_t Serial() const { return serial_; }
  // Of a compiled layout, the fields that enrichment reads (those of an
  // enrichment kind): where each is in the record's bytes and among its
  // raw fields, and how its value is read.
  struct EnrichedAt {
    uint16_t offset;
    uint16_t field;
    uint16_t length;
    Read read;
    templates::TransformKind kind;
  };
  std::span<const EnrichedAt> Enriched() const { return enriched_; }

  // The most record keys that one record of this layout has added to the
  // base record so far (at first its field count and a few): what to
  // reserve for the next one, so a record is allocated once.
  size_t KeysHint() const { return keys_hint_.value.load(std::memory_order_relaxed); }
  void NoteKeys(size_t keys) const {
    if (keys > KeysHint()) keys_hint_.value.store(keys, std::memory_order_relaxed);
  }

 private:
  // Copies with the layout; shared by the decoder tasks that read it.
  struct Hint {
    Hint() = default;
    Hint(const Hint& other) : value(other.value.load(std::memory_order_relaxed)) {}
    Hint& operator=(const Hint& other) {
      value.store(other.value.load(std::memory_order_relaxed), std::memory_order_relaxed);
      return *this;
    }
    mutable std::atomic<size_t> value = 0;
  };

  std::vector<Slot> slots_;
  int64_t size_ = 0;
  size_t min_bytes_ = 1;
  size_t fixed_bytes_ = 0;
  bool takes_no_bytes_ = true;
  std::optional<translate::DirectKeys> direct_;
  std::shared_ptr<const DirectProgram> program_;  // the copies of a layout share it
  std::vector<EnrichedAt> enriched_;              // of a compiled layout
  uint64_t serial_ = 0;
  Hint keys_hint_;
};

// The one `Bound` of the process (a set of layouts or fields bound for a
// decoder), made on its first use: binding reads the layouts, which are
// only complete once static initialisation is over.
template <typename Bound>
const Bound& BoundOnce() {
  static const Bound bound;
  return bound;
}

// As decodeRawFields above, into `out` (cleared first, its capacity kept so
// that a decoder reuses one list for every record of a datagram). Returns
// false, with `out` empty, when a field was longer than what remained.
bool decodeRawFields(Cursor& buffer, const BoundLayout& layout, RawFields& out);

// The same appending to what `out` holds: with a field longer than what
// remained, nothing is appended and the result is false.
bool appendRawFields(Cursor& buffer, const BoundLayout& layout, RawFields& out);

// The raw fields of records of compiled layouts (program.h) as enrichment
// reads them: only the values of fields of an enrichment kind. Every field
// of such a layout is where the layout puts it, so the fields of the record
// before, of the same layout, are those of the next but for these values.
class EnrichedFields {
 public:
  // The fields of the record in `bytes`, the FixedBytes of compiled
  // `layout`; good until the next call. Those of no enrichment kind may
  // hold the values of an earlier record.
  std::span<const RawField> Read(const BoundLayout& layout, std::span<const uint8_t> bytes);
  // Tells the names and kinds of the fields the last Read gave from those
  // of any other layout's: they are its layout's, so its Serial (never 0)
  // tells them apart.
  uint64_t Names() const { return layout_; }

 private:
  RawFields fields_;
  uint64_t layout_ = 0;  // the Serial of the layout that read fields_
};

}  // namespace ostrel::decoder::nflow::wire
