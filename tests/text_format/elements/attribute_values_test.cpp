// Attribute values: lookup, sizes and units, colours in their three
// notations, colour attributes and enabled states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/elements/FXKTextFormatColor.h"
#include "text_format/elements/FXKTextFormatGraphic.h"

namespace {

// Feeds hand-made tag tokens straight to the attribute readers, with no markup parsed for the
// tags. The fixture owns the layout, the token array and a box pointer; context() refills the
// tokens and builds a FormatContext that refers back to that pointer. Readers look names up among
// the tokens, and the size readers also write the unit into the root box's flags. Tokens and
// pointer are shared, so a second context() call in a test overwrites the tokens of the first.
class Attributes : public testing::Test {
protected:
  Attributes() : layout(text_test::ownerWindow(), 0) { layout.setText(u""); }

  /// A context for a tag of `tokens` (the name first), read into a box
  /// that the parse left open.
  FormatContext context(std::vector<const char16_t*> words) {
    // Clears the whole array first: after a five-token tag, a one-token tag would otherwise leave
    // four old tokens behind.
    for (int i = 0; i < kMaxTagTokens; ++i) tokens[i].remove();
    for (std::size_t i = 0; i < words.size(); ++i) tokens[i] = vfx::FXWString(words[i]);
    // The count leaves out the tag name, so five words are passed as 4.
    FormatContext c = layout.formatContext(tokens, static_cast<int>(words.size()) - 1);
    box = &layout.getRootBox();
    // The context receives the address of the fixture's pointer; the address of a local would
    // dangle once this method returns.
    c.currentBox = &box;
    return c;
  }

  FXKTextLayout layout;
  vfx::FXWString tokens[kMaxTagTokens];
  TextBox* box = nullptr;
};

TEST_F(Attributes, FirstMatchingTokenDecidesAndValuesCountAsNames) {
  FormatContext c = context({u"img", u"alt", u"src", u"src", u"pic.png"});
  // The scan looks at tokens one by one, not in name and value pairs. Token 2 is the value of alt
  // but matches as a name, so the result is token 3, "src", and "pic.png" is not reached.
  EXPECT_EQ(vfx::WideToChar(FXKTextFormat::getImageSource(c)), "src");
  EXPECT_EQ(FXKTextFormat::getAttributeString(c, u"alt", "none"), "src");
  EXPECT_EQ(FXKTextFormat::getAttributeString(c, u"pic.png", "none"), "none") << "the last token is no name";
  EXPECT_EQ(FXKTextFormat::getAttributeString(context({u"img", u"alt", u""}), u"alt", "none"), "");
}

TEST_F(Attributes, ImageSourceOrder) {
  // The rank of the names decides here, not their order in the tag: href wins although src stands
  // before it.
  EXPECT_EQ(vfx::WideToChar(FXKTextFormat::getImageSource(context({u"i", u"src", u"s", u"href", u"h"}))), "h");
  EXPECT_EQ(vfx::WideToChar(FXKTextFormat::getImageSource(context({u"i", u"file", u"", u"src", u"s"}))), "s");
}

// Large numbers are capped, not wrapped: 4294967299 is 2^32 + 3 and would become 3 in 32 bits, but
// 32767 is expected. A unit counts even without digits, so "px" gives size 0 and still turns
// points into pixels, while "x" leaves the points alone.
TEST_F(Attributes, SizesAndUnits) {
  struct Case {
    const char16_t* value;
    FXuint startUnit;
    FXuint size;
    FXuint unit;
  } cases[] = {
      {u"12pt", BOX_PIXELS, 12, BOX_POINTS}, {u"12", BOX_PIXELS, 12, BOX_PIXELS}, {u"12px", 0, 12, BOX_PIXELS},
      {u"px", BOX_POINTS, 0, BOX_PIXELS},     {u"x", BOX_POINTS, 0, BOX_POINTS},  {u"99999999", 0, 32767, 0},
      {u"4294967299px", 0, 32767, BOX_PIXELS},
  };
  for (const Case& k : cases) {
    FormatContext c = context({u"tabpoint"});
    // The unit comes back through the box, not the return value. Setting a known start unit shows
    // whether a value replaced it ("12pt" turns pixels into points) or kept it ("12").
    box->flags = (box->flags & ~(BOX_POINTS | BOX_PIXELS)) | k.startUnit;
    EXPECT_EQ(FXKTextFormat::parseSize(c, k.value), k.size) << vfx::WideToChar(k.value);
    EXPECT_EQ(box->flags & (BOX_POINTS | BOX_PIXELS), k.unit) << vfx::WideToChar(k.value);
  }
  FormatContext c = context({u"tabpoint", u"other", u"3px"});
  box->flags &= ~(BOX_POINTS | BOX_PIXELS);
  EXPECT_EQ(FXKTextFormat::getSizeAttribute(c, u"value", 8), 8u);
  EXPECT_EQ(box->flags & BOX_PIXELS, 0u) << "an absent attribute leaves the unit";
}

// FXColor keeps red in the lowest byte. "#ff0000" is red first and gets swapped to 0xFF0000FF,
// while "0x0000ff" already has that order and only gains the opaque alpha. Digits are read up to
// the first bad one: "#12zz34" yields 0x12, which lands in blue as 0xFF120000. Rejected values
// give 0 with no alpha, distinct from black, 0xFF000000.
TEST_F(Attributes, ColourNotations) {
  struct Case {
    const char16_t* value;
    FXColor colour;
  } cases[] = {
      {u"#ff0000", 0xFF0000FF},  {u"0x0000ff", 0xFF0000FF}, {u"0X0000ff", 0},          {u"#ff00", 0},
      {u"#12zz34", 0xFF120000},  {u"0xzz0000", 0xFF000000}, {u"#-12345", 0xFF000000},  {u"nosuch", 0},
      {u"windowtextcolor", text_test::kWindowTextColour},
  };
  for (const Case& k : cases)
    EXPECT_EQ(FXKTextFormatColor::parseColor(context({u"x"}), k.value).value(), k.colour) << vfx::WideToChar(k.value);
  EXPECT_TRUE(FXKTextFormatColor::parseColor(context({u"x"}), u"windowtextcolor").isStock())
      << "a stock colour follows the application";
}

TEST_F(Attributes, ColourAttributes) {
  // Starts at a value that no case expects, so the 0 below proves that the call wrote it.
  FXColor colour = 1;
  FormatContext unknownFirst = context({u"backcolor", u"bgcolor", u"nosuch", u"backcolor", u"#000080"});
  // The null name accepts the first colour attribute, here bgcolor. Its unknown colour name gives
  // 0 but still counts as found, so the later backcolor is not tried.
  EXPECT_TRUE(FXKTextFormatColor::parseColorAttributes(unknownFirst, colour, vfx::FXWString::null));
  EXPECT_EQ(colour, 0u);
  // A given name passes over bgcolor and takes the backcolor at token 3; the blue 0x80 of
  // "#000080" ends up in the third byte.
  EXPECT_TRUE(FXKTextFormatColor::parseColorAttributes(unknownFirst, colour, u"backcolor"));
  EXPECT_EQ(colour, 0xFF800000u);
  EXPECT_FALSE(FXKTextFormatColor::parseColorAttributes(unknownFirst, colour, vfx::FXWString()))
      << "the empty name is not the null one";

  FormatContext stock = context({u"background", u"stock", u"nosuch", u"color", u"#010203"});
  EXPECT_TRUE(FXKTextFormatColor::parseColorAttributes(stock, colour, vfx::FXWString::null));
  EXPECT_EQ(colour, 0xFF030201u) << "an unknown stock name is skipped";
  FormatContext known = context({u"background", u"stock", u"windowcolor"});
  EXPECT_TRUE(FXKTextFormatColor::parseColorAttributes(known, colour, vfx::FXWString::null));
  EXPECT_EQ(colour, text_test::kWindowColour);
  EXPECT_FALSE(FXKTextFormatColor::parseColorAttributes(context({u"background", u"color"}), colour,
                                                        vfx::FXWString::null))
      << "fewer than two tokens after the name";
}

// A value for enabled must be "true" or a non-zero number, so "yes" disables the picture and "2"
// enables it.
TEST_F(Attributes, EnabledStates) {
  struct Case {
    std::vector<const char16_t*> tokens;
    bool enabled;
  } cases[] = {
      {{u"img"}, true},
      {{u"img", u"state", u"disabled"}, false},
      {{u"img", u"state", u"on", u"disabled", u"0"}, true},
      // Values count as names: "enabled" here is the name whose value is
      // "disabled".
      {{u"img", u"state", u"enabled", u"disabled", u"0"}, false},
      {{u"img", u"enabled", u"yes"}, false},
      {{u"img", u"enabled", u"true"}, true},
      {{u"img", u"enabled", u"2"}, true},
      {{u"img", u"disabled", u"true"}, false},
      {{u"img", u"disabled", u"1"}, false},
      {{u"img", u"disabled", u""}, true},
  };
  for (const Case& k : cases) EXPECT_EQ(FXKTextFormatGrahpicAobject::parseState(context(k.tokens)), k.enabled);
}

}  // namespace
