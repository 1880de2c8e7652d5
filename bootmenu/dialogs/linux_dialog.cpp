#include "bootmenu/dialogs/linux_dialog.h"

#include "bootmenu/execute_command_line.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/loader_block.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

namespace {
vfx::FXWString catalogueText(uint32_t id) { return vfx::FXWString(Common::translateMessage(id)); }
}  // namespace

linux_dialog::linux_dialog(FX::FXWindow* owner, LoaderBlock* copy)
    : FXKOperationDialog(owner ? owner->getApp() : FX::FXApp::instance(), owner, catalogueText(Common::Msg::BootmenuTitle),
                         catalogueText(Common::Msg::KernelCommandLinePrompt), nullptr, vfx::DIALOG_STANDARD,
                         STYLE_AUTO, 0),
      copy_(copy) {
  // FOX's field keeps Return for its target: the target is the dialog's OK,
  // so that Return accepts as in any dialog.
  field_ = new FX::FXTextField(getBodyFrame(), 0, this, ID_ACCEPT, FX::TEXTFIELD_NORMAL | FX::TEXTFIELD_ENTER_ONLY | FX::LAYOUT_FILL_X, 0, 0, 0, 0,
                               2, 2, 2, 2);
  if (copy_) {
    buildKernelCommandLine(copy_, "", false);
    field_->setText(vfx::FXWString::fromANSI(copy_->commandLine).toFXString());
  }
  createButtons(BUTTON_OK | BUTTON_CANCEL, BUTTON_OK);
}

linux_dialog::~linux_dialog() = default;

bool linux_dialog::onAccept() {
  if (copy_) acceptEditedCommandLine(*copy_, vfx::FXWString(field_->getText()).getANSI());
  return true;
}

// The field takes the keyboard once it is on the screen (a field focused
// before that has no window for its input context).
void linux_dialog::create() {
  FXKOperationDialog::create();
  if (field_) field_->setFocus();
}
