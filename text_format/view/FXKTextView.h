// FXKTextView: the scrolling window that shows one rich-text document.
//
// It owns an FXKTextLayoutView, lays it out for its width, paints it,
// scrolls it, and turns mouse and keyboard input into selection, link
// focus and link activation. Dialogs, previews and the help popup make one,
// hand it markup and tune its margins and colours:
//
//   FXKTextView* text = new FXKTextView(frame, this, ID_TEXT,
//       TEXTVIEW_PARENT_BACKGROUND | VSCROLLER_NEVER | LAYOUT_FILL_X);
//   text->setText(u"<b>Done.</b> See <a href=help:12>help</a>.");
//
// Its default width and height follow the laid-out text and the margins;
// while setText runs every size answer is 0. A link's target text goes to
// activateLink ("help:N" shows help topic N, "string:KEY" looks KEY up in
// the module's strings first), then to the link's verb processor, then to
// the view's target as a command with the text, and last to the view's
// own ID_ANCHOR, which runs a verb of that name or scrolls to the anchor.
// GUI thread only.
#ifndef VELMORA_TEXT_FORMAT_VIEW_FXKTEXTVIEW_H
#define VELMORA_TEXT_FORMAT_VIEW_FXKTEXTVIEW_H

#include <memory>

#include "platform/fox/vfx.h"
#include "text_format/view/FXKTextLayoutView.h"

/// Options of the text view (beside FXScrollArea's).
enum : FXuint {
  TEXTVIEW_PARENT_BACKGROUND = 0x00100000,  /// Take the background colour of the parent window
  TEXTVIEW_JUSTIFY = 0x00200000,            /// Justified lines unless the markup says otherwise
  TEXTVIEW_SELECTABLE = 0x00400000          /// Mouse selection, copy and select-all keys, context menu
};

class FXKTextView : public FX::FXScrollArea {
  FXDECLARE(FXKTextView)
public:
  long onMotion(FX::FXObject*, FXSelector, void*);
  long onLeave(FX::FXObject*, FXSelector, void*);
  long onFocusIn(FX::FXObject*, FXSelector, void*);
  long onFocusOut(FX::FXObject*, FXSelector, void*);
  long onLeftBtnPress(FX::FXObject*, FXSelector, void*);
  long onLeftBtnRelease(FX::FXObject*, FXSelector, void*);
  long onCmdAnchor(FX::FXObject*, FXSelector, void*);
  long onKeyPress(FX::FXObject*, FXSelector, void*);
  long onKeyRelease(FX::FXObject*, FXSelector, void*);
  long onShellKeyPress(FX::FXObject*, FXSelector, void*);
  long onShellKeyRelease(FX::FXObject*, FXSelector, void*);
  long onSettingChanged(FX::FXObject*, FXSelector, void*);
  long onQueryTip(FX::FXObject*, FXSelector, void*);
  long onCmdCopy(FX::FXObject*, FXSelector, void*);
  long onClipboardLost(FX::FXObject*, FXSelector, void*);
  long onClipboardRequest(FX::FXObject*, FXSelector, void*);
  long onSelectionRequest(FX::FXObject*, FXSelector, void*);
  long onUngrabbed(FX::FXObject*, FXSelector, void*);
  long onCmdSelectAll(FX::FXObject*, FXSelector, void*);
  long onAutoScroll(FX::FXObject*, FXSelector, void*);
  long onRightBtnPress(FX::FXObject*, FXSelector, void*);
  long onCmdCopyAll(FX::FXObject*, FXSelector, void*);
  long onChoreHeight(FX::FXObject*, FXSelector, void*);

  enum {
    ID_ANCHOR = FX::FXScrollArea::ID_LAST,  /// A link's text (FXWString*): activate, run a verb or go to an anchor
    ID_COPY,                                /// Copy the selection to the clipboard
    ID_COPY_ALL,                            /// Copy the whole document to the clipboard
    ID_SELECT_ALL,                          /// Select the whole document
    ID_HEIGHT_CHANGED,                      /// Chore: the height for the new width differs; lay the parent out again
    ID_LAST
  };

  /// Bits of the view state.
  enum : FXuint {
    STATE_REPLACING = 0x1,  /// setText is running: sizes are 0, no relayout
    STATE_NEW_TEXT = 0x2,   /// scroll to the make-visible boxes at the next layout
    STATE_PAINTED = 0x4     /// painted at least once
  };

  FXKTextView(FX::FXComposite* parent, FX::FXObject* target = nullptr, FXSelector message = 0, FXuint options = 0,
              FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0);
  ~FXKTextView() override;

  /// Replaces the text; false when the markup hit one of the layout's
  /// limits (the rest is shown).
  bool setText(const vfx::FXWString& markup);
  void setMargins(int left, int right, int top, int bottom);
  void setTextColor(const vfx::FXStockColor& colour);
  void setBackColor(FXColor colour) override;
  /// Takes `layout` (owned) in place of the current one.
  void setLayout(FXKTextLayoutView* layout);
  FXKTextLayoutView* getLayout() const { return layout_.get(); }

  int getMarginLeft() const { return marginLeft_; }
  int getMarginRight() const { return marginRight_; }
  int getMarginTop() const { return marginTop_; }
  int getMarginBottom() const { return marginBottom_; }
  int getTextWidthNow() const { return textWidth_; }
  FXuint getViewState() const { return viewState_; }
  /// Whether the document is laid out again before the next size answer.
  bool needsRelayout() const { return (flags & FLAG_RECALC) != 0; }
  FX::FXMenuPane* getContextMenu() const { return contextMenu_.get(); }
  const vfx::FXWString& getClipboardText() const { return clipboardText_; }
  /// The plain text of the document.
  FX::FXString getText() const;

  // --- Sizes -----------------------------------------------------------
  FXint getDefaultWidth() override;
  FXint getDefaultHeight() override;
  FXint getHeightForWidth(FXint w) override;
  FXint getMinimalWidth();
  FXint getMinimalHeight(FXint w);
  FXint getContentWidth() override;
  FXint getContentHeight() override;
  bool canFocus() const override { return true; }

  // --- The view's own operations ------------------------------------------
  virtual void relayout();
  virtual int getTextWidth(int windowWidth);
  virtual void viewToDocument(int& x, int& y) const;
  virtual void documentToView(int& x, int& y) const;
  virtual void makePointVisible(int x, int y);
  virtual void makeRectVisible(int x1, int y1, int x2, int y2, bool addMargins);
  /// Handles "help:" and "string:" urls; false for anything else.
  virtual bool activateLink(const vfx::FXWString& url);
  virtual void updateViewRect();
  virtual void fillContextMenu(FX::FXMenuPane* pane);

  // --- FOX --------------------------------------------------------------
  void create() override;
  void destroy() override;
  void hide() override;
  void recalc() override;
  void position(FXint x, FXint y, FXint w, FXint h) override;
  void resize(FXint w, FXint h) override;
  void layout() override;
  /// Paints the document into `dc` as the window shows it (document
  /// coordinates moved by the margins and the scroll position).
  void paintDocument(FX::FXDC& dc, const TextRect& windowArea);
  /// Prints the document on `dc` (a vfx::FXPrintTarget), page by page.
  virtual void doPrint(FX::FXDC& dc);

  long onPaint(FX::FXObject*, FXSelector, void*);

protected:
  FXKTextView() = default;
  void moveContents(FXint x, FXint y) override;
  /// Acquires or releases the primary selection as the layout's selection says.
  void applySelectionRule();
  /// Runs the link text `url` of a link with `verbs` (may be null):
  /// activateLink (with `activateFirst`), the verb processor, else the
  /// target's command, else ID_ANCHOR; 0 when nothing handled it.
  long runLink(const vfx::FXWString& url, const std::shared_ptr<Verbs::FXKVerbProcessor>& verbs,
               bool activateFirst = true);
  /// The plain text of a tooltip record.
  vfx::FXWString tooltipText(const ValueRecord& tooltip);
  void destroyContextMenu();
  /// Puts the embedded controls' windows below the scroll bars.
  void lowerControls();
  /// After a width change: when the height the text takes at the new width
  /// is not the height given, the parent lays out again once its own layout
  /// is over (FOX's packers ask a child's height before its width).
  void noteWidthChange(FXint w, FXint h);
  /// Whether mouse and key selection is on.
  bool selectable() const;
  /// The hand over links, else the arrow.
  void setPointerCursor(bool link);
  /// Scrolls the focused link into view; false when nothing has the focus.
  bool scrollFocusIntoView();

  std::unique_ptr<FXKTextLayoutView> layout_;
  int textWidth_ = 0;
  int marginLeft_ = 4;
  int marginRight_ = 4;
  int marginTop_ = 4;
  int marginBottom_ = 4;
  int pressed_ = 0;
  vfx::FXWString clipboardText_;
  std::unique_ptr<FX::FXMenuPane> contextMenu_;
  FXuint viewState_ = 0;
  FXHotKey addedHotKey_ = 0;
  /// Set to false by the destructor: handlers that call out check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

#endif
