# The two commands of the README: `make run` starts the program, `make test` runs the suite;
# `make install PREFIX=...` installs it.
# All three first install what a fresh Debian 12 machine lacks, then configure and build.

BUILD ?= build
PACKAGES := qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev desktop-file-utils appstream libgtest-dev libbenchmark-dev cmake g++ make clang libclang-rt-14-dev xvfb xdotool imagemagick openbox x11-xserver-utils x11-utils python3 poppler-utils
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build configure deps bench install check-sanitize fuzz clean

run: build
	./$(BUILD)/velmora

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every timing program in bench/ (the build folder also holds their autogen folders: files only).
bench: build
	for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

# The program, its desktop entry, icon and AppStream metadata under PREFIX (DESTDIR is honoured).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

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

# All fuzzers at once, each for FUZZ_SECONDS from the seed corpus in the repository, so a minute
# of fuzzing costs a minute however many fuzzers there are. Each name carries the fewest coverage
# points its fuzzer may start with (about 70% of what it has today): a build that stops
# instrumenting the program leaves the fuzzers exercising only their harness, and that must fail
# rather than pass quietly.
# The batch fuzzer's inputs are whole saved files, so they may be longer than the others' actions.
# Leaks are looked for in a second pass that plays every input the fuzzers kept: the leaks of the
# system libraries can only be told apart by name in full stacks, and taking a full stack at every
# allocation slows the windows twentyfold, far too much to fuzz with.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := numbers:1300 series:14700 parallel:15300 series_parallel:15700 parallel_series:15900 batch:11100
# An input may take 30 s while fuzzing; in the leak pass, twentyfold slower and with all six passes
# sharing the cores (on two cores an input took 39 s there), it may take ten minutes.
FUZZ_RUN = QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
  $(FUZZ_BUILD)/tests/fuzz/fuzz_$$f $(FUZZ_BUILD)/corpus/$$f tests/fuzz/corpus/$$f \
  -artifact_prefix=$(FUZZ_BUILD)/$$f- -rss_limit_mb=2048 -max_len=$$([ $$f = batch ] && echo 4096 || echo 256) -print_final_stats=1
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	for entry in $(FUZZERS); do f=$${entry%%:*}; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f tests/fuzz/corpus/$$f && \
	  if [ -f tests/fuzz/scripts/$$f.txt ]; then \
	    python3 tests/fuzz/seed.py $(FUZZ_BUILD)/tests/fuzz/fuzz_$$f tests/fuzz/scripts/$$f.txt \
	      $(FUZZ_BUILD)/corpus/$$f/script-seed || exit 1; \
	  fi; \
	done
	for entry in $(FUZZERS); do f=$${entry%%:*}; \
	  ( ASAN_OPTIONS=detect_leaks=0 $(FUZZ_RUN) -timeout=30 -detect_leaks=0 -max_total_time=$(FUZZ_SECONDS) \
	      > $(FUZZ_BUILD)/fuzz_$$f.log 2>&1; echo $$? > $(FUZZ_BUILD)/fuzz_$$f.status; \
	    ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 $(FUZZ_RUN) -timeout=600 -runs=0 \
	      > $(FUZZ_BUILD)/fuzz_$$f-leaks.log 2>&1; echo $$? > $(FUZZ_BUILD)/fuzz_$$f-leaks.status ) & \
	done; wait
	@failed=""; for entry in $(FUZZERS); do f=$${entry%%:*}; floor=$${entry##*:}; \
	  log=$(FUZZ_BUILD)/fuzz_$$f.log; status=$$(cat $(FUZZ_BUILD)/fuzz_$$f.status); \
	  leaks=$(FUZZ_BUILD)/fuzz_$$f-leaks.log; leak_status=$$(cat $(FUZZ_BUILD)/fuzz_$$f-leaks.status); \
	  points=$$(sed -n 's/^INFO: Loaded 1 modules *(\([0-9]*\) inline 8-bit counters).*/\1/p' $$log | head -n 1); \
	  echo "=== fuzz_$$f: exit $$status, leak pass exit $$leak_status, $${points:-no} coverage points (floor $$floor)"; \
	  if [ "$$status" != 0 ]; then echo "--- $$log"; tail -n 60 $$log; failed="$$failed $$f"; \
	  else grep -E '^(#[0-9]+.*DONE|Done [0-9]+ runs|stat::)' $$log; fi; \
	  if [ "$$leak_status" != 0 ]; then echo "--- $$leaks"; tail -n 60 $$leaks; failed="$$failed $$f-leaks"; \
	  else grep -E '^#[0-9]+.*DONE' $$leaks | sed 's/^/leak pass: /'; fi; \
	  if [ "$${points:-0}" -lt "$$floor" ]; then \
	    echo "fuzz_$$f has $${points:-no} coverage points, fewer than its floor of $$floor: the program is not instrumented"; \
	    failed="$$failed $$f-coverage"; \
	  fi; \
	done; \
	if [ -n "$$failed" ]; then echo "Fuzzing failed:$$failed"; exit 1; fi

clean:
	rm -rf $(BUILD)
