/*
 * Turns each question or error into a Request and sends it through one function, run(), which
 * hands it to the installed runner or, without one, to the toolkit's message box. Callers see just
 * Yes or Other, so closing a box in some other way counts as a refusal.
 */
#include "bootmenu/dialogs/bootmenu_message_boxes.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "fox_supp/dialogs/FXKMessageBox.h"

namespace BootmenuMessageBoxes {

namespace {

// Holds the replacement in a function-local static, empty until setRunner fills it. It is returned
// by reference so that setRunner can assign to it.
Runner& runner() {
  static Runner the;
  return the;
}

Answer showWithToolkit(const Request& request) {
  MessageBoxParams params;
  params.owner = request.owner;
  params.text = request.text;
  if (request.kind == Request::Kind::Confirmation) {
    // Yes and No, the second (No) the default: Return alone never confirms.
    params.style = MessageBoxParams::KIND_CONFIRMATION;
    // defaultButton counts from 0, so 1 means the second button.
    params.buttons = MessageBoxParams::BUTTON_YES | MessageBoxParams::BUTTON_NO | MessageBoxParams::defaultButton(1);
    return FXKMessageBox::show(params) == MessageBoxParams::BUTTON_YES ? Answer::Yes : Answer::Other;
  }
  params.style = MessageBoxParams::KIND_ERROR;
  FXKMessageBox::show(params);
  return Answer::Other;
}

// The runner is looked up on each call, so a replacement takes effect from the next box on.
Answer run(const Request& request) {
  if (runner()) return runner()(request);
  return showWithToolkit(request);
}

}  // namespace

bool askConfirmation(FX::FXWindow* owner, const vfx::FXWString& question) {
  return run(Request{Request::Kind::Confirmation, owner, question}) == Answer::Yes;
}

void showPasswordIncorrect(FX::FXWindow* owner) {
  run(Request{Request::Kind::PasswordIncorrect, owner,
              vfx::FXWString(Common::translateMessage(Common::Msg::PasswordIncorrect))});
}

void setRunner(Runner replacement) { runner() = std::move(replacement); }

}  // namespace BootmenuMessageBoxes
