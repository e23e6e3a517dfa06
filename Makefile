# Thin wrapper around CMake. `make run` plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
# Until the opening screens exist, the game starts on Arcade level 0.
ARGS ?= --open arcade:0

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

bench: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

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
