// The elements that put a picture into the text: image (and img), icon and
// animation.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATGRAPHIC_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATGRAPHIC_H

#include "text_format/elements/FXKTextFormat.h"

class FXKTextFormatGrahpicAobject : public FXKTextFormat {
public:
  /// Whether the element is enabled: `state`, `enabled` and `disabled`.
  static bool parseState(const FormatContext& context);
  int close(FormatContext&) override { return FORMAT_NONE; }

protected:
  /// The picture's source: getImageSource, else "*" and `field`.
  static vfx::FXWString pictureSource(const FormatContext& context);
};

/// A still picture, `file`, `href` or `src`.
class FXKTextFormatImage : public FXKTextFormatGrahpicAobject {
public:
  int open(FormatContext& context) override;
};

/// An icon, with an `overlay` icon drawn over it.
class FXKTextFormatIcon : public FXKTextFormatGrahpicAobject {
public:
  int open(FormatContext& context) override;
};

/// The frames of a picture strip, `width` by `height`, every `speed` ms.
class FXKTextFormatAnimation : public FXKTextFormatGrahpicAobject {
public:
  int open(FormatContext& context) override;
};

#endif
