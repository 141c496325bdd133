#!/usr/bin/env bash
# Times the test command as CI runs it: for each run, a clean clone of the committed HEAD
# in a folder below a dot folder, with a blank in its name, inside a folder of mode 0700,
# then `bash .ci/run` there. Prints, per run, the whole command's time, the build's,
# ctest's, and every test program that failed and every one not run; the log of such a
# run is kept as build/test-benchmark-run-N.log.
# Figures only: it changes nothing else here.
#
# Usage: test-benchmark.sh [--runs N] [--cpus LIST] [--load [N]]
#   --runs N     runs in a row (default 1)
#   --cpus LIST  pins each run to these processors (taskset -c LIST, e.g. 0,1): the
#                test command then sees as many cores, and takes as many slots
#   --load [N]   builds the project again and again beside the runs, N builds at once
#                (default 1), each in a clone of its own, as other work on a busy
#                machine would
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="Usage: test-benchmark.sh [--runs N] [--cpus LIST] [--load [N]]"
runs=1 cpus= load=0
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --cpus) cpus=$2; shift 2 ;;
        --load)
            if [[ ${2:-} =~ ^[0-9]+$ ]]; then load=$2; shift 2; else load=1; shift; fi ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "$usage" >&2
    exit 2
fi

base=$(mktemp -d /tmp/vell-testbench.XXXXXX)
loaders=()
cleanup() {
    local loader
    for loader in "${loaders[@]}"; do
        kill -- -"$loader" 2>/dev/null || true
    done
    rm -rf "$base"
}
trap cleanup EXIT
pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")

# Each build loop runs in a process group of its own, so that the cleanup ends it whole.
set -m
for n in $(seq 1 "$load"); do
    git clone -q "$root" "$base/load-$n"
    ( while true; do
          rm -rf "$base/load-$n/build"
          CCACHE_DISABLE=1 bash "$base/load-$n/scripts/build.sh" >/dev/null 2>&1 || true
      done ) &
    loaders+=($!)
done
set +m

printf '%-4s %8s %8s %8s  %s\n' run whole build ctest failed
for run in $(seq 1 "$runs"); do
    clone="$base/home/.apps/vell clone $run"
    mkdir -p "$base/home" && chmod 0700 "$base/home"
    git clone -q "$root" "$clone"
    log="$base/run-$run.log"
    start=$SECONDS
    status=0
    (cd "$clone" && CI=true "${pin[@]}" bash .ci/run </dev/null >"$log" 2>&1) || status=$?
    whole=$((SECONDS - start))
    build=$(sed -n 's/^The build took \([0-9]*\) s\.$/\1/p' "$log")
    tests=$(sed -n 's/^Total Test time (real) = *\([0-9.]*\) sec$/\1/p' "$log")
    # Every program that failed or ran out of time, and those not run.
    failed=$( (sed -n 's/^ *\([0-9]*\/[0-9]*\)\{0,1\} *Test *#[0-9]*: \([^ ]*\) .*\*\*\*\(Failed\|Timeout\).*/\2/p' "$log"
               sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Not Run).*/\1/p' "$log") | tr '\n' ' ')
    if [ -n "$failed" ] || [ $status -ne 0 ]; then
        cp "$log" "$root/build/test-benchmark-run-$run.log" 2>/dev/null || true
    fi
    [ $status -eq 0 ] || failed="${failed:-the command failed (exit $status)}"
    printf '%-4s %7ss %7ss %7ss  %s\n' "$run" "$whole" "${build:-?}" "${tests:-?}" "${failed:-none}"
    rm -rf "$clone"
done
