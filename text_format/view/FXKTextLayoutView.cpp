/*
 * Forwards the layout's repaint requests to the view, turning document coordinates into window
 * coordinates, and drops them when there is no view.
 */
#include "text_format/view/FXKTextLayoutView.h"

#include "text_format/view/FXKTextView.h"

FXKTextLayoutView::FXKTextLayoutView(FXKTextView* view, FXuint options) : FXKTextLayout(view, options), view_(view) {}

FXKTextLayoutView::~FXKTextLayoutView() = default;

void FXKTextLayoutView::update(const TextRect& rect) {
  if (!view_) return;
  int x = rect.x, y = rect.y;
  view_->documentToView(x, y);
  view_->update(x, y, rect.w, rect.h);
}
