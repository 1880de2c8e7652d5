// FXDrawContext: the device context the toolkit paints through.
//
// It wraps another DC (a window's FXDCWindow, say) and adds what FOX's DC
// lacks:
// - an origin, added to every coordinate in 32 bits, so a painter draws in
//   its own coordinates whatever its position in the window;
// - a clip region that can be read back (FOX's can only be set), kept in
//   32-bit device coordinates; it starts as the wrapped DC's clip rectangle
//   (a window DC's exposed rectangle);
// - an off-screen target: a DC of this class on an FXImage;
// - a capability query for the painters that compose off-screen.
// Nothing outside the 16-bit range reaches FOX or X11: every primitive is
// cut to the clip bounds in 32 bits first, and what lies wholly outside them
// is not passed on at all.
//
// Without a wrapped DC (the protected constructor) the context keeps its
// state and draws nothing: the base of recording DCs in tests.
#ifndef VFX_FXDRAWCONTEXT_H
#define VFX_FXDRAWCONTEXT_H

#include <cstdint>
#include <memory>

#include "platform/fox/FXRegion32.h"
#include "platform/fox/FXWString.h"

namespace vfx {

class FXDrawContext : public FX::FXDC {
public:
  /// Capability codes of the query.
  enum : FXuint {
    CAPS_COMPOSE = 0,      /// the target composes by itself (then no off-screen copy is needed)
    CAPS_OFFSCREEN = 4,    /// an off-screen image may stand in for the target
    CAPS_PRINTER = 5       /// the target is a page of a printer
  };

  /// Paints through `target`, which must outlive the context. The clip
  /// starts as the target's clip rectangle.
  explicit FXDrawContext(FX::FXDC& target);

  /// Paints on `image`, which must be created (on the display); the clip
  /// starts as the whole image. Until the context is destroyed the image's
  /// pixels on the display are the context's.
  explicit FXDrawContext(FX::FXImage* image);

  ~FXDrawContext() override;

  /// A new image of the size for off-screen painting, created on the
  /// display; the caller owns it.
  static FX::FXImage* createOffscreenImage(FX::FXApp* app, FXint width, FXint height);

  // --- Origin -------------------------------------------------------------

  FXint getOriginX() const { return ox_; }
  FXint getOriginY() const { return oy_; }
  FXPoint32 getOrigin() const { return {ox_, oy_}; }
  /// Coordinates given afterwards are taken relative to (x, y) of the device.
  void setOrigin(FXint x, FXint y) { ox_ = x; oy_ = y; }
  void setOrigin(const FXPoint32& p) { setOrigin(p.x, p.y); }
  void translate(FXint dx, FXint dy) { ox_ = fxclamp32(static_cast<std::int64_t>(ox_) + dx); oy_ = fxclamp32(static_cast<std::int64_t>(oy_) + dy); }

  // --- Clip ----------------------------------------------------------------

  /// Sets the clip to `region` (in the origin's coordinates), cut to the
  /// device's bounds.
  void setClipRegion(const FXRegion32& region);
  /// The clip in the origin's coordinates.
  FXRegion32 getClipRegion() const;
  /// The clip in device coordinates.
  const FXRegion32& getDeviceClip() const { return clip_; }
  /// The device's own bounds, which no clip passes.
  const FXRect32& getDeviceBounds() const { return bounds_; }

  /// Fills `region` (origin's coordinates) with the foreground colour: the
  /// clip is narrowed to it for the fill and put back afterwards.
  void fillRegion(const FXRegion32& region);

  // --- Capabilities -------------------------------------------------------

  /// Non-zero when the target offers `code`. A window or image DC offers
  /// nothing unless set.
  FXint queryCapability(FXuint code) const;
  void setCapability(FXuint code, FXint value);

  // --- Text ---------------------------------------------------------------

  /// Draws `count` 16-bit units (a NUL unit is text) with the baseline at y.
  void drawText(FXint x, FXint y, const char16_t* units, FXint count);
  void drawText(FXint x, FXint y, const FXWString& text);

  // --- FOX's DC, with the origin and the clip applied --------------------

  using FX::FXDC::drawText;
  using FX::FXDC::setClipRectangle;
  using FX::FXDC::setStipple;

  FXColor readPixel(FXint x, FXint y) override;
  void drawPoint(FXint x, FXint y) override;
  void drawLine(FXint x1, FXint y1, FXint x2, FXint y2) override;
  void drawRectangle(FXint x, FXint y, FXint w, FXint h) override;
  void fillRectangle(FXint x, FXint y, FXint w, FXint h) override;
  void drawFocusRectangle(FXint x, FXint y, FXint w, FXint h) override;
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx, FXint dy) override;
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx, FXint dy, FXint dw,
                FXint dh) override;
  void drawImage(const FX::FXImage* image, FXint dx, FXint dy) override;
  void drawBitmap(const FX::FXBitmap* bitmap, FXint dx, FXint dy) override;
  void drawIcon(const FX::FXIcon* icon, FXint dx, FXint dy) override;
  void drawIconShaded(const FX::FXIcon* icon, FXint dx, FXint dy) override;
  void drawIconSunken(const FX::FXIcon* icon, FXint dx, FXint dy) override;
  void drawText(FXint x, FXint y, const FX::FXchar* string, FXuint length) override;
  void drawText(FXint x, FXint y, const FX::FXString& string) override;

  void setForeground(FXColor color) override;
  void setBackground(FXColor color) override;
  void setDashes(FXuint offset, const FXchar* pattern, FXuint length) override;
  void setLineWidth(FXuint width = 0) override;
  void setLineCap(FX::FXCapStyle style = FX::CAP_BUTT) override;
  void setLineJoin(FX::FXJoinStyle style = FX::JOIN_MITER) override;
  void setLineStyle(FX::FXLineStyle style = FX::LINE_SOLID) override;
  void setFillStyle(FX::FXFillStyle style = FX::FILL_SOLID) override;
  void setFunction(FX::FXFunction function = FX::BLT_SRC) override;
  void setStipple(FX::FXStipplePattern pattern, FXint dx = 0, FXint dy = 0) override;
  void setFont(FX::FXFont* font) override;

  /// FOX's region carries no rectangles: its bounds become the clip.
  void setClipRegion(const FX::FXRegion& region) override;
  void setClipRectangle(FXint x, FXint y, FXint w, FXint h) override;
  void setClipRectangle(const FX::FXRectangle& rect) override;
  /// The clip goes back to the device's bounds.
  void clearClipRectangle() override;

protected:
  /// A context that draws nothing, on a device of `bounds`.
  FXDrawContext(FX::FXApp* app, const FXRect32& bounds);

  /// The wrapped DC, or null.
  FX::FXDC* target() const { return target_; }

  /// A point of the origin's coordinates in device coordinates.
  std::int64_t devX(FXint x) const { return static_cast<std::int64_t>(x) + ox_; }
  std::int64_t devY(FXint y) const { return static_cast<std::int64_t>(y) + oy_; }

private:
  FXDrawContext(const FXDrawContext&) = delete;
  FXDrawContext& operator=(const FXDrawContext&) = delete;

  void applyClip();
  void passText(std::int64_t x, std::int64_t y, const FX::FXString& utf8);

  FX::FXDC* target_ = nullptr;
  FXDrawContext* nested_ = nullptr;   /// the target when it is a context of this class
  std::unique_ptr<FX::FXDC> own_;
  FXRect32 bounds_;
  FXRegion32 clip_;
  FXint ox_ = 0;
  FXint oy_ = 0;
  FXint caps_[8] = {};
};

}  // namespace vfx

#endif
