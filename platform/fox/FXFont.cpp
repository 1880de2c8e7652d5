/*
 * Builds a font from a description in FOX's record, filling in a missing face first, and creates
 * it at once if the display is ready.
 */
#include "platform/fox/FXFont.h"

#include <cstring>

#include "platform/fox/fxmetaclass.h"

namespace vfx {

VFXIMPLEMENT(FXFont, FX::FXFont, nullptr, 0)

FXFont* FXFont::create(FX::FXApp* app, const FXFontDesc& desc) {
  if (!app) return nullptr;
  FX::FXFontDesc fox = desc.toLibrary();
  // An empty face is the default one; FOX's renderer would refuse it.
  if (!fox.face[0] && app->getNormalFont()) {
    FX::FXFontDesc normal;
    app->getNormalFont()->getFontDesc(normal);
    std::memcpy(fox.face, normal.face, sizeof(fox.face));
  }
  auto* font = new FXFont(app, fox);
  if (app->isInitialized() && app->getDisplay() && app->getRootWindow()->id()) {
    try {
      font->create();
    } catch (const FX::FXException&) {
      // The font is not handed out when its creation throws, so it is freed here.
      delete font;
      return nullptr;
    }
  }
  return font;
}

}  // namespace vfx
