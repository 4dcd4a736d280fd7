#!/usr/bin/env bash
# Times `qlrtool render` of a generated 10,000-object drawing against
# rsvg-convert rendering a compact SVG of the same drawing (bench/make_compact_svg:
# one element per object, fills as plain colours), both to a PNG of the
# drawing's size (100 %), as whole processes. Uses hyperfine when it is
# installed, else a loop timed with date.
#   QUILLORA_BUILD_DIR  a release build (default build/release, built if missing)
#   RUNS                timed runs of each (default 10)
#   COUNT               objects in the drawing (default 10000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUILLORA_BUILD_DIR:-build/release}
runs=${RUNS:-10}
count=${COUNT:-10000}

command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (librsvg2-bin)" >&2; exit 1; }
if [[ ! -x "$build/src/qlrtool" || ! -x "$build/bench/make_bench_drawing" ||
      ! -x "$build/bench/make_compact_svg" ]]; then
  [[ "$build" == build/release ]] && cmake --preset release >/dev/null
  cmake --build "$build" --target qlrtool make_bench_drawing make_compact_svg
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/make_bench_drawing" "$work/bench.qlr" "$count"
"$build/bench/make_compact_svg" "$work/bench.qlr" "$work/bench.svg"
"$build/src/qlrtool" render "$work/bench.qlr" "$work/qlrtool.png"
size=$(od -An -tu1 -j16 -N8 "$work/qlrtool.png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
read -r width height <<<"$size"
echo "drawing: $count objects, ${width}x${height}; SVG $(stat -c %s "$work/bench.svg") bytes"

qlr_cmd="$build/src/qlrtool render $work/bench.qlr $work/qlrtool.png"
rsvg_cmd="rsvg-convert -w $width -h $height -o $work/rsvg.png $work/bench.svg"

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs "$runs" -n "qlrtool render" "$qlr_cmd" -n rsvg-convert "$rsvg_cmd"
  exit 0
fi

# Mean wall time of a command over $runs runs after one warm-up, in ms.
mean_ms() {
  eval "$1" >/dev/null
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do eval "$1" >/dev/null; done
  end=$(date +%s%N)
  echo $(((end - start) / runs / 1000000))
}
qlr=$(mean_ms "$qlr_cmd")
rsvg=$(mean_ms "$rsvg_cmd")
echo "qlrtool render: ${qlr} ms"
echo "rsvg-convert:   ${rsvg} ms"
awk -v a="$qlr" -v b="$rsvg" 'BEGIN { printf "rsvg-convert / qlrtool render = %.2f\n", (a > 0 ? b / a : 0) }'
