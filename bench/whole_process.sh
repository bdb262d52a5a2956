#!/usr/bin/env bash
# Whole-process figures of the command-line tool on a large data file: a full load (select with
# a course that matches nothing), a save (load and store), and a copy of the file with sync for
# comparison, each run REPS times in turn. Prints wall, user and system seconds and peak RSS.
#
#   bash bench/whole_process.sh [CLI] [FILE] [REPS]
#
# CLI defaults to build/default/src/cli/linksledger-cli; FILE to a 100,000-round file written by
# build/default/bench/ll_datafile --write=FILE when it does not exist.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$here/build/default/src/cli/linksledger-cli}
file=${2:-${TMPDIR:-/tmp}/ll_big100k.lld}
reps=${3:-5}
if [[ ! -f $file ]]; then
    "$here/build/default/bench/ll_datafile" --write="$file" >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
size=$(stat -c %s "$file")
measure() { # label command...
    local label=$1
    shift
    /usr/bin/time -f "$label %e %U %S %M" -o "$work/t" "$@" >/dev/null 2>&1 || true
    cat "$work/t" >>"$work/all"
}
sync
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((i = 0; i < reps; i++)); do
    measure load "$cli" select "$file" --course "no such course"
    measure save "$cli" save "$file" "$work/out.lld"
    rm -f "$work/out.lld" "$work/out.lld.bak"
    measure cp+sync sh -c "cp '$file' '$work/copy.lld' && sync"
    rm -f "$work/copy.lld"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v size="$size" '
    { wall[$1] = wall[$1] " " $2; n[$1]++; u[$1] += $3; s[$1] += $4; if ($5 > m[$1]) m[$1] = $5 }
    function median(list,   a, k, i, j, t) {
        k = split(list, a, " ")
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
    }
    END {
        printf "file: %d bytes\n", size
        printf "%-8s %9s %9s %9s %10s %7s %9s\n", "case", "wall s", "user s", "sys s", "peak MB", "x file", "MB/s"
        split("load save cp+sync", order, " ")
        for (i = 1; i <= 3; i++) {
            c = order[i]; med[c] = median(wall[c])
            printf "%-8s %9.3f %9.3f %9.3f %10.1f %7.2f %9.0f\n", c, med[c], u[c] / n[c], s[c] / n[c],
                   m[c] / 1024, m[c] * 1024 / size, size / 1e6 / med[c]
        }
        printf "save target: 2 x (load + cp+sync) = %.3f s; save is %.3f s\n",
               2 * (med["load"] + med["cp+sync"]), med["save"]
    }' "$work/all"
