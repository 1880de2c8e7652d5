// Files of the boot medium opened for writing, as o_file objects.
#include "core/include/file/os_file_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/osfiles/control/medium_control.h"

namespace fs = std::filesystem;

namespace {

class OSFileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    medium_ = fs::path(::testing::TempDir()) / ("os_file_writer_medium_" + std::to_string(::getpid()));
    fs::create_directories(medium_);
    OSFilesControl::SetMediumRoot(medium_.string());
  }
  void TearDown() override {
    // Writability is shared state like the root. The read-only test never sets it and relies on
    // finding it off.
    OSFilesControl::SetMediumWritable(false);
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(medium_);
  }
  // A file that cannot be opened gives an empty string, so a missing file and an empty one look
  // the same here.
  std::string contents(const char* name) const {
    std::ifstream in(medium_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path medium_;
};

TEST_F(OSFileWriterTest, WritesAFileMadeAnewOnAWritableMedium) {
  // The old text is longer than the 8 new bytes, so a file that was overwritten but not cut would
  // show a leftover tail.
  std::ofstream(medium_ / "MENU.INI", std::ios::binary) << "old contents, longer than the new";
  OSFilesControl::SetMediumWritable(true);
  {
    // The inner block destroys the writer before the contents are read back, so whatever is
    // written only on closing has reached the medium by then.
    std::unique_ptr<o_file> file = OpenOSFileForWrite(u"\\menu.ini");
    ASSERT_NE(file, nullptr);
    uint32_t count = 0;
    EXPECT_TRUE(file->Write("[MAIN]\r\n", 8, &count));
    EXPECT_EQ(count, 8u);
    EXPECT_FALSE(file->HasError());
  }
  EXPECT_EQ(contents("MENU.INI"), "[MAIN]\r\n");
}

TEST_F(OSFileWriterTest, OpensNothingOnAReadOnlyMediumOrOffIt) {
  // SetUp leaves the medium read-only, so this refusal comes before writing is switched on.
  EXPECT_EQ(OpenOSFileForWrite(u"\\menu.ini"), nullptr);
  // A refused open must not leave an empty file behind either.
  EXPECT_FALSE(fs::exists(medium_ / "menu.ini"));
  OSFilesControl::SetMediumWritable(true);
  // From here on the medium is writable, so the refusals come from the paths: one leaves the root,
  // the other names a folder that does not exist and is not created. The last case has no medium
  // at all.
  EXPECT_EQ(OpenOSFileForWrite(u"..\\menu.ini"), nullptr);
  EXPECT_EQ(OpenOSFileForWrite(u"\\no such folder\\menu.ini"), nullptr);
  OSFilesControl::SetMediumRoot("");
  EXPECT_EQ(OpenOSFileForWrite(u"\\menu.ini"), nullptr);
}

}  // namespace
