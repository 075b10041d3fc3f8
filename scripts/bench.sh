#!/usr/bin/env bash
# Builds and runs every benchmark (on demand; not part of the test suite).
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
