/*
 * Exercises reference-counted interfaces from creation to last release: an object is adopted into
 * a counted reference, queried by interface id, and handed back re-typed to the interface that id
 * names. Queries go through a meta-class, which pairs an id with the operations on an object
 * pointer of that type, or directly through the object's own virtual query. The small hierarchy
 * below shares a single count through its virtual root, so most tests prove correctness by reading
 * that count before and after an operation. Later tests cover the process-wide meta-class list,
 * walks over direct bases, string widening and a progress callback.
 */
#include "processor/ref/interface.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/interface_ref.h"
#include "processor/ref/meta_class.h"
#include "processor/progress/progress.h"
#include "processor/ref/string.h"
#include "tests/processor/threads_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Processor::Interface;
using Processor::InterfaceBases;
using Processor::InterfaceId;
using Processor::InterfaceRef;
using Processor::MetaClass;
using Processor::MetaClassOf;

// Two independent interfaces and one built on both, sharing one count
// through the virtual root.
class Shape : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x5A000001;
  using BaseInterfaces = InterfaceBases<>;
  MetaClass* GetMetaClass() const override { return MetaClassOf<Shape>(); }
  // Answers only the exact id. Share adds a reference for the caller, while a foreign id yields an
  // empty reference and leaves the count alone.
  InterfaceRef QueryInterface(InterfaceId iid) override {
    return iid == kInterfaceId ? InterfaceRef::Share<Shape>(this) : InterfaceRef();
  }
  virtual int Corners() = 0;
};

class Named : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x5A000002;
  using BaseInterfaces = InterfaceBases<>;
  MetaClass* GetMetaClass() const override { return MetaClassOf<Named>(); }
  InterfaceRef QueryInterface(InterfaceId iid) override {
    return iid == kInterfaceId ? InterfaceRef::Share<Named>(this) : InterfaceRef();
  }
  virtual std::string Name() = 0;
};

// Both bases override the root's virtual functions, so this class must override them again: with
// one shared virtual root, two competing overriders would not compile.
class NamedShape : public Shape, public Named {
public:
  static constexpr InterfaceId kInterfaceId = 0x5A000003;
  using BaseInterfaces = InterfaceBases<Shape, Named>;
  MetaClass* GetMetaClass() const override { return MetaClassOf<NamedShape>(); }
  InterfaceRef QueryInterface(InterfaceId iid) override {
    // The own id is tried first, then each base in turn, and each branch shares the pointer as its
    // own type. For 0x5A000002 the first test fails, the Shape query comes back empty, and the
    // Named query supplies the answer.
    if (iid == kInterfaceId)
      return InterfaceRef::Share<NamedShape>(this);
    if (InterfaceRef shape = Shape::QueryInterface(iid))
      return shape;
    return Named::QueryInterface(iid);
  }
};

// Declares no id or meta-class of its own, so it reports the meta-class of NamedShape.
class Square final : public NamedShape {
public:
  // The counter is borrowed, so it must outlive the object; null means destruction goes uncounted.
  explicit Square(std::atomic<int>* destroyed = nullptr) : m_destroyed(destroyed) {}
  ~Square() override {
    if (m_destroyed)
      m_destroyed->fetch_add(1);
  }
  int Corners() override { return 4; }
  std::string Name() override { return "square"; }

private:
  std::atomic<int>* m_destroyed;
};

// A query through the object's most derived meta-class answers each id with
// the object re-typed to the interface of that id.
struct QueryCase {
  InterfaceId iid;
  bool answered;
};

// Builds names such as id_5A000001_answered. The longest result is 20 characters plus the
// terminator, which fits the buffer, and the letters, digits and underscores are what a
// parameterized test name may contain.
std::string QueryCaseName(const QueryCase& c) {
  char name[32];
  std::snprintf(name, sizeof name, "id_%08X_%s", unsigned(c.iid), c.answered ? "answered" : "refused");
  return name;
}

// GoogleTest finds this by argument-dependent lookup and prints the readable name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const QueryCase& c, std::ostream* out) { *out << QueryCaseName(c); }

class InterfaceQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(InterfaceQueryTest, AnswersTheMetaClassOfTheIdAskedFor) {
  const QueryCase& c = GetParam();
  auto* square = new Square;
  {
    // Adopt takes over the reference the object was created with, so the count stays 1 and the end
    // of this block destroys the square, also on the early return below.
    InterfaceRef ref = InterfaceRef::Adopt<NamedShape>(square);
    InterfaceRef answer = ref.Query(c.iid);
    if (!c.answered) {
      EXPECT_TRUE(answer.IsNull());
      EXPECT_EQ(answer.GetMetaClass(), nullptr);
      EXPECT_EQ(square->GetRefCount(), 1);
      return;
    }
    ASSERT_FALSE(answer.IsNull());
    EXPECT_EQ(answer.GetMetaClass()->GetInterfaceId(), c.iid);
    // Compared at the RefObject root because the interface pointers of one object may differ by a
    // base offset.
    EXPECT_EQ(answer.GetRefObject(), static_cast<Processor::RefObject*>(square));
    EXPECT_EQ(square->GetRefCount(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Ids, InterfaceQueryTest,
                         ::testing::Values(QueryCase{NamedShape::kInterfaceId, true},
                                           QueryCase{Shape::kInterfaceId, true},
                                           QueryCase{Named::kInterfaceId, true},
                                           QueryCase{0x12345678, false},
                                           QueryCase{0x250A0610, false}),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return QueryCaseName(info.param); });

TEST(InterfaceTest, ReTypedPointersReachTheRightOperations) {
  auto* square = new Square;
  InterfaceRef ref = InterfaceRef::Adopt<NamedShape>(square);
  InterfaceRef named = ref.Query<Named>();
  InterfaceRef shape = ref.Query<Shape>();
  // The object pointers differ per interface: each is adjusted to its own.
  EXPECT_EQ(named.Get<Named>().Name(), "square");
  EXPECT_EQ(shape.Get<Shape>().Corners(), 4);
  // As answers null on a type mismatch, whereas Get throws, as a later test shows.
  EXPECT_EQ(named.As<Shape>(), nullptr);
  EXPECT_EQ(&*named, static_cast<Interface*>(square));
}

TEST(InterfaceTest, RootMetaClassAnswersIdZeroButTheRootQueryDoesNot) {
  auto* square = new Square;
  MetaClass* root = MetaClassOf<Interface>();
  Interface* asRoot = square;
  InterfaceRef viaMeta = root->Query(0, asRoot);
  ASSERT_FALSE(viaMeta.IsNull());
  EXPECT_EQ(viaMeta.GetObject(), asRoot);
  EXPECT_EQ(viaMeta.GetMetaClass(), root);
  EXPECT_EQ(square->GetRefCount(), 2);
  // The qualified call bypasses virtual dispatch and so reaches the root's own implementation; the
  // next line goes through the override in NamedShape.
  EXPECT_TRUE(asRoot->Interface::QueryInterface(0).IsNull());
  EXPECT_TRUE(square->QueryInterface(0).IsNull());
  // Drops the count from 2 to 1, leaving the creation reference for the explicit Release.
  viaMeta.Reset();
  square->Release();
}

TEST(InterfaceTest, NullObjectsAndForeignIds) {
  MetaClass* meta = MetaClassOf<Shape>();
  for (InterfaceId iid : {InterfaceId{0}, Shape::kInterfaceId, InterfaceId{0x7777}})
    EXPECT_TRUE(meta->Query(iid, nullptr) == InterfaceRef()) << iid;
  // Unlike Query, a Cast of null to the own id is not an empty result: it keeps the meta-class
  // beside the null object.
  InterfaceRef cast = meta->Cast(Shape::kInterfaceId, nullptr);
  EXPECT_EQ(cast.GetObject(), nullptr);
  EXPECT_EQ(cast.GetMetaClass(), meta);
  EXPECT_TRUE(meta->Cast(Named::kInterfaceId, nullptr) == InterfaceRef());
  EXPECT_EQ(meta->GetRefObject(nullptr), nullptr);
  EXPECT_EQ(meta->GetInterface(nullptr), nullptr);
  EXPECT_EQ(meta->AddRef(nullptr), nullptr);
  EXPECT_FALSE(meta->TryAddRef(nullptr));
  meta->Release(nullptr);
}

// Cast compares the id with the meta-class's own and does not search further, so an object that
// does implement Named is still refused by the meta-class of Shape.
TEST(InterfaceTest, CastAddsAReferenceOnlyForTheOwnId) {
  auto* square = new Square;
  Shape* shape = square;
  MetaClass* meta = MetaClassOf<Shape>();
  {
    InterfaceRef cast = meta->Cast(Shape::kInterfaceId, shape);
    EXPECT_EQ(cast.GetObject(), shape);
    EXPECT_EQ(square->GetRefCount(), 2);
    EXPECT_TRUE(meta->Cast(Named::kInterfaceId, shape).IsNull());
    EXPECT_EQ(square->GetRefCount(), 2);
  }
  EXPECT_EQ(square->GetRefCount(), 1);
  square->Release();
}

// The count goes from 1 to 3 through AddRef and TryAddRef, so the third Release is the one that
// destroys. The square must not be touched after it, which is why the outcome is read from the
// external counter.
TEST(InterfaceTest, MetaClassReferenceOperationsReachTheSharedCount) {
  std::atomic<int> destroyed{0};
  auto* square = new Square(&destroyed);
  Named* named = square;
  MetaClass* meta = MetaClassOf<Named>();
  EXPECT_EQ(meta->GetRefObject(named), static_cast<Processor::RefObject*>(square));
  EXPECT_EQ(meta->GetInterface(named), static_cast<Interface*>(square));
  EXPECT_EQ(meta->AddRef(named), static_cast<Processor::RefObject*>(square));
  EXPECT_TRUE(meta->TryAddRef(named));
  EXPECT_EQ(square->GetRefCount(), 3);
  meta->Release(named);
  meta->Release(named);
  EXPECT_EQ(destroyed.load(), 0);
  meta->Release(named);
  EXPECT_EQ(destroyed.load(), 1);
}

TEST(InterfaceTest, EveryMetaClassIsUnnamed) {
  for (MetaClass* meta : {MetaClassOf<Interface>(), MetaClassOf<Shape>(), MetaClassOf<NamedShape>()})
    EXPECT_EQ(meta->GetName(), "");
}

TEST(InterfaceRefTest, CopiesCountAndResetsRelease) {
  std::atomic<int> destroyed{0};
  InterfaceRef first = InterfaceRef::Adopt<Shape>(new Square(&destroyed));
  InterfaceRef second = first;
  InterfaceRef third;
  third = second;
  EXPECT_EQ(first.GetRefObject()->GetRefCount(), 3);
  // A move transfers the reference, so the count stays 3 and the source becomes empty.
  InterfaceRef moved = std::move(third);
  EXPECT_TRUE(third.IsNull());
  EXPECT_EQ(first.GetRefObject()->GetRefCount(), 3);
  second = InterfaceRef();
  moved.Reset();
  EXPECT_EQ(first.GetRefObject()->GetRefCount(), 1);
  InterfaceRef& alias = first;
  // With the count at 1, releasing the old value before taking the new one would destroy the
  // square here.
  first = alias;  // self-assignment keeps the reference
  EXPECT_EQ(destroyed.load(), 0);
  first.Reset();
  EXPECT_EQ(destroyed.load(), 1);
}

TEST(InterfaceRefTest, UsingAnEmptyReferenceThrowsTheNullReferenceError) {
  const InterfaceRef empty;
  EXPECT_TRUE(Processor::EmptyInterfaceRef.IsNull());
  // Each use is wrapped in a lambda so that one loop can check that all of them throw the same
  // error with the same text.
  const std::vector<std::function<void()>> uses = {
      [&] { (void)empty->GetRefCount(); },
      [&] { (void)*empty; },
      [&] { (void)empty.Get<Shape>(); },
      // A reference to another interface holds no Shape.
      [&] { InterfaceRef::Adopt<Named>(new Square).Get<Shape>(); },
  };
  for (std::size_t i = 0; i < uses.size(); ++i) {
    try {
      uses[i]();
      ADD_FAILURE() << "use " << i << " did not throw";
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), "Attempt to use null reference.") << i;
    }
  }
  // Query is the exception: on an empty reference it returns another empty one.
  EXPECT_TRUE(empty.Query(0).IsNull());
}

// Used by the next test alone, so that its meta-class is first requested inside the competing
// threads.
class LateInterface : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x5A0000FF;
  using BaseInterfaces = InterfaceBases<>;
};

TEST(MetaClassTest, ConcurrentFirstUseMakesOneListedSingleton) {
  constexpr int kThreads = 8;
  std::vector<MetaClass*> seen(kThreads, nullptr);
  // Each thread writes only its own slot, so the vector needs no lock.
  velmora_test::RunAtOnce(kThreads, [&](int t) { seen[t] = MetaClassOf<LateInterface>(); });
  for (MetaClass* meta : seen)
    EXPECT_EQ(meta, seen[0]);
  EXPECT_EQ(seen[0]->GetInterfaceId(), LateInterface::kInterfaceId);
  // Walks the whole list, since a duplicate registration would show up as a count of 2.
  int listed = 0;
  for (MetaClass* meta = MetaClass::GetFirst(); meta; meta = meta->GetNext())
    listed += meta == seen[0] ? 1 : 0;
  EXPECT_EQ(listed, 1);
}

// Records the bases a meta-class walk visits.
class RecordingVisitor : public Processor::InterfaceVisitor {
public:
  // The default has all bits set, which matches none of the ids visited here, so the walk runs to
  // its end.
  explicit RecordingVisitor(InterfaceId stopAt = ~InterfaceId{0}) : m_stopAt(stopAt) {}
  // Records before comparing, so the base that stops the walk is listed too. Returning true ends
  // the walk and becomes the result of ForEachBase.
  bool Visit(const InterfaceRef& base) override {
    visited.push_back(base.GetMetaClass()->GetInterfaceId());
    return visited.back() == m_stopAt;
  }
  std::vector<InterfaceId> visited;

private:
  InterfaceId m_stopAt;
};

TEST(MetaClassTest, ForEachBaseWalksTheDirectBasesInOrder) {
  auto* square = new Square;
  InterfaceRef ref = InterfaceRef::Adopt<NamedShape>(square);
  RecordingVisitor all;
  EXPECT_FALSE(ref.GetMetaClass()->ForEachBase(ref.GetObject(), all));
  EXPECT_EQ(all.visited, (std::vector<InterfaceId>{Shape::kInterfaceId, Named::kInterfaceId}));
  RecordingVisitor stopping(Shape::kInterfaceId);
  EXPECT_TRUE(ref.GetMetaClass()->ForEachBase(ref.GetObject(), stopping));
  EXPECT_EQ(stopping.visited, (std::vector<InterfaceId>{Shape::kInterfaceId}));
  RecordingVisitor leaf;
  InterfaceRef shape = ref.Query<Shape>();
  EXPECT_FALSE(shape.GetMetaClass()->ForEachBase(shape.GetObject(), leaf));
  EXPECT_TRUE(leaf.visited.empty());
  // Only ref and shape remain, so the walks have given back any references they took for the
  // bases.
  EXPECT_EQ(square->GetRefCount(), 2);
}

// Bytes above 0x7F must widen as unsigned values: sign extension would turn 0xE9 into 0xFFE9.
TEST(StringTest, NarrowTextIsWidenedBytePerUnit) {
  const std::string narrow = "a\xE9\xFFz";
  const Processor::String fromStd(narrow);
  const Processor::String fromChars(narrow.c_str());
  const Processor::String counted("abc", 2);
  ASSERT_EQ(fromStd.length(), 4);
  EXPECT_EQ(fromStd.charAt(1), 0x00E9);
  EXPECT_EQ(fromStd.charAt(2), 0x00FF);
  EXPECT_EQ(fromChars, fromStd);
  EXPECT_EQ(counted, Processor::String(u"ab"));
  // The cast selects the narrow-character constructor, where null gives an empty string.
  EXPECT_TRUE(Processor::String(static_cast<const char*>(nullptr)).isEmpty());
  icu::UnicodeString plain(u"text");
  Processor::String copy(plain);
  EXPECT_EQ(copy, plain);
}

} // namespace

namespace {

class CountingProgress final : public Processor::Progress {
public:
  bool Report(const Processor::ProgressRecord& record) override {
    last = record.value;
    return true;
  }
  std::uint32_t last = 0;
};

// The reference owns the object, so the raw pointer stays valid for reading the recorded value
// until the test ends.
TEST(ProgressTest, AnswersOnlyItsOwnIdAndReports) {
  auto* progress = new CountingProgress;
  InterfaceRef ref = InterfaceRef::Adopt<Processor::Progress>(progress);
  EXPECT_EQ(ref.GetMetaClass()->GetInterfaceId(), 0x22584A10u);
  EXPECT_FALSE(progress->QueryInterface(0x22584A10).IsNull());
  EXPECT_TRUE(progress->QueryInterface(0).IsNull());
  EXPECT_TRUE(progress->QueryInterface(0x20122E10).IsNull());
  Processor::ProgressRecord record;
  record.value = 40;
  record.title = Processor::String("copying");
  EXPECT_TRUE(ref.Get<Processor::Progress>().Report(record));
  EXPECT_EQ(progress->last, 40u);
}

} // namespace
