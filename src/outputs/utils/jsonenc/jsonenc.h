#pragma once

#include <array>
#include <cstdint>
#include <expected>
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
// for the last few such key lists, so that such a record is written without
// sorting or unfolding its keys again. One encoder serves one thread;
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
  // A record's keys, in the record's order, as one document's text.
  struct Shape {
    bool Matches(const std::vector<const Record::Entry*>& entries, Format wanted,
                 bool wantedFlat) const;

    Format format = Format::kCompact;
    bool flat = false;  // keys as they are, not unfolded
    std::vector<std::string_view> keys;  // in the record's order
    std::string text;                    // the document without its values
    std::vector<uint32_t> cuts;          // 0, then where each value goes
    std::vector<uint32_t> order;         // the record entry of each value
    std::vector<uint32_t> levels;        // the nesting level of each value
    std::string padded;                  // text, then room for a whole chunk
    // The piece before each value and where the value comes from, in the
    // document's order; the closing piece starts at `tail`.
    struct Slot {
      uint32_t at;
      uint32_t size;
      uint32_t entry;
      uint32_t level;
    };
    std::vector<Slot> slots;
    uint32_t tail = 0;
    void Finish();  // fills padded, slots and tail from the above
  };
  static constexpr size_t kShapes = 8;

  // Sorts and checks the keys of `record` (in entries_) and stores their
  // shape in place of the oldest.
  std::expected<const Shape*, Error> Learn(const Record& record, Format format, bool flat);
  // As Learn, for AppendFlat: keys sorted as they are.
  const Shape* LearnFlat();
  // Gathers the record's entries into entries_ and the room of its values
  // into values_room_; returns its shape, found or learnt.
  std::expected<const Shape*, Error> ShapeOf(const Record& record, Format format, bool flat);
  // Writes the values of the record in entries_ into `shape`'s text, and a
  // line feed after it when `newline`.
  std::expected<void, Error> Write(std::string& out, const Shape& shape, Format format,
                                   bool newline);

  std::vector<const Record::Entry*> entries_;  // the record's, in its order
  std::vector<const Record::Entry*> order_;    // sorted
  std::array<Shape, kShapes> shapes_;
  size_t learnt_ = 0;
  size_t last_ = 0;         // the shape of the last record
  size_t values_room_ = 0;  // what the texts, lists and raw bytes may take beyond a number
  std::string scratch_;  // a value's text on the rare paths
  std::string error_;    // why the last Write failed
  size_t last_room_ = 0;
};

}  // namespace ostrel::outputs::utils::jsonenc
