#include "bootmenu/bootmenu_stock.h"

#include <algorithm>

namespace BootmenuStock {

namespace {

// Sizes are in tenths of a point.
constexpr FXuint kTitleGrowth = 20;
constexpr FXuint kCommentShrink = 5;
constexpr FXuint kSmallestSize = 1;
constexpr FXuint kTitleWeightGain = 300;
constexpr FXuint kFontLook = vfx::FXFontDesc::FONT_ANTIALIASED | vfx::FXFontDesc::FONT_SMOOTHED;

}  // namespace

const std::vector<Atom>& atoms() {
  static const std::vector<Atom> list = {
      {vfx::FXAppBase::STOCK_FONT, FONT_TITLE, "bootmenu_title"},
      {vfx::FXAppBase::STOCK_FONT, FONT_COMMENT, "bootmenu_comment"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_SHELLBACKGROUND, "shellbackground"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_SHELLFOREGROUND, "shellforeground"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_SHELLBORDERBACKGROUND, "shellborderbackground"},
  };
  return list;
}

bool defaultFont(FXuint id, const vfx::FXFontDesc& normal, vfx::FXFontDesc& description) {
  switch (id) {
    case FONT_TITLE:
      description = normal;
      description.size = normal.size + kTitleGrowth;
      description.weight = std::min<FXuint>(normal.weight + kTitleWeightGain, vfx::FXFontDesc::WEIGHT_HEAVY);
      description.flags |= kFontLook;
      return true;
    case FONT_COMMENT:
      description = normal;
      // An unsigned size would wrap below zero.
      description.size = normal.size > kCommentShrink + kSmallestSize ? normal.size - kCommentShrink : kSmallestSize;
      description.flags |= kFontLook;
      return true;
    default:
      return false;
  }
}

bool defaultColor(FXuint id, FXColor& color) {
  switch (id) {
    case COLOR_SHELLBACKGROUND: color = FXRGB(0, 142, 222); return true;
    case COLOR_SHELLFOREGROUND: color = FXRGB(255, 255, 255); return true;
    case COLOR_SHELLBORDERBACKGROUND: color = FXRGB(0, 75, 150); return true;
    default: return false;
  }
}

}  // namespace BootmenuStock
