// FXKTextLayout: the rich-text engine object.
//
// It is not a window. It holds one document, the markup given to setText
// turned into a text buffer, a box tree, style runs and embedded objects;
// the results of laying that document out for a width; and the document's
// interaction state. A window creates one, hands it markup, lays it out,
// creates its resources once the window exists and paints it:
//
//   FXKTextLayout layout(window, 0);
//   layout.setText(markup);            // clears the previous document
//   layout.layout(width, height, false);
//   layout.create();                   // once the window is created
//   layout.paint(dc, ...);             // on every repaint
//
// Markup comes from the boot medium and is untrusted: within the limits
// below setText answers true whatever the markup holds; when a limit cut
// something it answers false and limitsHit() names the limits. Nothing is
// reported otherwise.
//
// GUI thread only; nothing is locked. An owner destroys its layout before
// its own children go: the embedded controls are children of the owner.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTLAYOUT_H
#define VELMORA_TEXT_FORMAT_FXKTEXTLAYOUT_H

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/fox/vfx.h"
#include "text_format/document/TextBox.h"
#include "text_format/document/TextRecords.h"
#include "text_format/document/TextRect.h"
#include "text_format/document/TextState.h"

#include "text_format/markup/FormatContext.h"

class FXKTextFormat;
class RetiredWindows;
#include "text_format/document/StyleClass.h"

/// The limits of one document (setText answers false when one cut
/// something; limitsHit() has its bit).
enum : FXuint {
  TEXT_LIMIT_SIZE = 0x1,        /// markup past kMaxMarkupUnits was dropped
  TEXT_LIMIT_NESTING = 0x2,     /// a box or context past kMaxOpenBoxes was not opened
  TEXT_LIMIT_TAG = 0x4,         /// a tag text past kMaxTagUnits was dropped
  TEXT_LIMIT_CONTROLS = 0x8,    /// a control past kMaxControls was not inserted
  TEXT_LIMIT_ANIMATIONS = 0x10, /// an animation past kMaxAnimations was not inserted
  TEXT_LIMIT_PICTURES = 0x20    /// a picture was refused: file too large, or the cache full
};

class FXKTextLayout {
public:
  class primitive;
  class simpleprimitive;

  static constexpr int kMaxMarkupUnits = 1 << 20;
  static constexpr int kMaxOpenBoxes = 256;
  static constexpr int kMaxOpenContexts = 256;
  static constexpr int kMaxTagUnits = 1 << 16;
  static constexpr int kMaxControls = 256;
  static constexpr int kMaxAnimations = 256;
  /// The most bytes read from one picture file.
  static constexpr std::uint64_t kMaxPictureFileBytes = 64ull << 20;
  /// The most decoded pixels the image cache of one layout holds.
  static constexpr std::uint64_t kMaxCachedPixels = 64ull << 20;
  /// Sizes, indents, tab stops and frame sizes saturate here.
  static constexpr int kMaxMarkupSize = 32767;

  /// Bits of the state word.
  enum : FXuint {
    CREATED = 0x1,  /// the FOX resources of the objects and pictures exist
    CHANGED = 0x2   /// the document changed since the last layout
  };

  /// Option bits of the constructor.
  enum : FXuint {
    LAYOUT_JUSTIFY = 0x1  /// justified lines by default
  };

  /// A width that means "unbounded" in every layout and measurement call.
  static constexpr int kUnboundedWidth = 0x7fffffff;

  FXKTextLayout(FX::FXWindow* owner, FXuint options);
  FXKTextLayout(const FXKTextLayout&) = delete;
  FXKTextLayout& operator=(const FXKTextLayout&) = delete;
  virtual ~FXKTextLayout();

  // --- Virtual operations ----------------------------------------------

  /// Creates the FOX resources of every embedded object and cached picture.
  virtual void create();
  /// Drops the text, the runs and the objects; the box tree stays.
  virtual void resetContent();
  /// Paints the part `area` of the document (document coordinates) into
  /// `dc`; `transparent` leaves everything behind the text as the DC holds it.
  virtual void paint(FX::FXDC& dc, const TextRect& area, bool transparent, FXuint mode);
  /// Paints what lies behind the document in `area`: the water image and
  /// the DC's foreground colour.
  virtual void paintBackground(TextBox* box, FX::FXDC& dc, const TextRect& area, FXuint mode);
  /// Asks the owner to repaint a rectangle in window coordinates.
  virtual void update(const TextRect& rect);
  /// The same for a rectangle in document coordinates.
  virtual void updateDocumentRect(const TextRect& rect);
  /// The element registered under exactly `name`; a missing name writes
  /// "<name>" into the text.
  virtual FXKTextFormat* findFormat(const char* name);
  virtual FXKTextFormat* getFormat(const char* name);
  /// The picture named by `path`, loaded once per layout.
  virtual FX::FXIcon* getIcon(const vfx::FXWString& path, bool icon);
  virtual FX::FXIcon* loadIcon(const vfx::FXWString& path, const std::string& data, bool icon);
  /// A verb processor of a link; none by default.
  virtual std::unique_ptr<Verbs::FXKVerbProcessor> createLinkProcessor();

  // --- The document ----------------------------------------------------

  /// Replaces the document with `markup`; false when a limit cut something.
  bool setText(const vfx::FXWString& markup);
  /// Empties the document to its root box.
  void clear();
  void setTextColor(const vfx::FXStockColor& colour);
  void setBackColor(const vfx::FXStockColor& colour);
  /// Forgets every measurement, for a change of fonts or of the window.
  void invalidateLayout();
  /// Destroys every embedded object.
  void releasePrimitives();
  /// Hides the window of a released control and deletes it once the
  /// current event is over (its own handler may be running).
  void retireWindow(FX::FXWindow* window);
  /// How many released windows wait to be deleted.
  size_t getRetiredWindowCount() const;
  /// Takes `object` out of the object map without deleting it.
  void detachPrimitive(primitive* object);
  /// Resets the formatting to the document's defaults (style runs emptied,
  /// the state at position 0 recorded).
  void resetFormatting();

  /// The limits the last setText reached (TEXT_LIMIT_*).
  FXuint limitsHit() const { return limitsHit_; }
  void noteLimit(FXuint limit) { limitsHit_ |= limit; }

  // --- Boxes -----------------------------------------------------------

  /// Opens a box of `kind` at `textStart` inside `parent` (the root when
  /// null); null when kMaxOpenBoxes boxes are open already.
  TextBox* createBox(TextBox* parent, int textStart, FXuint kind);
  /// Closes `box` at `textEnd` and answers its parent.
  TextBox* closeBox(TextBox* box, int textEnd);
  /// Closes the context's current box; a close at the root changes nothing.
  void closeBoxCtx(FormatContext& context);
  void resetRootBox();
  /// Whether one more box may open (counts the refused open when not).
  bool mayOpenBox(const vfx::FXWString& tagName);
  /// Whether a closing tag of `tagName` is one that belongs to a refused
  /// open and must be dropped (then it is counted off).
  bool takeRefusedClose(const vfx::FXWString& tagName);

  // --- The parser ------------------------------------------------------

  int appendLineBreak(int position);
  /// Inserts `object` at `position` (-1: the text end) during a parse, or
  /// replaces the object there after it; the layout owns `object` either
  /// way. Answers the position after the inserted mark.
  int insertPrimitive(int position, primitive* object);
  void setRunState(int position, const TextState& state);
  void setVariable(const vfx::FXWString& name, const vfx::FXWString& value);
  bool handleCommand(int command, FormatContext& context);
  /// A context for a tag read at the text end, with the given tokens.
  FormatContext formatContext(vfx::FXWString* tokens, int last = 0);

  // --- Entries ---------------------------------------------------------

  LinkEntry& findOrAddAnchor(int& currentAnchor, int position, FXuint kind);
  LinkEntry& findOrAddLink(int& currentLink, int position, FXuint kind);
  void closeLinkEntry(int position);
  /// Ends the anchor entry `index` at `position`.
  void setAnchorEnd(int index, int position);

  // --- Styles, contexts, tooltips ---------------------------------------

  /// Stores `style` under the key element part "." class part, replacing
  /// what the key held.
  void defineStyleClass(const vfx::FXWString& elementPart, const vfx::FXWString& classPart, const StyleClass& style);
  /// Applies the class `element`.`className` (its base classes first) to
  /// the current formatting and `box`; a class not defined applies nothing.
  void applyClassStyle(TextBox* box, const vfx::FXWString& element, const vfx::FXWString& className);
  /// The same for a link's text state: only the groups a link takes.
  void applyClassStyle(TextState& state, const vfx::FXWString& element, const vfx::FXWString& className);
  /// How many class records were applied since the text began.
  int getClassApplications() const { return classApplications_; }
  const std::map<vfx::FXWString, StyleClass>& getStyleClasses() const { return styleClasses_; }

  /// Opens a context named `id` after a block boundary; false when
  /// kMaxOpenContexts are open already (nothing is written then).
  bool openContext(const vfx::FXWString& id);
  /// Closes the current context at `position` and writes a block boundary;
  /// with only the root open nothing changes.
  void closeContext(int position);
  bool hasOpenContext() const { return currentContext_ && currentContext_ != &rootContext_; }
  const ContextRecord& getRootContext() const { return rootContext_; }
  const std::map<vfx::FXWString, ContextRecord*>& getContextIds() const { return contextIds_; }

  /// The named value under `key` ("#" and a name), or null.
  ValueRecord* findNamedValue(const vfx::FXWString& key) const;
  /// A new tooltip record holding `text`, owned by the layout.
  ValueRecord* addTooltipRecord(const vfx::FXWString& text);

  /// Marks `box` as one to scroll into view.
  void markVisible(TextBox* box);
  TextBox* getFirstMakeVisible() const { return makeVisibleFirst_; }
  TextBox* getLastMakeVisible() const { return makeVisibleLast_; }

  /// The picture at the bottom-right corner of the visible area; created
  /// at once when the layout's resources exist.
  void setWaterImage(FX::FXImage* picture);
  FX::FXImage* getWaterImage() const { return waterImage_; }

  /// Appends a mark to the text at its end (during a parse).
  void appendMark(char16_t mark) { text_.append(mark); }

  // --- Units -----------------------------------------------------------

  /// The horizontal unit of `box`'s sizes (1 for pixels, else the "x" width
  /// of the first font).
  int getCharWidth(const TextBox* box);
  /// The vertical unit (1 for pixels, else a third of the first font's
  /// height).
  int getLineUnit(const TextBox* box);

  // --- Layout (text_format/layout/) -------------------------------------

  /// A position in the style runs, carried along a walk over the text.
  using StyleCursor = std::map<int, TextState>::iterator;

  /// Bits of the paint mode word.
  enum : FXuint {
    PaintTransparent = 0x7,  /// nothing behind the text is painted
    PaintLayered = 0x8,      /// backgrounds first, the text over them
    PaintPrint = 0x10,
    PaintEllipsis = 0x20     /// the last line that fits shows "..."
  };

  /// Lays the document out for `width` (kUnboundedWidth: unbounded) and a
  /// minimal height (0: none); `reset` forgets the measurements.
  void layout(int width, int height, bool reset);
  /// Prints the whole document on `dc`, page by page, when it is a
  /// vfx::FXPrintTarget with a page; the layout is as it was afterwards.
  void print(FX::FXDC& dc);
  /// While printing: the page, its rectangle (y: the document y of the
  /// page's top) and the carry (minus the part of a line that crossed the
  /// page bottom).
  struct PrintContext {
    int page = 0;
    TextRect rect;
    int carry = 0;
  };
  const PrintContext* getPrintContext() const { return printContext_.get(); }
  int getExtentWidth() const { return extentWidth_; }
  int getExtentHeight() const { return extentHeight_; }
  /// The laid-out height; before any layout the font height per text line.
  int getHeight() const;
  /// The height the document takes at `width`, from a trial layout.
  int getHeightForWidth(int width);
  /// The width the document takes when nothing wraps.
  int getDefaultWidth();
  /// The width of the widest piece that cannot be broken.
  int getMinimalWidth();
  /// A trial layout at `width` that leaves the real records as they were.
  void measure(int width, int& outWidth, int& outHeight);

  FX::FXFont* getFont(const TextState& state);
  /// The width of the text [from, to) drawn with the fonts of its style runs.
  int measureText(int from, int to);
  /// The point of a text position: the left edge (right with bit 0 of
  /// `edges`) of its run, the top (bottom with bit 1) of its line.
  bool positionPoint(int position, int& x, int& y, FXuint edges) const;
  /// The TextState of a style run when a run starts exactly at `position`.
  const TextState* styleAtRunStart(int position) const;
  /// Moves `cursor` to the last style run at or before `position`; true
  /// when it moved.
  bool seekStyle(StyleCursor& cursor, int position);

  int getTextLineCount() const { return runCounter_; }
  int getLineCount() const { return secondRunCounter_; }
  void setMargins(int left, int right, int top, int bottom);
  void setViewRect(int x, int y, int width, int height);
  void setScrollOffset(int x, int y);
  const TextRect& getViewRect() const { return visibleRect_; }
  bool getWaterImageRect(TextRect& out) const;
  const TextRect& getWaterRect() const { return waterRect_; }
  TextBox* getFocusedBox() const { return focusedBox_; }
  LinkEntry* getFocusEntry() const { return focusEntry_; }
  /// The area of the boxes that keep their place while the document scrolls.
  void getDirtyRegion(FX::FXRegion& out) const { out = dirtyRegion_; }
  /// Asks for a repaint of `box` after its highlighted flag changed.
  void repaintBox(TextBox* box);
  /// Inverts `rect` on `dc`.
  static void invertRectangle(const TextRect& rect, FX::FXDC& dc);
  /// Moves `box` with its descendants, lines and runs.
  void offsetBox(TextBox& box, int dx, int dy);
  /// The placeholders span expansion made in this document.
  int getPlaceholderCount() const { return placeholders_; }
  static constexpr int kMaxPlaceholders = 65536;

  // --- Hit-testing, selection, text (text_format/layout/) -----------------

  /// The innermost box at a document point, starting at `box`; `box` when
  /// no child holds the point.
  TextBox* boxAt(TextBox* box, int x, int y);
  /// The text range of the innermost box at a point.
  std::pair<int, int> boxRangeAt(int x, int y);
  /// The text range of the run at a point ((0, 0) when there is none).
  std::pair<int, int> runRangeAt(int x, int y);
  /// The position of the character under a point (not the nearest
  /// boundary); below the last line the end of the last run.
  int positionAt(int x, int y);
  /// The recorded TextState of the style run under a point, or null.
  const TextState* styleAt(int x, int y);

  bool hasSelection() const { return selectionStart_ != selectionEnd_; }
  void clearSelection();
  void selectAll();
  void selectBoxAt(int x, int y);
  void selectWordAt(int x, int y);
  void setCursorAt(int x, int y);
  void extendSelectionTo(int x, int y);
  int getSelectionAnchor() const { return selectionAnchor_; }

  /// The plain text of the selection, of the whole document, of [from, to):
  /// a new line before paragraphs and tables, a blank after cells, a new
  /// line after paragraphs and rows; blanks and new lines at both ends cut.
  vfx::FXWString getSelectedText() const;
  vfx::FXWString getText() const;
  vfx::FXWString getTextRange(int from, int to) const;

  /// The rectangle of the boxes marked to be scrolled into view; false when
  /// none is.
  bool getMakeVisibleRect(TextRect& out) const;

  // --- Focus, hover and links (text_format/layout/) ------------------------

  /// Codes of moveFocus.
  enum : int { FOCUS_NEXT = 1, FOCUS_PREVIOUS = 2, FOCUS_SAVED = 3 };
  /// Direction bits of the arrow keys.
  enum : FXuint { DIRECTION_UP = 1, DIRECTION_LEFT = 2, DIRECTION_RIGHT = 4, DIRECTION_DOWN = 8 };

  /// The first anchor named `name`, or null.
  const LinkEntry* findAnchor(const vfx::FXWString& name) const;
  /// The first link entry whose first box has `boxId`, or null.
  LinkEntry* findFocusEntry(int boxId);
  /// The first box with `id` in depth-first order below `start` (the root
  /// when null); null for -1 or an id no box has.
  TextBox* findBox(int id, TextBox* start = nullptr);
  /// The union of the boxes of a link entry; false without boxes.
  bool getEntryRect(const LinkEntry* entry, TextRect& out);
  /// The rectangle of the focused link; false when nothing has the focus.
  bool getFocusRect(TextRect& out);
  void setFocusBox(TextBox* box);
  /// Turns every highlight off and repaints.
  void clearFocus();
  /// Tab (FOCUS_NEXT), Shift+Tab (FOCUS_PREVIOUS) or FOCUS_SAVED; answers
  /// the box that has the focus now (null also for an inline link).
  TextBox* moveFocus(int code);
  bool moveEntryFocus(int code, LinkEntry* candidate);
  /// The first box of the nearest link in `direction` from `box`, looking
  /// at overlap classes from `level` down; null when there is none.
  TextBox* findNearestEntry(TextBox* box, FXuint direction, int level);
  TextBox* focusInDirection(FXuint direction, int count);
  /// Where `a` lies as seen from `c`, in direction bits (16: the same place).
  static FXuint rectRelation(const TextRect& a, const TextRect& c);

  /// Updates the hover for the pointer at a point (-1, -1: the pointer
  /// left); true over a link.
  bool hoverAt(int x, int y);
  /// The link's TextState under a point, or null.
  const TextState* linkAt(int x, int y);
  /// The tooltip record under a point, or null.
  ValueRecord* tooltipAt(int x, int y);
  /// The outermost enabled-link box at a point, or null.
  TextBox* enabledLinkBoxAt(int x, int y);
  int getHoveredId() const { return hoveredId_; }
  TextBox* getSavedFocus() const { return savedFocus_; }

  FX::FXObject* getVerbTarget();
  long executeVerb(const vfx::FXWString& name);
  unsigned getVerbId(const vfx::FXWString& name);

  // Interaction state the painter reads; set by the view.
  int selectionStart_ = 0;
  int selectionEnd_ = 0;
  int selectionAnchor_ = 0;
  void setSelection(int start, int end) { selectionStart_ = start; selectionEnd_ = end; }
  void setFocusEntry(LinkEntry* entry) { focusEntry_ = entry; }
  void setHoveredId(int id) { hoveredId_ = id; }

  // --- Counted inserts -------------------------------------------------

  /// Whether one more control or animation may go into the document;
  /// counts it when it may.
  bool mayAddControl();
  bool mayAddAnimation();

  // --- Accessors -------------------------------------------------------

  FX::FXWindow* getOwner() const { return owner_; }
  FX::FXApp* getApp() const;
  FXuint getStateFlags() const { return stateFlags_; }
  bool isCreated() const { return stateFlags_ & CREATED; }
  /// The text buffer with the engine's marks.
  const vfx::FXWString& getBuffer() const { return text_; }
  const vfx::FXWString& getPlainText() const { return plainText_; }
  vfx::FXWString getTitle() const { return plainText_; }
  /// Stock font `index` (0 to 3) of the application, read once, when first asked for.
  FX::FXFont* getLayoutFont(int index) const { return layoutFont(index); }
  const vfx::FXStockColor& getTextColor() const { return textColour_; }
  const vfx::FXStockColor& getBackColor() const { return backColour_; }
  const vfx::FXStockColor& getLinkColor() const { return linkColour_; }
  const vfx::FXStockColor& getSecondLinkColor() const { return secondLinkColour_; }
  TextBox& getRootBox() { return rootBox_; }
  const TextBox& getRootBox() const { return rootBox_; }
  TextBox* getCurrentBox() const { return currentBox_; }
  TextState& getCurrentState() { return currentState_; }
  const std::map<int, TextState>& getStyleRuns() const { return styleRuns_; }
  const std::map<int, primitive*>& getObjects() const { return objects_; }
  const std::map<vfx::FXWString, FX::FXIcon*>& getImageCache() const { return imageCache_; }
  const std::map<vfx::FXWString, std::unique_ptr<ValueRecord>>& getNamedValues() const { return namedValues_; }
  const std::vector<LinkEntry>& getAnchors() const { return anchors_; }
  const std::vector<LinkEntry>& getLinks() const { return links_; }
  int getCurrentAnchor() const { return currentAnchor_; }
  int getCurrentLink() const { return currentLink_; }
  int getBoxCounter() const { return boxCounter_; }
  FXHotKey getHotKey() const { return hotKey_; }
  void setHotKey(FXHotKey key) { hotKey_ = key; }
  const std::shared_ptr<Verbs::FXKVerbProcessor>& getVerbProcessor() const { return verbs_; }
  const std::vector<TextRun>& getRuns() const { return runs_; }
  const std::vector<TextLine>& getLines() const { return lines_; }
  std::map<vfx::FXWString, TextBox*>& getBoxIds() { return boxIds_; }
  FXuint getDefaultFlags() const { return defaultFlags_; }

protected:
  /// Closes the open boxes and anchors at the end of a parse.
  void finishText();
  /// Hands one tag (`count` units at `tag`) to the registry; answers
  /// whether it ended a block.
  bool processTagText(const char16_t* tag, int count);
  /// A picture of the cache, or one made from PNG bytes and cached.
  FX::FXIcon* cachePicture(const vfx::FXWString& key, const void* data, std::uint64_t size, bool icon);
  FX::FXIcon* loadFromMedium(const vfx::FXWString& name, const vfx::FXWString& key, bool icon);
  void releaseNamedValues();
  void deleteImageCache();
  FX::FXFont* layoutFont(int index) const;

  // Members in the order of the design: the owner and its resources, the
  // layout results, the document, the parse state, the objects and entries,
  // interaction, and the verb processor.
  FX::FXWindow* owner_ = nullptr;
  FXuint stateFlags_ = 0;
  mutable FX::FXFont* fonts_[4] = {};
  mutable bool fontsRead_[4] = {};
  vfx::FXStockColor textColour_;
  vfx::FXStockColor linkColour_;
  vfx::FXStockColor secondLinkColour_;
  vfx::FXStockColor backColour_;
  int extentWidth_ = 0;
  int extentHeight_ = 0;
  int minimalWidth_ = 0;
  int naturalWidth_ = 0;
  std::map<int, int> heightCache_;
  int lastRequestWidth_ = 0;
  int lastRequestHeight_ = 0;
  int runCounter_ = 0;
  int secondRunCounter_ = 0;
  vfx::FXWString text_;
  vfx::FXWString plainText_;
  int boxCounter_ = 0;
  int charWidthCache_ = 0;
  int lineUnitCache_ = 0;
  TextBox rootBox_;
  ContextRecord rootContext_;
  std::vector<TextLine> lines_;
  std::vector<TextLine> tableLines_;
  std::vector<TextRun> runs_;
  std::map<std::pair<int, int>, std::pair<int, int>> runExtents_;
  TextBox* currentBox_ = nullptr;
  ContextRecord* currentContext_ = nullptr;
  std::map<int, TextState> styleRuns_;
  TextState currentState_;
  // Inline icon data of the icon and image elements.
  vfx::FXWString iconSource_;
  std::string iconSourceData_;
  vfx::FXWString iconOverlay_;
  std::string iconOverlayData_;
  bool iconCollecting_ = false;
  bool iconFlag_ = false;
  vfx::FXWString iconField_;
  int iconWidth_ = 0;
  int iconHeight_ = 0;
  int iconMode_ = 0;
  std::map<vfx::FXWString, FX::FXIcon*> imageCache_;
  std::map<int, primitive*> objects_;
  FXHotKey hotKey_ = 0;
  std::vector<LinkEntry> anchors_;
  std::vector<LinkEntry> links_;
  LinkEntry* focusEntry_ = nullptr;
  int currentAnchor_ = -1;
  int currentLink_ = -1;
  int hoveredId_ = -1;
  TextBox* hoveredBox_ = nullptr;
  TextBox* focusedBox_ = nullptr;
  TextBox* savedFocus_ = nullptr;
  TextBox* makeVisibleFirst_ = nullptr;
  TextBox* makeVisibleLast_ = nullptr;
  std::map<vfx::FXWString, StyleClass> styleClasses_;
  FX::FXImage* waterImage_ = nullptr;
  int scrollX_ = 0;
  int scrollY_ = 0;
  TextRect visibleRect_;
  FX::FXRegion dirtyRegion_;
  std::map<vfx::FXWString, std::unique_ptr<ValueRecord>> namedValues_;
  std::list<std::unique_ptr<ValueRecord>> tooltipRecords_;
  std::map<vfx::FXWString, TextBox*> boxIds_;
  std::map<vfx::FXWString, ContextRecord*> contextIds_;
  int layoutScratch1_ = 0;
  int layoutScratch2_ = 0;
  int marginLeft_ = 0;
  int marginRight_ = 0;
  int marginTop_ = 0;
  int marginBottom_ = 0;
  std::shared_ptr<Verbs::FXKVerbProcessor> verbs_;

  // Bookkeeping of this implementation: the default flags of a document,
  // the limits, the open boxes, and the counted inserts.
  FXuint defaultFlags_ = 0;
  FXuint limitsHit_ = 0;
  int openBoxes_ = 0;
  std::map<vfx::FXWString, int> refusedOpens_;
  int openContexts_ = 0;
  int classApplications_ = 0;
  int controls_ = 0;
  int animations_ = 0;
  std::uint64_t cachedPixels_ = 0;
  TextRect waterRect_;
  int placeholders_ = 0;
  std::unique_ptr<RetiredWindows> retired_;
  std::unique_ptr<PrintContext> printContext_;
  /// The boxes by id, the first of each id in depth-first order; rebuilt
  /// when the tree changed.
  std::vector<TextBox*> boxIndex_;
  bool boxIndexValid_ = false;
  /// The state of the innermost found by linkAt/tooltipAt.
  const TextState* linkOrTooltipAt(int x, int y, FXuint a, FXuint b);
  /// Highlights `box` and its subtree (on) or turns the highlight off.
  void highlightTree(TextBox* box, bool on, int depth = 0);
  /// Turns the highlight off around the focused box and repaints it.
  void unhighlightFocused();
  void endHover();
  /// Counts the measurements of all runs; a box records the one it was
  /// laid out from, and only lines of the current one are reused.
  unsigned runMeasurement_ = 1;
  /// The boxes below the root whose lines this pass reused.
  std::vector<const TextBox*> reusedBoxes_;

  // The layout's own steps (text_format/layout/).
  friend class LayoutPass;
  friend class TablePass;
  friend class LinePainter;
  friend class RegionPainter;
  void buildBoxRuns(TextBox& box);
  bool buildRuns(int from, int to);
  void measureAllRuns(int first, int end);
  /// Measures every run again and forgets what came from the old
  /// measurements (units, run extents, the boxes' content widths).
  void remeasureRuns();
  bool styleChangeSplitsRun(const TextRun& run, StyleCursor current, StyleCursor next) const;
  int breakLines(int& right, int& minimal, int x, int y, int width, int first, int end, TextBox* box,
                 StyleCursor& cursor);
  int finishLine(std::int64_t rightEdge, StyleCursor& cursor, int blanks, int first, int last, int& baseline,
                 bool unbounded);
  int nextTabStop(StyleCursor& cursor, int x);
  int indentOf(const TextState& state);
  int measureRuns(TextBox& box, int& minimal, int& preferred);
  int measureRunRange(int& minimal, int& preferred, TextBox* box, int first, int end);
  void placeObjects(TextBox& box, std::map<int, primitive*>::iterator& cursor);
  void expandSpans(TextBox& box);
  int layoutBlock(int& right, int& minimal, int x, int y, int width, int minHeight, TextBox& box,
                  StyleCursor& cursor);
  int layoutDiv(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor);
  int layoutLayer(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor);
  int layoutTable(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor);
  /// Lays out a child of a block by its kind.
  int layoutChild(int& right, int& minimal, int x, int y, int width, TextBox& child, StyleCursor& cursor);
  void distributePercentHeights(TextBox& column, int free);
  /// Grows the percentage child `child` of `column` by `dy`, through `row`
  /// (one of its rows, or null), and moves what follows down.
  void growPercentChild(TextBox& column, TextBox& child, TextBox* row, int dy);
  /// The cell of `table` that `placeholder` continues, or null.
  static TextBox* continuedCell(TextBox& table, const TextBox& placeholder);
  /// Moves the children of `box` after `after`, and the lines after its
  /// lines, down by `dy`.
  void pushDown(TextBox& box, const TextBox& after, int dy);
  void alignChildren(TextBox& box);
  void flowBoxes(TextBox& box);
  void flowColumns(TextBox& div);
  void alignTables(TextBox& box);
  void growToChildren(TextBox& box);
  void placeBackgroundImages(TextBox& box);
  void resetBoxes(TextBox& box);
  /// Moves the descendants of `box` (rectangles only).
  void offsetChildren(TextBox& box, int dx, int dy);
  /// Adds `delta` to the line ranges of `box` and its descendants.
  void shiftLineIndices(TextBox& box, int delta);
  /// Lays `box` out again from its lines of the last pass when nothing it
  /// depends on changed; false when it must be laid out anew.
  bool reuseLines(int& right, int& minimal, int x, int y, int width, TextBox& box, StyleCursor& cursor, int& bottom);
  /// Moves the lines [first, end) down by `dy` and their runs right by `dx`.
  void offsetLines(int first, int end, int dx, int dy);
  /// Width in `font` of the text [from, to) without marks.
  int textWidth(FX::FXFont* font, int from, int to);
};

#endif
