#!/usr/bin/env python3
"""Reads a stage-1 battle trace (JSON lines) and checks its story in order.

usage: battle_trace.py TRACE [--until-cut]
  TRACE        the --trace file of one run
  --until-cut  only the opening: the battle starts on stage 1 and a tree falls (the real-input test)
"""
import json
import sys


def events(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def check_full(trace, rounds):
    """The won stage in order; returns the faults found."""
    bad = []
    kinds = [e["kind"] for e in trace]

    def first(pred, after=0, what=""):
        for i in range(after, len(trace)):
            if pred(trace[i]):
                return i
        bad.append(f"missing after event {after}: {what}")
        return len(trace)

    start = first(lambda e: e["kind"] == "battle.start" and e.get("stageId") == 1, 0, "battle.start of stage 1")
    falls = [i for i, e in enumerate(trace) if e["kind"] == "tree.fall" and i > start]
    if len(falls) < 3:
        bad.append(f"only {len(falls)} trees fell")
    first(lambda e: e["kind"] == "slot.state" and e.get("type") == "Fort" and e.get("state") == "Built", start,
          "slot.state Built of a fort")
    first(lambda e: e["kind"] == "wall.ring" and e.get("segments") == 25, start, "wall.ring of 25 segments")
    at = start
    for wave in range(rounds):
        at = first(lambda e, w=wave: e["kind"] == "round.spawn" and e.get("wave") == w, at, f"round.spawn {wave}")
    boss = first(lambda e: e["kind"] == "enemy.die" and e.get("boss") is True, at, "enemy.die of the boss")
    slow = first(lambda e: e["kind"] == "battle.slowmotion", boss, "battle.slowmotion")
    end = first(lambda e: e["kind"] == "battle.end" and e.get("result") == "Win", slow, "battle.end Win")
    result = first(lambda e: e["kind"] == "battle.result" and e.get("result") == "Win", end, "battle.result Win")
    shown = first(lambda e: e["kind"] == "result.open" and e.get("win") is True, result, "result.open of a win")
    first(lambda e: e["kind"] == "result.leave" and e.get("how") == "lobby", shown, "result.leave to the lobby")
    # A pooled enemy dies once per life: never twice in one frame. (Two enemies of one ring point,
    # the boss round's two equal groups, do die at one place in one frame.)
    deaths = [(e["frame"], e.get("unit")) for e in trace if e["kind"] == "enemy.die"]
    if len(deaths) != len(set(deaths)):
        bad.append("an enemy died twice in one frame")
    if kinds.count("battle.result") != 1:
        bad.append(f"{kinds.count('battle.result')} battle.result lines, expected one")
    return bad


def check_opening(trace):
    """The hero steered by real input: it moved and a tree fell."""
    bad = []
    if not any(e["kind"] == "battle.start" and e.get("stageId") == 1 for e in trace):
        bad.append("no battle.start of stage 1")
    moves = [e for e in trace if e["kind"] == "hero.position"]
    walked = next((i for i, e in enumerate(trace) if e["kind"] == "hero.position" and e["y"] > moves[0]["y"] + 1), None) \
        if moves else None
    if walked is None:
        bad.append("the hero did not walk north from the bonfire")
    elif not any(e["kind"] == "tree.fall" for e in trace[walked:]):
        bad.append("no tree fell once the hero walked")
    return bad


def main(argv):
    trace = events(argv[1])
    bad = check_opening(trace) if "--until-cut" in argv else check_full(trace, rounds=3)
    for b in bad:
        print("FAIL:", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
