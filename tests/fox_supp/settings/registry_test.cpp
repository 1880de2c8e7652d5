// The toolkit's settings store on the boot medium: the file's name, the
// line reader, a round trip through a test medium, the files FOX itself
// reads and writes, and the outside-input cases (too large, unreadable,
// read-only or full medium). No display is needed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/module_resources.h"
#include "core/include/file/buf_ifile.h"
#include "core/include/file/o_file.h"
#include "fox_supp/settings/FXKRegistry.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/platform/fox/fox_test_settings.h"

namespace fs = std::filesystem;

namespace {

using Entries = vfx_test::SettingsEntries;
using vfx_test::entriesOf;

// The store bound to "\velmora.ini" of the test medium.
class MediumRegistry : public FXKRegistry {
public:
  // The name is relative to the medium's root, so it means the same host file that
  // SettingsMedium::file() returns. Reading and writing both go there instead of to the path
  // derived from the module.
  vfx::FXWString getFileName() override { return u"\\velmora.ini"; }
};

struct NameCase {
  const char* name;
  const char16_t* module;
  const char16_t* settings;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileName : public testing::TestWithParam<NameCase> {};

// The function under test is static and works on the path text alone, so no store and no medium is
// set up here.
TEST_P(SettingsFileName, ReplacesOnlyTheExtensionOfTheLastComponent) {
  EXPECT_EQ(vfx::FXWString(GetParam().settings).toUTF8(),
            FXKRegistry::settingsFileFor(GetParam().module).toUTF8());
}

// A dot counts as the start of an extension only after the last separator, and only when it is not
// the first character of the name. So "\BOOT.D\MENU" keeps its folder and gains ".ini", "a.b.dll"
// loses just ".dll", and ".menu" becomes ".menu.ini". A trailing dot is an empty extension and is
// replaced, which gives "MENU.ini" and not "MENU..ini".
INSTANTIATE_TEST_SUITE_P(
    Paths, SettingsFileName,
    testing::Values(NameCase{"extension", u"\\BOOT\\MENU.EXE", u"\\BOOT\\MENU.ini"},
                    NameCase{"twoDots", u"a.b.dll", u"a.b.ini"},
                    NameCase{"dotInFolderOnly", u"\\BOOT.D\\MENU", u"\\BOOT.D\\MENU.ini"},
                    NameCase{"dotsInFolderAndName", u"C:\\BOOT.D\\m.x", u"C:\\BOOT.D\\m.ini"},
                    NameCase{"hostPath", u"/opt/boot.d/bootmenu.so", u"/opt/boot.d/bootmenu.ini"},
                    NameCase{"noExtension", u"menu", u"menu.ini"},
                    NameCase{"leadingDotIsTheName", u"\\x.y\\.menu", u"\\x.y\\.menu.ini"},
                    NameCase{"trailingDot", u"\\BOOT\\MENU.", u"\\BOOT\\MENU.ini"}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// Uses the plain store, whose name comes from the running module. That path names nothing on the
// medium, so read() answers false, and it must do so without printing anything.
TEST(SettingsFileNameOfModule, IsTheModulesPathWithIniAndNamesNoFileOfTheMedium) {
  FXKRegistry store("App", "Vendor");
  ASSERT_FALSE(GetModulePath().empty());
  EXPECT_EQ(FXKRegistry::settingsFileFor(GetModulePath()).toUTF8(), store.getFileName().toUTF8());
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.read());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_STREQ("FXKRegistry", store.getClassName());
}

// Reads lines of a file in memory with the store's own reader.
class LineReader : public FXKRegistry {
public:
  // file_ keeps the file alive for as long as the reader exists, while slot_ is given only the raw
  // pointer that readLine works through.
  explicit LineReader(const std::string& bytes) {
    file_ = buf_ifile<char>::Copy(bytes.data(), static_cast<uint32_t>(bytes.size()));
    slot_.file = static_cast<i_file*>(file_.get());
  }
  bool line(char* buffer, FXuint size) { return readLine(buffer, size, slot_); }
  i_file& file() { return *file_; }

private:
  std::unique_ptr<buf_ifile<char>> file_;
  vfx::uni_file slot_;
};

struct Read {
  std::string text;
  bool result;
};

// The reads are successive calls on one reader, so each expectation depends on how many bytes the
// calls before it consumed.
struct ReadLineCase {
  const char* name;
  std::string bytes;
  FXuint size;
  std::vector<Read> reads;
};

void PrintTo(const ReadLineCase& c, std::ostream* os) { *os << c.name; }

class SettingsReadLine : public testing::TestWithParam<ReadLineCase> {};

TEST_P(SettingsReadLine, GivesLinesAsTheyCome) {
  LineReader reader(GetParam().bytes);
  for (const Read& expected : GetParam().reads) {
    // The buffer has one character more than the reader is told about, and all of it is '#'. If
    // the terminator were missing, the '#' characters would show up in the compared text, and
    // c_str() would still stop inside the string.
    std::string buffer(GetParam().size + 1, '#');
    const bool result = reader.line(&buffer[0], GetParam().size);
    EXPECT_EQ(expected.result, result);
    EXPECT_EQ(expected.text, std::string(buffer.c_str()));
  }
}

// A size counts the terminator, so size 8 returns at most 7 characters: 20 letters come as 7, 7
// and 6. The line feed is consumed with the last piece, so no empty line follows. Carriage returns
// are dropped wherever they stand. An empty line answers true with empty text, and only the end of
// the file, or a size of one, answers false.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsReadLine,
    testing::Values(
        ReadLineCase{"carriageReturnThenEnd", "ab\r", 10, {{"ab", true}, {"", false}}},
        ReadLineCase{"sizeOneReadsNothing", "abc\n", 1, {{"", false}, {"", false}}},
        ReadLineCase{"longLineInPieces", std::string(20, 'a') + "\n", 8,
                     {{"aaaaaaa", true}, {"aaaaaaa", true}, {"aaaaaa", true}, {"", false}}},
        ReadLineCase{"lastLineWithoutLineFeed", "x\r\ny", 10, {{"x", true}, {"y", true}, {"", false}}},
        ReadLineCase{"carriageReturnsAnywhere", "\ra\rb\r\n\r\n", 10, {{"ab", true}, {"", true}, {"", false}}},
        ReadLineCase{"emptyFile", "", 10, {{"", false}}}),
    [](const testing::TestParamInfo<ReadLineCase>& info) { return std::string(info.param.name); });

// With size zero there is no room even for a terminator, so the buffer must stay untouched. With
// size one only the terminator is stored. The last call proves that neither consumed a byte, since
// "abc" still arrives whole and exactly fills the four characters.
TEST(SettingsReadLineEdges, SizeZeroLeavesTheBufferAndSizeOneReadsNoByte) {
  LineReader reader("abc\n");
  char buffer[4] = {'#', '#', '#', '#'};
  EXPECT_FALSE(reader.line(buffer, 0));
  EXPECT_EQ('#', buffer[0]);
  EXPECT_FALSE(reader.line(buffer, 1));
  EXPECT_EQ('\0', buffer[0]);
  EXPECT_TRUE(reader.line(buffer, 4));
  EXPECT_STREQ("abc", buffer);
}

// Returning the last line does not yet set an error. Only the next call, which finds nothing more,
// records the end of the file, and as a single record without a cause.
TEST(SettingsReadLineEdges, TheEndOfTheFileIsStoredInTheFile) {
  LineReader reader("k=v\n");
  char buffer[16];
  EXPECT_TRUE(reader.line(buffer, sizeof buffer));
  EXPECT_FALSE(reader.file().HasError());
  EXPECT_FALSE(reader.line(buffer, sizeof buffer));
  ASSERT_EQ(0x40002u, reader.file().GetErrorCode());
  Common::ErrorRecord* error = reader.file().GetError();
  EXPECT_STREQ("Read", error->function);
  EXPECT_EQ(u"The end of the file has been reached.", error->Message());
  EXPECT_EQ(nullptr, error->cause);
}

class SettingsMedium : public testing::Test {
protected:
  // The medium's settings are static and shared by all tests of the process, so they are set here
  // and put back in TearDown. The medium starts read-only, and a test in which the store has to
  // write switches that itself. The process id in the folder's name keeps parallel runs apart.
  void SetUp() override {
    medium_ = fs::path(testing::TempDir()) / ("settings_medium_" + std::to_string(getpid()));
    fs::create_directories(medium_);
    OSFilesControl::SetMediumRoot(medium_.string());
    OSFilesControl::SetMediumWritable(false);
    OSFilesControl::ClearInjectedFailures();
  }
  void TearDown() override {
    OSFilesControl::ClearInjectedFailures();
    OSFilesControl::SetMediumWritable(false);
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(medium_);
  }
  fs::path file() const { return medium_ / "velmora.ini"; }
  // Writes through the host's file system and not through the medium, so it works while the medium
  // is read-only.
  void put(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
  std::string contents() const {
    std::ifstream in(file(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path medium_;
};

TEST_F(SettingsMedium, AKeyWrittenIsReadBackByANewStore) {
  OSFilesControl::SetMediumWritable(true);
  {
    MediumRegistry store;
    store.writeStringEntry("MAIN", "LAYOUTMODE", "menu");
    // The accented letter, the quotes and the trailing blank would each show a loss if the text
    // were not quoted and escaped on the way out and restored on the way in.
    store.writeStringEntry("MAIN", "title", "Caf\xC3\xA9 \"du\" coin ");
    EXPECT_TRUE(store.isModified());
    EXPECT_TRUE(store.write());
    EXPECT_FALSE(store.isModified());
  }
  // Position zero means that the section header opens the file, with nothing before it, and that
  // lines end in carriage return and line feed.
  EXPECT_EQ(0u, contents().find("[MAIN]\r\n"));
  MediumRegistry again;
  EXPECT_TRUE(again.read());
  EXPECT_FALSE(again.isModified());
  EXPECT_STREQ("menu", again.readStringEntry("MAIN", "LAYOUTMODE", ""));
  EXPECT_STREQ("Caf\xC3\xA9 \"du\" coin ", again.readStringEntry("MAIN", "title", ""));
}

// A write puts out the whole store and not only what changed. The section "Other" is never touched
// after reading, yet it has to survive the write.
TEST_F(SettingsMedium, EntriesReadAndNotChangedAreWrittenBackToo) {
  put("[MAIN]\nLAYOUTMODE=menu\n[Other]\nk=v\n");
  OSFilesControl::SetMediumWritable(true);
  MediumRegistry store;
  ASSERT_TRUE(store.read());
  store.writeStringEntry("MAIN", "added", "1");
  ASSERT_TRUE(store.write());
  MediumRegistry again;
  ASSERT_TRUE(again.read());
  EXPECT_EQ((Entries{{"MAIN", {{"LAYOUTMODE", "menu"}, {"added", "1"}}}, {"Other", {{"k", "v"}}}}),
            entriesOf(again));
}

// Values FOX quotes and escapes, and some it writes as they stand.
void fillTricky(FX::FXSettings& store) {
  store.writeStringEntry("MAIN", "LAYOUTMODE", "menu");
  store.writeStringEntry("MAIN", "quotes", "say \"hi\" it's");
  store.writeStringEntry("MAIN", "slash", "C:\\BOOT\\x");
  // Without quotes a reader could not tell these outer blanks from padding around the value.
  store.writeStringEntry("MAIN", "blanks", "  both ends  ");
  store.writeStringEntry("MAIN", "controls", "tab\tline\nend");
  store.writeStringEntry("MAIN", "utf8", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  store.writeStringEntry("MAIN", "empty", "");
  // The value holds characters that separate keys or start comments in such files, and both the
  // section and the key contain a space.
  store.writeStringEntry("Two Words", "key with space", "a=b;c#d");
  store.writeIntEntry("Two Words", "number", -17);
}

// FOX writes to the host path and the store reads the same file through the medium. The next test
// goes the opposite way, so together they check that each side understands the other's quoting.
TEST_F(SettingsMedium, AFileFoxWroteReadsBackEqual) {
  FX::FXSettings fox;
  fillTricky(fox);
  ASSERT_TRUE(fox.unparseFile(file().string().c_str()));
  MediumRegistry store;
  ASSERT_TRUE(store.read());
  EXPECT_EQ(entriesOf(fox), entriesOf(store));
}

TEST_F(SettingsMedium, AFileTheStoreWroteReadsBackEqualInFox) {
  OSFilesControl::SetMediumWritable(true);
  MediumRegistry store;
  fillTricky(store);
  ASSERT_TRUE(store.write());
  FX::FXSettings fox;
  ASSERT_TRUE(fox.parseFile(file().string().c_str(), true));
  EXPECT_EQ(entriesOf(store), entriesOf(fox));
}

// "long=" and 4090 letters make 4095 characters, which with a terminator fill a buffer of 4096
// bytes. The next piece of the line would then begin exactly at "LAYOUTMODE=forged" and look like
// an entry of its own. Neither the long entry nor its tail may appear, and reading must resume at
// "b=2".
TEST_F(SettingsMedium, TheTailOfAnOverlongLineIsNoEntry) {
  put("[MAIN]\r\na=1\r\nlong=" + std::string(4090, 'x') + "LAYOUTMODE=forged\r\nb=2\r\n");
  MediumRegistry store;
  ASSERT_TRUE(store.read());
  EXPECT_EQ((Entries{{"MAIN", {{"a", "1"}, {"b", "2"}}}}), entriesOf(store));
}

// A missing file also makes read() answer false, but keepsFile() stays false, because there is
// nothing whose contents a later write could destroy.
TEST_F(SettingsMedium, AMissingFileLeavesTheDefaultsWithoutAMessage) {
  MediumRegistry store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.read());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_STREQ("default", store.readStringEntry("MAIN", "LAYOUTMODE", "default"));
  EXPECT_FALSE(store.keepsFile());
}

TEST_F(SettingsMedium, AFileOverTheLimitIsRefusedAndLeftAsItWas) {
  std::string text = "[MAIN]\nLAYOUTMODE=big\n";
  // The text so far is 22 bytes long, so this adds MAX_FILE_SIZE - 21 line feeds and the file ends
  // up one byte over the limit. The entry at its start is well formed, so only the size can be the
  // reason for refusing it.
  text += std::string(FXKRegistry::MAX_FILE_SIZE + 1 - text.size(), '\n');
  put(text);
  OSFilesControl::SetMediumWritable(true);
  MediumRegistry store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.read());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(std::string::npos, said.find("\\velmora.ini"));
  // One line feed in the captured output means that the refusal is reported in a single line.
  EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n'));
  EXPECT_STREQ("default", store.readStringEntry("MAIN", "LAYOUTMODE", "default"));
  EXPECT_TRUE(store.keepsFile());

  store.writeStringEntry("MAIN", "LAYOUTMODE", "small");
  // The medium is writable here, so it is the store that declines: it never took in the file's
  // entries and would replace them with its own. It still clears the modified mark.
  EXPECT_FALSE(store.write());
  EXPECT_FALSE(store.isModified());
  EXPECT_EQ(text, contents());
}

// The limit itself is allowed: the padding makes the file exactly MAX_FILE_SIZE bytes long, one
// byte less than in the test above.
TEST_F(SettingsMedium, AFileAtTheLimitIsRead) {
  std::string text = "[MAIN]\nLAYOUTMODE=big\n";
  text += std::string(FXKRegistry::MAX_FILE_SIZE - text.size(), '\n');
  put(text);
  MediumRegistry store;
  EXPECT_TRUE(store.read());
  EXPECT_STREQ("big", store.readStringEntry("MAIN", "LAYOUTMODE", "default"));
}

// The file exists and is well formed, and only reading it fails. A store that knows nothing of the
// old entries must not write over them, even though the medium would accept the write.
TEST_F(SettingsMedium, AnUnreadableFileIsNotReplaced) {
  put("[MAIN]\nLAYOUTMODE=menu\n");
  OSFilesControl::SetMediumWritable(true);
  OSFilesControl::InjectReadFailures(1, true);
  MediumRegistry store;
  EXPECT_FALSE(store.read());
  store.writeStringEntry("MAIN", "LAYOUTMODE", "other");
  EXPECT_FALSE(store.write());
  EXPECT_EQ("[MAIN]\nLAYOUTMODE=menu\n", contents());
}

// SetUp has left the medium read-only. The write fails silently and creates no file, and the
// modified mark is cleared all the same.
TEST_F(SettingsMedium, AReadOnlyMediumIsNotWrittenAndTheStoreCountsAsSaved) {
  MediumRegistry store;
  store.writeStringEntry("MAIN", "LAYOUTMODE", "menu");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.write());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_FALSE(store.isModified());
  EXPECT_FALSE(fs::exists(file()));
  // What was written stays readable for the rest of the run.
  EXPECT_STREQ("menu", store.readStringEntry("MAIN", "LAYOUTMODE", ""));
}

// A medium that takes `room` bytes and then no more, without failing.
class FullFile : public o_file {
public:
  explicit FullFile(uint32_t room) : room_(room) {}
  bool Write(const void*, uint32_t length, uint32_t* count) override {
    ++writes;
    // With room for 10 bytes, the 8 of "[MAIN]" and its line end leave 2. A following write of 6
    // bytes is then cut to 2 and the room is zero from there on.
    const uint32_t taken = length < room_ ? length : room_;
    room_ -= taken;
    *count = taken;
    // The result is true even for a short write, so the caller can notice a full medium only by
    // comparing the count with the length it asked for.
    return true;
  }
  int writes = 0;

private:
  uint32_t room_;
};

class FullMediumRegistry : public MediumRegistry {
public:
  uint32_t errorCode = 0;
  int records = 0;
  std::string function;
  int writes = 0;

protected:
  void openFileForWrite(vfx::uni_file& slot, const vfx::FXWString&) override {
    // Kept as an o_file pointer because closeFile casts the slot's pointer back to that type.
    o_file* file = new FullFile(10);
    slot.file = file;
  }
  void closeFile(vfx::uni_file& slot, bool writing) override {
    auto* file = static_cast<o_file*>(slot.file);
    // Everything is copied out before the base class closes the slot, and the file is not touched
    // after that.
    errorCode = file->GetErrorCode();
    for (Common::ErrorRecord* r = file->GetError(); r; r = r->cause) ++records;
    if (file->GetError()) function = file->GetError()->function;
    writes = static_cast<FullFile*>(file)->writes;
    MediumRegistry::closeFile(slot, writing);
  }
};

// Needs no medium folder, since the store's file is replaced by one in memory.
TEST(SettingsFullMedium, StoresTheDiskFullErrorOnceAndAnswersFalse) {
  FullMediumRegistry store;
  // Twenty entries give the writer many chances to go on after the medium is full. One error
  // record and three writes show that it stopped at the first short one.
  for (int i = 0; i < 20; ++i) store.writeIntEntry("MAIN", ("key" + std::to_string(i)).c_str(), i);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.write());
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  EXPECT_EQ(0x40004u, store.errorCode);
  EXPECT_EQ(1, store.records);
  EXPECT_EQ("Write", store.function);
  EXPECT_FALSE(store.isModified());
  // "[MAIN]" and its line end fit in the room, the first entry does not,
  // and nothing is written after it.
  EXPECT_EQ(3, store.writes);
}

}  // namespace
