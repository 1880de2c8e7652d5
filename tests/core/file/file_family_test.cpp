// The file family: the memory-buffer file, the defaults of the optional
// operations, and the one stored error that every interface of an object
// shares.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "core/include/file/buf_ifile.h"

namespace {

// Callers pass literals, so the temporary string dies before the file is read, and the file must
// hold bytes of its own. The size is passed separately, so nothing depends on a terminating zero.
std::unique_ptr<buf_ifile<char>> FileOf(const std::string& text) {
  return buf_ifile<char>::Copy(text.data(), uint32_t(text.size()));
}

// Cuts the buffer down to the count that Read reports, so a short read shows up as a shorter
// string. A short or empty read must still return true. The count starts at 12345, above the
// lengths asked for here, so a Read that never sets it fails the check.
std::string ReadUpTo(i_file& file, uint32_t length) {
  std::string out(length, '\0');
  uint32_t count = 12345;
  EXPECT_TRUE(file.Read(out.data(), length, &count));
  EXPECT_LE(count, length);
  out.resize(count);
  return out;
}

// Four bytes answer a request for ten, and the next read gets zero bytes; neither may store an
// error. The end shows only in the count.
TEST(BufIFile, ReadsWhatIsLeftThenNothing) {
  auto file = FileOf("abcd");
  EXPECT_EQ(ReadUpTo(*file, 10), "abcd");
  EXPECT_EQ(ReadUpTo(*file, 10), "");
  EXPECT_FALSE(file->HasError());
}

// Positions are not clamped to the ten bytes. SeekFromEnd(-12) goes to -2 and SeekRelative(3) then
// to 1, so the read gives "12"; a position held at 0 would have given "34". A read from outside
// the buffer, on either side, succeeds with no bytes.
TEST(BufIFile, SeeksAreUncheckedAndOnlyLimitWhatIsRead) {
  struct Case {
    const char* what;
    void (*seek)(buf_ifile<char>&);
    uint32_t length;
    const char* expected;
  } cases[] = {
      {"from the end by -2", [](buf_ifile<char>& f) { f.SeekFromEnd(-2); }, 5, "89"},
      {"from the end by 0", [](buf_ifile<char>& f) { f.SeekFromEnd(0); }, 5, ""},
      {"to 3", [](buf_ifile<char>& f) { f.Seek(3); }, 2, "34"},
      {"past the end", [](buf_ifile<char>& f) { f.Seek(11); }, 5, ""},
      {"huge", [](buf_ifile<char>& f) { f.Seek(~0ull); }, 5, ""},  // a negative position
      {"before the start", [](buf_ifile<char>& f) { f.SeekRelative(-1); }, 5, ""},
      {"before and back", [](buf_ifile<char>& f) { f.SeekFromEnd(-12); f.SeekRelative(3); }, 2, "12"},
      {"relative from 4", [](buf_ifile<char>& f) { f.Seek(4); f.SeekRelative(2); }, 2, "67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own file, because the position left by one seek would shift the next
    // relative one.
    auto file = FileOf("0123456789");
    c.seek(*file);
    EXPECT_EQ(ReadUpTo(*file, c.length), c.expected);
    EXPECT_FALSE(file->HasError());
  }
}

TEST(BufIFile, SizeLeavesThePositionAndRewindStartsAgain) {
  auto file = FileOf("0123456789");
  file->Seek(6);
  EXPECT_EQ(file->Size(), 10u);
  // Had Size moved the position to find the end, this read would not start at 6.
  EXPECT_EQ(ReadUpTo(*file, 2), "67");
  EXPECT_TRUE(file->Rewind());
  EXPECT_EQ(ReadUpTo(*file, 3), "012");
  // Reached through the interfaces that readers take.
  si_file& sequential = *file;
  // The position is 3 here, so the rewind through the base interface has real work to do before
  // "0" can come back.
  EXPECT_EQ(sequential.Size(), 10u);
  EXPECT_TRUE(sequential.Rewind());
  EXPECT_EQ(ReadUpTo(sequential, 1), "0");
}

TEST(BufIFile, EmptyAndTakenOverBuffers) {
  // With no buffer at all, the file must act like one of length zero.
  buf_ifile<char> empty;
  EXPECT_EQ(empty.Size(), 0u);
  EXPECT_EQ(ReadUpTo(empty, 4), "");
  // The array has no terminating zero, so the length given to the constructor is the only bound on
  // the read. Ownership moves to the file.
  std::unique_ptr<char[]> bytes(new char[3]{'x', 'y', 'z'});
  buf_ifile<char> owned(std::move(bytes), 3);
  EXPECT_EQ(ReadUpTo(owned, 4), "xyz");
}

// The not-supported defaults store their error only when none is stored, so
// the first error of a file stays the one that tells what went wrong.
TEST(FileObject, UnsupportedOperationsStoreTheirErrorOnce) {
  struct Case {
    const char* function;
    bool (*call)(buf_ifile<char>&);
  } cases[] = {
      {"IOCTL", [](buf_ifile<char>& f) { return f.IOCTL(1, nullptr); }},
      {"LockShared", [](buf_ifile<char>& f) { return f.LockShared(); }},
      {"Unlock", [](buf_ifile<char>& f) { return f.Unlock(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    auto file = FileOf("data");
    // The first call both fails and stores the record that the second call must leave alone.
    EXPECT_FALSE(c.call(*file));
    ASSERT_TRUE(file->HasError());
    // A borrowed pointer: the file keeps the reference, so the record is used only while the file
    // lives. Comparing the pointer later tells the same record from an equal new one.
    Common::ErrorRecord* first = file->GetError();
    EXPECT_EQ(first->code, Common::kErrorNotSupported);
    // The record names the operation that was called, so each default has to give its own source
    // location, not that of a shared helper.
    EXPECT_STREQ(first->function, c.function);
    EXPECT_EQ(first->Message(), u"The operation is not supported.");
    EXPECT_FALSE(c.call(*file));
    EXPECT_EQ(file->GetError(), first);  // the same record, not a second one
  }
}

// A file whose reads fail, as a file of the host does when the medium breaks.
class failing_file : public si_file {
 public:
  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    *count = 0;
    // The count is already zero when the error is stored, so a caller that looks only at the count
    // sees no data. An error stored earlier stays in place.
    StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed,
                     Common::Msg::FileReadError);
    return false;
  }
  bool Rewind() override { return !HasError(); }
  uint64_t Size() override { return 0; }
};

// The read error comes first; an unsupported operation and then an end-of-file report try to
// replace it, and neither may.
TEST(FileObject, ALaterUnsupportedCallLeavesTheReadErrorInPlace) {
  failing_file file;
  char buffer[4];
  uint32_t count = 7;
  EXPECT_FALSE(file.Read(buffer, 4, &count));
  EXPECT_EQ(count, 0u);
  ASSERT_EQ(file.GetErrorCode(), Common::kErrorReadFailed);
  EXPECT_STREQ(file.GetError()->function, "Read");
  EXPECT_FALSE(file.IOCTL(0, nullptr));
  EXPECT_EQ(file.GetErrorCode(), Common::kErrorReadFailed);
  file.StoreEndOfFile(VELMORA_SOURCE_LOCATION());
  EXPECT_EQ(file.GetErrorCode(), Common::kErrorReadFailed);
}

// The record begins with one reference and gets a second for the test. ErrorRecordRef takes over
// one of these without adding its own, so the count is 2 while the file holds the record and 1
// once it lets go.
TEST(FileObject, OneStoredErrorSharedByEveryInterfaceAndReleasedWithTheFile) {
  auto file = FileOf("data");
  Common::ErrorRecord* record = nullptr;
  Common::MakeErrorRecord(record, VELMORA_SOURCE_LOCATION(), Common::kErrorSeekFailed, u"seek");
  record->AddRef();  // the test's own reference
  // Set through one interface and read through two others, the error is found only if all of them
  // reach the same stored field.
  static_cast<raccess_file&>(*file).SetError(Common::ErrorRecordRef(record));
  EXPECT_EQ(static_cast<i_file&>(*file).GetError(), record);
  EXPECT_EQ(static_cast<sized_file&>(*file).GetErrorCode(), Common::kErrorSeekFailed);
  EXPECT_EQ(record->count.load(), 2u);

  // Storing another chain releases the first.
  file->SetError(Common::ErrorRecordRef());
  EXPECT_FALSE(file->HasError());
  EXPECT_EQ(record->count.load(), 1u);
  // The next ErrorRecordRef takes over a reference again, so one is added first; otherwise
  // destroying the file would free the record that the test still reads.
  record->AddRef();
  file->SetError(Common::ErrorRecordRef(record));
  file.reset();
  EXPECT_EQ(record->count.load(), 1u);
  // Gives back the test's own reference, the last one; the record must not be used after this.
  Common::ErrorRecord::Release(record);
}

}  // namespace
