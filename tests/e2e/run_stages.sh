#!/usr/bin/env bash
# Every stage the lobby lists is playable: a first session whose reached stage is N-1 goes from the
# loading bar straight into stage N's battle, which runs a few seconds headless with no error
# logged. Runs four at a time, each on its own data folder.
# usage: run_stages.sh GAME OUT_DIR [FIRST LAST]
set -u
game=$1 out=$2 first=${3:-1} last=${4:-27}
. "$(dirname "$0")/lib.sh"
export game out here
enter() {  # enter N: one stage, its result in N.ok or N.fail
  local n=$1 d="$out/data-$1"
  /usr/bin/python3 "$here/seed_prefs.py" "$d" Stage.Reached=$((n - 1)) Tutorial.Done.Gameplay=true ||
    { echo "seeding failed" > "$n.fail"; return; }
  # The battle opens at about 5.4 s; 4.6 s of it follow.
  timeout -k 5 120 "$game" --headless --seed 5 --dt 0.0166667 --seconds 10 --data-dir "$d" \
    --assets "$here/../../assets" --trace "$out/$n.jsonl" --log "$out/$n.log" --fail-on-error
  local rc=$?
  if [[ $rc -ne 0 ]]; then
    { echo "ended with $rc:"; grep -m 5 -E "error|exception" "$out/$n.log"; } > "$n.fail"
  elif ! grep -q "\"kind\":\"battle.start\".*\"stageId\":$n[,}]" "$out/$n.jsonl"; then
    echo "no battle.start of stage $n" > "$n.fail"
  elif ! grep -q '"kind":"hero.position"' "$out/$n.jsonl" && ! grep -q '"kind":"wave.countdown"' "$out/$n.jsonl"; then
    echo "the battle did not run" > "$n.fail"
  else
    touch "$n.ok"
  fi
}
export -f enter
seq "$first" "$last" | xargs -P 4 -I{} bash -c 'enter {}'
failures=0
for n in $(seq "$first" "$last"); do
  [[ -e "$n.ok" ]] && continue
  echo "FAIL: stage $n: $(cat "$n.fail" 2>/dev/null || echo "no result")"
  failures=$((failures + 1))
done
[[ $failures -eq 0 ]] && echo "stages $first to $last: every battle entered and ran"
exit $((failures > 0))
