/*
 * Feeds PNG data to the decoder and checks that intact data gives the exact pixels, while cut,
 * damaged or absurd data is refused. Input comes from FOX's encoder or, for the forms that one
 * does not write, from libpng. Tests that only need a yes or no go through one helper that also
 * frees the result; the others free the pixel buffer themselves, since a successful decode hands
 * it to the caller. The last test takes the same bytes through the application's image and icon
 * loaders.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <ostream>
#include <string>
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
  // Opened with no buffer of its own to write into, the stream allocates one and grows it as
  // needed.
  stream.open(FX::FXStreamSave, nullptr);
  EXPECT_TRUE(FX::fxsavePNG(stream, pixels.data(), width, height));
  FXuchar* buffer = nullptr;
  FXuval size = 0;
  stream.takeBuffer(buffer, size);
  // The size from takeBuffer is that of the allocation, which can exceed what was written. The
  // stream position tells where the PNG really ends.
  const FXuval used = stream.position();
  stream.close();
  std::vector<FXuchar> png(buffer, buffer + used);
  // takeBuffer passed ownership of the memory to this function, so it is released here with FOX's
  // own allocator once the bytes are copied.
  FX::fxfree(reinterpret_cast<void**>(&buffer));
  if (pixelsOut) *pixelsOut = pixels;
  return png;
}

// PNG stores its integers with the highest byte first: 20000, or 0x4E20, becomes 00 00 4E 20.
void putBigEndian32(std::vector<FXuchar>& bytes, size_t at, FXuint value) {
  bytes[at] = FXuchar(value >> 24);
  bytes[at + 1] = FXuchar(value >> 16);
  bytes[at + 2] = FXuchar(value >> 8);
  bytes[at + 3] = FXuchar(value);
}

// Besides the answer, this checks the rule that pixels are handed out exactly when decoding
// succeeds. fxfree accepts a null pointer, so the refused case needs no branch.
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
  // Must stop the test on failure, since the comparison below reads 32 pixels (8 by 4) through the
  // pointer.
  ASSERT_TRUE(vfx::fxdecodepng(png.data(), png.size(), pixels, w, h));
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(std::vector<FXColor>(pixels, pixels + 32), expected);
  FX::fxfree(reinterpret_cast<void**>(&pixels));
}

// Tries each length from 0 to one byte short of the whole, so even a file missing just the last
// byte of its end chunk has to be refused.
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
    // The data pages, rounded up, plus one guard page. With pages of 4096, 700 bytes need 1 + 1
    // pages and 5000 bytes need 2 + 1.
    pages_ = (bytes.size() + page - 1) / page + 1;
    base_ = static_cast<FXuchar*>(mmap(nullptr, pages_ * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(base_, MAP_FAILED);
    FXuchar* guard = base_ + (pages_ - 1) * page;
    EXPECT_EQ(mprotect(guard, page, PROT_NONE), 0);
    // Placing the data backwards from the guard page leaves the slack in front of it, so its last
    // byte touches the unreadable page. With 700 bytes and a page of 4096, it starts at offset
    // 3396.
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
  // The cuts fall at telling places: 12 bytes less drops the whole end chunk, 33 bytes are the
  // signature (8) and the header chunk (25) alone, and 40 ends inside the chunk after it.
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
  // A fixed seed gives the same garbage on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::vector<std::vector<FXuchar>> broken;
  // Garbage, with and without a PNG signature in front.
  std::vector<FXuchar> garbage(good.size());
  for (FXuchar& b : garbage) b = FXuchar(random());
  broken.push_back(garbage);
  std::vector<FXuchar> signed_ = garbage;
  // The first 8 bytes of a PNG are its signature. With them in place the garbage gets past the
  // first check and reaches the chunk reading.
  std::memcpy(signed_.data(), good.data(), 8);
  broken.push_back(signed_);
  // Damaged image data: its checksum no longer matches.
  std::vector<FXuchar> damaged = good;
  // Counting from the end, 12 bytes are the end chunk and 4 the checksum of the image data, so the
  // 20th byte from the end lies in the data itself.
  damaged[good.size() - 20] ^= 0x5a;
  broken.push_back(damaged);
  // Headers claiming sizes no menu image has, or none.
  for (FXuint side : {0u, 100000u, 20000u}) {
    std::vector<FXuchar> sized = good;
    // Width and height sit at offsets 16 and 20, behind the 8-byte signature and the header
    // chunk's 4-byte length and 4-byte type.
    putBigEndian32(sized, 16, side);
    putBigEndian32(sized, 20, side);
    broken.push_back(sized);
  }
  broken.push_back({});
  for (size_t i = 0; i < broken.size(); ++i) EXPECT_FALSE(decodes(broken[i])) << "case " << i;
  FXColor* pixels = nullptr;
  FXint w = 0, h = 0;
  // A null pointer is refused even when the size claims there are bytes.
  EXPECT_FALSE(vfx::fxdecodepng(nullptr, 100, pixels, w, h));
}

// PNG written by the PNG library itself, in the forms FOX's encoder never
// writes: interlaced, grey, with and without alpha. Answers no bytes if the
// library refuses.
struct EncodedForm {
  const char* name;
  int colorType;
  // Samples per pixel. It has to agree with colorType, because the encoder below uses it to find
  // where each row starts.
  int channels;
  int interlace;
};

void PrintTo(const EncodedForm& form, std::ostream* os) { *os << form.name; }

// Called by libpng for each piece of output. The vector it appends to is the pointer registered
// with png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<FXuchar>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Given a null flush function, libpng would fall back on its own, which treats the output pointer
// as a FILE. This empty one prevents that.
void flushNothing(png_structp) {}

std::vector<FXuchar> encodeWithLibpng(const EncodedForm& form, FXint width, FXint height,
                                      const std::vector<png_byte>& samples) {
  std::vector<FXuchar> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back to this setjmp, so a failure in any later call ends here
  // as well. The test of info comes first because the jump buffer belongs to png, which may be
  // null.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, form.colorType, form.interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (FXint y = 0; y < height; ++y)
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(samples.data()) + y * width * form.channels;
  png_set_rows(png, info, rows.data());
  // Writes header, rows and end chunk in one go and splits the rows into passes when interlacing
  // is set. The samples must stay in place until it returns, as the row pointers lead straight
  // into them.
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

class PngForms : public testing::TestWithParam<EncodedForm> {};

TEST_P(PngForms, DecodeToTheSamePixels) {
  const EncodedForm& form = GetParam();
  const FXint width = 13, height = 7;  // odd sizes leave some interlace passes short or empty
  std::vector<png_byte> samples;
  std::vector<FXColor> expected;
  for (FXint y = 0; y < height; ++y) {
    for (FXint x = 0; x < width; ++x) {
      // The factors keep each value within a byte at this size: at most 12 * 19 = 228 for red and
      // 6 * 36 = 216 for green, and no less than 171 for alpha.
      const FXuchar r = FXuchar(x * 19), g = FXuchar(y * 36), b = FXuchar(200 - x - y), a = FXuchar(255 - x * 7);
      // The expected pixel is always RGBA: a grey sample is repeated in all three colours, and a
      // form without alpha counts as opaque, 255.
      switch (form.channels) {
        case 1: samples.push_back(r); expected.push_back(FXRGBA(r, r, r, 255)); break;
        case 2: samples.insert(samples.end(), {r, a}); expected.push_back(FXRGBA(r, r, r, a)); break;
        case 3: samples.insert(samples.end(), {r, g, b}); expected.push_back(FXRGBA(r, g, b, 255)); break;
        default: samples.insert(samples.end(), {r, g, b, a}); expected.push_back(FXRGBA(r, g, b, a)); break;
      }
    }
  }
  const std::vector<FXuchar> png = encodeWithLibpng(form, width, height, samples);
  ASSERT_FALSE(png.empty());
  FXColor* pixels = nullptr;
  FXint w = 0, h = 0;
  ASSERT_TRUE(vfx::fxdecodepng(png.data(), png.size(), pixels, w, h));
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, height);
  EXPECT_EQ(std::vector<FXColor>(pixels, pixels + width * height), expected);
  FX::fxfree(reinterpret_cast<void**>(&pixels));

  // Damage in the last rows of image data is found before any pixel is kept.
  std::vector<FXuchar> damaged = png;
  damaged[damaged.size() - 20] ^= 0x5a;
  EXPECT_FALSE(decodes(damaged));
}

// The last argument turns each form's name into part of the test name, where googletest allows
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Encodings, PngForms,
    testing::Values(EncodedForm{"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 4, PNG_INTERLACE_NONE},
                    EncodedForm{"rgba_interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 4, PNG_INTERLACE_ADAM7},
                    EncodedForm{"rgb_interlaced", PNG_COLOR_TYPE_RGB, 3, PNG_INTERLACE_ADAM7},
                    EncodedForm{"grey", PNG_COLOR_TYPE_GRAY, 1, PNG_INTERLACE_NONE},
                    EncodedForm{"grey_alpha_interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 2, PNG_INTERLACE_ADAM7}),
    [](const testing::TestParamInfo<EncodedForm>& info) { return std::string(info.param.name); });

TEST(Png, TheApplicationMakesImagesAndIconsOrNothing) {
  const std::vector<FXuchar> png = makePng(24, 12);
  FX::FXImage* image = app().loadImage(png.data(), png.size());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 24);
  EXPECT_EQ(image->getHeight(), 12);
  image->create();
  // Images and icons from the loaders are given back through the application, not deleted
  // directly.
  app().freeImageStub(image);

  FX::FXIcon* icon = app().loadIcon(png.data(), png.size(), 0, FXRGB(255, 0, 255));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getTransparentColor(), FXRGB(255, 0, 255));
  app().freeImageStub(icon);

  // 40 bytes still hold the signature and the header, so the loaders get a believable start and
  // must answer null once the rest is missing.
  const std::vector<FXuchar> cut(png.begin(), png.begin() + 40);
  EXPECT_EQ(app().loadImage(cut.data(), cut.size()), nullptr);
  EXPECT_EQ(app().loadIcon(cut.data(), cut.size()), nullptr);
  // The library knows no resources by name.
  EXPECT_EQ(app().loadImage("splash.png"), nullptr);
}

}  // namespace
