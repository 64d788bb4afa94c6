#!/usr/bin/env bash
# Closing the window as a window manager does (WM_DELETE_WINDOW) ends the program with code 0.
source "$(dirname "$0")/lib.sh"
start_display
start_windowed_game
xwin close "$WINDOW"
wait_for_exit 5
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after closing the window"
