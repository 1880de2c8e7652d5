#include "processor/ref/interface_meta_class.h"
#include "processor/ref/ref_ptr.h"
#include "processor/verbs/verb_control.h"
#include "processor/verbs/verb_handler.h"
#include "processor/verbs/verb_processor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Processor::InterfaceRef;
using Processor::RefPtr;
using Processor::VerbId;
using Processor::VerbProcessor;

// Adopt takes over the reference that creation hands out and adds none, so a new processor has a
// count of 1. The count checks below build on that.
RefPtr<VerbProcessor> NewProcessor() {
  VerbProcessor* processor = nullptr;
  Processor::createVerbProcessor(&processor);
  return RefPtr<VerbProcessor>::Adopt(processor);
}

// What the handlers and controls of a test were asked to do, in order.
using Journal = std::vector<std::string>;

class JournalHandler : public Processor::VerbHandler {
public:
  JournalHandler(Journal& journal, std::string name, bool answer = true)
      : m_journal(journal), m_name(std::move(name)), m_answer(answer) {}
  // The processor owns its installed handlers, so this entry marks the moment it let go of one.
  ~JournalHandler() override { m_journal.push_back(m_name + " deleted"); }
  bool execute(const std::string& argument, VerbProcessor*) override {
    m_journal.push_back(m_name + " execute " + argument);
    return m_answer;
  }
  // The handler's own entry comes before the call on the control. With a shared journal one update
  // reads "h update", then "check 1".
  void update(Processor::VerbControl* control, VerbProcessor*) override {
    m_journal.push_back(m_name + " update");
    control->check(true);
  }

private:
  Journal& m_journal;
  std::string m_name;
  bool m_answer;
};

// All four state changes are recorded, so an unexpected call on the control shows up as an extra
// entry and fails the comparison.
class JournalControl : public Processor::VerbControl {
public:
  explicit JournalControl(Journal& journal) : m_journal(journal) {}
  void enable(bool on) override { m_journal.push_back(std::string("enable ") + (on ? "1" : "0")); }
  void check(bool on) override { m_journal.push_back(std::string("check ") + (on ? "1" : "0")); }
  void setThirdState(bool on) override { m_journal.push_back(std::string("third ") + (on ? "1" : "0")); }
  void show(bool on) override { m_journal.push_back(std::string("show ") + (on ? "1" : "0")); }

private:
  Journal& m_journal;
};

TEST(VerbProcessorTest, NamesAreNumberedOnFirstUseAndNeverRenumbered) {
  RefPtr<VerbProcessor> processor = NewProcessor();
  // Ids count up from 1 in the order of first use, and asking for "open" again after "close" still
  // gives 1.
  EXPECT_EQ(processor->getVerbId("open"), 1u);
  EXPECT_EQ(processor->getVerbId("close"), 2u);
  EXPECT_EQ(processor->getVerbId("open"), 1u);
  // Executing an unknown name registers it and reports that nothing ran.
  EXPECT_FALSE(processor->execute("print", ""));
  EXPECT_EQ(processor->getVerbId("print"), 3u);
  EXPECT_EQ(processor->getVerbId("zoom"), 4u);
  // The empty name is reported and numbered like any other.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(processor->getVerbId(""), 5u);
  const std::string report = ::testing::internal::GetCapturedStderr();
  // The searched text stops before the line number, so the check survives edits that move the
  // assertion.
  EXPECT_NE(report.find("Assertion failed: !Verb.empty(), file processor/verb_processor, line "), std::string::npos)
      << report;
  // The second request runs outside the capture and checks that the empty name keeps its number.
  EXPECT_EQ(processor->getVerbId(""), 5u);
}

TEST(VerbProcessorTest, ExecutesAndUpdatesByNameAndById) {
  Journal journal;
  RefPtr<VerbProcessor> processor = NewProcessor();
  // Installing a handler registers the name as well, so the returned id can be used in place of
  // the name.
  const VerbId id = processor->setHandler("execute", new JournalHandler(journal, "h"));
  EXPECT_EQ(id, 1u);
  JournalControl control(journal);
  EXPECT_TRUE(processor->execute("execute", "by name"));
  EXPECT_TRUE(processor->execute(id, "by id"));
  processor->update("execute", &control);
  processor->update(id, &control);
  EXPECT_EQ(journal, (Journal{"h execute by name", "h execute by id", "h update", "check 1", "h update", "check 1"}));
}

TEST(VerbProcessorTest, HandlerAnswerIsPassedOnAndUnhandledVerbsDisableTheirControl) {
  Journal journal;
  RefPtr<VerbProcessor> processor = NewProcessor();
  processor->setHandler("refuse", new JournalHandler(journal, "r", false));
  EXPECT_FALSE(processor->execute("refuse", "x"));
  EXPECT_FALSE(processor->execute(VerbId{99}, "x"));
  // Drops the "r execute x" entry, leaving only what the two updates below do to the control.
  journal.clear();
  JournalControl control(journal);
  // With neither a handler nor a listener, an update disables the control, whether the verb is an
  // unused name or an id that was never given out.
  processor->update("nothing", &control);
  processor->update(VerbId{99}, &control);
  EXPECT_EQ(journal, (Journal{"enable 0", "enable 0"}));
}

TEST(VerbProcessorTest, ReplacingAHandlerDeletesTheOldOneOnce) {
  Journal journal;
  RefPtr<VerbProcessor> processor = NewProcessor();
  const VerbId first = processor->setHandler("v", new JournalHandler(journal, "old"));
  const VerbId second = processor->setHandler("v", new JournalHandler(journal, "new"));
  // The id belongs to the name, not to the handler, so callers may keep it across a replacement.
  EXPECT_EQ(first, second);
  EXPECT_EQ(journal, (Journal{"old deleted"}));
  EXPECT_TRUE(processor->execute("v", "a"));
  // Null removes the handler.
  processor->setHandler("v", nullptr);
  EXPECT_FALSE(processor->execute("v", "b"));
  // The refused "b" leaves no entry, and "new deleted" stems from installing null, not from the
  // end of the processor.
  EXPECT_EQ(journal, (Journal{"old deleted", "new execute a", "new deleted"}));
}

TEST(VerbProcessorTest, InstallingTheSameHandlerAgainChangesNothing) {
  Journal journal;
  RefPtr<VerbProcessor> processor = NewProcessor();
  auto* handler = new JournalHandler(journal, "h");
  const VerbId id = processor->setHandler("v", handler);
  // The same pointer is installed twice. Treating this as a replacement would delete the handler
  // and leave the processor holding a dead pointer, so the journal has to be empty here.
  EXPECT_EQ(processor->setHandler("v", handler), id);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(processor->execute(id, "still alive"));
  processor.reset();
  EXPECT_EQ(journal, (Journal{"h execute still alive", "h deleted"}));
}

TEST(VerbProcessorTest, DestroyingTheProcessorDeletesHandlersInIdOrderAndReleasesTheListener) {
  Journal journal;
  RefPtr<VerbProcessor> listener = NewProcessor();
  {
    RefPtr<VerbProcessor> processor = NewProcessor();
    // The names are given out of alphabetical order on purpose: ids give 1, 2, 3, while name order
    // (alpha, mid, zeta) would give 2, 3, 1.
    processor->setHandler("zeta", new JournalHandler(journal, "1"));
    processor->setHandler("alpha", new JournalHandler(journal, "2"));
    processor->setHandler("mid", new JournalHandler(journal, "3"));
    processor->setListener(listener.get());
    // One reference is the test's and one the processor's, which must be returned when the block
    // ends.
    EXPECT_EQ(listener->GetRefCount(), 2);
  }
  EXPECT_EQ(journal, (Journal{"1 deleted", "2 deleted", "3 deleted"}));
  EXPECT_EQ(listener->GetRefCount(), 1);
}

// With a listener, verbs that have a name go to the listener by name; an id
// without a name stays local for execute and is dropped by update.
TEST(VerbProcessorTest, ListenerTakesNamedVerbs) {
  Journal journal;
  RefPtr<VerbProcessor> listener = NewProcessor();
  listener->setHandler("paste", new JournalHandler(journal, "listener"));
  RefPtr<VerbProcessor> processor = NewProcessor();
  // Both processors handle "paste", so the name in the journal tells which of them ran it.
  const VerbId local = processor->setHandler("paste", new JournalHandler(journal, "local"));
  processor->setListener(listener.get());
  JournalControl control(journal);

  EXPECT_TRUE(processor->execute(local, "named"));
  processor->update(local, &control);
  EXPECT_EQ(journal, (Journal{"listener execute named", "listener update", "check 1"}));

  journal.clear();
  EXPECT_FALSE(processor->execute(VerbId{77}, "unnamed"));
  // Without a listener this update would have recorded "enable 0". With one, the control is left
  // untouched.
  processor->update(VerbId{77}, &control);
  EXPECT_TRUE(journal.empty());

  // Removing the listener brings the local handler back.
  processor->setListener(nullptr);
  EXPECT_EQ(listener->GetRefCount(), 1);
  EXPECT_TRUE(processor->execute(local, "local again"));
  EXPECT_EQ(journal, (Journal{"local execute local again"}));
}

TEST(VerbProcessorTest, ReplacingTheListenerReleasesTheOldOne) {
  RefPtr<VerbProcessor> first = NewProcessor();
  RefPtr<VerbProcessor> second = NewProcessor();
  RefPtr<VerbProcessor> processor = NewProcessor();
  processor->setListener(first.get());
  processor->setListener(second.get());
  EXPECT_EQ(first->GetRefCount(), 1);
  EXPECT_EQ(second->GetRefCount(), 2);
}

TEST(VerbProcessorTest, AnswersItsOwnInterfaceAndNothingUnknown) {
  RefPtr<VerbProcessor> processor = NewProcessor();
  EXPECT_EQ(processor->GetMetaClass()->GetInterfaceId(), 0x250A0610u);
  {
    // The returned reference holds the processor, which makes the count 2 inside this block and 1
    // again after it.
    InterfaceRef self = processor->QueryInterface(0x250A0610);
    EXPECT_EQ(self.As<VerbProcessor>(), processor.get());
    EXPECT_EQ(processor->GetRefCount(), 2);
  }
  // Zero is the root interface's own id, and even that gets the empty reference.
  for (Processor::InterfaceId iid : {0u, 0x20122E10u, 0x0D63BDE6u})
    EXPECT_TRUE(processor->QueryInterface(iid).IsNull()) << std::hex << iid;
  EXPECT_EQ(processor->GetRefCount(), 1);
}

} // namespace
