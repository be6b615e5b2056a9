# Caelvex and Quarnis: `make run` builds and starts Caelvex, `make test` builds both trees and runs
# every test. Both install what is missing on a Debian machine first.

SHELL := /bin/bash
JOBS ?= $(shell nproc)
NATIVE := build/native
WIN64 := build/win64
export WINEPREFIX := $(CURDIR)/$(WIN64)/wineprefix
export WINEDEBUG := -all
export WINEDLLOVERRIDES := mscoree,mshtml=

# Debian packages the build, the tests and the programs' Python scripts need.
PACKAGES := cmake make ninja-build g++ libgtest-dev googletest libbenchmark-dev \
	g++-mingw-w64-x86-64 mingw-w64-tools wine wine64 xvfb xauth openbox x11-utils fonts-liberation \
	python3 python3-requests python3-astropy python3-astroquery fonts-dejavu-core

# What `make fuzz` needs besides: clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev
FUZZ := build/fuzz
# Seconds each harness runs under `make fuzz`.
FUZZ_SECONDS ?= 60
# Seconds one input may take before libFuzzer reports it as a hang. The slowest inputs of the
# harnesses (an integration or an eclipse search at the edge of their work bounds) take about 0.2 s
# in the release build; the fuzzing build (sanitizers and coverage counters) runs them several times
# slower, and a machine busy with parallel builds and Wine several times slower again, which passed
# a fixed 5 s. 60 s leaves a wide margin over that and still tells a real hang (an input that never
# ends) within a minute.
FUZZ_INPUT_TIMEOUT ?= 60

# What `make bench` needs besides: the peers its bench_peers measures the project against (Swiss
# Ephemeris with its files, libnova), linked into that benchmark only; strace, with which
# bench/quarnis_observations counts quarnis.exe's system calls.
BENCH_PACKAGES := libswe-dev swe-basic-data libnova-dev strace

# What `make soak` needs besides: xdotool to send the input, ImageMagick's import for screenshots.
SOAK_PACKAGES := xdotool imagemagick
# `make soak`: random input to SOAK_PROGRAM (caelvex or quarnis) for SOAK_MINUTES from seed SOAK_SEED;
# `make soak-replay SOAK_LOG=...` sends a logged run again SOAK_TIMES times. Findings land in
# build/soak/findings, each run's log in build/soak/runs. The programs run in a Wine prefix of the
# soak's own at the screen scale SOAK_DPI (build/soak/wineprefix-dpi<DPI>, made by tools/soak.py
# with no drive for the host's root: cmake/README.md), on a virtual screen of its own of SOAK_SCREEN.
SOAK_PROGRAM ?= caelvex
SOAK_MINUTES ?= 10
SOAK_SEED ?= 1
SOAK_TIMES ?= 1
SOAK_DPI ?= 96
# As the logs are recorded: 1600x1200, with openbox.
SOAK_SCREEN ?= 1600x1200
SOAK_DISPLAY = xvfb-run -a -s "-screen 0 $(SOAK_SCREEN)x24" $(CURDIR)/tools/with-window-manager

# Runs a command on the current display, or on a virtual one with a window manager when there is none.
ON_DISPLAY = $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24" $(CURDIR)/tools/with-window-manager)

.PHONY: all deps fuzz-deps soak-deps bench-deps native win64 wineprefix run-prefix test test-busy test-native test-win test-fuzz-build \
	run run-quarnis quarnis-settings standin bench fuzz \
	soak soak-replay clean

all: native win64

deps: ; @$(call install-missing,$(PACKAGES))

fuzz-deps: ; @$(call install-missing,$(FUZZ_PACKAGES))

soak-deps: ; @$(call install-missing,$(SOAK_PACKAGES))

bench-deps: ; @$(call install-missing,$(BENCH_PACKAGES))

# Installs the Debian packages of the list that are missing (as root), or prints the line to run.
# One query asks for the whole list (a query per package took seconds on a loaded machine).
define install-missing
	installed=" $$(dpkg-query -W -f='$${Status} $${Package}\n' $(1) 2>/dev/null | \
		sed -n 's/^install ok installed //p' | tr '\n' ' ') "; \
	missing=$$(for p in $(1); do case "$$installed" in *" $$p "*) ;; *) echo $$p;; esac; done); \
	if [ -n "$$missing" ]; then \
		if [ "$$(id -u)" = 0 ]; then \
			echo "Installing:" $$missing; \
			export DEBIAN_FRONTEND=noninteractive; \
			apt-get update -q && apt-get install -y -q --no-install-recommends $$missing; \
		else \
			echo "Missing packages. Run as root:"; \
			echo "  apt-get update && apt-get install -y --no-install-recommends" $$missing; \
			exit 1; \
		fi; \
	fi
endef

# The trees are built with Ninja, which compiles a target's sources while the libraries it links
# are still being built (CMake's makefiles wait for them). A tree made before keeps its generator.
# The cross and fuzzing trees share one tree of the VSOP87 fit generator, which builds it and
# writes the fits once for both.
CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=Release
FIT_GENERATOR := -DCAELVEX_FIT_GENERATOR_DIR=$(CURDIR)/build/fit-generator

$(NATIVE)/CMakeCache.txt: | deps
	$(BESIDE) $(CONFIGURE) -S . -B $(NATIVE)

$(WIN64)/CMakeCache.txt: | deps
	$(CONFIGURE) -S . -B $(WIN64) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(FIT_GENERATOR)

native: $(NATIVE)/CMakeCache.txt
	$(BESIDE) cmake --build $(NATIVE) -j $(JOBS)

win64: $(WIN64)/CMakeCache.txt
	cmake --build $(WIN64) -j $(JOBS)

# The Wine prefixes live in the build tree; each is made once. The tests' prefix (WINEPREFIX,
# build/win64/wineprefix; the per-test prefixes of tools/at-screen-scale are made from it) has real
# folders inside it where Wine makes its shell folders (Desktop, Documents, ...) as links to the
# host's home (tools/shell_folders.py, checked at every make): no test reaches the home through them.
# `make run`, `make run-quarnis` and `make standin` start the programs in a prefix of their own
# (RUN_PREFIX, build/win64/wineprefix-run) that keeps Wine's links: a user saves into their home.
# Each step leaves a stamp file of its own (Wine rewrites the prefix's registry files whenever any
# program runs, so they cannot serve as stamps): the python shim is rebuilt whenever its source
# changes, the font mapping whenever its registry file changes. Only the steps that make a prefix
# wait for its Wine server to end: the programs of a new prefix are the steps' own, and tests started
# while they still run find no usable desktop. No other target waits (it would wait for a Quarnis
# started by another make).
RUN_PREFIX := $(CURDIR)/$(WIN64)/wineprefix-run

# $(call prefix-rules,PREFIX): the rules that make the Wine prefix PREFIX and its stamps.
define prefix-rules
# A prefix made before the stamps existed is kept as it is.
$(1)/prefix-made: | deps
	mkdir -p $(1)
	[ -f $(1)/system.reg ] || { WINEPREFIX=$(1) $$(ON_DISPLAY) wineboot -i && WINEPREFIX=$(1) wineserver -w; }
	touch $$@

# Arial, Times New Roman and Courier New drawn with the metric-compatible Liberation fonts, so that
# texts measure under Wine as they do on Windows.
$(1)/fonts-mapped: tools/wine-fonts.reg $(1)/prefix-made
	WINEPREFIX=$(1) wine regedit /S tools/wine-fonts.reg
	WINEPREFIX=$(1) wineserver -w
	touch $$@

$(1)/drive_c/windows/python.exe: tools/python-shim.c tools/python-reaper.c tools/install-python-shim.sh $(1)/prefix-made
	WINEPREFIX=$(1) bash tools/install-python-shim.sh
endef
$(eval $(call prefix-rules,$(WINEPREFIX)))
$(eval $(call prefix-rules,$(RUN_PREFIX)))

wineprefix: $(WINEPREFIX)/prefix-made $(WINEPREFIX)/drive_c/windows/python.exe $(WINEPREFIX)/fonts-mapped
	@python3 tools/shell_folders.py own $(WINEPREFIX)

run-prefix: $(RUN_PREFIX)/prefix-made $(RUN_PREFIX)/drive_c/windows/python.exe $(RUN_PREFIX)/fonts-mapped

# `make test` does its parts side by side, each printed whole when it ends: the Windows tree's
# build and then its tests (the longest chain) at normal priority; the Wine prefix, the native tree
# with its tests and the fuzz harnesses beside them, the last two at a lower priority (TEST_BESIDE),
# on the processors the Windows build leaves idle. One after another, the last objects of each build
# and the Windows-side tests (Wine start-ups, windows waiting for messages) left processors idle.
# A moderate nice: on a machine busy with other work the parts beside still get a fair share.
TEST_BESIDE ?= nice -n 5
BESIDE ?=
test:
	@echo "Building and testing the Windows tree, the native tree and the fuzz harnesses side by side (each part's output printed when it ends)"
	@$(MAKE) --no-print-directory --output-sync=target -j 4 BESIDE="$(TEST_BESIDE)" test-native test-win test-fuzz-build

# `make test` while twice as many busy loops as processors hold every core (tools/busy-run): the
# verdict must be the same as on a quiet machine.
BUSY_LOOPS ?= $(shell echo $$((2 * $$(nproc))))
test-busy:
	@tools/busy-run $(BUSY_LOOPS) $(MAKE) --no-print-directory test

test-native: native
	cd $(NATIVE) && $(BESIDE) ctest -j $(JOBS) --output-on-failure

test-win: win64 wineprefix
	cd $(WIN64) && $(ON_DISPLAY) ctest -j $(JOBS) --output-on-failure

# The run commands build only the program they start (not the tests), and only when a file it is
# built from is newer than the stamp its last build left: CMake's own up-to-date check walks every
# library of the program and took seconds (24 s on a loaded machine) when nothing had changed.
# Anything built otherwise (make test, cmake --build) leaves the stamp older, so the next run
# builds once through CMake as before.
CAELVEX_INPUTS := CMakeLists.txt cmake caelvex platform tools $(WIN64)/CMakeCache.txt
QUARNIS_INPUTS := $(CAELVEX_INPUTS) quarnis

# $(call build-if-changed,TARGET,EXE,INPUTS)
define build-if-changed
	@stamp=$(WIN64)/$(1)-built; \
	if [ -f $(2) ] && [ -f $$stamp ] && [ -z "$$(find $(3) -newer $$stamp -print -quit 2>/dev/null)" ]; then \
		echo "$(1): nothing changed since its last build"; \
	else \
		touch $$stamp.next && cmake --build $(WIN64) -j $(JOBS) --target $(1) && mv $$stamp.next $$stamp; \
	fi
endef

run: $(WIN64)/CMakeCache.txt run-prefix
	$(call build-if-changed,caelvex,$(WIN64)/caelvex/main/caelvex.exe,$(CAELVEX_INPUTS))
	WINEPREFIX=$(RUN_PREFIX) $(ON_DISPLAY) wine $(WIN64)/caelvex/main/caelvex.exe

# Quarnis's settings file when started by make: quarnis.ini at the top of the repository, which
# `make clean` keeps (unless QUARNIS_INI already names another file). When it is not there (a fresh
# clone), `make run-quarnis` writes it from quarnis/quarnis-template.ini (the public services, no
# credential) and says so; it always says which file Quarnis reads.
QUARNIS_INI ?= Z:$(CURDIR)/quarnis.ini

quarnis-settings:
	@if [ "$(origin QUARNIS_INI)" = file ] && [ ! -e quarnis.ini ]; then \
		cp quarnis/quarnis-template.ini quarnis.ini && \
		echo "Quarnis's settings file was not there: written from quarnis/quarnis-template.ini (the public services) to $(CURDIR)/quarnis.ini"; \
	fi; \
	echo "Quarnis reads its settings from $(QUARNIS_INI) (another file: make run-quarnis QUARNIS_INI=Z:/path/to/it.ini)"

run-quarnis: $(WIN64)/CMakeCache.txt run-prefix quarnis-settings
	$(call build-if-changed,quarnis,$(WIN64)/quarnis/quarnis.exe,$(QUARNIS_INPUTS))
	WINEPREFIX=$(RUN_PREFIX) QUARNIS_INI='$(QUARNIS_INI)' $(ON_DISPLAY) wine $(WIN64)/quarnis/quarnis.exe

# Quarnis without network: writes quarnis-standin.ini (the stand-in's addresses), starts the local
# stand-in of the Minor Planet Center (tools/mpc_standin.py) on 127.0.0.1:$(STANDIN_PORT), and starts
# Quarnis with those settings; the stand-in ends when Quarnis does.
STANDIN_PORT ?= 8642
STANDIN_URL := http://127.0.0.1:$(STANDIN_PORT)

standin: $(WIN64)/CMakeCache.txt run-prefix
	$(call build-if-changed,quarnis,$(WIN64)/quarnis/quarnis.exe,$(QUARNIS_INPUTS))
	@printf '%s\n' '; Quarnis settings for the local stand-in (written by make standin)' '[service]' \
		'orbit_service = $(STANDIN_URL)' 'observation_service = $(STANDIN_URL)' \
		'ephemeris_service = $(STANDIN_URL)/cgi-bin/mpeph2.cgi' > quarnis-standin.ini
	@echo "Settings written to $(CURDIR)/quarnis-standin.ini"
	@mkdir -p $(WIN64)/standin && : > $(WIN64)/standin/mode
	@python3 tools/mpc_standin.py --port $(STANDIN_PORT) --lifetime 86400 --log $(WIN64)/standin/requests.log \
		--mode-file $(WIN64)/standin/mode --stop-file $(WIN64)/standin/stop & standin=$$!; \
	trap 'kill $$standin 2>/dev/null' EXIT; sleep 1; \
	kill -0 $$standin 2>/dev/null || { echo "The stand-in did not start (is port $(STANDIN_PORT) in use? try make standin STANDIN_PORT=8643)"; exit 1; }; \
	WINEPREFIX=$(RUN_PREFIX) NO_PROXY=127.0.0.1,localhost QUARNIS_INI='Z:$(CURDIR)/quarnis-standin.ini' $(ON_DISPLAY) wine \
		$(WIN64)/quarnis/quarnis.exe

# The fuzzing build: every fuzz harness with clang and libFuzzer (address and undefined-behaviour
# sanitizers on), in a tree of its own.
FUZZ_OPTIONS := -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=Release -DCAELVEX_FUZZ=ON \
	-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
BUILD_FUZZ_HARNESSES = if [ -f $(FUZZ)/CMakeCache.txt ]; then cmake $(FUZZ_OPTIONS); \
	else $(CONFIGURE) $(FUZZ_OPTIONS) $(FIT_GENERATOR); fi && \
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_harnesses

# `make test` builds the fuzz harnesses too (it does not run them: make fuzz does) whenever clang
# with its libFuzzer runtime is installed, so that a change the fuzzing build refuses shows at once;
# otherwise it says that it leaves them out.
LIBFUZZER_LINKS = printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' | \
	clang++ -x c++ -fsanitize=fuzzer -o /dev/null - >/dev/null 2>&1

test-fuzz-build:
	@if ! command -v clang >/dev/null || ! command -v clang++ >/dev/null; then \
		echo "clang not found: the fuzz harnesses are not built (make fuzz installs clang and builds them)"; \
	elif ! $(LIBFUZZER_LINKS); then \
		echo "clang has no libFuzzer runtime: the fuzz harnesses are not built (make fuzz installs it)"; \
	else \
		echo "Building the fuzz harnesses with clang ($(FUZZ); not run: make fuzz runs them)"; \
		$(BESIDE) bash -c '$(BUILD_FUZZ_HARNESSES)'; \
	fi

# Builds the fuzz harnesses and runs each for FUZZ_SECONDS over a copy of its corpus; findings land
# in build/fuzz/findings.
fuzz: fuzz-deps
	$(BUILD_FUZZ_HARNESSES)
	@mkdir -p $(FUZZ)/findings; status=0; \
	for h in $(FUZZ)/tests/fuzz/fuzz_*; do \
		[ -x "$$h" ] && [ -f "$$h" ] || continue; n=$$(basename $$h); \
		mkdir -p $(FUZZ)/corpus/$$n; cp -n tests/fuzz/corpus/$$n/* $(FUZZ)/corpus/$$n/ 2>/dev/null; \
		echo "== $$n ($(FUZZ_SECONDS) s)"; \
		$$h -max_total_time=$(FUZZ_SECONDS) -timeout=$(FUZZ_INPUT_TIMEOUT) -rss_limit_mb=2048 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ)/findings/$$n- $(FUZZ)/corpus/$$n 2>$(FUZZ)/$$n.log || status=1; \
		grep -E '^stat::number_of_executed_units|ERROR|check failed' $(FUZZ)/$$n.log; \
	done; \
	echo "== fuzz_observation_script ($(FUZZ_SECONDS) s)"; \
	python3 tests/fuzz/fuzz_observation_script.py --script-program $(FUZZ)/tests/fuzz/observation_script_text \
		--work $(FUZZ)/observation_script --seconds $(FUZZ_SECONDS) --findings $(FUZZ)/findings \
		tests/fuzz/corpus/fuzz_observation_script 2>$(FUZZ)/fuzz_observation_script.log || status=1; \
	grep -E '^finding' $(FUZZ)/fuzz_observation_script.log; exit $$status

# The soak test (tools/soak.py): the program under test and the watchdog's soak_ping.exe, then the run
# on a virtual screen of its own. Not part of `make test`.
soak: soak-deps $(WIN64)/CMakeCache.txt
	cmake --build $(WIN64) -j $(JOBS) --target $(SOAK_PROGRAM) soak_ping
	$(SOAK_DISPLAY) /usr/bin/python3 tools/soak.py run --program $(SOAK_PROGRAM) --minutes $(SOAK_MINUTES) \
		--seed $(SOAK_SEED) --dpi $(SOAK_DPI)

soak-replay: soak-deps $(WIN64)/CMakeCache.txt
	@[ -n "$(SOAK_LOG)" ] || { echo "Name the log: make soak-replay SOAK_LOG=path/to/events.log"; exit 2; }
	cmake --build $(WIN64) -j $(JOBS) --target $(SOAK_PROGRAM) soak_ping
	$(SOAK_DISPLAY) /usr/bin/python3 tools/soak.py replay $(SOAK_LOG) --program $(SOAK_PROGRAM) \
		--times $(SOAK_TIMES) --dpi $(SOAK_DPI)

# Native benchmarks, then the table commands, a Sky View frame and the start-up under Wine
# beside their native figures. Every benchmark runs; one that fails is named and fails the whole.
bench: bench-deps $(NATIVE)/CMakeCache.txt win64 wineprefix
	cmake $(NATIVE) >/dev/null
	cmake --build $(NATIVE) -j $(JOBS)
	@failed=; for b in $(NATIVE)/bench/*; do \
		[ -x "$$b" ] && [ -f "$$b" ] || continue; \
		"$$b" || failed="$$failed $$(basename $$b)"; \
	done; \
	$(ON_DISPLAY) tools/bench-wine || failed="$$failed tools/bench-wine"; \
	[ -z "$$failed" ] || { echo "make bench: these failed:$$failed"; exit 1; }

clean:
	rm -rf build
