# The two set-up commands: `make run` plays the game, `make test` runs every test.
.PHONY: run test bench golden soak deps build install clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build -j $(JOBS)

run: build
	cd build/game && ./zephronax

# The game, its data, icon, desktop entry and metainfo under PREFIX (records then go to the user's
# data folder, ~/.local/share/zephronax).
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix "$(PREFIX)"

test: deps
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS)
	ctest --test-dir build-test --output-on-failure -j $(JOBS)

# Re-records the golden replays of tests/data after a change of behaviour: those flown by a pilot
# are flown again, and every hash series is written anew. Say why in the commit.
golden: deps
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS) --target zx_tests
	ZX_RECORD_GOLDEN=1 build-test/tests/zx_tests --gtest_filter='*Golden*'

# GAMES random games under the sanitizers, each checked every frame, every tenth replayed
# (make soak GAMES=500 SEED=7 for another run).
GAMES ?= 10000
SEED ?= 1
soak: deps
	@cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZX_SANITIZE=ON >/dev/null
	@cmake --build build-test -j $(JOBS) --target zx_soak
	build-test/zx_soak --games $(GAMES) --seed $(SEED) --jobs $(JOBS)

# The SDL benchmarks (zx_bench_sdl_*) need a display: each gets a private Xvfb of its own.
bench: build
	@for b in build/bench/zx_bench_*; do \
		echo "== $$b"; \
		case $$b in *zx_bench_sdl_*) x="bash ../../tests/e2e/with_xvfb.sh";; *) x="";; esac; \
		(cd build/game && $$x ../../$$b) || exit 1; \
	done

clean:
	rm -rf build build-test
