// The text reader's line and column counters on documents far longer than a
// test could hold: past the largest int they stop, they do not wrap.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_lexer.h"

namespace {

struct Position {
  int line;
  int column;
};

// The position of <b/> behind "<a>" and `before`, when "<a" is at `start`.
Position PositionAfter(const std::string& before, Position start) {
  const std::string document = "<a>" + before + "<b/></a>";
  auto file = buf_ifile<char>::Copy(document.data(), uint32_t(document.size()));
  XmlLexer lexer(*file);
  EXPECT_EQ(lexer.Next(), XmlToken::StartTag);  // <a
  lexer.SetPositionForTesting(start.line, start.column);
  XmlToken token = lexer.Next();
  while (token != XmlToken::StartTag && token != XmlToken::End && token != XmlToken::Error) token = lexer.Next();
  EXPECT_EQ(token, XmlToken::StartTag);  // <b
  return {lexer.Line(), lexer.Column()};
}

TEST(XmlLexerPosition, CountersStopAtTheLargestInt) {
  struct Case {
    const char* what;
    std::string before;
    Position start;
    Position expected;
  };
  // Positions count from the "<" of the root's start tag.
  const Case cases[] = {
      {"lines below the limit", "\n\n x", {10, 3}, {12, 2}},
      {"lines up to the limit", "\n\n", {INT_MAX - 2, 0}, {INT_MAX, 0}},
      {"lines past the limit", "\n\n\n\n", {INT_MAX - 2, 0}, {INT_MAX, 0}},
      {"columns up to the limit", "xx", {1, INT_MAX - 5}, {1, INT_MAX}},
      {"columns past the limit", "xxxx", {1, INT_MAX - 5}, {1, INT_MAX}},
      {"a tab past the limit", "\t", {1, INT_MAX - 10}, {1, INT_MAX}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Position at = PositionAfter(c.before, c.start);
    EXPECT_EQ(at.line, c.expected.line);
    EXPECT_EQ(at.column, c.expected.column);
  }
}

}  // namespace
