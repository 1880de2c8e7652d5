#!/usr/bin/env python3
"""Draws the two picture strips of the combo button and writes them as PNG
data into fox_supp/panels/FXKComboButtonStrips.cpp.

Each strip holds six frames 23 pixels high, one above the other:
  0  empty
  1  highlighted: a light face with a beige border
  2  pressed: a grey face with a grey border
  3  empty
  4  a light blue face with a blue border
  5  a deeper blue face with a blue border
The body strip is 24 pixels wide, the arrow strip 11. The button stretches a
frame over each of its two parts, keeping the corners at their size, so the
border is one pixel all round and the corner pixels are left out (rounded).

Run it again after changing the artwork:
    python3 fox_supp/panels/tools/gen_combo_strips.py > fox_supp/panels/FXKComboButtonStrips.cpp
"""
import struct
import zlib

FRAME_HEIGHT = 23
FRAMES = 6

# (border, face at the top, face at the bottom) for each frame; None is empty.
LOOKS = [
    None,
    ((0xC8, 0xB0, 0x7E), (0xFF, 0xFF, 0xFB), (0xF3, 0xEA, 0xD6)),
    ((0x8C, 0x8C, 0x8C), (0xD8, 0xD8, 0xD8), (0xEC, 0xEC, 0xEC)),
    None,
    ((0x4A, 0x7A, 0xC8), (0xF4, 0xF8, 0xFF), (0xD6, 0xE4, 0xFA)),
    ((0x2F, 0x5F, 0xB0), (0xC9, 0xDB, 0xF7), (0xA7, 0xC3, 0xEF)),
]

# What a transparent pixel carries besides its zero alpha: the library's
# widget face, so that a drawing that ignores alpha shows no dark specks.
CLEAR = (0xD4, 0xD0, 0xC8, 0x00)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def frame_pixels(width, look):
    rows = []
    for y in range(FRAME_HEIGHT):
        row = []
        for x in range(width):
            if look is None:
                row.append(CLEAR)
                continue
            border, top, bottom = look
            edge_x = x in (0, width - 1)
            edge_y = y in (0, FRAME_HEIGHT - 1)
            if edge_x and edge_y:
                row.append(CLEAR)  # rounded corner
            elif edge_x or edge_y:
                row.append(border + (0xFF,))
            else:
                t = (y - 1) / max(1, FRAME_HEIGHT - 3)
                row.append(mix(top, bottom, t) + (0xFF,))
        rows.append(row)
    return rows


def strip_png(width):
    rows = []
    for look in LOOKS:
        rows.extend(frame_pixels(width, look))
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def as_array(name, data):
    lines = [f"const unsigned char {name}[] = {{"]
    for i in range(0, len(data), 16):
        lines.append("    " + ", ".join(f"0x{b:02x}" for b in data[i:i + 16]) + ",")
    lines.append("};")
    lines.append(f"const vfx::FXuval {name}Size = sizeof({name});")
    return "\n".join(lines)


def main():
    body = strip_png(24)
    arrow = strip_png(11)
    print("// Written by fox_supp/panels/tools/gen_combo_strips.py; do not edit.")
    print('#include "fox_supp/panels/FXKComboButtonStrips.h"')
    print()
    print(as_array("comboBodyStripPng", body))
    print()
    print(as_array("comboArrowStripPng", arrow))


if __name__ == "__main__":
    main()
