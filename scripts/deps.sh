#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping apt when all are present.
# Further packages may be named as arguments (the fuzz targets add clang and its runtimes).
set -euo pipefail
# The fonts give the tests letters of Hebrew and Arabic (DejaVu) and Devanagari (Lohit) to draw.
packages=(cmake g++ ninja-build qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core fonts-lohit-deva libgtest-dev libgmock-dev libbenchmark-dev lld xvfb xauth
  poppler-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
