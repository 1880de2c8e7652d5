// Verb dispatch on the GUI side: the wrapper around the framework's verb
// processor, its core's bindings, the delegating handler and the verb
// control. Messages are handed to the core directly; the application is
// constructed but never connected to a display.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/verb_processor/FXKVerbControl.h"
#include "fox_supp/verb_processor/FXKVerbHandler.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "processor/ref/ref_ptr.h"

namespace {

FXVelmoraApp& app() {
  // Built on first use and never deleted, so the tests share one application. A test that changes
  // its wait cursor nesting has to put it back for the next one.
  static FXVelmoraApp* the = new FXVelmoraApp("VerbDispatchTest", "Velmora");
  return *the;
}

// Stands for a widget or a window part: records every message it is sent,
// with what the application looked like at that moment.
class RecordingTarget : public FX::FXObject {
public:
  // The last two fields are copied from the application while the message is being handled, since
  // they may be back to normal by the time a test looks.
  struct Message {
    FX::FXObject* sender;
    FXuint type;
    FXuint id;
    void* data;
    vfx::FXint waitCursor;
    vfx::FXint inputGrabs;
  };
  long handle(FX::FXObject* sender, FXSelector selector, void* data) override {
    // Recorded before onMessage runs, so a message whose callback throws is still in the list.
    messages.push_back({sender, FXSELTYPE(selector), FXSELID(selector), data, app().getWaitCursorNesting(),
                        app().inputGrabCount()});
    if (onMessage) onMessage(data);
    return answer;
  }
  // Leaves out everything but commands, so updates and other messages don't disturb a comparison
  // of ids.
  std::vector<FXuint> commandIds() const {
    std::vector<FXuint> ids;
    for (const Message& m : messages)
      if (m.type == vfx::SEL_COMMAND) ids.push_back(m.id);
    return ids;
  }
  std::vector<Message> messages;
  void (*onMessage)(void*) = nullptr;
  // Returned for every message; 0 lets a test play a target that doesn't handle what it gets.
  long answer = 1;
};

// A framework handler that records the argument texts it ran with.
class ArgumentHandler : public Processor::VerbHandler {
public:
  // The processor owns the handler, so the record is kept in a vector that belongs to the test.
  explicit ArgumentHandler(std::vector<std::string>* seen) : seen_(seen) {}
  bool execute(const std::string& argument, Processor::VerbProcessor*) override {
    seen_->push_back(argument);
    return true;
  }
  void update(Processor::VerbControl* control, Processor::VerbProcessor*) override {
    if (control) control->check(true);
  }

private:
  std::vector<std::string>* seen_;
};

// The wrapper, released when the test ends.
struct Verbs {
  // Adopt takes over the reference the new object starts with instead of adding one, so this
  // member is the only owner.
  Verbs() : processor(Processor::RefPtr<FXKVerbProcessor>::Adopt(new FXKVerbProcessor(&app()))) {}
  FXKVerbProcessor* operator->() const { return processor.get(); }
  FXKVerbProcessorCore* core() const { return processor->getCore(); }
  long update(FX::FXObject* sender, Processor::VerbId id, void* data = nullptr) const {
    // Hands the message straight to the core, as a widget would whose target is the core and whose
    // message id is the verb id.
    return core()->handle(sender, FXSEL(vfx::SEL_UPDATE, id), data);
  }
  long command(FX::FXObject* sender, Processor::VerbId id, void* data = nullptr) const {
    return core()->handle(sender, FXSEL(vfx::SEL_COMMAND, id), data);
  }
  // Shared ownership ends with this struct; an inner processor that someone else holds may live
  // on.
  Processor::RefPtr<FXKVerbProcessor> processor;
};

TEST(VerbDispatch, ExecuteByIdRunsTheVerbWithAnEmptyArgument) {
  Verbs verbs;
  std::vector<std::string> seen;
  const Processor::VerbId id = verbs->setHandler("open", new ArgumentHandler(&seen));
  // The text is dropped when the verb is run by id, so the handler sees "" here and "abc" in the
  // call by name below.
  EXPECT_TRUE(verbs->execute(id, "abc"));
  EXPECT_TRUE(verbs->execute("open", "abc"));
  EXPECT_EQ((std::vector<std::string>{"", "abc"}), seen);
}

TEST(VerbDispatch, AskedForTheVerbProcessorItAnswersTheInnerOne) {
  Verbs verbs;
  // Just the one reference from Adopt, before QueryInterface is asked.
  EXPECT_EQ(1, verbs.processor->GetRefCount());
  Processor::InterfaceRef answer = verbs->QueryInterface(Processor::VerbProcessor::kInterfaceId);
  Processor::VerbProcessor* inner = answer.As<Processor::VerbProcessor>();
  ASSERT_NE(nullptr, inner);
  // The query answers with the core's inner object, so whoever uses the answer goes past the
  // wrapper and its overrides.
  EXPECT_EQ(verbs.core()->getInner(), inner);
  EXPECT_NE(static_cast<Processor::VerbProcessor*>(verbs.processor.get()), inner);
  // Wrapper and inner processor share one meta class, so it can't be used to tell them apart; the
  // pointers above can.
  EXPECT_EQ(verbs->GetMetaClass(), inner->GetMetaClass());
  EXPECT_EQ(Processor::VerbProcessor::kInterfaceId, verbs->GetMetaClass()->GetInterfaceId());
}

TEST(VerbDispatch, ABindingToAnEmptyFieldLeavesTheWidgetAndAnswersZeroToACommand) {
  Verbs verbs;
  FX::FXObject* statusBar = nullptr;
  // The binding takes the address of the pointer, not its value, so the part may be filled in
  // after the binding is made.
  verbs->bindTargetSlot("toggle_statusbar", &statusBar, FXSEL(vfx::SEL_COMMAND, vfx::FXWindow::ID_TOGGLESHOWN));
  const Processor::VerbId id = verbs->getVerbId("toggle_statusbar");
  RecordingTarget menuEntry;
  // The empty field still counts as a binding: the update is answered with 1 and the widget isn't
  // disabled, as it would be for a verb without a handler.
  EXPECT_EQ(1, verbs.update(&menuEntry, id));
  EXPECT_TRUE(menuEntry.messages.empty());
  // The command goes through the inner processor to the delegator, which
  // sends it back without a sender; the core finds the field still empty.
  EXPECT_EQ(0, verbs.command(&menuEntry, id));
  // Running by name ends at the same empty field and reports false.
  EXPECT_FALSE(verbs->execute("toggle_statusbar", ""));

  RecordingTarget bar;
  statusBar = &bar;
  // The field is read again at this call, so the part assigned a line earlier is found without a
  // new binding.
  EXPECT_EQ(1, verbs.command(&menuEntry, id));
  ASSERT_EQ(1u, bar.messages.size());
  // The bound part sees the menu entry as the sender, so here the widget's command is passed on
  // directly. A run through the delegator would arrive without a sender.
  EXPECT_EQ(&menuEntry, bar.messages[0].sender);
  EXPECT_EQ(vfx::FXWindow::ID_TOGGLESHOWN, bar.messages[0].id);
}

TEST(VerbDispatch, ACommandWithoutSenderReachesTheBoundTarget) {
  Verbs verbs;
  RecordingTarget window;
  verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
  const Processor::VerbId id = verbs->getVerbId("zoom");
  int data = 0;
  // For a bound verb the missing sender is no obstacle: type, id and data come out as the binding
  // and the caller gave them.
  EXPECT_EQ(1, verbs.command(nullptr, id, &data));
  ASSERT_EQ(1u, window.messages.size());
  EXPECT_EQ(nullptr, window.messages[0].sender);
  EXPECT_EQ(vfx::SEL_COMMAND, window.messages[0].type);
  EXPECT_EQ(77u, window.messages[0].id);
  EXPECT_EQ(&data, window.messages[0].data);

  // A target answering 0 makes the command unhandled.
  window.answer = 0;
  EXPECT_EQ(0, verbs.command(nullptr, id, &data));
}

TEST(VerbDispatch, ExecutingABoundVerbHandsTheTargetTheArgumentText) {
  Verbs verbs;
  RecordingTarget window;
  // The data pointer of a command run by name points to the std::string argument, so the receiver
  // casts it back to that type. This check only runs if a message arrives, which is why the count
  // is tested below.
  window.onMessage = [](void* data) { EXPECT_EQ("chapter 2", *static_cast<std::string*>(data)); };
  verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
  EXPECT_TRUE(verbs->execute("zoom", "chapter 2"));
  ASSERT_EQ(1u, window.messages.size());
  EXPECT_EQ(77u, window.messages[0].id);
}

TEST(VerbDispatch, ADelegatedCommandRunsWithoutWaitCursorAndWithInputGrabbed) {
  Verbs verbs;
  RecordingTarget window;
  verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
  // Two levels show that the whole nesting is undone during the command and then restored, not
  // just one level.
  app().beginWaitCursor(2);
  const vfx::FXint grabsBefore = app().inputGrabCount();
  EXPECT_TRUE(verbs->execute("zoom", ""));
  ASSERT_EQ(1u, window.messages.size());
  // The value recorded while the target ran: the nesting of 2 was down to 0 at that moment.
  EXPECT_EQ(0, window.messages[0].waitCursor);
  // Only asks for more grabs than before, because the number the delegator adds isn't part of the
  // rule; the count has to be back at its old value afterwards.
  EXPECT_GT(window.messages[0].inputGrabs, grabsBefore);
  EXPECT_EQ(2, app().getWaitCursorNesting());
  EXPECT_EQ(grabsBefore, app().inputGrabCount());

  // A target that throws still gets the cursor put back.
  window.onMessage = [](void*) { throw std::runtime_error("handler failed"); };
  // The exception passes through to the caller, so the nesting has to be restored on the way out
  // as well as on a normal return.
  EXPECT_THROW(verbs->execute("zoom", ""), std::runtime_error);
  EXPECT_EQ(2, app().getWaitCursorNesting());
  // Undoes the two levels begun above, as the application is shared with the other tests.
  app().endWaitCursor(2);
}

TEST(VerbDispatch, AnUpdateOfABoundVerbHandsTheTargetTheFrameworksControl) {
  Verbs verbs;
  RecordingTarget window;
  verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
  // Has no widget behind it; only its address matters, as the target receives it as message data.
  FXKVerbControl control(nullptr);
  verbs->update("zoom", &control);
  ASSERT_EQ(1u, window.messages.size());
  // The binding was made with SEL_COMMAND, but an update keeps the bound id and changes the type
  // to SEL_UPDATE.
  EXPECT_EQ(vfx::SEL_UPDATE, window.messages[0].type);
  EXPECT_EQ(77u, window.messages[0].id);
  EXPECT_EQ(nullptr, window.messages[0].sender);
  // The data is a void pointer made from the interface type, so a target has to cast it back to
  // Processor::VerbControl and not to the concrete class.
  EXPECT_EQ(static_cast<Processor::VerbControl*>(&control), window.messages[0].data);
}

// Installs its handler through the virtual setHandler, as the bindings do,
// wrapped in a holder whose destruction is counted.
class CountingVerbProcessor : public FXKVerbProcessor {
public:
  // Forwards both operations and owns the wrapped handler, so deleting the holder also deletes the
  // delegator inside it.
  struct Holder : Processor::VerbHandler {
    Holder(Processor::VerbHandler* handler, int* deleted) : handler(handler), deleted(deleted) {}
    ~Holder() override { ++*deleted; }
    bool execute(const std::string& a, Processor::VerbProcessor* p) override { return handler->execute(a, p); }
    void update(Processor::VerbControl* c, Processor::VerbProcessor* p) override { handler->update(c, p); }
    std::unique_ptr<Processor::VerbHandler> handler;
    int* deleted;
  };
  CountingVerbProcessor() : FXKVerbProcessor(&app()) {}
  Processor::VerbId setHandler(const std::string& verb, Processor::VerbHandler* handler) override {
    // Bindings reach this override too, so a delegator made by bindTarget gets wrapped and its
    // deletion shows up in the count.
    return FXKVerbProcessor::setHandler(verb, new Holder(handler, &deleted));
  }
  int deleted = 0;
};

TEST(VerbDispatch, ASecondBindingReplacesTheFirstAndItsDelegator) {
  auto verbs = Processor::RefPtr<CountingVerbProcessor>::Adopt(new CountingVerbProcessor);
  RecordingTarget first, second;
  verbs->bindTarget("zoom", &first, FXSEL(vfx::SEL_COMMAND, 77));
  verbs->bindTarget("zoom", &second, FXSEL(vfx::SEL_COMMAND, 78));
  // Exactly one: the first delegator went when the second was installed, and the second is still
  // in use.
  EXPECT_EQ(1, verbs->deleted);
  EXPECT_TRUE(verbs->execute("zoom", ""));
  EXPECT_TRUE(first.messages.empty());
  ASSERT_EQ(1u, second.messages.size());
  EXPECT_EQ(78u, second.messages[0].id);
  // Releases the processor while both targets still exist; left to the end of the scope, it would
  // go after them.
  verbs.reset();
}

TEST(VerbDispatch, FindTargetReadsTheFieldAtEachUse) {
  Verbs verbs;
  RecordingTarget window, bar;
  FX::FXObject* field = nullptr;
  verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
  verbs->bindTargetSlot("toggle_statusbar", &field, FXSEL(vfx::SEL_COMMAND, 78));
  // Starts at an object that isn't the answer, so the check below shows that findTarget wrote it.
  FX::FXObject* target = &bar;
  FXSelector selector = 0;
  EXPECT_TRUE(verbs->findTarget(verbs->getVerbId("zoom"), target, selector));
  EXPECT_EQ(&window, target);
  EXPECT_EQ(FXSEL(vfx::SEL_COMMAND, 77), selector);
  // True with a null target: the result says that the verb is bound, not that its field is filled.
  // A caller has to test the target as well.
  EXPECT_TRUE(verbs->findTarget(verbs->getVerbId("toggle_statusbar"), target, selector));
  EXPECT_EQ(nullptr, target);
  field = &bar;
  EXPECT_TRUE(verbs->findTarget(verbs->getVerbId("toggle_statusbar"), target, selector));
  EXPECT_EQ(&bar, target);
  // No binding at all is the one case that gives false.
  EXPECT_FALSE(verbs->findTarget(verbs->getVerbId("unbound"), target, selector));
}

// A GUI handler that checks its control and answers as told.
class CheckingHandler : public FXKVerbHandler {
public:
  long doExecute(void* data) override {
    executedWith.push_back(data);
    return answer;
  }
  long doUpdate(Processor::VerbControl* control, void* data) override {
    // Recorded so that a test can tell an update with null data from one that never came.
    updatedWith = data;
    if (control) control->check(true);
    return answer;
  }
  std::vector<void*> executedWith;
  // Begins as a non-null address, so finding null later proves that doUpdate ran and was given
  // null.
  void* updatedWith = &executedWith;
  long answer = 1;
};

TEST(VerbDispatch, UnboundVerbsRunTheirHandlersForTheSendingWidget) {
  Verbs verbs;
  auto* handler = new CheckingHandler;
  const Processor::VerbId id = verbs->setHandler("open", handler);
  RecordingTarget menuCheck;
  // The core wraps the sending widget in a control, so the handler's check(true) reaches it as
  // ID_CHECK.
  EXPECT_EQ(1, verbs.update(&menuCheck, id));
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_CHECK}, menuCheck.commandIds());
  EXPECT_EQ(nullptr, handler->updatedWith);

  int data = 0;
  EXPECT_EQ(1, verbs.command(&menuCheck, id, &data));
  // One run with a null pointer, not an empty list: the message's data isn't passed on to the
  // handler of an unbound verb.
  EXPECT_EQ(std::vector<void*>{nullptr}, handler->executedWith);
  handler->answer = 0;
  // The handler's 0 becomes the answer to the command, so the widget learns that it was not
  // handled.
  EXPECT_EQ(0, verbs.command(&menuCheck, id));
  // No sender: nothing runs.
  EXPECT_EQ(0, verbs.command(nullptr, id));
  // The two commands sent by a widget count; the one without a sender added nothing. A bound verb
  // would have run for it.
  EXPECT_EQ(2u, handler->executedWith.size());

  // A verb without a handler disables its widget.
  RecordingTarget other;
  EXPECT_EQ(1, verbs.update(&other, verbs->getVerbId("no_handler")));
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_DISABLE}, other.commandIds());
  // The same missing handler gives 1 for the update, which disabled the widget, but 0 for the
  // command, since nothing ran.
  EXPECT_EQ(0, verbs.command(&other, verbs->getVerbId("no_handler")));
}

// Pairs one operation of the framework's control with the FOX command its widget must receive.
struct ControlCase {
  const char* name;
  void (*operate)(Processor::VerbControl*);
  FXuint command;
};

void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class VerbControlCommands : public testing::TestWithParam<ControlCase> {};

TEST_P(VerbControlCommands, EachOperationSendsTheWidgetFoxsCommand) {
  RecordingTarget widget;
  FXKVerbControl control(&widget);
  GetParam().operate(&control);
  // Each operation sends one message and no more; the checks below read it and would be out of
  // bounds on an empty list.
  ASSERT_EQ(1u, widget.messages.size());
  EXPECT_EQ(nullptr, widget.messages[0].sender);
  EXPECT_EQ(nullptr, widget.messages[0].data);
  EXPECT_EQ(std::vector<FXuint>{GetParam().command}, widget.commandIds());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, VerbControlCommands,
    testing::Values(
        ControlCase{"enable", [](Processor::VerbControl* c) { c->enable(true); }, vfx::FXWindow::ID_ENABLE},
        ControlCase{"disable", [](Processor::VerbControl* c) { c->enable(false); }, vfx::FXWindow::ID_DISABLE},
        ControlCase{"check", [](Processor::VerbControl* c) { c->check(true); }, vfx::FXWindow::ID_CHECK},
        ControlCase{"uncheck", [](Processor::VerbControl* c) { c->check(false); }, vfx::FXWindow::ID_UNCHECK},
        ControlCase{"third", [](Processor::VerbControl* c) { c->setThirdState(true); }, vfx::ID_SETTHIRDSTATE},
        ControlCase{"nothird", [](Processor::VerbControl* c) { c->setThirdState(false); },
                    vfx::ID_CLEARTHIRDSTATE},
        ControlCase{"show", [](Processor::VerbControl* c) { c->show(true); }, vfx::FXWindow::ID_SHOW},
        ControlCase{"hide", [](Processor::VerbControl* c) { c->show(false); }, vfx::FXWindow::ID_HIDE}),
    [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

// Names one wrapper operation that needs the inner processor. The callbacks have no captures, as
// they are stored as function pointers.
struct NullCase {
  const char* name;
  void (*operate)(FXKVerbProcessor&);
};

void PrintTo(const NullCase& c, std::ostream* os) { *os << c.name; }

class VerbDispatchWithoutInner : public testing::TestWithParam<NullCase> {};

TEST_P(VerbDispatchWithoutInner, RaisesTheNullReferenceError) {
  Verbs verbs;
  // Takes the inner processor away while wrapper and core stay alive, so each operation finds only
  // a null reference. The wrapper is also released in this state when the test ends.
  verbs.core()->setInner(nullptr);
  // A hand-written try block, because the text of the error is checked and not only its type.
  try {
    GetParam().operate(*verbs.processor);
    ADD_FAILURE() << "no error raised";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ("Attempt to use null reference.", e.what());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, VerbDispatchWithoutInner,
    testing::Values(
        NullCase{"QueryInterface", [](FXKVerbProcessor& v) { v.QueryInterface(Processor::VerbProcessor::kInterfaceId); }},
        NullCase{"setHandler", [](FXKVerbProcessor& v) { v.setHandler("open", nullptr); }},
        NullCase{"getVerbId", [](FXKVerbProcessor& v) { v.getVerbId("open"); }},
        NullCase{"executeByName", [](FXKVerbProcessor& v) { v.execute("open", "x"); }},
        NullCase{"executeById", [](FXKVerbProcessor& v) { v.execute(1u, "x"); }},
        NullCase{"updateByName", [](FXKVerbProcessor& v) { v.update("open", nullptr); }},
        NullCase{"updateById", [](FXKVerbProcessor& v) { v.update(1u, nullptr); }},
        NullCase{"setListener", [](FXKVerbProcessor& v) { v.setListener(nullptr); }},
        NullCase{"bindTarget", [](FXKVerbProcessor& v) { v.bindTarget("open", nullptr, 0); }},
        NullCase{"widgetCommand",
                 [](FXKVerbProcessor& v) {
                   RecordingTarget widget;
                   // A command with a sender for an unbound id goes on to the inner processor, so
                   // the missing one raises the error here as well. Without a sender it would not
                   // get that far.
                   v.getCore()->handle(&widget, FXSEL(vfx::SEL_COMMAND, 1), nullptr);
                 }}),
    [](const testing::TestParamInfo<NullCase>& info) { return std::string(info.param.name); });

TEST(VerbDispatch, AnInnerProcessorKeptBeyondTheWrapperRunsNoBoundVerb) {
  RecordingTarget window;
  // Declared outside the block, so this reference keeps the inner processor alive after the
  // wrapper has gone.
  Processor::InterfaceRef kept;
  {
    Verbs verbs;
    verbs->bindTarget("zoom", &window, FXSEL(vfx::SEL_COMMAND, 77));
    kept = verbs->QueryInterface(Processor::VerbProcessor::kInterfaceId);
  }
  auto* inner = kept.As<Processor::VerbProcessor>();
  ASSERT_NE(nullptr, inner);
  // The verb was bound through the core that went with the wrapper, so running it now reports
  // false instead of reaching the window.
  EXPECT_FALSE(inner->execute("zoom", ""));
  // An update has no result to check, so the empty message list below is the proof that it did
  // nothing. The null control is never used either.
  inner->update("zoom", nullptr);
  EXPECT_TRUE(window.messages.empty());
}

TEST(VerbDispatch, NarrowNameGivesUtf8) {
  Verbs verbs;
  EXPECT_EQ("toggle_statusbar", verbs->narrowName("toggle_statusbar"));
  // The wide name has three characters and comes back as five bytes, since each accented letter
  // takes two in UTF-8. The 't' is no hex digit, so it ends the escape before it.
  EXPECT_EQ("\xC3\xA9t\xC3\xA9", verbs->narrowName(vfx::CharToWide("\xC3\xA9t\xC3\xA9")));
}

TEST(VerbDispatch, TheGuiHandlersBaseRunsItsOperationsWithoutData) {
  // Lives on the stack because no processor is given ownership of it; an installed handler has to
  // come from new.
  CheckingHandler handler;
  // The base class drops the text and calls doExecute with null; the answer 1 becomes true.
  EXPECT_TRUE(handler.execute("ignored", nullptr));
  EXPECT_EQ(std::vector<void*>{nullptr}, handler.executedWith);
  RecordingTarget widget;
  FXKVerbControl control(&widget);
  handler.update(&control, nullptr);
  EXPECT_EQ(nullptr, handler.updatedWith);
  EXPECT_EQ(std::vector<FXuint>{vfx::FXWindow::ID_CHECK}, widget.commandIds());
  handler.answer = 0;
  // The other half of the conversion: an answer of 0 becomes false.
  EXPECT_FALSE(handler.execute("", nullptr));
}

}  // namespace
