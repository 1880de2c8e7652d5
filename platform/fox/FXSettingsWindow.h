// FXSettingsWindow: a toolkit window that keeps its state in the settings.
//
// FOX's windows have no settings of their own. The owner of a toolkit window
// gives it a store and a section (setWindowSettings; the shell names its
// main view's section), and the window reads and writes its state there
// through the virtual readSettings and writeSettings. Without settings, or
// with an empty section, reading answers false and writing writes nothing.
#ifndef VFX_FXSETTINGSWINDOW_H
#define VFX_FXSETTINGSWINDOW_H

#include <memory>
#include <string>

#include "platform/fox/FXWindowSettings.h"

namespace vfx {

class FXSettingsWindow {
public:
  virtual ~FXSettingsWindow() = default;

  /// The section `section` of `store`, which must outlive the window; a
  /// null store takes the settings away.
  void setWindowSettings(FX::FXSettings* store, const std::string& section);
  /// The window's settings, or null when it has none.
  FXWindowSettings* getWindowSettings() const { return settings_.get(); }
  /// Whether reading and writing reach a store: settings with a section.
  bool hasStoredSettings() const { return settings_ && settings_->isStored(); }

  /// Reads the window's state; the base reads nothing and answers whether
  /// there is anything to read from. A window answers true when it read.
  virtual bool readSettings();
  /// Writes the window's state; the base writes nothing.
  virtual void writeSettings();

private:
  std::unique_ptr<FXWindowSettings> settings_;
};

}  // namespace vfx

#endif
