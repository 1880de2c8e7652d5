// Draws the pictures of the sample boot medium and the module's own:
//
//   draw_pictures MEDIUM_FOLDER RESOURCE_FOLDER
//
// writes into MEDIUM_FOLDER "menulogo.png" (the logo the menu shows when the
// module carries none) and, under "icons", a small (16), large (32) and extra
// (48 pixel) icon for each sample item and the Start command; into
// RESOURCE_FOLDER the module's "bootmenu_banner.png" (320x60, the password
// dialogs' banner), "bootmenu_separator.png", "background.png" (the shell's
// view background) and "velmora_link_16.png" (the menu bar's link button).
// The pictures are drawn from shapes here, so the same program always writes the same files; the
// committed PNGs are its output (a test draws them again and compares).
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Colour {
  double r, g, b, a;
};

Colour rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

Colour mix(const Colour& x, const Colour& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// An RGBA picture in straight alpha; shapes are painted over it by coverage,
// measured on a 4x4 grid of samples per pixel.
class Canvas {
public:
  Canvas(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width * height), {0, 0, 0, 0}) {}

  // Paints the points (x, y) in pixel units where `inside` holds with the
  // colour `paint` gives for them.
  void shape(const std::function<bool(double, double)>& inside,
             const std::function<Colour(double, double)>& paint) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
        if (!hits) continue;
        Colour c = paint(x + 0.5, y + 0.5);
        c.a *= hits / 16.0;
        over(pixels[static_cast<size_t>(y * w + x)], c);
      }
  }

  void fill(const std::function<bool(double, double)>& inside, const Colour& colour) {
    shape(inside, [colour](double, double) { return colour; });
  }

  bool save(const std::string& path) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const Colour& c : pixels)
      for (double v : {c.r, c.g, c.b, c.a}) bytes.push_back(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) std::fprintf(stderr, "draw_pictures: cannot write %s\n", path.c_str());
    return ok;
  }

  const int w, h;

private:
  static void over(Colour& under, const Colour& top) {
    const double a = top.a + under.a * (1 - top.a);
    if (a <= 0) return;
    under.r = (top.r * top.a + under.r * under.a * (1 - top.a)) / a;
    under.g = (top.g * top.a + under.g * under.a * (1 - top.a)) / a;
    under.b = (top.b * top.a + under.b * under.a * (1 - top.a)) / a;
    under.a = a;
  }

  std::vector<Colour> pixels;
};

// Shapes in the unit square of a picture of size s, scaled to pixels.
auto disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
auto ring(double cx, double cy, double outer, double inner) {
  return [=](double x, double y) {
    const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
    return d <= outer * outer && d >= inner * inner;
  };
}
auto box(double x0, double y0, double x1, double y1, double radius = 0) {
  return [=](double x, double y) {
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    const double cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  };
}
// A convex polygon, its points in order.
auto polygon(std::vector<std::pair<double, double>> points) {
  return [points](double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const auto [xi, yi] = points[i];
      const auto [xj, yj] = points[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
}

// A vertical gradient between two colours over the canvas' height.
auto vertical(const Colour& top, const Colour& bottom, double height) {
  return [=](double, double y) { return mix(top, bottom, std::clamp(y / height, 0.0, 1.0)); };
}

using IconPainter = std::function<void(Canvas&, double)>;

void drawContinue(Canvas& c, double s) {
  c.shape(disc(s / 2, s / 2, s * 0.46), vertical(rgb(110, 200, 90), rgb(40, 140, 40), s));
  c.fill(polygon({{s * 0.38, s * 0.27}, {s * 0.74, s * 0.5}, {s * 0.38, s * 0.73}}), rgb(255, 255, 255));
}

void drawLinux(Canvas& c, double s) {
  c.shape(box(s * 0.05, s * 0.1, s * 0.95, s * 0.9, s * 0.12), vertical(rgb(70, 78, 90), rgb(25, 28, 34), s));
  const double t = std::max(1.0, s * 0.09);
  c.fill(polygon({{s * 0.2, s * 0.3}, {s * 0.2 + t, s * 0.3}, {s * 0.5, s * 0.48}, {s * 0.2 + t, s * 0.66},
                  {s * 0.2, s * 0.66}, {s * 0.5 - t, s * 0.48}}),
         rgb(240, 240, 240));
  c.fill(box(s * 0.52, s * 0.66 - t, s * 0.8, s * 0.66), rgb(240, 240, 240));
}

void drawMemtest(Canvas& c, double s) {
  for (int i = 0; i < 4; ++i) {
    const double x = s * (0.22 + i * 0.17);
    c.fill(box(x, s * 0.08, x + s * 0.08, s * 0.92), rgb(200, 170, 60));
  }
  c.shape(box(s * 0.12, s * 0.2, s * 0.88, s * 0.8, s * 0.06), vertical(rgb(60, 150, 90), rgb(20, 90, 50), s));
  c.fill(box(s * 0.3, s * 0.36, s * 0.7, s * 0.64, s * 0.04), rgb(30, 30, 30));
}

void drawRescue(Canvas& c, double s) {
  c.fill(ring(s / 2, s / 2, s * 0.46, s * 0.22), rgb(230, 60, 50));
  // White quarters of the ring.
  c.fill([&](double x, double y) {
    const double dx = x - s / 2, dy = y - s / 2;
    const double d = dx * dx + dy * dy;
    return d <= std::pow(s * 0.46, 2) && d >= std::pow(s * 0.22, 2) && std::fabs(std::fabs(dx) - std::fabs(dy)) < s * 0.12;
  }, rgb(255, 255, 255));
}

void drawShutdown(Canvas& c, double s) {
  c.shape(disc(s / 2, s / 2, s * 0.46), vertical(rgb(230, 90, 80), rgb(160, 30, 30), s));
  const double t = std::max(1.0, s * 0.08);
  c.fill([&](double x, double y) {
    return ring(s / 2, s * 0.54, s * 0.27, s * 0.27 - t)(x, y) && !(y < s * 0.5 && std::fabs(x - s / 2) < s * 0.14);
  }, rgb(255, 255, 255));
  c.fill(box(s / 2 - t / 2, s * 0.18, s / 2 + t / 2, s * 0.52), rgb(255, 255, 255));
}

void drawStart(Canvas& c, double s) {
  c.shape(box(s * 0.08, s * 0.08, s * 0.92, s * 0.92, s * 0.2), vertical(rgb(90, 160, 230), rgb(20, 90, 180), s));
  c.fill(polygon({{s * 0.36, s * 0.26}, {s * 0.74, s * 0.5}, {s * 0.36, s * 0.74}}), rgb(255, 255, 255));
}

bool drawIcons(const std::string& folder) {
  const std::pair<const char*, IconPainter> icons[] = {
      {"continue", drawContinue}, {"linux", drawLinux},       {"memtest", drawMemtest},
      {"rescue", drawRescue},     {"shutdown", drawShutdown}, {"start", drawStart},
  };
  const std::pair<const char*, int> sizes[] = {{"small", 16}, {"large", 32}, {"extra", 48}};
  bool ok = true;
  for (const auto& [name, paint] : icons)
    for (const auto& [kind, size] : sizes) {
      Canvas canvas(size, size);
      paint(canvas, size);
      ok = canvas.save(folder + "/" + name + "_" + kind + ".png") && ok;
    }
  return ok;
}

bool drawLogo(const std::string& path) {
  Canvas c(240, 72);
  // The emblem: a blue disc with a white chevron pointing down.
  c.shape(disc(36, 36, 32), vertical(rgb(60, 150, 240), rgb(10, 70, 170), 72));
  c.fill(polygon({{16, 22}, {27, 22}, {36, 40}, {45, 22}, {56, 22}, {41, 52}, {31, 52}}), rgb(255, 255, 255));
  // A wordmark of bars beside it, lighter towards the end.
  for (int i = 0; i < 3; ++i) {
    const double y = 16 + i * 16;
    const double length = 160 - i * 36;
    c.fill(box(80, y, 80 + length, y + 9, 4.5), mix(rgb(255, 255, 255), rgb(180, 215, 250), i / 2.0));
  }
  return c.save(path);
}

bool drawBanner(const std::string& path) {
  Canvas c(320, 60);
  c.shape(box(0, 0, 320, 60), [](double x, double) {
    return mix(rgb(10, 70, 170), rgb(60, 150, 240), x / 320);
  });
  // A padlock at the left: the shackle, then the body.
  c.fill(ring(34, 26, 12, 8) , rgb(255, 255, 255));
  c.fill(box(18, 26, 50, 50, 3), rgb(255, 255, 255));
  c.fill(disc(34, 36, 3.5), rgb(10, 70, 170));
  c.fill(box(32.5, 36, 35.5, 44), rgb(10, 70, 170));
  // Bars for a title, as on the logo.
  c.fill(box(70, 18, 250, 27, 4.5), rgb(255, 255, 255));
  c.fill(box(70, 34, 190, 41, 3.5), rgb(200, 225, 250));
  return c.save(path);
}

// The menu's left panel ends in a thin upright line, fading at both ends.
bool drawSeparator(const std::string& path) {
  Canvas c(2, 360);
  c.shape(box(0, 0, 2, 360), [](double, double y) {
    const double t = 1 - std::fabs(y - 180) / 180;
    return rgb(255, 255, 255, 0.85 * t);
  });
  return c.save(path);
}

// The base layout's view background: a pale sheet with a faint emblem in
// its lower right corner.
bool drawBackground(const std::string& path) {
  Canvas c(256, 256);
  c.fill(box(0, 0, 256, 256), rgb(250, 252, 255));
  c.fill(ring(200, 200, 44, 36), rgb(220, 232, 248));
  c.fill(polygon({{178, 188}, {189, 188}, {200, 208}, {211, 188}, {222, 188}, {205, 222}, {195, 222}}),
         rgb(220, 232, 248));
  return c.save(path);
}

// The menu bar's link button: two chain links, slanted.
bool drawLink(const std::string& path) {
  Canvas c(16, 16);
  c.fill(ring(5.5, 10.5, 4.5, 2.5), rgb(20, 90, 200));
  c.fill(ring(10.5, 5.5, 4.5, 2.5), rgb(20, 90, 200));
  c.fill(polygon({{5, 9.5}, {9.5, 5}, {11, 6.5}, {6.5, 11}}), rgb(20, 90, 200));
  return c.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: draw_pictures MEDIUM_FOLDER RESOURCE_FOLDER\n");
    return 2;
  }
  const std::string medium = argv[1], resources = argv[2];
  mkdir((medium + "/icons").c_str(), 0755);
  bool ok = drawLogo(medium + "/menulogo.png");
  ok = drawIcons(medium + "/icons") && ok;
  ok = drawBanner(resources + "/bootmenu_banner.png") && ok;
  ok = drawSeparator(resources + "/bootmenu_separator.png") && ok;
  ok = drawBackground(resources + "/background.png") && ok;
  ok = drawLink(resources + "/velmora_link_16.png") && ok;
  return ok ? 0 : 1;
}
