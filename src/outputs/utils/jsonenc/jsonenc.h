#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "record/record.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::utils::jsonenc {

using record::Record;
// A record unfolded into nested objects.
using NestedMap = ::ostrel::utils::maputils::BasicNestedMap<record::Value>;
using NestedValue = ::ostrel::utils::maputils::BasicNestedValue<record::Value>;

// Compact: no blanks at all. Pretty: every member and array element on its
// own line, indented by four blanks per nesting level, a blank after each
// colon; empty objects and arrays stay "{}" and "[]".
enum class Format { kCompact, kPretty };

enum class ErrorKind {
  // The record's dotted keys cannot be unfolded into nested objects; the text
  // is the one DotMapToNest gives for the same record.
  kUnfold,
  // A value has no JSON form: a NaN or infinite float, or an IP address that
  // is neither empty nor 4 or 16 bytes long.
  kEncode,
};

struct Error {
  ErrorKind kind;
  std::string text;
};

// The documents written here read as those of a JSON encoder that escapes
// HTML: object keys sorted in byte order at every level; "<", ">" and "&" as
// \u003c, \u003e and \u0026; U+2028 and U+2029 escaped; every byte that is not
// part of valid UTF-8 replaced by \ufffd; control characters as \n, \r, \t,
// \b, \f or \u00XX; integers exact; floats as the shortest decimal that reads
// back to the same number of their own width, in exponent form below 1e-6 and
// from 1e21 in magnitude ("1e+21", "1e-7"); IP addresses as their text; raw
// bytes as padded standard Base64; lists as arrays. Every document ends with a
// line feed.
//
// On error nothing is appended: `out` keeps its former contents.

// Appends the document of an unfolded record.
std::expected<void, Error> AppendNested(std::string& out, const NestedMap& map, Format format);

// Appends the document of a flat record with its dotted keys unfolded into
// nested objects, as DotMapToNest followed by AppendNested would, without
// building the nested maps. The records of one template share their keys in
// the same order: the encoder keeps the documents' text without the values
// for the last few such layouts (and holds the shared bases they were learnt
// on), so that such a record is written without sorting or unfolding its
// keys again. One encoder serves one thread;
// reusing it (and `out`) makes encoding free of allocations once they have
// grown to the size of the largest record.
class RecordEncoder {
 public:
  std::expected<void, Error> Append(std::string& out, const Record& record, Format format);

  // Appends the record as one compact object whose members are its keys as
  // they are (dotted, not unfolded), sorted in byte order; no line feed
  // follows. Fails only with kEncode.
  std::expected<void, Error> AppendFlat(std::string& out, const Record& record);

  // The room the last document was written into, at most what a document
  // may take: reserving it beyond the expected bytes of a run of records
  // keeps the last of them from growing `out`.
  size_t LastRoom() const { return last_room_; }

 private:
  // The layout of a record (its shared base, the base entries it hides and
  // its own keys) as one document's text without its values, and where each
  // value comes from. Records of one layout share their keys in the same
  // places, so that telling a record's layout takes a word a key (keys
  // are views of process-lifetime texts: the same key is mostly the same
  // view, which EntryKey compares as one word before the texts), and
  // writing it reads its entries where they are, without gathering them.
  // The piece before each value and where the value comes from (entry
  // `index` of the base entries, or of the own ones when `own`), in the
  // document's order; the closing piece starts at `tail`.
  struct Slot {
    uint32_t at;
    uint32_t size;
    uint32_t index;
    uint32_t level;
    uint32_t own;     // 1 for an own entry
    uint32_t offset;  // of the entry's value in bytes, in the entries
  };
  // A document's text without the values of its slots, with room for a
  // whole chunk behind it.
  struct Pieces {
    std::string padded;
    size_t size = 0;  // of the text before the padding
    std::vector<Slot> slots;
    uint32_t tail = 0;
    // The room of the document when no value takes more than a number or
    // an inline text.
    size_t room = 0;
  };
  struct Shape {
    bool Matches(const Record& record, Format wanted, bool wantedFlat);

    Format format = Format::kCompact;
    bool flat = false;  // keys as they are, not unfolded
    // Held, so that a record on the same base is told by the base's address
    // alone: the address cannot be reused while the shape holds it.
    Record::SharedBase base;
    uint64_t hidden = 0;
    std::vector<record::EntryKey> base_keys;  // of every base entry, hidden ones too
    std::vector<record::EntryKey> own_keys;   // of every own entry
    std::string text;  // the document without its values
    Pieces layout;     // of text: every value a slot
    // The text with the values of `base` written in, so that a record on it
    // writes only its own: the base is never changed, and its records come
    // one after another. Empty when a base value has no JSON form (its
    // records are written from `layout`, which tells the error).
    Pieces bound;
    bool bound_ok = false;
  };
  static constexpr size_t kShapes = 8;

  // Gathers the record's entries into entries_ (in the record's order) and
  // where each comes from into sources_.
  void Gather(const Record& record);
  // Sorts and checks the keys of the gathered record and stores their shape
  // in place of the oldest.
  std::expected<const Shape*, Error> Learn(const Record& record, Format format, bool flat);
  // Fills the shape learnt next with the record's layout and `format`.
  Shape& Next(const Record& record, Format format, bool flat);
  // Fills the slots of `shape` from the marks that learning left: the value
  // at the end of each piece and the record entry it comes from; then binds
  // it to the record's base.
  void Finish(Shape& shape, const Record& record);
  // Writes the values of the shape's base (`base`, the entries of the base
  // it holds) into its bound pieces.
  void Bind(Shape& shape, std::span<const Record::Entry> base);
  // Returns the record's shape, found or learnt.
  std::expected<const Shape*, Error> ShapeOf(const Record& record, Format format, bool flat);
  // Writes the values of `record` into `shape`'s text, and a line feed
  // after it when `newline`.
  std::expected<void, Error> Write(std::string& out, const Shape& shape, const Record& record,
                                   Format format, bool newline);

  std::vector<const Record::Entry*> entries_;  // the record's, in its order
  std::vector<uint32_t> sources_;  // of each: base entry i as i, own entry j as base size + j
  std::vector<const Record::Entry*> order_;  // sorted
  // What learning marks: where each value's piece ends, its nesting level
  // and its position in entries_, in the document's order.
  std::vector<uint32_t> cuts_;
  std::vector<uint32_t> levels_;
  std::vector<uint32_t> positions_;
  std::array<Shape, kShapes> shapes_;
  size_t learnt_ = 0;
  size_t last_ = 0;  // the shape of the last record
  // What the longer texts, lists and raw bytes of the last document took
  // beyond its shape's room.
  size_t spare_ = 0;
  std::string scratch_;  // a value's text on the rare paths
  std::string error_;    // why the last Write failed
  size_t last_room_ = 0;
};

}  // namespace ostrel::outputs::utils::jsonenc
