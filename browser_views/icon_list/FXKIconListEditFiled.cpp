/*
 * Sizes a text field to its text. The width comes from measuring each line with the field's font,
 * and the default height feeds that width into the height calculation, which counts wrapped rows
 * or plain newlines. Without a font only the padding is returned.
 */
#include "browser_views/icon_list/FXKIconListEditFiled.h"

#include <algorithm>

// The field has no messages of its own: FXText's map serves.
FXIMPLEMENT(FXKIconListEditFiled, FX::FXText, nullptr, 0)

FXKIconListEditFiled::FXKIconListEditFiled(FX::FXComposite* parent, FX::FXObject* target, FXSelector selector,
                                           vfx::FXuint options)
    : FX::FXText(parent, target, selector, options) {}

FXKIconListEditFiled::~FXKIconListEditFiled() = default;

vfx::FXint FXKIconListEditFiled::getDefaultWidth() {
  FX::FXFont* face = getFont();
  if (!face) return marginleft + marginright + barwidth;
  const FX::FXString text = getText();
  vfx::FXint widest = 0;
  // The <= gives an empty text, or the empty line after a final newline, its own pass. "ab\ncd" is
  // measured at 0 and 3; start then becomes 6, past the length of 5, and the loop ends.
  for (vfx::FXint start = 0; start <= text.length();) {
    vfx::FXint end = text.find('\n', start);
    if (end < 0) end = text.length();
    widest = std::max(widest, face->getTextWidth(text.text() + start, end - start));
    start = end + 1;
  }
  return widest + face->getTextWidth(" ", 1) + marginleft + marginright + barwidth;
}

vfx::FXint FXKIconListEditFiled::getDefaultHeight() { return getHeightForWidth(getDefaultWidth()); }

vfx::FXint FXKIconListEditFiled::getHeightForWidth(vfx::FXint width) {
  FX::FXFont* face = getFont();
  if (!face) return margintop + marginbottom;
  vfx::FXint rows = 1;
  if (getTextStyle() & FX::TEXT_WORDWRAP) {
    // Counted as the field itself wraps them: at the width its text gets
    // inside the margins.
    const vfx::FXint kept = wrapwidth;
    // countRows wraps at the member wrapwidth, so the member is swapped just for the count.
    wrapwidth = std::max(1, width - marginleft - marginright - barwidth);
    rows = std::max(1, countRows(0, getLength()));
    wrapwidth = kept;
  } else {
    const FX::FXString text = getText();
    for (vfx::FXint i = 0; i < text.length(); ++i)
      if (text[i] == '\n') ++rows;
  }
  return rows * face->getFontHeight() + margintop + marginbottom;
}
