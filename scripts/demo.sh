#!/usr/bin/env bash
# Installs what is missing, builds, seeds a demo database on a private
# PostgreSQL cluster and runs the host program, which opens the DDA window
# (it needs a display). --help lists the program's options and starts nothing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KAVRI_BUILD_DIR:-$top/build}
for a in "$@"; do
  if [ "$a" = --help ] || [ "$a" = -h ]; then
    [ -x "$build/standin/kavri_host" ] || "$top/scripts/build.sh"
    exec "$build/standin/kavri_host" --help
  fi
done
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
source "$top/scripts/pg-cluster.sh"
kavri_pg_start
"$kavri_pg_bin/createdb" -T "$KAVRI_TEMPLATE_DB" kavri_demo
"$kavri_pg_bin/psql" -q -X -v ON_ERROR_STOP=1 -d kavri_demo -f "$top/standin/demo/demo.sql" >/dev/null
"$build/standin/kavri_host" --conninfo "dbname=kavri_demo" --library "$build/src/libkavri_dda.so" "$@"
