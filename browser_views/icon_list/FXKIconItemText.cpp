/*
 * Splits plain text into lines for a given width, shortens what doesn't fit with an ellipsis, and
 * draws the result. Lines are kept as offsets into the text with their widths; layout makes them,
 * and getHeight and draw read them, so layout has to run after each setText before drawing. The
 * overloads taking a font wrap it in FXKFontMetrics and hand over to those taking metrics, where
 * the work is done. The progress provider builds on the plain one and reserves room for its mark.
 */
#include "browser_views/icon_list/FXKIconItemText.h"

#include <algorithm>
#include <memory>
#include <string>

#include <unicode/ustring.h>


#include "browser_views/icon_list/ViewStyle.h"
#include "platform/fox/fxtextadvance.h"

using vfx::FXint;
using vfx::FXRect32;
using vfx::FXWString;

namespace {

const char16_t kEllipsis[] = u"...";
constexpr FXint kEllipsisUnits = 3;

bool isSpace(char16_t c) { return c == u' ' || c == u'\t'; }
bool isLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

// Measures [from, to) of a text.
class Span {
public:
  // Holds a pointer into the text and a reference to the metrics: both must outlive the span, and
  // the text must not change meanwhile.
  Span(const FXWString& text, const FXKCellMetrics& metrics)
      : units_(text.getBuffer()), metrics_(metrics) {}
  FXint width(FXint from, FXint to) const {
    return to > from ? metrics_.textWidth(units_ + from, to - from) : 0;
  }
  const char16_t* units() const { return units_; }

private:
  const char16_t* units_;
  const FXKCellMetrics& metrics_;
};

// The longest prefix of [from, to) narrower than `limit`, ending between
// characters and holding one character at least.
FXint cutToWidth(const vfx::FXGraphemeCuts& cuts, const Span& span, FXint from, FXint to, FXint limit) {
  // Halves the range between a prefix known to fit and one known not to. With units 10 wide, 8 of
  // them and a limit of 45, it tries 4 (fits), 6 and 5 (too wide) and returns 4. A prefix exactly
  // as wide as the limit doesn't count as fitting.
  if (span.width(from, to) < limit) return to;
  FXint lo = from, hi = to;
  while (true) {
    FXint mid = cuts.floor(lo + (hi - lo) / 2);
    // Rounding down to a character boundary can land on `lo` again; the next boundary is tried
    // instead, and once that reaches `hi` the search is over.
    if (mid <= lo) mid = cuts.next(lo);
    if (mid >= hi) break;
    if (span.width(from, mid) < limit)
      lo = mid;
    else
      hi = mid;
  }
  // One character is kept even for a zero or negative limit, so that a caller looping over the
  // text moves on.
  if (lo == from) lo = std::min(cuts.next(from), to);
  return lo;
}

}  // namespace

// --- Metrics -------------------------------------------------------------------------------------

// Cells measure many short spans, and a cut measures prefixes of one span
// again and again: the font's advances, measured once, are added up.
FXint FXKFontMetrics::textWidth(const char16_t* units, FXint count) const {
  return vfx::fxunitswidth(font_, units, count);
}

FXint FXKFontMetrics::lineHeight() const { return font_ ? font_->getFontHeight() : 0; }

FXint FXKFontMetrics::ascent() const { return font_ ? font_->getFontAscent() : 0; }

// --- The provider base -----------------------------------------------------------------------------

FXKIconItemText::~FXKIconItemText() = default;

FXint FXKIconItemText::getHeightForWidth(FX::FXFont* font, FXint) { return getHeight(font); }

bool FXKIconItemText::hasText(const FXWString& text) const { return getText() == text; }

// --- Plain text ----------------------------------------------------------------------------------------

void FXKIconItemTextSimple::setText(const FXWString& text) {
  // The old lines are offsets into the old text, so they go together with the layout key.
  text_ = text;
  lines_.clear();
  flags_ = 0;
  truncatedLine_ = -1;
  widest_ = 0;
  key_ = LayoutKey();
}

FXint FXKIconItemTextSimple::getHeight(FX::FXFont* font) { return getHeight(FXKFontMetrics(font)); }

FXint FXKIconItemTextSimple::getHeight(const FXKCellMetrics& metrics) const {
  // A text that is empty or not laid out yet counts as one line. The product is made in 64 bits
  // and capped, so many lines can't overflow.
  const FXint lines = std::max<FXint>(1, static_cast<FXint>(lines_.size()));
  return static_cast<FXint>(std::min<std::int64_t>(INT32_MAX, static_cast<std::int64_t>(lines) * metrics.lineHeight()));
}

FXint FXKIconItemTextSimple::getWidth(FX::FXFont* font) { return getWidth(FXKFontMetrics(font)); }

FXint FXKIconItemTextSimple::getWidth(const FXKCellMetrics& metrics) const {
  const Span span(text_, metrics);
  FXint widest = 0, start = 0;
  const FXint n = text_.length();
  // Runs one step past the last unit, so that the final line, which has no line end, is measured
  // too.
  for (FXint i = 0; i <= n; ++i) {
    if (i < n && !isLineEnd(span.units()[i])) continue;
    widest = std::max(widest, span.width(start, i));
    start = i + 1;
  }
  return widest;
}

FXKLineBreaks::FXKLineBreaks(const FXWString& text) : length_(text.length()) {
  if (auto* app = dynamic_cast<vfx::FXApp*>(FX::FXApp::instance())) it_ = app->getLineBreakIterator();
  if (it_) it_->setText(text);
}

FXint FXKLineBreaks::following(FXint pos) const {
  // Without an iterator the whole text is one segment.
  if (!it_ || pos >= length_) return length_;
  const int32_t b = it_->following(pos);
  return b == icu::BreakIterator::DONE ? length_ : b;
}

FXint FXKIconItemTextSimple::breakLine(const FXWString& text, FXint start, FXint width,
                                       const FXKCellMetrics& metrics) {
  return breakLine(text, FXKLineBreaks(text), start, width, metrics);
}

// Segments between break opportunities are added up; the spaces a segment
// ends with do not count against the width, since a line broken there
// drops them. A line feed inside a segment ends the line after it.
FXint FXKIconItemTextSimple::breakLine(const FXWString& text, const FXKLineBreaks& breaks, FXint start, FXint width,
                                       const FXKCellMetrics& metrics) {
  // Returns where the next line starts. With units 10 wide and a width of 70, "aaa bbb cc" gives
  // "aaa " 40, then 40 + 40 - 10 = 70, which still fits without the trailing space; "cc" would
  // make 100, so the line ends at 8.
  const FXint n = text.length();
  if (start >= n) return n;
  const Span span(text, metrics);
  const char16_t* units = span.units();
  const FXint space = metrics.textWidth(u" ", 1);
  FXint total = 0, last = start;
  while (last < n) {
    FXint pos = breaks.hasBreaker() ? breaks.following(last) : n;
    FXint feed = last;
    while (feed < pos && !isLineEnd(units[feed])) ++feed;
    const bool hard = feed < pos;
    if (hard) pos = feed;
    const FXint segment = span.width(last, pos);
    FXint trailing = 0;
    for (FXint i = pos; i > last && isSpace(units[i - 1]); --i) trailing += space;
    // The first segment is taken even when it is too wide, or the line would be empty; layout then
    // cuts it between characters.
    if (last > start && total + segment - trailing > width) return last;
    if (hard) return feed + 1;
    total += segment;
    last = pos;
  }
  return n;
}

FXint FXKIconItemTextSimple::layout(FX::FXFont* font, FXint width, FXint maxLines, bool single) {
  const LayoutKey key{font, width, maxLines, single};
  // Same font, width and limits with the text unchanged: the lines still hold.
  if ((flags_ & LAID_OUT) && key == key_) return widest_;
  const FXint widest = layout(FXKFontMetrics(font), width, maxLines, single);
  // Stored after the call, because the overload taking metrics clears the key.
  key_ = key;
  return widest;
}

FXint FXKIconItemTextSimple::layout(const FXKCellMetrics& metrics, FXint width, FXint maxLines, bool single) {
  countLayout();
  lines_.clear();
  flags_ = LAID_OUT;
  truncatedLine_ = -1;
  widest_ = 0;
  key_ = LayoutKey();
  if (maxLines < 1) maxLines = 1;
  const FXint n = text_.length();
  if (n == 0) return 0;
  const Span span(text_, metrics);
  const char16_t* units = span.units();
  // The character boundaries, the break opportunities and the width of the
  // ellipsis are only made when a line needs them: most cells fit.
  std::unique_ptr<vfx::FXGraphemeCuts> cutsMade;
  std::unique_ptr<FXKLineBreaks> breaksMade;
  FXint dotsMeasured = -1;
  const auto cutsOf = [&]() -> const vfx::FXGraphemeCuts& {
    if (!cutsMade) cutsMade = std::make_unique<vfx::FXGraphemeCuts>(text_);
    return *cutsMade;
  };
  const auto dotsWidth = [&] {
    if (dotsMeasured < 0) dotsMeasured = metrics.textWidth(kEllipsis, kEllipsisUnits);
    return dotsMeasured;
  };
  FXint s = 0;
  while (s < n) {
    // A line after a cut does not start with the spaces at the cut.
    while (s > 0 && s < n && isSpace(units[s])) ++s;
    if (s >= n) break;
    const FXint lineNo = static_cast<FXint>(lines_.size()) + 1;
    FXint end;
    // With one line allowed there is nothing to wrap: the line runs to the next line end, and is
    // cut below if too wide.
    if (maxLines < 2) {
      end = s;
      while (end < n && !isLineEnd(units[end])) ++end;
      if (end < n) ++end;
    } else {
      if (!breaksMade) breaksMade = std::make_unique<FXKLineBreaks>(text_);
      end = breakLine(text_, *breaksMade, s, width, metrics);
    }
    // A line has to take at least one character, or the loop would not end.
    if (end <= s) end = cutsOf().next(s);
    FXint e = end;
    while (e > s && (isSpace(units[e - 1]) || isLineEnd(units[e - 1]))) --e;
    FXint lw = span.width(s, e);
    // Lines past `maxLines` are no longer last ones, so after the shortened line the remaining
    // text is laid out in full for expanded drawing.
    const bool last = single || lineNo == maxLines;
    // The last permitted line goes without dots only if it fits and nothing follows it.
    if (!last || (lw <= width && end >= n)) {
      FXint next = end;
      // A stretch without a break opportunity is cut between characters, and the remainder starts
      // the next line.
      if (lw > width) {
        e = cutToWidth(cutsOf(), span, s, e, width);
        lw = span.width(s, e);
        next = e;
      }
      lines_.push_back({s, e, lw});
      widest_ = std::max(widest_, lw);
      s = next;
      continue;
    }
    const FXint dots = dotsWidth();
    // Room for the dots is set aside first. With units 10 wide, dots of 30 and a width of 100, the
    // limit is 70, so 6 units stay and the line measures 60 + 30 = 90. A line with no visible text
    // keeps nothing but the dots.
    const FXint cut = e > s ? cutToWidth(cutsOf(), span, s, e, width - dots) : s;
    const FXint cw = span.width(s, cut);
    lines_.push_back({s, cut, cw});
    flags_ |= TRUNCATED;
    truncatedLine_ = lineNo - 1;
    widest_ = std::max(widest_, cut > s ? cw + dots : width);
    if (single) break;
    // Goes on right after the cut, so that an expanded cell loses no text; an empty line is
    // stepped over by its end.
    s = cut > s ? cut : end;
  }
  return widest_;
}

void FXKIconItemTextSimple::draw(vfx::FXDrawContext& dc, FX::FXFont* font, const FXRect32& rect, bool expanded,
                                 bool plain, bool underline, FXint style) {
  dc.setFont(font);
  draw(dc, FXKFontMetrics(font), rect, expanded, plain, underline, style);
}

void FXKIconItemTextSimple::draw(vfx::FXDrawContext& dc, const FXKCellMetrics& metrics, const FXRect32& rect,
                                 bool expanded, bool plain, bool underline, FXint style) {
  const FXint h = metrics.lineHeight();
  const FXint ascent = metrics.ascent();
  const FXColor fore = dc.getForeground();
  const FXColor back = dc.getBackground();
  const bool dotsAfterEach = style == VIEW_LIST || style == VIEW_DETAILS;
  const FXint dots = metrics.textWidth(kEllipsis, kEllipsisUnits);
  vfx::FXRegion32 rest(rect);
  std::int64_t y = rect.y;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Unexpanded text shows two lines at most, and none that starts at or below the rectangle's
    // bottom.
    if (!expanded && i >= 2) break;
    if (y >= static_cast<std::int64_t>(rect.y) + rect.h && !expanded) break;
    const Line& line = lines_[i];
    const bool ellipsis = !expanded && (flags_ & TRUNCATED) &&
                          (dotsAfterEach || static_cast<FXint>(i) == truncatedLine_ || truncatedLine_ < 0);
    // Only the shortened line gets dots, and not when expanded, since its remaining text then
    // follows on the next line.
    const bool withDots = ellipsis && static_cast<FXint>(i) == truncatedLine_;
    const FXint lw = line.width + (withDots ? dots : 0);
    FXint x = rect.x;
    if (style == VIEW_ICONS && !withDots) x = rect.x + std::max(0, (rect.w - lw) / 2);
    const FXint ly = vfx::fxclamp32(y);
    if (!plain) {
      dc.setForeground(back);
      dc.fillRectangle(x, ly, lw, h);
      dc.setForeground(fore);
    }
    if (line.end > line.start) dc.drawText(x, ly + ascent, text_.getBuffer() + line.start, line.end - line.start);
    if (withDots) dc.drawText(x + line.width, ly + ascent, kEllipsis, kEllipsisUnits);
    if (underline && lw > 0) dc.fillRectangle(x, ly + ascent + 1, lw, 1);
    rest -= FXRect32(x, ly, lw, h);
    y += h;
  }
  // Fills what the lines left over, after the text, so that none of it is overwritten; plain
  // drawing leaves the background as it is.
  if (!plain && !rest.empty()) {
    dc.setForeground(back);
    dc.fillRegion(rest);
    dc.setForeground(fore);
  }
}

// --- Progress -------------------------------------------------------------------------------------------

FXint FXKIconItemProgress::getWidth(FX::FXFont* font) { return FXKIconItemTextSimple::getWidth(font) + MARK_WIDTH; }

FXint FXKIconItemProgress::layout(FX::FXFont* font, FXint width, FXint maxLines, bool single) {
  // Takes off the width that getWidth adds, so a column as wide as getWidth asks leaves the text
  // its full room.
  return FXKIconItemTextSimple::layout(font, width - MARK_WIDTH, maxLines, single);
}

void FXKIconItemProgress::draw(vfx::FXDrawContext& dc, FX::FXFont*, const FXRect32& rect, bool, bool, bool, FXint) {
  const FXColor fore = dc.getForeground();
  dc.setForeground(0xff000000u);
  dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
  dc.setForeground(fore);
}
