#!/usr/bin/env bash
# Installs the Debian packages the project needs, once; quiet when all are there.
# Usage: tools/setup.sh [extra packages...]
set -euo pipefail
packages=(
  cmake ninja-build g++ binutils lld pkg-config
  qt6-base-dev libxcb1-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-webengine-dev
  libpugixml-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  dante-server microsocks
  espeak-ng sox
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
