#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite; fails when any test fails.
# Then fuzzes the REST request parser for a bounded time (FUZZ_SECONDS, default 60; 0 skips it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"

fuzz_seconds="${FUZZ_SECONDS:-60}"
if [ "$fuzz_seconds" -gt 0 ]; then
    fuzz_build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
    cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTALV_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$fuzz_build" --target fuzz_http_request --parallel "$(nproc)"
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    "$fuzz_build/fuzz/fuzz_http_request" -max_total_time="$fuzz_seconds" -max_len=4096 \
        -dict="$here/apps/server/rest/fuzz/http.dict" "$work" "$here/apps/server/rest/fuzz/corpus"
fi
