#pragma once

// Work that is about to wait on a peer (a name server) tells the owner of
// the task that runs it, so that the owner can hand the work that need not
// wait to other tasks meanwhile. The owner installs what to do on the
// task's thread, for as long as the notice lives:
//
//   utils::tasks::WaitNotice notice([&] { queue.Waiting(consumer); });
//
// and the work calls AboutToWait() before it blocks. On a thread with no
// notice AboutToWait does nothing.

#include <functional>

namespace ostrel::utils::tasks {

class WaitNotice {
 public:
  // Installs `notify` for this thread, in place of the notice installed
  // before, which comes back when this one goes.
  explicit WaitNotice(std::function<void()> notify);
  ~WaitNotice();
  WaitNotice(const WaitNotice&) = delete;
  WaitNotice& operator=(const WaitNotice&) = delete;

 private:
  friend void AboutToWait();
  std::function<void()> notify_;
  WaitNotice* outer_;
};

// Calls the notice installed on this thread, if any.
void AboutToWait();

}  // namespace ostrel::utils::tasks
