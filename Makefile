# `make run` opens the optimised window; `make test` builds with sanitizers and runs every test.
# Each uses a CMake preset (CMakePresets.json) with a build folder of its own under build/.
JOBS := $(shell nproc)

.PHONY: run test werror screenshot clean

run:
	@tools/install-deps.sh run
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@tools/run-window.sh build/release/harlonpell

test:
	@tools/install-deps.sh test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The optimised program with every compiler warning an error, as CI builds it.
werror:
	@tools/install-deps.sh run
	cmake --preset werror
	cmake --build --preset werror -j $(JOBS)

screenshot:
	@tools/install-deps.sh test
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@tools/screenshot.sh build/release/harlonpell docs/window.png

clean:
	rm -rf build
