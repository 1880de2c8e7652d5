// Files of the boot medium as si_file objects, and their stored failures.
#include "core/include/file/os_file_wrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>

#include "core/common/message_catalogue.h"
#include "platform/osfiles/control/medium_control.h"

namespace fs = std::filesystem;

namespace {

class OSFileWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    medium_ = fs::path(::testing::TempDir()) / ("os_file_wrapper_medium_" + std::to_string(::getpid()));
    fs::create_directories(medium_);
    // The stream is a temporary, so the file is closed and its bytes written by the end of the
    // statement. The name is in capitals while the tests ask for it in small letters, so opening
    // must ignore case.
    std::ofstream(medium_ / "BOOTWIZ.CFG", std::ios::binary) << "lang=de\n";
    OSFilesControl::SetMediumRoot(medium_.string());
    OSFilesControl::ClearInjectedFailures();
  }
  // The root and the injected failures outlive a single test, so both are reset, and the root is
  // dropped before its folder is deleted.
  void TearDown() override {
    OSFilesControl::ClearInjectedFailures();
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(medium_);
  }
  fs::path medium_;
};

TEST_F(OSFileWrapperTest, ReadsAMediumFileWholeAfterAskingItsSize) {
  std::unique_ptr<si_file> file = OpenOSFile(u"\\bootwiz.cfg");
  ASSERT_NE(file, nullptr);
  uint64_t size = file->Size();
  // Seven letters and signs plus the line feed make 8; the binary mode used in SetUp keeps the
  // line feed a single byte.
  ASSERT_EQ(size, 8u);
  std::string text(size, '\0');
  uint32_t count = 0;
  EXPECT_TRUE(file->Read(text.data(), uint32_t(size), &count));
  EXPECT_EQ(count, size);
  EXPECT_EQ(text, "lang=de\n");
  EXPECT_FALSE(file->HasError());
  EXPECT_EQ(OpenOSFile(u"\\absent"), nullptr);
  // The medium does hold a file of this name, so it is the step above the root that makes the open
  // give null.
  EXPECT_EQ(OpenOSFile(u"..\\BOOTWIZ.CFG"), nullptr);
}

// With a blob the host supplies its own error chain, recognised by its path property; without one
// the wrapper has to make a record itself, named after Read.
TEST_F(OSFileWrapperTest, AReadFailureStoresTheHostsChainOrAnOwnRecord) {
  for (bool withBlob : {true, false}) {
    SCOPED_TRACE(withBlob);
    std::unique_ptr<si_file> file = OpenOSFile(u"\\bootwiz.cfg");
    ASSERT_NE(file, nullptr);
    // Only one failure is injected. The second read below therefore fails because of the stored
    // error, not because the host fails again.
    OSFilesControl::InjectReadFailures(1, withBlob);
    char buffer[16];
    // Starts at a value other than zero, so the check shows that the failed read cleared it.
    uint32_t count = 3;
    EXPECT_FALSE(file->Read(buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 0u);
    ASSERT_EQ(file->GetErrorCode(), Common::kErrorReadFailed);
    Common::ErrorRecord* error = file->GetError();
    if (withBlob) {
      EXPECT_STREQ(error->TextProperty("path"), "\\bootwiz.cfg");
    } else {
      EXPECT_EQ(error->Message(), std::u16string(Common::translateMessage(Common::Msg::FileReadError)));
      EXPECT_STREQ(error->function, "Read");
    }
    // The error stays, and the file does nothing more.
    EXPECT_FALSE(file->Read(buffer, sizeof buffer, &count));
    EXPECT_EQ(count, 0u);
    // The medium file still has 8 bytes; the stored error alone turns the answer into 0.
    EXPECT_EQ(file->Size(), 0u);
    EXPECT_EQ(file->GetError(), error);
  }
}

TEST_F(OSFileWrapperTest, StartingAgainIsNotOffered) {
  std::unique_ptr<si_file> file = OpenOSFile(u"\\bootwiz.cfg");
  ASSERT_NE(file, nullptr);
  // Refusing is itself a stored error, so a caller that tries Rewind leaves the file in the failed
  // state.
  EXPECT_FALSE(file->Rewind());
  EXPECT_EQ(file->GetErrorCode(), Common::kErrorNotSupported);
  EXPECT_EQ(file->GetError()->Message(), u"The operation is not supported.");
}

}  // namespace
