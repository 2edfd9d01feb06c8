// Compiled by clang alone, for its thread-safety analysis of the queues:
// every member a queue's mutex guards is touched only with it held. Nothing
// links this file.

#include <utility>

#include "utils/queue/affinity_queue.h"
#include "utils/queue/queue.h"

namespace {

struct FirstOf {
  int operator()(const std::pair<int, int>& item) const { return item.first; }
};

}  // namespace

template class ostrel::utils::queue::BoundedQueue<int>;
template class ostrel::utils::queue::AffinityQueue<std::pair<int, int>, int, FirstOf>;
