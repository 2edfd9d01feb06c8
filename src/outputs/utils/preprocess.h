#pragma once

// Turning a flat record into the document a search store indexes.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/record.h"
#include "utils/maputils/maputils.h"

namespace ostrel::outputs::utils {

// The record time that `source` ("start", "end", "export" or "collect")
// chooses, in the record's own unit: "ruzu.<source>.timestamp" when present;
// else, for "start" and "end", the export time when present; else the
// collection time. 0 when even that is missing or not an unsigned count.
uint64_t ExtractTimestampFromRecord(const record::Record& record,
                                    std::string_view source);

// The nested document of `record` with "@timestamp" set to the time that
// `timestampSource` chooses (taken before any key moves). With `ecsEnabled`
// the record itself is changed first: the ECS attributes are added and the
// ECS rules applied, "ruzu.duration" converted from `precision` to
// nanoseconds. Fails with DotMapToNest's error when the keys cannot nest.
std::expected<::ostrel::outputs::utils::jsonenc::NestedMap, std::string> PreprocessRecordForES(
    record::Record& record, bool ecsEnabled, std::string_view precision,
    std::string_view timestampSource);

// Appends the document of one record: the record nested, with "@timestamp"
// = `timestamp` beside its keys, and a line feed. With `ecs` the record is
// changed first: the ECS attributes added and the ECS rules applied. On
// error `out` is left as it was; kUnfold errors are the preparation's,
// kEncode ones the encoding's.
std::expected<void, jsonenc::Error> AppendDocument(std::string& out,
                                                   jsonenc::RecordEncoder& encoder,
                                                   record::Record& record,
                                                   uint64_t timestamp, bool ecs,
                                                   std::string_view precision);

// The same for a record that other outputs share, which is left as it is:
// the ECS rules work on a copy, and without them the document is written
// without one whenever "@timestamp" sorts ahead of every key.
std::expected<void, jsonenc::Error> AppendSharedDocument(std::string& out,
                                                         jsonenc::RecordEncoder& encoder,
                                                         const record::Record& record,
                                                         uint64_t timestamp, bool ecs,
                                                         std::string_view precision);

// "https://" or "http://" in front of `address`, which is not inspected.
std::string AddURIScheme(bool tls, std::string_view address);

}  // namespace ostrel::outputs::utils
