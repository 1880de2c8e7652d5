/*
 * Draws stretches of a box's text lines: each line's runs are walked in order, matched to the
 * style that covers their text position, and cut where a style change would show. takeStyle has to
 * come before drawSegment, because it leaves the font and colours on the DC and the decoration and
 * shadow in members that drawSegment reads. Two results outlast a call: ellipsisDrawn_ stops later
 * stretches drawn by the same painter, and the print context's carry tells the page loop how far
 * to move the next page up. The selection goes over a line once its runs are drawn.
 */
#include "text_format/paint/LinePainter.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <climits>
#include <string>

#include "text_format/document/objects/FXKTextLayoutPrimitive.h"
#include "text_format/document/text_marks.h"

namespace {

/// Document coordinates stay 32-bit: the DC maps them to the display.
int toDisplay(long long value) {
  // Sums are made in 64 bits and saturate here, so a far-off position stays at the edge instead of
  // wrapping round to the other side.
  return static_cast<int>(std::max<long long>(INT_MIN + 1LL, std::min<long long>(value, INT_MAX - 1LL)));
}

/// Whether `c` is drawn: marks, line feeds and tabs are not.
bool isDrawn(char16_t c) {
  return c != u'\t' && c != TextMarks::LineFeed && c != TextMarks::BlockBoundary &&
         c != TextMarks::BreakOpportunity && !(c >= TextMarks::FirstLayoutMark && c <= TextMarks::LastLayoutMark);
}

}  // namespace

bool LinePainter::flatStyle(const FXKTextLayout& layout) {
  vfx::FXApp* app = vfx::FXApp::of(layout.getApp());
  // Without an application object the style counts as not flat, so the document's own colours are
  // used.
  return app && app->getTheme().isFlatStyle();
}

FXColor LinePainter::stockColour(const FXKTextLayout& layout, FXuint index) {
  vfx::FXApp* app = vfx::FXApp::of(layout.getApp());
  return app ? app->getStockColor(index).value() : 0;
}

FXColor LinePainter::documentBackground(const FXKTextLayout& layout) {
  if (flatStyle(layout)) return stockColour(layout, vfx::FXApp::COLOR_WINDOW);
  // A colour value of 0 means "not set" throughout this painter; opaque black is 0xff000000 and so
  // still counts as a colour.
  const FXColor root = const_cast<FXKTextLayout&>(layout).rootBox_.colour(TextBox::BACK_COLOUR).value();
  return root ? root : layout.backColour_.value();
}

// --- Styles ----------------------------------------------------------------------

LinePainter::Decoration LinePainter::decorationOf(const TextBox& box, const TextState& state) const {
  Decoration decoration;
  const FXuint f = state.flags;
  // Both bits must be set: such a link is underlined just while its box is highlighted. Otherwise
  // it drops to the later cases, where TEXT_FLAT_LINK suppresses the underline.
  if ((f & (TEXT_UNDERLINE | TEXT_FLAT_LINK)) == (TEXT_UNDERLINE | TEXT_FLAT_LINK) && (box.flags & BOX_HIGHLIGHTED)) {
    decoration.underline = true;
  } else if ((f & TEXT_FLATEX_LINK) && layout_.hoveredId_ == state.hoverId) {
    decoration.underline = true;
  } else if (!(f & TEXT_UNDERLINE) || (f & TEXT_FLAT_LINK)) {
    decoration.underline = false;
  } else {
    decoration.underline = true;
    // The focus mark is decided in this last case alone, so a link underlined by hovering does not
    // get one.
    decoration.focusMark = layout_.focusEntry_ && layout_.focusEntry_->start == state.hoverId;
  }
  return decoration;
}

void LinePainter::takeStyle(const TextBox& box, const TextState& state) {
  decoration_ = decorationOf(box, state);
  shadow_ = state.flags & TEXT_SHADOW;
  font_ = layout_.getFont(state);
  // With no font the DC keeps the one it has, and drawSegment then takes the text width as 0.
  if (font_) dc_.setFont(font_);
  FXColor text = 0, back = 0;
  if (flatStyle()) {
    text = stockColour(vfx::FXApp::COLOR_WINDOWTEXT);
    back = stockColour(vfx::FXApp::COLOR_WINDOW);
  } else {
    // Each step fills just what is still 0, from the most specific source to the layout's default.
    // A highlighted box with a hover text colour but no hover background keeps that text colour
    // and takes its background from the style, then the box, then the layout.
    if (box.flags & BOX_HIGHLIGHTED) {
      back = state.colour(TextState::HOVER_BACK_COLOUR).value();
      if (!back) back = const_cast<TextBox&>(box).colour(TextBox::HOVER_BACK_COLOUR).value();
      text = state.colour(TextState::HOVER_TEXT_COLOUR).value();
      if (!text) text = const_cast<TextBox&>(box).colour(TextBox::HOVER_TEXT_COLOUR).value();
    }
    if (!back) back = state.colour(TextState::BACK_COLOUR).value();
    if (!back) back = const_cast<TextBox&>(box).colour(TextBox::BACK_COLOUR).value();
    if (!back) back = layout_.backColour_.value();
    if (!text) text = state.colour(TextState::TEXT_COLOUR).value();
    if (!text) text = const_cast<TextBox&>(box).colour(TextBox::TEXT_COLOUR).value();
    if (!text) text = layout_.textColour_.value();
  }
  dc_.setBackground(back);
  dc_.setForeground(text);
}

// --- Lines ------------------------------------------------------------------------

void LinePainter::paintLines(TextBox& box, int first, int end, const TextRect& area) {
  if (box.flags & BOX_SPAN_PLACEHOLDER) return;
  const std::vector<TextLine>& lines = layout_.lines_;
  end = std::min<int>(end, static_cast<int>(lines.size()));
  if (first >= end) return;
  const long long areaBottom = static_cast<long long>(area.y) + area.h;
  // The first line that reaches the area; the lines of a stretch go down.
  if (!(mode_ & (FXKTextLayout::PaintEllipsis | FXKTextLayout::PaintPrint)))
    first = static_cast<int>(std::partition_point(lines.begin() + first, lines.begin() + end,
                                                  [&](const TextLine& l) { return l.bottom <= area.y; }) -
                             lines.begin());
  std::map<int, TextState>& styles = layout_.styleRuns_;
  // The lookups below step back from upper_bound, which needs at least one entry.
  if (styles.empty()) return;
  const std::vector<TextRun>& runs = layout_.runs_;
  for (int index = first; index < end; ++index) {
    const TextLine& line = lines[index];
    const long long top = static_cast<long long>(line.bottom) - line.height;
    if (mode_ & FXKTextLayout::PaintEllipsis) {
      if (ellipsisDrawn_) break;
      // The line before the first one that does not fit gives way to the dots. With an area bottom
      // of 100 and line bottoms at 40, 80 and 120, the second line is replaced by "..." at
      // baseline 79.
      if (index + 1 < end && lines[index + 1].bottom > areaBottom) {
        takeStyle(box, std::prev(styles.upper_bound(std::max(runs[line.firstRun].start, 0)))->second);
        dc_.drawText(0, toDisplay(static_cast<long long>(line.bottom) - 1), "...", 3);
        ellipsisDrawn_ = true;
        break;
      }
    } else if (!(mode_ & FXKTextLayout::PaintPrint) && top >= areaBottom) {
      break;
    } else if ((mode_ & FXKTextLayout::PaintPrint) && layout_.printContext_) {
      // A line that crosses the page's bottom is printed whole on the next
      // page, which starts at the highest such line.
      FXKTextLayout::PrintContext& print = *layout_.printContext_;
      const long long pageBottom = static_cast<long long>(print.rect.y) + print.rect.h;
      if (line.bottom > pageBottom && top <= pageBottom) {
        // The carry is zero or negative, and the smallest value wins over all boxes of the page.
        // For a page from 0 to 1000 and a line from 990 to 1010 it becomes -10, so print() starts
        // the next page at 990.
        print.carry = static_cast<int>(std::min<long long>(print.carry, top - pageBottom));
        continue;
      }
    }
    const int baseline = toDisplay(top + line.baseline);
    // The style in force is the last one starting at or before the run. With styles at 0, 10 and
    // 25, a run at 12 finds 25 and steps back to 10.
    auto cursor = styles.upper_bound(std::max(runs[line.firstRun].start, 0));
    if (cursor != styles.begin()) --cursor;
    takeStyle(box, cursor->second);
    for (int r = line.firstRun; r <= line.lastRun && r < static_cast<int>(runs.size()); ++r) {
      const TextRun& run = runs[r];
      auto next = std::next(cursor);
      if (next != styles.end() && run.start >= next->first) {
        // A run may start several styles further on, so the map is searched again rather than
        // stepped once.
        cursor = std::prev(styles.upper_bound(run.start));
        takeStyle(box, cursor->second);
      }
      if (run.flags & RUN_OBJECT) {
        auto found = layout_.objects_.find(run.start);
        if (found != layout_.objects_.end()) {
          FXKTextLayout::primitive* object = found->second;
          // An object owned by another box is skipped here, yet still passes the continue below,
          // so its run is not drawn as text.
          if (!object->ownerBox || object->ownerBox == &box) {
            const int h = object->getHeight();
            const TextRect rect{run.x, line.bottom - h, object->getWidth(), h};
            object->paint(dc_, rect, object->isTransparent(), box.flags);
            // The object paints on the same DC and may change its font, while the following runs
            // can keep the current style without another takeStyle.
            if (font_) dc_.setFont(font_);
          }
          continue;
        }
      }
      // Runs outside the area are not drawn.
      const long long runRight = static_cast<long long>(run.x) + std::max(run.advance, 0);
      if (run.x >= static_cast<long long>(area.x) + area.w || runRight < area.x) continue;
      int segmentStart = run.start;
      long long x = run.x;
      for (;;) {
        next = std::next(cursor);
        int segmentEnd = run.end;
        // A style that starts inside the run ends the segment if the text colour, underline or
        // link bits differ, or the layout asks for a split. Otherwise the segment goes on to the
        // run's end in the current style.
        if (next != styles.end() && next->first > run.start && next->first <= run.end &&
            (next->first < run.end) &&
            (cursor->second.colour(TextState::TEXT_COLOUR).value() !=
                 next->second.colour(TextState::TEXT_COLOUR).value() ||
             cursor->second.colour(TextState::TEXT_COLOUR).isSet() != next->second.colour(TextState::TEXT_COLOUR).isSet() ||
             layout_.styleChangeSplitsRun(run, cursor, next) ||
             (cursor->second.flags & (TEXT_UNDERLINE | TEXT_LINK)) != (next->second.flags & (TEXT_UNDERLINE | TEXT_LINK))))
          segmentEnd = next->first;
        drawSegment(box, segmentStart, segmentEnd, toDisplay(x), baseline, line);
        if (segmentEnd >= run.end) break;
        // Measured before takeStyle replaces font_, since the width belongs to the segment just
        // drawn.
        x += layout_.textWidth(font_, segmentStart, segmentEnd);
        cursor = next;
        takeStyle(box, cursor->second);
        segmentStart = segmentEnd;
      }
    }
    if (!(mode_ & FXKTextLayout::PaintPrint)) paintSelection(line);
  }
}

void LinePainter::drawSegment(const TextBox& box, int from, int to, int x, int baseline, const TextLine&) {
  // The buffers keep their capacity between calls, so calls must not overlap.
  static std::u16string units;
  static std::string bytes;
  units.clear();
  const char16_t* text = layout_.text_.getBuffer();
  for (int i = from; i < to; ++i)
    if (isDrawn(text[i])) units.push_back(text[i]);
  if (units.empty()) return;
  // A UTF-16 unit needs at most 3 bytes in UTF-8, and a surrogate pair 4 for its two units; the
  // extra byte leaves room for the terminator.
  bytes.resize(units.size() * 3 + 1);
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strToUTF8WithSub(&bytes[0], static_cast<int32_t>(bytes.size()), &length, units.data(),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status) || length <= 0) return;
  const FXuint count = static_cast<FXuint>(length);
  if (shadow_ && !flatStyle()) {
    const FXColor back = const_cast<TextBox&>(box).colour(TextBox::BACK_COLOUR).value();
    // Takes about three quarters of a channel: 200 becomes 50 * 3 = 150. The shadow is drawn
    // first, so that the text covers it.
    auto shade = [&](int shift) { return static_cast<FXColor>((((back >> shift) & 0xff) >> 2) * 3) << shift; };
    const FXColor foreground = dc_.getForeground();
    dc_.setForeground(shade(0) | shade(8) | shade(16) | 0xff000000u);
    dc_.drawText(x + 1, baseline + 1, bytes.data(), count);
    dc_.setForeground(foreground);
  }
  // This colour stays on the DC; later runs of the same style share the mark, and the next
  // takeStyle sets the colour anew.
  if (decoration_.focusMark) dc_.setForeground(0xff0000ff);
  dc_.drawText(x, baseline, bytes.data(), count);
  const int width = font_ ? font_->getTextWidth(bytes.data(), count) : 0;
  if (decoration_.underline) dc_.drawLine(x, baseline + 1, x + width, baseline + 1);
  if (decoration_.focusMark) {
    const FX::FXFunction function = dc_.getFunction();
    // Inverting what is there keeps the dots visible on different backgrounds. A width of 6 gives
    // dots at 1, 3 and 5.
    dc_.setFunction(FX::BLT_NOT_DST);
    for (int i = 1; i < width; i += 2) dc_.drawPoint(x + i, baseline + 3);
    dc_.setFunction(function);
  }
}

void LinePainter::paintSelection(const TextLine& line) {
  const int start = layout_.selectionStart_, end = layout_.selectionEnd_;
  if (start >= end) return;
  const std::vector<TextRun>& runs = layout_.runs_;
  // The selection is half-open: one that ends where the line's first run starts does not touch the
  // line.
  if (!(runs[line.firstRun].start < end && start < runs[line.lastRun].end)) return;
  const TextRun* firstRun = nullptr;
  const TextRun* lastRun = nullptr;
  for (int r = line.firstRun; r <= line.lastRun; ++r) {
    const TextRun& run = runs[r];
    // Empty runs are passed over, so both ends rest on runs that hold selected text.
    if (run.start < run.end && start < run.end && run.start < end) {
      if (!firstRun) firstRun = &run;
      lastRun = &run;
    }
  }
  if (!firstRun) return;
  long long x1 = firstRun->x;
  // For a run 10 to 20 at x 50 and a selection 13 to 40, the left edge is 50 plus the width of 10
  // to 13, and the right edge is 50 plus visibleWidth if no later run is selected.
  if (start > firstRun->start) x1 += layout_.measureText(firstRun->start, start);
  long long x2 = lastRun->x;
  x2 += end < lastRun->end ? layout_.measureText(lastRun->start, end) : lastRun->visibleWidth;
  FXKTextLayout::invertRectangle(
      TextRect{toDisplay(x1), toDisplay(static_cast<long long>(line.bottom) - line.height),
               toDisplay(x2 - x1), line.height},
      dc_);
}
