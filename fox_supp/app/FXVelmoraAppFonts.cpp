// The named fonts and colours FXVelmoraApp adds to the library's stock.
#include "fox_supp/app/FXVelmoraApp.h"

#include <algorithm>

namespace {

// One way to turn a base font into a derived one. The base is whatever the description already
// holds, so a row states changes, never absolute values.
struct FontRule {
  vfx::FXuint id;
  vfx::FXuint numerator;    // size x numerator / denominator, in that order
  vfx::FXuint denominator;
  vfx::FXuint weightAdd;
  vfx::FXuint weightLimit;  // 0 for none
  vfx::FXuint flags;
};

constexpr vfx::FXuint kSmooth = vfx::FXFontDesc::FONT_ANTIALIASED | vfx::FXFontDesc::FONT_SMOOTHED;

// Id 10 is the library's title font; it gets the look of id 14.
constexpr FontRule kFontRules[] = {
    {9, 2, 1, 300, 900, kSmooth},
    {10, 3, 2, 300, 900, kSmooth},
    {11, 5, 4, 0, 0, kSmooth},
    {12, 5, 4, 0, 0, kSmooth | vfx::FXFontDesc::FONT_FIXED},
    {13, 5, 3, 100, 0, kSmooth},
    {14, 3, 2, 300, 900, kSmooth},
    {15, 4, 3, 300, 900, kSmooth},
    {16, 5, 4, 0, 0, kSmooth},
    {17, 4, 1, 0, 0, kSmooth},
    {18, 4, 5, 0, 0, kSmooth},
    {19, 4, 5, 300, 0, kSmooth},
    {20, 11, 9, 0, 0, kSmooth},
};

struct ColorDefault {
  vfx::FXuint id;
  vfx::FXColor value;
};

constexpr ColorDefault kColorDefaults[] = {
    {FXVelmoraApp::COLOR_BANNERGRADIENT1, 0xFFCC6633}, {FXVelmoraApp::COLOR_BANNERGRADIENT2, 0xFFA05028},
    {FXVelmoraApp::COLOR_BANNERTITLE, 0xFFFFFAFA},     {FXVelmoraApp::COLOR_BANNERTEXT, 0xFFFFF0F0},
    {FXVelmoraApp::COLOR_VELMBLUE, 0xFFE48000},        {FXVelmoraApp::COLOR_VELMLIGHTBLUE, 0xFFF7EDE2},
};

}  // namespace

// Edits the description in place, so the caller must fill in the base font first. An id without a
// rule answers false and leaves the description as it was.
bool FXVelmoraApp::deriveToolkitFont(vfx::FXuint id, vfx::FXFontDesc& description) {
  for (const FontRule& rule : kFontRules) {
    if (rule.id != id) continue;
    // Unsigned 32-bit arithmetic, the product first: 100 x 5 / 3 is 166.
    description.size = description.size * rule.numerator / rule.denominator;
    // The weight is raised before the limit is applied: 700 + 300 gives 1000, cut to 900, while
    // 400 + 300 stays 700.
    description.weight += rule.weightAdd;
    if (rule.weightLimit) description.weight = std::min(description.weight, rule.weightLimit);
    description.flags |= rule.flags;
    return true;
  }
  return false;
}

bool FXVelmoraApp::getSystemDefaultFont(vfx::FXuint id, vfx::FXFontDesc& description) {
  // Only this range of ids starts from one of the application's stock fonts; the library answers
  // for the rest.
  if (id < FONT_HELPTITLE || id > FONT_HEADER) return vfx::FXApp::getSystemDefaultFont(id, description);
  const vfx::FXuint base = (id == FONT_HELPTITLE2 || id == FONT_GROUPTITLE) ? FONT_BOLD : FONT_NORMAL;
  // The rule scales and emboldens what it finds, so the base must be copied in before the call
  // below.
  description = vfx::FXFontDesc::fromFont(getStockFont(base));
  return deriveToolkitFont(id, description);
}

bool FXVelmoraApp::getSystemDefaultColor(vfx::FXuint id, vfx::FXColor& colour) const {
  // The application's own entries are searched first, so they win over a library colour with the
  // same id.
  for (const ColorDefault& entry : kColorDefaults) {
    if (entry.id == id) {
      colour = entry.value;
      return true;
    }
  }
  return vfx::FXApp::getSystemDefaultColor(id, colour);
}

vfx::FXColor FXVelmoraApp::getBannerGradientColor() const { return getStockColor(COLOR_BANNERGRADIENT1).value(); }
