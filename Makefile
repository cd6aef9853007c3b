# The two set-up commands: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Warnings are errors in the tests (and so in CI), not in a user's own build.
WERROR ?= OFF
test: WERROR = ON
MAKEFLAGS += --no-print-directory

DEB_DIR ?= build-deb

.PHONY: run test deps configure build clean deb test-deb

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
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DTARNWICK_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(DEB_DIR)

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
