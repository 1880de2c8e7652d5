// The box tree of FXKTextLayout: opening, closing and resetting boxes.
#include "text_format/document/FXKTextLayout.h"
#include "text_format/markup/FormatContext.h"

// Builds and unwinds the tree of boxes, keeping currentState_ in step with it. createBox without a
// parent sets up the root in place; with one it appends a child that takes over colours and some
// flags, or returns nullptr at the nesting limit. closeBox puts back the text state and hands over
// the parent, which closeBoxCtx makes the current box. mayOpenBox and takeRefusedClose work as a
// pair through refusedOpens_, so a caller can tell the closing tag of a refused box from one that
// closes a real box.
TextBox* FXKTextLayout::createBox(TextBox* parent, int textStart, FXuint kind) {
  TextBox* box;
  if (!parent) {
    box = &rootBox_;
    box->textStart = textStart;
    box->firstRun = box->runEnd = -1;
    box->parent = nullptr;
    if (!box->style) box->style = std::make_unique<TextState>();
    *box->style = currentState_;
  } else {
    // Every later pass walks the tree recursively: its depth stays bounded.
    if (openBoxes_ >= kMaxOpenBoxes || parent->depth() >= kMaxOpenBoxes) {
      noteLimit(TEXT_LIMIT_NESTING);
      return nullptr;
    }
    parent->children.emplace_back();
    box = &parent->children.back();
    box->textStart = textStart;
    box->firstRun = box->runEnd = -1;
    box->parent = parent;
    const TextState* inherited = parent->inheritedStyle();
    // A style is stored only where it differs from the inherited one. It is taken before the table
    // colours, indent and tab stop change below, so closeBox brings back the state from before the
    // box opened.
    if (!inherited || !inherited->sameAs(currentState_)) box->style = std::make_unique<TextState>(currentState_);
    ++openBoxes_;
  }
  box->colspan = box->rowspan = 0;
  box->flags = kind;
  box->alignment = 0;
  box->height = 0;
  box->x = box->y = box->w = box->h = 0;
  box->backgroundImage.reset();
  // Ids rise in opening order and links rely on it: with the counter at 4, a link notes 5 as its
  // first box, and closing it after one box notes 6 as the end.
  box->id = ++boxCounter_;
  if (kind & BOX_TABLE) {
    currentState_.colour(TextState::TEXT_COLOUR) = vfx::FXStockColor(FXColor(0));
    currentState_.colour(TextState::HOVER_TEXT_COLOUR) = vfx::FXStockColor(FXColor(0));
    currentState_.colour(TextState::BACK_COLOUR) = backColour_;
    currentState_.colour(TextState::HOVER_BACK_COLOUR) = backColour_;
  }
  currentState_.indent = 0;
  currentState_.tabStop = 8;
  if (!parent) {
    for (TextBox::Colour slot : {TextBox::BACK_COLOUR, TextBox::TEXT_COLOUR, TextBox::HOVER_TEXT_COLOUR})
      box->colour(slot) = vfx::FXStockColor(FXColor(0));
    box->colour(TextBox::BACK_COLOUR) = backColour_;
    box->colour(TextBox::HOVER_BACK_COLOUR) = backColour_;
    box->spacing = 1;
    box->cellPadding = 0;
    box->width = 0;
  } else {
    for (TextBox::Colour slot : {TextBox::BACK_COLOUR, TextBox::HOVER_BACK_COLOUR, TextBox::TEXT_COLOUR,
                                 TextBox::HOVER_TEXT_COLOUR})
      box->colour(slot) = parent->colour(slot);
    // Only the direct parent's own gradient counts, as the flags inherited below leave
    // BOX_PARENT_GRADIENT out.
    if (parent->colour(TextBox::GRADIENT_COLOUR).value() != 0) box->flags |= BOX_PARENT_GRADIENT;
    box->flags |= parent->flags & (BOX_HTML | BOX_DISABLED | BOX_OPAQUE);
    if (kind & (BOX_ROW | BOX_COLUMN | BOX_DIV)) {
      if (parent->width >= 1) {
        box->width = parent->width;
        box->flags |= parent->flags & BOX_WIDTH_PERCENT;
      } else {
        box->width = 0;
      }
      box->flags |= (parent->flags & BOX_POINTS) ? BOX_POINTS : (parent->flags & BOX_PIXELS);
      box->alignment = parent->alignment;
      box->cellPadding = parent->cellPadding;
      box->spacing = parent->spacing;
    } else {
      box->spacing = 1;
      box->cellPadding = 0;
      box->width = 0;
    }
  }
  // Comes last so that the run starts with the table colours and the reset indent.
  setRunState(textStart, currentState_);
  return box;
}

TextBox* FXKTextLayout::closeBox(TextBox* box, int textEnd) {
  if (!box) return nullptr;
  box->textEnd = textEnd;
  const TextState* state = box->inheritedStyle();
  if (!state) state = rootBox_.style.get();
  if (state) currentState_ = *state;
  // createBox does not count the root, so closing it leaves the count alone.
  if (box->parent && openBoxes_ > 0) --openBoxes_;
  return box->parent;
}

void FXKTextLayout::closeBoxCtx(FormatContext& context) {
  TextBox*& current = *context.currentBox;
  // A stray closing tag at the root closes nothing: the parse always has a
  // box to read its mode from.
  if (!current || !current->parent) return;
  current = closeBox(current, context.position);
}

void FXKTextLayout::resetRootBox() {
  TextBox& root = rootBox_;
  root.children.clear();
  root.textStart = root.textEnd = 0;
  root.firstLine = root.lineEnd = 0;
  root.firstRun = root.runEnd = 0;
  root.width = root.height = root.computed = 0;
  root.x = root.y = root.w = root.h = 0;
  root.flags = root.alignment = 0;
  root.id = 0;
  root.minimumWidth = root.preferredWidth = 0;
  root.spacing = 1;
  root.cellPadding = root.colspan = root.rowspan = 0;
  root.parent = nullptr;
  for (vfx::FXStockColor& c : root.colours) c = vfx::FXStockColor(FXColor(0));
  root.style = std::make_unique<TextState>();
  root.style->resetColours();
  root.style->hoverId = -1;
  hoveredId_ = -1;
  // Clearing the children destroyed their boxes, so a kept pointer could dangle.
  hoveredBox_ = nullptr;
  openBoxes_ = 0;
}

bool FXKTextLayout::mayOpenBox(const vfx::FXWString& tagName) {
  if (openBoxes_ < kMaxOpenBoxes) return true;
  noteLimit(TEXT_LIMIT_NESTING);
  ++refusedOpens_[tagName];
  return false;
}

// Two refused opens of one tag leave a count of 2: the next two closes return true, the third
// false.
bool FXKTextLayout::takeRefusedClose(const vfx::FXWString& tagName) {
  auto it = refusedOpens_.find(tagName);
  if (it == refusedOpens_.end()) return false;
  if (--it->second == 0) refusedOpens_.erase(it);
  return true;
}
