#include "browser_views/widgets/FXKExplorerBar.h"

#include <algorithm>

#include "fox_supp/text/cutTextToWidth.h"

using vfx::FXint;

FXDEFMAP(FXKExplorerBar) FXKExplorerBarMap[] = {
    FXMAPFUNC(vfx::SEL_ANIMATIONBEGIN, 0, FXKExplorerBar::onAnimationBegin),
    FXMAPFUNC(vfx::SEL_ANIMATIONEND, 0, FXKExplorerBar::onAnimationEnd),
    FXMAPFUNC(vfx::SEL_QUERYANIMATING, 0, FXKExplorerBar::onQueryAnimating),
};
FXIMPLEMENT(FXKExplorerBar, vfx::FXScrollArea, FXKExplorerBarMap, ARRAYNUMBER(FXKExplorerBarMap))

FXIMPLEMENT(FXKExplorerBarCommand, vfx::FXMenuCommand, nullptr, 0)

FXKExplorerBar::FXKExplorerBar(vfx::FXComposite* parent, vfx::FXuint options)
    : vfx::FXScrollArea(parent, options, 0, 0, 0, 0) {
  backColor = BACKGROUND;
  flags &= ~FLAG_SHOWN;
}

// --- Handlers ------------------------------------------------------------

long FXKExplorerBar::onAnimationBegin(FX::FXObject*, FX::FXSelector, void*) {
  animating_ = true;
  return 0;
}

long FXKExplorerBar::onAnimationEnd(FX::FXObject*, FX::FXSelector, void*) {
  animating_ = false;
  recalc();
  update();
  forceRefresh();
  return 0;
}

long FXKExplorerBar::onQueryAnimating(FX::FXObject*, FX::FXSelector, void*) { return animating_ ? 1 : 0; }

// --- Geometry ------------------------------------------------------------

bool FXKExplorerBar::isContent(const FX::FXWindow* child) const {
  return child != horizontal && child != vertical && child != corner;
}

FXint FXKExplorerBar::getContentWidth() {
  FXint widest = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (isContent(child) && child->shown()) widest = std::max(widest, child->getWidth());
  return widest;
}

FXint FXKExplorerBar::getContentHeight() {
  FXint total = top_ + bottom_, count = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (isContent(child) && child->shown()) {
      total += child->getHeight();
      ++count;
    }
  return total + std::max(count - 1, 0) * spacing_;
}

FXint FXKExplorerBar::getDefaultWidth() {
  FXint widest = 0;
  bool any = false;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (isContent(child) && child->shown()) {
      widest = std::max(widest, child->getDefaultWidth());
      any = true;
    }
  return any ? widest + left_ + right_ : 0;
}

FXint FXKExplorerBar::getHeightForWidth(FXint givenWidth) {
  FXint total = 0, count = 0;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext())
    if (isContent(child) && child->shown()) {
      total += child->getHeightForWidth(givenWidth - left_ - right_);
      ++count;
    }
  return count ? total + (count - 1) * spacing_ + top_ + bottom_ : 0;
}

FXint FXKExplorerBar::getDefaultHeight() { return getHeightForWidth(width); }

void FXKExplorerBar::moveContents(FXint x, FXint y) {
  FXint at = y + top_;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (!isContent(child) || !child->shown()) continue;
    child->move(x + left_, at);
    at += child->getHeight() + spacing_;
  }
  vfx::FXScrollArea::moveContents(x, y);
}

void FXKExplorerBar::placeContents() {
  FXint available = width - left_ - right_;
  if (vertical->shown()) available -= vertical->getDefaultWidth();
  FXint y = pos_y + top_;
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) {
    if (!isContent(child) || !child->shown()) continue;
    const FXint w = (child->getLayoutHints() & vfx::LAYOUT_FILL_X) ? std::max(available, 0) : child->getDefaultWidth();
    const FXint h = child->getHeightForWidth(w);
    child->position(pos_x + left_, y, w, h);
    y += h + spacing_;
  }
}

void FXKExplorerBar::layout() {
  for (int pass = 0; pass < 2; ++pass) {
    placeContents();
    // While a child animates only the children move; the scroll bars keep
    // their state until it ends.
    if (animating_) break;
    const bool horizontalShown = horizontal->shown(), verticalShown = vertical->shown();
    vfx::FXScrollArea::layout();
    if (horizontal->shown() == horizontalShown && vertical->shown() == verticalShown) break;
  }
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  if (FX::FXFont* font = app ? app->getStockFont(vfx::FXApp::FONT_NORMAL) : nullptr)
    vertical->setLine(std::max(font->getFontHeight(), 1));
  flags &= ~FLAG_DIRTY;
}

// --- FXKExplorerBarCommand -----------------------------------------------

FXKExplorerBarCommand::FXKExplorerBarCommand(vfx::FXComposite* parent, const vfx::FXWString& text,
                                             vfx::FXIcon* icon, FX::FXObject* target, FX::FXSelector selector,
                                             vfx::FXuint options)
    : vfx::FXMenuCommand(parent, text.toFXString(), icon, target, selector, options), fullText_(text) {}

void FXKExplorerBarCommand::layout() {
  // FOX's menu command has no icon width of its own: the icon's.
  const FXint iconWidth = icon ? icon->getWidth() : 0;
  // FOX's menu command has no right padding.
  const FXint room = width - iconWidth - 2 * margin_;
  setText(cutTextToWidth(fullText_, font, room, vfx::CUTSTRING_WORDS).toFXString());
  vfx::FXMenuCommand::layout();
}

bool FXKExplorerBarCommand::canFocus() const { return true; }

void FXKExplorerBarCommand::setFullText(const vfx::FXWString& text) {
  fullText_ = text;
  setText(text.toFXString());
  recalc();
}

void FXKExplorerBarCommand::refresh() {
  if (target) target->tryHandle(this, FXSEL(vfx::SEL_UPDATE, message), nullptr);
}
