#!/usr/bin/env python3
"""Writes the small PNG images of the format tests with the standard library only.

    make_png.py OUTPUT.png WIDTH HEIGHT rgb|rgba R,G,B[,A] ...

Pixels are given row by row, left to right.
"""
import struct
import sys
import zlib


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(args):
    path, width, height, mode = args[0], int(args[1]), int(args[2]), args[3]
    channels = 4 if mode == "rgba" else 3
    pixels = [bytes(int(v) for v in p.split(",")) for p in args[4:]]
    if len(pixels) != width * height or any(len(p) != channels for p in pixels):
        sys.exit("wrong number of pixels or samples")
    rows = b"".join(b"\x00" + b"".join(pixels[y * width:(y + 1) * width]) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                  + chunk(b"IEND", b""))


if __name__ == "__main__":
    main(sys.argv[1:])
