// The icon list's inline rename: the field's start, the commit that asks
// the target, cancelling by Escape and by the model, Tab, and the field's
// look per style.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::RecordingTarget;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

class IconListRename : public icon_list_test::ListWindowTest<ListModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"alpha", "beta"};
    openWindow("rename", 400, 300);
    // Messages without a prepared answer are reported as not handled, so a rename is refused
    // unless a test prepares the answer 1.
    target.defaultAnswer = 0;
    list->setTarget(&target);
    // The tests look up the recorded messages by this selector id.
    list->setSelector(5);
    list->addViewStyle(VIEW_LIST);
    list->addViewStyle(VIEW_ICONS);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    list->refresh(FXKBrowser::REFRESH_ALL);
    drainChores();
    // Messages sent while the window was set up are dropped, so the tests count from zero.
    target.messages.clear();
  }
  void start(const char* path) {
    PathItem item(path);
    list->startEditing(&item, 0);
  }
  FXKIconItem* element(const char* path) const {
    PathItem item(path);
    // The cast passes null on when the list has no such element.
    return dynamic_cast<FXKIconItem*>(list->findElement(&item));
  }
  std::string cell(const char* path) const { return FXKIconItem::getCellText(element(path), 0).toUTF8(); }
  // Hands the key straight to the list's handler, without the server or the focus. Fields other
  // than the code are zero, so no modifier is held. A result of 1 means handled.
  long key(vfx::FXuint code) {
    FX::FXEvent event{};
    event.code = code;
    return list->handle(list, FXSEL(vfx::SEL_KEYPRESS, 0), &event);
  }
  // Replaces the whole text at once instead of typing it letter by letter.
  void type(const char* text) { list->getRenameField()->setText(text); }

  RecordingTarget target;
};

TEST_F(IconListRename, StartingFillsTheFieldWithTheCellText) {
  start("beta");
  ASSERT_TRUE(list->isRenaming());
  EXPECT_EQ(std::string(list->getRenameField()->getText().text()), "beta");
  EXPECT_EQ(list->getRenameColumn(), 0);
  // A second start during a rename is ignored, so the field keeps the text of beta.
  start("alpha");   // one rename at a time
  EXPECT_EQ(std::string(list->getRenameField()->getText().text()), "beta");
  PathItem gone("gone");
  // The running rename has to end first; otherwise the start for the unknown item would be ignored
  // for that reason alone.
  list->endEditing(false);
  list->startEditing(&gone, 0);
  EXPECT_FALSE(list->isRenaming());
}

TEST_F(IconListRename, CommittingAnUnchangedTextSendsNothing) {
  start("alpha");
  // The commit message sent directly answers 0 for an unchanged text, and ending with commit does
  // not ask the target either.
  EXPECT_EQ(list->handle(list, FXSEL(vfx::SEL_COMMAND, FXKIconList::ID_COMMITRENAME), element("alpha")), 0);
  list->endEditing(true);
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
}

TEST_F(IconListRename, TheTargetDecidesWhetherTheNewTextStays) {
  start("alpha");
  type("omega \u00e9\u4e2d");
  // The key counts as handled and the rename ends even though the target refuses the text; the
  // refusal shows only in the cell.
  EXPECT_EQ(key(vfx::KEY_Return), 1);
  EXPECT_FALSE(list->isRenaming());
  ASSERT_EQ(target.of(vfx::SEL_CHANGED, 5).size(), 1u);
  EXPECT_EQ(cell("alpha"), "alpha");   // not taken: the old text is back

  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("alpha");
  type("omega");
  EXPECT_EQ(key(vfx::KEY_KP_Enter), 1);
  // The element is still found under the path "alpha", because only its cell text changed and not
  // the item behind it.
  EXPECT_EQ(cell("alpha"), "omega");
}

TEST_F(IconListRename, EscapeAndTheModelCancel) {
  start("beta");
  type("other");
  EXPECT_EQ(key(vfx::KEY_Escape), 1);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
  EXPECT_EQ(cell("beta"), "beta");

  start("beta");
  PathItem beta("beta");
  // The model reports the edited item as deleted. This must end the rename without a commit, so
  // the target is not asked.
  list->handle(model.get(), FXSEL(vfx::SEL_DELETED, FXKDocument::ID_VIEW), &beta);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_TRUE(target.of(vfx::SEL_CHANGED, 5).empty());
}

TEST_F(IconListRename, TabCommitsAndGoesOnAsTab) {
  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("beta");
  type("gamma");
  key(vfx::KEY_Tab);
  EXPECT_FALSE(list->isRenaming());
  EXPECT_EQ(cell("beta"), "gamma");
  // The rename takes Tab as its end but does not swallow it: the target receives the key press as
  // well.
  EXPECT_EQ(target.of(vfx::SEL_KEYPRESS, 5).size(), 1u);   // then the ordinary key press
}

TEST_F(IconListRename, APressInTheListCommits) {
  target.answer(vfx::SEL_CHANGED, 5, 1);
  start("beta");
  type("delta");
  FX::FXEvent press{};
  // The press is handled by the commit, and its event needs no position for that.
  EXPECT_EQ(list->handle(list, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &press), 1);
  EXPECT_EQ(cell("beta"), "delta");
}

// The field in window coordinates against the edited item's: over its
// text, never past the viewport in LIST and DETAILS, fitted to its text and
// centred in the large styles.
TEST_F(IconListRename, TheFieldLiesOverTheEditedCellInEachStyle) {
  for (auto [style, name] : {std::pair<FXint, const char*>{VIEW_LIST, "list"}, {VIEW_DETAILS, "details"},
                             {VIEW_ICONS, "icons"}, {VIEW_TILES, "tiles"}, {VIEW_CATEGORY, "category"}}) {
    list->addViewStyle(style);
    list->setViewStyle(style, false);
    list->layout();
    start("beta");
    // The first layout places the items for the new style; this one follows the start so that the
    // field gets its place over the item.
    list->layout();
    FXKIconListEditFiled* field = list->getRenameField();
    ASSERT_TRUE(field->shown()) << style;
    FXKIconItem* item = element("beta");
    const vfx::FXRect32 rename = item->getRenameRect(0);
    vfx::FXPoint32 at{rename.x, rename.y};
    // The rename rectangle is relative to the item, and toWindow converts the point in place.
    item->toWindow(at);
    // The cell is the text rectangle grown by the field's margins, so that the field's text lies
    // on the item's. With margins of 2, a rectangle at x 10 and 50 wide gives a cell at x 8 and 54
    // wide.
    const vfx::FXRect32 cell(at.x - field->getMarginLeft(), at.y - field->getMarginTop(),
                             rename.w + field->getMarginLeft() + field->getMarginRight(),
                             rename.h + field->getMarginTop() + field->getMarginBottom());
    vfx::FXPoint32 corner{0, 0};
    item->toWindow(corner);
    const vfx::FXRect32 f(field->getX(), field->getY(), field->getWidth(), field->getHeight());
    // Over the edited item, not over the first one.
    EXPECT_GE(f.y + f.h, corner.y) << style;
    EXPECT_LE(f.y, corner.y + item->getHeight()) << style;
    if (style == VIEW_LIST || style == VIEW_DETAILS) {
      EXPECT_EQ(f.x, cell.x) << style;
      EXPECT_EQ(f.y, cell.y) << style;
      EXPECT_EQ(f.h, cell.h) << style;
      // The field is at least as wide as the cell and grows with its text, but its right edge
      // stays a pixel inside the viewport. With a viewport of 400 and a cell at x 20 it is at most
      // 379 wide.
      EXPECT_EQ(f.w, std::min(std::max(cell.w, field->getDefaultWidth()), list->getViewportWidth() - 1 - cell.x)) << style;
    } else {
      EXPECT_EQ(f.w, std::min(cell.w, field->getDefaultWidth())) << style;
      // The height follows from the width, because a narrower field wraps into more rows.
      EXPECT_EQ(f.h, field->getHeightForWidth(f.w)) << style;
      EXPECT_GT(f.w, vfx::fxtextwidth(field->getFont(), vfx::FXWString("beta"))) << style;
      // A field lower than its cell is centred: at y 100, a height of 20 in a cell of 40 starts at
      // 110. A higher one starts at the cell's top and grows downwards.
      EXPECT_EQ(f.y, f.h < cell.h ? cell.y + (cell.h - f.h) / 2 : cell.y) << style;
      // Only VIEW_ICONS centres the field across the cell; tiles and category keep it at the left
      // edge.
      EXPECT_EQ(f.x, style == VIEW_ICONS ? cell.x + (cell.w - f.w) / 2 : cell.x) << style;
    }
    vfx_test::settle(app());
    vfx::fxsavewindowpng(main, icon_list_test::shotPath(std::string("rename-") + name));
    // The rename must end before the next style, since a start during a rename is ignored. The
    // field is hidden but the pointer stays usable.
    list->endEditing(false);
    list->layout();
    EXPECT_FALSE(field->shown()) << style;
  }
}

// A LIST field that would reach the viewport's edge ends a pixel before it;
// a tile's one-line field sits in the middle of the taller cell.
TEST_F(IconListRename, TheFieldStopsBeforeTheViewportsEdgeAndCentresInATallCell) {
  start("beta");
  type("a name far longer than the window is wide, so that the field must stop at its edge");
  // Setting the text from code does not announce a change, so the message that typing would cause
  // is sent by hand.
  list->handle(list->getRenameField(), FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_RENAMEFIELD), nullptr);
  list->layout();
  FXKIconListEditFiled* field = list->getRenameField();
  // Confirms that the text really is too wide; otherwise the next check would not test the limit.
  EXPECT_GT(field->getDefaultWidth(), list->getViewportWidth());
  EXPECT_EQ(field->getX() + field->getWidth(), list->getViewportWidth() - 1);
  list->endEditing(false);

  list->addViewStyle(VIEW_TILES);
  list->setViewStyle(VIEW_TILES, false);
  list->layout();
  start("beta");
  list->layout();
  FXKIconItem* item = element("beta");
  vfx::FXPoint32 corner{0, 0};
  item->toWindow(corner);
  // For an item 50 pixels high the middle is 2 + 48 / 2 = 26 below its top.
  const FXint middle = corner.y + 2 + (item->getHeight() - 2) / 2;   // the cell runs from y 2 to the bottom
  EXPECT_LT(field->getHeight(), item->getHeight());
  // Halving whole pixels may round either way, so a difference of one is allowed.
  EXPECT_LE(std::abs(field->getY() + field->getHeight() / 2 - middle), 1);
}

// The field's own size: its widest line with room for the cursor, and its
// rows at a width, wrapped when it wraps words.
TEST_F(IconListRename, TheFieldMeasuresItsText) {
  start("beta");
  FXKIconListEditFiled* field = list->getRenameField();
  FX::FXFont* font = field->getFont();
  const FXint margins = field->getMarginLeft() + field->getMarginRight();
  const FXint rows = field->getMarginTop() + field->getMarginBottom();
  const FXint fh = font->getFontHeight();
  // The trailing space in the measured text is the room for the cursor behind the last letter.
  EXPECT_EQ(field->getDefaultWidth(), vfx::fxtextwidth(font, vfx::FXWString("beta ")) + margins);
  // A width of 5 is far too small for "beta", yet the height stays at one row.
  EXPECT_EQ(field->getHeightForWidth(5), fh + rows);   // not wrapped in LIST
  type("one\nlonger line");
  EXPECT_EQ(field->getDefaultWidth(), vfx::fxtextwidth(font, vfx::FXWString("longer line ")) + margins);
  EXPECT_EQ(field->getDefaultHeight(), 2 * fh + rows);
  type("");
  // An empty field keeps the width of one space and the height of one row, so it stays visible and
  // can be typed into.
  EXPECT_EQ(field->getDefaultWidth(), vfx::fxtextwidth(font, vfx::FXWString(" ")) + margins);
  EXPECT_EQ(field->getDefaultHeight(), fh + rows);
  list->endEditing(false);

  list->setViewStyle(VIEW_ICONS, false);
  start("beta");
  type("aaaa aaaa aaaa");
  // This width holds one word with its space, so the three words need three rows; at the field's
  // own default width they fit on one.
  const FXint narrow = vfx::fxtextwidth(font, vfx::FXWString("aaaa ")) + margins;
  EXPECT_EQ(field->getHeightForWidth(narrow), 3 * fh + rows);
  EXPECT_EQ(field->getHeightForWidth(field->getDefaultWidth()), fh + rows);
}

// Scrolling moves the field with the contents.
TEST_F(IconListRename, TheFieldMovesWithTheContents) {
  // Together with the two paths from SetUp this makes 42 rows, more than the window can show, so
  // there is something to scroll.
  for (int i = 0; i < 40; ++i) model->paths.push_back("row" + std::to_string(i));
  list->addViewStyle(VIEW_DETAILS);
  list->setViewStyle(VIEW_DETAILS, false);
  list->refresh(FXKBrowser::REFRESH_ALL);
  list->layout();
  start("beta");
  list->layout();
  FXKIconListEditFiled* field = list->getRenameField();
  const FXint x = field->getX(), y = field->getY();
  // FOX counts a scrolled position as negative, so -30 moves the contents and the field up by 30
  // pixels.
  list->setPosition(0, -30);
  EXPECT_EQ(field->getX(), x);
  EXPECT_EQ(field->getY(), y - 30);
  list->setPosition(0, 0);
  // Scrolling back must restore the first position exactly, without any drift.
  EXPECT_EQ(field->getY(), y);
}

TEST_F(IconListRename, TheFieldWrapsOutsideListAndDetails) {
  start("alpha");
  EXPECT_EQ(list->getRenameField()->getTextStyle() & FX::TEXT_WORDWRAP, 0u);
  list->endEditing(false);
  list->setViewStyle(VIEW_ICONS, false);
  start("alpha");
  EXPECT_NE(list->getRenameField()->getTextStyle() & FX::TEXT_WORDWRAP, 0u);
  // The field can take the focus only while the window has it, so the check also passes when the
  // server gave the focus elsewhere.
  EXPECT_TRUE(list->getRenameField()->hasFocus() || !main->hasFocus());
}

}  // namespace
