// FXFontDesc: the description of a stock font.
//
// Weights are on the 100 to 900 scale (400 normal, 700 bold, 900 heavy) and
// sizes in tenths of a point; a description converts to FOX's own record,
// whose weights run 10 to 90 and whose fields are 16 bits wide. Weights that
// are no multiple of 100 (an ORed list of weight names makes them) are
// clamped when the font is made.
#ifndef VFX_FXFONTDESC_H
#define VFX_FXFONTDESC_H

#include <string>

#include "platform/fox/fxbase.h"

namespace vfx {

struct FXFontDesc {
  /// Font flags; the low bits are FOX's pitch and family hints.
  enum : FXuint {
    FONT_FIXED = FX::FXFont::Fixed,          /// fixed pitch
    FONT_VARIABLE = FX::FXFont::Variable,    /// proportional
    FONT_DECORATIVE = FX::FXFont::Decorative,
    FONT_MODERN = FX::FXFont::Modern,
    FONT_ROMAN = FX::FXFont::Roman,
    FONT_SCRIPT = FX::FXFont::Script,
    FONT_SWISS = FX::FXFont::Swiss,
    FONT_SYSTEM = FX::FXFont::System,
    FONT_SCALABLE = FX::FXFont::Scalable,
    FONT_ANTIALIASED = 0x800,                /// smooth edges (the FreeType renderer always does)
    FONT_NONANTIALIASED = 0x1000,            /// hard edges asked for: recorded, not applied (the
                                             /// FreeType renderer always smooths)
    FONT_SMOOTHED = 0x2000                   /// hinted outlines (the FreeType renderer always does)
  };

  /// Weights.
  enum : FXuint {
    WEIGHT_LIGHT = 300,
    WEIGHT_NORMAL = 400,
    WEIGHT_BOLD = 700,
    WEIGHT_HEAVY = 900
  };

  std::string face;                 /// family name, empty for the default
  FXuint size = 90;                 /// tenths of a point
  FXuint weight = WEIGHT_NORMAL;    /// 100 .. 900
  FXuint slant = FX::FXFont::Straight;  /// FOX's slant values
  FXuint setwidth = 0;              /// FOX's set widths, 0 for any
  FXuint encoding = 0;              /// FOX's encodings, 0 for any
  FXuint flags = 0;                 /// FONT_...

  /// The description of an existing FOX font.
  static FXFontDesc fromFont(const FX::FXFont* font);

  /// FOX's record for this description (sizes and weights clamped to it).
  FX::FXFontDesc toLibrary() const;
};

}  // namespace vfx

#endif
