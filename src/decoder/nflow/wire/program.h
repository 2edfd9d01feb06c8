#pragma once

// A record layout compiled once into a program that every record of it
// runs: one step per field, reading the field's bytes in place and
// appending the entries its translation writes (translate/direct.h), with
// no raw field in between. The common kinds are steps of their own; any
// other kind reads its value as the layout's reader would and goes through
// its handler's direct form.
//
// Only a layout of fixed lengths, every field of a direct form and none of
// them a float, compiles: each field then is where the layout puts it and
// always gives a value, so a record's fields are known from its bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "decoder/nflow/translate/direct.h"
#include "decoder/nflow/translate/rows.h"
#include "decoder/nflow/types.h"
#include "decoder/nflow/wire/fields.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::decoder::nflow::wire {

class DirectProgram {
 public:
  // The program of `layout`, or nothing when it does not compile.
  static std::optional<DirectProgram> Compile(const BoundLayout& layout);

  // Appends to `entries` what translating the record in `bytes` (the
  // layout's FixedBytes) appends through TranslateDirect, on a base whose
  // DirectBase answer is `version_named`.
  void Run(const uint8_t* bytes, std::vector<Record::Entry>& entries, bool version_named,
           const translate::TranslateSettings& settings) const;

  // Where a field that reads as an unsigned number is.
  struct UintField {
    uint16_t offset;
    uint16_t length;
    BoundLayout::Read read;
  };
  // The last field of compiled `layout` named `name` whose value is an
  // unsigned number, as a search from the back of the record's raw fields
  // finds it; nothing when there is none.
  static std::optional<UintField> LastUint(const BoundLayout& layout, Key name);
  // The first field of compiled `layout` named `name` when its value is an
  // unsigned number; nothing when it is not or there is none.
  static std::optional<UintField> FirstUint(const BoundLayout& layout, Key name);
  // The value of `field` in the record in `bytes`.
  static uint64_t Read(const uint8_t* bytes, const UintField& field);
  // Whether every record the program runs on gets an entry of `key`,
  // whatever its values.
  bool AlwaysWrites(Key key) const;

 private:
  DirectProgram() = default;

  // A step: what its field is read as and written by, in one code.
  enum class Op : uint8_t;
  struct Step {
    Op op;
    utils::timeutils::Unit unit;  // a duration's, as sent
    uint16_t offset;
    uint16_t other;  // Op::kOther: its field among others_
    // The key the step writes first (the field's name, or its first bound
    // key) and, for a label, the code's.
    EntryKey key;
    EntryKey id_key;
    const translate::Handling* handling;
  };

  std::vector<Step> steps_;
  // The fields of the kinds that go through their handlers, as the layout
  // binds them.
  std::vector<BoundLayout::Slot> others_;
};

}  // namespace ostrel::decoder::nflow::wire
