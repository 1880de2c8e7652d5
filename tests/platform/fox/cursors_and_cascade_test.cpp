// The toolkit's cursor numbers onto FOX's default cursors, and the cascade
// entry that frees its sub-pane with itself.
#include <gtest/gtest.h>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

TEST(Cursors, TheToolkitNumbersAreFoxsArrowAndHand) {
  EXPECT_EQ(vfx::fxdefaultcursorof(vfx::CURSOR_POINTER), FX::DEF_ARROW_CURSOR);
  EXPECT_EQ(vfx::fxdefaultcursorof(vfx::CURSOR_HAND), FX::DEF_HAND_CURSOR);
  // A number that is neither of the two falls back to the arrow.
  EXPECT_EQ(vfx::fxdefaultcursorof(7), FX::DEF_ARROW_CURSOR);
  FX::FXMainWindow window(&app(), "cursor");
  // Both the default and the drag cursor are set, so the shape does not change while a mouse
  // button is held. A null window, tried last, is accepted.
  vfx::fxsetwindowcursor(&window, vfx::CURSOR_HAND);
  EXPECT_EQ(window.getDefaultCursor(), app().getDefaultCursor(FX::DEF_HAND_CURSOR));
  EXPECT_EQ(window.getDragCursor(), app().getDefaultCursor(FX::DEF_HAND_CURSOR));
  vfx::fxsetwindowcursor(&window, vfx::CURSOR_POINTER);
  EXPECT_EQ(window.getDefaultCursor(), app().getDefaultCursor(FX::DEF_ARROW_CURSOR));
  vfx::fxsetwindowcursor(nullptr, vfx::CURSOR_HAND);
}

// Counts its own deletions in the caller's variable, which must outlive the pane because only a
// reference is kept.
class CountedPane : public FX::FXMenuPane {
public:
  CountedPane(FX::FXWindow* owner, int& deleted) : FX::FXMenuPane(owner), deleted_(deleted) {}
  ~CountedPane() override { ++deleted_; }

private:
  int& deleted_;
};

// Deleting top deletes its entries; the entry for sub deletes sub, whose own entry deletes inner,
// so the count reaches 2. The entry without a pane must survive both creation and deletion.
TEST(OwningMenuCascade, DeletingTheTopPaneFreesTheSubPanes) {
  auto* window = new FX::FXMainWindow(&app(), "menu");
  window->create();
  int deleted = 0;
  auto* top = new FX::FXMenuPane(window);
  auto* sub = new CountedPane(window, deleted);
  auto* inner = new CountedPane(window, deleted);
  new vfx::FXOwningMenuCascade(sub, "Inner", nullptr, inner);
  new vfx::FXOwningMenuCascade(top, "Sub", nullptr, sub);
  new vfx::FXOwningMenuCascade(top, "Empty", nullptr, nullptr);
  top->create();
  // Only top was created by hand, so the id shows that its entry created sub along with it.
  EXPECT_TRUE(sub->id() != 0);
  delete top;
  EXPECT_EQ(deleted, 2);
  app().destroyWindow(window);
  delete window;
}

}  // namespace
