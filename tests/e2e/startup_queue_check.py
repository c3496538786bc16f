#!/usr/bin/env python3
"""Checks the lobby's start-up queue run (startup_queue.script) and the tutorial gallery run
(tutorial_gallery.script).

usage: startup_queue_check.py LOBBY_TRACE LOBBY_TREE GALLERY_TRACE

Lobby: the daily reward popup opens 0.5 s after the lobby starts (the tree dump taken while it is
open shows it and no tutorial); the mediator queues the relic then the hero tutorial, and each shows
only once the screen before it has gone (the daily reward closed, the relic tutorial ended).
Gallery: every tutorial with a director is shown from its button, each step by its trace, and each
ends once by its skip button. Prints one FAIL line per broken expectation; exit 0 when all hold.
"""
import json
import sys

FPS = 60
GALLERY_TUTORIALS = ["Gameplay", "PageBuild", "PageRelic", "PageHero", "CraftBuilding", "ApplyCrafting"]


def load(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def first(events, kind, **fields):
    return next((e for e in events if e["kind"] == kind and all(e.get(k) == v for k, v in fields.items())), None)


def check_lobby(events, tree, fail):
    loaded = first(events, "scene.loaded", scene="Lobby")
    opened = first(events, "popup", **{"class": "PopupDailyReward", "state": "Open"})
    closed = first(events, "popup", **{"class": "PopupDailyReward", "state": "Closed"})
    if not (loaded and opened and closed):
        fail(f"the lobby loaded {loaded}, daily reward opened {opened}, closed {closed}")
        return
    # The lobby's components start in the frame after its load; the queuer waits 0.5 s from there,
    # the mediator 1 s.
    start = loaded["frame"] + 1
    waited = (opened["frame"] - start) / FPS
    if abs(waited - 0.5) > 1.5 / FPS:
        fail(f"the daily reward opened {waited:.3f} s after the lobby started, expected 0.5 s")
    queued = first(events, "startup.queue")
    if not queued or queued.get("steps") != "TutorialPageRelic,TutorialPageHero":
        fail(f"the mediator queued {queued}, expected the relic then the hero tutorial")
    elif abs((queued["frame"] - start) / FPS - 1) > 1.5 / FPS:
        fail(f"the mediator queued at {(queued['frame'] - start) / FPS:.3f} s, expected 1 s")
    shows = [e for e in events if e["kind"] == "tutorial.show"]
    if [e["step"] for e in shows] != ["PageRelic", "PageHero"]:
        fail(f"tutorials shown: {[e['step'] for e in shows]}, expected PageRelic then PageHero")
        return
    ends = [e for e in events if e["kind"] == "tutorial.end"]
    if [(e["step"], e["skipped"]) for e in ends] != [("PageRelic", True), ("PageHero", True)]:
        fail(f"tutorial ends: {ends}")
        return
    if shows[0]["frame"] < closed["frame"]:
        fail("the relic tutorial showed while the daily reward was still open")
    if shows[1]["frame"] < ends[0]["frame"]:
        fail("the hero tutorial showed before the relic tutorial ended")
    if "PopupDailyReward {" not in tree:
        fail("the tree dump taken while the daily reward is open does not show it")
    for director in ("TutorialPageRelic", "TutorialPageHero"):
        if "{" + director + "}" in tree:
            fail(f"the tree dump shows {director} beside the daily reward")


def check_gallery(events, fail):
    opened = [e["name"] for e in events if e["kind"] == "gallery.open"]
    expected = ["Tutorial" + t for t in GALLERY_TUTORIALS]
    if opened != expected:
        fail(f"gallery buttons: {opened}, expected {expected}")
    shows = [e["step"] for e in events if e["kind"] == "tutorial.show"]
    if shows != GALLERY_TUTORIALS:
        fail(f"tutorials shown: {shows}, expected {GALLERY_TUTORIALS}")
    ends = [(e["step"], e["skipped"]) for e in events if e["kind"] == "tutorial.end"]
    if ends != [(t, True) for t in GALLERY_TUTORIALS]:
        fail(f"tutorial ends: {ends}, expected each once by its skip button")
    # Each tutorial's first step came on screen between its show and its end.
    for show, end in zip([e for e in events if e["kind"] == "tutorial.show"],
                         [e for e in events if e["kind"] == "tutorial.end"]):
        steps = [e for e in events if e["kind"] == "tutorial.step" and e["index"] == 0 and e["state"] == "shown"
                 and show["frame"] <= e["frame"] <= end["frame"]]
        if len(steps) != 1:
            fail(f"{show['step']}: its first step shown {len(steps)} times")


def main(argv):
    failures = []
    with open(argv[2], encoding="utf-8") as f:
        tree = f.read()
    check_lobby(load(argv[1]), tree, lambda m: failures.append("FAIL: lobby: " + m))
    check_gallery(load(argv[3]), lambda m: failures.append("FAIL: gallery: " + m))
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
