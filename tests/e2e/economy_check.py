#!/usr/bin/env python3
"""Checks the trace of the economy run: the gallery openings in order, one gold raid of three
tickets, the free diamonds once, and the story's first page.

usage: economy_check.py TRACE
"""
import json
import sys


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    failures = []
    opened = [e.get("name") for e in events if e.get("kind") == "gallery.open"]
    want_opened = ["RaidGold", "FreeDiamond", "RaidSoul", "RaidTime", "GetDiamond", "GuideGold", "PurchaseGold",
                   "ReplacingFormationHero", "Rhythm", "Story"]
    if opened != want_opened:
        failures.append(f"gallery openings {opened}, expected {want_opened}")
    raids = [e for e in events if e.get("kind") == "raid"]
    if len(raids) != 1 or raids[0].get("dungeon") != "Gold" or raids[0].get("tickets") != 3:
        failures.append(f"raids {raids}, expected one gold raid of 3 tickets")
    diamonds = [e for e in events if e.get("kind") == "freeDiamondPopup.claim"]
    if len(diamonds) != 1 or diamonds[0].get("amount") != 50:
        failures.append(f"free diamond claims {diamonds}, expected one of 50")
    pages = [e.get("index") for e in events if e.get("kind") == "story.page"]
    if pages != [0]:
        failures.append(f"story pages {pages}, expected [0]")
    for line in failures:
        print("FAIL: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
