#!/usr/bin/env bash
# Builds, generates the large benchmark shop on SQLite and on a throw-away
# PostgreSQL server, and runs every benchmark against both.
# The generated SQLite shop is kept in build/bench-data and reused by later runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
bash scripts/build.sh

data="$root/build/bench-data"
mkdir -p "$data"
if [ ! -f "$data/large-shop.db" ]; then
    build/bench/ombra_generate_shop "$data/large-shop.db"
fi
export OMBRAPOS_BENCH_SQLITE="$data/large-shop.db"

pgdir=$(mktemp -d /tmp/ombrapos-bench-pg.XXXXXX)
trap 'bash "$root/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
OMBRAPOS_BENCH_PG=$(bash scripts/pg-test-server.sh start "$pgdir" durable)
export OMBRAPOS_BENCH_PG
build/bench/ombra_generate_shop "$OMBRAPOS_BENCH_PG"

for bench in build/bench/ombra_bench_*; do
    [ -x "$bench" ] && "$bench" "$@"
done
