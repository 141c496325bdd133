#!/usr/bin/env bash
# The screen-saver benchmark: builds, then on a private 1920x1080 virtual display with a
# 1920x1080 picture prints, per step of the saver's effects (whole fire, plasma and water
# frames of the saver's window: computation, copy and drawing; a water drop, a step of
# each reveal, a mosaic cell at each size, the compose of a restart), the steps timed, the
# mean and worst milliseconds and whether every step stayed under 16 ms. Figures only: it
# checks nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELL_BUILD_DIR:-$root/build}

bash "$root/scripts/install-deps.sh"
VELL_BUILD_DIR=$build bash "$root/scripts/build.sh" >/dev/null

source "$root/scripts/wine-session.sh"
out=$(mktemp -d /tmp/vell-saver-bench.XXXXXX)
trap 'vell_stop_session; rm -rf "$out"' EXIT
vell_start_display 1920x1080x24
vell_start_wine "$build/wineprefix-bench"

"$WINE64" "$build/bin/ScreenSaverBenchmark.exe" "Z:${out//\//\\}"
