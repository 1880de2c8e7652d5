#include "core/common/message_catalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <map>
#include <random>
#include <vector>

#include "core/common/message_ids.h"

namespace Common {
namespace {

void PutWord(std::vector<unsigned char>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A catalogue file in the module's layout with the given 16-bit texts (every
// other entry empty, the byte entries "x"). `oddTexts` places every 16-bit
// text at an odd position, as a foreign tool may.
std::vector<unsigned char> MakeCatalogue(const std::map<uint32_t, std::u16string>& texts,
                                         bool oddTexts = false) {
  std::vector<unsigned char> out(CatalogueHeaderSize, 0);
  PutWord(out, 4, CatalogueEntryCount);
  for (uint32_t index = 0; index < CatalogueEntryCount; ++index) {
    const size_t word = 8 + 4 * size_t(index);
    if (IsCatalogueByteEntry(index)) {
      PutWord(out, word, uint32_t(out.size() - word));
      out.push_back('x');
      out.push_back(0);
      continue;
    }
    if ((out.size() % 2 != 0) != oddTexts) out.push_back(0xEE);
    PutWord(out, word, uint32_t(out.size() - word));
    auto found = texts.find(index);
    if (found != texts.end()) {
      for (char16_t unit : found->second) {
        out.push_back(static_cast<unsigned char>(unit));
        out.push_back(static_cast<unsigned char>(unit >> 8));
      }
    }
    out.push_back(0);
    out.push_back(0);
  }
  PutWord(out, 0, uint32_t(out.size()));
  return out;
}

std::unique_ptr<unsigned char[]> Copy(const std::vector<unsigned char>& bytes) {
  auto copy = std::make_unique<unsigned char[]>(bytes.size() ? bytes.size() : 1);
  if (!bytes.empty()) std::memcpy(copy.get(), bytes.data(), bytes.size());
  return copy;
}

bool Install(const std::vector<unsigned char>& bytes) {
  return InstallCatalogue(Copy(bytes), uint32_t(bytes.size()));
}

class MessageCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { UseBuiltinCatalogue(); }
  void TearDown() override { UseBuiltinCatalogue(); }
};

TEST_F(MessageCatalogueTest, BuiltinTableIsCompleteAndCurrent) {
  const CatalogueTable builtin = BuiltinCatalogue();
  ASSERT_EQ(CatalogueTable::Check(builtin.bytes(), builtin.size()), CatalogueTable::Verdict::Ok);
  EXPECT_TRUE(builtin.textsAligned());
  EXPECT_EQ(CurrentCatalogue().bytes(), builtin.bytes());
  EXPECT_EQ(std::u16string(translateMessage(Msg::LanguageName)), u"English US");
  EXPECT_STREQ(translateMessageBytes(Msg::DosCodePage), "windows-850");
  EXPECT_STREQ(translateMessageBytes(Msg::LocaleId), "en_US");
  EXPECT_STREQ(translateMessageBytes(Msg::PluralRuleKind), "1");
}

TEST_F(MessageCatalogueTest, IndexBeyondTheTableGivesAnEmptyText) {
  ASSERT_NE(translateMessage(CatalogueEntryCount), nullptr);
  EXPECT_EQ(translateMessage(CatalogueEntryCount)[0], u'\0');
  EXPECT_EQ(translateMessage(0xFFFFFFFFu)[0], u'\0');
}

TEST_F(MessageCatalogueTest, CurrentTextIsRecognisedByAddress) {
  const char16_t* text = translateMessage(Msg::LanguageName);
  EXPECT_TRUE(IsCurrentCatalogueText(text));
  const CatalogueTable table = CurrentCatalogue();
  const auto* start = reinterpret_cast<const char16_t*>(table.bytes());
  EXPECT_TRUE(IsCurrentCatalogueText(start));
  EXPECT_FALSE(IsCurrentCatalogueText(start - 1));
  EXPECT_FALSE(IsCurrentCatalogueText(
      reinterpret_cast<const char16_t*>(table.bytes() + table.size())));
  EXPECT_FALSE(IsCurrentCatalogueText(u"English US"));
  EXPECT_FALSE(IsCurrentCatalogueText(nullptr));
}

// Each case breaks one rule a catalogue file must keep; none may become the
// current table, whatever table is current before.
struct RejectCase {
  const char* name;
  void (*spoil)(std::vector<unsigned char>&);
  CatalogueTable::Verdict verdict;
};

void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.name; }

const RejectCase kRejects[] = {
    {"size field one more than the length",
     [](std::vector<unsigned char>& f) { PutWord(f, 0, uint32_t(f.size() + 1)); },
     CatalogueTable::Verdict::SizeMismatch},
    {"1499 entries", [](std::vector<unsigned char>& f) { PutWord(f, 4, 1499); },
     CatalogueTable::Verdict::WrongCount},
    {"8-byte file with a valid size and count",
     [](std::vector<unsigned char>& f) {
       f.resize(8);
       PutWord(f, 0, 8);
     },
     CatalogueTable::Verdict::TooShort},
    {"shorter than the offsets",
     [](std::vector<unsigned char>& f) {
       f.resize(CatalogueHeaderSize - 4);
       PutWord(f, 0, uint32_t(f.size()));
     },
     CatalogueTable::Verdict::TooShort},
    {"empty file", [](std::vector<unsigned char>& f) { f.clear(); },
     CatalogueTable::Verdict::TooShort},
    {"offset past the end",
     [](std::vector<unsigned char>& f) { PutWord(f, 8 + 4 * 700, uint32_t(f.size())); },
     CatalogueTable::Verdict::OffsetOutside},
    {"offset that wraps around",
     [](std::vector<unsigned char>& f) { PutWord(f, 8 + 4 * 12, 0xFFFFFFF0u); },
     CatalogueTable::Verdict::OffsetOutside},
    {"last text without its terminator",
     [](std::vector<unsigned char>& f) {
       f[f.size() - 2] = 'z';
       f[f.size() - 1] = 'z';
     },
     CatalogueTable::Verdict::MissingTerminator},
    {"last text ending in half a unit",
     [](std::vector<unsigned char>& f) {
       f.pop_back();
       PutWord(f, 0, uint32_t(f.size()));
     },
     CatalogueTable::Verdict::MissingTerminator},
    {"byte entry without its terminator",
     [](std::vector<unsigned char>& f) {
       f.push_back('z');
       PutWord(f, 0, uint32_t(f.size()));
       PutWord(f, 8 + 4 * 1339, uint32_t(f.size() - 1 - (8 + 4 * 1339)));
     },
     CatalogueTable::Verdict::MissingTerminator},
};

class CatalogueRejectTest : public MessageCatalogueTest,
                            public ::testing::WithParamInterface<RejectCase> {};

TEST_P(CatalogueRejectTest, FileIsRefusedAndEnglishBecomesCurrent) {
  std::vector<unsigned char> file = MakeCatalogue({{Msg::LanguageName, u"Broken"}});
  GetParam().spoil(file);
  EXPECT_EQ(CatalogueTable::Check(file.data(), file.size()), GetParam().verdict);

  // From the built-in table.
  EXPECT_FALSE(Install(file));
  EXPECT_EQ(std::u16string(translateMessage(Msg::LanguageName)), u"English US");

  // From a loaded language: English, not the language before, and what that
  // one handed out stays readable.
  ASSERT_TRUE(Install(MakeCatalogue({{Msg::LanguageName, u"Deutsch"}})));
  const char16_t* german = translateMessage(Msg::LanguageName);
  EXPECT_FALSE(Install(file));
  EXPECT_EQ(std::u16string(translateMessage(Msg::LanguageName)), u"English US");
  EXPECT_EQ(CurrentCatalogue().bytes(), BuiltinCatalogue().bytes());
  EXPECT_EQ(std::u16string(german), u"Deutsch");
}

INSTANTIATE_TEST_SUITE_P(Rejects, CatalogueRejectTest, ::testing::ValuesIn(kRejects),
                         [](const ::testing::TestParamInfo<RejectCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

TEST_F(MessageCatalogueTest, TextsAtOddPositionsAreHandedOutAligned) {
  const std::vector<unsigned char> file =
      MakeCatalogue({{Msg::LanguageName, u"Fran\u00e7ais"}, {1, u"premier"}}, /*oddTexts=*/true);
  ASSERT_EQ(CatalogueTable::Check(file.data(), file.size()), CatalogueTable::Verdict::Ok);
  ASSERT_FALSE(CatalogueTable(file.data(), uint32_t(file.size())).textsAligned());
  ASSERT_TRUE(Install(file));

  const char16_t* name = translateMessage(Msg::LanguageName);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(name) % alignof(char16_t), 0u);
  EXPECT_EQ(std::u16string(name), u"Fran\u00e7ais");
  EXPECT_EQ(std::u16string(translateMessage(1)), u"premier");
  EXPECT_STREQ(translateMessageBytes(Msg::LocaleId), "x");
  EXPECT_TRUE(IsCurrentCatalogueText(name));
  const CatalogueTable current = CurrentCatalogue();
  EXPECT_EQ(CatalogueTable::Check(current.bytes(), current.size()), CatalogueTable::Verdict::Ok);
}

TEST_F(MessageCatalogueTest, EarlierTextsStayReadableAfterSwitchingBack) {
  const std::vector<unsigned char> file = MakeCatalogue({{Msg::LanguageName, u"Deutsch"}});
  ASSERT_TRUE(ApplyCatalogueFile(Copy(file), uint32_t(file.size())));
  const char16_t* german = translateMessage(Msg::LanguageName);
  EXPECT_EQ(std::u16string(german), u"Deutsch");
  EXPECT_TRUE(IsCurrentCatalogueText(german));

  // English has no catalogue file of its own: no file, or the empty one.
  ASSERT_TRUE(ApplyCatalogueFile(nullptr, 0));
  EXPECT_EQ(std::u16string(translateMessage(Msg::LanguageName)), u"English US");
  EXPECT_FALSE(IsCurrentCatalogueText(german));
  EXPECT_EQ(std::u16string(german), u"Deutsch");

  ASSERT_TRUE(Install(MakeCatalogue({{Msg::LanguageName, u"Deutsch"}})));
  ASSERT_TRUE(ApplyCatalogueFile(std::make_unique<unsigned char[]>(1), 0));
  EXPECT_EQ(std::u16string(translateMessage(Msg::LanguageName)), u"English US");
  EXPECT_EQ(std::u16string(german), u"Deutsch");
}

TEST_F(MessageCatalogueTest, LookupsWhileTheTableChangesSeeOneWholeTable) {
  const std::vector<unsigned char> german = MakeCatalogue({{Msg::LanguageName, u"Deutsch"}});
  std::atomic<bool> done{false};
  std::atomic<int> strange{0};
  std::thread reader([&] {
    while (!done.load()) {
      const std::u16string name = translateMessage(Msg::LanguageName);
      if (name != u"English US" && name != u"Deutsch") ++strange;
    }
  });
  for (int round = 0; round < 50; ++round) {
    ASSERT_TRUE(Install(german));
    UseBuiltinCatalogue();
  }
  done = true;
  reader.join();
  EXPECT_EQ(strange.load(), 0);
}

// Damaged files as a medium may hold them: whatever passes the check must be
// readable entry by entry without leaving its bytes (the sanitizer build
// watches every read), and whatever fails must change nothing.
TEST_F(MessageCatalogueTest, DamagedFilesAreEitherRefusedOrReadableThroughout) {
  const std::vector<unsigned char> good =
      MakeCatalogue({{Msg::LanguageName, u"Deutsch"}, {1499, u"letzter"}, {0, u"erster"}});
  std::mt19937 random(20261226);
  int accepted = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<unsigned char> file = good;
    const int changes = 1 + int(random() % 4);
    for (int i = 0; i < changes; ++i) {
      // Mostly the offsets and the texts' ends, where damage matters.
      const size_t at = (random() % 2) ? 8 + random() % (4 * CatalogueEntryCount)
                                       : file.size() - 1 - random() % 64;
      file[at] = static_cast<unsigned char>(random());
    }
    if (random() % 8 == 0) file.resize(file.size() - 1 - random() % 16);
    if (random() % 2) PutWord(file, 0, uint32_t(file.size()));

    const CatalogueTable::Verdict verdict = CatalogueTable::Check(file.data(), file.size());
    UseBuiltinCatalogue();
    ASSERT_EQ(Install(file), verdict == CatalogueTable::Verdict::Ok);
    if (verdict != CatalogueTable::Verdict::Ok) {
      EXPECT_EQ(CurrentCatalogue().bytes(), BuiltinCatalogue().bytes());
      continue;
    }
    ++accepted;
    for (uint32_t index = 0; index < CatalogueEntryCount; ++index) {
      if (IsCatalogueByteEntry(index)) {
        EXPECT_LE(std::strlen(translateMessageBytes(index)), file.size());
      } else {
        EXPECT_LE(std::u16string(translateMessage(index)).size(), file.size());
      }
    }
  }
  // Some damage leaves a usable file (a changed text, an offset moved to
  // another text): those paths ran too.
  EXPECT_GT(accepted, 0);
}

// The first lookup subscribes to the resource layer's language events; the
// caller's errno is the same afterwards. A process of its own, so that the
// lookup is its first.
void FirstLookupKeepsErrno() {
  errno = 4242;
  const char16_t* text = translateMessage(Msg::LanguageName);
  std::_Exit(text != nullptr && errno == 4242 ? 0 : 1);
}

TEST(MessageCatalogueDeathTest, TheFirstLookupLeavesErrnoAsItWas) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FirstLookupKeepsErrno(), ::testing::ExitedWithCode(0), "");
}

TEST(LanguageListTest, SplitsAtEveryCommaAndKeepsTheLastPiece) {
  struct Case {
    std::string text;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"a,b,", {"a", "b", ""}},
      {"a", {"a"}},
      {"", {}},
      {",", {"", ""}},
      {"en,de", {"en", "de"}},
      {"a, b", {"a", " b"}},  // codes are not trimmed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLanguageList(c.text.data(), c.text.size()), c.codes) << c.text;
  }
  EXPECT_TRUE(SplitLanguageList(nullptr, 4).empty());
}

}  // namespace
}  // namespace Common
