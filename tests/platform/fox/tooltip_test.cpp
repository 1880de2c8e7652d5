/*
 * Shows a permanent tooltip, lets the application-wide hide call take it down, then repeats that
 * call with nothing showing and with a null application.
 */
#include <gtest/gtest.h>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

TEST(ToolTips, ShowingTipsAreHidden) {
  auto* tip = new FX::FXToolTip(&app(), vfx::TOOLTIP_PERMANENT);
  tip->create();
  tip->setText("Boot from the network");
  tip->position(10, 10, 120, 20);
  tip->show();
  ASSERT_TRUE(tip->shown());
  vfx::fxhidetooltips(&app());
  EXPECT_FALSE(tip->shown());
  // Nothing showing, or no application: nothing to do.
  vfx::fxhidetooltips(&app());
  vfx::fxhidetooltips(nullptr);
  delete tip;
}

}  // namespace
