/*
 * Exercises the encoding for stored text at three levels: the ConverterEncode buffers, the
 * EncodeStoredText and ConvertUnicodeString string helpers, and the command-line tool that writes
 * encoded lines to a file. Encoded text is a header of three symbols followed by three symbols for
 * each UTF-16 unit, and the tests derive their sizes and damaged inputs from that layout. Decoding
 * either gives back the exact text or refuses the line as a whole.
 */
#include "processor/convert/converter_encode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Processor::ConverterEncode;

std::string EncodeBytes(ConverterEncode& encoder, const std::u16string& text) {
  // The extra last byte is a marker outside the capacity passed on; if it is no longer '#', the
  // encoder wrote too far. For four units GetMaxBytes gives 15, so the vector holds 16.
  std::vector<char> bytes(static_cast<std::size_t>(encoder.GetMaxBytes(static_cast<std::int32_t>(text.size()))) + 1, '#');
  const std::int32_t written = encoder.FromUnicode(bytes.data(), static_cast<std::int32_t>(bytes.size()) - 1,
                                                   text.data(), static_cast<std::int32_t>(text.size()));
  EXPECT_EQ(bytes.back(), '#');
  return std::string(bytes.data(), static_cast<std::size_t>(written));
}

// What ToUnicode gives for `bytes`; nullopt-like "refused" as a flag.
bool DecodeBytes(ConverterEncode& decoder, const std::string& bytes, std::u16string& text) {
  std::unique_ptr<char[]> input(new char[bytes.size() + 1]);
  std::copy(bytes.begin(), bytes.end(), input.get());
  std::vector<char16_t> units(bytes.size() + 1);
  const std::int32_t written = decoder.ToUnicode(units.data(), static_cast<std::int32_t>(units.size()), input.get(),
                                                 static_cast<std::int32_t>(bytes.size()));
  // A refusal is a count of zero, so it also empties whatever text held from an earlier call.
  text.assign(units.data(), static_cast<std::size_t>(written));
  return written > 0;
}

icu::UnicodeString U(const std::u16string& text) {
  return icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size()));
}

TEST(ConverterEncodeTest, RoundTripsAnyText) {
  // The lone surrogate and the three NUL units show that the encoding takes arbitrary 16-bit
  // units, not just well-formed or printable text.
  const std::u16string texts[] = {
      u"a", u"Passw0rd", u"What was the name of your first school?", u"\u00DCn\u00EFc\u00F6d\u00E9 \u20AC",
      u"\U0001F600 lone" + std::u16string(1, char16_t(0xD800)), std::u16string(1000, u'x'), std::u16string(3, u'\0'),
  };
  std::unique_ptr<Processor::Converter> converter = Processor::CreateConverter(Processor::kConverterEncode);
  auto& encoder = static_cast<ConverterEncode&>(*converter);
  for (const std::u16string& text : texts) {
    const std::string stored = EncodeBytes(encoder, text);
    // One unit gives 6 symbols and a thousand give 3003.
    EXPECT_EQ(stored.size(), 3 * text.size() + 3);
    EXPECT_EQ(stored.find_first_not_of(Processor::kEncodeAlphabet), std::string::npos);
    std::u16string decoded;
    EXPECT_TRUE(DecodeBytes(encoder, stored, decoded));
    EXPECT_EQ(decoded, text);

    icu::UnicodeString destination(u"old");
    converter->ToUnicodeString(destination, stored.data(), static_cast<std::int32_t>(stored.size()));
    // The old content is replaced here, whereas the plain UTF-8 converter appends to its
    // destination.
    EXPECT_EQ(destination, U(text));
  }
}

TEST(ConverterEncodeTest, TheAlphabetHasSixtyFourDistinctSymbols) {
  const std::string alphabet = Processor::kEncodeAlphabet;
  ASSERT_EQ(alphabet.size(), 64u);
  // find returns the first place a symbol occurs, so a repeated symbol would give an index smaller
  // than i.
  for (std::size_t i = 0; i < alphabet.size(); ++i)
    EXPECT_EQ(alphabet.find(alphabet[i]), i) << alphabet[i];
}

TEST(ConverterEncodeTest, EqualTextsLookAlikeOnlyWhenEqual) {
  ConverterEncode encoder(1);
  // The same text encodes the same way each time, so stored lines can be compared without decoding
  // them.
  EXPECT_EQ(EncodeBytes(encoder, u"secret"), EncodeBytes(encoder, u"secret"));
  EXPECT_NE(EncodeBytes(encoder, u"secret"), EncodeBytes(encoder, u"secreT"));
  // Repeated characters do not show as repeated groups.
  const std::string stored = EncodeBytes(encoder, u"aaaa");
  // Offset 3 skips the header; the groups at 3 and 6 both stand for 'a', so a group depends on
  // more than its unit's value.
  EXPECT_NE(stored.substr(3, 3), stored.substr(6, 3));
}

TEST(ConverterEncodeTest, RefusesDamagedLines) {
  ConverterEncode encoder(1);
  const std::string stored = EncodeBytes(encoder, u"Zone password");
  std::u16string decoded;
  // The 13 units encode to 42 symbols. Dropping one symbol leaves 41, which is not a multiple of
  // three, but dropping a whole group leaves 39, so a length check alone would accept it. "Hello
  // world!" likewise has 12 characters and must fail for another reason than its length.
  const std::string damaged[] = {
      "",
      stored.substr(0, 3),                  // a header alone is no text
      stored.substr(0, stored.size() - 1),  // not whole groups
      stored.substr(0, stored.size() - 3),  // a unit missing
      stored + stored.substr(3, 3),         // a unit too many
      "!" + stored.substr(1),               // outside the alphabet
      stored.substr(0, 5) + std::string(1, '\0') + stored.substr(6),
      "Hello world!",
  };
  for (const std::string& bytes : damaged)
    EXPECT_FALSE(DecodeBytes(encoder, bytes, decoded)) << bytes;

  // Any one symbol changed is noticed.
  const std::string alphabet = Processor::kEncodeAlphabet;
  for (std::size_t position = 0; position < stored.size(); ++position) {
    std::string changed = stored;
    // The modulo turns the last symbol into the first, so the replacement is always a different
    // but valid symbol; the refusal cannot come from the alphabet check and must come from the
    // content.
    changed[position] = alphabet[(alphabet.find(stored[position]) + 1) % alphabet.size()];
    EXPECT_FALSE(DecodeBytes(encoder, changed, decoded)) << position;
  }

  ConverterEncode otherVersion(2);
  // The constructor's argument takes part in decoding: an intact line made with 1 is refused with
  // 2.
  EXPECT_FALSE(DecodeBytes(otherVersion, stored, decoded));
}

TEST(ConverterEncodeTest, CapacitiesAreRespected) {
  ConverterEncode encoder(1);
  EXPECT_EQ(encoder.GetMaxBytes(4), 15);
  EXPECT_EQ(encoder.GetMaxBytes(icu::UnicodeString(u"ab")), 9);

  char bytes[16];
  std::fill(std::begin(bytes), std::end(bytes), '#');
  // "ab" needs 9 bytes, so a capacity of 8 yields zero and leaves the first byte untouched rather
  // than starting a partial line.
  EXPECT_EQ(encoder.FromUnicode(bytes, 8, u"ab", 2), 0);
  EXPECT_EQ(bytes[0], '#');
  // Empty text gives no bytes at all, not even a header.
  EXPECT_EQ(encoder.FromUnicode(bytes, 16, u"", 0), 0);

  const std::string stored = EncodeBytes(encoder, u"abc");
  char16_t units[4] = {u'#', u'#', u'#', u'#'};
  // Three units do not fit in two, and the result is zero rather than a cut text. A capacity of
  // exactly three is enough because no terminator is written, which the untouched fourth unit
  // confirms.
  EXPECT_EQ(encoder.ToUnicode(units, 2, stored.data(), static_cast<std::int32_t>(stored.size())), 0);
  EXPECT_EQ(encoder.ToUnicode(units, 3, stored.data(), static_cast<std::int32_t>(stored.size())), 3);
  EXPECT_EQ(units[3], u'#');
}

TEST(ConvertUnicodeStringTest, DecodesStoredLines) {
  icu::UnicodeString destination(u"kept");
  // An empty source returns false and keeps the destination, while the refused plain text further
  // down returns false and empties it. A caller cannot infer the destination's state from the
  // result alone.
  EXPECT_FALSE(Processor::ConvertUnicodeString(destination, icu::UnicodeString()));
  EXPECT_EQ(destination, icu::UnicodeString(u"kept"));

  EXPECT_TRUE(Processor::ConvertUnicodeString(destination, Processor::EncodeStoredText(U(u"Gr\u00FC\u00DFe"))));
  EXPECT_EQ(destination, U(u"Gr\u00FC\u00DFe"));

  // Plain text and text beyond the invariant characters are no stored line.
  EXPECT_FALSE(Processor::ConvertUnicodeString(destination, U(u"password")));
  EXPECT_TRUE(destination.isEmpty());
  icu::UnicodeString widened = Processor::EncodeStoredText(U(u"abc"));
  // Index 4 lies inside the first unit's group, symbols 3 to 5, so the header stays intact.
  widened.setCharAt(4, u'\u00E9');
  EXPECT_FALSE(Processor::ConvertUnicodeString(destination, widened));
  EXPECT_TRUE(Processor::EncodeStoredText(icu::UnicodeString()).isEmpty());
}

// The tool that people building boot media use writes lines that the
// module's decoder reads back.
TEST(ZonePasswordToolTest, WritesAFileTheDecoderReads) {
  const std::string tool = std::string(VELMORA_BINARY_DIR) + "/tools/zone_password_file";
  // A file the tool creates itself, under the usual umask.
  char folder[] = "/tmp/velmora_zone_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string file = std::string(folder) + "/7E2F05~1";
  const char* path = file.c_str();
  // The mask is inherited by the child process. Under 022 a file created with the common mode 0666
  // would become 0644, so finding 0600 shows that the tool narrows the mode itself.
  const mode_t mask = umask(022);

  FILE* input = popen((tool + " " + path).c_str(), "w");
  ASSERT_NE(input, nullptr);
  // The input is UTF-8 with both kinds of line ending; the decoded lines must contain no carriage
  // return.
  std::fputs("S3cr\xC3\xA9t pass\nWhich town?\r\nN\xC3\xBCrnberg\n", input);
  // pclose waits for the tool to exit, so the file is complete before its mode and content are
  // examined.
  ASSERT_EQ(pclose(input), 0);
  umask(mask);

  // Its lines can be decoded by anyone who reads them: only its owner may.
  struct stat status {};
  ASSERT_EQ(stat(path, &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // A file that was there before, readable by all, is narrowed too.
  ASSERT_EQ(chmod(path, 0644), 0);
  FILE* again = popen((tool + " " + path + " > /dev/null").c_str(), "w");
  ASSERT_NE(again, nullptr);
  std::fputs("S3cr\xC3\xA9t pass\nWhich town?\r\nN\xC3\xBCrnberg\n", again);
  ASSERT_EQ(pclose(again), 0);
  ASSERT_EQ(stat(path, &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The bytes are already in memory, so the file goes before the assertions on its content can end
  // the test; rmdir needs the folder empty.
  std::remove(path);
  rmdir(folder);
  ASSERT_EQ(bytes.size() % 2, 0u);
  ASSERT_NE(bytes.substr(0, 2), std::string("\xFF\xFE", 2)) << "no byte-order mark";

  // UTF-16, little-endian, lines separated by line feeds.
  std::vector<icu::UnicodeString> lines(1);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    // The low byte comes first: 0x0A then 0x00 gives a line feed. Without the unsigned casts, a
    // byte above 0x7F could be sign-extended and spoil the other half of the unit.
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit == u'\n')
      lines.emplace_back();
    else
      lines.back() += unit;
  }
  // The list starts with one empty line and grows at each line feed, so three lines mean exactly
  // two separators and none after the last line.
  ASSERT_EQ(lines.size(), 3u);
  const std::u16string expected[] = {u"S3cr\u00E9t pass", u"Which town?", u"N\u00FCrnberg"};
  for (std::size_t i = 0; i < 3; ++i) {
    icu::UnicodeString decoded;
    EXPECT_TRUE(Processor::ConvertUnicodeString(decoded, lines[i])) << i;
    EXPECT_EQ(decoded, U(expected[i])) << i;
  }
}

} // namespace
