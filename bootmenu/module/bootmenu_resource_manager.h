// bootmenu_resource_manager: the module's pictures first, then the boot
// medium's. A picture the module carries is made once and shared, as the
// default manager does; one read from the medium is read again and made anew
// for every request and belongs to the caller, who deletes it.
//
// "bootmenu_logo.png", which the module does not carry, is the medium's
// "menulogo.png". Names of the menu file's hrefs reach only the medium's
// file layer (see bootmenu/medium_pictures.h).
#pragma once

#include "fox_supp/app/FXKResourceManagerImpl.h"

class bootmenu_resource_manager : public FXKResourceManagerImpl {
public:
  explicit bootmenu_resource_manager(FX::FXApp* app) : FXKResourceManagerImpl(app) {}

  FX::FXIcon* getIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) override;
  FX::FXImage* getImage(const char* name, vfx::FXuint options) override;
};
