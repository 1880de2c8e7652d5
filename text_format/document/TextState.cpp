/*
 * Clears and compares formatting states. Two states with equal formatting recorded at positions 5
 * and 9 pass sameFormatting but fail sameAs, because their hoverId differs.
 */
#include "text_format/document/TextState.h"

void TextState::resetColours() {
  flags = 0;
  savedFlags = 0;
  for (vfx::FXStockColor& c : colours) c = vfx::FXStockColor(FXColor(0));
}

bool TextState::sameAs(const TextState& other) const {
  return hoverId == other.hoverId && sameFormatting(other);
}

bool TextState::sameFormatting(const TextState& other) const {
  if (flags != other.flags || savedFlags != other.savedFlags) return false;
  for (int i = 0; i < COLOUR_COUNT; ++i)
    if (colours[i] != other.colours[i]) return false;
  // Tooltips compare by address: two records with the same text count as different. A field added
  // to TextState must be added here too, or changes to it go unnoticed.
  return indent == other.indent && tabStop == other.tabStop &&
         tooltip == other.tooltip && savedTooltip == other.savedTooltip && linkTarget == other.linkTarget &&
         savedLinkTarget == other.savedLinkTarget && linkVerbs == other.linkVerbs &&
         savedLinkVerbs == other.savedLinkVerbs && fontName == other.fontName;
}
