#include "platform/resource/host_path.h"

namespace ResourceStandIn {

namespace {

void AppendUtf8(std::string& out, char32_t unit) {
  if (unit < 0x800) {
    out += char(0xC0 | (unit >> 6));
  } else {
    out += char(0xE0 | (unit >> 12));
    out += char(0x80 | ((unit >> 6) & 0x3F));
  }
  out += char(0x80 | (unit & 0x3F));
}

}  // namespace

std::string NarrowText(const char16_t* text) {
  std::string out;
  if (!text) return out;
  for (; *text; ++text) {
    char16_t unit = *text;
    if (unit >= 0xF880 && unit <= 0xF8FF) {
      out += char(unit - 0xF800);
    } else if (unit < 0x100) {
      out += char(unit);
    } else {
      // Surrogates cannot stand in a name the module built; they are encoded
      // unit by unit, which no real file name matches.
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::string HostPathOf(const char16_t* path) {
  std::string out = NarrowText(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace ResourceStandIn
