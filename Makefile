# The ways in; CMakePresets.json holds the settings.
PRESET ?= release

.PHONY: all play test configure clean

all: configure
	cmake --build --preset $(PRESET) --target kablumers kablumers-drive icon

play: configure
	cmake --build --preset $(PRESET) --target kablumers
	build/kablumers

test: configure
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $$(nproc)

configure:
	@tools/install-packages.sh
	cmake --preset $(PRESET) --log-level=WARNING $(CMAKE_FLAGS)

clean:
	rm -rf build build-sanitize
