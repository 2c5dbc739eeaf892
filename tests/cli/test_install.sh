#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a freedesktop desktop
# and a user find there (installed_tree.sh).
# Arguments: the command-line tool of the build (its folder's parent is the build).
set -euo pipefail
cli=$1
build=$(cd "$(dirname "$cli")/.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
DESTDIR="$root" cmake --install "$build" >/dev/null
bash "$(dirname "$0")/installed_tree.sh" "$root$prefix" "$version"
