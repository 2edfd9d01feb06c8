#!/usr/bin/env bash
# Runs the end-to-end benchmark for the modes none, stdout, stdout-null,
# monitor and nfcapd on one load in one run, then prints each ostrel mode's records per
# CPU-second as a ratio to nfcapd's. Builds nothing: run `make bench` first
# (it also installs nfdump, which brings nfcapd). Without nfcapd it says so
# and runs the ostrel modes only.
#
#   bench/compare_nfcapd.sh [e2e_bench flags]     e.g. --rate=25000 --count=100000
#
# E2E_BENCH names another e2e_bench binary (default build-bench/bench/e2e_bench).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bench=${E2E_BENCH:-$root/build-bench/bench/e2e_bench}
if [ ! -x "$bench" ]; then
  echo "compare_nfcapd: no benchmark at $bench: run make bench first" >&2
  exit 1
fi

modes=none,stdout,stdout-null,monitor
if command -v nfcapd >/dev/null && command -v nfdump >/dev/null; then
  modes+=,nfcapd
else
  echo "compare_nfcapd: nfcapd is not installed (Debian package nfdump): running the ostrel modes only"
fi

results=$(mktemp /tmp/compare_nfcapd.XXXXXX)
trap 'rm -f "$results"' EXIT
"$bench" --modes="$modes" "$@" --benchmark_out="$results" --benchmark_out_format=csv

# One CSV row per mode; a mode that gave no figures has ok=0.
awk -F, '
  /^name,/ {
    for (i = 1; i <= NF; i++) { key = $i; gsub(/"/, "", key); column[key] = i }
    next
  }
  !("name" in column) { next }
  {
    name = $1; gsub(/"/, "", name); split(name, parts, "/"); mode = parts[2]
    if ($column["ok"] != 1) { failed[mode] = 1; next }
    rate[mode] = $column["records_per_cpu_s"]
    if (mode != "nfcapd") order[++count] = mode
  }
  END {
    reference = ("nfcapd" in rate) ? rate["nfcapd"] + 0 : 0
    print ""
    print "records per CPU-second, ostrel against nfcapd:"
    if (reference > 0) printf "  %-12s %14.0f\n", "nfcapd", reference
    else if ("nfcapd" in failed) print "  nfcapd gave no figures (see above)"
    for (i = 1; i <= count; i++) {
      m = order[i]
      if (reference > 0) printf "  %-12s %14.0f  %8.3f x nfcapd\n", m, rate[m], rate[m] / reference
      else printf "  %-12s %14.0f\n", m, rate[m]
    }
    for (m in failed) if (m != "nfcapd") printf "  %-12s gave no figures (see above)\n", m
  }
' "$results"
