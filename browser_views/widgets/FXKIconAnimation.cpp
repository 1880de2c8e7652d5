/*
 * Plays a picture strip by drawing one frame of it at a time and moving on at each timeout.
 * setIcon stores the strip and calls start, which measures the frames and arms the timer;
 * onTimeout then steps frame_, arms the next timeout and asks for a repaint, in which onPaint
 * copies the current frame. running_ says whether the animation is meant to go on and timer_
 * whether a timeout is pending, so the timer can be dropped for a while without ending the
 * animation.
 */
#include "browser_views/widgets/FXKIconAnimation.h"

#include <algorithm>

using vfx::FXint;

FXDEFMAP(FXKIconAnimation) FXKIconAnimationMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKIconAnimation::onPaint),
    FXMAPFUNC(vfx::SEL_TIMEOUT, FXKIconAnimation::ID_FRAME, FXKIconAnimation::onTimeout),
    FXMAPFUNC(vfx::SEL_PARENTSHOWN, 0, FXKIconAnimation::onParentShown),
};
FXIMPLEMENT(FXKIconAnimation, vfx::FXWindow, FXKIconAnimationMap, ARRAYNUMBER(FXKIconAnimationMap))

namespace {

vfx::FXApp* layerApp(FX::FXApp* app) { return vfx::FXApp::of(app); }

std::int16_t clampShort(FXint value) { return static_cast<std::int16_t>(std::clamp(value, 0, 32767)); }

}  // namespace

FXKIconAnimation::FXKIconAnimation(vfx::FXComposite* parent, vfx::FXuint options, FXint x, FXint y, FXint width,
                                   FXint height)
    : vfx::FXWindow(parent, options, x, y, width, height) {
  if (vfx::FXApp* app = layerApp(getApp())) backColor = app->getStockColorValue(vfx::FXApp::COLOR_BASE);
}

FXKIconAnimation::~FXKIconAnimation() {
  // A timer left behind would fire at a deleted window.
  removeTimer();
  // Without the option the strip belongs to the caller and must outlive its use here.
  if (options & ICONANIMATION_OWNIMAGES) delete image_;
  image_ = nullptr;
}

// --- Handlers ------------------------------------------------------------

long FXKIconAnimation::onPaint(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* ev = static_cast<FX::FXEvent*>(ptr);
  FX::FXDCWindow dc(this, ev);
  dc.setForeground(backColor);
  dc.fillRectangle(ev->rect.x, ev->rect.y, ev->rect.w, ev->rect.h);
  // A strip with no id has not been created yet and cannot be drawn; the background alone is
  // painted then.
  if (image_ && image_->id() && frameWidth_ > 0 && frameHeight_ > 0) {
    dc.setBackground(backColor);
    // Frame 3 of a strip with frames 16 wide is copied from x = 48.
    dc.drawArea(image_, frame_ * frameWidth_, 0, frameWidth_, frameHeight_, 0, 0);
  }
  return 1;
}

long FXKIconAnimation::onTimeout(FX::FXObject*, FX::FXSelector, void*) {
  // This timeout has fired, so its handle is forgotten before armTimer stores a new one.
  timer_ = nullptr;
  if (++frame_ >= frames_) frame_ = 0;
  if (frames_ > 1) armTimer();
  update();
  return 0;
}

long FXKIconAnimation::onParentShown(FX::FXObject*, FX::FXSelector, void* ptr) {
  if (shown()) {
    // A hidden parent only pauses the animation: it stays running.
    if (ptr)
      resume();
    else
      removeTimer();
  }
  return 1;
}

// --- The strip -----------------------------------------------------------

void FXKIconAnimation::setIcon(vfx::FXImage* strip, FXint frames) {
  // This test also keeps an owned strip from being deleted and then used again.
  if (strip == image_) return;
  if (image_ && (options & ICONANIMATION_OWNIMAGES)) {
    image_->destroy();
    delete image_;
    update();
  }
  image_ = strip;
  requestedFrames_ = frames;
  if (!strip) {
    stop();
    frame_ = 0;
    frames_ = 0;
    frameWidth_ = frameHeight_ = 0;
    recalc();
    return;
  }
  // Starting comes first because it measures the frames, from which the default size is taken.
  start();
  recalc();
}

void FXKIconAnimation::measureFrames() {
  const FXint w = image_ ? image_->getWidth() : 0;
  const FXint h = image_ ? image_->getHeight() : 0;
  // A strip of 96 by 16 gives 6 square frames when 0 is requested, and frames 24 wide when 4 are
  // requested.
  FXint count = requestedFrames_ > 0 ? requestedFrames_ : (h > 0 ? w / h : 0);
  // More frames than pixels across would make w / count 0. A strip higher than wide, with 0
  // requested, also ends here, as its count is 0.
  if (w <= 0 || h <= 0 || count < 1 || count > w) {
    // A strip without pixels, or with frames of no width: one frame, and
    // nothing to draw.
    frames_ = 1;
    frameWidth_ = frameHeight_ = 0;
    return;
  }
  frames_ = count;
  frameWidth_ = clampShort(requestedFrames_ > 0 ? w / count : h);
  frameHeight_ = clampShort(h);
}

void FXKIconAnimation::start() {
  if (!image_) return;
  if (getApp()->isInitialized() && !image_->id()) image_->create();
  measureFrames();
  frame_ = 0;
  if (frames_ > 1 && !hasTimer()) armTimer();
  running_ = true;
  update();
}

void FXKIconAnimation::resume() {
  if (running_ && frames_ > 1 && !hasTimer()) armTimer();
}

void FXKIconAnimation::stop() {
  removeTimer();
  running_ = false;
}

void FXKIconAnimation::setDelay(FXint milliseconds) {
  if (milliseconds <= 0) milliseconds = DEFAULT_DELAY;
  if (milliseconds == delay_) return;
  // The pending timeout still has the old delay, so it is removed and a new one armed. With a
  // single frame that timeout fires once, since onTimeout arms another only for several frames.
  removeTimer();
  delay_ = milliseconds;
  if (frames_ != 0) armTimer();
}

// --- Timer ---------------------------------------------------------------

bool FXKIconAnimation::hasTimer() const {
  const vfx::FXApp* app = layerApp(getApp());
  return timer_ && app && app->hasTimeout(timer_);
}

void FXKIconAnimation::armTimer() {
  if (vfx::FXApp* app = layerApp(getApp()))
    timer_ = app->addTimeout(static_cast<vfx::FXuint>(delay_), this, ID_FRAME);
}

void FXKIconAnimation::removeTimer() {
  vfx::FXApp* app = layerApp(getApp());
  if (timer_ && app) app->removeTimeout(timer_);
  timer_ = nullptr;
}

// --- Window --------------------------------------------------------------

void FXKIconAnimation::show() {
  // The test must precede the base call, which changes what shown() answers.
  if (!shown()) resume();
  vfx::FXWindow::show();
}

void FXKIconAnimation::hide() {
  if (shown()) stop();
  vfx::FXWindow::hide();
}

FXint FXKIconAnimation::getDefaultWidth() { return image_ ? frameWidth_ : 0; }

FXint FXKIconAnimation::getDefaultHeight() { return image_ ? frameHeight_ : 0; }
