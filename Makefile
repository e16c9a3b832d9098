# `make run` opens the optimised window; `make studio` the designer's studio window around it;
# `make test` builds with sanitizers and runs every test; `make bench` measures the optimised
# program against an empty Qt window.
# Each uses a CMake preset (CMakePresets.json) with a build folder of its own under build/.
JOBS := $(shell nproc)

.PHONY: run studio test werror bench scenarios storyboard-check lint package fuzz screenshot clean

run:
	@tools/install-deps.sh run
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@tools/run-window.sh build/release/harlonpell

# The studio window: the same front panel on a virtual clock, with the designer's tools.
studio:
	@tools/install-deps.sh studio
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	@tools/run-window.sh build/release/harlonpell-studio

test:
	@tools/install-deps.sh test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# The optimised programs and benchmarks with every compiler warning an error, as CI
# builds them, with Debian's hardening flags: CI makes the package from this tree.
werror:
	@tools/install-deps.sh package
	tools/configure-debian.sh werror
	cmake --build --preset werror -j $(JOBS)

# The optimised program against an empty Qt window on a private virtual display;
# the table is printed and written into docs/performance.md.
bench:
	@tools/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" python3 bench/run_benchmarks.py build/bench docs/performance.md

# Every scenario of scenarios/ on the optimised studio, with its report.
scenarios:
	@tools/install-deps.sh studio
	cmake --preset release
	cmake --build build/release --target harlonpell-studio -j $(JOBS)
	build/release/harlonpell-studio run scenarios/*.yaml --out build/scenarios

# Every screen and transition of the optimised studio against the accepted storyboard
# in storyboard/; on a difference it says how to look at it and accept it.
storyboard-check:
	@tools/install-deps.sh studio
	cmake --preset release
	cmake --build build/release --target harlonpell-studio -j $(JOBS)
	tests/storyboard_check.sh build/release/harlonpell-studio storyboard build/storyboard-check

# The Debian package of both programs, then its checks: what it holds and depends on,
# lintian, and its programs run from it as an unprivileged user on a virtual display.
# PACKAGE_TREE=build/werror makes it from the tree `make werror` built instead of
# building its own (build/package) a second time, as CI does.
PACKAGE_TREE ?= build/package
package:
	@tools/install-deps.sh package
	deb=$$(tools/make-package.sh $(PACKAGE_TREE) $(JOBS)) && tests/install/check_package.sh "$$deb"

lint:
	@tools/install-deps.sh studio
	cmake --preset release
	cmake --build build/release --target harlonpell-studio -j $(JOBS)
	tests/lint_check.sh build/release/harlonpell-studio lint build/lint

# The fuzz targets, built with clang, each run for FUZZ_SECONDS on a working
# copy of its seed corpus (fuzz/corpus/); a finding stops the run.
FUZZ_SECONDS ?= 60
fuzz:
	@tools/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# The README's pictures, drawn by the studio at a fixed moment: they change only with the look.
screenshot:
	@tools/install-deps.sh studio
	cmake --preset release
	cmake --build build/release --target harlonpell-studio -j $(JOBS)
	build/release/harlonpell-studio run docs/window.yaml --out build/screenshot
	cp build/screenshot/window/window.png docs/window.png
	build/release/harlonpell-studio explore --out build/storyboard
	cp build/storyboard/storyboard.png docs/storyboard.png
	dot -Tpng build/storyboard/state-map.dot -o docs/state-map.png

clean:
	rm -rf build
