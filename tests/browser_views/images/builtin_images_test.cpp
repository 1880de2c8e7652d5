// The built-in pictures: each decodes, through the layer's bounded decoder
// and with its known size, to the size, colour type and frames it has to
// have, with the transparency its users rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "browser_views/images/FXKBuiltinImages.h"
#include "platform/fox/vfx.h"

namespace {

// What one picture has to be. The height is that of the whole strip, so 24 by 72 with 3 frames
// means frames of 24 by 24; colourType is the number in the PNG header.
struct Picture {
  const char* name;
  const FXKBuiltinImage* image;
  int width, height, colourType, frames;
};

// Found by GoogleTest through its argument type, so a failure names the picture and does not dump
// the struct's bytes.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

// Both the parameterised test and the generator check run over this table, so a new row is covered
// by both. The name doubles as the generated file's name without its extension.
const Picture kPictures[] = {
    {"exitbutton_res", &exitbutton_res, 24, 72, 6, 3},
    {"turnoffbutton_res", &turnoffbutton_res, 24, 72, 2, 3},
    {"properties_res", &properties_res, 16, 48, 6, 3},
    {"categoryhighlight_res", &categoryhighlight_res, 270, 56, 6, 1},
    {"groupboxheader_res", &groupboxheader_res, 111, 21, 6, 1},
    {"groupboxup_res", &groupboxup_res, 19, 57, 6, 3},
    {"groupboxdown_res", &groupboxdown_res, 19, 57, 6, 3},
    {"groupboxbody_res", &groupboxbody_res, 4, 5, 6, 1},
    {"icongroupface_res", &icongroupface_res, 15, 15, 3, 1},
    {"icongroupdown_res", &icongroupdown_res, 15, 45, 6, 3},
    {"icongroupup_res", &icongroupup_res, 15, 45, 6, 3},
};

// The decoded pixels of a picture (FOX's colour words, 0xAABBGGRR).
struct Pixels {
  std::vector<FXColor> px;
  int width = 0, height = 0;
  // Row-major and without a bounds check; the cast makes the index arithmetic std::size_t.
  FXColor at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
  int alpha(int x, int y) const { return FXALPHAVAL(at(x, y)); }
};

// Copies the decoder's buffer into the vector and frees it here, so callers own nothing. On
// failure px stays empty, which is why most tests assert a size before they read pixels.
Pixels decode(const FXKBuiltinImage& image) {
  Pixels p;
  FXColor* data = nullptr;
  if (!vfx::fxdecodepng(image.data, image.size, data, p.width, p.height)) return p;
  p.px.assign(data, data + static_cast<std::size_t>(p.width) * p.height);
  FX::fxfree(reinterpret_cast<void**>(&data));
  return p;
}

// Reads a big-endian word, the byte order of PNG: 0, 0, 1, 14 gives 256 + 14 = 270. The first byte
// is cast before its shift, since a value of 128 or more shifted by 24 would not fit a signed int.
std::uint32_t be32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

class BuiltinImage : public testing::TestWithParam<Picture> {};

TEST_P(BuiltinImage, DecodesToItsSizeTypeAndFrames) {
  const Picture& p = GetParam();
  // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, checksum 4),
  // so passing this check covers every fixed offset read below, up to 28.
  ASSERT_GT(p.image->size, 33u);
  // Header data starts at 16, after the signature and the chunk's length and type: width at 16,
  // height at 20, then depth, colour type and, at 28, interlacing.
  const unsigned char* d = p.image->data;
  // The header: 8 bits per sample, the colour type, not interlaced.
  EXPECT_EQ(be32(d + 16), static_cast<std::uint32_t>(p.width));
  EXPECT_EQ(be32(d + 20), static_cast<std::uint32_t>(p.height));
  EXPECT_EQ(d[24], 8);
  EXPECT_EQ(d[25], p.colourType);
  EXPECT_EQ(d[28], 0);
  const Pixels px = decode(*p.image);
  // Fatal, because the frame check divides by the width. A strip of 24 by 72 gives 72 / 24 = 3;
  // one-frame pictures skip the division, as 56 / 270 would give 0.
  ASSERT_EQ(px.width, p.width);
  ASSERT_EQ(px.height, p.height);
  // Frames are square and stacked.
  EXPECT_EQ(p.frames == 1 ? 1 : px.height / px.width, p.frames);
  // A truncated stream is refused.
  FXColor* none = nullptr;
  int w = 0, h = 0;
  // Half of the bytes still hold a valid start, so the decoder has to notice the missing end. The
  // pointer must stay null, which leaves nothing to free.
  EXPECT_FALSE(vfx::fxdecodepng(p.image->data, p.image->size / 2, none, w, h));
  EXPECT_EQ(none, nullptr);
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, BuiltinImage, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<Picture>& i) { return std::string(i.param.name); });

TEST(BuiltinImages, TurnOffButtonCornersArePureBlackAndNothingElseIs) {
  const Pixels p = decode(turnoffbutton_res);
  ASSERT_EQ(p.height, 72);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      // y % 24 finds the row within a frame, so each of the three frames has four corners, 12
      // pixels in all. Comparing for equality catches a corner that is not black as well as a
      // black pixel elsewhere.
      const bool corner = (x == 0 || x == 23) && (y % 24 == 0 || y % 24 == 23);
      const bool black = (p.at(x, y) & 0x00ffffffu) == 0;
      EXPECT_EQ(black, corner) << x << "," << y;
    }
}

TEST(BuiltinImages, CategoryHighlightEndsInFiveEmptyColumnsAndIsOpaqueAtTheLeft) {
  const Pixels p = decode(categoryhighlight_res);
  ASSERT_EQ(p.width, 270);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 265; x < 270; ++x) EXPECT_EQ(p.alpha(x, y), 0) << x << "," << y;
    EXPECT_EQ(p.alpha(15, y), 255) << y;
  }
  // The fade is slanted: at column 100 the top row is more opaque.
  EXPECT_GT(p.alpha(100, 1), p.alpha(100, 54));
  // The bar's colour, inside its outline.
  EXPECT_EQ(p.at(10, 20) & 0x00ffffffu, FXRGB(0, 51, 102) & 0x00ffffffu);
}

TEST(BuiltinImages, IconGroupChevronsLieInTheirBox) {
  // Indexed by frame: each frame of both chevrons is drawn in one colour.
  const FXColor colours[3] = {FXRGB(0, 51, 153), FXRGB(0, 2, 98), FXRGB(76, 76, 76)};
  for (const FXKBuiltinImage* image : {&icongroupdown_res, &icongroupup_res}) {
    const Pixels p = decode(*image);
    ASSERT_EQ(p.height, 45);
    for (int f = 0; f < 3; ++f) {
      // Starting values outside 0 to 14, so a frame with no visible pixel keeps 99 and -1 and
      // fails the box checks.
      int minX = 99, maxX = -1, minY = 99, maxY = -1;
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
          const FXColor c = p.at(x, f * 15 + y);
          if (FXALPHAVAL(c) == 0) continue;
          // A pixel that is not clear has to be fully opaque, so no softened edges are allowed.
          EXPECT_EQ(FXALPHAVAL(c), 255);
          EXPECT_EQ(c & 0x00ffffffu, colours[f] & 0x00ffffffu);
          minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
      // The box is 7 columns by 5 rows, the same for all frames and both directions.
      EXPECT_EQ(minX, 4);
      EXPECT_EQ(maxX, 10);
      EXPECT_EQ(minY, 5);
      EXPECT_EQ(maxY, 9);
    }
  }
}

TEST(BuiltinImages, DisabledPropertiesFrameIsGreyAtSixtyPercent) {
  const Pixels p = decode(properties_res);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The third frame starts at row 32 and is compared with the first, pixel by pixel: alpha 255
      // there needs about 153 here, give or take 1 for rounding.
      const FXColor g = p.at(x, 32 + y);
      EXPECT_NEAR(FXALPHAVAL(g), p.alpha(x, y) * 0.6, 1.0);
      // The colour of a fully clear pixel is never seen, so only the others must be grey.
      if (FXALPHAVAL(g)) {
        EXPECT_NEAR(FXREDVAL(g), FXGREENVAL(g), 1);
        EXPECT_NEAR(FXGREENVAL(g), FXBLUEVAL(g), 1);
      }
    }
}

TEST(BuiltinImages, GroupBoxPictures) {
  const Pixels body = decode(groupboxbody_res);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x) {
      const FXColor c = body.at(x, y) & 0x00ffffffu;
      EXPECT_EQ(body.alpha(x, y), 255);
      // The sides and the bottom row are tested first, so the top row's colour is expected at x =
      // 1 and 2 only and both upper corners are white.
      if (x == 0 || x == 3 || y == 4) EXPECT_EQ(c, FXRGB(255, 255, 255) & 0xffffffu);
      else if (y == 0) EXPECT_EQ(c, FXRGB(197, 210, 240) & 0xffffffu);
      else EXPECT_EQ(c, FXRGB(214, 223, 247) & 0xffffffu);
    }
  const Pixels header = decode(groupboxheader_res);
  int clear = 0;
  for (int y = 0; y < header.height; ++y)
    for (int x = 0; x < header.width; ++x) clear += header.alpha(x, y) == 0;
  // Six clear pixels in the whole picture: (1, 0) and (0, 1) are among them, while (1, 1) is
  // already opaque.
  EXPECT_EQ(clear, 6);
  EXPECT_EQ(header.alpha(1, 0), 0);
  EXPECT_EQ(header.alpha(0, 1), 0);
  EXPECT_EQ(header.alpha(1, 1), 255);
  EXPECT_EQ(header.at(110, 10) & 0xffffffu, FXRGB(197, 210, 240) & 0xffffffu);
  EXPECT_EQ(header.at(0, 10) & 0xffffffu, FXRGB(255, 255, 255) & 0xffffffu);
}

TEST(BuiltinImages, IconGroupFaceHasFiftySevenPaletteEntriesWithTransparency) {
  const unsigned char* d = icongroupface_res.data;
  const std::size_t n = icongroupface_res.size;
  std::uint32_t plte = 0, trns = 0;
  // Walks the chunks from behind the signature. Each has a 4-byte length, a 4-byte type, its data
  // and a 4-byte checksum, hence the step of 12 + len; the condition keeps the length and type
  // within the data.
  for (std::size_t at = 8; at + 8 <= n;) {
    const std::uint32_t len = be32(d + at);
    const std::string type(reinterpret_cast<const char*>(d + at + 4), 4);
    if (type == "PLTE") plte = len;
    if (type == "tRNS") trns = len;
    at += 12 + len;
  }
  // A palette entry is three bytes, so 57 entries make a PLTE chunk of 171.
  EXPECT_EQ(plte, 57u * 3u);
  EXPECT_GT(trns, 0u);
  const Pixels p = decode(icongroupface_res);
  EXPECT_EQ(p.alpha(0, 0), 0);
  EXPECT_EQ(p.alpha(7, 7), 255);
}

// The committed pictures are what the generator draws.
TEST(BuiltinImages, TheGeneratorDrawsTheCommittedFiles) {
  const std::string dir = std::string(VELMORA_BINARY_DIR) + "/tests/builtin_images_check";
  // The quotes keep a path with spaces whole, and && makes a failed mkdir show in the exit status
  // too.
  std::string command = "mkdir -p '" + dir + "' && '" + VELMORA_BINARY_DIR + "/tools/draw_builtin_images' '" + dir + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const Picture& p : kPictures) {
    std::ifstream f(dir + "/" + p.name + ".png", std::ios::binary);
    // The extra parentheses around the first iterator stop this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Fatal, because std::equal below takes its length from bytes alone and would read past the
    // picture if the file were longer.
    ASSERT_EQ(bytes.size(), p.image->size) << p.name;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), p.image->data)) << p.name;
  }
}

}  // namespace
