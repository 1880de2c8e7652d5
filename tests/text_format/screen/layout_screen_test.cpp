// Documents laid out with the display's fonts and painted in a window:
// a catalogue message and a help page, normal and in the flat style, saved
// as pictures to look at (build/text-message.png, build/text-help.png,
// build/text-help-flat.png).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

class DocumentWindow : public FX::FXMainWindow {
  FXDECLARE(DocumentWindow)
public:
  long onPaint(FX::FXObject*, FXSelector, void* ptr) {
    FX::FXDCWindow window(this, static_cast<FX::FXEvent*>(ptr));
    vfx::FXDrawContext dc(window);
    if (!layout) return 1;
    if (!offscreen) {
      layout->paint(dc, TextRect{0, 0, getWidth(), getHeight()}, false, 0);
      return 1;
    }
    // The whole document painted on an image first, then shown.
    FX::FXImage* image = vfx::FXDrawContext::createOffscreenImage(getApp(), getWidth(), getHeight());
    {
      vfx::FXDrawContext onImage(image);
      layout->paint(onImage, TextRect{0, 0, getWidth(), getHeight()}, false, 0);
    }
    dc.drawImage(image, 0, 0);
    delete image;
    return 1;
  }
  DocumentWindow(FX::FXApp* app, FXint w, FXint h)
      : FX::FXMainWindow(app, "document", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, w, h, 0, 0, 0, 0, 0, 0) {}
  FXKTextLayout* layout = nullptr;
  bool offscreen = false;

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

constexpr const char16_t* kBackgrounds =
    u"<table cellspacing=4px><tr>"
    u"<td width=140px height=60px bgcolor=#ffffff bgcolor-gradient-2=#2050c0>gradient</td>"
    u"<td width=140px height=60px bgimage=check.png bgimage-style=tile>tiled</td>"
    u"<td width=140px height=60px bgimage=frame.png bgimage-style=border>border</td>"
    u"<td width=140px height=60px bgimage=states.png>picture</td>"
    u"</tr></table>"
    u"<hr><hr type=sunken height=5><hr style=gradient height=3><hr type=cyclegradient height=3>"
    u"<layer><textcolor value=#c00000>a layer over the text</textcolor></layer>text under the layer<br/>"
    u"<table cellspacing=0><tr><td height=40px><div vertical=true><p>one</p><p>two</p><p>three</p></div></td>"
    u"</tr></table>";

// Pictures for the backgrounds page.
void writePictures(const text_test::MediumFolder& medium) {
  medium.write("check.png", text_test::pngBytes(16, 16, [](FXint x, FXint y) -> FXColor {
    return ((x / 8 + y / 8) % 2) ? FXRGBA(40, 140, 40, 255) : FXRGBA(220, 240, 220, 255);
  }));
  medium.write("frame.png", text_test::pngBytes(24, 24, [](FXint x, FXint y) -> FXColor {
    const bool edge = x < 6 || y < 6 || x >= 18 || y >= 18;
    return edge ? FXRGBA(150, 60, 20, 255) : FXRGBA(250, 230, 200, 255);
  }));
  // Three states of 20 x 12: the first one is drawn.
  medium.write("states.png", text_test::pngBytes(20, 36, [](FXint, FXint y) -> FXColor {
    return y < 12 ? FXRGBA(200, 40, 200, 255) : FXRGBA(40, 40, 40, 255);
  }));
}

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

TEST_F(LayoutOnScreen, BackgroundsSeparatorsALayerAndAVerticalDiv) {
  text_test::MediumFolder medium;
  writePictures(medium);
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> pixels = show(layout, kBackgrounds, "text-backgrounds.png");
  const TextBox& row = layout.getRootBox().children.front().children.front();
  std::vector<const TextBox*> cells;
  for (const TextBox& cell : row.children) cells.push_back(&cell);
  ASSERT_EQ(cells.size(), 4u);
  // The gradient runs from its second colour (blue) at the left to the
  // background colour (white) at the right.
  const TextBox& gradient = *cells[0];
  const FXColor left = at(pixels, gradient.x + 1, gradient.y + gradient.h - 2);
  const FXColor right = at(pixels, gradient.x + gradient.w - 2, gradient.y + gradient.h - 2);
  EXPECT_LT(FXREDVAL(left), FXREDVAL(right));
  // The tiles repeat from the cell's corner.
  const TextBox& tiled = *cells[1];
  EXPECT_EQ(at(pixels, tiled.x + 2, tiled.y + tiled.h - 2), at(pixels, tiled.x + 2 + 16, tiled.y + tiled.h - 2));
  // The border's frame colour at its edge.
  const TextBox& border = *cells[2];
  EXPECT_EQ(at(pixels, border.x + 1, border.y + border.h - 2), FXRGB(150, 60, 20) & 0x00ffffffu);
  // A picture without placement in the bottom-right corner, at its size.
  const TextBox& strip = *cells[3];
  EXPECT_EQ(at(pixels, strip.x + strip.w - 3, strip.y + strip.h - 3), FXRGB(40, 40, 40) & 0x00ffffffu);
  EXPECT_EQ(at(pixels, strip.x + strip.w - 3, strip.y + strip.h - 34), FXRGB(200, 40, 200) & 0x00ffffffu);
}

TEST_F(LayoutOnScreen, OffScreenAndStraightPaintGiveTheSamePixels) {
  text_test::MediumFolder medium;
  writePictures(medium);
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> straight = show(layout, kBackgrounds, "text-straight.png");
  window->offscreen = true;
  const std::vector<FXColor> composed = show(layout, kBackgrounds, "text-offscreen.png");
  window->offscreen = false;
  ASSERT_EQ(straight.size(), composed.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < straight.size(); ++i) differing += (straight[i] & 0xffffffu) != (composed[i] & 0xffffffu);
  EXPECT_EQ(differing, 0u);
}

}  // namespace
