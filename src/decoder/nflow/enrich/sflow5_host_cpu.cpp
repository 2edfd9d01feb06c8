/*
 * Turns a record's CPU tick counts into percentages of their sum: a first pass adds up the counts
 * present, a second writes each one's share and, unless ticks are kept, erases the count.
 */
#include "decoder/nflow/enrich/sflow5_host_cpu.h"

#include <array>
#include <cstdint>

namespace ostrel::decoder::nflow::enrich {
namespace {

struct CpuKey {
  Key ticks;
  Key pct;
};

// After idle, in the order their shares are written.
constexpr std::array<CpuKey, 6> kOthers{{
    {"cpu.system.ticks", "cpu.system.pct"},
    {"cpu.user.ticks", "cpu.user.pct"},
    {"cpu.nice.ticks", "cpu.nice.pct"},
    {"cpu.iowait.ticks", "cpu.iowait.pct"},
    {"cpu.interrupt.ticks", "cpu.interrupt.pct"},
    {"cpu.softirq.ticks", "cpu.softirq.pct"},
}};
constexpr Key kIdle = "cpu.idle.ticks";
constexpr Key kIowait = "cpu.iowait.ticks";

// Callers must pass a nonzero total; 25 of 200 gives 12.5.
double Share(uint64_t part, uint64_t total) {
  return static_cast<double>(part) / static_cast<double>(total) * 100;
}

}  // namespace

void EnrichSflowHostCpu(Record& record, const Conf& conf) {
  if (!conf.EnrichEnable) return;
  // Copied: a write to the record may move its values.
  const uint64_t* idle_at = record.GetAs<uint64_t>(kIdle);
  const bool has_idle = idle_at != nullptr;
  const uint64_t idle = has_idle ? *idle_at : 0;
  // Each count arrives in 32 bits, so the sum of seven cannot wrap.
  uint64_t total = idle;
  for (const CpuKey& k : kOthers) {
    if (const uint64_t* ticks = record.GetAs<uint64_t>(k.ticks)) total += *ticks;
  }
  // With no counts, or all zero, the record stays as it came, and the divisions below never see
  // zero.
  if (total == 0) return;
  const bool keep = conf.EnrichKeepCPUTicks;
  if (keep) record.Set("cpu.total.ticks", total);
  if (has_idle) {
    // Read before the loop below, which may erase this count. Waiting for I/O counts as not busy:
    // idle 70 and iowait 10 of 100 give a utilization of about 20.
    const uint64_t* iowait = record.GetAs<uint64_t>(kIowait);
    const uint64_t waiting = idle + (iowait != nullptr ? *iowait : 0);
    record.Set("cpu.idle.pct", Share(idle, total));
    record.Set("cpu.util.pct",
               (1 - static_cast<double>(waiting) / static_cast<double>(total)) * 100);
    if (!keep) record.Erase(kIdle);
  }
  for (const CpuKey& k : kOthers) {
    const uint64_t* ticks = record.GetAs<uint64_t>(k.ticks);
    if (ticks == nullptr) continue;
    // The share is computed before Set runs, so the pointer is not read after the write.
    record.Set(k.pct, Share(*ticks, total));
    if (!keep) record.Erase(k.ticks);
  }
}

}  // namespace ostrel::decoder::nflow::enrich
