#!/usr/bin/env bash
# The shop page, scripted headless from the meta gallery with the ad watched (--ad-outcomes): a
# daily-shop slot bought for diamonds, the gold package bought with an ad and the normal chest
# bought for a golden key. The trace must show the daily shop's renewal, each buy and grant, the
# slot's new record and the chest queued, opened and granted; the saved stores after the exit must
# hold the diamonds and the key paid, the stones of the slot's pick, the ad's and the chest's gold,
# the chest's hero cards and the slot's record.
# usage: run_shop.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

# A player who has played before, with 300 diamonds, 500 gold and 5 golden keys.
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" Tutorial.Done.FirstSession=true ResourceHelper:DiamondResource=300 \
  ResourceHelper:BigCoinResource_bn_num=500 ResourceHelper:BigCoinResource_bn_unit=0 ResourceHelper:GoldenKeyResource=5 \
  || { echo "FAIL: seeding"; exit 1; }

timeout -k 5 60 "$game" --headless --seed 11 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --wall-clock "2026-03-01 10:00:00" --ad-outcomes complete \
  --input-script "$here/shop.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the shop run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/shop_check.py" "$out/trace.jsonl" "$out/data" 300 500 5 || failures=$((failures + 1))
# Every stored key a form of the key map.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "shop: all checks passed"
exit $((failures > 0))
