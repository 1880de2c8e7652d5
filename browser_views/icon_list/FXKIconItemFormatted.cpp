#include "browser_views/icon_list/FXKIconItemFormatted.h"

#include "text_format/document/FXKTextLayout.h"

using vfx::FXint;

FXKIconItemFormatted::FXKIconItemFormatted(FX::FXWindow* owner) : layout_(std::make_unique<FXKTextLayout>(owner, 0)) {}

FXKIconItemFormatted::~FXKIconItemFormatted() = default;

void FXKIconItemFormatted::setText(const vfx::FXWString& markup) {
  markup_ = markup;
  layout_->setText(markup);
  laidOutWidth_ = -1;
}

FXint FXKIconItemFormatted::getHeightForWidth(FX::FXFont*, FXint width) { return layout_->getHeightForWidth(width); }

FXint FXKIconItemFormatted::getHeight(FX::FXFont*) { return layout_->getHeight(); }

FXint FXKIconItemFormatted::getWidth(FX::FXFont*) { return layout_->getExtentWidth(); }

// Laying out again for the width of the last layout would give the same
// lines; it is skipped.
FXint FXKIconItemFormatted::layout(FX::FXFont*, FXint width, FXint, bool) {
  if (width != laidOutWidth_) {
    countLayout();
    layout_->layout(width, 0, false);
    laidOutWidth_ = width;
  }
  return layout_->getExtentWidth();
}

bool FXKIconItemFormatted::isEmpty() const { return layout_->getRuns().empty(); }

FXint FXKIconItemFormatted::getLineCount() const { return static_cast<FXint>(layout_->getLines().size()); }

void FXKIconItemFormatted::create() { layout_->create(); }

void FXKIconItemFormatted::draw(vfx::FXDrawContext& dc, FX::FXFont*, const vfx::FXRect32& rect, bool, bool plain,
                                bool, FXint) {
  const vfx::FXRegion32 clip = dc.getClipRegion();
  dc.translate(rect.x, rect.y);
  layout_->setBackColor(vfx::FXStockColor(dc.getBackground()));
  layout_->setTextColor(vfx::FXStockColor(dc.getForeground()));
  layout_->paint(dc, TextRect{0, 0, rect.w, rect.h}, plain, 0);
  dc.translate(-rect.x, -rect.y);
  dc.setClipRegion(clip);
}
