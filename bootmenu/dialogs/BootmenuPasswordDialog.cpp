/*
 * Builds a modal prompt with a masked field and OK, Cancel and Secret Question buttons, and gives
 * the caller two ways to an accepted result. OK, or Return in the field, accepts whatever was
 * typed without checking it here; the caller fetches the text with getPassword(). The secret
 * question path checks its answer itself, sets answered_ and then accepts on the user's behalf.
 * Callers therefore look at isAnswered() after execute() and before they use the password text.
 */
#include "bootmenu/dialogs/BootmenuPasswordDialog.h"

#include "bootmenu/dialogs/BootmenuSecretQuestionDialog.h"
#include "bootmenu/dialogs/bootmenu_message_boxes.h"
#include "bootmenu/dialogs/zone_dialog_frame.h"
#include "bootmenu/zone_password.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

FXDEFMAP(BootmenuPasswordDialog) BootmenuPasswordDialogMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_ACCEPT, FX::FXDialogBox::onCmdAccept),
    FXMAPFUNC(vfx::SEL_COMMAND, BootmenuPasswordDialog::ID_SECRET_QUESTION,
              BootmenuPasswordDialog::onCmdSecretQuestion),
};
FXIMPLEMENT(BootmenuPasswordDialog, vfx::FXDialogBox, BootmenuPasswordDialogMap,
            ARRAYNUMBER(BootmenuPasswordDialogMap))

namespace {
vfx::FXWString catalogueText(vfx::FXuint id) { return vfx::FXWString(Common::translateMessage(id)); }
}  // namespace

// The owner must not be null, since its application is read for the option word before the base
// class is built. options_ keeps just the toolkit bits of that same word, with the help bit
// already merged in.
BootmenuPasswordDialog::BootmenuPasswordDialog(FX::FXWindow* owner, const vfx::FXWString& title,
                                               const vfx::FXWString& prompt, vfx::FXuint options)
    : vfx::FXDialogBox(owner, title, vfx::fxdialogoptions(ZoneDialogFrame::dialogOptions(owner->getApp(), options)),
                       0, 0, 0, 0, 0, 0, 0, 0, 4, 4),
      owner_(owner),
      options_(ZoneDialogFrame::dialogOptions(owner->getApp(), options) & vfx::DIALOG_TOOLKIT_BITS) {
  FX::FXVerticalFrame* body = ZoneDialogFrame::buildBannerAndBody(this);
  field_ = ZoneDialogFrame::buildTextAndField(this, body, prompt, catalogueText(Common::Msg::PasswordLabel),
                                              catalogueText(Common::Msg::PasswordFieldHelp));
  auto* bar = new FX::FXHorizontalFrame(body, FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  ZoneDialogFrame::addButton(bar, this, ID_ACCEPT, Common::Msg::ButtonOk, Common::Msg::OkButtonHelp, true, 10);
  ZoneDialogFrame::addButton(bar, this, ID_CANCEL, Common::Msg::ButtonCancel, Common::Msg::CancelButtonHelp, false,
                             10);
  // The help id 0 makes addButton leave this button without help text.
  secret_ = ZoneDialogFrame::addButton(bar, this, ID_SECRET_QUESTION, Common::Msg::SecretQuestionButton, 0, false, 10);
}

// The wipe works here because the field is a child window, which the base class deletes only after
// this body has run. It covers the paths that leave early, such as Cancel.
BootmenuPasswordDialog::~BootmenuPasswordDialog() { wipe(); }

// Runs the second dialog inside this one. Cancelling it or answering wrongly returns 0 and leaves
// this dialog open with its password field untouched, so the user can try again or type the
// password.
long BootmenuPasswordDialog::onCmdSecretQuestion(FX::FXObject*, FX::FXSelector, void*) {
  icu::UnicodeString question = ZonePassword::readZoneSecretLine(2);
  vfx::FXuint answerOptions = ZoneDialogFrame::DIALOG_OPTIONS;
  BootmenuSecretQuestionDialog ask(owner_ ? owner_ : this, vfx::FXWString(), vfx::FXWString(question), answerOptions);
  if (!ask.execute(vfx::PLACEMENT_SCREEN)) return 0;
  vfx::FXWString answer = ask.getAnswer();
  // The nested field is emptied before the check, so that during the check and the error box the
  // answer is no longer on display in it; the local copy is wiped as soon as the check is done.
  ask.wipe();
  const bool right = ZonePassword::checkSecretAnswer(answer);
  ZonePassword::wipeSecret(answer);
  if (!right) {
    BootmenuMessageBoxes::showPasswordIncorrect(this);
    return 0;
  }
  // Set before the accept, which ends the modal loop, and not reset afterwards.
  answered_ = true;
  FX::FXDialogBox::onCmdAccept(this, FXSEL(vfx::SEL_COMMAND, ID_ACCEPT), nullptr);
  return 1;
}

vfx::FXWString BootmenuPasswordDialog::getPassword() const { return ZoneDialogFrame::fieldText(field_); }

void BootmenuPasswordDialog::wipe() { ZoneDialogFrame::wipeField(field_); }

// The field takes the keyboard once it is on the screen (a field focused
// before that has no window for its input context).
void BootmenuPasswordDialog::create() {
  vfx::FXDialogBox::create();
  if (field_) field_->setFocus();
}
