#!/usr/bin/env bash
# A whole pass of the outer loop as a player sees it: the opening skipped, PLAY on NORMAL from the
# title, a ship left alone until it is lost, the score screen with its GAME OVER plate, then the
# opening and the title again. Each screen is recognised by a piece of the generated art standing
# where the game draws it. A copy of the game runs in a scratch folder with the data beside it, so
# its records are kept there and nowhere else.
source "$(dirname "$0")/lib.sh"
start_display
mkdir -p "$WORK/game"
ln -s "$GAME_DIR/data" "$WORK/game/data"
cp "$GAME" "$WORK/game/zephronax"
DATA="$GAME_DIR/data"
GAME="$WORK/game/zephronax"
GAME_DIR="$WORK/game"
mkdir -p "$SHOT_DIR"

# What the screen must show: the GAME OVER plate on black where the score screen puts it, and the
# last frame of the title logo over the title's background.
convert "$DATA/font.dat" -crop 199x29+311+91 +repage -background black -flatten "$WORK/game_over.png"
convert "$DATA/space.dat" -crop 360x150+140+5 +repage \
    \( "$DATA/titlelogo.dat" -crop 360x150+1+303 +repage \) -composite "$WORK/title_logo.png"

# shows NAME GEOMETRY: the window's picture at GEOMETRY matches the expected piece NAME.
shows() {
    import -window "$WINDOW" "$WORK/now.png" 2>/dev/null || return 1
    convert "$WORK/now.png" -crop "$2" +repage "$WORK/piece.png"
    local error
    error=$(compare -metric RMSE "$WORK/piece.png" "$WORK/$1.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v e="${error:-1}" 'BEGIN { exit !(e < 0.04) }'
}
gone() { ! shows "$@"; }
keep() { cp "$WORK/now.png" "$SHOT_DIR/$1.png"; }
lit() { import -window "$WINDOW" "$WORK/now.png" 2>/dev/null && screenshot_has_content "$WORK/now.png"; }
# A key held for a few frames, so that a busy machine cannot let the game miss it.
tap() {
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null
    xdotool keydown "$1"
    sleep 0.25
    xdotool keyup "$1"
}

start_windowed_game
# A fresh press of Z skips the opening once it shows; were the press missed, the opening would end
# by itself.
wait_until 20 lit || fail "the opening shows nothing"
tap z
wait_until 60 shows title_logo 360x150+140+5 || fail "no title after the opening"
keep game_over_1_title
sleep 0.5  # the menu reads input once the title has built itself up, as the logo's last frame shows
tap z
sleep 0.3
tap z  # NORMAL, the difficulty the page starts on

# Left alone, the ship is lost within about 30 seconds of play.
wait_until 150 shows game_over 199x29+220+225 || fail "no GAME OVER on the score screen"
keep game_over_2_score
game_running || fail "the game ended on the score screen"

# The score screen ends by itself; the opening follows, then the title.
wait_until 15 gone game_over 199x29+220+225 || fail "the score screen did not end"
sleep 1
tap z
wait_until 60 shows title_logo 360x150+140+5 || fail "no title after the score screen and the opening"
keep game_over_3_title_again

press "$WINDOW" Escape
wait_for_exit 5
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Escape"
