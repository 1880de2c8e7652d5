// The block elements, styles, links and picture attributes of the markup.
// Each answers the codes that make the parser's block-end rule right; their
// effects on boxes, styles and links come with the layout of blocks.
#ifndef VELMORA_TEXT_FORMAT_FXKTEXTFORMATBLOCKS_H
#define VELMORA_TEXT_FORMAT_FXKTEXTFORMATBLOCKS_H

#include "text_format/elements/FXKTextFormatSimple.h"

/// An element whose open and close answer fixed codes.
template <int OpenCode, int CloseCode>
class FXKTextFormatBlockCodes : public FXKTextFormat {
public:
  int open(FormatContext&) override { return OpenCode; }
  int close(FormatContext&) override { return CloseCode; }
};

class FXKTextFormatBackImage : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatWaterImage : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatStyle : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatLink : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatParagraph : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_BLOCK_END> {};
class FXKTextFormatLayer : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatDiv : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatVPad : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};
class FXKTextFormatTable : public FXKTextFormatBlockCodes<FORMAT_TABLE_OPEN, FORMAT_TABLE_CLOSE> {};
class FXKTextFormatRow : public FXKTextFormatBlockCodes<FORMAT_ROW_OPEN, FORMAT_ROW_CLOSE> {};
class FXKTextFormatColumn : public FXKTextFormatBlockCodes<FORMAT_CELL_OPEN, FORMAT_CELL_CLOSE> {};
class FXKTextFormatSeparator : public FXKTextFormatBlockCodes<FORMAT_NONE, FORMAT_NONE> {};

class FXKTextFormatContext : public FXKTextFormatSimple {
public:
  FXKTextFormatContext() : FXKTextFormatSimple(0, 0, 0, 0) {}
  int open(FormatContext&) override { return FORMAT_NONE; }
  int close(FormatContext&) override { return FORMAT_OBJECT; }
};

#endif
