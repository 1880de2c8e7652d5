// How a widget of the toolkit derives from a FOX class through the layer:
// the class lives in its own namespace, names its base by the layer's name,
// and declares its meta-class and message map with FOX's macros.
#include <gtest/gtest.h>

#include "tests/platform/fox/fox_test_app.h"

namespace toolkit {

class FXKDemoFrame : public vfx::FXHorizontalFrame {
  FXDECLARE(FXKDemoFrame)
public:
  long onCmdPing(FX::FXObject*, FXSelector, void*) {
    ++pings;
    return 1;
  }
  long onSettingChanged(FX::FXObject*, FXSelector, void*) {
    ++settingChanges;
    return 1;
  }

  enum {
    ID_PING = vfx::FXHorizontalFrame::ID_LAST,  /// a command of its own, after its base's
    ID_LAST
  };

  FXKDemoFrame(vfx::FXComposite* parent, FXuint opts = 0) : vfx::FXHorizontalFrame(parent, opts) {}

  int pings = 0;
  int settingChanges = 0;

protected:
  FXKDemoFrame() = default;
};

FXDEFMAP(FXKDemoFrame) FXKDemoFrameMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKDemoFrame::ID_PING, FXKDemoFrame::onCmdPing),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, FXKDemoFrame::onSettingChanged),
};
FXIMPLEMENT(FXKDemoFrame, vfx::FXHorizontalFrame, FXKDemoFrameMap, ARRAYNUMBER(FXKDemoFrameMap))

}  // namespace toolkit

namespace {

using vfx_test::app;

TEST(Derivation, AToolkitWidgetIsAFoxWidget) {
  auto* window = new FX::FXMainWindow(&app(), "Derived");
  auto* frame = new toolkit::FXKDemoFrame(window);
  EXPECT_EQ(toolkit::FXKDemoFrame::metaClass.getBaseClass(), &FX::FXHorizontalFrame::metaClass);
  EXPECT_STREQ(frame->getClassName(), "FXKDemoFrame");
  EXPECT_TRUE(frame->isMemberOf(FXMETACLASS(vfx::FXPacker)));
  // Its own messages, the layer's added message types and, for the rest,
  // its FOX base's handling.
  frame->handle(nullptr, FXSEL(vfx::SEL_COMMAND, toolkit::FXKDemoFrame::ID_PING), nullptr);
  frame->handle(nullptr, FXSEL(vfx::SEL_SETTINGCHANGED, 0), nullptr);
  EXPECT_EQ(frame->pings, 1);
  EXPECT_EQ(frame->settingChanges, 1);
  window->create();
  frame->show();
  frame->handle(nullptr, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_HIDE), nullptr);
  EXPECT_FALSE(frame->shown());
  // FOX finds its meta-class by name.
  EXPECT_EQ(FX::FXMetaClass::getMetaClassFromName("FXKDemoFrame"), &toolkit::FXKDemoFrame::metaClass);
  delete window;
}

}  // namespace
