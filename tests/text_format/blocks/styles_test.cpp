// Style classes and the box and background-image attributes: defining
// classes, applying them to blocks, base classes, and the readers' words.
#include <gtest/gtest.h>

#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/parsed_layout.h"
#include "text_format/document/StyleClass.h"
#include "text_format/elements/FXKTextFormatStyle.h"

namespace {

// Each test starts with ok.png, a 4 by 4 picture, on a medium of its own, so markup can name one
// picture that loads, and missing.png stands for one that does not. The tests parse markup into
// the layout and then read either the character states or the box tree.
class Styles : public text_test::ParsedLayoutTest {
protected:
  Styles() { medium.write("ok.png", text_test::pngBytes(4, 4, 0xFF00FF00)); }
  // The root must have a child already, since front() of an empty list is undefined. A new parse
  // replaces the boxes, so the reference must not be kept across one.
  TextBox& first() { return layout.getRootBox().children.front(); }

  /// The box attribute reader over the tokens of `tag` into `word`.
  FXuint boxAttributes(std::vector<const char16_t*> words, FXuint& word) {
    vfx::FXWString tokens[kMaxTagTokens];
    for (std::size_t i = 0; i < words.size(); ++i) tokens[i] = vfx::FXWString(words[i]);
    // The empty text gives the context a fresh root box to point at.
    layout.setText(u"");
    // The reader takes the index of the last token, not the count: p, transparent, false passes 2.
    // The list therefore needs the tag name at least and at most kMaxTagTokens words.
    FormatContext context = layout.formatContext(tokens, static_cast<int>(words.size()) - 1);
    TextBox* box = &layout.getRootBox();
    // The context holds the address of the local pointer, so it is usable only inside this call.
    context.currentBox = &box;
    return FXKTextFormatStyle::parseBoxAttributes(context, &word, nullptr);
  }

  text_test::MediumFolder medium;
};

TEST_F(Styles, BoxAttributeReader) {
  struct Case {
    std::vector<const char16_t*> tokens;
    // A start other than 0 shows what a reader clears or leaves. With valign=top the bottom bit
    // must go, while an align with no word after it must leave the right alignment as it was.
    FXuint start;
    FXuint word;
    // The bits the reader returns for the attributes it found. The align=middle row clears the
    // right alignment and still returns 0, so the word can change without a bit being given.
    FXuint given;
  } cases[] = {
      {{u"p", u"transparent", u"false"}, 0, TEXT_OPAQUE, GIVEN_OPACITY},
      {{u"p", u"transparent", u"0"}, 0, TEXT_OPAQUE, GIVEN_OPACITY},
      {{u"p", u"transparent", u"true"}, 0, 0, GIVEN_OPACITY},
      {{u"p", u"opaque", u"1"}, 0, TEXT_OPAQUE, GIVEN_OPACITY},
      {{u"p", u"valign", u"top"}, TEXT_VALIGN_BOTTOM, 0, GIVEN_VALIGN},
      {{u"p", u"align", u"middle"}, TEXT_ALIGN_RIGHT, 0, 0},
      {{u"p", u"align", u"width", u"center_y", u"x"}, 0, TEXT_ALIGN_JUSTIFY | TEXT_VALIGN_CENTER,
       GIVEN_HALIGN | GIVEN_VALIGN},
      {{u"p", u"bgimage", u"a", u"bgimage-hover", u"b", u"bgimage-align", u"c", u"bgimage-valign", u"d",
        u"bgimage-style", u"e"},
       0, 0, GIVEN_IMAGE | GIVEN_HOVER_IMAGE | GIVEN_IMAGE_ALIGN | GIVEN_IMAGE_VALIGN | GIVEN_IMAGE_STYLE},
      {{u"p", u"align"}, TEXT_ALIGN_RIGHT, TEXT_ALIGN_RIGHT, 0},
  };
  for (const auto& k : cases) {
    FXuint word = k.start;
    EXPECT_EQ(boxAttributes(k.tokens, word), k.given) << vfx::WideToChar(k.tokens[1]);
    EXPECT_EQ(word, k.word) << vfx::WideToChar(k.tokens[1]);
  }
}

TEST_F(Styles, BackgroundImagePlacement) {
  // On a backimage tag, align and valign place the picture. The next markup gives the same words
  // to a p, where they must not reach the picture.
  parse(u"<p><backimage src=ok.png align=center valign=center>");
  ASSERT_NE(first().backgroundImage, nullptr);
  EXPECT_EQ(first().backgroundImage->placement, FXuint(BACKIMAGE_CENTER | BACKIMAGE_MIDDLE));
  EXPECT_NE(first().backgroundImage->picture, nullptr);
  parse(u"<p src=ok.png align=center valign=center>");
  ASSERT_NE(first().backgroundImage, nullptr);
  EXPECT_EQ(first().backgroundImage->placement, 0u) << "a p's align and valign are its alignment";
  // With align=center no bit of the horizontal mask is set, just as align=middle gives 0 in the
  // reader's table above.
  EXPECT_EQ(first().alignment & TEXT_ALIGN_MASK, 0u);
  parse(u"<p bgimage=ok.png bgimage-align=left bgimage-style=tile bgimage-hover=ok.png>");
  EXPECT_EQ(first().backgroundImage->placement, FXuint(BACKIMAGE_LEFT | BACKIMAGE_TILE));
  EXPECT_NE(first().backgroundImage->hoverPicture, nullptr);
  // The style comes before the picture that fails, so a reader that made the record at the first
  // bgimage word would leave one without a picture.
  parse(u"<p bgimage-style=tile bgimage=missing.png>");
  EXPECT_EQ(first().backgroundImage, nullptr) << "placement without a picture records nothing";
}

TEST_F(Styles, WaterImageKeepsThePreviousOneWhenANewOneFails) {
  parse(u"<waterimage src=ok.png/>");
  FX::FXImage* water = layout.getWaterImage();
  ASSERT_NE(water, nullptr);
  // The second tag names a file that is not there and the third names none. The pointer is
  // compared with the one from the earlier parse, so both texts must also get the same picture
  // object for ok.png.
  parse(u"<waterimage src=ok.png/><waterimage src=missing.png/><waterimage>");
  EXPECT_EQ(layout.getWaterImage(), water);
}

TEST_F(Styles, ClassesOnParagraphsAndLinks) {
  auto doc = parse(u"<style name=warn font-color=#ff0000><p class=warn>a</p><a class=warn>b</a>");
  // Markup writes red, green, blue, while the colour value holds red in its lowest byte and alpha
  // in its highest: #ff0000 becomes 0xFF0000FF.
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::TEXT_COLOUR).value(), 0xFF0000FFu);
  // A class that sets only font-color sets the hover colour along with it.
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::HOVER_TEXT_COLOUR).value(), 0xFF0000FFu);
  EXPECT_EQ(first().colours[TextBox::TEXT_COLOUR].value(), 0xFF0000FFu);
  EXPECT_EQ(doc.stateAt(4)->colour(TextState::TEXT_COLOUR).value(), 0xFF0000FFu) << "the link";
  EXPECT_EQ(doc.stateAt(5)->colour(TextState::TEXT_COLOUR).value(), 0u);

  // A style with class=p and no name applies by tag instead of by class name.
  doc = parse(u"<style class=p font-weight=bold><p>a</p><p class=x>b</p>");
  EXPECT_TRUE(doc.flagsAt(0) & TEXT_BOLD) << "the default style of every p";
  EXPECT_FALSE(doc.flagsAt(4) & TEXT_BOLD) << "a p with a class does not get it";
}

TEST_F(Styles, WeightsDecorationsAndColours) {
  struct Case {
    const char16_t* markup;
    // The style bits left after the class is applied. A heavy weight adds no bit and leaves italic
    // alone. A decoration replaces what the surrounding tags gave: none clears both italic and
    // bold, and underline drops the italic.
    FXuint bits;
  } cases[] = {
      {u"<style name=c font-weight=light><p class=c>x", TEXT_LIGHT},
      {u"<i><style name=c font-weight=heavy><p class=c>x", TEXT_ITALIC},
      {u"<i><b><style name=c font-decoration=none><p class=c>x", 0},
      {u"<i><style name=c font-decoration=underline><p class=c>x", TEXT_UNDERLINE},
  };
  for (const auto& k : cases)
    EXPECT_EQ(parse(k.markup).flagsAt(0) & TEXT_FONT_STYLE, k.bits) << vfx::WideToChar(k.markup);

  // The base has to be applied first. Its font-color also sets the hover colour to red, and only
  // the later font-color-hover of c turns that green.
  auto doc = parse(u"<style name=base font-color=#ff0000><style name=c baseclass=base font-color-hover=#00ff00>"
                   u"<p class=c>x");
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::TEXT_COLOUR).value(), 0xFF0000FFu);
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::HOVER_TEXT_COLOUR).value(), 0xFF00FF00u);

  parse(u"<style name=g bgcolor-gradient-2=#010203><p class=g>x");
  EXPECT_EQ(first().colours[TextBox::GRADIENT_COLOUR].value(), 0xFF030201u);
  EXPECT_EQ(first().colours[TextBox::BACK_COLOUR].value(), text_test::kWindowColour) << "the first colour stays";

  // The first p is not closed, so the second is its child and is reached through first().
  parse(u"<style name=o opaque=true><style name=t transparent=true><p class=o><p class=t>");
  EXPECT_TRUE(first().flags & BOX_OPAQUE);
  EXPECT_FALSE(first().children.front().flags & BOX_OPAQUE);
  EXPECT_TRUE(layout.getRootBox().flags & 0x40) << "the box that defines styles is marked";

  // The class is looked up when the p opens, and a later definition does not reach back to it.
  parse(u"<p class=late>x<style name=late font-weight=bold>");
  EXPECT_FALSE(text_test::LayoutInspection(layout).flagsAt(0) & TEXT_BOLD) << "a class defined after its use";
}

TEST_F(Styles, BaseClassChainsEndAndCostTheirLength) {
  // Class a names b as its base and b names a. The walk must stop when it comes back to a, which
  // makes two applications, and the bold of a must survive.
  parse(u"<style name=a baseclass=b font-weight=bold><style name=b baseclass=a><p class=a>x");
  EXPECT_TRUE(text_test::LayoutInspection(layout).flagsAt(0) & TEXT_BOLD) << "a cycle of two ends";
  EXPECT_EQ(layout.getClassApplications(), 2);

  vfx::FXWString markup;
  for (int i = 0; i < 40; ++i) {
    markup.append(u"<style name=c").append(vfx::FXWString(std::to_string(i).c_str()));
    // c0 has no base and each later class names the one before it, so a paragraph of class c39
    // asks for a chain of 40.
    if (i > 0) markup.append(u" baseclass=c").append(vfx::FXWString(std::to_string(i - 1).c_str()));
    markup.append(u" font-color=#0000ff>");
  }
  markup.append(u"<p class=c39>x");
  layout.setText(markup);
  EXPECT_LE(layout.getClassApplications(), 40) << "linear in the chain, cut at its depth limit";
  // The lower bound catches a depth limit that cuts the chain too early, as the upper one catches
  // classes applied more than once.
  EXPECT_GE(layout.getClassApplications(), 32);
}

}  // namespace
