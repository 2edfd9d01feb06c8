#pragma once

// The periodic re-reader of a user file: a task owned by the reader that
// starts it, calling `reload` once per period, the first time one period
// after the start. Destroying it stops and joins the task at once, even
// mid-wait.

#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "utils/tasks/tasks.h"

namespace ostrel::ipaddr::userfile {

class Refresher {
 public:
  Refresher() = default;
  Refresher(const Refresher&) = delete;
  Refresher& operator=(const Refresher&) = delete;
  ~Refresher() { Stop(); }

  // Starts the task; a period of 0 or less starts nothing.
  void Start(std::chrono::nanoseconds period, std::function<void()> reload) {
    if (period <= std::chrono::nanoseconds::zero()) return;
    task_ = utils::tasks::Start("user file re-reader",
                                [this, period, reload = std::move(reload)](std::stop_token stop) {
                                  auto next = std::chrono::steady_clock::now() + period;
                                  while (true) {
                                    {
                                      std::unique_lock lock(mu_);
                                      wake_.wait_until(lock, stop, next, [] { return false; });
                                    }
                                    if (stop.stop_requested()) return;
                                    reload();
                                    next += period;
                                    const auto now = std::chrono::steady_clock::now();
                                    // A reload slower than the period does not
                                    // make the next ones run back to back.
                                    if (next < now) next = now + period;
                                  }
                                });
  }

  bool Running() const { return task_.joinable(); }

  void Stop() {
    if (!task_.joinable()) return;
    task_.request_stop();
    task_.join();
  }

 private:
  std::mutex mu_;
  std::condition_variable_any wake_;
  std::jthread task_;  // last: it ends before the members it reads
};

}  // namespace ostrel::ipaddr::userfile

namespace ostrel::ipaddr::userfile {

// A re-read period given in minutes, as the settings give it; 0 or less
// stays 0 or less (never), a period too long to count is held at the
// longest one.
inline std::chrono::nanoseconds Minutes(int64_t minutes) {
  constexpr int64_t kMost = std::chrono::nanoseconds::max().count() / 60'000'000'000LL;
  if (minutes <= 0) return std::chrono::nanoseconds::zero();
  if (minutes > kMost) minutes = kMost;
  return std::chrono::minutes(minutes);
}

}  // namespace ostrel::ipaddr::userfile
