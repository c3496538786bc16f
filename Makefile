# The two set-up commands: `make run` and `make test`. Both install what they need first.
JOBS ?= $(shell nproc)
GAME_ARGS ?=

.PHONY: run test bench release debug bootstrap clean tsan fuzz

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

# Every fuzz target (fuzz/*.cpp) as a libFuzzer program built with clang, each run FUZZ_SECONDS
# from its checked-in corpus. New inputs go to build/fuzz/corpus/<name>, findings to
# build/fuzz/findings/ (copy a reproducer into tests/fuzz/<name>/crashes/ once it is fixed).
FUZZ_SECONDS ?= 60
fuzz:
	@tools/bootstrap --fuzz
	@CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENABLE_FUZZING=ON >/dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	@mkdir -p build/fuzz/findings
	@failed=""; for f in build/fuzz/fuzz/*_fuzzer; do \
	  name=$$(basename $$f _fuzzer); mkdir -p build/fuzz/corpus/$$name; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build/fuzz/findings/$$name- \
	    build/fuzz/corpus/$$name tests/fuzz/$$name 2>build/fuzz/$$name.log || failed="$$failed $$name"; \
	  grep -E '^(Done|SUMMARY|==[0-9]+==ERROR)' build/fuzz/$$name.log; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: findings in$$failed (see build/fuzz/findings/ and build/fuzz/<name>.log)"; exit 1; fi

bench: release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

clean:
	@rm -rf build
