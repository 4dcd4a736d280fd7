#!/usr/bin/env bash
# Builds the release configuration and starts the editor, optionally on a drawing.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cd "$here"
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
cd - >/dev/null
exec "$here/build/release/src/quillora" "$@"
