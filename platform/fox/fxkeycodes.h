// Key symbols and hot keys.
//
// Key symbols are FOX's (KEY_Return, KEY_Delete, KEY_F11, KEY_KP_Enter, ...,
// re-exported by the layer). A hot key is one 32-bit word: the modifier mask
// (CONTROLMASK, ALTMASK, SHIFTMASK) in the high 16 bits and the key symbol in
// the low 16 bits, the form FOX's accelerator tables take.
#ifndef VFX_FXKEYCODES_H
#define VFX_FXKEYCODES_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// The hot key for a key symbol pressed with a modifier mask.
constexpr FXHotKey fxmakehotkey(FXuint mask, FXuint key) {
  return (key & 0xffff) | ((mask & 0xffff) << 16);
}

/// The modifier mask of a hot key.
constexpr FXuint fxhotkeymask(FXHotKey hotkey) { return (hotkey >> 16) & 0xffff; }

/// The key symbol of a hot key.
constexpr FXuint fxhotkeykey(FXHotKey hotkey) { return hotkey & 0xffff; }

/// The main-keyboard key for a keypad key (KEY_KP_Enter gives KEY_Return,
/// KEY_KP_Home gives KEY_Home, ...), so that views treat a key and its keypad
/// twin alike; any other key comes back unchanged.
FXuint fxkeypadtwin(FXuint key);

}  // namespace vfx

#endif
