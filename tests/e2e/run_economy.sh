#!/usr/bin/env bash
# The economy popups scripted from the meta gallery on a store seeded with three gold tickets and no
# hammers, the ad answered by --ad-outcomes: every popup opens from the gallery, the trace holds the
# raid, the free diamonds and the sample pass's first day once, and the saved stores after the exit
# the tickets spent, the 50 diamonds and the day's 3 hammers, once, with the day claimed. A second
# run opens the game-over shell, which the back key leaves open.
# usage: run_economy.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

/usr/bin/python3 "$here/seed_prefs.py" "$out/data" ResourceHelper:GoldDungeonTicketResource=3 \
  ResourceHelper:HammerResource=0 ||
  { echo "FAIL: the store could not be seeded"; exit 1; }

timeout -k 5 90 "$game" --headless --seed 5 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2030-01-07 10:00:00" --ad-outcomes complete \
  --input-script "$here/economy.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the economy run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

timeout -k 5 60 "$game" --headless --seed 5 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2030-01-07 10:00:00" --input-script "$here/economy_game_over.script" \
  --trace "$out/game_over.jsonl" --data-dir "$out/data_game_over" --assets "$here/../../assets" \
  --log "$out/game_over.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the game-over run ended with $rc"; tail -20 "$out/game_over.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/economy_check.py" "$out/trace.jsonl" "$out/game_over.jsonl" || failures=$((failures + 1))

# Diamonds: 100 at the start and 50 free; the pass's day 1 is the mask's first bit.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" ResourceHelper:GoldDungeonTicketResource=0 \
  ResourceHelper:DiamondResource=150 ResourceHelper:HammerResource=3 Package.Claimed.GallerySamplePassFree=1 \
  --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "economy: all checks passed"
exit $((failures > 0))
