#!/usr/bin/env bash
# Makes the Debian package and checks it as a distribution would: lintian
# without errors; then, unpacked with dpkg -x, the AppStream metadata and the
# desktop entry valid, both programs printing their version without a display,
# and the manual pages in place (tests/cli/installed_tree.sh); the tool without
# the widget kit, printing and Charts.
# Usage: scripts/check-deb.sh [BUILD-DIR]   (default build/deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(scripts/make-deb.sh "$@" | tail -n 1)
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends
[ "$(basename "$deb")" = "horalux_${version}_${arch}.deb" ] || fail "package named $(basename "$deb")"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-translations-l10n' || fail "Qt's translations not recommended"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the libraries' dependencies are missing"

echo "== lintian"
lintian --fail-on error --info "$deb" || fail "lintian reports errors"

echo "== unpacked"
dpkg -x "$deb" "$root"
bash tests/cli/installed_tree.sh "$root/usr" "$version" || fail "the unpacked package"
# The tool draws its pages with Qt's GUI library alone; a link that keeps the
# widget kit, printing or Charts loads them at every start of every command.
needed=$(readelf -d "$root/usr/bin/horalux-cli" | grep NEEDED)
for lib in libQt6Widgets libQt6PrintSupport libQt6Charts; do
  if grep -q "$lib" <<<"$needed"; then fail "horalux-cli needs $lib"; fi
done

[ "$failures" -eq 0 ] || { echo "$failures package check(s) failed"; exit 1; }
echo "package $deb ok"
