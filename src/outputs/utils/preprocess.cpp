/*
 * Chooses a record's time, renames its keys to ECS when asked, and turns it into the document to
 * index, either as a nested map or as JSON appended to a buffer. The ECS rules move the timestamp
 * keys, so the time has to be read before they run: PreprocessRecordForES does so itself, while
 * the append functions take it from their caller. AppendSharedDocument never changes its record:
 * it splices the time into the finished text, or hands a copy to AppendDocument.
 */
#include "outputs/utils/preprocess.h"

#include <charconv>

#include "outputs/schemamap/schemamap.h"
#include "outputs/utils/ecs.h"

namespace ostrel::outputs::utils {
namespace {

using record::Record;

// `found` tells only that the key is present. A value of another type gives 0 with `found` true,
// so the caller returns that 0 instead of falling back.
uint64_t Count(const Record& record, std::string_view key, bool& found) {
  const record::Value* value = record.Get(key);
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
  // With ECS on, the record stays mapped even when the nesting fails.
  if (!nested) return std::unexpected(std::move(nested.error()));
  (*nested)["@timestamp"] = ::ostrel::outputs::utils::jsonenc::NestedValue{record::Value(t)};
  return std::move(*nested);
}

std::expected<void, jsonenc::Error> AppendDocument(std::string& out,
                                                   jsonenc::RecordEncoder& encoder,
                                                   record::Record& record,
                                                   uint64_t timestamp, bool ecs,
                                                   std::string_view precision) {
  if (ecs) {
    ::ostrel::utils::maputils::UpdateStr(record, ECSAttrs());
    schemamap::ApplySchemaMaps(SharedECSMap(precision), record);
  }
  // The document is the record nested with "@timestamp" beside its keys;
  // setting it in the record lets the encoder nest and write in one pass.
  record.Set("@timestamp", timestamp);
  return encoder.Append(out, record, jsonenc::Format::kCompact);
}

std::expected<void, jsonenc::Error> AppendSharedDocument(std::string& out,
                                                         jsonenc::RecordEncoder& encoder,
                                                         const record::Record& record,
                                                         uint64_t timestamp, bool ecs,
                                                         std::string_view precision) {
  // Keys are sorted bytewise: a key whose first byte sorts after '@' sorts
  // after "@timestamp" and cannot nest under it.
  bool first = !ecs;
  // One failing key sends the whole record to the copy: an empty key, one that starts with a digit
  // ('0' is 0x30, '@' is 0x40), or "@timestamp" itself. An empty record passes.
  for (auto it = record.begin(); first && it != record.end(); ++it) {
    // Where plain char is signed, bytes from 0x80 up would be negative and compare below '@'
    // without the cast.
    first = !it->first.empty() && static_cast<unsigned char>(it->first.front()) > '@';
  }
  if (!first) {
    record::Record copy = ::ostrel::utils::maputils::Copy(record);
    return AppendDocument(out, encoder, copy, timestamp, ecs, precision);
  }
  // The buffer may already hold earlier documents, so this one's opening brace is at `at`, not at
  // 0.
  const size_t at = out.size();
  auto encoded = encoder.Append(out, record, jsonenc::Format::kCompact);
  if (!encoded) return encoded;
  char head[40] = "\"@timestamp\":";
  // The label fills 13 bytes and a uint64_t has at most 20 digits, so 33 of the 40 are used at
  // most; the byte held back guarantees room for the comma.
  char* end = std::to_chars(head + 13, head + sizeof head - 1, timestamp).ptr;
  // An empty record encodes as {} and must get no comma: time 5 gives {"@timestamp":5}, but
  // {"@timestamp":5,"a":1} when a key follows.
  if (out[at + 1] != '}') *end++ = ',';
  out.insert(at + 1, head, static_cast<size_t>(end - head));
  return {};
}

std::string AddURIScheme(bool tls, std::string_view address) {
  std::string url = tls ? "https://" : "http://";
  url.append(address);
  return url;
}

}  // namespace ostrel::outputs::utils
