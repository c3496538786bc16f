#!/usr/bin/env bash
# The economy popups scripted from the meta gallery on a store seeded with three gold tickets, the
# ad answered by --ad-outcomes: the trace must hold the raid and the free diamonds once, and the
# saved stores after the exit the tickets spent and the 50 diamonds, once.
# usage: run_economy.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

/usr/bin/python3 "$here/seed_prefs.py" "$out/data" ResourceHelper:GoldDungeonTicketResource=3 ||
  { echo "FAIL: the store could not be seeded"; exit 1; }

timeout -k 5 90 "$game" --headless --seed 5 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2030-01-07 10:00:00" --ad-outcomes complete \
  --input-script "$here/economy.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the economy run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/economy_check.py" "$out/trace.jsonl" || failures=$((failures + 1))

# Diamonds: 100 at the start and 50 free.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" ResourceHelper:GoldDungeonTicketResource=0 \
  ResourceHelper:DiamondResource=150 --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "economy: all checks passed"
exit $((failures > 0))
