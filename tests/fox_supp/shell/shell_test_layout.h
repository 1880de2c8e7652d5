// A layout for the shell window's tests: plain FOX frames of sizes the test
// chooses, a record of what the window asked of it, and a count of the
// layouts alive, so that a test sees each one deleted once.
#ifndef TESTS_FOX_SUPP_SHELL_SHELL_TEST_LAYOUT_H
#define TESTS_FOX_SUPP_SHELL_SHELL_TEST_LAYOUT_H

#include <string>
#include <vector>

#include "fox_supp/shell/layouts/FXKShellLayout.h"

namespace shell_test {

/// A part that wants the size it is given (0: what FOX's frame wants).
class SizedPart : public vfx::FXVerticalFrame {
public:
  SizedPart(FX::FXComposite* parent, vfx::FXuint options, vfx::FXint w, vfx::FXint h)
      : vfx::FXVerticalFrame(parent, options, 0, 0, w, h, 0, 0, 0, 0, 0, 0), wantedWidth(w), wantedHeight(h) {}
  vfx::FXint getDefaultWidth() override { return wantedWidth ? wantedWidth : vfx::FXVerticalFrame::getDefaultWidth(); }
  vfx::FXint getDefaultHeight() override {
    return wantedHeight ? wantedHeight : vfx::FXVerticalFrame::getDefaultHeight();
  }
  vfx::FXint getHeightForWidth(vfx::FXint w) override {
    return wantedHeight ? wantedHeight : vfx::FXVerticalFrame::getHeightForWidth(w);
  }
  vfx::FXint wantedWidth;
  vfx::FXint wantedHeight;
};

/// What a part is made with: its options and size; no part at all when
/// `make` is false.
struct PartShape {
  bool make = true;
  vfx::FXuint options = 0;
  vfx::FXint width = 0;
  vfx::FXint height = 0;
};

class TestLayout : public FXKShellLayout {
public:
  explicit TestLayout(std::string name = std::string(), std::vector<std::string>* journal = nullptr)
      : name_(std::move(name)), journal_(journal) {
    ++alive();
  }
  ~TestLayout() override {
    --alive();
    note("delete");
  }

  static int& alive() {
    static int count = 0;
    return count;
  }

  void apply() override {
    ++applied;
    note("apply");
  }
  void restore() override {
    ++restored;
    note("restore");
  }

  FX::FXWindow* createTopPart(FX::FXComposite* parent) override { return frame(parent, top, "top"); }
  FX::FXComposite* getClientParent(FX::FXComposite* parent) override { return clientParent ? clientParent : parent; }
  FX::FXWindow* createBottomPart(FX::FXComposite* parent) override { return frame(parent, bottom, "bottom"); }
  FX::FXWindow* createLeftPart(FX::FXComposite* parent) override { return frame(parent, left, "left"); }
  FX::FXWindow* createFooter(FX::FXComposite* parent) override { return frame(parent, centre, "centre"); }
  FX::FXWindow* createMenuBar(FX::FXComposite* parent) override {
    if (!menuBar.make) return nullptr;
    note("menubar");
    return new vfx::FXMenubar(parent, vfx::LAYOUT_FILL_X);
  }
  FX::FXWindow* createToolbarPanel(FX::FXComposite*) override { return nullptr; }
  FX::FXWindow* createToolbar(FX::FXComposite*, FX::FXObject*) override { return nullptr; }
  FX::FXWindow* createExplorerBar(FX::FXComposite*) override { return nullptr; }
  FXKShellCategoryView* createMainView(FX::FXComposite*) override { return nullptr; }
  FX::FXWindow* createStatusBar(FX::FXComposite* parent) override {
    if (!status.make) return nullptr;
    note("status");
    // The status line fills the bar, as the menu layout's does.
    if (statusIsBar) return parent;
    return new vfx::FXStatusbar(parent, vfx::LAYOUT_FILL_X);
  }
  FX::FXWindow* createPreviewPanel(FX::FXComposite*, FXKBrowser*) override { return nullptr; }
  vfx::FXuint getOptions() override { return 0; }

  PartShape top, bottom, left, centre, menuBar, status;
  bool statusIsBar = false;
  FX::FXComposite* clientParent = nullptr;
  int applied = 0;
  int restored = 0;

private:
  void note(const char* what) {
    if (journal_) journal_->push_back(name_ + ":" + what);
  }
  FX::FXWindow* frame(FX::FXComposite* parent, const PartShape& shape, const char* what) {
    if (!shape.make || !parent) return nullptr;
    note(what);
    return new SizedPart(parent, shape.options, shape.width, shape.height);
  }

  std::string name_;
  std::vector<std::string>* journal_;
};

}  // namespace shell_test

#endif
