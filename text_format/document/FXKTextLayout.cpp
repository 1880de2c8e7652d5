/*
 * Sets up, empties and tears down the state of one rich-text document, and supplies the size units
 * and insert limits used while it is filled. The constructor prepares fonts, colours and the root
 * box; clear() brings the document back to an empty state with one fresh box open. Embedded
 * objects belong to objects_ and pictures to imageCache_, both as raw pointers that are deleted
 * here. Text, runs, lines and boxes refer to each other by index or pointer, so they have to be
 * reset together.
 */
#include "text_format/document/FXKTextLayout.h"

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "text_format/document/objects/RetiredWindows.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"
#include "text_format/markup/TagRegistry.h"

namespace {

vfx::FXStockColor appStockColour(FX::FXApp* app, FXuint index) {
  vfx::FXApp* layer = vfx::FXApp::of(app);
  // The fallback value 0 is the one setTextColor() and setBackColor() ignore as no colour.
  return layer ? layer->getStockColor(index) : vfx::FXStockColor(FXColor(0));
}

}  // namespace

FXKTextLayout::FXKTextLayout(FX::FXWindow* owner, FXuint options) : owner_(owner) {
  verbs_ = std::shared_ptr<Verbs::FXKVerbProcessor>(Verbs::createVerbProcessor());
  stateFlags_ = CHANGED;
  // The first font now; the other three when a run first needs one (each
  // font opened costs its glyph tables and font file).
  layoutFont(0);
  textColour_ = appStockColour(getApp(), vfx::FXApp::COLOR_WINDOWTEXT);
  linkColour_ = vfx::FXStockColor(FXColor(0xFFC07600));
  secondLinkColour_ = vfx::FXStockColor(FXColor(0xFF808080));
  backColour_ = appStockColour(getApp(), vfx::FXApp::COLOR_WINDOW);
  resetRootBox();
  currentBox_ = &rootBox_;
  currentContext_ = &rootContext_;
  rootContext_.layout = this;
  defaultFlags_ = (options & LAYOUT_JUSTIFY) ? TEXT_ALIGN_JUSTIFY : 0;
  currentState_.flags = defaultFlags_;
  for (TextState::Colour slot : {TextState::TEXT_COLOUR, TextState::HOVER_TEXT_COLOUR, TextState::BACK_COLOUR,
                                 TextState::HOVER_BACK_COLOUR})
    currentState_.colour(slot) = vfx::FXStockColor(FXColor(0));
  currentState_.indent = 4;
  currentState_.tabStop = 8;
  // Both this run and the root box take copies, so currentState_ must be complete by now; later
  // changes to it do not reach them.
  styleRuns_[0] = currentState_;
  rootBox_.style = std::make_unique<TextState>(currentState_);
}

FXKTextLayout::~FXKTextLayout() {
  text_.remove();
  releasePrimitives();
  // Comes after the objects, because releasing a control can call retireWindow(), which would make
  // a new RetiredWindows if this one were already gone.
  retired_.reset();
  releaseNamedValues();
  deleteImageCache();
}

FX::FXApp* FXKTextLayout::getApp() const { return owner_ ? owner_->getApp() : nullptr; }

// --- Virtual operations ------------------------------------------------

void FXKTextLayout::create() {
  stateFlags_ |= CREATED;
  if (waterImage_) waterImage_->create();
  // Entries are called unchecked here and below, so neither map may hold a null pointer.
  for (auto& entry : objects_) entry.second->createResources();
  for (auto& entry : imageCache_) entry.second->create();
}

void FXKTextLayout::resetContent() {
  text_.remove();
  plainText_.remove();
  runs_.clear();
  // The lines and the boxes' ranges index the runs: they go with them, so
  // that painting or hit-testing an emptied document finds nothing to read.
  lines_.clear();
  tableLines_.clear();
  // Walks the whole box tree with a queue instead of recursion. Each box gets an empty line range
  // (0 to 0) and -1 for its runs; the boxes themselves stay.
  std::list<TextBox*> pending{&rootBox_};
  while (!pending.empty()) {
    TextBox* box = pending.front();
    pending.pop_front();
    box->firstLine = box->lineEnd = 0;
    box->firstRun = box->runEnd = -1;
    for (TextBox& child : box->children) pending.push_back(&child);
  }
  releasePrimitives();
  // The cached pictures stay, but with the flag gone create() has to run again before the layout
  // counts as created.
  stateFlags_ &= ~CREATED;
}

void FXKTextLayout::update(const TextRect& rect) {
  if (owner_) owner_->update(rect.x, rect.y, rect.w, rect.h);
}

void FXKTextLayout::updateDocumentRect(const TextRect& rect) {
  update(TextRect{rect.x - marginLeft_, rect.y - marginTop_, rect.w, rect.h});
}

std::unique_ptr<Verbs::FXKVerbProcessor> FXKTextLayout::createLinkProcessor() { return nullptr; }

// --- The document ------------------------------------------------------

void FXKTextLayout::clear() {
  extentWidth_ = extentHeight_ = 0;
  minimalWidth_ = naturalWidth_ = 0;
  runCounter_ = secondRunCounter_ = 0;
  heightCache_.clear();
  text_.remove();
  plainText_.remove();
  runs_.clear();
  releasePrimitives();
  lines_.clear();
  tableLines_.clear();
  styleClasses_.clear();
  boxIds_.clear();
  runExtents_.clear();
  releaseNamedValues();
  resetRootBox();
  rootBox_.backgroundImage.reset();
  rootBox_.style.reset();
  waterImage_ = nullptr;
  rootContext_.children.clear();
  contextIds_.clear();
  currentContext_ = &rootContext_;
  resetFormatting();
  boxCounter_ = 0;
  // Must be 0 before createBox() below, which answers null when kMaxOpenBoxes boxes are open.
  openBoxes_ = 0;
  refusedOpens_.clear();
  controls_ = animations_ = 0;
  openContexts_ = 0;
  classApplications_ = 0;
  anchors_.clear();
  links_.clear();
  // Opens the first box under the root, so new text goes into a child box and not into the root
  // itself.
  currentBox_ = createBox(nullptr, 0, 0);
  // Entry 0 of both lists exists from the start, so the current indices set to 0 below are valid
  // before the text names an anchor or link.
  anchors_.emplace_back();
  links_.emplace_back();
  currentAnchor_ = 0;
  currentLink_ = 0;
  focusEntry_ = nullptr;
  // These pointers lead into the box tree dropped above and would dangle if kept.
  focusedBox_ = savedFocus_ = nullptr;
  hoveredBox_ = nullptr;
  hoveredId_ = -1;
  boxIndexValid_ = false;
  boxIndex_.clear();
  makeVisibleFirst_ = makeVisibleLast_ = nullptr;
  visibleRect_ = TextRect();
  iconSource_.remove();
  iconSourceData_.clear();
  iconOverlay_.remove();
  iconOverlayData_.clear();
  iconField_.remove();
  iconMode_ = 0;
  iconCollecting_ = false;
  TagRegistry::init();
}

void FXKTextLayout::setTextColor(const vfx::FXStockColor& colour) {
  if (colour.value() == 0) return;
  textColour_ = colour;
}

void FXKTextLayout::setBackColor(const vfx::FXStockColor& colour) {
  if (colour.value() == 0) return;
  backColour_ = colour;
  // The root box holds its own copy of the background colour, so both must change together.
  rootBox_.colour(TextBox::BACK_COLOUR) = colour;
}

void FXKTextLayout::invalidateLayout() {
  runExtents_.clear();
  minimalWidth_ = naturalWidth_ = 0;
  heightCache_.clear();
}

void FXKTextLayout::releasePrimitives() {
  while (!objects_.empty()) {
    primitive* object = objects_.begin()->second;
    // The entry leaves the map before the object is destroyed. A call back into detachPrimitive()
    // then finds nothing to erase, and no iterator is held across the destruction.
    objects_.erase(objects_.begin());
    object->destroyResources();
    delete object;
  }
}

void FXKTextLayout::retireWindow(FX::FXWindow* window) {
  if (!retired_) retired_ = std::make_unique<RetiredWindows>();
  retired_->retire(window);
}

size_t FXKTextLayout::getRetiredWindowCount() const { return retired_ ? retired_->count() : 0; }

void FXKTextLayout::detachPrimitive(primitive* object) {
  // The map is keyed by text position, so finding an object means a walk over it. An unknown
  // object changes nothing; a found one is no longer deleted by the layout.
  for (auto it = objects_.begin(); it != objects_.end(); ++it)
    if (it->second == object) {
      objects_.erase(it);
      return;
    }
}

void FXKTextLayout::resetFormatting() {
  styleRuns_.clear();
  currentState_.resetColours();
  // The document's default alignment survives every new text.
  currentState_.flags = defaultFlags_;
  currentState_.indent = 0;
  currentState_.tabStop = 0;
  currentState_.tooltip = currentState_.savedTooltip = nullptr;
  currentState_.linkTarget.remove();
  currentState_.savedLinkTarget.remove();
  currentState_.fontName.remove();
  // A run at position 0 gives a search for the last run at or before any position something to
  // find.
  styleRuns_[0] = currentState_;
}

void FXKTextLayout::releaseNamedValues() {
  namedValues_.clear();
  tooltipRecords_.clear();
}

void FXKTextLayout::deleteImageCache() {
  // Boxes keep plain pointers to these pictures in their BackgroundImage, so nothing may paint
  // them afterwards.
  for (auto& entry : imageCache_) delete entry.second;
  imageCache_.clear();
  cachedPixels_ = 0;
}

// --- Units ---------------------------------------------------------------

namespace {

bool measuresInPixels(const TextBox* box) {
  // BOX_POINTS wins over the other two: BOX_HTML alone measures in pixels, BOX_HTML with
  // BOX_POINTS in font units, and so does a null box.
  return box && (box->flags & (BOX_PIXELS | BOX_HTML)) && !(box->flags & BOX_POINTS);
}

}  // namespace

int FXKTextLayout::getCharWidth(const TextBox* box) {
  if (measuresInPixels(box)) return 1;
  // A cached 0 means not measured yet, so without a first font the answer is 0 and the next call
  // tries again.
  if (!charWidthCache_ && fonts_[0]) charWidthCache_ = fonts_[0]->getTextWidth("x", 1);
  return charWidthCache_;
}

int FXKTextLayout::getLineUnit(const TextBox* box) {
  if (measuresInPixels(box)) return 1;
  // Integer division drops the remainder: a font height of 15 or 16 gives a unit of 5.
  if (!lineUnitCache_ && fonts_[0]) lineUnitCache_ = fonts_[0]->getFontHeight() / 3;
  return lineUnitCache_;
}

// --- Counted inserts -----------------------------------------------------

bool FXKTextLayout::mayAddControl() {
  // The count is tested before it grows: with a limit of 256, the 256th control passes at count
  // 255 and the 257th is refused, leaving the count at 256.
  if (controls_ >= kMaxControls) {
    noteLimit(TEXT_LIMIT_CONTROLS);
    return false;
  }
  ++controls_;
  return true;
}

bool FXKTextLayout::mayAddAnimation() {
  // Animations have their own count, so a document full of controls can still take them.
  if (animations_ >= kMaxAnimations) {
    noteLimit(TEXT_LIMIT_ANIMATIONS);
    return false;
  }
  ++animations_;
  return true;
}
