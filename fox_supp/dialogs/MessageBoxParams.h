// MessageBoxParams: what a caller asks of a message box. The box copies the
// record and never changes the caller's.
//
//   MessageBoxParams params;
//   params.owner = window;
//   params.style = MessageBoxParams::KIND_CONFIRMATION;
//   params.text = question;                        // rich-text markup
//   params.buttons = MessageBoxParams::BUTTON_YES | MessageBoxParams::BUTTON_NO |
//                    MessageBoxParams::defaultButton(1);   // No is the default
//   if (FXKMessageBox::show(params) != MessageBoxParams::BUTTON_YES) return;
#ifndef VELMORA_FOX_SUPP_DIALOGS_MESSAGEBOXPARAMS_H
#define VELMORA_FOX_SUPP_DIALOGS_MESSAGEBOXPARAMS_H

#include "platform/fox/vfx.h"

struct MessageBoxParams {
  /// The kind (style bits 0-2) and the style's options.
  enum : vfx::FXuint {
    KIND_PLAIN = 0,          /// no icon, title or buttons of its own
    KIND_ERROR = 1,          /// stop icon, "Error", OK
    KIND_INFORMATION = 2,    /// information icon, "Information", OK
    KIND_CONFIRMATION = 3,   /// question icon, "Confirmation", Yes and No
    KIND_WARNING = 4,        /// attention icon, "Warning", OK
    KIND_MASK = 0x7,
    STYLE_DONTSHOW = 0x8,        /// the "do not show again" check box, remembered under dontShowKey
    STYLE_COUNTDOWN = 0x10,      /// a countdown of 15 seconds when countdown is 0
    STYLE_COUNTDOWN_ONLY = 0x20, /// a countdown line and neither check box nor buttons
    STYLE_NOICON = 0x40          /// no icon of the kind
  };

  /// Button flags, in the order the buttons appear; the box answers the
  /// flag of the button that closed it.
  enum : vfx::FXuint {
    BUTTON_OK = 0x1,
    BUTTON_CANCEL = 0x2,          /// also the answer to Escape and the close box
    BUTTON_YES = 0x4,
    BUTTON_NO = 0x8,
    BUTTON_QUIT = 0x10,
    BUTTON_REBOOT = 0x20,
    BUTTON_RETRY = 0x40,
    BUTTON_IGNORE = 0x80,
    BUTTON_IGNORE_ALL = 0x100,
    BUTTON_CUSTOM1 = 0x200,       /// captions part 0
    BUTTON_CUSTOM2 = 0x400,       /// captions part 1
    BUTTON_CUSTOM3 = 0x800,       /// captions part 2
    BUTTON_CUSTOM4 = 0x1000,      /// captions part 3
    BUTTON_DONTSHOW = 0x2000,     /// no button: asks for the check box; in an answer, the box was ticked
    BUTTON_SHUTDOWN = 0x4000,
    BUTTON_DEFAULT_SHIFT = 28     /// bits 28-31: index of the default button among those made
  };

  /// The buttons word's part that names the default button (0 the first).
  static constexpr vfx::FXuint defaultButton(vfx::FXuint index) { return (index & 0xf) << BUTTON_DEFAULT_SHIFT; }

  FX::FXWindow* owner = nullptr;  /// the owning window; null: the application's root window
  vfx::FXuint style = 0;
  vfx::FXWString detail;          /// carried along, not shown
  vfx::FXWString text;            /// the message, rich-text markup
  vfx::FXWString title;           /// empty: the kind's title
  vfx::FXuint buttons = 0;        /// 0: the kind's buttons
  FX::FXIcon* icon = nullptr;     /// null: the kind's icon
  vfx::FXWString captions;        /// the custom buttons' captions, separated by tabs
  vfx::FXWString dontShowKey;     /// the entry in section "DontShow"; empty remembers nothing
  vfx::FXWString checkCaption;    /// empty: "Do not show this message again"
  vfx::FXuint countdown = 0;      /// seconds; 0 none (unless STYLE_COUNTDOWN)
  vfx::FXWString countdownFormat; /// pattern of the countdown line, {0} the seconds left
};

#endif
