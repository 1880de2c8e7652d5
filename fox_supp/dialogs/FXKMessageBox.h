// FXKMessageBox: the toolkit's message box. A caller fills a
// MessageBoxParams record and calls show, which answers the flag of the
// button that closed the box (MessageBoxParams::BUTTON_*; BUTTON_CANCEL for
// Escape), with BUTTON_DONTSHOW added when the check box was ticked.
//
//   if (FXKMessageBox::show(params) == MessageBoxParams::BUTTON_YES) ...
//
// The class itself is the dialog base of the box proper (FXKMessageBoxImpl):
// padding 10 and spacing 4 around the content; execute answers the code the
// modal loop was stopped with.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKMESSAGEBOX_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKMESSAGEBOX_H

#include "fox_supp/dialogs/MessageBoxParams.h"

class FXKMessageBox : public vfx::FXDialogBox {
  FXDECLARE(FXKMessageBox)
public:
  /// The settings section of the remembered answers.
  static constexpr const char* DONTSHOW_SECTION = "DontShow";

  /// Shows the box on the application's GUI thread and waits for the
  /// answer. With STYLE_DONTSHOW and a key whose remembered entry is 1 it
  /// answers BUTTON_OK at once without a box. A null owner is the current
  /// application's root window; with no application it throws the null
  /// reference error before anything shows.
  static vfx::FXuint show(const MessageBoxParams& params);

  /// What show hands to the GUI thread: makes the box over the first shown
  /// window of the owner chain (else the root window), runs it centred on
  /// the screen, remembers a ticked OK, deletes the box.
  static vfx::FXuint runModal(const MessageBoxParams& params);

  /// `options` may carry the toolkit's bits (DIALOG_FRAMED,
  /// DIALOG_ROOTOWNED); FOX sees only its own.
  FXKMessageBox(FX::FXWindow* owner, const vfx::FXWString& title, vfx::FXuint options);

  /// The option word as given, toolkit bits included.
  vfx::FXuint getOptions() const { return options_; }

protected:
  FXKMessageBox() = default;
  void addOptions(vfx::FXuint options) { options_ |= options; }

private:
  vfx::FXuint options_ = 0;
};

#endif
