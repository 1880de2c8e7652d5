// Fonts and the measuring of text: the font of a TextState, the width of a
// stretch over several style runs, and the measurement of every run.
#include <unicode/ustring.h>

#include <climits>
#include <string>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"
#include "text_format/document/text_marks.h"

namespace {

/// Whether `c` takes no room when drawn: the engine's marks, the zero-width
/// space and the block boundary.
bool isSilent(char16_t c) {
  return c == TextMarks::BlockBoundary || c == TextMarks::BreakOpportunity || c == TextMarks::LineFeed ||
         (c >= TextMarks::FirstLayoutMark && c <= TextMarks::LastLayoutMark);
}

}  // namespace

// A named font comes first; when the application or that font is not to be had, the style flags
// pick one of four stock fonts. The result can still be null, and textWidth and measureAllRuns
// then count its sizes as 0.
FX::FXFont* FXKTextLayout::getFont(const TextState& state) {
  if (!state.fontName.isEmpty()) {
    if (vfx::FXApp* app = vfx::FXApp::of(getApp())) {
      const FXint index = app->registerStockFont(state.fontName.toUTF8(), false);
      if (index != -1) {
        if (FX::FXFont* font = app->getStockFont(static_cast<FXuint>(index))) {
          if (isCreated()) font->create();
          return font;
        }
      }
    }
  }
  int index = 0;
  // The order decides for combined flags: italic and bold together give 3, the same as italic
  // alone.
  if (state.flags & TEXT_ITALIC) index = 3;
  else if (state.flags & TEXT_LIGHT) index = 2;
  else if (state.flags & TEXT_BOLD) index = 1;
  FX::FXFont* font = layoutFont(index);
  return font ? font : fonts_[0];
}

FX::FXFont* FXKTextLayout::layoutFont(int index) const {
  // fontsRead_ is kept apart from the pointer so that a failed lookup, which stores null, is not
  // tried again. The sum below needs the stock fonts after FONT_NORMAL to stand in the order in
  // which getFont numbers them.
  if (!fontsRead_[index]) {
    fontsRead_[index] = true;
    vfx::FXApp* app = vfx::FXApp::of(getApp());
    fonts_[index] = app ? app->getStockFont(vfx::FXApp::FONT_NORMAL + static_cast<FXuint>(index)) : nullptr;
  }
  return fonts_[index];
}

// The start is inclusive and the end exclusive. The static buffers are shared by all layouts, so
// two calls must not run at the same time.
int FXKTextLayout::textWidth(FX::FXFont* font, int from, int to) {
  if (!font || to <= from) return 0;
  // One buffer for every call: the text goes to FOX as UTF-8, without the
  // marks that take no room.
  static std::u16string units;
  static std::string bytes;
  units.clear();
  const char16_t* text = text_.getBuffer();
  for (int i = from; i < to; ++i)
    if (!isSilent(text[i])) units.push_back(text[i]);
  if (units.empty()) return 0;
  // A UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair 4 for its two units; the
  // extra byte leaves room for the closing zero.
  bytes.resize(units.size() * 3 + 1);
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  // An unpaired surrogate becomes U+FFFD instead of failing the whole conversion, and its 3 bytes
  // still fit the buffer.
  u_strToUTF8WithSub(&bytes[0], static_cast<int32_t>(bytes.size()), &length, units.data(),
                     static_cast<int32_t>(units.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return 0;
  return font->getTextWidth(bytes.data(), static_cast<FXuint>(length));
}

int FXKTextLayout::measureText(int from, int to) {
  if (styleRuns_.empty()) return 0;
  from = std::max(from, 0);
  to = std::min(to, text_.length());
  // The map is keyed by start position, so the style in force at the start is one step before
  // upper_bound. With styles at 0, 10 and 20, measuring 5 to 15 adds 5 to 10 in the first font and
  // 10 to 15 in the second.
  auto it = styleRuns_.upper_bound(from);
  if (it != styleRuns_.begin()) --it;
  long long width = 0;
  for (; it != styleRuns_.end() && it->first < to; ++it) {
    auto next = std::next(it);
    const int end = next == styleRuns_.end() ? to : std::min(to, next->first);
    width += textWidth(getFont(it->second), std::max(from, it->first), end);
  }
  return static_cast<int>(std::min<long long>(width, INT_MAX));
}

bool FXKTextLayout::styleChangeSplitsRun(const TextRun& run, StyleCursor current, StyleCursor next) const {
  if (next == styleRuns_.end()) return false;
  const int p = next->first;
  if (!(run.start < p && p <= run.end)) return false;
  return (current->second.flags & TEXT_FONT_STYLE) != (next->second.flags & TEXT_FONT_STYLE) ||
         current->second.fontName != next->second.fontName;
}

namespace {

/// A cached object size as a run size: pixels, the right edge (-1), or a
/// size in units.
int objectSize(int size, int unit) {
  if (size >= 1) return size;
  if (size == INT_MIN) return -1;
  // A size of -3 with a unit of 8 comes out as 24 pixels.
  const long long units = -static_cast<long long>(size) * unit;
  return static_cast<int>(std::min<long long>(units, INT_MAX));
}

}  // namespace

// The style cursor only moves forward, so the runs must stand in order of their start. It sets out
// from the first style even when the first run asked for is a later one.
void FXKTextLayout::measureAllRuns(int first, int end) {
  if (styleRuns_.empty()) return;
  StyleCursor cursor = styleRuns_.begin();
  FX::FXFont* font = getFont(cursor->second);
  int fontHeight = font ? font->getFontHeight() : 0;
  int fontAscent = font ? font->getFontAscent() : 0;
  const int hu = getCharWidth(nullptr);
  const int vu = getLineUnit(nullptr);
  auto takeStyle = [&] {
    font = getFont(cursor->second);
    fontHeight = font ? font->getFontHeight() : 0;
    fontAscent = font ? font->getFontAscent() : 0;
  };
  const char16_t* text = text_.getBuffer();
  const int length = text_.length();
  end = std::min<int>(end, static_cast<int>(runs_.size()));
  for (int i = std::max(first, 0); i < end; ++i) {
    TextRun& run = runs_[i];
    run.advance = run.visibleWidth = run.height = run.ascent = 0;
    bool moved = false;
    while (std::next(cursor) != styleRuns_.end() && std::next(cursor)->first <= run.start) {
      ++cursor;
      moved = true;
    }
    if (moved) takeStyle();
    if (run.flags & RUN_OBJECT) {
      auto found = objects_.find(run.start);
      if (found != objects_.end()) {
        const int w = found->second->cachedWidth();
        run.advance = objectSize(w, hu);
        run.visibleWidth = std::max(run.advance, 0);
        run.height = objectSize(found->second->cachedHeightForWidth(w), vu);
        continue;
      }
    }
    long long advance = 0;
    long long visibleBefore = 0;
    int segmentStart = run.start;
    for (;;) {
      StyleCursor next = std::next(cursor);
      int segmentEnd = run.end;
      if (styleChangeSplitsRun(run, cursor, next)) segmentEnd = std::min(next->first, run.end);
      advance += textWidth(font, segmentStart, segmentEnd);
      // An empty run gets a height only when a line feed follows it, so a blank line still takes
      // up the height of its font.
      if (segmentEnd > segmentStart || (segmentEnd < length && text[segmentEnd] == TextMarks::LineFeed))
        run.height = fontHeight;
      run.ascent = fontAscent;
      if (segmentEnd >= run.end) break;
      visibleBefore = advance;
      ++cursor;
      takeStyle();
      segmentStart = segmentEnd;
    }
    run.advance = static_cast<int>(std::min<long long>(advance, INT_MAX));
    if (run.end > run.start && text[run.end - 1] == u' ') {
      // The last segment without its trailing blanks; blanks at its very
      // start stay.
      int visibleEnd = run.end;
      while (visibleEnd > segmentStart && text[visibleEnd - 1] == u' ') --visibleEnd;
      // A last segment of nothing but blanks is measured in full.
      if (visibleEnd == segmentStart) visibleEnd = run.end;
      // visibleBefore holds the segments before the last: with 40 pixels there and 16 for the last
      // one without its blanks, the visible width is 56, while the advance counts the blanks too.
      visibleBefore += textWidth(font, segmentStart, visibleEnd);
      run.visibleWidth = static_cast<int>(std::min<long long>(visibleBefore, INT_MAX));
    } else if (run.advance > 0) {
      run.visibleWidth = run.advance;
    }
  }
}
