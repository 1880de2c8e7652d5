// bootmenu_app: the boot menu's application. The toolkit's application base
// with the menu's screen mode, its two fonts and three colours, and a
// resource manager that falls back to pictures on the boot medium. Its
// create makes the one window of the module, the menu window.
//
// bootmenu_main runs it once:
//
//   bootmenu_app app;      // base, resources, fonts and colours, tool tips
//   app.init(argc, argv);
//   app.create();          // the base's, then the menu window
//   app.run();             // until the menu window is closed or hidden
//   app.destroy();
#pragma once

#include "fox_supp/app/FXVelmoraApp.h"

class bootmenu_app : public FXVelmoraApp {
public:
  /// The option word the boot menu gives the application base.
  static constexpr vfx::FXuint APP_OPTIONS = 5;

  bootmenu_app();
  ~bootmenu_app() override;
  bootmenu_app(const bootmenu_app&) = delete;
  bootmenu_app& operator=(const bootmenu_app&) = delete;

  void init(int& argc, char** argv, bool connect = true) override;
  void create() override;
  vfx::FXint run() override;

  /// A bootmenu_registry: settings last for the run only.
  vfx::FXRegistry* createRegistry() override;

  bool getSystemDefaultColor(vfx::FXuint id, vfx::FXColor& colour) const override;
  bool getSystemDefaultFont(vfx::FXuint id, vfx::FXFontDesc& description) override;

  /// The menu window once create has made it, else null. It belongs to the
  /// library's root window, not to the application object.
  FX::FXTopWindow* getShell() const { return shell_; }

  /// The tool-tip window of the application.
  vfx::FXTooltip* getToolTip() const { return toolTip_; }

protected:
  /// Makes the menu window, a bootmenu_shell (not yet created on the
  /// display). Without a window run ends at once without a loop.
  virtual FX::FXTopWindow* createShellWindow();

private:
  FX::FXTopWindow* shell_ = nullptr;
  vfx::FXTooltip* toolTip_ = nullptr;
};
