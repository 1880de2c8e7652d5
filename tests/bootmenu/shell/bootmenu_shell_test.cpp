// The menu window in this process over a simulated loader and a copy of the
// sample medium: what its start-up leaves (items, default, countdown,
// layout, the reboot key), the countdown's timer and grab in the real loop,
// keys and pointer stopping it, F11, the language list, destroy with a
// pending timer, and the look: the highlight bar, the titles' contrast and
// the status line's help (screenshots in the build folder).
#include "bootmenu/shell/bootmenu_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <regex>
#include <sstream>
#include <string>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/language_choice.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "bootmenu/shell/BootmenuLayout.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/shell/ItemProperties.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/bootmenu/dialogs/dialog_input.h"
#include "tests/bootmenu/loader_machine.h"
#include "tests/bootmenu/shell/shell_on_medium.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoaderMachine;
using velmora_test::app;

void replaceIn(const fs::path& file, const std::string& pattern, const std::string& with) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text.str(), std::regex(pattern), with);
}

// --- The look ---------------------------------------------------------------

// The relative luminance of a colour, as contrast ratios are reckoned.
double luminance(FXColor c) {
  auto channel = [](FXuint v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(FXREDVAL(c)) + 0.7152 * channel(FXGREENVAL(c)) + 0.0722 * channel(FXBLUEVAL(c));
}

// The window's pixels, read back from the server.
struct Pixels {
  std::vector<FXColor> data;
  FXint width = 0;
  FXint height = 0;
  FXColor at(FXint x, FXint y) const { return data[static_cast<size_t>(y) * width + x]; }
  // The luminances of the darkest and the lightest pixel of a rectangle.
  std::pair<double, double> range(const vfx::FXRect32& r) const {
    double low = 1, high = 0;
    for (FXint y = std::max(0, r.y); y < std::min(height, r.y + r.h); ++y)
      for (FXint x = std::max(0, r.x); x < std::min(width, r.x + r.w); ++x) {
        low = std::min(low, luminance(at(x, y)));
        high = std::max(high, luminance(at(x, y)));
      }
    return {low, high};
  }
  // The contrast between them: a text's against what it stands on.
  double contrastIn(const vfx::FXRect32& r) const {
    const auto [low, high] = range(r);
    return (high + 0.05) / (low + 0.05);
  }
  double lightestIn(const vfx::FXRect32& r) const { return range(r).second; }
};

Pixels grab(FX::FXWindow* window) {
  Pixels p;
  vfx::fxgrabwindow(window, p.data, p.width, p.height);
  return p;
}

// The first window of a class below `window`, depth first.
template <typename T>
T* findChild(FX::FXWindow* window) {
  for (FX::FXWindow* child = window ? window->getFirst() : nullptr; child; child = child->getNext()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
    if (T* found = findChild<T>(child)) return found;
  }
  return nullptr;
}

// The sample's items in the view, by their number in the menu file.
constexpr FXuint kContinue = 1, kLinux = 2;

class BootmenuShellTest : public shell_test::ShellOnMedium {
protected:
  BootmenuShellTest() : ShellOnMedium("bootmenu_shell") {}

  // The loader of the sample runs, then the window, made and on the screen.
  void start(std::vector<std::string> entries = {"continue", "linux", "memtest"}, bool withLoader = true) {
    startShell(entries, withLoader);
  }

  // An item of the view, and a rectangle of it in the shell's coordinates.
  FXKIconItem* viewItem(FXuint number) const { return shell->getMainView()->findItem("boot", number); }
  vfx::FXRect32 inShell(FXKIconItem* item, vfx::FXRect32 r) const {
    vfx::FXPoint32 corner{r.x, r.y};
    item->toWindow(corner);
    shell->getMainView()->translateCoordinatesTo(r.x, r.y, shell, corner.x, corner.y);
    return r;
  }
  vfx::FXRect32 titleOf(FXKIconItem* item) const { return inShell(item, item->laidOutCell(0)->textRect); }
  vfx::FXRect32 whole(FXKIconItem* item) const {
    return inShell(item, vfx::FXRect32(0, 0, item->getWidth(), item->getHeight()));
  }
  std::string statusText() const {
    auto* line = findChild<vfx::FXStatusline>(shell);
    return line ? std::string(line->getText().text()) : std::string("(no status line)");
  }
  bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) dialog_input::settle(20);
    return done();
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const ItemProperties* item : shell->getItems()) out.push_back(item->getNarrow("name"));
    return out;
  }

};

TEST_F(BootmenuShellTest, StartUpLeavesTheOfferedItemsTheDefaultAndItsCountdown) {
  start();
  EXPECT_EQ(names(), (std::vector<std::string>{"continue", "linux", "memtest", "shutdown"}));
  ASSERT_NE(shell->getDefaultItem(), nullptr);
  EXPECT_EQ(shell->getDefaultItem()->getNarrow("name"), "continue");
  EXPECT_EQ(shell->getCurrentItem(), shell->getDefaultItem());
  EXPECT_TRUE(shell->isCountdownRunning()) << "the start-up chore has started it";
  EXPECT_EQ(shell->getCountdown().savedHelp(), u"Starts the system installed on this computer.");
  EXPECT_NE(dynamic_cast<BootmenuLayout*>(shell->getCurrentLayout()), nullptr);
  EXPECT_EQ(shell->getCurrentLayoutName(), "");
  EXPECT_EQ(shell->getWidth(), 800);
  EXPECT_EQ(shell->getHeight(), 600);
  EXPECT_EQ(shell->getMinimalWidth(), 640);
  EXPECT_EQ(shell->getMinimalHeight(), 480);
  ASSERT_NE(shell->getAccelTable(), nullptr);
  EXPECT_EQ(shell->getAccelTable()->targetOfAccel(vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete)),
            shell);
}

TEST_F(BootmenuShellTest, WhileCountingTheHelpShowsTheSecondsLeft) {
  start();
  const std::u16string counting = shell->getDefaultItem()->get("help").toU16String();
  EXPECT_NE(counting.find(u"10 seconds"), std::u16string::npos) << vfx::FXWString(counting).toUTF8();
  EXPECT_TRUE(shell->grabbed()) << "the window holds the pointer grab";
}

TEST_F(BootmenuShellTest, AKeyStopsTheCountdownForGoodAndRestoresTheHelp) {
  start();
  dialog_input::focus(shell);
  dialog_input::key("Shift_L");
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(shell->getDefaultItem()->get("help"), vfx::FXWString(u"Starts the system installed on this computer."));
  EXPECT_FALSE(shell->grabbed());
  dialog_input::settle(1200);
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid) << "nothing ran";
}

TEST_F(BootmenuShellTest, AOnePixelMoveStopsTheCountdown) {
  start();
  FXint x = 0, y = 0;
  vfx_test::windowCentre(shell, x, y);
  vfx_test::movePointer(app(), x, y);
  dialog_input::settle(80);
  if (shell->isCountdownRunning()) {
    vfx_test::movePointer(app(), x + 1, y);
    dialog_input::settle(80);
  }
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
}

TEST_F(BootmenuShellTest, TheCountdownRunsOutAndContinueStarts) {
  replaceIn(medium / "bootmenu.xml", "timeout=\"10\"", "timeout=\"1\"");
  start();
  ASSERT_TRUE(shell->isCountdownRunning());
  ASSERT_TRUE(velmora_test::runUntil([&] { return !shell->shown(); }, 4000000));
  std::vector<uint8_t> expected = laid;
  expected[5] = 0;
  EXPECT_EQ(LoaderMachine::blockInMemory(), expected);
  EXPECT_FALSE(shell->grabbed()) << "the grab went before the item ran";
  EXPECT_EQ(shell->getDefaultItem()->get("help"), vfx::FXWString(u"Starts the system installed on this computer."));
}

TEST_F(BootmenuShellTest, F11StopsTheCountdownAndOpensTheCommandLineDialog) {
  start();
  dialog_input::Later later;
  std::string shownLine;
  later.after(300, [&] {
    FX::FXTopWindow* dialog = dialog_input::shownDialog();
    ASSERT_NE(dialog, nullptr);
    shownLine = dialog->getTitle().text();
    dialog_input::focus(dialog);
    dialog_input::key("Escape");
  });
  dialog_input::focus(shell);
  vfx_test::pressKeySym(app(), "F11", true);
  dialog_input::settle(60);
  vfx_test::pressKeySym(app(), "F11", false);
  dialog_input::settle(60);
  EXPECT_EQ(shownLine, "Bootmenu");
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_STREQ(shell->getBlockCopy()->commandLine, "root=/dev/ram0");
}

TEST_F(BootmenuShellTest, TheRebootKeyRestartsTheMachineAtOnce) {
  start();
  dos_sim::installResetVector(dos_sim::ResetBehaviour::Returns);
  dialog_input::focus(shell);
  FX::FXApp& a = app();
  vfx_test::pressKeySym(a, "Control_L", true);
  vfx_test::pressKeySym(a, "Alt_L", true);
  vfx_test::pressKeySym(a, "Delete", true);
  vfx_test::pressKeySym(a, "Delete", false);
  vfx_test::pressKeySym(a, "Alt_L", false);
  vfx_test::pressKeySym(a, "Control_L", false);
  dialog_input::settle(100);
  EXPECT_EQ(dos_sim::resetRequests(), 1u);
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid) << "nothing written";
}

TEST_F(BootmenuShellTest, TheFooterListsTheLanguagesAndAPickKeepsItsCode) {
  start();
  auto* layout = dynamic_cast<BootmenuLayout*>(shell->getCurrentLayout());
  ASSERT_NE(layout, nullptr);
  vfx::FXComboBox* list = layout->getLanguageList();
  ASSERT_NE(list, nullptr);
  const std::vector<LanguageChoice> languages = languageDisplayNames();
  ASSERT_EQ(list->getNumItems(), static_cast<FXint>(languages.size()));
  EXPECT_EQ(languages.size(), 25u);
  for (size_t i = 0; i < languages.size(); ++i)
    EXPECT_EQ(vfx::FXWString(list->getItem(static_cast<FXint>(i))), vfx::FXWString(languages[i].name)) << i;
  EXPECT_EQ(vfx::FXWString(list->getText()), vfx::FXWString(u"English US")) << "the interface language's name";

  // A pick by the wheel over the list, as a hand would.
  FXint x = 0, y = 0;
  shell_test::pointPastTheCountdown(list, x, y);
  size_t french = 0;
  while (french < languages.size() && languages[french].code != "fr") ++french;
  for (size_t i = 0; i < french; ++i) {
    vfx_test::pressButton(app(), true, 5);
    vfx_test::pressButton(app(), false, 5);
    dialog_input::settle(40);
  }
  EXPECT_EQ(getChosenLanguageCode(), "fr");
  EXPECT_EQ(vfx::FXWString(getChosenLanguage()), vfx::FXWString(u"Français"));
}

TEST_F(BootmenuShellTest, TheMenuOpensWithTheBarOnTheDefaultItemAndLightTitlesOnThePanel) {
  start();
  FXKShellCategoryView* view = shell->getMainView();
  ASSERT_NE(view, nullptr);
  FXKIconItem* current = viewItem(kContinue);
  FXKIconItem* other = viewItem(kLinux);
  ASSERT_NE(current, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(waitFor([&] { return view->getCurrentElement() == current; })) << "the view shows the current item";
  EXPECT_TRUE(view->isElementFocused(current));
  dialog_input::settle(100);
  const Pixels p = grab(shell);
  ASSERT_EQ(p.width, 800);
  EXPECT_TRUE(vfx::fxsavewindowpng(shell, VELMORA_BINARY_DIR "/velmora-menu-look.png"));

  // The view stands on the panel: its background is the panel's colour.
  const FXColor panel = app().getStockColorValue(FXVelmoraApp::COLOR_BANNERGRADIENT1);
  const vfx::FXRect32 otherItem = whole(other), currentItem = whole(current);
  EXPECT_EQ(p.at(otherItem.x + otherItem.w - 8, otherItem.y + otherItem.h / 2), panel);
  // The current item carries the highlight bar, right of its title too.
  const vfx::FXRect32 currentTitle = titleOf(current), otherTitle = titleOf(other);
  EXPECT_NE(p.at(currentTitle.x + currentTitle.w + 20, currentTitle.y + currentTitle.h / 2), panel);
  EXPECT_NE(p.at(currentItem.x + 2, currentItem.y + currentItem.h / 2), panel) << "the bar's frame";
  // Both titles read: light text on the panel and on the bar.
  EXPECT_GE(p.contrastIn(otherTitle), 3.0);
  EXPECT_GE(p.contrastIn(currentTitle), 4.5);
  EXPECT_GT(p.lightestIn(otherTitle), luminance(panel)) << "the title is lighter than the panel";
}

TEST_F(BootmenuShellTest, TheStatusLineShowsTheHelpOfTheItemsUnderThePointer) {
  // Where the items lie, from a first window; the pointer then rests over
  // linux's item before the menu comes up, as it does at boot.
  start();
  const vfx::FXRect32 linux = whole(viewItem(kLinux));
  FXint x = 0, y = 0, logoX = 0, logoY = 0;
  shell->translateCoordinatesTo(x, y, app().getRootWindow(), linux.x + linux.w / 2, linux.y + linux.h / 2);
  ASSERT_NE(shell->getLeftPart(), nullptr);
  vfx_test::windowCentre(shell->getLeftPart(), logoX, logoY);
  shell->destroy();
  delete shell;
  shell = nullptr;
  vfx_test::movePointer(app(), x, y);
  dialog_input::settle(60);

  start();
  ASSERT_TRUE(shell->isCountdownRunning());
  ASSERT_TRUE(shell->grabbed());
  // Counting down, the window holds the grab, yet the line shows the help
  // of the view under the pointer: the current item's countdown text.
  EXPECT_TRUE(waitFor([&] {
    const std::string help = vfx::FXWString(shell->getDefaultItem()->get("help")).toUTF8();
    return help.find("seconds") != std::string::npos && statusText() == help;
  })) << statusText();
  EXPECT_TRUE(vfx::fxsavewindowpng(shell, VELMORA_BINARY_DIR "/velmora-menu-countdown-help.png"));
  EXPECT_EQ(shell->getMainView()->getCurrentElement(), viewItem(kContinue)) << "the grab left the bar where it was";

  // A key stops the countdown: the item's own help again.
  dialog_input::focus(shell);
  dialog_input::key("Shift_L");
  ASSERT_FALSE(shell->isCountdownRunning());
  EXPECT_TRUE(waitFor([&] { return statusText() == "Starts the system installed on this computer."; }))
      << statusText();
  // Over the logo no widget has help: the line's own text.
  vfx_test::movePointer(app(), logoX, logoY);
  EXPECT_TRUE(waitFor([&] { return statusText() == "To start, click a task"; })) << statusText();
}

TEST_F(BootmenuShellTest, WithoutALoaderEveryItemStaysAndNothingCounts) {
  start({}, false);
  EXPECT_EQ(names(), (std::vector<std::string>{"continue", "linux", "memtest", "rescue", "shutdown"}));
  EXPECT_EQ(shell->getBlockCopy(), nullptr);
  EXPECT_EQ(shell->getDefaultItem(), nullptr);
  EXPECT_FALSE(shell->isCountdownRunning());
  ASSERT_NE(shell->getCurrentItem(), nullptr);
  EXPECT_EQ(shell->getCurrentItem()->getNarrow("name"), "continue");
}

TEST_F(BootmenuShellTest, DestroyRemovesAPendingTimer) {
  start();
  ASSERT_TRUE(shell->isCountdownRunning());
  shell->destroy();
  EXPECT_FALSE(shell->isCountdownRunning());
  dialog_input::settle(1200);  // no tick reaches the window
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
}

}  // namespace
