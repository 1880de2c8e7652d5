/*
 * Converts slant codes, fixed-length face fields and stock font names into the values FXFontDesc
 * works with. The three functions share no state and can be called in any order.
 */
#include "platform/fox/fxfontcodes.h"

#include <unicode/utf16.h>

#include "platform/fox/FXApp.h"
#include "platform/fox/FXWString.h"

namespace vfx {

FXuint fxslantfromcode(FXuint code) {
  switch (code) {
    case FONTSLANT_REGULAR: return FX::FXFont::Straight;
    case FONTSLANT_ITALIC: return FX::FXFont::Italic;
    case FONTSLANT_OBLIQUE: return FX::FXFont::Oblique;
    default: return 0;
  }
}

std::string fxfacefromunits(const char16_t* units, std::size_t count) {
  if (!units) return std::string();
  std::size_t kept = 0;
  while (kept < count && kept < FONTFACE_UNITS - 1 && units[kept] != 0) ++kept;
  // A lead surrogate whose trail was cut off would become a replacement
  // character at the end of the name.
  const bool cutPair = kept == FONTFACE_UNITS - 1 && kept < count && U16_IS_LEAD(units[kept - 1]) &&
                       U16_IS_TRAIL(units[kept]);
  // With a pair at units 46 and 47, the limit of 47 would keep only its lead, so 46 units are
  // kept.
  if (cutPair) --kept;
  return FXWString(units, static_cast<FXint>(kept)).toUTF8();
}

bool fxstockfontdesc(FXApp* app, const std::string& name, FXFontDesc& desc) {
  if (!app) return false;
  const FXint id = app->registerStockFont(name, false);
  if (id < 0) return false;
  FX::FXFont* font = app->getStockFont(static_cast<FXuint>(id));
  if (!font) return false;
  // desc is written only here, after both lookups have succeeded, so a failure leaves the caller's
  // description as it was.
  desc = FXFontDesc::fromFont(font);
  return true;
}

}  // namespace vfx
