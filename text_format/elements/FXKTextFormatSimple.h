// The elements that set and clear TextState flags: alignment, no-wrap, line
// breaks and the font styles; and the two inline icon-data elements, which
// take their part through the icon element.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATSIMPLE_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATSIMPLE_H

#include "text_format/elements/FXKTextFormat.h"

class FXKTextFormatSimple : public FXKTextFormat {
public:
  FXKTextFormatSimple(FXuint set, FXuint mask, int openCommand, int closeCommand)
      : set_(set), mask_(mask), openCommand_(openCommand), closeCommand_(closeCommand) {}

  /// Flags become (flags & ~mask) | set.
  int open(FormatContext& context) override;
  /// Clears the set bits; closes restore nothing.
  int close(FormatContext& context) override;
  bool isSimple() const override { return true; }

protected:
  FXuint set_;
  FXuint mask_;
  int openCommand_;
  int closeCommand_;
};

/// A font-style switch.
class FXKTextFormatSimpleOutline : public FXKTextFormatSimple {
public:
  explicit FXKTextFormatSimpleOutline(FXuint style) : FXKTextFormatSimple(style, 0, 0, 0) {}
  bool isSimple() const override { return false; }
};

class FXKTextFormatBinaryIconSource : public FXKTextFormatSimple {
public:
  FXKTextFormatBinaryIconSource() : FXKTextFormatSimple(0, 0, 0, 0) {}
  int open(FormatContext&) override { return FORMAT_NONE; }
  int close(FormatContext&) override { return FORMAT_NONE; }
};

class FXKTextFormatBinaryIconOverlay : public FXKTextFormatSimple {
public:
  FXKTextFormatBinaryIconOverlay() : FXKTextFormatSimple(0, 0, 0, 0) {}
  int open(FormatContext&) override { return FORMAT_NONE; }
  int close(FormatContext&) override { return FORMAT_NONE; }
};

#endif
