// A boot medium for picture tests: a folder of its own played as the medium,
// and PNG files made for it.
#ifndef TESTS_TEXT_FORMAT_KIT_MEDIUM_PICTURES_H
#define TESTS_TEXT_FORMAT_KIT_MEDIUM_PICTURES_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/fox/vfx.h"
#include "platform/osfiles/control/medium_control.h"

namespace text_test {

/// PNG bytes of a `width` by `height` picture; `paint` gives each pixel.
template <class Paint>
std::string pngBytes(FXint width, FXint height, Paint paint) {
  std::vector<FXColor> pixels(static_cast<std::size_t>(width * height));
  for (FXint y = 0; y < height; ++y)
    for (FXint x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y * width + x)] = paint(x, y);
  FX::FXMemoryStream stream;
  stream.open(FX::FXStreamSave, nullptr);
  FX::fxsavePNG(stream, pixels.data(), width, height);
  const auto length = static_cast<std::size_t>(stream.position());
  FXuchar* data = nullptr;
  FXuval size = 0;
  stream.takeBuffer(data, size);
  stream.close();
  std::string bytes(reinterpret_cast<const char*>(data), length);
  FX::fxfree(reinterpret_cast<void**>(&data));
  return bytes;
}

/// One opaque colour all over.
inline std::string pngBytes(FXint width, FXint height, FXColor colour) {
  return pngBytes(width, height, [colour](FXint, FXint) { return colour; });
}

/// A folder played as the boot medium while the object lives.
class MediumFolder {
public:
  MediumFolder() {
    root_ = std::filesystem::path(::testing::TempDir()) / ("text_medium_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    OSFilesControl::SetMediumRoot(root_.string());
    OSFilesControl::SetMediumDrive('C');
  }
  ~MediumFolder() {
    OSFilesControl::SetMediumRoot("");
    std::filesystem::remove_all(root_);
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  /// A file of `size` bytes that takes no room (a hole).
  void writeSparse(const std::string& name, std::uintmax_t size) const {
    std::ofstream(root_ / name, std::ios::binary).put('x');
    std::filesystem::resize_file(root_ / name, size);
  }
  const std::filesystem::path& root() const { return root_; }

private:
  std::filesystem::path root_;
};

}  // namespace text_test

#endif
