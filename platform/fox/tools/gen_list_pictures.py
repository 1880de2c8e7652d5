#!/usr/bin/env python3
"""Draws the list pictures of the layer (check boxes and the expand button)
and writes them as PNG bytes into fxlistpictures_data.cpp (run from the
tree's root; no imaging library needed). RGBA, so that views may draw them by
alpha over their own background."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngbytes import byte_array, png  # noqa: E402

CLEAR = (0, 0, 0, 0)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [CLEAR] * (w * h)

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def box(self, x0, y0, w, h, c):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.set(x, y, c)


# The check box's looks: (edge, face, mark), frame = state x 4 + look, the
# states unchecked, checked, mixed; the looks normal, highlighted, pressed
# and disabled.
STANDARD = [((28, 81, 128, 255), (255, 255, 255, 255), (33, 161, 33, 255)),
            ((49, 106, 197, 255), (232, 240, 255, 255), (33, 161, 33, 255)),
            ((28, 81, 128, 255), (200, 200, 190, 255), (20, 120, 20, 255)),
            ((160, 160, 150, 255), (240, 240, 235, 255), (160, 160, 150, 255))]
ALTERNATIVE = [((60, 60, 60, 255), (250, 250, 250, 255), (20, 20, 20, 255)),
               ((0, 120, 215, 255), (250, 250, 250, 255), (0, 90, 180, 255)),
               ((0, 84, 153, 255), (204, 228, 247, 255), (0, 60, 120, 255)),
               ((190, 190, 190, 255), (245, 245, 245, 255), (190, 190, 190, 255))]
CHECK_MARK = [(3, 6), (3, 7), (4, 7), (4, 8), (5, 8), (5, 9), (6, 8), (6, 7), (7, 6), (7, 5), (8, 5), (8, 4),
              (9, 4), (9, 3)]


def checkbox(looks):
    size = 13
    c = Canvas(size, size * 12)
    for state in range(3):
        for look, (edge, face, mark) in enumerate(looks):
            oy = (state * 4 + look) * size
            c.box(0, oy, size, size, edge)
            c.box(1, oy + 1, size - 2, size - 2, face)
            if state == 1:
                for x, y in CHECK_MARK:
                    c.set(x, oy + y, mark)
                    c.set(x, oy + y + 1, mark)
            elif state == 2:
                c.box(3, oy + 3, size - 6, size - 6, mark)
    return c


def expand_button():
    """Frame 0 collapsed (a plus), 1 expanded (a minus), 2 highlighted."""
    size = 9
    c = Canvas(size, size * 3)
    for f in range(3):
        oy = f * size
        edge = (49, 106, 197, 255) if f == 2 else (120, 120, 120, 255)
        c.box(0, oy, size, size, edge)
        c.box(1, oy + 1, size - 2, size - 2, (255, 255, 255, 255))
        c.box(2, oy + 4, size - 4, 1, (0, 0, 0, 255))
        if f != 1:
            c.box(4, oy + 2, 1, size - 4, (0, 0, 0, 255))
    return c


PICTURES = [('checkbox_res', checkbox(STANDARD)), ('checkbox_v_res', checkbox(ALTERNATIVE)),
            ('treeexpandcollapse_res', expand_button())]

out = ["// Written by platform/fox/tools/gen_list_pictures.py; do not edit.",
       '#include "platform/fox/fxlistpictures.h"', "", "namespace vfx {", "", "namespace {", ""]
for name, canvas in PICTURES:
    data = png(canvas.w, canvas.h, canvas.px)
    out += byte_array("k_" + name, data)
out += ["", "}  // namespace", ""]
for name, canvas in PICTURES:
    out.append("const FXBuiltinPicture %s = {k_%s, sizeof k_%s, %d, %d};" % (name, name, name, canvas.w, canvas.h))
out += ["", "}  // namespace vfx", ""]
open('platform/fox/fxlistpictures_data.cpp', 'w').write("\n".join(out))
