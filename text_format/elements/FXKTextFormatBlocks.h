// The block elements: paragraphs, layers, divs, vertical pads, contexts,
// tables with their rows and cells, and separators. Each opens a box of its
// kind in the current one (a context opens none: it scopes formatting
// between two block boundaries) and closes it at its close tag.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATBLOCKS_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATBLOCKS_H

#include "text_format/elements/FXKTextFormatSimple.h"
#include "text_format/elements/FXKTextFormatStyle.h"

/// A paragraph; its close leaves a pad of 2 units in the parent.
class FXKTextFormatParagraph : public FXKTextFormatStyle {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

class FXKTextFormatLayer : public FXKTextFormatStyle {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// The base of the table elements and div: the table-attribute reader.
class FXKTextFormatTableBase : public FXKTextFormatStyle {
public:
  /// Opens a box of `kind` and reads sizes, paddings, spans, states,
  /// opacity, the tooltip, alignment, colours and the background picture;
  /// null when the box was not opened.
  static TextBox* parseTableAttributes(FormatContext& context, FXuint kind);
};

class FXKTextFormatTable : public FXKTextFormatTableBase {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

class FXKTextFormatRow : public FXKTextFormatTableBase {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

class FXKTextFormatColumn : public FXKTextFormatTableBase {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A div, with `table`, `uniform_width` and `vertical` (exactly "true").
class FXKTextFormatDiv : public FXKTextFormatTableBase {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A box holding a pad of `height` units (1 by default), given on the close.
class FXKTextFormatVPad : public FXKTextFormat {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A stretch between two block boundaries whose formatting ends with it.
class FXKTextFormatContext : public FXKTextFormatSimple {
public:
  FXKTextFormatContext() : FXKTextFormatSimple(0, 0, 0, 0) {}
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

/// A separator line in a box of its own.
class FXKTextFormatSeparator : public FXKTextFormatColor {
public:
  int open(FormatContext& context) override;
  int close(FormatContext& context) override;
};

#endif
