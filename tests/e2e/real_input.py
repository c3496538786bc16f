#!/usr/bin/env python3
"""The first battle played with a real mouse: the game runs in a real window on a virtual X server
and xdotool, an ordinary X client, presses in the lower part of the window and drags upwards. The
stick steers the hero from the bonfire north into the trees and the blades cut one. Nothing in the
game is driven directly: the checks read only the trace the game writes.

The waits here are on a real process in real time, so each one polls the trace with a deadline.

usage: real_input.py GAME ASSETS OUT_DIR   (exit 77 when Xvfb or xdotool is missing)
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import time

game, assets, out = sys.argv[1:4]
for tool in ("Xvfb", "xdotool"):
    if shutil.which(tool) is None:
        print(f"{tool} missing: skipped")
        sys.exit(77)
shutil.rmtree(out, ignore_errors=True)
os.makedirs(out)
trace_path = os.path.join(out, "trace.jsonl")
log_path = os.path.join(out, "game.log")


def fail(why):
    print(f"FAIL: {why}")
    try:
        with open(log_path) as f:
            print("--- game.log (tail)")
            print("".join(f.readlines()[-20:]))
    except OSError:
        pass
    sys.exit(1)


def events():
    try:
        with open(trace_path) as f:
            lines = f.readlines()
    except OSError:
        return []
    result = []
    for line in lines:
        try:
            result.append(json.loads(line))
        except json.JSONDecodeError:
            pass  # the line being written
    return result


def wait_for(what, test, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game_proc.poll() is not None:
            fail(f"the game ended ({game_proc.returncode}) while waiting for {what}")
        found = test(events())
        if found is not None:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {seconds} s")


# A free display: the server writes its number to the pipe once it listens.
read_fd, write_fd = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_fd)
with os.fdopen(read_fd) as pipe:
    number = pipe.readline().strip()
if not number:
    xvfb.kill()
    fail("Xvfb did not start")
env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
if env.get("E2E_SOFTWARE_RENDERER"):
    env.update(SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")

# The first battle's gameplay tutorial pauses the battle until its panels are tapped through; this
# run is about the stick, so it starts with the tutorial seen (as the scripted stage-1 run does).
here = os.path.dirname(os.path.abspath(__file__))
subprocess.run(["/usr/bin/python3", os.path.join(here, "seed_prefs.py"), os.path.join(out, "data"),
                "Tutorial.Done.Gameplay=true"], check=True)
game_proc = subprocess.Popen([game, "--seed", "7", "--assets", assets, "--data-dir", os.path.join(out, "data"),
                              "--trace", trace_path, "--log", log_path, "--fail-on-error", "--seconds", "600"],
                             env=env)
try:
    def xdo(*args):
        return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout

    # A fresh install goes from the loading bar into the first battle.
    wait_for("battle.start", lambda evs: next((e for e in evs if e.get("kind") == "battle.start"), None), 120)

    def hero_y(evs, after_frame=-1):
        ys = [e["y"] for e in evs if e.get("kind") == "hero.position" and e["frame"] > after_frame]
        return ys[-1] if ys else None

    start_y = wait_for("hero.position", hero_y, 30)
    window = xdo("search", "--sync", "--pid", str(game_proc.pid)).split()[-1]
    # The 540 x 960 window shows the 1080 x 1920 screen at half size: press at three quarters down.
    xdo("mousemove", "--window", window, "270", "720")
    press_frame = max((e["frame"] for e in events()), default=0)
    xdo("mousedown", "1")
    for step in range(1, 11):
        xdo("mousemove", "--window", window, "270", str(720 - 10 * step))
        time.sleep(0.03)

    moved = wait_for("hero moving north",
                     lambda evs: (lambda y: y if y is not None and y > start_y + 4 else None)(hero_y(evs, press_frame)), 30)
    wait_for("tree.fall", lambda evs: next((e for e in evs if e.get("kind") == "tree.fall"
                                             and e["frame"] > press_frame), None), 30)
    xdo("mouseup", "1")
    print(f"hero steered from y {start_y:.2f} to {moved:.2f}, a tree cut")

    # Closing the window (SDL turns the terminate signal into the same quit) ends the run cleanly.
    game_proc.send_signal(signal.SIGTERM)
    try:
        rc = game_proc.wait(60)
    except subprocess.TimeoutExpired:
        fail("the game did not quit when asked")
    if rc != 0:
        fail(f"the game ended with {rc}")
    print("ok")
finally:
    if game_proc.poll() is None:
        game_proc.kill()
    xvfb.terminate()
    xvfb.wait()
