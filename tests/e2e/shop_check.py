"""Checks the scripted shop run: its trace and the saved stores.

usage: shop_check.py TRACE DATA_DIR SEEDED_DIAMONDS SEEDED_GOLD SEEDED_GOLDEN_KEYS
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import prefs_map  # noqa: E402
from trace_items import hero_card_faults, load, of_kind, parse_items  # noqa: E402

trace_path, data_dir = sys.argv[1], sys.argv[2]
seeded_diamonds, seeded_gold, seeded_keys = int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
events = load(trace_path)
bad = []
STONE_SLOT = "EquipmentEnhancementStone20"
LIMIT = 3  # the stone slot's buys a day in the shipped daily shop
PROFESSIONS = ["None", "Vanguard", "Blademaster", "Luminar", "Arcanist", "Striker"]


def kind(name):
    return of_kind(events, name)


if [e["name"] for e in kind("gallery.open")] != ["Shop"]:
    bad.append(f"gallery buttons: {[e['name'] for e in kind('gallery.open')]}")

# The renewal on the page's first start writes all four slots full, then the buy rewrites slot 0.
records = kind("dailyShop.record")
renewal = [(e["slot"], e["value"] % 100) for e in records[:4]]
if renewal != [(0, LIMIT * 10 + 1), (1, LIMIT * 10 + 1), (2, 31), (3, 31)]:
    bad.append(f"the renewal's records: {renewal}")
picks = [e["value"] // 100 for e in records[:4]]
if len(picks) == 4 and (picks[0] == picks[1] or picks[2] == picks[3] or 0 in picks):
    bad.append(f"the renewal's picks: {picks}")
after = records[4:]
if [(e["slot"], e["value"] % 100) for e in after] != [(0, (LIMIT - 1) * 10 + 1)]:
    bad.append(f"the records after the buy: {[(e['slot'], e['value']) for e in after]}")

buys = [(e["packageType"], e["currency"], e["price"], e["result"]) for e in kind("shop.buy")]
if buys != [(STONE_SLOT, "Diamond", 100, "paid"), ("GoldAd", "Ad", 0, "adRequested"), ("GoldAd", "Ad", 0, "adWatched"),
            ("NormalChest", "GoldenKey", 1, "paid")]:
    bad.append(f"the buys: {buys}")
grants = [(e["packageType"], e["copies"]) for e in kind("shop.grant")]
if grants != [(STONE_SLOT, 1), ("GoldAd", 1)]:
    bad.append(f"the grants: {grants}")
stones = [e for e in kind("EquipmentEnhancementStone")]
if len(picks) == 4 and [(e["itemId"], e["amount"]) for e in stones] != [(picks[0], 20)]:
    bad.append(f"the stones granted: {stones}, the slot's pick {picks[:1]}")

# The chest: queued once paid, opened from the queue, its contents drawn and granted once.
queued = kind("chest.queued")
opened = kind("chest.open")
contents = kind("chest.contents")
if [e["packageType"] for e in queued] != ["NormalChest"]:
    bad.append(f"chests queued: {queued}")
if [(e["type"], e["count"]) for e in opened] != [("NormalChest", 1)]:
    bad.append(f"chests opened: {opened}")
elif queued and opened[0]["frame"] < queued[0]["frame"]:
    bad.append("the chest opened before it was queued")
chest_items = parse_items(contents[0]["items"]) if len(contents) == 1 else []
if len(contents) != 1:
    bad.append(f"chest contents: {contents}")
chest_gold = sum(a for t, _, a in chest_items if t == "Gold")

# The saved stores: the price paid, the stones of the pick, the ad's gold and slot 0's record.
store = prefs_map.Store(data_dir, create=False)
if store.get("ResourceHelper:DiamondResource") != seeded_diamonds - 100:
    bad.append(f"diamonds saved: {store.get('ResourceHelper:DiamondResource')}")
num = store.get("ResourceHelper:BigCoinResource_bn_num") or 0
unit = store.get("ResourceHelper:BigCoinResource_bn_unit") or 0
if abs(num * 1000 ** unit - (seeded_gold + 500 + chest_gold)) > 0.5:
    bad.append(f"gold saved: {num}@{unit}, {seeded_gold} seeded, 500 by the ad and {chest_gold} in the chest")
if store.get("ResourceHelper:GoldenKeyResource") != seeded_keys - 1:
    bad.append(f"golden keys saved: {store.get('ResourceHelper:GoldenKeyResource')}")
bad += hero_card_faults(store, chest_items)
if len(picks) == 4 and 0 < picks[0] < len(PROFESSIONS):
    held = store.get(f"Equipment.Stones.{PROFESSIONS[picks[0]]}")
    if held != 20:
        bad.append(f"{PROFESSIONS[picks[0]]} stones saved: {held}")
saved = store.get(f"DailyShop.Slot.0.{STONE_SLOT}")
if not after or saved != after[-1]["value"]:
    bad.append(f"slot 0's record saved: {saved}, traced {after[-1]['value'] if after else None}")
store.close()
for b in bad:
    print("FAIL:", b)
sys.exit(1 if bad else 0)
