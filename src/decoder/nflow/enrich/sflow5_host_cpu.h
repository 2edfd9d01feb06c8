#pragma once

// The enrichment of an sRuzu host_cpu record: its processor tick counts
// turned into shares of the total.

#include "decoder/nflow/conf.h"
#include "decoder/nflow/types.h"

namespace ostrel::decoder::nflow::enrich {

// The enrichment kind that asks for it, carried by the idle ticks.
inline constexpr std::string_view kSflowHostCpuEnrich = "sflow_host_cpu";

// Writes "cpu.idle.pct", "cpu.util.pct" and the "cpu.<kind>.pct" share of
// each tick count present (idle, system, user, nice, iowait, interrupt,
// softirq) as 64-bit floats, after translation has written the ".ticks"
// keys; a count translation left out (unknown) counts as absent. The tick
// keys are removed unless EnrichKeepCPUTicks is on, which also writes
// "cpu.total.ticks". A total of 0, or enrichment switched off
// (EnrichEnable), changes nothing. For the enrichment pass, once per record
// that holds a field of kind kSflowHostCpuEnrich; calling it again finds no
// ticks (or the same ones) and changes nothing further.
void EnrichSflowHostCpu(Record& record, const Conf& conf);

}  // namespace ostrel::decoder::nflow::enrich
