// The command line that carrying out a boot choice hands to the loader, over
// the sample medium's bootwiz.cfg (or none), with a language chosen, the line
// edited, both or neither. The program carries the build's catalogues, so
// the languages and their names are the real ones.
#include "bootmenu/execute_command_line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/language_choice.h"
#include "bootmenu/loader_block.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "platform/dos/control/pc_control.h"
#include "platform/osfiles/control/medium_control.h"

namespace {

namespace fs = std::filesystem;

const std::string kSampleMedium = VELMORA_SOURCE_DIR "/examples/medium";

class ExecuteCommandLineTest : public ::testing::Test {
protected:
  void SetUp() override {
    dos_sim::resetMachine();  // no PXE firmware: nothing by TFTP
    ForgetPxeClientForTesting();
    ForgetBootwizConfigForTesting();
    ResetKernelCommandLineRunForTesting();
  }
  void TearDown() override {
    OSFilesControl::SetMediumRoot("");
    ResetKernelCommandLineRunForTesting();
  }

  static LoaderBlock blockWith(const std::string& line) {
    LoaderBlock copy{};
    copy.reserved = 0xBEEF;
    std::strncpy(copy.commandLine, line.c_str(), sizeof copy.commandLine - 1);
    return copy;
  }

  static std::string emptyMedium() {
    const fs::path folder = fs::path(::testing::TempDir()) / "execute_empty_medium";
    fs::create_directories(folder);
    return folder.string();
  }
};

TEST_F(ExecuteCommandLineTest, TheLineHandedToTheLoader) {
  struct Case {
    const char* what;
    bool withBootwiz;
    const char* loaderLine;
    const char* edited;     // the dialog's accepted line, or null
    const char* language;   // the picked code, or null
    const char* entry;
    const char* line;
    bool touched;
  } cases[] = {
      {"neither: as the loader gave it", true, "root=/dev/ram0", nullptr, nullptr, "linux", "root=/dev/ram0", false},
      {"edited: rebuilt with the edit appended", true, "root=/dev/ram0", "root=/dev/ram0 single", nullptr, "linux",
       "vga=791 ro  root=/dev/ram0 single", true},
      {"a language", true, "root=/dev/ram0", nullptr, "fr", "linux", "vga=791 ro quiet lang=fr root=/dev/ram0",
       true},
      {"a language over the loader's own lang=", true, "root=/dev/ram0 lang=en", nullptr, "fr", "linux",
       "vga=791 ro quiet lang=fr root=/dev/ram0", true},
      {"a language, an entry without a section", true, "root=/dev/ram0", nullptr, "de", "continue",
       "quiet lang=de root=/dev/ram0", true},
      // Mended: without bootwiz.cfg the line is not appended to itself.
      {"a language, no bootwiz.cfg", false, "root=/dev/ram0", nullptr, "fr", "linux", "root=/dev/ram0 lang=fr",
       true},
      {"edited, no bootwiz.cfg", false, "root=/dev/ram0", "root=/dev/ram0 single", nullptr, "linux",
       "root=/dev/ram0 single", true},
  };
  for (const Case& c : cases) {
    SetUp();
    OSFilesControl::SetMediumRoot(c.withBootwiz ? kSampleMedium : emptyMedium());
    LoaderBlock copy = blockWith(c.loaderLine);
    if (c.edited) acceptEditedCommandLine(copy, c.edited);
    if (c.language)
      for (const LanguageChoice& choice : languageDisplayNames())
        if (choice.code == c.language) chooseLanguage(choice);
    EXPECT_EQ(composeExecuteCommandLine(copy, c.entry), c.touched) << c.what;
    EXPECT_STREQ(copy.commandLine, c.line) << c.what;
    EXPECT_EQ(copy.flags & LoaderFlagCommandLineSet, c.touched ? LoaderFlagCommandLineSet : 0) << c.what;
    EXPECT_EQ(copy.reserved, 0xBEEF) << c.what;
  }
}

// A loader line too long to follow the rebuilt one is left out, and the
// field stays terminated.
TEST_F(ExecuteCommandLineTest, ALongLoaderLineIsNotAppended) {
  OSFilesControl::SetMediumRoot(kSampleMedium);
  LoaderBlock copy = blockWith(std::string(240, 'x'));
  setChosenLanguage(u"Fran\u00e7ais", "fr");
  EXPECT_TRUE(composeExecuteCommandLine(copy, "linux"));
  EXPECT_STREQ(copy.commandLine, "vga=791 ro quiet lang=fr");
  EXPECT_EQ(copy.commandLine[LoaderCommandLineSize - 1], '\0');
}

// Mended: the code is kept with the pick, so two languages of one name keep
// their own codes.
TEST_F(ExecuteCommandLineTest, ThePickedCodeIsKeptWithItsName) {
  OSFilesControl::SetMediumRoot(kSampleMedium);
  LoaderBlock copy = blockWith("root=/dev/ram0");
  chooseLanguage({u"Deutsch", "nl"});
  EXPECT_EQ(getChosenLanguage(), u"Deutsch");
  EXPECT_EQ(getChosenLanguageCode(), "nl");
  EXPECT_TRUE(composeExecuteCommandLine(copy, "linux"));
  EXPECT_STREQ(copy.commandLine, "vga=791 ro quiet lang=nl root=/dev/ram0");
  // A choice by name alone still finds its code.
  setChosenLanguage(u"Deutsch");
  EXPECT_EQ(getChosenLanguageCode(), "de");
}

TEST_F(ExecuteCommandLineTest, TheDialogsAcceptKeepsTheFieldTerminated) {
  LoaderBlock copy = blockWith("root=/dev/ram0");
  acceptEditedCommandLine(copy, std::string(300, 'a'));
  EXPECT_EQ(std::strlen(copy.commandLine), 255u);
  EXPECT_EQ(copy.commandLine[255], '\0');
  EXPECT_EQ(copy.flags & LoaderFlagCommandLineSet, LoaderFlagCommandLineSet);
  EXPECT_EQ(copy.quietMissing, 1);

  struct Case {
    const char* line;
    uint16_t quietMissing;
  } cases[] = {{"ro quiet", 0}, {"quiet", 0}, {"ro quietly", 1}, {"", 1}, {"xquiet ro", 1}};
  for (const Case& c : cases) {
    LoaderBlock fresh = blockWith("");
    acceptEditedCommandLine(fresh, c.line);
    EXPECT_STREQ(fresh.commandLine, c.line);
    EXPECT_EQ(fresh.quietMissing, c.quietMissing) << c.line;
  }
  // Once missing, always missing: a later accept with "quiet" keeps it.
  LoaderBlock twice = blockWith("");
  acceptEditedCommandLine(twice, "ro");
  acceptEditedCommandLine(twice, "ro quiet");
  EXPECT_EQ(twice.quietMissing, 1);
}

}  // namespace
