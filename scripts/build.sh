#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $KAVRI_BUILD_DIR). Under CI
# (CI set, as CI services do) a compiler warning fails the build. The build
# runs CMAKE_BUILD_PARALLEL_LEVEL jobs when it is set, else one a core.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVRI_BUILD_DIR:-$top/build}
werror=()
if [[ -n ${CI:-} && ${CI} != false ]]; then werror=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON); fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}" "$@" >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
