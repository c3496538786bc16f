#!/usr/bin/env python3
"""Writes chosen keys into a data folder's saved preferences, before the game starts on it.

usage: seed_prefs.py DATA_DIR [KEY=VALUE...] [--tutorials-done] [--rated] [--map docs/pref-keys.md]
  KEY     a key as the game stores it ("Stage.Reached", "Tutorial.Done.FirstSession",
          "ResourceHelper:BigCoinResource_bn_num"); its kind comes from the pattern of the key map
          it matches, and a key that matches none is refused
  VALUE   Int: a 32-bit integer; Float: a number; Bool: true/false (or 1/0); Text: the text;
          IntArray: comma-separated integers ("" for an empty array)
  --tutorials-done   the page tutorials the lobby queues when it loads (build, relic and hero
                     pages) are marked shown, for runs that are not about them
  --rated            the player has rated the game, so no win asks for a rating

Nothing is written unless every argument is good. The data folder is created when missing. Run it
only while no game has the folder open.
"""
import sys

import prefs_map

# What the options stand for: each is a set of assignments.
OPTIONS = {
    "--tutorials-done": ["Tutorial.Done.PageBuild=true", "Tutorial.Done.PageRelic=true",
                         "Tutorial.Done.PageHero=true"],
    "--rated": ["Rating.Rated=1"],
}


def main(argv):
    args = list(argv[1:])
    path = prefs_map.take_map_option(args, "seed_prefs")
    if path is None:
        return 2
    options = [a for a in args if a in OPTIONS]
    args = [a for a in args if a not in OPTIONS]
    if len(args) < 1 or len(args) + len(options) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    data_dir, assignments = args[0], args[1:]
    for option in options:
        assignments += OPTIONS[option]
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
