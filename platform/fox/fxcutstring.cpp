/*
 * Measures text and shortens it line by line to a pixel width. Both public functions go through
 * ready() first, because the helpers below measure without checking the font. CutStringToWidth()
 * splits at line feeds, has cutLine() shorten each line, and joins the results again. cutLine()
 * searches the character boundaries for the longest prefix that leaves room for the dots.
 */
#include "platform/fox/fxcutstring.h"

#include <memory>
#include <vector>

#include <unicode/brkiter.h>

namespace vfx {

namespace {

const FXWString& ellipsis() {
  static const FXWString dots(u"...");
  return dots;
}

// FOX ends the program when a font that is not on the display is measured;
// such a font is created first, when the display is open.
bool ready(FX::FXFont* font) {
  if (!font) return false;
  if (!font->id() && font->getApp()->getDisplay()) font->create();
  return font->id() != 0;
}

FXint lineWidth(FX::FXFont* font, const FXWString& line) {
  if (line.isEmpty()) return 0;
  return font->getTextWidth(line.toFXString());
}

// The positions between user-perceived characters of a line, 0 and the
// line's length included.
std::vector<int32_t> characterBoundaries(const FXWString& line) {
  std::vector<int32_t> bounds;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !it) {
    // Without an iterator the cuts fall between code points, which still keeps surrogate pairs
    // whole. moveIndex32 does not move past the end, so the break is what ends the loop.
    for (int32_t i = 0; i <= line.length(); i = line.moveIndex32(i, 1)) {
      bounds.push_back(i);
      if (i == line.length()) break;
    }
    return bounds;
  }
  it->setText(line);
  for (int32_t p = it->first(); p != icu::BreakIterator::DONE; p = it->next()) bounds.push_back(p);
  return bounds;
}

// Cuts one line; answers whether it had to.
bool cutLine(const FXWString& line, FX::FXFont* font, FXint width, FXuint options, FXWString& out) {
  if (lineWidth(font, line) <= width) {
    out = line;
    return false;
  }
  const FXint room = width - lineWidth(font, ellipsis());
  out.remove();
  if (room < 0) return true;
  const std::vector<int32_t> bounds = characterBoundaries(line);
  // The longest prefix that fits: widths grow with the prefix, so search.
  size_t lo = 0, hi = bounds.size() - 1;
  // Position 0 has width 0 and fits, so lo is a valid answer from the start. mid rounds up because
  // lo = mid must advance: with lo 3 and hi 4, rounding down would give 3 again and never end.
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    if (lineWidth(font, FXWString(line.tempSubString(0, bounds[mid]))) <= room)
      lo = mid;
    else
      hi = mid - 1;
  }
  int32_t keep = bounds[lo];
  // For "open the file" cut at 7 ("open th"), blank walks back to 5 and keep then drops the space,
  // giving "open...". A cut that already falls at a blank stays there. If no blank is found, the
  // character cut stands.
  if (options & CUTSTRING_WORDS) {
    int32_t blank = keep;
    while (blank > 0 && line.charAt(blank - 1) != u' ' && line.charAt(blank) != u' ') --blank;
    if (blank > 0) {
      keep = blank;
      while (keep > 0 && line.charAt(keep - 1) == u' ') --keep;
    }
  }
  out = FXWString(line.tempSubString(0, keep));
  out.append(ellipsis());
  return true;
}

}  // namespace

FXint fxtextwidth(FX::FXFont* font, const FXWString& text) {
  if (!ready(font)) return 0;
  FXint widest = 0;
  int32_t start = 0;
  // The end of the text counts as a line feed, which sets start to length + 1 and ends the loop.
  while (start <= text.length()) {
    int32_t end = text.indexOf(u'\n', start);
    if (end < 0) end = text.length();
    widest = std::max(widest, lineWidth(font, FXWString(text.tempSubString(start, end - start))));
    start = end + 1;
  }
  return widest;
}

FXWString CutStringToWidth(const FXWString& text, FX::FXFont* font, FXint& width, FXuint options, bool* cut) {
  bool anyCut = false;
  FXWString result;
  if (!ready(font)) {
    if (cut) *cut = false;
    width = 0;
    return text;
  }
  // width is both limit and answer, so the limit is saved before it is overwritten.
  const FXint available = width;
  FXint widest = 0;
  int32_t start = 0;
  for (;;) {
    int32_t end = text.indexOf(u'\n', start);
    const bool last = end < 0;
    if (last) end = text.length();
    FXWString line;
    anyCut |= cutLine(FXWString(text.tempSubString(start, end - start)), font, available, options, line);
    // Measured after the cut, so the dots count towards the width reported.
    widest = std::max(widest, lineWidth(font, line));
    result.append(line);
    if (last) break;
    // Each line feed is put back, even after a line that became empty, so the number of lines does
    // not change.
    result.append(u'\n');
    start = end + 1;
  }
  width = widest;
  if (cut) *cut = anyCut;
  return result;
}

}  // namespace vfx
