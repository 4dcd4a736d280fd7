#!/usr/bin/env bash
# Whether two qlrtool builds draw the same pixels: the generated 10,000-object
# drawing (bench/make_bench_drawing) rendered at every zoom with the grid, its
# `qlrtool export` to PNG, and drawings of every character code in every face,
# style and direction (bench/make_charset_drawing) at several sizes and zooms.
# Compares the decoded pictures, not the files.
#   compare_render_pixels.sh BEFORE_QLRTOOL AFTER_QLRTOOL
#   QUILLORA_BUILD_DIR  a release build with the two generators (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -eq 2 ]] || { echo "usage: $0 BEFORE_QLRTOOL AFTER_QLRTOOL" >&2; exit 2; }
before=$(realpath "$1")
after=$(realpath "$2")
build=${QUILLORA_BUILD_DIR:-build/release}
for tool in make_bench_drawing make_charset_drawing; do
  [[ -x "$build/bench/$tool" ]] || cmake --build "$build" --target "$tool" >/dev/null
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_bench_drawing" "$work/bench.qlr" 10000
for size in 8 12 20; do
  "$build/bench/make_charset_drawing" "$work/charset$size" "$size"
done
faces="60 61 62 63 64 67 68 69"

failed=0
# Runs `qlrtool COMMAND DRAWING OUT.png OPTIONS...` with each build and compares
# the two pictures.
check() {
  local name=$1 command=$2 drawing=$3
  shift 3
  "$before" "$command" "$drawing" "$work/before.png" "$@" >/dev/null
  "$after" "$command" "$drawing" "$work/after.png" "$@" >/dev/null
  if python3 scripts/png_pixels_equal.py "$work/before.png" "$work/after.png"; then
    echo "same: $name"
  else
    echo "DIFFERENT: $name"
    failed=1
  fi
}

for zoom in 25 50 100 200 400; do
  check "bench drawing, $zoom %, grid" render "$work/bench.qlr" --zoom "$zoom" --grid
done
check "bench drawing, export" export "$work/bench.qlr"
for face in $faces; do
  for size in 8 12 20; do
    check "characters of face $face at $size, 100 %" render "$work/charset$size-$face.qlr"
  done
  for zoom in 25 50 200; do
    check "characters of face $face at 12, $zoom %" render "$work/charset12-$face.qlr" --zoom "$zoom"
  done
  check "characters of face $face at 12, export" export "$work/charset12-$face.qlr"
done
for face in 61 64; do
  check "characters of face $face at 20, 400 %" render "$work/charset20-$face.qlr" --zoom 400
done
exit $failed
