/*
 * Makes the text between a link tag and its close a link. open saves the state, reads the
 * attributes, then applies default link colours, class styles and the tag's own colours in that
 * order, so the more specific can override the more general. An enabled link also gets a focusable
 * entry in the layout, which close ends after restoring the state.
 */
#include "text_format/elements/FXKTextFormatLink.h"

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"

namespace {

// `enabled` of a link: on unless it says otherwise.
bool linkEnabled(const FormatContext& context) {
  for (int i = 1; i < context.last; i += 2)
    if (FXKTextFormat::is(context.tokens[i], u"enabled")) return FXKTextFormat::isTrueValue(context.tokens[i + 1]);
  return true;
}

}  // namespace

int FXKTextFormatLink::open(FormatContext& context) {
  // This must come before the first change to the state, or close would bring back the link's own
  // formatting.
  save(context);
  FXKTextLayout& layout = *context.layout;
  TextState& state = *context.state;
  bool underline = true, enabled = true, flat = false, flatex = false;
  vfx::FXWString className;
  // Attributes act in the order written, so a later one wins: format="flatex" turns the underline
  // off, and underline="true" after it turns it on again.
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(name, u"format") || is(name, u"style")) {
      if (is(value, u"flat")) {
        state.flags |= TEXT_LINK | TEXT_FLAT_LINK;
        underline = true;
        flat = true;
      } else if (is(value, u"flatex")) {
        state.flags |= TEXT_LINK | TEXT_FLATEX_LINK;
        underline = false;
        flat = flatex = true;
      }
    } else if (is(name, u"underline")) {
      // A number other than 0 also counts as on, so "1" underlines.
      underline = is(value, u"true") || (!is(value, u"false") && value.getUnsignedValue(0) != 0);
    } else if (is(name, u"font-decoration-hover")) {
      if (is(value, u"underline")) underline = true;
      else if (is(value, u"none")) underline = false;
    } else if (is(name, u"url") || is(name, u"verb") || is(name, u"href")) {
      state.linkTarget = value;
    } else if (is(name, u"tooltip")) {
      readTooltip(context, value, state);
    } else if (is(name, u"class")) {
      className = value;
    } else if (is(name, u"enabled")) {
      enabled = isTrueValue(value);
    }
  }
  if (underline) state.flags |= TEXT_UNDERLINE;
  using C = TextState;
  // A flatex link takes the link colour even when disabled, and a flat one keeps the colours of
  // the text around it. A plain link takes the link colour when enabled and the second link colour
  // when not.
  if (flatex || (!flat && enabled)) {
    state.flags |= TEXT_LINK;
    state.colour(C::TEXT_COLOUR) = layout.getLinkColor();
    state.colour(C::HOVER_TEXT_COLOUR) = layout.getLinkColor();
  } else if (!flat) {
    state.colour(C::TEXT_COLOUR) = layout.getSecondLinkColor();
    state.colour(C::HOVER_TEXT_COLOUR) = layout.getSecondLinkColor();
  }
  state.linkVerbs = std::shared_ptr<Verbs::FXKVerbProcessor>(layout.createLinkProcessor());
  // The class for any element goes first, so that the one defined for this tag can override it.
  layout.applyClassStyle(state, vfx::FXWString(), className);
  layout.applyClassStyle(state, context.tagName(), className);
  applyColorAttributes(context, nullptr, &state);
  if (enabled) {
    LinkEntry& entry = layout.findOrAddLink(*context.currentLink, context.position,
                                            LinkEntry::LINK | (flatex ? LinkEntry::FLATEX : 0));
    (void)entry;
    state.flags |= TEXT_FOCUSABLE;
    if (state.tooltip) state.flags |= TEXT_TOOLTIP;
  }
  return FORMAT_NONE;
}

int FXKTextFormatLink::close(FormatContext& context) {
  // open leaves no record of whether it added an entry, so the answer is read again from the
  // tokens.
  const bool enabled = linkEnabled(context);
  restore(context);
  if (enabled) {
    context.layout->closeLinkEntry(context.position);
    *context.currentLink = -1;
  }
  return FORMAT_NONE;
}
