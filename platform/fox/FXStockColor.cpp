/*
 * Resolves a colour each time it is read, so an unset colour, or a stock reference with no
 * application, yields 0.
 */
#include "platform/fox/FXStockColor.h"

#include "platform/fox/FXApp.h"

namespace vfx {

FXStockColor FXStockColor::stock(const FXApp* app, FXuint index) {
  FXStockColor color;
  color.kind_ = STOCK;
  color.index_ = index;
  color.app_ = app;
  return color;
}

FXColor FXStockColor::value() const {
  switch (kind_) {
    case FIXED: return color_;
    case STOCK: return app_ ? app_->getStockColorValue(index_) : 0;
    default: return 0;
  }
}

}  // namespace vfx
