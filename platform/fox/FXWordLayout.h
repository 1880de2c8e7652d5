// FXWordLayout: a text wrapped into lines for a width and drawn as a label.
//
// The lines break where Unicode allows a line break (ICU's line-break
// iterator), and always at line feeds. A word wider than the width stands
// on a line of its own.
//
//   vfx::FXWordLayout text(app->getNormalFont(), caption);
//   text.layout(width);
//   text.draw(dc, 5, 5, width, height);
#ifndef VFX_FXWORDLAYOUT_H
#define VFX_FXWORDLAYOUT_H

#include <vector>

#include "platform/fox/FXWString.h"

namespace vfx {

class FXWordLayout {
public:
  explicit FXWordLayout(FX::FXFont* font = nullptr, const FXWString& text = FXWString());

  void setText(const FXWString& text);
  const FXWString& getText() const { return text_; }
  void setFont(FX::FXFont* font);
  FX::FXFont* getFont() const { return font_; }

  /// Breaks the text into lines no wider than `width` pixels where it can.
  /// Without a font on the display every paragraph is one line.
  void layout(FXint width);
  /// The width the lines were last made for (-1 before the first layout).
  FXint getLayoutWidth() const { return width_; }

  FXint getLineCount() const { return static_cast<FXint>(lines_.size()); }
  /// Line `index` without its trailing blanks; empty out of range.
  FXWString getLine(FXint index) const;
  /// The widest line, and the height of all lines, in pixels.
  FXint getWidth() const { return widest_; }
  FXint getHeight() const;

  /// Draws the lines from the top left corner of the rectangle in the DC's
  /// foreground colour and the layout's font; lines starting below the
  /// rectangle are left out.
  void draw(FX::FXDC& dc, FXint x, FXint y, FXint w, FXint h) const;

private:
  struct Line {
    FXint start = 0;
    FXint length = 0;
  };

  FXint measure(FXint start, FXint length) const;
  void breakParagraph(FXint start, FXint end, FXint width);

  FX::FXFont* font_ = nullptr;
  FXWString text_;
  std::vector<Line> lines_;
  FXint width_ = -1;
  FXint widest_ = 0;
};

}  // namespace vfx

#endif
