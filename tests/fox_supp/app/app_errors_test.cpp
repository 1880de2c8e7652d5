// Errors that escape an event handler: shown through the error-dialog hook,
// the loop going on; Quit ends the loop with code 0; after exit they are
// dropped; exceptions that are not the application's pass on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "processor/ref/null_reference.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using velmora_test::Recorder;
using velmora_test::runUntil;

struct EscapeCase {
  const char* name;
  FXuint handler;
  std::u16string message;
  std::uint32_t code;
};

TEST(EscapingErrors, AreShownAndTheLoopGoesOn) {
  const EscapeCase cases[] = {
      {"an error record", Recorder::ID_THROW_ERROR, u"The medium could not be read.", 0x40001},
      // The framework's null reference is a std::invalid_argument; it must
      // not end the program either.
      {"a null reference", Recorder::ID_THROW_NULL, u"Attempt to use null reference.", 0xFFF3},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder thrower, after;
    app().shownErrors.clear();
    app().shownCodes.clear();
    app().errorAnswer = true;
    app().postChore(&thrower, c.handler, nullptr, 0, false);
    app().postChore(&after, Recorder::ID_FIRST, nullptr, 0, false);
    ASSERT_TRUE(runUntil([&] { return after.deliveries.size() == 1; }));
    ASSERT_EQ(app().shownErrors.size(), 1u);
    EXPECT_EQ(app().shownErrors[0], c.message);
    EXPECT_EQ(app().shownCodes[0], c.code);
    EXPECT_FALSE(app().isExiting());
    // The throwing chore counted as delivered: it does not come back.
    EXPECT_EQ(app().getChoreCount(), 0u);
  }
}

TEST(EscapingErrors, OtherExceptionsPassOn) {
  Recorder thrower;
  app().shownErrors.clear();
  app().postChore(&thrower, Recorder::ID_THROW_OTHER, nullptr, 0, false);
  EXPECT_THROW(runUntil([] { return false; }, 1000), std::invalid_argument);
  EXPECT_TRUE(app().shownErrors.empty());
}

// Runs last: exit marks the application as exiting for good.
TEST(EscapingErrors, QuitEndsTheLoopWithZeroAndLaterErrorsAreDropped) {
  Recorder thrower, watchdog;
  watchdog.exitCode = -77;
  app().addTimeout(20000, &watchdog, Recorder::ID_EXIT);
  app().shownErrors.clear();
  app().errorAnswer = false;
  app().postChore(&thrower, Recorder::ID_THROW_ERROR, nullptr, 0, false);
  EXPECT_EQ(app().run(), 0);
  app().removeTimeout(&watchdog, Recorder::ID_EXIT);
  EXPECT_FALSE(watchdog.exited);
  EXPECT_EQ(app().shownErrors.size(), 1u);
  EXPECT_TRUE(app().isExiting());

  // Once exit has been called nothing more is shown, of either kind.
  Recorder after;
  app().postChore(&thrower, Recorder::ID_THROW_ERROR, nullptr, 0, false);
  app().postChore(&thrower, Recorder::ID_THROW_NULL, nullptr, 0, false);
  app().postChore(&after, Recorder::ID_FIRST, nullptr, 0, false);
  ASSERT_TRUE(runUntil([&] { return after.deliveries.size() == 1; }));
  EXPECT_EQ(app().shownErrors.size(), 1u);
}

}  // namespace
