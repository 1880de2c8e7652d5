// bootmenu_shell: the one window of the boot menu, 800x600, showing the
// items of the menu file. Its constructor does the start-up in a fixed
// order: the interface language from bootwiz.cfg, the layout, the menu,
// the per-machine file on network boots, the loader's block and entry
// table, the walk that drops the items the loader lacks and picks the
// default item and its countdown, the selection, the "execute" verb and the
// reboot key. Creating it posts the chore that starts the countdown.
//
//   bootmenu_shell* shell = new bootmenu_shell(app);   // the root window's
//   shell->create();
//   shell->show();
//   app->runModalWhileShown(shell);   // until an item runs
#pragma once

#include <memory>
#include <string>

#include "bootmenu/countdown.h"
#include "bootmenu/loader_block.h"
#include "fox_supp/shell/xml/FXKXMLShellWindow.h"

class ItemProperties;
class execute_handler;

class bootmenu_shell : public FXKXMLShellWindow {
  FXDECLARE(bootmenu_shell)
public:
  long onCmdPowerOff(FX::FXObject*, FXSelector, void*);
  long onCmdReboot(FX::FXObject*, FXSelector, void*);
  long onKeyPress(FX::FXObject*, FXSelector, void*);
  long onKeyRelease(FX::FXObject*, FXSelector, void*);
  long onStartChore(FX::FXObject*, FXSelector, void*);
  long onCountdownTimer(FX::FXObject*, FXSelector, void*);
  long onUserInput(FX::FXObject*, FXSelector, void*);
  long onLanguageChanged(FX::FXObject*, FXSelector, void*);

  enum {
    ID_POWER_OFF = FXKShellWindow::ID_POWER_OFF,  /// 20080: switch the machine off now
    ID_REBOOT = 20082,                            /// restart the machine now (Ctrl+Alt+Delete)
    ID_COUNTDOWN = 20083,                         /// the countdown's one-second timer
    ID_START_CHORE = 20084,                       /// the start-up chore
    ID_LANGUAGE = 20085,                          /// the footer's language list
    ID_LAST
  };

  /// The window options: all four parts.
  static constexpr vfx::FXuint OPTIONS = SHELL_ALLPARTS;

  explicit bootmenu_shell(FX::FXApp* app);
  ~bootmenu_shell() override;

  /// The shell window's create, then the start-up chore (an earlier one of
  /// this window dropped).
  void create() override;
  /// A pending countdown timer goes first.
  void destroy() override;

  vfx::FXint getMinimalWidth() override { return 640; }
  vfx::FXint getMinimalHeight() override { return 480; }

  /// The default item's help: its countdown text while the count runs, the
  /// saved help otherwise.
  void updateCountdownText();

  LoaderBlock* getBlockCopy() const { return copy_.get(); }
  uint32_t getBlockAddress() const { return address_; }
  ItemProperties* getDefaultItem() const { return defaultItem_; }
  const bootmenu_countdown& getCountdown() const { return countdown_; }
  execute_handler* getExecuteHandler() const { return handler_; }
  bool isCountdownRunning() const { return countdown_.isRunning(); }

protected:
  bootmenu_shell() : countdown_(site_) {}

private:
  // The countdown's hold on the window.
  class CountdownWindow : public CountdownSite {
  public:
    explicit CountdownWindow(bootmenu_shell* shell) : shell_(shell) {}
    void armTimer() override;
    void removeTimer() override;
    void grabPointer() override;
    void ungrabPointer() override;
    void selectDefaultItem() override;
    std::u16string countdownPattern() override;
    void setDefaultItemHelp(const std::u16string& help) override;
    void executeDefaultItem() override;

  private:
    bootmenu_shell* shell_;
  };

  void startUp();
  void walkItems(bool inKodu, const class XmlNode* machine);

  std::unique_ptr<LoaderBlock> copy_;
  uint32_t address_ = 0;
  std::unique_ptr<LoaderEntryTable> table_;
  vfx::FXTimer* timer_ = nullptr;
  ItemProperties* defaultItem_ = nullptr;
  execute_handler* handler_ = nullptr;
  CountdownWindow site_{this};
  bootmenu_countdown countdown_;
};
