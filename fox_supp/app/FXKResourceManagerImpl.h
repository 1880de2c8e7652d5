// FXKResourceManagerImpl: the default resource manager, which makes images
// and icons from PNG resources of the program's own module (in the current
// language, else outside all language folders).
//
// Resource bytes are decoded with their size known; data that is no complete
// PNG gives null and is not kept, so a later request reads it again. The
// caches only grow; destroying the manager gives up every object's
// server-side resource and deletes it. GUI thread only; no lock.
#ifndef VELMORA_FOX_SUPP_FXKRESOURCEMANAGERIMPL_H
#define VELMORA_FOX_SUPP_FXKRESOURCEMANAGERIMPL_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "fox_supp/app/FXKResourceItemHolder.h"
#include "fox_supp/app/FXKResourceManager.h"

class FXKResourceManagerImpl : public FXKResourceManager {
public:
  /// Options an icon is made with when the caller gives 0: the pixels stay
  /// on the client so the icon can be scaled and drawn disabled.
  static constexpr vfx::FXuint DEFAULT_ICON_OPTIONS = FX::IMAGE_KEEP;

  explicit FXKResourceManagerImpl(FX::FXApp* app) : app_(app) {}
  ~FXKResourceManagerImpl() override;
  FXKResourceManagerImpl(const FXKResourceManagerImpl&) = delete;
  FXKResourceManagerImpl& operator=(const FXKResourceManagerImpl&) = delete;

  FX::FXIcon* getIcon(const char* name, vfx::FXuint options, vfx::FXColor colour) override;
  FX::FXImage* getImage(const char* name, vfx::FXuint options) override;

  FX::FXApp* getApp() const { return app_; }

protected:
  /// The whole resource, with its size; null when missing. The base reads
  /// the module's own resources; a derived manager may look further.
  virtual std::unique_ptr<unsigned char[]> loadResourceData(const char* name, std::uint32_t& size);

private:
  FX::FXApp* app_;
  std::map<std::u16string, std::unique_ptr<FXKResourceItemHolder>> icons_;
  std::map<std::u16string, std::unique_ptr<FXKResourceItemHolder>> images_;
};

#endif
