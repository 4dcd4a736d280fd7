#!/usr/bin/env bash
# Times `qlrtool export` of a generated 10,000-object drawing to SVG and to PDF
# as whole processes (hyperfine), and prints each file's size.
#   QUILLORA_BUILD_DIR  a release build (default build/release, built if missing)
#   RUNS                timed runs of each (default 10)
#   COUNT               objects in the drawing (default 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUILLORA_BUILD_DIR:-build/release}
runs=${RUNS:-10}
count=${COUNT:-10000}

command -v hyperfine >/dev/null || { echo "hyperfine is missing" >&2; exit 1; }
if [[ ! -x "$build/src/qlrtool" || ! -x "$build/bench/make_bench_drawing" ]]; then
  [[ "$build" == build/release ]] && cmake --preset release >/dev/null
  cmake --build "$build" --target qlrtool make_bench_drawing
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_bench_drawing" "$work/bench.qlr" "$count"
for format in svg pdf; do
  "$build/src/qlrtool" export "$work/bench.qlr" "$work/out.$format"
  echo "$format: $(stat -c %s "$work/out.$format") bytes"
done
hyperfine --warmup 1 --runs "$runs" \
  -n "export SVG" "$build/src/qlrtool export $work/bench.qlr $work/out.svg" \
  -n "export PDF" "$build/src/qlrtool export $work/bench.qlr $work/out.pdf"
