#!/usr/bin/env bash
# The BattleRules developer scene, headless: a won battle played twice with one seed gives the
# same trace, and reads back in order (start, a spawn per round, the slow motion, the win, one
# result, left to the lobby); a lost battle goes through a fall, a revive by the placeholder ad, a
# fall and a give-up to one result.
# usage: run_battle_rules.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
play() {  # play NAME SCRIPT: one run with its own data folder
  timeout -k 5 120 "$game" --headless --seed 7 --dt 0.0083333 --scene BattleRules --input-script "$here/$2" \
    --trace "$out/$1.jsonl" --data-dir "$out/data-$1" --assets "$here/../../assets" --log "$out/$1.log" --fail-on-error
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "FAIL: run $1 ended with $rc"; failures=$((failures + 1)); }
}
play win1 battle_rules_win.script
play win2 battle_rules_win.script
play fall battle_rules_fall.script
# The second offer of one battle has no revive left, only the give-up.
grep -q "ButtonGiveUp" second-offer.txt && ! grep -q "ButtonRevive" second-offer.txt ||
  { echo "FAIL: the second offer still offers a revive"; failures=$((failures + 1)); }
cmp -s win1.jsonl win2.jsonl || { echo "FAIL: one seed and one script gave two traces"; failures=$((failures + 1)); }

/usr/bin/python3 - win1.jsonl fall.jsonl <<'PY' || failures=$((failures + 1))
import json, sys
def battle(path):
    keep = ("battle.start", "round.spawn", "battle.fall", "battle.revive", "battle.slowmotion", "battle.end", "battle.result",
            "revive.choice", "result.open", "result.leave")
    out = []
    for line in open(path, encoding="utf-8"):
        e = json.loads(line)
        if e["kind"] not in keep:
            continue
        detail = e.get("result", e.get("choice", e.get("who", e.get("wave", e.get("how", "")))))
        if e["kind"] == "result.open":
            detail = "win" if e["win"] else "defeat"
        out.append(f'{e["kind"]} {detail}'.strip())
    return out
bad = []
win = battle(sys.argv[1])
# The boss and the last enemy of the boss round may each ask for the slow motion: one end follows.
win = [k for i, k in enumerate(win) if not (k == "battle.slowmotion Win" and i and win[i - 1] == k)]
want_win = ["battle.start", "round.spawn 0", "round.spawn 1", "round.spawn 2",
            "battle.slowmotion Win", "battle.end Win", "battle.result Win", "result.open win", "result.leave lobby"]
if win != want_win:
    bad.append(f"won battle: {win}")
fall = battle(sys.argv[2])
want_fall = ["battle.start", "battle.fall hero", "revive.choice accept", "battle.revive hero", "battle.fall hero",
             "revive.choice giveUp", "battle.end Lose", "battle.result Lose", "result.open defeat", "result.leave lobby"]
if fall != want_fall:
    bad.append(f"lost battle: {fall}")
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
PY

[[ $failures -eq 0 ]] && echo "battle rules: all checks passed"
exit $((failures > 0))
