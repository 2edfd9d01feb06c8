#pragma once

// The inputs of the dumps that compare decoding before and after a change
// (record_dump, json_dump): captured datagrams grouped by exporter, the
// built-in ones, and an IP-address service whose sources answer by fixed
// rules, so that every run gives the same records.

#include <filesystem>
#include <string_view>
#include <vector>

#include "decoder/nflow/cached/cached.h"
#include "decoder/nflow/conf.h"
#include "testing/captures.h"

namespace ostrel::bench {

// Installs a logger that writes warnings and worse to standard error;
// false, with the reason printed after `program`, when it cannot.
bool LogToStderr(std::string_view program);

// The datagram files of `paths`, grouped by exporter as the captures are,
// then the built-in sRuzu datagrams and the NetRuzu v5 datagram of the
// README; false, with the path printed after `program`, when one is not a
// file.
bool DumpInputs(std::string_view program, const std::vector<std::filesystem::path>& paths,
                std::vector<testing::Exporter>& out);

// The bundle with an IP-address service of every kind of source, each
// answering by a fixed rule.
decoder::nflow::cached::Components Enriching();

// Calls `run(name, conf, components)` for every way the dumps decode: with
// enrichment on ("enriched") and off ("plain"), each with caches of its own.
template <typename Run>
void ForEachDecoding(Run run) {
  {
    const decoder::nflow::Conf conf;
    run("enriched", conf, Enriching());
  }
  decoder::nflow::Conf off;
  off.EnrichEnable = false;
  run("plain", off, decoder::nflow::cached::Components{});
}

}  // namespace ostrel::bench
