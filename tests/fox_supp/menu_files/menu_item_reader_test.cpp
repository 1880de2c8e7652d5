// Reading one menu entry of the menu file into its record, and a group
// header's font into a font description.
#include <gtest/gtest.h>

#include <string>

#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/menu_files/readFontDescription.h"
#include "tests/fox_supp/menu_files/menu_file_fixture.h"

namespace {

using menu_test::documentOf;
using vfx::FXWString;

// Takes the record by value and reads the entry over it, so a test can seed fields and see which
// ones the reader leaves alone. The caller's own seed stays unchanged.
ItemRecord readItem(const std::string& text, ItemRecord record = ItemRecord()) {
  XmlDocumentPtr doc = documentOf(text);
  EXPECT_TRUE(readMenuItem(nullptr, *doc->root, record));
  return record;
}

TEST(MenuReaderItem, ReadsEveryAttributeOfAnEntry) {
  const ItemRecord record = readItem(R"(<dmx:item verb="execute" title="Start" desc="Boots" help="Runs it"
      flags="default,autohide"><dmx:icon type="small" href="run_16.png"/><dmx:icon type="medium" href="run_32.png"/>
      <dmx:icon type="large" href="run_48.png"/><dmx:icon type="extra" href="run_96.png"/></dmx:item>)");
  EXPECT_EQ(record.verb, "execute");
  EXPECT_EQ(record.title, FXWString(u"Start"));
  EXPECT_EQ(record.desc, FXWString(u"Boots"));
  EXPECT_EQ(record.help, FXWString(u"Runs it"));
  EXPECT_EQ(record.iconSmall, "run_16.png");
  EXPECT_EQ(record.iconMedium, "run_32.png");
  EXPECT_EQ(record.iconLarge, "run_48.png");
  EXPECT_EQ(record.iconExtra, "");  // never read from the file
  // "default" is 1 and "autohide" is 2, joined to 3.
  EXPECT_EQ(record.flags, 3u);
  EXPECT_EQ(record.number, 0u);
}

// The child is looked at only when the attribute is absent: an empty attribute still wins and
// gives an empty title. With several children the first one counts, and with neither source the
// record keeps the title it came with.
TEST(MenuReaderItem, TitleAttributeWinsOverTheChild) {
  struct Case {
    const char* text;
    std::u16string title;
  };
  const Case cases[] = {
      {R"(<dmx:item><title>From child</title></dmx:item>)", u"From child"},
      {R"(<dmx:item title="Attribute"><title>Child</title></dmx:item>)", u"Attribute"},
      {R"(<dmx:item title=""><title>Child</title></dmx:item>)", u""},
      {R"(<dmx:item><title>First</title><title>Second</title></dmx:item>)", u"First"},
      {R"(<dmx:item/>)", u"kept"},
  };
  for (const Case& c : cases) {
    ItemRecord seed;
    seed.title = FXWString(u"kept");
    EXPECT_EQ(readItem(c.text, seed).title, FXWString(c.title)) << c.text;
  }
}

// An icon is overwritten as soon as a child of its type is found, even one without "href", which
// leaves it empty. The medium icon has no child here and keeps its seeded name. "Small" is not the
// type "small", so c.png is not considered.
TEST(MenuReaderItem, TheFirstIconOfATypeCountsAndAbsentAttributesKeepTheRecord) {
  ItemRecord seed;
  seed.verb = "seeded";
  seed.help = FXWString(u"old help");
  seed.iconMedium = "old.png";
  seed.flags = 8;
  const ItemRecord record = readItem(R"(<dmx:item><dmx:icon type="small" href="a.png"/>
      <dmx:icon type="small" href="b.png"/><dmx:icon type="Small" href="c.png"/><dmx:icon type="large"/></dmx:item>)",
                                     seed);
  EXPECT_EQ(record.iconSmall, "a.png");
  EXPECT_EQ(record.iconLarge, "");  // found, without "href"
  EXPECT_EQ(record.iconMedium, "old.png");
  EXPECT_EQ(record.verb, "seeded");
  EXPECT_EQ(record.help, FXWString(u"old help"));
  EXPECT_EQ(record.flags, 0u);  // flags are never kept
}

// The low byte of 0x100 is zero, so the verb falls back to what the record held. That is the empty
// text of a fresh record, not the shortened "ex".
TEST(MenuReaderItem, AVerbWithAZeroLowByteReadsAsAbsent) {
  ItemRecord seed;
  const ItemRecord record = readItem("<dmx:item verb=\"ex" + menu_test::utf8(0x100) + "\"/>", seed);
  EXPECT_EQ(record.verb, "");
}

// Fills the description with known values before reading, so that a test can tell a field the
// reader wrote from one it left alone. A relative size counts from the 90 set here.
vfx::FXFontDesc fontOf(const std::string& attributes) {
  vfx::FXFontDesc desc;
  desc.face = "Current";
  desc.size = 90;
  desc.weight = 400;
  desc.slant = FX::FXFont::Straight;
  desc.flags = vfx::FXFontDesc::FONT_SWISS;
  XmlDocumentPtr doc = documentOf("<font " + attributes + "/>");
  readFontDescription(*doc->root, desc);
  return desc;
}

TEST(MenuReaderFont, SizesAddSubtractOrSetAndStayInRange) {
  struct Case {
    const char* size;
    FXuint result;
  };
  // A sign makes the number relative to 90: "+2" gives 92, and "-90" would give 0 and is raised to
  // 1. A plain number replaces the size. "big" is read as 0 and so becomes 1, while an empty text
  // or a lone sign leaves 90. Values that are too large end at kLargestFontSize.
  const Case cases[] = {
      {"+2", 92},    {"-2", 88},   {"12", 12},      {"-200", 1},   {"-90", 1},       {"-89", 1},
      {"+70000", kLargestFontSize}, {"99999999999", kLargestFontSize}, {"0", 1}, {"", 90}, {"big", 1},
      {"+", 90},     {"-", 90},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fontOf(std::string("size=\"") + c.size + "\"").size, c.result) << c.size;
}

TEST(MenuReaderFont, WeightSlantAndFlagsByTheirNames) {
  EXPECT_EQ(fontOf(R"(weight="regular")").weight, 400u);
  EXPECT_EQ(fontOf(R"(weight="normal")").weight, 400u);
  EXPECT_EQ(fontOf(R"(weight="heavy")").weight, 900u);
  EXPECT_EQ(fontOf(R"(weight="black")").weight, 900u);
  // An unknown name is still a present attribute, so it replaces the current 400 with 0 and does
  // not leave the weight alone.
  EXPECT_EQ(fontOf(R"(weight="nonsense")").weight, 0u);
  EXPECT_EQ(fontOf(R"(slant="italic")").slant, static_cast<FXuint>(FX::FXFont::Italic));
  EXPECT_EQ(fontOf(R"(slant="oblique")").slant, static_cast<FXuint>(FX::FXFont::Oblique));
  EXPECT_EQ(fontOf(R"(slant="regular")").slant, static_cast<FXuint>(FX::FXFont::Straight));
  EXPECT_EQ(fontOf(R"(slant="dontcare")").slant, 0u);
  // The flags read replace the old ones and are not added to them: the FONT_SWISS set by fontOf()
  // is gone.
  EXPECT_EQ(fontOf(R"(flags="antialiased")").flags, static_cast<FXuint>(vfx::FXFontDesc::FONT_ANTIALIASED));
  EXPECT_EQ(fontOf(R"(flags="nonantialiased")").flags, static_cast<FXuint>(vfx::FXFontDesc::FONT_NONANTIALIASED));
  const vfx::FXFontDesc untouched = fontOf("");
  EXPECT_EQ(untouched.face, "Current");
  EXPECT_EQ(untouched.weight, 400u);
  EXPECT_EQ(untouched.slant, static_cast<FXuint>(FX::FXFont::Straight));
  EXPECT_EQ(untouched.flags, static_cast<FXuint>(vfx::FXFontDesc::FONT_SWISS));
}

// A face longer than 47 characters is cut, not refused. An empty attribute clears the face,
// whereas a missing one keeps "Current".
TEST(MenuReaderFont, AFaceOfSixtyUnitsKeepsFortySeven) {
  EXPECT_EQ(fontOf("face=\"" + std::string(60, 'f') + "\"").face, std::string(47, 'f'));
  EXPECT_EQ(fontOf(R"(face="DejaVu Serif")").face, "DejaVu Serif");
  EXPECT_EQ(fontOf(R"(face="")").face, "");
}

}  // namespace
