#!/usr/bin/env bash
# Builds the release configuration and starts the editor, optionally on a drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here"
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
cd - >/dev/null
if [[ -x "$here/build/release/src/quillora" ]]; then
  exec "$here/build/release/src/quillora" "$@"
fi
# The window is not there yet: show what the command-line tool offers.
exec "$here/build/release/src/qlrtool" --help
