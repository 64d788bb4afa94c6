# Shared by the end-to-end tests (source it): a private X server on a free display, the game
# started from its folder, polling helpers, key presses through the X test extension, and a
# screenshot check. Arguments of every test: the game binary and the game folder.
set -euo pipefail
shopt -s inherit_errexit

GAME=$(realpath "$1")
GAME_DIR=$(realpath "$2")
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/xvfb.sh"
WORK=$(mktemp -d)
SHOT_DIR="$GAME_DIR/../e2e-screens"
GAME_PID=""
XVFB_PID=""
BOX_CAPTION="フルスクリーンで起動しますか？"

# SDL unloads D-Bus at exit, leaving blocks LeakSanitizer cannot trace to any library; our own code's
# leaks are the unit tests' business.
export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill -KILL "$GAME_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    {
        echo "FAIL: $*"
        if [ -s "$WORK/game.log" ]; then
            echo "--- game output (last lines)"
            grep -v '^ALSA lib' "$WORK/game.log" | tail -20 || true
        fi
    } >&2
    exit 1
}

start_display() { start_xvfb || fail "no X server"; }

xwin() { /usr/bin/python3 "$E2E_DIR/xwin.py" "$@"; }

# The game runs from its folder, with the arguments given.
start_game() {
    (cd "$GAME_DIR" && exec "$GAME" "$@") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
}

game_running() { kill -0 "$GAME_PID" 2>/dev/null; }

# wait_for_exit SECONDS: sets GAME_RC, or fails when the game is still running then.
wait_for_exit() {
    wait_until "$1" bash -c "! kill -0 $GAME_PID" || fail "the game still runs after $1 s"
    GAME_RC=0
    wait "$GAME_PID" || GAME_RC=$?
    GAME_PID=""
}

# window_titled SECONDS TITLE: prints the window's id once it is mapped.
window_titled() {
    wait_until "$1" xwin find "$2" || fail "no window titled \"$2\" after $1 s"
    xwin find "$2"
}

# press WINDOW KEY: focuses the window and presses and releases the key there as a keyboard would.
press() {
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key "$2" 2>/dev/null
}

# Starts the game, finds the window-mode question and answers it with a key (Escape: No, Return:
# Yes); WINDOW is then the game window's id.
start_game_answering() {
    start_game "${@:2}"
    local box
    box=$(window_titled 15 "$BOX_CAPTION")
    press "$box" "$1"
    WINDOW=$(window_titled 15 ZEPHRONAX)
}

start_windowed_game() { start_game_answering Escape "$@"; }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# take_screenshot: presses F12 in the game window and prints the file the game says it saved.
take_screenshot() {
    local before
    before=$(grep -c "screenshot saved to" "$WORK/game.log" || true)
    press "$WINDOW" F12
    wait_until 5 bash -c "[ \$(grep -c 'screenshot saved to' '$WORK/game.log') -gt $before ]" ||
        fail "no screenshot saved after F12"
    grep "screenshot saved to" "$WORK/game.log" | tail -n1 | sed 's/.*screenshot saved to //'
}

# lit_area FILE: the smallest rectangle holding every pixel that is not black, as W H X Y.
lit_area() { convert "$1" -fuzz 2% -trim -format '%w %h %X %Y\n' info: | tr -d '+'; }

# screenshot_has_content FILE: prints how bright the picture is; succeeds when anything is lit.
screenshot_has_content() {
    local brightest mean
    read -r brightest mean < <(identify -format '%[fx:maxima] %[fx:mean]\n' "$1")
    echo "screenshot $1: brightest $brightest, mean $mean (0 = black, 1 = white)"
    awk -v b="$brightest" 'BEGIN { exit !(b > 0.05) }'
}
