#include "host/screen_shots.h"

#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace host {

namespace {

constexpr int kMenuWidth = 800;
constexpr int kMenuHeight = 600;

// The position of a mask's lowest bit and its width.
void maskShape(unsigned long mask, int& shift, int& bits) {
  shift = 0;
  bits = 0;
  if (!mask) return;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  while (mask & 1) {
    mask >>= 1;
    ++bits;
  }
}

uint8_t channel(unsigned long pixel, int shift, int bits) {
  if (bits == 0) return 0;
  const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
  return static_cast<uint8_t>(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1ul << bits) - 1));
}

// The screen is read a band of rows at a time and each row goes to the
// file as it comes: a picture never holds the whole screen in memory.
constexpr int kBandRows = 32;

XImage* readBand(Display* display, int top, int width, int height) {
  const int rows = std::min(kBandRows, height - top);
  return XGetImage(display, RootWindow(display, DefaultScreen(display)), 0, top, static_cast<unsigned>(width),
                   static_cast<unsigned>(rows), AllPlanes, ZPixmap);
}

// The PNG writer and its file, released however the writing ends.
struct PngFile {
  std::FILE* out = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngFile() {
    if (png) png_destroy_write_struct(&png, &info);
    if (out) std::fclose(out);
  }
};

// Writes the rows of `first` (the top band) and of the bands below it.
// libpng reports its errors by a long jump back here; nothing in this
// frame needs a destructor run, and the band is released on either road.
bool writeRows(PngFile& file, Display* display, int width, int height, XImage* first, png_bytep row) {
  XImage* volatile band = first;
  if (setjmp(png_jmpbuf(file.png))) {
    if (band) XDestroyImage(band);
    return false;
  }
  png_init_io(file.png, file.out);
  png_set_IHDR(file.png, file.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(file.png, file.info);
  for (int top = 0; top < height; top += kBandRows) {
    if (!band) band = readBand(display, top, width, height);
    if (!band) return false;
    int rs, rb, gs, gb, bs, bb;
    maskShape(band->red_mask, rs, rb);
    maskShape(band->green_mask, gs, gb);
    maskShape(band->blue_mask, bs, bb);
    for (int y = 0; y < band->height; ++y) {
      png_bytep at = row;
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(band, x, y);
        *at++ = channel(pixel, rs, rb);
        *at++ = channel(pixel, gs, gb);
        *at++ = channel(pixel, bs, bb);
      }
      png_write_row(file.png, row);
    }
    XDestroyImage(band);
    band = nullptr;
  }
  png_write_end(file.png, nullptr);
  return true;
}

bool saveScreen(Display* display, const std::string& folder, const std::string& path) {
  const int screen = DefaultScreen(display);
  const int width = std::min(kMenuWidth, DisplayWidth(display, screen));
  const int height = std::min(kMenuHeight, DisplayHeight(display, screen));
  // A screen that cannot be read makes no file.
  XImage* first = readBand(display, 0, width, height);
  if (!first) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  PngFile file;
  file.out = std::fopen(path.c_str(), "wb");
  if (file.out) file.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (file.png) file.info = png_create_info_struct(file.png);
  if (!file.info) {
    XDestroyImage(first);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  return writeRows(file, display, width, height, first, row.data());
}

}  // namespace

bool ScreenShots::take(Display* display, const std::string& name) {
  const std::string file = (std::filesystem::path(folder_) / (name + ".png")).string();
  const bool saved = display && saveScreen(display, folder_, file);
  std::lock_guard<std::mutex> lock(mutex_);
  nlohmann::json entry{{"name", name}, {"file", saved ? nlohmann::json(file) : nlohmann::json()}};
  if (!saved) entry["error"] = display ? "the screen could not be read or saved" : "no X display";
  taken_.push_back(std::move(entry));
  return saved;
}

bool ScreenShots::takeOnOwnConnection(const std::string& name) {
  Display* display = XOpenDisplay(nullptr);
  const bool saved = take(display, name);
  if (display) XCloseDisplay(display);
  return saved;
}

nlohmann::json ScreenShots::list() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return taken_;
}

}  // namespace host
