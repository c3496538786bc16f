#!/usr/bin/env python3
"""Checks the game loop's two launches: the trace story in order and the saved data by the key map.

usage: loop_check.py FIRST_TRACE SECOND_TRACE DATA_DIR
"""
import json
import sys

import prefs_map


def events(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def story(trace, steps):
    """Each (description, predicate) found in order; the faults and the matched events."""
    bad, found, at = [], [], 0
    for what, pred in steps:
        i = next((k for k in range(at, len(trace)) if pred(trace[k])), None)
        if i is None:
            bad.append(f"missing after event {at}: {what}")
            continue
        found.append(trace[i])
        at = i + 1
    return bad, found


def kind(k, **fields):
    return lambda e: e["kind"] == k and all(e.get(f) == v for f, v in fields.items())


def main(argv):
    first, second, data = events(argv[1]), events(argv[2]), argv[3]
    bad, found = story(first, [
        ("the loading bar", kind("loading", step="bar")),
        ("the loading route into the battle", kind("loading", step="enter", scene="SceneBattle")),
        ("battle.start 1", kind("battle.start", stageId=1)),
        ("the tutorial's first panel", kind("tutorial.step", index=0, state="shown")),
        ("the tutorial's last panel", kind("tutorial.step", index=4, state="hidden")),
        ("a level-up card picked", kind("levelup.pick")),
        ("battle.end Win", kind("battle.end", result="Win")),
        ("result.open of the win", kind("result.open", win=True, stage=1)),
        ("result.leave", kind("result.leave", how="lobby")),
        ("lobby.start", kind("lobby.start")),
        ("lobby.play index 1", kind("lobby.play", index=1, entered=True)),
        ("battle.start 2", kind("battle.start", stageId=2)),
        ("battle.fall of the hero", kind("battle.fall", who="hero")),
        ("revive.choice give up", kind("revive.choice", who="hero", choice="giveUp")),
        ("battle.end Lose", kind("battle.end", result="Lose")),
        ("result.open of the defeat", kind("result.open", win=False, stage=2)),
        ("result.leave", kind("result.leave", how="lobby")),
        ("lobby.start", kind("lobby.start")),
        # The start-up queue after a lost game: the enhancement guide.
        ("the enhancement guide", kind("popup", state="Open", **{"class": "PopupGuideEnhancement"})),
    ])
    more, _ = story(second, [
        ("the loading bar", kind("loading", step="bar")),
        ("the loading route into the lobby", kind("loading", step="enter", scene="Lobby")),
        ("lobby.start", kind("lobby.start")),
        # The second session's start-up queue: the day's login reward.
        ("the daily reward", kind("popup", state="Open", **{"class": "PopupDailyReward"})),
    ])
    bad += ["second launch: " + b for b in more]
    if any(e["kind"] == "battle.start" for e in second):
        bad.append("second launch: a battle started")
    # Rounds each battle started, from the trace: round.spawn lines between its start and its end.
    rounds, stage = {}, None
    for e in first:
        if e["kind"] == "battle.start":
            stage = e["stageId"]
            rounds[stage] = 0
        elif e["kind"] == "round.spawn" and stage is not None:
            rounds[stage] += 1
        elif e["kind"] == "battle.end":
            stage = None
    paid = sum(float(e["gold"]) for e in first if e["kind"] == "result.leave")
    with prefs_map.Store(data, create=False) as store:
        want = {"Stage.Reached": 1, "Tutorial.Done.FirstSession": True, "Tutorial.Done.Gameplay": True,
                "Settings.SessionCount": 2}
        want.update({f"Stage.BestWave.{s}": n for s, n in rounds.items()})
        for key, value in want.items():
            if store.get(key) != value:
                bad.append(f"saved {key} is {store.get(key)!r}, expected {value!r}")
        num = store.get("ResourceHelper:BigCoinResource_bn_num") or 0.0
        unit = store.get("ResourceHelper:BigCoinResource_bn_unit") or 0
        gold = num * 1000 ** unit
        # A fresh install holds no gold; the leave lines give the paid gold to one decimal.
        if abs(gold - paid) > 0.05 + 1e-3 * paid:
            bad.append(f"saved gold is {gold}, expected the {paid} both results paid")
        bad += [f"stored key {k!r} matches no pattern of the key map" for k in store.unmapped()]
    if sorted(rounds) != [1, 2]:
        bad.append(f"battles of stages {sorted(rounds)}, expected 1 and 2")
    for b in bad:
        print("FAIL:", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
