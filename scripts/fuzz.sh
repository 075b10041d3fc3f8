#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each for a bounded
# time. A crash, a leak, a sanitizer report, a hang (one input taking over FUZZ_TIMEOUT seconds)
# or an allocation over 1 GiB fails the script; the input is kept in the artifact folder.
#
#   scripts/fuzz.sh                      every target for FUZZ_SECONDS (default 20) seconds
#   scripts/fuzz.sh project_file csv_source
#                                        only these targets
#   FUZZ_SECONDS=3600 FUZZ_RUNS=10000000 FUZZ_PARALLEL=7 scripts/fuzz.sh
#                                        a long run: each target until ten million inputs or an
#                                        hour, seven targets at a time
#   ASAN_OPTIONS=malloc_context_size=0 FUZZ_SECONDS=7200 FUZZ_RUNS=10000000 FUZZ_JOBS=3 scripts/fuzz.sh csv_source
#                                        a long run of one target in three processes; without
#                                        allocation stacks (a third more inputs a second, reports
#                                        then lack them: run the kept input again to see them)
#
# Environment: FUZZ_SECONDS (per target), FUZZ_RUNS (inputs per target, default no limit),
# FUZZ_PARALLEL (targets run at once, default 1), FUZZ_JOBS (processes per target sharing its
# corpus and its inputs, default 1), FUZZ_MAX_LEN (longest input in bytes, default libFuzzer's: 4096 or the
# longest seed), FUZZ_TIMEOUT (seconds for one input, default 2), FUZZ_BUILD_DIR
# (default build-fuzz), FUZZ_BUILD_JOBS (default nproc), FUZZ_WORK_DIR (where the grown corpus
# and the logs are kept, default a temporary folder that is removed), FUZZ_ARTIFACTS (default
# <build>/fuzz-artifacts).
# Each target lives beside its reader as fuzz/fuzz_<name>.cpp, with its seeds in
# fuzz/corpus/<name>/ and its dictionary in fuzz/<name>.dict.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${FUZZ_SECONDS:-20}"
jobs="${FUZZ_JOBS:-1}"
parallel="${FUZZ_PARALLEL:-1}"
runs="${FUZZ_RUNS:-}"
max_len="${FUZZ_MAX_LEN:-}"
timeout="${FUZZ_TIMEOUT:-2}"
artifacts="${FUZZ_ARTIFACTS:-$build/fuzz-artifacts}"

"$here/scripts/install-deps.sh"

declare -A dicts
while IFS= read -r dict; do
    name="$(basename "$dict" .dict)"
    dicts[$name]="$dict"
done < <(find "$here" -path "$here/build*" -prune -o -path '*/fuzz/*.dict' -print | sort)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(printf '%s\n' "${!dicts[@]}" | sort)
fi
for name in "${targets[@]}"; do
    if [ -z "${dicts[$name]:-}" ]; then
        echo "fuzz.sh: no fuzz target '$name' (known: ${!dicts[*]})" >&2
        exit 2
    fi
done

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTALV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

work="${FUZZ_WORK_DIR:-}"
if [ -z "$work" ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$artifacts"
export QT_QPA_PLATFORM=offscreen

# One target: its log and the final line of figures go to <work>/<name>.log; fails on a finding.
run_target() {
    local name="$1" dict="${dicts[$1]}"
    local seeds
    seeds="$(dirname "$dict")/corpus/$name"
    mkdir -p "$work/$name"
    local options=(-max_total_time="$seconds" -timeout="$timeout" -malloc_limit_mb=1024 -rss_limit_mb=2048
        -dict="$dict" -artifact_prefix="$artifacts/$name-" -print_final_stats=1)
    if [ -n "$max_len" ]; then
        options+=(-max_len="$max_len")
    fi
    if [ "$jobs" -le 1 ]; then
        if [ -n "$runs" ]; then
            options+=(-runs="$runs")
        fi
        # The work folder comes first: new inputs go there, never into the seeds of the tree.
        (cd "$work" && nice "$build/bin/fuzz_$name" "${options[@]}" "$work/$name" "$seeds") \
            >"$work/$name.log" 2>&1
        return
    fi
    # Several processes share the grown corpus (each picks up the others' new inputs) and split
    # the inputs between them; each keeps its own log. Long-lived processes, unlike libFuzzer's
    # -fork, pay the start of the application and the seeds once.
    if [ -n "$runs" ]; then
        options+=(-runs="$(((runs + jobs - 1) / jobs))")
    fi
    local pids=() status=0 one i pid
    for ((i = 1; i <= jobs; i++)); do
        (cd "$work" && nice "$build/bin/fuzz_$name" "${options[@]}" "$work/$name" "$seeds") \
            >"$work/$name.$i.log" 2>&1 &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        one=0
        wait "$pid" || one=$?
        [ "$status" -ne 0 ] || status=$one
    done
    cat "$work/$name".[0-9]*.log >"$work/$name.log"
    return "$status"
}

report() {
    local name="$1" status="$2"
    if [ "$status" -ne 0 ]; then
        echo "== fuzz_$name: finding (exit $status)"
        tail -n 60 "$work/$name.log"
        failed+=("$name")
        return
    fi
    if [ "$jobs" -le 1 ]; then
        echo "== fuzz_$name: $(grep -E '^#[0-9]+' "$work/$name.log" | tail -n 1)"
        return
    fi
    local log total=0 units
    for log in "$work/$name".[0-9]*.log; do
        echo "== fuzz_$name ($(basename "$log" .log)): $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
        units="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
        total=$((total + ${units:-0}))
    done
    echo "== fuzz_$name: $total inputs in $jobs processes"
}

echo "fuzz.sh: ${#targets[@]} target(s), ${seconds}s each${runs:+ or $runs inputs}, $parallel at a time"
failed=()
declare -A running=() # pid -> target
for name in "${targets[@]}"; do
    while [ ${#running[@]} -ge "$parallel" ]; do
        status=0
        wait -n -p done "${!running[@]}" || status=$?
        report "${running[$done]}" "$status"
        unset "running[$done]"
    done
    run_target "$name" &
    running[$!]="$name"
done
while [ ${#running[@]} -gt 0 ]; do
    status=0
    wait -n -p done "${!running[@]}" || status=$?
    report "${running[$done]}" "$status"
    unset "running[$done]"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz.sh: findings in ${failed[*]}; inputs in $artifacts" >&2
    exit 1
fi
echo "fuzz.sh: ${#targets[@]} target(s), no findings"
