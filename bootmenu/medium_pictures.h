// Pictures the module does not carry, read from the boot medium: the bytes
// behind the resource manager's fallback. "bootmenu_logo.png" is read as
// the medium's "menulogo.png"; every other name as it stands.
//
// Names come from the menu file's hrefs, so they go only through the
// medium's file layer, which refuses "..", absolute host paths and other
// drives: nothing outside the medium is opened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The largest picture read; a bigger file gives no picture and is not read.
inline constexpr uint64_t kMaxMediumPictureBytes = 16u * 1024u * 1024u;

// The whole file; empty when it is missing, empty, above the bound, or
// shorter than its size said.
std::vector<unsigned char> readMediumPicture(const std::string& name);
