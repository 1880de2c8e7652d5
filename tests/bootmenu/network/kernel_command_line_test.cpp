// The kernel command line: the entry's kernel line in bootwiz.cfg, the
// builder with and without quiet-missing, its once-per-run rule and the
// 256-byte field, the word helpers, and the chosen language as "lang=".
// The program carries the build's catalogues, so the language list and each
// language's own name are the real ones.
#include "bootmenu/kernel_command_line.h"

#include <cstring>
#include <string>

#include "bootmenu/bootwiz_kernel_line.h"
#include "bootmenu/kernel_command_line_words.h"
#include "bootmenu/loader_block.h"
#include "tests/bootmenu/network/network_boot_fixture.h"

namespace {

using velmora_test::NetworkBootTest;

// Builds the command line from a bootwiz.cfg text written to the test's own medium folder and
// compares the finished string. build() boots the simulated PC anew before each build, because the
// builder consults the file once per run; tests that call buildKernelCommandLine directly rely on
// the boot in the fixture's SetUp instead. The plain TEST cases need no machine: they hand strings
// straight to the section scan and the word helpers. The language tests work on a chosen language
// that outlives a test, so they have a fixture that resets it.
class KernelCommandLineTest : public NetworkBootTest {
protected:
  std::string build(const std::string& config, const char* name, bool quietMissing,
                    const char* before = "loader's line") {
    // Booting forgets the cached configuration text and the once-per-run mark. Without it the
    // second build() of a test would be refused and return `before` unchanged.
    boot();
    putOnMedium("bootwiz.cfg", config);
    LoaderBlock copy{};
    // The field starts with text of its own, so a case that expects "quiet" or an empty line also
    // shows that the old text was replaced.
    std::strcpy(copy.commandLine, before);
    buildKernelCommandLine(&copy, name, quietMissing);
    EXPECT_EQ(copy.commandLine[LoaderCommandLineSize - 1], '\0');
    return copy.commandLine;
  }
};

TEST_F(KernelCommandLineTest, BuiltFromTheEntrysKernelLine) {
  struct Case {
    const char* config;
    const char* line;
    const char* quietMissingLine;
  };
  // The second text is the line with quiet-missing off, the third with it on. The results are
  // those of adding "quiet" when it is not there and then, for quiet-missing, taking the word out
  // but leaving the blanks around it: "vga=791 ro" becomes "vga=791 ro quiet" and then "vga=791 ro
  // " with a blank at its end, while "vga=791 quiet ro" becomes "vga=791  ro" with two blanks.
  const Case cases[] = {
      {"[linux]\nKERNEL vmlinuz.dat vga=791 ro\n", "vga=791 ro quiet", "vga=791 ro "},
      {"[linux]\nKERNEL vmlinuz.dat vga=791 quiet ro\n", "vga=791 quiet ro", "vga=791  ro"},
      {"[other]\nKERNEL vmlinuz.dat vga=791\n", "quiet", ""},
      {"[linux-old]\nKERNEL old.dat old\n[linux]\nKERNEL new.dat new\n", "new quiet", "new "},
      {"[linux] the text after it\nKERNEL a.dat ro\n", "ro quiet", "ro "},
      {"[linux]\r\n\r\nKernel VMLINUZ.DAT  ro   splash\r\n", "ro splash quiet", "ro splash "},
      {"[linux]\nkernel a.dat .DAT\n", ".DAT quiet", ".DAT "},
      {"[linux]\nKERNEL\n", "quiet", ""},
      {"[linux]\nroot=/dev/sda\n[next]\nKERNEL a.dat ro\n", "quiet", ""},
      {"KERNEL a.dat outside\n[linux]\nKERNEL a.dat inside\nKERNEL b.dat later\n", "inside quiet", "inside "},
      {"[Linux]\nKERNEL a.dat ro\n", "quiet", ""},
      // Only the first word is the keyword and only the first ".DAT" word
      // the kernel file: real parameters of that shape stay.
      {"[linux]\nKERNEL vmlinuz.dat kernelcore=512M initrd=boot.dat\n",
       "kernelcore=512M initrd=boot.dat quiet", "kernelcore=512M initrd=boot.dat "},
      {"[linux]\nKERNEL\ta.dat ro\n", "ro quiet", "ro "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    // The entry asked for is linux in every case, so [linux-old] and [Linux] must not match: a
    // section name counts whole and in its exact case, while the keyword may be written Kernel or
    // kernel. The first kernel line of the section wins, and a section without one does not borrow
    // that of the next.
    EXPECT_EQ(build(c.config, "linux", false), c.line);
    EXPECT_EQ(build(c.config, "linux", true), c.quietMissingLine);
  }
}

TEST_F(KernelCommandLineTest, EmptyNameOnlyFillsAnEmptyLine) {
  // The section holds "ro", yet only "quiet" comes out: with an empty name the file's entries play
  // no part.
  EXPECT_EQ(build("[linux]\nKERNEL a.dat ro\n", "", false, ""), "quiet");
  EXPECT_EQ(build("[linux]\nKERNEL a.dat ro\n", "", false, "kept"), "kept");
}

TEST_F(KernelCommandLineTest, FileIsConsultedOncePerRun) {
  // Written without build(), which would boot again and so hide the rule under test.
  putOnMedium("bootwiz.cfg", "[linux]\nKERNEL a.dat ro\n[other]\nKERNEL b.dat rw\n");
  LoaderBlock copy{};
  EXPECT_FALSE(buildKernelCommandLine(&copy, "", false));  // an empty name does not count
  EXPECT_TRUE(buildKernelCommandLine(&copy, "linux", false));
  EXPECT_STREQ(copy.commandLine, "ro quiet");
  // [other] exists and would give "rw quiet", so the unchanged line comes from the run being used
  // up and not from a missing section.
  EXPECT_FALSE(buildKernelCommandLine(&copy, "other", false));
  EXPECT_STREQ(copy.commandLine, "ro quiet");
}

TEST_F(KernelCommandLineTest, RunWithoutConfigurationKeepsTheLine) {
  // With no firmware and no bootwiz.cfg on the medium, neither source can supply a configuration.
  boot(false);
  LoaderBlock copy{};
  std::strcpy(copy.commandLine, "loader's line");
  EXPECT_FALSE(buildKernelCommandLine(&copy, "linux", false));
  EXPECT_STREQ(copy.commandLine, "loader's line");
  EXPECT_FALSE(buildKernelCommandLine(nullptr, "linux", false));
}

TEST_F(KernelCommandLineTest, LongLineLosesWholeWordsFromItsEnd) {
  std::string words;
  for (int i = 0; i < 40; ++i) words += " param" + std::to_string(100 + i);  // 9 characters each
  std::string config = "[linux]\nKERNEL a.dat" + words + "\n";
  std::string line = build(config, "linux", false);
  // The 40 words make 360 characters, more than the 256-byte field holds. Parameters are dropped
  // from the end until " quiet" fits behind them, so it must still be the last word.
  EXPECT_LE(line.size(), kKernelCommandLineMax);
  EXPECT_EQ(line.substr(line.size() - 6), " quiet");
  std::string kept = line.substr(0, line.size() - 6);
  // `words` starts with a blank that the built line lacks, hence the shift by one: character n of
  // `kept` is character n + 1 of `words`, and the one at kept.size() + 1 is the first that was
  // dropped.
  EXPECT_EQ(words.substr(1, kept.size()), kept);
  EXPECT_EQ(words[kept.size() + 1], ' ');  // cut between words
  EXPECT_LE(build(config, "linux", true).size(), kKernelCommandLineMax);
  // One word of 300 characters cannot be shortened, so it goes entirely.
  EXPECT_EQ(build("[linux]\nKERNEL a.dat " + std::string(300, 'w') + "\n", "linux", false), "quiet");
}

TEST(KernelCommandLineFit, DropsWordsNotCharacters) {
  EXPECT_EQ(fitCommandLine("aaa bbb ccc", 11), "aaa bbb ccc");
  // The limit of 10 falls inside "ccc", so the cut moves back to the end of "bbb". At 11, the
  // text's full length, nothing is lost.
  EXPECT_EQ(fitCommandLine("aaa bbb ccc", 10), "aaa bbb");
  // The first 8 characters are "aaa bbb " and end between words; the blank left at the end is
  // dropped as well.
  EXPECT_EQ(fitCommandLine("aaa bbb  ccc", 8), "aaa bbb");
  // No word ends within the limit, so nothing can be kept.
  EXPECT_EQ(fitCommandLine("aaaaaaaaaaa", 5), "");
}

TEST(KernelLineScan, NoSectionOrNoKernelLineIsNone) {
  EXPECT_FALSE(findKernelParameters("", "linux"));
  EXPECT_FALSE(findKernelParameters("[linux]\nappend ro\n", "linux"));
  EXPECT_FALSE(findKernelParameters("[linux", "linux"));
  // The length of 24 is given because a string made from the bare literal would end at the NUL
  // after 7 characters. The scan itself has to stop at that NUL and miss the kernel line behind
  // it.
  EXPECT_FALSE(findKernelParameters(std::string("[linux]\0\nKERNEL a.dat ro", 24), "linux"));
  // A kernel line without parameters yields an empty list, which differs from the missing value of
  // the cases above.
  EXPECT_EQ(findKernelParameters("[linux]\nKERNEL", "linux")->size(), 0u);
  // A lone carriage return ends the header line, and a first word that merely begins with KERNEL
  // still counts as the keyword. "a.dat" is then taken as the kernel file, which leaves "b.dat" as
  // a parameter.
  EXPECT_EQ(*findKernelParameters("[linux]\rKERNELx a.dat b.dat", "linux"),
            (std::vector<std::string>{"b.dat"}));
}

TEST(KernelCommandLineWords, WholeWordsOnly) {
  // The match inside "quietly" is passed over; the whole word starts after its 7 letters and one
  // blank, at 8.
  EXPECT_EQ(findWord("quietly quiet", "quiet"), 8u);
  EXPECT_EQ(findWord("xquiet", "quiet"), std::string::npos);
  EXPECT_EQ(findWord("a\tquiet\n", "quiet"), 2u);
  EXPECT_EQ(findWord("quiet", ""), std::string::npos);
  // Only the letters of the word go, so the blanks on both sides of the middle "quiet" remain as
  // two.
  EXPECT_EQ(removeWord("quiet a quiet quietly quiet", "quiet"), " a  quietly ");
  EXPECT_EQ(removeWord("quiet quiet\tquiet\n", "quiet"), " \t\n");
  EXPECT_EQ(removeWord("a b", ""), "a b");
  // A parameter is matched by its beginning and removed with its value. A bare "lang=" goes too
  // without taking the following "b" along, and "xlang=de" stays because "lang=" does not start
  // that word.
  EXPECT_EQ(removeParameter("lang=en a xlang=de lang= b", "lang="), " a xlang=de  b");
  EXPECT_EQ(toUpper("vmlinuz.dat"), "VMLINUZ.DAT");
}

// A long line of nothing but the word loses every one of them in one pass:
// 2 MB of " quiet" leave their blanks, well inside the suite's time limit.
TEST(KernelCommandLineWords, RemovingFromAHugeLineTakesOnePass) {
  std::string line;
  for (int i = 0; i < 350000; ++i) line += " quiet";
  ASSERT_GT(line.size(), 2000000u);
  EXPECT_EQ(removeWord(line, "quiet"), std::string(350000, ' '));
}

class KernelCommandLineLanguageTest : public ::testing::Test {
protected:
  void SetUp() override { ResetKernelCommandLineRunForTesting(); }
  // Resetting afterwards as well keeps a chosen language from reaching other tests in the same
  // program.
  void TearDown() override { ResetKernelCommandLineRunForTesting(); }

  // Runs applyLanguage on a marked buffer and returns the line, or an error text that fails the
  // caller's comparison. `size` is what the function is told and may be less than the real 256
  // bytes, so writes past the stated end show up. `before` must be shorter than 256 characters.
  static std::string apply(const std::string& before, size_t size = 256) {
    char buffer[256];
    std::memset(buffer, '#', sizeof buffer);
    std::memcpy(buffer, before.c_str(), before.size() + 1);
    applyLanguage(buffer, size);
    // A changed line leaves only NULs after it; an unchanged buffer keeps
    // every byte.
    bool changed = before != buffer;
    // For "a" with size 10 the result "a lang=de" fills bytes 0 to 8; byte 9 must then be NUL and
    // bytes 10 to 255 still '#'. If nothing changed, the check starts behind the old terminator
    // and expects '#' throughout.
    for (size_t i = changed ? std::strlen(buffer) : before.size() + 1; i < sizeof buffer; ++i) {
      char expected = changed && i < size ? '\0' : '#';
      if (buffer[i] != expected) return "bytes after the line are wrong";
    }
    return buffer;
  }
};

TEST_F(KernelCommandLineLanguageTest, ChosenLanguageReplacesEveryLangWord) {
  ASSERT_TRUE(isLanguageUnchosen());
  // While no language is chosen, a lang= word already in the line is left alone.
  EXPECT_EQ(apply("quiet lang=en splash"), "quiet lang=en splash");
  setChosenLanguage(u"Deutsch");
  EXPECT_FALSE(isLanguageUnchosen());
  EXPECT_EQ(getChosenLanguage(), u"Deutsch");
  EXPECT_EQ(apply("quiet lang=en splash"), "quiet  splash lang=de");
  EXPECT_EQ(apply(""), "lang=de");
  // Both words go and leave the blank between them; " lang=de" then brings its own blank, which
  // makes two. An empty line gets no such blank.
  EXPECT_EQ(apply("lang=fr lang=it"), "  lang=de");
  setChosenLanguage(u"English US");
  EXPECT_EQ(apply("quiet"), "quiet lang=en");
}

TEST_F(KernelCommandLineLanguageTest, NoMatchOrNoRoomLeavesTheBuffer) {
  // No language has this name, so there is no code to write, and the old lang=en must not be
  // removed either.
  setChosenLanguage(u"Klingon");
  EXPECT_EQ(apply("quiet lang=en"), "quiet lang=en");
  setChosenLanguage(u"Deutsch");
  // "a lang=de" has 9 characters: it needs a buffer of 10.
  EXPECT_EQ(apply("a", 10), "a lang=de");
  char buffer[9] = "a";
  // With 9 bytes the nine characters would fit but their NUL would not, so the line stays as it
  // was instead of being cut.
  applyLanguage(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "a");
}

}  // namespace
