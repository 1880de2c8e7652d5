// The operation dialog's style button: widths snapping to steps, icons
// keeping their own, a floor of 23 for the height.
#include <gtest/gtest.h>

#include "fox_supp/dialogs/FXKStyleButton.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"

namespace {

using dialogs_test::app;

TEST(OperationDialogStyleButton, WidthsSnapUpToTheSteps) {
  // A width between two steps goes up to the next one, so 69 gives 82 and 161 gives 190. A width
  // already on a step stays, and 200, above the last step tested, is left as it is.
  const struct {
    FXint natural;
    FXint snapped;
  } cases[] = {{1, 68},     {68, 68},   {69, 82},   {70, 82},   {82, 82},   {90, 91},   {100, 106},
               {120, 120},  {139, 140}, {150, 160}, {161, 190}, {189, 190}, {190, 190}, {200, 200}};
  for (const auto& c : cases) EXPECT_EQ(FXKStyleButton::snapWidth(c.natural), c.snapped) << c.natural;
}

TEST(OperationDialogStyleButton, AButtonSnapsItsOwnWidthUnlessItHasAnIcon) {
  auto* window = new FX::FXMainWindow(&app(), "Buttons", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 100);
  auto* row = new FX::FXHorizontalFrame(window);
  auto* ok = new FXKStyleButton(row, vfx::FXWString(u"O\u2382K"));
  // A plain button with the same caption and padding gives the natural width that the style
  // button's own is compared with.
  auto* plain = new FX::FXButton(row, "OK", nullptr, nullptr, 0, FX::BUTTON_NORMAL, 0, 0, 0, 0, 8, 8, 0, 0);
  FX::FXIcon* picture = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::HelpButton);
  auto* pictured = new FXKStyleButton(row, vfx::FXWString(u""), picture);
  auto* pictured2 = new FX::FXButton(row, "", picture, nullptr, 0, FX::BUTTON_NORMAL, 0, 0, 0, 0, 8, 8, 0, 0);
  window->create();
  EXPECT_STREQ(ok->getText().text(), "OK");  // the hot-key mark is the library's own
  EXPECT_EQ(ok->getDefaultWidth(), FXKStyleButton::snapWidth(plain->getDefaultWidth()));
  // The natural width of this caption is therefore at most 68, the lowest step.
  EXPECT_EQ(ok->getDefaultWidth(), 68);
  EXPECT_EQ(ok->getDefaultHeight(), 23);
  // With an icon the width is left alone, but the height still has its floor of 23.
  EXPECT_EQ(pictured->getDefaultWidth(), pictured2->getDefaultWidth());
  EXPECT_EQ(pictured->getDefaultHeight(), FXMAX(23, pictured2->getDefaultHeight()));
  delete window;
  // Both buttons only borrow the icon, so it is released once the window that holds them is gone.
  app().freeImageStub(picture);
}

}  // namespace
