/*
 * Overlays a font description with the attributes of a font element, so the caller must fill in
 * the defaults first. A relative size is worked out from the size already in the description.
 */
#include "fox_supp/menu_files/readFontDescription.h"

#include <algorithm>
#include <cstdint>

#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"

namespace {

FXuint clampedSize(uint64_t size) {
  return static_cast<FXuint>(std::clamp<uint64_t>(size, 1, kLargestFontSize));
}

// "+n" adds, "-n" subtracts, anything else sets; n is read in base 10.
FXuint applySize(const vfx::FXWString& text, FXuint size) {
  const char16_t sign = text.charAt(0);
  if (sign == u'+' || sign == u'-') {
    // The sum is formed in 64 bits, so a huge n is clamped instead of wrapping. From size 90,
    // "+20" gives 110 and "-100" gives 1, the n >= size test preventing an unsigned underflow.
    const uint64_t n = vfx::FXWString(text.tempSubString(1)).getUnsignedValue(10);
    if (sign == u'+') return clampedSize(uint64_t(size) + n);
    return n >= size ? 1 : clampedSize(size - n);
  }
  return clampedSize(text.getUnsignedValue(10));
}

}  // namespace

void readFontDescription(const XmlNode& element, vfx::FXFontDesc& desc) {
  auto face = element.Attributes.find("face");
  if (face != element.Attributes.end()) desc.face = vfx::fxfacefromunits(face->second.data(), face->second.size());
  const vfx::FXWString size = XMLElement::getTextAttribute(element, "size", vfx::FXWString());
  // An empty size counts as absent, which also means that applySize has a first character to look
  // at.
  if (!size.isEmpty()) desc.size = applySize(size, desc.size);
  desc.weight = XMLElement::getFlagsAttribute(element, "weight", fontWeightNames, desc.weight);
  // The slant is converted from a code, so the present value cannot serve as the default and
  // presence is tested first.
  if (XMLElement::hasAttribute(element, "slant"))
    desc.slant = vfx::fxslantfromcode(XMLElement::getFlagsAttribute(element, "slant", fontSlantNames, 0));
  desc.flags = XMLElement::getFlagsAttribute(element, "flags", fontFlagNames, desc.flags);
}
