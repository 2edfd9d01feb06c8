# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SANITIZE ?= 0

ifeq ($(SANITIZE),1)
  BUILD_DIR := build-sanitize
  SANITIZE_FLAG := -DOSTREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
endif

.PHONY: setup build release run test bench clean fuzz

setup:
	@scripts/setup.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(SANITIZE_FLAG)

build: setup $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

release: setup
	cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build-release -j $(JOBS) --target ostrel

# Starts the collector on UDP 9995 with records printed as JSON on standard output.
run: release
	NV_RUZU_OUTPUT_STDOUT_ENABLE=$${NV_RUZU_OUTPUT_STDOUT_ENABLE:-true} build-release/src/main/ostrel

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/setup.sh bench
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@echo "benchmarks are in build-bench/bench/"

clean:
	rm -rf build build-release build-sanitize build-bench

# Fuzzes the decoding entry, then the NetRuzu v9 and IPFIX decoders with
# their template caches, with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer for FUZZ_SECONDS each; a finding stops it with
# an error and leaves the input in build-fuzz/. Needs clang-16 and its
# runtime (apt-get install clang-16 libclang-rt-16-dev); CI instead replays
# the corpora in the tests. libstdc++ 12 offers std::expected only to
# compilers that announce C++20 concepts in full, which clang 16 implements
# without saying so; the define tells it.
FUZZ_SECONDS ?= 60
FUZZ_CC ?= clang-16
FUZZ_CXX ?= clang++-16
# Each fuzzer: its target name and its folder under src/.
FUZZERS := decode_fuzz:src/decoder/nflow/decode/fuzz templated_fuzz:src/decoder/nflow/decode/templatedfuzz
# A symbolizer gives a finding's report its function names and lines.
FUZZ_SYMBOLIZER ?= $(shell command -v llvm-symbolizer-16 || command -v llvm-symbolizer)

fuzz:
	@command -v $(FUZZ_CXX) >/dev/null || { echo "fuzz: $(FUZZ_CXX) is missing (apt-get install clang-16 libclang-rt-16-dev)"; exit 1; }
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=$(FUZZ_CC) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DOSTREL_SANITIZE=ON -DOSTREL_FUZZ=ON \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -D__cpp_concepts=202002L -Wno-builtin-macro-redefined -Wno-macro-redefined"
	cmake --build build-fuzz -j $(JOBS) --target $(foreach f,$(FUZZERS),$(word 1,$(subst :, ,$(f))))
	@set -e; for fuzzer in $(FUZZERS); do \
	  name=$${fuzzer%%:*}; dir=$${fuzzer#*:}; \
	  mkdir -p build-fuzz/corpus-$$name; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  ( cd build-fuzz && ASAN_SYMBOLIZER_PATH=$(FUZZ_SYMBOLIZER) \
	    $$dir/$$name -max_total_time=$(FUZZ_SECONDS) -max_len=65535 \
	    -print_final_stats=1 corpus-$$name $(CURDIR)/$$dir/corpus ); \
	done
