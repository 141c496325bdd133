#!/usr/bin/env bash
# Times the build of one or more revisions, each in a clean clone of its own, built from
# nothing without a compiler cache, one after another on the same processors. Prints per
# revision the build's wall time, the sum of its compile steps (from .ninja_log) split into
# the products' and the tests', and the size of what ships.
# Figures only: it changes nothing here.
#
# Usage: build-benchmark.sh [--cpus LIST] REV...
#   --cpus LIST  pins each build to these processors (taskset -c LIST, e.g. 0-3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pin=()
if [ "${1:-}" = --cpus ]; then
    pin=(taskset -c "$2")
    shift 2
fi
[ $# -gt 0 ] || { echo "Usage: build-benchmark.sh [--cpus LIST] REV..." >&2; exit 2; }

base=$(mktemp -d /tmp/vell-buildbench.XXXXXX)
trap 'rm -rf "$base"' EXIT

# Sums the compile steps of a .ninja_log: the tests' (objects of targets that are test
# programs or their support) and the rest.
compile_sums() {
    awk -F'\t' '!/^#/ && $4 ~ /\.(obj|gch)$/ {
            s = ($2 - $1) / 1000
            if ($4 ~ /(_tests|testmain|testsupport|vell_test_pch)\.dir\//) tests += s; else products += s
        }
        END { printf "compile steps: products %.0f s, tests %.0f s, all %.0f s\n", products, tests, products + tests }' "$1"
}

for rev in "$@"; do
    dir=$base/$(git -C "$root" rev-parse --short "$rev")
    git clone -q "$root" "$dir"
    git -C "$dir" checkout -q "$rev"
    start=$SECONDS
    CCACHE_DISABLE=1 VELL_BUILD_DIR=$dir/build "${pin[@]}" bash "$dir/scripts/build.sh" >"$dir/build.log" 2>&1 ||
        { echo "$rev: the build failed (log: $dir/build.log)"; tail -20 "$dir/build.log"; exit 1; }
    echo "$rev ($(git -C "$dir" log -1 --format=%h)): build $((SECONDS - start)) s wall"
    compile_sums "$dir/build/.ninja_log"
    du -cb "$dir"/build/bin/{Vellumor.exe,VellRunJobs.exe,VellTaskMngr.exe,VellScreenSaver.scr,Info.dll,Cuehook.dll,HkVell.dll,VellWavDest.dll,libstdc++-6.dll,libgcc_s_seh-1.dll,libwinpthread-1.dll} |
        awk 'END { printf "shipped files: %.1f MB\n", $1 / 1e6 }'
done
