#!/usr/bin/env bash
# Installs what is missing and builds the whole tree with clang into ./build-clang (or $BUILD_DIR):
# programs, plug-ins, tests, fuzz targets and benchmarks, every warning an error. Extra arguments
# go to cmake.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build-clang}"
BUILD_DIR="$build" CMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" "$here/scripts/build.sh" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTALV_FUZZ=ON -DTALV_WERROR=ON "$@"
cmake --build "$build" --target bench --parallel "$(nproc)"
