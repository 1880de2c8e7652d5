// A device context that draws nothing and records every call: what was
// drawn, in the painter's coordinates and on the device, with the clip
// region, colours, function and font in force at that call. Painting tests
// of the toolkit read it; it needs no display.
#ifndef TESTS_PLATFORM_FOX_RECORDING_DC_H
#define TESTS_PLATFORM_FOX_RECORDING_DC_H

#include <string>
#include <vector>

#include "platform/fox/vfx.h"

namespace vfx_test {

class RecordingDC : public vfx::FXDrawContext {
public:
  struct Call {
    std::string op;                 /// "fillRectangle", "drawLine", "drawText", ...
    FXint x = 0, y = 0, w = 0, h = 0;  /// the arguments (second point of a line in w, h)
    FXint ox = 0, oy = 0;           /// the origin in force
    vfx::FXRegion32 clip;           /// the clip in force, device coordinates
    FXColor fg = 0, bg = 0;
    FX::FXFunction function = FX::BLT_SRC;
    FX::FXFont* font = nullptr;
    const void* object = nullptr;   /// the image, icon or drawable
    FXint sx = 0, sy = 0;           /// the source corner of drawArea
    std::string text;               /// UTF-8

    /// The rectangle of the call on the device (its arguments moved by the
    /// origin).
    vfx::FXRect32 deviceRect() const { return vfx::FXRect32(x + ox, y + oy, w, h); }
    /// What the call covers on the device: its rectangle within the clip.
    vfx::FXRegion32 painted() const { return vfx::FXRegion32(deviceRect()) * clip; }
  };

  /// A device of `bounds` (its initial clip), of `app` (which may be null
  /// for painters that ask nothing of it).
  explicit RecordingDC(FX::FXApp* app = nullptr, const vfx::FXRect32& bounds = vfx::FXRect32(0, 0, 800, 600))
      : vfx::FXDrawContext(app, bounds) {}

  std::vector<Call> calls;

  /// The calls of one operation.
  std::vector<Call> only(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }

  void fillRectangle(FXint x, FXint y, FXint w, FXint h) override { record("fillRectangle", x, y, w, h); }
  void drawRectangle(FXint x, FXint y, FXint w, FXint h) override { record("drawRectangle", x, y, w, h); }
  void drawLine(FXint x1, FXint y1, FXint x2, FXint y2) override { record("drawLine", x1, y1, x2, y2); }
  void drawPoint(FXint x, FXint y) override { record("drawPoint", x, y, 1, 1); }
  void drawFocusRectangle(FXint x, FXint y, FXint w, FXint h) override { record("drawFocusRectangle", x, y, w, h); }
  void drawImage(const FX::FXImage* image, FXint x, FXint y) override {
    record("drawImage", x, y, image ? image->getWidth() : 0, image ? image->getHeight() : 0, image);
  }
  void drawIcon(const FX::FXIcon* icon, FXint x, FXint y) override {
    record("drawIcon", x, y, icon ? icon->getWidth() : 0, icon ? icon->getHeight() : 0, icon);
  }
  void drawIconShaded(const FX::FXIcon* icon, FXint x, FXint y) override {
    record("drawIconShaded", x, y, icon ? icon->getWidth() : 0, icon ? icon->getHeight() : 0, icon);
  }
  void drawIconSunken(const FX::FXIcon* icon, FXint x, FXint y) override {
    record("drawIconSunken", x, y, icon ? icon->getWidth() : 0, icon ? icon->getHeight() : 0, icon);
  }
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx, FXint dy) override {
    record("drawArea", dx, dy, sw, sh, source);
    calls.back().sx = sx;
    calls.back().sy = sy;
  }
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx, FXint dy, FXint dw,
                FXint dh) override {
    record("drawArea", dx, dy, dw, dh, source);
    calls.back().sx = sx;
    calls.back().sy = sy;
  }
  void drawText(FXint x, FXint y, const FX::FXString& s) override { record("drawText", x, y, 0, 0, nullptr, std::string(s.text(), static_cast<std::size_t>(s.length()))); }
  void drawText(FXint x, FXint y, const FX::FXchar* s, FXuint n) override {
    record("drawText", x, y, 0, 0, nullptr, std::string(s, n));
  }
  using vfx::FXDrawContext::drawText;

private:
  void record(const char* op, FXint x, FXint y, FXint w, FXint h, const void* object = nullptr,
              const std::string& text = std::string()) {
    Call c;
    c.op = op;
    c.x = x;
    c.y = y;
    c.w = w;
    c.h = h;
    c.ox = getOriginX();
    c.oy = getOriginY();
    c.clip = getDeviceClip();
    c.fg = getForeground();
    c.bg = getBackground();
    c.function = getFunction();
    c.font = getFont();
    c.object = object;
    c.text = text;
    calls.push_back(c);
  }
};

}  // namespace vfx_test

#endif
