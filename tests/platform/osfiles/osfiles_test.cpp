// The boot medium: paths resolved inside the medium's folder only, names
// matched without regard to case, the trace of opens, and reads that fail.
#include "platform/osfiles/osfiles_api.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/osfiles/control/medium_control.h"

namespace fs = std::filesystem;
using OSFilesControl::OpenOutcome;

namespace {

void Write(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next step. The folder has to exist already.
  std::ofstream(path, std::ios::binary) << text;
}

// A file is given back through Close(), not deleted here. unique_ptr skips the call for a null
// pointer, so a failed open needs no special care.
struct FileCloser {
  void operator()(OSFiles::File* f) const { f->Close(); }
};
using FilePtr = std::unique_ptr<OSFiles::File, FileCloser>;

// Builds a small medium on the host with a file beside it that must stay out of reach. Root,
// drive, write switch, trace and injected failures are set through global calls, so they are put
// in a known state before each test and the root, switch and failures are reset after it.
class MediumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes that run side by side out of each other's folders.
    base_ = fs::path(::testing::TempDir()) / ("osfiles_medium_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    medium_ = base_ / "medium";
    fs::create_directories(medium_ / "Menu" / "Images");
    Write(medium_ / "BOOTWIZ.CFG", "lang=de\n");
    Write(medium_ / "Menu" / "BootMenu.xml", "<menu/>");
    Write(medium_ / "Menu" / "Images" / "logo.png", "png");
    Write(medium_ / "7E2F05~1", "zone");
    // These two names differ only in case, so the host's file system must tell case apart.
    Write(medium_ / "README", "upper");
    Write(medium_ / "Readme", "mixed");
    // A single byte E9, which is not valid UTF-8: names on the medium are bytes and need not be
    // text.
    Write(medium_ / "caf\xE9.txt", "latin");
    Write(base_ / "outside.txt", "secret");
    // Two links lead off the medium, one straight to a file and one to the folder above, so the
    // checks must look at where a path ends up and not only at its spelling.
    fs::create_symlink(base_ / "outside.txt", medium_ / "escape.txt");
    fs::create_directory_symlink(base_, medium_ / "up");
    OSFilesControl::SetMediumRoot(medium_.string());
    OSFilesControl::SetMediumDrive('C');
    OSFilesControl::ClearOpenTrace();
    OSFilesControl::ClearInjectedFailures();
  }
  void TearDown() override {
    OSFilesControl::SetMediumWritable(false);
    OSFilesControl::ClearInjectedFailures();
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(base_);
  }

  // Opens through a file system that is released at once, as the module does.
  FilePtr Open(const char16_t* path, uint32_t mode = 0) {
    OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
    EXPECT_NE(files, nullptr);
    if (!files) return nullptr;
    FilePtr file(files->Open(path, mode));
    // The file must stay usable after this release; the tests read from it later.
    files->Release();
    return file;
  }

  static std::string ReadWhole(OSFiles::File& file) {
    uint64_t size = 0;
    EXPECT_TRUE(file.GetSize(&size));
    std::string text(size_t(size), '\0');
    uint32_t count = 0;
    // One read has to deliver the whole file, so this suits only a freshly opened file whose size
    // fits in 32 bits.
    EXPECT_TRUE(file.Read(text.data(), uint32_t(size), &count));
    EXPECT_EQ(count, size);
    return text;
  }

  fs::path base_, medium_;
};

TEST_F(MediumTest, ResolvesPathsInsideTheMediumOnly) {
  // Missing means a permitted path with no file at its end; Refused means the path or mode itself
  // is not accepted. Where no name matches exactly, the least in byte order is taken: for
  // "readme", README comes before Readme because 'E' (45h) is less than 'e' (65h). U+F8E9 and
  // U+00E9 both stand for the name byte E9.
  struct Case {
    const char16_t* path;
    uint32_t mode;
    OpenOutcome outcome;
    // Null when no file may come back.
    const char* content;
  } cases[] = {
      {u"bootwiz.cfg", 0, OpenOutcome::Opened, "lang=de\n"},
      {u"\\BootWiz.Cfg", 0, OpenOutcome::Opened, "lang=de\n"},
      {u"C:\\bootwiz.cfg", 0, OpenOutcome::Opened, "lang=de\n"},
      {u"c:bootwiz.cfg", 0, OpenOutcome::Opened, "lang=de\n"},
      {u"\\MENU\\bootmenu.XML", 0, OpenOutcome::Opened, "<menu/>"},
      {u"\\menu\\images\\LOGO.PNG", 0, OpenOutcome::Opened, "png"},
      {u"\\7E2F05~1", 0, OpenOutcome::Opened, "zone"},
      {u"\\Readme", 0, OpenOutcome::Opened, "mixed"},  // the exact name wins
      {u"\\readme", 0, OpenOutcome::Opened, "upper"},  // else the least name
      {u"\\CAF\uF8E9.TXT", 0, OpenOutcome::Opened, "latin"},
      {u"\\caf\u00E9.txt", 0, OpenOutcome::Opened, "latin"},  // widened byte
      {u"\\absent.cfg", 0, OpenOutcome::Missing, nullptr},
      {u"\\menu", 0, OpenOutcome::Missing, nullptr},            // a folder
      {u"\\bootwiz.cfg\\x", 0, OpenOutcome::Missing, nullptr},  // a file as a folder
      {u"\\nowhere\\x.cfg", 0, OpenOutcome::Missing, nullptr},
      // Everything that could lead off the medium is refused.
      {u"..\\outside.txt", 0, OpenOutcome::Refused, nullptr},
      {u"\\menu\\..\\bootwiz.cfg", 0, OpenOutcome::Refused, nullptr},
      {u"\\menu\\...\\x", 0, OpenOutcome::Refused, nullptr},
      {u"\\.\\bootwiz.cfg", 0, OpenOutcome::Refused, nullptr},
      {u"D:\\bootwiz.cfg", 0, OpenOutcome::Refused, nullptr},
      {u"/etc/passwd", 0, OpenOutcome::Refused, nullptr},
      {u"\\menu/bootmenu.xml", 0, OpenOutcome::Refused, nullptr},
      {u"\\escape.txt", 0, OpenOutcome::Refused, nullptr},  // a link out
      {u"\\up\\outside.txt", 0, OpenOutcome::Refused, nullptr},
      {u"\\\\bootwiz.cfg", 0, OpenOutcome::Refused, nullptr},
      {u"\\", 0, OpenOutcome::Refused, nullptr},
      {u"", 0, OpenOutcome::Refused, nullptr},
      {u"C:", 0, OpenOutcome::Refused, nullptr},
      {u"\\boot*.cfg", 0, OpenOutcome::Refused, nullptr},
      {u"\\a:b", 0, OpenOutcome::Refused, nullptr},
      {u"\\\u0416.txt", 0, OpenOutcome::Refused, nullptr},  // no byte of a name
      {u"\\bootwiz.cfg", 1, OpenOutcome::Refused, nullptr},  // reading only
  };
  for (const Case& c : cases) {
    std::u16string path = c.path;
    // Only a label for failures: each unit is cut to a char, so characters above FFh show wrongly.
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    // Emptied for each case, so the single entry expected below belongs to this open. Refused and
    // missing paths are traced as well.
    OSFilesControl::ClearOpenTrace();
    FilePtr file = Open(c.path, c.mode);
    auto trace = OSFilesControl::GetOpenTrace();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].outcome, c.outcome);
    EXPECT_EQ(trace[0].mode, c.mode);
    if (c.content) {
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(ReadWhole(*file), c.content);
    } else {
      EXPECT_EQ(file, nullptr);
    }
  }
}

// Reads past the medium's own interface, straight from the host. A file that cannot be opened
// gives an empty text.
std::string ReadHost(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(MediumTest, WritesOnlyWhereTheMediumTakesThem) {
  // Writable files are a separate type and need a closer of their own.
  struct WriterCloser {
    void operator()(OSFiles::WritableFile* f) const { f->Close(); }
  };
  auto openForWrite = [](const char16_t* path) {
    OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
    std::unique_ptr<OSFiles::WritableFile, WriterCloser> file(files->OpenForWrite(path, 0, 0));
    files->Release();
    return file;
  };
  // Read-only until the medium is made writable.
  EXPECT_EQ(openForWrite(u"\\new.ini"), nullptr);
  // A refused open must not leave an empty file behind.
  EXPECT_FALSE(fs::exists(medium_ / "new.ini"));
  OSFilesControl::SetMediumWritable(true);

  struct Case {
    const char16_t* path;
    // The spelling on the host, which shows that an existing file was found without regard to case
    // and not made a second time under the name asked for.
    const char* hostFile;  // relative to the medium; null: refused or missing
  } cases[] = {
      {u"\\new.ini", "new.ini"},                       // made
      {u"\\bootwiz.cfg", "BOOTWIZ.CFG"},               // an existing one, emptied
      {u"\\menu\\Settings.ini", "Menu/Settings.ini"},  // in a folder that exists
      {u"\\nowhere\\x.ini", nullptr},
      {u"\\menu", nullptr},
      {u"..\\outside.txt", nullptr},
      {u"\\escape.txt", nullptr},                       // a link out
      {u"\\up\\x.ini", nullptr},
      {u"D:\\x.ini", nullptr},
      {u"\\a*.ini", nullptr},
  };
  for (const Case& c : cases) {
    std::u16string path = c.path;
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    auto file = openForWrite(c.path);
    if (!c.hostFile) {
      EXPECT_EQ(file, nullptr);
      continue;
    }
    ASSERT_NE(file, nullptr);
    uint32_t count = 0;
    EXPECT_TRUE(file->Write("[MAIN]\r\n", 8, &count));
    EXPECT_EQ(count, 8u);
    // Closed before the host's file is read, so nothing written can still be held back.
    file.reset();
    EXPECT_EQ(ReadHost(medium_ / c.hostFile), "[MAIN]\r\n");
  }
  // Neither "..\\outside.txt" nor the link to it may have touched the file beside the medium.
  EXPECT_EQ(ReadHost(base_ / "outside.txt"), "secret");
  auto trace = OSFilesControl::GetOpenTrace();
  ASSERT_FALSE(trace.empty());
  // The last case, "\\a*.ini", was refused and still left an entry. Opens for writing carry this
  // mode value in place of one given by the caller.
  EXPECT_EQ(trace.back().mode, OSFilesControl::kWriteMode);
  EXPECT_EQ(trace.back().outcome, OpenOutcome::Refused);
  OSFilesControl::SetMediumWritable(false);
}

TEST_F(MediumTest, TracesOpensInOrderWithTheirPaths) {
  // The returned pointer is dropped, which closes the file at once; the trace does not depend on
  // it.
  Open(u"\\bootwiz.cfg");
  Open(u"\\missing");
  Open(u"..\\x");
  Open(u"\\caf\uF8E9");
  auto trace = OSFilesControl::GetOpenTrace();
  ASSERT_EQ(trace.size(), 4u);
  // The path as it was asked for, not the host's spelling BOOTWIZ.CFG.
  EXPECT_EQ(trace[0].path, "\\bootwiz.cfg");
  EXPECT_EQ(trace[1].path, "\\missing");
  EXPECT_EQ(trace[1].outcome, OpenOutcome::Missing);
  EXPECT_EQ(trace[2].outcome, OpenOutcome::Refused);
  EXPECT_EQ(trace[3].path, "\\caf\xEF\xA3\xA9");  // U+F8E9 in UTF-8
}

TEST_F(MediumTest, NoMediumMeansNoFileSystem) {
  OSFilesControl::SetMediumRoot("");
  // The answer is null and not a file system whose opens fail, so callers must check it before
  // use.
  EXPECT_EQ(OSFiles::OpenOSFiles(), nullptr);
}

TEST_F(MediumTest, ReadsInPiecesToTheEnd) {
  FilePtr file = Open(u"\\bootwiz.cfg");
  ASSERT_NE(file, nullptr);
  // Eight bytes in pieces of three come as 3, 3 and 2, and the short piece ends the loop. Had the
  // length been a multiple of three, a last read of 0 bytes would end it: reaching the end is a
  // success.
  char piece[3];
  std::string read;
  uint32_t count = 0;
  do {
    ASSERT_TRUE(file->Read(piece, sizeof piece, &count));
    read.append(piece, count);
  } while (count == sizeof piece);
  EXPECT_EQ(read, "lang=de\n");
  unsigned char* blob = nullptr;
  uint32_t length = 0;
  // Without a failed read there is no error to fetch.
  EXPECT_FALSE(file->GetError(&blob, &length));
}

TEST_F(MediumTest, InjectedReadFailuresWithAndWithoutAnErrorChain) {
  for (bool withBlob : {true, false}) {
    SCOPED_TRACE(withBlob);
    FilePtr file = Open(u"\\bootwiz.cfg");
    ASSERT_NE(file, nullptr);
    OSFilesControl::InjectReadFailures(1, withBlob);
    char buffer[16];
    // Any value but 0, to show that the failed read itself sets the count to 0.
    uint32_t count = 5;
    EXPECT_FALSE(file->Read(buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 0u);
    unsigned char* blob = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(file->GetError(&blob, &length), withBlob);
    if (withBlob) {
      // The blob belongs to the caller and is freed as an array.
      std::unique_ptr<unsigned char[]> owned(blob);
      ASSERT_GT(length, 5u);
      EXPECT_EQ(blob[0], 1);  // the blob's version
      // The error code follows the version byte, lowest byte first: 01 00 04 00 makes 40001h.
      EXPECT_EQ(blob[1] | blob[2] << 8 | blob[3] << 16 | blob[4] << 24, 0x40001);
    } else {
      EXPECT_EQ(blob, nullptr);
    }
    // The failed read used up the one injected failure and did not move the position, so the
    // content comes from its first byte.
    EXPECT_TRUE(file->Read(buffer, sizeof buffer, &count));  // one failure only
    EXPECT_EQ(std::string(buffer, count), "lang=de\n");
  }
}

}  // namespace
