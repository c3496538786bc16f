#!/usr/bin/env python3
"""Reads a data folder's saved preferences by the key map and checks them.

usage: check_prefs.py DATA_DIR [CHECK...] [--mapped] [--dump] [--map docs/pref-keys.md]
  KEY=VALUE   the key holds that value, read as its pattern's kind (floats compare as 32-bit floats)
  KEY!        the key is absent
  --mapped    every stored key matches a pattern of the key map
  --dump      print every stored key with its value, one JSON object per line, sorted by key
Exit status 0 when every check holds; each failed one is printed as "FAIL: ...".
"""
import json
import sys

import prefs_map


def main(argv):
    args = list(argv[1:])
    path = prefs_map.take_map_option(args, "check_prefs")
    if path is None:
        return 2
    flags = {a for a in args if a in ("--mapped", "--dump")}
    rest = [a for a in args if a not in flags]
    if not rest:
        print(__doc__, file=sys.stderr)
        return 2
    data_dir, checks = rest[0], rest[1:]
    bad = []
    try:
        keys = prefs_map.KeyMap.load(path)
        with prefs_map.Store(data_dir, keys, create=False) as store:
            if "--dump" in flags:
                for key, value in store.dump().items():
                    print(json.dumps({"key": key, "value": value}))
            for c in checks:
                if c.endswith("!") and "=" not in c:
                    key = c[:-1]
                    if store.raw(key) is not None:
                        bad.append(f"{key} is stored ({store.get(key)!r}), expected absent")
                    continue
                key, text = prefs_map.split_assignment(c, keys)
                want = prefs_map.parse_value(keys.kind(key), text)
                got = store.get(key)
                if got != want:
                    bad.append(f"{key} is {'absent' if got is None else repr(got)}, expected {want!r}")
            if "--mapped" in flags:
                bad += [f"stored key {k!r} matches no pattern of the key map" for k in store.unmapped()]
    except prefs_map.PrefsError as e:
        bad.append(str(e))
    for b in bad:
        print("FAIL:", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
