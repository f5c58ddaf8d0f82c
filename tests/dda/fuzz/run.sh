#!/bin/sh
# Builds the DDA file fuzz target with clang in its own build folder and
# runs it for a bounded time on the seed corpus.
#   tests/dda/fuzz/run.sh [seconds]    (default 30)
# FUZZ_BUILD_DIR overrides the build folder (default build-dda-fuzz).
set -eu
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../../.." && pwd)
build=${FUZZ_BUILD_DIR:-$raiz/build-dda-fuzz}
tempo=${1:-30}

cmake -S "$raiz" -B "$build" -G Ninja -DKAVRI_BUILD_FUZZ=ON -DKAVRI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target dda_arquivo_fuzz -j4

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$aqui"/corpus/* "$corpus"/
"$build/tests/dda/fuzz/dda_arquivo_fuzz" -max_total_time="$tempo" -max_len=4096 \
  -timeout=10 -rss_limit_mb=2048 "$corpus"
