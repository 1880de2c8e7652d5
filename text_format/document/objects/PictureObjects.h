// The picture objects of a rich-text document: a still picture, an icon with
// an optional overlay, and an animation that shows the frames of a picture
// strip one after the other on a timer. The pictures belong to the layout's
// image cache; the objects only point to them.
#ifndef VELMORA_TEXT_FORMAT_PICTUREOBJECTS_H
#define VELMORA_TEXT_FORMAT_PICTUREOBJECTS_H

#include <memory>

#include "text_format/document/objects/FXKTextLayoutPrimitive.h"

class GraphicObject : public FXKTextLayout::simpleprimitive {
public:
  /// Bits of the state word.
  enum : FXuint {
    PICTURE_CREATED = 0x1,  /// the picture's resources were created through this object
    DISABLED = 0x2
  };

  explicit GraphicObject(FX::FXImage* picture) : picture(picture) {}

  virtual void enable(bool on);
  virtual void setPicture(FX::FXImage* image) { picture = image; }
  bool isDisabled() const { return state & DISABLED; }

  FX::FXImage* picture;
  FXuint state = 0;
};

class Image : public GraphicObject {
public:
  explicit Image(FX::FXImage* picture) : GraphicObject(picture), drawnPicture(picture) {}

  int getWidth() const override { return picture ? picture->getWidth() : 0; }
  int getHeight() const override { return picture ? picture->getHeight() : 0; }
  int getNaturalWidth() override { return getWidth(); }
  int getHeightForWidth(int) override { return getHeight(); }
  void createResources() override;
  bool isTransparent() const override;
  void paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) override;

  FX::FXImage* drawnPicture;
};

class Animation : public Image {
public:
  class FXAnimationTimerClient;

  Animation(FX::FXImage* picture, int frameWidth, int frameHeight, int speed);
  ~Animation() override;

  int getWidth() const override { return frameWidth; }
  int getHeight() const override { return frameHeight; }
  int getNaturalWidth() override { return frameWidth; }
  int getHeightForWidth(int) override { return frameHeight; }
  void paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) override;

  /// Moves to the next frame and repaints; answers whether a timer should
  /// be armed for the one after (not without a whole frame).
  bool nextFrame();
  bool hasFrames() const { return frameCount > 0; }

  int frameWidth;
  int frameHeight;
  int speed;
  int currentFrame = 0;
  int frameCount = 0;
  int columns = 0;
  int rows = 0;
  std::unique_ptr<FXAnimationTimerClient> timerClient;
};

/// Receives an animation's timeouts; the pending one goes with it.
class Animation::FXAnimationTimerClient : public FX::FXObject {
  FXDECLARE(FXAnimationTimerClient)
public:
  long onTimeout(FX::FXObject*, FXSelector, void*);

  FXAnimationTimerClient(Animation* animation, FX::FXApp* app, int speed);
  ~FXAnimationTimerClient() override;

  /// Arms the next timeout of `speed` milliseconds.
  void arm();

  Animation* animation = nullptr;
  FX::FXApp* app = nullptr;
  vfx::FXTimer* timer = nullptr;
  int speed = 0;

protected:
  FXAnimationTimerClient() = default;
};

class Icon : public GraphicObject {
public:
  Icon(FX::FXIcon* icon, FX::FXIcon* overlay) : GraphicObject(icon), icon(icon), overlay(overlay) {}

  int getWidth() const override { return picture ? picture->getWidth() : 0; }
  int getHeight() const override { return vfx::fxiconheight(icon); }
  int getNaturalWidth() override { return getWidth(); }
  int getHeightForWidth(int) override { return getHeight(); }
  void createResources() override;
  bool isTransparent() const override;
  void paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) override;

  virtual void setIcon(FX::FXIcon* i) {
    icon = i;
    setPicture(i);
  }
  virtual FX::FXIcon* getIcon() const { return icon; }
  virtual void setOverlay(FX::FXIcon* o) { overlay = o; }
  virtual FX::FXIcon* getOverlay() const { return overlay; }

  FX::FXIcon* icon;
  FX::FXIcon* overlay;
};

#endif
