#!/usr/bin/env bash
# The lobby's popup entrances, headless, on a store seeded with three stages reached, three games
# played, ten minutes online today and the page tutorials seen (so none opens over the lobby): every
# entrance is in the tree dump with its dot on or off as that progress says, opens its popup by a
# click, and the free diamonds pay one ad (50 diamonds, one view used).
# usage: run_lobby_entrances.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" --map "$here/../../docs/pref-keys.md" \
  Tutorial.Done.FirstSession=true Tutorial.Done.Gameplay=true Stage.Reached=3 Stage.CompleteGames=3 --tutorials-done \
  Dates.OnlineTime=600 "Dates.OnlineDate=2030-01-07 00:00:00" ResourceHelper:DiamondResource=100 ||
  { echo "FAIL: seeding"; exit 1; }
timeout -k 5 120 "$game" --headless --seed 12 --dt 0.0166667 --input-script "$here/lobby_entrances.script" \
  --wall-clock "2030-01-07 10:00:00" --ad-outcomes complete \
  --trace "$out/trace.jsonl" --data-dir "$out/data" --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the run ended with $rc"; grep -E "error|exception" "$out/game.log" | head -20; failures=$((failures + 1)); }
/usr/bin/python3 "$here/lobby_entrances_check.py" "$out/trace.jsonl" "$out/lobby-tree.txt" || failures=$((failures + 1))
/usr/bin/python3 "$here/check_prefs.py" "$out/data" Timed.Count.DiamondLobbyFree=4 ResourceHelper:DiamondResource=150 \
  --mapped || failures=$((failures + 1))
[[ $failures -eq 0 ]] && echo "lobby entrances: all checks passed"
exit $((failures > 0))
