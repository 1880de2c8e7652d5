// Key names and typed text as the input player turns them into X key
// symbols: "Down", "Return", "F11", "ctrl+alt+Delete", "shift+Tab".
#pragma once

#include <X11/X.h>

#include <string>
#include <vector>

namespace host {

struct KeyCombo {
  std::vector<KeySym> modifiers;  // pressed first, released last
  KeySym key = NoSymbol;
};

// Modifiers are ctrl (or control), alt, shift and super, in any case; the key
// is an X key name. False with a message naming the word otherwise.
bool parseKeyCombo(const std::string& word, KeyCombo& combo, std::string& why);

// The key symbols that type `text` (UTF-8), one per character: Latin-1 by
// its own code, newline as Return, tab as Tab, others by their Unicode
// symbol. False for text that is no UTF-8; the message never holds the text.
bool keysForText(const std::string& text, std::vector<KeySym>& keys, std::string& why);

}  // namespace host
