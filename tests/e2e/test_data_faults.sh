#!/usr/bin/env bash
# Damaged game data: without a data folder the game says where it looked in an error box and on
# standard error, and ends with code 1; with pictures and sounds missing, damaged, oversized or a
# pipe, it names each once, still reaches the screen, and Escape ends it with code 0.
source "$(dirname "$0")/lib.sh"
start_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
DATA="$GAME_DIR/data"
BUILT_GAME="$GAME"

# The game looks for data/ beside itself, then in its install, then in the working folder: a copy
# of the game in a folder of its own finds none.
GAME_DIR="$WORK/empty"
mkdir -p "$GAME_DIR"
cp "$BUILT_GAME" "$GAME_DIR/zephronax"
GAME="$GAME_DIR/zephronax"
start_game
box=$(window_titled 15 ZEPHRONAX)
grep -q "no folder \"$GAME_DIR/data\"" "$WORK/game.log" || fail "standard error does not say where it looked"
grep -q "make run" "$WORK/game.log" || fail "standard error does not say how to build the data"
press "$box" Return
wait_for_exit 5
[ "$GAME_RC" -eq 1 ] || fail "exit code $GAME_RC without a data folder"
echo "no data folder: told, exit code 1"

GAME_DIR="$WORK/damaged"
mkdir -p "$GAME_DIR"
cp "$BUILT_GAME" "$GAME_DIR/zephronax"
GAME="$GAME_DIR/zephronax"
cp -r "$DATA" "$GAME_DIR/data"
cd "$GAME_DIR/data"
rm hit.wav
rm shot.wav && mkfifo shot.wav
head -c 5000 /dev/urandom >effect.dat
convert -size 5000x8 xc:red "png:font.dat"
cd - >/dev/null
start_windowed_game
mkdir -p "$SHOT_DIR"
shot="$SHOT_DIR/damaged_data.png"
screen_lit() { import -window root "$shot" && screenshot_has_content "$shot"; }
wait_until 10 screen_lit || fail "the screen stayed black"
game_running || fail "the game ended before Escape"
press "$WINDOW" Escape
wait_for_exit 5
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Escape"
for file in hit.wav shot.wav effect.dat font.dat; do
    n=$(grep -c "cannot load data/$file" "$WORK/game.log" || true)
    [ "$n" -eq 1 ] || fail "data/$file is named $n times, not once"
done
grep -q "cannot load data/font.dat: a picture of 5000 x 8 pixels is larger than 4096 a side" "$WORK/game.log" ||
    fail "the oversized picture is not refused for its size"
grep "cannot load" "$WORK/game.log"
