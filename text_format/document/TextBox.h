// TextBox: a node of a rich-text document's box tree, one per block element
// and one root. Boxes own their children, their TextState and their
// background-image record.
#ifndef VELMORA_TEXT_FORMAT_TEXTBOX_H
#define VELMORA_TEXT_FORMAT_TEXTBOX_H

#include <list>
#include <memory>

#include "platform/fox/vfx.h"
#include "text_format/document/BackgroundImage.h"
#include "text_format/document/TextState.h"

/// Bits of TextBox::flags: the kind given to createBox, then options.
enum : FXuint {
  BOX_TABLE = 0x2,
  BOX_ROW = 0x4,
  BOX_COLUMN = 0x8,              /// a table cell
  BOX_HTML = 0x20,               /// line feeds do not break; inherited
  BOX_PARAGRAPH = 0x81,
  BOX_DISABLED = 0x100,          /// inherited
  BOX_WIDTH_PERCENT = 0x200,
  BOX_HEIGHT_PERCENT = 0x400,
  BOX_COLSPAN = 0x800,
  BOX_ROWSPAN = 0x1000,
  BOX_SPAN_PLACEHOLDER = 0x2000,
  BOX_POINTS = 0x4000,           /// sizes in font units
  BOX_PIXELS = 0x8000,           /// sizes in pixels
  BOX_PARENT_GRADIENT = 0x10000,
  BOX_VERTICAL_GRADIENT = 0x20000,
  BOX_CONSTANT_X = 0x40000,
  BOX_CONSTANT_Y = 0x80000,
  BOX_DIV = 0x100000,
  BOX_OPAQUE = 0x400000,         /// inherited
  BOX_HIDDEN = 0x800000,
  BOX_LAYER = 0x1000000,
  BOX_HIGHLIGHTED = 0x10         /// under the pointer or in the focus
};

struct TextBox {
  /// The colour slots of a box.
  enum Colour { BACK_COLOUR, HOVER_BACK_COLOUR, GRADIENT_COLOUR, HOVER_GRADIENT_COLOUR, TEXT_COLOUR,
                HOVER_TEXT_COLOUR, COLOUR_COUNT };

  int id = 0;
  int textStart = 0;
  int textEnd = 0;
  int firstLine = 0;
  int lineEnd = 0;
  int firstRun = 0;
  int runEnd = 0;
  int minimumWidth = 0;
  int preferredWidth = 0;
  /// The width attribute in units (a percentage with BOX_WIDTH_PERCENT).
  int width = 0;
  /// The height attribute (a percentage with BOX_HEIGHT_PERCENT).
  int height = 0;
  /// A cell's content height, set by the table layout.
  int computed = 0;
  /// The width the table layout last gave the box, and the measurement of
  /// the runs it was laid out from (whether its lines may be reused).
  int givenWidth = 0;
  unsigned runMeasurement = 0;
  /// How far the alignment passes moved the box (x) and its content (y)
  /// since the table layout placed it; lines reused with the box keep them.
  int alignedX = 0;
  int alignedY = 0;
  FXuchar cellPadding = 0;
  FXuchar spacing = 0;
  FXuchar colspan = 0;
  FXuchar rowspan = 0;
  FXuint flags = 0;
  FXuint alignment = 0;
  /// The placed rectangle.
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  /// The TextState at the opening; null when it equals the nearest
  /// ancestor's.
  std::unique_ptr<TextState> style;
  std::list<TextBox> children;
  TextBox* parent = nullptr;
  std::unique_ptr<BackgroundImage> backgroundImage;
  vfx::FXStockColor colours[COLOUR_COUNT];

  TextBox() = default;
  /// A deep copy: children, TextStates and the background-image record; the
  /// copy's children point to the copy, its own parent is the original's.
  TextBox(const TextBox& other);
  TextBox& operator=(const TextBox& other);

  vfx::FXStockColor& colour(Colour slot) { return colours[slot]; }

  /// The nearest TextState from this box upwards; null when none has one.
  const TextState* inheritedStyle() const;

  /// How many boxes lie above this one.
  int depth() const;
};

#endif
