// FXStockTable: the names and values behind an application's stock fonts and
// colours. The application owns one; it holds the names registered for ids,
// the colours and fonts set explicitly, and the fonts it made from defaults.
#ifndef VFX_FXSTOCKTABLE_H
#define VFX_FXSTOCKTABLE_H

#include <map>
#include <memory>
#include <string>

#include "platform/fox/FXAppBase.h"

namespace vfx {

class FXStockTable {
public:
  /// Gives `id` the name `name` in the table of `kind`; an earlier name of
  /// the id is forgotten, and the name leaves any other id it had.
  void registerName(FXAppBase::FXStockAtom kind, FXuint id, const std::string& name);

  /// The id registered under `name`, or -1.
  FXint find(FXAppBase::FXStockAtom kind, const std::string& name) const;

  /// The name of `id`, or empty.
  std::string nameOf(FXAppBase::FXStockAtom kind, FXuint id) const;

  /// An id past every id in use, for a name registered without one.
  FXuint nextFreeId(FXAppBase::FXStockAtom kind) const;

  /// Explicitly set colours.
  bool colorOf(FXuint id, FXColor& color) const;
  void setColor(FXuint id, FXColor color);

  /// Fonts: one set by the caller (not owned) replaces the default one.
  FX::FXFont* fontOf(FXuint id) const;
  void setFont(FXuint id, FX::FXFont* font);
  void adoptDefaultFont(FXuint id, std::unique_ptr<FX::FXFont> font);
  FX::FXFont* defaultFontOf(FXuint id) const;

  /// Creates every font on the display.
  void createFonts();
  /// Gives up every font's server resources.
  void destroyFonts();
  /// Deletes the fonts the table made.
  void clearDefaultFonts();

private:
  std::map<FXuint, std::string> names_[2];
  std::map<std::string, FXuint> ids_[2];
  std::map<FXuint, FXColor> colors_;
  std::map<FXuint, FX::FXFont*> fonts_;
  std::map<FXuint, std::unique_ptr<FX::FXFont>> defaultFonts_;
};

}  // namespace vfx

#endif
