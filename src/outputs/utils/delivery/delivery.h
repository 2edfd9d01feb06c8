#pragma once

// What a writer hands to an output, and the output's queue.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Documents the decoders printed, one text per datagram, in order: handed
  // over as they came rather than joined into one text on the way.
  std::vector<std::string> pieces;
};

// An output's own queue, of capacity 0: a writer's Put returns once the
// output has taken the delivery.
using OutputQueue = ::ostrel::utils::queue::BoundedQueue<Delivery>;

// An output's work on a delivery that can be done on the writer's thread
// before the hand-over, so that it spreads over the writers instead of
// queuing up on the output's one task. It is called by several writers at
// once.
using Prepare = std::function<void(Delivery&)>;

}  // namespace ostrel::outputs
