#!/usr/bin/env bash
# Times the build of one or more revisions, each in a clean clone of its own, built from
# nothing without a compiler cache, one after another on the same processors. Prints per
# revision the build's wall time, the sum of its compile steps (from .ninja_log) split into
# the products' and the tests', the processor time (user + system) of those steps, which
# the load of other work on the machine changes less, and the size of what ships.
# Figures only: it changes nothing here.
#
# Usage: build-benchmark.sh [--cpus LIST] [--tests] REV...
#   --cpus LIST  pins each build to these processors (taskset -c LIST, e.g. 0-3)
#   --tests      builds only the tests' objects and what they wait for (their precompiled
#                header, and the libraries and programs that their targets depend on)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pin=()
tests_only=
while [ $# -gt 0 ]; do
    case $1 in
    --cpus) pin=(taskset -c "$2"); shift 2 ;;
    --tests) tests_only=1; shift ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "Usage: build-benchmark.sh [--cpus LIST] [--tests] REV..." >&2; exit 2; }
# The objects of targets that are test programs or their support.
test_objects='(_tests|_test_support|testmain|testsupport|vell_test_pch)[.]dir/'

base=$(mktemp -d /tmp/vell-buildbench.XXXXXX)
trap 'rm -rf "$base"' EXIT

# The compiler launcher of the builds: runs each compile step under /usr/bin/time, which
# appends the step's user and system time and its output to $VELL_STEP_TIMES.
cat >"$base/time-step.sh" <<'LAUNCHER'
#!/usr/bin/env bash
out=; prev=
for arg; do [ "$prev" = -o ] && out=$arg; prev=$arg; done
exec /usr/bin/time -a -o "$VELL_STEP_TIMES" -f "%U %S $out" "$@"
LAUNCHER
chmod +x "$base/time-step.sh"

# Sums compile steps, split into the tests' and the rest: from a .ninja_log their time
# ("compile steps"), from the launcher's file their processor time ("compile cpu").
compile_sums() {
    awk -F'\t' '!/^#/ && $4 ~ /\.(obj|gch)$/ { print ($2 - $1) / 1000, $4 }' "$1" | sum_by_kind "compile steps"
    awk '{ print $1 + $2, $3 }' "$2" | sum_by_kind "compile cpu"
}
sum_by_kind() {
    awk -v label="$1" -v pattern="$test_objects" '{
            if ($2 ~ pattern) tests += $1; else products += $1
        }
        END { printf "%s: products %.0f s, tests %.0f s, all %.0f s\n", label, products, tests, products + tests }'
}

# Builds the clone DIR: all of it, or with --tests only the tests' objects (configured as
# scripts/build.sh does).
build_revision() {
    if [ -z "$tests_only" ]; then
        VELL_BUILD_DIR=$1/build "${pin[@]}" bash "$1/scripts/build.sh"
        return
    fi
    cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$1/cmake/toolchain-mingw64.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    "${pin[@]}" cmake --build "$1/build" --target \
        $(ninja -C "$1/build" -t targets all | awk -F: -v pattern="$test_objects" '$1 ~ pattern && $1 ~ /\.(obj|gch)$/ { print $1 }')
}

for rev in "$@"; do
    dir=$base/$(git -C "$root" rev-parse --short "$rev")
    git clone -q "$root" "$dir"
    git -C "$dir" checkout -q "$rev"
    start=$SECONDS
    export CMAKE_CXX_COMPILER_LAUNCHER=$base/time-step.sh CMAKE_C_COMPILER_LAUNCHER=$base/time-step.sh
    export VELL_STEP_TIMES=$dir/step-times
    build_revision "$dir" >"$dir/build.log" 2>&1 ||
        { echo "$rev: the build failed (log: $dir/build.log)"; tail -20 "$dir/build.log"; exit 1; }
    echo "$rev ($(git -C "$dir" log -1 --format=%h)): build${tests_only:+ of the test objects} $((SECONDS - start)) s wall"
    compile_sums "$dir/build/.ninja_log" "$dir/step-times"
    [ -z "$tests_only" ] || continue
    du -cb "$dir"/build/bin/{Vellumor.exe,VellRunJobs.exe,VellTaskMngr.exe,VellScreenSaver.scr,Info.dll,Cuehook.dll,HkVell.dll,VellWavDest.dll,libstdc++-6.dll,libgcc_s_seh-1.dll,libwinpthread-1.dll} |
        awk 'END { printf "shipped files: %.1f MB\n", $1 / 1e6 }'
done
