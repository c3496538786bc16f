#!/usr/bin/env python3
"""Checks the lobby entrances run (lobby_entrances.script).

usage: lobby_entrances_check.py TRACE.jsonl TREE.txt

Every entrance is in the tree dump with its dot on or off as the seeded progress says; each reports
its state (shown, dot) and opens its popup once by its click; the free diamonds are paid once with
four views left. Prints one FAIL line per broken expectation; exit 0 when all hold.
"""
import json
import sys

ENTRANCES = ["MetaDailyReward", "MetaOnlineReward", "MetaPatrolReward", "MetaQuest", "MetaRewardPack",
             "MetaLuckySpin", "MetaTreasureHammer"]
POPUPS = ["PopupDailyReward", "PopupOnlineReward", "PopupOfflineReward", "PopupQuest", "PopupRewardPack",
          "PopupLuckySpin", "PopupDailyTreasureHammer"]

# The dots the seeded store gives at the dump: today's login, the first online reward (ten minutes
# online), the login quest, the pack (always), the free spin and the free hammer claim wait; the
# patrol has nothing banked, since no time passed offline.
DOTS = {"MetaDailyReward": True, "MetaOnlineReward": True, "MetaPatrolReward": False, "MetaQuest": True,
        "MetaRewardPack": True, "MetaLuckySpin": True, "MetaTreasureHammer": True}


def dots(tree):
    """Name -> whether a "Dot" child is shown, for every object of the dump with a dot child shown
    or an entrance name (the dump lists only objects active in the hierarchy)."""
    lines = [line for line in tree.splitlines() if line.strip() and not line.startswith("[")]
    shown = {}
    for i, line in enumerate(lines):
        depth = len(line) - len(line.lstrip(" "))
        name = line.split()[0]
        has_dot = False
        for child in lines[i + 1:]:
            child_depth = len(child) - len(child.lstrip(" "))
            if child_depth <= depth:
                break
            if child_depth == depth + 2 and child.split()[0] == "Dot":
                has_dot = True
        shown.setdefault(name, has_dot)
    return shown


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    with open(sys.argv[2], encoding="utf-8") as f:
        tree = f.read()
    failures = []
    for name in ENTRANCES + ["GetFreeDiamond", "ButtonTravel"]:
        if name not in tree:
            failures.append(f"FAIL: {name} is not in the tree dump")
    seen = dots(tree)
    for name, dot in DOTS.items():
        if name in seen and seen[name] != dot:
            failures.append(f"FAIL: {name} shows its dot {seen[name]}, expected {dot}")
    states = {e.get("entrance") for e in events if e.get("kind") == "entrance.state"}
    for name in ENTRANCES:
        if name not in states:
            failures.append(f"FAIL: {name} reported no entrance.state")
    opened = [e.get("popup", "") for e in events if e.get("kind") == "entrance.open"]
    for popup in POPUPS:
        hits = [p for p in opened if p.split("::")[-1] == popup]
        if len(hits) != 1:
            failures.append(f"FAIL: {popup} opened {len(hits)} times by its entrance, expected once")
    claims = [e for e in events if e.get("kind") == "freeDiamond.claim"]
    if len(claims) != 1 or claims[0].get("left") != 4:
        failures.append(f"FAIL: free diamonds claimed {claims}, expected once with 4 left")
    for line in failures:
        print(line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
