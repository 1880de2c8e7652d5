// The column selection dialog over a header: which columns become rows,
// moving rows, Cancel, and OK applying order and visibility with the
// header's notices to its target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/icon_list/FXKChooseDetailsDialog.h"
#include "browser_views/icon_list/FXKSimpleList.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::RecordingTarget;
using velmora_test::app;

// Every column is 60 wide; with flags left at 0 it is neither hidden, always shown nor withheld
// from the dialog.
ColumnInfo column(vfx::FXint number, const char* title, vfx::FXuint flags = 0) {
  return icon_list_test::makeColumn(number, title, flags, 60);
}

class ChooseDetails : public testing::Test {
protected:
  void SetUp() override {
    // Chores left over from an earlier test are run off before the new header can be affected by
    // them; TearDown does the same for the next test.
    drainChores();
    main = new FX::FXMainWindow(&app(), "owner", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 400, 300);
    header = new FXKHeader(main, &list, 70);
    main->create();
  }
  void TearDown() override {
    // The dialog was built on main and header, so it goes first. Deleting main then deletes the
    // header, which is its child window.
    dialog.reset();
    if (main->id()) app().destroyWindow(main);
    delete main;
    drainChores();
  }
  void open() { dialog = std::make_unique<FXKChooseDetailsDialog>(main, header); }
  // Writes each row as its title, with "+" when ticked and "!" when disabled: "Name+!" is a ticked
  // row that cannot be changed.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < dialog->getRows().size(); ++i) {
      std::string s = FXKIconItem::getCellText(dialog->getRows()[i], 0).toUTF8();
      if (dialog->isRowChecked(i)) s += "+";
      if (!dialog->isRowEnabled(i)) s += "!";
      out.push_back(s);
    }
    return out;
  }
  // Lists the header's columns in their present order, "-" marking an invisible one and a space
  // closing each: "Date Size- " means Size is last and hidden.
  std::string headerOrder() const {
    std::string out;
    for (vfx::FXint i = 0; i < header->getNumItems(); ++i) {
      out += header->getColumnInfo(i)->title.toUTF8();
      if (!header->isColumnVisible(i)) out += "-";
      out += " ";
    }
    return out;
  }
  void choose(std::size_t row) {
    FXKSimpleList* l = dialog->getList();
    l->setCurrentRow(dialog->getRows()[row], true);
    // Lets chores posted by the change of row finish before the next command relies on the current
    // row.
    drainChores();
  }
  long command(vfx::FXuint id) { return dialog->handle(nullptr, FXSEL(vfx::SEL_COMMAND, id), nullptr); }

  FX::FXMainWindow* main = nullptr;
  FXKHeader* header = nullptr;
  // Stands as the header's target and records what it is sent under selector 70.
  RecordingTarget list;
  std::unique_ptr<FXKChooseDetailsDialog> dialog;
};

TEST_F(ChooseDetails, RowsForTheOfferedColumns) {
  header->appendColumn(column(ColumnInfo::COLUMN_CHECK, "Check", ColumnInfo::NOT_OFFERED));
  header->appendColumn(column(0, "Name", ColumnInfo::ALWAYS_SHOWN));
  header->appendColumn(column(5, "Size"));
  header->appendColumn(column(6, "Date", ColumnInfo::HIDDEN));
  header->appendColumn(column(7, "Fixed", ColumnInfo::HIDDEN | ColumnInfo::ALWAYS_SHOWN));
  // The arguments are header indexes, not column numbers: 3 is Date (number 6) and 4 is Fixed
  // (number 7). Date still gets an unticked row, while Fixed, hidden and always shown at once,
  // gets none.
  header->hideColumn(3, false);
  header->hideColumn(4, false);
  open();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Name+!", "Size+", "Date"}));
  EXPECT_EQ(dialog->getMinimalWidth(), 300);
  EXPECT_EQ(dialog->getMinimalHeight(), 350);
}

TEST_F(ChooseDetails, UpAndDownCarryTheColumnWithTheSelection) {
  header->appendColumn(column(1, "A"));
  header->appendColumn(column(2, "B"));
  header->appendColumn(column(3, "C", ColumnInfo::ALWAYS_SHOWN));
  open();
  command(FXKChooseDetailsDialog::ID_UP);   // the first row is current: nothing moves
  EXPECT_EQ(rows(), (std::vector<std::string>{"A+", "B+", "C+!"}));
  command(FXKChooseDetailsDialog::ID_DOWN);
  EXPECT_EQ(rows(), (std::vector<std::string>{"B+", "A+", "C+!"}));
  // Row 1 now holds A. The answer is A's column number, 1, and not its index in the header, which
  // is still 0.
  EXPECT_EQ(dialog->getRowColumn(1), 1);
  command(FXKChooseDetailsDialog::ID_DOWN);
  EXPECT_EQ(rows(), (std::vector<std::string>{"B+", "C+!", "A+"}));
  command(FXKChooseDetailsDialog::ID_DOWN);   // last row: nothing
  EXPECT_EQ(rows(), (std::vector<std::string>{"B+", "C+!", "A+"}));
  // The current item has travelled with A from row 0 to row 2, which is why repeated Down commands
  // keep moving the same column.
  EXPECT_TRUE(dialog->getList()->browser().getCurrentItem()->isSame(dialog->getRows()[2]->getItem()));
  EXPECT_EQ(headerOrder(), "A B C ");   // nothing applied yet
}

TEST_F(ChooseDetails, OkAppliesOrderAndVisibilityAndCancelNothing) {
  header->appendColumn(column(ColumnInfo::COLUMN_CHECK, "Check", ColumnInfo::NOT_OFFERED));
  header->appendColumn(column(0, "Name", ColumnInfo::ALWAYS_SHOWN));
  header->appendColumn(column(5, "Size"));
  header->appendColumn(column(6, "Date"));
  open();
  // Check has no row, so the rows are Name, Size, Date and row 2 is Date. After Up they are Name,
  // Date, Size, and row 2 in the next step is Size.
  choose(2);
  command(FXKChooseDetailsDialog::ID_UP);   // Date above Size
  dialog->getList()->checkRow(dialog->getRows()[2], false, true);   // untick Size
  dialog->getList()->checkRow(dialog->getRows()[0], false, true);   // Name cannot go
  // Drops what the setup sent, so the counts below cover OK alone.
  list.messages.clear();
  EXPECT_EQ(command(vfx::FXDialogBox::ID_ACCEPT), 1);
  EXPECT_EQ(headerOrder(), "Check Name Date Size- ");
  EXPECT_EQ(list.of(vfx::SEL_DELETED, 70).size(), 1u);
  // Size stood at index 2 before OK; 3 is its place in the new order, so the notice about hiding
  // refers to the reordered header.
  EXPECT_EQ(reinterpret_cast<vfx::FXival>(list.of(vfx::SEL_DELETED, 70)[0].data), 3);
  EXPECT_FALSE(list.of(vfx::SEL_CHANGED, 70).empty());   // the swap

  // The old dialog is destroyed first, since the assignment in open() would otherwise build the
  // new one while the old one still existed.
  dialog.reset();
  open();
  command(FXKChooseDetailsDialog::ID_DOWN);
  EXPECT_EQ(command(vfx::FXDialogBox::ID_CANCEL), 1);
  EXPECT_EQ(headerOrder(), "Check Name Date Size- ");
}

TEST_F(ChooseDetails, NoColumnsAndAThousand) {
  open();
  EXPECT_TRUE(dialog->getRows().empty());
  command(FXKChooseDetailsDialog::ID_DOWN);
  command(vfx::FXDialogBox::ID_ACCEPT);
  EXPECT_EQ(header->getNumItems(), 0);
  dialog.reset();
  // Titles count from 0 and column numbers from 1, so the title matches the header index: "c999"
  // is at index 999.
  for (vfx::FXint i = 0; i < 1000; ++i) header->appendColumn(column(i + 1, ("c" + std::to_string(i)).c_str()));
  open();
  EXPECT_EQ(dialog->getRows().size(), 1000u);
  // Moving the last row up once exchanges it with its neighbour: c999 lands at 998 and c998 at
  // 999.
  choose(999);
  command(FXKChooseDetailsDialog::ID_UP);
  command(vfx::FXDialogBox::ID_ACCEPT);
  EXPECT_EQ(header->getColumnInfo(998)->title.toUTF8(), "c999");
  EXPECT_EQ(header->getColumnInfo(999)->title.toUTF8(), "c998");
}

}  // namespace
