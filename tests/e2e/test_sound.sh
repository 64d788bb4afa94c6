#!/usr/bin/env bash
# Sound through the real mixer: SDL's disk audio driver writes everything the mixer plays to a
# file while the game runs its first stage (stage music and effects); the file must hold a healthy
# level, not silence and not a wall of clipped samples.
source "$(dirname "$0")/lib.sh"
start_display
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/mix.raw"
start_windowed_game

# 16-bit stereo at 44.1 kHz: wait for eight seconds of it.
bytes_at_least() { [ "$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0)" -ge "$1" ]; }
wait_until 90 bytes_at_least $((44100 * 4 * 8)) || fail "the mixer wrote less than eight seconds of sound"
game_running || fail "the game ended before Escape"
press "$WINDOW" Escape
wait_for_exit 5

/usr/bin/python3 - "$SDL_DISKAUDIOFILE" <<'PY' || fail "the mixed sound is silent or clipped"
import array, math, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
if sys.byteorder == "big":
    samples.byteswap()
last = samples[-44100 * 2 * 4:]  # the last four seconds: the stage is under way
rms = math.sqrt(sum(s * s for s in last) / len(last)) / 32768
level = 20 * math.log10(rms) if rms > 0 else -200
clipped = sum(1 for s in last if abs(s) >= 32767) / len(last)
print(f"mixer output: {len(samples) / 88200:.1f} s, last 4 s at {level:.1f} dBFS RMS, {clipped:.4%} of samples at full scale")
sys.exit(0 if level > -40 and clipped < 0.001 else 1)
PY
