// FXKResourceManager: where windows of the toolkit get their images and icons
// by resource name ("bootmenu_logo.png", "splash.png", ...).
//
// A manager makes each object once and keeps it for the rest of its own life,
// so every window asking for a name shares one object. What it hands out
// stays the manager's: callers never delete it, and create its server-side
// resource themselves when they need one. The application owns exactly one
// manager (FXVelmoraApp::setResourceManager).
#ifndef VELMORA_FOX_SUPP_FXKRESOURCEMANAGER_H
#define VELMORA_FOX_SUPP_FXKRESOURCEMANAGER_H

#include "platform/fox/vfx.h"

class FXKResourceManager {
public:
  virtual ~FXKResourceManager() = default;

  /// The icon of PNG resource `name` (not null), or null when there is none
  /// or it cannot be decoded. `colour` is the see-through colour.
  virtual FX::FXIcon* getIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) = 0;

  /// The image of PNG resource `name` (not null), or null.
  virtual FX::FXImage* getImage(const char* name, vfx::FXuint options) = 0;
};

#endif
