// The tag registry and processTag: the 58 names, tokens, quotes, closing and
// self-closing tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/layout_records.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/markup/TagRegistry.h"

namespace {

// Checks how the inside of a tag, without its angles, is split into tokens, matched to a
// registered name and turned into a code for the parser. The fixture runs processTag on a real
// layout's context and keeps the tokens and the last index for the tests to read. This list is
// compared with the registry by count and by lookup, so a name added to the registry needs an
// entry here and a new total.
const char16_t* const kNames[] = {
    u"text", u"dmx:text", u"left", u"center", u"center_y", u"width", u"justify", u"right", u"bold", u"b",
    u"light", u"italic", u"i", u"shadow", u"underline", u"u", u"indent", u"background", u"foreground",
    u"backcolor", u"backimage", u"bgimage", u"textcolor", u"link", u"a", u"nowrap", u"nobr", u"hotkey",
    u"tabpoint", u"tab", u"row", u"tr", u"column", u"col", u"td", u"table", u"layer", u"div", u"font",
    u"image", u"img", u"animation", u"icon", u"icon-src", u"icon-overlay", u"waterimage", u"separator", u"hr",
    u"vpad", u"anchor", u"\\n", u"endl", u"br", u"p", u"control", u"html", u"style", u"context"};

class Registry : public testing::Test {
protected:
  Registry() : layout(text_test::ownerWindow(), 0) { layout.setText(u""); }

  /// Runs processTag on `tag` and answers its code; the tokens stay in
  /// `tokens`, their last index in `last`.
  int process(const char16_t* tag) {
    // The context is built over the same token array that processTag fills, and it reports the
    // index of the last token, so it must be read after the call.
    FormatContext context = layout.formatContext(tokens);
    const vfx::FXWString text(tag);
    const int code = TagRegistry::processTag(text.getBuffer(), text.length(), context, tokens);
    last = context.last;
    return code;
  }
  std::vector<std::string> tokenTexts() const {
    std::vector<std::string> out;
    // The last index is inclusive: an empty tag leaves it at 0 and still gives one token, the
    // empty string.
    for (int i = 0; i <= last; ++i) out.push_back(vfx::WideToChar(tokens[i]));
    return out;
  }

  FXKTextLayout layout;
  vfx::FXWString tokens[kMaxTagTokens];
  int last = 0;
};

TEST_F(Registry, HoldsTheFiftyEightNames) {
  EXPECT_EQ(TagRegistry::names().size(), 58u);
  for (const char16_t* name : kNames) EXPECT_NE(TagRegistry::find(name), nullptr) << vfx::WideToChar(name);
}

TEST_F(Registry, FindsNamesInAnyCaseAndTrimmed) {
  for (const char16_t* name : kNames) {
    vfx::FXWString upper(name);
    // The root locale keeps the result independent of the machine; under Turkish rules an i would
    // become a dotted capital that matches no name.
    upper.toUpper(icu::Locale::getRoot());
    EXPECT_NE(process(upper.getTerminatedBuffer()), FORMAT_UNKNOWN) << vfx::WideToChar(upper);
  }
  EXPECT_NE(process(u"\tB\n"), FORMAT_UNKNOWN);
  EXPECT_EQ(process(u" b"), FORMAT_UNKNOWN) << "a blank after < leaves the name empty";
  EXPECT_EQ(process(u"/b junk"), FORMAT_UNKNOWN);
  EXPECT_EQ(process(u""), FORMAT_UNKNOWN);
}

struct TokenCase {
  const char* name;
  const char16_t* tag;
  std::vector<std::string> tokens;
};

class Tokens : public Registry, public testing::WithParamInterface<TokenCase> {};

TEST_P(Tokens, SplitTheTag) {
  process(GetParam().tag);
  EXPECT_EQ(tokenTexts(), GetParam().tokens);
}

// A blank or an equals sign outside quotes ends a token, even an empty one: in "src = a" the blank
// ends src, the equals sign and the next blank each end an empty token, and a follows. Only the
// name is lower-cased. A slash at the very end marks a self-closing tag, so an unquoted address
// loses it.
const TokenCase kTokenCases[] = {
    {"NameValue", u"img src=a.png", {"img", "src", "a.png"}},
    {"BlanksAroundEquals", u"img src = a", {"img", "src", "", "", "a"}},
    {"QuotedValueKeepsBlanks", u"font stock='my font'", {"font", "stock", "my font"}},
    {"OtherQuoteInsideIsText", u"font stock=\"it's\"", {"font", "stock", "it's"}},
    {"LiteralQuoteQuotes", u"font stock=\uF800a b\uF800", {"font", "stock", "a b"}},
    {"TabsAreText", u"font stock=a\tb", {"font", "stock", "a\tb"}},
    {"NameLowerCasedValuesKept", u"FONT Stock=AbC", {"font", "Stock", "AbC"}},
    {"SelfClosingLosesItsSlash", u"a href=http://x/", {"a", "href", "http://x"}},
    {"ClosingTagIsOneToken", u"/font x=1", {"font x=1"}},
    {"EmptyTag", u"", {""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Tokens, testing::ValuesIn(kTokenCases),
                         [](const testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST_F(Registry, AtMostTwentyThreeTokens) {
  std::u16string tag = u"font";
  for (int i = 0; i < 30; ++i) tag += u" t" + std::u16string(1, char16_t(u'a' + i % 26));
  process(tag.c_str());
  EXPECT_EQ(last, 22);
  // Token 0 is font, so token 22 comes from i = 21, whose letter is v. The tokens after it are
  // dropped and do not overwrite the last one.
  EXPECT_EQ(vfx::WideToChar(tokens[22]), "tv");
}

// The code depends on the form of the tag as well as its name: center gives 11 when it opens and 0
// when it closes, while p does the reverse. The plain numbers pin the values themselves, so
// renumbering a code fails here.
TEST_F(Registry, CodesOfOpenCloseAndSelfClosing) {
  struct Case {
    const char16_t* tag;
    int code;
  } cases[] = {
      {u"br", FORMAT_NONE},       {u"br/", FORMAT_LINE_BREAK}, {u"/br", FORMAT_LINE_BREAK},
      {u"table", 3},              {u"/table", 8},              {u"tr", 4},
      {u"/row", 5},               {u"td", 6},                  {u"/col", 7},
      {u"p", 0},                  {u"/p", 11},                 {u"context", 0},
      {u"/context", 9},           {u"center", 11},             {u"/center", 0},
      {u"nobr", 10},              {u"tab", 2},                 {u"/tab", 11},
      {u"dmx:text", 11},          {u"anchor", 12},             {u"/anchor", 13},
      {u"link", 0},               {u"/div", 0},                {u"hr/", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(process(c.tag), c.code) << vfx::WideToChar(c.tag);
}

TEST_F(Registry, FindFormatIsExactAndWritesWhatItMisses) {
  EXPECT_NE(layout.findFormat("bold"), nullptr);
  // Unlike the tag path, this lookup respects case. A miss is not silent: it writes the name in
  // angles into the layout's buffer, which the next check reads.
  EXPECT_EQ(layout.findFormat("BOLD"), nullptr);
  EXPECT_EQ(text_test::spelled(layout.getBuffer()), "<BOLD>");
  EXPECT_EQ(layout.getFormat(nullptr), nullptr);
}

}  // namespace
