/*
 * Sizes a popup to the text view it holds and closes it by mouse clicks. popupAt asks for the
 * default width, derives the height from it and posts the popup at a place on the screen. The text
 * view has the popup as its target, so left clicks on the text arrive as ID_TEXT messages at the
 * same two handlers as clicks on the popup itself. Those handlers share FLAG_PRESSED, which ties a
 * release to an earlier press.
 */
#include "browser_views/widgets/FXKHelpPopup.h"

FXDEFMAP(FXKHelpPopup) FXKHelpPopupMap[] = {
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKHelpPopup::onButtonPress),
    FXMAPFUNC(vfx::SEL_MIDDLEBUTTONPRESS, 0, FXKHelpPopup::onButtonPress),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, FXKHelpPopup::onButtonPress),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, FXKHelpPopup::ID_TEXT, FXKHelpPopup::onButtonPress),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, 0, FXKHelpPopup::onButtonRelease),
    FXMAPFUNC(vfx::SEL_MIDDLEBUTTONRELEASE, 0, FXKHelpPopup::onButtonRelease),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONRELEASE, 0, FXKHelpPopup::onButtonRelease),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONRELEASE, FXKHelpPopup::ID_TEXT, FXKHelpPopup::onButtonRelease),
};
FXIMPLEMENT(FXKHelpPopup, FX::FXPopup, FXKHelpPopupMap, ARRAYNUMBER(FXKHelpPopupMap))

FXKHelpPopup::FXKHelpPopup(FX::FXWindow* owner) : FX::FXPopup(owner, FX::FRAME_LINE) {
  view_ = new FXKTextView(this, this, ID_TEXT, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  if (vfx::FXApp* app = vfx::FXApp::of(getApp())) {
    view_->setBackColor(app->getStockColorValue(vfx::FXApp::COLOR_INFOBACK));
    view_->setTextColor(app->getStockColor(vfx::FXApp::COLOR_INFOTEXT));
  }
}

bool FXKHelpPopup::setText(const vfx::FXWString& markup) { return view_->setText(markup); }

vfx::FXint FXKHelpPopup::getDefaultWidth() {
  vfx::FXint w = view_->getDefaultWidth();
  // The view must be resized before its content width is read, because that width depends on the
  // wrapping. Asking for the default width can therefore change the view's size.
  if (w > WRAP_WIDTH) {
    view_->resize(WRAP_WIDTH, view_->getHeightForWidth(WRAP_WIDTH));
    w = view_->getContentWidth();
  }
  return w + 2 * getBorderWidth();
}

vfx::FXint FXKHelpPopup::getDefaultHeight() { return getHeightForWidth(getDefaultWidth()); }

vfx::FXint FXKHelpPopup::getHeightForWidth(vfx::FXint w) {
  const vfx::FXint border = 2 * getBorderWidth();
  // The border is taken off before the text is measured and added back after; a width smaller than
  // the border measures the text at 0.
  return view_->getHeightForWidth(FXMAX(0, w - border)) + border;
}

void FXKHelpPopup::popupAt(vfx::FXint x, vfx::FXint y) {
  const vfx::FXint w = getDefaultWidth();
  vfx::FXint h = getDefaultHeight();
  vfx::FXint left = x - OFFSET;
  // For the point (100, 200) and a height of 50 the top is 140, so the bottom edge lies at 190.
  vfx::FXint top = y - OFFSET - h;
  // Where the popup would leave the screen it is moved onto it.
  const FX::FXWindow* root = getApp()->getRootWindow();
  h = FXMIN(h, root->getHeight());
  // On a screen 1024 wide, a popup 200 wide with left at 990 moves to 824. The outer FXMAX wins
  // when the popup is wider than the screen, which keeps its left edge visible.
  left = FXMAX(0, FXMIN(left, root->getWidth() - w));
  top = FXMAX(0, FXMIN(top, root->getHeight() - h));
  FX::FXPopup::popup(nullptr, left, top, w, h);
}

bool FXKHelpPopup::contains(vfx::FXint rootX, vfx::FXint rootY) const {
  return getX() <= rootX && rootX < getX() + getWidth() && getY() <= rootY && rootY < getY() + getHeight();
}

long FXKHelpPopup::onButtonPress(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  flags |= FLAG_PRESSED;
  const auto* event = static_cast<const FX::FXEvent*>(data);
  // Inside: the release closes it. Outside: FOX's popup closes it now.
  if (!event || contains(event->root_x, event->root_y)) return 0;
  return FX::FXPopup::onButtonPress(sender, sel, data);
}

long FXKHelpPopup::onButtonRelease(FX::FXObject*, FX::FXSelector, void*) {
  // A release without a press seen here, such as the end of a click begun elsewhere, leaves the
  // popup open.
  if (!(flags & FLAG_PRESSED)) return 0;
  flags &= ~FLAG_PRESSED;
  handle(this, FXSEL(vfx::SEL_COMMAND, FX::FXWindow::ID_UNPOST), nullptr);
  return 1;
}
