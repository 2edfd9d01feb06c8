#include "outputs/stdout/stdout.h"

#include <algorithm>

namespace ostrel::outputs::stdout {

namespace logger = ostrel::logger;

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(SettingsTable(), {}, lookup);
}

Stdout::Stdout(std::string format, std::shared_ptr<RecordQueue> recordStreamIn,
               DocumentsWriter writer, std::shared_ptr<DocumentBuffers> buffers)
    : format_(std::move(format)),
      recordStreamIn_(std::move(recordStreamIn)),
      writer_(std::move(writer)),
      encoding_(format_ == "json_pretty" ? utils::jsonenc::Format::kPretty
                                         : utils::jsonenc::Format::kCompact),
      buffers_(std::move(buffers)) {}

Stdout::Stdout(std::string format, std::shared_ptr<RecordQueue> recordStreamIn,
               logger::Writer writer)
    : Stdout(std::move(format), std::move(recordStreamIn),
             writer ? DocumentsWriter([writer = std::move(writer)](
                                          std::span<const std::string_view> texts) {
               for (const std::string_view text : texts) writer(text);
             })
                    : DocumentsWriter()) {}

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

// The most room made at once for a run of documents: a run of small
// records after one of a single large one would otherwise guess far more
// than any run takes. A longer run grows its text as it goes.
constexpr size_t kMostGuessedRoom = 8 << 20;

// The room AppendDocuments makes for `records` behind `bytes` bytes.
size_t RoomFor(size_t bytes, const record::RecordBatch& records, size_t bytes_per_record,
               const utils::jsonenc::RecordEncoder& encoder) {
  return bytes + std::min(records.size() * bytes_per_record, kMostGuessedRoom) +
         encoder.LastRoom();
}

// Encodes `records` behind `out`, in room made at once for as many bytes
// per record as the last run took (`bytes_per_record`, which becomes what
// this one took), so that the text is not grown and copied step by step.
void AppendDocuments(utils::jsonenc::RecordEncoder& encoder, size_t& bytes_per_record,
                     std::string& out, const record::RecordBatch& records,
                     utils::jsonenc::Format format) {
  out.reserve(RoomFor(out.size(), records, bytes_per_record, encoder));
  const size_t before = out.size();
  for (const record::Record& record : records) AppendDocument(encoder, out, record, format);
  if (!records.empty()) bytes_per_record = (out.size() - before) / records.size() + 1;
}

// What a decoder task keeps from batch to batch. Each decoder task holds a
// copy of the batch encoder, and a copy starts with a scratch of its own.
struct DecoderScratch {
  DecoderScratch() = default;
  DecoderScratch(const DecoderScratch&) {}
  DecoderScratch& operator=(const DecoderScratch&) { return *this; }

  utils::jsonenc::RecordEncoder encoder;
  size_t bytesPerRecord = 0;  // what the last batch's documents took
  // The documents are written here, into lines that stay in this task's
  // cache from batch to batch, and copied in one go into the text that
  // carries them. Written in place, into a text that standard output read
  // last on another core, each of the encoder's small stores would wait
  // for its line; the copy asks for them side by side.
  std::string written;
};

// The most room a batch's documents keep beyond their bytes while they
// wait in the record queue, which counts records, not bytes: as much as
// they take, which a text that grew once by doubling has.
bool TooRoomyFor(size_t room, size_t bytes) { return room > bytes * 2 + 256; }

// The room of a text made for documents of `bytes`: a quarter more, so
// that the batches like it that fill it again fit in it as it is. A text
// made at the size of its documents would mostly be too small for the
// next and be let go: every such text is memory the process has not
// touched yet, a page fault a page.
size_t RoomToKeep(size_t bytes) { return bytes + bytes / 4; }

// An empty text of `room` bytes.
std::string TextOfRoom(size_t room) {
  std::string text;
  text.reserve(room);
  return text;
}

// An empty text for documents of `bytes` to wait in the record queue in:
// one that standard output wrote and gave back, when it has the room and
// not far more (its pages are held), else a new one. One too small is let
// go, so that a text with the room that this batch and the next like it
// need answers its Take instead; one of far more room is put back for a
// larger batch.
std::string CarrierFor(DocumentBuffers* buffers, size_t bytes) {
  std::string text = buffers != nullptr ? buffers->Take() : std::string();
  if (TooRoomyFor(text.capacity(), bytes)) {
    buffers->PutBack(std::move(text));
  } else if (text.capacity() >= bytes) {
    return text;
  }
  return TextOfRoom(RoomToKeep(bytes));
}

// Where the writes of a take's encoded texts end: its bytes shared evenly
// among as few writes of kFlushBytes as hold them. A full write followed
// by the take's small rest would find the reader still copying the full
// one out of the pipe and wait on the pipe's lock for as long.
size_t EvenShare(const std::vector<Delivery>& deliveries) {
  size_t bytes = 0;
  for (const Delivery& delivery : deliveries) {
    bytes += delivery.documents.size();
    for (const std::string& piece : delivery.pieces) bytes += piece.size();
  }
  if (bytes <= kFlushBytes) return kFlushBytes;
  const size_t writes = (bytes + kFlushBytes - 1) / kFlushBytes;
  return (bytes + writes - 1) / writes;
}

}  // namespace

void Stdout::Run() {
  logger::L().Info("stdout Output: running");
  std::vector<Delivery> deliveries;
  pending_.reserve(kFlushBytes + (kFlushBytes >> 2));
  while (recordStreamIn_->TakeBatch(deliveries, SIZE_MAX) > 0) {
    flushAt_ = EvenShare(deliveries);
    for (Delivery& delivery : deliveries) {
      Hold(std::move(delivery.documents));
      for (std::string& piece : delivery.pieces) Hold(std::move(piece));
      if (delivery.batch) {
        for (const record::Record& record : *delivery.batch) {
          AppendDocument(encoder_, pending_, record, encoding_);
          if (pending_.size() >= kFlushBytes) Flush();
        }
      }
      if (Waiting() >= flushAt_) Flush();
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
    std::string& documents = delivery.documents;
    if (documents.empty()) documents = buffers->Take();
    AppendDocuments(scratch.encoder, scratch.bytesPerRecord, documents, *delivery.batch, format);
    delivery.batch.reset();
  };
}

record::BatchEncoder Stdout::Encoder(const std::string& format,
                                     std::shared_ptr<DocumentBuffers> buffers) {
  const auto encoding =
      format == "json_pretty" ? utils::jsonenc::Format::kPretty : utils::jsonenc::Format::kCompact;
  return [encoding, buffers = std::move(buffers),
          scratch = DecoderScratch()](record::DecodedBatch& batch) mutable {
    std::string& written = scratch.written;
    written.clear();
    AppendDocuments(scratch.encoder, scratch.bytesPerRecord, written, batch.records, encoding);
    if (!written.empty()) {
      batch.documents = CarrierFor(buffers.get(), written.size());
      batch.documents.append(written);
    }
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
  keptBytes_ -= text.capacity();
  return text;
}

void DocumentBuffers::Give(std::string&& text) {
  text.clear();
  std::lock_guard lock(mutex_);
  // Texts that come without a Take would only wait here.
  if (wanted_ == 0) return;
  --wanted_;
  if (text.capacity() <= std::string().capacity()) return;  // no room to keep
  Keep(std::move(text), kept_.end());
}

void DocumentBuffers::PutBack(std::string&& text) {
  text.clear();
  std::lock_guard lock(mutex_);
  // Below the others: the next Take is likely of a size like this one's.
  Keep(std::move(text), kept_.begin());
}

void DocumentBuffers::Keep(std::string&& text, std::vector<std::string>::iterator at) {
  if (text.capacity() > kLargest || kept_.size() >= kKept ||
      keptBytes_ + text.capacity() > kKeptBytes) {
    return;
  }
  keptBytes_ += text.capacity();
  kept_.insert(at, std::move(text));
}

void Stdout::Hold(std::string&& documents) {
  if (documents.empty()) return;
  // A text of a datagram's documents is written from where the decoder
  // left it: copied here first, every byte would be read and written once
  // more on this thread, which is the one that has to keep up with all the
  // decoders. Only a short text is copied.
  if (documents.size() < kWrittenAsTheyCameFrom) {
    pending_ += documents;
    buffers_->Give(std::move(documents));
  } else {
    heldBytes_ += documents.size();
    held_.push_back({pending_.size(), std::move(documents)});
  }
  if (Waiting() >= flushAt_) Flush();
}

void Stdout::Flush() {
  if (Waiting() == 0) return;
  // One write for all that waits, however many texts it is made of: a
  // write of its own for each would find the reader still taking the one
  // before.
  views_.clear();
  const std::string_view pending = pending_;
  size_t from = 0;
  for (const Held& held : held_) {
    views_.push_back(pending.substr(from, held.at - from));
    views_.push_back(held.text);
    from = held.at;
  }
  views_.push_back(pending.substr(from));
  std::erase_if(views_, [](std::string_view view) { return view.empty(); });
  if (writer_) {
    writer_(views_);
  } else {
    logger::WriteStdout(views_);
  }
  for (Held& held : held_) buffers_->Give(std::move(held.text));
  held_.clear();
  heldBytes_ = 0;
  pending_.clear();
}

}  // namespace ostrel::outputs::stdout
