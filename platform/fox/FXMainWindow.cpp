/*
 * Gives the main window its own closing, maximising and size floors. Both close messages lead to
 * the virtual close(true), so an override of it sees them too. The size floors come from virtual
 * methods and are applied in resize and position, through which create, maximize and restore also
 * pass.
 */
#include "platform/fox/FXMainWindow.h"

#include <algorithm>

#include "platform/fox/FXApp.h"
#include "platform/fox/fxmetaclass.h"

namespace vfx {

FXDEFMAP(FXMainWindow) FXMainWindowMap[] = {
    FXMAPFUNC(SEL_CLOSE, 0, FXMainWindow::onClose),
    FXMAPFUNC(SEL_COMMAND, FXMainWindow::ID_CLOSE, FXMainWindow::onCmdClose),
};
VFXIMPLEMENT(FXMainWindow, FX::FXMainWindow, FXMainWindowMap, ARRAYNUMBER(FXMainWindowMap))

FXMainWindow::FXMainWindow(FX::FXApp* app, const FXString& name, FX::FXIcon* icon, FX::FXIcon* miniIcon, FXuint opts,
                           FXint x, FXint y, FXint w, FXint h, FXint pl, FXint pr, FXint pt, FXint pb, FXint hs,
                           FXint vs)
    : FX::FXMainWindow(app, name, icon, miniIcon, opts, x, y, w, h, pl, pr, pt, pb, hs, vs) {}

long FXMainWindow::onClose(FX::FXObject*, FXSelector, void*) {
  close(true);
  return 1;
}

long FXMainWindow::onCmdClose(FX::FXObject*, FXSelector, void*) {
  close(true);
  return 1;
}

// Done here and not in the constructor, where a derived class's floors could not be reached by the
// virtual calls.
void FXMainWindow::create() {
  // Sizes given to the constructor are FOX's fields; the floors apply to
  // them before the window reaches the display.
  if (width < getMinimalWidth() || height < getMinimalHeight()) resize(width, height);
  FX::FXMainWindow::create();
}

bool FXMainWindow::isApplicationMainWindow() const {
  const FXApp* app = FXApp::of(getApp());
  return app && app->getMainWindow() == this;
}

FXbool FXMainWindow::close(FXbool notify) {
  // A non-zero answer from the target is its objection: the window stays open and false is
  // returned.
  if (notify && target && target->tryHandle(this, FXSEL(SEL_CLOSE, message), nullptr)) return false;
  hide();
  if (isApplicationMainWindow()) getApp()->exit(0);
  return true;
}

FXbool FXMainWindow::maximize(FXbool notify) {
  // The place is saved on the first call only; a repeated maximize would otherwise record the root
  // window's size as the one to restore. The target is still told each time.
  if (!maximized_) {
    normalX_ = getX();
    normalY_ = getY();
    normalWidth_ = getWidth();
    normalHeight_ = getHeight();
    FX::FXWindow* root = getRoot();
    maximized_ = true;
    position(0, 0, root->getWidth(), root->getHeight());
  }
  if (notify && target) target->tryHandle(this, FXSEL(SEL_MAXIMIZE, message), nullptr);
  return true;
}

FXbool FXMainWindow::restore(FXbool notify) {
  if (!maximized_) return FX::FXMainWindow::restore(notify);
  maximized_ = false;
  // position applies the floors again, so a floor raised in the meantime wins over the saved size.
  position(normalX_, normalY_, normalWidth_, normalHeight_);
  if (notify && target) target->tryHandle(this, FXSEL(SEL_RESTORE, message), nullptr);
  return true;
}

FXint FXMainWindow::getMinimalWidth() { return 0; }

FXint FXMainWindow::getMinimalHeight() { return 0; }

FXint FXMainWindow::getDefaultWidth() { return std::max(FX::FXMainWindow::getDefaultWidth(), getMinimalWidth()); }

FXint FXMainWindow::getDefaultHeight() { return std::max(FX::FXMainWindow::getDefaultHeight(), getMinimalHeight()); }

// With a minimal width of 300, a request for 200 gives 300.
void FXMainWindow::resize(FXint w, FXint h) {
  FX::FXMainWindow::resize(std::max(w, getMinimalWidth()), std::max(h, getMinimalHeight()));
}

void FXMainWindow::position(FXint x, FXint y, FXint w, FXint h) {
  FX::FXMainWindow::position(x, y, std::max(w, getMinimalWidth()), std::max(h, getMinimalHeight()));
}

}  // namespace vfx
