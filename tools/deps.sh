#!/usr/bin/env bash
# Installs the Debian packages the build needs (and any named on the command line), only those that are
# missing.
set -euo pipefail
PACKAGES=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libbox2d-dev nlohmann-json3-dev libssl-dev
          libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-nanum xvfb "$@")
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "These packages are missing and this is not root (and there is no sudo): ${missing[*]}" >&2; exit 1; fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
