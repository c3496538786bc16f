#!/usr/bin/env python3
"""Writes chosen keys into a data folder's saved preferences, before the game starts on it.

usage: seed_prefs.py DATA_DIR KEY=VALUE... [--map docs/pref-keys.md]
  KEY     a key as the game stores it ("Stage.Reached", "Tutorial.Done.FirstSession",
          "ResourceHelper:BigCoinResource_bn_num"); its kind comes from the pattern of the key map
          it matches, and a key that matches none is refused
  VALUE   Int: a 32-bit integer; Float: a number; Bool: true/false (or 1/0); Text: the text;
          IntArray: comma-separated integers ("" for an empty array)

Nothing is written unless every argument is good. The data folder is created when missing. Run it
only while no game has the folder open.
"""
import sys

import prefs_map


def main(argv):
    args = list(argv[1:])
    path = prefs_map.take_map_option(args, "seed_prefs")
    if path is None:
        return 2
    if len(args) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    data_dir, assignments = args[0], args[1:]
    try:
        keys = prefs_map.KeyMap.load(path)
        wanted = []
        for a in assignments:
            key, text = prefs_map.split_assignment(a, keys)
            wanted.append((key, prefs_map.parse_value(keys.kind(key), text)))
        with prefs_map.Store(data_dir, keys) as store:
            store.db.execute("BEGIN")
            for key, value in wanted:
                store.set(key, value)
            store.db.execute("COMMIT")
    except prefs_map.PrefsError as e:
        print(f"seed_prefs: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
