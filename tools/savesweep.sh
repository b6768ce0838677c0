#!/usr/bin/env bash
# Kills a headless autoplay before each of its file replacements in turn, starts the game again on the
# same data folder and checks that coins, level and experience are those of the last completed write and
# that the profile is whole. Run by hand (it takes a while):
#   tools/savesweep.sh BUILD_DIR [SECONDS] [SEEDS...]      e.g. tools/savesweep.sh build/debug 900 3 7
# With RSS=1 it instead runs one long autoplay and prints its memory after the first game and at the end.
set -u
build=$(cd "${1:?build dir}" && pwd)
seconds=${2:-900}
shift 2 2>/dev/null || shift $#
seeds=${*:-3 7}
game=$build/mellowcrumb
dump=$build/savedump
work=$(mktemp -d /tmp/savesweep.XXXXXX)
jobs=${JOBS:-3}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ "${RSS:-0}" = 1 ]; then
  "$game" --headless --autoplay --seconds "$seconds" --seed "${seeds%% *}" --data-dir "$work/rss" --log none \
    > "$work/rss.out" 2>&1 &
  pid=$!
  first="" last=""
  while kill -0 $pid 2>/dev/null; do
    rss=$(awk '/VmRSS/{print $2}' /proc/$pid/status 2>/dev/null)
    [ -n "$rss" ] && last=$rss
    # The first game is over once the store has been written a few times.
    if [ -z "$first" ] && [ -f "$work/rss/prefs.json" ] && [ "$(stat -c %s "$work/rss/prefs.json")" -gt 8000 ]; then
      sleep 1; first=$(awk '/VmRSS/{print $2}' /proc/$pid/status 2>/dev/null)
    fi
    sleep 2
  done
  echo "rss after the first game: ${first} kB, at the end: ${last} kB"
  tail -1 "$work/rss.out"
  rm -rf "$work"
  exit 0
fi

one() {  # mode seed n
  local mode=$1 seed=$2 n=$3 dir="$work/$1-$2-$3" flags=""
  [ "$mode" = offline ] && flags=--offline
  MELLOW_KILL_AT_WRITE=$n "$game" --headless --autoplay --seconds "$seconds" --seed "$seed" --data-dir "$dir" \
    $flags --log none > /dev/null 2>&1
  local rc=$?
  local before after
  before=$("$dump" "$dir/prefs.json")
  "$game" --headless --seconds 2 --seed "$seed" --data-dir "$dir" $flags --log none > "$dir.restart" 2>&1
  local rc2=$?
  after=$("$dump" "$dir/prefs.json")
  local ok=ok
  [ "$rc" = 86 ] || ok="not-killed($rc)"
  [ "$rc2" = 0 ] || ok="restart-failed($rc2)"
  [[ "$after" == *keys=15 ]] || ok=missing-keys
  if [[ "$before" == *keys=15 ]] && [ "${before% revision*}" != "${after% revision*}" ]; then ok=LOST; fi
  echo "$mode seed=$seed write=$n $ok | killed: $before | restarted: $after"
  rm -rf "$dir" "$dir.restart"
}
export -f one
export game dump work seconds

for mode in online offline; do
  for seed in $seeds; do
    flags=""; [ "$mode" = offline ] && flags=--offline
    total=$(MELLOW_TRACE_WRITES=1 "$game" --headless --autoplay --seconds "$seconds" --seed "$seed" \
      --data-dir "$work/trace-$mode-$seed" $flags --log none 2>&1 | grep -c '^replace ')
    rm -rf "$work/trace-$mode-$seed"
    echo "$mode seed=$seed: $total file replacements" >&2
    seq 1 "$total" | xargs -P "$jobs" -I{} bash -c "one $mode $seed {}"
  done
done | tee "$work/results.txt"
echo "kills: $(grep -c . "$work/results.txt"), lost: $(grep -c ' LOST ' "$work/results.txt"), missing keys: \
$(grep -c missing-keys "$work/results.txt"), other faults: $(grep -vc ' ok \| LOST \| missing-keys ' "$work/results.txt")"
rm -rf "$work"
