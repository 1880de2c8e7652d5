// Menu entries as the toolkit builds them: option names, default entries of
// which the first enabled one wins, the view-control mark, button captions
// and an explicit hot key pressed for real.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fox/fxmenuentry.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

// Answers the GUI update of the entries it serves: ids below ID_GREY are
// enabled, ID_GREY and above are not answered at all. Counts commands.
class EntryTarget : public FX::FXObject {
  FXDECLARE(EntryTarget)
public:
  // ID_GREY lies inside the command range but outside the update range: such an entry could send
  // its command, yet nobody enables it.
  enum { ID_RUN = 1, ID_OTHER, ID_GREY = 10, ID_LAST = 20 };
  // Answers the sender with ID_ENABLE and returns 1. An unanswered update makes FOX disable an
  // entry with MENU_AUTOGRAY and hide one with MENU_AUTOHIDE, which is what the ID_GREY entries
  // depend on.
  long onUpdate(FX::FXObject* sender, FXSelector, void*) {
    sender->handle(this, FXSEL(vfx::SEL_COMMAND, FX::FXWindow::ID_ENABLE), nullptr);
    return 1;
  }
  long onCommand(FX::FXObject*, FXSelector sel, void*) {
    commands.push_back(FXSELID(sel));
    return 1;
  }
  std::vector<FXuint> commands;
};

FXDEFMAP(EntryTarget) EntryTargetMap[] = {
    FXMAPFUNCS(vfx::SEL_UPDATE, EntryTarget::ID_RUN, EntryTarget::ID_GREY - 1, EntryTarget::onUpdate),
    FXMAPFUNCS(vfx::SEL_COMMAND, EntryTarget::ID_RUN, EntryTarget::ID_LAST, EntryTarget::onCommand),
};
FXIMPLEMENT(EntryTarget, FX::FXObject, EntryTargetMap, ARRAYNUMBER(EntryTargetMap))

class MenuEntries : public testing::Test {
protected:
  void SetUp() override {
    window = new FX::FXMainWindow(&vfx_test::app(), "Menus", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
    pane = new FX::FXMenuPane(window);
  }
  // The pane takes its entries with it and goes before the window it belongs to. The target is a
  // fixture member and is destroyed after both, so no entry is left with a dangling target.
  void TearDown() override {
    delete pane;
    delete window;
  }
  FX::FXMenuCommand* entry(const char* caption, FXSelector id, FXuint options) {
    return new FX::FXMenuCommand(pane, caption, nullptr, &target, id, options);
  }

  EntryTarget target;
  FX::FXMainWindow* window = nullptr;
  FX::FXMenuPane* pane = nullptr;
};

TEST_F(MenuEntries, OptionNamesAreFoxsOwnAndTheDefaultBitIsFree) {
  EXPECT_EQ(vfx::MENU_ENTRY, static_cast<FXuint>(FX::MENU_AUTOGRAY));
  EXPECT_EQ(vfx::MENU_ENTRY_AUTOHIDE, static_cast<FXuint>(FX::MENU_AUTOHIDE));
  // The layer's default bit shares nothing with FOX's menu, layout or frame
  // options.
  const FXuint foxBits = FX::MENU_AUTOGRAY | FX::MENU_AUTOHIDE | FX::LAYOUT_EXPLICIT | FX::LAYOUT_FILL |
                         FX::LAYOUT_SIDE_RIGHT | FX::LAYOUT_CENTER_X | FX::LAYOUT_CENTER_Y | FX::LAYOUT_DOCK_NEXT |
                         FX::FRAME_RIDGE | FX::ICON_AFTER_TEXT | FX::ICON_BELOW_TEXT | FX::JUSTIFY_NORMAL;
  // A shared bit would make an ordinary FOX option look like a default mark, or let the mark
  // change an entry's layout.
  EXPECT_EQ(vfx::MENU_ENTRY_DEFAULT & foxBits, 0u);
  auto* plain = entry("Plain", EntryTarget::ID_RUN, vfx::MENU_ENTRY);
  auto* marked = entry("Marked", EntryTarget::ID_RUN, vfx::MENU_ENTRY | vfx::MENU_ENTRY_DEFAULT);
  auto* hiding = entry("Hiding", EntryTarget::ID_RUN, vfx::MENU_ENTRY | vfx::MENU_ENTRY_AUTOHIDE);
  EXPECT_FALSE(vfx::fxisdefaultentry(plain));
  EXPECT_TRUE(vfx::fxisdefaultentry(marked));
  EXPECT_FALSE(vfx::fxisdefaultentry(hiding));
  EXPECT_EQ(marked->getMenuStyle(), static_cast<FXuint>(FX::MENU_AUTOGRAY));
  vfx::fxsetdefaultentry(plain, true);
  vfx::fxsetdefaultentry(marked, false);
  EXPECT_TRUE(vfx::fxisdefaultentry(plain));
  EXPECT_FALSE(vfx::fxisdefaultentry(marked));
  EXPECT_FALSE(vfx::fxisdefaultentry(nullptr));
}

TEST_F(MenuEntries, FoxKeepsOneDefaultPerShellTheLayerKeepsEvery) {
  auto* first = entry("First", EntryTarget::ID_RUN, vfx::MENU_ENTRY | vfx::MENU_ENTRY_DEFAULT);
  auto* second = entry("Second", EntryTarget::ID_OTHER, vfx::MENU_ENTRY | vfx::MENU_ENTRY_DEFAULT);
  // FOX's own default is a single one per shell, so setting the second clears the first. The
  // layer's marks came from the options at construction and are kept apart, which allows several
  // candidates in one pane.
  first->setDefault(true);
  second->setDefault(true);
  EXPECT_FALSE(first->isDefault());  // FOX moved its one default on
  EXPECT_TRUE(second->isDefault());
  EXPECT_TRUE(vfx::fxisdefaultentry(first));
  EXPECT_TRUE(vfx::fxisdefaultentry(second));
}

TEST_F(MenuEntries, TheFirstEnabledDefaultEntryWins) {
  struct Case {
    const char* name;
    std::vector<std::pair<FXSelector, bool>> entries;  // id, default
    int winner;                                       // index, -1 for none
  };
  const Case cases[] = {
      {"the first default", {{EntryTarget::ID_RUN, false}, {EntryTarget::ID_RUN, true}, {EntryTarget::ID_OTHER, true}}, 1},
      {"a greyed default is passed over", {{EntryTarget::ID_GREY, true}, {EntryTarget::ID_OTHER, true}}, 1},
      {"only a greyed default", {{EntryTarget::ID_RUN, false}, {EntryTarget::ID_GREY, true}}, -1},
      {"no default", {{EntryTarget::ID_RUN, false}}, -1},
      {"empty pane", {}, -1},
  };
  for (const Case& c : cases) {
    // Deleting the pane also removes the previous round's entries. The member is set again at
    // once, so TearDown deletes the last pane and not one already gone.
    delete pane;
    pane = new FX::FXMenuPane(window);
    std::vector<FX::FXMenuCommand*> made;
    for (const auto& [id, isDefault] : c.entries)
      made.push_back(entry("Entry", id, vfx::MENU_ENTRY | (isDefault ? vfx::MENU_ENTRY_DEFAULT : 0)));
    // The search has to run the GUI update itself, as the test never does. With ID_GREY first and
    // ID_OTHER second, both defaults, the first gets no answer and turns grey, so index 1 wins.
    FX::FXWindow* winner = vfx::fxfirstenableddefault(pane);
    EXPECT_EQ(winner, c.winner < 0 ? nullptr : made[static_cast<size_t>(c.winner)]) << c.name;
    // FOX menu commands start out enabled, so finding one disabled here shows that the search has
    // updated it.
    for (size_t i = 0; i < made.size(); ++i)
      if (made[i]->getSelector() == EntryTarget::ID_GREY) EXPECT_FALSE(made[i]->isEnabled()) << c.name;
  }
  EXPECT_EQ(vfx::fxfirstenableddefault(nullptr), nullptr);
}

TEST_F(MenuEntries, AnAutohideEntryWithoutAnswerIsHidden) {
  // AUTOHIDE alone, without the greying bit: id 10 gets no answer and is hidden, id 1 gets one and
  // stays.
  auto* hiding = entry("Hiding", EntryTarget::ID_GREY, vfx::MENU_ENTRY_AUTOHIDE);
  auto* shown = entry("Shown", EntryTarget::ID_RUN, vfx::MENU_ENTRY_AUTOHIDE);
  vfx::fxupdateentry(hiding);
  vfx::fxupdateentry(shown);
  EXPECT_FALSE(hiding->shown());
  EXPECT_TRUE(shown->shown());
}

TEST_F(MenuEntries, TheViewControlMarkAndTheFirstEntry) {
  EXPECT_FALSE(vfx::fxhasentry(pane));
  auto* command = entry("Run", EntryTarget::ID_RUN, vfx::MENU_ENTRY);
  EXPECT_TRUE(vfx::fxhasentry(pane));
  EXPECT_FALSE(vfx::fxhasentry(nullptr));

  EXPECT_FALSE(vfx::fxisviewcontrol(command));
  const bool enabled = command->isEnabled();
  vfx::fxsetviewcontrol(command, true);
  // A pane can carry the mark as well as an entry, and clearing one leaves the other.
  vfx::fxsetviewcontrol(pane, true);
  EXPECT_TRUE(vfx::fxisviewcontrol(command));
  EXPECT_TRUE(vfx::fxisviewcontrol(pane));
  EXPECT_EQ(command->isEnabled(), enabled);  // FOX's own flags stay
  EXPECT_FALSE(command->isDefault());
  vfx::fxsetviewcontrol(command, false);
  EXPECT_FALSE(vfx::fxisviewcontrol(command));
  EXPECT_TRUE(vfx::fxisviewcontrol(pane));
}

TEST(ButtonCaption, TheAcceleratorMovesIntoTheTip) {
  struct Case {
    std::u16string caption;
    std::string text;
  };
  // The second part becomes the label plus the accelerator in brackets, and the help moves on
  // unchanged. An empty accelerator leaves the caption as it is, while "Run" with F5 and no help
  // gains an empty third part. The mark becomes FOX's ampersand in the label and is left out of
  // the tip.
  const Case cases[] = {
      {u"Turn Off Machine\tCtrl+F4\tSwitch off your Machine",
       "Turn Off Machine\tTurn Off Machine (Ctrl+F4)\tSwitch off your Machine"},
      {u"\u2382Turn Off\tCtrl+F4\tOff", "&Turn Off\tTurn Off (Ctrl+F4)\tOff"},
      {u"\u2382Exit", "&Exit"},
      {u"Help\t\tShows help", "Help\t\tShows help"},
      {u"Run\tF5", "Run\tRun (F5)\t"},
      {u"", ""},
  };
  for (const Case& c : cases) {
    const FXString text = vfx::fxbuttoncaption(vfx::FXWString(c.caption));
    EXPECT_EQ(std::string(text.text(), static_cast<size_t>(text.length())), c.text);
  }
}

// The button of the menu layout's bottom bar, with the caption of its Turn
// Off text and its explicit hot key; Ctrl+F4 is pressed on the display.
class TurnOffButton : public testing::Test {
protected:
  // Runs even when an ASSERT leaves the test early; deleting a window that is still null does
  // nothing.
  void TearDown() override { delete window; }
  EntryTarget target;
  FX::FXMainWindow* window = nullptr;
};

TEST_F(TurnOffButton, ShowsTheLabelAndAnswersCtrlF4) {
  vfx_test::TestApp& app = vfx_test::app();
  window = new FX::FXMainWindow(&app, "Turn off", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 100);
  const vfx::FXWString caption(u"Turn Off Machine\tCtrl+F4\tSwitch off your Machine");
  auto* button = new FX::FXButton(window, vfx::fxbuttoncaption(caption), nullptr, &target, EntryTarget::ID_RUN);
  // The caption puts Ctrl+F4 into the tip only, so the key does nothing until it is registered
  // here.
  button->addHotKey(vfx::fxmakehotkey(vfx::CONTROLMASK, vfx::KEY_F4));
  EXPECT_EQ(button->getText(), FXString("Turn Off Machine"));
  EXPECT_EQ(button->getTipText(), FXString("Turn Off Machine (Ctrl+F4)"));
  EXPECT_EQ(button->getHelpText(), FXString("Switch off your Machine"));

  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  ASSERT_TRUE(vfx_test::runUntil([&] { return window->shown() && window->id(); }));
  app.flush(true);
  // No window manager gives the window the keyboard: it takes it itself.
  const std::string focus = "xdotool windowfocus --sync " + std::to_string(window->id());
  ASSERT_EQ(std::system(focus.c_str()), 0);
  // The condition never holds, so the loop runs out its limit and can handle the focus event
  // before the key is pressed.
  vfx_test::runUntil([] { return false; }, 20000);
  ASSERT_EQ(std::system("xdotool key ctrl+F4"), 0);
  // The key arrives through the display server, so the loop has to be stepped until the command
  // comes in.
  EXPECT_TRUE(vfx_test::runUntil([&] { return !target.commands.empty(); }, 2000000));
  // Exactly one command: pressing and releasing the key must not count twice.
  ASSERT_EQ(target.commands.size(), 1u);
  EXPECT_EQ(target.commands[0], static_cast<FXuint>(EntryTarget::ID_RUN));

  // The face shows the label only (the picture is saved for a look).
  vfx_test::app().flush(true);
  EXPECT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/velmora-turnoff-button.png"));

  // F4 alone is not the hot key.
  ASSERT_EQ(std::system("xdotool key F4 sleep 0.2"), 0);
  // Runs the limit out again, so that a wrongly triggered command can arrive before the count is
  // compared.
  vfx_test::runUntil([] { return false; }, 20000);
  EXPECT_EQ(target.commands.size(), 1u);
}

}  // namespace
