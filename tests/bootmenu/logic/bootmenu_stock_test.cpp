// The boot menu's fonts and colours: the names in registration order, the
// fonts made from the normal font's description, the colour words.
#include "bootmenu/bootmenu_stock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the fixed data behind the boot menu's look without opening a window. atoms() is read as
// one joined list, while defaultFont() and defaultColor() are asked for one id at a time. Both
// return a bool and write their result through the last argument, and an id they don't know must
// leave that argument as it was.
TEST(BootmenuStock, NamesInRegistrationOrder) {
  std::string names;
  for (const BootmenuStock::Atom& atom : BootmenuStock::atoms())
    names += std::to_string(atom.kind) + ":" + std::to_string(atom.id) + "=" + atom.name + " ";
  EXPECT_EQ(names,
            "0:21=bootmenu_title 0:22=bootmenu_comment 1:69=shellbackground 1:72=shellforeground "
            "1:70=shellborderbackground ");
}

TEST(BootmenuStock, FontsFromTheNormalFont) {
  // The title is 20 larger and 300 heavier than the normal font and the comment 5 smaller: 90 at
  // 400 gives 110 at 700, and 85. Sizes are unsigned, so 3 - 5 would wrap to a huge number without
  // the floor of 1.
  struct Case {
    FXuint size, weight, flags;
    FXuint titleSize, titleWeight, commentSize;
  } cases[] = {
      {90, 400, 0, 110, 700, 85},
      {90, 700, 0x1000, 110, 900, 85},  // the weight stops at 900
      {120, 900, 0, 140, 900, 115},
      {6, 400, 0, 26, 700, 1},          // the size stops at 1, it never wraps
      {3, 100, 0, 23, 400, 1},
      {0, 400, 0, 20, 700, 1},
  };
  for (const Case& c : cases) {
    vfx::FXFontDesc normal;
    normal.face = "DejaVu Sans";
    normal.size = c.size;
    normal.weight = c.weight;
    normal.flags = c.flags;
    normal.slant = 2;
    vfx::FXFontDesc title, comment;
    ASSERT_TRUE(BootmenuStock::defaultFont(BootmenuStock::FONT_TITLE, normal, title));
    ASSERT_TRUE(BootmenuStock::defaultFont(BootmenuStock::FONT_COMMENT, normal, comment));
    EXPECT_EQ(title.size, c.titleSize) << c.size;
    EXPECT_EQ(title.weight, c.titleWeight) << c.weight;
    EXPECT_EQ(comment.size, c.commentSize) << c.size;
    EXPECT_EQ(comment.weight, c.weight);
    for (const vfx::FXFontDesc* made : {&title, &comment}) {
      // Flags are added, not replaced: 0x1000 becomes 0x3800.
      EXPECT_EQ(made->flags, c.flags | 0x2800u);
      EXPECT_EQ(made->face, "DejaVu Sans");
      EXPECT_EQ(made->slant, 2u);
    }
  }
  vfx::FXFontDesc untouched;
  untouched.size = 77;
  // 20 lies just below the font ids 21 and 22.
  EXPECT_FALSE(BootmenuStock::defaultFont(20, vfx::FXFontDesc(), untouched));
  EXPECT_EQ(untouched.size, 77u);
}

TEST(BootmenuStock, ColourWords) {
  const std::pair<FXuint, FXColor> cases[] = {
      {BootmenuStock::COLOR_SHELLBACKGROUND, 0xFFDE8E00u},
      {BootmenuStock::COLOR_SHELLFOREGROUND, 0xFFFFFFFFu},
      {BootmenuStock::COLOR_SHELLBORDERBACKGROUND, 0xFF964B00u},
  };
  for (const auto& [id, word] : cases) {
    FXColor color = 0;
    EXPECT_TRUE(BootmenuStock::defaultColor(id, color)) << id;
    EXPECT_EQ(color, word) << id;
  }
  FXColor other = 5;
  // 71 falls in the gap between the colour ids 70 and 72.
  EXPECT_FALSE(BootmenuStock::defaultColor(71, other));
  EXPECT_EQ(other, 5u);
}

}  // namespace
