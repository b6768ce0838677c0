#!/usr/bin/env bash
# Installs what is missing, builds the ci preset (AddressSanitizer + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
cmake --preset ci >/dev/null
cmake --build build/ci -j"$(nproc)"
ctest --test-dir build/ci --output-on-failure -j"$(nproc)"
