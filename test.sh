#!/usr/bin/env bash
# Installs what is missing, builds the ci preset (AddressSanitizer + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
cmake --preset ci >/dev/null
cmake --build build/ci -j"$(nproc)"
ctest --test-dir build/ci --output-on-failure -j"$(nproc)"
# Each test binary once more in one process, shuffled and twice over: whatever a test leaves behind outside
# its engine shows here, where ctest's one process per test hides it. The seed is printed to replay a failure.
seed=$(( $(date +%s) % 90000 + 1 ))
ran=0
for t in build/ci/*_tests; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  echo "$t: shuffled with seed $seed, twice, in one process"
  "$t" --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat=2 --gtest_brief=1
  ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then echo "no test binary matches build/ci/*_tests" >&2; exit 1; fi
