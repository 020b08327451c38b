#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL cluster for the tests.
#   pg-test-server.sh start DIR [durable]   prints the connection URI on success;
#                                           "durable" keeps fsync on (for benchmarks)
#   pg-test-server.sh stop DIR
#   pg-test-server.sh restart DIR           restarts the running cluster (fast shutdown),
#                                           cutting every connection, as a shop's server may be
# The server refuses to run as root, so it runs as the postgres system user,
# listening only on a socket inside DIR.
set -euo pipefail

action=$1
dir=$2
durability="-c fsync=off -c full_page_writes=off"
if [ "${3:-}" = durable ]; then
    durability=""
fi
port=54329
bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$bindir" ]; then
    echo "PostgreSQL server programs not found under /usr/lib/postgresql; run scripts/setup.sh" >&2
    exit 1
fi

run_as_postgres() {
    if [ "$(id -un)" = postgres ]; then
        "$@"
    elif [ "$(id -u)" -eq 0 ]; then
        runuser -u postgres -- "$@"
    else
        sudo -u postgres "$@"
    fi
}

case "$action" in
start)
    mkdir -p "$dir"
    if [ "$(id -u)" -eq 0 ]; then
        chown postgres:postgres "$dir"
    fi
    chmod 700 "$dir"
    run_as_postgres "$bindir/initdb" -D "$dir/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || {
        echo "initdb failed:" >&2; cat "$dir/initdb.log" >&2; exit 1; }
    run_as_postgres "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $dir -p $port $durability" start >/dev/null || {
        echo "The PostgreSQL test server did not start:" >&2; cat "$dir/server.log" >&2; exit 1; }
    echo "postgresql://postgres@/postgres?host=$dir&port=$port"
    ;;
restart)
    run_as_postgres "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -m fast -w -t 60 restart >/dev/null
    ;;
stop)
    if [ -d "$dir/data" ]; then
        run_as_postgres "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
*)
    echo "usage: $0 start|restart|stop DIR" >&2
    exit 2
    ;;
esac
