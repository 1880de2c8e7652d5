// Links: flags, colours, targets, tooltips, classes and entries, and what
// the text after a link gets back.
#include <gtest/gtest.h>

#include "tests/text_format/kit/parsed_layout.h"

namespace {

class Links : public text_test::ParsedLayoutTest {};

// Stored as alpha, blue, green, red, so the first would be written #0076c0 in markup. The second
// is the colour a disabled link gets.
constexpr FXColor kLinkColour = 0xFFC07600;
constexpr FXColor kSecondLinkColour = 0xFF808080;

TEST_F(Links, PlainLink) {
  auto doc = parse(u"Click <a href=\"help:12\">here</a>.");
  EXPECT_EQ(doc.text(), "Click here.");
  // "Click " fills 0 to 5, so the link's text is 6 to 9 and the full stop is at 10.
  const TextState* link = doc.stateAt(6);
  EXPECT_EQ(link->flags, 0x44800u);
  EXPECT_EQ(link->colour(TextState::TEXT_COLOUR).value(), kLinkColour);
  EXPECT_EQ(link->colour(TextState::HOVER_TEXT_COLOUR).value(), kLinkColour);
  EXPECT_EQ(vfx::WideToChar(link->linkTarget), "help:12");
  EXPECT_EQ(doc.stateAt(10)->flags, 0u);
  EXPECT_TRUE(doc.stateAt(10)->linkTarget.isEmpty());
  // Entry 0 stands for the document itself, so one link makes two entries and the first link is
  // number 1.
  ASSERT_EQ(layout.getLinks().size(), 2u);
  const LinkEntry& entry = layout.getLinks()[1];
  EXPECT_EQ(entry.start, 6);
  // The end is exclusive: it is the position of the full stop.
  EXPECT_EQ(entry.end, 10);
  EXPECT_EQ(entry.firstBoxId, -1);
  EXPECT_EQ(entry.endBoxId, -1);
  EXPECT_EQ(entry.kind, FXuint(LinkEntry::LINK));
  EXPECT_EQ(entry.box, &layout.getRootBox());
}

TEST_F(Links, DisabledFlatAndFlatex) {
  // The entry count includes the document's own, so 1 means that no link was recorded. Flags are
  // compared whole: a disabled link keeps its underline but is neither a link nor focusable.
  struct Case {
    const char16_t* markup;
    FXuint flags;
    FXColor colour;
    std::size_t entries;
  } cases[] = {
      {u"<a href=x enabled=false>t</a>", TEXT_UNDERLINE, kSecondLinkColour, 1},
      {u"<a href=x style=flat>t</a>", TEXT_LINK | TEXT_FLAT_LINK | TEXT_UNDERLINE | TEXT_FOCUSABLE, 0, 2},
      {u"<a format=flatex underline=true>t</a>",
       TEXT_LINK | TEXT_FLATEX_LINK | TEXT_UNDERLINE | TEXT_FOCUSABLE, kLinkColour, 2},
      {u"<a underline=true format=flatex>t</a>", TEXT_LINK | TEXT_FLATEX_LINK | TEXT_FOCUSABLE, kLinkColour, 2},
      {u"<a underline=true font-decoration-hover=none>t</a>", TEXT_LINK | TEXT_FOCUSABLE, kLinkColour, 2},
      {u"<a underline=0>t</a>", TEXT_LINK | TEXT_FOCUSABLE, kLinkColour, 2},
      {u"<link underline=7>t</link>", TEXT_LINK | TEXT_FOCUSABLE | TEXT_UNDERLINE, kLinkColour, 2},
  };
  for (const auto& k : cases) {
    // Order matters in these cases: flatex clears an underline asked for before it, while an
    // underline after it stays. For underline, 0 is off and 7 counts as on.
    auto doc = parse(k.markup);
    EXPECT_EQ(doc.stateAt(0)->flags, k.flags) << vfx::WideToChar(k.markup);
    EXPECT_EQ(doc.stateAt(0)->colour(TextState::TEXT_COLOUR).value(), k.colour) << vfx::WideToChar(k.markup);
    EXPECT_EQ(layout.getLinks().size(), k.entries) << vfx::WideToChar(k.markup);
  }
  parse(u"<a format=flatex>t</a>");
  EXPECT_EQ(layout.getLinks()[1].kind, FXuint(LinkEntry::LINK | LinkEntry::FLATEX));
}

TEST_F(Links, TargetSynonymsTheLastWins) {
  // The three names write one and the same target in the order given, so none of them outranks
  // another.
  EXPECT_EQ(vfx::WideToChar(parse(u"<a url=u verb=v href=h>t</a>").stateAt(0)->linkTarget), "h");
  EXPECT_EQ(vfx::WideToChar(parse(u"<a href=h url=u>t</a>").stateAt(0)->linkTarget), "u");
}

TEST_F(Links, Tooltips) {
  // The definition adds nothing to the text, so a, b and c are at 0, 1 and 2, and position 3 is
  // the state after the last close.
  auto doc = parse(u"<tooltip name='tip'>T</tooltip><a tooltip=#tip>a</a><a tooltip=#missing>b</a><a tooltip=\"\">c</a>");
  const TextState* named = doc.stateAt(0);
  ASSERT_NE(named->tooltip, nullptr);
  // The named tooltip's stored text runs up to and includes its closing tag.
  EXPECT_EQ(text_test::spelled(*named->tooltip->asText()), "T</tooltip>");
  EXPECT_TRUE(named->flags & TEXT_TOOLTIP);
  EXPECT_EQ(doc.stateAt(1)->tooltip, nullptr) << "a missing name keeps the surrounding tooltip";
  EXPECT_FALSE(doc.stateAt(1)->flags & TEXT_TOOLTIP);
  ASSERT_NE(doc.stateAt(2)->tooltip, nullptr);
  // An empty tooltip is still a tooltip: the object exists, its text is empty and the flag is set,
  // unlike the missing name above, which yields none.
  EXPECT_TRUE(doc.stateAt(2)->tooltip->asText()->isEmpty());
  EXPECT_TRUE(doc.stateAt(2)->flags & TEXT_TOOLTIP);
  EXPECT_EQ(doc.stateAt(3)->tooltip, nullptr) << "restored after the close";
}

TEST_F(Links, ClassAndColourAttributes) {
  auto doc = parse(u"<style name=warn font-color=#ff0000 font-decoration=none>"
                   u"<a class=warn>a</a><a class=warn font-color=#00ff00 bgcolor=#0000ff>b</a>");
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::TEXT_COLOUR).value(), 0xFF0000FFu) << "the class overrides";
  // The class also removes the underline that a link has by default.
  EXPECT_FALSE(doc.stateAt(0)->flags & TEXT_UNDERLINE);
  EXPECT_EQ(doc.stateAt(1)->colour(TextState::TEXT_COLOUR).value(), 0xFF00FF00u) << "the attribute overrides";
  EXPECT_EQ(doc.stateAt(1)->colour(TextState::BACK_COLOUR).value(), 0xFFFF0000u) << "a link's colours go to its state";
  // The root keeps the window colour, where a paragraph's bgcolor would have gone to a box.
  EXPECT_EQ(layout.getRootBox().colours[TextBox::BACK_COLOUR].value(), text_test::kWindowColour);
  // Here the style is given a class and no name, and it applies to plain a tags without being
  // asked for.
  EXPECT_EQ(parse(u"<style class=a font-color=#0000ff><a>x</a>").stateAt(0)->colour(TextState::TEXT_COLOUR).value(),
            0xFFFF0000u)
      << "the tag's default style";
}

TEST_F(Links, EverythingComesBackAfterTheClose) {
  // Bold and a text colour are set before the link, so the state to bring back differs from the
  // defaults; a mere reset would fail the comparison of positions 0 and 2.
  auto doc = parse(u"<b><textcolor value=#112233>a<a href=x bgcolor=#445566 tooltip=t>b</a>c");
  const TextState* before = doc.stateAt(0);
  const TextState* after = doc.stateAt(2);
  EXPECT_EQ(after->flags, before->flags);
  EXPECT_EQ(after->colour(TextState::TEXT_COLOUR).value(), before->colour(TextState::TEXT_COLOUR).value());
  EXPECT_EQ(after->colour(TextState::BACK_COLOUR).value(), before->colour(TextState::BACK_COLOUR).value());
  EXPECT_EQ(after->tooltip, nullptr);
  EXPECT_TRUE(after->linkTarget.isEmpty());
  EXPECT_EQ(after->linkVerbs, nullptr);
}

TEST_F(Links, NestedAndStrayCloses) {
  auto doc = parse(u"<a href=o>a<a href=i>b</a>c</a>d</a></a>e");
  const auto& links = layout.getLinks();
  // The document, the outer link and the inner link, in order of opening. The letters a to e are
  // at 0 to 4, so the inner link covers [1,2) and the outer one ends at 3.
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[2].start, 1);
  EXPECT_EQ(links[2].end, 2) << "the inner link closes first";
  EXPECT_EQ(links[1].end, 3);
  EXPECT_EQ(links[0].end, -1) << "stray closes never reach the document's entry";
  EXPECT_EQ(vfx::WideToChar(doc.stateAt(2)->linkTarget), "o") << "the outer link's formatting is back";
  // Opening the inner link saves the outer link's state over the plain one saved earlier. The
  // outer close can then only bring back "o", which is why d still carries that target.
  EXPECT_EQ(vfx::WideToChar(doc.stateAt(3)->linkTarget), "o") << "save and restore are one level deep";
}

TEST_F(Links, DisabledSelfClosingLinkMakesNoEntry) {
  parse(u"a<a href=x enabled=0/>b");
  // Only the document's own entry is there.
  EXPECT_EQ(layout.getLinks().size(), 1u);
  parse(u"a<a href=x/>b");
  ASSERT_EQ(layout.getLinks().size(), 2u);
  // A link that closes itself gets an entry of no length, ending at 1, right after the a.
  EXPECT_EQ(layout.getLinks()[1].end, 1);
}

}  // namespace
