#!/usr/bin/env bash
# The meta gallery, scripted headless: the reward list holding a normal chest and 50 diamonds. The
# trace must show the list's grant, the chest popup opening in spite of the early back key and
# touch, its contents drawn and granted when the opening starts, shown by a list that grants
# nothing, the diamond row after the chest, and the close by the back key; the saved stores after
# the exit must hold the diamonds and the chest's contents, once.
# usage: run_meta_gallery.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0

# A player with 200 diamonds and 500 gold who has played before.
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" Tutorial.Done.FirstSession=true ResourceHelper:DiamondResource=200 \
  ResourceHelper:BigCoinResource_bn_num=500 ResourceHelper:BigCoinResource_bn_unit=0 || { echo "FAIL: seeding"; exit 1; }

timeout -k 5 60 "$game" --headless --seed 11 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --input-script "$here/meta_gallery.script" --trace "$out/trace.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/game.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the gallery run ended with $rc"; tail -20 "$out/game.log"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/meta_gallery_check.py" "$out/trace.jsonl" "$out/data" || failures=$((failures + 1))
# The diamonds once, every stored key a form of the key map.
/usr/bin/python3 "$here/check_prefs.py" "$out/data" ResourceHelper:DiamondResource=250 --mapped || failures=$((failures + 1))

[[ $failures -eq 0 ]] && echo "meta gallery: all checks passed"
exit $((failures > 0))
