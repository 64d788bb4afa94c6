# The two set-up commands: `make run` plays the game, `make test` runs every test.
.PHONY: run test bench deps build clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	cd build/game && ./zephronax

test: deps
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	ctest --test-dir build-test --output-on-failure -j $(JOBS)

bench: build
	@for b in build/bench/zx_bench_*; do echo "== $$b"; (cd build/game && ../../$$b) || exit 1; done

clean:
	rm -rf build build-test
