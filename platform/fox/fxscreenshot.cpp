#include "platform/fox/fxscreenshot.h"

namespace vfx {

namespace {

// Marks a window and everything inside it for painting.
void updateTree(FX::FXWindow* window) {
  window->update();
  for (FX::FXWindow* child = window->getFirst(); child; child = child->getNext()) updateTree(child);
}

}  // namespace

bool fxgrabwindow(FX::FXWindow* window, std::vector<FXColor>& pixels, FXint& width, FXint& height) {
  pixels.clear();
  width = height = 0;
  if (!window || !window->id()) return false;
  const FXint w = window->getWidth();
  const FXint h = window->getHeight();
  if (w <= 0 || h <= 0) return false;
  // Paint the whole window now, without waiting for the display's expose
  // events, so that the grab shows its current contents.
  FX::FXApp* app = window->getApp();
  app->flush(true);
  updateTree(window);
  app->repaint();
  app->flush(true);
  FX::FXImage image(app, nullptr, FX::IMAGE_KEEP, w, h);
  image.create();
  {
    FX::FXDCWindow dc(&image);
    // Copy the child windows' pixels as well, not only the window's own.
    dc.clipChildren(false);
    dc.drawArea(window, 0, 0, w, h, 0, 0);
  }
  image.restore();
  const FXColor* data = image.getData();
  if (!data) return false;
  pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h));
  width = w;
  height = h;
  return true;
}

bool fxsavewindowpng(FX::FXWindow* window, const std::string& path) {
  std::vector<FXColor> pixels;
  FXint width = 0, height = 0;
  if (!fxgrabwindow(window, pixels, width, height)) return false;
  // The screen has no transparency: make every pixel opaque.
  for (FXColor& pixel : pixels) pixel |= 0xff000000u;
  FX::FXFileStream stream;
  if (!stream.open(FX::FXString(path.c_str()), FX::FXStreamSave)) return false;
  const bool ok = FX::fxsavePNG(stream, pixels.data(), width, height);
  return stream.close() && ok;
}

}  // namespace vfx
