// FXKTextLayoutView: the rich-text engine bound to the text view that owns
// it. It repaints through that view: a rectangle it is asked to update is
// in document coordinates and reaches the window moved by the view's
// margins and scroll position.
#ifndef VELMORA_TEXT_FORMAT_VIEW_FXKTEXTLAYOUTVIEW_H
#define VELMORA_TEXT_FORMAT_VIEW_FXKTEXTLAYOUTVIEW_H

#include "text_format/document/FXKTextLayout.h"

class FXKTextView;

class FXKTextLayoutView : public FXKTextLayout {
public:
  /// A layout owned by `view`; `options` are the layout's (LAYOUT_JUSTIFY).
  FXKTextLayoutView(FXKTextView* view, FXuint options);
  ~FXKTextLayoutView() override;

  void update(const TextRect& rect) override;

  FXKTextView* getView() const { return view_; }

private:
  FXKTextView* view_;
};

#endif
