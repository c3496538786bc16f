#!/usr/bin/env python3
"""The lobby and a battle played with a real mouse: the game runs in a real window on a virtual X
server and xdotool, an ordinary X client, clicks the HEROES tab, the WORLD tab and PLAY, then presses
in the lower part of the window and drags upwards. The stick steers the hero from the bonfire north
into the trees and the blades cut one. The data folder is seeded as an install past its first
session (so the start goes to the lobby) that has seen the battle tutorial and cleared stage 1
(the hero page unlocks then, and PLAY enters stage 2), with the lobby's page tutorials seen so
none opens over the lobby. Nothing in the game is
driven directly: the checks read only the trace the game writes. Where the tabs and PLAY sit is
read from a headless run's tree dump of the same lobby, so the test follows the layout.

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

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(out, "data")


def seed(folder):
    subprocess.run(["/usr/bin/python3", os.path.join(here, "seed_prefs.py"), folder,
                    "Tutorial.Done.FirstSession=true", "Tutorial.Done.Gameplay=true", "Stage.Reached=1",
                    "--tutorials-done"], check=True)


# The lobby's layout, from a headless run on a folder seeded the same way (1080 x 1920 pixels).
layout_dir, tree_path = os.path.join(out, "layout"), os.path.join(out, "lobby.tree")
seed(layout_dir)
with open(os.path.join(out, "layout.script"), "w") as f:
    f.write(f"at 8 dump-tree {tree_path}\nat 8.1 quit\n")
subprocess.run([game, "--headless", "--seed", "7", "--dt", "0.0166667", "--assets", assets, "--data-dir", layout_dir,
                "--input-script", os.path.join(out, "layout.script"), "--log", os.path.join(out, "layout.log")],
               check=True)


def centre(name):
    """The centre of the first object of that name in the dump, at the window's half scale."""
    with open(tree_path) as f:
        for line in f:
            words = line.split()
            if words and words[0] == name and "@" in line:
                at, size = line.split("@", 1)[1].split()[:2]
                x, y = (float(v) for v in at.split(","))
                w, h = (float(v) for v in size.split("x"))
                return str(int((x + w / 2) / 2)), str(int((y + h / 2) / 2))
    fail(f"no {name} in the lobby's tree dump")


spots = {name: centre(name) for name in ("TabHeroes", "TabWorld", "ButtonPlay")}
seed(data)
game_proc = subprocess.Popen([game, "--seed", "7", "--assets", assets, "--data-dir", data,
                              "--trace", trace_path, "--log", log_path, "--fail-on-error", "--seconds", "600"],
                             env=env)
try:
    def xdo(*args):
        return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout

    def first(kind, **fields):
        return lambda evs: next((e for e in evs if e.get("kind") == kind
                                 and all(e.get(k) == v for k, v in fields.items())), None)

    # A later session goes from the loading bar to the lobby's world page.
    wait_for("lobby.start", first("lobby.start"), 120)
    window = xdo("search", "--sync", "--pid", str(game_proc.pid)).split()[-1]

    def click(name):
        # Held a little so that press and release fall in different frames.
        xdo("mousemove", "--window", window, *spots[name])
        xdo("mousedown", "1")
        time.sleep(0.15)
        xdo("mouseup", "1")

    # The scene change's fade covers the lobby for its first moments; the tab is clicked until it
    # answers.
    deadline = time.monotonic() + 30
    while not first("lobby.page", to=1, accepted=True)(events()):
        if time.monotonic() > deadline:
            fail("the HEROES tab did not open the hero page")
        click("TabHeroes")
        time.sleep(0.5)
    click("TabWorld")
    wait_for("lobby.page back to the world", first("lobby.page", **{"from": 1, "to": 2, "accepted": True}), 30)
    # The pager slides the world page back in; PLAY is clicked until it answers.
    deadline = time.monotonic() + 30
    while not first("lobby.play", index=1, entered=True)(events()):
        if time.monotonic() > deadline:
            fail("PLAY did not enter stage 2")
        time.sleep(0.5)
        click("ButtonPlay")
    start = wait_for("battle.start", first("battle.start", stageId=2), 60)
    # The scene change's cover lies over the battle until its fade ends.
    wait_for("the end of the fade into the battle",
             lambda evs: next((e for e in evs if e.get("kind") == "sceneTransition" and e.get("step") == "end"
                               and e["frame"] > start["frame"]), None), 30)
    print("lobby: HEROES, WORLD and PLAY clicked; the battle of stage 2 started")

    def hero_y(evs, after_frame=-1):
        ys = [e["y"] for e in evs if e.get("kind") == "hero.position" and e["frame"] > after_frame]
        return ys[-1] if ys else None

    start_y = wait_for("hero.position", hero_y, 30)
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
