# SPDX-License-Identifier: GPL-3.0-or-later
# Kurvix: `make run` builds and starts the program (only the program and what it needs, with only the
# packages it needs), `make test` builds everything and runs every test twice:
# once in the normal build, once under AddressSanitizer and UndefinedBehaviorSanitizer (the normal build
# also works the real program on a virtual screen). `make package` builds the Debian package,
# `make install` installs (PREFIX=/usr/local unless given), `make screenshots` draws the pictures in docs/.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 15
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
CTEST_ENV  = QT_QPA_PLATFORM=offscreen
# CI builds treat every compiler warning as an error.
WERROR     = $(if $(filter true,$(CI)),ON,OFF)
CMAKE_ARGS = -DKURVIX_WERROR=$(WERROR)
ASAN_ENV   = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
             UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
             LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: splash all bootstrap bootstrap-run configure program build run test test-plain test-asan test-fuzz test-e2e fuzz fuzz-build bench format clean \
        install package screenshots windows test-windows

all: build

bootstrap:
	@scripts/bootstrap.sh test

bootstrap-run:
	@scripts/bootstrap.sh run

configure:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# The program alone, without the tests, the benchmark and the generators.
program: bootstrap-run
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j$(JOBS) --target kurvix

build: bootstrap
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j$(JOBS)

run: program
	@$(BUILD)/app/kurvix

test: test-plain test-asan test-fuzz

test-plain: build
	cd $(BUILD) && $(CTEST_ENV) ctest --output-on-failure -j$(JOBS)

# Only the real program on a virtual screen, worked through the accessibility interface and the mouse.
test-e2e: build
	cd $(BUILD) && ctest -L e2e --output-on-failure

test-asan: bootstrap
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKURVIX_SANITIZE=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(CTEST_ENV) $(ASAN_ENV) ctest --output-on-failure -j$(JOBS)

fuzz-build: bootstrap
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKURVIX_FUZZ=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)

test-fuzz: fuzz-build
	@scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_TEST_SECONDS)

fuzz: fuzz-build
	@scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Builds with optimisation and prints one table of Kurvix against bare references (about two minutes).
bench: bootstrap
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j$(JOBS) --target kurvix_bench > $(BENCH_BUILD)/build.log 2>&1 \
		|| (cat $(BENCH_BUILD)/build.log; false)
	@$(BENCH_BUILD)/bench/kurvix_bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package lands in $(BUILD)/; install it with  sudo apt install ./$(BUILD)/kurvix_*.deb
# It needs only what building the program needs, and CPack's helpers; it builds only what it installs.
package:
	@scripts/bootstrap.sh package
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) -j$(JOBS) --target kurvix package_files
	cd $(BUILD) && cpack -G DEB

# The pictures of the tools in docs/, drawn by the program itself.
screenshots: build
	$(BUILD)/docs/screenshots/make_screenshots docs

# Draws the splash picture anew with the program's own canvas and cycloid code.
splash: build
	$(BUILD)/resources/splash/make_splash resources/bitmaps/SPLASH_BMP.png

# Kurvix for 64-bit Windows, cross-built here: build-windows/Kurvix-<version>-setup.exe (the installer) and
# build-windows/Kurvix-<version>-portable.zip. The libraries it needs are built from Debian's source
# packages into ~/.cache/kurvix-windows (or taken ready from shared/windows beside the clone).
windows:
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows-build.sh program

# The unit tests cross-built and run under Wine, then the installer and the installed program under
# Wine on a virtual screen.
test-windows:
	@JOBS=$(JOBS) WERROR=$(WERROR) scripts/windows-build.sh test

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
