# Thin targets; the work is in scripts/.
.PHONY: build run test check store windows bench fuzz package clean

# How long `make fuzz` runs each fuzz target, in seconds (`make test`: 30).
FUZZ_SECONDS ?= 300

build:
	@scripts/build

run:
	@scripts/run

test:
	@scripts/test

check:
	@scripts/check

store:
	@scripts/build-store

windows:
	@scripts/windows

package:
	@scripts/package

bench:
	@scripts/bench

fuzz:
	@scripts/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build dist store/dist
