// A window whose menu entries target the verb core, driven by real pointer
// input: clicking an entry runs its verb's handler, and while the menu is
// open FOX's GUI update greys the entry whose verb has no handler and checks
// the check entry whose handler says so. The open menu is saved as a PNG
// where the build keeps its output.
#include <gtest/gtest.h>

#include <string>

#include "fox_supp/verb_processor/FXKVerbHandler.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "processor/ref/ref_ptr.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_window.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

// Lets the loop handle what the server has sent by now.
void settle() {
  app().flush(true);
  for (int i = 0; i < 200; ++i) app().runOneEvent(false);
}

void click(FX::FXWindow* window) { vfx_test::clickWindow(window, settle); }

// Counts what the verb core asks of it; its update checks the control
// while `checked` says so.
class MenuHandler : public FXKVerbHandler {
public:
  long doExecute(void*) override {
    ++executions;
    return 1;
  }
  long doUpdate(Processor::VerbControl* control, void*) override {
    ++updates;
    if (menu && menu->shown()) ++updatesWhileOpen;
    if (control) {
      control->enable(true);
      control->check(checked);
    }
    return 1;
  }
  int executions = 0;
  int updates = 0;
  int updatesWhileOpen = 0;
  bool checked = false;
  FX::FXWindow* menu = nullptr;  // the pane the entry is in
};

TEST(VerbMenu, EntriesTargetingTheCoreRunAndAreUpdatedByTheirVerbs) {
  FXVelmoraApp& a = app();
  ASSERT_TRUE(vfx_test::hasTestInput(a)) << "the X server has no test extension";

  auto verbs = Processor::RefPtr<FXKVerbProcessor>::Adopt(new FXKVerbProcessor(&a));
  auto* open = new MenuHandler;
  auto* statusBar = new MenuHandler;
  statusBar->checked = true;
  verbs->setHandler("open", open);
  verbs->setHandler("statusbar", statusBar);
  FXKVerbProcessorCore* core = verbs->getCore();

  FX::FXMainWindow* window = vfx_test::makeMenuSizedWindow(a, FXRGB(0xF0, 0xF0, 0xF0));
  auto* menuBar = new FX::FXMenuBar(window, vfx::LAYOUT_SIDE_TOP | vfx::LAYOUT_FILL_X);
  auto* pane = new FX::FXMenuPane(window);
  auto* title = new FX::FXMenuTitle(menuBar, "&Verbs", nullptr, pane);
  auto* openEntry = new FX::FXMenuCommand(pane, "&Open", nullptr, core, verbs->getVerbId("open"));
  auto* orphanEntry = new FX::FXMenuCommand(pane, "&No handler", nullptr, core, verbs->getVerbId("orphan"));
  auto* statusEntry = new FX::FXMenuCheck(pane, "&Status bar", core, verbs->getVerbId("statusbar"));
  open->menu = statusBar->menu = pane;
  window->create();
  window->show();
  ASSERT_TRUE(runUntil([&] { return window->shown() && title->getWidth() > 0; }));
  a.flush(true);

  click(title);
  ASSERT_TRUE(runUntil([&] { return pane->shown(); })) << "the menu did not open";
  ASSERT_TRUE(runUntil([&] {
    return statusBar->updatesWhileOpen > 0 && !orphanEntry->isEnabled() && statusEntry->getCheck() == vfx::CHECK_ON;
  })) << "the open menu was not brought up to date";
  EXPECT_TRUE(openEntry->isEnabled());
  EXPECT_GT(open->updatesWhileOpen, 0);

  vfx::FXWindow* root = a.getRootWindow();
  const std::string path = std::string(VELMORA_BINARY_DIR) + "/velmora-verb-menu.png";
  EXPECT_TRUE(vfx::fxsavewindowpng(root, path));

  click(openEntry);
  ASSERT_TRUE(runUntil([&] { return open->executions == 1; })) << "clicking the entry ran nothing";
  EXPECT_TRUE(runUntil([&] { return !pane->shown(); }));
  EXPECT_EQ(0, statusBar->executions);

  // The check entry follows its handler the next time the menu opens.
  statusBar->checked = false;
  click(title);
  ASSERT_TRUE(runUntil([&] { return pane->shown(); }));
  EXPECT_TRUE(runUntil([&] { return statusEntry->getCheck() == vfx::CHECK_OFF; }));
  click(statusEntry);
  EXPECT_TRUE(runUntil([&] { return statusBar->executions == 1; }));

  delete window;
  delete pane;
}

}  // namespace
