/*
 * Turns the results of a benchmark run into up to three text tables on standard output: against
 * nfcapd, against the standard output mode, and between binaries. Results are first grouped into
 * rows, one per mode and binary, and each table looks up its rows and reduces their rounds to a
 * median. A table with nothing to compare is left out. Rows point into the caller's results and
 * the lookups point into the rows, so neither container may change while tables are printed. A
 * missing figure travels as an empty optional and ends up as "-" or as a reason in words.
 */
#include "e2e_summary.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

#include "e2e_peers.h"

namespace ostrel::bench {
namespace {

// The runs of one mode on one binary, in round order.
struct Row {
  std::string mode;
  std::string collector;
  std::vector<const Result*> runs;
};

// Rows come out in the order their mode and binary first appear, and the runs of a row keep the
// order of the results, so round order holds only if the caller supplies it.
std::vector<Row> Rows(const std::vector<Result>& results) {
  std::vector<Row> rows;
  for (const Result& r : results) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
      return row.mode == r.mode && row.collector == r.collector;
    });
    // The iterator is assigned again because insert may reallocate the vector and leave the old
    // one dangling.
    if (row == rows.end()) row = rows.insert(rows.end(), Row{r.mode, r.collector, {}});
    row->runs.push_back(&r);
  }
  return rows;
}

std::vector<const Row*> RowsOf(const std::vector<Row>& rows, std::string_view mode) {
  std::vector<const Row*> out;
  for (const Row& row : rows) {
    if (row.mode == mode) out.push_back(&row);
  }
  return out;
}

// Returns null when that mode was not run on that binary; Median accepts the null, so callers pass
// the result straight on.
const Row* RowOf(const std::vector<Row>& rows, std::string_view mode, std::string_view collector) {
  for (const Row& row : rows) {
    if (row.mode == mode && row.collector == collector) return &row;
  }
  return nullptr;
}

// A per_cpu_of of zero still counts as a figure: the run took CPU time but got no records through.
bool HasFigures(const Result& r) {
  return r.error.empty() && r.per_cpu_of && r.cpu_seconds > 0;
}

double RecordsPerCpuSecond(const Result& r) {
  return PerCpuSecond(r);
}
// Needs per_cpu_of to be set, which HasFigures checks beforehand. The divisor is at least 1, so 2
// CPU seconds with no records give 2000000 rather than infinity.
double MicrosecondsPerRecord(const Result& r) {
  return r.cpu_seconds * 1e6 / static_cast<double>(std::max<uint64_t>(*r.per_cpu_of, 1));
}

using Figure = std::function<double(const Result&)>;

// The median of the rounds that gave figures; nothing when none did.
std::optional<double> Median(const Row* row, const Figure& figure) {
  if (row == nullptr) return std::nullopt;
  std::vector<double> values;
  for (const Result* r : row->runs) {
    if (HasFigures(*r)) values.push_back(figure(*r));
  }
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // With an even count the two middle values are averaged: 10, 20, 40, 50 has middle 2 and gives
  // (20 + 40) / 2 = 30.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Every round's figure, "-" for a round that gave none.
std::string EachRound(const Row& row, const Figure& figure, int decimals) {
  std::string out;
  for (const Result* r : row.runs) {
    char text[32];
    if (HasFigures(*r)) {
      std::snprintf(text, sizeof text, "%.*f", decimals, figure(*r));
    } else {
      std::snprintf(text, sizeof text, "-");
    }
    if (!out.empty()) out += " ";
    out += text;
  }
  return out;
}

// "yes" when every round delivered every record; else the first round
// that did not, and what it delivered.
std::string EveryRecord(const Row& row) {
  bool told = false;
  for (const Result* r : row.runs) {
    // A round that does not tell is skipped, so "yes" rests on the rounds that do, and "-" means
    // that none did.
    if (!r->complete) continue;
    told = true;
    if (!*r->complete) {
      return "no (round " + std::to_string(r->round) + ": " + r->delivered_text + " of " +
             std::to_string(r->offered) + ")";
    }
  }
  return told ? "yes" : "-";
}

// The highest peak over all rounds, including those without figures; 2048 KiB prints as 2.0.
double PeakMiB(const Row& row) {
  uint64_t peak = 0;
  for (const Result* r : row.runs) peak = std::max(peak, r->peak_rss_kib);
  return static_cast<double>(peak) / 1024.0;
}

// Why no round gave figures: the first round's reason, on one line.
std::string WhyNot(const Row& row) {
  for (const Result* r : row.runs) {
    // Without a newline find returns npos, and substr then keeps the whole message.
    if (!r->error.empty()) return "not run: " + r->error.substr(0, r->error.find('\n'));
  }
  return "no figures";
}

// Gives "-" when either side is missing or the reference is not positive, which also keeps a zero
// median from being a divisor; 1.5 against 2 gives "0.750".
std::string Ratio(std::optional<double> value, std::optional<double> reference) {
  if (!value || !reference || *reference <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", *value / *reference);
  return text;
}

// A line of a summary table: a title, the binary's label (when several
// were run), then the figures or why there are none.
void PrintLine(int title_width, std::string_view title, bool labelled, const Row& row,
               const std::string& figures) {
  // The precision bounds the read to the view's length, since a string_view need not end in a null
  // character.
  std::printf("  %-*.*s", title_width, static_cast<int>(title.size()), title.data());
  if (labelled) std::printf(" %-3s", row.collector.c_str());
  std::printf(" %s\n", figures.c_str());
}

struct Titled {
  std::string_view mode;
  std::string_view title;
};

// The rows of the comparison with the reference collectors, in its order.
constexpr Titled kAgainstNfcapd[] = {
    {"nfcapd", "nfcapd (binary files, no labels)"},
    {"ipfixcol2", "IPFIXcol2, JSON to a file"},
    {"none-enrich-off", "ostrel enrichment off, no output"},
    {"stdout-enrich-off", "ostrel enrichment off, JSON on standard output"},
    {"none", "ostrel default settings (enrichment on), no output"},
    {"stdout", "ostrel default settings, JSON on standard output"},
};

void PrintAgainstNfcapd(const std::vector<Row>& rows, bool labelled, int rounds) {
  const bool any = std::any_of(std::begin(kAgainstNfcapd), std::end(kAgainstNfcapd),
                               [&](const Titled& t) { return !RowsOf(rows, t.mode).empty(); });
  if (!any) return;
  constexpr int kWidth = 52;
  // nfcapd runs carry an empty collector label, so one reference serves the rows of every binary.
  const auto nfcapd = Median(RowOf(rows, "nfcapd", ""), RecordsPerCpuSecond);
  std::printf(
      "\nrecords per CPU-second against nfcapd (median of %d round%s, then each round's):\n",
      rounds, rounds == 1 ? "" : "s");
  std::printf("  %-*s%s %14s %9s %9s  %-28s %s\n", kWidth, "row", labelled ? " bin" : "",
              "records/cpu-s", "x nfcapd", "peak MiB", "every record delivered", "rounds");
  // Lines follow the order of the table above, whatever order the modes ran in.
  for (const Titled& t : kAgainstNfcapd) {
    for (const Row* row : RowsOf(rows, t.mode)) {
      const auto median = Median(row, RecordsPerCpuSecond);
      if (!median) {
        PrintLine(kWidth, t.title, labelled, *row, WhyNot(*row));
        continue;
      }
      char figures[256];
      std::snprintf(figures, sizeof figures, "%14.0f %9s %9.1f  %-28s %s", *median,
                    Ratio(median, nfcapd).c_str(), PeakMiB(*row), EveryRecord(*row).c_str(),
                    EachRound(*row, RecordsPerCpuSecond, 0).c_str());
      PrintLine(kWidth, t.title, labelled, *row, figures);
    }
  }
  if (!nfcapd) std::printf("  (no nfcapd figures: no ratios)\n");
}

void PrintOutputsAgainstStdout(const std::vector<Row>& rows, bool labelled, int rounds) {
  std::vector<std::string_view> modes = {"stdout"};
  for (std::string_view mode : PeerModes()) {
    if (!RowsOf(rows, mode).empty()) modes.push_back(mode);
  }
  // Only stdout is in the list, so no peer output ran and there is nothing to set beside it.
  if (modes.size() == 1) return;
  constexpr int kWidth = 14;
  std::printf(
      "\nCPU per record of each output beside standard output's (collector CPU µs per record "
      "delivered; median of %d round%s, then each round's):\n",
      rounds, rounds == 1 ? "" : "s");
  // "µ" is two bytes to printf and one column on the screen.
  std::printf("  %-*s%s %11s %9s %9s  %-28s %s\n", kWidth, "output", labelled ? " bin" : "",
              "µs/record", "x stdout", "peak MiB", "every record delivered", "rounds");
  for (std::string_view mode : modes) {
    for (const Row* row : RowsOf(rows, mode)) {
      const auto median = Median(row, MicrosecondsPerRecord);
      if (!median) {
        PrintLine(kWidth, mode, labelled, *row, WhyNot(*row));
        continue;
      }
      // The reference is the same binary's stdout row, so the ratio shows the cost of the output
      // and not a difference between binaries. Above 1 means more CPU per record than stdout;
      // stdout's own line shows 1.000.
      const auto stdout_median =
          Median(RowOf(rows, "stdout", row->collector), MicrosecondsPerRecord);
      char figures[256];
      // Ten columns here line up with the heading's %11s, which loses one column to the two-byte
      // "µ".
      std::snprintf(figures, sizeof figures, "%10.3f %9s %9.1f  %-28s %s", *median,
                    Ratio(median, stdout_median).c_str(), PeakMiB(*row), EveryRecord(*row).c_str(),
                    EachRound(*row, MicrosecondsPerRecord, 3).c_str());
      PrintLine(kWidth, mode, labelled, *row, figures);
    }
  }
  if (RowsOf(rows, "stdout").empty()) std::printf("  (stdout not run: no ratios)\n");
}

void PrintBinaries(const std::vector<Row>& rows, const std::vector<std::string>& labels,
                   int rounds) {
  if (labels.size() < 2) return;
  std::vector<std::string> modes;
  for (const Row& row : rows) {
    // Rows without a label, such as nfcapd's, belong to no binary and are left out.
    if (!row.collector.empty() && std::find(modes.begin(), modes.end(), row.mode) == modes.end()) {
      modes.push_back(row.mode);
    }
  }
  std::printf("\nrecords per CPU-second of each binary (median of %d round%s), and against %s:\n",
              rounds, rounds == 1 ? "" : "s", labels.front().c_str());
  std::printf("  %-18s", "mode");
  for (const std::string& label : labels) std::printf(" %14s", label.c_str());
  for (size_t i = 1; i < labels.size(); ++i) {
    std::printf(" %9s", (labels[i] + "/" + labels.front()).c_str());
  }
  std::printf("\n");
  for (const std::string& mode : modes) {
    std::printf("  %-18s", mode.c_str());
    std::vector<std::optional<double>> medians;
    for (const std::string& label : labels) {
      // Medians are stored in label order, with an empty entry for a binary that has no figures,
      // so an index means the same binary in both vectors.
      medians.push_back(Median(RowOf(rows, mode, label), RecordsPerCpuSecond));
      if (medians.back()) {
        std::printf(" %14.0f", *medians.back());
      } else {
        std::printf(" %14s", "-");
      }
    }
    // Starts at 1 because the first label is the baseline: medians of 1000 and 1200 print 1.200
    // for the second binary.
    for (size_t i = 1; i < labels.size(); ++i) {
      std::printf(" %9s", Ratio(medians[i], medians.front()).c_str());
    }
    std::printf("\n");
  }
}

}  // namespace

// The rounds argument only feeds the headings; the medians use however many runs gave figures.
void PrintSummaries(const std::vector<Result>& results, const std::vector<std::string>& labels,
                    int rounds) {
  const std::vector<Row> rows = Rows(results);
  const bool labelled = labels.size() > 1;
  PrintAgainstNfcapd(rows, labelled, rounds);
  PrintOutputsAgainstStdout(rows, labelled, rounds);
  PrintBinaries(rows, labels, rounds);
  // Standard output may be buffered, so the tables are pushed out before the caller goes on.
  std::fflush(stdout);
}

}  // namespace ostrel::bench
