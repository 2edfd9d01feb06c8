#pragma once

// Moves record values from one key to another by a list of rules,
// converting them on the way.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "record/record.h"

namespace ostrel::outputs::schemamap {

using record::Key;
using record::Record;

// One renaming rule. `Source` and `Target` are record keys, and like every
// record key they view text that lives as long as the process (literals, or
// texts interned with record::InternKey).
struct SchemaMap {
  Key Source;
  Key Target;
  // Applied in list order before the move: "lowercase" (texts) and
  // "timetickconv" (unsigned counts, from option "precision.source" to
  // "precision.target"); other names, and values of another type, are
  // passed over.
  std::vector<std::string> Transformations;
  std::map<std::string, std::string> Options;
};

// Applies every rule in list order to `record`, in place: a rule whose
// Source the record lacks is passed over; otherwise the converted value is
// stored under Target (replacing what was there) and Source is removed.
// Every rule is tried; a list applied to many records is faster as
// SchemaMaps below.
Record& ApplySchemaMaps(const std::vector<SchemaMap>& rules, Record& record);

// A list of rules made ready for many records: an index from source key to
// the rules of that source, built once, so that a record is matched through
// its own keys instead of by trying every rule. Applying it gives the very
// record that ApplySchemaMaps gives with the plain list.
class SchemaMaps {
 public:
  SchemaMaps() = default;
  explicit SchemaMaps(std::vector<SchemaMap> rules);

  const std::vector<SchemaMap>& rules() const { return rules_; }

 private:
  friend Record& ApplySchemaMaps(const SchemaMaps& maps, Record& record);

  std::vector<SchemaMap> rules_;
  // Source key -> the positions of its rules, ascending. The keys view the
  // rules' own Source texts.
  std::unordered_map<std::string_view, std::vector<uint32_t>> bySource_;
  // The rules whose Source an earlier rule may write (its Target): tried
  // whatever keys the record came with.
  std::vector<uint32_t> chained_;
};

// As above, through the index of `maps`.
Record& ApplySchemaMaps(const SchemaMaps& maps, Record& record);

// Converts the value under `key` by each named transformation in turn.
Record& applyTransformations(Key key, const std::vector<std::string>& transformations,
                             const std::map<std::string, std::string>& options, Record& record);

// The Unicode lower-case form of UTF-8 text; bytes that are not valid UTF-8
// stay as they are.
std::string LowerCase(std::string_view text);

}  // namespace ostrel::outputs::schemamap
