// Fonts that measure without a display: every UTF-16 unit is 7 pixels wide
// (8 in the bold one), every line 15 pixels high with an ascent of 12.
#ifndef TESTS_TEXT_FORMAT_KIT_FAKE_FONTS_H
#define TESTS_TEXT_FORMAT_KIT_FAKE_FONTS_H

#include "platform/fox/vfx.h"

namespace text_test {

// Gives text a fixed size so that tests can work out positions by hand: ten units in the normal
// font are 70 pixels. The constants feed the overrides, which layouts reach through FXFont, and a
// counter records the measuring calls.
constexpr int kUnitWidth = 7;
constexpr int kBoldUnitWidth = 8;
constexpr int kFontHeight = 15;
constexpr int kFontAscent = 12;

class FakeFont : public FX::FXFont {
public:
  FakeFont(FX::FXApp* app, int unitWidth) : FX::FXFont(app, "fake", 10), unitWidth_(unitWidth) {}

  // Creating and destroying do nothing, so the font needs no display connection.
  void create() override {}
  void destroy() override {}
  FXint getFontWidth() const override { return unitWidth_; }
  FXint getFontHeight() const override { return kFontHeight; }
  FXint getFontAscent() const override { return kFontAscent; }
  FXint getFontDescent() const override { return kFontHeight - kFontAscent; }
  FXint getFontLeading() const override { return 0; }
  FXint getFontSpacing() const override { return kFontHeight; }
  FXint getCharWidth(const FXwchar) const override { return unitWidth_; }
  // Forwards to the overload below, so a text is counted once whichever one is called.
  FXint getTextWidth(const FX::FXString& text) const override { return getTextWidth(text.text(), text.length()); }
  FXint getTextWidth(const FXchar* text, FXuint length) const override {
    ++measured;
    // The length is in bytes, so the text is decoded first: a two-byte "é" is one unit and 7
    // pixels wide, not 14.
    return unitWidth_ * vfx::FXWString::fromUTF8(text, static_cast<FXint>(length)).length();
  }
  FXint getTextHeight(const FX::FXString&) const override { return kFontHeight; }
  FXint getTextHeight(const FXchar*, FXuint) const override { return kFontHeight; }
  FXbool hasChar(FXwchar) const override { return 1; }
  FXint leftBearing(FXwchar) const override { return 0; }
  FXint rightBearing(FXwchar) const override { return unitWidth_; }

  int unitWidth() const { return unitWidth_; }

  /// How many texts were measured.
  mutable long measured = 0;

private:
  int unitWidth_;
};

}  // namespace text_test

#endif
