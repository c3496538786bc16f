#!/usr/bin/env bash
# Starts the game on the smoke test scene with an input script that taps its button, then checks
# the screenshots: the virtual screen's size, the button red before the tap and green after, the
# world drawn beneath the UI.
# usage: run_smoke.sh GAME window|hidden OUT_DIR
set -u
game=$1 mode=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out" && mkdir -p "$out" && cd "$out" || exit 1

# An image for the scene to show: four coloured quadrants.
mkdir -p "$out/assets/SmokeTest" && /usr/bin/python3 "$here/png_check.py" badge "$out/assets/SmokeTest/badge.png" || exit 1
# The game reads its content set, and the placeholder images it names, before the first scene.
cp -r "$here/../../assets/config" "$here/../../assets/Images" "$here/../../assets/Templates" \
  "$here/../../assets/anim" "$here/../../assets/StageMaps" "$out/assets/" || exit 1
# The SDK's configuration, as the game ships it: without one the start-up logs an error.
mkdir -p "$out/assets/streaming" && cp "$here/../../assets/streaming/sdk-config.json" "$out/assets/streaming/" || exit 1
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"
args=(--scene SmokeTest --dt 0.016 --frames 120 --input-script "$here/smoke.script"
      --screenshot last.png --assets "$out/assets" --data-dir "$out/data" --log "$out/game.log" --fail-on-error)
case "$mode" in
  window)
    if ! command -v xvfb-run >/dev/null; then echo "xvfb-run missing: skipped"; exit 77; fi
    # Test machines have no sound card: the mixer plays into SDL's dummy driver.
    export SDL_AUDIODRIVER=dummy
    # Under AddressSanitizer the GL driver's leaks would hide ours: draw with SDL's software renderer.
    if [[ -n "${E2E_SOFTWARE_RENDERER:-}" ]]; then export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0; fi
    timeout -k 5 50 xvfb-run -a "$game" "${args[@]}"
    ;;
  hidden)
    timeout -k 5 50 "$game" --hidden "${args[@]}"
    ;;
  *) echo "unknown mode $mode"; exit 2 ;;
esac
rc=$?
fail() { echo "FAIL: $*"; echo "--- game.log"; cat "$out/game.log" 2>/dev/null; exit 1; }
[[ $rc -eq 0 ]] || fail "game exited with $rc"
for f in before.png after.png last.png; do
  [[ -s $f ]] || fail "$f not written"
  /usr/bin/python3 "$here/png_check.py" size "$f" 1080 1920 || fail "$f has the wrong size"
done
# A point on the button away from its label: red before the tap, green after.
/usr/bin/python3 "$here/png_check.py" pixel before.png 300 850 217 26 26 || fail "button not red before the tap"
/usr/bin/python3 "$here/png_check.py" pixel after.png 300 850 26 191 51 || fail "button not green after the tap"
/usr/bin/python3 "$here/png_check.py" differ before.png after.png 300 850 || fail "button did not change"
# The world under the UI: the camera's background and a sprite without an image as a plain square;
# the image the right way up in the UI (200 x 200 at 100,100) and grey in the world (64 x 64 around
# 200,1560).
/usr/bin/python3 "$here/png_check.py" pixels last.png 20 20 31 36 51  540 1560 242 140 26 \
  150 150 0 128 255  250 150 255 200 0  150 250 0 200 0  250 250 200 0 200 \
  184 1544 103 103 103  216 1576 82 82 82 || fail "world or image pixels wrong"
grep -q '"clicks: 1"' tree.txt || fail "tree dump does not show one click: $(cat tree.txt)"
echo "ok: $mode"
