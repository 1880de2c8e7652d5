// The run's menu document: the loader's program's menu when the host names a
// program that has one, else the medium's, else none.
#include "bootmenu/menu_document.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/osfiles/control/medium_control.h"

namespace {

namespace fs = std::filesystem;

// Builds a boot medium and program files in a temporary folder and checks which menu
// loadBootMenuDocument() picks. The medium is reached through the medium root and the program
// through the VELMORA_PROGRAM_MODULE variable. Both are state of the whole process, so they are
// set before each test and put back after it. The root element's name tells which file was read,
// and the source argument must agree with it.
class MenuDocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    base = fs::path(::testing::TempDir()) / ("menu_document_" + std::to_string(getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "medium");
    OSFilesControl::SetMediumRoot((base / "medium").string());
    // A value inherited from the shell would otherwise put a program's menu ahead of the medium's.
    unsetenv("VELMORA_PROGRAM_MODULE");
  }
  void TearDown() override {
    unsetenv("VELMORA_PROGRAM_MODULE");
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(base);
  }
  static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

  // A program file whose archive holds `entry` with `text`.
  std::string program(const std::string& entry, const std::string& text) {
    // Each call reuses this one source file, which works because std::system() returns only after
    // the packing is done. The program file carries the entry's name, so two programs can exist
    // together.
    const fs::path source = base / "entry.xml";
    write(source, text);
    const fs::path file = base / ("program_" + entry);
    write(file, "MZ");
    const std::string command = std::string(VELMORA_BINARY_DIR "/tools/pack_archive ") + file.string() + " --file " +
                                entry + "=" + source.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
    return file.string();
  }

  // A null document gets a name of its own, so the table can expect "no menu" without a null
  // pointer being followed.
  static std::string rootName(const XmlDocumentPtr& document) { return document ? document->root->Name : "(none)"; }

  fs::path base;
};

TEST_F(MenuDocumentTest, TheProgramsMenuFirstThenTheMediums) {
  write(base / "medium" / "bootmenu.xml", "<medium/>");
  const std::string withMenu = program("pxe_bootmenu.xml", "<program/>");
  const std::string withoutMenu = program("other.xml", "<other/>");
  struct Case {
    const char* what;
    const char* programFile;  // null: no [runtime] program
    bool mediumMenu;
    const char* root;
    MenuDocumentSource source;
  } cases[] = {
      {"the program's menu", withMenu.c_str(), true, "program", MenuDocumentSource::Program},
      {"a program without one", withoutMenu.c_str(), true, "medium", MenuDocumentSource::Medium},
      {"no program", nullptr, true, "medium", MenuDocumentSource::Medium},
      {"a program file that is none", "/no/such/program", true, "medium", MenuDocumentSource::Medium},
      {"neither", nullptr, false, "(none)", MenuDocumentSource::None},
  };
  for (const Case& c : cases) {
    if (c.programFile) setenv("VELMORA_PROGRAM_MODULE", c.programFile, 1);
    else unsetenv("VELMORA_PROGRAM_MODULE");
    // The removal lasts for the rows that follow, so a row without the medium's menu has to come
    // last.
    if (!c.mediumMenu) fs::remove(base / "medium" / "bootmenu.xml");
    // Starts as Program, so the Medium and None rows pass only if the call writes the source.
    MenuDocumentSource source = MenuDocumentSource::Program;
    XmlDocumentPtr document = loadBootMenuDocument(&source);
    EXPECT_EQ(rootName(document), c.root) << c.what;
    EXPECT_EQ(source, c.source) << c.what;
  }
}

// A damaged menu is none, with the loader's message on standard error.
TEST_F(MenuDocumentTest, ADamagedMenuIsNone) {
  // The group is still open when the menu closes, so the XML is not well formed.
  write(base / "medium" / "bootmenu.xml", "<menu><group>\n</menu>");
  ::testing::internal::CaptureStderr();
  MenuDocumentSource source = MenuDocumentSource::Program;
  EXPECT_FALSE(loadBootMenuDocument(&source));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Filed to read resource from line"), std::string::npos);
  EXPECT_EQ(source, MenuDocumentSource::None);
}

}  // namespace
