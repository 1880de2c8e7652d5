// Documents laid out with the display's fonts and painted in a window:
// a catalogue message and a help page, normal and in the flat style, saved
// as pictures to look at (build/text-message.png, build/text-help.png,
// build/text-help-flat.png).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

class DocumentWindow : public FX::FXMainWindow {
  FXDECLARE(DocumentWindow)
public:
  long onPaint(FX::FXObject*, FXSelector, void* ptr) {
    FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
    if (layout) layout->paint(dc, TextRect{0, 0, getWidth(), getHeight()}, false, 0);
    return 1;
  }
  DocumentWindow(FX::FXApp* app, FXint w, FXint h)
      : FX::FXMainWindow(app, "document", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, w, h, 0, 0, 0, 0, 0, 0) {}
  FXKTextLayout* layout = nullptr;

protected:
  DocumentWindow() = default;
};

FXDEFMAP(DocumentWindow) DocumentWindowMap[] = {FXMAPFUNC(vfx::SEL_PAINT, 0, DocumentWindow::onPaint)};
FXIMPLEMENT(DocumentWindow, FX::FXMainWindow, DocumentWindowMap, ARRAYNUMBER(DocumentWindowMap))

constexpr const char16_t* kMessage =
    u"<b>The entry could not be started.</b><br/>Check the medium and try again, or read the "
    u"<a href=help:12>help page</a> on starting entries.";

constexpr const char16_t* kHelp =
    u"<p><b>Starting an entry</b></p>"
    u"<p align=justify>Choose an entry with the arrow keys and press Enter to start it. The countdown below the "
    u"list stops as soon as a key is pressed, and the entry that is selected then stays selected until you "
    u"choose another one or start it.</p>"
    u"<p><tabpoint value=12>Key\tAction<br/>Enter\tstart the entry<br/>F11\tedit the command line</p>"
    u"<table width=90% cellspacing=2px cellpadding=2px bgcolor=#dde4ee>"
    u"<tr><td colspan=2 bgcolor=#4060a0><textcolor value=#ffffff><b>Entries</b></textcolor></td></tr>"
    u"<tr><td width=30%>continue</td><td width=70%>boots the system that is installed</td></tr>"
    u"<tr><td rowspan=2 bgcolor=#f0e0c0>network</td><td>loads its kernel by TFTP</td></tr>"
    u"<tr><td>asks the boot server first</td></tr>"
    u"</table>"
    u"<p align=center>Press <u>F1</u> again to close this page.</p>";

class LayoutOnScreen : public testing::Test {
protected:
  LayoutOnScreen() {
    app = &text_test::onDisplay();
    window = new DocumentWindow(app, 600, 400);
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    app->runWhileEvents();
  }
  ~LayoutOnScreen() override {
    vfx::FXApp::of(app)->getTheme().setFlatStyle(false);
    delete window;
  }

  /// Paints `markup` laid out at the window's width and grabs the window.
  std::vector<FXColor> show(FXKTextLayout& layout, const char16_t* markup, const char* picture) {
    layout.setText(markup);
    layout.layout(window->getWidth() - 8, 0, true);
    layout.create();
    window->layout = &layout;
    window->update();
    app->runWhileEvents();
    std::vector<FXColor> pixels;
    FXint w = 0, h = 0;
    EXPECT_TRUE(vfx::fxgrabwindow(window, pixels, w, h));
    EXPECT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/" + picture));
    window->layout = nullptr;
    return pixels;
  }
  FXColor at(const std::vector<FXColor>& pixels, int x, int y) const {
    return pixels[static_cast<std::size_t>(y * window->getWidth() + x)] & 0x00ffffffu;
  }
  /// How many pixels of the rectangle differ from `background`.
  int inked(const std::vector<FXColor>& pixels, int x, int y, int w, int h, FXColor background) const {
    int count = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) count += at(pixels, i, j) != (background & 0x00ffffffu);
    return count;
  }

  text_test::TextTestApp* app;
  DocumentWindow* window;
};

TEST_F(LayoutOnScreen, ACatalogueMessage) {
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> pixels = show(layout, kMessage, "text-message.png");
  ASSERT_EQ(layout.getLines().size() >= 2, true);
  const FXColor back = layout.getBackColor().value();
  const int firstBottom = layout.getLines()[0].bottom;
  // Bold text on the first line, more text on the second, nothing below.
  EXPECT_GT(inked(pixels, 0, 0, 200, firstBottom, back), 50);
  EXPECT_GT(inked(pixels, 0, firstBottom, 200, layout.getLines()[1].height, back), 50);
  EXPECT_EQ(inked(pixels, 0, layout.getExtentHeight() + 2, 600, 400 - layout.getExtentHeight() - 2, back), 0);
}

TEST_F(LayoutOnScreen, AHelpPageNormalAndFlat) {
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> normal = show(layout, kHelp, "text-help.png");
  const TextBox* table = nullptr;
  for (const TextBox& child : layout.getRootBox().children)
    if ((child.flags & BOX_TABLE) && !(child.flags & BOX_DIV)) table = &child;
  ASSERT_NE(table, nullptr);
  EXPECT_GT(table->w, 400);
  // The cell spanning the last two rows shows its colour down to the
  // table's bottom; the table's own colour stands beside it.
  EXPECT_EQ(at(normal, table->x + 1, table->y + table->h - 1), FXRGB(0xf0, 0xe0, 0xc0) & 0x00ffffffu);
  EXPECT_EQ(at(normal, table->x + table->w - 2, table->y + table->h - 1), FXRGB(0xdd, 0xe4, 0xee) & 0x00ffffffu);

  vfx::FXApp::of(app)->getTheme().setFlatStyle(true);
  FXKTextLayout flat(window, 0);
  const std::vector<FXColor> plain = show(flat, kHelp, "text-help-flat.png");
  const FXColor window6 = vfx::FXApp::of(app)->getStockColor(vfx::FXApp::COLOR_WINDOW).value() & 0x00ffffffu;
  EXPECT_EQ(at(plain, table->x + 1, table->y + table->h - 1), window6);
}

}  // namespace
