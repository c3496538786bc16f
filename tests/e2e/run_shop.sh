#!/usr/bin/env bash
# The shop page, scripted headless from the meta gallery with the ad watched (--ad-outcomes): a
# daily-shop slot bought for diamonds and the gold package bought with an ad. The trace must show
# the daily shop's renewal, each buy and grant and the slot's new record; the saved stores after
# the exit must hold the diamonds paid, the stones of the slot's pick, the ad's gold and the record.
# usage: run_shop.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

# A player who has played before, with 300 diamonds and 500 gold.
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" Tutorial.Done.FirstSession=true ResourceHelper:DiamondResource=300 \
  ResourceHelper:BigCoinResource_bn_num=500 ResourceHelper:BigCoinResource_bn_unit=0 || { echo "FAIL: seeding"; exit 1; }

timeout -k 5 60 "$game" --headless --seed 11 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2026-03-01 10:00:00" --ad-outcomes complete \
  --input-script "$here/shop.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the shop run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/shop_check.py" "$out/trace.jsonl" "$out/data" 300 500 || failures=$((failures + 1))
# Every stored key a form of the key map.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "shop: all checks passed"
exit $((failures > 0))
