// The countdown to the default item, over a recording window: the texts it
// shows, the order of its steps at expiry and on a stop, and that a stopped
// count never starts again.
#include "bootmenu/countdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the boot menu's window, so the countdown runs without a clock or a screen.
// bootmenu_countdown calls the site for each effect, and the site notes a word per call in steps,
// which the tests compare as a whole to fix the order. A test calls setDefaultItem(), then
// start(), and plays the timer itself through fire(). The timers count rises with each arm and
// falls with each removal or firing, so 0 at the end means that no timer was left behind.
struct RecordingSite : CountdownSite {
  std::u16string pattern = u"{0}";
  std::u16string help;
  std::vector<std::string> steps;
  int timers = 0;  // pending

  void armTimer() override {
    ++timers;
    steps.push_back("arm");
  }
  void removeTimer() override {
    --timers;
    steps.push_back("remove");
  }
  void grabPointer() override { steps.push_back("grab"); }
  void ungrabPointer() override { steps.push_back("ungrab"); }
  void selectDefaultItem() override { steps.push_back("select"); }
  std::u16string countdownPattern() override { return pattern; }
  void setDefaultItemHelp(const std::u16string& text) override {
    help = text;
    // Narrows each UTF-16 unit to a char, which keeps the text intact only for ASCII, so help
    // texts compared through steps must stay ASCII.
    steps.push_back("help " + std::string(text.begin(), text.end()));
  }
  void executeDefaultItem() override {
    steps.push_back("execute");
  }
  // A fired timer is no longer pending.
  void fire(bootmenu_countdown& countdown) {
    // The count drops before tick() runs, because tick() may arm the next timer: a firing in
    // mid-count goes from 1 to 0 and back to 1.
    --timers;
    countdown.tick();
  }
};

using Steps = std::vector<std::string>;

TEST(Countdown, FiveSecondsShowFiveToOneThenTheItemRunsAfterTheGrabIsGone) {
  RecordingSite site;
  bootmenu_countdown countdown(site);
  countdown.setDefaultItem(5, u"Starts the installed system.");
  countdown.start();
  EXPECT_EQ(site.steps, (Steps{"select", "arm", "help 5", "grab"}));
  std::vector<std::u16string> shown;
  // start() has already shown 5, so four ticks show 4 to 1 and the fifth is the expiry.
  for (int i = 0; i < 4; ++i) {
    site.fire(countdown);
    shown.push_back(site.help);
  }
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"4", u"3", u"2", u"1"}));
  site.steps.clear();
  site.fire(countdown);
  // Mended order: help back and the grab released before the execution, and
  // nothing after it (it may have closed the window).
  EXPECT_EQ(site.steps, (Steps{"help Starts the installed system.", "ungrab", "execute"}));
  // Five firings used up five arms, one from start() and one from each of the first four ticks;
  // the last tick arms nothing.
  EXPECT_EQ(site.timers, 0);
  EXPECT_FALSE(countdown.isRunning());
}

TEST(Countdown, AStopRestoresTheHelpAndNeverStartsAgain) {
  RecordingSite site;
  bootmenu_countdown countdown(site);
  countdown.setDefaultItem(10, u"saved");
  countdown.start();
  site.fire(countdown);
  site.steps.clear();
  EXPECT_TRUE(countdown.stop());
  EXPECT_EQ(site.steps, (Steps{"remove", "help saved", "ungrab"}));
  EXPECT_EQ(site.timers, 0);
  // One tick took 10 to 9, and stop() keeps the number instead of resetting it.
  EXPECT_EQ(countdown.secondsLeft(), 9);
  site.steps.clear();
  EXPECT_FALSE(countdown.stop());
  countdown.tick();  // a late tick finds nothing to count
  EXPECT_TRUE(site.steps.empty());
}

TEST(Countdown, StartByCount) {
  // Zero runs the item at once, with no timer, help text or grab. A negative count selects the
  // item and then waits for the user without counting.
  struct Case {
    int32_t seconds;
    Steps steps;
    bool running;
  } cases[] = {
      {0, {"select", "execute"}, false},
      {-1, {"select"}, false},
      {-5, {"select"}, false},
      {3, {"select", "arm", "help 3", "grab"}, true},
  };
  for (const Case& c : cases) {
    RecordingSite site;
    bootmenu_countdown countdown(site);
    countdown.setDefaultItem(c.seconds, u"h");
    countdown.start();
    EXPECT_EQ(site.steps, c.steps) << c.seconds;
    EXPECT_EQ(countdown.isRunning(), c.running) << c.seconds;
  }
}

TEST(Countdown, WithoutADefaultItemNothingHappens) {
  RecordingSite site;
  bootmenu_countdown countdown(site);
  countdown.start();
  // A text update needs a default item too, so this call must not reach setDefaultItemHelp().
  countdown.updateCountdownText();
  EXPECT_TRUE(site.steps.empty());
}

TEST(Countdown, AMissingPatternShowsAnEmptyHelpWhileCounting) {
  RecordingSite site;
  site.pattern.clear();
  bootmenu_countdown countdown(site);
  countdown.setDefaultItem(2, u"saved");
  countdown.start();
  EXPECT_EQ(site.help, u"");
  countdown.stop();
  EXPECT_EQ(site.help, u"saved");
}

TEST(Countdown, DestroyRemovesAPendingTimer) {
  RecordingSite site;
  bootmenu_countdown countdown(site);
  countdown.setDefaultItem(4, u"saved");
  countdown.start();
  countdown.cancelForDestroy();
  EXPECT_EQ(site.timers, 0);
  EXPECT_FALSE(countdown.isRunning());
  site.steps.clear();
  // A second call has no timer to remove; another removal would take the count to -1.
  countdown.cancelForDestroy();
  EXPECT_TRUE(site.steps.empty());
}

TEST(Countdown, TextsOfPatterns) {
  // In the choice pattern 1# takes the value 1 and 1< takes anything above it, where the inner {0}
  // is filled in again: 9 gives "9 seconds". A null text marks a row where only returning without
  // an exception counts.
  struct Case {
    const char16_t* pattern;
    int32_t seconds;
    const char16_t* text;
  } cases[] = {
      {u"{0}", 7, u"7"},
      {u"Starting in {0, choice, 1#1 second|1<{0} seconds}.", 1, u"Starting in 1 second."},
      {u"Starting in {0, choice, 1#1 second|1<{0} seconds}.", 9, u"Starting in 9 seconds."},
      {u"", 3, u""},
      {u"broken {0, choice", 3, nullptr},  // whatever it gives, it does not throw
  };
  for (const Case& c : cases) {
    const std::u16string text = bootmenu_countdown::countdownText(c.pattern, c.seconds);
    if (c.text) EXPECT_EQ(text, c.text);
  }
}

}  // namespace
