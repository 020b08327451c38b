#!/usr/bin/env bash
# Installs what is needed, builds, creates the demo shop in the user's data folder
# when it is not there yet, and starts the program on it: the login window opens on
# the demo shop (administrator 1, password admin1; see README.md).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
bash scripts/build.sh

build/src/app/ombrapos --create-demo
exec build/src/app/ombrapos "$@"
