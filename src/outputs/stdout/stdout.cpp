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
  while (auto record = recordStreamIn_->Take()) {
    if (*record) Print(**record);
  }
}

void Stdout::Print(const decoder::nflow::Record& record) {
  document_.clear();
  auto encoded = encoder_.Append(document_, record, encoding_);
  if (!encoded) {
    if (encoded.error().kind == utils::jsonenc::ErrorKind::kUnfold) {
      logger::L().Error("stdout Output: failed to convert record from dot map to nested map",
                        {logger::Field::Str("code", "stdout/dot-map-to-nest-failure"),
                         logger::Field::Str("reason", encoded.error().text)});
    } else {
      logger::L().Error("stdout Output: failed to encode record to json",
                        {logger::Field::Str("code", "stdout/json-encoding-failure"),
                         logger::Field::Str("reason", encoded.error().text)});
    }
    return;
  }
  if (writer_) {
    writer_(document_);
  } else {
    logger::WriteStdout(document_);
  }
}

}  // namespace ostrel::outputs::stdout
