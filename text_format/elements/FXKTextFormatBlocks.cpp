/*
 * Turns block tags into boxes and embedded objects of the layout. An open method opens a box in
 * the current one and copies the tag's attributes into it and into the text state; the close
 * method closes it and answers the command the parser acts on. Tables, rows, cells and divs share
 * parseTableAttributes and differ in the box kind and the command. Pads and separators also insert
 * an object, which must happen while the intended box is current.
 */
#include "text_format/elements/FXKTextFormatBlocks.h"

#include <algorithm>

#include "text_format/document/TextBox.h"
#include "text_format/document/objects/TextObjects.h"

namespace {

using Style = FXKTextFormatStyle;

// The number readers ignore the percent sign, so callers test for it here and record it in a flag
// of their own.
bool endsWithPercent(const vfx::FXWString& value) {
  return value.length() > 0 && value.charAt(value.length() - 1) == u'%';
}

// Spans, paddings and spacings are bytes: a larger value counts as the
// largest, not as its low eight bits.
FXuchar byteSize(FXuint size) { return static_cast<FXuchar>(std::min<FXuint>(size, 255)); }

// The layout owns the pad once it is inserted, so nothing here deletes it.
void insertPad(FormatContext& context, int units) {
  auto* pad = new VerticalPad;
  pad->pad = units;
  pad->layout = context.layout;
  FXKTextFormat::insertPrimitive(context, pad);
}

}  // namespace

// --- Paragraph and layer -------------------------------------------------------

int FXKTextFormatParagraph::open(FormatContext& context) {
  // Without a box the attributes are dropped too, so they cannot fall on the enclosing box.
  TextBox* box = openBox(context, BOX_PARAGRAPH);
  if (!box) return FORMAT_NONE;
  parseBoxAttributes(context, &context.state->flags, nullptr);
  applyColorAttributes(context, box, context.state);
  parseImageAttributes(context, nullptr);
  return FORMAT_NONE;
}

int FXKTextFormatParagraph::close(FormatContext& context) {
  // The pad goes in after the box is closed, and only if one was closed; inserted earlier it would
  // stand inside the paragraph instead of after it. The block end is answered either way.
  if (closeBox(context)) insertPad(context, 2);
  return FORMAT_BLOCK_END;
}

int FXKTextFormatLayer::open(FormatContext& context) {
  openBox(context, BOX_LAYER);
  return FORMAT_NONE;
}

int FXKTextFormatLayer::close(FormatContext& context) {
  closeBox(context);
  return FORMAT_NONE;
}

// --- Tables and divs -------------------------------------------------------------

TextBox* FXKTextFormatTableBase::parseTableAttributes(FormatContext& context, FXuint kind) {
  // The box is opened before the attributes are read because parseSize writes pt and px into the
  // current box, which has to be the new one by then.
  TextBox* box = openBox(context, kind);
  if (!box) return nullptr;
  const bool table = kind & BOX_TABLE;
  if (table) box->alignment = 0;
  // Width and a table's alignment are reset before the loop, so that the attributes read below
  // have the last word.
  box->width = 0;
  TextState& state = *context.state;
  // Token 0 is the tag name, so names stand at odd indexes with their values right after. With
  // last equal to 4 the pairs are 1 and 2, then 3 and 4; a trailing name without a value is not
  // read.
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    // Read up front for the on/off attributes below, where a word such as "false" counts as 0.
    const FXuint number = value.getUnsignedValue(0);
    if (is(name, u"width") || is(name, u"column_width")) {
      box->width = static_cast<int>(parseSize(context, value));
      // "50%" stores 50 and sets the percent bit. A later width of "200px" stores 200 and clears
      // it again, so the last width decides both number and meaning.
      box->flags = endsWithPercent(value) ? (box->flags | BOX_WIDTH_PERCENT) : (box->flags & ~BOX_WIDTH_PERCENT);
    } else if (is(name, u"make-visible")) {
      if (parseSize(context, value) != 0 || is(value, u"true")) context.layout->markVisible(box);
    } else if (is(name, u"height")) {
      box->height = static_cast<int>(parseSize(context, value));
      if (endsWithPercent(value)) box->flags |= BOX_HEIGHT_PERCENT;
    } else if (is(name, u"column_pad") || is(name, u"cellspacing")) {
      // Spacing and cell padding are taken for a table box and ignored on the other kinds.
      if (table) box->spacing = byteSize(parseSize(context, value));
    } else if (is(name, u"cellpadding")) {
      if (table) box->cellPadding = byteSize(parseSize(context, value));
    } else if (is(name, u"colspan")) {
      const FXuint span = parseSize(context, value);
      // Spans of 0 and 1 leave the box as it is, without the flag. A span of 300 is stored as 255.
      if (span > 1) box->colspan = byteSize(span), box->flags |= BOX_COLSPAN;
    } else if (is(name, u"rowspan")) {
      const FXuint span = parseSize(context, value);
      if (span > 1) box->rowspan = byteSize(span), box->flags |= BOX_ROWSPAN;
    } else if (is(name, u"constant_x")) {
      if (isTrueValue(value)) box->flags |= BOX_CONSTANT_X;
    } else if (is(name, u"constant_y")) {
      if (isTrueValue(value)) box->flags |= BOX_CONSTANT_Y;
    } else if (is(name, u"transparent")) {
      // The words are tested before the number because "true" has no digits and would read as 0,
      // that is, as opaque. "0" and "false" both make the box opaque.
      const bool opaque = is(value, u"false") || (!is(value, u"true") && number == 0);
      box->flags = opaque ? (box->flags | BOX_OPAQUE) : (box->flags & ~BOX_OPAQUE);
    } else if (is(name, u"opaque")) {
      const bool opaque = is(value, u"true") || (!is(value, u"false") && number != 0);
      box->flags = opaque ? (box->flags | BOX_OPAQUE) : (box->flags & ~BOX_OPAQUE);
    } else if (is(name, u"tooltip")) {
      readTooltip(context, value, state);
    } else if (is(name, u"state")) {
      if (is(value, u"disabled")) box->flags |= BOX_DISABLED;
    } else if (is(name, u"enabled")) {
      // An empty value is ignored here, although its number is 0 as well; "0" and "false" disable
      // the box.
      if (is(value, u"false") || (!is(value, u"true") && !value.isEmpty() && number == 0)) box->flags |= BOX_DISABLED;
    } else if (is(name, u"disabled")) {
      if (is(value, u"true") || (!value.isEmpty() && number != 0)) box->flags |= BOX_DISABLED;
    } else if (is(name, u"visible")) {
      if (!is(value, u"true") && !value.isEmpty() && number == 0) box->flags |= BOX_HIDDEN;
    } else if (is(name, u"hiddden")) {
      if (isTrueValue(value)) box->flags |= BOX_HIDDEN;
    }
  }
  // The flag follows the tooltip held in the state, whichever step put it there.
  if (state.tooltip) state.flags |= TEXT_TOOLTIP;
  parseBoxAttributes(context, nullptr, nullptr);
  parseBoxAttributes(context, &state.flags, nullptr);
  applyColorAttributes(context, box, &state);
  parseImageAttributes(context, nullptr);
  return box;
}

int FXKTextFormatTable::open(FormatContext& context) {
  // When no box was opened the parser gets no table command; rows and cells follow the same rule.
  return parseTableAttributes(context, BOX_TABLE) ? FORMAT_TABLE_OPEN : FORMAT_NONE;
}

int FXKTextFormatTable::close(FormatContext& context) {
  closeBox(context);
  return FORMAT_TABLE_CLOSE;
}

int FXKTextFormatRow::open(FormatContext& context) {
  return parseTableAttributes(context, BOX_ROW) ? FORMAT_ROW_OPEN : FORMAT_NONE;
}

int FXKTextFormatRow::close(FormatContext& context) {
  closeBox(context);
  return FORMAT_ROW_CLOSE;
}

int FXKTextFormatColumn::open(FormatContext& context) {
  return parseTableAttributes(context, BOX_COLUMN) ? FORMAT_CELL_OPEN : FORMAT_NONE;
}

int FXKTextFormatColumn::close(FormatContext& context) {
  closeBox(context);
  return FORMAT_CELL_CLOSE;
}

int FXKTextFormatDiv::open(FormatContext& context) {
  // The kind bits below are added after the attributes are read, so a div with a uniform width
  // still does not take cellspacing or cellpadding: that test looks at the kind passed in.
  TextBox* box = parseTableAttributes(context, BOX_DIV);
  if (!box) return FORMAT_NONE;
  if (is(getAttribute(context, u"table"), u"true")) box->flags |= BOX_ROW;
  vfx::FXWString uniform = getAttribute(context, u"uniform_width");
  // The hyphenated spelling counts only when the other one is absent or empty.
  if (uniform.isEmpty()) uniform = getAttribute(context, u"uniform-width");
  if (is(uniform, u"true")) box->flags |= BOX_TABLE;
  if (is(getAttribute(context, u"vertical"), u"true")) box->flags |= BOX_COLUMN;
  return FORMAT_NONE;
}

int FXKTextFormatDiv::close(FormatContext& context) {
  closeBox(context);
  return FORMAT_NONE;
}

// --- Vertical pad and context ------------------------------------------------------

int FXKTextFormatVPad::open(FormatContext& context) {
  Style::openBox(context, 0);
  return FORMAT_NONE;
}

int FXKTextFormatVPad::close(FormatContext& context) {
  TextBox* box = *context.currentBox;
  // A box without a parent is the outermost one; it gets no pad and stays open.
  if (!box || !box->parent) return FORMAT_NONE;
  // Both the height and the pad belong to the box opened by this element, so they come before
  // closeBox. A height of "3pt" sets the unit on that box and gives a pad of 3.
  insertPad(context, static_cast<int>(getSizeAttribute(context, u"height", 1)));
  Style::closeBox(context);
  return FORMAT_NONE;
}

int FXKTextFormatContext::open(FormatContext& context) {
  vfx::FXWString id;
  // The loop runs to the end, so the last id wins, unlike findAttribute, which takes the first.
  for (int i = 0; i < context.last; ++i)
    if (is(context.tokens[i], u"id")) id = context.tokens[i + 1];
  context.layout->openContext(id);
  return FORMAT_NONE;
}

int FXKTextFormatContext::close(FormatContext& context) {
  context.layout->closeContext(context.position);
  return FORMAT_OBJECT;
}

// --- Separator -----------------------------------------------------------------

int FXKTextFormatSeparator::open(FormatContext& context) {
  // The line is allocated only after the box is open, so this early return leaves nothing to free.
  if (!Style::openBox(context, 0)) return FORMAT_NONE;
  auto* line = new Line;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(name, u"type") || is(name, u"style")) {
      if (is(value, u"gradient")) line->type = Line::GRADIENT;
      else if (is(value, u"cyclegradient")) line->type = Line::CYCLE_GRADIENT;
      else if (is(value, u"sunken")) line->type = Line::SUNKEN;
    } else if (is(name, u"height")) {
      // A pt or px suffix here changes the unit of the separator's box; the line itself keeps the
      // bare number.
      line->thickness = static_cast<int>(parseSize(context, value));
    } else if (is(name, u"width")) {
      line->lineWidth = static_cast<int>(parseSize(context, value));
      if (endsWithPercent(value)) line->lineFlags |= Line::WIDTH_PERCENT;
    }
  }
  // An absent or zero height still gives a visible line of 1.
  if (line->thickness == 0) line->thickness = 1;
  // Decided after the loop because type may follow height in the tag. A sunken line is two lines,
  // light above dark, so its thickness is 2 whatever height said.
  if (line->type == Line::SUNKEN) {
    vfx::FXApp* app = vfx::FXApp::of(context.layout->getApp());
    line->colour = app ? app->getStockColorValue(vfx::FXApp::COLOR_HILITE) : 0;
    line->secondColour = app ? app->getStockColorValue(vfx::FXApp::COLOR_SHADOW) : 0;
    line->thickness = 2;
  } else {
    // Without a colour attribute the colour stays 0, which means the DC's foreground.
    parseColorAttributes(context, line->colour, vfx::FXWString::null);
  }
  line->layout = context.layout;
  // Percentage and full widths are measured against this box, so it is set while the separator's
  // own box is still current.
  line->ownerBox = *context.currentBox;
  insertPrimitive(context, line);
  return FORMAT_NONE;
}

int FXKTextFormatSeparator::close(FormatContext& context) {
  Style::closeBox(context);
  return FORMAT_NONE;
}
