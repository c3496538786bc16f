#!/usr/bin/env bash
# The daily rewards scripted from the meta gallery on a seeded store (ten minutes played today, four
# patrol steps banked), the ads answered by --ad-outcomes: the trace must hold each claim once with
# its fields, and the saved stores after the exit each grant and each used claim, once.
# usage: run_daily_rewards.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

/usr/bin/python3 "$here/seed_prefs.py" "$out/data" Dates.OnlineTime=600 "Dates.OnlineDate=2030-01-07 00:00:00" \
  Timed.Count.OfflineReward=4 "Timed.Date.OfflineReward=2030-01-07 10:00:00" ||
  { echo "FAIL: the store could not be seeded"; exit 1; }

timeout -k 5 90 "$game" --headless --seed 5 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2030-01-07 10:00:00" --ad-outcomes complete,complete,complete \
  --input-script "$here/daily_rewards.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the daily rewards run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/daily_rewards_check.py" "$out/trace.jsonl" || failures=$((failures + 1))

# Hammers: 10 at the start, 10 from the doubled day 1, 4 from the patrol, 10 + 10 daily, 10 in the
# pack. Diamonds: 100 at the start, 20 online, 40 patrol, 100 pack.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" Dates.SignedDay=1 Timed.Count.DailyLogin=0 \
  Timed.Count.DailyHammer=0 Timed.Count.ClaimLimitedPack=0 Timed.Count.OfflineReward=0 \
  Timed.Count.OnlineReward:1=0 Timed.Count.OnlineReward:2=0 Timed.Count.OnlineReward:3! \
  ResourceHelper:HammerResource=54 ResourceHelper:DiamondResource=260 --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "daily rewards: all checks passed"
exit $((failures > 0))
