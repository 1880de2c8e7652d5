/*
 * Resolves a tag's picture through the layout and inserts it into the text as an Image, Icon or
 * Animation primitive. The three open methods take the source from pictureSource and the enabled
 * state from parseState, and insert nothing when there is no picture. An animation also gets a
 * timer client that moves it through its frames.
 */
#include "text_format/elements/FXKTextFormatGraphic.h"

#include <climits>

#include "text_format/document/objects/PictureObjects.h"

namespace {

// Animation speeds saturate at the largest int of milliseconds.
int speedOf(const vfx::FXWString& value) {
  // The clamp comes before the cast, since a larger value does not fit an int: 3000000000 becomes
  // 2147483647.
  const FXuint n = value.getUnsignedValue(0);
  return n > static_cast<FXuint>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

}  // namespace

// The order decides conflicts: state="disabled" beats the rest, then a non-empty `enabled` is
// taken and `disabled` is not looked at. With none of them the element is enabled.
bool FXKTextFormatGrahpicAobject::parseState(const FormatContext& context) {
  if (is(getAttribute(context, u"state"), u"disabled")) return false;
  const vfx::FXWString enabled = getAttribute(context, u"enabled");
  if (!enabled.isEmpty()) return isTrueValue(enabled);
  const vfx::FXWString disabled = getAttribute(context, u"disabled");
  if (!disabled.isEmpty()) return !isTrueValue(disabled);
  return true;
}

// An image source wins over `field`; field="photo" alone gives "*photo". With neither the result
// is empty, which callers treat as no picture.
vfx::FXWString FXKTextFormatGrahpicAobject::pictureSource(const FormatContext& context) {
  vfx::FXWString source = getImageSource(context);
  if (source.isEmpty()) {
    const vfx::FXWString field = getAttribute(context, u"field");
    if (!field.isEmpty()) source = vfx::FXWString(u"*") + field;
  }
  return source;
}

int FXKTextFormatImage::open(FormatContext& context) {
  const vfx::FXWString source = pictureSource(context);
  FX::FXIcon* picture = source.isEmpty() ? nullptr : context.layout->getIcon(source, false);
  if (!picture) return FORMAT_NONE;
  auto* image = new Image(picture);
  image->layout = context.layout;
  image->enable(parseState(context));
  insertPrimitive(context, image);
  return FORMAT_OBJECT;
}

int FXKTextFormatIcon::open(FormatContext& context) {
  const vfx::FXWString source = pictureSource(context);
  FX::FXIcon* picture = source.isEmpty() ? nullptr : context.layout->getIcon(source, true);
  vfx::FXWString overlaySource = getAttribute(context, u"overlay");
  if (overlaySource.isEmpty()) {
    const vfx::FXWString field = getAttribute(context, u"overlay-field");
    if (!field.isEmpty()) overlaySource = vfx::FXWString(u"*") + field;
  }
  FX::FXIcon* overlay = overlaySource.isEmpty() ? nullptr : context.layout->getIcon(overlaySource, true);
  // The base picture decides: an overlay alone makes no icon, while a missing overlay is passed on
  // as null.
  if (!picture) return FORMAT_NONE;
  auto* icon = new Icon(picture, overlay);
  icon->layout = context.layout;
  icon->enable(parseState(context));
  insertPrimitive(context, icon);
  return FORMAT_OBJECT;
}

int FXKTextFormatAnimation::open(FormatContext& context) {
  const vfx::FXWString source = pictureSource(context);
  FX::FXIcon* picture = source.isEmpty() ? nullptr : context.layout->getIcon(source, false);
  int frameWidth = 0, frameHeight = 0, speed = 0;
  // Names stand at odd indexes with their values after them, and `last` is still readable: with
  // last = 4 the pairs are 1-2 and 3-4.
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(name, u"width")) frameWidth = static_cast<int>(parseSize(context, value));
    else if (is(name, u"height")) frameHeight = static_cast<int>(parseSize(context, value));
    else if (is(name, u"speed")) {
      parseSize(context, value);
      speed = speedOf(value);
    }
  }
  // A speed of 0 covers a missing attribute as well as a given zero.
  if (context.last < 2 || speed == 0 || !picture) return FORMAT_NONE;
  if (!context.layout->mayAddAnimation()) return FORMAT_NONE;
  auto* animation = new Animation(picture, frameWidth, frameHeight, speed);
  animation->layout = context.layout;
  // The client points back to the animation that holds it, so the animation has to exist first.
  animation->timerClient =
      std::make_unique<Animation::FXAnimationTimerClient>(animation, context.layout->getApp(), speed);
  // Without a whole frame there is nothing to move on to.
  if (animation->hasFrames()) animation->timerClient->arm();
  animation->enable(parseState(context));
  insertPrimitive(context, animation);
  return FORMAT_OBJECT;
}
