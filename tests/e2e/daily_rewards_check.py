#!/usr/bin/env python3
"""Checks the trace of the daily rewards run: every gallery opening, and each claim once with its
fields, in the order the script claims them.

usage: daily_rewards_check.py TRACE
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
    want_opened = ["DailyLogin", "OnlineReward", "OfflineReward", "DailyHammer", "RewardPack"]
    if opened != want_opened:
        failures.append(f"gallery openings {opened}, expected {want_opened}")
    claims = [e for e in events if e.get("kind", "").endswith(".claim")]
    got = [(e["kind"], {k: v for k, v in e.items() if k not in ("kind", "frame", "time", "unscaledTime", "timeScale")})
           for e in claims]
    want = [
        ("daily.claim", {"day": 1, "factor": 2}),
        ("online.claim", {"rows": 2}),
        ("offline.claim", {"steps": 4}),
        ("hammer.claim", {"left": 1}),
        ("hammer.claim", {"left": 0}),
        ("pack.claim", {}),
    ]
    if got != want:
        failures.append(f"claims {got}, expected {want}")
    ads = [e.get("outcome") for e in events if e.get("kind") == "ad" and e.get("format") == "rewarded"]
    if ads.count("rewarded") != 3:
        failures.append(f"rewarded ad outcomes {ads}, expected three rewarded")
    for line in failures:
        print("FAIL: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
