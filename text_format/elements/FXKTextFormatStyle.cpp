/*
 * Reads the attributes that boxes, links and style definitions share, and carries out the
 * backimage, waterimage and style elements. The readers walk the tag's name and value pairs and
 * write to the target a caller passes, or to the current box when it passes null; the style
 * element uses this to fill a StyleClass before handing it to the layout. openBox and closeBox
 * move the current box down and up the tree, while save and restore copy formatting between the
 * live and saved fields of one state.
 */
#include "text_format/elements/FXKTextFormatStyle.h"

#include "text_format/document/BackgroundImage.h"
#include "text_format/document/StyleClass.h"
#include "text_format/document/TextBox.h"

namespace {

// An unknown value gives 0, which adds nothing when the caller ORs it into the placement.
FXuint horizontalPlacement(const vfx::FXWString& value) {
  if (FXKTextFormat::is(value, u"stretch")) return BACKIMAGE_STRETCH;
  if (FXKTextFormat::is(value, u"left")) return BACKIMAGE_LEFT;
  if (FXKTextFormat::is(value, u"center")) return BACKIMAGE_CENTER;
  if (FXKTextFormat::is(value, u"tile")) return BACKIMAGE_TILE;
  if (FXKTextFormat::is(value, u"border")) return BACKIMAGE_BORDER;
  return 0;
}

FXuint verticalPlacement(const vfx::FXWString& value) {
  if (FXKTextFormat::is(value, u"top")) return BACKIMAGE_TOP;
  if (FXKTextFormat::is(value, u"bottom")) return BACKIMAGE_BOTTOM;
  // "center" is accepted in both directions: bgimage-align="center" with bgimage-valign="center"
  // gives BACKIMAGE_CENTER | BACKIMAGE_MIDDLE.
  if (FXKTextFormat::is(value, u"center_y") || FXKTextFormat::is(value, u"center")) return BACKIMAGE_MIDDLE;
  return 0;
}

}  // namespace

// --- backimage ---------------------------------------------------------------

int FXKTextFormatBackImage::open(FormatContext& context) {
  parseImageAttributes(context, nullptr);
  return FORMAT_NONE;
}

void FXKTextFormatBackImage::parseImageAttributes(FormatContext& context, BackgroundImage* record) {
  if (context.last < 2) return;
  FX::FXIcon* picture = nullptr;
  FX::FXIcon* hover = nullptr;
  FXuint placement = 0;
  // The plain names align, halign and valign place the picture only on the picture's own tags. On
  // a box they place its content, which parseBoxAttributes reads.
  const bool ownTag = is(context.tagName(), u"backimage") || is(context.tagName(), u"bgimage");
  FXKTextLayout& layout = *context.layout;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    // An empty value takes back a picture named earlier in the same tag.
    if (is(name, u"href") || is(name, u"src") || is(name, u"file") || is(name, u"backimage") ||
        is(name, u"bgimage") || is(name, u"bgicon"))
      picture = value.isEmpty() ? nullptr : layout.getIcon(value, is(name, u"bgicon"));
    else if (is(name, u"bgimage-align") || is(name, u"bgimage-style") ||
             (ownTag && (is(name, u"halign") || is(name, u"align"))))
      placement |= horizontalPlacement(value);
    else if (is(name, u"bgimage-valign") || (ownTag && is(name, u"valign")))
      placement |= verticalPlacement(value);
    else if (is(name, u"bgimage-hover"))
      hover = value.isEmpty() ? nullptr : layout.getIcon(value, false);
  }
  if (!picture && !hover) return;
  // The box gets its record only now that a picture has loaded, so a failed load leaves no empty
  // record behind.
  if (!record) {
    TextBox* box = *context.currentBox;
    if (!box) return;
    if (!box->backgroundImage) box->backgroundImage = std::make_unique<BackgroundImage>();
    record = box->backgroundImage.get();
  }
  // The whole record is replaced: a tag that gives only a hover picture sets the normal one to
  // null.
  record->picture = picture;
  record->hoverPicture = hover;
  record->placement = placement;
  record->x = record->y = record->w = record->h = 0;
}

// --- waterimage --------------------------------------------------------------

int FXKTextFormatWaterImage::close(FormatContext& context) {
  const vfx::FXWString source = getImageSource(context);
  if (source.isEmpty()) return FORMAT_NONE;
  // A picture that does not load leaves the one before in place.
  if (FX::FXIcon* picture = context.layout->getIcon(source, false)) context.layout->setWaterImage(picture);
  return FORMAT_NONE;
}

// --- style -------------------------------------------------------------------

int FXKTextFormatStyle::open(FormatContext& context) {
  // The style is collected in a local object and no text state changes here. Each value stored
  // also sets a mask bit, which tells a given value from a default one.
  StyleClass style;
  vfx::FXWString elementPart, classPart;
  TextState& state = style.state;
  using C = TextState;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    FXColor colour = 0;
    // The back colour sets the hover colour too, so a bgcolor-hover keeps its effect only when it
    // comes after this attribute in the tag.
    if (is(name, u"backcolor") || is(name, u"bgcolor") || is(name, u"bgcolor-gradient-1")) {
      parseColorAttributes(context, colour, name);
      state.colour(C::BACK_COLOUR) = vfx::FXStockColor(colour);
      state.colour(C::HOVER_BACK_COLOUR) = vfx::FXStockColor(colour);
      style.mask |= CLASS_BACK;
    } else if (is(name, u"bgcolor-hover")) {
      parseColorAttributes(context, colour, name);
      state.colour(C::HOVER_BACK_COLOUR) = vfx::FXStockColor(colour);
      style.mask |= CLASS_HOVER_BACK;
    } else if (is(name, u"bgcolor-gradient-2")) {
      parseColorAttributes(context, colour, name);
      state.colour(C::GRADIENT_COLOUR) = vfx::FXStockColor(colour);
      state.colour(C::HOVER_GRADIENT_COLOUR) = vfx::FXStockColor(colour);
      style.mask |= CLASS_GRADIENT;
    } else if (is(name, u"class")) {
      // Here `class` is the element the style is meant for and `name` is the class; openBox later
      // looks styles up by the same two parts.
      elementPart = value;
    } else if (is(name, u"name")) {
      classPart = value;
    } else if (is(name, u"font-weight")) {
      if (is(value, u"bold") || is(value, u"b")) {
        state.flags |= TEXT_BOLD;
        style.mask |= CLASS_WEIGHT;
      } else if (is(value, u"light")) {
        state.flags |= TEXT_LIGHT;
        style.mask |= CLASS_WEIGHT;
      }
    } else if (is(name, u"font-decoration")) {
      if (is(value, u"underline")) {
        state.flags |= TEXT_UNDERLINE;
        style.mask |= CLASS_DECORATION;
      } else if (is(value, u"none")) {
        // "none" sets the mask bit without the flag, so a style that asks for no underline differs
        // from one that says nothing about it.
        style.mask |= CLASS_DECORATION;
      }
    } else if (is(name, u"font-color")) {
      parseColorAttributes(context, colour, name);
      state.colour(C::TEXT_COLOUR) = vfx::FXStockColor(colour);
      style.mask |= CLASS_TEXT_COLOUR;
    } else if (is(name, u"font-color-hover")) {
      parseColorAttributes(context, colour, name);
      state.colour(C::HOVER_TEXT_COLOUR) = vfx::FXStockColor(colour);
      style.mask |= CLASS_HOVER_TEXT_COLOUR;
    } else if (is(name, u"baseclass")) {
      style.baseClass = value;
    }
  }
  // Passing the style's own words keeps the current box's alignment untouched. The GIVEN_ bits
  // land in the same mask as the CLASS_ bits set above, so the two sets must not overlap.
  parseBoxAttributes(context, &state.flags, &style.mask);
  parseImageAttributes(context, &style.image);
  context.layout->defineStyleClass(elementPart, classPart, style);
  // Nothing reads this mark of a box that defines styles; it is kept.
  if (TextBox* box = *context.currentBox) box->flags |= 0x40;
  return FORMAT_NONE;
}

namespace {

// The fields a style's save keeps and its restore gives back: each live
// field beside its saved copy. One list serves both directions.
template <class Copy>
void forSavedFields(TextState& s, Copy copy) {
  using C = TextState;
  // A field that a link changes has to be in this list, or the change would outlast the link's
  // close.
  copy(s.flags, s.savedFlags);
  copy(s.colour(C::TEXT_COLOUR), s.colour(C::SAVED_TEXT_COLOUR));
  copy(s.colour(C::HOVER_TEXT_COLOUR), s.colour(C::SAVED_HOVER_TEXT_COLOUR));
  copy(s.colour(C::BACK_COLOUR), s.colour(C::SAVED_BACK_COLOUR));
  copy(s.colour(C::HOVER_BACK_COLOUR), s.colour(C::SAVED_HOVER_BACK_COLOUR));
  copy(s.tooltip, s.savedTooltip);
  copy(s.linkTarget, s.savedLinkTarget);
  copy(s.linkVerbs, s.savedLinkVerbs);
}

}  // namespace

// There is one saved copy per state, so a second save before the restore replaces the first.
void FXKTextFormatStyle::save(FormatContext& context) {
  forSavedFields(*context.state, [](auto& live, auto& saved) { saved = live; });
}

void FXKTextFormatStyle::restore(FormatContext& context) {
  forSavedFields(*context.state, [](auto& live, auto& saved) { live = saved; });
}

FXuint FXKTextFormatStyle::parseBoxAttributes(FormatContext& context, FXuint* target, FXuint* mask) {
  if (context.last < 2) return 0;
  FXuint unused = 0;
  TextBox* box = *context.currentBox;
  // With neither a target nor a box the bits go to a local word, so the loop needs no null checks
  // and the answer is still complete.
  FXuint& word = target ? *target : (box ? box->alignment : unused);
  FXuint given = 0;
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    // Both names only ever add TEXT_OPAQUE. The opposite value leaves the word as it is and just
    // records that opacity was given.
    if (is(name, u"transparent")) {
      given |= GIVEN_OPACITY;
      if (!isTrueValue(value)) word |= TEXT_OPAQUE;
    } else if (is(name, u"opaque")) {
      given |= GIVEN_OPACITY;
      if (isTrueValue(value)) word |= TEXT_OPAQUE;
    } else if (is(name, u"bgimage") || is(name, u"backimage") || is(name, u"bgicon")) {
      // Picture attributes are only noted here; parseImageAttributes is what loads and places
      // them.
      given |= GIVEN_IMAGE;
    } else if (is(name, u"bgimage-hover")) {
      given |= GIVEN_HOVER_IMAGE;
    } else if (is(name, u"bgimage-align")) {
      given |= GIVEN_IMAGE_ALIGN;
    } else if (is(name, u"bgimage-valign")) {
      given |= GIVEN_IMAGE_VALIGN;
    } else if (is(name, u"bgimage-style")) {
      given |= GIVEN_IMAGE_STYLE;
    } else if (is(name, u"align") || is(name, u"halign")) {
      // Left has no bit of its own, it is the cleared field: after align="right", a later
      // align="left" removes the right bit and sets just GIVEN_HALIGN. An unknown value also
      // clears the field but is not reported as given.
      word &= ~TEXT_ALIGN_MASK;
      if (is(value, u"left")) given |= GIVEN_HALIGN;
      else if (is(value, u"right")) word |= TEXT_ALIGN_RIGHT, given |= GIVEN_HALIGN;
      else if (is(value, u"center")) word |= TEXT_ALIGN_CENTER, given |= GIVEN_HALIGN;
      else if (is(value, u"width") || is(value, u"justify")) word |= TEXT_ALIGN_JUSTIFY, given |= GIVEN_HALIGN;
    } else if (is(name, u"valign")) {
      // Top is the cleared field here, as left is above.
      word &= ~TEXT_VALIGN_MASK;
      if (is(value, u"bottom")) word |= TEXT_VALIGN_BOTTOM, given |= GIVEN_VALIGN;
      else if (is(value, u"top")) given |= GIVEN_VALIGN;
      else if (is(value, u"center")) word |= TEXT_VALIGN_CENTER, given |= GIVEN_VALIGN;
    } else if (is(name, u"center_y")) {
      // The name alone is enough; its value is not read.
      word = (word & ~TEXT_VALIGN_MASK) | TEXT_VALIGN_CENTER;
      given |= GIVEN_VALIGN;
    }
  }
  // ORed in, so bits the caller has already collected survive.
  if (mask) *mask |= given;
  return given;
}

TextBox* FXKTextFormatStyle::openBox(FormatContext& context, FXuint kind) {
  FXKTextLayout& layout = *context.layout;
  if (!layout.mayOpenBox(context.tagName())) return nullptr;
  TextBox* box = layout.createBox(*context.currentBox, context.position, kind);
  if (!box) return nullptr;
  *context.currentBox = box;
  vfx::FXWString className;
  // The last `class` or `style` wins. An `id` already in the map now leads to this box instead of
  // the earlier one.
  for (int i = 1; i < context.last; i += 2) {
    const vfx::FXWString& name = context.tokens[i];
    const vfx::FXWString& value = context.tokens[i + 1];
    if (is(name, u"class") || is(name, u"style"))
      className = value;
    else if (is(name, u"id") && !value.isEmpty())
      layout.getBoxIds()[value] = box;
  }
  // For class="note" on a td tag, the style for any element with "note" goes first and the one for
  // td with "note" second, so the latter can override. Without a class the second call still runs,
  // with the tag name alone.
  if (!className.isEmpty()) layout.applyClassStyle(box, vfx::FXWString(), className);
  layout.applyClassStyle(box, context.tagName(), className);
  return box;
}

bool FXKTextFormatStyle::closeBox(FormatContext& context) {
  TextBox* box = *context.currentBox;
  // The root box has no parent and must stay open, so that text after a stray close still has a
  // box to go into.
  if (!box || !box->parent) return false;
  context.layout->closeBoxCtx(context);
  return true;
}

void FXKTextFormatStyle::readTooltip(FormatContext& context, const vfx::FXWString& value, TextState& state) {
  // The length is tested first, so charAt(0) is read only when there is a character; an empty
  // value goes on to addTooltipRecord.
  if (!value.isEmpty() && value.charAt(0) == u'#') {
    if (ValueRecord* named = context.layout->findNamedValue(value)) state.tooltip = named;
    return;
  }
  state.tooltip = context.layout->addTooltipRecord(value);
}
