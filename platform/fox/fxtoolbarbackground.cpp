/*
 * Paints the picture row by row, with one colour across a row, blended channel by channel between
 * two fixed colours.
 */
#include "platform/fox/fxtoolbarbackground.h"

namespace vfx {

namespace {

// Signed arithmetic lets a channel fall: red going from 251 to 219, at step 15 of 30, gives 251 -
// 16 = 235.
FXColor mix(FXColor a, FXColor b, FXint step, FXint steps) {
  auto channel = [&](int shift) {
    const FXint from = (a >> shift) & 0xff;
    const FXint to = (b >> shift) & 0xff;
    return static_cast<FXColor>((from + (to - from) * step / steps) & 0xff) << shift;
  };
  return channel(0) | channel(8) | channel(16) | 0xff000000u;
}

}  // namespace

FX::FXImage* fxtoolbarbackground(FX::FXApp* app, FXuint options) {
  const FXColor top = FXRGB(0xfb, 0xfc, 0xfe);
  const FXColor bottom = FXRGB(0xdb, 0xe3, 0xf1);
  const FXColor edge = FXRGB(0xa9, 0xb8, 0xd2);
  auto* picture = new FX::FXImage(app, nullptr, options | FX::IMAGE_OWNED | FX::IMAGE_KEEP, TOOLBARBACKGROUND_WIDTH,
                                  TOOLBARBACKGROUND_HEIGHT);
  for (FXint y = 0; y < TOOLBARBACKGROUND_HEIGHT; ++y) {
    // The blend has 30 steps, so row 0 is exactly top and row 30 exactly bottom; row 31 is the
    // edge line.
    const FXColor row = y == TOOLBARBACKGROUND_HEIGHT - 1 ? edge : mix(top, bottom, y, TOOLBARBACKGROUND_HEIGHT - 2);
    for (FXint x = 0; x < TOOLBARBACKGROUND_WIDTH; ++x) picture->setPixel(x, y, row);
  }
  return picture;
}

}  // namespace vfx
