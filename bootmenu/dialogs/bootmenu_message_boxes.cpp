#include "bootmenu/dialogs/bootmenu_message_boxes.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

namespace BootmenuMessageBoxes {

namespace {

Runner& runner() {
  static Runner the;
  return the;
}

Answer showWithToolkit(const Request& request) {
  FX::FXWindow* owner = request.owner;
  if (!owner) owner = FX::FXApp::instance() ? FX::FXApp::instance()->getRootWindow() : nullptr;
  if (!owner) return Answer::Other;
  const FXString text = request.text.toFXString();
  if (request.kind == Request::Kind::Confirmation) {
    const FX::FXuint answer = FX::FXMessageBox::question(owner, FX::MBOX_YES_NO, "Confirmation", "%s", text.text());
    return answer == FX::MBOX_CLICKED_YES ? Answer::Yes : Answer::Other;
  }
  FX::FXMessageBox::error(owner, FX::MBOX_OK, "Error", "%s", text.text());
  return Answer::Other;
}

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
