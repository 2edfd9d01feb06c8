#include "outputs/monitor/monitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "testing/conf_case.h"
#include "testing/fake_clock.h"
#include "testing/log_capture.h"
#include "testing/loopback.h"

namespace ostrel::outputs::monitor {
namespace {

using record::Record;
using ostrel::testing::Eventually;
using ostrel::testing::FakeClock;
using ostrel::testing::LogCapture;
using namespace std::chrono_literals;

// The rate messages of `lines`, in order.
std::vector<std::string> Rates(LogCapture& lines) {
  std::vector<std::string> rates;
  for (const std::string& line : lines.Matching({"Monitor Output: decoding rate: "})) {
    rates.push_back(nlohmann::json::parse(line).value("msg", ""));
  }
  return rates;
}

// A monitor on a fake clock: its ticks come when the test moves the clock.
// A logger of its own, so that only this monitor's lines are counted.
struct Running {
  explicit Running(int64_t interval, std::chrono::seconds period)
      : log(LogCapture::LoggerTo(lines, logger::Level::kInfo)),
        // The ticks count from here, before the test moves the clock.
        task([this, interval, ticks = Ticks(period, clock.Steady())] {
          Monitor(interval, queue).Run(*log, clock, ticks);
        }) {}
  ~Running() {
    queue->Close();
    task.join();
  }

  FakeClock clock;
  std::shared_ptr<LogCapture> lines = std::make_shared<LogCapture>();
  std::shared_ptr<logger::Logger> log;
  std::shared_ptr<RecordQueue> queue = std::make_shared<RecordQueue>(0);
  std::jthread task;
};

TEST(Monitor, RateIsTheCountDividedByTheIntervalRoundedDown) {
  Running monitor(10, 10s);
  // 95 records in batches of several sizes. The queue hands over: each Put
  // returns once the monitor has taken its batch, so all are counted before
  // the clock moves.
  for (int size : {1, 40, 4, 50}) {
    auto batch = std::make_shared<record::RecordBatch>(size, Record{{"n", uint64_t{1}}});
    ASSERT_TRUE(monitor.queue->Put(Delivery{batch, batch->size(), {}, {}}));
  }
  monitor.clock.Advance(10s);
  ASSERT_TRUE(Eventually([&] { return Rates(*monitor.lines).size() >= 1; }));
  // An interval without records.
  monitor.clock.Advance(10s);
  ASSERT_TRUE(Eventually([&] { return Rates(*monitor.lines).size() >= 2; }));
  EXPECT_EQ(Rates(*monitor.lines),
            (std::vector<std::string>{"Monitor Output: decoding rate: 9 records/second",
                                      "Monitor Output: decoding rate: 0 records/second"}));
}

TEST(Monitor, ATickComesOnlyWhenItsIntervalHasPassed) {
  Running monitor(10, 10s);
  auto batch = std::make_shared<record::RecordBatch>(20, Record{{"n", uint64_t{1}}});
  ASSERT_TRUE(monitor.queue->Put(Delivery{batch, batch->size(), {}, {}}));
  monitor.clock.Advance(9999ms);
  // The monitor reads the clock after each batch it takes: once the third
  // batch is handed over, it has read 9.999 s after the second.
  ASSERT_TRUE(monitor.queue->Put(Delivery{batch, batch->size(), {}, {}}));
  ASSERT_TRUE(monitor.queue->Put(Delivery{batch, batch->size(), {}, {}}));
  EXPECT_TRUE(Rates(*monitor.lines).empty());
  monitor.clock.Advance(1ms);
  ASSERT_TRUE(Eventually([&] { return Rates(*monitor.lines).size() >= 1; }));
  EXPECT_EQ(Rates(*monitor.lines)[0], "Monitor Output: decoding rate: 6 records/second");
}

TEST(Monitor, ASteadyStreamDoesNotHoldTheTickBack) {
  Running monitor(1, 1s);
  auto batch = std::make_shared<record::RecordBatch>(1);
  std::atomic<bool> stop = false;
  std::thread feeder([&] {
    while (!stop && monitor.queue->Put(Delivery{batch, 1, {}, {}})) {
    }
  });
  for (size_t tick = 1; tick <= 3; ++tick) {
    monitor.clock.Advance(1s);
    EXPECT_TRUE(Eventually([&] { return Rates(*monitor.lines).size() >= tick; })) << tick;
  }
  stop = true;
  monitor.queue->Close();
  feeder.join();
}

using testing::LoadCase;

OSTREL_CONF_TEST(LoadCase, NewConf)

INSTANTIATE_TEST_SUITE_P(
    Monitor, ConfTest,
    ::testing::Values(
        LoadCase{"Defaults", {}, true},
        LoadCase{
            "EnabledZeroInterval",
            {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}, {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "0"}},
            false},
        LoadCase{"DisabledZeroInterval", {{"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "0"}}, true},
        LoadCase{"NegativeInterval", {{"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "-1"}}, false},
        LoadCase{
            "EnabledTenSeconds",
            {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}, {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "10"}},
            true}),
    testing::ParamName());

TEST(Monitor, DefaultIntervalIsFiveMinutes) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_EQ((*conf)->Interval, 300);
  EXPECT_FALSE((*conf)->Enable);
}

}  // namespace
}  // namespace ostrel::outputs::monitor
