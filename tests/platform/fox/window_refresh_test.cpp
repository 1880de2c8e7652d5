// Windows that refresh on request, windows with settings, and the theme's
// kind: what the views and the explorer widgets build on.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

// A frame that records its refreshes and passes them on.
class RefreshFrame : public FX::FXVerticalFrame, public vfx::FXRefreshable {
public:
  RefreshFrame(FX::FXComposite* p, std::vector<std::pair<RefreshFrame*, FXuint>>* log) : FX::FXVerticalFrame(p), log_(log) {}
  void refresh(FXuint flags) override {
    // Logged before the children are visited, so a frame stands ahead of its descendants in the
    // log. The flags are passed down as they came.
    log_->push_back({this, flags});
    vfx::fxrefreshchildren(this, flags);
  }

private:
  // Borrowed from the test: the vector has to outlive every frame that points to it.
  std::vector<std::pair<RefreshFrame*, FXuint>>* log_;
};

TEST(WindowRefresh, ReachesRefreshableWindowsThroughPlainComposites) {
  auto& app = vfx_test::app();
  std::vector<std::pair<RefreshFrame*, FXuint>> log;
  auto* main = new FX::FXMainWindow(&app, "refresh");
  auto* outer = new RefreshFrame(main, &log);
  auto* plain = new FX::FXHorizontalFrame(outer);
  new FX::FXLabel(plain, "label");
  auto* inner = new RefreshFrame(plain, &log);
  auto* sibling = new RefreshFrame(main, &log);
  // Neither the main window nor the plain frame is refreshable, yet the walk has to go through
  // both. Depth first, it meets outer, then inner by way of the plain frame, then sibling.
  vfx::fxrefreshwindow(main, 0x11);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].first, outer);
  EXPECT_EQ(log[1].first, inner);
  EXPECT_EQ(log[2].first, sibling);
  for (const auto& e : log) EXPECT_EQ(e.second, 0x11u);
  // Takes the child windows with it; the log was declared earlier and is still there.
  delete main;
}

// A window that keeps one number in its settings.
class CountingWindow : public vfx::FXSettingsWindow {
public:
  bool readSettings() override {
    // The base decides whether there is anything to read from; without a store or a section name
    // it answers false and count stays as it was.
    if (!vfx::FXSettingsWindow::readSettings()) return false;
    // The present count is the default, so a missing key leaves 7 in place.
    count = getWindowSettings()->readInt("Count", count);
    return true;
  }
  void writeSettings() override {
    // The settings pointer can be null, so it is used only behind this check.
    if (hasStoredSettings()) getWindowSettings()->writeInt("Count", count);
  }
  FXint count = 7;
};

TEST(WindowSettings, WithoutSettingsOrSectionNothingIsReadOrWritten) {
  FX::FXSettings store;
  CountingWindow none;
  EXPECT_FALSE(none.readSettings());
  none.writeSettings();

  CountingWindow unnamed;
  unnamed.setWindowSettings(&store, "");
  EXPECT_FALSE(unnamed.readSettings());
  unnamed.count = 3;
  unnamed.writeSettings();
  // Not even an empty section was made in the store.
  EXPECT_EQ(store.no(), 0);

  CountingWindow named;
  named.setWindowSettings(&store, "MainView");
  EXPECT_TRUE(named.readSettings());
  EXPECT_EQ(named.count, 7);  // nothing stored yet: the default stays
  named.count = 42;
  named.writeSettings();
  // A second window on the same section starts at 7 and must read the 42 written by the first.
  CountingWindow again;
  again.setWindowSettings(&store, "MainView");
  EXPECT_TRUE(again.readSettings());
  EXPECT_EQ(again.count, 42);

  // A section name without a store counts as no settings at all.
  again.setWindowSettings(nullptr, "MainView");
  EXPECT_EQ(again.getWindowSettings(), nullptr);
  EXPECT_FALSE(again.readSettings());
}

TEST(Theme, KindIsTheStandardOne) {
  auto& app = vfx_test::app();
  EXPECT_EQ(app.getTheme().getKind(), 0);
  vfx::FXTheme theme;
  theme.setKind(1);
  EXPECT_EQ(theme.getKind(), 1);
}

}  // namespace
