// Pictures of FXKTextLayout: loaded by name once per layout and cached.
#include <memory>

#include "fox_supp/app/ResourceDataLoader.h"
#include "platform/osfiles/osfiles_api.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

// The picture words the loader gives, and FOX's options: pictures keep their
// pixels (a part of an animation strip is drawn from them) and their own
// alpha channel decides what is see-through.
constexpr FXuint kImagePicture = vfx::PICTURE_SEETHROUGH | vfx::PICTURE_OVERBACK;
constexpr FXuint kIconPicture = kImagePicture | vfx::PICTURE_STATES;
constexpr FXuint kFoxOptions = vfx::IMAGE_KEEP;
constexpr FXColor kTransparent = 0xFF000000;

struct FileCloser {
  void operator()(OSFiles::File* file) const { file->Close(); }
};

}  // namespace

FX::FXIcon* FXKTextLayout::getIcon(const vfx::FXWString& path, bool icon) { return loadIcon(path, std::string(), icon); }

FX::FXIcon* FXKTextLayout::loadIcon(const vfx::FXWString& path, const std::string& data, bool icon) {
  const int slash = path.lastIndexOf(u'/');
  const vfx::FXWString module = slash < 0 ? vfx::FXWString() : vfx::FXWString(path.tempSubString(0, slash));
  const vfx::FXWString name = slash < 0 ? path : vfx::FXWString(path.tempSubString(slash + 1));
  if (name.isEmpty()) return nullptr;
  vfx::FXWString key = name;
  if (icon) key.append(u'i');
  auto hit = imageCache_.find(key);
  if (hit != imageCache_.end()) {
    if (isCreated()) hit->second->create();
    return hit->second;
  }
  if (!data.empty()) return cachePicture(key, data.data(), data.size(), icon);
  const FXuint options = icon ? kIconPicture : kImagePicture;
  const std::u16string moduleName = module.toU16String();
  auto loader = createResourceDataLoader(vfx::WideToChar(name).c_str(), module.isEmpty() ? nullptr : moduleName.c_str());
  if (FX::FXIcon* made = createImageFromLoader(loader, options, kTransparent)) {
    // The layout owns what it hands out: a made icon is cached like a loaded one.
    imageCache_[key] = made;
    if (isCreated()) made->create();
    return made;
  }
  return loadFromMedium(name, key, icon);
}

FX::FXIcon* FXKTextLayout::loadFromMedium(const vfx::FXWString& name, const vfx::FXWString& key, bool icon) {
  OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
  if (!files) return nullptr;
  const std::u16string path = name.toU16String();
  std::unique_ptr<OSFiles::File, FileCloser> file(files->Open(path.c_str(), 0));
  files->Release();
  if (!file) return nullptr;
  std::uint64_t size = 0;
  if (!file->GetSize(&size) || size == 0) return nullptr;
  if (size > kMaxPictureFileBytes) {
    noteLimit(TEXT_LIMIT_PICTURES);
    return nullptr;
  }
  std::unique_ptr<unsigned char[]> bytes(new unsigned char[size]);
  std::uint32_t count = 0;
  if (!file->Read(bytes.get(), static_cast<std::uint32_t>(size), &count) || count == 0) return nullptr;
  return cachePicture(key, bytes.get(), count, icon);
}

FX::FXIcon* FXKTextLayout::cachePicture(const vfx::FXWString& key, const void* data, std::uint64_t size, bool icon) {
  vfx::FXPNGIcon* picture = vfx::FXPNGIcon::decode(getApp(), data, size, kTransparent, kFoxOptions);
  // Data that is no PNG gives no picture, and nothing is cached.
  if (!picture) return nullptr;
  const std::uint64_t pixels = static_cast<std::uint64_t>(picture->getWidth()) * picture->getHeight();
  if (cachedPixels_ + pixels > kMaxCachedPixels) {
    delete picture;
    noteLimit(TEXT_LIMIT_PICTURES);
    return nullptr;
  }
  cachedPixels_ += pixels;
  picture->setPictureOptions(icon ? kIconPicture : kImagePicture);
  imageCache_[key] = picture;
  if (isCreated()) picture->create();
  return picture;
}
