#pragma once

// How long a listener lets datagrams gather in its socket after a receive
// call that emptied it, before it receives again. Each pause costs a
// wake-up of the listener and of the decoder task it hands the datagrams
// to, so the pause is fitted to the arrival rate: long enough that about
// three quarters of a receive call's worth gather (a steady load then costs
// a wake-up per batch, not per datagram), never longer than kMaxGather (no
// datagram waits longer in the socket), and shorter again once a call comes
// back full, so that the socket's buffer holds little under a rising load.
// A datagram after a quiet spell is taken at once: the receive call that
// follows a pause waits for the first datagram.

#include <algorithm>
#include <chrono>

namespace ostrel::server {

class GatherPause {
 public:
  using Duration = std::chrono::microseconds;
  static constexpr Duration kMinGather{250};
  static constexpr Duration kMaxGather{8000};

  // `batch`: the datagrams one receive call takes.
  explicit GatherPause(unsigned batch) : batch_(batch) {}

  // The pause before the next receive call.
  Duration Next() const { return pause_; }

  // Notes that the receive call after a pause took `received` datagrams;
  // the next pause is what the rate they came at fills to the target in.
  void AfterPause(unsigned received) {
    if (received >= batch_) return Full();
    const unsigned target = std::max(batch_ * 3 / 4, 1u);
    const auto fitted = pause_ * target / std::max(received, 1u);
    pause_ = std::clamp<Duration>(fitted, kMinGather, kMaxGather);
  }
  // Notes a receive call that took a whole batch: datagrams come faster
  // than the pause assumed.
  void Full() { pause_ = std::max(pause_ / 2, kMinGather); }

 private:
  unsigned batch_;
  Duration pause_ = kMinGather;
};

}  // namespace ostrel::server
