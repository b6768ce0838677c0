#!/usr/bin/env bash
# Installs what is missing, builds the ci preset (AddressSanitizer + UBSan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh
cmake --preset ci >/dev/null
cmake --build build/ci -j"$(nproc)"
ctest --test-dir build/ci --output-on-failure -j"$(nproc)"
# Each test binary once more in one process, shuffled and twice over: whatever a test leaves behind outside
# its engine shows here, where ctest's one process per test hides it. The binaries run side by side, each
# to its own log, shown when it fails. The seed is printed to replay a failure.
seed=$(( $(date +%s) % 90000 + 1 ))
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=() names=()
for t in build/ci/*_tests; do
  [ -f "$t" ] && [ -x "$t" ] || continue
  "$t" --gtest_shuffle --gtest_random_seed="$seed" --gtest_repeat=2 --gtest_brief=1 \
    >"$logs/$(basename "$t").log" 2>&1 &
  pids+=($!) names+=("$t")
done
if [ "${#pids[@]}" -eq 0 ]; then echo "no test binary matches build/ci/*_tests" >&2; exit 1; fi
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: shuffled with seed $seed, twice, in one process: passed"
  else
    echo "${names[$i]}: shuffled with seed $seed, twice, in one process: FAILED" >&2
    cat "$logs/$(basename "${names[$i]}").log" >&2
    failed=1
  fi
done
exit "$failed"
