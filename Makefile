# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SANITIZE ?= 0

ifeq ($(SANITIZE),1)
  BUILD_DIR := build-sanitize
  SANITIZE_FLAG := -DOSTREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
endif

.PHONY: setup build release run test bench clean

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

bench: setup
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DOSTREL_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@echo "benchmarks are in build-bench/bench/"

clean:
	rm -rf build build-release build-sanitize build-bench
