#!/usr/bin/env bash
# A throw-away PostgreSQL server on loopback for the database tests and the connect benchmark:
# a new cluster in a temporary folder on a free port, with the database "Kontora", its table
# konfig(build) and a login whose password holds ";", "}", "=" and quotes. The tests reach it
# through psqlODBC, which stands in for the SQL Server driver.
#
#   tools/test-postgres.sh start         prints the shell exports that describe the server
#   tools/test-postgres.sh start FILE    writes them into FILE instead, one NAME=value a line
#                                        (the ctest fixture "postgres", read by the tests)
#   tools/test-postgres.sh stop DIR      stops the server of DIR and removes DIR
#   tools/test-postgres.sh stop FILE     the same for the server FILE describes, and removes FILE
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
    local file=${1:-}
    local dir admin_password user_password port
    # The server's owner must reach the folder; a root's own TMPDIR may be closed to it.
    local base=${TMPDIR:-/tmp}
    [ "$(id -u)" -ne 0 ] || base=/tmp
    dir=$(mktemp -d "$base/kontora-postgres.XXXXXX")
    # The folder is named at once, so that stop removes it even after a failed start.
    [ -z "$file" ] || (umask 077 && printf 'KONTORA_TEST_PG_DIR=%s\n' "$dir" >"$file")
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
    local -a names=(DIR PORT PSQL DRIVER ADMIN ADMIN_PASSWORD USER PASSWORD)
    local -a values=("$dir" "$port" "$bin/psql" "$driver" kontora_admin "$admin_password"
        kontora_user "$user_password")
    local i
    if [ -z "$file" ]; then
        for i in "${!names[@]}"; do
            printf 'export KONTORA_TEST_PG_%s=%q\n' "${names[$i]}" "${values[$i]}"
        done
        return
    fi
    # It holds the passwords: readable by its owner only.
    (
        umask 077
        for i in "${!names[@]}"; do
            printf 'KONTORA_TEST_PG_%s=%s\n' "${names[$i]}" "${values[$i]}"
        done >"$file"
    )
}

stop() {
    local dir=$1
    if [ -f "$1" ]; then
        dir=$(sed -n 's/^KONTORA_TEST_PG_DIR=//p' "$1")
        rm -f "$1"
        [ -n "$dir" ] || return 0
    fi
    [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1
    rm -rf "$dir"
}

case "${1:-}" in
start) start "${2:-}" ;;
stop) stop "${2:?folder of the server or its description}" ;;
*) echo "usage: $0 start [FILE] | stop DIR|FILE" >&2; exit 2 ;;
esac
