# Build, run and test Vernadil ZE Vuveveze. `make build` leaves the program at build/vernadil-cv-didactic.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

CMAKE_ARGS ?=

.PHONY: deps build run test unit e2e bench package sanitize format clean

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/vernadil-cv-didactic

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j 1

unit: build
	cd $(BUILD_DIR) && ctest --output-on-failure -E 'e2e|host_tests|package'

e2e: build
	cd $(BUILD_DIR) && ctest --output-on-failure -R e2e

# The unit tests under the address and undefined-behaviour sanitizers, then the thread sanitizer
# (build-asan/, build-tsan/; minutes each, not part of `make test`).
sanitize: deps
	JOBS=$(JOBS) ./scripts/sanitize

# Lays out the C++ files listed in scripts/formatted-files as .clang-format says.
format:
	./scripts/check-format --fix

# The Debian package, left in the build folder.
package: build
	cmake --build $(BUILD_DIR) --target package

bench: build
	./bench/run-all

clean:
	rm -rf $(BUILD_DIR)
