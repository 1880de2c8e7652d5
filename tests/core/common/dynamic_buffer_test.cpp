/*
 * Checks a growable byte buffer through its public calls, comparing size, capacity and contents
 * after each kind of use. Bytes enter through Append, which may enlarge the storage, are changed
 * in place by Write, and leave through Release. Append reports failure by its result, whereas a
 * Write that does not fit simply leaves the contents alone. Sizes and offsets are tried up to the
 * 32-bit limit, where a careless addition would wrap.
 */
#include "core/common/dynamic_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Builds the string from pointer and size, so zero bytes inside the buffer are compared too
// instead of ending the text.
std::string Contents(const DynamicBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.Data()), buffer.Size());
}

TEST(DynamicBufferTest, FullBufferGrowsByHalf) {
  DynamicBuffer buffer(10);
  ASSERT_TRUE(buffer.Append("0123456789", 10));
  EXPECT_EQ(buffer.Capacity(), 10u);
  ASSERT_TRUE(buffer.Append("a", 1));
  EXPECT_EQ(buffer.Capacity(), 15u);
  EXPECT_EQ(Contents(buffer), "0123456789a");
}

struct GrowthCase {
  uint32_t capacity;
  uint32_t used;
  uint32_t append;
  uint32_t expectedCapacity;
};

// The new capacity is the larger of used + append and capacity + capacity / 2. For 10/4+7 the need
// is 11 and the half step gives 15, so 15 wins; for 10/10+20 the need of 30 wins.
TEST(DynamicBufferTest, GrowthTakesTheLargerOfNeedAndHalf) {
  const GrowthCase cases[] = {
      {0, 0, 1, 1},      // nothing to halve: exactly the need
      {1, 1, 1, 2},      // 1 + 0 < 2
      {10, 10, 20, 30},  // the need beats a half
      {10, 4, 6, 10},    // fits: no growth
      {10, 4, 7, 15},
  };
  for (const GrowthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.capacity << "/" << c.used << "+" << c.append);
    DynamicBuffer buffer(c.capacity);
    // Fills the used part without growth, since no case uses more than its capacity. In the first
    // case this appends zero bytes, which must succeed as well.
    ASSERT_TRUE(buffer.Append(nullptr, c.used));
    ASSERT_TRUE(buffer.Append(nullptr, c.append));
    EXPECT_EQ(buffer.Capacity(), c.expectedCapacity);
    EXPECT_EQ(buffer.Size(), c.used + c.append);
  }
}

TEST(DynamicBufferTest, NullDataAppendsZeros) {
  DynamicBuffer buffer;
  ASSERT_TRUE(buffer.Append("ab", 2));
  ASSERT_TRUE(buffer.Append(nullptr, 3));
  EXPECT_EQ(Contents(buffer), std::string("ab\0\0\0", 5));
}

TEST(DynamicBufferTest, ManySmallAppendsKeepEveryByte) {
  DynamicBuffer buffer;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    const char c = char('a' + i % 26);
    ASSERT_TRUE(buffer.Append(&c, 1));
    expected.push_back(c);
  }
  EXPECT_EQ(Contents(buffer), expected);
  // Growth by half stays under this bound; growing to a fixed surplus or doubling twice could pass
  // the contents check and still waste memory.
  EXPECT_LE(buffer.Capacity(), 2 * expected.size());
}

TEST(DynamicBufferTest, WriteOverwritesInsideTheUsedPart) {
  DynamicBuffer buffer;
  ASSERT_TRUE(buffer.Append("abcdefgh", 8));
  buffer.Write(2, "XY", 2);
  // Covers offsets 4 to 7, ending exactly at the size of 8, the last place a four-byte value fits.
  buffer.Write(4, uint32_t(0x44434241));
  std::string expected = "abXY";
  uint32_t value = 0x44434241;
  expected.append(reinterpret_cast<const char*>(&value), 4);
  EXPECT_EQ(Contents(buffer), expected);
}

TEST(DynamicBufferTest, WriteOutsideTheUsedPartChangesNothing) {
  ::setenv("VELMORA_SAFE_ASSERT", "debug", 1);  // no report on the test's output
  DynamicBuffer buffer;
  ASSERT_TRUE(buffer.Append("abcd", 4));
  // Offset 3 plus 2 bytes is 5, one past the size of 4. The write is refused whole: not even the
  // byte that would fit is stored.
  buffer.Write(3, "XY", 2);
  buffer.Write(5, "X", 1);
  // In 32 bits this offset plus 1 wraps to 0, so a check that merely adds the two would let the
  // write through.
  buffer.Write(0xFFFFFFFFu, "X", 1);
  buffer.Write(2, uint32_t(0));
  EXPECT_EQ(Contents(buffer), "abcd");
}

TEST(DynamicBufferTest, AppendPastTheSizeLimitFailsAndEmpties) {
  DynamicBuffer buffer;
  ASSERT_TRUE(buffer.Append("abcd", 4));
  // 4 + 0xFFFFFFFF wraps to 3 in 32 bits and would look like a fit. The failure also drops the
  // four bytes already held, so a caller cannot go on with the old contents.
  EXPECT_FALSE(buffer.Append(nullptr, 0xFFFFFFFFu));
  EXPECT_EQ(buffer.Size(), 0u);
  EXPECT_EQ(buffer.Capacity(), 0u);
  EXPECT_EQ(buffer.Data(), nullptr);
  // The buffer is usable again afterwards.
  ASSERT_TRUE(buffer.Append("z", 1));
  EXPECT_EQ(Contents(buffer), "z");
}

TEST(DynamicBufferTest, ReleaseHandsTheBytesOver) {
  DynamicBuffer buffer;
  ASSERT_TRUE(buffer.Append("abc", 3));
  // Ownership of the array moves to the caller and the buffer starts over with no storage.
  std::unique_ptr<unsigned char[]> bytes = buffer.Release();
  EXPECT_EQ(std::memcmp(bytes.get(), "abc", 3), 0);
  EXPECT_EQ(buffer.Size(), 0u);
  EXPECT_EQ(buffer.Capacity(), 0u);
}

}  // namespace
