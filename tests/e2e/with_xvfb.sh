#!/usr/bin/env bash
# with_xvfb.sh COMMAND...: runs the command on a private Xvfb display, then stops the server.
# make bench runs the SDL benchmarks through it.
set -euo pipefail
source "$(dirname "$0")/xvfb.sh"
WORK=$(mktemp -d)
XVFB_PID=""
trap 'if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi; rm -rf "$WORK"' EXIT
start_xvfb
"$@"
