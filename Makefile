# The two commands of the README: `make run` starts the program, `make test` runs the suite.
# Both first install what a fresh Debian 12 machine lacks, then configure and build.

BUILD ?= build
PACKAGES := qt6-base-dev qt6-charts-dev libgtest-dev libbenchmark-dev cmake g++ make clang libclang-rt-14-dev xvfb xdotool imagemagick python3
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build configure deps bench check-sanitize fuzz clean

run: build
	./$(BUILD)/velmora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do QT_QPA_PLATFORM=offscreen $$b || exit 1; done

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    DEBIAN_FRONTEND=noninteractive apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; echo "  sudo apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= build-sanitize
check-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Each fuzzer for a bounded time (FUZZ_SECONDS each) from the seed corpus in the repository.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := numbers series parallel series_parallel parallel_series
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f tests/fuzz/corpus/$$f && \
	  if [ -f tests/fuzz/scripts/$$f.txt ]; then \
	    python3 tests/fuzz/seed.py $(FUZZ_BUILD)/tests/fuzz/fuzz_$$f tests/fuzz/scripts/$$f.txt \
	      $(FUZZ_BUILD)/corpus/$$f/script-seed || exit 1; \
	  fi && \
	  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	    $(FUZZ_BUILD)/tests/fuzz/fuzz_$$f $(FUZZ_BUILD)/corpus/$$f tests/fuzz/corpus/$$f \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=30 -artifact_prefix=$(FUZZ_BUILD)/$$f- -rss_limit_mb=2048 -max_len=256 -print_final_stats=1 || exit 1; \
	done

clean:
	rm -rf $(BUILD)
