# A private X server on a free display (source it). Needs WORK, a scratch folder; sets DISPLAY and
# XVFB_PID. Shared by the end-to-end tests and by with_xvfb.sh. XVFB_SCREEN sets the screen's size
# (1024x768x24 unless given).

# wait_until SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds; fails when time runs out.
wait_until() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Xvfb picks the display number itself (-displayfd) and writes it once it accepts clients.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! wait_until 10 test -s "$WORK/display"; then
        echo "Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(head -n1 "$WORK/display")"
}
