#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; fails when any test fails.
# Then runs every fuzz target for a bounded time (scripts/fuzz.sh; FUZZ_SECONDS per target,
# default 20, four targets at a time; 0 skips it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"

if [ "${FUZZ_SECONDS:-20}" -gt 0 ]; then
    FUZZ_SECONDS="${FUZZ_SECONDS:-20}" FUZZ_PARALLEL="${FUZZ_PARALLEL:-4}" "$here/scripts/fuzz.sh"
fi
