#!/usr/bin/env python3
"""Checks pixels of game screenshots (PIL) and writes the smoke test's badge image.

usage: png_check.py badge FILE                       (writes a 64 x 64 four-colour test image)
       png_check.py size FILE W H
       png_check.py pixel FILE X Y R G B [TOLERANCE]   (X, Y from the top-left)
       png_check.py pixels FILE X Y R G B [X Y R G B ...]   (tolerance 8)
       png_check.py differ FILE_A FILE_B X Y
       png_check.py share FILE R G B MIN_PERCENT [TOLERANCE]   (that colour covers at least MIN_PERCENT of the image)
       png_check.py square FILE X Y HALF R G B   (every pixel of the square of half-side HALF around X, Y has the colour)
       png_check.py colours FILE COUNT R G B [R G B ...]   (at least COUNT of the colours cover 0.05 % each)
       png_check.py maxshare FILE MAX_PERCENT   (no single colour covers more than MAX_PERCENT of the image)
"""
import sys

from PIL import Image

QUADRANTS = ((0, 128, 255), (255, 200, 0), (0, 200, 0), (200, 0, 200))  # TL, TR, BL, BR


def write_badge(path, size=64):
    image = Image.new("RGBA", (size, size))
    half = size // 2
    for i, colour in enumerate(QUADRANTS):
        x, y = (i % 2) * half, (i // 2) * half
        image.paste(colour + (255,), (x, y, x + half, y + half))
    image.save(path)


def pixel(image, x, y):
    return image.getpixel((x, y))[:3]


def load(path):
    return Image.open(path).convert("RGB")


def off(got, want, tol):
    return any(abs(g - w) > tol for g, w in zip(got, want))


def share(image, want, tol):
    """The fraction of the image's pixels within tol of want."""
    data = image.getdata()
    hits = sum(1 for p in data if not off(p[:3], want, tol))
    return hits / max(1, len(data))


def main(argv):
    cmd = argv[1]
    if cmd == "maxshare":
        image = load(argv[2])
        counts = image.getcolors(image.size[0] * image.size[1])
        top_count, top = max(counts, key=lambda c: c[0])
        percent = 100.0 * top_count / (image.size[0] * image.size[1])
        if percent > float(argv[3]):
            print(f"{argv[2]}: colour {top[:3]} covers {percent:.1f} %, expected at most {argv[3]} %")
            return 1
        return 0
    if cmd == "badge":
        write_badge(argv[2])
    elif cmd == "size":
        w, h = Image.open(argv[2]).size
        if (w, h) != (int(argv[3]), int(argv[4])):
            print(f"{argv[2]}: size {w}x{h}, expected {argv[3]}x{argv[4]}")
            return 1
    elif cmd == "pixel":
        got = pixel(load(argv[2]), int(argv[3]), int(argv[4]))
        want = tuple(int(v) for v in argv[5:8])
        tol = int(argv[8]) if len(argv) > 8 else 8
        if off(got, want, tol):
            print(f"{argv[2]}: pixel {argv[3]},{argv[4]} is {got}, expected {want} (+-{tol})")
            return 1
    elif cmd == "pixels":
        vals = [int(v) for v in argv[3:]]
        image = load(argv[2])
        bad = 0
        for x, y, *want in (vals[i:i + 5] for i in range(0, len(vals), 5)):
            got = pixel(image, x, y)
            if off(got, want, 8):
                print(f"{argv[2]}: pixel {x},{y} is {got}, expected {tuple(want)}")
                bad += 1
        if bad:
            return 1
    elif cmd == "differ":
        x, y = int(argv[4]), int(argv[5])
        a, b = pixel(load(argv[2]), x, y), pixel(load(argv[3]), x, y)
        if a == b:
            print(f"pixel {x},{y} is {a} in both {argv[2]} and {argv[3]}")
            return 1
    elif cmd == "share":
        want = tuple(int(v) for v in argv[3:6])
        tol = int(argv[7]) if len(argv) > 7 else 8
        got = share(load(argv[2]), want, tol) * 100
        if got < float(argv[6]):
            print(f"{argv[2]}: colour {want} covers {got:.3f} %, expected at least {argv[6]} %")
            return 1
    elif cmd == "square":
        x, y, half = int(argv[3]), int(argv[4]), int(argv[5])
        want = tuple(int(v) for v in argv[6:9])
        image = load(argv[2])
        bad = [(i, j) for i in range(x - half, x + half + 1) for j in range(y - half, y + half + 1)
               if off(pixel(image, i, j), want, 8)]
        if bad:
            print(f"{argv[2]}: {len(bad)} pixels of the square around {x},{y} are not {want}, e.g. {bad[0]} is "
                  f"{pixel(image, *bad[0])}")
            return 1
    elif cmd == "colours":
        count = int(argv[3])
        vals = [int(v) for v in argv[4:]]
        image = load(argv[2])
        colours = [tuple(vals[i:i + 3]) for i in range(0, len(vals), 3)]
        seen = [c for c in colours if share(image, c, 8) * 100 >= 0.05]
        if len(seen) < count:
            print(f"{argv[2]}: {len(seen)} of the colours show ({seen}), expected at least {count}")
            return 1
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
