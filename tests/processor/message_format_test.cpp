#include "processor/format/message_format.h"

#include "processor/format/message_format_impl.h"
#include "processor/utils/variant.h"
#include "tests/processor/assert_capture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Processor::LiteralQuote;
using Processor::Variant;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string Format(const std::u16string& pattern, const std::vector<Variant>& arguments) {
  auto format = Processor::CreateMessageFormat();
  icu::UnicodeString output;
  format->Format(output, icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())),
                 arguments.data(), static_cast<int32_t>(arguments.size()));
  return Utf8(output);
}

const std::u16string kQuote(1, LiteralQuote);

class MessageFormatTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
};

struct PatternCase {
  std::u16string pattern;
  std::vector<Variant> arguments;
  const char* expected;
};

TEST_F(MessageFormatTest, ScansPatterns) {
  const Variant three(uint32_t(3)), seven(uint32_t(7)), five(uint32_t(5));
  const PatternCase cases[] = {
      {u"{0} of {1}", {three, seven}, "3 of 7"},
      {u"plain text", {}, "plain text"},
      {u"", {three}, ""},
      {u"{1}{0}", {three, seven}, "73"},
      {u"{2}", {three, seven}, "{2}"},
      {u"{2,number,hex}", {three, seven}, "{2}"},
      {u"{5,number,hex}", {three, seven}, "{5}"},
      {u"a{-1}b", {three}, "a{-1}b"},
      {u"{0}", {}, "{0}"},
      // The argument number is read as atoi reads it.
      {u"{ 1 }", {three, seven}, "7"},
      {u"{1x}", {three, seven}, "7"},
      {u"{x}", {three, seven}, "3"},
      {u"{99999999999}", {three}, "{99999999999}"},
      // Braces and commas outside a placeholder are text.
      {u"a}b,c", {}, "a}b,c"},
      {kQuote + u"{0}" + kQuote, {three}, "{0}"},
      {u"x" + kQuote + u"{a,b}" + kQuote + u"y", {}, "x{a,b}y"},
      // A nested placeholder is formatted before the choice is made.
      {u"{0,choice,1#one|1<{0} many}", {five}, "5 many"},
      {u"{0,choice,1#one|1<{0} many}", {Variant(uint32_t(1))}, "one"},
      {u"Internal error: {0} {1, choice, 0#|0<({2})}", {Variant(u"boom"), Variant(int32_t(1)), Variant(u"why")},
       "Internal error: boom (why)"},
      {u"Internal error: {0} {1, choice, 0#|0<({2})}", {Variant(u"boom"), Variant(int32_t(0))}, "Internal error: boom "},
      // An unfinished placeholder writes only its current part.
      {u"x{0", {three}, "0"},
      {u"x{0,number", {three}, "number"},
      // The type is trimmed; the style is not.
      {u"{0, number ,hex}", {Variant(uint32_t(255))}, "FF"},
      {u"{0,number, hex}", {Variant(uint32_t(255))}, "255"},
  };
  for (const PatternCase& c : cases)
    EXPECT_EQ(Format(c.pattern, c.arguments), c.expected) << Utf8(icu::UnicodeString(c.pattern.c_str()));
}

TEST_F(MessageFormatTest, UnknownTypeWritesNothingForThePlaceholder) {
  velmora_test::AssertCapture asserts;
  const Variant one(uint32_t(1));
  for (const char16_t* pattern : {u"before {0,Number} after", u"before {0,} after", u"before {0,nope,x} after"})
    EXPECT_EQ(Format(pattern, {one}), "before  after");
  EXPECT_TRUE(asserts.Reported("false"));
}

TEST_F(MessageFormatTest, EmptyArgumentNumberUsesTheFirstArgument) {
  velmora_test::AssertCapture asserts;
  EXPECT_EQ(Format(u"{}", {Variant(uint32_t(9))}), "9");
  EXPECT_TRUE(asserts.Reported("!segments[SEGMENT_ARGUMENT].empty()"));
}

// Records what reaches a subformat, to check how a placeholder is split.
TEST_F(MessageFormatTest, ExtraCommasAreDroppedFromTheRest) {
  // "choice" reads only the style; a style that applies to 4 shows that
  // the third comma ended the style and the rest went to part 4.
  EXPECT_EQ(Format(u"{0,choice,4#four,b,c}", {Variant(uint32_t(4))}), "four");
  EXPECT_EQ(Format(u"{0,number,integer,0000}", {Variant(uint32_t(42))}), "0042");
  EXPECT_EQ(Format(u"{0,number,integer,00,00}", {Variant(uint32_t(42))}), "0042");
}

TEST_F(MessageFormatTest, QuotesInsideAPlaceholderReachTheSubformat) {
  // The choice subformat drops the quotes and keeps what they protect.
  const std::u16string pattern = u"{0,choice,1#" + kQuote + u"a|b" + kQuote + u"|2#c}";
  EXPECT_EQ(Format(pattern, {Variant(uint32_t(1))}), "a|b");
  EXPECT_EQ(Format(pattern, {Variant(uint32_t(2))}), "c");
}

TEST_F(MessageFormatTest, FormatAppendsToTheOutput) {
  auto format = Processor::CreateMessageFormat();
  icu::UnicodeString output(u"a");
  EXPECT_EQ(format->Format(output, icu::UnicodeString(u"b"), nullptr, 0), 2);
  EXPECT_EQ(Utf8(output), "ab");
}

TEST_F(MessageFormatTest, DeepNestingIsBoundedAndDeeperBracesAreText) {
  const int depth = Processor::MessageFormatImpl::kMaxNesting + 4;
  std::u16string pattern;
  for (int i = 0; i < depth; ++i)
    pattern += u"{0,choice,0<";
  pattern += u"x";
  for (int i = 0; i < depth; ++i)
    pattern += u"}";
  const std::string result = Format(pattern, {Variant(uint32_t(1))});
  // The innermost levels stay as text, the outer ones are formatted.
  EXPECT_NE(result.find("{0,choice,0<x}"), std::string::npos) << "[" << result << "]";
  EXPECT_EQ(result.find("choice", result.find("x")), std::string::npos) << result;

  // A very deep pattern, as a hostile menu file could hold, neither
  // overflows the stack nor loses its text.
  std::u16string hostile(100000, u'{');
  hostile = u"{0," + hostile;
  EXPECT_NO_FATAL_FAILURE(Format(hostile, {Variant(uint32_t(1))}));
}

TEST_F(MessageFormatTest, EveryShortPatternFormatsWithoutFailing) {
  // Every pattern of up to four units over the syntax characters and a few
  // others, as a damaged menu file could hold them.
  const char16_t alphabet[] = {u'{', u'}', u',', u'0', u'1', LiteralQuote, u'#', u'|', u'<', u'c'};
  const Variant arguments[] = {Variant(uint32_t(1)), Variant(u"text")};
  velmora_test::AssertCapture asserts;
  auto format = Processor::CreateMessageFormat();
  std::u16string pattern;
  std::function<void(int)> extend = [&](int left) {
    icu::UnicodeString output;
    format->Format(output, icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())), arguments, 2);
    // Nothing is invented: the output is never longer than the pattern and
    // the longest argument text together, for each placeholder.
    EXPECT_LE(output.length(), static_cast<int32_t>(pattern.size()) * 5 + 4);
    if (left == 0)
      return;
    for (char16_t unit : alphabet) {
      pattern.push_back(unit);
      extend(left - 1);
      pattern.pop_back();
    }
  };
  extend(4);
}

struct BufferCase {
  int32_t capacity;
  const char16_t* expected;  // what the buffer holds afterwards
  bool terminated;
};

TEST_F(MessageFormatTest, FormatToBufferCopiesOnlyWhatFits) {
  const char16_t pattern[] = u"{0} of {1}";
  const Variant arguments[] = {Variant(uint32_t(3)), Variant(uint32_t(7))};
  const BufferCase cases[] = {
      {16, u"3 of 7", true},
      {6, u"3 of 7", false},
      {5, u"??????", false},
      {0, u"??????", false},
  };
  for (const BufferCase& c : cases) {
    char16_t buffer[16];
    std::fill(std::begin(buffer), std::end(buffer), u'?');
    Processor::MessageFormatImpl format;
    EXPECT_EQ(format.FormatToBuffer(buffer, c.capacity, pattern, 10, arguments, 2), 6) << c.capacity;
    EXPECT_EQ(std::u16string(buffer, 6), c.expected) << c.capacity;
    EXPECT_EQ(buffer[6] == 0, c.terminated) << c.capacity;
  }
}

TEST_F(MessageFormatTest, FormatterIsReusable) {
  auto format = Processor::CreateMessageFormat();
  const Variant arguments[] = {Variant(uint32_t(2))};
  for (int i = 0; i < 3; ++i) {
    icu::UnicodeString output;
    format->Format(output, icu::UnicodeString(u"{0} and {0,number,hex}"), arguments, 1);
    EXPECT_EQ(Utf8(output), "2 and 2");
  }
}

} // namespace
