# Thin wrapper around CMake. `make run` plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
# Game options for `make run`, such as ARGS="--open arcade:5 --size 1280x720".
ARGS ?=

.PHONY: deps build run test test-asan bench contact-sheet install uninstall clean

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

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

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
	rm -rf build build-asan
