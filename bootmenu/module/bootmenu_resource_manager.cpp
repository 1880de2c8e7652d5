/*
 * Asks the base manager for a picture first and, only when that has none, decodes the bytes read
 * from the boot medium as PNG. Icons and images take the same path.
 */
#include "bootmenu/module/bootmenu_resource_manager.h"

#include <vector>

#include "bootmenu/medium_pictures.h"

FX::FXIcon* bootmenu_resource_manager::getIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) {
  if (FX::FXIcon* icon = FXKResourceManagerImpl::getIcon(name, options, colour)) return icon;
  // The base is asked even with a null name, but a std::string must not be built from one.
  if (!name) return nullptr;
  const std::vector<unsigned char> bytes = readMediumPicture(name);
  if (bytes.empty()) return nullptr;
  return vfx::FXPNGIcon::decode(getApp(), bytes.data(), bytes.size(), colour, options);
}

FX::FXImage* bootmenu_resource_manager::getImage(const char* name, vfx::FXuint options) {
  if (FX::FXImage* image = FXKResourceManagerImpl::getImage(name, options)) return image;
  if (!name) return nullptr;
  const std::vector<unsigned char> bytes = readMediumPicture(name);
  if (bytes.empty()) return nullptr;
  return vfx::FXPNGImage::decode(getApp(), bytes.data(), bytes.size(), options);
}
