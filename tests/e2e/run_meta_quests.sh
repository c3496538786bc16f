#!/usr/bin/env bash
# Daily quests and the lucky spin from the meta gallery, headless and seeded. A first session draws
# the star bar once (today's reset of the stars is spent); then 15 stars are seeded and a second
# session of the same day claims the login quest (10 stars, 25 in all), claims the 20-star milestone
# (25 diamonds through the reward list) and spins the wheel once; a second spin the same day is
# refused. The trace and the saved stores must agree: one claim of each, the spin's win paid once
# and the day's spin used.
# usage: run_meta_quests.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
D="$out/data"
clock="2030-01-07 09:00:00"
run() {  # run NAME SCRIPT
  timeout -k 5 90 "$game" --headless --scene MetaGallery --seed 7 --wall-clock "$clock" --dt 0.0166667 \
    --input-script "$2" --data-dir "$D" --assets "$here/../../assets" --trace "$out/$1.jsonl" \
    --log "$out/$1.log" --fail-on-error || fail "the $1 session ended with $? ($(tail -3 "$out/$1.log"))"
}

/usr/bin/python3 "$here/seed_prefs.py" "$D" Tutorial.Done.FirstSession=true ResourceHelper:DiamondResource=100 \
  ResourceHelper:BigCoinResource_bn_num=0 ResourceHelper:BigCoinResource_bn_unit=0 || fail "seeding"
run first "$here/meta_quests_first.script"
/usr/bin/python3 "$here/seed_prefs.py" "$D" Quest.DailyStars=15 || fail "seeding the stars"
run second "$here/meta_quests_second.script"

/usr/bin/python3 - "$out/second.jsonl" "$D" "$here" <<'PY' || failures=$((failures + 1))
import json, sys
sys.path.insert(0, sys.argv[3])
import prefs_map
events = [json.loads(l) for l in open(sys.argv[1], encoding="utf-8")]
kinds = lambda k: [e for e in events if e["kind"] == k]
bad = []
quests = kinds("quest.claim")
if [(q["id"], q["stars"], q["dayTotal"]) for q in quests] != [("QdLogin", 10, 25)]:
    bad.append(f"quest claims: {quests}")
milestones = kinds("milestone.claim")
if [m["index"] for m in milestones] != [0]:
    bad.append(f"milestone claims: {milestones}")
spins = kinds("spin.result")
if len(spins) != 1:
    bad.append(f"spins: {spins}")
store = prefs_map.Store(sys.argv[2], create=False)
want_diamonds, want_gold = 100 + 25, 0
if spins:
    s = spins[0]
    travel = s["target"] - s["from"]
    if not (1800 <= travel <= 2519 and float(travel).is_integer()):
        bad.append(f"spin travel {travel}")
    if not 0 <= s["slot"] <= 7:
        bad.append(f"spin slot {s['slot']}")
    if s["type"] == "Diamond":
        want_diamonds += s["amount"]
    else:
        want_gold += s["amount"]
got = {
    "stars": store.get("Quest.DailyStars"),
    "login": store.get("Timed.Count.QdLogin"),
    "spin": store.get("Timed.Count.SpinFree"),
    "diamonds": store.get("ResourceHelper:DiamondResource"),
    "gold": (store.get("ResourceHelper:BigCoinResource_bn_num") or 0)
    * 1000 ** (store.get("ResourceHelper:BigCoinResource_bn_unit") or 0),
}
want = {"stars": 25, "login": 0, "spin": 0, "diamonds": want_diamonds, "gold": want_gold}
for k in want:
    if k == "gold" and got[k] is not None and abs(got[k] - want[k]) < 0.5:
        continue
    if got[k] != want[k]:
        bad.append(f"{k}: stored {got[k]}, expected {want[k]}")
masks = [k for k in store.keys_stored() if k.startswith("Quest.Milestone.Daily")]
if [store.get(k) for k in masks] != [1]:
    bad.append(f"milestone masks: {[(k, store.get(k)) for k in masks]}")
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
PY

[[ $failures -eq 0 ]] && echo "meta quests: all checks passed"
exit $((failures > 0))
