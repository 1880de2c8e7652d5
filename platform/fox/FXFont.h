// FXFont: FOX's font, made from the layer's font description.
//
// The layer's descriptions weigh 100 to 900 and keep their face as UTF-8;
// create converts them to FOX's record (see FXFontDesc). Fonts from the
// application's stock stay FOX's own class; this one adds the way to make a
// font from a description.
//
//   vfx::FXFont* font = vfx::FXFont::create(app, desc);   // the caller owns it
#ifndef VFX_FXFONT_H
#define VFX_FXFONT_H

#include "platform/fox/FXFontDesc.h"

namespace vfx {

class FXFont : public FX::FXFont {
  FXDECLARE(FXFont)
public:
  using FX::FXFont::FXFont;

  /// A new font for `desc`, created on the display when the application
  /// has one (initialised, connected and created); otherwise it is created
  /// later, with the application. An empty face takes the face of the
  /// application's normal font. Null without an application, or when the
  /// display refuses the font.
  static FXFont* create(FX::FXApp* app, const FXFontDesc& desc);

  using FX::FXFont::create;

protected:
  FXFont() = default;
};

}  // namespace vfx

#endif
