/*
 * Serves icons and images by name from two separate caches, loading and decoding the PNG data on a
 * miss. A holder in the cache owns each object, and callers get a plain pointer into it. Failed
 * loads and decodes are not cached, so the next request tries again.
 */
#include "fox_supp/app/FXKResourceManagerImpl.h"

#include "core/common/module_resources.h"

namespace {

std::u16string widenByteByByte(const char* name) {
  std::u16string key;
  // The cast through unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9, not 0xFFE9.
  for (const char* p = name; *p; ++p) key += char16_t(static_cast<unsigned char>(*p));
  return key;
}

}  // namespace

FXKResourceManagerImpl::~FXKResourceManagerImpl() {
  for (auto* cache : {&icons_, &images_}) {
    // Server-side resources are given up while the holders still own their objects; clearing then
    // deletes both.
    for (auto& entry : *cache) entry.second->destroyResource();
    cache->clear();
  }
}

std::unique_ptr<unsigned char[]> FXKResourceManagerImpl::loadResourceData(const char* name, std::uint32_t& size) {
  size = 0;
  return Common::LoadResourceFile(name, &size);
}

FX::FXIcon* FXKResourceManagerImpl::getIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) {
  if (!name) return nullptr;
  const std::u16string key = widenByteByByte(name);
  // Only the name is compared, so on a hit `options` and `colour` have no effect.
  auto hit = icons_.find(key);
  if (hit != icons_.end()) return static_cast<FX::FXIcon*>(hit->second->getObject());
  if (options == 0) options = DEFAULT_ICON_OPTIONS;
  std::uint32_t size = 0;
  std::unique_ptr<unsigned char[]> data = loadResourceData(name, size);
  if (!data) return nullptr;
  vfx::FXPNGIcon* icon = vfx::FXPNGIcon::decode(app_, data.get(), size, colour, options);
  if (!icon) return nullptr;
  icons_.emplace(key, std::make_unique<FXKResourceIconHolder>(icon));
  return icon;
}

FX::FXImage* FXKResourceManagerImpl::getImage(const char* name, vfx::FXuint options) {
  if (!name) return nullptr;
  const std::u16string key = widenByteByByte(name);
  auto hit = images_.find(key);
  if (hit != images_.end()) return hit->second->getObject();
  std::uint32_t size = 0;
  std::unique_ptr<unsigned char[]> data = loadResourceData(name, size);
  if (!data) return nullptr;
  vfx::FXPNGImage* image = vfx::FXPNGImage::decode(app_, data.get(), size, options);
  if (!image) return nullptr;
  images_.emplace(key, std::make_unique<FXKResourceImageHolder>(image));
  return image;
}
