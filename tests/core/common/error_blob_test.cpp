/*
 * Checks how a serialized chain of errors is turned back into linked records, and how the writer
 * used here lays those bytes out. A blob is a version byte followed by records, each made of a
 * code, a location, a UTF-8 message and named, typed properties; an empty name ends the properties
 * and a code of 0 ends the chain. Most tests build a blob with the writer or by joining raw
 * pieces, parse it, and walk the result through its cause links. The first record read is the
 * outermost error. Damage or lack of memory ends the reading but keeps the complete records before
 * it.
 */
#include "core/common/error_blob.h"

#include <gtest/gtest.h>

#include "core/common/error_memory_test_hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/error_blob_writer.h"
#include "core/common/error_record_ref.h"
#include "core/common/intern_pool.h"

namespace {

using Common::ErrorBlobWriter;
using Common::ErrorRecord;
using Common::ErrorRecordRef;
using Bytes = std::vector<unsigned char>;

// Parses a copy of exactly `length` bytes, so that a read past the end lands
// outside the allocation (and is caught by the address sanitizer).
ErrorRecordRef Parse(const Bytes& blob, size_t length) {
  // An empty blob still gets one byte, so the parser is handed a real pointer together with length
  // 0.
  std::unique_ptr<unsigned char[]> copy(new unsigned char[length ? length : 1]);
  std::copy(blob.begin(), blob.begin() + length, copy.get());
  // A deliberately bad pointer: if the parser left the output untouched on failure, the reference
  // made below would hold it instead of null.
  ErrorRecord* chain = reinterpret_cast<ErrorRecord*>(0x1);
  Common::ParseErrorChain(chain, copy.get(), length);
  // Takes over the one reference the parser hands out, so the chain is released with the returned
  // object.
  return ErrorRecordRef(chain);
}
ErrorRecordRef Parse(const Bytes& blob) { return Parse(blob, blob.size()); }

size_t ChainLength(const ErrorRecord* record) {
  size_t n = 0;
  for (; record != nullptr; record = record->cause) ++n;
  return n;
}

// Lowest byte first, so 0x40001 becomes 1, 0, 4, 0.
Bytes Le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes Text(const std::string& s) {
  Bytes out(s.begin(), s.end());
  out.push_back(0);
  return out;
}

TEST(ErrorBlobTest, BlobsWithoutARecordGiveNoChain) {
  // Eight bytes of location id. With the four bytes of code before it, a record needs 12 bytes
  // ahead of its message; the case with eleven stops one byte short of that.
  const Bytes zeroLocation(8, 0);
  struct Case {
    const char* name;
    Bytes blob;
  };
  const Case cases[] = {
      {"empty", {}},
      {"version only", {1}},
      {"eleven bytes after the version", Bytes{1, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"version 2", Concat({{2}, Le32(0x40001), zeroLocation, {0, 0}, Le32(0)})},
      {"version 0", Concat({{0}, Le32(0x40001), zeroLocation, {0, 0}, Le32(0)})},
      {"code 0 first", Concat({{1}, Le32(0), zeroLocation, {0, 0}})},
      {"message without NUL", Concat({{1}, Le32(0x40001), zeroLocation, {'a', 'b'}})},
      {"no end of properties", Concat({{1}, Le32(0x40001), zeroLocation, {'a', 0}})},
      {"message not UTF-8", Concat({{1}, Le32(0x40001), zeroLocation, {0xFF, 0, 0}, Le32(0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Parse(c.blob));
  }
  ErrorRecord* chain = reinterpret_cast<ErrorRecord*>(0x1);
  // A null blob with a non-zero length must be noticed before any byte is read, and must still
  // clear the output.
  Common::ParseErrorChain(chain, nullptr, 5);
  EXPECT_EQ(chain, nullptr);
}

TEST(ErrorBlobTest, RecordFieldsAndMessage) {
  // The message literal is split before the "e" because a hex escape takes every hex digit that
  // follows: \x9Fe would be read as one oversized character.
  const Bytes blob = ErrorBlobWriter()
                         .Record(0x40001, 0x1122334455667788ull, "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x98\x80")
                         .File("zip_archive.cpp")
                         .Function("ReadEntry")
                         .Line(-5)
                         .Finish();
  ErrorRecordRef record = Parse(blob);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->count.load(), 1u);
  EXPECT_EQ(record->code, 0x40001u);
  EXPECT_EQ(record->locationId, 0x1122334455667788ull);
  // The four-byte UTF-8 sequence F0 9F 98 80 becomes the surrogate pair D83D DE00, so one
  // character takes two units in the record.
  EXPECT_EQ(record->Message(), u"Gr\u00FC\u00DFe \xD83D\xDE00");
  // Compares addresses, not text: the name must come from the intern pool, so it does not depend
  // on the blob, which is gone by now.
  EXPECT_EQ(record->file, Common::InternString("zip_archive.cpp"));
  EXPECT_EQ(record->function, Common::InternString("ReadEntry"));
  EXPECT_EQ(record->line, -5);
  // The file, function and line went into the record's own fields, so no property name is left to
  // list.
  EXPECT_STREQ(record->PropertyNames(), "");
  EXPECT_EQ(record->cause, nullptr);
}

TEST(ErrorBlobTest, TwoRecordsMakeAChainOfTwo) {
  const Bytes blob = ErrorBlobWriter()
                         .Record(0x40001, 1, "outer")
                         .Record(0x40002, 2, "")
                         .Finish();
  ErrorRecordRef outer = Parse(blob);
  ASSERT_EQ(ChainLength(outer.get()), 2u);
  ErrorRecord* cause = outer->cause;
  EXPECT_EQ(outer->code, 0x40001u);
  EXPECT_EQ(outer->Message(), u"outer");
  EXPECT_EQ(cause->code, 0x40002u);
  EXPECT_EQ(cause->locationId, 2u);
  EXPECT_EQ(cause->Message(), u"");
  EXPECT_EQ(cause->count.load(), 1u);  // held by the outer record alone
  // Raises the count to 2. Releasing the outer record then takes away its share and leaves exactly
  // the one that the explicit Release below gives back.
  cause->AddRef();
  outer.Reset();  // frees the outer record, leaves the cause to us
  EXPECT_EQ(cause->count.load(), 1u);
  EXPECT_EQ(cause->code, 0x40002u);
  ErrorRecord::Release(cause);
}

TEST(ErrorBlobTest, LineAndOneNumberProperty) {
  const Bytes blob = ErrorBlobWriter()
                         .Record(0x40005, 3, "seek")
                         .Number("$line", 42)
                         .Number("offset", 0xFFFFFFFFFFull)
                         .Finish();
  ErrorRecordRef record = Parse(blob);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->line, 42);
  EXPECT_STREQ(record->PropertyNames(), "offset");
  // The value needs 40 bits, so a reader that kept only 32 would fail here.
  EXPECT_EQ(record->NumberProperty("offset"), 0xFFFFFFFFFFull);
  // A property answers only to the lookup of its own type; the others report null, or 0 for
  // numbers.
  EXPECT_EQ(record->TextProperty("offset"), nullptr);
  EXPECT_EQ(record->WideTextProperty("offset"), nullptr);
  // A number named $line fills the line field and is not kept as a property as well.
  EXPECT_EQ(record->NumberProperty("$line"), 0u);
  EXPECT_EQ(record->file, nullptr);
  EXPECT_EQ(record->function, nullptr);
}

TEST(ErrorBlobTest, PropertyLookups) {
  // The reserved names are special only with the expected type. Here $line is a text and $file a
  // number, so both stay ordinary properties, and the line and file fields keep their empty
  // values.
  const Bytes blob = ErrorBlobWriter()
                         .Record(0x4000e, 4, "not supported")
                         .Text("path", "\\BOOT\\MENU.XML")
                         .WideText("title", "Men\xC3\xBC")
                         .Number("size", 263)
                         .Text("$line", "not a line")  // another type: an ordinary property
                         .Number("$file", 9)
                         .WideText("odd", "x")
                         .Finish();
  ErrorRecordRef record = Parse(blob);
  ASSERT_TRUE(record);
  EXPECT_STREQ(record->PropertyNames(), "path,title,size,$line,$file,odd");
  EXPECT_EQ(record->line, 0);
  EXPECT_EQ(record->file, nullptr);

  struct Case {
    const char* name;
    uint64_t number;
    const char* text;
    std::u16string wide;  // u"-" for none
  };
  const Case cases[] = {
      {"path", 0, "\\BOOT\\MENU.XML", u"-"},
      {"title", 0, nullptr, u"Men\u00FC"},
      {"size", 263, nullptr, u"-"},
      {"$line", 0, "not a line", u"-"},
      {"$file", 9, nullptr, u"-"},
      {"odd", 0, nullptr, u"x"},
      {"siz", 0, nullptr, u"-"},     // names are compared whole
      {"sizes", 0, nullptr, u"-"},
      {"Path", 0, nullptr, u"-"},    // byte for byte
      {"", 0, nullptr, u"-"},
      {"$module", 0, nullptr, u"-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(record->NumberProperty(c.name), c.number);
    if (c.text) {
      EXPECT_STREQ(record->TextProperty(c.name), c.text);
    } else {
      EXPECT_EQ(record->TextProperty(c.name), nullptr);
    }
    const char16_t* wide = record->WideTextProperty(c.name);
    if (c.wide == u"-") {
      EXPECT_EQ(wide, nullptr);
    } else {
      ASSERT_NE(wide, nullptr);
      // Reading char16_t through an odd address is undefined behaviour, so the wide text must be
      // aligned whatever the length of the names and byte strings stored with it.
      EXPECT_EQ(reinterpret_cast<uintptr_t>(wide) % alignof(char16_t), 0u);
      EXPECT_EQ(std::u16string(wide), c.wide);
    }
  }

  // A clone answers the same.
  ErrorRecordRef clone(record->Clone());
  EXPECT_EQ(clone->NumberProperty("size"), 263u);
  EXPECT_STREQ(clone->TextProperty("path"), "\\BOOT\\MENU.XML");
  EXPECT_EQ(std::u16string(clone->WideTextProperty("title")), u"Men\u00FC");
  EXPECT_EQ(clone->Message(), u"not supported");
}

// The record keeps its names joined by ",", so a name holding one could not
// be told apart from two: such a record is malformed, not misread.
TEST(ErrorBlobTest, NameWithACommaIsRefused) {
  const Bytes blob = ErrorBlobWriter().Record(1, 0, "").Number("a,b", 5).Number("c", 6).Finish();
  EXPECT_FALSE(Parse(blob));
}

TEST(ErrorBlobTest, ReadingStopsAtABadRecordAndKeepsTheOnesBefore) {
  const Bytes good = ErrorBlobWriter().Record(0x40001, 1, "first").Finish();
  // Dropping the four-byte code 0 lets the bytes of the second record follow the first directly,
  // as they would in a longer chain.
  const Bytes head(good.begin(), good.end() - 4);  // without the closing code 0
  const Bytes location(8, 0);
  struct Case {
    const char* name;
    Bytes secondRecord;
  };
  // Each second record starts well and breaks at a different point. The number has 3 of its 8
  // bytes, and 0xC3 promises a continuation byte that 0x28 is not. The comma case is complete in
  // form, so only its name can be the reason to refuse it.
  const Case cases[] = {
      {"unknown type byte", Concat({Le32(0x40002), location, Text("m"), Text("p"), {'Q', 0, 0, 0}})},
      {"lower-case type byte", Concat({Le32(0x40002), location, Text("m"), Text("p"), {'n', 0, 0, 0}})},
      {"number cut short", Concat({Le32(0x40002), location, Text("m"), Text("p"), {'N', 1, 2, 3}})},
      {"text without NUL", Concat({Le32(0x40002), location, Text("m"), Text("p"), {'A', 'x', 'y'}})},
      {"name without type", Concat({Le32(0x40002), location, Text("m"), Text("p")})},
      {"bad UTF-8 message", Concat({Le32(0x40002), location, {0xC3, 0x28, 0}, {0}})},
      {"name with a comma", Concat({Le32(0x40002), location, Text("m"), Text("a,b"),
                                    {'N', 5, 0, 0, 0, 0, 0, 0, 0}, {0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nothing follows the bad record, so nothing behind it can mend it.
    const Bytes blob = Concat({head, c.secondRecord});
    ErrorRecordRef chain = Parse(blob);
    ASSERT_EQ(ChainLength(chain.get()), 1u);
    EXPECT_EQ(chain->Message(), u"first");
  }
}

// Memory that runs out part of the way through a blob keeps the records read
// before, whole; with enough of it the whole chain is read.
TEST(ErrorBlobTest, RunningOutOfMemoryKeepsTheChainSoFar) {
  const Bytes blob = ErrorBlobWriter()
                         .Record(0x40001, 1, "first").Number("n", 1)
                         .Record(0x40002, 2, "second").Number("n", 2)
                         .Record(0x40003, 3, "third").Number("n", 3)
                         .Finish();
  const char16_t* messages[] = {u"first", u"second", u"third"};
  size_t longest = 0;
  bool partial = false;
  // Allows one more block each round until all three records fit. The limit of 60 ends the loop if
  // they never do, and the check of the longest chain then fails.
  for (int allowed = 0; allowed <= 60 && longest < 3; ++allowed) {
    SCOPED_TRACE(allowed);
    ErrorMemoryTestHooks::LimitBlocks(allowed);
    ErrorRecordRef chain = Parse(blob);
    // Lifts the limit before the chain is examined, so it applies to the parsing alone.
    ErrorMemoryTestHooks::LimitBlocks(-1);
    const size_t length = ChainLength(chain.get());
    ASSERT_LE(length, 3u);
    EXPECT_GE(length, longest);  // more memory never reads less
    longest = length;
    // Notes that some round stopped with one or two records. Without this the test could pass on a
    // parser that gives either nothing or everything.
    partial = partial || (length > 0 && length < 3);
    size_t index = 0;
    for (const ErrorRecord* r = chain.get(); r; r = r->cause, ++index) {
      EXPECT_EQ(r->Message(), messages[index]);
      // Record number index carries the value index + 1, so a record linked in without its
      // property, or out of order, is caught.
      EXPECT_EQ(r->NumberProperty("n"), index + 1);
    }
  }
  EXPECT_EQ(longest, 3u);
  EXPECT_TRUE(partial);
}

TEST(ErrorBlobTest, ReadingStopsAtCodeZero) {
  Bytes blob = ErrorBlobWriter().Record(0x40001, 1, "first").Finish();
  const Bytes more = ErrorBlobWriter().Record(0x40002, 2, "second").Finish();
  // Skips the second blob's version byte, so what follows the code 0 is a well-formed record that
  // a parser ignoring the end mark would pick up.
  blob.insert(blob.end(), more.begin() + 1, more.end());  // behind the code 0
  EXPECT_EQ(ChainLength(Parse(blob).get()), 1u);
}

// Every prefix of a blob gives exactly the records that lie wholly inside it.
TEST(ErrorBlobTest, TruncationAtEveryByte) {
  // Builds the first one, two or three records, always in the same way, so each shorter blob
  // without its closing code is a prefix of the longer ones.
  auto records = [](int count) {
    ErrorBlobWriter writer;
    if (count >= 1)
      writer.Record(0x40001, 11, "read \xE2\x82\xAC").File("a.cpp").Function("f").Line(1).Number("n", 7);
    if (count >= 2) writer.Record(0x40002, 22, "").WideText("w", "\xC3\xA9").Text("t", "x");
    if (count >= 3) writer.Record(0x40005, 33, "third").Text("$func", "g");
    return writer.Finish();
  };
  std::vector<size_t> ends;  // where each record ends
  // Subtracting the four bytes of the closing code 0 gives the offset just past the last record.
  for (int count = 1; count <= 3; ++count) ends.push_back(records(count).size() - 4);
  const Bytes blob = records(3);
  for (size_t length = 0; length <= blob.size(); ++length) {
    SCOPED_TRACE(testing::Message() << "length " << length);
    size_t expected = 0;
    // A record counts as soon as its final byte is inside the prefix. At exactly that length there
    // is no closing code yet, and the record must still be returned.
    for (size_t end : ends) expected += end <= length ? 1 : 0;
    ErrorRecordRef chain = Parse(blob, length);
    ASSERT_EQ(ChainLength(chain.get()), expected);
    if (expected >= 1) {
      EXPECT_EQ(chain->Message(), u"read \u20AC");
      EXPECT_EQ(chain->NumberProperty("n"), 7u);
      EXPECT_EQ(chain->line, 1);
    }
    if (expected >= 2) {
      EXPECT_EQ(std::u16string(chain->cause->WideTextProperty("w")), u"\u00E9");
    }
    if (expected >= 3) {
      // A text named $func fills the function field, the same field that the writer's Function
      // call is meant for.
      EXPECT_STREQ(chain->cause->cause->function, "g");
    }
  }
}

TEST(ErrorBlobTest, LongChainIsReadAndReleased) {
  ErrorBlobWriter writer;
  // Deep enough that a parser or release using one stack frame per record would risk running out
  // of stack.
  for (int i = 0; i < 100000; ++i) writer.Record(7, uint64_t(i), "");
  ErrorRecordRef chain = Parse(writer.Finish());
  EXPECT_EQ(ChainLength(chain.get()), 100000u);
}

TEST(ErrorBlobWriterTest, WritesTheFormatByteForByte) {
  const Bytes blob =
      ErrorBlobWriter().Record(0x40001, 0x0102030405060708ull, "m").Number("k", 1).Finish();
  // Written out by hand, because the other tests use the writer to feed the parser and would miss
  // an error that both share. Numbers are little-endian: the location starts with its lowest byte
  // 8, and the property value 1 fills eight bytes after its type letter. The single zero is the
  // empty name that ends the properties.
  const Bytes expected = Concat({{1},
                                 Le32(0x40001),
                                 {8, 7, 6, 5, 4, 3, 2, 1},
                                 Text("m"),
                                 Text("k"),
                                 {'N', 1, 0, 0, 0, 0, 0, 0, 0},
                                 {0},
                                 Le32(0)});
  EXPECT_EQ(blob, expected);
}

}  // namespace
