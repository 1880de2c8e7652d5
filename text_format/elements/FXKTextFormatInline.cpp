/*
 * Handles tags that each change one thing in the text state, the current box or the layout. Most
 * closes put a fixed default back, not the value from before the tag, so an inner tag of the same
 * kind also ends the effect of the outer one. Anchors instead work on the layout's list, with
 * currentAnchor as the index of the open entry.
 */
#include "text_format/elements/FXKTextFormatInline.h"

#include "text_format/document/TextBox.h"

int FXKTextFormatIndent::open(FormatContext& context) {
  TextState& state = *context.state;
  for (int i = 1; i < context.last; i += 2) {
    if (!is(context.tokens[i], u"value")) continue;
    const vfx::FXWString& value = context.tokens[i + 1];
    state.indent = static_cast<int>(boundedNumber(value, FXKTextLayout::kMaxMarkupSize));
    // Zero leaves the indent unmarked: the flag is set only for a size that counts.
    if (state.indent == 0) continue;
    state.flags |= TEXT_INDENT_GIVEN;
    // The sign carries the unit: "12" is kept as 12 units, "12x" as -12 for pixels.
    if (value.charAt(value.length() - 1) == u'x') state.indent = -state.indent;
  }
  return FORMAT_NONE;
}

int FXKTextFormatIndent::close(FormatContext& context) {
  context.state->indent = 0;
  context.state->flags &= ~TEXT_INDENT_GIVEN;
  return FORMAT_NONE;
}

int FXKTextFormatTabpoint::open(FormatContext& context) {
  context.state->tabStop = static_cast<int>(getSizeAttribute(context, u"value", 8));
  return FORMAT_NONE;
}

int FXKTextFormatTabpoint::close(FormatContext& context) {
  context.state->tabStop = 8;
  return FORMAT_NONE;
}

int FXKTextFormatHotkey::open(FormatContext& context) {
  context.state->flags |= TEXT_UNDERLINE;
  context.layout->setHotKey(vfx::fxparsehotkey(vfx::FXWString(u"\u2382")));
  return FORMAT_NONE;
}

int FXKTextFormatHotkey::close(FormatContext& context) {
  context.state->flags &= ~TEXT_UNDERLINE;
  return FORMAT_NONE;
}

int FXKTextFormatFont::open(FormatContext& context) {
  context.state->fontName = getAttribute(context, u"stock");
  return FORMAT_NONE;
}

int FXKTextFormatFont::close(FormatContext& context) {
  context.state->fontName.remove();
  return FORMAT_NONE;
}

int FXKTextFormatHTML::open(FormatContext& context) {
  // The tag sets the mode on the box itself, not on the text state, and does nothing without a
  // current box.
  if (TextBox* box = *context.currentBox) box->flags |= BOX_HTML;
  return FORMAT_NONE;
}

int FXKTextFormatHTML::close(FormatContext& context) {
  if (TextBox* box = *context.currentBox) box->flags &= ~BOX_HTML;
  return FORMAT_NONE;
}

int FXKTextFormatAnchor::open(FormatContext& context) {
  LinkEntry& entry = context.layout->findOrAddAnchor(*context.currentAnchor, context.position, LinkEntry::ANCHOR);
  vfx::FXWString name = getAttribute(context, u"id");
  // `id` wins; `name` is read only when `id` is empty.
  entry.name = name.isEmpty() ? getAttribute(context, u"name") : name;
  context.state->flags |= TEXT_FOCUSABLE;
  return FORMAT_ANCHOR_OPEN;
}

int FXKTextFormatAnchor::close(FormatContext& context) {
  int& current = *context.currentAnchor;
  const std::vector<LinkEntry>& anchors = context.layout->getAnchors();
  // A close with no anchor open (a second stray close) ends nothing.
  if (current >= 0 && current < static_cast<int>(anchors.size())) {
    context.layout->setAnchorEnd(current, context.position);
    // `current` refers into the context, so stepping from 1 to 0 makes the entry before it the one
    // the next close ends, and from 0 it reaches -1, no anchor.
    current = current - 1;
  }
  context.state->flags &= ~TEXT_FOCUSABLE;
  return FORMAT_ANCHOR_CLOSE;
}
