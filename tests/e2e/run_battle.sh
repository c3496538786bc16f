#!/usr/bin/env bash
# Stage 1 played headless from a fresh data folder (its tutorial seen) by a scripted joystick: trees fall, a fort and
# the wall ring go up, every round spawns, the boss dies, the battle is won and its result shown
# once, with no error logged. A second run with the same seed gives the same trace.
# The same run under --hidden shows, at a frame of the first round, the hero's blue at the screen
# centre (the camera follows it), trees, a red zombie and at least six colours of the looks table.
# usage: run_battle.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
# The first battle's tutorial is the game loop's to play (run_loop.sh): these folders start as a
# fresh install that has already seen it, so the route's times are the fight's own.
seen() { /usr/bin/python3 "$here/seed_prefs.py" "$1" Tutorial.Done.Gameplay=true || failures=$((failures + 1)); }
play() {  # play NAME: one run with its own data folder
  seen "$out/data-$1"
  timeout -k 5 120 "$game" --headless --seed 7 --dt 0.0166667 --input-script "$here/battle_stage1.script" \
    --trace "$out/$1.jsonl" --data-dir "$out/data-$1" --assets "$here/../../assets" --log "$out/$1.log" --fail-on-error
  local rc=$?
  [[ $rc -eq 0 ]] || { echo "FAIL: run $1 ended with $rc"; tail -20 "$out/$1.log"; failures=$((failures + 1)); }
}
play run1
play run2
cmp -s run1.jsonl run2.jsonl || { echo "FAIL: one seed and one script gave two traces"; failures=$((failures + 1)); }

/usr/bin/python3 "$here/battle_trace.py" run1.jsonl || failures=$((failures + 1))

# The screenshot: frame 2340 (39 s), the hero on the wall slot with a zombie coming at it.
export SDL_AUDIODRIVER=dummy
if [[ -n "${E2E_SOFTWARE_RENDERER:-}" ]]; then export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; fi
seen "$out/data-shot"
timeout -k 5 240 "$game" --hidden --seed 7 --dt 0.0166667 --frames 2341 --input-script "$here/battle_stage1.script" \
  --screenshot "$out/mid.png@2340" --data-dir "$out/data-shot" --assets "$here/../../assets" --log "$out/shot.log" --fail-on-error ||
  { echo "FAIL: the screenshot run ended with $?"; failures=$((failures + 1)); }
png() { /usr/bin/python3 "$here/png_check.py" "$@" || failures=$((failures + 1)); }
# The looks table: hero, tree, zombie, home, wall segment, blade, weapon pick-up, relic slot.
hero="47 107 255" tree="46 139 58" zombie="224 36 36" home="243 233 198" wall="139 90 43" blade="208 208 208"
png size mid.png 1080 1920
png square mid.png 540 960 12 $hero
# The trees round the hero are cut by then; those standing at the field's northern edge show between
# the counters.
png share mid.png $tree 0.5
# The boss marker of the wave bar alone is 0.14 %: more red is a zombie.
png share mid.png $zombie 0.3 40
png colours mid.png 6 $hero $tree $zombie $home $wall $blade 255 255 255 159 91 204
[[ $failures -eq 0 ]] && echo "battle stage 1: all checks passed"
exit $((failures > 0))
