/*
 * Keeps a text as start and length ranges, one per wrapped line, and measures and draws the lines
 * from those ranges. layout() cuts the text at line feeds and passes each paragraph to
 * breakParagraph(), which fills lines greedily between ICU's break positions. measure() and
 * getLine() both drop trailing blanks, so the width measured is that of the text drawn. setText()
 * empties the lines, so layout() has to run again before anything is drawn.
 */
#include "platform/fox/FXWordLayout.h"

#include <algorithm>
#include <memory>

#include "platform/fox/fxcutstring.h"
#include "platform/fox/fxlinebreaker.h"

namespace vfx {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r'; }

}  // namespace

FXWordLayout::FXWordLayout(FX::FXFont* font, const FXWString& text) : font_(font), text_(text) {}

void FXWordLayout::setText(const FXWString& text) {
  if (text == text_) return;
  text_ = text;
  width_ = -1;
  lines_.clear();
  widest_ = 0;
}

void FXWordLayout::setFont(FX::FXFont* font) {
  if (font == font_) return;
  font_ = font;
  // The ranges still index the same text and are kept; -1 marks them as broken for another font.
  width_ = -1;
}

FXint FXWordLayout::measure(FXint start, FXint length) const {
  while (length > 0 && isBlank(text_.charAt(start + length - 1))) --length;
  if (length <= 0) return 0;
  return fxtextwidth(font_, FXWString(text_.tempSubString(start, length)));
}

void FXWordLayout::layout(FXint width) {
  lines_.clear();
  widest_ = 0;
  width_ = width;
  const FXint n = text_.length();
  FXint start = 0;
  // Running up to n lets the end of the text close the last paragraph: "a\n" gives a second, empty
  // line, and an empty text gives one empty line.
  for (FXint i = 0; i <= n; ++i) {
    if (i == n || text_.charAt(i) == u'\n') {
      breakParagraph(start, i, width);
      start = i + 1;
    }
  }
  for (const Line& line : lines_) widest_ = std::max(widest_, measure(line.start, line.length));
}

void FXWordLayout::breakParagraph(FXint start, FXint end, FXint width) {
  const FXint length = end - start;
  std::unique_ptr<icu::BreakIterator> breaks;
  if (length > 0 && font_ && font_->id()) breaks = fxmakelinebreaker(icu::Locale::getDefault());
  // Empty paragraphs come here too, so a blank line keeps its height.
  if (!breaks) {
    lines_.push_back({start, length});
    return;
  }
  // ICU reads this string in place, so it must live as long as the loop; its positions count from
  // the paragraph's start, hence the added start.
  const icu::UnicodeString paragraph(text_, start, length);
  breaks->setText(paragraph);
  FXint lineStart = 0;   // paragraph positions
  FXint lineEnd = 0;     // the last break that still fits
  for (FXint at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next()) {
    if (lineEnd > lineStart && measure(start + lineStart, at - lineStart) > width) {
      lines_.push_back({start + lineStart, lineEnd - lineStart});
      lineStart = lineEnd;
    }
    lineEnd = at;
  }
  if (lineEnd > lineStart) lines_.push_back({start + lineStart, lineEnd - lineStart});
}

FXWString FXWordLayout::getLine(FXint index) const {
  if (index < 0 || index >= getLineCount()) return FXWString();
  FXint length = lines_[index].length;
  while (length > 0 && isBlank(text_.charAt(lines_[index].start + length - 1))) --length;
  return FXWString(text_.tempSubString(lines_[index].start, length));
}

FXint FXWordLayout::getHeight() const {
  if (!font_ || !font_->id()) return 0;
  return getLineCount() * font_->getFontHeight();
}

void FXWordLayout::draw(FX::FXDC& dc, FXint x, FXint y, FXint w, FXint h) const {
  if (!font_ || !font_->id() || w <= 0 || h <= 0) return;
  dc.setFont(font_);
  const FXint lineHeight = font_->getFontHeight();
  FXint top = y;
  // Lines that would start below the rectangle are left out; the caller's
  // clip cuts the rest.
  for (FXint i = 0; i < getLineCount() && top < y + h; ++i, top += lineHeight) {
    const FX::FXString utf8 = getLine(i).toFXString();
    // drawText takes the baseline, so the ascent is added to the line's top.
    if (!utf8.empty()) dc.drawText(x, top + font_->getFontAscent(), utf8);
  }
}

}  // namespace vfx
