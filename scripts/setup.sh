#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the tests and the collector
# need, when any is missing. Quiet and quick when everything is present.
# `scripts/setup.sh bench` adds what only the benchmarks use, `scripts/setup.sh
# fuzz` what only `make fuzz` uses.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev zlib1g-dev libcurl4-openssl-dev nlohmann-json3-dev libyaml-cpp-dev
  librdkafka-dev libmaxminddb-dev libsnmp-dev libc-ares-dev
  libprotobuf-dev protobuf-compiler uuid-dev libfmt-dev libjemalloc-dev
  softflowd pmacct openssl dnsmasq-base snmpd
  clang-14
  python3
)

# nfdump brings nfcapd, the reference collector of bench/compare_nfcapd.sh.
bench_packages=(nfdump)
# libFuzzer and the sanitizers' runtime of clang 16, and its symbolizer.
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)
if [ "${1:-}" = bench ]; then packages+=("${bench_packages[@]}"); fi
if [ "${1:-}" = fuzz ]; then packages+=("${fuzz_packages[@]}"); fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
