#pragma once

// What a writer hands to an output, and the output's queue.

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "outputs/utils/jsonenc/jsonenc.h"
#include "record/record.h"
#include "utils/queue/queue.h"

namespace ostrel::outputs {

struct Delivery {
  // The records; shared by every output that only reads them. Null once an
  // output's Prepare took from them all it needs.
  record::SharedBatch batch;
  // How many records `batch` holds (or held).
  size_t records = 0;
  // Text that Prepare made of the records for an output that prints them.
  std::string documents;
  // What the decoders made of the records for the one output that takes
  // them (standard output's documents, a batched output's entries), one
  // text per datagram, in order: handed over as they came rather than
  // joined into one text on the way.
  std::vector<std::string> pieces{};
};

// An output's own queue, of capacity 0: a writer's Put returns once the
// output has taken the delivery.
using OutputQueue = ::ostrel::utils::queue::BoundedQueue<Delivery>;

// What one writer keeps for one output from delivery to delivery. Each
// writer has its own for each output it prepares for, so none of it is
// shared between threads, nor between outputs that shape their documents
// differently.
struct WriterScratch {
  // The JSON encoder, with the record shapes it learnt.
  utils::jsonenc::RecordEncoder encoder;
  // What the last delivery's documents took per record, to make room for
  // the next one's at once; 0 before the first.
  size_t bytesPerRecord = 0;
  // Values a preprocessor set aside.
  std::map<std::string, std::any> metadata;
};

// An output's work on a delivery that can be done on the writer's thread
// before the hand-over, so that it spreads over the writers instead of
// queuing up on the output's one task. It is called by several writers at
// once, each with its own scratch.
using Prepare = std::function<void(Delivery&, WriterScratch&)>;

}  // namespace ostrel::outputs
