// The layer's combo box tells its target of a pick once, as the changed
// message with the picked text in wide characters: picks made by real input
// (the wheel, through the X server); updates reach the target from the box.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fox/FXComboBox.h"
#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

#include <X11/keysym.h>

namespace {

using vfx_test::app;

constexpr FXSelector kId = 20085;

class Recorder : public FX::FXObject {
  FXDECLARE(Recorder)
public:
  long onText(FX::FXObject* sender, FXSelector sel, void* ptr) {
    heard.emplace_back(FXSELTYPE(sel), std::u16string(static_cast<const char16_t*>(ptr)));
    from = sender;
    return 1;
  }
  long onUpdate(FX::FXObject* sender, FXSelector, void*) {
    ++updates;
    from = sender;
    return 0;
  }
  std::vector<std::pair<FXSelector, std::u16string>> heard;
  FX::FXObject* from = nullptr;
  int updates = 0;
};

FXDEFMAP(Recorder) RecorderMap[] = {
    FXMAPFUNC(vfx::SEL_CHANGED, kId, Recorder::onText),
    FXMAPFUNC(vfx::SEL_COMMAND, kId, Recorder::onText),
    FXMAPFUNC(vfx::SEL_UPDATE, kId, Recorder::onUpdate),
};
FXIMPLEMENT(Recorder, FX::FXObject, RecorderMap, ARRAYNUMBER(RecorderMap))

void settle() {
  for (int i = 0; i < 50; ++i) {
    app().runWhileEvents();
    vfx::fxsleep(5);
  }
}

TEST(ComboBox, APickIsTheChangedMessageWithWideText) {
  auto* window = new FX::FXMainWindow(&app(), "Combo", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 300);
  Recorder recorder;
  auto* combo = new vfx::FXComboBox(window, 12, &recorder, kId,
                                    vfx::COMBOBOX_STATIC | vfx::FRAME_SUNKEN | vfx::FRAME_THICK |
                                        vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y,
                                    20, 20);
  combo->setNumVisible(3);
  for (const char* name : {"English US", "Deutsch", "Fran\xc3\xa7" "ais"}) combo->appendItem(name);
  EXPECT_EQ(combo->getTarget(), &recorder);
  EXPECT_EQ(combo->getSelector(), kId);
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  settle();
  ASSERT_TRUE(vfx_test::hasTestInput(app()));
  EXPECT_GT(recorder.updates, 0);  // updates reach the target, from the box
  EXPECT_EQ(recorder.from, combo);

  // The wheel over the box, turned one notch down (button 5) and then once
  // more, picks the next item each time: one changed message per pick, with
  // the wide text, and no command.
  FXint x = 0, y = 0;
  vfx_test::windowCentre(combo, x, y);
  vfx_test::movePointer(app(), x, y);
  settle();
  auto* display = static_cast<Display*>(app().getDisplay());
  for (int notch = 0; notch < 2; ++notch) {
    XTestFakeButtonEvent(display, 5, True, CurrentTime);
    XTestFakeButtonEvent(display, 5, False, CurrentTime);
    XFlush(display);
    settle();
  }
  using Heard = std::pair<FXSelector, std::u16string>;
  EXPECT_EQ(recorder.heard, (std::vector<Heard>{{vfx::SEL_CHANGED, u"Deutsch"}, {vfx::SEL_CHANGED, u"Fran\u00e7ais"}}));
  EXPECT_EQ(recorder.from, combo);
  EXPECT_EQ(combo->getWideText(), vfx::FXWString(u"Fran\u00e7ais"));

  // Up in the focused box picks the item before.
  recorder.heard.clear();
  XSetInputFocus(display, static_cast<Window>(window->id()), RevertToPointerRoot, CurrentTime);
  combo->setFocus();
  settle();
  const KeyCode up = XKeysymToKeycode(display, XK_Up);
  XTestFakeKeyEvent(display, up, True, CurrentTime);
  XTestFakeKeyEvent(display, up, False, CurrentTime);
  XFlush(display);
  settle();
  EXPECT_EQ(recorder.heard, (std::vector<Heard>{{vfx::SEL_CHANGED, u"Deutsch"}}));
  delete window;
}

}  // namespace
