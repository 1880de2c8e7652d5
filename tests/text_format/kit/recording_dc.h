// A device context that records what is drawn on it: each call with its
// coordinates, the picture it draws and the colours and raster function in
// force.
#ifndef TESTS_TEXT_FORMAT_KIT_RECORDING_DC_H
#define TESTS_TEXT_FORMAT_KIT_RECORDING_DC_H

#include <string>
#include <vector>

#include "platform/fox/vfx.h"

namespace text_test {

struct DrawCall {
  std::string what;  /// "fillRectangle", "drawLine", "drawIcon", "drawArea", ...
  int x = 0, y = 0, w = 0, h = 0;
  /// The source corner of drawArea; the end point of drawLine.
  int sx = 0, sy = 0;
  const void* picture = nullptr;
  FXColor fore = 0;
  FXColor back = 0;
  int function = 0;
  std::string text;
};

class RecordingDC : public FX::FXDC {
public:
  explicit RecordingDC(FX::FXApp* app) : FX::FXDC(app) {}

  std::vector<DrawCall> calls;

  /// The calls of one kind.
  std::vector<DrawCall> only(const std::string& what) const {
    std::vector<DrawCall> found;
    for (const DrawCall& call : calls)
      if (call.what == what) found.push_back(call);
    return found;
  }

  void setForeground(FXColor c) override { FX::FXDC::setForeground(c); }
  void setBackground(FXColor c) override { FX::FXDC::setBackground(c); }
  void setFunction(FX::FXFunction f) override { FX::FXDC::setFunction(f); }
  void fillRectangle(FXint x, FXint y, FXint w, FXint h) override { record("fillRectangle", x, y, w, h); }
  void drawRectangle(FXint x, FXint y, FXint w, FXint h) override { record("drawRectangle", x, y, w, h); }
  void drawLine(FXint x1, FXint y1, FXint x2, FXint y2) override {
    DrawCall& call = record("drawLine", x1, y1, 0, 0);
    call.sx = x2;
    call.sy = y2;
  }
  void drawPoint(FXint x, FXint y) override { record("drawPoint", x, y, 1, 1); }
  void drawImage(const FX::FXImage* image, FXint x, FXint y) override { picture("drawImage", image, x, y); }
  void drawIcon(const FX::FXIcon* icon, FXint x, FXint y) override { picture("drawIcon", icon, x, y); }
  void drawIconShaded(const FX::FXIcon* icon, FXint x, FXint y) override { picture("drawIconShaded", icon, x, y); }
  void drawIconSunken(const FX::FXIcon* icon, FXint x, FXint y) override { picture("drawIconSunken", icon, x, y); }
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint w, FXint h, FXint dx, FXint dy) override {
    DrawCall& call = record("drawArea", dx, dy, w, h);
    call.sx = sx;
    call.sy = sy;
    call.picture = source;
  }
  void drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx, FXint dy, FXint,
                FXint) override {
    drawArea(source, sx, sy, sw, sh, dx, dy);
  }
  void drawText(FXint x, FXint y, const FXchar* text, FXuint length) override {
    record("drawText", x, y, 0, 0).text.assign(text, length);
  }
  void drawText(FXint x, FXint y, const FX::FXString& text) override { drawText(x, y, text.text(), text.length()); }
  void setClipRectangle(FXint, FXint, FXint, FXint) override {}
  void setClipRectangle(const FX::FXRectangle&) override {}
  void clearClipRectangle() override {}
  void setFont(FX::FXFont* font) override { FX::FXDC::setFont(font); }

private:
  DrawCall& record(const char* what, int x, int y, int w, int h) {
    DrawCall call;
    call.what = what;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    call.fore = getForeground();
    call.back = getBackground();
    call.function = getFunction();
    calls.push_back(call);
    return calls.back();
  }
  void picture(const char* what, const FX::FXImage* image, int x, int y) {
    record(what, x, y, image ? image->getWidth() : 0, image ? image->getHeight() : 0).picture = image;
  }
};

}  // namespace text_test

#endif
