#!/usr/bin/env bash
# Builds the tree and runs every test suite against a private PostgreSQL cluster.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVRI_BUILD_DIR:-$top/build}
"$top/scripts/build.sh"
source "$top/scripts/pg-cluster.sh"
kavri_pg_start
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
