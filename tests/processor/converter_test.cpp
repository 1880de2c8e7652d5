/*
 * Tests the converters that CreateConverter hands out by kind: ICU's default encoding, a built-in
 * UTF-8 form, the catalogue's code page and ICU's UTF-8. Most checks go through Decode and Encode,
 * which wrap the raw buffer calls and detect writing past the stated capacity. The code page tests
 * also depend on process-wide state: a catalogue override names the code page, and the locale
 * state must be rebuilt after it is installed before a converter sees the change.
 */
#include "processor/convert/converter.h"

#include "core/common/locale_state.h"
#include "tests/processor/assert_capture.h"
#include "tests/processor/catalogue_override.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Processor::Converter;
using Processor::CreateConverter;

std::u16string Decode(Converter& converter, const std::string& bytes, std::int32_t capacity) {
  // Exactly as many bytes as the text has, so that a read past them shows.
  std::unique_ptr<char[]> input(new char[bytes.size() ? bytes.size() : 1]);
  std::copy(bytes.begin(), bytes.end(), input.get());
  // The extra unit lies beyond the capacity the converter is told of, so its '#' must survive the
  // call.
  std::vector<char16_t> units(static_cast<std::size_t>(capacity) + 1, u'#');
  const std::int32_t written =
      converter.ToUnicode(units.data(), capacity, input.get(), static_cast<std::int32_t>(bytes.size()));
  EXPECT_EQ(units[static_cast<std::size_t>(capacity)], u'#') << "wrote past the capacity";
  return std::u16string(units.data(), static_cast<std::size_t>(written));
}

// The counterpart of Decode, with the same marker after the capacity. The result is cut to the
// returned count, so a conversion that reports zero appears as an empty string.
std::string Encode(Converter& converter, const std::u16string& text, std::int32_t capacity) {
  std::vector<char> bytes(static_cast<std::size_t>(capacity) + 1, '#');
  const std::int32_t written =
      converter.FromUnicode(bytes.data(), capacity, text.data(), static_cast<std::int32_t>(text.size()));
  EXPECT_EQ(bytes[static_cast<std::size_t>(capacity)], '#') << "wrote past the capacity";
  return std::string(bytes.data(), static_cast<std::size_t>(written));
}

TEST(CreateConverterTest, KindsOutsideTheTableGiveNone) {
  for (int kind : {-1, 5, 100})
    EXPECT_EQ(CreateConverter(kind), nullptr) << kind;
  // The five kinds 0 to 4 exist, so -1 and 5 above are the values just outside the range.
  for (int kind = 0; kind <= 4; ++kind)
    EXPECT_NE(CreateConverter(kind), nullptr) << kind;
}

struct Utf8DecodeCase {
  const char* name;
  std::string bytes;
  std::u16string units;
};

// A case shows as its name, in test lists and in failure messages alike.
void PrintTo(const Utf8DecodeCase& c, std::ostream* os) { *os << c.name; }

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesWithinTheBytesGiven) {
  const Utf8DecodeCase& c = GetParam();
  std::unique_ptr<Converter> utf8 = CreateConverter(Processor::kConverterUtf8);
  EXPECT_EQ(Decode(*utf8, c.bytes, 16), c.units);

  // The string form appends to what the destination holds.
  icu::UnicodeString destination(u">");
  // The array has exactly the size of the input and no terminator, so a converter that looks for a
  // NUL would leave its bounds.
  std::unique_ptr<char[]> input(new char[c.bytes.size()]);
  std::copy(c.bytes.begin(), c.bytes.end(), input.get());
  utf8->ToUnicodeString(destination, input.get(), static_cast<std::int32_t>(c.bytes.size()));
  EXPECT_EQ(std::u16string(destination.getBuffer(), destination.length()), u">" + c.units);
}

// A sequence that is cut short or out of range is not replaced by U+FFFD: its bytes come out one
// by one as units of the same value. F4 90 80 80 would be 0x110000, just past the highest code
// point, and so gives four units. An encoded surrogate is accepted, as ED A0 80 gives the single
// unit D800.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    ::testing::Values(Utf8DecodeCase{"Ascii", "A", u"A"}, Utf8DecodeCase{"StrayContinuation", "\x80", u"\u0080"},
                      Utf8DecodeCase{"TwoBytes", "\xC3\xA9", u"\u00E9"},
                      Utf8DecodeCase{"ThreeBytes", "\xE2\x82\xAC", u"\u20AC"},
                      Utf8DecodeCase{"FourBytesGiveASurrogatePair", "\xF0\x9F\x98\x80x", u"\U0001F600x"},
                      Utf8DecodeCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                      Utf8DecodeCase{"BeyondTheHighestCodePoint", "\xF4\x90\x80\x80", u"\u00F4\u0090\u0080\u0080"},
                      Utf8DecodeCase{"TwoByteLeadAtTheEnd", "ab\xC3", u"ab\u00C3"},
                      Utf8DecodeCase{"ThreeByteSequenceCut", "\xE2\x82", u"\u00E2\u0082"},
                      Utf8DecodeCase{"FourByteSequenceCut", "\xF0\x9F\x98", u"\u00F0\u009F\u0098"},
                      Utf8DecodeCase{"LeadBeforeAPlainByte", "\xC3"
                                                             "A",
                                     u"\u00C3A"},
                      Utf8DecodeCase{"EncodedSurrogateUnit", "\xED\xA0\x80", std::u16string(1, char16_t(0xD800))}),
    [](const ::testing::TestParamInfo<Utf8DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8ConverterTest, DecodingStopsAtTheCapacityBeforeAPair) {
  std::unique_ptr<Converter> utf8 = CreateConverter(Processor::kConverterUtf8);
  EXPECT_EQ(Decode(*utf8, "AB", 1), u"A");
  // After 'A' one unit of room is left, but the emoji needs two, so the pair is left out whole
  // instead of being split.
  EXPECT_EQ(Decode(*utf8, "A\xF0\x9F\x98\x80", 2), u"A");
  EXPECT_EQ(Decode(*utf8, "A\xF0\x9F\x98\x80", 3), u"A\U0001F600");
}

// Every input of one or two bytes, and every cut four-byte sequence, is
// decoded inside its bytes and the buffer; each byte gives at least part
// of a character, so nothing is dropped.
TEST(Utf8ConverterTest, ShortInputsStayInBounds) {
  std::unique_ptr<Converter> utf8 = CreateConverter(Processor::kConverterUtf8);
  std::vector<std::string> inputs;
  for (int first = 0; first < 256; ++first) {
    inputs.push_back(std::string(1, static_cast<char>(first)));
    for (int second = 0; second < 256; ++second)
      inputs.push_back({static_cast<char>(first), static_cast<char>(second)});
  }
  // The leads F0 to F4 with 64 second bytes each add 320 three-byte inputs that lack their fourth
  // byte.
  for (int lead = 0xF0; lead <= 0xF4; ++lead)
    for (int second = 0x80; second <= 0xBF; ++second)
      inputs.push_back({static_cast<char>(lead), static_cast<char>(second), '\x80'});
  for (const std::string& bytes : inputs) {
    // The byte count is enough capacity because no sequence gives more units than it has bytes:
    // four bytes give at most a pair.
    const std::u16string units = Decode(*utf8, bytes, static_cast<std::int32_t>(bytes.size()));
    ASSERT_FALSE(units.empty());
    ASSERT_LE(units.size(), bytes.size());
  }
}

TEST(Utf8ConverterTest, EncodesEachUnitOnItsOwn) {
  std::unique_ptr<Converter> utf8 = CreateConverter(Processor::kConverterUtf8);
  // The emoji is the pair D83D DE00, and each half is written as its own three-byte sequence. That
  // makes six bytes where standard UTF-8 has four, so other decoders may reject the output.
  struct {
    std::u16string units;
    std::string bytes;
  } cases[] = {
      {u"A", "A"},
      {u"\u00E9", "\xC3\xA9"},
      {u"\u20AC", "\xE2\x82\xAC"},
      {u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encode(*utf8, c.units, utf8->GetMaxBytes(static_cast<std::int32_t>(c.units.size()))), c.bytes);
    // What it writes it reads back, lone surrogates included.
    EXPECT_EQ(Decode(*utf8, c.bytes, 8), c.units);
  }
  // The bound is four bytes per unit, though a single unit takes at most three.
  EXPECT_EQ(utf8->GetMaxBytes(icu::UnicodeString(u"abc")), 12);
}

TEST(Utf8ConverterTest, ShortCapacityIsReportedAndNeverOverrun) {
  std::unique_ptr<Converter> utf8 = CreateConverter(Processor::kConverterUtf8);
  velmora_test::AssertCapture capture;
  // Two units with four bytes of room give a ratio of 2, below the required 4, so the assertion is
  // reported. Conversion still goes on: the first character takes two bytes, and the euro sign's
  // three no longer fit in the remaining two.
  EXPECT_EQ(Encode(*utf8, u"\u00E9\u20AC", 4), "\xC3\xA9");
  EXPECT_TRUE(capture.Reported("buffer_in_size==0 || buf_out_size/buffer_in_size >=4"));
  EXPECT_EQ(Encode(*utf8, u"ab", 1), "a");
  // With no input the first half of the condition holds, so the division by zero is not reached.
  EXPECT_EQ(Encode(*utf8, u"", 4), "");
}

// Kind 0 follows ICU's default encoding, whatever the host makes it.
TEST(IcuConverterTest, DefaultEncodingRoundTrip) {
  UErrorCode status = U_ZERO_ERROR;
  // A null name opens ICU's default converter, which serves as the reference for both the bytes
  // and the size bound.
  UConverter* reference = ucnv_open(nullptr, &status);
  ASSERT_TRUE(U_SUCCESS(status));
  const std::u16string text = u"Boot menu";
  char expected[64];
  const std::int32_t expectedLength =
      ucnv_fromUChars(reference, expected, sizeof expected, text.data(), static_cast<std::int32_t>(text.size()), &status);
  // The size has to be read while the reference converter is still open.
  const std::int32_t maxBytes = ucnv_getMaxCharSize(reference);
  ucnv_close(reference);

  std::unique_ptr<Converter> converter = CreateConverter(Processor::kConverterDefault);
  EXPECT_EQ(converter->GetMaxBytes(3), 3 * maxBytes);
  const std::string bytes = Encode(*converter, text, 64);
  EXPECT_EQ(bytes, std::string(expected, static_cast<std::size_t>(expectedLength)));
  EXPECT_EQ(Decode(*converter, bytes, 64), text);

  icu::UnicodeString destination(u"old");
  converter->ToUnicodeString(destination, bytes.data(), static_cast<std::int32_t>(bytes.size()));
  EXPECT_EQ(destination, icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));

  // 3 is refused; the tests in this file show 0, 1 and 2 being accepted.
  EXPECT_FALSE(converter->SetFallback(3));
  EXPECT_TRUE(converter->SetFallback(0));
  // A buffer too small is a failure, not a cut text.
  EXPECT_EQ(Encode(*converter, text, 3), "");
}

class CodePageConverterTest : public ::testing::Test {
protected:
  // The locale state goes first; the override is a member and is destroyed only with the fixture,
  // which then brings the built-in catalogue back.
  void TearDown() override { Common::DestroyLocaleState(); }

  void UseCodePage(const char* codePage) {
    // The old override must be gone before the new one is built. Its destructor makes the built-in
    // catalogue current, so a plain assignment, which destroys the old object last, would undo the
    // new installation.
    m_catalogue.reset();
    // Entry 263 is the byte entry from which the code page name is taken; the empty first map
    // leaves the text entries as they are.
    m_catalogue = std::make_unique<velmora_test::CatalogueOverride>(std::map<uint32_t, std::u16string>{},
                                                                    std::map<uint32_t, std::string>{{263, codePage}});
    ASSERT_TRUE(m_catalogue->installed());
    // Rebuilding after the installation is what makes the new code page take effect.
    Common::RebuildLocaleState("en_US", nullptr);
  }

  std::unique_ptr<velmora_test::CatalogueOverride> m_catalogue;
};

TEST_F(CodePageConverterTest, CodePage850) {
  UseCodePage("ibm-850");
  std::unique_ptr<Converter> converter = CreateConverter(Processor::kConverterCodePage);
  // Each of the three characters is one byte in code page 850, which is also why the bound for
  // five units is five.
  EXPECT_EQ(Encode(*converter, u"\u00E9\u00DF\u2591", 8), "\x82\xE1\xB0");
  EXPECT_EQ(Decode(*converter, "\x82\xE1\xB0", 8), u"\u00E9\u00DF\u2591");
  EXPECT_EQ(converter->GetMaxBytes(5), 5);
}

TEST_F(CodePageConverterTest, FallbackForCharactersTheCodePageLacks) {
  UseCodePage("ibm-850");
  std::unique_ptr<Converter> converter = CreateConverter(Processor::kConverterCodePage);
  const std::u16string text = u"a\u20ACb";  // no euro sign in code page 850
  // Mode 1 skips the character, mode 2 makes the whole conversion fail, and mode 0 puts one
  // substitute byte in its place. The substitute's value is left open; just the length and the
  // neighbours are checked.
  ASSERT_TRUE(converter->SetFallback(1));
  EXPECT_EQ(Encode(*converter, text, 8), "ab");
  ASSERT_TRUE(converter->SetFallback(2));
  EXPECT_EQ(Encode(*converter, text, 8), "");
  ASSERT_TRUE(converter->SetFallback(0));
  const std::string substituted = Encode(*converter, text, 8);
  ASSERT_EQ(substituted.size(), 3u);
  EXPECT_EQ(substituted.front(), 'a');
  EXPECT_EQ(substituted.back(), 'b');
}

// The shared converters are closed when the locale state is rebuilt; a
// converter made before keeps working, with the code page now current.
TEST_F(CodePageConverterTest, SurvivesARebuildOfTheLocaleState) {
  UseCodePage("ibm-850");
  std::unique_ptr<Converter> converter = CreateConverter(Processor::kConverterCodePage);
  EXPECT_EQ(Encode(*converter, u"\u00E9", 4), "\x82");
  UseCodePage("windows-1252");
  // The same converter object gave 0x82 before the switch, so it cannot be holding on to the code
  // page it was created under.
  EXPECT_EQ(Encode(*converter, u"\u00E9", 4), "\xE9");
  Common::DestroyLocaleState();
  // No rebuild comes between, yet decoding works and still uses windows-1252: in code page 850 the
  // byte E9 would be a different letter.
  EXPECT_EQ(Decode(*converter, "\xE9", 4), u"\u00E9");
}

TEST_F(CodePageConverterTest, IcuUtf8) {
  UseCodePage("ibm-850");
  std::unique_ptr<Converter> converter = CreateConverter(Processor::kConverterIcuUtf8);
  // ICU joins the surrogate pair into one four-byte sequence, unlike the built-in UTF-8 kind with
  // its two three-byte ones.
  EXPECT_EQ(Encode(*converter, u"\u00E9\U0001F600", 16), "\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(Decode(*converter, "\xC3\xA9\xF0\x9F\x98\x80", 16), u"\u00E9\U0001F600");
  UseCodePage("windows-1252");
  // Read as windows-1252 these bytes would be three characters; a single euro sign shows that this
  // kind ignores the code page.
  EXPECT_EQ(Decode(*converter, "\xE2\x82\xAC", 4), u"\u20AC");
}

} // namespace
