/*
 * Checks how captions marked with U+2382 turn into FOX labels and hot keys, and how hot key words
 * are built and taken apart. A table runs each caption through the label, parse, strip and find
 * functions, then hands the label to FOX's own parser, so the layer and FOX must agree on the same
 * key. The other tests pin the word layout to FOX's accelerator format and map keypad keys to main
 * keyboard ones. Nothing here needs a running application or a display.
 */
#include <gtest/gtest.h>

#include "platform/fox/fxhotkey.h"
#include "platform/fox/fxkeycodes.h"

namespace {

using vfx::FXWString;

struct Caption {
  std::u16string caption;
  const char* label;      // FOX's label text
  FXuint key;             // 0: no hot key
  std::u16string shown;   // without marks
  // A mark with no letter after it, or one past the first tab, marks nothing and gives -1.
  FXint index;            // of the marked letter in `shown`
};

// Each caption gives FOX the label that FOX itself reads back to the same
// hot key and the same visible text.
TEST(HotKey, CaptionsBecomeFoxLabels) {
  // A literal ampersand is doubled because FOX reads a single one as its mark: "A && B" needs
  // four. Only the first mark counts, so in "One two three" the t at index 4 wins and the second
  // mark is just dropped.
  const Caption cases[] = {
      {u"\u2382File", "&File", vfx::KEY_f, u"File", 0},
      {u"O\u2382K", "O&K", vfx::KEY_k, u"OK", 1},
      {u"Salt & \u2382Pepper", "Salt && &Pepper", vfx::KEY_p, u"Salt & Pepper", 7},
      {u"Tom & Jerry", "Tom && Jerry", 0, u"Tom & Jerry", -1},
      {u"No mark", "No mark", 0, u"No mark", -1},
      {u"\u2382", "", 0, u"", -1},
      {u"End\u2382", "End", 0, u"End", -1},
      {u"\u2382Open\tCtrl+O\tOpens a file", "&Open\tCtrl+O\tOpens a file", vfx::KEY_o, u"Open\tCtrl+O\tOpens a file", 0},
      {u"Save\t\u2382S", "Save\tS", 0, u"Save\tS", -1},
      {u"A && \u2382B", "A &&&& &B", vfx::KEY_b, u"A && B", 5},
      {u"\u2382\u00c9dition", "&\xC3\x89""dition", vfx::KEY_eacute, u"\u00c9dition", 0},
      {u"One \u2382two \u2382three", "One &two three", vfx::KEY_t, u"One two three", 4},
  };
  for (const Caption& c : cases) {
    const FXWString caption(c.caption);
    const FX::FXString label = vfx::fxhotkeylabel(caption);
    EXPECT_STREQ(label.text(), c.label);
    // No key stays a bare 0: ALTMASK joined to key 0 would give a nonzero word and fail the
    // captions without a hot key.
    const FXHotKey expected = c.key ? vfx::fxmakehotkey(vfx::ALTMASK, c.key) : 0;
    EXPECT_EQ(vfx::fxparsehotkey(caption), expected) << label.text();
    // FOX reads the label part only (before the first tab).
    const FX::FXString foxLabel = label.section('\t', 0);
    EXPECT_EQ(FX::parseHotKey(foxLabel), expected) << label.text();
    EXPECT_EQ(vfx::fxstriphotkey(caption).toU16String(), c.shown);
    EXPECT_EQ(vfx::fxfindhotkey(caption), c.index) << label.text();
  }
}

TEST(HotKey, KeyAndMaskShareOneWord) {
  const FXHotKey ctrlF4 = vfx::fxmakehotkey(vfx::CONTROLMASK, vfx::KEY_F4);
  EXPECT_EQ(vfx::fxhotkeymask(ctrlF4), FXuint(vfx::CONTROLMASK));
  EXPECT_EQ(vfx::fxhotkeykey(ctrlF4), FXuint(vfx::KEY_F4));
  // The same layout as FOX's accelerator tables use.
  EXPECT_EQ(ctrlF4, FXuint(MKUINT(vfx::KEY_F4, vfx::CONTROLMASK)));
  EXPECT_EQ(FX::parseAccel("Ctl+Alt+Del"), vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete));
}

TEST(HotKey, KeypadKeysHaveMainKeyboardTwins) {
  const struct {
    FXuint keypad, main;
  } twins[] = {
      {vfx::KEY_KP_Enter, vfx::KEY_Return}, {vfx::KEY_KP_Space, vfx::KEY_space},
      {vfx::KEY_KP_Home, vfx::KEY_Home},    {vfx::KEY_KP_End, vfx::KEY_End},
      {vfx::KEY_KP_Left, vfx::KEY_Left},    {vfx::KEY_KP_Up, vfx::KEY_Up},
      {vfx::KEY_KP_Right, vfx::KEY_Right},  {vfx::KEY_KP_Down, vfx::KEY_Down},
      {vfx::KEY_KP_Page_Up, vfx::KEY_Page_Up}, {vfx::KEY_KP_Page_Down, vfx::KEY_Page_Down},
      {vfx::KEY_KP_Delete, vfx::KEY_Delete}, {vfx::KEY_KP_Tab, vfx::KEY_Tab},
      {vfx::KEY_Return, vfx::KEY_Return},   {vfx::KEY_F11, vfx::KEY_F11},
      {vfx::KEY_a, vfx::KEY_a},
  };
  for (const auto& t : twins) EXPECT_EQ(vfx::fxkeypadtwin(t.keypad), t.main) << std::hex << t.keypad;
}

}  // namespace
