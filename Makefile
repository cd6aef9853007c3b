# The two set-up commands, `make run` and `make test`; for Windows, `make
# windows` (the zip and the installer) and `make test-windows` (the suites
# under Wine); and the checks that keep the code sound: `make test-sanitize`
# and `make fuzz`. Each target installs the Debian packages of its own group
# (scripts/install-deps.sh GROUP) and no others.
BUILD_DIR ?= build
WIN_BUILD_DIR ?= build-win64
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Warnings are errors in the tests (and so in CI), not in a user's own build.
WERROR ?= OFF
test: WERROR = ON
test-windows: WERROR = ON
MAKEFLAGS += --no-print-directory

DEB_DIR ?= build-deb

# The package groups of scripts/install-deps.sh a target needs.
DEPS = test
run: DEPS = run
test-sanitize: DEPS = test
fuzz: DEPS = fuzz
windows: DEPS = windows
test-windows: DEPS = test-windows
deb test-deb: DEPS = deb

# make run builds the window alone: a first configure leaves out the tests,
# the benchmarks and the Designer plugin, whose packages only make test
# needs; a build folder configured already keeps its choice.
WINDOW_ONLY = -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF -DTARNWICK_BUILD_DESIGNER=OFF
EVERYTHING = -DTARNWICK_BUILD_TESTS=ON -DTARNWICK_BUILD_BENCH=ON -DTARNWICK_BUILD_DESIGNER=ON
CONFIG_OPTIONS = $(EVERYTHING)
run: CONFIG_OPTIONS = $(if $(wildcard $(BUILD_DIR)/CMakeCache.txt),,$(WINDOW_ONLY))
BUILD_TARGETS =
run: BUILD_TARGETS = --target tarnwick

.PHONY: run test test-sanitize fuzz deps configure build clean deb test-deb windows test-windows configure-windows

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start the window on a virtual display with: xvfb-run -a $(BUILD_DIR)/bin/tarnwick"; \
	  exit 1; \
	fi
	$(BUILD_DIR)/bin/tarnwick

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer, UBSan and LeakSanitizer. Two jobs
# at most: a sanitized build needs a lot of memory per compiler.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
SANITIZE_JOBS ?= 2

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Sanitize \
	  -DCMAKE_CXX_FLAGS_SANITIZE="$(SANITIZE_FLAGS)" -DTARNWICK_BUILD_BENCH=OFF -DTARNWICK_WERROR=ON >/dev/null
	@# The build runs each test program to list its cases, so it needs the options too.
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(SANITIZE_JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(SANITIZE_JOBS)

# Each fuzz target for FUZZ_SECONDS, its corpus growing in $(FUZZ_DIR)
# from the seeds in tests/fuzz/corpus. Built with clang: libFuzzer is its own.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= wildcard path_text host_paths dates formats
FUZZ_CXX ?= clang++-14
FUZZ_FLAGS = -O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

fuzz: deps
	@cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DCMAKE_BUILD_TYPE=Fuzz \
	  -DCMAKE_CXX_FLAGS_FUZZ="$(FUZZ_FLAGS)" -DTARNWICK_BUILD_FUZZ=ON -DTARNWICK_WERROR=ON \
	  -DTARNWICK_BUILD_UI=OFF -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

deps:
	@scripts/install-deps.sh $(DEPS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARNWICK_WERROR=$(WERROR) $(CONFIG_OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) $(BUILD_TARGETS)

# The Qt-free half, cross-built with mingw-w64; its tests run under Wine.
configure-windows: deps
	@cmake -S . -B $(WIN_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTARNWICK_WERROR=$(WERROR) \
	  -DTARNWICK_BUILD_UI=OFF -DTARNWICK_BUILD_BENCH=OFF >/dev/null

# dist/: the zip, the installer and SHA256SUMS, a complete set or none. Signed
# when the owner names a code-signing certificate: TARNWICK_SIGN_PKCS12,
# TARNWICK_SIGN_PASSWORD_FILE and TARNWICK_SIGN_TIMESTAMP_URL (without a time
# stamp, a warning: scripts/sign-windows.sh).
windows: configure-windows
	@cmake --build $(WIN_BUILD_DIR) -j $(JOBS) --target windows_dist

# The Linux tarnwick-find too: a test compares its rows with the Windows one's.
test-windows: configure-windows configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tarnwick-find
	@cmake -S . -B $(WIN_BUILD_DIR) -DTARNWICK_LINUX_FIND=$(CURDIR)/$(BUILD_DIR)/bin/tarnwick-find >/dev/null
	@# The window, frame and start-up suites need an X display: one virtual
	@# display for the whole run when none is set; the other suites run headless.
	@cmake/with-display.sh sh -c 'cmake --build $(WIN_BUILD_DIR) -j $(JOBS) && \
	  cd $(WIN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)'

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(DEB_DIR) $(WIN_BUILD_DIR) dist

# The Debian package, built apart with the flags Debian builds its own with.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: deps
	@CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  cmake -S . -B $(DEB_DIR) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
	  -DTARNWICK_BUILD_TESTS=OFF -DTARNWICK_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(DEB_DIR) -j $(JOBS)
	@cd $(DEB_DIR) && cpack -G DEB >/dev/null
	@ls $(DEB_DIR)/tarnwick_*.deb

# Checks the package with lintian, installs it, tries it and removes it (root or sudo).
test-deb: deb
	@scripts/test-deb.sh $$(ls $(DEB_DIR)/tarnwick_*.deb)
