// The synchronous verb processor: numbering, handler ownership, and the
// FOX messages its target turns into handler calls. No display is needed:
// messages are handed to the target directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "tests/processor/assert_capture.h"

namespace {

using Verbs::FXKVerbControl;
using Verbs::FXKVerbHandler;

// Stands for a widget: records the commands it is sent.
class RecordingWidget : public FX::FXObject {
public:
  // Answers 1 to everything, but keeps only commands that come without a sender, which is how the
  // verb control addresses its widget. Other messages leave no trace.
  long handle(FX::FXObject* sender, FXSelector selector, void*) override {
    if (FXSELTYPE(selector) == vfx::SEL_COMMAND && sender == nullptr) commands.push_back(FXSELID(selector));
    return 1;
  }
  std::vector<FXuint> commands;
};

// A handler that records its calls; `gone` is set when it is deleted.
class RecordingHandler : public FXKVerbHandler {
public:
  // The answer is returned by execute and update alike, which lets a test see where the processor
  // passes it on and where it replaces it.
  explicit RecordingHandler(bool* gone = nullptr, long answer = 1) : gone_(gone), answer_(answer) {}
  ~RecordingHandler() override {
    // The processor owns its handlers, so this flag is how a test sees the deletion without
    // touching the deleted object.
    if (gone_) *gone_ = true;
  }
  long execute(void* data) override {
    executed.push_back(data);
    return answer_;
  }
  long update(FXKVerbControl* control) override {
    ++updates;
    // Without a callback the control is left alone, so a null control is fine in that case.
    if (onUpdate) onUpdate(control);
    return answer_;
  }
  std::vector<void*> executed;
  int updates = 0;
  // A plain function pointer, so only lambdas without captures fit; whatever they do has to go
  // through the control.
  void (*onUpdate)(FXKVerbControl*) = nullptr;

private:
  bool* gone_;
  long answer_;
};

// Packs the message type and the verb id into one selector, as a FOX widget does when it asks its
// target for an update.
long sendUpdate(Verbs::FXKVerbProcessor& verbs, FX::FXObject* sender, unsigned id) {
  return verbs.getTarget()->handle(sender, FXSEL(vfx::SEL_UPDATE, id), nullptr);
}

// The id is the verb's number from getVerbId, and data reaches the target as the message's
// pointer.
long sendCommand(Verbs::FXKVerbProcessor& verbs, FX::FXObject* sender, unsigned id, void* data = nullptr) {
  return verbs.getTarget()->handle(sender, FXSEL(vfx::SEL_COMMAND, id), data);
}

TEST(SyncVerbProcessor, NumbersNamesInOrderOfFirstUse) {
  auto verbs = Verbs::createVerbProcessor();
  EXPECT_EQ(1u, verbs->getVerbId("open"));
  EXPECT_EQ(2u, verbs->getVerbId("close"));
  EXPECT_EQ(3u, verbs->getVerbId("help"));
  // Asking again returns the first number and uses up no new one.
  EXPECT_EQ(1u, verbs->getVerbId("open"));
}

TEST(SyncVerbProcessor, ExecutingAnUnseenNameNumbersItAndAnswersZero) {
  auto verbs = Verbs::createVerbProcessor();
  verbs->getVerbId("open");
  // The 0 means that no handler ran, but the name is registered all the same: "open" has 1, so
  // "never_seen" is found at 2 afterwards.
  EXPECT_EQ(0, verbs->execute("never_seen", nullptr));
  EXPECT_EQ(2u, verbs->getVerbId("never_seen"));
}

TEST(SyncVerbProcessor, ExecuteHandsTheDataToTheHandlerAndAnswersItsAnswer) {
  auto verbs = Verbs::createVerbProcessor();
  auto* handler = new RecordingHandler(nullptr, 7);
  // setHandler returns the handler just installed, so a caller can go on using the pointer while
  // the processor owns the object.
  EXPECT_EQ(handler, verbs->setHandler("open", handler));
  std::string linkTarget = "chapter 2";
  EXPECT_EQ(7, verbs->execute("open", &linkTarget));
  ASSERT_EQ(1u, handler->executed.size());
  // Compares addresses: the handler gets the caller's own pointer, not a copy of the string.
  EXPECT_EQ(&linkTarget, handler->executed[0]);
}

TEST(SyncVerbProcessor, ASecondHandlerDeletesTheFirst) {
  auto verbs = Verbs::createVerbProcessor();
  bool firstGone = false, secondGone = false;
  verbs->setHandler("open", new RecordingHandler(&firstGone));
  auto* second = verbs->setHandler("open", new RecordingHandler(&secondGone));
  EXPECT_TRUE(firstGone);
  EXPECT_FALSE(secondGone);
  verbs->execute("open", nullptr);
  EXPECT_EQ(1u, static_cast<RecordingHandler*>(second)->executed.size());
  // Destroying the processor deletes the handler it still holds.
  verbs.reset();
  EXPECT_TRUE(secondGone);
}

TEST(SyncVerbProcessor, InstallingTheSameHandlerAgainKeepsIt) {
  auto verbs = Verbs::createVerbProcessor();
  bool gone = false;
  auto* handler = verbs->setHandler("open", new RecordingHandler(&gone));
  // Replacing a handler deletes the old one, so the same pointer must be recognised, or the
  // processor would be left holding a deleted object.
  verbs->setHandler("open", handler);
  EXPECT_FALSE(gone);
  EXPECT_EQ(1, verbs->execute("open", nullptr));
}

TEST(SyncVerbProcessor, ANullHandlerRemovesTheVerbsHandler) {
  auto verbs = Verbs::createVerbProcessor();
  bool gone = false;
  verbs->setHandler("open", new RecordingHandler(&gone));
  // Returns the null just installed, not the handler that was removed.
  EXPECT_EQ(nullptr, verbs->setHandler("open", nullptr));
  EXPECT_TRUE(gone);
  EXPECT_EQ(0, verbs->execute("open", nullptr));
  RecordingWidget widget;
  // The verb keeps its number after losing its handler, and its widget is now told to disable
  // itself.
  EXPECT_EQ(1, sendUpdate(*verbs, &widget, verbs->getVerbId("open")));
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_DISABLE}, widget.commands);
}

TEST(SyncVerbProcessor, ACommandWithoutSenderRunsNothing) {
  auto verbs = Verbs::createVerbProcessor();
  auto* handler = new RecordingHandler;
  verbs->setHandler("open", handler);
  const unsigned id = verbs->getVerbId("open");
  // The handler is installed and the id is right, so the missing sender alone stops the command.
  EXPECT_EQ(0, sendCommand(*verbs, nullptr, id));
  EXPECT_TRUE(handler->executed.empty());

  RecordingWidget widget;
  int data = 0;
  EXPECT_EQ(1, sendCommand(*verbs, &widget, id, &data));
  ASSERT_EQ(1u, handler->executed.size());
  EXPECT_EQ(&data, handler->executed[0]);
  // With a sender but no handler the answer is 0 as well, so FOX sees the command as unhandled.
  EXPECT_EQ(0, sendCommand(*verbs, &widget, verbs->getVerbId("no_handler")));
}

TEST(SyncVerbProcessor, AnUpdateAnswersOneAndDisablesAVerbWithoutHandler) {
  auto verbs = Verbs::createVerbProcessor();
  RecordingWidget widget;
  EXPECT_EQ(1, sendUpdate(*verbs, &widget, verbs->getVerbId("orphan")));
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_DISABLE}, widget.commands);

  // A message id no verb has yet is a verb without a handler too.
  widget.commands.clear();
  // No name was given number 42, but it lies within the message range, so it is treated like
  // "orphan" above.
  EXPECT_EQ(1, sendUpdate(*verbs, &widget, 42));
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_DISABLE}, widget.commands);

  // With no sender there is no widget to disable.
  EXPECT_EQ(1, sendUpdate(*verbs, nullptr, 42));
}

TEST(SyncVerbProcessor, AnUpdateAnswersOneWhateverTheHandlerAnswers) {
  auto verbs = Verbs::createVerbProcessor();
  auto* handler = new RecordingHandler(nullptr, 0);
  verbs->setHandler("open", handler);
  RecordingWidget widget;
  // The handler answers 0, yet the widget is told 1: the update counts as handled once the target
  // has dealt with it.
  EXPECT_EQ(1, sendUpdate(*verbs, &widget, verbs->getVerbId("open")));
  EXPECT_EQ(1, handler->updates);
  // Disabling depends on whether a handler exists, not on its answer, so no command is sent here.
  EXPECT_TRUE(widget.commands.empty());
  // Called by name, update passes the handler's own 0 through; only the message path turns it into
  // 1.
  EXPECT_EQ(0, verbs->update("open", nullptr));
}

// One control operation and the single FOX command it has to send.
struct ControlCase {
  const char* name;
  void (*operate)(FXKVerbControl*);
  FXuint command;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class SyncVerbControlCommands : public testing::TestWithParam<ControlCase> {};

TEST_P(SyncVerbControlCommands, TheHandlersControlSendsTheWidgetFoxsCommand) {
  auto verbs = Verbs::createVerbProcessor();
  auto* handler = new RecordingHandler;
  handler->onUpdate = GetParam().operate;
  verbs->setHandler("toggle", handler);
  RecordingWidget widget;
  sendUpdate(*verbs, &widget, verbs->getVerbId("toggle"));
  // The braces make a one-element list, so a second command, such as an extra enable, would fail
  // the test too.
  EXPECT_EQ(std::vector<FXuint>{GetParam().command}, widget.commands);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SyncVerbControlCommands,
    testing::Values(
        ControlCase{"enable", [](FXKVerbControl* c) { c->enable(true); }, vfx::FXWindow::ID_ENABLE},
        ControlCase{"disable", [](FXKVerbControl* c) { c->enable(false); }, vfx::FXWindow::ID_DISABLE},
        ControlCase{"check", [](FXKVerbControl* c) { c->check(true); }, vfx::FXWindow::ID_CHECK},
        ControlCase{"uncheck", [](FXKVerbControl* c) { c->check(false); }, vfx::FXWindow::ID_UNCHECK},
        ControlCase{"third", [](FXKVerbControl* c) { c->setThirdState(true); }, vfx::ID_SETTHIRDSTATE},
        ControlCase{"nothird", [](FXKVerbControl* c) { c->setThirdState(false); }, vfx::ID_CLEARTHIRDSTATE},
        ControlCase{"show", [](FXKVerbControl* c) { c->show(true); }, vfx::FXWindow::ID_SHOW},
        ControlCase{"hide", [](FXKVerbControl* c) { c->show(false); }, vfx::FXWindow::ID_HIDE}),
    [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

TEST(SyncVerbProcessor, MessagesBeyondTheLastVerbIdAreNotTheTargets) {
  auto verbs = Verbs::createVerbProcessor();
  RecordingWidget widget;
  // Valid message ids run from 1 to kLastMessageId. The first one beyond is refused with 0 and the
  // widget gets no command.
  const unsigned beyond = Verbs::FXKVerbProcessor::kLastMessageId + 1;
  EXPECT_EQ(0, sendUpdate(*verbs, &widget, beyond));
  EXPECT_TRUE(widget.commands.empty());
  // Verb numbers start at 1, so 0 belongs to no verb and is refused like the id beyond the end.
  EXPECT_EQ(0, sendUpdate(*verbs, &widget, 0));
  // The upper bound itself is included: no verb has this number, but the update is still answered
  // with 1.
  EXPECT_EQ(1, sendUpdate(*verbs, &widget, Verbs::FXKVerbProcessor::kLastMessageId));
}

TEST(SyncVerbProcessor, AnEmptyNameIsReportedAndNumbered) {
  // Has to exist before the call that raises the report, and it lets the test read the report
  // afterwards.
  velmora_test::AssertCapture capture;
  auto verbs = Verbs::createVerbProcessor();
  verbs->getVerbId("open");
  // The report doesn't stop the call: the empty name is numbered after "open" like any other name.
  EXPECT_EQ(2u, verbs->getVerbId(""));
  EXPECT_TRUE(capture.Reported("!verb.empty()"));
  EXPECT_NE(std::string::npos, capture.Reports().find("fox_supp/verb_processor/sync/FXKVerbProcessor"));
  EXPECT_EQ(2u, verbs->getVerbId(""));
  // The empty name used up just the number 2 although it was asked for twice, so the next new name
  // gets 3.
  EXPECT_EQ(3u, verbs->getVerbId("close"));
}

TEST(SyncVerbProcessor, TheOutArgumentFactoryReplacesWhatItHolds) {
  std::unique_ptr<Verbs::FXKVerbProcessor> verbs;
  Verbs::createVerbProcessor(verbs);
  ASSERT_TRUE(verbs);
  EXPECT_NE(nullptr, verbs->getTarget());
  // Compares the characters of the FOX class name, not the pointers, and so identifies the kind of
  // target.
  EXPECT_STREQ("FXKVerbTarget", verbs->getTarget()->getClassName());
}

}  // namespace
