# Commandes de construction : `make run` construit et lance le programme, `make test` construit et passe les tests.
JOBS      ?= $(shell nproc)
SANITIZE  ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-asan
CMAKE_OPTS = -DCMAKE_BUILD_TYPE=Debug -DTVL_SANITIZE=ON
else
BUILD_DIR ?= build
CMAKE_OPTS = -DCMAKE_BUILD_TYPE=Test
endif
BENCH_DIR ?= build-bench

.PHONY: deps configure build test run bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_OPTS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@mkdir -p $(BUILD_DIR)/test-artifacts
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

run: build
	@$(BUILD_DIR)/tavelin $(ARGS)

bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTVL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benches
	@for b in $(BENCH_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan build-bench
