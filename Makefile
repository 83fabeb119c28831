# Thin targets; the work is in scripts/.
.PHONY: build run test store windows bench clean

build:
	@scripts/build

run:
	@scripts/run

test:
	@scripts/test

store:
	@scripts/build-store

windows:
	@scripts/windows

bench:
	@scripts/bench

clean:
	rm -rf build dist store/dist
