#!/usr/bin/env bash
# Runs the end-to-end benchmark for the modes none, stdout, stdout-null,
# monitor, none-enrich-off, stdout-enrich-off, nfcapd and ipfixcol2 on one
# load in one run, then prints each ostrel mode's records per CPU-second as
# a ratio to nfcapd's, with its peak RSS and whether every record was
# delivered; the six rows of the comparison (nfcapd, IPFIXcol2, ostrel with
# enrichment off and on, each without output and with JSON on standard
# output) come first. Builds nothing: run `make bench` first (it also
# installs nfdump, which brings nfcapd). Without nfcapd or ipfixcol2 it says
# so and runs the others.
#
#   bench/compare_nfcapd.sh [e2e_bench flags]     e.g. --rate=25000 --count=100000
#
# With several binaries (--collector=A --collector=B) or rounds (--rounds=N)
# a row is a mode on one binary, its figure the median of its rounds, each
# round's figure at the end of the line.
#
# E2E_BENCH names another e2e_bench binary (default build-bench/bench/e2e_bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bench=${E2E_BENCH:-$root/build-bench/bench/e2e_bench}
if [ ! -x "$bench" ]; then
  echo "compare_nfcapd: no benchmark at $bench: run make bench first" >&2
  exit 1
fi

modes=none,stdout,stdout-null,monitor,none-enrich-off,stdout-enrich-off
if command -v nfcapd >/dev/null && command -v nfdump >/dev/null; then
  modes+=,nfcapd
else
  echo "compare_nfcapd: nfcapd is not installed (Debian package nfdump): running the ostrel modes only"
fi
# Without ipfixcol2 the mode reports at once that it is not installed.
modes+=,ipfixcol2
if ! command -v ipfixcol2 >/dev/null; then
  echo "compare_nfcapd: ipfixcol2 is not installed: its row says so"
fi

results=$(mktemp /tmp/compare_nfcapd.XXXXXX)
trap 'rm -f "$results"' EXIT
"$bench" --modes="$modes" "$@" --benchmark_out="$results" --benchmark_out_format=csv

# One CSV row per run of a mode; a run that gave no figures has ok=0. Its
# name is e2e/<mode>[/<binary>][/round:<n>].
awk -F, '
  BEGIN {
    split("nfcapd ipfixcol2 none-enrich-off stdout-enrich-off none stdout", six, " ")
    title["nfcapd"] = "nfcapd (binary files, no labels)"
    title["ipfixcol2"] = "IPFIXcol2, JSON to a file"
    title["none-enrich-off"] = "ostrel enrichment off, no output"
    title["stdout-enrich-off"] = "ostrel enrichment off, JSON on standard output"
    title["none"] = "ostrel default settings (enrichment on), no output"
    title["stdout"] = "ostrel default settings, JSON on standard output"
  }
  /^name,/ {
    for (i = 1; i <= NF; i++) { key = $i; gsub(/"/, "", key); column[key] = i }
    next
  }
  !("name" in column) { next }
  {
    name = $1; gsub(/"/, "", name); n = split(name, parts, "/"); mode = parts[2]; binary = ""
    # Google Benchmark adds parts of its own (iterations:1, manual_time).
    for (i = 3; i <= n; i++) if (parts[i] ~ /^[A-Z]$/) binary = parts[i]
    row = binary == "" ? mode : mode " " binary
    if (!(row in mode_of)) { mode_of[row] = mode; rows[++row_count] = row }
    if ($column["ok"] != 1) {
      why[row] = $column["label"]; gsub(/"/, "", why[row]); sub(/^not run: /, "", why[row])
      next
    }
    rate = $column["records_per_cpu_s"] + 0
    figures[row, ++runs[row]] = rate
    each[row] = each[row] sprintf(" %.0f", rate)
    if ($column["peak_rss_MiB"] + 0 > peak[row]) peak[row] = $column["peak_rss_MiB"] + 0
    if (("all_delivered" in column) && $column["all_delivered"] != -1) {
      told[row] = 1
      if ($column["all_delivered"] != 1) short[row] = 1
    }
  }
  function median(row,   i, j, v, m, sorted) {
    m = runs[row]
    for (i = 1; i <= m; i++) {
      v = figures[row, i]
      for (j = i - 1; j >= 1 && sorted[j] > v; j--) sorted[j + 1] = sorted[j]
      sorted[j + 1] = v
    }
    return m % 2 ? sorted[(m + 1) / 2] : (sorted[m / 2] + sorted[m / 2 + 1]) / 2
  }
  function delivered(row) {
    if (!(row in told)) return "-"
    return (row in short) ? "not all delivered" : "all delivered"
  }
  function show(row,   r, line) {
    if (!(row in runs)) {
      line = sprintf("  %-22s gave no figures: %s", row, why[row])
      if (mode_of[row] in title) line = line "  (" title[mode_of[row]] ")"
      print line
      return
    }
    r = median(row)
    if (reference > 0 && mode_of[row] != "nfcapd") line = sprintf("  %-22s %14.0f  %8.3f x nfcapd", row, r, r / reference)
    else line = sprintf("  %-22s %14.0f  %16s", row, r, "")
    line = line sprintf("  peak %8.1f MiB  %-17s", peak[row], delivered(row))
    if (mode_of[row] in title) line = line "  " title[mode_of[row]]
    if (runs[row] > 1) line = line "  rounds:" each[row]
    print line
  }
  END {
    reference = ("nfcapd" in runs) ? median("nfcapd") : 0
    print ""
    print "records per CPU-second, ostrel against nfcapd:"
    for (s = 1; s <= 6; s++) {
      for (i = 1; i <= row_count; i++) if (mode_of[rows[i]] == six[s]) show(rows[i])
    }
    for (i = 1; i <= row_count; i++) if (!(mode_of[rows[i]] in title)) show(rows[i])
  }
' "$results"
