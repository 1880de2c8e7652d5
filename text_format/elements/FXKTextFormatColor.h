// The colour elements and the colour values of the markup.
//
// A colour value is "0x" and six hexadecimal digits in FOX's order (the last
// two are red), "#" and six digits in the order red, green, blue, or the name
// of one of the application's stock colours.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATCOLOR_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATCOLOR_H

#include "text_format/elements/FXKTextFormat.h"

class FXKTextFormatColor : public FXKTextFormat {
public:
  /// One colour value; the fixed colour 0 for a name the application does
  /// not know.
  static vfx::FXStockColor parseColor(const FormatContext& context, const vfx::FXWString& value);
  /// The colour of the element's attribute `name`, or of its first colour
  /// attribute when `name` is FXWString::null; false when none gives one.
  static bool parseColorAttributes(const FormatContext& context, FXColor& colour, const vfx::FXWString& name);
  /// The colour attributes of a block or link, into `box` and `state`
  /// (either may be null).
  static void applyColorAttributes(FormatContext& context, TextBox* box, TextState* state);
};

/// The background of the current box, from any colour attribute.
class FXKTextFormatBackground : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext&) override { return FORMAT_NONE; }
};

/// The text colour of the current box, from any colour attribute.
class FXKTextFormatForeground : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext&) override { return FORMAT_NONE; }
};

/// The background of the current box, from `value`, `backcolor`,
/// `bgcolor`, `bgcolor-gradient-1` or `stock`.
class FXKTextFormatBackColor : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext&) override { return FORMAT_NONE; }
};

/// The colour of the text that follows, from `value` or `font-color`.
class FXKTextFormatTextColor : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

#endif
