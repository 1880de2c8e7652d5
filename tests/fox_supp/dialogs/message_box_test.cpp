// The message box driven by real keys and clicks: kinds and their defaults,
// the button table and the answers, the default button, the countdown, the
// remembered "do not show again", and the width rules (with screenshots).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/common/message_catalogue.h"
#include "fox_supp/dialogs/FXKMessageBoxImpl.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using P = MessageBoxParams;

// Each call goes through the dialogs' own app(), so the message box is installed before a test
// uses it.
velmora_test::TestApp& app() { return dialogs_test::app(); }

void settle(int ms = 60) { vfx_test::settle(app(), ms); }

// Calls its step once the box shows, from inside the box's modal loop; a
// box the step leaves open is cancelled after a while, so a test never hangs.
class Driver : public FX::FXObject {
  FXDECLARE(Driver)
public:
  // Runs about every 30 ms inside the box's modal loop. The first turn that finds the box runs the
  // step; later turns count how long the box stays open after it. The next turn is armed only at
  // the end, so no second turn starts while a step still runs.
  long onTimeout(FX::FXObject*, FX::FXSelector, void*) {
    if (FXKMessageBoxImpl* box = dialogs_test::shownTopWindow<FXKMessageBoxImpl>()) {
      if (!done) {
        done = true;
        settle();
        // Keys pressed by the step go to the focused window, and the box may not have the focus
        // yet.
        dialogs_test::giveFocus(box);
        if (step) step(box);
      } else if (++waited > 100) {
        // Reached after more than 100 turns with the box still open, about 3 seconds. A test whose
        // box should close by itself has to finish within that time.
        box->handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL), nullptr);
        timedOut = true;
        // A countdown-only box swallows the cancel; end its loop anyway.
        if (box->shown()) app().stopModal(box, -1);
      }
    }
    // Armed whether or not a box was found, so the search goes on until the timeout is removed
    // from outside.
    app().addTimeout(30, this, 1);
    return 1;
  }
  std::function<void(FXKMessageBoxImpl*)> step;
  bool done = false;
  bool timedOut = false;
  int waited = 0;
};
// The id 1 is the one the tests pass to addTimeout and removeTimeout; the three must agree.
FXDEFMAP(Driver) DriverMap[] = {FXMAPFUNC(vfx::SEL_TIMEOUT, 1, Driver::onTimeout)};
FXIMPLEMENT(Driver, FX::FXObject, DriverMap, ARRAYNUMBER(DriverMap))

// Shows the box, runs `step` in it, answers show's answer.
vfx::FXuint showWith(const P& params, std::function<void(FXKMessageBoxImpl*)> step, bool* timedOut = nullptr) {
  Driver driver;
  driver.step = std::move(step);
  // Armed before show, which does not return until the box is answered. From then on only timeouts
  // can act on the box.
  app().addTimeout(30, &driver, 1);
  const vfx::FXuint answer = FXKMessageBox::show(params);
  // The driver rearms itself without end and is a local, so its timeout must go before it does.
  app().removeTimeout(&driver, 1);
  if (timedOut) *timedOut = driver.timedOut;
  // The checks of a test live in its step. If the box never showed, none of them ran, and the test
  // must not pass for that reason.
  EXPECT_TRUE(driver.done) << "the box never showed";
  return answer;
}

P confirmation() {
  P p;
  p.style = P::KIND_CONFIRMATION;
  p.text = vfx::FXWString(u"Power the machine off now?");
  // The default is an index counted from 0 over the buttons as shown: Yes is 0, No is 1. Tests
  // that use this record rely on No being the default.
  p.buttons = P::BUTTON_YES | P::BUTTON_NO | P::defaultButton(1);
  return p;
}

std::u16string caption(FX::FXButton* button) { return vfx::FXWString(button->getText()).toU16String(); }

// Moves the count on by one second at once: the pending tick goes and its
// handler runs.
void tick(FXKMessageBoxImpl* box) {
  // The ASSERT leaves only this helper, not the test that called it.
  ASSERT_NE(box->getCountdownTimer(), nullptr);
  // Without this the real tick would still be pending and would count the same second again. The
  // handler arms the next one itself.
  app().removeTimeout(box->getCountdownTimer());
  box->handle(nullptr, FXSEL(vfx::SEL_TIMEOUT, FXKMessageBoxImpl::ID_COUNTDOWN), nullptr);
}

std::u16string countdownLine(FXKMessageBoxImpl* box) { return vfx::FXWString(box->getCountdownLabel()->getText()).toU16String(); }

TEST(MessageBox, ConfirmationShowsItsIconYesThenNoAndNoIsTheDefault) {
  const vfx::FXuint answer = showWith(confirmation(), [](FXKMessageBoxImpl* box) {
    // Icons are compared by address, which relies on the loader giving the same object for the
    // same picture.
    EXPECT_EQ(box->getIconLabel()->getIcon(), vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Help));
    EXPECT_EQ(vfx::FXWString(box->getTitle()).toU16String(), std::u16string(Common::translateMessage(975)));
    // An ASSERT inside a step ends only the step. The box then stays open until the driver's guard
    // cancels it, and the test goes on after showWith.
    ASSERT_EQ(box->getButtons().size(), 2u);
    EXPECT_EQ(caption(box->getButtons()[0]), u"Yes");
    EXPECT_EQ(caption(box->getButtons()[1]), u"No");
    EXPECT_EQ(box->getDefaultButton(), box->getButtons()[1]);
    EXPECT_TRUE(box->getButtons()[1]->hasFocus());
    vfx::fxsavewindowpng(box, dialogs_test::shot("message-box-confirmation.png"));
    // The box has no Cancel button, yet closing it this way answers BUTTON_CANCEL, so a caller has
    // to expect that answer from any box that can be cancelled.
    box->handle(nullptr, FXSEL(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL), nullptr);
  });
  EXPECT_EQ(answer, P::BUTTON_CANCEL);
}

struct InputCase {
  const char* name;
  std::function<void(FXKMessageBoxImpl*)> input;
  vfx::FXuint answer;
};

class ConfirmationInput : public testing::TestWithParam<InputCase> {};

// The same record for each case, so the answers differ only by the input: Return takes the default
// No, Alt+Y reaches Yes without the focus, Escape answers Cancel though no such button is there.
TEST_P(ConfirmationInput, AnswersTheButtonsFlag) {
  EXPECT_EQ(showWith(confirmation(), GetParam().input), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    MessageBox, ConfirmationInput,
    testing::Values(InputCase{"Return", [](FXKMessageBoxImpl*) { dialogs_test::pressKeys({"Return"}); }, P::BUTTON_NO},
                    InputCase{"ClickYes",
                              [](FXKMessageBoxImpl* box) {
                                vfx_test::clickWindow(box->getButtons()[0], [] { settle(40); });
                              },
                              P::BUTTON_YES},
                    InputCase{"AltY", [](FXKMessageBoxImpl*) { dialogs_test::pressKeys({"Alt_L", "y"}); }, P::BUTTON_YES},
                    InputCase{"Escape", [](FXKMessageBoxImpl*) { dialogs_test::pressKeys({"Escape"}); }, P::BUTTON_CANCEL}),
    [](const testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(MessageBox, AnErrorWithNothingGivenIsTitledErrorWithTheStopIconAndOneOk) {
  // Only kind and text are set. Title, icon and the OK button must therefore come from the kind,
  // and OK is also what Return presses.
  P p;
  p.style = P::KIND_ERROR;
  p.text = vfx::FXWString(u"The password is not right.");
  const vfx::FXuint answer = showWith(p, [](FXKMessageBoxImpl* box) {
    EXPECT_EQ(vfx::FXWString(box->getTitle()).toU16String(), u"Error");
    EXPECT_EQ(box->getIconLabel()->getIcon(), vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Stop));
    ASSERT_EQ(box->getButtons().size(), 1u);
    EXPECT_EQ(caption(box->getButtons()[0]), u"OK");
    vfx::fxsavewindowpng(box, dialogs_test::shot("message-box-error.png"));
    dialogs_test::pressKeys({"Return"});
  });
  EXPECT_EQ(answer, P::BUTTON_OK);
}

TEST(MessageBox, KindsGiveTheirDefaultsOnlyWhereTheRecordLeavesThemEmpty) {
  struct Case {
    vfx::FXuint style;
    vfx::FXint icon;  // built-in picture id, -1 none
    std::uint32_t title;
    std::size_t buttons;
  };
  // A title of 0 means none. Plain, 5 and 7 get no defaults at all, while STYLE_NOICON takes away
  // only the icon: the error keeps its title and its button.
  const Case cases[] = {
      {P::KIND_PLAIN, -1, 0, 0},
      {P::KIND_INFORMATION, static_cast<vfx::FXint>(vfx::FXBuiltinPictureId::Info), 977, 1},
      {P::KIND_WARNING, static_cast<vfx::FXint>(vfx::FXBuiltinPictureId::Attention), 978, 1},
      {P::KIND_ERROR | P::STYLE_NOICON, -1, 976, 1},
      {5, -1, 0, 0},
      {7, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    P p;
    // The box is made by create and not by show, so it is never run and the owner is given here.
    p.owner = app().getRootWindow();
    p.style = c.style;
    std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(p));
    FX::FXIcon* expected =
        c.icon < 0 ? nullptr : vfx::fxloadbuiltinicon(&app(), static_cast<vfx::FXBuiltinPictureId>(c.icon));
    EXPECT_EQ(box->getIconLabel()->getIcon(), expected);
    EXPECT_EQ(vfx::FXWString(box->getTitle()).toU16String(),
              c.title ? std::u16string(Common::translateMessage(c.title)) : std::u16string());
    EXPECT_EQ(box->getButtons().size(), c.buttons);
    // Index 0 of the buttons word: the first button is the default one.
    EXPECT_EQ(box->getDefaultButton(), c.buttons ? box->getButtons()[0] : nullptr);
  }
  // What the record gives stays.
  P given = confirmation();
  // Starts from a confirmation, whose defaults would be another title and the Help icon, so that
  // any default overriding a given value would be seen.
  given.owner = app().getRootWindow();
  given.title = vfx::FXWString(u"Shut down");
  // Replaces the whole word, default index included, so the index falls back to 0.
  given.buttons = P::BUTTON_OK;
  FX::FXIcon* own = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Info);
  given.icon = own;
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(given));
  EXPECT_EQ(vfx::FXWString(box->getTitle()).toU16String(), u"Shut down");
  EXPECT_EQ(box->getIconLabel()->getIcon(), own);
  EXPECT_EQ(box->getButtons().size(), 1u);
}

// Style 6 gives no buttons, so there is nothing for Return to press and Escape is the way out.
TEST(MessageBox, AKindWithoutButtonsEndsOnlyByEscapeWithCancel) {
  P p;
  p.text = vfx::FXWString(u"Plain");
  p.style = 6;
  EXPECT_EQ(showWith(p, [](FXKMessageBoxImpl* box) {
              EXPECT_TRUE(box->getButtons().empty());
              dialogs_test::pressKeys({"Escape"});
            }),
            P::BUTTON_CANCEL);
}

TEST(MessageBox, EveryButtonOfTheTableInItsOrderWithItsAnswer) {
  P p;
  p.owner = app().getRootWindow();
  // The low 15 bits are set and then the check box's bit is taken out, as it is no push button.
  // That leaves 14, the length of the list below.
  p.buttons = 0x7fff & ~P::BUTTON_DONTSHOW;
  p.captions = vfx::FXWString(u"One\tTwo\tThree\tFour");
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(p));
  // The order expected on screen, left to right. Tests that index getButtons() depend on it: Yes
  // comes before No, and OK before Cancel.
  const vfx::FXuint order[] = {P::BUTTON_OK,     P::BUTTON_YES,   P::BUTTON_QUIT,       P::BUTTON_REBOOT,
                               P::BUTTON_SHUTDOWN, P::BUTTON_RETRY, P::BUTTON_IGNORE,  P::BUTTON_IGNORE_ALL,
                               P::BUTTON_NO,     P::BUTTON_CANCEL, P::BUTTON_CUSTOM1,  P::BUTTON_CUSTOM2,
                               P::BUTTON_CUSTOM3, P::BUTTON_CUSTOM4};
  ASSERT_EQ(box->getButtons().size(), std::size(order));
  // A button's selector is ID_BUTTON plus its flag, so the flag to answer with can be read back
  // from the selector.
  for (std::size_t i = 0; i < std::size(order); ++i)
    EXPECT_EQ(box->getButtons()[i]->getSelector(), FXKMessageBoxImpl::ID_BUTTON + order[i]) << i;
  EXPECT_EQ(caption(box->getButtons()[13]), u"Four");
  EXPECT_EQ(caption(box->getButtons()[4]), u"Shutdown");
}

TEST(MessageBox, CustomButtonsTakeTheirPartsOfTheCaptions) {
  P p;
  p.text = vfx::FXWString(u"Which one?");
  // Custom 2 is left out on purpose. A part belongs to its custom number and not to its place in
  // the row, so the second button shown gets "Third".
  p.buttons = P::BUTTON_CUSTOM1 | P::BUTTON_CUSTOM3;
  // The leading U+2382 must not show: the first caption is expected to be plain "First".
  p.captions = vfx::FXWString(u"\u2382First\tSecond\tThird");
  for (vfx::FXuint pick : {0u, 1u}) {
    const vfx::FXuint answer = showWith(p, [pick](FXKMessageBoxImpl* box) {
      ASSERT_EQ(box->getButtons().size(), 2u);
      EXPECT_EQ(caption(box->getButtons()[0]), u"First");
      EXPECT_EQ(caption(box->getButtons()[1]), u"Third");
      vfx_test::clickWindow(box->getButtons()[pick], [] { settle(40); });
    });
    EXPECT_EQ(answer, pick == 0 ? P::BUTTON_CUSTOM1 : P::BUTTON_CUSTOM3);
  }
  // Fewer parts than custom buttons: the missing captions are empty.
  P short_ = p;
  short_.owner = app().getRootWindow();
  // Custom 4 asks for the fourth part where only one is given. The button is still made, with an
  // empty caption.
  short_.buttons = P::BUTTON_CUSTOM1 | P::BUTTON_CUSTOM4;
  short_.captions = vfx::FXWString(u"Only");
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(short_));
  ASSERT_EQ(box->getButtons().size(), 2u);
  EXPECT_EQ(caption(box->getButtons()[1]), u"");
}

TEST(MessageBox, ButtonsShareTheWidestWidthOfAtLeastEighty) {
  P p;
  p.owner = app().getRootWindow();
  p.buttons = P::BUTTON_OK | P::BUTTON_IGNORE_ALL | P::BUTTON_NO;
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(p));
  box->create();
  // Called for its effect: measuring the box also gives the buttons their common width, which is
  // read below.
  box->getDefaultWidth();
  // Index 1 is Ignore All, which stands between OK and No in the table's order. Its caption is
  // taken as the widest of the three.
  const vfx::FXint widest = box->getButtons()[1]->getDefaultWidth();
  for (FX::FXButton* b : box->getButtons()) EXPECT_EQ(b->getWidth(), FXMAX(80, widest));
  // One short caption alone is still 80 wide.
  P one;
  one.owner = app().getRootWindow();
  one.buttons = P::BUTTON_OK;
  std::unique_ptr<FXKMessageBoxImpl> small(FXKMessageBoxImpl::create(one));
  small->getDefaultWidth();
  EXPECT_EQ(small->getButtons()[0]->getWidth(), 80);
}

vfx::FXWString longText() {
  std::u16string words;
  // Twelve times 53 characters, 636 in all, so the text cannot fit on one line of the box.
  for (int i = 0; i < 12; ++i) words += u"Starting the selected entry needs the zone password. ";
  return vfx::FXWString(words);
}

TEST(MessageBox, ALongTextWrapsAt470UnlessTheButtonsNeedMore) {
  P p;
  p.owner = app().getRootWindow();
  p.style = P::KIND_INFORMATION;
  p.text = longText();
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(p));
  // The wrapping width is already settled by measuring, before the box is shown; the box run below
  // must then have the same width.
  EXPECT_EQ(box->getDefaultWidth(), FXKMessageBoxImpl::WRAP_WIDTH);
  EXPECT_EQ(vfx::FXWString(box->getTextView()->getText()), p.text);
  const vfx::FXuint shown = showWith(p, [](FXKMessageBoxImpl* box) {
    // Wrapped: many lines, all of the text inside the box.
    EXPECT_EQ(box->getWidth(), FXKMessageBoxImpl::WRAP_WIDTH);
    FXKTextView* view = box->getTextView();
    // More than five lines high shows that the text was really broken, not cut off at the edge.
    EXPECT_GT(view->getHeight(), 5 * view->getApp()->getNormalFont()->getFontHeight());
    EXPECT_LE(view->getY() + view->getHeight(), box->getButtonRow()->getY());
    // The height depends on the width, so it must be the one worked out for the final width. With
    // any other, text would be cut or space left over.
    EXPECT_EQ(view->getHeight(), view->getHeightForWidth(view->getWidth()));
    vfx::fxsavewindowpng(box, dialogs_test::shot("message-box-wrapped.png"));
    dialogs_test::pressKeys({"Return"});
  });
  EXPECT_EQ(shown, P::BUTTON_OK);

  P wide = p;
  wide.buttons = P::BUTTON_CUSTOM1 | P::BUTTON_CUSTOM2 | P::BUTTON_CUSTOM3 | P::BUTTON_CUSTOM4;
  wide.captions = vfx::FXWString(u"Start the agent now\tOpen the command line\tChoose another language\tPower off");
  const vfx::FXuint answer = showWith(wide, [](FXKMessageBoxImpl* box) {
    const vfx::FXint row = box->getButtonRow()->getDefaultWidth();
    // Makes sure the captions are long enough for the case; otherwise the next checks would not
    // test a row that outgrows the wrapping width.
    EXPECT_GT(row, 450);
    EXPECT_GT(box->getWidth(), FXKMessageBoxImpl::WRAP_WIDTH);
    // Here the row sets the width, and nothing but the padding at both sides is added to it.
    EXPECT_EQ(box->getWidth(), row + box->getPadLeft() + box->getPadRight());
    vfx::fxsavewindowpng(box, dialogs_test::shot("message-box-wide-buttons.png"));
    dialogs_test::pressKeys({"Escape"});
  });
  EXPECT_EQ(answer, P::BUTTON_CANCEL);

  // A short text and no buttons: the box's own width.
  P small;
  small.owner = app().getRootWindow();
  small.text = vfx::FXWString(u"Hi");
  std::unique_ptr<FXKMessageBoxImpl> tiny(FXKMessageBoxImpl::create(small));
  EXPECT_LT(tiny->getDefaultWidth(), FXKMessageBoxImpl::WRAP_WIDTH);
}

TEST(MessageBox, ACountdownOfFifteenPressesTheDefaultButtonAtZero) {
  P p = confirmation();
  // Only the style bit is set and no number of seconds, so the count starts from its default of
  // 15.
  p.style |= P::STYLE_COUNTDOWN;
  std::vector<std::u16string> lines;
  const vfx::FXuint answer = showWith(p, [&](FXKMessageBoxImpl* box) {
    EXPECT_EQ(box->getSecondsLeft(), 15u);
    lines.push_back(countdownLine(box));
    vfx::fxsavewindowpng(box, dialogs_test::shot("message-box-countdown.png"));
    // Fourteen ticks bring 15 down to 1, with the box still open. The fifteenth, further down,
    // reaches 0 and presses No. Ticking by hand spares the test a wait of 15 seconds.
    for (int i = 0; i < 14; ++i) tick(box);
    lines.push_back(countdownLine(box));
    EXPECT_TRUE(box->shown());
    tick(box);
  });
  EXPECT_EQ(answer, P::BUTTON_NO);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], u"Reverting in '15' seconds");
  EXPECT_EQ(lines[1], u"Reverting in '1' seconds");
}

TEST(MessageBox, ATickReallyComesOnceASecond) {
  P p = confirmation();
  // A number of seconds alone starts the count; the style bit is not needed.
  p.countdown = 2;
  const auto start = std::chrono::steady_clock::now();
  // The step does nothing, so the answer can come only from the count. Two seconds also end well
  // before the driver's guard, which cancels after about three.
  EXPECT_EQ(showWith(p, [](FXKMessageBoxImpl*) {}), P::BUTTON_NO);
  const auto took = std::chrono::steady_clock::now() - start;
  // Two ticks take about 2000 ms, and the 100 ms less allow for inexact timers. There is no upper
  // limit, since a busy machine may take longer.
  EXPECT_GE(took, std::chrono::milliseconds(1900));
}

TEST(MessageBox, ACountdownOnlyBoxIgnoresEscapeUntilZero) {
  P p;
  p.style = P::STYLE_COUNTDOWN_ONLY;
  p.text = vfx::FXWString(u"Please wait.");
  p.countdown = 3;
  std::vector<std::u16string> lines;
  bool swallowed = false, noButtons = false;
  const vfx::FXuint answer = showWith(p, [&](FXKMessageBoxImpl* box) {
    // Noted here and checked after the box has closed. Without buttons or a check box, only the
    // count and Escape can act on it.
    noButtons = box->getButtonRow() == nullptr && box->getCheckButton() == nullptr;
    // Each turn notes the line, tries Escape and moves the count on, so Escape is refused at 3, 2
    // and 1 seconds.
    for (int i = 0; i < 3; ++i) {
      lines.push_back(countdownLine(box));
      dialogs_test::pressKeys({"Escape"});
      swallowed = box->shown();
      // If Escape did close the box it must not be ticked any further. The missing lines and the
      // flag then fail the checks below.
      if (!swallowed) return;
      tick(box);
    }
    lines.push_back(countdownLine(box));
    EXPECT_TRUE(box->shown());  // nothing pressed at 0
    EXPECT_EQ(box->getCountdownTimer(), nullptr);
    // The count has run out and its timer is gone, so from here on Escape is accepted and answers
    // Cancel.
    dialogs_test::pressKeys({"Escape"});
  });
  EXPECT_TRUE(noButtons);
  EXPECT_TRUE(swallowed);
  EXPECT_EQ(answer, P::BUTTON_CANCEL);
  // The unit follows the number: "seconds" for 3 and 2, "second" for 1, and at 0 neither number
  // nor unit is left.
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"Remaining: 3 seconds", u"Remaining: 2 seconds", u"Remaining: 1 second",
                                                u"Remaining: "}));
}

TEST(MessageBox, ADefaultIndexBeyondTheButtonsLeavesNoDefaultAndTheCountdownPressesNothing) {
  P p = confirmation();
  // Index 5 with two buttons points at nothing. It is not moved to the nearest button, so the box
  // has no default.
  p.buttons = P::BUTTON_YES | P::BUTTON_NO | P::defaultButton(5);
  p.countdown = 1;
  const vfx::FXuint answer = showWith(p, [](FXKMessageBoxImpl* box) {
    EXPECT_EQ(box->getDefaultButton(), nullptr);
    // One tick takes the count from 1 to 0. With no default button there is nothing to press, and
    // the box stays open until Escape.
    tick(box);
    EXPECT_TRUE(box->shown());
    dialogs_test::pressKeys({"Escape"});
  });
  EXPECT_EQ(answer, P::BUTTON_CANCEL);
}

TEST(MessageBox, APatternThatDoesNotParseGivesAnEmptyLineWhileTheCountRuns) {
  P p = confirmation();
  p.owner = app().getRootWindow();
  p.countdown = 4;
  p.countdownFormat = vfx::FXWString(u"{0,nosuchformat}");
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(p));
  // The bad pattern costs only the line. The tick below still takes the count from 4 to 3.
  EXPECT_EQ(countdownLine(box.get()), u"");
  tick(box.get());
  EXPECT_EQ(box->getSecondsLeft(), 3u);
  // Deleted with its tick pending: the timeout goes with it.
  ASSERT_NE(box->getCountdownTimer(), nullptr);
  box.reset();
  settle(30);
}

TEST(MessageBox, ATickedOkIsRememberedAndTheNextShowAnswersOkWithoutABox) {
  P p;
  p.style = P::KIND_INFORMATION | P::STYLE_DONTSHOW;
  p.text = vfx::FXWString(u"The language takes effect after a restart.");
  p.dontShowKey = vfx::FXWString(u"LanguageRestart");
  // An entry left from an earlier run would make show answer at once, without a box for the step.
  app().reg().deleteEntry(FXKMessageBox::DONTSHOW_SECTION, "LanguageRestart");
  const vfx::FXuint answer = showWith(p, [](FXKMessageBoxImpl* box) {
    ASSERT_NE(box->getCheckButton(), nullptr);
    EXPECT_EQ(vfx::FXWString(box->getCheckButton()->getText()).toU16String(), std::u16string(Common::translateMessage(981)));
    vfx_test::clickWindow(box->getCheckButton(), [] { settle(40); });
    EXPECT_TRUE(box->isTicked());
    // The click on the check box has moved the focus there. It is set back to OK so that Return
    // presses OK.
    box->getButtons()[0]->setFocus();
    settle();
    dialogs_test::pressKeys({"Return"});
  });
  // The tick comes back as an extra bit beside the button, so callers must mask it out before
  // comparing the answer with a single button.
  EXPECT_EQ(answer, P::BUTTON_DONTSHOW | P::BUTTON_OK);
  EXPECT_EQ(app().reg().readIntEntry(FXKMessageBox::DONTSHOW_SECTION, "LanguageRestart", 0), 1);
  // Called directly and not through showWith, which would fail because no box appears. The
  // remembered answer is plain OK, without the bit for the tick.
  EXPECT_EQ(FXKMessageBox::show(p), P::BUTTON_OK);
  EXPECT_EQ(dialogs_test::shownTopWindow<FXKMessageBoxImpl>(), nullptr);
  // Without STYLE_DONTSHOW the entry is not read and the box shows.
  P plain = p;
  plain.style = P::KIND_INFORMATION;
  // The button flag brings the check box by itself. The entry is still 1 at this point, so the box
  // showing proves that only the style makes show read it.
  plain.buttons = P::BUTTON_DONTSHOW;
  EXPECT_EQ(showWith(plain, [](FXKMessageBoxImpl* box) {
              EXPECT_NE(box->getCheckButton(), nullptr);
              dialogs_test::pressKeys({"Escape"});
            }),
            P::BUTTON_CANCEL);
  // Taken away again, so that later runs do not find it.
  app().reg().deleteEntry(FXKMessageBox::DONTSHOW_SECTION, "LanguageRestart");
}

TEST(MessageBox, ATickedCancelStoresNothing) {
  P p = confirmation();
  p.buttons = P::BUTTON_OK | P::BUTTON_CANCEL | P::BUTTON_DONTSHOW;
  p.dontShowKey = vfx::FXWString(u"Cancelled");
  const vfx::FXuint answer = showWith(p, [](FXKMessageBoxImpl* box) {
    ASSERT_NE(box->getCheckButton(), nullptr);
    vfx_test::clickWindow(box->getCheckButton(), [] { settle(40); });
    // Index 1 is Cancel, as OK comes first. The tick is still part of the answer, but it is stored
    // only with an answer that is not Cancel.
    vfx_test::clickWindow(box->getButtons()[1], [] { settle(40); });
  });
  EXPECT_EQ(answer, P::BUTTON_DONTSHOW | P::BUTTON_CANCEL);
  // The fallback is 0, so a missing entry and a stored 0 both pass; only a remembered tick would
  // fail.
  EXPECT_EQ(app().reg().readIntEntry(FXKMessageBox::DONTSHOW_SECTION, "Cancelled", 0), 0);
}

TEST(MessageBox, ANullOwnerIsTheRootWindowAndAHiddenOwnerGivesWayToTheRoot) {
  FX::FXMainWindow* hidden = new FX::FXMainWindow(&app(), "hidden", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 200, 100);
  hidden->create();
  // The casts give both values one type, which the list needs in order to be deduced.
  for (FX::FXWindow* owner : {static_cast<FX::FXWindow*>(nullptr), static_cast<FX::FXWindow*>(hidden)}) {
    P p = confirmation();
    p.owner = owner;
    EXPECT_EQ(showWith(p,
                       [](FXKMessageBoxImpl* box) {
                         EXPECT_EQ(box->getOwner(), app().getRootWindow());
                         EXPECT_TRUE(box->getOptions() & vfx::DIALOG_ROOTOWNED);
                         dialogs_test::pressKeys({"Return"});
                       }),
              P::BUTTON_NO);
  }
  // A shown owner owns the box.
  hidden->show(FX::PLACEMENT_SCREEN);
  // Lets the window really come up first, as a box gives a hidden owner up for the root window.
  settle();
  P p = confirmation();
  p.owner = hidden;
  EXPECT_EQ(showWith(p,
                     [hidden](FXKMessageBoxImpl* box) {
                       EXPECT_EQ(box->getOwner(), hidden);
                       EXPECT_FALSE(box->getOptions() & vfx::DIALOG_ROOTOWNED);
                       dialogs_test::pressKeys({"Escape"});
                     }),
            P::BUTTON_CANCEL);
  // Deleted only now, since the last box had it as its owner.
  delete hidden;
}

TEST(MessageBox, ShowFromAnotherThreadRunsTheBoxOnTheGuiThreadAndWaits) {
  // Set up by hand because showWith would call show on this thread, and here a worker has to make
  // that call.
  Driver driver;
  bool onGuiThread = false;
  driver.step = [&](FXKMessageBoxImpl*) {
    onGuiThread = app().isGuiThread();
    dialogs_test::pressKeys({"Return"});
  };
  std::atomic<bool> done{false};
  vfx::FXuint answer = 0;
  // Armed before the worker starts, and on this thread, whose loop will deliver it.
  app().addTimeout(30, &driver, 1);
  std::thread worker([&] {
    // The answer is a plain variable: the worker writes it, and it is read only after join, so the
    // two threads never touch it at once.
    answer = FXKMessageBox::show(confirmation());
    done = true;
  });
  // The box needs this thread's loop. Joining straight away would leave the worker waiting for the
  // box and this thread waiting for the worker.
  EXPECT_TRUE(velmora_test::runUntil([&] { return done.load(); }, 5000000));
  worker.join();
  app().removeTimeout(&driver, 1);
  EXPECT_TRUE(onGuiThread);
  EXPECT_EQ(answer, P::BUTTON_NO);
}

TEST(MessageBox, DamagedMarkupShowsWhatTheParserMakesOfIt) {
  const char16_t* const texts[] = {u"<b>unclosed <a href=", u"</table></b>&#xZZ;&", u"<", u"", u"\u2382\t\n<br><br><br>"};
  for (const char16_t* text : texts) {
    P p;
    p.style = P::KIND_WARNING;
    p.text = vfx::FXWString(text);
    // Asks only that each text still gives a working box, no narrower than its buttons, which
    // Return answers with OK. How the damaged text looks is left open.
    EXPECT_EQ(showWith(p,
                       [](FXKMessageBoxImpl* box) {
                         EXPECT_GE(box->getWidth(), box->getButtonRow()->getWidth());
                         dialogs_test::pressKeys({"Return"});
                       }),
              P::BUTTON_OK);
  }
}

}  // namespace
