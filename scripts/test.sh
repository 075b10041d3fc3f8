#!/usr/bin/env bash
# Installs what is missing, builds the whole tree with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-sanitize (or $BUILD_DIR) and runs the whole test suite there. Fails when a test fails
# or when any sanitized program (a test, or a program or plug-in a test started) reported a memory
# error, a leak or undefined behaviour. Then builds the whole tree with clang (scripts/build-clang.sh)
# and runs every fuzz target for a bounded time (scripts/fuzz.sh; FUZZ_SECONDS per target,
# default 20, four targets at a time; 0 skips it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build-sanitize}"
# Lightly optimised: quick to build and to run, with the line tables the reports need.
BUILD_DIR="$build" CMAKE_BUILD_TYPE=RelWithDebInfo "$here/scripts/build.sh" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DTALV_SANITIZE=ON -DTALV_WERROR=ON
export QT_QPA_PLATFORM=offscreen

# Every report goes to a file of its own as well as failing its program: a report from a child
# whose exit status a test does not look at still fails the run.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:log_path=$reports/asan:log_exe_name=1"
export LSAN_OPTIONS="suppressions=$here/scripts/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan:log_exe_name=1"

status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@" || status=$?
# A report ends with a SUMMARY line; a file without one holds only warnings (such as an allocation
# the allocator refused and the program handled), shown but not counted.
shopt -s nullglob
errors=0
for report in "$reports"/*; do
    echo "==== $(basename "$report")"
    cat "$report"
    if grep -q '^SUMMARY: ' "$report"; then
        errors=$((errors + 1))
    fi
done
if [ "$errors" -gt 0 ]; then
    echo "$errors sanitizer report(s) in $reports" >&2
    [ "$status" -ne 0 ] || status=1
fi
[ "$status" -eq 0 ] || exit "$status"
# What follows reports on its own terms.
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

# The whole tree must also build with clang, every warning an error; unoptimised, as only the
# compiler's checks count here.
BUILD_DIR="${CLANG_BUILD_DIR:-$here/build-clang}" CMAKE_BUILD_TYPE=None "$here/scripts/build-clang.sh"

if [ "${FUZZ_SECONDS:-20}" -gt 0 ]; then
    FUZZ_SECONDS="${FUZZ_SECONDS:-20}" FUZZ_PARALLEL="${FUZZ_PARALLEL:-4}" "$here/scripts/fuzz.sh"
fi
