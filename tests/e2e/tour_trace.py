#!/usr/bin/env python3
"""Checks the trace of the lobby tour (tour.script).

usage: tour_trace.py TRACE.jsonl [POPUP_CLASS ...]

Every popup class named (the tour's list when none is given) opens and then closes again; the
pager reaches each open page (heroes, world, build, relics) and refuses the locked shop with its
toast; the battle starts, its speed button doubles the speed, its settings popup quits it and the
lobby starts again. Prints one FAIL line per broken expectation; exit 0 when all hold.
"""
import json
import sys

TOUR_POPUPS = [
    "PopupNickName", "PopupTravel", "PopupSelectPlayMode", "PopupHeroInfo", "PopupShowListBuilding",
    "PopupExchangeListBuilding", "PopupExchangeBuilding", "PopupInforBuilding", "PopupDropRateBuilding",
    "PopupCraftRelicReward", "PopupInfoRelic", "PopupSettingInGame", "Dialog",
]
OPEN_PAGES = [1, 2, 3, 4]  # heroes, world, build, relics; the shop stays locked


def load(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def check(events, popups):
    failures = []
    for cls in popups:
        states = [e["state"] for e in events if e["kind"] == "popup" and e["class"] == cls]
        if "Opened" not in states:
            failures.append(f"popup {cls} never Opened")
        elif "Closed" not in states[states.index("Opened"):]:
            failures.append(f"popup {cls} Opened but never Closed")
    pages = {e["to"] for e in events if e["kind"] == "lobby.page" and e.get("accepted")}
    for page in OPEN_PAGES:
        if page not in pages:
            failures.append(f"lobby.page never reached page {page}")
    if 0 in pages:
        failures.append("the locked shop page was entered")
    if not any(e["kind"] == "toast" and "shop" in e.get("text", "").lower() for e in events):
        failures.append("no toast for the locked shop")
    kinds = [e["kind"] for e in events]
    if "battle.start" not in kinds:
        failures.append("no battle.start")
    else:
        after = events[kinds.index("battle.start"):]
        if not any(e["kind"] == "battle.speed" and e.get("factor") == 2 for e in after):
            failures.append("the speed button did not double the battle speed")
        if not any(e["kind"] == "settings.quit" for e in after):
            failures.append("no settings.quit")
        elif "lobby.start" not in [e["kind"] for e in after[[e["kind"] for e in after].index("settings.quit"):]]:
            failures.append("no lobby.start after the quit")
    return failures


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        events = load(argv[1])
    except (OSError, ValueError) as e:
        print(f"FAIL: cannot read the trace: {e}")
        return 1
    failures = check(events, argv[2:] or TOUR_POPUPS)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
