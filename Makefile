# The two set-up commands: `make run` and `make test`; and for Windows,
# `make windows` (the zip) and `make test-windows` (the suites under Wine).
BUILD_DIR ?= build
WIN_BUILD_DIR ?= build-win64
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: run test deps configure build clean windows test-windows configure-windows

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start the window on a virtual display with: xvfb-run -a $(BUILD_DIR)/bin/tarnwick"; \
	  exit 1; \
	fi
	$(BUILD_DIR)/bin/tarnwick

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The Qt-free half, cross-built with mingw-w64; its tests run under Wine.
configure-windows: deps
	@cmake -S . -B $(WIN_BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DTARNWICK_BUILD_UI=OFF -DTARNWICK_BUILD_BENCH=OFF >/dev/null

windows: configure-windows
	@cmake --build $(WIN_BUILD_DIR) -j $(JOBS) --target windows_zip

# The Linux tarnwick-find too: a test compares its rows with the Windows one's.
test-windows: configure-windows configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target tarnwick-find
	@cmake -S . -B $(WIN_BUILD_DIR) -DTARNWICK_LINUX_FIND=$(CURDIR)/$(BUILD_DIR)/bin/tarnwick-find >/dev/null
	@cmake --build $(WIN_BUILD_DIR) -j $(JOBS)
	cd $(WIN_BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(WIN_BUILD_DIR) dist
