#include "platform/fox/fxpngdecode.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace vfx {

namespace {

FXuint bigEndian32(const FXuchar* p) {
  return (FXuint(p[0]) << 24) | (FXuint(p[1]) << 16) | (FXuint(p[2]) << 8) | FXuint(p[3]);
}

// The bytes a trial decode reads, and how far it got.
struct BoundedInput {
  const FXuchar* data;
  FXuval size;
  FXuval at;
};

void readBounded(png_structp png, png_bytep out, png_size_t length) {
  auto* input = static_cast<BoundedInput*>(png_get_io_ptr(png));
  if (length > input->size - input->at) png_error(png, "image data ends early");
  std::memcpy(out, input->data + input->at, length);
  input->at += length;
}

void refuse(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

// Whether the PNG decoder reads the whole image, every row of every pass and
// the chunks after it, without an error. FOX's loader loses its row table
// when the decoder fails in the middle of the image, so damaged data is
// refused here, one row at a time, before FOX sees it.
//
// The decoder reports errors by jumping back to setjmp: nothing between here
// and there has a destructor, and what changes after setjmp is volatile.
bool decodesCompletely(const FXuchar* data, FXuval size) {
  BoundedInput input{data, size, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, refuse, ignoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  png_bytep volatile row = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_free(png, row);
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &input, readBounded);
  png_read_info(png, info);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  row = static_cast<png_bytep>(png_malloc(png, png_get_rowbytes(png, info)));
  const png_uint_32 height = png_get_image_height(png, info);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, row, nullptr);
  png_read_end(png, nullptr);
  png_free(png, row);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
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
  if (!decodesCompletely(static_cast<const FXuchar*>(data), size)) return false;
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
