#include "text_format/elements/FXKTextFormat.h"

#include <algorithm>

#include "text_format/document/TextBox.h"

vfx::FXWString FXKTextFormat::getAttribute(const FormatContext& context, const vfx::FXWString& name,
                                           const vfx::FXWString& fallback) {
  for (int i = 0; i < context.last; ++i)
    if (context.tokens[i] == name) return context.tokens[i + 1];
  return fallback;
}

bool FXKTextFormat::hasAttribute(const FormatContext& context, const vfx::FXWString& name) {
  for (int i = 0; i < context.last; ++i)
    if (context.tokens[i] == name) return true;
  return false;
}

std::string FXKTextFormat::getAttributeString(const FormatContext& context, const vfx::FXWString& name,
                                              const char* fallback) {
  if (!hasAttribute(context, name)) return fallback ? fallback : "";
  return vfx::WideToChar(getAttribute(context, name));
}

FXuint FXKTextFormat::getSizeAttribute(FormatContext& context, const vfx::FXWString& name, FXuint fallback) {
  if (!hasAttribute(context, name)) return fallback;
  return parseSize(context, getAttribute(context, name));
}

FXuint FXKTextFormat::boundedNumber(const vfx::FXWString& value, FXuint limit) {
  return std::min(value.getUnsignedValue(0), limit);
}

FXuint FXKTextFormat::parseSize(FormatContext& context, const vfx::FXWString& value) {
  const int n = value.length();
  TextBox* box = context.currentBox ? *context.currentBox : nullptr;
  if (n >= 2 && box && value.charAt(n - 2) == u'p') {
    if (value.charAt(n - 1) == u't') box->flags = (box->flags & ~BOX_PIXELS) | BOX_POINTS;
    if (value.charAt(n - 1) == u'x') box->flags = (box->flags & ~BOX_POINTS) | BOX_PIXELS;
  }
  return boundedNumber(value, FXKTextLayout::kMaxMarkupSize);
}

vfx::FXWString FXKTextFormat::getImageSource(const FormatContext& context) {
  for (const char16_t* name : {u"file", u"href", u"src"}) {
    vfx::FXWString value = getAttribute(context, name);
    if (!value.isEmpty()) return value;
  }
  return vfx::FXWString();
}

void FXKTextFormat::insertPrimitive(FormatContext& context, FXKTextLayout::primitive* object) {
  context.position = context.layout->insertPrimitive(context.position, object);
}

bool FXKTextFormat::isTrueValue(const vfx::FXWString& value) {
  return value == vfx::FXWString(u"true") || value.getUnsignedValue(0) != 0;
}
