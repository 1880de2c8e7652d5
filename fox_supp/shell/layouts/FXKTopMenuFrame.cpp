/*
 * Gives a horizontal frame a least height by raising both of the height answers a parent's layout
 * can ask for.
 */
#include "fox_supp/shell/layouts/FXKTopMenuFrame.h"

#include <algorithm>

FXKTopMenuFrame::FXKTopMenuFrame(vfx::FXComposite* parent, vfx::FXuint options, vfx::FXint x, vfx::FXint y,
                                 vfx::FXint width, vfx::FXint height, vfx::FXint padLeft, vfx::FXint padRight,
                                 vfx::FXint padTop, vfx::FXint padBottom, vfx::FXint hSpacing, vfx::FXint vSpacing)
    : vfx::FXHorizontalFrame(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing,
                             vSpacing) {}

// Contents needing 24 pixels give 40; contents needing 55 give 55.
vfx::FXint FXKTopMenuFrame::getDefaultHeight() {
  return std::max(vfx::FXHorizontalFrame::getDefaultHeight(), MINIMAL_HEIGHT);
}

// Needs the same bound, or a parent asking by width could make the bar lower.
vfx::FXint FXKTopMenuFrame::getHeightForWidth(vfx::FXint width) {
  return std::max(vfx::FXHorizontalFrame::getHeightForWidth(width), MINIMAL_HEIGHT);
}
