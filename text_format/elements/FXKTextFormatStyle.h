// The readers that block elements share, and the elements built on them
// alone: backimage (and bgimage), waterimage and style.
//
// FXKTextFormatStyle is the base of every block element and of links: it
// opens boxes (openBox), reads alignment and opacity (parseBoxAttributes)
// and carries save and restore, with which a link's formatting lasts until
// its close.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATSTYLE_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATSTYLE_H

#include "text_format/elements/FXKTextFormatColor.h"

struct BackgroundImage;

/// Bits of the mask parseBoxAttributes answers: the attributes given.
enum : FXuint {
  GIVEN_HALIGN = 0x1,
  GIVEN_VALIGN = 0x2,
  GIVEN_IMAGE = 0x40,
  GIVEN_HOVER_IMAGE = 0x80,
  GIVEN_IMAGE_ALIGN = 0x100,
  GIVEN_IMAGE_VALIGN = 0x200,
  GIVEN_IMAGE_STYLE = 0x400,
  GIVEN_OPACITY = 0x20000
};

/// A background picture for the enclosing box.
class FXKTextFormatBackImage : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext&) override { return FORMAT_NONE; }

  /// Reads the background-image attributes into `record` (null: the
  /// current box's, made when missing). Nothing is written unless a picture
  /// loaded.
  static void parseImageAttributes(FormatContext& context, BackgroundImage* record);
};

/// The picture at the bottom-right corner of the visible area; it acts on
/// its close, so it is written self-closing.
class FXKTextFormatWaterImage : public FXKTextFormat {
public:
  int open(FormatContext&) override { return FORMAT_NONE; }
  int close(FormatContext& context) override;
};

/// The style element: defines a class under `class` "." `name`.
class FXKTextFormatStyle : public FXKTextFormatBackImage {
public:
  int open(FormatContext& context) override;
  int close(FormatContext&) override { return FORMAT_NONE; }
  /// Keeps the formatting of the current state in its saved fields.
  virtual void save(FormatContext& context);
  /// Brings the saved formatting back.
  virtual void restore(FormatContext& context);

  /// Reads alignment and opacity into `target` (null: the current box's
  /// alignment word); answers the attributes given (GIVEN_*), also ORed
  /// into `mask` when given.
  static FXuint parseBoxAttributes(FormatContext& context, FXuint* target, FXuint* mask);

  /// Opens a box of `kind` in the current one and makes it current; names
  /// it by `id` and applies its classes. Null when the nesting limit
  /// refuses it: the tag is then dropped, and one later close of its name.
  static TextBox* openBox(FormatContext& context, FXuint kind);

  /// The box elements' close: the current box ends here. Answers false for
  /// a close at the root, which changes nothing.
  static bool closeBox(FormatContext& context);

  /// A tooltip for the current state: a value "#name" names a tooltip the
  /// text defined (none changes nothing); any other value is the text of
  /// one.
  static void readTooltip(FormatContext& context, const vfx::FXWString& value, TextState& state);
};

#endif
