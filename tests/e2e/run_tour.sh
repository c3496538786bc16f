#!/usr/bin/env bash
# The lobby tour, headless: from a data folder seeded past the first session (stage 3 reached, so
# the build page is open; gold, diamonds and hammers to spend; the page tutorials the lobby queues
# at its start already seen), tour.script visits every tab and
# opens and closes every lobby popup a button opens, then plays into stage 1, doubles the speed and
# quits by the settings popup. The trace shows each popup Opened and Closed and each page, and the
# run logs no error.
# usage: run_tour.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" --map "$here/../../docs/pref-keys.md" \
  Tutorial.Done.FirstSession=true Tutorial.Done.Gameplay=true Stage.Reached=3 --tutorials-done \
  ResourceHelper:BigCoinResource_bn_num=5000 ResourceHelper:BigCoinResource_bn_unit=0 \
  ResourceHelper:DiamondResource=500 ResourceHelper:HammerResource=50 || { echo "FAIL: seeding"; exit 1; }
timeout -k 5 300 "$game" --headless --seed 11 --dt 0.0166667 --input-script "$here/tour.script" \
  --trace "$out/tour.jsonl" --data-dir "$out/data" --assets "$here/../../assets" --log "$out/tour.log" --fail-on-error
rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: the tour ended with $rc"; grep -E "error|exception" "$out/tour.log" | head -20; failures=$((failures + 1)); }
/usr/bin/python3 "$here/tour_trace.py" "$out/tour.jsonl" || failures=$((failures + 1))
[[ $failures -eq 0 ]] && echo "lobby tour: all checks passed"
exit $((failures > 0))
