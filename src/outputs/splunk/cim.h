#pragma once

// The Splunk Common Information Model view of a record: 43 of the
// collector's dotted keys moved, in a fixed order, to their CIM field names
// ("ruzu.src.ip.addr" to "src_ip", "ruzu.in.bytes" to "bytes_in", ...);
// five of the moves also convert the value. Every other key stays as it is.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "record/record.h"
#include "utils/timeutils/timeutils.h"

namespace ostrel::outputs::splunk {

// What a step does to the value it moves.
enum class CIMConversion : uint8_t {
  kNone,       // moved as it is, of whatever type
  kSeconds,    // an unsigned count of the precision unit, to whole seconds
  kIPVersion,  // moved as it is, and "protocol" set to "ip"
  kDSCP,       // a text as it is, a list of texts joined by ","; else dropped
  kLowerCase,  // a text in lower case
  kJoin,       // a list of texts joined by ","
};

struct CIMStep {
  std::string_view name;
  record::Key source;
  record::Key target;
  CIMConversion conversion;
};

// The steps in the order they run. No target is the source of another step;
// two steps write "vlan", the later (the output VLAN) winning.
extern const std::array<CIMStep, 43> kCIMSteps;

// The mapping bound to the unit record times and durations are counted in
// (NV_RUZU_DECODER_TIMESTAMP_PRECISION); parsed once, applied to many records.
class CIMMapping {
 public:
  // An unknown word leaves durations as they are.
  explicit CIMMapping(std::string_view timestampPrecision)
      : precision_(::ostrel::utils::timeutils::ParseUnit(timestampPrecision)) {}

  // Rewrites `record` in place. It changes only the record's own top level
  // (adds, replaces and removes keys, makes new texts), never a value that a
  // shallow copy shares with the original. A value of a type a converting
  // step does not expect is left under its dotted key.
  void Apply(record::Record& record) const;

 private:
  std::optional<::ostrel::utils::timeutils::Unit> precision_;
};

// CIMMapping(timestampPrecision).Apply(record).
void ApplyCIMMapping(record::Record& record, std::string_view timestampPrecision);

}  // namespace ostrel::outputs::splunk
