// Documents laid out with the display's fonts and painted in a window:
// a catalogue message and a help page, normal and in the flat style, saved
// as pictures to look at (build/text-message.png, build/text-help.png,
// build/text-help-flat.png, build/text-region-*.png); painting by regions,
// composed off-screen box by box and straight.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/text_test_app.h"
#include "tests/text_format/kit/recording_dc.h"
#include "text_format/document/FXKTextLayout.h"
#include "text_format/paint/RegionPainter.h"

namespace {

// Lays documents out with real fonts, paints them into a window and compares pixels grabbed back
// from it, or paints them into a recording context and compares the calls. The fixture's show()
// sets and lays out the markup, lends the layout to this window, forces a repaint and takes the
// layout back; onPaint then follows the window's switches to paint straight, box by box
// off-screen, or through one image of the whole window. Sample points are taken from the laid-out
// boxes, so the tests need not know the size of the fonts.
class DocumentWindow : public FX::FXMainWindow {
  FXDECLARE(DocumentWindow)
public:
  long onPaint(FX::FXObject*, FXSelector, void* ptr) {
    FX::FXDCWindow window(this, static_cast<FX::FXEvent*>(ptr));
    vfx::FXDrawContext dc(window);
    // Paint events also arrive while no layout is lent, for example when the window is first
    // shown; they are answered without drawing.
    if (!layout) return 1;
    if (!offscreen) {
      // The painter composes each layered box on an image of its own.
      if (composeByBox) dc.setCapability(vfx::FXDrawContext::CAPS_OFFSCREEN, 1);
      dc.translate(0, -scrollY);
      layout->paint(dc, TextRect{0, scrollY, getWidth(), getHeight()}, false, 0);
      return 1;
    }
    // The whole document painted on an image first, then shown.
    FX::FXImage* image = vfx::FXDrawContext::createOffscreenImage(getApp(), getWidth(), getHeight());
    {
      // The inner block ends the context's life before the image is drawn, so that the drawing on
      // it is finished by then.
      vfx::FXDrawContext onImage(image);
      // This way paints from the document's top and takes no notice of scrollY, so it suits
      // unscrolled pages only.
      layout->paint(onImage, TextRect{0, 0, getWidth(), getHeight()}, false, 0);
    }
    dc.drawImage(image, 0, 0);
    delete image;
    return 1;
  }
  DocumentWindow(FX::FXApp* app, FXint w, FXint h)
      : FX::FXMainWindow(app, "document", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, w, h, 0, 0, 0, 0, 0, 0) {}
  // Borrowed from the running test. It must be null again before that layout is destroyed, since a
  // later paint event would follow the pointer.
  FXKTextLayout* layout = nullptr;
  bool offscreen = false;
  // Read only while offscreen is false; the whole-window image takes precedence.
  bool composeByBox = false;
  int scrollY = 0;  /// the document's line at the window's top

protected:
  // Needed by the class macros, which create an empty object for the toolkit's serialisation.
  DocumentWindow() = default;
};

// Only paint events are handled here; everything else goes to FXMainWindow through the base class
// named in FXIMPLEMENT.
FXDEFMAP(DocumentWindow) DocumentWindowMap[] = {FXMAPFUNC(vfx::SEL_PAINT, 0, DocumentWindow::onPaint)};
FXIMPLEMENT(DocumentWindow, FX::FXMainWindow, DocumentWindowMap, ARRAYNUMBER(DocumentWindowMap))

constexpr const char16_t* kMessage =
    u"<b>The entry could not be started.</b><br/>Check the medium and try again, or read the "
    u"<a href=help:12>help page</a> on starting entries.";

// The tests find the table in this page and sample its bottom row of pixels: the cell with
// rowspan=2 reaches that row at the left, and the table's own colour shows at the right edge.
// Changing the last rows or these two colours means changing those checks.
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

// A macro and not a constant, because only adjacent literals can be joined into the longer page
// below. The order of the four cells matters: a test addresses them by index.
#define BACKGROUND_CELLS                                                      \
  u"<table cellspacing=4px><tr>"                                              \
  u"<td width=140px height=60px bgcolor=#ffffff bgcolor-gradient-2=#2050c0>gradient</td>" \
  u"<td width=140px height=60px bgimage=check.png bgimage-style=tile>tiled</td>"          \
  u"<td width=140px height=60px bgimage=frame.png bgimage-style=border>border</td>"       \
  u"<td width=140px height=60px bgimage=states.png>picture</td>"                          \
  u"</tr></table>"

constexpr const char16_t* kBackgroundCells = BACKGROUND_CELLS;

constexpr const char16_t* kBackgrounds =
    BACKGROUND_CELLS
    u"<hr><hr type=sunken height=5><hr style=gradient height=3><hr type=cyclegradient height=3>"
    u"<layer><textcolor value=#c00000>a layer over the text</textcolor></layer>text under the layer<br/>"
    u"<table cellspacing=0><tr><td height=40px><div vertical=true><p>one</p><p>two</p><p>three</p></div></td>"
    u"</tr></table>";

// Pictures for the backgrounds page.
void writePictures(const text_test::MediumFolder& medium) {
  // Squares of 8 pixels alternate, so the pattern repeats every 16 pixels in both directions,
  // which is the distance the tile check uses.
  medium.write("check.png", text_test::pngBytes(16, 16, [](FXint x, FXint y) -> FXColor {
    return ((x / 8 + y / 8) % 2) ? FXRGBA(40, 140, 40, 255) : FXRGBA(220, 240, 220, 255);
  }));
  medium.write("frame.png", text_test::pngBytes(24, 24, [](FXint x, FXint y) -> FXColor {
    // The frame is 6 pixels wide on each side and leaves columns and rows 6 to 17 for the inner
    // colour.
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
    // Handles the events of showing the window, so that it is on the screen before a test paints
    // into it.
    app->runWhileEvents();
  }
  ~LayoutOnScreen() override {
    // The theme belongs to the application, which outlives the fixture. Resetting it here also
    // covers a test that an ASSERT ended early.
    vfx::FXApp::of(app)->getTheme().setFlatStyle(false);
    delete window;
  }

  /// Paints `markup` laid out at the window's width and grabs the window.
  std::vector<FXColor> show(FXKTextLayout& layout, const char16_t* markup, const char* picture) {
    layout.setText(markup);
    // Leaves 8 pixels of the window's width free: a window 600 wide gives a layout width of 592.
    layout.layout(window->getWidth() - 8, 0, true);
    layout.create();
    window->layout = &layout;
    std::vector<FXColor> pixels = grab(picture);
    // The window outlives the caller's layout, so the pointer goes back as soon as the pixels are
    // taken.
    window->layout = nullptr;
    return pixels;
  }
  /// Repaints the window and grabs it.
  std::vector<FXColor> grab(const char* picture) {
    // update() only marks the window for repainting; the paint itself happens while the events
    // run, so both must come before the grab.
    window->update();
    app->runWhileEvents();
    std::vector<FXColor> pixels;
    FXint w = 0, h = 0;
    EXPECT_TRUE(vfx::fxgrabwindow(window, pixels, w, h));
    EXPECT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/" + picture));
    return pixels;
  }
  FXColor at(const std::vector<FXColor>& pixels, int x, int y) const {
    // Pixels are stored row by row: in a window 600 wide, (2, 1) is element 602. The mask removes
    // the alpha byte, so expected colours have to be masked in the same way.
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
  // Starts two rows below the text and runs to the window's last row, so anything painted past the
  // document's extent is counted.
  EXPECT_EQ(inked(pixels, 0, layout.getExtentHeight() + 2, 600, 400 - layout.getExtentHeight() - 2, back), 0);
}

TEST_F(LayoutOnScreen, AHelpPageNormalAndFlat) {
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> normal = show(layout, kHelp, "text-help.png");
  const TextBox* table = nullptr;
  // A div can carry the table flag too, so it is excluded explicitly; with several tables the last
  // one would be kept.
  for (const TextBox& child : layout.getRootBox().children)
    if ((child.flags & BOX_TABLE) && !(child.flags & BOX_DIV)) table = &child;
  ASSERT_NE(table, nullptr);
  EXPECT_GT(table->w, 400);
  // The cell spanning the last two rows shows its colour down to the
  // table's bottom; the table's own colour stands beside it.
  EXPECT_EQ(at(normal, table->x + 1, table->y + table->h - 1), FXRGB(0xf0, 0xe0, 0xc0) & 0x00ffffffu);
  EXPECT_EQ(at(normal, table->x + table->w - 2, table->y + table->h - 1), FXRGB(0xdd, 0xe4, 0xee) & 0x00ffffffu);

  // Set before the second layout is built, so that its layout and its painting both see the flat
  // style.
  vfx::FXApp::of(app)->getTheme().setFlatStyle(true);
  FXKTextLayout flat(window, 0);
  const std::vector<FXColor> plain = show(flat, kHelp, "text-help-flat.png");
  const FXColor window6 = vfx::FXApp::of(app)->getStockColor(vfx::FXApp::COLOR_WINDOW).value() & 0x00ffffffu;
  // The point comes from the table of the first layout, which is still alive. It lay in the
  // coloured cell there, and in the flat style the window's colour stands in its place.
  EXPECT_EQ(at(plain, table->x + 1, table->y + table->h - 1), window6);
}

TEST_F(LayoutOnScreen, BackgroundsSeparatorsALayerAndAVerticalDiv) {
  text_test::MediumFolder medium;
  writePictures(medium);
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> pixels = show(layout, kBackgrounds, "text-backgrounds.png");
  // The first child of the root is the table with the cells, and its first child is the row.
  const TextBox& row = layout.getRootBox().children.front().children.front();
  std::vector<const TextBox*> cells;
  for (const TextBox& cell : row.children) cells.push_back(&cell);
  ASSERT_EQ(cells.size(), 4u);
  // The gradient runs from its second colour (blue) at the left to the
  // background colour (white) at the right.
  const TextBox& gradient = *cells[0];
  const FXColor left = at(pixels, gradient.x + 1, gradient.y + gradient.h - 2);
  const FXColor right = at(pixels, gradient.x + gradient.w - 2, gradient.y + gradient.h - 2);
  // Red is the channel to compare because it rises from 0x20 in the blue to 0xff in the white.
  // Checking only the direction leaves the exact steps of the gradient open.
  EXPECT_LT(FXREDVAL(left), FXREDVAL(right));
  // The tiles repeat from the cell's corner.
  const TextBox& tiled = *cells[1];
  EXPECT_EQ(at(pixels, tiled.x + 2, tiled.y + tiled.h - 2), at(pixels, tiled.x + 2 + 16, tiled.y + tiled.h - 2));
  // The border's frame colour at its edge.
  const TextBox& border = *cells[2];
  EXPECT_EQ(at(pixels, border.x + 1, border.y + border.h - 2), FXRGB(150, 60, 20) & 0x00ffffffu);
  // A picture without placement in the bottom-right corner, at its size.
  const TextBox& strip = *cells[3];
  // The picture is 36 rows high and ends at the cell's bottom, so 3 rows up is picture row 33, in
  // the dark part, and 34 rows up is row 2, in the part above row 12.
  EXPECT_EQ(at(pixels, strip.x + strip.w - 3, strip.y + strip.h - 3), FXRGB(40, 40, 40) & 0x00ffffffu);
  EXPECT_EQ(at(pixels, strip.x + strip.w - 3, strip.y + strip.h - 34), FXRGB(200, 40, 200) & 0x00ffffffu);
}

// The whole window painted on an image first, and the painter composing
// box by box, against the straight paint.
TEST_F(LayoutOnScreen, OffScreenAndStraightPaintGiveTheSamePixels) {
  text_test::MediumFolder medium;
  writePictures(medium);
  struct Page {
    const char16_t* markup;
    const char* straight;
    const char* offscreen;
    const char* composed;
  };
  const Page pages[] = {{kBackgrounds, "text-straight.png", "text-offscreen.png", "text-composed.png"},
                        {kHelp, "text-help-straight.png", "text-help-offscreen.png", "text-help-composed.png"}};
  for (const Page& page : pages) {
    // One layout serves all three paints of a page, so a difference can only come from the way of
    // painting.
    FXKTextLayout layout(window, 0);
    const std::vector<FXColor> straight = show(layout, page.markup, page.straight);
    // Each switch is turned on for one paint and off again before the checks, so the two ways
    // never mix and a failed ASSERT leaves neither switch on.
    for (bool* way : {&window->offscreen, &window->composeByBox}) {
      *way = true;
      const std::vector<FXColor> other =
          show(layout, page.markup, way == &window->offscreen ? page.offscreen : page.composed);
      *way = false;
      // The loop below indexes both pictures with one counter, so unequal sizes must end the test
      // here.
      ASSERT_EQ(straight.size(), other.size());
      std::size_t differing = 0;
      for (std::size_t i = 0; i < straight.size(); ++i)
        differing += (straight[i] & 0xffffffu) != (other[i] & 0xffffffu);
      EXPECT_EQ(differing, 0u) << page.composed;
    }
  }
}

// --- Painting by regions -------------------------------------------------------

TEST_F(LayoutOnScreen, BoxesComposeOffScreenOnlyWhereTheDCAllowsIt) {
  using vfx::FXDrawContext;
  FXKTextLayout layout(window, 0);
  layout.setText(u"<p bgcolor=#ffe0e0>composed</p>text");
  layout.layout(300, 0, true);
  layout.create();
  struct Case {
    std::vector<FXuint> capabilities;
    bool transparent;
    bool composed;
  };
  // The off-screen capability alone allows composing; the printer or the compose capability beside
  // it, or a transparent paint, turns it off again.
  const Case cases[] = {
      {{}, false, false},
      {{FXDrawContext::CAPS_OFFSCREEN}, false, true},
      {{FXDrawContext::CAPS_OFFSCREEN, FXDrawContext::CAPS_PRINTER}, false, false},
      {{FXDrawContext::CAPS_OFFSCREEN, FXDrawContext::CAPS_COMPOSE}, false, false},
      // Text over what the DC holds cannot be composed elsewhere.
      {{FXDrawContext::CAPS_OFFSCREEN}, true, false},
  };
  for (const Case& c : cases) {
    // A new context for each case, because capabilities and recorded calls would otherwise add up.
    vfx_test::RecordingDC dc(app);
    for (FXuint capability : c.capabilities) dc.setCapability(capability, 1);
    layout.paint(dc, TextRect{0, 0, 300, 200}, c.transparent, 0);
    const std::vector<vfx_test::RecordingDC::Call> images = dc.only("drawImage");
    ASSERT_EQ(images.size(), c.composed ? 1u : 0u) << c.capabilities.size() << c.transparent;
    if (!c.composed) {
      // The paragraph and the text after it are one call each, made directly on this context.
      EXPECT_EQ(dc.only("drawText").size(), 2u);
      continue;
    }
    // The root box on one image of the painted part, the rest in it.
    const TextBox& root = layout.getRootBox();
    EXPECT_EQ(images[0].x, 0);
    EXPECT_EQ(images[0].y, 0);
    // The image covers only the part of the root box inside the painted rectangle of 300 by 200,
    // so a smaller root gives a smaller image.
    EXPECT_EQ(images[0].w, std::min(root.w, 300));
    EXPECT_EQ(images[0].h, std::min(root.h, 200));
    // The text went into the image through another context, so this recorder sees the finished
    // image and no text.
    EXPECT_TRUE(dc.only("drawText").empty());
  }
  // A box with nothing to paint makes no image.
  vfx_test::RecordingDC dc(app);
  dc.setCapability(FXDrawContext::CAPS_OFFSCREEN, 1);
  // The regions and rectangles handed over are empty. The cast is needed because the layout gives
  // out its root box as const while paintBox takes a mutable one.
  RegionPainter(layout, vfx::FXRect32()).paintBox(const_cast<TextBox&>(layout.getRootBox()), vfx::FXRegion32(), dc, vfx::FXRect32(),
                                 FXKTextLayout::PaintLayered);
  EXPECT_TRUE(dc.calls.empty());
}

TEST_F(LayoutOnScreen, ABoxThatIsNotOpaqueShowsItsParentsPicture) {
  text_test::MediumFolder medium;
  writePictures(medium);
  // Dark dots on see-through pixels.
  medium.write("dots.png", text_test::pngBytes(8, 8, [](FXint x, FXint y) -> FXColor {
    return x < 4 && y < 4 ? FXRGBA(20, 20, 120, 255) : FXRGBA(0, 0, 0, 0);
  }));
  // The cells measure 96 by 48 with no spacing or padding, whole multiples of the 8-pixel tile, so
  // the same offset from each cell's corner meets the same part of the pattern.
  const char16_t* markup =
      u"<table bgimage=dots.png bgimage-style=tile cellspacing=0 cellpadding=0><tr>"
      u"<td width=96px height=48px>see</td><td width=96px height=48px opaque=true>solid</td>"
      u"<td width=96px height=48px bgcolor=#ffff00>yellow</td></tr></table>";
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> pixels = show(layout, markup, "text-region-picture.png");
  const TextBox& table = layout.getRootBox().children.front();
  // The recorded calls are matched by this picture's pointer below, so it has to be loaded.
  ASSERT_TRUE(table.backgroundImage && table.backgroundImage->picture);
  std::vector<const TextBox*> cells;
  for (const TextBox& cell : table.children.front().children) cells.push_back(&cell);
  ASSERT_EQ(cells.size(), 3u);
  // What the table's picture covers, recorded.
  vfx_test::RecordingDC dc(app);
  layout.paint(dc, TextRect{0, 0, 600, 400}, false, 0);
  // Gathers the areas into one region, so it makes no difference whether the picture was painted
  // in one call or in many pieces.
  vfx::FXRegion32 pictured;
  for (const vfx_test::RecordingDC::Call& call : dc.calls)
    if (call.object == table.backgroundImage->picture) pictured += call.painted();
  EXPECT_TRUE(pictured.contains(RegionPainter::rectOf(*cells[0]))) << "the parent's picture shows through";
  // Multiplying regions intersects them; an empty result means that not one pixel of the picture
  // fell into the opaque cell.
  EXPECT_TRUE((pictured * vfx::FXRegion32(RegionPainter::rectOf(*cells[1]))).empty()) << "an opaque box hides it";
  EXPECT_TRUE(pictured.contains(RegionPainter::rectOf(*cells[2])));
  // On the screen: the dots over the document's colour in the first cell,
  // that colour alone in the opaque one, the dots over yellow in the third.
  const FXColor back = layout.getBackColor().value() & 0x00ffffffu;
  const FXColor dot = FXRGB(20, 20, 120) & 0x00ffffffu, yellow = FXRGB(255, 255, 0) & 0x00ffffffu;
  const auto pixel = [&](const TextBox& cell, int x, int y) { return at(pixels, cell.x + x, cell.y + y); };
  // (x, y) from the cell's corner: 8 + 1 is in a dot, 8 + 5 between them.
  EXPECT_EQ(pixel(*cells[0], 9, 41), dot);
  EXPECT_EQ(pixel(*cells[0], 13, 45), back);
  EXPECT_EQ(pixel(*cells[1], 9, 41), back);
  EXPECT_EQ(pixel(*cells[1], 13, 45), back);
  EXPECT_EQ(pixel(*cells[2], 9, 41), dot);
  EXPECT_EQ(pixel(*cells[2], 13, 45), yellow);
}

TEST_F(LayoutOnScreen, TwoOverlappingLayers) {
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> pixels =
      show(layout,
           u"<layer><textcolor value=#d00000><b>FIRST LAYER</b></textcolor></layer>"
           u"<layer><textcolor value=#0000d0>second layer<br/>its second line</textcolor></layer>"
           u"text beneath both layers",
           "text-region-layers.png");
  // The two layers come first among the root's children, in the order of the markup.
  auto it = layout.getRootBox().children.begin();
  const TextBox& first = *it;
  const TextBox& second = *std::next(it);
  // Pixels mostly of one channel (the text is smoothed at its edges).
  const auto count = [&](int x, int y, int w, int h, int shift) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) {
        const FXColor c = at(pixels, i, j);
        const int main = (c >> shift) & 0xff;
        // The mean of the other two channels. Pure #d00000 gives 208 against 0 and counts as red;
        // a white pixel gives 255 against 255 and does not.
        const int others = ((c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff) - main) / 2;
        n += main > 120 && others < 80;
      }
    return n;
  };
  const int red = 0, blue = 16;
  EXPECT_GT(count(first.x, first.y, first.w, first.h, red), 20);
  EXPECT_EQ(count(first.x, first.y, first.w, first.h, blue), 0) << "the second layer leaves what the first painted";
  const int below = first.y + first.h;
  // The second layer has two lines and the first only one, so a strip of it remains below the
  // first layer's bottom.
  EXPECT_GT(count(second.x, below, second.w, second.y + second.h - below, blue), 20)
      << "and shows where the first did not reach";
}

TEST_F(LayoutOnScreen, AFixedBoxStaysWhileTheDocumentScrolls) {
  std::u16string markup =
      u"<table constant_y=true width=100% bgcolor=#305090><tr><td><textcolor value=#ffffff>fixed header"
      u"</textcolor></td></tr></table>";
  // The letter changes from line to line, so text that moved by a wrong distance does not match by
  // chance.
  for (int i = 0; i < 40; ++i) markup += u"line " + std::u16string(1, char16_t(u'a' + i % 26)) + u"<br/>";
  FXKTextLayout layout(window, 0);
  const std::vector<FXColor> top = show(layout, markup.c_str(), "text-region-unscrolled.png");
  const TextBox& fixed = layout.getRootBox().children.front();
  layout.setScrollOffset(0, 45);
  window->layout = &layout;
  // The offset is needed in two places: setScrollOffset tells the layout where the view stands,
  // and scrollY makes the window paint that part. They must agree.
  window->scrollY = 45;
  const std::vector<FXColor> scrolled = grab("text-region-scrolled.png");
  window->scrollY = 0;
  window->layout = nullptr;
  // Compares every row of the header but only each seventh column, with both pictures read at the
  // same window position.
  for (int y = fixed.y; y < fixed.y + fixed.h; ++y)
    for (int x = fixed.x; x < fixed.x + fixed.w; x += 7)
      ASSERT_EQ(at(scrolled, x, y), at(top, x, y)) << x << "," << y << ": the header keeps its place";
  // Beneath it the lines moved up by 45 pixels.
  const int below = fixed.y + fixed.h + 60;
  int same = 0;
  // A document line seen at row y after scrolling was at row y + 45 before, so the two pictures
  // are compared with that shift along one row of 200 pixels.
  for (int x = 0; x < 200; ++x) same += at(scrolled, x, below) == at(top, x, below + 45);
  EXPECT_EQ(same, 200);
}

TEST_F(LayoutOnScreen, TheWaterImageKeepsItsPlaceInTheViewAndAnOpaqueBoxHidesIt) {
  std::u16string markup = u"<table width=100% cellspacing=0><tr><td opaque=true height=200px>opaque</td></tr></table>";
  for (int i = 0; i < 40; ++i) markup += u"line<br/>";
  FXKTextLayout layout(window, 0);
  layout.setText(markup.c_str());
  layout.layout(300, 0, true);
  std::unique_ptr<FX::FXImage> water(new FX::FXImage(app, nullptr, 0, 40, 30));
  layout.setWaterImage(water.get());
  layout.create();
  EXPECT_NE(water->id(), 0u) << "created with the layout";
  layout.setViewRect(0, 0, 300, 200);
  TextRect placed;
  ASSERT_TRUE(layout.getWaterImageRect(placed));
  const TextBox& cell = layout.getRootBox().children.front().children.front().children.front();
  // Without this the unscrolled case would prove nothing, since the water would not be covered
  // completely.
  ASSERT_GE(cell.y + cell.h, placed.y + placed.h) << "unscrolled, the opaque cell lies over the water's place";
  struct Case {
    int scroll;
    bool shown;
  };
  // The cell is at least 200 high at the top of the document. Scrolled by 100 it has moved up by
  // as much and uncovers the bottom of the view, where the water belongs.
  for (const Case c : {Case{0, false}, Case{100, true}, Case{150, true}}) {
    layout.setScrollOffset(0, c.scroll);
    vfx_test::RecordingDC dc(app, vfx::FXRect32(0, 0, 300, 200));
    dc.setOrigin(0, -c.scroll);  // the view's top shows the scrolled line
    layout.paint(dc, TextRect{0, c.scroll, 300, 200}, false, 0);
    vfx::FXRegion32 drawn;
    std::int64_t sum = 0;
    for (const vfx_test::RecordingDC::Call& call : dc.only("drawArea"))
      if (call.object == water.get()) {
        drawn += call.painted();
        sum += call.painted().area();
      }
    // The sum counts a pixel once for each call that paints it, the region counts it once. Equal
    // values mean that no part of the water was painted twice.
    EXPECT_EQ(sum, drawn.area()) << c.scroll;
    EXPECT_EQ(drawn, c.shown ? vfx::FXRegion32(placed.x, placed.y, placed.w, placed.h) : vfx::FXRegion32())
        << "at the bottom right of the view, scrolled by " << c.scroll;
  }
  // The image is declared after the layout and so is destroyed first; taking it out here keeps the
  // layout from holding a dangling pointer.
  layout.setWaterImage(nullptr);
}

TEST_F(LayoutOnScreen, TheFlatStyleDrawsNoGradientPictureOrWater) {
  text_test::MediumFolder medium;
  writePictures(medium);
  // Set before the text is laid out, and reset by the fixture's destructor.
  vfx::FXApp::of(app)->getTheme().setFlatStyle(true);
  FXKTextLayout layout(window, 0);
  layout.setText(kBackgroundCells);
  layout.layout(600, 0, true);
  std::unique_ptr<FX::FXImage> water(new FX::FXImage(app, nullptr, 0, 40, 30));
  water->create();
  layout.setWaterImage(water.get());
  layout.create();
  layout.setViewRect(0, 0, 600, 400);
  vfx_test::RecordingDC dc(app);
  layout.paint(dc, TextRect{0, 0, 600, 400}, false, 0);
  // The cells ask for a gradient, a tile, a border and a picture, and a water image is set as
  // well, yet none of the three picture calls may appear.
  for (const char* op : {"drawArea", "drawImage", "drawIcon"}) EXPECT_TRUE(dc.only(op).empty()) << op;
  const FXColor window6 = vfx::FXApp::of(app)->getStockColor(vfx::FXApp::COLOR_WINDOW).value();
  const std::vector<vfx_test::RecordingDC::Call> fills = dc.only("fillRectangle");
  EXPECT_FALSE(fills.empty());
  // Even the white cell background from the markup gives way: every recorded fill uses the theme's
  // window colour.
  for (const vfx_test::RecordingDC::Call& fill : fills) EXPECT_EQ(fill.fg, window6);
  layout.setWaterImage(nullptr);
}

}  // namespace
