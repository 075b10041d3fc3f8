#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; only what is missing.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-pdf-dev qt6-tools-dev qt6-tools-dev-tools
    qt6-l10n-tools qt6-translations-l10n qt6-image-formats-plugins libqt6opengl6-dev qt6-base-private-dev
    libqt6sql6-sqlite libqt6sql6-odbc unixodbc-dev libsqliteodbc
    libzint-dev libqrencode-dev liblcms2-dev zlib1g-dev libzip-dev libdeflate-dev
    cups cups-client cups-daemon cups-filters curl iproute2
    fonts-dejavu-core
    poppler-utils qpdf zbar-tools dmtx-utils librsvg2-bin libtiff-tools liblcms2-utils
    python3-zxing-cpp python3-pil python3-reportlab
    icc-profiles-free libgs-common libgdk-pixbuf2.0-bin
    clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
