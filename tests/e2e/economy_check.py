#!/usr/bin/env python3
"""Checks the trace of the economy runs: the gallery openings in order, each opening its popup, one
gold raid of three tickets, the free diamonds once, one claim of the sample pass's first day, and
the story and game-over popups still open after the back key.

usage: economy_check.py TRACE GAME_OVER_TRACE
"""
import json
import sys

# Each gallery screen and the popup class (with its template id, if any) it opens.
OPENINGS = [
    ("RaidGold", "PopupRaidDungeon", ""),
    ("FreeDiamond", "PopupFreeDiamond", ""),
    ("RaidSoul", "PopupRaidDungeon", ""),
    ("RaidTime", "PopupRaidDungeon", ""),
    ("GetDiamond", "PopupGetDiamond", ""),
    ("GuideGold", "PopupGuideGold", None),
    ("PurchaseGold", "PopupPurchaseItem", ""),
    ("ReplacingFormationHero", "PopupReplacingFormationHero", ""),
    ("Rhythm", "PopupRhythm", ""),
    ("PurchaseAd", "PopupPurchaseItem", ""),
    ("NewCard", "PopupNewCard", ""),
    ("PassRow", "PopupGallerySample", "GalleryPassRow"),
    ("Prison", "PopupPrison", ""),
    ("ResultPlayerDeck", "PopupGallerySample", "GalleryResultDeck"),
    ("FreeAdTicket", "PopupGallerySample", "GalleryFreeAdTicket"),
    ("SelectPlayMode", "PopupSelectPlayMode", ""),
    ("Story", "PopupStory", ""),
]


def read(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def check_openings(events, want, failures):
    """Every gallery opening in order, each followed by the Open of its popup before the next."""
    opened = [e.get("name") for e in events if e.get("kind") == "gallery.open"]
    names = [w[0] for w in want]
    if opened != names:
        failures.append(f"gallery openings {opened}, expected {names}")
        return
    current = None
    seen = {}
    for e in events:
        if e.get("kind") == "gallery.open":
            current = e.get("name")
            seen[current] = []
        elif e.get("kind") == "popup" and e.get("state") == "Open" and current:
            seen[current].append((e.get("class"), e.get("id")))
    for name, cls, popup_id in want:
        if not any(c == cls and (popup_id is None or i == popup_id) for c, i in seen.get(name, [])):
            failures.append(f"{name} opened {seen.get(name)}, expected {cls} (id {popup_id!r})")


def check_still_open(events, cls, failures):
    closes = [e for e in events if e.get("kind") == "popup" and e.get("class") == cls and "Close" in str(e.get("state"))]
    if closes:
        failures.append(f"{cls} left its open state after the back key: {closes}")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    events = read(argv[1])
    failures = []
    check_openings(events, OPENINGS, failures)
    raids = [e for e in events if e.get("kind") == "raid"]
    if len(raids) != 1 or raids[0].get("dungeon") != "Gold" or raids[0].get("tickets") != 3:
        failures.append(f"raids {raids}, expected one gold raid of 3 tickets")
    diamonds = [e for e in events if e.get("kind") == "freeDiamondPopup.claim"]
    if len(diamonds) != 1 or diamonds[0].get("amount") != 50:
        failures.append(f"free diamond claims {diamonds}, expected one of 50")
    claims = [(e.get("key"), e.get("day")) for e in events if e.get("kind") == "pass.claim"]
    if claims != [("GallerySamplePass", 1)]:
        failures.append(f"pass claims {claims}, expected day 1 of GallerySamplePass once")
    purchases = [e for e in events if e.get("kind") == "purchase"]
    if purchases:
        failures.append(f"purchases {purchases}, expected none (both purchase popups only closed)")
    pages = [e.get("index") for e in events if e.get("kind") == "story.page"]
    if pages != [0]:
        failures.append(f"story pages {pages}, expected [0]")
    check_still_open(events, "PopupStory", failures)

    over = read(argv[2])
    check_openings(over, [("GameOver", "PopupGameOver", "")], failures)
    check_still_open(over, "PopupGameOver", failures)
    for line in failures:
        print("FAIL: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
