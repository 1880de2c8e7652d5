/*
 * Connects the password gate's abstract dialog interface to the real windows. Each call to
 * askPassword builds a fresh dialog, so nothing typed in one attempt carries over to the next.
 */
#include "bootmenu/dialogs/zone_password_dialogs.h"

#include "bootmenu/dialogs/BootmenuPasswordDialog.h"
#include "bootmenu/dialogs/bootmenu_message_boxes.h"
#include "bootmenu/dialogs/zone_dialog_frame.h"
#include "core/common/message_catalogue.h"

// typed is written only when the result is Entered; for Cancelled and SecretAnswered it keeps what
// the caller put in it.
ZonePassword::Answer zone_password_dialogs::askPassword(ZonePassword::Prompt prompt, icu::UnicodeString& typed) {
  const vfx::FXWString text(Common::translateMessage(ZonePassword::promptMessage(prompt)));
  BootmenuPasswordDialog dialog(owner_, vfx::FXWString(), text, ZoneDialogFrame::DIALOG_OPTIONS);
  if (!dialog.execute(vfx::PLACEMENT_SCREEN)) return ZonePassword::Answer::Cancelled;
  // Tested before the field is read, since after a right secret answer the password field may hold
  // anything.
  if (dialog.isAnswered()) return ZonePassword::Answer::SecretAnswered;
  vfx::FXWString password = dialog.getPassword();
  dialog.wipe();
  typed = password;
  ZonePassword::wipeSecret(password);
  return ZonePassword::Answer::Entered;
}

void zone_password_dialogs::showPasswordIncorrect() { BootmenuMessageBoxes::showPasswordIncorrect(owner_); }
