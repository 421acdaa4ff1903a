# The two commands: `make run` and `make test`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
# WERROR=ON makes every warning an error (CI sets it); it takes effect when a build folder is configured.
WERROR    ?= OFF
CMAKE_ARGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)

.PHONY: run test build deps package test-asan fuzz smoke bench

# On a copy of the samples in the build folder, made once: the editor never changes palettes/.
run: build
	@[ -d $(BUILD)/palettes ] || cp -r palettes $(BUILD)/palettes
	$(abspath $(BUILD))/app/vantrel $(abspath $(BUILD))/palettes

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

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer: any finding fails.
ASAN_BUILD = build-asan
SANITIZE   = -fsanitize=address,undefined -fno-sanitize-recover -fno-omit-frame-pointer
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: deps $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_ARGS) "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)"

# Each libFuzzer target for FUZZ_SECONDS, from the seeds in fuzz/corpus/ (the round trips, one
# target a format, share theirs, and the color table takes the color list's); what it learns stays in
# build-fuzz/corpus/, a crash is written to build-fuzz/ and fails the run. A report names four
# frames where a block was allocated and freed (recording thirty took a fifth of the time);
# the written crash, run again by hand without ASAN_OPTIONS, gives them all.
FUZZ_BUILD   = build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS      = fuzz_color_list fuzz_color_table fuzz_conversions fuzz_editor_text fuzz_help_file \
               fuzz_palette_gpl fuzz_palette_text fuzz_palette_ase fuzz_palette_tokens fuzz_palette_xml fuzz_palette_exchange fuzz_palette_picture \
               fuzz_palette_round_trip_gpl fuzz_palette_round_trip_ase fuzz_palette_round_trip_css \
               fuzz_palette_round_trip_tokens fuzz_palette_round_trip_tailwind fuzz_palette_round_trip_exchange

fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for target in $(FUZZERS); do \
		echo "$$target: $(FUZZ_SECONDS) s"; \
		mkdir -p $(FUZZ_BUILD)/corpus/$$target; \
		seeds=fuzz/corpus/$$target; \
		case $$target in fuzz_palette_round_trip_*) seeds=fuzz/corpus/fuzz_palette_round_trip ;; \
			fuzz_color_table) seeds=fuzz/corpus/fuzz_color_list ;; esac; \
		LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
			ASAN_OPTIONS=malloc_context_size=4 \
			$(FUZZ_BUILD)/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
			-artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$target $$seeds || exit 1; \
	done

$(FUZZ_BUILD)/CMakeCache.txt:
	CC=clang-14 CXX=clang++-14 cmake -S fuzz -B $(FUZZ_BUILD) $(CMAKE_ARGS)

# The built program in a real X server of its own (Xvfb), driven by xdotool.
smoke: build
	tools/smoke-test $(BUILD)/app/vantrel

# Every benchmark figure beside its reference, from a Release build on the offscreen platform; the
# last lines read "bench: NAME ratio=R cpu=C limit=L ok" (or "over"), and an over figure does not fail.
BENCH_BUILD = build-release

bench: deps $(BENCH_BUILD)/CMakeCache.txt
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	# startup_exec starts the program as installed.
	rm -rf $(BENCH_BUILD)/installed
	cmake --install $(BENCH_BUILD) --prefix $(abspath $(BENCH_BUILD))/installed > /dev/null
	QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=1 $(BENCH_BUILD)/bench/vantrel_bench

$(BENCH_BUILD)/CMakeCache.txt:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVANTREL_BENCH=ON -DBUILD_TESTING=OFF \
		-DCMAKE_COMPILE_WARNING_AS_ERROR=$(WERROR)
