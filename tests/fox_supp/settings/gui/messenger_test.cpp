// The keyed messenger ends modal loops: a close posted from another thread
// for a dialog's key, a close of all keys for nested dialogs, and a key
// nobody registered. Dialogs run in the real modal loop on the display.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "fox_supp/settings/FXKMessenger.h"
#include "fox_supp/settings/FXKRegistry.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

// Records which windows it was asked to close, in order.
class RecordingMessenger : public FXKMessenger {
public:
  RecordingMessenger() : FXKMessenger(&app()) {}
  std::vector<FX::FXWindow*> closed;

protected:
  void closeWindow(FX::FXWindow* window) override {
    closed.push_back(window);
    FXKMessenger::closeWindow(window);
  }
};

// Ends a dialog's modal loop with 99 when a test waits too long, so that a
// broken close fails the test instead of hanging it.
class Watchdog : public FX::FXObject {
public:
  explicit Watchdog(FX::FXWindow* window) : window_(window) { app().addTimeout(5000, this, 1); }
  ~Watchdog() override { app().removeTimeout(this, 1); }
  long handle(FX::FXObject*, FXSelector selector, void*) override {
    if (FXSELTYPE(selector) == vfx::SEL_TIMEOUT) app().stopModal(window_, 99);
    return 1;
  }

private:
  FX::FXWindow* window_;
};

TEST(Messenger, ADialogClosesWithZeroWhenAnotherThreadPostsItsKey) {
  RecordingMessenger messenger;
  auto* dialog = new vfx::FXDialogBox(&app(), "Waiting for a close");
  messenger.registerWindow(7, dialog);
  Watchdog watchdog(dialog);
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    messenger.postClose(7);
  });
  const FXuint result = dialog->execute(vfx::PLACEMENT_SCREEN);
  poster.join();
  EXPECT_EQ(0u, result);
  EXPECT_EQ(std::vector<FX::FXWindow*>{dialog}, messenger.closed);
  delete dialog;
}

// Opens the inner dialog from inside the outer one's loop, and has another
// thread post the close of everything while both run.
class InnerOpener : public FX::FXObject {
public:
  InnerOpener(RecordingMessenger& messenger, FX::FXDialogBox* inner) : messenger_(messenger), inner_(inner) {}
  long handle(FX::FXObject*, FXSelector selector, void*) override {
    if (FXSELTYPE(selector) != vfx::SEL_TIMEOUT) return 0;
    std::thread poster([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      messenger_.postCloseAll();
    });
    innerResult = static_cast<int>(inner_->execute(vfx::PLACEMENT_SCREEN));
    poster.join();
    return 1;
  }
  int innerResult = -1;

private:
  RecordingMessenger& messenger_;
  FX::FXDialogBox* inner_;
};

TEST(Messenger, CloseAllEndsNestedDialogsInAscendingKeyOrder) {
  RecordingMessenger messenger;
  auto* outer = new vfx::FXDialogBox(&app(), "Outer");
  auto* inner = new vfx::FXDialogBox(&app(), "Inner");
  messenger.registerWindow(2, outer);
  messenger.registerWindow(1, inner);
  messenger.registerWindow(3, nullptr);
  InnerOpener opener(messenger, inner);
  app().addTimeout(20, &opener, 1);
  Watchdog watchdog(outer);
  const FXuint outerResult = outer->execute(vfx::PLACEMENT_SCREEN);
  EXPECT_EQ(0, opener.innerResult);
  EXPECT_EQ(0u, outerResult);
  EXPECT_EQ((std::vector<FX::FXWindow*>{inner, outer}), messenger.closed);
  delete inner;
  delete outer;
}

TEST(Messenger, AnUnknownKeyClosesNothingAndLeavesAnEntryWithoutAWindow) {
  RecordingMessenger messenger;
  auto* dialog = new vfx::FXDialogBox(&app(), "Registered");
  messenger.registerWindow(1, dialog);
  messenger.postClose(99);
  EXPECT_TRUE(runUntil([] { return app().getChoreCount() == 0; }));
  EXPECT_TRUE(messenger.closed.empty());
  EXPECT_TRUE(messenger.hasEntry(99));
  EXPECT_EQ(nullptr, messenger.findWindow(99));
  EXPECT_EQ(dialog, messenger.findWindow(1));
  messenger.forgetWindow(99);
  EXPECT_FALSE(messenger.hasEntry(99));
  delete dialog;
}

TEST(Messenger, TheCoreIsTheMessengersFoxObject) {
  RecordingMessenger messenger;
  FXKMessenger::Core* core = messenger.getCore();
  EXPECT_STREQ("FXKMessenger::Core", core->getClassName());
  EXPECT_TRUE(core->isMemberOf(&FX::FXId::metaClass));
  EXPECT_EQ(&app(), core->getApp());
}

TEST(Messenger, ChoresOfAMessengerThatWentAreDropped) {
  {
    RecordingMessenger gone;
    gone.postCloseAll();
    gone.postClose(5);
    EXPECT_EQ(2u, app().getChoreCount());
  }
  EXPECT_EQ(0u, app().getChoreCount());
}

TEST(ApplicationStore, IsTheToolkitsSettingsFileNextToTheModule) {
  auto* store = dynamic_cast<FXKRegistry*>(&app().reg());
  ASSERT_NE(nullptr, store);
  EXPECT_STREQ("VelmoraTest", store->getAppKey().text());
  EXPECT_STREQ("Velmora", store->getVendorKey().text());
  const std::string name = store->getFileName().toUTF8();
  EXPECT_EQ(".ini", name.substr(name.size() - 4));
  // The module is a file of the host, not of the boot medium: nothing was
  // read, and every setting has its default.
  EXPECT_STREQ("default", store->readStringEntry("MAIN", "LAYOUTMODE", "default"));
}

}  // namespace
