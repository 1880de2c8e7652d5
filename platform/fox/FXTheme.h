// FXTheme: the application's drawing style and the drawing helpers that
// follow it.
//
// In the flat style windows draw plain fills in the application's stock
// colours instead of gradients and pictures; each window asks isFlatStyle()
// when it paints. The drawing helpers are static: they draw on any device
// context.
#ifndef VFX_FXTHEME_H
#define VFX_FXTHEME_H

#include <functional>

#include "platform/fox/fxbase.h"

namespace vfx {

class FXTheme {
public:
  /// Parts of an image that DrawBorder draws; a frame of a picture strip is
  /// cut into three columns and three rows, the corners kept at their size.
  enum : FXuint {
    BORDER_CORNERS = 0x01,   /// the four corners
    BORDER_TOPBOTTOM = 0x02, /// the top and bottom edges, stretched in width
    BORDER_LEFTRIGHT = 0x04, /// the left and right edges, stretched in height
    BORDER_CENTER = 0x08,    /// the middle, stretched both ways
    BORDER_STRETCH = 0x10,   /// stretch the middle and the edges (else tile them)
    BORDER_WHOLE = 0x20,     /// stretch the whole frame as one picture, no cutting
    BORDER_NOCENTER = 0x40   /// leave the middle undrawn, whatever BORDER_CENTER says
  };

  /// Elements the theme draws (DrawElement).
  enum : FXuint {
    ELEMENT_BANNER_HOT = 0x80000001,  /// a banner-style group header under the pointer
    ELEMENT_HEADER_HOT = 0x80000003   /// a plain group header under the pointer or selected
  };

  /// The style of group headers: 0 plain, 1 banners.
  FXint getStyle() const { return style_; }
  void setStyle(FXint style) { style_ = style; }

  /// Draws the highlight of `element` over `rect`: the hot colour `hot`
  /// blended into the DC's background colour, with a frame in the hot
  /// colour for plain headers. The DC's colours are left as they were.
  static void DrawElement(FX::FXDC& dc, FXuint element, const FX::FXRectangle& rect, FXColor hot);

  /// Whether windows draw in the flat style.
  bool isFlatStyle() const { return flat_; }
  void setFlatStyle(bool flat) { flat_ = flat; }

  /// The kind of the look: 0 the standard one (the only one this system
  /// shows), 1 the alternative, whose check boxes and colours differ.
  FXint getKind() const { return kind_; }
  void setKind(FXint kind) { kind_ = kind; }

  /// Fills `rect` with a gradient from the DC's foreground colour to its
  /// background colour: from left to right, or from top to bottom when
  /// `vertical` is not 0.
  static void GradientFill(FX::FXDC& dc, const FX::FXRectangle& rect, FXint vertical);

  /// Covers `rect` with copies of `image`, the first one placed `ox`, `oy`
  /// pixels left of and above the rectangle's corner. An image that is not
  /// on the display draws nothing, here and in DrawBorder.
  static void Tile(FX::FXDC& dc, const FX::FXRectangle& rect, const FX::FXImage* image, FXint ox = 0, FXint oy = 0);

  /// Fits the part `src` of `image` to `dst`: the part is cut into a 3 by 3
  /// grid whose border cells are a third of its width and height (at most),
  /// and the cells chosen by `style` are drawn, the corners at their own
  /// size.
  static void DrawBorder(FX::FXDC& dc, const FX::FXRectangle& dst, const FX::FXImage* image,
                         const FX::FXRectangle& src, FXuint style);

  /// The cells DrawBorder draws for `style`, each as (source cell,
  /// destination cell, stretched rather than tiled); drawing by alpha
  /// (fxblend.h) cuts pictures the same way.
  static void BorderCells(const FX::FXRectangle& dst, const FX::FXRectangle& src, FXuint style,
                          const std::function<void(const FX::FXRectangle&, const FX::FXRectangle&, bool)>& cell);

private:
  bool flat_ = false;
  FXint kind_ = 0;
  FXint style_ = 0;
};

}  // namespace vfx

#endif
