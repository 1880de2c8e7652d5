// bootmenu_registry: the boot menu's settings store, which keeps nothing.
// Reading and writing succeed at once and touch no file, so every setting
// starts at its default in each run, and what windows store (a layout mode,
// a "do not show again" answer) lasts only until the module returns.
#pragma once

#include "platform/fox/FXRegistry.h"

class bootmenu_registry : public vfx::FXRegistry {
public:
  bootmenu_registry() : vfx::FXRegistry(vfx::FXWString(), vfx::FXWString()) {}

  bool read() override { return true; }
  bool write() override { return true; }
};
