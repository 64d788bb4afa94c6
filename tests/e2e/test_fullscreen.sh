#!/usr/bin/env bash
# Full screen on a display with no window manager: answering Yes shows the whole picture scaled by
# whole steps in the screen's 4:3 area, sharp (each picture pixel a square of screen pixels, as
# F12's screenshot of the 640 x 480 picture proves); F11 and Alt+Enter switch to a window and back.
source "$(dirname "$0")/lib.sh"
export XVFB_SCREEN=1280x1024x24
start_display
start_game_answering Return
mkdir -p "$SHOT_DIR"

# 1280 x 1024 takes the picture twice over: 1280 x 960, 32 rows of black above and below.
screen="$SHOT_DIR/fullscreen.png"
grab() { import -window root "$1"; }
picture_placed() { grab "$screen" && [ "$(lit_area "$screen")" = "1280 960 0 32" ]; }
wait_until 10 picture_placed || fail "the picture does not fill the 4:3 area: lit area $(lit_area "$screen")"

# The game's screenshot, doubled without smoothing, is the screen's picture area pixel for pixel.
# The title moves now and then, so the screen is grabbed around F12 until it held still.
matched=""
for _ in 1 2 3 4 5; do
    grab "$WORK/before.png"
    saved=$(take_screenshot)
    grab "$WORK/after.png"
    [ "$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1)" = "0" ] || continue
    [ "$(identify -format '%wx%h' "$saved")" = "640x480" ] || fail "the screenshot $saved is not 640x480"
    convert "$saved" -filter point -resize 200% "$WORK/doubled.png"
    convert "$WORK/after.png" -crop 1280x960+0+32 +repage "$WORK/area.png"
    differing=$(compare -metric AE "$WORK/doubled.png" "$WORK/area.png" null: 2>&1 || true)
    echo "screenshot $saved against the screen: $differing pixels differ"
    rm -f "$saved"
    [ "$differing" = "0" ] && matched=1 && break
done
[ -n "$matched" ] || fail "the screen's picture is not the screenshot doubled pixel for pixel"

window_size() { xwin size "$WINDOW"; }
press "$WINDOW" F11
wait_until 5 bash -c "[ \"\$(/usr/bin/python3 '$E2E_DIR/xwin.py' size $WINDOW)\" = 640x480 ]" ||
    fail "F11 left the window at $(window_size), not 640x480"
press "$WINDOW" alt+Return
wait_until 5 bash -c "[ \"\$(/usr/bin/python3 '$E2E_DIR/xwin.py' size $WINDOW)\" = 1280x1024 ]" ||
    fail "Alt+Enter left the window at $(window_size), not full screen"
wait_until 5 picture_placed || fail "back in full screen the picture is not in the 4:3 area"

press "$WINDOW" Escape
wait_for_exit 5
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Escape"
