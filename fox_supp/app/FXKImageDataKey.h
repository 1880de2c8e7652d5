// The key under which the application caches an image or icon made from
// bytes in memory.
//
// The address alone is not enough: a buffer freed and reused at the same
// address for other bytes would be answered the image of the old ones. The
// key adds the size the caller gives and a hash of the bytes, so only the
// same bytes at the same address find the cached image.
#ifndef VELMORA_FOX_SUPP_APP_FXKIMAGEDATAKEY_H
#define VELMORA_FOX_SUPP_APP_FXKIMAGEDATAKEY_H

#include <cstdint>
#include <tuple>

#include "platform/fox/vfx.h"

struct FXKImageDataKey {
  const void* data = nullptr;
  vfx::FXuval size = 0;
  std::uint64_t hash = 0;

  /// The key of `size` bytes at `data` (FNV-1a over all of them).
  static FXKImageDataKey of(const void* data, vfx::FXuval size) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (vfx::FXuval i = 0; bytes && i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return FXKImageDataKey{data, size, hash};
  }

  bool operator<(const FXKImageDataKey& other) const {
    return std::tie(data, size, hash) < std::tie(other.data, other.size, other.hash);
  }
};

#endif
