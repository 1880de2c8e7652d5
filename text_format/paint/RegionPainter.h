// RegionPainter: paints a box tree by regions, so that each pixel of the
// painted area is painted once, by the box that owns it.
//
// A box gets the region it may still paint. Its children take their parts
// out of it in list order; layers, boxes that keep their place while the
// document scrolls, cells reaching over the rows below them and the
// placeholders of spanning cells are collected and painted afterwards, over
// what lies beneath them. What no child covers gets the box's backgrounds
// and its lines. A box that paints layered composes itself on an off-screen
// image when the DC allows it.
#ifndef VELMORA_TEXT_FORMAT_REGIONPAINTER_H
#define VELMORA_TEXT_FORMAT_REGIONPAINTER_H

#include "platform/fox/vfx.h"
#include "text_format/document/FXKTextLayout.h"

class RegionPainter {
public:
  /// A paint of `request` (document coordinates).
  RegionPainter(FXKTextLayout& layout, const vfx::FXRect32& request) : layout_(layout), request_(request) {}

  /// Paints `box` within `region` (document coordinates, the caller's clip
  /// already set to it) into `dc`; `bounds` is the region's bounds.
  void paintBox(TextBox& box, vfx::FXRegion32 region, vfx::FXDrawContext& dc, const vfx::FXRect32& bounds,
                FXuint mode);

  /// Draws the part `part` of the water image placed at `placed` (both in
  /// the DC's coordinates).
  static void drawWater(FX::FXDC& dc, FX::FXImage* water, const vfx::FXRect32& placed, const vfx::FXRect32& part);

  static vfx::FXRect32 rectOf(const TextBox& box) { return vfx::FXRect32(box.x, box.y, box.w, box.h); }
  /// The part of `region` inside `rect`.
  static vfx::FXRegion32 within(vfx::FXRegion32 region, const vfx::FXRect32& rect) { return region *= rect; }

private:
  /// Paints the backgrounds of `box` within `clip`: what its parent shows
  /// when it is not opaque, the water image, its picture in two phases and
  /// its fill. `remaining` loses what is covered.
  void paintBackgrounds(TextBox& box, vfx::FXDrawContext& dc, const vfx::FXRegion32& clip,
                        vfx::FXRegion32& remaining, FXuint mode, bool setColours, FXuint constants);
  /// The background picture of `box`: phase 0 over what nothing has painted
  /// yet (composed over the background colour), phase 1 over what is there.
  void drawPicture(vfx::FXDrawContext& dc, TextBox& box, int phase);
  /// The gradient of `box` over `rect`, which may be another box's.
  void paintGradient(const TextBox& box, vfx::FXDrawContext& dc, const vfx::FXRect32& rect);
  /// The fill colour of a box.
  FXColor fillColour(TextBox& box) const;
  /// The cell that a span placeholder continues.
  TextBox* spanningCell(TextBox& placeholder) const;
  /// `rect` of a box moved by the scroll offsets of the constant axes in
  /// `flags`.
  vfx::FXRect32 shown(const vfx::FXRect32& rect, FXuint flags) const;

  FXKTextLayout& layout_;
  vfx::FXRect32 request_;
};

#endif
