/*
 * Turns close requests into chores, so that modal loops are ended from the GUI thread's event
 * loop. A post queues a chore for the core, whose handlers look up the window table and call
 * closeWindow. Requests therefore take effect only once the event loop runs the chore, against the
 * table as it stands then.
 */
#include "fox_supp/settings/FXKMessenger.h"

#include "fox_supp/app/FXVelmoraApp.h"

FXDEFMAP(FXKMessenger::Core) FXKMessengerCoreMap[] = {
    FXMAPFUNC(vfx::SEL_CHORE, FXKMessenger::Core::ID_CLOSEKEY, FXKMessenger::Core::onCloseKey),
    FXMAPFUNC(vfx::SEL_CHORE, FXKMessenger::Core::ID_CLOSEALL, FXKMessenger::Core::onCloseAll),
};
FXIMPLEMENT_ABSTRACT(FXKMessenger::Core, FX::FXId, FXKMessengerCoreMap, ARRAYNUMBER(FXKMessengerCoreMap))

long FXKMessenger::Core::onCloseKey(FX::FXObject*, FXSelector, void* data) {
  // The key comes back out of the pointer-sized chore value: postClose(7) arrives here as data 7
  // and selects windows_[7].
  const auto key = static_cast<std::uint32_t>(reinterpret_cast<FXuval>(data));
  FX::FXWindow*& window = messenger_->windows_[key];
  if (window) messenger_->closeWindow(window);
  return 1;
}

long FXKMessenger::Core::onCloseAll(FX::FXObject*, FXSelector, void*) {
  for (const auto& entry : messenger_->windows_)
    if (entry.second) messenger_->closeWindow(entry.second);
  return 1;
}

FXKMessenger::FXKMessenger(FXVelmoraApp* app) : app_(app), core_(new Core(app, this)) {}

FXKMessenger::~FXKMessenger() {
  // Runs while core_ still exists; members are destroyed after this body, and a queued chore would
  // then point to a deleted object.
  if (app_) app_->removeChores(core_.get(), 0);
}

void FXKMessenger::registerWindow(std::uint32_t key, FX::FXWindow* window) { windows_[key] = window; }

void FXKMessenger::forgetWindow(std::uint32_t key) { windows_.erase(key); }

FX::FXWindow* FXKMessenger::findWindow(std::uint32_t key) const {
  auto found = windows_.find(key);
  return found == windows_.end() ? nullptr : found->second;
}

void FXKMessenger::postClose(std::uint32_t key) {
  if (app_) app_->postChore(core_.get(), Core::ID_CLOSEKEY, nullptr, key, false);
}

void FXKMessenger::postCloseAll() {
  if (app_) app_->postChore(core_.get(), Core::ID_CLOSEALL, nullptr, 0, false);
}

void FXKMessenger::closeWindow(FX::FXWindow* window) {
  if (app_) app_->stopModal(window, 0);
}
