#pragma once

// Waiting a number of milliseconds, in a way tests and shutdown can cut
// short.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace ostrel::outputs::utils::sleeper {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  // Blocks the calling task for `ms` milliseconds (none when 0 or less).
  virtual void Sleep(int64_t ms) = 0;
  // Ends every sleep in progress and makes later ones return at once; for
  // the owner's shutdown.
  virtual void Stop() = 0;
};

// Sleeps for real. `perMs` is how long one millisecond lasts: a test may
// shrink it so that periods of seconds pass in a few milliseconds.
class DefaultSleeper : public Sleeper {
 public:
  explicit DefaultSleeper(std::chrono::nanoseconds perMs = std::chrono::milliseconds(1))
      : perMs_(perMs) {}
  void Sleep(int64_t ms) override;
  void Stop() override;

 private:
  const std::chrono::nanoseconds perMs_;
  std::mutex mu_;
  std::condition_variable woken_;
  bool stopped_ = false;  // guarded by mu_
};

}  // namespace ostrel::outputs::utils::sleeper
