#!/usr/bin/env bash
# Runs one test program the way every test program runs: under Wine in the display
# slot that ctest gives it (its own virtual display, Wine prefix and wineserver:
# scripts/wine-session.sh), with the peers it names started around it
# (scripts/services.sh), under a time-out, and with its output in a file that is
# printed when it ends (Wine may start helper processes that inherit the program's
# output and would keep ctest waiting long after the program has ended).
#
# Usage: run-wine-test.sh --slots DIR --timeout SECONDS [--peer NAME]... [--check SCRIPT]
#                         PROGRAM [ARGUMENTS...]
#   --slots DIR      the slots' folder of scripts/test.sh; ctest names the slot in
#                    CTEST_RESOURCE_GROUP_0_DISPLAY ("id:N,slots:1")
#   --peer smtp      an SMTP server of the program's own (VELL_SMTP_PORT, VELL_SMTP_SPOOL)
#   --peer ftp       the test run's FTP server, or else one of the program's own (VELL_FTP_*)
#   --peer odbc      a fresh SQLite database of the program's own (VELL_ODBC_*)
#   --peer audio     a PulseAudio server of the program's own, whose null sink's monitor is
#                    the default source (PULSE_SERVER)
#   --peer printer   the test run's PDF printer (CUPS_SERVER, VELL_PDF_DIR, VELL_PDF_DIR_WIN),
#                    which must be up before the first Wine process, and the first page of
#                    every PDF printed during the program rendered (VELL_PDF_PAGES_WIN)
#   --check SCRIPT   run with the program's arguments once the program has passed, to check
#                    what it left behind
#   --windows unmanaged  Wine keeps the program's windows itself instead of handing them
#                    to a window manager: the bare display has none, and a managed
#                    window waits about two seconds for it each time it is hidden or
#                    destroyed
#   --monitors 2     the program runs on a display of two monitors of its own, the
#                    primary one right of the other (vell_start_two_monitor_display of
#                    scripts/wine-session.sh), with the slot's prefix and wineserver moved
#                    onto it; the slot's display and prefix come back as they were once
#                    it has ended
# Every program also gets VELL_TEST_ID, a name that no other run of it shares, for what it
# leaves in shared places. Exits with the program's status, the check's, or 77 (ctest's
# "skipped") when the program needs the printer and the test run has none because it runs
# without root. A program that fails or runs out of time leaves its slot clean for the
# next one: every process it left there is ended and the prefix's services start again, at
# the prefix's first display scale (a program stopped at its time-out may have set another).
set -u
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
source "$scripts/wine-session.sh"
source "$scripts/services.sh"

slots= limit= check= windows= monitors=1 peers=()
while [ $# -gt 0 ]; do
    case $1 in
        --slots) slots=$2 ;;
        --timeout) limit=$2 ;;
        --peer) peers+=("$2") ;;
        --check) check=$2 ;;
        --windows) windows=$2 ;;
        --monitors) monitors=$2 ;;
        *) break ;;
    esac
    shift 2
done
if [ -z "$slots" ] || [ -z "$limit" ] || [ $# -eq 0 ]; then
    echo "Usage: run-wine-test.sh --slots DIR --timeout SECONDS [--peer NAME]... [--check SCRIPT] PROGRAM [ARGUMENTS...]"
    exit 2
fi
program=$1
shift
name=$(basename "$program" .exe)

slot=${CTEST_RESOURCE_GROUP_0_DISPLAY:-}
slot=${slot#id:}
slot=${slot%%,*}
if [ -z "$slot" ] || [ ! -f "$slots/$slot/display" ]; then
    echo "$name runs in a display slot of its own, and ctest gave it none: run the tests through" \
        "scripts/test.sh, which prepares the slots and passes them to ctest."
    exit 1
fi
DISPLAY=$(cat "$slots/$slot/display")
export DISPLAY
prefix="$slots/$slot/prefix"

# The printer cannot be started here: Wine asks CUPS for its printers once, as its
# first process starts.
if [[ " ${peers[*]} " == *" printer "* ]] && [ -z "${VELL_PDF_DIR:-}" ]; then
    if [ -n "${VELL_PRINTER_SKIPPED:-}" ]; then
        echo "$name skipped: it prints, and $VELL_PRINTER_SKIPPED."
        exit 77
    fi
    echo "$name prints, and this run has no printer: run the tests through scripts/test.sh, or start" \
        "printing (vell_start_printing of scripts/services.sh) before the first Wine process."
    exit 1
fi

# Sound runs in real time. Windows runs its audio engine at a raised priority, and a sound
# server asks for one; Wine's threads get only what the Unix scheduler gives them, and a
# device starved of time records late. A program with a
# sound server of its own runs, with that server and its slot's wineserver, at a raised
# priority, where the runner may give one (as root). $1: the niceness.
sound_priority() {
    [[ " ${peers[*]} " == *" audio "* ]] && [ "$(id -u)" -eq 0 ] || return 0
    renice -n "$1" -p $$ $(vell_wineserver_pid) >/dev/null
}

# A program of two monitors moves the slot's wineserver onto a display of its own, and
# back onto the slot's display once it has ended, whatever its end.
slot_display=$DISPLAY
moved=
leave_two_monitors() {
    [ -n "$moved" ] || return 0
    vell_restart_wine_on "$slot_display" ||
        echo "Display slot $slot: Wine's monitors could not be set back to the slot's display."
    vell_stop_display
    export DISPLAY=$slot_display
    moved=
}

work=$(mktemp -d "${TMPDIR:-/tmp}/vell-test.XXXXXX")
trap 'leave_two_monitors; vell_stop_services; rm -rf "$work"' EXIT

vell_wine_environment "$prefix"
if [ "$monitors" = 2 ]; then
    moved=1
    vell_start_two_monitor_display && vell_restart_wine_on "$DISPLAY" N ||
        { echo "$name needs two monitors, and its display of two monitors did not start."; exit 1; }
fi
sound_priority -10
for peer in "${peers[@]}"; do
    case $peer in
        smtp) vell_start_smtp "$work" ;;
        ftp) [ -n "${VELL_FTP_PORT:-}" ] || vell_start_ftp "$work" ;;
        odbc) vell_odbc_fresh_db "$work" ;;
        audio) vell_start_audio "$work" ;;
        printer) vell_start_pdf_pages "$work" ;;
        *) echo "Unknown peer \"$peer\"." && false ;;
    esac || exit 1
done

VELL_TEST_ID="${name//_/-}-$$-$(date +%s%N)"
export VELL_TEST_ID
if [ "$windows" = unmanaged ]; then
    "$WINE64" reg add "HKCU\\Software\\Wine\\AppDefaults\\$name.exe\\X11 Driver" /v Managed /d N /f \
        >/dev/null 2>&1 || { echo "$name: its windows could not be set unmanaged in the test prefix."; exit 1; }
fi

# The program runs from a folder of its own that links what the build put in the program
# folder: what the code under test writes beside the program (the capture folders) is then
# the program's alone, never another program's running at the same time. Capture folders
# left in the build's program folder by a run before this runner are not taken along.
mkdir "$work/bin"
for entry in "$(dirname "$program")"/*; do
    case $entry in
        *" Captures") ;;
        *) ln -s "$entry" "$work/bin/" ;;
    esac
done
timeout -k 10 "$limit" "$WINE64" "$work/bin/$(basename "$program")" "$@" >"$work/program.log" 2>&1
status=$?
sound_priority 0
cat "$work/program.log"
case $status in
    0) ;;
    124) echo "$name did not finish within $limit s: it was stopped." ;;
    137) echo "$name did not finish within $limit s and did not stop when told: it was killed." ;;
    *) echo "$name ended with status $status." ;;
esac
if [ $status -ne 0 ]; then
    echo "Ending what $name left in display slot $slot."
    if [ -n "$moved" ]; then
        leave_two_monitors
    else
        vell_restart_wine_unscaled "$DISPLAY"
    fi
    for log in "$work"/*/server.log; do
        [ -s "$log" ] && printf -- '--- %s server log ---\n' "$(basename "$(dirname "$log")")" && cat "$log"
    done
    exit $status
fi
[ -z "$check" ] || bash "$check" "$@"
