/*
 * Folds keypad key symbols onto their main-keyboard twins through a fixed table.
 */
#include "platform/fox/fxkeycodes.h"

namespace vfx {

FXuint fxkeypadtwin(FXuint key) {
  switch (key) {
    case KEY_KP_Enter: return KEY_Return;
    case KEY_KP_Space: return KEY_space;
    case KEY_KP_Tab: return KEY_Tab;
    case KEY_KP_Home: return KEY_Home;
    case KEY_KP_End: return KEY_End;
    case KEY_KP_Left: return KEY_Left;
    case KEY_KP_Right: return KEY_Right;
    case KEY_KP_Up: return KEY_Up;
    case KEY_KP_Down: return KEY_Down;
    case KEY_KP_Page_Up: return KEY_Page_Up;
    case KEY_KP_Page_Down: return KEY_Page_Down;
    case KEY_KP_Begin: return KEY_Begin;
    case KEY_KP_Insert: return KEY_Insert;
    case KEY_KP_Delete: return KEY_Delete;
    case KEY_KP_Equal: return KEY_equal;
    case KEY_KP_Multiply: return KEY_asterisk;
    case KEY_KP_Add: return KEY_plus;
    // The separator is taken as a comma and the decimal key as a period, whatever the keyboard
    // layout.
    case KEY_KP_Separator: return KEY_comma;
    case KEY_KP_Subtract: return KEY_minus;
    case KEY_KP_Decimal: return KEY_period;
    case KEY_KP_Divide: return KEY_slash;
    // Keypad keys without a case, such as the digits, also end here. No result is itself a case,
    // so a second call changes nothing.
    default: return key;
  }
}

}  // namespace vfx
