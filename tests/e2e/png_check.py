#!/usr/bin/env python3
"""Reads 8-bit RGB/RGBA PNG files with zlib alone and checks pixels of game screenshots.

usage: png_check.py badge FILE                       (writes a 64 x 64 four-colour test image)
       png_check.py size FILE W H
       png_check.py pixel FILE X Y R G B [TOLERANCE]   (X, Y from the top-left)
       png_check.py pixels FILE X Y R G B [X Y R G B ...]   (tolerance 8, one decode)
       png_check.py differ FILE_A FILE_B X Y
"""
import struct
import sys
import zlib


def read_png(path, rows_needed=None):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA without interlace (got depth {depth}, type {colour})")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height if rows_needed is None else min(height, rows_needed)):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line
    return width, height, bpp, rows


QUADRANTS = ((0, 128, 255), (255, 200, 0), (0, 200, 0), (200, 0, 200))  # TL, TR, BL, BR


def write_badge(path, size=64):
    rows = b""
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            row += bytes(QUADRANTS[(2 if y >= size // 2 else 0) + (1 if x >= size // 2 else 0)]) + b"\xff"
        rows += bytes(row)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def pixel(png, x, y):
    _, _, bpp, rows = png
    return tuple(rows[y][x * bpp:x * bpp + 3])


def main(argv):
    cmd = argv[1]
    if cmd == "badge":
        write_badge(argv[2])
    elif cmd == "size":
        w, h, _, _ = read_png(argv[2], rows_needed=0)
        if (w, h) != (int(argv[3]), int(argv[4])):
            print(f"{argv[2]}: size {w}x{h}, expected {argv[3]}x{argv[4]}")
            return 1
    elif cmd == "pixel":
        got = pixel(read_png(argv[2], int(argv[4]) + 1), int(argv[3]), int(argv[4]))
        want = tuple(int(v) for v in argv[5:8])
        tol = int(argv[8]) if len(argv) > 8 else 8
        if any(abs(g - w) > tol for g, w in zip(got, want)):
            print(f"{argv[2]}: pixel {argv[3]},{argv[4]} is {got}, expected {want} (+-{tol})")
            return 1
    elif cmd == "pixels":
        vals = [int(v) for v in argv[3:]]
        checks = [vals[i:i + 5] for i in range(0, len(vals), 5)]
        png = read_png(argv[2], max(c[1] for c in checks) + 1)
        bad = 0
        for x, y, *want in checks:
            got = pixel(png, x, y)
            if any(abs(g - w) > 8 for g, w in zip(got, want)):
                print(f"{argv[2]}: pixel {x},{y} is {got}, expected {tuple(want)}")
                bad += 1
        if bad:
            return 1
    elif cmd == "differ":
        x, y = int(argv[4]), int(argv[5])
        a, b = pixel(read_png(argv[2], y + 1), x, y), pixel(read_png(argv[3], y + 1), x, y)
        if a == b:
            print(f"pixel {x},{y} is {a} in both {argv[2]} and {argv[3]}")
            return 1
    else:
        print(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
