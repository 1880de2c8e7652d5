// The box tree: opening and closing boxes, what a box inherits, the nesting
// limit, and clearing.
#include <gtest/gtest.h>

#include "tests/text_format/kit/layout_records.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

using text_test::LayoutInspection;

// Every test starts from an empty text, which leaves the root box alone in the tree. The tests
// then call createBox and closeBox themselves, without any markup.
class Boxes : public testing::Test {
protected:
  Boxes() : layout(text_test::ownerWindow(), 0) { layout.setText(u""); }
  TextBox& root() { return layout.getRootBox(); }
  FXKTextLayout layout;
};

TEST_F(Boxes, BoxWithTheParentsFormattingKeepsNoState) {
  // The current state still equals the root's here, so the box stores no style of its own. Its id
  // is 2 because the root has 1.
  TextBox* box = layout.createBox(&root(), 0, BOX_PARAGRAPH);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->style, nullptr);
  EXPECT_EQ(box->id, 2);
  EXPECT_EQ(box->parent, &root());
  EXPECT_EQ(box->firstRun, -1);
  // Changing the current state directly does what a formatting tag between two boxes would do. The
  // next box then differs from its parent and must store a style.
  layout.getCurrentState().flags |= TEXT_BOLD;
  TextBox* bold = layout.createBox(box, 0, BOX_PARAGRAPH);
  ASSERT_NE(bold->style, nullptr);
  EXPECT_TRUE(bold->style->flags & TEXT_BOLD);
  // Italic is added after the box opened, so closing has to drop it, while bold, set before the
  // opening, stays.
  layout.getCurrentState().flags |= TEXT_ITALIC;
  EXPECT_EQ(layout.closeBox(bold, 3), box);
  EXPECT_EQ(bold->textEnd, 3);
  EXPECT_EQ(layout.getCurrentState().flags & (TEXT_BOLD | TEXT_ITALIC), FXuint(TEXT_BOLD))
      << "closing restores the formatting at the box's opening";
  // This box has no style, so the formatting to restore must come from further up the tree.
  layout.closeBox(box, 3);
  EXPECT_EQ(layout.getCurrentState().flags & TEXT_BOLD, 0u) << "the root's formatting";
  EXPECT_EQ(layout.closeBox(nullptr, 0), nullptr);
}

TEST_F(Boxes, EveryBoxResetsIndentAndTabStop) {
  // Both values are set away from what is expected below, so the test fails if createBox leaves
  // them alone.
  layout.getCurrentState().indent = 5;
  layout.getCurrentState().tabStop = 3;
  layout.createBox(&root(), 0, BOX_DIV);
  EXPECT_EQ(layout.getCurrentState().indent, 0);
  EXPECT_EQ(layout.getCurrentState().tabStop, 8);
}

TEST_F(Boxes, TableResetsTheTextColoursForItsContent) {
  layout.getCurrentState().colour(TextState::TEXT_COLOUR) = vfx::FXStockColor(FXColor(0xFF112233));
  layout.createBox(&root(), 0, BOX_TABLE);
  const TextState& state = layout.getCurrentState();
  EXPECT_EQ(state.colour(TextState::TEXT_COLOUR).value(), 0u);
  EXPECT_EQ(state.colour(TextState::BACK_COLOUR).value(), text_test::kWindowColour);
  EXPECT_EQ(state.colour(TextState::HOVER_BACK_COLOUR).value(), text_test::kWindowColour);
}

TEST_F(Boxes, ChildrenInheritModesAndCellsTheirWidths) {
  // The units and the percent flag go with the width: a column takes all of them from its parent,
  // while a paragraph starts at width 0 without BOX_POINTS.
  root().flags |= BOX_HTML | BOX_DISABLED | BOX_POINTS | BOX_WIDTH_PERCENT;
  root().width = 50;
  root().alignment = TEXT_ALIGN_CENTER;
  // A parent with a gradient colour is what gives the cell BOX_PARENT_GRADIENT below.
  root().colour(TextBox::GRADIENT_COLOUR) = vfx::FXStockColor(FXColor(0xFF000001));
  TextBox* cell = layout.createBox(&root(), 0, BOX_COLUMN);
  EXPECT_EQ(cell->flags & (BOX_HTML | BOX_DISABLED | BOX_POINTS | BOX_WIDTH_PERCENT | BOX_PARENT_GRADIENT),
            FXuint(BOX_HTML | BOX_DISABLED | BOX_POINTS | BOX_WIDTH_PERCENT | BOX_PARENT_GRADIENT));
  EXPECT_EQ(cell->width, 50);
  EXPECT_EQ(cell->alignment, FXuint(TEXT_ALIGN_CENTER));
  TextBox* paragraph = layout.createBox(&root(), 0, BOX_PARAGRAPH);
  EXPECT_EQ(paragraph->width, 0);
  EXPECT_EQ(paragraph->spacing, 1);
  EXPECT_EQ(paragraph->flags & BOX_POINTS, 0u);
}

TEST_F(Boxes, NestingStopsAtTheLimitAndDropsTheMatchingCloses) {
  TextBox* box = &root();
  int opened = 0;
  for (int i = 0; i < FXKTextLayout::kMaxOpenBoxes + 10; ++i) {
    // A refusal is remembered under the tag name, and the loop stays at the deepest box. Ten
    // rounds past the limit leave ten refused opens.
    if (!layout.mayOpenBox(u"div")) continue;
    TextBox* child = layout.createBox(box, 0, BOX_DIV);
    ASSERT_NE(child, nullptr);
    box = child;
    ++opened;
  }
  EXPECT_EQ(opened, FXKTextLayout::kMaxOpenBoxes);
  // createBox checks the limit itself, even when mayOpenBox was not asked. This direct refusal is
  // not counted, as the ten closes below show.
  EXPECT_EQ(layout.createBox(box, 0, BOX_DIV), nullptr);
  EXPECT_TRUE(layout.limitsHit() & TEXT_LIMIT_NESTING);
  EXPECT_EQ(LayoutInspection(layout).deepest(), FXKTextLayout::kMaxOpenBoxes);
  int dropped = 0;
  while (layout.takeRefusedClose(u"div")) ++dropped;
  EXPECT_EQ(dropped, 10) << "one close for each refused open";
  EXPECT_FALSE(layout.takeRefusedClose(u"p"));
  layout.setText(u"");
  EXPECT_EQ(LayoutInspection(layout).deepest(), 0);
  EXPECT_NE(layout.createBox(&root(), 0, BOX_DIV), nullptr) << "a new text starts with no box open";
}

TEST_F(Boxes, ClearLeavesOnlyTheRoot) {
  layout.createBox(&root(), 0, BOX_DIV);
  layout.setText(u"x");
  EXPECT_EQ(LayoutInspection(layout).boxes(), "1[0,1)");
  EXPECT_EQ(layout.getBoxCounter(), 1);
  // Anchors and links hold one entry each even though this text has neither, so an empty document
  // has size 1 here, not 0.
  EXPECT_EQ(layout.getAnchors().size(), 1u);
  EXPECT_EQ(layout.getLinks().size(), 1u);
  ASSERT_NE(root().style, nullptr);
  EXPECT_EQ(root().colours[TextBox::BACK_COLOUR].value(), text_test::kWindowColour);
}

TEST_F(Boxes, CopyIsDeep) {
  TextBox* child = layout.createBox(&root(), 0, BOX_DIV);
  // Without a changed state the inner box would store no style, and the last check would compare
  // two null pointers.
  layout.getCurrentState().flags |= TEXT_BOLD;
  layout.createBox(child, 0, BOX_DIV);
  TextBox copy(root());
  ASSERT_EQ(copy.children.size(), 1u);
  // The copied children must point at the copied parents. A parent pointer taken over as it is
  // would lead back into the first tree.
  EXPECT_EQ(copy.children.front().parent, &copy);
  EXPECT_EQ(copy.children.front().children.front().parent, &copy.children.front());
  EXPECT_NE(copy.children.front().children.front().style.get(), child->children.front().style.get());
}

}  // namespace
