// The built-in English catalogue. Its bytes are made at build time from
// resources/catalogue/en.txt by the make_catalogue tool.
#pragma once

#include <cstdint>

namespace Common {

// A complete catalogue in the common layout, aligned for its words and its
// 16-bit texts.
extern const unsigned char BuiltinCatalogueBytes[];
extern const uint32_t BuiltinCatalogueSize;

}  // namespace Common
