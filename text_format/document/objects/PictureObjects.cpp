/*
 * Creates, measures and paints pictures, icons with overlays and animated strips. Painting first
 * calls createResources, which does its work once and only after the layout itself is created,
 * then sets the picture's drawing word and draws. An animation runs as a loop: a timeout reaches
 * the timer client, which asks for the next frame, and that repaints and lets the client arm
 * again.
 */
#include "text_format/document/objects/PictureObjects.h"

#include <algorithm>

namespace {

// The drawing word of a picture for one paint: over the background when the
// painter does not paint it see-through.
void setOverBack(FX::FXImage* picture, bool transparent) {
  // The word is kept in the picture rather than in the object, so each paint sets the bit it needs
  // instead of relying on the last one.
  if (!picture) return;
  FXuint options = vfx::fxpictureoptions(picture);
  options = transparent ? (options & ~vfx::PICTURE_OVERBACK) : (options | vfx::PICTURE_OVERBACK);
  vfx::fxsetpictureoptions(picture, options);
}

}  // namespace

// Only the DISABLED bit changes; PICTURE_CREATED in the same word must survive, or the resources
// would be created again.
void GraphicObject::enable(bool on) { state = on ? (state & ~DISABLED) : (state | DISABLED); }

// --- Image -----------------------------------------------------------------

void Image::createResources() {
  // Resources exist only once the layout's do (its create reaches every
  // object); until then there is nothing to mark.
  if ((state & PICTURE_CREATED) || !layout || !layout->isCreated()) return;
  if (picture) picture->create();
  state |= PICTURE_CREATED;
}

bool Image::isTransparent() const { return vfx::fxpictureoptions(picture) & vfx::PICTURE_SEETHROUGH; }

void Image::paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint) {
  createResources();
  if (!drawnPicture) return;
  setOverBack(drawnPicture, transparent);
  vfx::fxdrawpicture(dc, drawnPicture, rect.x, rect.y);
}

// --- Animation -------------------------------------------------------------

Animation::Animation(FX::FXImage* picture, int frameWidth, int frameHeight, int speed)
    : Image(picture), frameWidth(frameWidth), frameHeight(frameHeight), speed(speed) {
  if (picture) {
    // Only whole frames count: a strip 100 wide with frames of 32 has 3 columns. The lower bound
    // of 1 avoids a division by zero. A strip smaller than one frame, or no picture, leaves
    // frameCount at 0.
    columns = picture->getWidth() / std::max(frameWidth, 1);
    rows = picture->getHeight() / std::max(frameHeight, 1);
  }
  frameCount = rows * columns;
}

// Defined here because the timer client is still an incomplete type inside the class, and the
// unique_ptr needs the full type to delete it.
Animation::~Animation() = default;

void Animation::paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint) {
  createResources();
  // A frame larger than its strip leaves no whole frame to show.
  if (!drawnPicture || !hasFrames()) return;
  setOverBack(drawnPicture, transparent);
  // Frames are numbered row by row. Frame 4 in 3 columns is column 1, row 1, so with frames of 32
  // by 32 the area starts at 32, 32. The hasFrames test above keeps columns from being 0 here.
  const int column = currentFrame % columns, row = currentFrame / columns;
  vfx::fxdrawpicturearea(dc, drawnPicture, column * frameWidth, row * frameHeight, frameWidth, frameHeight, rect.x,
                         rect.y);
}

bool Animation::nextFrame() {
  if (!hasFrames()) return false;
  // After the last frame the strip starts over: with 6 frames, 5 is followed by 0.
  if (++currentFrame >= frameCount) currentFrame = 0;
  repaint();
  return true;
}

FXDEFMAP(Animation::FXAnimationTimerClient) FXAnimationTimerClientMap[] = {
    FXMAPFUNC(vfx::SEL_TIMEOUT, 0, Animation::FXAnimationTimerClient::onTimeout),
};
FXIMPLEMENT(Animation::FXAnimationTimerClient, FX::FXObject, FXAnimationTimerClientMap,
            ARRAYNUMBER(FXAnimationTimerClientMap))

Animation::FXAnimationTimerClient::FXAnimationTimerClient(Animation* animation, FX::FXApp* app, int speed)
    : animation(animation), app(app), speed(speed) {}

Animation::FXAnimationTimerClient::~FXAnimationTimerClient() {
  // The timeout has this object as its target, so it is taken back before the object goes.
  if (vfx::FXApp* layer = vfx::FXApp::of(app))
    if (timer) layer->removeTimeout(timer);
}

void Animation::FXAnimationTimerClient::arm() {
  // The id 0 matches the entry in the message map, which is how the timeout finds onTimeout.
  if (vfx::FXApp* layer = vfx::FXApp::of(app)) timer = layer->addTimeout(static_cast<FXuint>(speed), this, 0);
}

long Animation::FXAnimationTimerClient::onTimeout(FX::FXObject*, FXSelector, void*) {
  // A timeout fires once, so the animation goes on only by arming again, and stops when there is
  // no whole frame.
  if (animation && animation->nextFrame()) arm();
  return 1;
}

// --- Icon ------------------------------------------------------------------

void Icon::createResources() {
  if ((state & PICTURE_CREATED) || !layout || !layout->isCreated()) return;
  if (overlay) overlay->create();
  if (picture) picture->create();
  state |= PICTURE_CREATED;
}

bool Icon::isTransparent() const {
  // One see-through part is enough to make the whole icon transparent.
  return (vfx::fxpictureoptions(icon) | vfx::fxpictureoptions(overlay)) & vfx::PICTURE_SEETHROUGH;
}

void Icon::paint(FX::FXDC& dc, const TextRect& rect, bool transparent, FXuint boxFlags) {
  createResources();
  setOverBack(icon, transparent);
  setOverBack(overlay, transparent);
  vfx::FXPictureLook look = vfx::PICTURE_NORMAL;
  // Highlighting wins over disabling. The disabled look can come from the box being painted, the
  // icon's own state or its owner box.
  if (boxFlags & BOX_HIGHLIGHTED)
    look = vfx::PICTURE_HIGHLIGHTED;
  else if ((boxFlags & BOX_DISABLED) || isDisabled() || (ownerBox && (ownerBox->flags & BOX_DISABLED)))
    look = vfx::PICTURE_DISABLED;
  vfx::fxdrawpicture(dc, icon, rect.x, rect.y, look);
  // The overlay lies on the icon: composed over the background it would
  // cover it, so it is drawn through its mask whatever its word says.
  if (!overlay) return;
  const FXuint options = vfx::fxpictureoptions(overlay);
  vfx::fxsetpictureoptions(overlay, options & ~vfx::PICTURE_OVERBACK);
  vfx::fxdrawpicture(dc, overlay, rect.x, rect.y, look);
  // Puts back the word saved above, as it stays with the picture after this paint.
  vfx::fxsetpictureoptions(overlay, options);
}
