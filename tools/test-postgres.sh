#!/usr/bin/env bash
# A throw-away PostgreSQL server on loopback for the database tests and the connect benchmark:
# a new cluster in a temporary folder on a free port, with the database "Kontora", its table
# konfig(build) and a login whose password holds ";", "}", "=" and quotes. The tests reach it
# through psqlODBC, which stands in for the SQL Server driver.
#
#   tools/test-postgres.sh start       prints the shell exports that describe the server
#   tools/test-postgres.sh stop DIR    stops the server of DIR and removes DIR
#
# Run as root, the server runs as the user postgres.
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

# Runs a command as the server's owner.
as_owner() {
    if [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

port_is_free() {
    [ -z "$(ss -Hltn "sport = :$1")" ]
}

start() {
    local dir admin_password user_password port
    # The server's owner must reach the folder; a root's own TMPDIR may be closed to it.
    local base=${TMPDIR:-/tmp}
    [ "$(id -u)" -ne 0 ] || base=/tmp
    dir=$(mktemp -d "$base/kontora-postgres.XXXXXX")
    [ "$(id -u)" -ne 0 ] || chown postgres: "$dir"
    admin_password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    user_password="Ge;he}im=\"Wort'1"
    printf '%s\n' "$admin_password" >"$dir/pwfile"
    [ "$(id -u)" -ne 0 ] || chown postgres: "$dir/pwfile"

    as_owner "$bin/initdb" -D "$dir/data" -U kontora_admin --pwfile="$dir/pwfile" \
        -A scram-sha-256 -E UTF8 --no-instructions >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
    rm -f "$dir/pwfile"

    # Another server may take a port between the look and the start; then the next one.
    local started=
    for port in $(seq 55432 55531); do
        port_is_free "$port" || continue
        if as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
            -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir" \
            start >/dev/null; then
            started=1
            break
        fi
    done
    [ -n "$started" ] || { echo "PostgreSQL did not start; see $dir/server.log" >&2; exit 1; }

    local escaped=${user_password//\'/\'\'}
    PGPASSWORD=$admin_password "$bin/psql" -h 127.0.0.1 -p "$port" -U kontora_admin \
        -d postgres -v ON_ERROR_STOP=1 -q >/dev/null <<SQL
CREATE ROLE kontora_user LOGIN PASSWORD '$escaped';
CREATE DATABASE "Kontora";
\connect Kontora
CREATE TABLE konfig (build integer);
INSERT INTO konfig VALUES (206);
GRANT SELECT ON ALL TABLES IN SCHEMA public TO kontora_user;
ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT ON TABLES TO kontora_user;
SQL

    local driver
    driver=$(dpkg -L odbc-postgresql | grep '/psqlodbcw\.so$' | head -n 1)
    printf 'export KONTORA_TEST_PG_DIR=%q\n' "$dir"
    printf 'export KONTORA_TEST_PG_PORT=%q\n' "$port"
    printf 'export KONTORA_TEST_PG_PSQL=%q\n' "$bin/psql"
    printf 'export KONTORA_TEST_PG_DRIVER=%q\n' "$driver"
    printf 'export KONTORA_TEST_PG_ADMIN=kontora_admin\n'
    printf 'export KONTORA_TEST_PG_ADMIN_PASSWORD=%q\n' "$admin_password"
    printf 'export KONTORA_TEST_PG_USER=kontora_user\n'
    printf 'export KONTORA_TEST_PG_PASSWORD=%q\n' "$user_password"
}

stop() {
    local dir=$1
    [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1
    rm -rf "$dir"
}

case "${1:-}" in
start) start ;;
stop) stop "${2:?folder of the server}" ;;
*) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
