// FXKIconAnimation: a window that shows the frames of a picture strip one
// after another, on a timer.
//
// The frames lie side by side in the strip: a given number of them, or
// square ones (as wide as the strip is high) when the number is 0. Hiding
// the window stops the animation; showing it again goes on only with an
// animation still running (a parent shown again after a hide, say), never
// with a stopped one.
//
//   auto* busy = new FXKIconAnimation(dialog);
//   busy->setIcon(strip, 0);   // starts at once when there is more than one frame
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKICONANIMATION_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKICONANIMATION_H

#include <cstdint>

#include "platform/fox/vfx.h"

/// Options of the icon animation (besides a window's layout hints).
enum : vfx::FXuint {
  ICONANIMATION_OWNIMAGES = 0x01000000  /// the window owns its strips: it deletes the one it replaces
};

class FXKIconAnimation : public vfx::FXWindow {
  FXDECLARE(FXKIconAnimation)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);
  long onTimeout(FX::FXObject*, FX::FXSelector, void*);
  long onParentShown(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_FRAME = vfx::FXWindow::ID_LAST,  /// the frame timer
    ID_LAST
  };

  /// The frame delay a new window has, and what a delay of 0 means.
  static constexpr vfx::FXint DEFAULT_DELAY = 200;

public:
  FXKIconAnimation(vfx::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
                   vfx::FXint width = 0, vfx::FXint height = 0);
  ~FXKIconAnimation() override;

  /// Takes `strip` with `frames` frames side by side (0: square frames) and
  /// starts it; null stops the animation. Setting the strip shown already
  /// does nothing. A strip without pixels, or with more frames than pixels
  /// across, counts as one frame and draws nothing.
  void setIcon(vfx::FXImage* strip, vfx::FXint frames);
  vfx::FXImage* getIcon() const { return image_; }

  /// Starts again from the first frame; the timer runs when there is more
  /// than one frame.
  void start();

  /// Stops the timer; showing the window does not start it again.
  void stop();

  /// The frame delay in milliseconds (0 or less: 200). A new delay arms the
  /// timer anew, also when stopped, unless there are no frames.
  void setDelay(vfx::FXint milliseconds);
  vfx::FXint getDelay() const { return delay_; }

  vfx::FXint getFrame() const { return frame_; }
  vfx::FXint getFrameCount() const { return frames_; }
  vfx::FXint getFrameWidth() const { return frameWidth_; }
  vfx::FXint getFrameHeight() const { return frameHeight_; }
  bool isRunning() const { return running_; }

  /// Whether the frame timer is armed.
  bool hasTimer() const;

  void show() override;
  void hide() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;

protected:
  FXKIconAnimation() = default;

private:
  FXKIconAnimation(const FXKIconAnimation&) = delete;
  FXKIconAnimation& operator=(const FXKIconAnimation&) = delete;

  /// Arms the timer when the animation runs, has frames to step through and
  /// has no timer yet.
  void resume();
  void armTimer();
  void removeTimer();
  void measureFrames();

  vfx::FXImage* image_ = nullptr;
  vfx::FXint frame_ = 0;
  vfx::FXint frames_ = 0;
  std::int16_t frameWidth_ = 0;
  std::int16_t frameHeight_ = 0;
  vfx::FXTimer* timer_ = nullptr;
  vfx::FXint delay_ = DEFAULT_DELAY;
  bool running_ = false;
  vfx::FXint requestedFrames_ = 0;  /// as given to setIcon
};

#endif
