/*
 * Places children in rows from left to right and paints a stretched picture behind them. The rows
 * are kept as a set of the windows that start one; it is rebuilt on demand once marked dirty, and
 * both size queries and the layout read it. The painted background is kept in an image of the
 * packer's size: layout drops it when the size has changed, setting and display changes drop it as
 * well, and the next 24-bit paint builds it again.
 */
#include "browser_views/widgets/FXKExplorerPacker.h"

#include <algorithm>

using vfx::FXint;

FXDEFMAP(FXKExplorerPacker) FXKExplorerPackerMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKExplorerPacker::onPaint),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKExplorerPacker::ID_REBUILD_ROWS, FXKExplorerPacker::onCmdRebuildRows),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, FXKExplorerPacker::onSettingChanged),
    FXMAPFUNC(vfx::SEL_DISPLAYCHANGED, 0, FXKExplorerPacker::onDisplayChanged),
};
FXIMPLEMENT(FXKExplorerPacker, vfx::FXPacker, FXKExplorerPackerMap, ARRAYNUMBER(FXKExplorerPackerMap))

namespace {

// The whole picture stretched over the area.
constexpr vfx::FXuint BACKGROUND_BORDER = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM |
                                          vfx::FXTheme::BORDER_LEFTRIGHT | vfx::FXTheme::BORDER_CENTER |
                                          vfx::FXTheme::BORDER_STRETCH | vfx::FXTheme::BORDER_WHOLE;

}  // namespace

FXKExplorerPacker::FXKExplorerPacker(vfx::FXComposite* parent, vfx::FXuint options, FXint x, FXint y, FXint width,
                                     FXint height, FXint padLeft, FXint padRight, FXint padTop, FXint padBottom,
                                     FXint hSpacing, FXint vSpacing)
    : vfx::FXPacker(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing, vSpacing),
      paint24_(vfx::IsUsingPaint24()) {}

// The cache image belongs to the packer, so it is freed here as well as in destroy().
FXKExplorerPacker::~FXKExplorerPacker() { dropCache(); }

// --- Handlers ------------------------------------------------------------

long FXKExplorerPacker::onPaint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // Needs both the mode recorded in paint24_ and the present state of the display; if either says
  // no, the base class paints.
  if (!paint24_ || !vfx::IsUsingPaint24()) return vfx::FXPacker::onPaint(sender, sel, ptr);
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  FX::FXDCWindow dc(this, ev);
  paint24(dc, ev->rect);
  return 1;
}

long FXKExplorerPacker::onCmdRebuildRows(FX::FXObject*, FX::FXSelector, void*) {
  // Only sets the mark. The work is done when getRowStarts() is next called, so several messages
  // in a row cost one rebuild.
  rowsDirty_ = true;
  return 0;
}

long FXKExplorerPacker::onSettingChanged(FX::FXObject*, FX::FXSelector, void*) {
  // The cache has the back colour and the theme picture drawn into it, so new settings show only
  // after it is rebuilt.
  dropCache();
  update();
  return 0;
}

long FXKExplorerPacker::onDisplayChanged(FX::FXObject*, FX::FXSelector, void*) {
  dropCache();
  if (vfx::IsUsingPaint24()) {
    paint24_ = true;
    // Direct children are marked transparent so that the background now painted by the packer can
    // show through them.
    for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) vfx::fxsettransparent(child, true);
  }
  update();
  return 0;
}

// --- Rows ----------------------------------------------------------------

bool FXKExplorerPacker::isRowBreak(const FX::FXWindow* child) const {
  return (child->getLayoutHints() & EXPLORERPACKER_ROW_BREAK) != 0;
}

// Collects the windows that start a row. With shown children A, B, a break S and then C, A enters
// as the first child and S as the break, giving {A, S}. Adding, removing, showing or hiding a
// child needs the dirty mark, or the old set stays in use.
void FXKExplorerPacker::rebuildRows() {
  rowsDirty_ = false;
  rowStarts_.clear();
  // A row break opens the row of the shown children after it; the first
  // child opens the first row.
  FX::FXWindow* pending = getFirst();
  bool mayOpen = true;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (isRowBreak(child)) {
      pending = child;
      if (mayOpen) {
        rowStarts_.insert(child);
        mayOpen = false;
      }
    } else if (child->shown()) {
      // pending stays set through the row, so later children insert the same window again; the set
      // keeps it once.
      if (pending) rowStarts_.insert(pending);
      mayOpen = true;
    }
  }
}

const std::set<FX::FXWindow*>& FXKExplorerPacker::getRowStarts() {
  if (rowsDirty_) rebuildRows();
  return rowStarts_;
}

// --- Geometry ------------------------------------------------------------

FXint FXKExplorerPacker::getDefaultWidth() {
  const std::set<FX::FXWindow*>& starts = getRowStarts();
  FXint widest = 0, row = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    // A starting child closes the row before it. Rows of 120 + 80 and of 150 give 200; the last
    // row is closed after the loop.
    if (starts.count(child)) {
      widest = std::max(widest, row);
      row = 0;
    }
    if (child->shown()) row += child->getDefaultWidth();
  }
  widest = std::max(widest, row);
  return widest + padleft + padright + 2 * border;
}

FXint FXKExplorerPacker::getDefaultHeight() {
  const std::set<FX::FXWindow*>& starts = getRowStarts();
  // Uses the present width, so the answer holds only for that width. The child that starts a row
  // stands for the whole row's height, so children sharing a row should be equally high.
  const FXint inner = width - padleft - padright - 2 * border;
  FXint total = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (starts.count(child)) total += child->getHeightForWidth(inner);
  return total + padtop + padbottom + 2 * border;
}

void FXKExplorerPacker::layout() {
  const std::set<FX::FXWindow*>& starts = getRowStarts();
  // Only dropped here; the next paint builds it at the new size.
  if (cache_ && (cache_->getWidth() != width || cache_->getHeight() != height)) dropCache();
  const FXint left = padleft + border;
  const FXint inner = width - 2 * border - padleft - padright;
  FXint x = left, y = padtop + border, remaining = inner, lastHeight = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (!child->shown()) continue;
    if (starts.count(child)) {
      x = left;
      // Moves down by the height of the last child placed in the row above.
      y += lastHeight;
      remaining = inner;
    }
    FXint w;
    if (child->getLayoutHints() & vfx::LAYOUT_FILL_X) {
      // With 300 inside and 100 already used, the filling child gets 200. The limit at 0 avoids a
      // negative width when the row is already overfull.
      w = std::max(remaining, 0);
      remaining = 0;
    } else {
      w = child->getDefaultWidth();
      remaining -= w;
    }
    // Asked after the width is settled, because a child's height may depend on it.
    const FXint h = child->getHeightForWidth(w);
    child->position(x, y, w, h);
    x += w;
    lastHeight = h;
  }
  flags &= ~FLAG_DIRTY;
}

// --- Painting ------------------------------------------------------------

void FXKExplorerPacker::dropCache() {
  delete cache_;
  // paint24() tests for null to decide whether to build, so the pointer must not outlive the
  // image.
  cache_ = nullptr;
}

void FXKExplorerPacker::buildCache() {
  // An empty window gets no image; paint24() then finds the cache still null and draws nothing.
  if (width <= 0 || height <= 0) return;
  vfx::FXImage* picture = vfx::fxtoolbarbackground(getApp());
  picture->create();
  cache_ = new vfx::FXImage(getApp(), nullptr, 0, width, height);
  cache_->create();
  FX::FXDCWindow dc(cache_);
  // The fill has to come before the picture, which it would otherwise cover.
  dc.setForeground(backColor);
  dc.fillRectangle(0, 0, width, height);
  // A packer narrower than the picture shows its left part unstretched.
  const FXint stretchWidth = width < picture->getWidth() ? picture->getWidth() : width;
  vfx::FXTheme::DrawBorder(dc, FX::FXRectangle(0, 0, stretchWidth, height), picture,
                           FX::FXRectangle(0, 0, picture->getWidth(), picture->getHeight()), BACKGROUND_BORDER);
  delete picture;
}

void FXKExplorerPacker::paint24(FX::FXDCWindow& dc, const FX::FXRectangle& damage) {
  if (!cache_) buildCache();
  if (!cache_) return;
  // Cache and window share size and origin, so the damaged area has the same coordinates in both.
  dc.drawArea(cache_, damage.x, damage.y, damage.w, damage.h, damage.x, damage.y);
}

void FXKExplorerPacker::destroy() {
  dropCache();
  vfx::FXPacker::destroy();
}
