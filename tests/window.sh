#!/usr/bin/env bash
# Plays the given program in a real window on $DISPLAY: a key and a click must reach it, and a signal must save it.
set -euo pipefail

program=$1
GRIDWRIGHT_DATA_DIR=$(mktemp -d)
export GRIDWRIGHT_DATA_DIR ALSOFT_DRIVERS=null LANGUAGE=en
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$GRIDWRIGHT_DATA_DIR"' EXIT

fail() {
  echo "window test: $1" >&2
  exit 1
}

saved() {
  sqlite3 -readonly "$GRIDWRIGHT_DATA_DIR/prefs.db" "SELECT value FROM prefs WHERE key = '$1'" 2>/dev/null || true
}

# Clicks at a point of the canvas: 800 x 1422, origin in the centre, y up.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * WIDTH / 800)) $((HEIGHT / 2 - $2 * HEIGHT / 1422)) click 1
}

start() {
  "$program" &
  game=$!
  window=$(timeout 30 xdotool search --sync --name '^Gridwright$') || fail "no window appeared"
  for _ in {1..100}; do
    [[ $(saved quit) != 0 ]] || return 0
    sleep 0.2
  done
  fail "the game did not load"
}

expect_clean_end() {
  timeout 20 tail --pid "$game" -f /dev/null || fail "$1 did not end the game"
  wait "$game" || fail "$1 ended the game with an error"
  [[ $(saved quit) == 1 ]] || fail "$1 did not save"
}

start
sleep 6 # the curtain
xdotool windowfocus --sync "$window" key Escape
sleep 0.5
click 350 652
expect_clean_end "a click on the armed exit button"

start
if "$program" 2>/dev/null; then
  fail "a second instance ran on the same folder"
fi
kill -TERM "$game"
expect_clean_end "SIGTERM"

start
kill -HUP "$game"
expect_clean_end "SIGHUP"

[[ ! -s $GRIDWRIGHT_DATA_DIR/error_log.txt ]] || fail "the error log says: $(cat "$GRIDWRIGHT_DATA_DIR/error_log.txt")"
echo "window test passed"
