#!/usr/bin/env bash
# With no display to open the program gives up at once with exit code -1.
source "$(dirname "$0")/lib.sh"
display=9999
while xdpyinfo -display ":$display" >/dev/null 2>&1; do display=$((display + 1)); done
export DISPLAY=":$display"
start_game
wait_for_exit 10
[ "$GAME_RC" -eq 255 ] || fail "exit code $GAME_RC with no display, not 255 (-1)"
