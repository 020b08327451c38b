#!/usr/bin/env bash
# Installs every Debian package that building, running and testing ombrapos needs.
# Safe to run again; needs root (or sudo) on Debian 12.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev
    libsodium-dev libsqlite3-dev libbenchmark-dev libxlsxwriter-dev libqpdf-dev libqrencode-dev libzbar-dev
    fonts-thai-tlwg libthai0 cups-client poppler-utils xvfb
    lintian qt6-l10n-tools qt6-tools-dev
    postgresql
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
