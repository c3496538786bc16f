"""Checks the scripted buy-stamina and black-market run: its trace."""
import json
import sys

events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
bad = []


def kind(name):
    return [e for e in events if e["kind"] == name]


buys = kind("stamina.buy")
if [(e["offer"], e["value"]) for e in buys] != [("diamond", 45)]:
    bad.append(f"stamina.buy: {buys}")
opens = kind("blackMarket.open")
# The wall clock set at 10:00:00 runs on with the frames: the market opens when it is first shown.
if len(opens) != 1 or not opens[0]["time"].startswith("2026-03-01 10:00:0"):
    bad.append(f"blackMarket.open: {opens}")
refreshes = kind("blackMarket.refresh")
if [e["left"] for e in refreshes] != [2]:
    bad.append(f"blackMarket.refresh: {refreshes}")
market_buys = kind("blackMarket.buy")
if [(e["slot"], e["result"]) for e in market_buys] != [(0, True)]:
    bad.append(f"blackMarket.buy: {market_buys}")
elif market_buys[0]["currency"] not in (1, 2) or market_buys[0]["price"] <= 0:
    bad.append(f"blackMarket.buy price: {market_buys[0]}")
if kind("blackMarket.refresh") and kind("blackMarket.buy") and \
        kind("blackMarket.refresh")[0]["frame"] > kind("blackMarket.buy")[0]["frame"]:
    bad.append("the buy came before the refresh")
for line in bad:
    print("FAIL:", line)
sys.exit(1 if bad else 0)
