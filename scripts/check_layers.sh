#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. Layers, lowest
# first: platform; model; resources; persist and render; canvas, dialogs,
# clipboard and print; shell. cli sits beside shell and may include what shell
# may, but not shell itself, and nothing includes cli. A file may include its own
# layer and the ones below.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
  platform) echo 0 ;;
  model) echo 1 ;;
  resources) echo 2 ;;
  persist | render) echo 3 ;;
  canvas | dialogs | clipboard | print) echo 4 ;;
  shell | cli) echo 5 ;;
  *) echo -1 ;;
  esac
}

status=0
while IFS= read -r file; do
  folder=${file#src/}
  folder=${folder%%/*}
  own=$(rank "$folder")
  while IFS= read -r line; do
    [[ -z "$line" ]] && continue
    number=${line%%:*}
    header=$(sed -E 's/^[^"]*"([^"]+)".*/\1/' <<<"${line#*:}")
    target=${header%%/*}
    other=$(rank "$target")
    ((other < 0)) && continue
    if ((other > own)) || { [[ "$target" != "$folder" ]] && [[ "$target" == cli || ("$folder" == cli && "$target" == shell) ]]; }; then
      echo "$file:$number: $folder includes $header ($target is not below it)" >&2
      status=1
    fi
  done < <(grep -nE '^\s*#\s*include\s*"' "$file" || true)
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if ((status != 0)); then
  echo "layer check: failed" >&2
  exit 1
fi
echo "layer check: ok"
