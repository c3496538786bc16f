#!/usr/bin/env bash
# The whole game loop from a fresh install (loop.script): the first session's stage-1 battle with
# its tutorial and a level-up card, the win, the result, the lobby, Play on stage 2, the hero's
# fall, Give up, the defeat, the lobby; then a second launch on the same folder that goes from the
# loading bar to the lobby. loop_check.py checks the trace story and the saved data by the key map.
# The same seed twice gives identical traces and saved values; each loop stays under 60 s. The
# folder holds only the page tutorials' done flags and the rated flag before the first launch, so
# the lobby's start-up queue opens no tutorial or rating request over the scripted taps (it has a run
# of its own); the enhancement guide after the lost stage 2 and the second launch's daily reward
# open and are checked.
# usage: run_loop.sh GAME OUT_DIR [hidden]
#   hidden: the loop under --hidden instead, its screenshots of the lobby's world page, a battle
#   during a wave and the result popup checked (1080 x 1920, no colour over 80 % of the screen, six
#   palette colours and white labels each; the tab bar and green PLAY, the hero's blue at the centre
#   and the gold icon, the gold VICTORY banner).
set -u
game=$1 out=$2 mode=${3:-headless}
. "$(dirname "$0")/lib.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
run() {  # run NAME BACKEND SECONDS [ARGS...]: one launch on the folder data-NAME
  local name=$1 backend=$2 seconds=$3
  shift 3
  timeout -k 5 240 "$game" "$backend" --seed 11 --dt 0.0166667 --seconds "$seconds" --data-dir "$out/data-${name%%-*}" \
    --assets "$here/../../assets" --trace "$out/$name.jsonl" --log "$out/$name.log" --fail-on-error "$@"
  local rc=$?
  [[ $rc -eq 0 ]] || { fail "launch $name ended with $rc"; grep -m 5 -E "error|exception" "$out/$name.log"; }
}
fresh() {  # fresh NAME: the folder data-NAME with only the page tutorials' and the rating's flags
  /usr/bin/python3 "$here/seed_prefs.py" "$out/data-$1" --tutorials-done --rated || fail "seeding data-$1"
}

# Colours of the palette (src/ui/Palette.h): background, bar, tab, focused tab, panel, amber and
# green buttons, gold, diamond, brown, hero blue, tree green, home cream, blade grey, relic violet,
# zombie red, victory gold, ad pink, card face, title band.
palette="16 28 64 10 16 40 48 72 136 150 190 255 226 230 240 245 196 64 52 199 89 255 214 0 0 220 240 139 90 43
47 107 255 46 139 58 243 233 198 208 208 208 159 91 204 224 36 36 255 200 0 255 140 200 52 60 84 40 60 120"
if [[ $mode == hidden ]]; then
  export SDL_AUDIODRIVER=dummy
  if [[ -n "${E2E_SOFTWARE_RENDERER:-}" ]]; then export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; fi
  # The run stops once the lobby's shot is taken.
  fresh shots
  run shots --hidden 142.5 --input-script "$here/loop.script"
  for shot in lobby battle result; do
    [[ -e $shot.png ]] || { fail "no $shot.png"; continue; }
    /usr/bin/python3 "$here/png_check.py" size $shot.png 1080 1920 || failures=$((failures + 1))
    /usr/bin/python3 "$here/png_check.py" maxshare $shot.png 80 || failures=$((failures + 1))
    # At least six colours of the palette, and white label pixels.
    /usr/bin/python3 "$here/png_check.py" colours $shot.png 6 $palette || failures=$((failures + 1))
    /usr/bin/python3 "$here/png_check.py" share $shot.png 255 255 255 0.05 || failures=$((failures + 1))
  done
  png() { [[ -e $2 ]] && { /usr/bin/python3 "$here/png_check.py" "$@" || failures=$((failures + 1)); }; }
  # The lobby's own marks: the tab bar (its dark bar and the tabs' blue) and the large green PLAY.
  png share lobby.png 10 16 40 3
  png share lobby.png 48 72 136 2
  png square lobby.png 340 1560 8 52 199 89
  # The battle's: the hero's blue at the screen's centre and the gold icon of the counters.
  png square battle.png 540 960 6 47 107 255
  png share battle.png 255 214 0 0.1
  # The result's: the gold VICTORY banner.
  png share result.png 255 200 0 4
  [[ $failures -eq 0 ]] && echo "loop screenshots: all checks passed"
  exit $((failures > 0))
fi

for n in 1 2; do
  fresh loop$n
  start=$SECONDS
  run loop$n-first --headless 193 --input-script "$here/loop.script"
  took=$((SECONDS - start))
  [[ $took -lt 60 ]] || fail "loop $n took $took s, expected under 60 s"
  run loop$n-second --headless 8
  /usr/bin/python3 "$here/loop_check.py" loop$n-first.jsonl loop$n-second.jsonl "$out/data-loop$n" ||
    failures=$((failures + 1))
  /usr/bin/python3 "$here/check_prefs.py" "$out/data-loop$n" --dump > saved$n.txt
done
cmp -s loop1-first.jsonl loop2-first.jsonl || fail "one seed gave two traces of the loop"
cmp -s loop1-second.jsonl loop2-second.jsonl || fail "one seed gave two traces of the second launch"
cmp -s saved1.txt saved2.txt || fail "one seed saved two sets of values"
[[ $failures -eq 0 ]] && echo "game loop: all checks passed"
exit $((failures > 0))
