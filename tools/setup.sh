#!/usr/bin/env bash
# Installs the Debian packages the project needs, once; quiet when all are there. Only root
# installs: for another user it names the missing packages and the command to run as root, and
# fails.
# Usage: tools/setup.sh [extra packages...]
set -euo pipefail
packages=(
  cmake ninja-build g++ binutils lld pkg-config
  qt6-base-dev libxcb1-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-webengine-dev
  qt6-translations-l10n
  libpugixml-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
  microsocks procps
  espeak-ng sox
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -gt 0 ] || exit 0
if [ "$(id -u)" -ne 0 ]; then
  cat >&2 <<MESSAGE
These Debian packages are missing: ${missing[*]}
Install them as root (su - gives root's own PATH, which dpkg needs; or sudo where it is set
up), then start again:
  su - -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'
MESSAGE
  exit 1
fi
echo "Installing these Debian packages and what they need: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
