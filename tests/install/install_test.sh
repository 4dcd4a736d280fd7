#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary DESTDIR under a made-up
# prefix and checks that everything the desktop needs is there and valid: both
# programs, the desktop entry, the MIME type (which update-mime-database takes
# and matches by name and by the drawing files' tag), the icons at every size,
# the manual pages and the help pages where the editor looks for them.
set -euo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=/opt/quillora-install-test
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >/dev/null
[[ ! -e "$prefix" ]] || fail "installed outside DESTDIR: $prefix"
root="$stage$prefix"
share="$root/share"

for program in quillora qlrtool; do
  [[ -x "$root/bin/$program" ]] || fail "bin/$program missing or not executable"
done
"$root/bin/qlrtool" --help | grep -q "Usage: qlrtool" || fail "the installed qlrtool does not run"

desktop="$share/applications/quillora.desktop"
[[ -f "$desktop" ]] || fail "desktop entry missing"
grep -qx 'Exec=quillora %f' "$desktop" || fail "desktop entry does not pass the file"
grep -q '^MimeType=application/x-quillora;' "$desktop" || fail "desktop entry lacks the MIME type"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "install test: desktop-file-validate not installed, entry not validated"
fi

package="$share/mime/packages/quillora.xml"
[[ -f "$package" ]] || fail "MIME package missing"
if command -v xmllint >/dev/null; then
  xmllint --noout "$package" || fail "xmllint"
fi
if command -v update-mime-database >/dev/null; then
  XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
  [[ -f "$share/mime/application/x-quillora.xml" ]] || fail "update-mime-database made no type"
  grep -q 'application/x-quillora:\*\.qlr' "$share/mime/globs2" || fail "no *.qlr glob"
  grep -aq 'Quillora v1\.' "$share/mime/magic" || fail "no magic for the drawing tag"
fi

# PNG width and height are the big-endian words at bytes 16 and 20.
for size in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/quillora.png"
  [[ -f "$png" ]] || fail "icon ${size}x${size} missing"
  [[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
    fail "icon ${size}x${size} is not a PNG"
  dims=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
  read -r w0 w1 w2 w3 h0 h1 h2 h3 <<<"$dims"
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [[ "$width" == "$size" && "$height" == "$size" ]] ||
    fail "icon ${size}x${size} is ${width}x${height}"
done
svg="$share/icons/hicolor/scalable/apps/quillora.svg"
[[ -f "$svg" ]] || fail "scalable icon missing"
if command -v xmllint >/dev/null; then
  xmllint --noout "$svg" || fail "xmllint on the scalable icon"
fi

for page in quillora qlrtool; do
  [[ -f "$share/man/man1/$page.1" ]] || fail "manual page $page.1 missing"
done
# The editor finds its help in ../share/quillora/help from its own folder.
help="$root/bin/../share/quillora/help"
for page in index.html using_help.html help.css; do
  [[ -f "$help/$page" ]] || fail "help page $page missing"
done
for page in "$help"/*.html; do
  grep -qi '<title>[^<]' "$page" || fail "help page $(basename "$page") has no title"
done
echo "install test: ok"
