#!/usr/bin/env bash
# Checks an installed Horalux tree as a freedesktop desktop and a user see it:
# the two programs answer --version without a display, the year chart's module
# where the program looks for it (and Qt Charts needed by it alone), the desktop entry, the
# ".hlx" document type, the icon at 48, 128 and 256, the AppStream metadata,
# and the manual pages, of which horalux-cli(1) names every command the tool
# lists. Used on "cmake --install" (test_install.sh) and on the unpacked
# Debian package (scripts/check-deb.sh).
# Usage: installed_tree.sh PREFIX VERSION   (PREFIX holds bin/ and share/)
set -u
prefix=$1
version=$2
share=$prefix/share
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# No display of any kind: the answers must not need one.
quiet() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$@"; }

for program in horalux horalux-cli; do
  [ -x "$prefix/bin/$program" ] || { fail "$program not installed"; continue; }
  out=$(quiet "$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$out" = "Horalux $version" ] || fail "$program --version printed '$out', expected 'Horalux $version'"
done

# The year overview's chart: a module in the library folder the program names,
# the only one of the two that needs Qt Charts.
module=$(cd "$prefix" && find lib* -name horalux-yearchart.so 2>/dev/null | head -n 1)
if [ -n "$module" ]; then
  readelf -d "$prefix/$module" | grep -q 'NEEDED.*libQt6Charts' || fail "the chart module does not need Qt Charts"
  grep -qaF "/$(dirname "$module")" "$prefix/bin/horalux" || fail "the program does not look for $module"
else
  fail "the chart module is not installed"
fi
readelf -d "$prefix/bin/horalux" | grep -q 'NEEDED.*libQt6Charts' && fail "the program itself needs Qt Charts"

# The help page that "Hilfe zum Programm" (F1) opens: German, with its sections.
help=$share/horalux/hilfe.html
if [ -f "$help" ]; then
  grep -q '<html lang="de">' "$help" || fail "help page not German"
  for section in "Einen Monat wählen" "Zeiten eintragen" "Das Arbeitszeitgesetz prüfen" "Das Jahr ansehen"; do
    grep -qF "$section" "$help" || fail "help page without '$section'"
  done
else
  fail "help page not installed"
fi

entry=$share/applications/horalux.desktop
if [ -f "$entry" ]; then
  grep -qx 'Exec=horalux %f' "$entry" || fail "entry does not start the program with the file"
  grep -qx 'MimeType=application/x-horalux;' "$entry" || fail "entry does not open the document type"
  grep -qx 'Icon=horalux' "$entry" || fail "entry has not the icon"
  desktop-file-validate "$entry" || fail "desktop entry not valid"
else
  fail "desktop entry not installed"
fi

if [ -f "$share/mime/packages/horalux.xml" ]; then
  mkdir -p "$scratch/mime/packages"
  cp "$share/mime/packages/horalux.xml" "$scratch/mime/packages/"
  update-mime-database "$scratch/mime" >/dev/null 2>&1
  grep -q '^application/x-horalux:\*\.hlx$' "$scratch/mime/globs" || fail "*.hlx is not the document type"
else
  fail "document type not installed"
fi

for size in 48 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/horalux.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "icon $size missing or of another size"
done

metainfo=$(find "$share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ -n "$metainfo" ]; then
  # shellcheck disable=SC2086
  appstreamcli validate --no-net $metainfo >"$scratch/as" || fail "AppStream metadata not valid: $(cat "$scratch/as")"
  grep -q "<release version=\"$version\"" $metainfo || fail "AppStream metadata does not name release $version"
else
  fail "no AppStream metadata"
fi

man1=$share/man/man1
for page in horalux horalux-cli; do
  [ -f "$man1/$page.1.gz" ] || fail "no manual page $page(1)"
done
if [ -x "$prefix/bin/horalux-cli" ] && [ -f "$man1/horalux-cli.1.gz" ]; then
  # Looked up by name, as "man horalux-cli" finds it once installed.
  MANPATH=$share/man MANWIDTH=200 LC_ALL=C.UTF-8 man horalux-cli >"$scratch/page" 2>"$scratch/warnings"
  [ -s "$scratch/warnings" ] && fail "man horalux-cli: $(cat "$scratch/warnings")"
  commands=$(quiet "$prefix/bin/horalux-cli" --help | sed -n '/^Befehle:/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p')
  [ -n "$commands" ] || fail "no commands in horalux-cli --help"
  # A command is described where it starts an entry of the page's list.
  for c in $commands; do
    grep -qE "^ {7}$c( |$)" "$scratch/page" || fail "command $c is not in the manual page horalux-cli(1)"
  done
  grep -qF "Horalux $version" "$scratch/page" || fail "the manual page does not name version $version"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s) in $prefix"; exit 1; }
echo "installed tree $prefix ok"
