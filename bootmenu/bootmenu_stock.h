// The boot menu's own fonts and colours: their ids, the names the
// application registers them under (in this order) and their defaults, for
// bootmenu_app's constructor and its getSystemDefaultFont and
// getSystemDefaultColor.
#pragma once

#include <vector>

#include "fox_supp/app/FXVelmoraApp.h"
#include "platform/fox/FXAppBase.h"
#include "platform/fox/FXFontDesc.h"

namespace BootmenuStock {

inline constexpr FXuint FONT_TITLE = 21;    /// "bootmenu_title": group captions
inline constexpr FXuint FONT_COMMENT = 22;  /// "bootmenu_comment"

// Ids the application base already has, under the boot menu's names.
inline constexpr FXuint COLOR_SHELLBACKGROUND = FXVelmoraApp::COLOR_BANNERGRADIENT1;
inline constexpr FXuint COLOR_SHELLFOREGROUND = FXVelmoraApp::COLOR_BANNERTEXT;
inline constexpr FXuint COLOR_SHELLBORDERBACKGROUND = FXVelmoraApp::COLOR_BANNERGRADIENT2;

struct Atom {
  vfx::FXAppBase::FXStockAtom kind;
  FXuint id;
  const char* name;
};

// The fonts and colours in the order the application registers them.
const std::vector<Atom>& atoms();

// The title font: the normal font 2 points larger, 300 heavier (at most
// 900), antialiased and smoothed. The comment font: half a point smaller,
// never below the smallest size, antialiased and smoothed. False for other ids.
bool defaultFont(FXuint id, const vfx::FXFontDesc& normal, vfx::FXFontDesc& description);

// The window's blue, its white text and its darker border blue. False for
// other ids.
bool defaultColor(FXuint id, FXColor& color);

}  // namespace BootmenuStock
