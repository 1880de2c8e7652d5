/*
 * Drives an FXKComboButton in a shown window with pointer and key input, and checks the commands
 * it sends, the pane it opens, its state and the colours it draws. The fixture gives the button a
 * target that records commands; one entry of the pane is aimed at the button itself, so its
 * command arrives there through the button. Click and pixel positions come from the button's own
 * arrow geometry. The strip images and the forced framed look belong to the class, not to one
 * button, so a test that changes them must leave them restored for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fox_supp/panels/FXKComboButton.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;

// Hears what the button sends its target.
class Listener : public FX::FXObject {
  FXDECLARE(Listener)
public:
  // Keeps the id and the data pointer as a number, because the button sends a plain value there
  // and not an address. Returning 1 tells FOX that the message was handled.
  long onCommand(FX::FXObject*, FX::FXSelector sel, void* ptr) {
    commands.push_back({FXSELID(sel), reinterpret_cast<FXival>(ptr)});
    return 1;
  }
  struct Command {
    FXuint id;
    FXival data;
  };
  std::vector<Command> commands;
};

// FOX finds a handler by message type and id, so a command with an id not listed here would not be
// recorded. The 77 has to stay equal to BUTTON_ID, which is declared further down.
FXDEFMAP(Listener) ListenerMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, 0, Listener::onCommand),
    FXMAPFUNC(vfx::SEL_COMMAND, 77, Listener::onCommand),
};
FXIMPLEMENT(Listener, FX::FXObject, ListenerMap, ARRAYNUMBER(ListenerMap))

constexpr FXuint BUTTON_ID = 77;
const FXColor BACKGROUND = FXRGB(0x5a, 0x8c, 0xd2);
// The border colours of the strips' frames.
const FXColor HOT_BORDER = FXRGB(0xc8, 0xb0, 0x7e);
const FXColor DOWN_BORDER = FXRGB(0x8c, 0x8c, 0x8c);

// Pictures go to the build directory, one file for each name, so two shots with the same name
// overwrite each other.
std::string shotPath(const char* name) { return std::string(VELMORA_BINARY_DIR) + "/combo-" + name + ".png"; }

class ComboButton : public testing::Test {
protected:
  // Builds the window, the pane and the button, then creates and shows them. The window has to be
  // created before it is shown, and the events settled before a test reads geometry or pixels.
  void SetUp() override {
    window = vfx_test::makeMenuSizedWindow(app(), BACKGROUND);
    pane = new FX::FXMenuPane(window);
    new FX::FXMenuCommand(pane, "First choice");
    forwarding = new FX::FXMenuCommand(pane, "Second choice");
    button = new FXKComboButton(window, "Open the medium", nullptr, pane, &listener, BUTTON_ID,
                                vfx::JUSTIFY_NORMAL | vfx::ICON_BEFORE_TEXT | vfx::MENUBUTTON_DOWN |
                                    vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                    vfx::LAYOUT_FIX_HEIGHT,
                                40, 40, 160, 30);
    button->setInsets(2, 2, 2, 2);
    // The button has the window's colour, so a button drawn flat shows nothing but BACKGROUND at
    // its edges.
    button->setBackColor(BACKGROUND);
    // A command of the pane whose target is the button, with id 0, reaches
    // the button's target as the button's own command.
    forwarding->setTarget(button);
    forwarding->setSelector(0);
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
    // The pointer starts well away from the button.
    vfx_test::pointerTo(window, 700, 500);
  }

  // The framed look is a class setting and would otherwise carry over to the next test. An open
  // pane is closed before anything is deleted. The window goes first and takes the button with it,
  // so the pane outlives the button that refers to it. The pane is a popup and not a child of the
  // window, so it needs its own delete.
  void TearDown() override {
    FXKComboButton::setFramedLookForced(false);
    if (pane->shown()) pane->popdown();
    delete window;
    delete pane;
    vfx_test::settle(app());
  }

  // The middle of the body. With an arrow part 13 wide on the 160 wide button, the arrow starts at
  // 147, so this gives 73 and arrowX() gives 147 + 6 = 153.
  FXint bodyX() const { return button->getArrowX() / 2; }
  FXint arrowX() const { return button->getArrowX() + button->getArrowWidth() / 2; }
  FXint midY() const { return button->getHeight() / 2; }

  // Lets pending painting finish, saves the window as a picture file for a person to look at, and
  // returns a separate grab for the checks. Tests look at "grabbed" before they compare pixels.
  vfx_test::WindowPicture shot(const char* name) {
    vfx_test::settle(app());
    vfx::fxsavewindowpng(window, shotPath(name));
    return vfx_test::grabPicture(window);
  }

  // The whole screen, open pane included (a window of its own).
  void screenShot(const char* name) {
    vfx_test::settle(app());
    vfx_test::saveScreen(shotPath(name));
  }

  // The colour at (x, y) of the button in a picture of the window.
  FXColor at(const vfx_test::WindowPicture& picture, FXint x, FXint y) const {
    // The picture covers the whole window, so the button's position is added to turn button
    // coordinates into picture coordinates.
    return picture.at(button->getX() + x, button->getY() + y);
  }

  Listener listener;
  FX::FXMainWindow* window = nullptr;
  FX::FXMenuPane* pane = nullptr;
  FX::FXMenuCommand* forwarding = nullptr;
  FXKComboButton* button = nullptr;
};

// With no insets the right padding is 15, and the arrow part is that less 2, which is 13. It lies
// against the right edge of the button.
TEST_F(ComboButton, InsetsMakeTheArrowPart) {
  button->setInsets(0, 0, 0, 0);
  EXPECT_EQ(button->getPadLeft(), 1);
  EXPECT_EQ(button->getPadRight(), 15);
  EXPECT_EQ(button->getPadTop(), 1);
  EXPECT_EQ(button->getPadBottom(), 1);
  EXPECT_EQ(button->getArrowWidth(), 13);
  EXPECT_EQ(button->getArrowX(), button->getWidth() - 13);
}

// The arrow width is the right padding less 2, held at 0: paddings of 0 and 1 would otherwise give
// a negative width. The arrow then starts at the button's full width, so no column belongs to it.
TEST_F(ComboButton, ARightPaddingBelowTwoGivesNoArrowPart) {
  for (FXint pad : {0, 1, 2}) {
    button->setPadRight(pad);
    EXPECT_EQ(button->getArrowWidth(), 0) << pad;
    EXPECT_EQ(button->getArrowX(), button->getWidth()) << pad;
  }
  // It still draws, and a click anywhere is a click on the body.
  shot("no-arrow");
  // The last column is where the arrow would be. With the padding left at 2 by the loop, it counts
  // as body and sends the command.
  vfx_test::clickAt(button, button->getWidth() - 1, midY());
  ASSERT_EQ(listener.commands.size(), 1u);
  EXPECT_FALSE(pane->shown());
}

TEST_F(ComboButton, AClickOnTheBodySendsOneCommandAndKeepsThePaneClosed) {
  vfx_test::clickAt(button, bodyX(), midY());
  ASSERT_EQ(listener.commands.size(), 1u);
  EXPECT_EQ(listener.commands[0].id, BUTTON_ID);
  EXPECT_EQ(listener.commands[0].data, 1);
  EXPECT_FALSE(pane->shown());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_NORMAL);
}

// The command waits for the release: while the button is held, the state is pressed and nothing
// has been sent. Both parts show the pressed border, not just the one under the pointer.
TEST_F(ComboButton, HoldingTheBodyDrawsItPressed) {
  vfx_test::pointerTo(button, bodyX(), midY());
  vfx_test::buttonDown(app());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_PRESSED);
  EXPECT_TRUE(listener.commands.empty());
  const vfx_test::WindowPicture picture = shot("body-pressed");
  ASSERT_TRUE(picture.grabbed);
  // FXRGB also sets the byte above the three colour bytes. The mask takes it off, because the
  // picture's pixels are compared as colour alone.
  EXPECT_EQ(at(picture, bodyX(), 0), DOWN_BORDER & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), DOWN_BORDER & 0xffffff);
  // Released away from the button: still one command, as a push button.
  vfx_test::buttonUp(app());
  EXPECT_EQ(listener.commands.size(), 1u);
}

// The arrow toggles the pane and sends no command on either click. While the pane is open the two
// parts differ, which is how the user sees which one is active.
TEST_F(ComboButton, AClickOnTheArrowOpensThePane) {
  vfx_test::clickAt(button, arrowX(), midY());
  EXPECT_TRUE(pane->shown());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_POSTED);
  EXPECT_TRUE(listener.commands.empty());
  // The arrow part is drawn pressed and the body highlighted.
  screenShot("arrow-posted-screen");
  const vfx_test::WindowPicture picture = shot("arrow-posted");
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(at(picture, bodyX(), 0), HOT_BORDER & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), DOWN_BORDER & 0xffffff);
  // A second click on the arrow closes it again.
  vfx_test::clickAt(button, arrowX(), midY());
  EXPECT_FALSE(pane->shown());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_NORMAL);
  EXPECT_TRUE(listener.commands.empty());
}

// The pane entry sends its command to the button with id 0. The listener hears BUTTON_ID, so the
// button has passed it on under its own selector. Choosing the entry also closes the pane.
TEST_F(ComboButton, APaneCommandAddressedToTheButtonReachesItsTarget) {
  vfx_test::clickAt(button, arrowX(), midY());
  ASSERT_TRUE(pane->shown());
  vfx_test::clickAt(forwarding, 10, forwarding->getHeight() / 2);
  ASSERT_EQ(listener.commands.size(), 1u);
  EXPECT_EQ(listener.commands[0].id, BUTTON_ID);
  EXPECT_FALSE(pane->shown());
}

// The name becomes part of the test's name, where googletest wants plain letters and digits; the
// keysym is what is sent to the window.
struct KeyCase {
  const char* name;
  const char* keysym;
};

class ComboButtonKeys : public ComboButton, public testing::WithParamInterface<KeyCase> {};

// The pointer is moved away and the focus set by hand, so that the keys alone decide the state.
// The same key opens the pane and closes it again, and neither press counts as a click on the
// body.
TEST_P(ComboButtonKeys, OpenAndCloseThePane) {
  vfx_test::pointerTo(window, 700, 500);
  button->setFocus();
  vfx_test::settle(app());
  ASSERT_TRUE(button->hasFocus());
  ASSERT_TRUE(vfx_test::pressKey(app(), GetParam().keysym));
  EXPECT_TRUE(pane->shown());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_POSTED);
  ASSERT_TRUE(vfx_test::pressKey(app(), GetParam().keysym));
  EXPECT_FALSE(pane->shown());
  EXPECT_EQ(button->getState(), FXKComboButton::STATE_NORMAL);
  EXPECT_TRUE(listener.commands.empty());
}

const KeyCase KEYS[] = {{"Return", "Return"}, {"Space", "space"}, {"KeypadEnter", "KP_Enter"}};
INSTANTIATE_TEST_SUITE_P(Keys, ComboButtonKeys, testing::ValuesIn(KEYS),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Hovering over the body also lights the arrow's border, so the two parts look like one button.
// The third point, on the left edge, shows that the border goes round the side and is not just a
// line along the top.
TEST_F(ComboButton, HoveringHighlightsBothPartsAndLeavingDrawsItFlat) {
  vfx_test::pointerTo(button, bodyX(), midY());
  vfx_test::WindowPicture picture = shot("hover");
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(at(picture, bodyX(), 0), HOT_BORDER & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), HOT_BORDER & 0xffffff);
  EXPECT_EQ(at(picture, 0, midY()), HOT_BORDER & 0xffffff);

  vfx_test::pointerTo(window, 700, 500);
  picture = shot("flat");
  EXPECT_EQ(at(picture, bodyX(), 0), BACKGROUND & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), BACKGROUND & 0xffffff);
}

TEST_F(ComboButton, TheFramedLookUsesRaisedAndSunkenFrames) {
  FXKComboButton::setFramedLookForced(true);
  vfx_test::pointerTo(button, bodyX(), midY());
  // Asks for a repaint, so that the picture shows the framed look even if the button was already
  // painted flat.
  button->update();
  vfx_test::WindowPicture picture = shot("framed-hover");
  ASSERT_TRUE(picture.grabbed);
  // Raised: light on the top edge, dark on the bottom one, for each part.
  EXPECT_EQ(at(picture, bodyX(), 0), button->getHiliteColor() & 0xffffff);
  EXPECT_EQ(at(picture, bodyX(), button->getHeight() - 1), button->getShadowColor() & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), button->getHiliteColor() & 0xffffff);

  vfx_test::clickAt(button, arrowX(), midY());
  ASSERT_TRUE(pane->shown());
  picture = shot("framed-posted");
  // The body stays raised, the arrow part is sunken.
  EXPECT_EQ(at(picture, bodyX(), 0), button->getHiliteColor() & 0xffffff);
  EXPECT_EQ(at(picture, arrowX(), 0), button->getShadowColor() & 0xffffff);
}

// The strips are counted by created buttons. The fixture's button makes one and the second makes
// two; creating the first again adds nothing. Destroying the second leaves one, and deleting it
// afterwards does not count down again. Destroying the first reaches zero and frees both images.
TEST_F(ComboButton, ButtonsShareOnePairOfStrips) {
  vfx::FXImage* body = FXKComboButton::getBodyStrip();
  vfx::FXImage* arrow = FXKComboButton::getArrowStrip();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(body->getWidth(), 24);
  EXPECT_EQ(body->getHeight(), 138);
  EXPECT_EQ(arrow->getWidth(), 11);
  EXPECT_EQ(arrow->getHeight(), 138);

  auto* second = new FXKComboButton(window, "Second");
  second->create();
  EXPECT_EQ(FXKComboButton::getBodyStrip(), body);
  // Destroying one keeps them for the other; creating twice counts once.
  button->create();
  second->destroy();
  EXPECT_EQ(FXKComboButton::getBodyStrip(), body);
  EXPECT_EQ(FXKComboButton::getArrowStrip(), arrow);
  delete second;
  EXPECT_EQ(FXKComboButton::getBodyStrip(), body);
  // The last one destroyed frees them, and a new one makes them again.
  button->destroy();
  EXPECT_EQ(FXKComboButton::getBodyStrip(), nullptr);
  EXPECT_EQ(FXKComboButton::getArrowStrip(), nullptr);
  button->create();
  EXPECT_NE(FXKComboButton::getBodyStrip(), nullptr);
  // A button deleted while created lets them go as well.
  delete button;
  // Deleting the button also takes it out of the window's children, so the window does not delete
  // it again in TearDown(). The cleared pointer keeps the fixture from holding a dead address.
  button = nullptr;
  EXPECT_EQ(FXKComboButton::getBodyStrip(), nullptr);
}

TEST_F(ComboButton, StripsThatFailToDecodeLeaveAFlatButtonThatWorks) {
  // The button of the fixture holds the good strips; start over without it.
  delete button;
  button = nullptr;
  // Strips already loaded are shared with later buttons, so the replaced data has an effect only
  // once no created button holds the old ones.
  ASSERT_EQ(FXKComboButton::getBodyStrip(), nullptr);
  const unsigned char damaged[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // Two ways to fail at once: the body strip gets data that breaks off early, the arrow strip gets
  // a length of zero.
  FXKComboButton::setStripData(damaged, sizeof(damaged), damaged, 0);
  auto* flat = new FXKComboButton(window, "Flat", nullptr, pane, &listener, BUTTON_ID,
                                  vfx::MENUBUTTON_DOWN | vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                      vfx::LAYOUT_FIX_HEIGHT,
                                  40, 40, 160, 30);
  flat->setInsets(2, 2, 2, 2);
  flat->setBackColor(BACKGROUND);
  flat->create();
  // Takes the test data back as soon as create() has tried it, so that buttons of later tests do
  // not load it.
  FXKComboButton::setStripData(nullptr, 0, nullptr, 0);
  EXPECT_EQ(FXKComboButton::getBodyStrip(), nullptr);
  EXPECT_EQ(FXKComboButton::getArrowStrip(), nullptr);
  // This button was added after the window had been shown, so the window has to place it before
  // its position is used for clicks and pixels.
  window->layout();
  vfx_test::pointerTo(flat, 40, 15);
  vfx_test::settle(app());
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.at(flat->getX() + 40, flat->getY()), BACKGROUND & 0xffffff);
  vfx_test::clickAt(flat, 40, 15);
  EXPECT_EQ(listener.commands.size(), 1u);
  delete flat;
}

// Both parts are tried, since they take different paths when enabled: the body would send a
// command and the arrow would open the pane.
TEST_F(ComboButton, ADisabledButtonIgnoresClicksAndKeys) {
  button->disable();
  vfx_test::clickAt(button, bodyX(), midY());
  vfx_test::clickAt(button, arrowX(), midY());
  EXPECT_TRUE(listener.commands.empty());
  EXPECT_FALSE(pane->shown());
  shot("disabled");
}

}  // namespace
