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
# UndefinedBehaviorSanitizer for FUZZ_SECONDS each. An input that crashes,
# takes more than 5 s or more than 512 MB is a finding: it ends that
# fuzzer's run and is left in build-fuzz/, the other fuzzer still runs, and
# make fails at the end. Needs clang-16 and its runtime (scripts/setup.sh
# fuzz installs them); CI instead replays the corpora in the tests. The
# corpora's hostile inputs come from scripts/gen_fuzz_corpus.py. libstdc++ 12
# offers std::expected only to compilers that announce C++20 concepts in
# full, which clang 16 implements without saying so; the define tells it.
FUZZ_SECONDS ?= 60
FUZZ_CC ?= clang-16
FUZZ_CXX ?= clang++-16
# What one input may cost before it counts as a finding.
FUZZ_LIMITS := -rss_limit_mb=512 -timeout=5
# The memory AddressSanitizer holds back from reuse counts in the process's
# RSS: at its default of 256 MB, replaying a corpus grown over long runs
# reaches the limit above with no input costing that much.
FUZZ_ASAN := quarantine_size_mb=32
# Each fuzzer: its target name and its folder under src/.
FUZZERS := decode_fuzz:src/decoder/nflow/decode/fuzz templated_fuzz:src/decoder/nflow/decode/templatedfuzz
# A symbolizer gives a finding's report its function names and lines.
FUZZ_SYMBOLIZER ?= $(shell command -v llvm-symbolizer-16 || command -v llvm-symbolizer)

fuzz:
	@scripts/setup.sh fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=$(FUZZ_CC) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DOSTREL_SANITIZE=ON -DOSTREL_FUZZ=ON \
	  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -D__cpp_concepts=202002L -Wno-builtin-macro-redefined -Wno-macro-redefined"
	cmake --build build-fuzz -j $(JOBS) --target $(foreach f,$(FUZZERS),$(word 1,$(subst :, ,$(f))))
	@found=""; for fuzzer in $(FUZZERS); do \
	  name=$${fuzzer%%:*}; dir=$${fuzzer#*:}; \
	  mkdir -p build-fuzz/corpus-$$name; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  ( cd build-fuzz && ASAN_SYMBOLIZER_PATH=$(FUZZ_SYMBOLIZER) ASAN_OPTIONS=$(FUZZ_ASAN) \
	    $$dir/$$name -max_total_time=$(FUZZ_SECONDS) -max_len=65535 $(FUZZ_LIMITS) \
	    -print_final_stats=1 corpus-$$name $(CURDIR)/$$dir/corpus ) || found="$$found $$name"; \
	done; \
	if [ -n "$$found" ]; then echo "fuzz: findings from$$found (inputs in build-fuzz/)"; exit 1; fi
