#pragma once

// The standard-output output: every record as one JSON document, its dotted
// keys unfolded into nested objects.

#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "envconf/envconf.h"
#include "logger/logger.h"
#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/batch.h"
#include "record/record.h"

namespace ostrel::outputs::stdout {

using RecordQueue = OutputQueue;

// Takes what one write to standard output carries: texts of whole
// documents, in order, written as one text.
using DocumentsWriter = std::function<void(std::span<const std::string_view>)>;

// Encoded documents are written together once this many bytes wait (a
// take that brings more is shared evenly among its writes), or sooner when
// no delivery is waiting.
inline constexpr size_t kFlushBytes = 1 << 20;
// Texts that came encoded of at least this many bytes are written as they
// came, each a piece of the same write; shorter ones are copied behind the
// documents before them, where a piece of their own would cost the write
// more than the copy.
inline constexpr size_t kWrittenAsTheyCameFrom = 4 << 10;

// Texts that have been written go back to the writers and the decoder
// tasks to be filled again, so that encoding a delivery or a datagram
// neither grows a fresh buffer step by step nor touches pages the process
// does not hold yet. At most kKept are kept, none larger than kLargest
// bytes, no more than kKeptBytes of room in all, and no more than were
// taken.
class DocumentBuffers {
 public:
  static constexpr size_t kKept = 256;
  static constexpr size_t kLargest = 2 << 20;
  static constexpr size_t kKeptBytes = 16 << 20;

  // An empty text, with room from an earlier delivery when one is kept.
  std::string Take();
  // A text written, answering a Take.
  void Give(std::string&& text);
  // A text taken and not used: its Take is answered by the text that was
  // used instead, when that one comes back.
  void PutBack(std::string&& text);

 private:
  // Keeps `text` at `at` within the bounds; the lock is held.
  void Keep(std::string&& text, std::vector<std::string>::iterator at);

  std::mutex mutex_;
  std::vector<std::string> kept_;  // guarded by mutex_
  size_t wanted_ = 0;              // Takes not yet answered by a Give; guarded by mutex_
  size_t keptBytes_ = 0;           // the room of kept_; guarded by mutex_
};

struct Conf {
  bool Enable = false;
  std::string Format = "json_pretty";  // json_pretty, json or empty (compact)
  // Not a setting: the texts written to standard output go back to the
  // decoder tasks that print documents for it through here.
  std::shared_ptr<DocumentBuffers> Buffers = std::make_shared<DocumentBuffers>();
};

// The rows NewConf loads, in the order it reports their errors; written
// from data/settings/outputs/stdout.tsv by scripts/gen_settings.py.
const envconf::Table<Conf>& SettingsTable();

// Loads Conf from NV_RUZU_OUTPUT_STDOUT_ENABLE and NV_RUZU_OUTPUT_STDOUT_FORMAT.
std::expected<std::shared_ptr<Conf>, std::string> NewConf(
    const envconf::LookupFn& lookup = envconf::LookupProcessEnv);

class Stdout {
 public:
  // `writer` receives whole documents, one or several at a time; empty:
  // standard output, shared with the log lines, which never fall inside a
  // document.
  Stdout(std::string format, std::shared_ptr<RecordQueue> recordStreamIn,
         logger::Writer writer = {});
  // `writer` receives each write's texts together; the texts written go
  // back to `buffers`.
  Stdout(std::string format, std::shared_ptr<RecordQueue> recordStreamIn, DocumentsWriter writer,
         std::shared_ptr<DocumentBuffers> buffers = std::make_shared<DocumentBuffers>());

  // Prints records until the queue is closed: the documents that writers
  // prepared, and the records of deliveries that come without them. What
  // one take yields is written at once.
  void Run();
  // Prints one record now; a record that has no JSON form is logged and
  // skipped.
  void Print(const record::Record& record);

  // Encodes a delivery's records into its documents on the writer's thread
  // and lets the records go there.
  Prepare Preparer() const;

  // Encodes a decoded batch's records into its documents, as Preparer
  // would, on the decoder's thread, and lets the records go there. Each
  // copy keeps a scratch of its own: one copy per decoder task. The
  // documents are written into texts taken from `buffers` when it has
  // some, that of the Stdout which prints them.
  static record::BatchEncoder Encoder(const std::string& format,
                                      std::shared_ptr<DocumentBuffers> buffers = nullptr);

 private:
  std::string format_;
  std::shared_ptr<RecordQueue> recordStreamIn_;
  DocumentsWriter writer_;  // empty: standard output
  utils::jsonenc::Format encoding_;
  utils::jsonenc::RecordEncoder encoder_;
  // Keeps a text of whole documents to be written after those before it.
  void Hold(std::string&& documents);
  // The bytes that wait to be written.
  size_t Waiting() const { return pending_.size() + heldBytes_; }
  // Writes what waits, in its order, and gives the held texts back.
  void Flush();

  // The bytes waiting at which what waits is written: kFlushBytes, or
  // less to share a take's texts evenly among its writes.
  size_t flushAt_ = kFlushBytes;
  std::string pending_;  // whole documents encoded here, not yet written
  // Texts that came encoded, each to be written before the documents
  // encoded here from `at` on, and their bytes.
  struct Held {
    size_t at;
    std::string text;
  };
  std::vector<Held> held_;
  size_t heldBytes_ = 0;
  std::vector<std::string_view> views_;  // of what Flush writes
  std::shared_ptr<DocumentBuffers> buffers_;
};

}  // namespace ostrel::outputs::stdout
