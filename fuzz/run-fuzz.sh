#!/usr/bin/env bash
# Runs a fuzz target for a fixed time, from its seeds:
#   run-fuzz.sh SECONDS TARGET WORK [libFuzzer flags and seed folders...]
# WORK receives the inputs the run adds; it is emptied first, so that every run starts from the
# seeds and the folder cannot grow from run to run. LL_FUZZ_SECONDS in the environment replaces
# SECONDS (the long pass: LL_FUZZ_SECONDS=600 ctest --preset asan -L fuzz).
set -euo pipefail
seconds=${LL_FUZZ_SECONDS:-$1}
target=$2
work=$3
shift 3
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "LL_FUZZ_SECONDS must be a whole number of seconds above 0, not '$seconds'" >&2
    exit 2
fi
rm -rf "$work"
mkdir -p "$work"
# libFuzzer stops after the given time; the outer limit ends only a run that hangs.
exec timeout --kill-after=30 $((seconds + 600)) "$target" -max_total_time="$seconds" "$work" "$@"
