#!/bin/sh
# Builds one fuzz target with clang in its own build folder and runs it for a
# bounded time on its seed corpus.
#   scripts/fuzz.sh retorno|dda [seconds]
#     retorno  the bank return-file reader (default 60 s)
#     dda      the DDA file reader (default 30 s)
# FUZZ_BUILD_DIR overrides the build folder (default build-fuzz).
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
case ${1:-} in
  retorno) pasta=tests/collection/files/fuzz; alvo=collection_retorno_fuzz; padrao=60 ;;
  dda) pasta=tests/dda/fuzz; alvo=dda_arquivo_fuzz; padrao=30 ;;
  *) echo "usage: $0 retorno|dda [seconds]" >&2; exit 2 ;;
esac
tempo=${2:-$padrao}
build=${FUZZ_BUILD_DIR:-$raiz/build-fuzz}

cmake -S "$raiz" -B "$build" -G Ninja -DKAVRI_BUILD_FUZZ=ON -DKAVRI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target "$alvo" -j4

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$raiz/$pasta"/corpus/* "$corpus"/
"$build/$pasta/$alvo" -max_total_time="$tempo" -max_len=4096 -timeout=10 -rss_limit_mb=2048 "$corpus"
