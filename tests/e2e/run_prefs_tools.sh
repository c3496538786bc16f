#!/usr/bin/env bash
# The e2e prefs tools against the game's own store: keys seeded into a fresh data folder are read by
# the game (a later session goes to the lobby, the diamond counter shows the seeded 4321 as 4.32K, the
# session count goes on from the seeded one) and read back by check_prefs.py; keys outside the key
# map, values of the wrong kind and a failed check are refused, and a refused seed writes nothing.
# usage: run_prefs_tools.sh GAME OUT_DIR
set -u
game=$1 out=$2
. "$(dirname "$0")/lib.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
seed() { /usr/bin/python3 "$here/seed_prefs.py" "$@"; }
check() { /usr/bin/python3 "$here/check_prefs.py" "$@"; }
D="$out/data"

seed "$D" Tutorial.Done.FirstSession=true ResourceHelper:DiamondResource=4321 Settings.SessionCount=5 \
  Settings.Music=0.25 BlackMarket.Bought=3,1,-2 Profile.UserName="Tester = one" \
  "BlackMarket.ShowUp=2026-03-01 10:00:00" || fail "seeding a fresh folder"
check "$D" Settings.SessionCount=5 Settings.Music=0.25 BlackMarket.Bought=3,1,-2 "Profile.UserName=Tester = one" \
  Stage.Reached! --mapped || fail "reading the seeded keys back"

# Refusals: nothing is written when one argument is bad.
seed "$D" Stage.Reached=2 No.Such.Key=1 2>/dev/null && fail "an unmapped key was accepted"
seed "$D" Stage.Reached=2 Tutorial.Done.Gameplay=maybe 2>/dev/null && fail "a Bool of 'maybe' was accepted"
seed "$D" Stage.Reached=4294967296 2>/dev/null && fail "an Int beyond 32 bits was accepted"
check "$D" Stage.Reached! >/dev/null || fail "a refused seed wrote a key"
check "$D" Settings.SessionCount=6 >/dev/null && fail "a wrong value passed the check"
check "$out/no-such-folder" Settings.SessionCount=5 >/dev/null && fail "a missing store passed the check"

# The options stand for their keys: the page tutorials seen, the game rated.
seed "$out/options" --tutorials-done --rated || fail "seeding by the options"
check "$out/options" Tutorial.Done.PageBuild=true Tutorial.Done.PageRelic=true Tutorial.Done.PageHero=true \
  Rating.Rated=1 Tutorial.Done.Gameplay! --mapped || fail "the options' keys"

# The game reads the seeded store: a later session, straight to the lobby, half an hour into the
# seeded black-market opening (so its bought slots stay).
printf 'at 7.5 dump-tree %s\nat 7.6 quit\n' "$out/lobby.tree" > lobby.script
timeout -k 5 60 "$game" --headless --seed 3 --dt 0.0166667 --wall-clock "2026-03-01 10:30:00" \
  --input-script lobby.script --data-dir "$D" \
  --assets "$here/../../assets" --trace "$out/run.jsonl" --log "$out/run.log" --fail-on-error ||
  fail "the game on the seeded folder ended with $? ($(tail -3 "$out/run.log"))"
grep -q '"kind":"lobby.start"' run.jsonl || fail "the seeded later session did not reach the lobby"
grep -q '"kind":"battle.start"' run.jsonl && fail "the seeded later session started a battle"
grep -q '"4.32K"' lobby.tree || fail "the lobby does not show the seeded 4321 diamonds"
check "$D" Settings.SessionCount=6 ResourceHelper:DiamondResource=4321 Settings.Music=0.25 \
  BlackMarket.Bought=3,1,-2 --mapped || fail "the game's store after the run"
[[ -e "$D/prefs.sqlite-shm" ]] && fail "the tools left a shared-memory file beside the store"

[[ $failures -eq 0 ]] && echo "prefs tools: all checks passed"
exit $((failures > 0))
