#!/usr/bin/env bash
# Stage 1 played headless from a fresh data folder by a scripted joystick: trees fall, a fort and
# the wall ring go up, every round spawns, the boss dies, the battle is won and its result shown
# once, with no error logged. A second run with the same seed gives the same trace.
# usage: run_battle.sh GAME OUT_DIR
set -u
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
failures=0
play() {  # play NAME: one run with its own data folder
  timeout -k 5 120 "$game" --headless --seed 7 --dt 0.0166667 --input-script "$here/battle_stage1.script" \
    --trace "$out/$1.jsonl" --data-dir "$out/data-$1" --assets "$here/../../assets" --log "$out/$1.log" --fail-on-error
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "FAIL: run $1 ended with $rc"; tail -20 "$out/$1.log"; failures=$((failures + 1)); }
}
play run1
play run2
cmp -s run1.jsonl run2.jsonl || { echo "FAIL: one seed and one script gave two traces"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/battle_trace.py" run1.jsonl || failures=$((failures + 1))
[[ $failures -eq 0 ]] && echo "battle stage 1: all checks passed"
exit $((failures > 0))
