// Font descriptions as files and tables write them, mapped onto the layer's
// FXFontDesc.
//
// Such a description keeps its face in a field of 48 UTF-16 units, of which
// the last is always 0, and numbers its slants 0 to 3; the layer keeps the
// face as UTF-8 and the slant as FOX's value. Weights are the layer's 100 to
// 900 scale already, and the flags are FXFontDesc's FONT_ANTIALIASED and
// FONT_NONANTIALIASED.
#ifndef VFX_FXFONTCODES_H
#define VFX_FXFONTCODES_H

#include <cstddef>
#include <string>

#include "platform/fox/FXFontDesc.h"

namespace vfx {

class FXApp;

/// Slant codes.
enum : FXuint {
  FONTSLANT_ANY = 0,       /// whatever the face has
  FONTSLANT_REGULAR = 1,   /// upright
  FONTSLANT_ITALIC = 2,
  FONTSLANT_OBLIQUE = 3
};

/// Units of the face field, its closing 0 included.
constexpr std::size_t FONTFACE_UNITS = 48;

/// FOX's slant for a slant code: 0 (any) for FONTSLANT_ANY and for codes
/// past FONTSLANT_OBLIQUE.
FXuint fxslantfromcode(FXuint code);

/// The face a face field keeps of `count` UTF-16 units, as UTF-8: up to the
/// first 0 unit and at most FONTFACE_UNITS - 1 units, one fewer where the
/// cut would fall inside a surrogate pair.
std::string fxfacefromunits(const char16_t* units, std::size_t count);

/// The description of `app`'s stock font registered as `name`; false, with
/// `desc` unchanged, when no font has that name.
bool fxstockfontdesc(FXApp* app, const std::string& name, FXFontDesc& desc);

}  // namespace vfx

#endif
