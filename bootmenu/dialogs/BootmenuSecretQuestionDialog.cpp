/*
 * Shows a question and collects the typed answer in a masked field, without judging it. OK and
 * Return in the field both send ID_ACCEPT, which the base dialog turns into an accepted execute().
 * The caller then takes the text with getAnswer() and calls wipe(), and the destructor wipes again
 * for the paths that skip this.
 */
#include "bootmenu/dialogs/BootmenuSecretQuestionDialog.h"

#include "bootmenu/dialogs/zone_dialog_frame.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

// Both the OK button and the field target the dialog with ID_ACCEPT, so one entry serves them.
// ID_CANCEL has no entry here and falls through to the base class's map.
FXDEFMAP(BootmenuSecretQuestionDialog) BootmenuSecretQuestionDialogMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_ACCEPT, FX::FXDialogBox::onCmdAccept),
};
FXIMPLEMENT(BootmenuSecretQuestionDialog, vfx::FXDialogBox, BootmenuSecretQuestionDialogMap,
            ARRAYNUMBER(BootmenuSecretQuestionDialogMap))

BootmenuSecretQuestionDialog::BootmenuSecretQuestionDialog(FX::FXWindow* owner, const vfx::FXWString& title,
                                                           const vfx::FXWString& question, vfx::FXuint options)
    : vfx::FXDialogBox(owner, title, vfx::fxdialogoptions(ZoneDialogFrame::dialogOptions(owner->getApp(), options)),
                       0, 0, 0, 0, 0, 0, 0, 0, 4, 4) {
  // The body must exist first, because the text, the field and the button bar are all created as
  // its children and are laid out in order of creation.
  FX::FXVerticalFrame* body = ZoneDialogFrame::buildBannerAndBody(this);
  field_ = ZoneDialogFrame::buildTextAndField(this, body, question,
                                              vfx::FXWString(Common::translateMessage(Common::Msg::SecretAnswerLabel)),
                                              vfx::FXWString(Common::translateMessage(Common::Msg::PasswordFieldHelp)));
  auto* bar = new FX::FXMatrix(body, 2, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_RIGHT | FX::PACK_UNIFORM_WIDTH, 0, 0, 0, 0,
                               4, 4, 4, 4, 4, 4);
  ZoneDialogFrame::addButton(bar, this, ID_ACCEPT, Common::Msg::ButtonOk, Common::Msg::OkButtonHelp, true, 20);
  ZoneDialogFrame::addButton(bar, this, ID_CANCEL, Common::Msg::ButtonCancel, Common::Msg::CancelButtonHelp, false,
                             20);
}

// The field is still alive at this point, as child windows are deleted by the base class
// afterwards. A second wipe of an emptied field does no harm.
BootmenuSecretQuestionDialog::~BootmenuSecretQuestionDialog() { wipe(); }

vfx::FXWString BootmenuSecretQuestionDialog::getAnswer() const { return ZoneDialogFrame::fieldText(field_); }

void BootmenuSecretQuestionDialog::wipe() { ZoneDialogFrame::wipeField(field_); }

// The field takes the keyboard once it is on the screen (a field focused
// before that has no window for its input context).
void BootmenuSecretQuestionDialog::create() {
  vfx::FXDialogBox::create();
  if (field_) field_->setFocus();
}
