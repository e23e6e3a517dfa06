# Thin wrapper around CMake. `make run` plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
# Game options for `make run`, such as ARGS="--open arcade:5 --size 1280x720".
ARGS ?=

# `make fuzz`: each harness of fuzz/ for FUZZ_SECONDS, FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4

.PHONY: deps build run test test-asan test-clang dev lint format fuzz web web-serve test-web web-bench bench contact-sheet install uninstall clean

deps:
	@bash deps/install.sh

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/game/sugartrail --assets build/assets $(ARGS)

test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) test-asan
	$(MAKE) test-clang
	$(MAKE) test-web

# The unit tests and the fuzz corpora again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The unit tests again built with clang, every warning an error: the code
# must build with both compilers.
test-clang: deps
	cmake --preset clang
	cmake --build --preset clang -j $(JOBS)
	ctest --preset clang -j $(JOBS)

# The build to work in: Debug, every warning an error, -Wshadow on game/.
dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

# clang-tidy's bugprone and performance checks (.clang-tidy) over engine/ and
# game/, with the default build's compile commands; any finding fails.
LINT_SOURCES = $(CURDIR)/(engine|game)/
lint: deps
	cmake --preset default >/dev/null
	run-clang-tidy -p build -quiet -j $(JOBS) -header-filter='$(LINT_SOURCES)' '$(LINT_SOURCES)'

# .clang-format applied to the C++ lines changed since FORMAT_BASE, never to
# whole files (that would rewrite lines nobody touched and spoil merges).
FORMAT_BASE ?= main
format:
	git clang-format --extensions h,cpp $(FORMAT_BASE)

# Builds the libFuzzer harnesses with clang and runs each of them.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh build-fuzz

# The browser build: build-web/site, a folder of static files that any web
# server can serve (the page takes the desktop build's assets). Emscripten
# compiles it; its libraries come from pinned Debian source packages.
web: build
	emcmake cmake --preset web
	cmake --build --preset web -j $(JOBS)

# Serves the built page on this machine only: http://127.0.0.1:$(PORT)/
PORT ?= 8080
web-serve: web
	node web/serve.mjs build-web/site $(PORT)

# Headless Chromium plays the built page (tests/e2e/web/).
test-web: web
	bash tests/e2e/web/run.sh build-web

# The page's figures beside the desktop program's (first frame, download,
# frame time on the 8 x 8 level), measured in one run on this machine.
web-bench: web
	bash tests/e2e/web/install-driver.sh build-web/npm
	SUGARTRAIL_NPM=build-web/npm node bench/web/figures.mjs

# Every benchmark, on a virtual X screen for the window cases; each program
# ends with its goals' ratios (ours / the peer beside it) and pass or miss.
bench: build
	@for b in build/bench/*/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; \
	  xvfb-run -a -s "-screen 0 1280x720x24" "$$b" --benchmark_color=false || exit 1; done

# Installs the game for the desktop: ~/.local by default, PREFIX=/usr/local for everyone.
PREFIX ?= $(HOME)/.local
install: build
	@bash packaging/install.sh "$(PREFIX)" build

uninstall:
	@bash packaging/uninstall.sh "$(PREFIX)"

contact-sheet: build
	cmake --build --preset default --target contact-sheet

clean:
	rm -rf build build-asan build-fuzz build-web
