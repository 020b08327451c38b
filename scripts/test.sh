#!/usr/bin/env bash
# Installs what is needed, builds, starts a throw-away PostgreSQL server and runs
# every test, on SQLite and on PostgreSQL.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
bash scripts/build.sh

pgdir=$(mktemp -d /tmp/ombrapos-pg.XXXXXX)
trap 'bash "$root/scripts/pg-test-server.sh" stop "$pgdir"' EXIT
if ! OMBRAPOS_TEST_PG=$(bash scripts/pg-test-server.sh start "$pgdir"); then
    echo "FAILED: the PostgreSQL test server could not be started; the postgres tests cannot run." >&2
    exit 1
fi
export OMBRAPOS_TEST_PG

cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
