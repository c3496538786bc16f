#!/usr/bin/env bash
# The lobby's start-up queue, headless, on a store seeded as the second app session (stage 2
# reached, the day's login reward unclaimed, the page tutorials not seen), at a set wall clock: the
# daily reward popup opens 0.5 s after the lobby starts, the relic and then the hero tutorial each
# wait for the screen before them, and their done flags are saved. Then the meta gallery shows every
# tutorial with a director from its button, each ended by its skip button.
# usage: run_startup_queue.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
/usr/bin/python3 "$here/seed_prefs.py" "$out/data" Tutorial.Done.FirstSession=true Tutorial.Done.Gameplay=true \
  Stage.Reached=1 Settings.SessionCount=1 || { echo "FAIL: seeding"; exit 1; }
timeout -k 5 90 "$game" --headless --seed 9 --dt 0.0166667 --wall-clock "2030-01-07 10:00:00" \
  --input-script "$here/startup_queue.script" --trace "$out/lobby.jsonl" --data-dir "$out/data" \
  --assets "$here/../../assets" --log "$out/lobby.log" --fail-on-error || fail "the lobby run ended with $?"
/usr/bin/python3 "$here/check_prefs.py" "$out/data" Settings.SessionCount=2 Tutorial.Done.PageRelic=true \
  Tutorial.Done.PageHero=true Dates.SignedDay! --mapped || failures=$((failures + 1))

timeout -k 5 90 "$game" --headless --seed 9 --dt 0.0166667 --scene MetaGallery --screen 1080x1920 \
  --input-script "$here/tutorial_gallery.script" --trace "$out/gallery.jsonl" --data-dir "$out/gallery-data" \
  --assets "$here/../../assets" --log "$out/gallery.log" --fail-on-error || fail "the gallery run ended with $?"

/usr/bin/python3 "$here/startup_queue_check.py" "$out/lobby.jsonl" "$out/daily-tree.txt" "$out/gallery.jsonl" ||
  failures=$((failures + 1))
[[ $failures -eq 0 ]] && echo "start-up queue: all checks passed"
exit $((failures > 0))
