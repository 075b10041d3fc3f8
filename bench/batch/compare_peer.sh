#!/usr/bin/env bash
# The sheet job of sheet-3x10.talv (US Letter 3 x 10, two text fields, a Code 128 and a counter
# on every label) for 5000 and 50,000 labels: talv-label-batch on the machine's cores against
# the reportlab script peer_reportlab.py drawing the same sheets from the same CSV, and against
# itself on one thread (TALV_RENDER_THREADS=1), each timed as a whole process with its peak
# resident size. With TALV_BASELINE_BIN naming the bin folder of an earlier build, its
# talv-label-batch runs too. Every output is checked to be the whole job (check_output.py), and
# the parallel output to have the text and the pixels of the one-thread run (and that one those
# of the earlier build); a failed check fails the script.
#
# The programs may use every CPU; BENCH_CPUS (a taskset list) confines them all to those. Runs
# are interleaved and the medians reported, with the machine's load before and after.
#
# usage: compare_peer.sh [BIN_DIR]   (default: the build folder's bin)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bin="${1:-${BUILD_DIR:-$here/../../build}/bin}"
python=/usr/bin/python3
runs_small="${RUNS_SMALL:-5}"
runs_large="${RUNS_LARGE:-3}"

missing=()
[ -x /usr/bin/time ] || missing+=("time")
"$python" -c "import reportlab" 2>/dev/null || missing+=("python3-reportlab")
"$python" -c "import zxingcpp, PIL" 2>/dev/null || missing+=("python3-zxing-cpp python3-pil")
command -v qpdf >/dev/null || missing+=("qpdf")
command -v pdftoppm >/dev/null || missing+=("poppler-utils")
command -v zbarimg >/dev/null || missing+=("zbar-tools")
if [ "${#missing[@]}" -gt 0 ]; then
    echo "compare_peer.sh needs the Debian packages: ${missing[*]} (apt-get install them)" >&2
    exit 1
fi
[ -x "$bin/talv-label-batch" ] || { echo "no talv-label-batch in $bin" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

programs=("onethread:env TALV_RENDER_THREADS=1 $bin/talv-label-batch" "after:$bin/talv-label-batch")
if [ -n "${TALV_BASELINE_BIN:-}" ]; then
    programs=("before:$TALV_BASELINE_BIN/talv-label-batch" "${programs[@]}")
fi

pin=()
if [ -n "${BENCH_CPUS:-}" ]; then
    pin=(taskset -c "$BENCH_CPUS")
fi

# One timed run: wall seconds and peak kilobytes to stdout.
timed() {
    /usr/bin/time -f "%e %M" -o "$work/time" "${pin[@]}" "$@" >/dev/null 2>"$work/stderr" || {
        echo "failed: $*" >&2
        cat "$work/stderr" >&2
        return 1
    }
    cat "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

status=0
echo "machine load before the runs: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) CPUs; runs on CPUs ${BENCH_CPUS:-all}"
printf '%-8s %-8s %10s %12s %14s %10s\n' labels program "median s" "labels/s" "us per label" "peak MB"
for labels in 5000 50000; do
    runs=$runs_small
    [ "$labels" -gt 5000 ] && runs=$runs_large
    job="$work/$labels"
    mkdir -p "$job"
    sed "s/sheet-3x10.csv/labels.csv/" "$here/sheet-3x10.talv" >"$job/sheet.talv"
    "$python" - "$job/labels.csv" "$labels" <<'PY'
import csv, sys
cities = ["Springfield", "Riverton", "Fairview", "Madison", "Georgetown", "Clinton", "Salem", "Franklin"]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f)
    w.writerow(["name", "city", "sku"])
    for i in range(1, int(sys.argv[2]) + 1):
        w.writerow(["Customer %d" % i, cities[i % len(cities)], "SKU-%07d" % i])
PY
    declare -A seconds=()
    entries=("${programs[@]}" "peer:$python $here/peer_reportlab.py")
    # Runs interleaved, so that a change of the machine's load falls on every program alike.
    for ((run = 0; run < runs; ++run)); do
        for entry in "${entries[@]}"; do
            name="${entry%%:*}"
            command="${entry#*:}"
            out="$job/$name.pdf"
            rm -f "$out"
            if [ "$name" = peer ]; then
                result="$(timed $command "$job/labels.csv" "$out")" || exit 1
            else
                # shellcheck disable=SC2086 # the command is a program with its environment
                result="$(timed $command -o "$out" "$job/sheet.talv")" || exit 1
            fi
            echo "$result" >>"$job/$name.times"
        done
    done
    for entry in "${entries[@]}"; do
        name="${entry%%:*}"
        s="$(cut -d' ' -f1 "$job/$name.times" | median)"
        kb="$(cut -d' ' -f2 "$job/$name.times" | sort -n | tail -1)"
        seconds[$name]=$s
        awk -v l="$labels" -v n="$name" -v s="$s" -v kb="$kb" \
            'BEGIN { printf "%-8s %-8s %10.2f %12.0f %14.0f %10.1f\n", l, n, s, l / s, s * 1e6 / l, kb / 1024 }'
    done
    awk -v l="$labels" -v p="${seconds[peer]}" -v a="${seconds[after]}" -v o="${seconds[onethread]}" -v b="${seconds[before]:-0}" \
        'BEGIN { printf "%-8s peer / after: %.2f times, one thread / after: %.2f times", l, p / a, o / a; if (b > 0) printf ", before / after: %.2f times", b / a; printf "\n" }'
    for entry in "${entries[@]}"; do
        name="${entry%%:*}"
        reference=()
        [ "$name" = after ] && reference=("$job/onethread.pdf")
        [ "$name" = onethread ] && [ -f "$job/before.pdf" ] && reference=("$job/before.pdf")
        "$python" "$here/check_output.py" "$job/labels.csv" "$job/$name.pdf" "${reference[@]}" || status=1
    done
    unset seconds
    rm -f "$job"/*.pdf
done
echo "machine load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
