# Sourced by the screenshot scripts (docs/*-screenshot*.sh) with the build
# folder as $1: runs the calling script again inside Xvfb on a 1920 x 1080
# screen, and gives it $here (this folder), $build and a scratch home ($scratch,
# removed at the end) so the user's settings stay untouched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)

if [ -z "${DISPLAY:-}" ] || [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
  exec env SHOTS_IN_XVFB=1 LANG=C LC_ALL=C xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_DATA_HOME=$scratch/.local/share \
       XDG_STATE_HOME=$scratch/.local/state
