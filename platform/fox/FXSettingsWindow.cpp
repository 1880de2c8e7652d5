/*
 * Ties a window to a section of a store by building a fresh settings object for each binding.
 */
#include "platform/fox/FXSettingsWindow.h"

namespace vfx {

void FXSettingsWindow::setWindowSettings(FX::FXSettings* store, const std::string& section) {
  if (!store) {
    settings_.reset();
    return;
  }
  settings_.reset(new FXWindowSettings(*store, section));
}

bool FXSettingsWindow::readSettings() { return hasStoredSettings(); }

void FXSettingsWindow::writeSettings() {}

}  // namespace vfx
