#!/usr/bin/env bash
# Builds the program and its Debian package, ombrapos_<version>_amd64.deb in build/, and checks
# the package with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target ombrapos ombrapos_package_docs
(cd build && cpack -G DEB)
package=$(ls -t build/ombrapos_*_amd64.deb | head -n 1)
lintian --fail-on error "$package"
echo "$package"
