// Turns the 16-bit paths and names the module hands the resource layer back
// into the bytes they stood for.
//
// The module keeps 8-bit file names in 16-bit text by moving every byte of
// 0x80 and above to U+F880..U+F8FF, so that the bytes survive unchanged.
#pragma once

#include <string>

namespace ResourceStandIn {

// The bytes of a 16-bit text: units below 0x80 are themselves, U+F880..U+F8FF
// the byte they carry, units below 0x100 the byte of a name widened byte by
// byte, and any other unit its UTF-8 form. Stops at the first 0 unit; null
// gives an empty text.
std::string NarrowText(const char16_t* text);

// A module path as the host's file system takes it: NarrowText with every
// backslash turned into a slash (the module writes its paths the DOS way).
std::string HostPathOf(const char16_t* path);

}  // namespace ResourceStandIn
