/*
 * Shortens a label's text to a pixel width by looking for the smallest loss first. A markup text
 * is narrowed to its first run with visible text, and that run, or the whole plain text, goes
 * through fitPlain. There the text is kept whole if its longest word fits, then cut inside its
 * delimiters, then handed to CutStringToWidth. The width parameter carries the limit in and the
 * resulting width out, so fitPlain saves the limit before overwriting it.
 */
#include "fox_supp/text/cutTextToWidth.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

namespace {

// Whether the font can be measured: FOX measures only fonts on a display.
bool measurable(FX::FXFont* font) { return font && (font->id() || font->getApp()->getDisplay()); }

// An empty run counts as blank, so adjacent tags are skipped; a tab counts as text.
bool onlyBlanks(const FXWString& run) {
  for (int32_t i = 0; i < run.length(); ++i) {
    const char16_t c = run.charAt(i);
    if (c != u' ' && c != u'\r' && c != u'\n') return false;
  }
  return true;
}

FXWString fitPlain(const FXWString& text, FX::FXFont* font, FXint& width, FXuint cutOption, bool* cut,
                   bool wholeWords, char16_t open, char16_t close) {
  if (!measurable(font)) return vfx::CutStringToWidth(text, font, width, cutOption, cut);
  const FXint available = width;
  const FXint full = vfx::fxtextwidth(font, text);
  // The comparison is strict: a longest word exactly as wide as the limit does not pass.
  if (wholeWords && (available < 0 || vfx::fxtextwidth(font, longestWord(text)) < available)) {
    // Every word fits: the label's own line breaking takes care of the rest.
    if (cut) *cut = false;
    width = full;
    return text;
  }
  const int32_t first = text.indexOf(open);
  const int32_t last = text.lastIndexOf(close);
  // A single delimiter, or no closing one after the opening one: no quoted
  // part.
  if (first < 0 || last <= first) return vfx::CutStringToWidth(text, font, width, cutOption, cut);
  if (cut) *cut = false;
  if (available <= 0) {
    width = 0;
    return FXWString();
  }
  // What lies between the delimiters is measured and, when that is enough,
  // shortened in place; the delimiters and the words around them stay.
  const FXWString name(text.tempSubString(first + 1, last - first - 1));
  const FXint nameWidth = vfx::fxtextwidth(font, name);
  // This is the width of everything outside the name, delimiters included. With full 200, name
  // 120, limit 110 and dots 9, rest is 80; 80 + 9 < 110, so the name gets 30 pixels. If it comes
  // back 27 wide, the answer reports 107.
  const FXint rest = full - nameWidth;
  if (full > available && rest + vfx::fxtextwidth(font, ellipsisText()) < available) {
    FXint room = available - rest;
    const FXWString shortened = vfx::CutStringToWidth(name, font, room, cutOption, nullptr);
    // Both delimiters survive: the head ends with the opening one and the tail starts at the
    // closing one. In "Delete 'abc' now" they are at 7 and 11, so the name is the 3 characters
    // from 8.
    FXWString answer(text.tempSubString(0, first + 1));
    answer.append(shortened);
    answer.append(text.tempSubString(last));
    width = rest + room;
    return answer;
  }
  return vfx::CutStringToWidth(text, font, width, cutOption, cut);
}

}  // namespace

const FXWString& ellipsisText() {
  static const FXWString dots(u"...");
  return dots;
}

FXWString cutTextToWidth(const FXWString& text, FX::FXFont* font, FXint& width, FXuint cutOption, bool* cut,
                         bool wholeWords, char16_t open, char16_t close, bool markup) {
  if (markup) {
    const int32_t firstOpen = text.indexOf(u'<');
    const int32_t firstClose = text.indexOf(u'>');
    if (firstOpen >= 0 && firstClose > firstOpen) {
      // Each pass moves past at least one '>', so the loop ends. For "<b> </b>Open<i>" the first
      // run is a blank and is skipped, then "Open" is fitted. Text before the first tag is copied
      // unmeasured, and width covers the fitted run alone.
      for (int32_t gt = firstClose; gt >= 0;) {
        const int32_t start = gt + 1;
        int32_t end = text.indexOf(u'<', start);
        if (end < 0) end = text.length();
        const FXWString run(text.tempSubString(start, end - start));
        if (!onlyBlanks(run)) {
          FXWString answer(text.tempSubString(0, start));
          answer.append(fitPlain(run, font, width, cutOption, cut, wholeWords, open, close));
          answer.append(text.tempSubString(end));
          return answer;
        }
        gt = end < text.length() ? text.indexOf(u'>', end) : -1;
      }
      // Only tags and blanks: nothing to fit.
      if (cut) *cut = false;
      width = 0;
      return text;
    }
  }
  return fitPlain(text, font, width, cutOption, cut, wholeWords, open, close);
}

FXWString cutTextToWidth(const FXWString& text, FX::FXFont* font, FXint width, FXuint flags) {
  return cutTextToWidth(text, font, width, flags, nullptr, true, u'\'', u'\'', false);
}

FXWString longestWord(const FXWString& text) {
  // Starting at -1 lets even an empty word win, so an empty text yields a valid substring of
  // length 0.
  int32_t bestStart = 0, bestLength = -1;
  int32_t start = 0;
  while (start <= text.length()) {
    int32_t end = text.indexOf(u' ', start);
    if (end < 0) end = text.length();
    if (end - start > bestLength) {
      bestStart = start;
      bestLength = end - start;
    }
    start = end + 1;
  }
  return FXWString(text.tempSubString(bestStart, bestLength));
}
