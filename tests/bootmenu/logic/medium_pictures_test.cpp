// Pictures read from the boot medium for the resource manager's fallback:
// the logo's other name, empty, oversize and short files, and names that try
// to leave the medium.
#include "bootmenu/medium_pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/osfiles/control/medium_control.h"

namespace {

namespace fs = std::filesystem;

class MediumPicturesTest : public ::testing::Test {
protected:
  void SetUp() override {
    base = fs::path(::testing::TempDir()) / ("medium_pictures_" + std::to_string(getpid()));
    fs::remove_all(base);
    medium = base / "medium";
    fs::create_directories(medium / "icons");
    OSFilesControl::SetMediumRoot(medium.string());
  }
  void TearDown() override {
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(base);
  }
  static void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

  fs::path base, medium;
};

TEST_F(MediumPicturesTest, NamesAndWhatTheyRead) {
  write(medium / "menulogo.png", "logo bytes");
  write(medium / "icons" / "linux_small.png", "icon bytes");
  write(medium / "empty.png", "");
  write(base / "outside.png", "outside bytes");
  OSFilesControl::SetMediumDrive('C');
  struct Case {
    const char* name;
    const char* bytes;
  } cases[] = {
      {"bootmenu_logo.png", "logo bytes"},  // the module carries no logo: the medium's
      {"menulogo.png", "logo bytes"},
      {"BOOTMENU_LOGO.PNG", ""},            // only the exact name is read as the logo
      {"icons\\linux_small.png", "icon bytes"},
      {"\\icons\\LINUX_SMALL.PNG", "icon bytes"},
      {"C:\\icons\\linux_small.png", "icon bytes"},
      {"empty.png", ""},
      {"missing.png", ""},
      {"", ""},
      // Nothing outside the medium.
      {"..\\outside.png", ""},
      {"icons\\..\\..\\outside.png", ""},
      {"D:\\menulogo.png", ""},
      {"icons/linux_small.png", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(text(readMediumPicture(c.name)), c.bytes) << c.name;
  const std::string outside = (base / "outside.png").string();
  EXPECT_EQ(text(readMediumPicture(outside)), "");
}

TEST_F(MediumPicturesTest, AboveTheBoundNothingIsRead) {
  {
    std::ofstream big(medium / "big.png", std::ios::binary);
    big.seekp(static_cast<std::streamoff>(kMaxMediumPictureBytes));
    big.put('x');  // one byte more than the bound, mostly a hole
  }
  EXPECT_TRUE(readMediumPicture("big.png").empty());
  fs::resize_file(medium / "big.png", kMaxMediumPictureBytes);
  EXPECT_EQ(readMediumPicture("big.png").size(), kMaxMediumPictureBytes);
}

TEST_F(MediumPicturesTest, AShortReadGivesNothing) {
  write(medium / "short.png", "some bytes");
  OSFilesControl::InjectReadFailures(1, false);
  EXPECT_TRUE(readMediumPicture("short.png").empty());
  OSFilesControl::ClearInjectedFailures();
  EXPECT_EQ(text(readMediumPicture("short.png")), "some bytes");
}

}  // namespace
