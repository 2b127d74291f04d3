# The front door. CMake does the building; see README.md.

JOBS ?= $(shell nproc)
SEEDS ?= 100
SOURCES = $(shell find toolkit records flightlog reports tools sample tests bench -name '*.h' -o -name '*.cpp')
BUILD_PACKAGES = g++ cmake libncurses-dev
TEST_PACKAGES = $(BUILD_PACKAGES) libgtest-dev libgmock-dev tmux ncurses-term clang-format \
    xvfb xdotool xterm rxvt-unicode stterm cups cups-filters poppler-utils

MAKEFLAGS += --no-print-directory
.PHONY: all run demo test bench sanitize soak tidy format clean

all:
	@cmake -S . -B build --log-level=WARNING
	@cmake --build build -j $(JOBS) --target programs

run:
	@scripts/install-packages $(BUILD_PACKAGES)
	@$(MAKE) all
	@mkdir -p data
	@cd data && ../build/bin/TRIPKEEP

demo:
	@scripts/install-packages $(BUILD_PACKAGES)
	@$(MAKE) all
	@cmake --build build -j $(JOBS) --target kovasample
	@scripts/demo build/bin

test:
	@scripts/install-packages $(TEST_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check-includes $(SOURCES)
	@cmake -S . -B build --log-level=WARNING
	@cmake --build build -j $(JOBS)
	@ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

bench:
	@scripts/install-packages $(BUILD_PACKAGES) sqlite3
	@$(MAKE) all
	@cmake --build build -j $(JOBS) --target kovabench
	@rm -rf build/departments
	@build/bin/kovabench build/departments

sanitize:
	@scripts/install-packages $(TEST_PACKAGES)
	@cmake -S . -B build/sanitize --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON
	@cmake --build build/sanitize -j $(JOBS)
	@ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure --no-tests=error

# Random keys and damaged files with many seeds. A failure prints its seed: KOVA_FIRST_SEED repeats it.
soak:
	@scripts/install-packages $(TEST_PACKAGES)
	@cmake -S . -B build/sanitize --log-level=WARNING -DCMAKE_BUILD_TYPE=Debug -DKOVA_SANITIZE=ON
	@cmake --build build/sanitize -j $(JOBS) --target robustness_test
	@for first in $$(seq 1 25 $(SEEDS)); do \
	    KOVA_FIRST_SEED=$$first KOVA_SEEDS=25 ctest --test-dir build/sanitize -j $(JOBS) \
	        -R 'RandomKeys|DamagedFile' --output-on-failure --no-tests=error || exit; \
	done

tidy:
	@scripts/install-packages $(BUILD_PACKAGES) clang-tidy
	@cmake -S . -B build --log-level=WARNING
	@printf '%s\n' $(filter-out tests/%,$(filter %.cpp,$(SOURCES))) \
	    | xargs -P $(JOBS) -n 1 clang-tidy -p build --quiet

format:
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
