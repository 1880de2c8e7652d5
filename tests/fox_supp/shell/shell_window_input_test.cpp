// The shell window under real keyboard input (the X server's test
// extension): its accelerator table carries hot keys added to it and the
// accelerators of its menu entries.
#include <gtest/gtest.h>

#include <memory>

#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_handler.h"
#include "tests/fox_supp/shell/shell_test_layout.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using shell_test::CountingHandler;
using velmora_test::app;
using velmora_test::runUntil;

// A shell with a command of its own, as the boot menu's reboot key is.
class KeyedShell : public FXKShellWindow {
  FXDECLARE(KeyedShell)
public:
  enum { ID_KEYED = FXKShellWindow::ID_LAST };
  KeyedShell() = default;
  explicit KeyedShell(FX::FXApp* a) : FXKShellWindow(a, "Keys", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 300, 200) {}
  long onCmdKeyed(FX::FXObject*, FXSelector, void*) {
    ++keyed;
    return 1;
  }
  int keyed = 0;
};
FXDEFMAP(KeyedShell) KeyedShellMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, KeyedShell::ID_KEYED, KeyedShell::onCmdKeyed),
};
FXIMPLEMENT(KeyedShell, FXKShellWindow, KeyedShellMap, ARRAYNUMBER(KeyedShellMap))

// Shows the shell and gives it the keyboard, as a window manager would.
void showWithFocus(FXKShellWindow& shell) {
  shell.create();
  shell.show(vfx::PLACEMENT_SCREEN);
  ASSERT_TRUE(runUntil([&] { return shell.shown(); }));
  vfx_test::settle(app(), 100);
  auto* display = static_cast<Display*>(app().getDisplay());
  XSetInputFocus(display, static_cast<Window>(shell.id()), RevertToPointerRoot, CurrentTime);
  vfx_test::settle(app(), 100);
}

// Presses a key with modifiers held.
void chord(const std::vector<std::string>& modifiers, const std::string& key) {
  for (const std::string& m : modifiers) vfx_test::pressKeySym(app(), m, true);
  vfx_test::pressKey(app(), key);
  for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) vfx_test::pressKeySym(app(), *m, false);
  vfx_test::settle(app());
}

TEST(ShellInput, AHotKeyInTheAcceleratorTableReachesTheWindow) {
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  KeyedShell shell(&app());
  shell.addLayout("", new shell_test::TestLayout);
  ASSERT_NE(shell.getAccelTable(), nullptr);
  shell.getAccelTable()->addAccel(vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete), &shell,
                                  FXSEL(vfx::SEL_COMMAND, KeyedShell::ID_KEYED), 0);
  showWithFocus(shell);
  chord({"Control_L", "Alt_L"}, "Delete");
  EXPECT_EQ(shell.keyed, 1);
  vfx_test::pressKey(app(), "Delete");
  EXPECT_EQ(shell.keyed, 1) << "Delete alone is no hot key";
  shell.hide();
  shell.destroy();
}

TEST(ShellInput, AMenuEntrysAcceleratorRunsItsVerb) {
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  KeyedShell shell(&app());
  shell.addLayout("", new shell_test::TestLayout);
  int runs = 0;
  shell.setVerbHandler("start", new CountingHandler(&runs));
  ItemRecord record;
  record.verb = "start";
  record.title = u"\u2382Start\tCtrl+S";
  shell.addMenuEntry(shell.resetDefaultMenuPane(), record);
  showWithFocus(shell);
  chord({"Control_L"}, "s");
  EXPECT_EQ(runs, 1);
  shell.hide();
  shell.destroy();
}

}  // namespace
