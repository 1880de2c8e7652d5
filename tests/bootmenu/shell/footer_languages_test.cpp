// The footer's language list over a module whose languages are not the
// build's 25: this program's archive lists "en,de,de_CH", where de_CH carries
// the German catalogue, so two codes share the name "Deutsch"; and its French
// folder holds a list of its own, "fr", which the resource layer prefers while
// the interface speaks French: a module of one language.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/language_choice.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "bootmenu/shell/BootmenuLayout.h"
#include "bootmenu/shell/bootmenu_shell.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "platform/osfiles/control/medium_control.h"
#include "platform/resource/resource_api.h"
#include "tests/bootmenu/dialogs/dialog_input.h"
#include "tests/bootmenu/loader_machine.h"
#include "tests/bootmenu/shell/shell_on_medium.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoaderMachine;
using velmora_test::app;

// Whether any window below `window` answers `match`.
template <typename Match>
bool hasChild(FX::FXWindow* window, const Match& match) {
  for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext())
    if (match(child) || hasChild(child, match)) return true;
  return false;
}

class FooterLanguagesTest : public shell_test::ShellOnMedium {
protected:
  FooterLanguagesTest() : ShellOnMedium("footer_languages") {}
  void TearDown() override {
    ShellOnMedium::TearDown();
    ResetKernelCommandLineRunForTesting();
    ResourceApi::SetLanguage("en");
  }

  // The sample's loader, then the window on the screen, its footer built.
  BootmenuLayout* start() {
    startShell({"continue", "linux", "memtest"});
    return dynamic_cast<BootmenuLayout*>(shell->getCurrentLayout());
  }
};

TEST_F(FooterLanguagesTest, TwoCodesOfOneNameAreBothListedAndAPickKeepsTheCodeOfItsPlace) {
  const std::vector<LanguageChoice> names = languageDisplayNames();
  ASSERT_EQ(names.size(), 3u);
  const std::pair<const char*, std::u16string> expected[] = {
      {"en", u"English US"}, {"de", u"Deutsch"}, {"de_CH", u"Deutsch"}};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i].code, expected[i].first) << i;
    EXPECT_EQ(names[i].name, expected[i].second) << i;
  }

  BootmenuLayout* layout = start();
  ASSERT_NE(layout, nullptr);
  vfx::FXComboBox* list = layout->getLanguageList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->getNumItems(), 3);
  for (FXint i = 0; i < 3; ++i) EXPECT_EQ(vfx::FXWString(list->getItem(i)), vfx::FXWString(expected[i].second)) << i;
  EXPECT_EQ(vfx::FXWString(list->getText()), vfx::FXWString(u"English US"));
  EXPECT_TRUE(isLanguageUnchosen());

  // Picks by the wheel over the list, as a hand would: one step down is the
  // first "Deutsch", the next the second, each with its own code.
  FXint x = 0, y = 0;
  shell_test::pointPastTheCountdown(list, x, y);
  for (const char* code : {"de", "de_CH"}) {
    vfx_test::pressButton(app(), true, 5);
    vfx_test::pressButton(app(), false, 5);
    dialog_input::settle(40);
    EXPECT_EQ(getChosenLanguageCode(), code);
    EXPECT_EQ(vfx::FXWString(getChosenLanguage()), vfx::FXWString(u"Deutsch"));
  }
  // And back up: the first of the two again.
  vfx_test::pressButton(app(), true, 4);
  vfx_test::pressButton(app(), false, 4);
  dialog_input::settle(40);
  EXPECT_EQ(getChosenLanguageCode(), "de");
}

TEST_F(FooterLanguagesTest, AModuleOfOneLanguageOffersNoChoice) {
  ASSERT_TRUE(ResourceApi::SetLanguage("fr"));
  ASSERT_EQ(Common::GetAvailableLanguages(), std::vector<std::string>{"fr"});
  ASSERT_EQ(languageDisplayNames().size(), 1u);

  BootmenuLayout* layout = start();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->getLanguageList(), nullptr);
  EXPECT_FALSE(hasChild(shell, [](FX::FXWindow* w) { return dynamic_cast<vfx::FXComboBox*>(w) != nullptr; }))
      << "no language list anywhere in the window";
  const vfx::FXWString caption(Common::translateMessage(Common::Msg::LanguageLabel));
  EXPECT_FALSE(hasChild(shell, [&](FX::FXWindow* w) {
    auto* label = dynamic_cast<FX::FXLabel*>(w);
    return label && vfx::FXWString(label->getText()) == caption;
  })) << "nor its caption";
}

}  // namespace
