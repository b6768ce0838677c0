#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by the QA driver from a fresh player: the tutorial and GAMES
# games (default 2), then the window closes and the summary line is checked. Fails on a crash, a sanitizer
# report or a run that did not get there.
#   tools/window-run.sh [BUILD_DIR (build/ci)] [GAMES (2)]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
games=${2:-2}
exe="$build/mellowcrumb"
[ -x "$exe" ] || { echo "window run: no $exe (build it first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "window run: Xvfb is missing (tools/deps.sh xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "window run: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$work/display")"

# The X and D-Bus libraries keep a few blocks to the end of the process: the headless soak checks leaks.
# The QA driver does not answer the local store's purchase box, which would stay over every later screen:
# the store answers "buy" at once instead, as it answers at once headless.
started=$(date +%s)
set +e
DISPLAY="$display" SDL_AUDIODRIVER=dummy MELLOWCRUMB_ASSETS="$build/assets" ASAN_OPTIONS=detect_leaks=0 \
  "$exe" --autoplay --games "$games" --purchases buy --seconds 3600 --seed 3 --data-dir "$work/data" \
    --log warning \
  >"$work/out" 2>"$work/err"
rc=$?
set -e
took=$(( $(date +%s) - started ))
summary=$(tail -n1 "$work/out")
fail() {
  echo "window run: $1 (after ${took} s)" >&2
  echo "summary: $summary" >&2
  tail -n 60 "$work/err" >&2
  exit 1
}
[ "$rc" -eq 0 ] || fail "the game ended with status $rc"
grep -q -e "ERROR: AddressSanitizer" -e "runtime error:" "$work/err" && fail "the sanitizers reported"
[[ "$summary" =~ tutorial=12 ]] || fail "the tutorial was not played to its end"
[[ "$summary" =~ home=([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -ge "$games" ] || fail "fewer than $games games came home"
echo "window run: the tutorial and $games games in ${took} s under Xvfb: $summary"
