#!/usr/bin/env python3
"""The saved preferences of a data folder, read and written by the key map in docs/pref-keys.md.

Used by seed_prefs.py and check_prefs.py, and importable by other e2e checks:

    import prefs_map
    keys = prefs_map.KeyMap.load()             # docs/pref-keys.md of this checkout
    store = prefs_map.Store(data_dir, keys)
    store.get("Stage.Reached")                 # 1, or None when absent
    store.set("ResourceHelper:DiamondResource", 250)
    store.close()

A key is named as the game stores it ("Stage.BestWave.1"). Its kind (Int, Float, Text, Bool,
IntArray) comes from the most specific pattern of the map that it matches ("Stage.BestWave.{id}");
a key that matches no pattern is refused. The store is the game's own file, <data_dir>/prefs.sqlite:
a table prefs(key, kind, value) where kind 1 holds an int, 2 a float's 32-bit pattern and 3 a text.
Bool is an int 0/1; IntArray is the Base64 text of a block [type code 1][int32 little-endian ...].
"""
import base64
import os
import re
import sqlite3
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_MAP = os.path.normpath(os.path.join(HERE, "..", "..", "docs", "pref-keys.md"))
STORE_FILE = "prefs.sqlite"

KIND_INT, KIND_FLOAT, KIND_TEXT = 1, 2, 3
INT_ARRAY_CODE = 1

# What each placeholder of a pattern stands for.
PLACEHOLDERS = {
    "{id}": r"-?[0-9]+",
    "{member}": r"[A-Za-z_][A-Za-z0-9_]*",
    "{text}": r".+",
}


class PrefsError(Exception):
    """A key, value or store the tools refuse; the message says which and why."""


class Pattern:
    def __init__(self, text, kind, default, owner):
        self.text, self.kind, self.default, self.owner = text, kind, default, owner
        parts = re.split(r"(\{id\}|\{member\}|\{text\})", text)
        self.literal = sum(len(p) for p in parts if p not in PLACEHOLDERS)
        self.regex = re.compile("".join(PLACEHOLDERS.get(p, re.escape(p)) for p in parts), re.DOTALL)

    def matches(self, key):
        return self.regex.fullmatch(key) is not None


class KeyMap:
    """The patterns of docs/pref-keys.md, in the order the file lists them."""

    ROW = re.compile(r"^\|\s*`([^`]+)`\s*\|\s*(\w+)\s*\|\s*(.*?)\s*\|\s*(.*?)\s*\|\s*$")
    KINDS = ("Int", "Float", "Text", "Bool", "IntArray")

    def __init__(self, patterns):
        self.patterns = patterns

    @classmethod
    def load(cls, path=DEFAULT_MAP):
        patterns = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = cls.ROW.match(line)
                if not m or m.group(2) not in cls.KINDS:
                    continue
                patterns.append(Pattern(m.group(1), m.group(2), m.group(3), m.group(4)))
        if not patterns:
            raise PrefsError(f"{path}: no key patterns found")
        return cls(patterns)

    def find(self, key):
        """The most specific pattern the key matches (most literal characters), or None."""
        hits = [p for p in self.patterns if p.matches(key)]
        if not hits:
            return None
        best = max(p.literal for p in hits)
        top = [p for p in hits if p.literal == best]
        if len({p.kind for p in top}) > 1:
            raise PrefsError(f"key {key!r} matches patterns of different kinds: "
                             + ", ".join(f"{p.text} ({p.kind})" for p in top))
        return top[0]

    def kind(self, key):
        p = self.find(key)
        if p is None:
            raise PrefsError(f"key {key!r} matches no pattern of the key map")
        return p.kind


def parse_value(kind, text):
    """A value given on a command line, as the kind's Python value."""
    try:
        if kind == "Int":
            v = int(text, 10)
            if not -2**31 <= v < 2**31:
                raise ValueError("outside 32 bits")
            return v
        if kind == "Float":
            return struct.unpack("<f", struct.pack("<f", float(text)))[0]
        if kind == "Bool":
            if text.lower() in ("true", "1"):
                return True
            if text.lower() in ("false", "0"):
                return False
            raise ValueError("not true/false")
        if kind == "IntArray":
            return [parse_value("Int", t.strip()) for t in text.split(",") if t.strip()]
        return text
    except (ValueError, OverflowError) as e:
        raise PrefsError(f"{text!r} is not a {kind} value ({e})") from None


def encode(kind, value):
    """(store kind, stored value) of a Python value."""
    if kind == "Int":
        return KIND_INT, int(value)
    if kind == "Bool":
        return KIND_INT, 1 if value else 0
    if kind == "Float":
        return KIND_FLOAT, struct.unpack("<I", struct.pack("<f", float(value)))[0]
    if kind == "IntArray":
        block = bytes([INT_ARRAY_CODE]) + b"".join(struct.pack("<i", int(v)) for v in value)
        return KIND_TEXT, base64.b64encode(block).decode("ascii")
    return KIND_TEXT, str(value)


def decode(kind, store_kind, stored):
    """The Python value of a stored entry read as the map's kind; PrefsError when it cannot be."""
    if kind in ("Int", "Bool"):
        if store_kind != KIND_INT:
            raise PrefsError(f"holds store kind {store_kind}, not an int")
        return stored == 1 if kind == "Bool" else int(stored)
    if kind == "Float":
        if store_kind != KIND_FLOAT:
            raise PrefsError(f"holds store kind {store_kind}, not a float")
        return struct.unpack("<f", struct.pack("<I", int(stored)))[0]
    if store_kind != KIND_TEXT:
        raise PrefsError(f"holds store kind {store_kind}, not a text")
    if kind == "IntArray":
        try:
            block = base64.b64decode(stored, validate=True)
        except ValueError:
            raise PrefsError("holds a text that is not Base64") from None
        if not block or block[0] != INT_ARRAY_CODE or (len(block) - 1) % 4:
            raise PrefsError("holds a block that is not an int array")
        return list(struct.unpack(f"<{(len(block) - 1) // 4}i", block[1:]))
    return stored


class Store:
    """The prefs file of one data folder (created, with the game's table, when missing)."""

    def __init__(self, data_dir, keys=None, create=True):
        self.keys = keys or KeyMap.load()
        path = os.path.join(data_dir, STORE_FILE)
        if not create and not os.path.exists(path):
            raise PrefsError(f"{path}: no saved preferences")
        os.makedirs(data_dir, exist_ok=True)
        self.db = sqlite3.connect(path, isolation_level=None)
        # As the game opens it: exclusive, so no shared-memory file is made beside it.
        self.db.execute("PRAGMA locking_mode = EXCLUSIVE")
        self.db.execute("PRAGMA journal_mode = WAL")
        self.db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")

    def close(self):
        self.db.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def keys_stored(self):
        return [k for (k,) in self.db.execute("SELECT key FROM prefs ORDER BY key")]

    def raw(self, key):
        row = self.db.execute("SELECT kind, value FROM prefs WHERE key = ?", (key,)).fetchone()
        return row

    def get(self, key):
        """The value under key read by its pattern's kind, or None when the key is absent."""
        kind = self.keys.kind(key)
        row = self.raw(key)
        if row is None:
            return None
        try:
            return decode(kind, *row)
        except PrefsError as e:
            raise PrefsError(f"key {key!r} ({kind}) {e}") from None

    def set(self, key, value):
        store_kind, stored = encode(self.keys.kind(key), value)
        self.db.execute("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?)"
                        " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                        (key, store_kind, stored))

    def unmapped(self):
        """Stored keys that match no pattern of the map."""
        return [k for k in self.keys_stored() if self.keys.find(k) is None]

    def dump(self):
        """Every stored key with its value as the map reads it (the stored text when it cannot)."""
        out = {}
        for key in self.keys_stored():
            try:
                out[key] = self.get(key)
            except PrefsError:
                out[key] = self.raw(key)[1]
        return out


def split_assignment(arg, keys):
    """KEY=VALUE into (KEY, VALUE). Keys may hold '=' themselves, and so may texts: the split is at
    the first '=' whose left side is a key of the map."""
    at = arg.find("=")
    while at > 0:
        if keys.find(arg[:at]) is not None:
            return arg[:at], arg[at + 1:]
        at = arg.find("=", at + 1)
    raise PrefsError(f"{arg!r} is not KEY=VALUE with a key of the key map")


def take_map_option(args, tool):
    """Removes "--map FILE" from args; the key map's path (docs/pref-keys.md by default), or None
    (printed) when --map names no file."""
    if "--map" not in args:
        return DEFAULT_MAP
    i = args.index("--map")
    if i + 1 >= len(args):
        print(f"{tool}: --map needs a file", file=sys.stderr)
        return None
    path = args[i + 1]
    del args[i:i + 2]
    return path
