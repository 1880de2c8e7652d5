/*
 * Looks up attribute values in a tag's tokens, turns them into numbers, sizes or text, and inserts
 * objects into the layout. Lookups by a literal name go through findAttribute, and sizes through
 * parseSize, which also writes a unit into the current box. A size therefore has to be read while
 * the box it belongs to is current.
 */
#include "text_format/elements/FXKTextFormat.h"

#include <algorithm>
#include <string>

#include "text_format/document/TextBox.h"

vfx::FXWString FXKTextFormat::getAttribute(const FormatContext& context, const vfx::FXWString& name,
                                           const vfx::FXWString& fallback) {
  // context.last is the index of the last token, not a count, so stopping below it keeps i + 1 on
  // a real token.
  for (int i = 0; i < context.last; ++i)
    if (context.tokens[i] == name) return context.tokens[i + 1];
  return fallback;
}

bool FXKTextFormat::is(const vfx::FXWString& token, const char16_t* name) {
  const int length = static_cast<int>(std::char_traits<char16_t>::length(name));
  return token.length() == length && token.compare(0, length, name, 0, length) == 0;
}

int FXKTextFormat::findAttribute(const FormatContext& context, const char16_t* name) {
  for (int i = 0; i < context.last; ++i)
    if (is(context.tokens[i], name)) return i + 1;
  // 0 can stand for no match because a value's index is at least 1.
  return 0;
}

vfx::FXWString FXKTextFormat::getAttribute(const FormatContext& context, const char16_t* name,
                                           const vfx::FXWString& fallback) {
  const int at = findAttribute(context, name);
  return at ? context.tokens[at] : fallback;
}

std::string FXKTextFormat::getAttributeString(const FormatContext& context, const char16_t* name,
                                              const char* fallback) {
  const int at = findAttribute(context, name);
  // A null fallback becomes the empty string, since std::string cannot be built from a null
  // pointer.
  if (!at) return fallback ? fallback : "";
  return vfx::WideToChar(context.tokens[at]);
}

FXuint FXKTextFormat::getSizeAttribute(FormatContext& context, const char16_t* name, FXuint fallback) {
  const int at = findAttribute(context, name);
  if (!at) return fallback;
  return parseSize(context, context.tokens[at]);
}

FXuint FXKTextFormat::boundedNumber(const vfx::FXWString& value, FXuint limit) {
  return std::min(value.getUnsignedValue(0), limit);
}

FXuint FXKTextFormat::parseSize(FormatContext& context, const vfx::FXWString& value) {
  const int n = value.length();
  TextBox* box = context.currentBox ? *context.currentBox : nullptr;
  // "12pt" marks the box as measured in points and yields 12. A bare "12" or "50%" leaves the unit
  // as it was. The two unit bits exclude each other, so setting one clears the other.
  if (n >= 2 && box && value.charAt(n - 2) == u'p') {
    if (value.charAt(n - 1) == u't') box->flags = (box->flags & ~BOX_PIXELS) | BOX_POINTS;
    if (value.charAt(n - 1) == u'x') box->flags = (box->flags & ~BOX_POINTS) | BOX_PIXELS;
  }
  return boundedNumber(value, FXKTextLayout::kMaxMarkupSize);
}

vfx::FXWString FXKTextFormat::getImageSource(const FormatContext& context) {
  for (const char16_t* name : {u"file", u"href", u"src"}) {
    vfx::FXWString value = getAttribute(context, name);
    // An attribute that is present but empty does not end the search; the next name is tried.
    if (!value.isEmpty()) return value;
  }
  return vfx::FXWString();
}

void FXKTextFormat::insertPrimitive(FormatContext& context, FXKTextLayout::primitive* object) {
  // The layout answers the new position, so objects inserted in a row keep their order.
  context.position = context.layout->insertPrimitive(context.position, object);
}

bool FXKTextFormat::isTrueValue(const vfx::FXWString& value) {
  return is(value, u"true") || value.getUnsignedValue(0) != 0;
}
