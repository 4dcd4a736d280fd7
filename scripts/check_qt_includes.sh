#!/usr/bin/env bash
# Fails when a Qt header is included outside src/platform/.
set -euo pipefail
cd "$(dirname "$0")/.."
found=$(grep -rnE '^\s*#\s*include\s*[<"]Q[A-Za-z0-9]*(/[A-Za-z0-9_.]+)?[>"]' \
  src tests bench fuzz --include='*.h' --include='*.cpp' 2>/dev/null |
  grep -v '^src/platform/' | grep -v '^tests/platform/' || true)
if [[ -n "$found" ]]; then
  echo "Qt headers included outside src/platform/:" >&2
  echo "$found" >&2
  exit 1
fi
echo "Qt include check: ok"
