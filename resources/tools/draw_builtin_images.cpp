// Draws the views' built-in pictures and writes each as a PNG file:
//
//   draw_builtin_images <folder>
//
// The files are kept in resources/images/builtin and compiled into the
// program as constant data; run this again after changing a picture. Every
// picture is 8 bits per sample and not interlaced. Strips hold three square
// frames stacked from the top: normal, highlighted, disabled (or pressed).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The default value is an empty, fully transparent pixel: a canvas starts with these, and the
// pictures assign it to cut corners away.
struct RGBA {
  double r = 0, g = 0, b = 0, a = 0;  // straight colour 0..255, alpha 0..1
};

// Pixels are kept row by row from the top, the order in which the writers read them.
struct Canvas {
  int width, height;
  std::vector<RGBA> px;
  Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * h) {}
  // Does not check its bounds, unlike blend; callers must stay inside the canvas.
  RGBA& at(int x, int y) { return px[static_cast<std::size_t>(y) * width + x]; }
  // Paints `c` over the pixel with coverage `k` (0..1).
  void blend(int x, int y, RGBA c, double k) {
    if (x < 0 || y < 0 || x >= width || y >= height || k <= 0) return;
    RGBA& d = at(x, y);
    // Source-over blending on straight colour. White at half coverage over opaque black gives oa =
    // 1 and 127.5 per channel; over an empty pixel it gives oa = 0.5 and still 255, so soft edges
    // do not darken.
    const double sa = c.a * std::min(1.0, k);
    const double oa = sa + d.a * (1 - sa);
    // Nothing visible would remain, and the divisions below would be by zero.
    if (oa <= 0) {
      d = RGBA();
      return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
  }
};

RGBA rgb(double r, double g, double b, double a = 1) { return {r, g, b, a}; }

// Coverage of a shape over a pixel, sampled 4 by 4.
double coverage(int x, int y, const std::function<bool(double, double)>& inside) {
  // Counts sample points at 1/8, 3/8, 5/8 and 7/8 of the pixel each way. A shape over the left
  // half takes 8 of 16, giving 0.5.
  int n = 0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4)) ++n;
  return n / 16.0;
}

// The shape test works in coordinates of the frame, from 0 to w and 0 to h; ox and oy only move
// the result. One test thus serves every frame of a strip.
void fillShape(Canvas& c, int ox, int oy, int w, int h, RGBA colour, const std::function<bool(double, double)>& inside) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.blend(ox + x, oy + y, colour, coverage(x, y, inside));
}

bool inRoundRect(double x, double y, double l, double t, double r, double b, double radius) {
  if (x < l || x > r || y < t || y > b) return false;
  // Measures from the nearest point of the rectangle shrunk by the radius, so only the corners are
  // rounded. The radius may be at most half of either side, or the clamp bounds cross. For a
  // 24-pixel square with radius 4, the point (0.5, 0.5) is measured from (4, 4): 24.5 is more than
  // 16, so it lies outside.
  const double cx = std::clamp(x, l + radius, r - radius);
  const double cy = std::clamp(y, t + radius, b - radius);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool inCircle(double x, double y, double cx, double cy, double radius) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// Distance from a point to a segment.
double segmentDistance(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  // Position of the nearest point along the segment, held between its ends, which gives strokes
  // round caps. The two ends must differ, since the squared length is the divisor.
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  const double px = ax + t * dx - x, py = ay + t * dy - y;
  return std::sqrt(px * px + py * py);
}

RGBA grey(const RGBA& c, double opacity) {
  // The weights add up to 1, so white stays white. The exit button's face (214, 48, 38) becomes
  // about 96.7 in all three channels.
  const double v = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
  return {v, v, v, c.a * opacity};
}

// Frame 2 of a control's strip: frame 0 in grey at 60 % of its opacity.
void greyFrame(Canvas& c, int size) {
  // Reads the finished frame 0, so this has to run after it is drawn, on a canvas at least three
  // frames high. With size 16 it fills rows 32 to 47.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) c.at(x, 2 * size + y) = grey(c.at(x, y), 0.6);
}

// Clamped before the conversion, so a value out of range sticks at 0 or 255 instead of wrapping.
std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))); }

// Expects rows packed without padding, one byte per channel or one palette index per pixel.
// Palette and alphas matter only for the palette colour type. Answers false if the file can't be
// opened, written or closed.
bool writePng(const std::string& path, int width, int height, int colourType, const std::vector<std::uint8_t>& rows,
              const std::vector<png_color>& palette = {}, const std::vector<png_byte>& alphas = {}) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so the calls below need no checks of
  // their own; the structures and the file are released here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // The palette and its alphas have to be set before png_write_info, which writes them ahead of
  // the pixels.
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  // No time stamp or text: the same pictures give the same bytes.
  png_write_info(png, info);
  const int channels = colourType == PNG_COLOR_TYPE_RGBA ? 4 : colourType == PNG_COLOR_TYPE_RGB ? 3 : 1;
  for (int y = 0; y < height; ++y)
    png_write_row(png, rows.data() + static_cast<std::size_t>(y) * width * channels);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only on closing, so a full disk can show up as late as this.
  return std::fclose(f) == 0;
}

bool writeRgba(const std::string& path, Canvas& c) {
  std::vector<std::uint8_t> rows;
  for (const RGBA& p : c.px) {
    const std::uint8_t a = byte(p.a * 255);
    // Pixels whose alpha rounds to 0 are written as four zeros. The faded right end of the
    // category highlight, for example, still carries its blue in the canvas, but not in the file.
    rows.push_back(a ? byte(p.r) : 0);
    rows.push_back(a ? byte(p.g) : 0);
    rows.push_back(a ? byte(p.b) : 0);
    rows.push_back(a);
  }
  return writePng(path, c.width, c.height, PNG_COLOR_TYPE_RGBA, rows);
}

// --- The pictures ---------------------------------------------------------------

Canvas exitButton() {
  const int s = 24;
  Canvas c(s, 3 * s);
  const RGBA faces[2] = {rgb(214, 48, 38), rgb(170, 28, 22)};
  // Only the normal and highlighted frames are drawn; greyFrame derives the third from the first.
  for (int f = 0; f < 2; ++f) {
    const int oy = f * s;
    // The face is inset by one pixel with a radius smaller by one, which leaves a dark rim of even
    // width, also around the corners.
    fillShape(c, 0, oy, s, s, rgb(120, 10, 8), [&](double x, double y) { return inRoundRect(x, y, 0, 0, s, s, 4); });
    fillShape(c, 0, oy, s, s, faces[f], [&](double x, double y) { return inRoundRect(x, y, 1, 1, s - 1, s - 1, 3); });
    const RGBA white = rgb(255, 255, 255);
    // The door frame: open on its left side below the top.
    fillShape(c, 0, oy, s, s, white, [&](double x, double y) {
      // Two rectangles leave walls 2 pixels thick; the gap then removes the left wall between y 8
      // and 16, where the arrow passes.
      const bool outer = x >= 10 && x <= 19 && y >= 4 && y <= 20;
      const bool inner = x >= 12 && x <= 17 && y >= 6 && y <= 18;
      const bool gap = x < 12 && y > 8 && y < 16;
      return outer && !inner && !gap;
    });
    // The arrow leaving it to the left.
    fillShape(c, 0, oy, s, s, white, [&](double x, double y) {
      if (segmentDistance(x, y, 5, 12, 15, 12) <= 1.2) return true;
      return segmentDistance(x, y, 5, 12, 9, 8) <= 1.2 || segmentDistance(x, y, 5, 12, 9, 16) <= 1.2;
    });
  }
  greyFrame(c, s);
  return c;
}

Canvas turnOffButton() {
  const int s = 24;
  Canvas c(s, 3 * s);
  // All three frames are drawn with their own face, the last two alike. There is no grey frame, so
  // greyFrame is not called.
  const RGBA faces[3] = {rgb(196, 22, 16), rgb(232, 70, 56), rgb(232, 70, 56)};
  for (int f = 0; f < 3; ++f) {
    const int oy = f * s;
    // A white edge and the red face; only the four corner pixels stay
    // outside, and they are black.
    fillShape(c, 0, oy, s, s, rgb(255, 255, 255), [](double, double) { return true; });
    fillShape(c, 0, oy, s, s, faces[f], [&](double x, double y) { return inRoundRect(x, y, 1, 1, s - 1, s - 1, 2); });
    // Done after the fills, which would otherwise paint the corners again. writeTurnOff turns
    // these empty pixels into black.
    for (int x : {0, s - 1})
      for (int y : {0, s - 1}) c.at(x, oy + y) = RGBA();
    // The power symbol: a ring open at the top and a bar through the gap.
    fillShape(c, 0, oy, s, s, rgb(255, 255, 255), [&](double x, double y) {
      const double dx = x - 12, dy = y - 13;
      const double d = std::sqrt(dx * dx + dy * dy);
      // The opening is a wedge above the centre that widens with height: 6 pixels up it reaches
      // 4.5 to either side, leaving room for the bar.
      const bool ring = d >= 5.5 && d <= 7.5 && !(dy < 0 && std::fabs(dx) < -dy * 0.75);
      const bool bar = std::fabs(x - 12) <= 1.1 && y >= 4 && y <= 13;
      return ring || bar;
    });
  }
  return c;
}

Canvas properties() {
  const int s = 16;
  Canvas c(s, 3 * s);
  const RGBA faces[2] = {rgb(52, 120, 220), rgb(24, 72, 170)};
  for (int f = 0; f < 2; ++f) {
    const int oy = f * s;
    fillShape(c, 0, oy, s, s, faces[f], [&](double x, double y) {
      const bool balloon = inRoundRect(x, y, 0.5, 0.5, 15.5, 12, 4);
      // The tail spans x 3 to 7.5 at y 11, and its slanted sides close in on each other until they
      // meet near (4.4, 14.5).
      const bool tail = y >= 11 && y <= 15.5 && x >= 3 && x <= 7.5 && (x - 3) >= (y - 11) * 0.4 &&
                        (7.5 - x) >= (y - 11) * 0.9;
      return balloon || tail;
    });
    const RGBA white = rgb(255, 255, 255);
    // Dot, stem and foot of a white letter i.
    fillShape(c, 0, oy, s, s, white, [&](double x, double y) { return inCircle(x, y, 8, 3.6, 1.3); });
    fillShape(c, 0, oy, s, s, white, [&](double x, double y) {
      return (x >= 7 && x <= 9 && y >= 5.5 && y <= 10) || (x >= 6 && x <= 10 && y >= 9.5 && y <= 10.5);
    });
  }
  greyFrame(c, s);
  return c;
}

Canvas categoryHighlight() {
  const int w = 270, h = 56;
  Canvas c(w, h);
  // The shape runs 12 columns past the canvas, so only the left corners are rounded and the right
  // edge has no curve.
  fillShape(c, 0, 0, w, h, rgb(240, 244, 250), [&](double x, double y) {
    return inRoundRect(x, y, 0, 0, w + 12, h, 6);
  });
  // Inset by one pixel at the left, top and bottom, so the pale shape beneath shows as a thin rim.
  fillShape(c, 0, 0, w, h, rgb(0, 51, 102), [&](double x, double y) {
    return inRoundRect(x, y, 1, 1, w + 12, h - 1, 5);
  });
  // Opaque at the left; the opacity falls along a slant, to nothing at
  // column 265 in the top row and column 238 in the bottom one.
  for (int y = 0; y < h; ++y) {
    // Runs from 0 in the top row to 1 in the bottom one, moving both ends of the fade to the left.
    // In the top row the fade runs from 69 to 265, so column 167 gets (265 - 167) / 196 = 0.5.
    const double t = static_cast<double>(y) / (h - 1);
    const double from = 69 + (21 - 69) * t;
    const double to = 265 + (238 - 265) * t;
    for (int x = 0; x < w; ++x) {
      double k = 1;
      if (x >= to) k = 0;
      else if (x > from) k = (to - x) / (to - from);
      // Multiplied rather than assigned, to keep the soft edges of the rounded corners.
      c.at(x, y).a *= k;
    }
  }
  return c;
}

Canvas groupBoxHeader() {
  const int w = 111, h = 21;
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Divided by w - 1 so that the last column gets exactly (197, 210, 240), the colour
      // groupBoxBody uses in its top row. Column 55 is the midpoint, with red at 226.
      const double t = static_cast<double>(x) / (w - 1);
      c.at(x, y) = rgb(255 + (197 - 255) * t, 255 + (210 - 255) * t, 255 + (240 - 255) * t);
    }
  // Each top corner is cut: two pixels of the top row, one of the next.
  for (int x : {0, 1, w - 2, w - 1}) c.at(x, 0) = RGBA();
  for (int x : {0, w - 1}) c.at(x, 1) = RGBA();
  return c;
}

// Each of the three frames has its own colours, so no grey frame is derived. The direction changes
// only the chevron.
Canvas groupBoxButton(bool up) {
  const int s = 19;
  Canvas c(s, 3 * s);
  struct Look {
    RGBA rim, top, bottom;
  } looks[3] = {{rgb(150, 175, 225), rgb(252, 253, 255), rgb(214, 225, 247)},
                {rgb(100, 140, 215), rgb(236, 243, 255), rgb(188, 206, 242)},
                {rgb(70, 110, 200), rgb(170, 196, 240), rgb(120, 155, 225)}};
  for (int f = 0; f < 3; ++f) {
    const int oy = f * s;
    fillShape(c, 0, oy, s, s, looks[f].rim, [&](double x, double y) { return inCircle(x, y, 9.5, 9.5, 9.2); });
    // The face: lighter above, deeper below, and a gloss at the top.
    for (int y = 0; y < s; ++y)
      for (int x = 0; x < s; ++x) {
        const double t = y / static_cast<double>(s - 1);
        const RGBA& a = looks[f].top;
        const RGBA& b = looks[f].bottom;
        const RGBA face = rgb(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
        // Radius 7.9 inside the rim's 9.2 leaves a ring about 1.3 pixels wide.
        c.blend(x, oy + y, face, coverage(x, y, [&](double px, double py) { return inCircle(px, py, 9.5, 9.5, 7.9); }));
      }
    // Painted half transparent over the face and cut off at y 8, before the chevron, so it does
    // not pale the strokes.
    fillShape(c, 0, oy, s, s, rgb(255, 255, 255, 0.55), [&](double x, double y) {
      return inCircle(x, y, 9.5, 6, 5.5) && y < 8;
    });
    // The double chevron.
    fillShape(c, 0, oy, s, s, rgb(0, 60, 165), [&](double x, double y) {
      // The strokes are laid out pointing up, with tips at y 4 and 8. The mirrored y turns them
      // round for the other direction, with tips at 15 and 11.
      const double yy = up ? y : s - y;
      for (double base : {8.0, 12.0})
        if (segmentDistance(x, yy, 5.5, base, 9.5, base - 4) <= 0.9 ||
            segmentDistance(x, yy, 13.5, base, 9.5, base - 4) <= 0.9)
          return true;
      return false;
    });
  }
  return c;
}

Canvas groupBoxBody() {
  Canvas c(4, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x) {
      // The side columns are tested before the top row, so the two upper corner pixels are white
      // and only the middle two take the header's colour.
      if (x == 0 || x == 3 || y == 4) c.at(x, y) = rgb(255, 255, 255);
      else if (y == 0) c.at(x, y) = rgb(197, 210, 240);
      else c.at(x, y) = rgb(214, 223, 247);
    }
  return c;
}

Canvas iconGroupFace() {
  const int s = 15;
  Canvas c(s, s);
  // The larger disc shows only as a rim about 1.2 pixels wide around the face painted next.
  fillShape(c, 0, 0, s, s, rgb(104, 141, 196), [&](double x, double y) { return inCircle(x, y, 7.5, 7.5, 7.3); });
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      // Two flat tones, rows 0 to 7 and 8 to 14; blended colours arise only along the round edges.
      const RGBA face = y < 8 ? rgb(246, 249, 255) : rgb(226, 235, 250);
      c.blend(x, y, face, coverage(x, y, [&](double px, double py) { return inCircle(px, py, 7.5, 7.5, 6.1); }));
    }
  return c;
}

Canvas iconGroupChevron(bool down) {
  const int s = 15;
  Canvas c(s, 3 * s);
  const RGBA colours[3] = {rgb(0, 51, 153), rgb(0, 2, 98), rgb(76, 76, 76)};
  // 7 by 5, in columns 4 to 10 and rows 5 to 9.
  static const char* shape[5] = {"X.....X", "XX...XX", ".XX.XX.", "..XXX..", "...X..."};
  for (int f = 0; f < 3; ++f)
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 7; ++k)
        if (shape[r][k] == 'X') c.at(4 + k, f * s + 5 + (down ? r : 4 - r)) = colours[f];
  return c;
}

// A stroke of width `width` through the points, as a shape test.
std::function<bool(double, double)> polyline(std::vector<std::pair<double, double>> points, double width) {
  // Points and width are captured by copy, as the returned function outlives the arguments. The
  // whole stroke is one shape, so overlapping joints are not painted twice. Fewer than two points
  // match nothing.
  return [points, width](double x, double y) {
    for (std::size_t i = 1; i < points.size(); ++i)
      if (segmentDistance(x, y, points[i - 1].first, points[i - 1].second, points[i].first, points[i].second) <=
          width / 2)
        return true;
    return false;
  };
}

// The menu pictures of the icon list: 16 x 48 strips, the second frame a
// deeper shade of the first.

Canvas arrangeItems() {
  const int s = 16;
  Canvas c(s, 3 * s);
  for (int f = 0; f < 2; ++f) {
    const int oy = f * s;
    const RGBA ink = f ? rgb(20, 20, 20) : rgb(60, 60, 60);
    const RGBA blue = f ? rgb(20, 70, 180) : rgb(40, 110, 230);
    // "A" over "Z" at the left.
    fillShape(c, 0, oy, s, s, ink, polyline({{1.5, 7}, {4, 0.8}, {6.5, 7}}, 1.3));
    // The crossbar of the A; the Z below is a single stroke through four points.
    fillShape(c, 0, oy, s, s, ink, polyline({{2.6, 4.8}, {5.4, 4.8}}, 1.1));
    fillShape(c, 0, oy, s, s, ink, polyline({{1.5, 9}, {6.5, 9}, {1.5, 15}, {6.5, 15}}, 1.3));
    // A downward arrow at the right.
    fillShape(c, 0, oy, s, s, blue, [&](double x, double y) {
      const bool shaft = x >= 10 && x <= 13 && y >= 1 && y <= 10;
      // The half width shrinks from 4.5 at y 9 to nothing at y 15, the tip of the arrow.
      const bool head = y >= 9 && y <= 15 && std::abs(x - 11.5) <= (15 - y) * 0.75;
      return shaft || head;
    });
  }
  greyFrame(c, s);
  return c;
}

Canvas columnSelection() {
  const int s = 16;
  Canvas c(s, 3 * s);
  for (int f = 0; f < 2; ++f) {
    const int oy = f * s;
    // The grey sheet is covered by a lighter one inset by a pixel, leaving a thin border.
    fillShape(c, 0, oy, s, s, rgb(120, 120, 120), [&](double x, double y) { return x >= 1 && x <= 12 && y >= 0.5 && y <= 14; });
    fillShape(c, 0, oy, s, s, f ? rgb(235, 240, 250) : rgb(255, 255, 255),
              [&](double x, double y) { return x >= 2 && x <= 11 && y >= 1.5 && y <= 13; });
    for (double ly : {4.0, 7.0, 10.0})
      fillShape(c, 0, oy, s, s, rgb(110, 130, 170), polyline({{3.5, ly}, {9.5, ly}}, 1.0));
    // The figure in the corner: a yellow head over a blue body.
    fillShape(c, 0, oy, s, s, f ? rgb(30, 80, 190) : rgb(50, 110, 230),
              [&](double x, double y) { return inRoundRect(x, y, 9, 11.5, 15.5, 15.8, 2.5); });
    // Painted after the body, so the head covers the body's upper edge where they overlap.
    fillShape(c, 0, oy, s, s, f ? rgb(230, 180, 20) : rgb(250, 205, 40),
              [&](double x, double y) { return inCircle(x, y, 12.3, 9.3, 2.4); });
  }
  greyFrame(c, s);
  return c;
}

Canvas refreshRing() {
  const int s = 16;
  Canvas c(s, 3 * s);
  const double pi = std::acos(-1.0);
  for (int f = 0; f < 2; ++f) {
    const int oy = f * s;
    const RGBA green = f ? rgb(20, 130, 40) : rgb(40, 170, 60);
    // Two arcs of the ring, each ending in a head.
    for (int half = 0; half < 2; ++half) {
      // Each arc stops 0.35 radians short of the half turn at both ends: 0.35 to 2.79 and 3.49 to
      // 5.93. The gaps between them leave room for the heads. As y grows downward, rising angles
      // run clockwise on the picture.
      const double start = half * pi + 0.35, end = half * pi + pi - 0.35;
      fillShape(c, 0, oy, s, s, green, [&](double x, double y) {
        const double dx = x - 8, dy = y - 8;
        const double r = std::sqrt(dx * dx + dy * dy);
        double a = std::atan2(dy, dx);
        // atan2 answers from -pi to pi; the arc limits count from 0 to 2 pi.
        if (a < 0) a += 2 * pi;
        double from = start, to = end;
        const bool inArc = (a >= from && a <= to) || (a + 2 * pi >= from && a + 2 * pi <= to);
        return inArc && r >= 4 && r <= 6.2;
      });
      // The head is centred on the end of the arc at radius 5.1, the middle of the ring's 4 to
      // 6.2.
      const double ha = end, hx = 8 + 5.1 * std::cos(ha), hy = 8 + 5.1 * std::sin(ha);
      const double tx = -std::sin(ha), ty = std::cos(ha);   // along the turn
      fillShape(c, 0, oy, s, s, green, [&](double x, double y) {
        // Coordinates along the turn and across it, so one triangle test fits both heads: about
        // 4.1 to either side at the back, closing to a point 3.2 ahead.
        const double u = (x - hx) * tx + (y - hy) * ty;          // forward
        const double v = (x - hx) * std::cos(ha) + (y - hy) * std::sin(ha);   // outward
        return u >= -0.5 && u <= 3.2 && std::abs(v) <= (3.2 - u) * 1.1;
      });
    }
  }
  greyFrame(c, s);
  return c;
}

bool writeTurnOff(const std::string& path, Canvas& c) {
  // No alpha channel: what lies outside the rounded square is black, which
  // the loaders take as the see-through colour. Nothing inside is pure black.
  std::vector<std::uint8_t> rows;
  for (const RGBA& p : c.px) {
    // Multiplying by alpha lays the pixel over black, so the empty corners come out as the
    // see-through colour.
    std::uint8_t r = byte(p.r * p.a), g = byte(p.g * p.a), b = byte(p.b * p.a);
    // A painted pixel that rounds to black gets a red of 1, too little to notice but enough not to
    // be taken as see-through.
    if (p.a > 0 && r == 0 && g == 0 && b == 0) r = 1;
    rows.push_back(r);
    rows.push_back(g);
    rows.push_back(b);
  }
  return writePng(path, c.width, c.height, PNG_COLOR_TYPE_RGB, rows);
}

// Tries steps of 1, 2, 4, 8, 16 and 32, from exact colours to coarser ones, and writes with the
// first that fits; if none does, it answers false and writes no file. Entries may be at most 256,
// as an index is one byte.
bool writeIndexed(const std::string& path, Canvas& c, std::size_t entries) {
  // The colours quantised until they fit the palette; unused entries pad it
  // to its fixed size.
  for (int step = 1; step < 64; step *= 2) {
    std::map<std::uint32_t, int> index;
    std::vector<std::uint8_t> rows;
    // Rounds down to a multiple of the step: 246 becomes 244 at step 4.
    auto q = [&](double v) { return static_cast<std::uint8_t>(std::min(255, (byte(v) / step) * step)); };
    for (const RGBA& p : c.px) {
      const std::uint8_t a = q(p.a * 255);
      // All fully transparent pixels share the key 0, whatever colour they carry, so they take up
      // a single entry.
      const std::uint32_t key =
          a == 0 ? 0 : (static_cast<std::uint32_t>(q(p.r)) << 24 | q(p.g) << 16 | q(p.b) << 8 | a);
      auto it = index.find(key);
      // The size is read before the insertion, so colours are numbered 0, 1, 2 in the order they
      // are first met.
      if (it == index.end()) it = index.emplace(key, static_cast<int>(index.size())).first;
      rows.push_back(static_cast<std::uint8_t>(it->second));
    }
    // Indices past one byte can arise only in a pass that is thrown away here.
    if (index.size() > entries) continue;
    // Unused entries stay white and fully transparent.
    std::vector<png_color> palette(entries, png_color{255, 255, 255});
    std::vector<png_byte> alphas(entries, 0);
    for (const auto& [key, i] : index) {
      palette[i] = png_color{static_cast<png_byte>(key >> 24), static_cast<png_byte>(key >> 16),
                             static_cast<png_byte>(key >> 8)};
      alphas[i] = static_cast<png_byte>(key & 0xff);
    }
    return writePng(path, c.width, c.height, PNG_COLOR_TYPE_PALETTE, rows, palette, alphas);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  // The write stands before ok in the condition, so one failure does not keep the later pictures
  // from being written.
  auto rgba = [&](const char* name, Canvas c) { ok = writeRgba(dir + "/" + name + ".png", c) && ok; };
  rgba("exitbutton_res", exitButton());
  // Held in a variable because writeTurnOff takes a non-const reference, which can't bind to a
  // temporary.
  Canvas off = turnOffButton();
  ok = writeTurnOff(dir + "/turnoffbutton_res.png", off) && ok;
  rgba("properties_res", properties());
  rgba("categoryhighlight_res", categoryHighlight());
  rgba("groupboxheader_res", groupBoxHeader());
  rgba("groupboxup_res", groupBoxButton(true));
  rgba("groupboxdown_res", groupBoxButton(false));
  rgba("groupboxbody_res", groupBoxBody());
  Canvas face = iconGroupFace();
  ok = writeIndexed(dir + "/icongroupface_res.png", face, 57) && ok;
  rgba("icongroupdown_res", iconGroupChevron(true));
  rgba("icongroupup_res", iconGroupChevron(false));
  rgba("arrangeitems_res", arrangeItems());
  rgba("columnselection_res", columnSelection());
  rgba("refreshring_res", refreshRing());
  if (!ok) std::fprintf(stderr, "%s: could not write every picture to %s\n", argv[0], dir.c_str());
  // Exit code 1 means that at least one picture failed; 2 is kept for wrong usage.
  return ok ? 0 : 1;
}
