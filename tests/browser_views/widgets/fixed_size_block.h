// A child window of a fixed default size in one colour, for the layout
// tests of the explorer widgets.
#ifndef TESTS_BROWSER_VIEWS_WIDGETS_FIXED_SIZE_BLOCK_H
#define TESTS_BROWSER_VIEWS_WIDGETS_FIXED_SIZE_BLOCK_H

#include "platform/fox/vfx.h"

namespace velmora_test {

class Block : public FX::FXFrame {
public:
  Block(FX::FXComposite* parent, FXint w, FXint h, vfx::FXuint hints = 0, FXColor color = FXRGB(0x30, 0x60, 0xa0))
      : FX::FXFrame(parent, hints), w_(w), h_(h) {
    setBackColor(color);
  }
  FXint getDefaultWidth() override { return w_; }
  FXint getDefaultHeight() override { return h_; }
  FXint getHeightForWidth(FXint) override { return h_; }

private:
  FXint w_, h_;
};

}  // namespace velmora_test

#endif
