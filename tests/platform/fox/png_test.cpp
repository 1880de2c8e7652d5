#include <gtest/gtest.h>

#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <random>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

// A small PNG made by FOX's encoder, with a gradient so that every pixel
// differs.
std::vector<FXuchar> makePng(FXint width, FXint height, std::vector<FXColor>* pixelsOut = nullptr) {
  std::vector<FXColor> pixels(static_cast<size_t>(width * height));
  for (FXint y = 0; y < height; ++y)
    for (FXint x = 0; x < width; ++x) pixels[y * width + x] = FXRGBA(x * 16, y * 32, 200, 255);
  FX::FXMemoryStream stream;
  stream.open(FX::FXStreamSave, nullptr);
  EXPECT_TRUE(FX::fxsavePNG(stream, pixels.data(), width, height));
  FXuchar* buffer = nullptr;
  FXuval size = 0;
  stream.takeBuffer(buffer, size);
  const FXuval used = stream.position();
  stream.close();
  std::vector<FXuchar> png(buffer, buffer + used);
  FX::fxfree(reinterpret_cast<void**>(&buffer));
  if (pixelsOut) *pixelsOut = pixels;
  return png;
}

void putBigEndian32(std::vector<FXuchar>& bytes, size_t at, FXuint value) {
  bytes[at] = FXuchar(value >> 24);
  bytes[at + 1] = FXuchar(value >> 16);
  bytes[at + 2] = FXuchar(value >> 8);
  bytes[at + 3] = FXuchar(value);
}

bool decodes(const std::vector<FXuchar>& bytes) {
  FXColor* pixels = nullptr;
  FXint w = 0, h = 0;
  const bool ok = vfx::fxdecodepng(bytes.data(), bytes.size(), pixels, w, h);
  EXPECT_EQ(ok, pixels != nullptr);
  FX::fxfree(reinterpret_cast<void**>(&pixels));
  return ok;
}

TEST(Png, DecodesWhatTheEncoderWrote) {
  std::vector<FXColor> expected;
  const std::vector<FXuchar> png = makePng(8, 4, &expected);
  FXColor* pixels = nullptr;
  FXint w = 0, h = 0;
  ASSERT_TRUE(vfx::fxdecodepng(png.data(), png.size(), pixels, w, h));
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(std::vector<FXColor>(pixels, pixels + 32), expected);
  FX::fxfree(reinterpret_cast<void**>(&pixels));
}

TEST(Png, EveryTruncationIsRefused) {
  const std::vector<FXuchar> png = makePng(16, 16);
  for (size_t n = 0; n < png.size(); ++n) {
    const std::vector<FXuchar> cut(png.begin(), png.begin() + static_cast<long>(n));
    EXPECT_FALSE(decodes(cut)) << n << " of " << png.size() << " bytes";
  }
}

// Bytes placed so that they end where a page the process may not read
// begins: reading one byte past them ends the program.
class GuardedBytes {
public:
  explicit GuardedBytes(const std::vector<FXuchar>& bytes) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    pages_ = (bytes.size() + page - 1) / page + 1;
    base_ = static_cast<FXuchar*>(mmap(nullptr, pages_ * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    FXuchar* guard = base_ + (pages_ - 1) * page;
    EXPECT_EQ(mprotect(guard, page, PROT_NONE), 0);
    data_ = guard - bytes.size();
    std::memcpy(data_, bytes.data(), bytes.size());
    size_ = bytes.size();
    pageSize_ = page;
  }
  ~GuardedBytes() { munmap(base_, pages_ * pageSize_); }
  const FXuchar* data() const { return data_; }
  size_t size() const { return size_; }

private:
  FXuchar* base_ = nullptr;
  FXuchar* data_ = nullptr;
  size_t size_ = 0, pages_ = 0, pageSize_ = 0;
};

TEST(Png, DecodingNeverReadsPastTheGivenSize) {
  const std::vector<FXuchar> png = makePng(16, 16);
  for (size_t n : {png.size(), png.size() - 1, png.size() - 12, png.size() / 2, size_t(40), size_t(33)}) {
    const GuardedBytes guarded(std::vector<FXuchar>(png.begin(), png.begin() + static_cast<long>(n)));
    FXColor* pixels = nullptr;
    FXint w = 0, h = 0;
    const bool ok = vfx::fxdecodepng(guarded.data(), guarded.size(), pixels, w, h);
    EXPECT_EQ(ok, n == png.size()) << n;
    FX::fxfree(reinterpret_cast<void**>(&pixels));
  }
}

TEST(Png, BrokenDataIsRefused) {
  const std::vector<FXuchar> good = makePng(8, 8);
  std::mt19937 random(1234);
  std::vector<std::vector<FXuchar>> broken;
  // Garbage, with and without a PNG signature in front.
  std::vector<FXuchar> garbage(good.size());
  for (FXuchar& b : garbage) b = FXuchar(random());
  broken.push_back(garbage);
  std::vector<FXuchar> signed_ = garbage;
  std::memcpy(signed_.data(), good.data(), 8);
  broken.push_back(signed_);
  // Damaged image data: its checksum no longer matches.
  std::vector<FXuchar> damaged = good;
  damaged[good.size() - 20] ^= 0x5a;
  broken.push_back(damaged);
  // Headers claiming sizes no menu image has, or none.
  for (FXuint side : {0u, 100000u, 20000u}) {
    std::vector<FXuchar> sized = good;
    putBigEndian32(sized, 16, side);
    putBigEndian32(sized, 20, side);
    broken.push_back(sized);
  }
  broken.push_back({});
  for (size_t i = 0; i < broken.size(); ++i) EXPECT_FALSE(decodes(broken[i])) << "case " << i;
  FXColor* pixels = nullptr;
  FXint w = 0, h = 0;
  EXPECT_FALSE(vfx::fxdecodepng(nullptr, 100, pixels, w, h));
}

TEST(Png, TheApplicationMakesImagesAndIconsOrNothing) {
  const std::vector<FXuchar> png = makePng(24, 12);
  FX::FXImage* image = app().loadImage(png.data(), png.size());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 24);
  EXPECT_EQ(image->getHeight(), 12);
  image->create();
  app().freeImageStub(image);

  FX::FXIcon* icon = app().loadIcon(png.data(), png.size(), 0, FXRGB(255, 0, 255));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getTransparentColor(), FXRGB(255, 0, 255));
  app().freeImageStub(icon);

  const std::vector<FXuchar> cut(png.begin(), png.begin() + 40);
  EXPECT_EQ(app().loadImage(cut.data(), cut.size()), nullptr);
  EXPECT_EQ(app().loadIcon(cut.data(), cut.size()), nullptr);
  // The library knows no resources by name.
  EXPECT_EQ(app().loadImage("splash.png"), nullptr);
}

}  // namespace
