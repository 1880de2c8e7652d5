/*
 * Collects windows to be deleted later and deletes them in one batch from a chore. A set app_
 * means that a chore is pending, so further windows just join the list.
 */
#include "text_format/document/objects/RetiredWindows.h"

FXDEFMAP(RetiredWindows) RetiredWindowsMap[] = {
    FXMAPFUNC(vfx::SEL_CHORE, RetiredWindows::ID_DELETE, RetiredWindows::onChoreDelete),
};

FXIMPLEMENT(RetiredWindows, FX::FXObject, RetiredWindowsMap, ARRAYNUMBER(RetiredWindowsMap))

long RetiredWindows::onChoreDelete(FX::FXObject*, FXSelector, void*) {
  deleteAll();
  return 1;
}

RetiredWindows::~RetiredWindows() { deleteAll(); }

void RetiredWindows::retire(FX::FXWindow* window) {
  if (!window) return;
  FX::FXApp* app = window->getApp();
  if (!app) {
    delete window;
    return;
  }
  window->hide();
  windows_.push_back(window);
  if (!app_) {
    app_ = app;
    app_->addChore(this, ID_DELETE);
  }
}

void RetiredWindows::deleteAll() {
  if (app_) app_->removeChore(this, ID_DELETE);
  app_ = nullptr;
  std::vector<FX::FXWindow*> windows;
  // The list is emptied before deleting, so a window retired by one of these destructors goes into
  // the member list, not the one being walked.
  windows.swap(windows_);
  for (FX::FXWindow* window : windows) delete window;
}
