# The two commands: `make run` and `make test`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test build deps package

run: build
	cd palettes && ../$(BUILD)/app/vantrel

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

deps:
	@tools/install-deps

# A Debian package of the installed program: build/vantrel_<version>_<arch>.deb
package: build
	cd $(BUILD) && cpack -G DEB
