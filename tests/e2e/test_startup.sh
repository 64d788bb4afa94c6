#!/usr/bin/env bash
# The question box, a 640 x 480 window on No, and Escape ending the program at once with code 0.
source "$(dirname "$0")/lib.sh"
start_display
start_windowed_game

size=$(xwin size "$WINDOW")
[ "$size" = "640x480" ] || fail "the window's client area is $size, not 640x480"

# The generated art must reach the screen within a few seconds; the screenshot is kept for review.
mkdir -p "$SHOT_DIR"
shot="$SHOT_DIR/startup.png"
screen_lit() { import -window root "$shot" && screenshot_has_content "$shot"; }
wait_until 5 screen_lit || fail "the screen stayed black"

game_running || fail "the game ended before Escape"
pressed=$(now_ms)
press "$WINDOW" Escape
wait_for_exit 5
took=$(($(now_ms) - pressed))
echo "exit code $GAME_RC, $took ms after Escape"
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Escape"
