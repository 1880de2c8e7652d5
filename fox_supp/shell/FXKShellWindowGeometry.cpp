// Where the shell window's parts go, and how big the window wants to be.
//
// The top bar takes the top and the bottom bar the bottom of the window;
// the band between them holds the left panel and then the centre frame,
// unless the layout gave the two a composite of their own, which then fills
// the band. Hidden parts take no room.
#include <algorithm>

#include "fox_supp/shell/FXKShellWindow.h"

namespace {

bool shownPart(FX::FXWindow* part) { return part && part->shown(); }

bool hasHint(FX::FXWindow* part, vfx::FXuint hint) { return (part->getLayoutHints() & hint) != 0; }

// The height a part wants at `width`: its own with a fixed height.
vfx::FXint heightAt(FX::FXWindow* part, vfx::FXint width) {
  return hasHint(part, vfx::LAYOUT_FIX_HEIGHT) ? part->getHeight() : part->getHeightForWidth(width);
}

}  // namespace

void FXKShellWindow::placeInBand(FX::FXWindow* part, vfx::FXint x, vfx::FXint y, vfx::FXint w, vfx::FXint h) {
  if (hasHint(part, vfx::LAYOUT_FILL_Y)) {
    part->position(x, y, w, h);
    return;
  }
  const vfx::FXint own = heightAt(part, w);
  // A part shorter than the band sits in its middle when it asks to.
  if (own < h && hasHint(part, vfx::LAYOUT_CENTER_Y))
    part->position(x, y + (h - own) / 2, w, own);
  else
    part->position(x, y, w, h);
}

void FXKShellWindow::layout() {
  // The theme's window borders are 0 on this system.
  vfx::FXint x = padleft;
  vfx::FXint y = padtop;
  vfx::FXint w = std::max(0, width - padleft - padright);
  vfx::FXint h = std::max(0, height - padtop - padbottom);

  if (shownPart(topPart)) {
    const vfx::FXint partHeight = topPart->getHeightForWidth(w);
    if (hasHint(topPart, vfx::LAYOUT_FILL_X)) {
      topPart->position(x, y, w, partHeight);
    } else {
      const vfx::FXint partWidth = topPart->getDefaultWidth();
      const vfx::FXint partX = hasHint(topPart, vfx::LAYOUT_RIGHT) ? width - padright - partWidth : x;
      topPart->position(partX, y, partWidth, partHeight);
    }
    y += partHeight;
    h = std::max(0, h - partHeight);
  }
  if (shownPart(bottomPart)) {
    const vfx::FXint partHeight = bottomPart->getHeightForWidth(w);
    bottomPart->position(x, height - padbottom - partHeight, w, partHeight);
    h = std::max(0, h - partHeight);
  }
  if (!clientParent || clientParent == this) {
    if (shownPart(leftPart)) {
      const vfx::FXint partWidth = hasHint(leftPart, vfx::LAYOUT_FILL_X) ? w / 2 : leftPart->getDefaultWidth();
      placeInBand(leftPart, x, y, partWidth, h);
      x += partWidth;
      w = std::max(0, w - partWidth);
    }
    if (shownPart(centrePart)) placeInBand(centrePart, x, y, w, h);
  } else {
    clientParent->position(x, y, w, h);
  }
  flags &= ~FLAG_DIRTY;
}

vfx::FXint FXKShellWindow::getDefaultWidth() {
  vfx::FXint bars = 0;
  if (shownPart(topPart)) bars = std::max(bars, topPart->getDefaultWidth());
  if (shownPart(bottomPart)) bars = std::max(bars, bottomPart->getDefaultWidth());
  vfx::FXint band = 0;
  if (shownPart(leftPart)) band += leftPart->getDefaultWidth();
  if (shownPart(centrePart)) band += centrePart->getDefaultWidth();
  return std::max(padleft + padright + std::max(bars, band), getMinimalWidth());
}

vfx::FXint FXKShellWindow::getHeightForWidth(vfx::FXint givenWidth) {
  vfx::FXint available = std::max(0, givenWidth - padleft - padright);
  vfx::FXint total = padtop + padbottom;
  if (shownPart(topPart)) total += heightAt(topPart, available);
  if (shownPart(bottomPart)) total += heightAt(bottomPart, available);
  vfx::FXint band = 0;
  if (shownPart(leftPart)) {
    const vfx::FXint leftWidth = leftPart->getDefaultWidth();
    band = heightAt(leftPart, leftWidth);
    available = std::max(0, available - leftWidth);
  }
  if (shownPart(centrePart)) band = std::max(band, heightAt(centrePart, available));
  return total + band;
}

vfx::FXint FXKShellWindow::getDefaultHeight() {
  return std::max(getHeightForWidth(getDefaultWidth()), getMinimalHeight());
}

void FXKShellWindow::show() { vfx::FXMainWindow::show(); }

void FXKShellWindow::show(vfx::FXuint placement) {
  // Placement needs no frame or monitor adjustment here: the window manager,
  // when there is one, places the frame itself.
  vfx::FXMainWindow::show(placement);
}
