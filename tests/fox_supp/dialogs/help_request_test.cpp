// The application's help request: with the popup flag the text shows in a
// help popup beside the point until a click closes it.
#include <gtest/gtest.h>

#include "browser_views/widgets/FXKHelpPopup.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"

namespace {

using dialogs_test::app;

void settle(int ms = 60) { vfx_test::settle(app(), ms); }

// Clicks into the popup once it shows, after noting where it is.
class Clicker : public FX::FXObject {
  FXDECLARE(Clicker)
public:
  long onTimeout(FX::FXObject*, FX::FXSelector, void*) {
    if (FXKHelpPopup* p = dialogs_test::shownTopWindow<FXKHelpPopup>()) {
      settle();
      left = p->getX();
      bottom = p->getY() + p->getHeight();
      vfx_test::pointerTo(p, p->getWidth() / 2, p->getHeight() / 2);
      vfx_test::buttonDown(app());
      vfx_test::buttonUp(app());
      return 1;
    }
    if (++tries < 100) app().addTimeout(30, this, 1);
    return 1;
  }
  vfx::FXint left = -1, bottom = -1, tries = 0;
};
FXDEFMAP(Clicker) ClickerMap[] = {FXMAPFUNC(vfx::SEL_TIMEOUT, 1, Clicker::onTimeout)};
FXIMPLEMENT(Clicker, FX::FXObject, ClickerMap, ARRAYNUMBER(ClickerMap))

TEST(HelpRequest, WithThePopupFlagTheTextShowsBesideThePointUntilAClick) {
  vfx::FXAppBase::showHelpParams params;
  params.flags = vfx::FXAppBase::HELP_POPUP;
  params.x = 300;
  params.y = 200;
  params.text = vfx::FXWString(u"Starts the <b>bootable agent</b> from this medium.");
  Clicker clicker;
  app().addTimeout(30, &clicker, 1);
  EXPECT_TRUE(app().showHelp(params));
  EXPECT_EQ(clicker.left, 290);
  EXPECT_EQ(clicker.bottom, 190);
  EXPECT_EQ(dialogs_test::shownTopWindow<FXKHelpPopup>(), nullptr);
}

TEST(HelpRequest, WithoutThePopupFlagNothingShows) {
  vfx::FXAppBase::showHelpParams params;
  params.text = vfx::FXWString(u"Help");
  EXPECT_FALSE(app().showHelp(params));
  EXPECT_EQ(dialogs_test::shownTopWindow<FXKHelpPopup>(), nullptr);
  EXPECT_FALSE(app().hasHelp());
}

}  // namespace
