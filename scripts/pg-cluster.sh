# Sourced: starts a private PostgreSQL cluster in a temporary folder and
# loads the host stand-in into the template database "kavri_template".
# Exports PGHOST, PGPORT, PGUSER and KAVRI_TEMPLATE_DB; stops on exit.

kavri_pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
kavri_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

kavri_as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

kavri_pg_stop() {
  [ -n "${KAVRI_PG_DIR:-}" ] || return 0
  kavri_as_owner "$kavri_pg_bin/pg_ctl" -D "$KAVRI_PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$KAVRI_PG_DIR"
  KAVRI_PG_DIR=
}

kavri_pg_start() {
  KAVRI_PG_DIR=$(mktemp -d /tmp/kavri-pg.XXXXXX)
  chmod 755 "$KAVRI_PG_DIR"
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$KAVRI_PG_DIR"
    export PGUSER=postgres
  else
    export PGUSER=$(id -un)
  fi
  kavri_as_owner "$kavri_pg_bin/initdb" -D "$KAVRI_PG_DIR/data" -A trust -U "$PGUSER" -E UTF8 --locale=C.UTF-8 >"$KAVRI_PG_DIR/initdb.log" 2>&1 \
    || { cat "$KAVRI_PG_DIR/initdb.log"; return 1; }
  export PGHOST=$KAVRI_PG_DIR
  export PGPORT=$(( 20000 + RANDOM % 20000 ))
  kavri_as_owner "$kavri_pg_bin/pg_ctl" -D "$KAVRI_PG_DIR/data" -l "$KAVRI_PG_DIR/server.log" -w \
    -o "-k $KAVRI_PG_DIR -p $PGPORT -c listen_addresses='' -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" start >/dev/null \
    || { cat "$KAVRI_PG_DIR/server.log"; return 1; }
  trap kavri_pg_stop EXIT
  export KAVRI_TEMPLATE_DB=kavri_template
  kavri_load_standin "$KAVRI_TEMPLATE_DB"
}

# Creates database $1 and loads the stand-in's schema into it.
kavri_load_standin() {
  "$kavri_pg_bin/createdb" "$1"
  local f
  shopt -s nullglob
  for f in "$kavri_top"/standin/sql/*.sql; do
    # IF NOT EXISTS notices are expected: only warnings and errors are shown.
    PGOPTIONS="-c client_min_messages=warning" "$kavri_pg_bin/psql" -q -X -v ON_ERROR_STOP=1 -d "$1" -f "$f" >/dev/null || return 1
  done
}
