#!/usr/bin/env bash
# Installs the build into a scratch root and checks that a freedesktop desktop
# finds the program, its entry, the ".hlx" document type and the icon.
# Arguments: the command-line tool of the build (its folder's parent is the build).
set -euo pipefail
cli=$1
build=$(cd "$(dirname "$cli")/.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$root" cmake --install "$build" >/dev/null
share="$root$prefix/share"

fail() { echo "FAIL: $*"; exit 1; }
[ -x "$root$prefix/bin/horalux" ] || fail "program not installed"
[ -x "$root$prefix/bin/horalux-cli" ] || fail "command-line tool not installed"
[ -f "$share/icons/hicolor/128x128/apps/horalux.png" ] || fail "icon not installed"
[ -f "$share/mime/packages/horalux.xml" ] || fail "document type not installed"
entry="$share/applications/horalux.desktop"
[ -f "$entry" ] || fail "desktop entry not installed"
grep -qx 'Exec=horalux %f' "$entry" || fail "entry does not start the program with the file"
grep -qx 'MimeType=application/x-horalux;' "$entry" || fail "entry does not open the document type"
grep -qx 'Icon=horalux' "$entry" || fail "entry has not the icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop entry not valid"
fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$share/mime"
  grep -q '^application/x-horalux:\*\.hlx$' "$share/mime/globs" || fail "*.hlx is not the document type"
fi
echo "install layout ok"
