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

# Starts the program on the month FILE, waits until its form is revealed and
# gives it the focus; the program is ended with the script.
start_program() {
  "$build/src/horalux" "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
  sleep 5
  xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true
}

# Chooses the "Datei" menu's entry by its underlined LETTER, as a keyboard
# user does, and waits SECONDS for its window.
file_menu_entry() {
  xdotool key alt+f
  sleep 0.5
  xdotool key "$1"
  sleep "$2"
}
