#!/usr/bin/env bash
# Installs what is missing, builds the host program and the library, seeds a
# demo database on a private PostgreSQL cluster, writes a sample DDA file of
# each layout dated that day and runs the host program, which opens the DDA
# window (it needs a display, or QT_QPA_PLATFORM). The window's file dialog
# opens on the samples.
#   --layout bradesco240|bradesco500|santander240   the DDA layout in force (default bradesco240)
#   --help   the host program's options; starts nothing
# A value the host program refuses without a database stops the demo before
# the database starts.
# Every other argument goes to the host program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVRI_BUILD_DIR:-$top/build}

# Only what the demo runs; the tests are built by scripts/test.sh.
build_demo() {
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target kavri_host kavri_dda dda_gera_amostras -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

layout=bradesco240
host_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --help|-h)
      [ -x "$build/standin/kavri_host" ] || build_demo
      exec "$build/standin/kavri_host" --help ;;
    --layout)
      [ $# -ge 2 ] || { echo "demo.sh: --layout needs a value: bradesco240, bradesco500 or santander240" >&2; exit 2; }
      layout=$2
      shift ;;
    *) host_args+=("$1") ;;
  esac
  shift
done
case $layout in
  bradesco240) tipo_banco=BR; layout_dda=CNAB240 ;;
  bradesco500) tipo_banco=BR; layout_dda=CNAB500 ;;
  santander240) tipo_banco=SA; layout_dda=CNAB240 ;;
  *) echo "demo.sh: --layout is bradesco240, bradesco500 or santander240" >&2; exit 2 ;;
esac

# Before the long build: without a display the window cannot open.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  printf '%s\n' >&2 \
    "demo.sh: there is no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set)." \
    "Run the demo under a virtual display (Debian package xvfb):" \
    "    xvfb-run -a bash scripts/demo.sh" \
    "or offscreen and unattended:" \
    "    QT_QPA_PLATFORM=offscreen bash scripts/demo.sh --close-after 5000"
  exit 1
fi

"$top/scripts/install-deps.sh"
build_demo
"$build/standin/kavri_host" --check-options "${host_args[@]}"
source "$top/scripts/pg-cluster.sh"
kavri_pg_start
# The host's login seeds its data and hands its session to the library.
psql=("$kavri_pg_bin/psql" -q -X -v ON_ERROR_STOP=1 -U kavri_host -d kavri_demo)
"$kavri_pg_bin/createdb" -T "$KAVRI_TEMPLATE_DB" kavri_demo
"${psql[@]}" -f "$top/standin/demo/demo.sql" >/dev/null
"${psql[@]}" -v tipo_banco="$tipo_banco" -v layout="$layout_dda" -f "$top/standin/demo/layout.sql" >/dev/null
samples="$build/demo/dda"
rm -rf "$samples"
"$build/tests/dda/dda_gera_amostras" "$samples" "$("${psql[@]}" -A -t -c "SELECT to_char(current_date, 'YYYYMMDD')")"
echo "demo.sh: layout $layout; sample DDA files in $samples (run with --layout for the other layouts)"
cd "$samples"
"$build/standin/kavri_host" --conninfo "dbname=kavri_demo user=kavri_host" --library "$build/src/libkavri_dda.so" "${host_args[@]}"
