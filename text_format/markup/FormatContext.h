// FormatContext and FormatCommand: what the parser hands an element for one
// tag, and the codes an element answers with.
#ifndef VELMORA_TEXT_FORMAT_FORMATCONTEXT_H
#define VELMORA_TEXT_FORMAT_FORMATCONTEXT_H

#include "platform/fox/vfx.h"

class FXKTextLayout;
struct TextBox;
struct TextState;

/// The codes an element's open or close answers; the parser acts on them.
enum FormatCommand {
  FORMAT_NONE = 0,
  FORMAT_LINE_BREAK = 1,    /// break the line at the text end
  FORMAT_TAB_OPEN = 2,
  FORMAT_TABLE_OPEN = 3,
  FORMAT_ROW_OPEN = 4,
  FORMAT_ROW_CLOSE = 5,     /// block end
  FORMAT_CELL_OPEN = 6,
  FORMAT_CELL_CLOSE = 7,    /// block end
  FORMAT_TABLE_CLOSE = 8,   /// block end
  FORMAT_OBJECT = 9,        /// an object was inserted; also the close of a context
  FORMAT_NOWRAP = 10,
  FORMAT_BLOCK_END = 11,    /// a line feed right after the tag is dropped
  FORMAT_ANCHOR_OPEN = 12,
  FORMAT_ANCHOR_CLOSE = 13,
  FORMAT_UNKNOWN = 18       /// no element of that name
};

/// The most tokens of one tag: the name and 22 more.
constexpr int kMaxTagTokens = 23;

struct FormatContext {
  FXKTextLayout* layout = nullptr;
  /// The layout's current TextState; elements change it in place.
  TextState* state = nullptr;
  /// Token 0 is the tag name (lower case), then names and values.
  vfx::FXWString* tokens = nullptr;
  /// The index of the last token (0 to 22).
  int last = 0;
  /// The layout's current box; block elements replace it.
  TextBox** currentBox = nullptr;
  /// The text length when the tag was read; object insertion advances it.
  int position = 0;
  int* currentAnchor = nullptr;
  int* currentLink = nullptr;

  const vfx::FXWString& tagName() const { return tokens[0]; }
};

#endif
