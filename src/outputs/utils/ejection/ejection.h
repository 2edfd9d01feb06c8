#pragma once

// Whether a server that stopped answering is sent to. A server that gave no
// answer n times in a row is set aside for n steps, at most kMaxSteps; once
// that rest is over one caller at a time tries it again while the others
// pass it by, so that a server still hanging holds one request, not all.

#include <atomic>
#include <chrono>
#include <cstdint>

namespace ostrel::outputs::utils::ejection {

class Ejection {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kMaxSteps = 10;

  enum class Standing {
    kInUse,    // takes requests
    kDue,      // its rest is over: the caller that claims it tries it
    kResting,  // set aside, or being tried by another caller
  };

  explicit Ejection(Clock::duration step) : step_(step) {}

  Standing At(Clock::time_point now) const;
  // Takes the try of a due server; false when another caller took it first
  // or it is not due. The caller then reports Failed or Answered.
  bool Claim(Clock::time_point now);
  // The server gave no answer: it rests, for one step more than the last
  // time when it was in use or being tried. A failure while it already
  // rests (a request sent before it was set aside) changes nothing.
  void Failed(Clock::time_point now);
  // The server answered, whatever it said: in use again.
  void Answered();
  // When the rest ends: the past when in use, the far future while another
  // caller tries it.
  Clock::time_point RestsUntil() const;

 private:
  // until_: 0 in use, kTrying while a claimed try runs, else the end of the
  // rest on the steady clock. failures_: no answer in a row.
  static constexpr int64_t kTrying = -1;
  const Clock::duration step_;
  std::atomic<int64_t> until_ = 0;
  std::atomic<int> failures_ = 0;
};

}  // namespace ostrel::outputs::utils::ejection
