/*
 * Passes a cell's measuring, layout and painting on to one text layout, reached through layoutNow,
 * which makes it at the first call and gives it the stored markup. Until then setText only stores
 * the string; afterwards it also updates the live layout. The width of the last layout is
 * remembered, so that layout repeats its work only after a new text or for another width.
 */
#include "browser_views/icon_list/FXKIconItemFormatted.h"

#include "text_format/document/FXKTextLayout.h"

using vfx::FXint;

FXKIconItemFormatted::FXKIconItemFormatted(FX::FXWindow* owner) : owner_(owner) {}

FXKIconItemFormatted::~FXKIconItemFormatted() = default;

FXKTextLayout& FXKIconItemFormatted::layoutNow() const {
  if (!layout_) {
    layout_ = std::make_unique<FXKTextLayout>(owner_, 0);
    // Without a setText so far the new layout is left as made, rather than given an empty markup.
    if (textSet_) layout_->setText(markup_);
  }
  return *layout_;
}

void FXKIconItemFormatted::setText(const vfx::FXWString& markup) {
  markup_ = markup;
  textSet_ = true;
  if (layout_) layout_->setText(markup);
  // Forgets the width, so the next layout runs even when the column is as wide as before.
  laidOutWidth_ = -1;
}

FXint FXKIconItemFormatted::getHeightForWidth(FX::FXFont*, FXint width) { return layoutNow().getHeightForWidth(width); }

FXint FXKIconItemFormatted::getHeight(FX::FXFont*) { return layoutNow().getHeight(); }

FXint FXKIconItemFormatted::getWidth(FX::FXFont*) { return layoutNow().getExtentWidth(); }

// Laying out again for the width of the last layout would give the same
// lines; it is skipped.
FXint FXKIconItemFormatted::layout(FX::FXFont*, FXint width, FXint, bool) {
  if (width != laidOutWidth_) {
    countLayout();
    layoutNow().layout(width, 0, false);
    laidOutWidth_ = width;
  }
  return layoutNow().getExtentWidth();
}

bool FXKIconItemFormatted::isEmpty() const { return layoutNow().getRuns().empty(); }

FXint FXKIconItemFormatted::getLineCount() const { return static_cast<FXint>(layoutNow().getLines().size()); }

void FXKIconItemFormatted::create() { layoutNow().create(); }

void FXKIconItemFormatted::draw(vfx::FXDrawContext& dc, FX::FXFont*, const vfx::FXRect32& rect, bool, bool plain,
                                bool, FXint) {
  // The clip is read before the origin moves and set again after it has moved back, so it applies
  // in the same coordinates.
  const vfx::FXRegion32 clip = dc.getClipRegion();
  dc.translate(rect.x, rect.y);
  layoutNow().setBackColor(vfx::FXStockColor(dc.getBackground()));
  layoutNow().setTextColor(vfx::FXStockColor(dc.getForeground()));
  layoutNow().paint(dc, TextRect{0, 0, rect.w, rect.h}, plain, 0);
  dc.translate(-rect.x, -rect.y);
  dc.setClipRegion(clip);
}
