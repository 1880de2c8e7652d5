// bootwiz.cfg: the medium first, the boot server only when the medium lacks
// the file, the run's one copy, and the language and flag read from it.
#include "bootmenu/bootwiz_config.h"

#include <string>

#include "platform/resource/resource_api.h"
#include "tests/bootmenu/network/network_boot_fixture.h"

namespace {

using velmora_test::NetworkBootTest;

// Covers finding and keeping bootwiz.cfg, then the reading of its text. The fixture supplies a
// medium, a boot server and a list of the TFTP requests made, so a test can tell where a text came
// from and whether the network was asked at all. readBootwizConfig returns a pointer to the one
// kept copy, or null for no configuration; ForgetBootwizConfigForTesting drops the copy so that a
// test can read twice. The language and flag tests need no fixture and work on literal texts.
class BootwizConfigTest : public NetworkBootTest {};

TEST_F(BootwizConfigTest, MediumCopyIsReadAndTheNetworkNotAsked) {
  // The name is in capitals here and in small letters in other tests; both are found.
  putOnMedium("BOOTWIZ.CFG", "lang=de\n[linux]\nKERNEL a.dat ro\n");
  server.putFile("bootwiz.cfg", "from the network");
  const char* text = readBootwizConfig();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "lang=de\n[linux]\nKERNEL a.dat ro\n");
  EXPECT_TRUE(tftpRequests().empty());
  // The same pointer, not just the same text: the second call returns the kept copy.
  EXPECT_EQ(readBootwizConfig(), text);
}

TEST_F(BootwizConfigTest, EmptyFileOnTheMediumMeansNoConfigurationAndNoRequest) {
  putOnMedium("bootwiz.cfg", "");
  server.putFile("bootwiz.cfg", "from the network");
  // The file's presence decides, not its content. An empty file ends the search and gives null
  // rather than an empty string.
  EXPECT_EQ(readBootwizConfig(), nullptr);
  EXPECT_TRUE(tftpRequests().empty());
}

TEST_F(BootwizConfigTest, FileMissingOnTheMediumIsReadFromTheBootServer) {
  server.putFile("bootwiz.cfg", "lang=fr\r\nin_kodu\r\n");
  const char* text = readBootwizConfig();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "lang=fr\r\nin_kodu\r\n");
  EXPECT_EQ(tftpRequests(), std::vector<std::string>{"bootwiz.cfg"});
  EXPECT_EQ(readBootwizConfig(), text);
  // Still one request after two calls, so the kept copy also spares the network.
  EXPECT_EQ(tftpRequests().size(), 1u);
  EXPECT_EQ(dosParagraphsInUse(), 0u);
}

TEST_F(BootwizConfigTest, NetworkCopyOfAFullBufferStaysTerminated) {
  // 65535 characters and the terminating zero fill 65536 bytes exactly. The length measured below
  // is right only if the zero follows the last character directly.
  server.putFile("bootwiz.cfg", std::string(65535, 'x'));
  const char* text = readBootwizConfig();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text).size(), 65535u);
  // Without this the next call would return the kept copy and never meet the larger file.
  ForgetBootwizConfigForTesting();
  server.putFile("bootwiz.cfg", std::string(65536, 'x'));  // one byte too many
  EXPECT_EQ(readBootwizConfig(), nullptr);
}

// The medium's copy has the same bound: a larger file is no configuration,
// and the boot server is not asked instead.
TEST_F(BootwizConfigTest, MediumCopyLargerThanTheNetworkBoundIsRefused) {
  putOnMedium("bootwiz.cfg", std::string(65535, 'x'));
  const char* text = readBootwizConfig();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text).size(), 65535u);
  ForgetBootwizConfigForTesting();
  putOnMedium("bootwiz.cfg", std::string(65536, 'x'));
  // Offered so that a wrong fallback to the server would show as a text and a request.
  server.putFile("bootwiz.cfg", "from the network");
  EXPECT_EQ(readBootwizConfig(), nullptr);
  EXPECT_TRUE(tftpRequests().empty());
}

TEST_F(BootwizConfigTest, FailedReadKeepsNothingAndIsTriedAgain) {
  // A failure is not remembered: this call makes the first request and the call after putFile the
  // second, hence the count of 2.
  EXPECT_EQ(readBootwizConfig(), nullptr);  // neither on the medium nor the server
  server.putFile("bootwiz.cfg", "lang=it");
  const char* text = readBootwizConfig();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "lang=it");
  EXPECT_EQ(tftpRequests().size(), 2u);
}

TEST_F(BootwizConfigTest, LocalBootWithoutTheFileHasNoConfiguration) {
  boot(false);
  EXPECT_EQ(readBootwizConfig(), nullptr);
}

TEST_F(BootwizConfigTest, MediumReadFailureGivesNoConfiguration) {
  putOnMedium("bootwiz.cfg", "lang=de");
  // A file that exists but cannot be read is not treated as missing, so the boot server is not
  // asked for it.
  OSFilesControl::InjectReadFailures(1, true);
  EXPECT_EQ(readBootwizConfig(), nullptr);
  OSFilesControl::ClearInjectedFailures();
  EXPECT_TRUE(tftpRequests().empty());
}

TEST(BootwizLanguage, CodeEndsAtWhiteSpaceOfAnyLineEnding) {
  struct Case {
    const char* text;
    const char* code;
  };
  // The code runs from "lang=" to the next white space or the end of the text, wherever in a line
  // it stands. The first match wins, as "fr" does over the later "de", and white space directly
  // after the equals sign gives an empty code.
  const Case cases[] = {
      {"lang=de\n", "de"},
      {"lang=de\r\n[linux]\r\n", "de"},
      {"x lang=pt_BR\tother", "pt_BR"},
      {"KERNEL a.dat lang=fr ro\nlang=de", "fr"},
      {"lang=", ""},
      {"lang= de", ""},
      {"no language here", ""},
      {"lang=de", "de"},
  };
  for (const Case& c : cases) EXPECT_EQ(bootwizLanguageCode(c.text), c.code) << c.text;
  EXPECT_EQ(bootwizLanguageCode(nullptr), "");
}

TEST(BootwizLanguage, CodeIsCheckedByTheResourceLayer) {
  // Sets a known start, so that "de" below can only come from the call under test.
  ResourceApi::SetLanguage("en");
  EXPECT_TRUE(applyBootwizLanguage("lang=de\r\n"));
  EXPECT_STREQ(ResourceApi::GetLanguage(), "de");
  // A refused code and a text without one both return false and leave the language at "de".
  EXPECT_FALSE(applyBootwizLanguage("lang=../../etc\n"));
  EXPECT_FALSE(applyBootwizLanguage("splash\n"));
  EXPECT_STREQ(ResourceApi::GetLanguage(), "de");
  // The language is shared by the whole process, so it is put back for the tests that follow.
  ResourceApi::SetLanguage("en");
}

TEST(BootwizFlag, InKoduAnywhere) {
  // A plain search for the characters: a "#" before them or "=1" behind them makes no difference,
  // but a space inside does.
  EXPECT_TRUE(bootwizHasInKodu("lang=de\n#in_kodu\n"));
  EXPECT_TRUE(bootwizHasInKodu("KERNEL a.dat in_kodu=1"));
  EXPECT_FALSE(bootwizHasInKodu("in_kod u"));
  EXPECT_FALSE(bootwizHasInKodu(nullptr));
}

}  // namespace
