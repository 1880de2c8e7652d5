// The shell window's own verbs and commands, and how it closes.
#include <gtest/gtest.h>

#include <memory>

#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_handler.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using shell_test::CountingHandler;
using velmora_test::app;
using velmora_test::runUntil;

// Sends a shell window its verbs and commands and checks the answers, the counters and what is
// left on the screen. The window comes from makeShell, or is a subclass that counts its closes,
// and in both cases gets one TestLayout, which the window deletes. Command cases work on a window
// that was never created, since handle and executeVerb need nothing on the screen. Cases that look
// at shown parts call create first and destroy last. Closing arrives as a FOX message, so the
// helper classes take part through message maps.
std::unique_ptr<FXKShellWindow> makeShell() {
  auto shell = std::make_unique<FXKShellWindow>(&app(), "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300);
  shell->addLayout("", new shell_test::TestLayout);
  return shell;
}

// A shell whose close goes to a handler of its own.
class ClosingShell : public FXKShellWindow {
  FXDECLARE(ClosingShell)
public:
  ClosingShell() = default;
  explicit ClosingShell(FX::FXApp* a) : FXKShellWindow(a, "Closing", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 300, 200) {}
  long onClose(FX::FXObject*, FXSelector, void*) {
    ++closes;
    return 1;
  }
  int closes = 0;
};
// FOX dispatches through this table and, when no entry fits, goes on to the base class named in
// FXIMPLEMENT. The close message thus lands here while the shell's other commands still work.
FXDEFMAP(ClosingShell) ClosingShellMap[] = {
    FXMAPFUNC(vfx::SEL_CLOSE, 0, ClosingShell::onClose),
};
FXIMPLEMENT(ClosingShell, FXKShellWindow, ClosingShellMap, ARRAYNUMBER(ClosingShellMap))

// Runs the verb "exit" of a shell when its timeout fires.
class ExitLater : public FX::FXObject {
  FXDECLARE(ExitLater)
public:
  // The same id has to stand in the map below and in the addTimeout call, or the timeout finds no
  // handler.
  enum { ID_FIRE = 1 };
  ExitLater() = default;
  explicit ExitLater(FXKShellWindow* shell) : shell_(shell) {}
  long onFire(FX::FXObject*, FXSelector, void*) {
    fired = true;
    shell_->executeVerb("exit");
    return 1;
  }
  bool fired = false;

private:
  FXKShellWindow* shell_ = nullptr;
};
FXDEFMAP(ExitLater) ExitLaterMap[] = {
    FXMAPFUNC(vfx::SEL_TIMEOUT, ExitLater::ID_FIRE, ExitLater::onFire),
};
FXIMPLEMENT(ExitLater, FX::FXObject, ExitLaterMap, ARRAYNUMBER(ExitLaterMap))

TEST(ShellCommands, TheWindowsOwnVerbsAreTheFirstSevenAndBound) {
  auto shell = makeShell();
  const char* verbs[] = {"toggle_statusbar", "toggle_taskbar", "about", "help_context",
                         "web_support",      "web_product",    "exit"};
  // Ids count from 1 in the order of the array, so "exit", the seventh, must have id 7.
  Processor::VerbId expected = 1;
  for (const char* verb : verbs) {
    EXPECT_EQ(shell->getVerbId(verb), expected) << verb;
    EXPECT_TRUE(shell->isVerbBound(expected)) << verb;
    ++expected;
  }
  // Having an id and being bound are separate: "execute" has the next number, 8, but no handler
  // yet.
  EXPECT_EQ(shell->getVerbId("execute"), 8u);
  EXPECT_FALSE(shell->isVerbBound(8));
  EXPECT_STREQ(shell->getClassName(), "FXKShellWindow");
}

TEST(ShellCommands, RunVerbRunsTheNamedVerbAndAnswersOneOrTheVerbsAnswer) {
  auto shell = makeShell();
  int runs = 0;
  int refusals = 0;
  shell->setVerbHandler("execute", new CountingHandler(&runs));
  shell->setVerbHandler("refuse", new CountingHandler(&refusals, true, 0));
  const char16_t execute[] = u"execute";
  const char16_t refuse[] = u"refuse";
  struct Case {
    vfx::FXuint id;
    const char16_t* verb;
    long answer;
  };
  // ID_RUN_VERB answers 1 even when the handler answers 0, while ID_EXECUTE_VERB passes the
  // handler's answer on, so only its "refuse" row expects 0. Rows without data answer 1 and run
  // neither handler. Each verb stands in two rows, hence two runs of each below.
  const Case cases[] = {
      {FXKShellWindow::ID_RUN_VERB, nullptr, 1},     {FXKShellWindow::ID_RUN_VERB, execute, 1},
      {FXKShellWindow::ID_RUN_VERB, refuse, 1},      {FXKShellWindow::ID_EXECUTE_VERB, nullptr, 1},
      {FXKShellWindow::ID_EXECUTE_VERB, execute, 1}, {FXKShellWindow::ID_EXECUTE_VERB, refuse, 0},
  };
  for (const Case& c : cases) {
    const long answer = shell->handle(nullptr, FXSEL(vfx::SEL_COMMAND, c.id), const_cast<char16_t*>(c.verb));
    EXPECT_EQ(answer, c.answer) << c.id << (c.verb ? " with a verb" : " without data");
  }
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(refusals, 2);
}

TEST(ShellCommands, ExitReachesADerivedCloseHandler) {
  ClosingShell shell(&app());
  shell.addLayout("", new shell_test::TestLayout);
  EXPECT_EQ(shell.handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKShellWindow::ID_EXIT), nullptr), 1);
  EXPECT_EQ(shell.closes, 1);
  EXPECT_TRUE(shell.executeVerb("exit")) << "the verb reaches the same command";
  EXPECT_EQ(shell.closes, 2);
}

TEST(ShellCommands, ClosingHidesTheWindowEndsItsModalLoopAndKeepsIt) {
  auto shell = makeShell();
  shell->create();
  shell->show(vfx::PLACEMENT_SCREEN);
  ASSERT_TRUE(runUntil([&] { return shell->shown(); }));
  // "exit" while the window's modal loop runs: the loop ends, the window is
  // hidden and still there.
  ExitLater exitLater(shell.get());
  // The timeout must be set before the modal loop starts, because the next call does not return
  // until the window is hidden. The verb is then run from inside that loop.
  app().addTimeout(30, &exitLater, ExitLater::ID_FIRE);
  app().runModalWhileShown(shell.get());
  EXPECT_TRUE(exitLater.fired);
  EXPECT_FALSE(shell->shown());
  EXPECT_NE(shell->getCentrePart(), nullptr) << "the window keeps its parts";
  shell->destroy();
}

TEST(ShellCommands, ToggleStatusbarHidesAndShowsTheBar) {
  auto shell = makeShell();
  shell->create();
  // The pointer is kept across both toggles, so the test also shows that the bar is hidden and not
  // taken away.
  FX::FXWindow* bar = shell->getStatusBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->shown());
  EXPECT_TRUE(shell->executeVerb("toggle_statusbar"));
  EXPECT_FALSE(bar->shown());
  EXPECT_TRUE(shell->executeVerb("toggle_statusbar"));
  EXPECT_TRUE(bar->shown());
  shell->destroy();
}

}  // namespace
