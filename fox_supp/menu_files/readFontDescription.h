// The font of a group header, read from a "font" element of the menu file.
//
// The description comes in holding the defaults (the application's normal
// font, as the shell window gives it) and keeps every value whose attribute
// is absent. "size" is "+n" (added), "-n" (subtracted) or "n" (set), in the
// library's tenths of a point; the result stays between 1 and the largest
// size FOX's fonts hold, whatever the file says. "stock" is not read here:
// a stock font replaces the whole description, and the caller looks it up.
//
//   vfx::FXFontDesc desc;
//   window->getDefaultFontDesc(desc);
//   readFontDescription(*fontElement, desc);
#ifndef VELMORA_FOX_SUPP_MENU_FILES_READFONTDESCRIPTION_H
#define VELMORA_FOX_SUPP_MENU_FILES_READFONTDESCRIPTION_H

#include "core/xml/xml_node.h"
#include "platform/fox/vfx.h"

/// The largest font size FOX holds.
constexpr FXuint kLargestFontSize = 0xFFFF;

/// Fills `desc` from the "face", "size", "weight", "slant" and "flags"
/// attributes of `element`.
void readFontDescription(const XmlNode& element, vfx::FXFontDesc& desc);

#endif
