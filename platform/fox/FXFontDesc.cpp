#include "platform/fox/FXFontDesc.h"

#include <algorithm>
#include <cstring>

namespace vfx {

namespace {
// FOX's hint bits that the layer passes on: the X11 bit would make FOX read
// the face as a raw X11 font name, and the rest are the layer's own.
constexpr FXuint kLibraryHints = 0x7ff & ~static_cast<FXuint>(FX::FXFont::X11);
}

FXFontDesc FXFontDesc::fromFont(const FX::FXFont* font) {
  FXFontDesc desc;
  if (!font) return desc;
  FX::FXFontDesc fox;
  font->getFontDesc(fox);
  desc.face = fox.face;
  desc.size = fox.size;
  desc.weight = fox.weight ? fox.weight * 10u : WEIGHT_NORMAL;
  desc.slant = fox.slant ? fox.slant : static_cast<FXuint>(FX::FXFont::Straight);
  desc.setwidth = fox.setwidth;
  desc.encoding = fox.encoding;
  desc.flags = fox.flags & kLibraryHints;
  return desc;
}

FX::FXFontDesc FXFontDesc::toLibrary() const {
  FX::FXFontDesc fox;
  std::memset(&fox, 0, sizeof(fox));
  const size_t n = std::min(face.size(), sizeof(fox.face) - 1);
  std::memcpy(fox.face, face.data(), n);
  fox.size = static_cast<FXushort>(std::min<FXuint>(size, 0xffff));
  fox.weight = static_cast<FXushort>(std::clamp<FXuint>(weight / 10, 10, 90));
  fox.slant = static_cast<FXushort>(slant);
  fox.setwidth = static_cast<FXushort>(setwidth);
  fox.encoding = static_cast<FXushort>(encoding);
  fox.flags = static_cast<FXushort>(flags & kLibraryHints);
  return fox;
}

}  // namespace vfx
