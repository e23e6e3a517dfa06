# Thin wrapper around CMake. `make run` plays, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
# Until the opening screens exist, the game starts on Arcade level 0.
ARGS ?= --open arcade:0

# `make fuzz`: each harness of fuzz/ for FUZZ_SECONDS, FUZZ_JOBS at a time.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4

.PHONY: deps build run test test-asan fuzz bench contact-sheet clean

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

# The unit tests and the fuzz corpora again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Builds the libFuzzer harnesses with clang and runs each of them.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run.sh build-fuzz

bench: build
	@for b in build/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

contact-sheet: build
	cmake --build --preset default --target contact-sheet

clean:
	rm -rf build build-asan build-fuzz
