// FXKResourceItemHolder: one image or icon a resource manager made and owns.
#ifndef VELMORA_FOX_SUPP_FXKRESOURCEITEMHOLDER_H
#define VELMORA_FOX_SUPP_FXKRESOURCEITEMHOLDER_H

#include <memory>

#include "platform/fox/vfx.h"

class FXKResourceItemHolder {
public:
  virtual ~FXKResourceItemHolder() = default;
  /// Gives up the object's server-side resource (the object stays).
  virtual void destroyResource() = 0;
  virtual FX::FXImage* getObject() = 0;
};

/// Holds an icon; deleting the holder deletes the icon.
class FXKResourceIconHolder : public FXKResourceItemHolder {
public:
  explicit FXKResourceIconHolder(vfx::FXPNGIcon* icon) : icon_(icon) {}
  void destroyResource() override {
    if (icon_) icon_->destroy();
  }
  FX::FXImage* getObject() override { return icon_.get(); }
  vfx::FXPNGIcon* icon() const { return icon_.get(); }

private:
  std::unique_ptr<vfx::FXPNGIcon> icon_;
};

/// Holds an image; deleting the holder deletes the image.
class FXKResourceImageHolder : public FXKResourceItemHolder {
public:
  explicit FXKResourceImageHolder(vfx::FXPNGImage* image) : image_(image) {}
  void destroyResource() override {
    if (image_) image_->destroy();
  }
  FX::FXImage* getObject() override { return image_.get(); }

private:
  std::unique_ptr<vfx::FXPNGImage> image_;
};

#endif
