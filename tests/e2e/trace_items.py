"""Reads the runs' trace: events by kind, the item lists of reward traces, and the hero cards a
list of items should have left in the saved stores."""
import json


def load(trace_path):
    return [json.loads(line) for line in open(trace_path, encoding="utf-8")]


def of_kind(events, name):
    return [e for e in events if e["kind"] == name]


def parse_items(text):
    """'Type:amount' or 'Type#id:amount', comma-joined -> [(type, id, amount)]."""
    out = []
    for part in filter(None, text.split(",")):
        head, amount = part.rsplit(":", 1)
        rtype, _, rid = head.partition("#")
        out.append((rtype, int(rid or 0), int(amount)))
    return out


def hero_card_faults(store, items):
    """What the store lacks of the items' hero fragments: the first fragment of a hero not owned
    makes it owned and the rest are kept."""
    faults = []
    for t, hero, amount in items:
        if t != "HeroFragment":
            continue
        held = store.get(f"ReservedCard:#{hero}") or 0
        if store.get(f"LevelHelper:HeroHelper#{hero}") is None or held not in (amount, amount - 1):
            faults.append(f"hero {hero}: {held} kept of {amount} granted")
    return faults
