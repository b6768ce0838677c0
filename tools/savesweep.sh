#!/usr/bin/env bash
# The kill sweep of every money path. A headless autoplay that buys (--purchases buy, --buy jellybean_03),
# finishes its adverts and plays on is killed before each of its file replacements in turn, online and
# --offline; the game is started again on the same data folder, and each kill point is checked:
#   LOST      a value (coins, jellybeans, level and experience, characters got, their levels) is lower after
#             the restart than at the last completed write, or the profile is not whole
#   TWICE     a purchase granted again that the store already held granted, granted twice in one run, or
#             more grants than purchases
#   UNGRANTED fewer purchases granted than the store took, or one still open after the restart
#   UNLOGGED  a granted purchase without its "Grant" log line, or a change of coins or jellybeans in the
#             restart that its "Grant" lines do not add up to
# Run by hand (it takes long; JOBS runs side by side, 3 by default):
#   tools/savesweep.sh BUILD_DIR [SECONDS] [SEEDS...]      e.g. JOBS=6 tools/savesweep.sh build/release
# (SECONDS 2500 and seed 3 by default). STRIDE=K kills at every K-th write only, for a quicker look; KEEP=1
# keeps the data folder and logs of each kill point that found a fault.
# With RSS=1 it instead runs one long autoplay and prints its memory after the first game and at the end.
set -u
build=$(cd "${1:?build dir}" && pwd)
seconds=${2:-2500}
shift 2 2>/dev/null || shift $#
seeds=${*:-3}
game=$build/mellowcrumb
dump=$build/savedump
work=$(mktemp -d /tmp/savesweep.XXXXXX)
jobs=${JOBS:-3}
stride=${STRIDE:-1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
started=$(date +%s)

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

# How many purchases the local store has taken: its next transaction number less one.
taken() {  # data dir
  local next
  next=$(grep -o '"nextTransaction": *[0-9]*' "$1/services/purchases.json" 2>/dev/null | grep -o '[0-9]*$')
  echo $(( ${next:-1} - 1 ))
}

one() {  # mode seed n
  local mode=$1 seed=$2 n=$3 dir="$work/$1-$2-$3" flags=""
  [ "$mode" = offline ] && flags=--offline
  MELLOW_KILL_AT_WRITE=$n "$game" --headless --autoplay --seconds "$seconds" --seed "$seed" --data-dir "$dir" \
    $flags --purchases buy --adverts finish --buy jellybean_03 --log info 2>&1 >/dev/null |
    grep -a '] Grant ' > "$dir.killed"
  local rc=${PIPESTATUS[0]}
  local before after
  before=$("$dump" "$dir/prefs.json" 2>&1)
  "$game" --headless --seconds 4 --seed "$seed" --data-dir "$dir" $flags --log info > "$dir.summary" 2> "$dir.log"
  local rc2=$?
  grep -a '] Grant ' "$dir.log" > "$dir.restart"
  after=$("$dump" "$dir/prefs.json" 2>&1)
  local faults=""
  [ "$rc" = 86 ] || faults+=" not-killed($rc)"
  [ "$rc2" = 0 ] || faults+=" restart-failed($rc2)"
  faults+=$(awk -v before="$before" -v after="$after" -v open="$(grep -o 'open_purchases=[0-9]*' "$dir.summary")" \
    -v taken="$(taken "$dir")" -v killedlog="$dir.killed" -v restartlog="$dir.restart" '
    function parse(line, into,   i, kv, f) {
      f = split(line, kv, " ")
      for (i = 1; i <= f; ++i) { split(kv[i], p, "="); into[p[1]] = p[2] }
    }
    function whole(d,   k) { split(d["keys"], k, "/"); return k[1] != "" && k[1] == k[2] }
    BEGIN {
      parse(before, b); parse(after, a)
      out = ""
      if (!whole(a)) out = out " LOST(profile " after ")"
      if (whole(b) && whole(a)) {
        split("coin jellybeans chars charlevels", names, " ")
        for (i = 1; i <= 4; ++i)
          if (a[names[i]] + 0 < b[names[i]] + 0) out = out " LOST(" names[i] " " b[names[i]] "->" a[names[i]] ")"
        if (a["level"] + 0 < b["level"] + 0 || (a["level"] == b["level"] && a["exp"] + 0 < b["exp"] + 0))
          out = out " LOST(level " b["level"] "/" b["exp"] "->" a["level"] "/" a["exp"] ")"
      }
      nb = split(b["ledger"], lb, ","); for (i = 1; i <= nb; ++i) inBefore[lb[i]] = 1
      na = split(a["ledger"], la, ","); for (i = 1; i <= na; ++i) inAfter[la[i]] = 1
      # The restart: what its grants add up to, and which purchases it granted.
      while ((getline line < restartlog) > 0) {
        if (match(line, /id=[^:]*:/)) {
          t = substr(line, RSTART + 3, RLENGTH - 4)
          if (t in inBefore) out = out " TWICE(" t " was granted already)"
          if (++again[t] == 2) out = out " TWICE(" t " granted twice in the restart)"
          logged[t] = 1
        }
        rest = line
        while (match(rest, /(jellybeans|coins) [+-][0-9]+/)) {
          split(substr(rest, RSTART, RLENGTH), g, " ")
          sum[g[1]] += g[2] + 0
          rest = substr(rest, RSTART + RLENGTH)
        }
      }
      while ((getline line < killedlog) > 0)
        if (match(line, /id=[^:]*:/)) logged[substr(line, RSTART + 3, RLENGTH - 4)] = 1
      if (whole(b) && whole(a)) {
        if (a["jellybeans"] != b["jellybeans"] + sum["jellybeans"])
          out = out " UNLOGGED(jellybeans " b["jellybeans"] "->" a["jellybeans"] ", the log says " sum["jellybeans"] + 0 ")"
        if (a["coin"] != b["coin"] + sum["coins"])
          out = out " UNLOGGED(coins " b["coin"] "->" a["coin"] ", the log says " sum["coins"] + 0 ")"
      }
      for (t in inAfter) if (t != "" && !(t in logged)) out = out " UNLOGGED(" t " has no Grant line)"
      if (na < taken + 0) out = out " UNGRANTED(" na " of " taken " purchases granted)"
      if (na > taken + 0) out = out " TWICE(" na " grants of " taken " purchases)"
      if (open != "" && open != "open_purchases=0") out = out " UNGRANTED(" open " after the restart)"
      printf "%s", out
    }')
  echo "$mode seed=$seed write=$n ${faults:- ok} | killed: $before | restarted: $after"
  # KEEP=1 keeps the folder and logs of a kill point that found a fault.
  if [ -z "$faults" ] || [ "${KEEP:-0}" != 1 ]; then rm -rf "$dir" "$dir".*; fi
}
export -f one taken
export game dump work seconds

for mode in online offline; do
  for seed in $seeds; do
    flags=""; [ "$mode" = offline ] && flags=--offline
    total=$(MELLOW_TRACE_WRITES=1 "$game" --headless --autoplay --seconds "$seconds" --seed "$seed" \
      --data-dir "$work/trace-$mode-$seed" $flags --purchases buy --adverts finish --buy jellybean_03 \
      --log none 2>&1 | grep -c '^replace ')
    rm -rf "$work/trace-$mode-$seed"
    echo "$mode seed=$seed: $total file replacements, killed at every ${stride}" >&2
    seq 1 "$stride" "$total" | xargs -P "$jobs" -I{} bash -c "one $mode $seed {}"
  done
done | tee "$work/results.txt"
kinds=""
for kind in LOST TWICE UNGRANTED UNLOGGED not-killed restart-failed; do
  kinds+=", $kind: $(grep -c " $kind(" "$work/results.txt")"
done
echo "kills: $(grep -c . "$work/results.txt"), ok: $(grep -c ' ok | ' "$work/results.txt")$kinds;" \
  "wall time $(( $(date +%s) - started )) s"
[ "${KEEP:-0}" = 1 ] && ls -d "$work"/*-*-* >/dev/null 2>&1 && echo "the folders of the faults are kept in $work" || rm -rf "$work"
