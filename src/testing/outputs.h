#pragma once

// What the outputs' tests share: records handed to an output as a writer
// hands them, the pace of the waits of an output against servers on
// loopback, the wait for its connections to come alive, and the check that
// no log line holds a credential (of a capture, or of a collector's
// output).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "outputs/utils/delivery/delivery.h"
#include "outputs/utils/httproundrobin/httproundrobin.h"
#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::testing {

// The clock of an output that talks to servers on loopback: real time, in
// which the output's waits between tries and checks pass at fifty times
// their pace (seconds in milliseconds; 200 ms in 4).
inline constexpr FakeClock::Hurried kHurried{std::chrono::microseconds(20)};

// Hands `records` to `queue` as one batch, as a writer does: prepared on
// this thread by `prepare` (when given), then put. True once the output
// has taken it; false when the queue is closed.
inline bool Deliver(outputs::OutputQueue& queue, std::vector<record::Record> records,
                    const outputs::Prepare& prepare = {}) {
  auto batch = std::make_shared<record::RecordBatch>(std::move(records));
  outputs::Delivery delivery{batch, batch->size(), {}, {}};
  if (prepare) {
    outputs::WriterScratch scratch;
    prepare(delivery, scratch);
  }
  return queue.Put(std::move(delivery));
}

// True once every connection of `manager` is alive (its health check
// passed), false when one is still dead after a while.
inline bool EveryConnectionComesAlive(const outputs::utils::httproundrobin::ConnManager& manager) {
  return Eventually([&] {
    for (const auto& c : manager.conns()) {
      if (!c->isAlive()) return false;
    }
    return true;
  });
}

// Fails the test for every one of `lines` that holds `secret`: a
// credential goes to the server, never into the log.
inline void ExpectNoLineHolds(std::string_view secret, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

// The same for the lines of the process-wide capture.
inline void ExpectNoLineHolds(std::string_view secret) {
  ExpectNoLineHolds(secret, LogCapture::Get().Lines());
}

// The fixture of an output's test with credentials: at its end no line of
// the process-wide capture holds one of them. A fixture that stops its
// output in TearDown calls this TearDown last, so that the lines of the
// stop count too.
class CredentialsTest : public ::testing::Test {
 protected:
  explicit CredentialsTest(std::vector<std::string_view> credentials)
      : credentials_(std::move(credentials)) {}
  void TearDown() override {
    for (std::string_view credential : credentials_) ExpectNoLineHolds(credential);
  }

 private:
  std::vector<std::string_view> credentials_;
};

// The settings of an enabled output sending to `addresses`, whose batches
// close after `batchDeadline` milliseconds; the rest is the output's
// default.
template <typename Conf>
Conf EnabledSettings(std::string addresses, int64_t batchDeadline) {
  Conf conf;
  conf.Enable = true;
  conf.Addresses = std::move(addresses);
  conf.BatchDeadline = batchDeadline;
  return conf;
}

}  // namespace ostrel::testing
