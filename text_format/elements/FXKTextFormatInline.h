// The inline elements with an effect of their own: indent, tab stops, tab,
// hot key, font, html mode and anchors.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATINLINE_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATINLINE_H

#include "text_format/elements/FXKTextFormat.h"

/// `value` in units, or in pixels with an "x" at its end.
class FXKTextFormatIndent : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// The tab stop distance, `value` (8 by default).
class FXKTextFormatTabpoint : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

class FXKTextFormatTab : public FXKTextFormat {
public:
  int open(FormatContext&) override { return FORMAT_TAB_OPEN; }
  int close(FormatContext&) override { return FORMAT_BLOCK_END; }
};

/// Underlines, and gives the layout the hot key of its mark.
class FXKTextFormatHotkey : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A stock font by its name, `stock`.
class FXKTextFormatFont : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// Line feeds of the markup do not break lines inside.
class FXKTextFormatHTML : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A named place of the document, `id` or `name`.
class FXKTextFormatAnchor : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

#endif
