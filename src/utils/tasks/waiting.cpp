/*
 * Keeps a per-thread stack of notices linked through outer_; AboutToWait calls only the innermost.
 */
#include "utils/tasks/waiting.h"

#include <utility>

namespace ostrel::utils::tasks {
namespace {
thread_local WaitNotice* installed = nullptr;
}  // namespace

WaitNotice::WaitNotice(std::function<void()> notify) : notify_(std::move(notify)), outer_(installed) {
  installed = this;
}

// Notices must go in reverse order, on their own thread, or installed may dangle.
WaitNotice::~WaitNotice() { installed = outer_; }

void AboutToWait() {
  if (installed != nullptr && installed->notify_) installed->notify_();
}

}  // namespace ostrel::utils::tasks
