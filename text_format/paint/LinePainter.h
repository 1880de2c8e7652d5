// LinePainter: one paint of a laid-out document into a DC. It walks the box
// tree (backgrounds, children, lines) and draws the runs of the lines that
// reach the painted area with the fonts, colours and decorations of their
// style runs.
#ifndef VELMORA_TEXT_FORMAT_LINEPAINTER_H
#define VELMORA_TEXT_FORMAT_LINEPAINTER_H

#include <utility>
#include <vector>

#include "platform/fox/vfx.h"
#include "text_format/document/FXKTextLayout.h"

class LinePainter {
public:
  LinePainter(FXKTextLayout& layout, FX::FXDC& dc, const TextRect& area, FXuint mode)
      : layout_(layout), dc_(dc), area_(area), mode_(mode) {}

  /// Paints `box` within `area`; a cell spanning rows within `outer`, the
  /// area of its row's parent.
  void paintBox(TextBox& box, const TextRect& area, const TextRect& outer);
  /// Paints the lines [first, end) of `box` that reach `area`.
  void paintLines(TextBox& box, int first, int end, const TextRect& area);

  /// Fills `rect` with the DC's foreground colour.
  static void fill(FX::FXDC& dc, const TextRect& rect);
  /// `rect` cut to the 16-bit range of the display.
  static FX::FXRectangle clamped(const TextRect& rect);

  FXColor documentBackground() const;
  bool flatStyle() const;
  FXColor stockColour(FXuint index) const;

private:
  struct Decoration {
    bool underline = false;
    bool focusMark = false;
  };

  void paintFill(TextBox& box, const TextRect& clip);
  void paintPicture(TextBox& box, const TextRect& clip);
  void paintGradient(const TextBox& box, const TextRect& part, FXColor start, FXColor end);
  void fill_(const TextRect& rect) { fill(dc_, rect); }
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
  /// Cells spanning rows, with the area of their row, waiting for the rows
  /// below them.
  std::vector<std::pair<TextBox*, TextRect>> late_;
};

#endif
