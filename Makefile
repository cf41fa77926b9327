# The two ways in: `make play` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)

.PHONY: deps build play test test-sanitize fuzz bench web web-deps test-web
deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build build -j $(JOBS)

play: build
	./build/ridgeline $(ARGS)

test: build
	@bash scripts/run-tests.sh build

test-sanitize: deps
	@cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRIDGELINE_SANITIZE=ON >/dev/null
	@cmake --build build-san -j $(JOBS) --target ridgeline_tests
	@bash scripts/run-tests.sh build-san

# The fuzz targets, built with clang in build-fuzz, each run for FUZZ_SECONDS from its corpus.
FUZZ_SECONDS ?= 60
fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh $(FUZZ_SECONDS)

bench: build
	./build/ridgeline_bench

# The browser build in build-web/ (emscripten; SDL2, Bullet and SQLite built once from Debian's sources
# into a cached prefix), and its test: headless Chromium playing it as a phone, by touch.
web-deps:
	@bash scripts/install-deps.sh --web

web: web-deps
	@JOBS=$(JOBS) bash scripts/build-web.sh

test-web: web
	@bash scripts/test-web.sh build-web
