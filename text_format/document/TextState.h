// TextState: the formatting in force at a text position of a rich-text
// document. The parser keeps one current TextState that the elements change;
// a copy of it is recorded at every position where it may have changed (the
// style runs), and each box keeps the one in force at its opening.
#ifndef VELMORA_TEXT_FORMAT_TEXTSTATE_H
#define VELMORA_TEXT_FORMAT_TEXTSTATE_H

#include <memory>

#include "platform/fox/vfx.h"

namespace Verbs {
class FXKVerbProcessor;
}

struct ValueRecord;

/// Bits of TextState::flags.
enum : FXuint {
  TEXT_ALIGN_MASK = 0x3,       /// horizontal alignment
  TEXT_ALIGN_LEFT = 0x0,
  TEXT_ALIGN_RIGHT = 0x1,
  TEXT_ALIGN_CENTER = 0x2,
  TEXT_ALIGN_JUSTIFY = 0x3,    /// full width
  TEXT_VALIGN_MASK = 0x30,     /// vertical alignment
  TEXT_VALIGN_CENTER = 0x10,
  TEXT_VALIGN_BOTTOM = 0x20,
  TEXT_BOLD = 0x200,
  TEXT_ITALIC = 0x400,
  TEXT_UNDERLINE = 0x800,
  TEXT_SHADOW = 0x1000,
  TEXT_LIGHT = 0x2000,
  TEXT_FONT_STYLE = 0x3e00,    /// every font-style bit
  TEXT_LINK = 0x4000,          /// link text
  TEXT_INDENT_GIVEN = 0x8000,
  TEXT_NOWRAP = 0x10000,
  TEXT_FLAT_LINK = 0x20000,
  TEXT_FOCUSABLE = 0x40000,    /// an enabled link or anchor
  TEXT_TOOLTIP = 0x100000,     /// the text has a tooltip
  TEXT_OPAQUE = 0x200000,
  TEXT_FLATEX_LINK = 0x400000
};

struct TextState {
  /// The colour slots; the saved ones are written by a style's save.
  enum Colour {
    TEXT_COLOUR, SAVED_TEXT_COLOUR, HOVER_TEXT_COLOUR, SAVED_HOVER_TEXT_COLOUR,
    BACK_COLOUR, SAVED_BACK_COLOUR, HOVER_BACK_COLOUR, SAVED_HOVER_BACK_COLOUR,
    GRADIENT_COLOUR, SPARE_COLOUR, HOVER_GRADIENT_COLOUR, SPARE_HOVER_COLOUR,
    COLOUR_COUNT
  };

  FXuint flags = 0;
  FXuint savedFlags = 0;
  vfx::FXStockColor colours[COLOUR_COUNT];
  /// Left indent in units; negative for pixels.
  int indent = 0;
  /// The start of the style run this copy was recorded for; -1 elsewhere.
  int hoverId = -1;
  /// Tab stop distance in units.
  int tabStop = 0;
  /// Owned by the layout's tooltip records or named values.
  ValueRecord* tooltip = nullptr;
  ValueRecord* savedTooltip = nullptr;
  vfx::FXWString linkTarget;
  vfx::FXWString savedLinkTarget;
  std::shared_ptr<Verbs::FXKVerbProcessor> linkVerbs;
  std::shared_ptr<Verbs::FXKVerbProcessor> savedLinkVerbs;
  /// A stock font name given by the font element.
  vfx::FXWString fontName;

  vfx::FXStockColor& colour(Colour slot) { return colours[slot]; }
  const vfx::FXStockColor& colour(Colour slot) const { return colours[slot]; }

  /// Flag words 0 and every colour the fixed colour 0.
  void resetColours();

  /// Whether every field equals `other`'s (colours by value, the verb
  /// processors by identity).
  bool sameAs(const TextState& other) const;
  /// The same, but for where the copy was recorded (hoverId).
  bool sameFormatting(const TextState& other) const;
};

#endif
