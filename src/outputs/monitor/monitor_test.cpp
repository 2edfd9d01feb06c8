#include "outputs/monitor/monitor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "logger/sink.h"
#include "server/testutil.h"

namespace ostrel::outputs::monitor {
namespace {

using decoder::nflow::Record;

// A logger of its own, so that only this monitor's lines are counted.
class Lines : public logger::Sink {
 public:
  void Write(const logger::Logger&, std::string_view line, logger::TimePoint) override {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
  }
  std::vector<std::string> Rates() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> rates;
    for (const std::string& line : lines_) {
      const size_t at = line.find("Monitor Output: decoding rate: ");
      if (at != std::string::npos) rates.push_back(line.substr(at, line.find('"', at) - at));
    }
    return rates;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST(Monitor, RateIsTheCountDividedByTheIntervalRoundedDown) {
  auto lines = std::make_shared<Lines>();
  logger::Logger log({{.console = false,
                       .keys = &logger::ProductionKeys(),
                       .level = logger::Level::kInfo,
                       .sink = lines,
                       .sampler = nullptr}},
                     logger::Options{});
  auto queue = std::make_shared<RecordQueue>(0);
  // The rate divides by the configured interval (10 s), whatever the
  // ticker's period; a short period keeps the test quick.
  Ticker ticker(std::chrono::milliseconds(1500));
  std::thread task([&] { Monitor(10, queue).Run(log, ticker); });
  // 95 records in batches of several sizes.
  for (int size : {1, 40, 4, 50}) {
    auto batch = std::make_shared<decoder::nflow::RecordBatch>(size, Record{{"n", uint64_t{1}}});
    ASSERT_TRUE(queue->Put(Delivery{batch, batch->size(), {}}));
  }
  ASSERT_TRUE(server::testutil::Eventually([&] { return lines->Rates().size() >= 2; }));
  queue->Close();
  task.join();
  const auto rates = lines->Rates();
  EXPECT_EQ(rates[0], "Monitor Output: decoding rate: 9 records/second");
  // An interval without records.
  EXPECT_EQ(rates[1], "Monitor Output: decoding rate: 0 records/second");
}

TEST(Monitor, ASteadyStreamDoesNotHoldTheTickBack) {
  auto lines = std::make_shared<Lines>();
  logger::Logger log({{.console = false,
                       .keys = &logger::ProductionKeys(),
                       .level = logger::Level::kInfo,
                       .sink = lines,
                       .sampler = nullptr}},
                     logger::Options{});
  auto queue = std::make_shared<RecordQueue>(0);
  std::thread task([&] { Monitor(1, queue).Run(log, Ticker(std::chrono::milliseconds(100))); });
  auto batch = std::make_shared<decoder::nflow::RecordBatch>(1);
  std::atomic<bool> stop = false;
  std::thread feeder([&] {
    while (!stop && queue->Put(Delivery{batch, 1, {}})) {
    }
  });
  EXPECT_TRUE(server::testutil::Eventually([&] { return lines->Rates().size() >= 3; }));
  stop = true;
  queue->Close();
  feeder.join();
  task.join();
}

TEST(Ticker, DropsTicksThatWereMissed) {
  const auto period = std::chrono::seconds(10);
  Ticker ticker(period);
  const auto first = ticker.Next();
  ticker.Advance(first + std::chrono::seconds(35));
  EXPECT_EQ(ticker.Next(), first + std::chrono::seconds(40));
  ticker.Advance(first + std::chrono::seconds(40));
  EXPECT_EQ(ticker.Next(), first + std::chrono::seconds(50));
}

struct ConfCase {
  std::string name;
  std::map<std::string, std::string> env;
  bool ok;
};

class ConfTest : public ::testing::TestWithParam<ConfCase> {};

TEST_P(ConfTest, Loads) {
  auto conf = NewConf(envconf::MapLookup(GetParam().env));
  EXPECT_EQ(conf.has_value(), GetParam().ok) << (conf ? "" : conf.error());
}

INSTANTIATE_TEST_SUITE_P(
    Monitor, ConfTest,
    ::testing::Values(
        ConfCase{"Defaults", {}, true},
        ConfCase{
            "EnabledZeroInterval",
            {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}, {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "0"}},
            false},
        ConfCase{"DisabledZeroInterval", {{"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "0"}}, true},
        ConfCase{"NegativeInterval", {{"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "-1"}}, false},
        ConfCase{
            "EnabledTenSeconds",
            {{"NV_RUZU_OUTPUT_MONITOR_ENABLE", "true"}, {"NV_RUZU_OUTPUT_MONITOR_INTERVAL", "10"}},
            true}),
    [](const auto& info) { return info.param.name; });

TEST(Monitor, DefaultIntervalIsFiveMinutes) {
  auto conf = NewConf(envconf::MapLookup({}));
  ASSERT_TRUE(conf.has_value());
  EXPECT_EQ((*conf)->Interval, 300);
  EXPECT_FALSE((*conf)->Enable);
}

}  // namespace
}  // namespace ostrel::outputs::monitor
