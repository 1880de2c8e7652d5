// The bounded PNG check in front of FOX's loader, on any bytes: images come
// from the boot medium. Whatever the check lets through must decode within
// the input and the size limits, into as many pixels as it claims.
#include <cstddef>
#include <cstdint>

#include "platform/fox/fxpngdecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool plausible = vfx::fxcheckpngdata(data, size);
  vfx::FXColor* pixels = nullptr;
  vfx::FXint width = 0, height = 0;
  const bool decoded = vfx::fxdecodepng(data, size, pixels, width, height);
  if (!decoded) {
    if (pixels || width || height) __builtin_trap();
    return 0;
  }
  if (!plausible || !pixels || width <= 0 || height <= 0 || width > vfx::PNG_MAX_SIDE ||
      height > vfx::PNG_MAX_SIDE || vfx::FXlong(width) * height > vfx::PNG_MAX_PIXELS)
    __builtin_trap();
  // Every pixel the image claims is there to be read.
  vfx::FXColor mix = 0;
  for (vfx::FXlong i = 0; i < vfx::FXlong(width) * height; ++i) mix ^= pixels[i];
  volatile vfx::FXColor sink = mix;
  (void)sink;
  FX::fxfree(reinterpret_cast<void**>(&pixels));
  return 0;
}
