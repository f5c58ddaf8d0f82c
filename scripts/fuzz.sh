#!/bin/sh
# Builds one fuzz target with clang in its own build folder and runs it for a
# bounded time on its seed corpus.
#   scripts/fuzz.sh retorno|dda [seconds]
#     retorno  the bank return-file reader (default 60 s)
#     dda      the DDA file reader (default 30 s)
# FUZZ_BUILD_DIR overrides the build folder (default build-fuzz). The build
# runs CMAKE_BUILD_PARALLEL_LEVEL jobs when it is set, else one a core.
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
cmake --build "$build" --target "$alvo" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# The run's own folder holds its corpus and, as TMPDIR, the files the target
# writes; it goes however the run ends, also when a signal stops it while the
# target is inside an input. The fuzzer runs in the background so that the
# shell takes a signal at once and passes it on.
execucao=
alvo_pid=
trap 'rm -rf "$execucao"' EXIT
parar() {
  [ -z "$alvo_pid" ] || { kill -TERM "$alvo_pid" 2>/dev/null || :; wait "$alvo_pid" || :; }
  exit "$1"
}
trap 'parar 130' INT
trap 'parar 143' TERM
execucao=$(mktemp -d)
mkdir "$execucao/corpus" "$execucao/tmp"
cp "$raiz/$pasta"/corpus/* "$execucao/corpus"/
TMPDIR=$execucao/tmp "$build/$pasta/$alvo" -max_total_time="$tempo" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  "$execucao/corpus" &
alvo_pid=$!
status=0
wait "$alvo_pid" || status=$?
alvo_pid=
exit "$status"
