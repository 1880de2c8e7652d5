/*
 * Turns a control tag into a live FOX widget that sits in the text. open goes through its refusals
 * first, then creates the button or check box as a child of the layout's owner, wraps it in a
 * Control primitive and inserts that. It also marks the state as a link to the verb until close.
 */
#include "text_format/elements/FXKTextFormatControl.h"

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "text_format/document/objects/TextObjects.h"

int FXKTextFormatControl::open(FormatContext& context) {
  std::string kind = getAttributeString(context, u"standard", "");
  if (kind.empty()) kind = getAttributeString(context, u"class", "");
  if (kind.empty()) return FORMAT_NONE;
  const vfx::FXWString title = getAttribute(context, u"title");
  std::string verb = getAttributeString(context, u"verb", "");
  if (verb.empty()) verb = "dummy";
  FXKTextLayout& layout = *context.layout;
  auto* owner = dynamic_cast<FX::FXComposite*>(layout.getOwner());
  const std::shared_ptr<Verbs::FXKVerbProcessor>& verbs = layout.getVerbProcessor();
  if (!owner || !verbs) return FORMAT_NONE;
  if (kind != "checkbox" && kind != "button") return FORMAT_NONE;
  // Each control is a window of the display: a document holds a bounded
  // number of them.
  if (!layout.mayAddControl()) return FORMAT_NONE;
  // The widget sends this id to the processor's target, which is how pressing it runs the verb.
  const FXSelector selector = verbs->getVerbId(verb);
  FX::FXObject* target = verbs->getTarget();
  FX::FXWindow* widget;
  if (kind == "checkbox")
    widget = new FX::FXCheckButton(owner, title.toFXString(), target, selector, kCheckBoxOptions, 0, 0, 0, 0, 2, 2,
                                   2, 2);
  else
    widget = new FX::FXButton(owner, title.toFXString(), nullptr, target, selector, kButtonOptions, 0, 0, 0, 0, 4, 4,
                              2, 2);
  // Both directions combine: valign="height" with align="width" gives FILL_HEIGHT | FILL_WIDTH.
  // Other values add no fill.
  FXuint fill = is(getAttribute(context, u"valign"), u"height") ? Control::FILL_HEIGHT : 0;
  const vfx::FXWString align = getAttribute(context, u"align", getAttribute(context, u"halign"));
  if (is(align, u"width")) fill |= Control::FILL_WIDTH;
  // The text view finds the controls it moves when it scrolls by this mark.
  widget->setUserData(reinterpret_cast<void*>(1));
  auto* control = new Control(widget);
  control->layout = &layout;
  control->setFlags(fill);
  insertPrimitive(context, control);
  context.state->flags |= TEXT_LINK;
  context.state->linkTarget = getAttribute(context, u"verb");
  return FORMAT_OBJECT;
}

// Only the flag ends here; linkTarget stays as open set it.
int FXKTextFormatControl::close(FormatContext& context) {
  context.state->flags &= ~TEXT_LINK;
  return FORMAT_NONE;
}
