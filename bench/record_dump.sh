#!/usr/bin/env bash
# Dumps every record of the captured datagrams, the decoder's fuzz corpus,
# the shared captures (when present) and the record dump's built-in
# datagrams into OUT, key by key, enriched and plain; log lines go to
# OUT.log. Builds the record_dump target of BUILD_DIR (default: build) first.
# Dump before a change and after it, then compare:
#
#   bench/record_dump.sh /tmp/before.txt     (on the parent commit)
#   bench/record_dump.sh /tmp/after.txt      (on the change)
#   cmp /tmp/before.txt /tmp/after.txt
#
# DUMP=json_dump runs the JSON dump on the same datagrams instead: their
# documents in every form the writers make, and those of random records.
#
# SHARED_CAPTURES names the shared capture folder (default:
# /work/shared/testdata/flows); a folder that does not exist is left out.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUT" >&2
  exit 2
fi
out=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-build}
dump=${DUMP:-record_dump}
shared=${SHARED_CAPTURES:-/work/shared/testdata/flows}

cd "$root"
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja >/dev/null
if ! log=$(cmake --build "$build" --target "$dump" 2>&1); then
  echo "$log" >&2
  exit 1
fi

inputs=(src/decoder/nflow/decode/testdata/*.dat src/decoder/nflow/decode/fuzz/corpus/*.bin)
if [ -d "$shared" ]; then
  inputs+=("$shared"/*.dat)
fi
"$build/bench/$dump" "${inputs[@]}" >"$out" 2>"$out.log"
if [ "$dump" = json_dump ]; then
  echo "json_dump: $(grep -c '^#' "$out") batches, $(grep -c '^MISMATCH' "$out" || true) mismatches in $out"
else
  echo "record_dump: $(grep -c '^#' "$out") datagrams, $(grep -c '^$' "$out") records in $out"
fi
