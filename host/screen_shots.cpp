#include "host/screen_shots.h"

#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host/own_windows.h"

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

bool grabRgb(Display* display, std::vector<uint8_t>& rgb, int& width, int& height) {
  const int screen = DefaultScreen(display);
  width = std::min(kMenuWidth, DisplayWidth(display, screen));
  height = std::min(kMenuHeight, DisplayHeight(display, screen));
  XImage* image = XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return false;
  int rs, rb, gs, gb, bs, bb;
  maskShape(image->red_mask, rs, rb);
  maskShape(image->green_mask, gs, gb);
  maskShape(image->blue_mask, bs, bb);
  rgb.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
  size_t at = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      rgb[at++] = channel(pixel, rs, rb);
      rgb[at++] = channel(pixel, gs, gb);
      rgb[at++] = channel(pixel, bs, bb);
    }
  XDestroyImage(image);
  return true;
}

}  // namespace

bool ScreenShots::take(Display* display, const std::string& name) {
  namespace fs = std::filesystem;
  const std::string file = (fs::path(folder_) / (name + ".png")).string();
  std::vector<uint8_t> rgb;
  int width = 0, height = 0;
  bool saved = display && grabRgb(display, rgb, width, height);
  if (saved) {
    std::error_code error;
    fs::create_directories(folder_, error);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    saved = png_image_write_to_file(&png, file.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&png);
  }
  // A picture with another program's window over the menu would pass for
  // the menu: it is kept, and marked.
  const bool covered = saved && foreignWindowCoversOurs(shownTopWindows(display), width, height);
  std::lock_guard<std::mutex> lock(mutex_);
  nlohmann::json entry{{"name", name}, {"file", saved ? nlohmann::json(file) : nlohmann::json()}};
  if (!saved) entry["error"] = display ? "the screen could not be read or saved" : "no X display";
  if (covered) entry["error"] = "another program's window covers the menu";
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
