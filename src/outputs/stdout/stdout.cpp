#include "outputs/stdout/stdout.h"

namespace ostrel::outputs::stdout {

namespace logger = ostrel::logger;

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  using envconf::F;
  static const auto kFields = envconf::Fields<Conf>(
      "Conf", F(&Conf::Enable, "Enable", "NV_RUZU_OUTPUT_STDOUT_ENABLE", "false", ""),
      F(&Conf::Format, "Format", "NV_RUZU_OUTPUT_STDOUT_FORMAT", "json_pretty",
        "required_if=Enable true,oneof=json_pretty json ''"));
  auto conf = envconf::NewConf(kFields, {}, lookup);
  if (!conf) return std::unexpected(std::move(conf.error()));
  return std::make_shared<Conf>(std::move(*conf));
}

Stdout::Stdout(std::string format, std::shared_ptr<RecordQueue> recordStreamIn,
               logger::Writer writer)
    : format_(std::move(format)),
      recordStreamIn_(std::move(recordStreamIn)),
      writer_(std::move(writer)),
      encoding_(format_ == "json_pretty" ? utils::jsonenc::Format::kPretty
                                         : utils::jsonenc::Format::kCompact) {}

void Stdout::Run() {
  logger::L().Info("stdout Output: running");
  std::vector<decoder::nflow::SharedBatch> batches;
  pending_.reserve(kFlushBytes + (kFlushBytes >> 2));
  while (recordStreamIn_->TakeBatch(batches, SIZE_MAX) > 0) {
    for (const auto& batch : batches) {
      if (!batch) continue;
      for (const decoder::nflow::Record& record : *batch) {
        Append(record);
        if (pending_.size() >= kFlushBytes) Flush();
      }
    }
    batches.clear();
    if (recordStreamIn_->Size() == 0) Flush();
  }
}

void Stdout::Print(const decoder::nflow::Record& record) {
  Append(record);
  Flush();
}

void Stdout::Append(const decoder::nflow::Record& record) {
  const size_t start = pending_.size();
  auto encoded = encoder_.Append(pending_, record, encoding_);
  if (encoded) return;
  pending_.resize(start);
  if (encoded.error().kind == utils::jsonenc::ErrorKind::kUnfold) {
    logger::L().Error("stdout Output: failed to convert record from dot map to nested map",
                      {logger::Field::Str("code", "stdout/dot-map-to-nest-failure"),
                       logger::Field::Str("reason", encoded.error().text)});
  } else {
    logger::L().Error("stdout Output: failed to encode record to json",
                      {logger::Field::Str("code", "stdout/json-encoding-failure"),
                       logger::Field::Str("reason", encoded.error().text)});
  }
}

void Stdout::Flush() {
  if (pending_.empty()) return;
  if (writer_) {
    writer_(pending_);
  } else {
    logger::WriteStdout(pending_);
  }
  pending_.clear();
}

}  // namespace ostrel::outputs::stdout
