#include "platform/fox/fxpngdecode.h"

#include <cstring>

namespace vfx {

namespace {

FXuint bigEndian32(const FXuchar* p) {
  return (FXuint(p[0]) << 24) | (FXuint(p[1]) << 16) | (FXuint(p[2]) << 8) | FXuint(p[3]);
}

}  // namespace

bool fxcheckpngdata(const void* data, FXuval size) {
  static const FXuchar signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature, then the header chunk: length 13, "IHDR", width, height, ...
  if (!data || size < 8 + 8 + 13 + 4) return false;
  const FXuchar* p = static_cast<const FXuchar*>(data);
  if (std::memcmp(p, signature, sizeof(signature)) != 0) return false;
  if (bigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
  const FXuint width = bigEndian32(p + 16);
  const FXuint height = bigEndian32(p + 20);
  if (width == 0 || height == 0) return false;
  if (width > FXuint(PNG_MAX_SIDE) || height > FXuint(PNG_MAX_SIDE)) return false;
  return FXlong(width) * FXlong(height) <= PNG_MAX_PIXELS;
}

bool fxdecodepng(const void* data, FXuval size, FXColor*& pixels, FXint& width, FXint& height) {
  pixels = nullptr;
  width = height = 0;
  if (!fxcheckpngdata(data, size)) return false;
  FX::FXMemoryStream stream;
  // Loading never writes through the pointer.
  if (!stream.open(FX::FXStreamLoad, size, static_cast<FXuchar*>(const_cast<void*>(data)))) return false;
  FXColor* decoded = nullptr;
  FXint w = 0, h = 0;
  const bool ok = FX::fxloadPNG(stream, decoded, w, h);
  const bool overran = stream.status() != FX::FXStreamOK;
  stream.close();
  if (!ok || overran || !decoded || w <= 0 || h <= 0) {
    FX::fxfree(reinterpret_cast<void**>(&decoded));
    return false;
  }
  pixels = decoded;
  width = w;
  height = h;
  return true;
}

}  // namespace vfx
