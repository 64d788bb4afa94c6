#!/usr/bin/env bash
# cmake --install into a fresh prefix gives a game that starts from there, from any working folder,
# reads its data from the install and keeps its records and screenshots in the user's data folder
# (XDG); the desktop entry and the AppStream metainfo pass their validators.
source "$(dirname "$0")/lib.sh"
BUILD_DIR=$(realpath "$GAME_DIR/..")
PREFIX="$WORK/prefix"
APP_ID=org.zephronax.Zephronax
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install failed: $(tail -5 "$WORK/install.log")"

for f in bin/zephronax bin/zx_replay share/applications/$APP_ID.desktop share/metainfo/$APP_ID.metainfo.xml \
         share/zephronax/data/font.dat share/zephronax/data/stage1.ogg share/zephronax/data/hit.wav; do
    [ -f "$PREFIX/$f" ] || fail "the install has no $f"
done
data_files=$(find "$PREFIX/share/zephronax/data" -type f | wc -l)
game_files=$(find "$GAME_DIR/data" -type f ! -name .generated | wc -l)
[ "$data_files" -eq "$game_files" ] || fail "the install holds $data_files data files, the build $game_files"
for size in 32 48 64 128 256; do
    icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon at $icon"
done
grep -qx "Exec=$PREFIX/bin/zephronax" "$PREFIX/share/applications/$APP_ID.desktop" ||
    fail "the desktop entry does not start $PREFIX/bin/zephronax"
desktop-file-validate "$PREFIX/share/applications/$APP_ID.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net --explain "$PREFIX/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "appstreamcli refused the metainfo"

export XDG_DATA_HOME="$WORK/xdg"
RECORDS="$XDG_DATA_HOME/zephronax"
"$PREFIX/bin/zephronax" --version | grep -q "^zephronax [0-9]" || fail "--version"
"$PREFIX/bin/zephronax" --help | grep -q "kept in $RECORDS" || fail "--help does not name $RECORDS"
"$PREFIX/bin/zephronax" --bogus 2>/dev/null && fail "an unknown option was accepted"
[ ! -e "$RECORDS" ] || fail "--help made the record folder"

# Started from an empty working folder, as a desktop would start it.
GAME="$PREFIX/bin/zephronax"
GAME_DIR="$WORK/elsewhere"
mkdir -p "$GAME_DIR"
start_display
start_windowed_game
shot="$WORK/installed.png"
screen_lit() { import -window root "$shot" && screenshot_has_content "$shot"; }
wait_until 10 screen_lit || fail "the installed game shows nothing"
saved=$(take_screenshot)
case "$saved" in "$RECORDS/screenshots/"*.png) ;; *) fail "the screenshot went to $saved, not $RECORDS/screenshots" ;; esac
[ -f "$saved" ] || fail "no file at $saved"
[ "$(stat -c %a "$RECORDS")" = 700 ] || fail "the record folder is not private to the user"
press "$WINDOW" Escape
wait_for_exit 5
[ "$GAME_RC" -eq 0 ] || fail "exit code $GAME_RC after Escape"
[ -z "$(ls -A "$GAME_DIR")" ] || fail "the game wrote into its working folder: $(ls -A "$GAME_DIR")"
[ -z "$(find "$PREFIX" -newer "$WORK/install.log" -type f)" ] || fail "the game wrote into its install"
