/*
 * Checks the boundaries that the word, line and path iterators report over short strings, and that
 * unknown kinds yield no iterator. A test creates an iterator, hands it text through SetText, then
 * usually walks it until IsValid turns false and compares the collected positions. The fixture
 * sets ICU's process-wide default locale first, so the host's own locale does not decide the
 * results.
 */
#include "processor/break_iterator.h"

#include "tests/processor/assert_capture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <vector>

namespace {

using Processor::BreakIterator;
using Processor::CreateBreakIterator;

std::vector<int32_t> WalkForward(BreakIterator& iterator) {
  std::vector<int32_t> positions;
  // The position is read before Next, so the start is included; the guard ends the walk after 100
  // steps if the iterator never runs out.
  for (int guard = 0; iterator.IsValid() && guard < 100; ++guard) {
    positions.push_back(iterator.GetPosition());
    iterator.Next();
  }
  return positions;
}

class BreakIteratorTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
};

TEST_F(BreakIteratorTest, WordIteratorStopsAtWordEdgesThenRunsOut) {
  auto words = CreateBreakIterator(Processor::kWordBreakIterator);
  ASSERT_TRUE(words);
  words->SetText(icu::UnicodeString(u"ab cd"));
  EXPECT_EQ(words->GetPosition(), 0);
  // "ab" spans 0 to 2 and the blank 2 to 3, so the blank has edges of its own; 5 is the end of the
  // text.
  EXPECT_EQ(WalkForward(*words), (std::vector<int32_t>{0, 2, 3, 5}));
  EXPECT_EQ(words->GetPosition(), -1);
  EXPECT_FALSE(words->IsValid());
  EXPECT_FALSE(words->Next());
  EXPECT_FALSE(words->Previous());
}

TEST_F(BreakIteratorTest, WordIteratorKeepsItsOwnCopyOfTheText) {
  auto words = CreateBreakIterator(Processor::kWordBreakIterator);
  ASSERT_TRUE(words);
  {
    icu::UnicodeString text(u"hello big world");
    words->SetText(text);
    // The caller's string changes and dies while the iterator still walks.
    text.setTo(u"x");
  }
  EXPECT_EQ(WalkForward(*words), (std::vector<int32_t>{0, 5, 6, 9, 10, 15}));
}

TEST_F(BreakIteratorTest, LineIteratorBreaksAfterBlanks) {
  auto lines = CreateBreakIterator(Processor::kLineBreakIterator);
  ASSERT_TRUE(lines);
  lines->SetText(icu::UnicodeString(u"one two"));
  // The blank at 3 stays with "one", so the next line may begin at 4.
  EXPECT_EQ(WalkForward(*lines), (std::vector<int32_t>{0, 4, 7}));
}

TEST_F(BreakIteratorTest, PathIteratorStopsAtSeparatorsAndTheEnd) {
  auto path = CreateBreakIterator(Processor::kPathBreakIterator);
  ASSERT_TRUE(path);
  path->SetText(icu::UnicodeString(u"a/b\\c"));
  // Positions 1 and 3 are the separators themselves, not the characters after them; both slash
  // forms count, and 5 is the text's length.
  EXPECT_EQ(WalkForward(*path), (std::vector<int32_t>{0, 1, 3, 5}));
  EXPECT_FALSE(path->IsValid());
}

TEST_F(BreakIteratorTest, PathIteratorOverEmptyTextIsNeverValid) {
  auto path = CreateBreakIterator(Processor::kPathBreakIterator);
  ASSERT_TRUE(path);
  path->SetText(icu::UnicodeString());
  EXPECT_FALSE(path->IsValid());
  path->Next();
  EXPECT_FALSE(path->IsValid());
}

TEST_F(BreakIteratorTest, PathIteratorCannotGoBack) {
  velmora_test::AssertCapture asserts;
  auto path = CreateBreakIterator(Processor::kPathBreakIterator);
  path->SetText(icu::UnicodeString(u"a/b"));
  path->Next();
  EXPECT_FALSE(path->Previous());
  // The refused step leaves the iterator where Next had put it, on the slash.
  EXPECT_EQ(path->GetPosition(), 1);
  EXPECT_TRUE(asserts.Reported("false"));
}

TEST_F(BreakIteratorTest, UnknownKindsMakeNoIterator) {
  for (int kind : {3, -1, 100})
    EXPECT_FALSE(CreateBreakIterator(kind)) << kind;
}

} // namespace
