# Commandes de construction : `make run` construit et lance le programme, `make test` construit et passe les tests.
JOBS      ?= $(shell nproc)
SANITIZE  ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_OPTS = -DCMAKE_BUILD_TYPE=Debug -DTVL_SANITIZE=ON
# Seconds a test may take: instrumented runs are several times slower.
DELAI_TEST ?= 1800
else
BUILD_DIR ?= build
CMAKE_OPTS = -DCMAKE_BUILD_TYPE=Test
DELAI_TEST ?= 600
endif
BENCH_DIR ?= build-bench
FUZZ_DIR  ?= build-fuzz
# Seconds of coverage-guided fuzzing per reader.
FUZZ_SECONDES ?= 120
# The sanitizers' leak report leaves out the system libraries listed there.
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/scripts/lsan.supp

.PHONY: deps configure build test run bench fuzz clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_OPTS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@mkdir -p $(BUILD_DIR)/test-artifacts
	@graine=$${GTEST_RANDOM_SEED:-$$(( $$(od -An -N2 -tu2 /dev/urandom) % 99999 + 1 ))}; \
	  echo "Ordre des tests tiré avec la graine $$graine (GTEST_RANDOM_SEED=$$graine make test le rejoue)"; \
	  cd $(BUILD_DIR) && GTEST_RANDOM_SEED=$$graine QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout $(DELAI_TEST)

run: build
	@$(BUILD_DIR)/tavelin $(ARGS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTVL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benches
	@cd $(BENCH_DIR) && ctest -R '^bench_.*_essai$$' --output-on-failure -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# Every reader of outside files under libFuzzer (clang, ASan, UBSan): inputs over two seconds or
# allocations over 1 GiB are findings; the corpus grows in $(FUZZ_DIR)/corpus.
fuzz:
	@scripts/install-deps --fuzz
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DTVL_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_cibles
	@for f in $(FUZZ_DIR)/fuzz/fuzz_*; do l=$${f##*/fuzz_}; echo "== $$l"; \
	  TAVELIN_FUZZ_GRAINES=$(FUZZ_DIR)/corpus/$$l $$f $(FUZZ_DIR)/corpus/$$l -max_total_time=$(FUZZ_SECONDES) \
	    -timeout=2 -malloc_limit_mb=1024 -rss_limit_mb=4096 -print_final_stats=1 >$(FUZZ_DIR)/$$l.log 2>&1; rc=$$?; \
	  tail -12 $(FUZZ_DIR)/$$l.log; [ $$rc -eq 0 ] || exit 1; done

clean:
	rm -rf build build-asan build-bench build-fuzz
