#include "bootmenu/module/bootmenu_app.h"

#include "bootmenu/bootmenu_stock.h"
#include "bootmenu/module/bootmenu_registry.h"
#include "bootmenu/module/bootmenu_resource_manager.h"
#include "bootmenu/shell/bootmenu_shell.h"
#include "core/common/locale_state.h"
#include "fox_supp/dialogs/FXKAppWindows.h"

bootmenu_app::bootmenu_app() : FXVelmoraApp(vfx::FXWString(), vfx::FXWString(), 0, APP_OPTIONS) {
  // The splash, progress and error windows and the help popup.
  Dialogs::installAppWindows();
  setResourceManager(new bootmenu_resource_manager(this));
  vfx::GrEnableFreeType();
  vfx::setDefaultVideoMode(this, vfx::FXVideoMode{800, 600, 24, 0});
  for (const BootmenuStock::Atom& atom : BootmenuStock::atoms()) registerSystemAtom(atom.kind, atom.id, atom.name);
  // A child of the root window: the library deletes it with the root.
  toolTip_ = new vfx::FXTooltip(this, 0, 0, 0, 0, 0);
}

// The menu window and the tool tip go with the library's root window, the
// resource manager with the base.
bootmenu_app::~bootmenu_app() = default;

void bootmenu_app::init(int& argc, char** argv, bool connect) { FXVelmoraApp::init(argc, argv, connect); }

void bootmenu_app::create() {
  FXVelmoraApp::create();
  // The kernel command line travels in the language's 8-bit code page.
  vfx::fxsetansicodepage(Common::GetLocaleStateCodePage().c_str());
  shell_ = createShellWindow();
  if (shell_) shell_->create();
}

FX::FXTopWindow* bootmenu_app::createShellWindow() { return new bootmenu_shell(this); }

vfx::FXint bootmenu_app::run() {
  if (!shell_) return 0;
  shell_->show();
  return runModalWhileShown(shell_);
}

vfx::FXRegistry* bootmenu_app::createRegistry() { return new bootmenu_registry; }

bool bootmenu_app::getSystemDefaultColor(vfx::FXuint id, vfx::FXColor& colour) const {
  if (BootmenuStock::defaultColor(id, colour)) return true;
  return FXVelmoraApp::getSystemDefaultColor(id, colour);
}

bool bootmenu_app::getSystemDefaultFont(vfx::FXuint id, vfx::FXFontDesc& description) {
  if (id == BootmenuStock::FONT_TITLE || id == BootmenuStock::FONT_COMMENT) {
    const FX::FXFont* normal = getStockFont(FONT_NORMAL);
    if (!normal) return false;
    return BootmenuStock::defaultFont(id, vfx::FXFontDesc::fromFont(normal), description);
  }
  return FXVelmoraApp::getSystemDefaultFont(id, description);
}
