#!/usr/bin/env bash
# Validates what the install puts on the desktop: the desktop entry
# (desktop-file-validate), the MIME package (xmllint) and the manual pages
# (groff's warnings, where groff is installed).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop-file-validate data/quillora.desktop
xmllint --noout data/quillora.xml
if command -v groff >/dev/null; then
  for page in data/man/*.1; do
    out=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)
    [[ -z "$out" ]] || {
      echo "$out" >&2
      exit 1
    }
  done
fi
echo "desktop files check: ok"
