// A kept pattern writes what scanning the pattern writes: same text, same
// assertion reports, for patterns made of the syntax's pieces and for the
// catalogue's own, with arguments whose texts could split a choice style.
#include "processor/format/kept_message_patterns.h"
#include "processor/format/message_format_impl.h"
#include "processor/utils/variant.h"
#include "tests/processor/assert_capture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Processor::LiteralQuote;
using Processor::MessageFormatImpl;
using Processor::Variant;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string Shown(const std::u16string& pattern) {
  std::u16string shown = pattern;
  for (char16_t& unit : shown) {
    if (unit == LiteralQuote)
      unit = u'\'';
  }
  return Utf8(icu::UnicodeString(shown.data(), static_cast<int32_t>(shown.size())));
}

struct ArgumentSet {
  const char* name;
  std::vector<Variant> values;
};

// Texts that fall into a choice style: "|" and the quote split it, a
// relation unit first lengthens a relation, an empty text leaves it open.
std::vector<ArgumentSet> ArgumentSets() {
  const std::u16string quoted = u"a" + std::u16string(1, LiteralQuote) + u"b";
  return {
      {"numbers", {Variant(uint32_t(1)), Variant(int32_t(5)), Variant(0.5)}},
      {"zero and texts", {Variant(uint32_t(0)), Variant(u"a|1#b"), Variant(u"#x")}},
      {"texts first", {Variant(u""), Variant(uint32_t(2)), Variant(quoted.c_str())}},
      {"relations", {Variant(u">"), Variant(u"<b>"), Variant(true)}},
      {"without a number", {Variant(), Variant(u" 1"), Variant(int64_t(-3))}},
  };
}

class KeptMessagePatternTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }

  // Formats once by scanning and twice from the kept pattern (the second
  // time kept from the first), comparing texts and what was reported.
  void ExpectSame(const std::u16string& pattern, const ArgumentSet& arguments) {
    const icu::UnicodeString text(pattern.data(), static_cast<int32_t>(pattern.size()));
    const int32_t count = static_cast<int32_t>(arguments.values.size());
    icu::UnicodeString scanned;
    const auto before = ReportBytes();
    m_format.FormatOnce(scanned, text, arguments.values.data(), count);
    const auto reported = ReportBytes() - before;
    for (int round = 0; round < 2; ++round) {
      icu::UnicodeString kept;
      const auto start = ReportBytes();
      m_format.Format(kept, text, arguments.values.data(), count);
      ASSERT_EQ(Utf8(kept), Utf8(scanned)) << Shown(pattern) << " with " << arguments.name << ", round " << round;
      ASSERT_EQ(ReportBytes() - start, reported)
          << Shown(pattern) << " with " << arguments.name << ", round " << round;
    }
  }

  std::uintmax_t ReportBytes() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_reportPath, error);
    return error ? 0 : size;
  }

  velmora_test::AssertCapture m_asserts;
  std::string m_reportPath = std::getenv("VELMORA_SAFE_ASSERT_LOGFILE");
  MessageFormatImpl m_format;
};

// Pieces of the syntax, with type names whole, so that short sequences of
// them reach every subformat and every corner of the scanner.
const std::vector<std::u16string>& Pieces() {
  static const std::vector<std::u16string> pieces = {
      u"{", u"}", u",", u"0", u"1", u"2", u"choice", u"concord", u"#", u"|", u"<", u">",
      std::u16string(1, LiteralQuote), u" ", u"x", u"number"};
  return pieces;
}

TEST_F(KeptMessagePatternTest, EveryShortSequenceOfPiecesWritesWhatScanningWrites) {
  const std::vector<ArgumentSet> sets = ArgumentSets();
  std::u16string pattern;
  std::vector<std::size_t> index;
  // All sequences of up to four pieces.
  for (std::size_t length = 0; length <= 4; ++length) {
    index.assign(length, 0);
    while (true) {
      pattern.clear();
      for (std::size_t i : index)
        pattern += Pieces()[i];
      for (const ArgumentSet& set : sets) {
        ExpectSame(pattern, set);
        if (HasFatalFailure())
          return;
      }
      std::size_t digit = 0;
      while (digit < length && ++index[digit] == Pieces().size())
        index[digit++] = 0;
      if (digit == length)
        break;
    }
  }
}

TEST_F(KeptMessagePatternTest, LongerChoicePatternsWriteWhatScanningWrites) {
  // Choice and concord placeholders with nested ones at every place of the
  // style, built from a fixed seed so that a failure repeats.
  const std::vector<std::u16string> style = {
      u"0", u"1", u"#", u"<", u">", u"|", u" ", u"x", u"{0}", u"{1}", u"{2}", u"{1,choice,0#a|0<{1}}",
      std::u16string(1, LiteralQuote), u"\u2264", u"-", u"1.5"};
  const std::u16string heads[] = {u"{0,choice,", u"{1,choice,", u"{2, concord,", u"a{0,choice,"};
  const std::u16string tails[] = {u"}", u"}b", u",rest}", u""};
  std::mt19937 random(13);
  const std::vector<ArgumentSet> sets = ArgumentSets();
  for (int sample = 0; sample < 6000; ++sample) {
    std::u16string pattern = heads[random() % std::size(heads)];
    const std::size_t length = 1 + random() % 10;
    for (std::size_t i = 0; i < length; ++i)
      pattern += style[random() % style.size()];
    pattern += tails[random() % std::size(tails)];
    for (const ArgumentSet& set : sets) {
      ExpectSame(pattern, set);
      if (HasFatalFailure())
        return;
    }
  }
}

TEST_F(KeptMessagePatternTest, CataloguePatternsWriteWhatScanningWrites) {
  const std::u16string patterns[] = {
      u"Remaining: {0, choice, 0#|1#1 second|1<{0} seconds}",
      u"{0, choice, 0#|0<{5}{1}: }{2}</bold>{3, choice, 0#|0<\n\n{4}}",
      u"Internal error: {0} {1, choice, 0#|0<({2})}",
      u"\u0412\u043e\u0437\u0432\u0440\u0430\u0442 {0, concord, 0#{0} a|1#{0} b|2#{0} c}",
      u"{0, choice, 0#|0<{0, concord, 0#{0} a|1#{0} b|2#{0} c}}",
      u"{0} of {1}",
      u"{0,number,hex} {1,number,integer,000}",
  };
  for (const std::u16string& pattern : patterns) {
    for (const ArgumentSet& set : ArgumentSets())
      ExpectSame(pattern, set);
  }
}

TEST_F(KeptMessagePatternTest, LongPatternsAreFormattedWithoutBeingKept) {
  std::u16string pattern(Processor::kLongestKeptPattern, u'x');
  EXPECT_NE(Processor::KeptMessagePattern(icu::UnicodeString(pattern.data(), pattern.size()), 8), nullptr);
  pattern += u"{0}";
  const icu::UnicodeString text(pattern.data(), static_cast<int32_t>(pattern.size()));
  EXPECT_EQ(Processor::KeptMessagePattern(text, 8), nullptr);
  const Variant seven(uint32_t(7));
  icu::UnicodeString output;
  m_format.Format(output, text, &seven, 1);
  EXPECT_EQ(Utf8(output), std::string(Processor::kLongestKeptPattern, 'x') + "7");
}

TEST_F(KeptMessagePatternTest, AKeptPatternOutlivesItsSlot) {
  // A pattern in use stays whole while other patterns take the thread's
  // slots, as a nested error text may make them do.
  const icu::UnicodeString first(u"{0} of {1}");
  const auto kept = Processor::KeptMessagePattern(first, 8);
  for (int i = 0; i < 1000; ++i)
    Processor::KeptMessagePattern(icu::UnicodeString(u"p") + icu::UnicodeString(std::to_string(i).c_str()), 8);
  ASSERT_EQ(kept->placeholders.size(), 2u);
  EXPECT_EQ(Utf8(kept->placeholders[1].plainParts[Processor::SEGMENT_TEXT]), " of ");
}

} // namespace
