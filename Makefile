# The two commands of the README. Each one does its own set-up.
JOBS ?= $(shell nproc)

.PHONY: deps play test test-dev test-release bench release assets format clean balance

deps:
	@bash tools/deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: release
	./build/release/app/zephlets $(ARGS)

# The suite runs twice: in the dev build (ASan/UBSan) and optimized (-O2, no sanitizers).
test: deps
	$(MAKE) --no-print-directory test-dev
	$(MAKE) --no-print-directory test-release

test-dev:
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

test-release:
	cmake --preset test-release
	cmake --build --preset test-release -j $(JOBS)
	ctest --preset test-release -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The balance check's full run: tables and picture in build/test-release/balance/.
balance: deps
	cmake --preset test-release
	cmake --build --preset test-release -j $(JOBS) --target balance

assets:
	python3 tools/art/generate.py
	python3 tools/audio/generate.py

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
