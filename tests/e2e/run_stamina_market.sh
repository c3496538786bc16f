#!/usr/bin/env bash
# The buy-stamina popup and the black market, scripted headless from the meta gallery on a set wall
# clock, the refresh ad watched (--ad-outcomes): the trace must show one stamina purchase, the
# market's opening at the set time, one refresh and one bought slot after it; the saved stores
# after the exit must hold the stamina, the diamonds spent, the refresh count and the bought slot.
# usage: run_stamina_market.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

# Enough of both currencies for any offer of the market.
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" "ResourceHelper:DiamondResource=100000" \
  "ResourceHelper:CoinResource=1000000" || exit 1
timeout -k 5 60 "$game" --headless --seed 11 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2026-03-01 10:00:00" --ad-outcomes complete \
  --input-script "$here/stamina_market.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/stamina_market_check.py" "$out/trace.jsonl" || failures=$((failures + 1))
price=$(/usr/bin/python3 -c '
import json, sys
buys = [json.loads(l) for l in open(sys.argv[1]) if "\"blackMarket.buy\"" in l]
print(buys[0]["price"] if buys and buys[0]["currency"] == 1 else 0)' "$out/trace.jsonl")
/usr/bin/python3 "$here/check_prefs.py" "$out/data" "Stamina.Value=45" "ResourceHelper:DiamondResource=$((100000 - 60 - price))" \
  "BlackMarket.Rerolls=2" "BlackMarket.Bought=0" --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "stamina and black market: all checks passed"
exit $((failures > 0))
