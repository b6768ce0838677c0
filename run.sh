#!/usr/bin/env bash
# Installs what is missing, builds the release build and runs the game: in a window where a display
# exists, otherwise a short headless autoplay run that prints its summary line.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/mellowcrumb "$@"
else
  exec ./build/release/mellowcrumb --headless --autoplay --seconds 120 "$@"
fi
