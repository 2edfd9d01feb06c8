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

namespace {

// Encodes `record` behind `out`; a record that has no JSON form is logged and
// leaves `out` as it was.
void AppendDocument(utils::jsonenc::RecordEncoder& encoder, std::string& out,
                    const record::Record& record, utils::jsonenc::Format format) {
  auto encoded = encoder.Append(out, record, format);
  if (encoded) return;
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

// What a decoder task keeps from batch to batch. Each decoder task holds a
// copy of the batch encoder, and a copy starts with a scratch of its own.
struct DecoderScratch {
  DecoderScratch() = default;
  DecoderScratch(const DecoderScratch&) {}
  DecoderScratch& operator=(const DecoderScratch&) { return *this; }

  utils::jsonenc::RecordEncoder encoder;
  // The documents are written into a text that stays with the task, whose
  // memory is at hand, and copied out at their size in one go.
  std::string written;
};

}  // namespace

void Stdout::Run() {
  logger::L().Info("stdout Output: running");
  std::vector<Delivery> deliveries;
  pending_.reserve(kFlushBytes + (kFlushBytes >> 2));
  while (recordStreamIn_->TakeBatch(deliveries, SIZE_MAX) > 0) {
    for (Delivery& delivery : deliveries) {
      Emit(std::move(delivery.documents));
      for (std::string& piece : delivery.pieces) Emit(std::move(piece));
      if (!delivery.batch) continue;
      for (const record::Record& record : *delivery.batch) {
        AppendDocument(encoder_, pending_, record, encoding_);
        if (pending_.size() >= kFlushBytes) Flush();
      }
    }
    deliveries.clear();
    if (recordStreamIn_->Size() == 0) Flush();
  }
}

void Stdout::Print(const record::Record& record) {
  AppendDocument(encoder_, pending_, record, encoding_);
  Flush();
}

Prepare Stdout::Preparer() const {
  return [format = encoding_, buffers = buffers_](Delivery& delivery, WriterScratch& scratch) {
    if (!delivery.batch) return;
    utils::jsonenc::RecordEncoder& encoder = scratch.encoder;
    // Room for as many bytes per record as the last delivery took.
    size_t& bytes_per_record = scratch.bytesPerRecord;
    std::string& documents = delivery.documents;
    if (documents.empty()) documents = buffers->Take();
    documents.reserve(documents.size() + delivery.batch->size() * bytes_per_record +
                      encoder.LastRoom());
    const size_t before = documents.size();
    for (const record::Record& record : *delivery.batch) {
      AppendDocument(encoder, documents, record, format);
    }
    if (!delivery.batch->empty()) {
      bytes_per_record = (documents.size() - before) / delivery.batch->size() + 1;
    }
    delivery.batch.reset();
  };
}

record::BatchEncoder Stdout::Encoder(const std::string& format) {
  const auto encoding =
      format == "json_pretty" ? utils::jsonenc::Format::kPretty : utils::jsonenc::Format::kCompact;
  return [encoding, scratch = DecoderScratch()](record::DecodedBatch& batch) mutable {
    std::string& written = scratch.written;
    written.clear();
    for (const record::Record& record : batch.records) {
      AppendDocument(scratch.encoder, written, record, encoding);
    }
    batch.documents.append(written);
    if (written.capacity() > DocumentBuffers::kLargest) written = {};
    batch.records = {};
    batch.encoded = true;
  };
}

std::string DocumentBuffers::Take() {
  std::lock_guard lock(mutex_);
  ++wanted_;
  if (kept_.empty()) return {};
  std::string text = std::move(kept_.back());
  kept_.pop_back();
  return text;
}

void DocumentBuffers::Give(std::string&& text) {
  if (text.capacity() > kLargest) return;
  text.clear();
  std::lock_guard lock(mutex_);
  // Texts that come without a Take (documents printed by the decoders)
  // would only wait here.
  if (wanted_ == 0 || kept_.size() >= kKept) return;
  --wanted_;
  kept_.push_back(std::move(text));
}

void Stdout::Emit(std::string&& documents) {
  if (documents.empty()) return;
  // A large text is written as it came rather than copied behind the
  // documents before it, which go first.
  if (pending_.size() + documents.size() > kFlushBytes || documents.size() >= kFlushBytes / 8) {
    Flush();
  }
  if (documents.size() >= kFlushBytes / 8) {
    Write(documents);
  } else {
    pending_ += documents;
  }
  buffers_->Give(std::move(documents));
}

void Stdout::Flush() {
  if (pending_.empty()) return;
  Write(pending_);
  pending_.clear();
}

void Stdout::Write(std::string_view documents) {
  if (writer_) {
    writer_(documents);
  } else {
    logger::WriteStdout(documents);
  }
}

}  // namespace ostrel::outputs::stdout
