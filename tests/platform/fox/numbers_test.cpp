// The layer's names for library numbers do what FOX does with them: each
// case sends or lays out by name and checks FOX's own reaction.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;
using vfx_test::runUntil;

// Records the messages it is sent and handles none, so that widgets go on
// with their own handling.
class Recorder : public FX::FXObject {
  FXDECLARE(Recorder)
public:
  // Returning 0 tells FOX the message was not handled, so a widget that asks its target first goes
  // on with its default action. Types and ids are stored apart because the tests look for them as
  // a pair.
  long onAny(FX::FXObject*, FXSelector sel, void*) {
    got.emplace_back(FXSELTYPE(sel), FXSELID(sel));
    return 0;
  }
  bool received(FXuint type, FXuint id) const {
    for (const auto& m : got)
      if (m.first == type && m.second == id) return true;
    return false;
  }
  std::vector<std::pair<FXuint, FXuint>> got;
};

// FXMAPTYPES matches a whole range of types with any id, so what the recorder sees is bounded by
// type alone. A message whose type lies outside this range would be missed by received().
FXDEFMAP(Recorder) RecorderMap[] = {
    FXMAPTYPES(vfx::SEL_KEYPRESS, vfx::SEL_VFX_LAST, Recorder::onAny),
};
FXIMPLEMENT(Recorder, FX::FXObject, RecorderMap, ARRAYNUMBER(RecorderMap))

enum { ID_TARGET = 101 };

// Each test gets its own window and recorder. The window is deleted in TearDown, before the
// recorder member is destroyed, so no widget outlives the target it points to.
class Numbers : public testing::Test {
protected:
  void SetUp() override {
    window = new FX::FXMainWindow(&app(), "Numbers", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 300);
  }
  void TearDown() override { delete window; }

  // Brings the window up after a test has added its widgets. create() has to come first, since
  // showing needs the window to exist on the display. The direct layout() gives children their
  // sizes at once instead of waiting for the event loop.
  void show() {
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    window->layout();
  }

  // Builds a key press. The text matters only where characters are typed; keys such as Delete act
  // through their code. A test that needs the release copies the event and changes its type.
  FX::FXEvent key(FXuint code, FXuint state = 0, const char* text = "") {
    FX::FXEvent ev;
    ev.type = vfx::SEL_KEYPRESS;
    ev.code = code;
    ev.state = state;
    ev.text = text;
    return ev;
  }

  FX::FXMainWindow* window = nullptr;
  Recorder recorder;
};

// A handler mapped to one of the layer's added types gets a message of that
// type, and only that one: neither the other added type nor any of FOX's
// own reaches it.
class AddedTypes : public FX::FXObject {
  FXDECLARE(AddedTypes)
public:
  long onDisplayChanged(FX::FXObject*, FXSelector sel, void*) { return record("display", sel); }
  long onSettingChanged(FX::FXObject*, FXSelector sel, void*) { return record("setting", sel); }
  // Notes which handler ran and returns 1, meaning handled. That value is how the test tells a
  // mapped type from an unmapped one, for which handle() answers 0.
  long record(const char* which, FXSelector sel) {
    got.emplace_back(which, FXSELID(sel));
    return 1;
  }
  std::vector<std::pair<std::string, FXuint>> got;
};

// FXMAPFUNC matches type and id together, so these entries answer to id 0 only, which is the id
// the test sends.
FXDEFMAP(AddedTypes) AddedTypesMap[] = {
    FXMAPFUNC(vfx::SEL_DISPLAYCHANGED, 0, AddedTypes::onDisplayChanged),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, AddedTypes::onSettingChanged),
};
FXIMPLEMENT(AddedTypes, FX::FXObject, AddedTypesMap, ARRAYNUMBER(AddedTypesMap))

TEST_F(Numbers, AddedMessageTypesReachTheirOwnHandlers) {
  struct Case {
    const char* name;
    FXuint type;
    const char* handler;  // null: none handles it
  };
  const Case cases[] = {
      {"display changed", vfx::SEL_DISPLAYCHANGED, "display"},
      {"setting changed", vfx::SEL_SETTINGCHANGED, "setting"},
      {"FOX's last own type", FXuint(FX::SEL_LAST) - 1, nullptr},
      {"FOX's first type", vfx::SEL_KEYPRESS, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh target for each case keeps the list empty at the start, so the size checks below
    // count this case's message alone.
    AddedTypes target;
    const long handled = target.handle(nullptr, FXSEL(c.type, 0), nullptr);
    if (!c.handler) {
      EXPECT_EQ(handled, 0);
      EXPECT_TRUE(target.got.empty());
      continue;
    }
    EXPECT_EQ(handled, 1);
    // Stops the test here if nothing was recorded, since the next line reads the first element.
    ASSERT_EQ(target.got.size(), 1u);
    EXPECT_EQ(target.got[0].first, c.handler);
  }
}

// One command and the state the button must be in afterwards. The two properties a command does
// not concern keep their starting values, so a side effect shows up as a mismatch.
struct WindowCommand {
  const char* name;
  FXuint id;
  bool shown, enabled;
  FXbool check;
};

TEST_F(Numbers, WindowCommandsChangeTheWidget) {
  // Each command starts from a shown, enabled, checked button.
  const WindowCommand commands[] = {
      {"hide", vfx::FXWindow::ID_HIDE, false, true, vfx::CHECK_ON},
      {"show", vfx::FXWindow::ID_SHOW, true, true, vfx::CHECK_ON},
      {"toggle shown", vfx::FXWindow::ID_TOGGLESHOWN, false, true, vfx::CHECK_ON},
      {"disable", vfx::FXWindow::ID_DISABLE, true, false, vfx::CHECK_ON},
      {"enable", vfx::FXWindow::ID_ENABLE, true, true, vfx::CHECK_ON},
      {"uncheck", vfx::FXWindow::ID_UNCHECK, true, true, vfx::CHECK_OFF},
      {"check", vfx::FXWindow::ID_CHECK, true, true, vfx::CHECK_ON},
      {"third state on", vfx::ID_SETTHIRDSTATE, true, true, vfx::CHECK_MAYBE},
      {"third state off", vfx::ID_CLEARTHIRDSTATE, true, true, vfx::CHECK_OFF},
  };
  auto* button = new FX::FXCheckButton(window, "Check");
  show();
  for (const WindowCommand& c : commands) {
    // The same button serves all rows, so its state is reset each time. Without this, the hide row
    // would leave it hidden and the later toggle row would start from the wrong side: it expects
    // shown to become hidden.
    button->show();
    button->enable();
    button->setCheck(vfx::CHECK_ON);
    // The recorder is only the sender here. The button has no target, and the command acts on the
    // button itself.
    button->handle(&recorder, FXSEL(vfx::SEL_COMMAND, c.id), nullptr);
    EXPECT_EQ(button->shown() != 0, c.shown) << c.name;
    EXPECT_EQ(button->isEnabled() != 0, c.enabled) << c.name;
    EXPECT_EQ(button->getCheck(), c.check) << c.name;
  }
}

// Sends the post and unpost commands straight to the button, with no pointer involved, and reads
// the result from the pane.
TEST_F(Numbers, PostAndUnpostOpenAndCloseAMenuButtonsPane) {
  auto* pane = new FX::FXMenuPane(window);
  new FX::FXMenuCommand(pane, "Entry");
  auto* button = new FX::FXMenuButton(window, "Menu", nullptr, pane);
  show();
  button->handle(&recorder, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_POST), nullptr);
  EXPECT_TRUE(pane->shown());
  button->handle(&recorder, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_UNPOST), nullptr);
  EXPECT_FALSE(pane->shown());
  // A menu pane is a popup with the window as its owner, not one of the window's children, so
  // deleting the window would not free it. It goes here, while its owner still exists.
  delete pane;
}

TEST_F(Numbers, ButtonAndFieldMessagesReachTheirTarget) {
  // The two widgets share one target and are told apart by id: 101 for the button, 102 for the
  // field.
  auto* button = new FX::FXButton(window, "Press", nullptr, &recorder, ID_TARGET);
  auto* field = new FX::FXTextField(window, 10, &recorder, ID_TARGET + 1);
  show();

  // Pointer press and release on the button: a command.
  FX::FXEvent press;
  press.type = vfx::SEL_LEFTBUTTONPRESS;
  press.code = vfx::LEFTBUTTON;
  // A point just inside the button's corner. The press must come before the release, because the
  // button sends its command only when it was pushed down first.
  press.win_x = press.win_y = 2;
  button->handle(&recorder, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &press);
  FX::FXEvent release = press;
  release.type = vfx::SEL_LEFTBUTTONRELEASE;
  button->handle(&recorder, FXSEL(vfx::SEL_LEFTBUTTONRELEASE, 0), &release);
  EXPECT_TRUE(recorder.received(vfx::SEL_COMMAND, ID_TARGET));

  // Typing changes the field; Delete removes the character after the
  // cursor; Return and its keypad twin confirm.
  field->setFocus();
  field->setText("bc");
  // With the cursor at 0 the typed letter lands in front: "bc" becomes "abc" and the cursor moves
  // to 1. Delete then takes the "b" and leaves "ac".
  field->setCursorPos(0);
  FX::FXEvent typed = key(vfx::KEY_a, 0, "a");
  field->handle(&recorder, FXSEL(vfx::SEL_KEYPRESS, 0), &typed);
  EXPECT_STREQ(field->getText().text(), "abc");
  EXPECT_TRUE(recorder.received(vfx::SEL_CHANGED, ID_TARGET + 1));
  FX::FXEvent del = key(vfx::KEY_Delete);
  field->handle(&recorder, FXSEL(vfx::SEL_KEYPRESS, 0), &del);
  EXPECT_STREQ(field->getText().text(), "ac");
  for (FXuint enter : {FXuint(vfx::KEY_Return), FXuint(vfx::KEY_KP_Enter)}) {
    // Cleared for each key, so the second one cannot pass on the command that the first one
    // caused.
    recorder.got.clear();
    FX::FXEvent confirm = key(enter);
    field->handle(&recorder, FXSEL(vfx::SEL_KEYPRESS, 0), &confirm);
    EXPECT_TRUE(recorder.received(vfx::SEL_COMMAND, ID_TARGET + 1)) << std::hex << enter;
  }

  // The GUI update asks the targets for their state.
  recorder.got.clear();
  // Runs the GUI update immediately rather than when the event loop next falls idle.
  app().forceRefresh();
  EXPECT_TRUE(recorder.received(vfx::SEL_UPDATE, ID_TARGET));
}

// Both are delivered by the event loop, so nothing arrives until it runs. The condition asks for
// the two together, which leaves their order open.
TEST_F(Numbers, ChoresAndTimeoutsArriveWithTheirTypes) {
  app().addChore(&recorder, ID_TARGET);
  app().addTimeout(1u, &recorder, FXSelector(ID_TARGET + 1));
  EXPECT_TRUE(runUntil([&] {
    return recorder.received(vfx::SEL_CHORE, ID_TARGET) && recorder.received(vfx::SEL_TIMEOUT, ID_TARGET + 1);
  }));
}

struct HotKeyCase {
  FXHotKey hotkey;
  FXuint code, state;
  bool fires;
};

// The modifiers must match exactly, not merely overlap: the Ctrl+Alt+Delete key stays silent when
// only Ctrl is held, and Ctrl+F4 does not fire on a bare F4 or on Alt+F4.
TEST_F(Numbers, HotKeysMatchTheModifiersPressed) {
  const FXHotKey ctrlF4 = vfx::fxmakehotkey(vfx::CONTROLMASK, vfx::KEY_F4);
  const FXHotKey ctrlAltDel = vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete);
  const HotKeyCase cases[] = {
      {ctrlF4, vfx::KEY_F4, vfx::CONTROLMASK, true},
      {ctrlF4, vfx::KEY_F4, vfx::ALTMASK, false},
      {ctrlF4, vfx::KEY_F4, 0, false},
      {ctrlAltDel, vfx::KEY_Delete, vfx::CONTROLMASK | vfx::ALTMASK, true},
      {ctrlAltDel, vfx::KEY_Delete, vfx::CONTROLMASK, false},
      {vfx::fxmakehotkey(0, vfx::KEY_F11), vfx::KEY_F11, 0, true},
  };
  for (const HotKeyCase& c : cases) {
    // A new table holds just this row's hot key, so one left from an earlier row cannot fire in
    // its place.
    FX::FXAccelTable table;
    recorder.got.clear();
    // The selector given here is the one sent on key down, so a press alone is enough to test it.
    table.addAccel(c.hotkey, &recorder, FXSEL(vfx::SEL_COMMAND, ID_TARGET));
    FX::FXEvent ev = key(c.code, c.state);
    table.handle(window, FXSEL(vfx::SEL_KEYPRESS, 0), &ev);
    EXPECT_EQ(recorder.received(vfx::SEL_COMMAND, ID_TARGET), c.fires) << std::hex << c.hotkey << " " << c.state;
  }
}

// FOX itself reads an ampersand in a label as the hot key mark. The label must therefore keep the
// plain ampersand as text, drop the U+2382 mark, and make the J after it the key.
TEST_F(Numbers, MarkedLettersBecomeTheButtonsHotKeys) {
  auto* button = new FX::FXButton(window, vfx::fxhotkeylabel(vfx::FXWString(u"Tom & \u2382Jerry")), nullptr,
                                  &recorder, ID_TARGET);
  show();
  EXPECT_STREQ(button->getText().text(), "Tom & Jerry");
  FX::FXEvent press = key(vfx::KEY_j, vfx::ALTMASK);
  // The keys go to the window, which finds the button through its accelerators. The press only
  // pushes the button down; the command follows on release, so both events are needed.
  window->handle(window, FXSEL(vfx::SEL_KEYPRESS, 0), &press);
  FX::FXEvent release = press;
  release.type = vfx::SEL_KEYRELEASE;
  window->handle(window, FXSEL(vfx::SEL_KEYRELEASE, 0), &release);
  EXPECT_TRUE(recorder.received(vfx::SEL_COMMAND, ID_TARGET));
}

struct HintCase {
  const char* name;
  FXuint hints;
  bool vertical;  // placed in a vertical frame (else horizontal)
  FXint x, y, w, h;
};

// The expected numbers follow from the sizes: right-aligned gives x = 300 - 40 = 260, centred
// gives y = (200 - 20) / 2 = 90, and a fill hint replaces 40 by 300 or 20 by 200.
TEST_F(Numbers, LayoutHintsPlaceAChild) {
  // Frames of 300 by 200 without padding; a child of 40 by 20.
  const HintCase cases[] = {
      {"right", vfx::LAYOUT_RIGHT | vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FIX_HEIGHT, false, 260, 0, 40, 20},
      {"centred vertically", vfx::LAYOUT_CENTER_Y | vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FIX_HEIGHT, false, 0, 90, 40, 20},
      {"fixed height", vfx::LAYOUT_FIX_HEIGHT | vfx::LAYOUT_FIX_WIDTH, true, 0, 0, 40, 20},
      {"fill width", vfx::LAYOUT_FILL_X | vfx::LAYOUT_FIX_HEIGHT, true, 0, 0, 300, 20},
      {"fill height", vfx::LAYOUT_FILL_Y | vfx::LAYOUT_FIX_WIDTH, false, 0, 0, 40, 200},
  };
  // The window must exist on the display before the frames, which are created inside it one at a
  // time below.
  window->create();
  for (const HintCase& c : cases) {
    FX::FXPacker* frame;
    const FXuint frameOpts = vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FIX_HEIGHT | vfx::FRAME_NONE;
    if (c.vertical)
      frame = new FX::FXVerticalFrame(window, frameOpts, 0, 0, 300, 200, 0, 0, 0, 0, 0, 0);
    else
      frame = new FX::FXHorizontalFrame(window, frameOpts, 0, 0, 300, 200, 0, 0, 0, 0, 0, 0);
    auto* child = new FX::FXFrame(frame, c.hints | vfx::FRAME_NONE, 0, 0, 40, 20, 0, 0, 0, 0);
    frame->create();
    // Only the frame is laid out, not the window, so its own 300 by 200 stays the space that the
    // child is placed in.
    frame->layout();
    EXPECT_EQ(child->getX(), c.x) << c.name;
    EXPECT_EQ(child->getY(), c.y) << c.name;
    EXPECT_EQ(child->getWidth(), c.w) << c.name;
    EXPECT_EQ(child->getHeight(), c.h) << c.name;
    // Takes the child with it and leaves the window empty for the next row.
    delete frame;
  }
}

}  // namespace
