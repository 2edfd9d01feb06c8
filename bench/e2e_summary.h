#pragma once

// The tables that follow the end-to-end benchmark's list of runs, each row
// a mode on one binary over its rounds (the median, then every round's
// figure): ostrel against nfcapd, each output's CPU per record against
// standard output's, and one binary against another.

#include <string>
#include <vector>

#include "e2e_result.h"

namespace ostrel::bench {

// `labels`: the ostrel binaries' labels, in the order given; with more than
// one, rows name their binary and the last table compares them.
void PrintSummaries(const std::vector<Result>& results, const std::vector<std::string>& labels,
                    int rounds);

}  // namespace ostrel::bench
