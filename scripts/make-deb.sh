#!/usr/bin/env bash
# Builds Horalux in Release for the prefix /usr and makes the Debian package
# with CPack: BUILD-DIR/horalux_<version>_<arch>.deb, whose path is the last
# line printed. Compiled with the distribution's hardening flags.
# Usage: scripts/make-deb.sh [BUILD-DIR]   (default build/deb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/deb}
source scripts/build-env.sh

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Debug information would only be stripped from the package again. The flags
# map the clone's folder away (-ffile-prefix-map), as the compiler cache wants.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DHORALUX_TESTS=OFF -DHORALUX_GUI_TESTS=OFF "${HORALUX_LAUNCHER[@]}" >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB >&2)
deb=$(cd "$build" && ls -t horalux_*.deb | head -n 1)
echo "$build/$deb"
