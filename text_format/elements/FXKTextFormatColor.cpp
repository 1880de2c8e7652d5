/*
 * Reads colour values and puts them into the current box or the text state. parseColor decodes one
 * value, parseColorAttributes finds one colour among a tag's attributes, and the small colour
 * elements store that result for both the normal and the hover look. Blocks use
 * applyColorAttributes instead, which gathers all colours of the tag first and then writes those
 * that were given. Stock colour names are looked up in the application, so without one they count
 * as unknown.
 */
#include "text_format/elements/FXKTextFormatColor.h"

#include "text_format/document/TextBox.h"

namespace {

vfx::FXApp* appOf(const FormatContext& context) { return vfx::FXApp::of(context.layout->getApp()); }

// Up to six hexadecimal digits from `from`, read until the first character
// that is no digit (no sign, blank or prefix is taken).
FXColor hexDigits(const vfx::FXWString& value, int from) {
  // Reading stops quietly at a bad character and keeps what came before: "12G456" gives 0x12.
  FXColor number = 0;
  for (int i = from; i < from + 6 && i < value.length(); ++i) {
    const char16_t c = value.charAt(i);
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    number = number * 16 + static_cast<FXColor>(digit);
  }
  return number;
}

// "stock" is missing from this list because its value is always a stock colour name, and
// parseColorAttributes handles it apart.
bool isColourAttribute(const vfx::FXWString& name) {
  for (const char16_t* known : {u"value", u"backcolor", u"bgcolor", u"bgcolor-gradient-1", u"bgcolor-gradient-2",
                                u"bgcolor-hover", u"font-color", u"textcolor", u"color", u"font-color-hover"})
    if (FXKTextFormat::is(name, known)) return true;
  return false;
}

}  // namespace

vfx::FXStockColor FXKTextFormatColor::parseColor(const FormatContext& context, const vfx::FXWString& value) {
  // These digits are already in FOX's order, so only the opaque alpha byte is added: "0x0000FF"
  // becomes 0xFF0000FF, pure red.
  if (value.length() == 8 && value.startsWith(u"0x")) return vfx::FXStockColor(hexDigits(value, 2) | 0xFF000000u);
  if (value.length() == 7 && value.startsWith(u"#")) {
    const FXColor rgb = hexDigits(value, 1);
    // Red and blue trade places while green stays: "#FF8000" is read as 0xFF8000 and becomes
    // 0xFF0080FF.
    return vfx::FXStockColor(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF) | 0xFF000000u);
  }
  vfx::FXApp* app = appOf(context);
  // A negative index stands for both an unknown name and a missing application, so app is known to
  // be non-null past the next check.
  const FXint index = app ? app->registerStockColor(vfx::WideToChar(value), false) : -1;
  if (index < 0) return vfx::FXStockColor(FXColor(0));
  return app->getStockColor(static_cast<FXuint>(index));
}

bool FXKTextFormatColor::parseColorAttributes(const FormatContext& context, FXColor& colour,
                                              const vfx::FXWString& name) {
  // A name and its value need tokens 1 and 2, so a smaller last means the tag has no attributes.
  if (context.last < 2) return false;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& attribute = context.tokens[i];
    // The null string lets every attribute through. A given name must still be "stock" or a known
    // colour attribute to yield anything.
    if (!name.isNull() && attribute != name) continue;
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(attribute, u"stock")) {
      vfx::FXApp* app = appOf(context);
      const FXint index = app ? app->registerStockColor(vfx::WideToChar(value), false) : -1;
      // An unknown stock name is passed over and the search goes on, whereas an unknown name in a
      // colour attribute below gives colour 0 and ends the search with true.
      if (index < 0) continue;
      colour = app->getStockColorValue(static_cast<FXuint>(index));
      return true;
    }
    if (isColourAttribute(attribute)) {
      // The caller gets a plain colour value here, not the stock colour entry that parseColor may
      // return.
      colour = parseColor(context, value).value();
      return true;
    }
  }
  return false;
}

namespace {

// The first colour attribute of the element, if any, into two colours of
// the current box.
void boxColours(FormatContext& context, TextBox::Colour slot, TextBox::Colour hoverSlot) {
  FXColor colour = 0;
  TextBox* box = *context.currentBox;
  // The box is checked first, and a tag without a colour leaves both of its colours untouched.
  if (!box || !FXKTextFormatColor::parseColorAttributes(context, colour, vfx::FXWString::null)) return;
  box->colour(slot) = vfx::FXStockColor(colour);
  box->colour(hoverSlot) = vfx::FXStockColor(colour);
}

}  // namespace

int FXKTextFormatBackground::open(FormatContext& context) {
  boxColours(context, TextBox::BACK_COLOUR, TextBox::HOVER_BACK_COLOUR);
  return FORMAT_NONE;
}

int FXKTextFormatForeground::open(FormatContext& context) {
  boxColours(context, TextBox::TEXT_COLOUR, TextBox::HOVER_TEXT_COLOUR);
  return FORMAT_NONE;
}

int FXKTextFormatBackColor::open(FormatContext& context) {
  FXColor colour = 0;
  TextBox* box = *context.currentBox;
  if (!box) return FORMAT_NONE;
  // The order of this list decides, not the order in the tag: with both bgcolor and value given,
  // value is used.
  for (const char16_t* name : {u"value", u"backcolor", u"bgcolor", u"bgcolor-gradient-1", u"stock"}) {
    if (!parseColorAttributes(context, colour, name)) continue;
    box->colour(TextBox::BACK_COLOUR) = vfx::FXStockColor(colour);
    box->colour(TextBox::HOVER_BACK_COLOUR) = vfx::FXStockColor(colour);
    break;
  }
  return FORMAT_NONE;
}

int FXKTextFormatTextColor::open(FormatContext& context) {
  FXColor colour = 0;
  // font-color is tried only if value gave nothing. If both fail, colour is still 0 and is stored
  // all the same, replacing the text colour in force.
  if (!parseColorAttributes(context, colour, u"value")) parseColorAttributes(context, colour, u"font-color");
  context.state->colour(TextState::TEXT_COLOUR) = vfx::FXStockColor(colour);
  context.state->colour(TextState::HOVER_TEXT_COLOUR) = vfx::FXStockColor(colour);
  return FORMAT_NONE;
}

int FXKTextFormatTextColor::close(FormatContext& context) {
  context.state->colour(TextState::TEXT_COLOUR) = vfx::FXStockColor(FXColor(0));
  context.state->colour(TextState::HOVER_TEXT_COLOUR) = vfx::FXStockColor(FXColor(0));
  return FORMAT_NONE;
}

// Works in two steps: the loop collects colours and notes in mask which were given, then the box
// and the state each take the marked ones. Unmarked colours keep their old values. The loop does
// not stop at the first match, so a later attribute replaces an earlier one of the same kind.
void FXKTextFormatColor::applyColorAttributes(FormatContext& context, TextBox* box, TextState* state) {
  // These bits serve the local mask alone and are separate from the box's flags.
  enum : FXuint { BACK = 0x8, HOVER_BACK = 0x10, GRADIENT = 0x20, TEXT = 0x1000, HOVER_TEXT = 0x2000,
                  VERTICAL = 0x10000 };
  vfx::FXStockColor text, hoverText, back, hoverBack, gradient, hoverGradient;
  FXuint mask = 0;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(name, u"gradient")) {
      if (is(value, u"horizontal")) mask &= ~VERTICAL;
      else if (is(value, u"vertical")) mask |= VERTICAL;
    } else if (is(name, u"stock")) {
      vfx::FXApp* app = appOf(context);
      const FXint index = app ? app->registerStockColor(vfx::WideToChar(value), false) : -1;
      if (index < 0) continue;
      // A base colour sets its hover colour too, so a hover attribute takes effect only if no base
      // colour of the same kind follows it in the tag. The background pair works the same way.
      text = hoverText = app->getStockColor(static_cast<FXuint>(index));
      mask |= TEXT;
    } else if (is(name, u"font-color")) {
      text = hoverText = parseColor(context, value);
      mask |= TEXT;
    } else if (is(name, u"font-color-hover")) {
      hoverText = parseColor(context, value);
      mask |= HOVER_TEXT;
    } else if (is(name, u"backcolor") || is(name, u"bgcolor") || is(name, u"bgcolor-gradient-1")) {
      back = hoverBack = parseColor(context, value);
      mask |= BACK;
    } else if (is(name, u"bgcolor-gradient-2")) {
      gradient = hoverGradient = parseColor(context, value);
      mask |= GRADIENT;
    } else if (is(name, u"bgcolor-hover")) {
      hoverBack = parseColor(context, value);
      mask |= HOVER_BACK;
    }
  }
  if (box) {
    // "horizontal" only clears the reader's own bit, never the box's.
    if (mask & VERTICAL) box->flags |= BOX_VERTICAL_GRADIENT;
    if (mask & BACK) box->colour(TextBox::BACK_COLOUR) = box->colour(TextBox::HOVER_BACK_COLOUR) = back;
    if (mask & GRADIENT) {
      box->colour(TextBox::GRADIENT_COLOUR) = gradient;
      box->colour(TextBox::HOVER_GRADIENT_COLOUR) = hoverGradient;
    }
    // Has to come after the BACK step, which writes the base colour into the hover slot as well.
    // The text pair below keeps the same order.
    if (mask & HOVER_BACK) box->colour(TextBox::HOVER_BACK_COLOUR) = hoverBack;
    if (mask & TEXT) box->colour(TextBox::TEXT_COLOUR) = box->colour(TextBox::HOVER_TEXT_COLOUR) = text;
    if (mask & HOVER_TEXT) box->colour(TextBox::HOVER_TEXT_COLOUR) = hoverText;
  }
  // The state takes the same colours as the box, but not the gradient's direction, which is a flag
  // of the box.
  if (state) {
    using C = TextState;
    if (mask & BACK) {
      state->colour(C::BACK_COLOUR) = back;
      state->colour(C::HOVER_BACK_COLOUR) = hoverBack;
    }
    if (mask & GRADIENT) {
      state->colour(C::GRADIENT_COLOUR) = gradient;
      state->colour(C::HOVER_GRADIENT_COLOUR) = hoverGradient;
    }
    if (mask & HOVER_BACK) state->colour(C::HOVER_BACK_COLOUR) = hoverBack;
    if (mask & TEXT) state->colour(C::TEXT_COLOUR) = state->colour(C::HOVER_TEXT_COLOUR) = text;
    if (mask & HOVER_TEXT) state->colour(C::HOVER_TEXT_COLOUR) = hoverText;
  }
}
