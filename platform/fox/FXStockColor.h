// FXStockColor: a colour property that is a fixed colour, a reference to one
// of the application's stock colours, or unset.
//
// A stock reference follows the application: its value is whatever the stock
// colour holds when it is read. Copies keep the kind; two properties are
// equal when their colour values are. Colour words are FOX's FXColor,
// 0xAABBGGRR; an unset property has the value 0.
#ifndef VFX_FXSTOCKCOLOR_H
#define VFX_FXSTOCKCOLOR_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXApp;

class FXStockColor {
public:
  enum Kind {
    UNSET,   /// no colour set; value 0
    FIXED,   /// a fixed colour
    STOCK    /// an application stock colour
  };

  /// An unset colour.
  FXStockColor() = default;

  /// A fixed colour.
  FXStockColor(FXColor color) : kind_(FIXED), color_(color) {}

  /// The stock colour `index` of `app`.
  static FXStockColor stock(const FXApp* app, FXuint index);

  Kind kind() const { return kind_; }
  bool isSet() const { return kind_ != UNSET; }
  bool isStock() const { return kind_ == STOCK; }

  /// The stock index of a stock reference; ~0 for the other kinds.
  FXuint stockIndex() const { return kind_ == STOCK ? index_ : ~0u; }

  /// The colour value now.
  FXColor value() const;
  operator FXColor() const { return value(); }

  friend bool operator==(const FXStockColor& a, const FXStockColor& b) { return a.value() == b.value(); }
  friend bool operator!=(const FXStockColor& a, const FXStockColor& b) { return !(a == b); }
  friend bool operator==(const FXStockColor& a, FXColor b) { return a.value() == b; }
  friend bool operator==(FXColor a, const FXStockColor& b) { return a == b.value(); }
  friend bool operator!=(const FXStockColor& a, FXColor b) { return a.value() != b; }
  friend bool operator!=(FXColor a, const FXStockColor& b) { return a != b.value(); }

private:
  Kind kind_ = UNSET;
  FXColor color_ = 0;
  FXuint index_ = 0;
  const FXApp* app_ = nullptr;
};

}  // namespace vfx

#endif
