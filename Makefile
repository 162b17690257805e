# The two commands of the README. Each one does its own set-up.
JOBS ?= $(shell nproc)

.PHONY: deps play test bench release assets format clean

deps:
	@bash tools/deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: release
	./build/release/app/zephlets $(ARGS)

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

assets:
	python3 tools/art/generate.py
	python3 tools/audio/generate.py

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
