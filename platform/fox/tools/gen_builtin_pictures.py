#!/usr/bin/env python3
"""Draws the layer's built-in pictures and writes them as PNG bytes into
fxbuiltinpictures_data.cpp (run from the tree's root; no imaging library
needed). Icons lie on opaque black, the colour their loader makes clear."""
import os, sys
import math

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngbytes import byte_array, png  # noqa: E402

BLACK = (0, 0, 0)
FACE = (212, 208, 200)  # the library's base colour, behind the clock

GLYPHS = {
    'X': ["10001", "01010", "00100", "00100", "00100", "01010", "10001"],
    'i': ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    '?': ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    '!': ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
}


class Canvas:
    def __init__(self, w, h, back):
        self.w, self.h = w, h
        self.px = [back] * (w * h)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def disc(self, ox, cx, cy, r, c):
        for y in range(self.h):
            for x in range(ox, ox + 2 * int(cx) + 2):
                if (x - ox - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def glyph(self, ox, oy, ch, scale, c):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit == '1':
                    for dy in range(scale):
                        for dx in range(scale):
                            self.set(ox + gx * scale + dx, oy + gy * scale + dy, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dy in range(width):
                for dx in range(width):
                    self.set(int(round(x)) + dx, int(round(y)) + dy, c)


def round_icon(colour, ch, glyph_colour=(255, 255, 255)):
    c = Canvas(32, 32, BLACK)
    c.disc(0, 15.5, 15.5, 15, (40, 40, 40))
    c.disc(0, 15.5, 15.5, 14, colour)
    c.glyph(8, 5, ch, 3, glyph_colour)
    return c


def attention():
    c = Canvas(32, 32, BLACK)
    for y in range(2, 31):
        half = (y - 2) * 15 / 28
        for x in range(32):
            if abs(x - 15.5) <= half + 0.5:
                c.set(x, y, (40, 40, 40) if abs(x - 15.5) > half - 1 or y == 30 else (250, 210, 40))
    c.glyph(11, 11, '!', 2, (20, 20, 20))
    return c


def help_strip():
    c = Canvas(72, 24, BLACK)
    looks = [((40, 100, 200), (255, 255, 255)), ((70, 140, 240), (255, 255, 240)), ((150, 150, 150), (225, 225, 225))]
    for i, (disc, mark) in enumerate(looks):
        c.disc(24 * i, 11.5, 11.5, 11, (30, 30, 30))
        c.disc(24 * i, 11.5, 11.5, 10, disc)
        c.glyph(24 * i + 7, 5, '?', 2, mark)
    return c


def clock_strip():
    c = Canvas(384, 32, FACE)
    for f in range(12):
        ox = 32 * f
        c.disc(ox, 15.5, 15.5, 14, (60, 60, 90))
        c.disc(ox, 15.5, 15.5, 12, (250, 250, 250))
        for t in range(12):
            a = t * math.pi / 6
            c.set(ox + int(round(15.5 + 10 * math.sin(a))), int(round(15.5 - 10 * math.cos(a))), (60, 60, 90))
        a = f * math.pi / 6
        c.line(ox + 15.5, 15.5, ox + 15.5 + 9 * math.sin(a), 15.5 - 9 * math.cos(a), (30, 60, 160), 2)
        c.line(ox + 15.5, 15.5, ox + 15.5, 9.5, (30, 30, 30), 1)
    return c


def copy_strip():
    c = Canvas(48, 16, BLACK)
    looks = [((90, 90, 90), (255, 255, 255)), ((30, 60, 160), (235, 242, 255)), ((160, 160, 160), (230, 230, 230))]
    for i, (edge, paper) in enumerate(looks):
        for ox, oy in ((1, 1), (6, 5)):
            for y in range(oy, oy + 10):
                for x in range(ox, ox + 8):
                    border = y in (oy, oy + 9) or x in (ox, ox + 7)
                    c.set(16 * i + x, y, edge if border else paper)
    return c


PICTURES = [
    ('stop', round_icon((200, 30, 30), 'X')),
    ('info', round_icon((40, 100, 200), 'i')),
    ('help', round_icon((40, 100, 200), '?')),
    ('attention', attention()),
    ('helpbutton', help_strip()),
    ('clock', clock_strip()),
    ('copy', copy_strip()),
]

out = ["// Written by platform/fox/tools/gen_builtin_pictures.py; do not edit.",
       '#include "platform/fox/fxbuiltinpictures.h"', "", "namespace vfx {", "", "namespace {", ""]
for name, canvas in PICTURES:
    data = png(canvas.w, canvas.h, canvas.px)
    out += byte_array("k_" + name, data)
out += ["", "}  // namespace", "", "const FXBuiltinPicture& fxbuiltinpicture(FXBuiltinPictureId id) {",
        "  static const FXBuiltinPicture pictures[] = {"]
for name, canvas in PICTURES:
    out.append("      {k_%s, sizeof k_%s, %d, %d}," % (name, name, canvas.w, canvas.h))
out += ["  };", "  const auto index = static_cast<unsigned>(id);",
        "  return pictures[index < sizeof pictures / sizeof pictures[0] ? index : 0];", "}", "",
        "}  // namespace vfx", ""]
open('platform/fox/fxbuiltinpictures_data.cpp', 'w').write("\n".join(out))
