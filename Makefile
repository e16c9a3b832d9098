# Two entry points: `make run` opens the window, `make test` runs every test.
BUILD  := build
JOBS   := $(shell nproc)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DHP_SANITIZE=ON

.PHONY: run test build deps screenshot clean

deps:
	@tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@tools/run-window.sh $(BUILD)/harlonpell

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

screenshot: build
	@tools/screenshot.sh $(BUILD)/harlonpell docs/window.png

clean:
	rm -rf $(BUILD)
