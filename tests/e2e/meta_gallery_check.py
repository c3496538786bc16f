"""Checks the meta gallery's scripted reward list with a chest: its trace and the saved stores."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefs_map  # noqa: E402
from trace_items import hero_card_faults, load, of_kind, parse_items  # noqa: E402

trace_path, data_dir = sys.argv[1], sys.argv[2]
events = load(trace_path)
bad = []


def kind(name):
    return of_kind(events, name)


opened = kind("gallery.open")
if [e["name"] for e in opened] != ["RewardListChest"]:
    bad.append(f"gallery buttons: {[e['name'] for e in opened]}")
lists = kind("rewardList.open")
if len(lists) != 2:
    bad.append(f"reward lists opened: {len(lists)}")
else:
    outer, inner = lists
    if outer["items"] != "NormalChest:1,Diamond:50" or outer["grant"] is not True:
        bad.append(f"the outer list: {outer}")
    if inner["grant"] is not False:
        bad.append(f"the chest's list grants: {inner}")
chest_open = kind("chest.open")
contents = kind("chest.contents")
if [(e["type"], e["count"]) for e in chest_open] != [("NormalChest", 1)]:
    bad.append(f"chest openings: {chest_open}")
if len(contents) != 1:
    bad.append(f"chest contents: {contents}")
else:
    items = parse_items(contents[0]["items"])
    draws = sum(a for t, _, a in items if t == "HeroFragment")
    if not 5 <= draws <= 15:
        bad.append(f"hero fragments of five draws: {draws}")
    if len(lists) == 2 and lists[1]["items"] != contents[0]["items"]:
        bad.append("the chest's list shows other items than it granted")
    # Granted when the opening starts, shown 2.2 s later.
    if len(lists) == 2 and lists[1]["frame"] - contents[0]["frame"] < 100:
        bad.append("the contents were not granted at the start of the opening")
rows = kind("rewardList.row")
outer = [r for r in rows if (r["type"], r["amount"]) == ("Diamond", 50)]
chest_closed = [e["frame"] for e in events if e["kind"] == "popup" and e.get("class") == "PopupOpenChest"
                and e.get("state") == "Closed"]
if len(outer) != 1 or len(chest_closed) != 1 or outer[0]["frame"] <= chest_closed[0]:
    bad.append(f"the diamond row once, after the chest popup closed: {outer}, chest closed {chest_closed}")
if [r for r in rows if r["type"] == "NormalChest"]:
    bad.append("a row for the chest")
closes = [e for e in events if e["kind"] == "popup" and e.get("class") == "PopupListPackageReward"
          and e.get("state") == "Closed"]
if len(closes) != 1:
    bad.append(f"the list closed {len(closes)} times")
elif closes[0]["frame"] < 420:
    bad.append(f"the list closed at frame {closes[0]['frame']}, before the chest was done")

# The saved stores (seeded with 500 gold): the chest's gold and fragments, once.
store = prefs_map.Store(data_dir, create=False)
if len(contents) == 1:
    items = parse_items(contents[0]["items"])
    gold = sum(a for t, _, a in items if t == "Gold")
    num = store.get("ResourceHelper:BigCoinResource_bn_num") or 0
    unit = store.get("ResourceHelper:BigCoinResource_bn_unit") or 0
    if abs(num * 1000 ** unit - (500 + gold)) > 0.5:
        bad.append(f"gold saved: {num}@{unit}, 500 seeded and {gold} granted")
    bad += hero_card_faults(store, items)
store.close()
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
