/*
 * Adds up the sizes of the deliveries taken from the queue and, at each tick, logs the average and
 * starts again from zero.
 */
#include "outputs/monitor/monitor.h"

namespace ostrel::outputs::monitor {

std::expected<std::shared_ptr<Conf>, std::string> NewConf(const envconf::LookupFn& lookup) {
  return envconf::NewSharedConf(SettingsTable(), {}, lookup);
}

Prepare Preparer() {
  // The delivery's own `records` count stays, and Run falls back on it once the batch is gone.
  return [](Delivery& delivery, WriterScratch&) { delivery.batch.reset(); };
}

void Monitor::Run(const logger::Logger& log, const ostrel::utils::clock::Clock& clock,
                  ostrel::utils::periodic::Schedule ticks) {
  log.Info("Monitor Output: running");
  int64_t count = 0;
  std::vector<Delivery> batches;
  while (true) {
    // A steady stream of records must not hold the tick back.
    auto now = clock.Steady();
    // Checked before each take, so a due tick is served even when more records are waiting.
    if (!ticks.Due(now)) {
      batches.clear();
      const auto until = clock.RealDeadline(ticks.Next());
      if (recordStreamIn_->TakeBatchUntil(batches, SIZE_MAX, until) > 0) {
        for (const Delivery& delivery : batches) {
          count += static_cast<int64_t>(delivery.batch ? delivery.batch->size() : delivery.records);
        }
        // Goes back to read the clock again before waiting.
        continue;
      }
      now = clock.Steady();
      if (!ticks.Due(now)) {
        if (recordStreamIn_->Closed()) return;  // woken early: the queue is closed
        continue;                               // the wait ended to read the clock again
      }
    }
    // Whole-number division rounds down: 95 records in 10 seconds give 9. An interval of 0 gives 0
    // and avoids dividing by it.
    const int64_t rate = interval_ > 0 ? count / interval_ : 0;
    log.Info("Monitor Output: decoding rate: " + std::to_string(rate) + " records/second");
    count = 0;
    ticks.Ran(now);
  }
}

}  // namespace ostrel::outputs::monitor
