#!/usr/bin/env bash
# Builds and runs every benchmark (on demand; not part of the test suite): the bench_* programs,
# then the bench/*/compare_*.sh scripts that time this build against a peer program. Set
# TALV_BASELINE_BIN to the bin folder of an earlier build to measure it beside this one. On a
# shared machine: BENCH_CPUS (a taskset list that confines the batch comparison; by default it
# has every CPU) and BENCH_ROUNDS (rounds per REST route, 5 by default); the loads are printed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
cmake --build "$build" --target bench --parallel "$(nproc)"
export QT_QPA_PLATFORM=offscreen
for b in "$build"/bench/bin/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
for s in "$here"/bench/*/compare_*.sh; do
    [ -x "$s" ] || continue
    echo "== $(basename "$(dirname "$s")")/$(basename "$s")"
    "$s" "$build/bin"
done
