// The zone password gate over a medium folder of the test's own: the file's
// lines as the tool writes them, damaged ones, the decision with every
// answer of the dialogs, and the secrets kept out of standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bootmenu/zone_password.h"
#include "core/common/message_ids.h"
#include "platform/osfiles/control/medium_control.h"
#include "processor/convert/converter_encode.h"

namespace {

namespace fs = std::filesystem;
using ZonePassword::Answer;
using ZonePassword::Prompt;

// Writes zone files to a medium folder and checks how the gate reads them and what it decides. A
// file holds the password, the question and the answer, each encoded on its own and parted by
// plain line feeds. readZoneSecretLine() returns one decoded line, and checkZonePassword() uses
// the dialogs passed to it to decide whether the zone may run. ScriptedDialogs gives a fixed reply
// and counts the calls, so each case can check the prompts as well as the result. The medium root
// is shared by the whole process, so the fixture sets it for each test and clears it afterwards.
const icu::UnicodeString kPassword = icu::UnicodeString::fromUTF8("Zone-Pa55");
const icu::UnicodeString kQuestion = icu::UnicodeString::fromUTF8("First pet?");
// The last letter takes two bytes in UTF-8 but one UTF-16 unit, so the answer also covers text
// beyond ASCII.
const icu::UnicodeString kAnswer = icu::UnicodeString::fromUTF8("Rex \xc3\xa9");

// Low byte first, whatever the byte order of the machine: a line feed becomes 0A 00, and U+00E9
// becomes E9 00.
std::string unitsLE(const icu::UnicodeString& text) {
  std::string bytes;
  for (int32_t i = 0; i < text.length(); ++i) {
    bytes.push_back(static_cast<char>(text[i] & 0xFF));
    bytes.push_back(static_cast<char>(text[i] >> 8));
  }
  return bytes;
}

std::string stored(const icu::UnicodeString& text) { return unitsLE(Processor::EncodeStoredText(text)); }

// The feed is not encoded, which lets a reader split the file into lines before decoding any of
// them.
const std::string kFeed = unitsLE(u"\n");

// The file as the tool writes it for three lines.
std::string zoneFile(const icu::UnicodeString& password, const icu::UnicodeString& question,
                     const icu::UnicodeString& answer) {
  return stored(password) + kFeed + stored(question) + kFeed + stored(answer);
}

// The dialogs, answering as a case says and noting what they were asked.
class ScriptedDialogs : public ZonePassword::Dialogs {
public:
  ScriptedDialogs(Answer answer, icu::UnicodeString typed) : answer_(answer), typed_(std::move(typed)) {}
  Answer askPassword(Prompt prompt, icu::UnicodeString& typed) override {
    ++asked;
    shown = prompt;
    // The typed text is handed over with every answer, also with Cancelled, so a case can show
    // that the right password counts for nothing after a cancel.
    typed = typed_;
    return answer_;
  }
  void showPasswordIncorrect() override { ++incorrect; }

  int asked = 0;
  int incorrect = 0;
  // Starts with the value expected when no marker file exists, so the check on it also holds in
  // rows where no dialog is shown.
  Prompt shown = Prompt::NorrowZone;

private:
  Answer answer_;
  icu::UnicodeString typed_;
};

class ZonePasswordTest : public ::testing::Test {
protected:
  void SetUp() override {
    medium = fs::path(::testing::TempDir()) / ("zone_medium_" + std::to_string(getpid()));
    fs::remove_all(medium);
    fs::create_directories(medium);
    OSFilesControl::SetMediumRoot(medium.string());
  }
  void TearDown() override {
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(medium);
  }
  void put(const std::string& name, const std::string& bytes) {
    // Opening the stream empties an existing file, so each row of a table replaces the file of the
    // row before. Writing by length keeps the zero bytes that the UTF-16 text is full of.
    std::ofstream(medium / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  void putZone(const std::string& bytes) { put("7E2F05~1", bytes); }

  fs::path medium;
};

TEST_F(ZonePasswordTest, TheLinesOfTheFile) {
  // Lines are decoded one by one, so a damaged first line comes back empty while the second and
  // third stay readable. The size limit is different: a file above it gives nothing for any line,
  // although its first lines are well formed.
  struct Case {
    const char* what;
    std::string file;
    icu::UnicodeString line1, line2, line3;
  } cases[] = {
      {"three lines", zoneFile(kPassword, kQuestion, kAnswer), kPassword, kQuestion, kAnswer},
      // A missing line is empty: with two lines the question is not also the
      // answer, with one the password is not shown as the question.
      {"two lines", stored(kPassword) + kFeed + stored(kQuestion), kPassword, kQuestion, ""},
      {"one line", stored(kPassword), kPassword, "", ""},
      // Whole units only: a last odd byte is dropped.
      {"an odd byte at the end", zoneFile(kPassword, kQuestion, kAnswer) + "\x41", kPassword, kQuestion, kAnswer},
      // A carriage return stays in its line, which then does not decode.
      {"CRLF", stored(kPassword) + unitsLE(u"\r\n") + stored(kQuestion) + kFeed + stored(kAnswer), "",
       kQuestion, kAnswer},
      {"a damaged password line", unitsLE(u"xyz") + kFeed + stored(kQuestion) + kFeed + stored(kAnswer), "",
       kQuestion, kAnswer},
      {"a byte-order mark in front", unitsLE(u"\xFEFF") + zoneFile(kPassword, kQuestion, kAnswer), "",
       kQuestion, kAnswer},
      {"an empty file", "", "", "", ""},
      {"one byte", "\x0a", "", "", ""},
      {"above 64 KiB", zoneFile(kPassword, kQuestion, kAnswer) + std::string(64 * 1024, '\0'), "", "", ""},
  };
  for (const Case& c : cases) {
    putZone(c.file);
    EXPECT_EQ(ZonePassword::readZoneSecretLine(1), c.line1) << c.what;
    EXPECT_EQ(ZonePassword::readZoneSecretLine(2), c.line2) << c.what;
    EXPECT_EQ(ZonePassword::readZoneSecretLine(3), c.line3) << c.what;
  }
  fs::remove(medium / "7E2F05~1");
  // A missing file reads like an empty one, without an error.
  EXPECT_EQ(ZonePassword::readZoneSecretLine(1), "");
}

// An empty first line can mean no file, an empty stored password or one that doesn't decode, so
// the text alone can't decide. The gate lets the first two run without asking, but prompts for the
// third and accepts no typed text.
TEST_F(ZonePasswordTest, TheGatesDecision) {
  const std::string good = zoneFile(kPassword, kQuestion, kAnswer);
  // The raw letters stand where encoded text belongs, so only the password is unreadable; the
  // question and the answer remain usable.
  const std::string undecodable = unitsLE(u"xyz") + kFeed + stored(kQuestion) + kFeed + stored(kAnswer);
  struct Case {
    const char* what;
    std::optional<std::string> file;
    Answer answer;
    icu::UnicodeString typed;
    // Here runs is the gate's result, asked the number of password prompts and incorrect the
    // number of error messages. A wrong entry gives false, 1, 1: one prompt per call, without a
    // second try. A cancel gives false, 1, 0, as nothing was entered that could be wrong.
    bool runs;
    int asked, incorrect;
  } cases[] = {
      {"no file", std::nullopt, Answer::Entered, "", true, 0, 0},
      {"an empty file", std::string(), Answer::Entered, "", true, 0, 0},
      {"one odd byte", std::string("\x01"), Answer::Entered, "", true, 0, 0},
      {"an empty stored password", zoneFile("", kQuestion, kAnswer), Answer::Entered, "", true, 0, 0},
      {"the right password", good, Answer::Entered, kPassword, true, 1, 0},
      {"another case", good, Answer::Entered, icu::UnicodeString(kPassword).toLower(), false, 1, 1},
      {"a prefix", good, Answer::Entered, icu::UnicodeString(kPassword, 0, 4), false, 1, 1},
      {"one unit more", good, Answer::Entered, icu::UnicodeString(kPassword).append(u'x'), false, 1, 1},
      {"nothing typed", good, Answer::Entered, "", false, 1, 1},
      {"cancelled", good, Answer::Cancelled, kPassword, false, 1, 0},
      {"the secret answered", good, Answer::SecretAnswered, "", true, 1, 0},
      // Fails closed: the prompt comes, no typed text matches, not even the
      // stored symbols themselves, and the secret question still opens it.
      {"an undecodable password", undecodable, Answer::Entered, "xyz", false, 1, 1},
      {"undecodable, nothing typed", undecodable, Answer::Entered, "", false, 1, 1},
      {"undecodable, the secret answered", undecodable, Answer::SecretAnswered, "", true, 1, 0},
      {"above 64 KiB", good + std::string(64 * 1024, '\0'), Answer::Entered, kPassword, false, 1, 1},
  };
  for (const Case& c : cases) {
    // No value means that the file is deleted, while an empty string writes a file of zero length.
    // Deleting a file that isn't there is no error, so the first row needs no file to exist.
    if (c.file) putZone(*c.file);
    else fs::remove(medium / "7E2F05~1");
    ScriptedDialogs dialogs(c.answer, c.typed);
    EXPECT_EQ(ZonePassword::checkZonePassword(dialogs), c.runs) << c.what;
    EXPECT_EQ(dialogs.asked, c.asked) << c.what;
    EXPECT_EQ(dialogs.incorrect, c.incorrect) << c.what;
    EXPECT_EQ(dialogs.shown, Prompt::NorrowZone) << c.what;
  }
}

TEST_F(ZonePasswordTest, TheMarkerFileGivesTheOemPrompt) {
  putZone(zoneFile(kPassword, kQuestion, kAnswer));
  // The row without the marker has to come first, because the marker stays on the medium once it
  // is written. Its presence is enough; it has no content.
  for (bool marker : {false, true}) {
    if (marker) put("7BD613~1", "");
    ScriptedDialogs dialogs(Answer::Cancelled, "");
    EXPECT_FALSE(ZonePassword::checkZonePassword(dialogs));
    EXPECT_EQ(dialogs.shown, marker ? Prompt::OemZone : Prompt::NorrowZone);
    EXPECT_EQ(ZonePassword::promptMessage(dialogs.shown),
              marker ? Common::Msg::OemZonePasswordPrompt : Common::Msg::NorrowZonePasswordPrompt);
  }
}

TEST_F(ZonePasswordTest, TheSecretAnswer) {
  putZone(zoneFile(kPassword, kQuestion, kAnswer));
  EXPECT_TRUE(ZonePassword::checkSecretAnswer(kAnswer));
  // Case counts here as it does for the password.
  EXPECT_FALSE(ZonePassword::checkSecretAnswer(icu::UnicodeString(kAnswer).toUpper()));
  EXPECT_FALSE(ZonePassword::checkSecretAnswer(kQuestion));
  EXPECT_FALSE(ZonePassword::checkSecretAnswer(""));
  // Without a third line nothing answers it, not the question, not nothing.
  putZone(stored(kPassword) + kFeed + stored(kQuestion));
  // The empty answer is the telling one: it equals the missing third line, which reads as empty,
  // and must still be refused. A plain comparison of the two would accept it.
  for (const icu::UnicodeString& answer : {kQuestion, icu::UnicodeString(), kPassword})
    EXPECT_FALSE(ZonePassword::checkSecretAnswer(answer));
}

TEST_F(ZonePasswordTest, NothingOfTheSecretsReachesStandardError) {
  putZone(zoneFile(kPassword, kQuestion, kAnswer));
  ::testing::internal::CaptureStderr();
  ScriptedDialogs right(Answer::Entered, kPassword);
  EXPECT_TRUE(ZonePassword::checkZonePassword(right));
  ScriptedDialogs wrong(Answer::Entered, "Zone-Pa56");
  EXPECT_FALSE(ZonePassword::checkZonePassword(wrong));
  // The results of these two calls are left aside, as only what they might print matters.
  ZonePassword::checkSecretAnswer("nope");
  ZonePassword::readZoneSecretLine(3);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // "Zone-Pa5" begins both the stored password and the wrong one typed above, so one search finds
  // either of them.
  for (const char* secret : {"Zone-Pa5", "First pet", "Rex"}) EXPECT_EQ(errors.find(secret), std::string::npos);
}

// The explicit lengths keep the units after a zero unit. A comparison that stopped at the zero
// would call the last two pairs equal: one differs only behind it, the other only in length, 2
// against 1.
TEST(ZoneSecret, SameSecretComparesEveryUnitAndTheLength) {
  struct Case {
    icu::UnicodeString a, b;
    bool same;
  } cases[] = {
      {"", "", true},          {"a", "a", true},     {"abc", "abd", false}, {"abc", "ab", false},
      {"ab", "abc", false},    {"", "a", false},     {"Abc", "abc", false},
      {icu::UnicodeString(u"a\0b", 3), icu::UnicodeString(u"a\0c", 3), false},
      {icu::UnicodeString(u"a\0", 2), "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ZonePassword::sameSecret(c.a, c.b), c.same);
}

TEST(ZoneSecret, WipingEmptiesTheText) {
  // Long enough that ICU keeps it in allocated memory, while short strings sit inside the object
  // itself.
  icu::UnicodeString text = icu::UnicodeString::fromUTF8("a rather long secret, longer than a short buffer");
  ZonePassword::wipeSecret(text);
  EXPECT_TRUE(text.isEmpty());
  icu::UnicodeString none;
  // Wiping a string that holds nothing must work too, since a line may read as empty.
  ZonePassword::wipeSecret(none);
  EXPECT_TRUE(none.isEmpty());
}

}  // namespace
