/*
 * Turns script words and typed text into X key symbols without needing a display. One function
 * splits a combination at its plus signs into modifiers and a final key, the other decodes UTF-8
 * one character at a time. Both return false with a message in `why` on bad input, and the output
 * may then be partly filled.
 */
#include "host/input_keys.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <strings.h>

#include <cstdint>

namespace host {

bool parseKeyCombo(const std::string& word, KeyCombo& combo, std::string& why) {
  combo = KeyCombo{};
  size_t start = 0;
  for (;;) {
    size_t plus = word.find('+', start);
    // A last part of "+" alone is the plus key itself ("ctrl++").
    if (plus == word.size() - 1 && plus == start) plus = std::string::npos;
    // "ctrl+alt+Delete" gives "ctrl" from 0, "alt" from 5 and, with no plus left, "Delete" from 9
    // as the key.
    std::string part = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (plus == std::string::npos) {
      combo.key = part == "+" ? XK_plus : XStringToKeysym(part.c_str());
      // A trailing plus, as in "ctrl+", leaves an empty last part, which is refused.
      if (part.empty() || combo.key == NoSymbol) {
        why = "no key named \"" + word + "\"";
        return false;
      }
      return true;
    }
    const char* name = part.c_str();
    if (!strcasecmp(name, "ctrl") || !strcasecmp(name, "control")) combo.modifiers.push_back(XK_Control_L);
    else if (!strcasecmp(name, "alt")) combo.modifiers.push_back(XK_Alt_L);
    else if (!strcasecmp(name, "shift")) combo.modifiers.push_back(XK_Shift_L);
    else if (!strcasecmp(name, "super")) combo.modifiers.push_back(XK_Super_L);
    else {
      why = "no modifier named \"" + part + "\" in \"" + word + "\"";
      return false;
    }
    start = plus + 1;
  }
}

bool keysForText(const std::string& text, std::vector<KeySym>& keys, std::string& why) {
  keys.clear();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  size_t i = 0, n = text.size();
  while (i < n) {
    uint32_t c = bytes[i];
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > n) {
      why = "typed text that is no UTF-8";
      return false;
    }
    // Keeps the lead byte's payload bits. For the bytes C3 A9 the length is 2, C3 & 1F gives 3,
    // and the loop makes 3 << 6 | 29 = E9 (hex).
    if (length > 1) c &= 0x7F >> length;
    for (size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) {
        why = "typed text that is no UTF-8";
        return false;
      }
      c = c << 6 | (bytes[i + k] & 0x3F);
    }
    i += length;
    if (c == '\n') keys.push_back(XK_Return);
    else if (c == '\t') keys.push_back(XK_Tab);
    else if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) keys.push_back(c);
    else if (c >= 0x100 && c <= 0x10FFFF) keys.push_back(0x01000000 | c);
    else {
      why = "typed text with a control character";
      return false;
    }
  }
  return true;
}

}  // namespace host
