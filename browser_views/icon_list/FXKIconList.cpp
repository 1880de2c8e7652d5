/*
 * Builds the icon list window, routes its messages to handlers and keeps the appearance record of
 * the shown view style in force. Style changes go through setViewStyle, which copies the style's
 * own record, or the default one, into current_, tells the target and has everything laid out
 * again. Colour changes go to current_ and to the stored record, so they outlast a switch of
 * style. Pictures are decoded first and get their display resources once the window exists, which
 * the code tests by id(). The list deletes its check and expand pictures, context pane and rename
 * item, but only borrows the background and second pictures.
 */
#include "browser_views/icon_list/FXKIconList.h"

#include "core/common/message_catalogue.h"
#include "platform/fox/fxlistpictures.h"

// FOX looks a message up here by type and id together, so SEL_DELETED from the model and from the
// header reach different handlers. Entries with id 0 take the window's own events. The ranged
// entries share one handler per range, which works the style or column out of the id: ID_SORTBY +
// 3 is 80 and means column 3. The ranges must not overlap, since the first matching entry wins.
FXDEFMAP(FXKIconList) FXKIconListMap[] = {
    FXMAPFUNC(vfx::SEL_KEYPRESS, 0, FXKIconList::onKeyPress),
    FXMAPFUNC(vfx::SEL_KEYRELEASE, 0, FXKIconList::onKeyRelease),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKIconList::onLeftBtnPress),
    FXMAPFUNC(vfx::SEL_CLICKED, 0, FXKIconList::onClicked),
    FXMAPFUNC(vfx::SEL_MOTION, 0, FXKIconList::onMotion),
    FXMAPFUNC(vfx::SEL_LEAVE, 0, FXKIconList::onLeave),
    FXMAPFUNC(vfx::SEL_FOCUSIN, 0, FXKIconList::onFocusIn),
    FXMAPFUNC(vfx::SEL_FOCUSOUT, 0, FXKIconList::onFocusOut),
    FXMAPFUNC(vfx::SEL_FOCUS_SELF, 0, FXKIconList::onFocusSelf),
    FXMAPFUNC(vfx::SEL_ANIMATIONEND, 0, FXKIconList::onAnimationEnd),
    FXMAPFUNC(vfx::SEL_ANIMATIONBEGIN, 0, FXKIconList::onAnimationBegin),
    FXMAPFUNC(vfx::SEL_DISPLAYCHANGED, 0, FXKIconList::onDisplayChanged),
    FXMAPFUNC(vfx::SEL_SETTINGCHANGED, 0, FXKIconList::onDisplayChanged),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowserView::ID_HELPATPOINT, FXKIconList::onUpdHelpAtPoint),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowserView::ID_CURRENTHELP, FXKIconList::onUpdCurrentHelp),
    FXMAPFUNC(vfx::SEL_DESELECTED, FXKDocument::ID_VIEW, FXKIconList::onModelDeselected),
    FXMAPFUNC(vfx::SEL_SELECTED, FXKDocument::ID_VIEW, FXKIconList::onModelSelected),
    FXMAPFUNC(vfx::SEL_DELETED, FXKDocument::ID_VIEW, FXKIconList::onModelDeleted),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_TOGGLEGROUPCHECK, FXKIconList::onCmdGroupCheck),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMSELECTED, FXKIconList::onCmdItemChecked),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMDESELECTED, FXKIconList::onCmdItemUnchecked),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_GROUPSELECTED, FXKIconList::onCmdCheckGroupItems),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_GROUPDESELECTED, FXKIconList::onCmdUncheckGroupItems),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMCHOSEN, FXKIconList::onCmdItemClicked),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_GROUPCHOSEN, FXKIconList::onCmdGroupClicked),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKIconList::ID_HEADER, FXKIconList::onUpdHeader),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_HEADER, FXKIconList::onCmdHeader),
    FXMAPFUNC(vfx::SEL_CHANGED, FXKIconList::ID_HEADER, FXKIconList::onHeaderChanged),
    FXMAPFUNC(vfx::SEL_INSERTED, FXKIconList::ID_HEADER, FXKIconList::onHeaderInserted),
    FXMAPFUNC(vfx::SEL_DELETED, FXKIconList::ID_HEADER, FXKIconList::onHeaderDeleted),
    FXMAPFUNCS(vfx::SEL_UPDATE, FXKIconList::ID_VIEWSTYLE, FXKIconList::ID_VIEWSTYLE_LAST,
               FXKIconList::onUpdViewStyle),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKIconList::ID_VIEWSTYLE, FXKIconList::ID_VIEWSTYLE_LAST,
               FXKIconList::onCmdViewStyle),
    FXMAPFUNCS(vfx::SEL_UPDATE, FXKIconList::ID_SORTBY, FXKIconList::ID_SORTBY_LAST, FXKIconList::onUpdSortBy),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKIconList::ID_SORTBY, FXKIconList::ID_SORTBY_LAST, FXKIconList::onCmdSortBy),
    FXMAPFUNCS(vfx::SEL_UPDATE, FXKIconList::ID_GROUPBY, FXKIconList::ID_GROUPBY_LAST, FXKIconList::onUpdGroupBy),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKIconList::ID_GROUPBY, FXKIconList::ID_GROUPBY_LAST, FXKIconList::onCmdGroupBy),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_ARRANGEMENU, FXKIconList::onCmdArrangeMenu),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_CHOOSECOLUMNS, FXKIconList::onCmdChooseColumns),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKIconList::ID_SELECTALL, FXKIconList::onUpdSelectAll),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_SELECTALL, FXKIconList::onCmdSelectAll),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKIconList::ID_SELECTNONE, FXKIconList::onUpdSelectNone),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_SELECTNONE, FXKIconList::onCmdSelectNone),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_REFRESH, FXKIconList::onCmdRefresh),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_FLIPEXPAND, FXKIconList::onCmdFlipExpand),
    FXMAPFUNC(vfx::SEL_CHANGED, FXKIconList::ID_RENAMEFIELD, FXKIconList::onRenameChanged),
    FXMAPFUNC(vfx::SEL_CONFIGURE, FXKIconList::ID_RENAMEFIELD, FXKIconList::onRenameConfigure),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKIconList::ID_COMMITRENAME, FXKIconList::onCmdCommitRename),
};
// Links the map to the base class: a message without an entry above is looked up in
// FXKBrowserView's map next.
FXIMPLEMENT(FXKIconList, FXKBrowserView, FXKIconListMap, ARRAYNUMBER(FXKIconListMap))

using vfx::FXint;
using vfx::FXuint;

namespace {

vfx::FXApp* layerApp(FX::FXApp* app) { return vfx::FXApp::of(app); }

}  // namespace

// --- Display and setting changes --------------------------------------------------

long FXKIconList::onDisplayChanged(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // The pictures are replaced, so a pointer taken earlier from getCheckImage or getExpandImage is
  // dead after this.
  makeImages(true);
  dropRenderedBack();
  // Stock colours may have changed: the back colour follows colour 0.
  FX::FXWindow::setBackColor(current_.colors[ViewStyleInfo::COLOR_BACK]);
  return FXKBrowserView::onSettingChanged(sender, sel, ptr);
}

// --- View styles ----------------------------------------------------------------------

long FXKIconList::onUpdViewStyle(FX::FXObject* sender, FX::FXSelector sel, void*) {
  // Styles count from 1 while the ids start at ID_VIEWSTYLE: id 71 gives style 1 and id 76 gives
  // style 6.
  const FXint style = FXSELID(sel) - ID_VIEWSTYLE + 1;
  // The answer goes back to the asking menu entry or button, so of the style commands only the
  // current style's shows a check.
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, style == style_ ? ID_CHECK : ID_UNCHECK), nullptr);
  return 1;
}

long FXKIconList::onCmdViewStyle(FX::FXObject*, FX::FXSelector sel, void*) {
  setViewStyle(FXSELID(sel) - ID_VIEWSTYLE + 1, true);
  return 1;
}

// --- Life cycle ---------------------------------------------------------------------------

FXKIconList::FXKIconList(FX::FXComposite* parent, FXKBrowser* browser, FXuint options, FXint x, FXint y, FXint w,
                         FXint h)
    : FXKBrowserView(parent, browser, options, x, y, w, h) {
  vfx::FXApp* app = layerApp(getApp());
  themeKind1_ = app && app->getTheme().getKind() == 1 ? 1 : 0;
  // Without the layer's application both fonts fall back to FOX's normal font, and bold text then
  // looks like normal text.
  FX::FXFont* normal = app ? app->getStockFont(vfx::FXApp::FONT_NORMAL) : getApp()->getNormalFont();
  FX::FXFont* bold = app ? app->getStockFont(vfx::FXApp::FONT_BOLD) : normal;

  // The records: the one in force starts as the table's current column;
  // the default record differs in the rename field's selection colours and,
  // in the alternative look, the focused selection text. CATEGORY has a
  // record of its own from the start.
  const FXint kind = themeKind1_ ? 1 : 0;
  default_ = ViewStyleInfo::currentAtConstruction(app, kind);
  default_.font = normal;
  default_.boldFont = bold;
  // The copy must come before the three colours of default_ are replaced below. current_ keeps the
  // earlier ones until the first setViewStyle loads a record over it.
  current_ = default_;
  // No style is shown yet, so this only stores the record and leaves current_ as it is.
  setViewStyleInfo(VIEW_CATEGORY, ViewStyleInfo::categoryRecord(app, bold));
  const ViewStyleInfo defaults = ViewStyleInfo::defaultRecord(app, kind);
  default_.colors[ViewStyleInfo::COLOR_RENAME_SELBACK] = defaults.colors[ViewStyleInfo::COLOR_RENAME_SELBACK];
  default_.colors[ViewStyleInfo::COLOR_RENAME_SELTEXT] = defaults.colors[ViewStyleInfo::COLOR_RENAME_SELTEXT];
  default_.colors[ViewStyleInfo::COLOR_SELTEXT] = defaults.colors[ViewStyleInfo::COLOR_SELTEXT];
  FX::FXWindow::setBackColor(current_.colors[ViewStyleInfo::COLOR_BACK]);

  FXuint headerOptions = FXKHeader::OPTIONS;
  // In FOX, HEADER_BUTTON makes the header items pressable; a list in model order has nothing to
  // sort by a click.
  if (options & ICONLIST_UNSORTED) headerOptions &= ~FX::HEADER_BUTTON;
  header_ = new FXKHeader(this, this, ID_HEADER, headerOptions);
  header_->setPadLeft(2);
  header_->setPadRight(2);
  header_->setPadTop(2);
  header_->setPadBottom(2);

  // The rename field stays hidden until a rename places it.
  renameField_ = new FXKIconListEditFiled(this, this, ID_RENAMEFIELD);
  renameField_->hide();

  // There is no window yet, so this only decodes the pictures; create() makes their display
  // resources.
  makeImages(false);
  listFont_ = normal;
  emptyText_ = new vfx::FXWordLayout(default_.font, vfx::FXWString(Common::translateMessage(816)));
}

FXKIconList::~FXKIconList() {
  // The groups go first: their elements tell the list (the hot item, the
  // hot group) while it is still whole.
  clear();
  getRoot().deleteChildren();
  hotItem_ = nullptr;
  hotGroup_ = nullptr;
  delete contextPane_;
  contextPane_ = nullptr;
  deleteImages();
  // Needs backImage_ still set: when the rendered copy is the borrowed background picture itself,
  // it must not be deleted.
  dropRenderedBack();
  delete emptyText_;
  emptyText_ = nullptr;
  delete renameItem_;
  renameItem_ = nullptr;
  // The header and the rename field are child windows, which FOX destroys with their parent, so
  // only the pointers are cleared here.
  header_ = nullptr;
  renameField_ = nullptr;
}

// FOX may call create again on the same window. The fonts, pictures, default columns and settings
// are handled the first time only; a later call goes just to the base, so columns are not added
// twice and settings are not read over the present state.
void FXKIconList::create() {
  const bool first = !createdOnce_;
  if (first) {
    createdOnce_ = true;
    if (default_.font) default_.font->create();
    if (default_.boldFont) default_.boldFont->create();
    if (checkImage_) checkImage_->create();
    if (expandImage_) expandImage_->create();
    if (backImage_) backImage_->create();
    if (secondImage_) secondImage_->create();
  }
  FXKBrowserView::create();
  if (!first) return;
  // The columns are added before the settings are read, so the settings find them in place.
  addDefaultColumns();
  readSettings();
  if (style_ == VIEW_CATEGORY) recalc();
}

void FXKIconList::makeImages(bool remade) {
  deleteImages();
  FX::FXApp* app = getApp();
  const vfx::FXBuiltinPicture& check = themeKind1_ ? vfx::checkbox_v_res : vfx::checkbox_res;
  // Both keep their pixels, so that the elements can draw them by alpha.
  const FXuint keep = FX::IMAGE_KEEP;
  (void)remade;
  checkImage_ = vfx::FXPNGImage::decode(app, check.data, check.size, keep);
  expandImage_ = vfx::FXPNGImage::decode(app, vfx::treeexpandcollapse_res.data, vfx::treeexpandcollapse_res.size, keep);
  // Before the window exists the decoded pictures are enough, as create() finishes them. After a
  // display change create() will not do it again, so it happens here. A picture that failed to
  // decode is null and is skipped.
  if (id()) {
    if (checkImage_) checkImage_->create();
    if (expandImage_) expandImage_->create();
  }
}

void FXKIconList::deleteImages() {
  delete checkImage_;
  checkImage_ = nullptr;
  delete expandImage_;
  expandImage_ = nullptr;
}

// renderedBack_ is owned unless it is the same object as backImage_, so the pointers are compared
// before deleting. Call this before backImage_ changes.
void FXKIconList::dropRenderedBack() {
  if (renderedBack_ != backImage_) delete renderedBack_;
  renderedBack_ = nullptr;
}

void FXKIconList::setRenderedBack(FX::FXImage* image) {
  // Without this test, setting the present image again would delete it and then keep a dangling
  // pointer.
  if (image == renderedBack_) return;
  dropRenderedBack();
  renderedBack_ = image;
}

// Takes ownership of the pane and deletes the one before it, so a pointer from getContextPane is
// valid only until the next call with another pane.
void FXKIconList::setContextPane(FX::FXMenuPane* pane) {
  if (pane == contextPane_) return;
  delete contextPane_;
  contextPane_ = pane;
}

// --- Own virtual operations -------------------------------------------------------

vfx::FXColor FXKIconList::getColor(FXint index, FXKTerminal*, bool highlight) {
  if (themeKind1_ && highlight && index == ViewStyleInfo::COLOR_SELTEXT) return FXRGBA(0, 0, 0, 0xFF);
  return current_.getColor(index).value();
}

void FXKIconList::setColor(FXint index, const vfx::FXStockColor& colour) {
  if (index < 0 || index >= ViewStyleInfo::COLOR_COUNT) return;
  // The kind is compared as well as the colour, so replacing a stock colour by a plain one of the
  // same value still takes effect.
  if (current_.getColor(index) == colour && current_.getColor(index).kind() == colour.kind()) return;
  current_.setColor(index, colour);
  // The change must also reach the stored record, because setViewStyle reloads current_ from
  // there. For a style without a record it goes to default_ and so shows in every other style
  // without one.
  auto it = records_.find(style_);
  if (it != records_.end())
    it->second.setColor(index, colour);
  else
    default_.setColor(index, colour);
  update();
}

// With a header 300 wide and a pad of 8 the answer is 308; without a header it is the pad alone.
FXint FXKIconList::getDetailsWidth() { return (header_ ? header_->getDefaultWidth() : 0) + headerPad_; }

bool FXKIconList::hasSecondImage() { return secondImage_ != nullptr; }

void FXKIconList::setSortOrder(FXint column, FXint direction) { FXKBrowserView::setSortOrder(column, direction); }

// The column is kept twice: groupColumn_ answers isGrouped and getGroupColumn, and setGroupKey
// hands it to the base.
void FXKIconList::setGroupColumn(FXint column) {
  groupColumn_ = column;
  setGroupKey(column);
}

void FXKIconList::setViewStyleByName(const vfx::FXWString& name) {
  // getViewStyleName answers an empty name for numbers outside 1 to 6, so an empty name could
  // otherwise match such an offered style.
  if (name.isEmpty()) return;
  for (FXint style : styles_)
    if (getViewStyleName(style) == name) {
      setViewStyle(style, true);
      return;
    }
}

vfx::FXWString FXKIconList::getViewStyleName(FXint style) { return vfx::FXWString(viewStyleName(style)); }

// --- Public operations ---------------------------------------------------------------

FXint FXKIconList::getCellWidth() {
  // Cells are laid out on demand: while a recalculation is pending the stored size may be out of
  // date. The call can therefore run a whole layout.
  if (flags & FLAG_RECALC) layoutCells();
  return cellWidth_;
}

FXint FXKIconList::getCellHeight() {
  if (flags & FLAG_RECALC) layoutCells();
  return cellHeight_;
}

void FXKIconList::setBackImage(FX::FXImage* image) {
  if (image == backImage_) return;
  // Dropped while backImage_ is still the old picture, since dropRenderedBack compares with it to
  // decide on deletion.
  dropRenderedBack();
  backImage_ = image;
  if (backImage_ && id()) backImage_->create();
  update();
}

void FXKIconList::setSecondImage(FX::FXImage* image) {
  secondImage_ = image;
  if (secondImage_ && id()) secondImage_->create();
}

void FXKIconList::setFormattedCells(bool formatted) {
  if (formatted)
    optionBits_ |= OPTION_FORMATTEDCELLS;
  else
    optionBits_ &= ~OPTION_FORMATTEDCELLS;
}

void FXKIconList::clearHotItem(FXKTerminal* element) {
  if (element && element == hotItem_) hotItem_ = nullptr;
}

void FXKIconList::clearHotGroup(FXKTerminal* element) {
  if (element && element == hotGroup_) hotGroup_ = nullptr;
}

void FXKIconList::clearViewStyles() { styles_.clear(); }

bool FXKIconList::offersViewStyle(FXint style) const {
  for (FXint s : styles_)
    if (s == style) return true;
  return false;
}

// The emptiness test comes before the push, so only the first style offered, also after
// clearViewStyles, becomes current, and the target is told. Offering a style twice keeps one
// entry.
void FXKIconList::addViewStyle(FXint style) {
  if (styles_.empty()) setViewStyle(style, true);
  if (!offersViewStyle(style)) styles_.push_back(style);
}

// Answers a copy: changes to it count only once they are passed to setViewStyleInfo.
ViewStyleInfo FXKIconList::getViewStyleInfo(FXint style) const {
  auto it = records_.find(style);
  return it != records_.end() ? it->second : default_;
}

void FXKIconList::setViewStyleInfo(FXint style, const ViewStyleInfo& info) {
  records_[style] = info;
  if (style == style_) applyViewStyleInfo(info);
}

void FXKIconList::applyViewStyleInfo(const ViewStyleInfo& info) {
  current_ = info;
  // Fonts need a display connection, so they are created here only when the window exists.
  if (id()) {
    if (current_.font) current_.font->create();
    if (current_.boldFont) current_.boldFont->create();
  }
  // Calls the window's version on purpose: the list's own setBackColor would write the value into
  // the record as a plain colour, and a stock colour there would stop following the system.
  FX::FXWindow::setBackColor(current_.colors[ViewStyleInfo::COLOR_BACK]);
}

// The number is not checked against the offered styles. style_ and current_ are set before the
// target is told, so its handler already sees the new style; layout follows the notice and takes
// in what the handler changed.
void FXKIconList::setViewStyle(FXint style, bool notify) {
  if (style == style_) return;
  style_ = style;
  applyViewStyleInfo(getViewStyleInfo(style));
  if (notify && target) target->handle(this, FXSEL(vfx::SEL_CHANGED, message), nullptr);
  dropRenderedBack();
  recalcAll(true);
  update();
}

// setColor updates the records but not the window's own back colour, so both are set.
void FXKIconList::setBackColor(vfx::FXColor colour) {
  FX::FXWindow::setBackColor(colour);
  setColor(ViewStyleInfo::COLOR_BACK, vfx::FXStockColor(colour));
}

// --- Answers from the option words -------------------------------------------------------

bool FXKIconList::isElementFocused(FXKBrowserViewItem* element) { return element && isItemFocused(element->getItem()); }
bool FXKIconList::showsDescendants() { return (optionBits_ & OPTION_DESCENDANTS) != 0; }
bool FXKIconList::groupsByItemGroup() { return (optionBits_ & OPTION_BYITEMGROUP) != 0; }
bool FXKIconList::isSorted() { return (options & ICONLIST_UNSORTED) == 0; }
