/*
 * Maps the icon list's style numbers to saved names and icon sizes, and builds the appearance
 * records a list starts with. Stock colours come from the application through stock(), fixed ones
 * are RGBA literals. defaultRecord starts from currentAtConstruction and overrides up to three
 * colours, while categoryRecord fills a fresh record by itself. The records hold plain font
 * pointers, so the fonts must outlive them.
 */
#include "browser_views/icon_list/ViewStyle.h"

#include <cstring>

namespace {

// Indexed by style number, so the order must match ViewStyle. The empty entry 0 stands for
// VIEW_NONE, and viewStyleByName starts its search at 1, past it.
const char* const kNames[] = {"", "LIST", "DETAILS", "ICONS", "THUMBNAILS", "TILES", "CATEGORY"};


using vfx::FXStockColor;

FXStockColor stock(const vfx::FXApp* app, vfx::FXuint id) { return FXStockColor::stock(app, id); }

}  // namespace

const char* viewStyleName(vfx::FXint style) { return isViewStyle(style) ? kNames[style] : ""; }

vfx::FXint viewStyleByName(const char* name) {
  if (!name || !*name) return VIEW_NONE;
  for (vfx::FXint s = VIEW_LIST; s <= VIEW_CATEGORY; ++s)
    if (std::strcmp(kNames[s], name) == 0) return s;
  return VIEW_NONE;
}

vfx::FXint viewStyleIconSize(vfx::FXint style) {
  switch (style) {
    case VIEW_ICONS:
      return 1;
    case VIEW_THUMBNAILS:
    case VIEW_TILES:
    case VIEW_CATEGORY:
      return 2;
    default:
      return 0;
  }
}

vfx::FXStockColor ViewStyleInfo::getColor(vfx::FXint index) const {
  return index >= 0 && index < COLOR_COUNT ? colors[index] : vfx::FXStockColor();
}

void ViewStyleInfo::setColor(vfx::FXint index, const vfx::FXStockColor& color) {
  if (index >= 0 && index < COLOR_COUNT) colors[index] = color;
}

ViewStyleInfo ViewStyleInfo::currentAtConstruction(const vfx::FXApp* app, vfx::FXint themeKind) {
  ViewStyleInfo r;
  r.colors[COLOR_BACK] = stock(app, vfx::FXApp::COLOR_WINDOW);
  r.colors[COLOR_TEXT] = stock(app, vfx::FXApp::COLOR_WINDOWTEXT);
  r.colors[COLOR_GROUP] = stock(app, vfx::FXApp::COLOR_WINDOWTEXT);
  r.colors[COLOR_SELBACK] = stock(app, vfx::FXApp::COLOR_SELBACK);
  r.colors[COLOR_SELBACK_UNFOCUSED] = stock(app, vfx::FXApp::COLOR_BASE);
  // With themeKind 1 selected text keeps the ordinary window text colour; another value takes the
  // stock selection foreground.
  r.colors[COLOR_SELTEXT] = stock(app, themeKind == 1 ? vfx::FXApp::COLOR_WINDOWTEXT : vfx::FXApp::COLOR_SELFORE);
  r.colors[COLOR_SELTEXT_UNFOCUSED] = stock(app, vfx::FXApp::COLOR_WINDOWTEXT);
  r.colors[COLOR_RENAME_SELBACK] = stock(app, vfx::FXApp::COLOR_BASE);
  r.colors[COLOR_RENAME_SELTEXT] = stock(app, vfx::FXApp::COLOR_SELBACK);
  r.colors[COLOR_DIMMED] = stock(app, vfx::FXApp::COLOR_HOT);
  return r;
}

ViewStyleInfo ViewStyleInfo::defaultRecord(const vfx::FXApp* app, vfx::FXint themeKind) {
  // Passing 0 leaves out the alternative look's selected text: for themeKind 1 the focused
  // selection text ends as COLOR_WINDOW here, but as COLOR_WINDOWTEXT in currentAtConstruction.
  ViewStyleInfo r = currentAtConstruction(app, 0);
  if (themeKind == 1) r.colors[COLOR_SELTEXT] = stock(app, vfx::FXApp::COLOR_WINDOW);
  r.colors[COLOR_RENAME_SELBACK] = FXRGBA(0x60, 0x60, 0x60, 0xFF);
  r.colors[COLOR_RENAME_SELTEXT] = FXRGBA(0xFF, 0xFF, 0xFF, 0xFF);
  return r;
}

ViewStyleInfo ViewStyleInfo::categoryRecord(const vfx::FXApp* app, FX::FXFont* boldFont) {
  ViewStyleInfo r;
  r.font = boldFont;
  r.boldFont = boldFont;
  const FXStockColor blue = FXRGBA(0x63, 0x75, 0xD6, 0xFF);
  const FXStockColor white = FXRGBA(0xFF, 0xFF, 0xFF, 0xFF);
  r.colors[COLOR_BACK] = blue;
  r.colors[COLOR_TEXT] = white;
  r.colors[COLOR_GROUP] = FXRGBA(0xD6, 0xDF, 0xF5, 0xFF);
  // Both selection backgrounds equal the panel's own, and selected text stays white, so these
  // colours alone do not set a selected item apart.
  r.colors[COLOR_SELBACK] = blue;
  r.colors[COLOR_SELBACK_UNFOCUSED] = blue;
  r.colors[COLOR_SELTEXT] = white;
  r.colors[COLOR_SELTEXT_UNFOCUSED] = white;
  r.colors[COLOR_RENAME_SELBACK] = stock(app, vfx::FXApp::COLOR_BASE);
  r.colors[COLOR_RENAME_SELTEXT] = stock(app, vfx::FXApp::COLOR_SELBACK);
  r.colors[COLOR_DIMMED] = FXRGBA(0xC8, 0xC8, 0xC8, 0xFF);
  return r;
}
