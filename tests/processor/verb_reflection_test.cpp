/*
 * Checks the reflection view of a verb processor: queried for a member list, it presents its verbs
 * as methods with one text parameter, and invoking a method runs the verb. The fixture installs
 * two handlers that write to the same string, so a test can see which text arrived. Most tests go
 * from the list to a member, query that for its method, and then work on the parameter or the
 * result. Others check which bases an object answers for, who keeps the processor alive, and the
 * interface ids themselves.
 */
#include "processor/progress/progress.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/ref_ptr.h"
#include "processor/reflection/iface_container.h"
#include "processor/reflection/member_list.h"
#include "processor/reflection/method.h"
#include "processor/reflection/parameter.h"
#include "processor/utils/variant.h"
#include "processor/verbs/verb_handler.h"
#include "processor/verbs/verb_processor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Processor;

// Records the argument it was executed with and answers as told.
class EchoHandler : public VerbHandler {
public:
  // The string belongs to the fixture and both handlers share it, so it holds the argument of the
  // latest execution only.
  EchoHandler(std::string& seen, bool answer) : m_seen(seen), m_answer(answer) {}
  bool execute(const std::string& argument, VerbProcessor*) override {
    m_seen = argument;
    return m_answer;
  }
  void update(VerbControl*, VerbProcessor*) override {}

private:
  std::string& m_seen;
  bool m_answer;
};

class VerbReflectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    VerbProcessor* raw = nullptr;
    createVerbProcessor(&raw);
    processor = RefPtr<VerbProcessor>::Adopt(raw);
    // Registered out of name order: the list walks names in byte order.
    yesId = processor->setHandler("yes", new EchoHandler(seen, true));
    noId = processor->setHandler("no", new EchoHandler(seen, false));
    // This reference holds the processor too, so a test that wants to be rid of the processor has
    // to reset the list as well.
    list = processor->QueryInterface(MemberList::kInterfaceId);
  }

  // Needs a list that was found. The first test asserts that the query in SetUp gave one.
  MemberList& Members() { return list.Get<MemberList>(); }

  RefPtr<VerbProcessor> processor;
  // Members are destroyed in reverse order, so this string goes before the processor and its
  // handlers. A handler must therefore not touch it in its destructor.
  std::string seen;
  VerbId yesId = 0;
  VerbId noId = 0;
  InterfaceRef list;
};

TEST_F(VerbReflectionTest, MemberListIteratesTheVerbsInNameOrder) {
  ASSERT_FALSE(list.IsNull());
  EXPECT_EQ(Members().GetName(), "Processor:VerbProcessor");
  EXPECT_EQ(Members().GetFlags(), 0u);
  std::vector<std::pair<std::string, std::uint32_t>> members;
  std::unique_ptr<InterfaceIterator> it = Members().CreateIterator();
  for (; it->IsValid(); it->Next()) {
    RefPtr<Interface> current = it->GetCurrent();
    ASSERT_TRUE(current);
    // The iterator yields plain interfaces, so each one is wrapped in a counted reference and
    // queried for its method side before name and id can be read.
    InterfaceRef method = InterfaceRef::Share<Interface>(current.get()).Query<Method>();
    ASSERT_FALSE(method.IsNull());
    members.emplace_back(method.Get<Method>().GetName(), method.Get<Method>().GetId());
  }
  // "yes" was registered first and has the lower id, yet "no" comes first, which rules out id
  // order.
  EXPECT_EQ(members, (std::vector<std::pair<std::string, std::uint32_t>>{{"no", noId}, {"yes", yesId}}));
  // Past the end there is no current member and no further step, but one step back lands on the
  // last member again.
  EXPECT_FALSE(it->GetCurrent());
  EXPECT_FALSE(it->Next());
  EXPECT_TRUE(it->Previous());
  EXPECT_TRUE(it->IsValid());
  // The iterator keeps the processor alive.
  EXPECT_GE(processor->GetRefCount(), 3);
}

TEST_F(VerbReflectionTest, FindMemberByIdOrNameAndNothingForUnknownOnes) {
  RefPtr<Member> byId = Members().FindMember(noId);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->GetName(), "no");
  // The type of a verb's method is the type of its result, the yes or no that the handler answers.
  EXPECT_EQ(byId->GetType(), (TypeDescriptor{Variant::TBool, 0}));
  RefPtr<Member> byName = Members().FindMember(std::string("yes"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->GetId(), yesId);
  // The spelled-out argument types select the lookup by id here and the lookup by name on the next
  // line.
  EXPECT_FALSE(Members().FindMember(std::uint32_t{42}));
  EXPECT_FALSE(Members().FindMember(std::string("maybe")));
  // The info is the list object itself seen through one of its bases. The cast converts the
  // pointer to that base so that the two addresses can be compared.
  EXPECT_EQ(Members().GetInfo().get(), static_cast<MemberListInfo*>(&Members()));
}

TEST_F(VerbReflectionTest, InvokingAMethodExecutesItsVerbWithTheParameterText) {
  struct Case {
    const char* verb;
    const char* text;
    bool answer;
  };
  for (const Case& c : {Case{"yes", "one", true}, Case{"no", "two", false}}) {
    RefPtr<Member> member = Members().FindMember(std::string(c.verb));
    InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
    Method& m = method.Get<Method>();
    EXPECT_EQ(m.GetParameterCount(), 1u);
    RefPtr<Parameter> parameter = m.GetParameter();
    ASSERT_TRUE(parameter);
    // The value is set on the object that GetParameter handed out, and Invoke reads it from there.
    // A detached copy would leave the handler without this text.
    EXPECT_TRUE(parameter->SetValue(Variant(String(c.text))));
    Variant result;
    // Invoke reports that the call went through, not what the verb answered. For "no" it still
    // returns true, and the handler's false arrives in the result.
    EXPECT_TRUE(m.Invoke(result));
    EXPECT_EQ(result.GetType(), Variant::TBool) << c.verb;
    EXPECT_EQ(result.GetBool(), c.answer) << c.verb;
    EXPECT_EQ(seen, c.text);
  }
}

TEST_F(VerbReflectionTest, AMethodOfAVerbWithoutHandlerYieldsFalse) {
  // Asking for the id registers the name without a handler. The list was fetched earlier in SetUp
  // and still finds it, so it reads the processor's current verbs and not a snapshot.
  processor->getVerbId("idle");
  RefPtr<Member> member = Members().FindMember(std::string("idle"));
  InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
  Variant result;
  // A missing handler does not make the invocation fail. The call succeeds and its result is
  // false, just as when a handler refuses.
  EXPECT_TRUE(method.Get<Method>().Invoke(result));
  EXPECT_FALSE(result.GetBool());
}

TEST_F(VerbReflectionTest, TheParameterDescribesTheVerbArgument) {
  RefPtr<Member> member = Members().FindMember(yesId);
  InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
  RefPtr<ParameterInfo> info = method.Get<Method>().GetParameterInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetName(), "verbString");
  // The declared type is an identifier although the default value below is a string, so code must
  // not expect the two types to match.
  EXPECT_EQ(info->GetType(), (TypeDescriptor{Variant::TIdentifier, 0}));
  EXPECT_TRUE(info->GetFlag());
  Variant fallback = info->GetDefaultValue();
  EXPECT_EQ(fallback.GetType(), Variant::TString);
  EXPECT_TRUE(fallback.GetString().isEmpty());

  RefPtr<Parameter> parameter = method.Get<Method>().GetParameter();
  parameter->SetValue(Variant::Identifier("text"));
  Variant value = parameter->GetValue();
  EXPECT_EQ(value.GetType(), Variant::TIdentifier);
  EXPECT_EQ(value.GetIdentifier(), "text");
  // A value without 8-bit text is refused and the old value stays.
  EXPECT_ANY_THROW(parameter->SetValue(Variant::Raw(Variant::TVariant, 0)));
  EXPECT_EQ(parameter->GetValue().GetIdentifier(), "text");

  // The parameter iterator is valid once.
  std::unique_ptr<InterfaceIterator> it = method.Get<Method>().CreateIterator();
  ASSERT_TRUE(it->IsValid());
  // The iterator hands out the same parameter object as GetParameter. Both sides are compared as
  // pointers to the root interface.
  EXPECT_EQ(it->GetCurrent().get(), static_cast<Interface*>(parameter.get()));
  it->Next();
  EXPECT_FALSE(it->IsValid());
}

struct QueryCase {
  const char* what;
  InterfaceId asked;
  // Zero can serve as the marker because a query for the root id also comes back empty, as the
  // "list/root" case shows.
  InterfaceId answered;  // 0: the empty reference
};

TEST_F(VerbReflectionTest, MultiBaseInterfacesAnswerInTheirQueryOrder) {
  RefPtr<Member> member = Members().FindMember(yesId);
  InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
  RefPtr<Parameter> parameter = method.Get<Method>().GetParameter();
  InterfaceRef param = InterfaceRef::Share<Parameter>(parameter.get());
  const struct {
    // Points at a reference owned by the fixture or the test body, so those must outlive the loop
    // over the cases.
    InterfaceRef* ref;
    QueryCase c;
  } cases[] = {
      {&list, {"list/container", IfaceContainer::kInterfaceId, IfaceContainer::kInterfaceId}},
      {&list, {"list/info", MemberListInfo::kInterfaceId, MemberListInfo::kInterfaceId}},
      {&list, {"list/method", Method::kInterfaceId, 0}},
      {&list, {"list/root", 0, 0}},
      {&method, {"method/member", Member::kInterfaceId, Member::kInterfaceId}},
      {&method, {"method/info", MethodInfo::kInterfaceId, MethodInfo::kInterfaceId}},
      {&method, {"method/container", IfaceContainer::kInterfaceId, IfaceContainer::kInterfaceId}},
      {&method, {"method/parametrized", ParametrizedMember::kInterfaceId, ParametrizedMember::kInterfaceId}},
      {&method, {"method/list", MemberList::kInterfaceId, 0}},
      {&param, {"parameter/info", ParameterInfo::kInterfaceId, ParameterInfo::kInterfaceId}},
      {&param, {"parameter/member", Member::kInterfaceId, 0}},
  };
  for (const auto& entry : cases) {
    // Asked through the object's own QueryInterface, not the meta-class.
    InterfaceRef answer = entry.ref->operator->()->QueryInterface(entry.c.asked);
    if (entry.c.answered == 0) {
      EXPECT_TRUE(answer.IsNull()) << entry.c.what;
      // An empty reference has no meta-class or object to compare.
      continue;
    }
    ASSERT_FALSE(answer.IsNull()) << entry.c.what;
    EXPECT_EQ(answer.GetMetaClass()->GetInterfaceId(), entry.c.answered) << entry.c.what;
    // The answer may be a different base, but it has to belong to the same counted object, so
    // holding it keeps the whole object alive.
    EXPECT_EQ(answer.GetRefObject(), entry.ref->GetRefObject()) << entry.c.what;
  }
}

class BaseRecorder : public InterfaceVisitor {
public:
  // Answering false lets the walk go on to the last base, and ForEachBase then returns false as
  // well.
  bool Visit(const InterfaceRef& base) override {
    ids.push_back(base.GetMetaClass()->GetInterfaceId());
    return false;
  }
  std::vector<InterfaceId> ids;
};

TEST_F(VerbReflectionTest, MetaClassesWalkTheBasesDepthFirst) {
  RefPtr<Member> member = Members().FindMember(yesId);
  InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
  BaseRecorder methodBases;
  EXPECT_FALSE(method.GetMetaClass()->ForEachBase(method.GetObject(), methodBases));
  // Only the bases are visited. The interface that the walk starts from is not reported itself.
  EXPECT_EQ(methodBases.ids, (std::vector<InterfaceId>{MethodInfo::kInterfaceId, Member::kInterfaceId,
                                                       IfaceContainer::kInterfaceId,
                                                       ParametrizedMember::kInterfaceId}));
  BaseRecorder listBases;
  EXPECT_FALSE(list.GetMetaClass()->ForEachBase(list.GetObject(), listBases));
  EXPECT_EQ(listBases.ids, (std::vector<InterfaceId>{MemberListInfo::kInterfaceId, IfaceContainer::kInterfaceId}));
}

TEST_F(VerbReflectionTest, TheListAndItsMethodsHoldTheProcessor) {
  RefPtr<Member> member = Members().FindMember(yesId);
  // A plain pointer without a hold. It may be used at the end only because the method still keeps
  // the processor alive.
  VerbProcessor* raw = processor.get();
  processor.reset();
  list.Reset();
  // The method alone keeps the processor, and so the verb, working.
  InterfaceRef method = InterfaceRef::Share<Member>(member.get()).Query<Method>();
  Variant result;
  method.Get<Method>().Invoke(result);
  EXPECT_TRUE(result.GetBool());
  // The member and method references share one method object, and that object holds the processor
  // once.
  EXPECT_EQ(raw->GetRefCount(), 1);
}

// Interface ids are shared with every peer that queries these objects, so
// each one is checked against its published value.
TEST(InterfaceIdTest, EveryMetaClassCarriesItsPublishedId) {
  // The ids are written out as numbers instead of using the kInterfaceId constants, so a changed
  // constant fails here. The name only labels the failure.
  const struct {
    const char* name;
    MetaClass* meta;
    InterfaceId id;
  } ids[] = {
      {"Interface", MetaClassOf<Interface>(), 0},
      {"IfaceContainer", MetaClassOf<IfaceContainer>(), 0x20122E10},
      {"Progress", MetaClassOf<Progress>(), 0x22584A10},
      {"VerbProcessor", MetaClassOf<VerbProcessor>(), 0x250A0610},
      {"MemberList", MetaClassOf<MemberList>(), 0x1CF3BDE6},
      {"MemberListInfo", MetaClassOf<MemberListInfo>(), 0x08B73DE6},
      {"Member", MetaClassOf<Member>(), 0x20F3BDE6},
      {"Method", MetaClassOf<Method>(), 0x0D63BDE6},
      {"MethodInfo", MetaClassOf<MethodInfo>(), 0x166B3DE6},
      {"Parameter", MetaClassOf<Parameter>(), 0x1F01C9E6},
      {"ParameterInfo", MetaClassOf<ParameterInfo>(), 0x16F849E6},
      {"ParametrizedMember", MetaClassOf<ParametrizedMember>(), 0x00F1C9E6},
  };
  for (const auto& entry : ids)
    EXPECT_EQ(entry.meta->GetInterfaceId(), entry.id) << entry.name;
}

} // namespace
