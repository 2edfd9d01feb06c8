/*
 * Runs the monitor as one background task that takes deliveries from a queue and leaves the
 * records unchanged. The constructor makes the prepare step once, and Prepare reuses it for each
 * delivery. Start moves the queue into the task together with the ticks, and the object owns the
 * thread.
 */
#include "outputs/monitor/output.h"

#include <algorithm>
#include <thread>

#include "outputs/monitor/monitor.h"
#include "utils/tasks/tasks.h"

namespace ostrel::outputs::monitor {
namespace {

class MonitorOutput final : public Output {
 public:
  explicit MonitorOutput(std::shared_ptr<const Conf> conf)
      : conf_(std::move(conf)), prepare_(Preparer()) {}

  std::string_view Name() const override { return "monitor"; }
  bool ChangesRecords() const override { return false; }
  void Prepare(Delivery& delivery, WriterScratch& scratch) const override {
    prepare_(delivery, scratch);
  }
  std::expected<void, StartFailure> Start(std::shared_ptr<OutputQueue> queue,
                                          const StartContext& context) override {
    // Ten years at most: a longer period would not fit the clock.
    constexpr int64_t kLongestPeriod = 10LL * 365 * 24 * 3600;
    const auto& clock = ostrel::utils::clock::System();
    // An Interval of 0 or below gives a period of 1 second, and 400000000 is cut to 315360000.
    auto ticks =
        Ticks(std::chrono::seconds(std::clamp<int64_t>(conf_->Interval, 1, kLongestPeriod)),
              clock.Steady());
    task_ = ostrel::utils::tasks::Start(
        "monitor output", [output = Monitor(conf_->Interval, std::move(queue)), ticks, &clock,
                           log = context.log]() mutable { output.Run(*log, clock, ticks); });
    return {};
  }

 private:
  std::shared_ptr<const Conf> conf_;
  outputs::Prepare prepare_;
  // Destroying a std::jthread requests a stop and joins, so the output's destructor waits for the
  // task to return.
  std::jthread task_;
};

}  // namespace

std::unique_ptr<Output> NewOutput(std::shared_ptr<const Conf> conf) {
  return std::make_unique<MonitorOutput>(std::move(conf));
}

}  // namespace ostrel::outputs::monitor
