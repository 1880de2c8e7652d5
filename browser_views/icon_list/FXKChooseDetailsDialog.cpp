/*
 * Lets the user reorder, show and hide a header's columns in a list of rows, and changes the
 * header only on OK. The constructor builds the widgets and then one row per offered column,
 * filling rows_ and columns_ in step, so one index serves both. Up and Down go through move to
 * exchange, which swaps the contents of two rows and leaves the rows where they are. OK runs
 * apply, which walks the header and makes its order and visibility match the rows.
 */
#include "browser_views/icon_list/FXKChooseDetailsDialog.h"

#include <memory>
#include <string>

#include "browser_views/icon_list/FXKSimpleList.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

// Cancel has no entry here, so it goes to the base dialog without passing through apply, and the
// header stays as it was.
FXDEFMAP(FXKChooseDetailsDialog) FXKChooseDetailsDialogMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_ACCEPT, FXKChooseDetailsDialog::onCmdAccept),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKChooseDetailsDialog::ID_UP, FXKChooseDetailsDialog::onCmdUp),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKChooseDetailsDialog::ID_DOWN, FXKChooseDetailsDialog::onCmdDown),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKChooseDetailsDialog::ID_HELP, FXKChooseDetailsDialog::onCmdHelp),
};
FXIMPLEMENT(FXKChooseDetailsDialog, vfx::FXDialogBox, FXKChooseDetailsDialogMap,
            ARRAYNUMBER(FXKChooseDetailsDialogMap))

namespace {

// A message without a translation gives an empty text, never a null pointer to FXWString.
FXWString text(std::uint32_t message) {
  const char16_t* t = Common::translateMessage(message);
  return FXWString(t ? t : u"");
}

bool offersHelp(FX::FXWindow* owner) {
  vfx::FXApp* app = owner ? vfx::FXApp::of(owner->getApp()) : nullptr;
  return app && app->hasHelp();
}

// The Help button's picture: the first (normal) frame of the library's
// strip of three square frames side by side.
FX::FXIcon* helpPicture(FX::FXApp* app) {
  // Gives null when there is no application layer or no strip. Otherwise the caller owns the
  // returned icon; the strip is given back here.
  vfx::FXApp* layer = vfx::FXApp::of(app);
  FX::FXIcon* strip = layer ? vfx::fxloadbuiltinicon(app, vfx::FXBuiltinPictureId::HelpButton) : nullptr;
  if (!strip) return nullptr;
  // The height gives the side of one frame: in a strip 48 wide and 16 high, columns 0 to 15 are
  // copied.
  const FXint side = strip->getHeight();
  // With no pixels passed in, IMAGE_OWNED makes the icon allocate its own buffer, which the
  // setPixel calls below need.
  auto* frame = new FX::FXIcon(app, nullptr, vfx::BUILTIN_ICON_CLEAR, FX::IMAGE_KEEP | FX::IMAGE_OWNED | FX::IMAGE_ALPHACOLOR,
                               side, side);
  for (FXint y = 0; y < side; ++y)
    for (FXint x = 0; x < side && x < strip->getWidth(); ++x) frame->setPixel(x, y, strip->getPixel(x, y));
  layer->freeImageStub(strip);
  return frame;
}

constexpr FXuint BUTTON = FX::BUTTON_NORMAL | FX::LAYOUT_FILL_X;

}  // namespace

FXKChooseDetailsDialog::FXKChooseDetailsDialog(FX::FXWindow* owner, FXKHeader* header)
    : vfx::FXDialogBox(owner, text(Common::Msg::ColumnSelectionTitle),
                       vfx::DIALOG_STANDARD | FX::DECOR_SHRINKABLE, 0, 0, 0, 350, 10, 10, 10, 10, 4, 4),
      header_(header) {
  auto* column = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  new FX::FXLabel(column, vfx::fxhotkeylabel(text(Common::Msg::ColumnSelectionPrompt)), nullptr,
                  FX::LAYOUT_FILL_X | FX::JUSTIFY_LEFT, 0, 0, 0, 0, 2, 2, 2, 2);
  auto* middle = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  auto* framed = new FX::FXVerticalFrame(middle, FX::FRAME_SUNKEN | FX::FRAME_THICK | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y,
                                         0, 0, 0, 0, 0, 0, 0, 0);
  // The list must stay unsorted: a row's position is the order that apply gives the header, and
  // rows_ is indexed by that position.
  list_ = new FXKSimpleList(framed, FXKIconList::ICONLIST_UNSORTED | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, this,
                            ID_LIST);
  auto* buttons = new FX::FXVerticalFrame(middle, FX::LAYOUT_FILL_Y | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 4, 4, 4, 4);
  auto* up = new FX::FXButton(buttons, vfx::fxhotkeylabel(text(Common::Msg::ButtonUp)), nullptr, this, ID_UP, BUTTON,
                              0, 0, 0, 0, 2, 2, 2, 2);
  auto* down = new FX::FXButton(buttons, vfx::fxhotkeylabel(text(Common::Msg::ButtonDown)), nullptr, this, ID_DOWN,
                                BUTTON, 0, 0, 0, 0, 2, 2, 2, 2);
  up->setHelpText(text(Common::Msg::MoveLineHelp).toFXString());
  down->setHelpText(text(Common::Msg::MoveLineHelp).toFXString());
  new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4);
  new FX::FXFrame(column, FX::FRAME_LINE | FX::LAYOUT_FILL_X | FX::LAYOUT_FIX_HEIGHT, 0, 0, 0, 1);
  auto* bottom = new FX::FXHorizontalFrame(column, FX::LAYOUT_FILL_X | FX::LAYOUT_BOTTOM, 0, 0, 0, 0, 0, 0, 10, 0);
  // The picture is loaded only along with the button; otherwise helpIcon_ stays null, which the
  // destructor's delete accepts.
  if (offersHelp(owner)) {
    helpIcon_ = helpPicture(getApp());
    auto* help = new FX::FXButton(bottom, vfx::fxhotkeylabel(text(Common::Msg::ButtonHelp)), helpIcon_, this, ID_HELP,
                                  FX::BUTTON_NORMAL | FX::ICON_BEFORE_TEXT | FX::LAYOUT_LEFT, 0, 0, 0, 0, 10, 10, 2, 2);
    help->setHelpText(text(Common::Msg::HelpButtonHelp).toFXString());
  }
  auto* right = new FX::FXHorizontalFrame(bottom, FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 0, 0, 0, 0);
  new FX::FXButton(right, vfx::fxhotkeylabel(text(Common::Msg::ButtonOk)), nullptr, this, ID_ACCEPT,
                   FX::BUTTON_NORMAL | FX::BUTTON_DEFAULT | FX::BUTTON_INITIAL, 0, 0, 0, 0, 10, 10, 2, 2);
  new FX::FXButton(right, vfx::fxhotkeylabel(text(Common::Msg::ButtonCancel)), nullptr, this, ID_CANCEL,
                   FX::BUTTON_NORMAL, 0, 0, 0, 0, 10, 10, 2, 2);

  list_->addColumn(FXWString(), ColumnInfo::NOT_OFFERED | ColumnInfo::ALWAYS_SHOWN | ColumnInfo::GROUP_HIDDEN |
                                    ColumnInfo::SORTABLE | ColumnInfo::STRETCH,
                   ColumnInfo::COLUMN_CHECK);
  list_->addColumn(text(Common::Msg::ColumnTitle),
                   ColumnInfo::NOT_OFFERED | ColumnInfo::ALWAYS_SHOWN | ColumnInfo::SORTABLE | ColumnInfo::STRETCH);

  // A null header gives a dialog with no rows, and apply then does nothing.
  for (FXint i = 0; header_ && i < header_->getNumItems(); ++i) {
    const ColumnInfo* info = header_->getColumnInfo(i);
    if (!info || (info->flags & ColumnInfo::NOT_OFFERED)) continue;
    // Such a column would get an unticked row that nobody could tick, so it gets none.
    if ((info->flags & ColumnInfo::HIDDEN) && (info->flags & ColumnInfo::ALWAYS_SHOWN)) continue;
    FXKIconItem* row = list_->addRow(info->title);
    if (!row) continue;
    row->makeCell(ColumnInfo::COLUMN_CHECK);
    list_->checkRow(row, header_->isColumnVisible(i), false);
    if (info->flags & ColumnInfo::ALWAYS_SHOWN) list_->enableRow(row, false, false);
    // Both vectors grow together, and only after addRow has succeeded, so rows_[i] and columns_[i]
    // describe the same column.
    rows_.push_back(row);
    columns_.push_back(info->column);
  }
}

FXKChooseDetailsDialog::~FXKChooseDetailsDialog() {
  // The buttons point at the picture: they go first.
  while (getFirst()) delete getFirst();
  delete helpIcon_;
}

// The tick is read from the browser's checked list and not from a copy in the dialog. A row number
// past the end counts as unchecked.
bool FXKChooseDetailsDialog::isRowChecked(std::size_t row) const {
  return row < rows_.size() && list_->browser().isInList(FXKBrowser::LIST_CHECKED, rows_[row]->getItem()) != 0;
}

// Whether a row is enabled is read from whether the browser lets its item be selected.
bool FXKChooseDetailsDialog::isRowEnabled(std::size_t row) const {
  return row < rows_.size() && list_->browser().canSelect(rows_[row]->getItem());
}

std::size_t FXKChooseDetailsDialog::currentRow() const {
  // The model's current item, which the list's current element follows.
  FXKBrowserItem* current = list_->browser().getCurrentItem();
  for (std::size_t i = 0; current && i < rows_.size(); ++i)
    if (rows_[i]->getItem() && rows_[i]->getItem()->isSame(current)) return i;
  // One past the last row means that none is current; move tests for this.
  return rows_.size();
}

// Swaps column number, title, tick and enabled state but not the pointers in rows_, which must
// keep matching the order on the screen. With columns_ {0, 5, 7}, exchanging rows 1 and 2 gives
// {0, 7, 5}. Both indexes must be in range.
void FXKChooseDetailsDialog::exchange(std::size_t a, std::size_t b) {
  std::swap(columns_[a], columns_[b]);
  const FXWString ta = FXKIconItem::getCellText(rows_[a], 0), tb = FXKIconItem::getCellText(rows_[b], 0);
  rows_[a]->setCellText(0, tb);
  rows_[b]->setCellText(0, ta);
  // Both ticks are read before either is written; otherwise the second row would get back its own
  // value. The enabled states below follow the same rule.
  const bool ca = isRowChecked(a), cb = isRowChecked(b);
  list_->checkRow(rows_[a], cb, true);
  list_->checkRow(rows_[b], ca, true);
  const bool ea = isRowEnabled(a), eb = isRowEnabled(b);
  list_->enableRow(rows_[a], eb, true);
  list_->enableRow(rows_[b], ea, true);
  setenv("PROBE_BT", "1", 1);
}

void FXKChooseDetailsDialog::move(bool down) {
  const std::size_t at = currentRow();
  if (at >= rows_.size()) return;
  // The ends do not wrap. Of three rows, row 2 cannot go down (2 + 1 >= 3) and row 0 cannot go up.
  if (down ? at + 1 >= rows_.size() : at == 0) return;
  const std::size_t to = down ? at + 1 : at - 1;
  // The selection and the current row go to the neighbour that is about to receive the contents,
  // so the user still has the same column in hand and can press the button again.
  list_->selectRow(rows_[at], false, true);
  list_->setCurrentRow(rows_[to], true);
  list_->selectRow(rows_[to], true, true);
  exchange(at, to);
}

long FXKChooseDetailsDialog::onCmdUp(FX::FXObject*, FX::FXSelector, void*) {
  move(false);
  return 1;
}

long FXKChooseDetailsDialog::onCmdDown(FX::FXObject*, FX::FXSelector, void*) {
  move(true);
  return 1;
}

// Works from left to right, swapping the wanted column into each offered position, so the
// positions already passed are final. For a header {check, 0, 5, 7} and columns_ {7, 0, 5},
// position 0 is skipped, positions 1 and 3 are swapped to give {check, 7, 5, 0}, then 2 and 3 to
// give {check, 7, 0, 5}.
void FXKChooseDetailsDialog::apply() {
  if (!header_) return;
  std::size_t row = 0;
  for (FXint at = 0; at < header_->getNumItems() && row < rows_.size(); ++at) {
    const ColumnInfo* info = header_->getColumnInfo(at);
    // Columns that are not offered keep their position and use up no row, so `row` falls behind
    // `at`.
    if (info && (info->flags & ColumnInfo::NOT_OFFERED)) continue;
    // The position is looked up anew for each row, because earlier swaps may have moved the
    // column.
    const FXint from = header_->findItemByColumn(columns_[row]);
    if (from >= 0 && from != at) vfx::fxswapheaderitems(header_, at, from, true);
    // The swap may have put another column here, so the record is read again; `info` was taken
    // before it.
    const ColumnInfo* placed = header_->getColumnInfo(at);
    // An always-shown column stays shown whatever its row says.
    if (isRowChecked(row) || (placed && (placed->flags & ColumnInfo::ALWAYS_SHOWN)))
      header_->showColumn(at, true);
    else
      header_->hideColumn(at, true);
    ++row;
  }
}

// The changes go to the header first; the base handler then ends the dialog.
long FXKChooseDetailsDialog::onCmdAccept(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  apply();
  return vfx::FXDialogBox::onCmdAccept(sender, sel, ptr);
}

long FXKChooseDetailsDialog::onCmdHelp(FX::FXObject*, FX::FXSelector, void*) {
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  if (!app) return 0;
  vfx::FXAppBase::showHelpParams params;
  // The help call takes its topic as text, here "1000".
  params.topic = FXWString(std::to_string(HELP_ID).c_str());
  params.window = this;
  app->showHelp(params);
  return 1;
}
