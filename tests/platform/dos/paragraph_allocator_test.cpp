// The DOS memory allocator behind __dpmi_allocate_dos_memory: blocks inside
// the arena, the largest free block on failure, and an exact count of what
// is still allocated.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"

namespace {

constexpr int ArenaParagraphs =
    static_cast<int>(dos_sim::AllocatorEndSegment - dos_sim::AllocatorFirstSegment);

class ParagraphAllocatorTest : public ::testing::Test {
protected:
  void SetUp() override { dos_sim::resetMachine(); }
};

TEST_F(ParagraphAllocatorTest, BlocksAreDisjointAndCounted) {
  int selectorA = 0, selectorB = 0;
  int a = __dpmi_allocate_dos_memory(10, &selectorA);
  int b = __dpmi_allocate_dos_memory(4096, &selectorB);
  ASSERT_GE(a, static_cast<int>(dos_sim::AllocatorFirstSegment));
  ASSERT_GE(b, a + 10);
  EXPECT_LE(b + 4096, static_cast<int>(dos_sim::AllocatorEndSegment));
  EXPECT_NE(selectorA, selectorB);
  EXPECT_NE(selectorA, dos_sim::linearSelector());
  EXPECT_EQ(dos_sim::dosMemoryInUse().blocks, 2u);
  EXPECT_EQ(dos_sim::dosMemoryInUse().paragraphs, 4106u);

  EXPECT_EQ(__dpmi_free_dos_memory(selectorA), 0);
  EXPECT_EQ(dos_sim::dosMemoryInUse().blocks, 1u);
  EXPECT_EQ(dos_sim::dosMemoryInUse().paragraphs, 4096u);

  // The freed room is used again first.
  int selectorC = 0;
  EXPECT_EQ(__dpmi_allocate_dos_memory(10, &selectorC), a);
}

TEST_F(ParagraphAllocatorTest, FailedRequestsReportTheLargestFreeBlock) {
  struct Case {
    const char* what;
    int paragraphs;
  };
  const Case cases[] = {{"zero paragraphs", 0},
                        {"a negative count", -5},
                        {"more than the arena", ArenaParagraphs + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int largest = -1;
    EXPECT_EQ(__dpmi_allocate_dos_memory(c.paragraphs, &largest), -1);
    EXPECT_EQ(largest, ArenaParagraphs);
    EXPECT_EQ(dos_sim::dosMemoryInUse().blocks, 0u);
  }

  int selector = 0;
  ASSERT_GT(__dpmi_allocate_dos_memory(ArenaParagraphs - 100, &selector), 0);
  int largest = -1;
  EXPECT_EQ(__dpmi_allocate_dos_memory(101, &largest), -1);
  EXPECT_EQ(largest, 100);
  EXPECT_GT(__dpmi_allocate_dos_memory(100, &largest), 0);
}

// Every block has a selector of its own, and there are 8160 of them: with all
// in use the call fails as for no memory, where it used to search for ever.
TEST_F(ParagraphAllocatorTest, WhenEverySelectorIsInUseTheCallFails) {
  ASSERT_GT(ArenaParagraphs, 8161);
  std::vector<int> selectors;
  for (int i = 0; i < 8160; ++i) {
    int selector = 0;
    ASSERT_GT(__dpmi_allocate_dos_memory(1, &selector), 0) << i;
    selectors.push_back(selector);
  }
  int largest = -1;
  EXPECT_EQ(__dpmi_allocate_dos_memory(1, &largest), -1);
  EXPECT_EQ(largest, ArenaParagraphs - 8160);
  EXPECT_EQ(dos_sim::dosMemoryInUse().blocks, 8160u);

  // A freed selector is handed out again.
  ASSERT_EQ(__dpmi_free_dos_memory(selectors[100]), 0);
  int selector = 0;
  EXPECT_GT(__dpmi_allocate_dos_memory(1, &selector), 0);
  EXPECT_EQ(selector, selectors[100]);
}

TEST_F(ParagraphAllocatorTest, FreeingAnUnknownSelectorIsAFault) {
  int selector = 0;
  ASSERT_GT(__dpmi_allocate_dos_memory(1, &selector), 0);
  EXPECT_EQ(__dpmi_free_dos_memory(selector), 0);
  EXPECT_EQ(__dpmi_free_dos_memory(selector), -1);  // twice
  EXPECT_EQ(__dpmi_free_dos_memory(-1), -1);
  EXPECT_EQ(__dpmi_free_dos_memory(0x10000), -1);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 3u);
  bool traced = false;
  for (const auto& entry : dos_sim::trace())
    traced |= entry.fault && entry.call == "free dos memory";
  EXPECT_TRUE(traced);
}

}  // namespace
