#!/usr/bin/env bash
# Installs the Debian 12 packages Horalux needs to build, run and test.
# Only what is missing is installed; works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins qt6-gtk-platformtheme
  qt6-charts-dev qt6-translations-l10n
  libqt6opengl6-dev
  libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth imagemagick poppler-utils
  fonts-liberation fonts-dejavu-core
  desktop-file-utils shared-mime-info xdg-utils
  xdotool
  locales
  python3-icalendar libical-dev
  dpkg-dev fakeroot file lintian appstream man-db
)

# The number and date texts are tested under a German locale as well; make sure
# one exists once the locales package is there.
ensure_german_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local s=""
    [ "$(id -u)" -ne 0 ] && s="sudo"
    $s localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "warning: could not generate de_DE.UTF-8"
  fi
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  ensure_german_locale
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
ensure_german_locale
