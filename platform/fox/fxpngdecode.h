// Decoding PNG data of a known size.
//
// Images come from the boot medium and the module's archive, so their bytes
// are untrusted: decoding reads through a stream bounded by the size, never
// past it, and refuses images whose header claims a size the menu could not
// use (which would otherwise make the decoder allocate gigabytes). Truncated
// or garbage data gives no image.
#ifndef VFX_FXPNGDECODE_H
#define VFX_FXPNGDECODE_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// The largest width or height, and the most pixels, an image may have.
constexpr FXint PNG_MAX_SIDE = 16384;
constexpr FXlong PNG_MAX_PIXELS = 4096LL * 4096LL;

/// Whether `size` bytes at `data` start like a PNG the layer would decode
/// (signature and a header chunk with an acceptable size); the image data
/// itself is checked only by decoding.
bool fxcheckpngdata(const void* data, FXuval size);

/// Decodes `size` bytes of PNG into pixels (FOX's FXColor, allocated with
/// FOX's allocator, so they can be handed to an image as IMAGE_OWNED).
/// Answers false, with no pixels, when the data is not a complete PNG.
bool fxdecodepng(const void* data, FXuval size, FXColor*& pixels, FXint& width, FXint& height);

}  // namespace vfx

#endif
