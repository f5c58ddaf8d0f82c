#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  postgresql libpq-dev
  qt6-base-dev libgl-dev qt6-serialport-dev
  qt6-translations-l10n
  libxlsxwriter-dev libzint-dev
  googletest libgtest-dev libbenchmark-dev
  poppler-utils zbar-tools python3 python3-openpyxl python3-xlrd
  socat
  fonts-liberation2
  clang
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
