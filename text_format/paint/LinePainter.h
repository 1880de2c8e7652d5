// LinePainter: the text lines of one box in one paint. It draws the runs of
// the lines that reach the painted area with the fonts, colours and
// decorations of their style runs; the region painter calls it for each
// stretch of lines that no child box holds.
#ifndef VELMORA_TEXT_FORMAT_LINEPAINTER_H
#define VELMORA_TEXT_FORMAT_LINEPAINTER_H

#include "platform/fox/vfx.h"
#include "text_format/document/FXKTextLayout.h"

class LinePainter {
public:
  LinePainter(FXKTextLayout& layout, FX::FXDC& dc, const TextRect& area, FXuint mode)
      : layout_(layout), dc_(dc), area_(area), mode_(mode) {}

  /// Paints the lines [first, end) of `box` that reach `area`.
  void paintLines(TextBox& box, int first, int end, const TextRect& area);

  FXColor documentBackground() const { return documentBackground(layout_); }
  bool flatStyle() const { return flatStyle(layout_); }
  FXColor stockColour(FXuint index) const { return stockColour(layout_, index); }
  /// The colour behind the document: the root box's, else the layout's.
  static FXColor documentBackground(const FXKTextLayout& layout);
  /// Whether the application draws in the flat style.
  static bool flatStyle(const FXKTextLayout& layout);
  static FXColor stockColour(const FXKTextLayout& layout, FXuint index);

private:
  struct Decoration {
    bool underline = false;
    bool focusMark = false;
  };

  void takeStyle(const TextBox& box, const TextState& state);
  Decoration decorationOf(const TextBox& box, const TextState& state) const;
  void drawSegment(const TextBox& box, int from, int to, int x, int baseline, const TextLine& line);
  void paintSelection(const TextLine& line);

  FXKTextLayout& layout_;
  FX::FXDC& dc_;
  TextRect area_;
  FXuint mode_;
  FX::FXFont* font_ = nullptr;
  Decoration decoration_;
  bool shadow_ = false;
  bool ellipsisDrawn_ = false;
};

#endif
