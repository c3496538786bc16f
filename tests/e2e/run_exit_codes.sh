#!/usr/bin/env bash
# Exit codes and messages of the launcher: 0 normal, 2 bad options or start-up, 3 errors logged
# under --fail-on-error; a headless scripted run's tree dump; a hidden run's screenshot size.
# usage: run_exit_codes.sh GAME OUT_DIR
set -u
game=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1
failures=0
expect() {  # expect CODE TEXT -- ARGS...: exit code CODE and TEXT in the output
  local code=$1 text=$2
  shift 3
  local got
  got=$(timeout -k 5 30 "$game" "$@" 2>&1)
  local rc=$?
  if [[ $rc -ne $code || "$got" != *"$text"* ]]; then
    echo "FAIL: game $* -> $rc (expected $code with '$text'):"
    echo "$got"
    failures=$((failures + 1))
  fi
}
printf 'frame 1 tap 1 2\nframe 2 wiggle\n' > bad.script
printf 'frame 1 click Canvas/Missing\n' > missing.script
printf 'frame 2 tap 540 960\nframe 5 dump-tree tree.txt\nframe 6 quit\n' > tap.script

expect 0 "--input-script FILE" -- --help
expect 0 "--list-pref-keys" -- --help
expect 0 "--ad-outcomes LIST" -- --help
expect 2 "--ad-outcomes: unknown ad outcome 'sometimes'" -- --headless --ad-outcomes complete,sometimes
expect 2 "--ad-outcomes needs a list" -- --headless --ad-outcomes
expect 0 "" -- --headless --frames 3 --fail-on-error --ad-outcomes close,nofill --data-dir "$out/data"
expect 0 "| Pattern | Kind | Default | Owner |" -- --list-pref-keys
expect 0 "--list-content-placeholders" -- --help
expect 0 "config/listHero.json /0/displayName: hero name" -- --list-content-placeholders
expect 2 "unknown option '--nope'" -- --nope
expect 2 "--frames needs a whole number" -- --headless --frames ten
expect 2 "bad.script: line 2: unknown command 'wiggle'" -- --headless --input-script bad.script
expect 2 "cannot read input script nowhere.script" -- --headless --input-script nowhere.script
expect 2 "no scene named 'Nowhere'" -- --headless --scene Nowhere
# Start-up faults of the environment: a data folder that is a file or cannot be made, a script
# that is a folder, a step too small to ever get anywhere, a window without a display.
printf 'x' > a-file
expect 2 "is not a folder" -- --headless --frames 1 --data-dir a-file
expect 2 "cannot create" -- --headless --frames 1 --data-dir a-file/below
expect 2 "is a folder, not a file" -- --headless --frames 1 --input-script "$out"
expect 2 "--dt needs a number >= 0.0001" -- --headless --frames 1 --dt 0.00001
/usr/bin/python3 -c "print('frame 1 wiggle ' + 'x' * 5000)" > long.script
got=$(timeout 30 "$game" --headless --input-script long.script --data-dir "$out/data" 2>&1)
[[ ${#got} -lt 400 && "$got" == *"..."* ]] || { echo "FAIL: a long bad line is quoted whole: ${#got} bytes"; failures=$((failures + 1)); }
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" --frames 1 --data-dir "$out/data" 2>&1)
rc=$?
[[ $rc -eq 2 && "$got" == *"display"* ]] || { echo "FAIL: a window without a display -> $rc: $got"; failures=$((failures + 1)); }
expect 0 "" -- --headless --frames 3 --data-dir "$out/data"
# Content that does not fit the schema ends the run with the file, the pointer and the reason.
mkdir -p badassets && cp -r "$here/../../assets/config" badassets/
sed -i 's/"grade": "Common"/"grade": "Rarest"/' badassets/config/listHero.json
expect 2 'config/listHero.json /0/grade: "Rarest" is not a member of QualityGrade' -- --headless --frames 3 --assets badassets --data-dir "$out/data"
expect 3 "click: no live object 'Canvas/Missing'" -- --headless --frames 3 --fail-on-error --input-script missing.script --data-dir "$out/data"
expect 0 "" -- --headless --scene SmokeTest --dt 0.02 --frames 100 --input-script tap.script --data-dir "$out/data"
grep -q '"clicks: 1"' tree.txt || { echo "FAIL: headless tap not seen in tree.txt"; failures=$((failures + 1)); }
# The loading scene sends a fresh install into the battle (stage 1 starts) and the next start to
# the lobby, which opens on its world page.
expect 0 "" -- --headless --dt 0.02 --frames 300 --trace loading-SceneBattle.json --data-dir "$out/fresh"
grep -q '"kind":"loading","step":"enter","scene":"SceneBattle"' loading-SceneBattle.json &&
  grep -q '"kind":"battle.start","stageId":1' loading-SceneBattle.json ||
  { echo "FAIL: the loading scene did not start stage 1"; failures=$((failures + 1)); }
expect 0 "" -- --headless --dt 0.02 --frames 400 --trace loading-Lobby.json --data-dir "$out/fresh"
grep -q '"kind":"loading","step":"enter","scene":"Lobby"' loading-Lobby.json ||
  { echo "FAIL: the loading scene did not enter Lobby"; failures=$((failures + 1)); }
grep -q '"kind":"lobby.start".*"page":2' loading-Lobby.json ||
  { echo "FAIL: the lobby did not start on its world page"; failures=$((failures + 1)); }
# The screenshot is the virtual screen, whatever its size.
expect 0 "" -- --hidden --screen 720x1280 --dt 0.02 --frames 2 --screenshot small.png --data-dir "$out/data"
/usr/bin/python3 "$here/png_check.py" size small.png 720 1280 || failures=$((failures + 1))
[[ $failures -eq 0 ]] && echo "ok"
exit $((failures > 0))
