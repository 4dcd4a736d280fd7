#!/usr/bin/env bash
# Builds and runs every test: warnings as errors, the unit and scenario tests,
# the optimised build the editor starts from, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checking on), every fuzz target for QUILLORA_FUZZ_SECONDS (60) seconds, and
# the checks that Qt stays inside src/platform/ and that no file includes a
# higher layer, and the validation of the desktop entry, MIME type and manual
# pages that the install puts on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${QUILLORA_JOBS:-$(nproc)}
fuzz_seconds=${QUILLORA_FUZZ_SECONDS:-60}

scripts/setup.sh
scripts/check_qt_includes.sh
scripts/check_layers.sh
scripts/check_desktop_files.sh

step() { printf '\n== %s\n' "$*"; }

step "debug build and tests"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"

step "release build (the configuration the start command uses)"
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"

step "AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

step "fuzzing, ${fuzz_seconds}s per target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
shopt -s nullglob
targets=(build/fuzz/fuzz/fuzz_*)
for target in "${targets[@]}"; do
  name=$(basename "$target")
  seeds="fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [[ -d "$seeds" ]] && cp -r "$seeds"/. "$work"/
  echo "-- $name"
  "$target" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$name-" "$work" 2>&1 | tail -n 12
  rm -rf "$work"
done
((${#targets[@]} > 0)) || echo "no fuzz targets"

step "all tests passed"
