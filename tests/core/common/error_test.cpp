/*
 * Checks the exception type that carries an error chain, the macros that throw it, and the source
 * locations stored in its records. A location is captured where the macro stands and goes into the
 * record, which the exception then owns through a counted reference. Copying an exception shares
 * the record, so the tests follow its count through throwing, copying and use from several
 * threads.
 */
#include "core/common/error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/common/location.h"

namespace {

TEST(ErrorTest, ThrownByValueWithItsChain) {
  try {
    VELMORA_THROW_ERROR(Common::kErrorReadFailed, u"Error occurred while reading the file.");
    FAIL() << "nothing was thrown";
  } catch (const Common::Error& error) {
    EXPECT_EQ(error.GetCode(), 0x40001u);
    EXPECT_EQ(error.GetMessage(), u"Error occurred while reading the file.");
    ASSERT_NE(error.GetRecord(), nullptr);
    EXPECT_STREQ(error.GetRecord()->file, "tests/core/common/error_test.cpp");
    // GoogleTest puts the body of each test into a method called TestBody, so that is the function
    // name captured.
    EXPECT_STREQ(error.GetRecord()->function, "TestBody");
    // Caught by reference, so the exception in flight is the only holder; any temporary made while
    // throwing must have let go by now.
    EXPECT_EQ(error.GetRecord()->count.load(), 1u);
  }
}

TEST(ErrorTest, CodeZeroThrowsNothing) {
  // With code 0 the macro has to fall through to the next statement, so a result code can be
  // passed to it without a test first. The third check shows that the same macro does throw for
  // another code.
  EXPECT_NO_THROW(VELMORA_THROW_ERROR(0, u"none"));
  EXPECT_NO_THROW(VELMORA_THROW_CODE_ERROR(0));
  EXPECT_THROW(VELMORA_THROW_CODE_ERROR(Common::kErrorThreadCreation), Common::Error);
}

TEST(ErrorTest, CopiesShareTheChainWithReferencesOfTheirOwn) {
  Common::Error error = Common::MakeCodeError(VELMORA_SOURCE_LOCATION(), 7);
  Common::ErrorRecord* record = error.GetRecord();
  {
    Common::Error copy = error;
    EXPECT_EQ(copy.GetRecord(), record);
    EXPECT_EQ(record->count.load(), 2u);
    // GetChain returns a counted reference of its own, the third after the original and the copy.
    // Both inner ones end with the block, which brings the count back to 1.
    Common::ErrorRecordRef kept = copy.GetChain();
    EXPECT_EQ(record->count.load(), 3u);
  }
  EXPECT_EQ(record->count.load(), 1u);
}

// Shared chains are released from many threads; the count must come out even.
TEST(ErrorTest, ReferencesFromManyThreads) {
  Common::Error error = Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40002, u"end");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&error] {
      for (int i = 0; i < 10000; ++i) {
        // Each round adds one reference and drops it, 40000 pairs over four threads. Updates that
        // were not atomic could get lost, leaving a wrong count or freeing the record early.
        Common::Error copy = error;
        (void)copy.GetCode();
      }
    });
  }
  // All threads must be finished before the count is read, as copies still alive would be included
  // in it.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(error.GetRecord()->count.load(), 1u);
}

TEST(LocationTest, IdIsTheFileConstantPlusTheLine) {
  // These two statements must stay on neighbouring lines: the differences of 1 below are the
  // distance between them.
  const Common::SourceLocation first = VELMORA_SOURCE_LOCATION();
  const Common::SourceLocation second = VELMORA_SOURCE_LOCATION();
  EXPECT_EQ(second.line - first.line, 1);
  EXPECT_EQ(second.id - first.id, 1u);
  EXPECT_EQ(first.id, Common::SourceFileConstant(__FILE__) + uint64_t(first.line));
  EXPECT_STREQ(first.file, "tests/core/common/error_test.cpp");
  EXPECT_STREQ(first.function, "TestBody");
}

TEST(LocationTest, FileConstantDependsOnFolderAndName) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // Only the last folder and the file name count, with either kind of slash between them. Builds
  // from different trees therefore agree on an id, while files of the same name in different
  // folders stay apart.
  const Case cases[] = {
      {"/src/core/common/error.cpp", "/elsewhere/tree/common/error.cpp", true},
      {"common/error.cpp", "/x/common/error.cpp", true},
      {"C:\\src\\common\\error.cpp", "/src/common/error.cpp", true},
      {"/src/common/error.cpp", "/src/xml/error.cpp", false},
      {"/src/common/error.cpp", "/src/common/errors.cpp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(Common::SourceFileConstant(c.a) == Common::SourceFileConstant(c.b), c.same);
  }
  static_assert(Common::SourceFileConstant("a/b.cpp") != 0, "computed at compile time");
}

}  // namespace
