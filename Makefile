# The two set-up commands: `make run` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc)
GAME_ARGS ?=

.PHONY: run test bench release debug bootstrap clean tsan

bootstrap:
	@tools/bootstrap

release: bootstrap
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/release -j $(JOBS)

debug: bootstrap
	@cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON >/dev/null
	@cmake --build build/debug -j $(JOBS)

run: release
	@build/release/game $(GAME_ARGS)

# The engine's tests run once more under ThreadSanitizer (the dispatcher, the native inbox and the
# web worker cross threads; it needs a build of its own), then the whole suite under ASan and UBSan.
test: debug tsan
	@cd build/debug && ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer build of the engine tests (it cannot share a build with AddressSanitizer).
tsan: bootstrap
	@cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DENABLE_TSAN=ON >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target engine_tests
	@build/tsan/engine_tests --gtest_brief=1

bench: release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

clean:
	@rm -rf build
