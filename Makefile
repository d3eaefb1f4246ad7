# barsize — the two set-up commands:
#   make demo   build the library and the tool, measure a few examples and
#               write gallery/index.html
#   make test   install what the tests need (if missing), build, run every test,
#               then build and run the whole suite again under ASan + UBSan,
#               and cross-build the Windows DLLs and run them under Wine; then the
#               concurrency test under TSan and a short run of each fuzz harness
#   make web    build the receipt preview page: build-web/site/index.html
#   make java   build the Java binding: build/bindings/java/barsize-VERSION.jar
# Others: make build, make bench, make clean, make test-web (the page's tests)
#   make dist        every release artifact of the VERSION into dist/, with
#                    dist/SHA256SUMS (packaging/dist.sh; packaging/README.md)
#   make test-dist   make dist, then each artifact installed and called as a
#                    user would, one version everywhere, and a second build
#                    from a clone elsewhere byte-identical (part of make test)
#   make test-windows-32         the 32-bit DLL under 32-bit Wine alone
#                                (BARSIZE_WIN32_ROUTE=emulated: under qemu-i386)
#   make test-plain              the unit suite and the digest with the plain loops
#   make fuzz FUZZ_SECONDS=600   run each fuzz harness for that long (corpora kept
#                                in build-fuzz/corpus, findings in build-fuzz/findings)

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
BUILD_PLAIN ?= build-plain
BUILD_TSAN ?= build-tsan
BUILD_WEB  ?= build-web
BUILD_DIST ?= build-dist
DIST       ?= dist
FUZZ_SECONDS ?= 600
FUZZ_SHORT_SECONDS ?= 20
FUZZ_HARNESSES = linear two_d decode
JOBS       ?= 2
CMAKE_ARGS ?=
# Our own builds treat warnings as errors; a consumer's build does not.
WERROR_ARGS = -DBARSIZE_WERROR=ON

# The page: Emscripten (its tools need node-acorn, which a node from outside
# Debian finds through NODE_PATH) and the browser its tests drive.
WEB_PACKAGES = emscripten node-acorn chromium
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

# What `make build` needs (the library, the tool, the tests and benchmarks
# compile against these), then what running the tests needs on top.
BUILD_PACKAGES = cmake g++ make libgtest-dev libbenchmark-dev libpng-dev libcli11-dev nlohmann-json3-dev pkg-config zint libzint-dev libqrencode-dev
JAVA_PACKAGES = default-jdk-headless libjna-java
DEBIAN_PACKAGES = $(BUILD_PACKAGES) clang libclang-rt-14-dev \
                  mono-mcs mono-runtime python3 python3-pytest python3-pil python3-setuptools python3-pip \
                  $(JAVA_PACKAGES) junit5

.PHONY: all build build-deps demo java web web-deps test-web test test-deps test-main test-plain test-asan test-windows test-windows-32 test-tsan test-fuzz fuzz fuzz-build bench clean dist dist-deps test-dist

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)

# The library and the tool only: no tests, no benchmarks.
demo: build-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target barsize barsize_cli
	@./cli/demo.sh $(BUILD)/cli/barsize

# The Java binding's jar. It carries the Windows DLLs too when they are built:
# with the MinGW cross-compilers installed (make test-windows installs them),
# they are cross-built here in the folders make test-windows uses.
java:
	$(call install-missing,$(BUILD_PACKAGES) $(JAVA_PACKAGES))
	@for arch in i686 x86_64; do \
	  if command -v $$arch-w64-mingw32-g++-posix >/dev/null; then \
	    cmake -S . -B build-windows/$$arch -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/toolchain-mingw-$$arch.cmake) \
	      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF \
	      -DBARSIZE_BUILD_BENCH=OFF $(WERROR_ARGS) >/dev/null && \
	    cmake --build build-windows/$$arch -j$(JOBS) --target barsize || exit 1; \
	  else echo "no $$arch-w64-mingw32-g++-posix: the jar leaves out the $$arch DLL"; fi; \
	done
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target barsize_java

# Debian packages (and the pinned npm decoder for the tests), each only when missing.
define install-missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then echo "installing:$$missing"; \
	  apt-get -o DPkg::Lock::Timeout=600 update -qq && DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $$missing; fi
endef

build-deps:
	$(call install-missing,$(BUILD_PACKAGES))

test-deps:
	$(call install-missing,$(DEBIAN_PACKAGES) $(if $(shell command -v npm),,nodejs npm))
	@if [ ! -d tests/decoder/node_modules/zxing-wasm ]; then cd tests/decoder && npm ci --no-audit --no-fund; fi

test-main: test-deps build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-asan: test-deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DBARSIZE_SANITIZE=ON -DBARSIZE_BUILD_BENCH=OFF $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD_ASAN) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir $(BUILD_ASAN) --output-on-failure -j$(JOBS)

# The library compiled to WebAssembly and the receipt preview page around it.
web-deps:
	$(call install-missing,$(WEB_PACKAGES))

web: web-deps
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF -DBARSIZE_BUILD_BENCH=OFF
	$(EMSCRIPTEN_ENV) cmake --build $(BUILD_WEB) -j$(JOBS) --target barsize_page
	@echo "The page: $(BUILD_WEB)/site/index.html"

# The WebAssembly module against the native library on a seeded corpus, and
# the page in headless Chromium (screenshots in $(BUILD_WEB)/artifacts).
test-web: test-deps web
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS) --target barsize barsize_cli native_calls
	@if [ ! -d tests/web/node_modules/playwright-core ]; then cd tests/web && npm ci --no-audit --no-fund; fi
	cd tests/web && BARSIZE_WEB_BUILD=$(abspath $(BUILD_WEB)) \
	  BARSIZE_NATIVE_CALLS=$(abspath $(BUILD))/tests/native_calls \
	  BARSIZE_NATIVE_LIBRARY=$(abspath $(BUILD))/libbarsize.so \
	  BARSIZE_CLI=$(abspath $(BUILD))/cli/barsize \
	  node --test differential.test.mjs cli_agreement.test.mjs page.test.mjs

# The concurrency test under ThreadSanitizer.
test-tsan: test-deps
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBARSIZE_TSAN=ON -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF -DBARSIZE_BUILD_BENCH=OFF $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD_TSAN) -j$(JOBS) --target barsize_tsan_tests
	TSAN_OPTIONS=halt_on_error=1 $(BUILD_TSAN)/tests/tsan/barsize_tsan_tests

# libFuzzer harnesses (clang, ASan + UBSan) and their seed corpora.
fuzz-build: test-deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBARSIZE_FUZZ=ON -DBARSIZE_BUILD_TESTS=OFF -DBARSIZE_BUILD_CLI=OFF -DBARSIZE_BUILD_BENCH=OFF $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD_FUZZ) -j$(JOBS)
	$(BUILD_FUZZ)/fuzz/fuzz_write_seeds $(BUILD_FUZZ)/seeds
	mkdir -p $(BUILD_FUZZ)/findings $(addprefix $(BUILD_FUZZ)/corpus/,$(FUZZ_HARNESSES))

# Each harness for $(1) seconds, one process; stops at the first finding.
define run-fuzzers
	@for h in $(FUZZ_HARNESSES); do \
	  echo "fuzz_$$h: $(1) s"; \
	  cd $(abspath $(BUILD_FUZZ))/findings && \
	  UBSAN_OPTIONS=print_stacktrace=1 ../fuzz/fuzz_$$h \
	    -max_total_time=$(1) -timeout=30 -rss_limit_mb=2048 -max_len=1300 -print_final_stats=1 \
	    -artifact_prefix=$$h- ../corpus/$$h ../seeds/$$h > $$h.log 2>&1; status=$$?; \
	  grep -E "^(stat::number_of_executed_units|Done|Symbols read back)" $$h.log; \
	  if [ $$status -ne 0 ]; then tail -n 60 $$h.log; exit 1; fi; \
	done
endef

fuzz: fuzz-build
	$(call run-fuzzers,$(FUZZ_SECONDS))

test-fuzz: fuzz-build
	$(call run-fuzzers,$(FUZZ_SHORT_SECONDS))

# Cross-builds the 32-bit and 64-bit Windows DLLs, checks the 32-bit one
# statically, runs the 32-bit one under 32-bit Wine (a win32 and a WoW64
# prefix) and the 64-bit one under wine64: the boundary test, the C caller,
# the README host and the differential corpus against the native library.
# 32-bit Wine runs natively where the kernel runs 32-bit code, elsewhere under
# qemu-i386 (BARSIZE_WIN32_ROUTE=emulated forces that route anywhere).
#   make test-windows-32   the 32-bit checks alone
test-windows:
	tests/windows/run_windows_checks.sh build-windows

test-windows-32:
	BARSIZE_WINDOWS_RUNS=i686 tests/windows/run_windows_checks.sh build-windows

# The plain loops (what the i686 DLL and the WebAssembly module run instead of
# SSE2) on this machine: the library built with BARSIZE_PLAIN_LOOPS runs the
# unit suite, and its exports and drawing digests must equal the default
# build's.
test-plain: test-deps build
	cmake -S . -B $(BUILD_PLAIN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-DBARSIZE_PLAIN_LOOPS \
	  -DBARSIZE_BUILD_CLI=OFF -DBARSIZE_BUILD_BENCH=OFF $(WERROR_ARGS) $(CMAKE_ARGS)
	cmake --build $(BUILD_PLAIN) -j$(JOBS) --target barsize_tests barsize_digest barsize_drawing_digest
	cd $(BUILD_PLAIN)/tests && ./barsize_tests --gtest_brief=1
	@for d in barsize_digest barsize_drawing_digest; do \
	  expected=$$($(BUILD)/tests/digest/$$d | awk '$$1 == "total" || $$1 == "drawn" {print $$2}'); \
	  [ -n "$$expected" ] || { echo "$(BUILD)/tests/digest/$$d gave no digest"; exit 1; }; \
	  $(BUILD_PLAIN)/tests/digest/$$d $$expected || exit 1; \
	  echo "$$d: plain loops $$expected, the same as the default build's"; \
	done

# Release artifacts: the native library and tool, both DLLs (cross-built with
# MinGW-w64; llvm-dlltool writes the MSVC import libraries, dpkg-dev's
# dpkg-shlibdeps the .deb's dependencies), then each packaging kind.
DIST_PACKAGES = $(BUILD_PACKAGES) git python3 dpkg-dev file llvm lld clang \
                g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix \
                binutils-mingw-w64-i686 binutils-mingw-w64-x86-64

dist-deps:
	$(call install-missing,$(DIST_PACKAGES))

dist: dist-deps
	JOBS=$(JOBS) packaging/dist.sh $(DIST) $(BUILD_DIST)

test-dist: dist
	packaging/test_dist.sh $(DIST)

test: test-main test-plain test-web test-asan test-windows test-tsan test-fuzz test-dist

# Both tables: the default build, then the plain loops (the 32-bit DLL's and
# the page's code), each case beside the peers in the same process.
bench: build
	@echo "== default build (SSE2 where the target has it) =="
	$(BUILD)/bench/barsize_bench
	@echo "== plain loops (BARSIZE_PLAIN_LOOPS: the 32-bit DLL's and the page's code) =="
	$(BUILD)/bench/barsize_bench_plain

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_PLAIN) build-windows $(BUILD_TSAN) $(BUILD_FUZZ) $(BUILD_WEB) $(BUILD_DIST) $(DIST)
