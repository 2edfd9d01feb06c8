#include "outputs/utils/preprocess.h"

#include "outputs/schemamap/schemamap.h"
#include "outputs/utils/ecs.h"

namespace ostrel::outputs::utils {
namespace {

using decoder::nflow::Record;

uint64_t Count(const Record& record, std::string_view key, bool& found) {
  const decoder::nflow::Value* value = record.Get(key);
  found = value != nullptr;
  if (!found) return 0;
  const uint64_t* count = value->If<uint64_t>();
  return count != nullptr ? *count : 0;
}

}  // namespace

uint64_t ExtractTimestampFromRecord(const Record& record, std::string_view source) {
  bool found = false;
  bool falls_to_export = false;
  uint64_t t;
  // The four sources are known keys; any other is looked up by its name.
  if (source == "start") {
    t = Count(record, "ruzu.start.timestamp", found);
    falls_to_export = true;
  } else if (source == "end") {
    t = Count(record, "ruzu.end.timestamp", found);
    falls_to_export = true;
  } else if (source == "export") {
    t = Count(record, "ruzu.export.timestamp", found);
  } else if (source == "collect") {
    t = Count(record, "ruzu.collect.timestamp", found);
  } else {
    std::string key = "ruzu.";
    key.append(source).append(".timestamp");
    t = Count(record, key, found);
  }
  if (found) return t;
  if (falls_to_export) {
    t = Count(record, "ruzu.export.timestamp", found);
    if (found) return t;
  }
  return Count(record, "ruzu.collect.timestamp", found);
}

std::expected<::ostrel::outputs::utils::jsonenc::NestedMap, std::string> PreprocessRecordForES(
    Record& record, bool ecsEnabled, std::string_view precision,
    std::string_view timestampSource) {
  const uint64_t t = ExtractTimestampFromRecord(record, timestampSource);
  if (ecsEnabled) {
    ::ostrel::utils::maputils::UpdateStr(record, ECSAttrs());
    schemamap::ApplySchemaMaps(SharedECSMap(precision), record);
  }
  auto nested = ::ostrel::utils::maputils::DotMapToNest(record);
  if (!nested) return std::unexpected(std::move(nested.error()));
  (*nested)["@timestamp"] = ::ostrel::outputs::utils::jsonenc::NestedValue{decoder::nflow::Value(t)};
  return std::move(*nested);
}

std::string AddURIScheme(bool tls, std::string_view address) {
  std::string url = tls ? "https://" : "http://";
  url.append(address);
  return url;
}

}  // namespace ostrel::outputs::utils
