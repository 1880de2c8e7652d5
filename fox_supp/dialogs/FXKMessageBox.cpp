/*
 * Runs a message box from a parameter record and answers the flag of the button that closed it.
 * show settles the application, looks for a remembered OK and, when there is none, passes a
 * ModalCall to the GUI thread, where runModal builds, runs and deletes the box. The answer comes
 * back through that ModalCall, which lives on show's stack, so show must not return before the
 * call has run. runModal writes the settings entry that a later show reads.
 */
#include "fox_supp/dialogs/FXKMessageBox.h"

#include <memory>

#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/dialogs/FXKMessageBoxImpl.h"
#include "processor/ref/null_reference.h"

FXIMPLEMENT(FXKMessageBox, vfx::FXDialogBox, nullptr, 0)

namespace {

FX::FXApp* applicationOf(const MessageBoxParams& params) {
  if (params.owner) return params.owner->getApp();
  if (FXVelmoraApp* current = FXVelmoraApp::getCurrentApp()) return current;
  // The record names no window and there is no application to own the box.
  Processor::ThrowNullReference();
}

// The first shown window of the owner chain, else the root window.
FX::FXWindow* shownOwner(FX::FXApp* app, FX::FXWindow* owner) {
  for (FX::FXWindow* w = owner; w; w = w->getOwner())
    if (w->shown()) return w;
  return app->getRootWindow();
}

// The application's settings store (FOX's own for an application of FOX).
FX::FXRegistry& settingsOf(FX::FXApp* app) {
  if (vfx::FXApp* layer = vfx::FXApp::of(app)) return layer->reg();
  return app->reg();
}

struct ModalCall {
  const MessageBoxParams* params;
  vfx::FXuint answer = 0;
  static void run(void* argument) {
    auto* call = static_cast<ModalCall*>(argument);
    call->answer = FXKMessageBox::runModal(*call->params);
  }
};

}  // namespace

FXKMessageBox::FXKMessageBox(FX::FXWindow* owner, const vfx::FXWString& title, vfx::FXuint options)
    : vfx::FXDialogBox(owner, title, vfx::fxdialogoptions(options), 0, 0, 0, 0, 10, 10, 10, 10, 4, 4),
      options_(options) {}

vfx::FXuint FXKMessageBox::show(const MessageBoxParams& params) {
  FX::FXApp* app = applicationOf(params);
  if ((params.style & MessageBoxParams::STYLE_DONTSHOW) && !params.dontShowKey.isEmpty()) {
    const FX::FXString key = params.dontShowKey.toFXString();
    // A missing entry reads as 0, so the box shows; only a stored 1 skips it.
    if (settingsOf(app).readIntEntry(DONTSHOW_SECTION, key.text(), 0) == 1) return MessageBoxParams::BUTTON_OK;
  }
  ModalCall call{&params};
  // An application of FOX itself has no executeAndWait, so the box then runs on the caller's own
  // thread.
  if (auto* velmora = dynamic_cast<FXVelmoraApp*>(app)) {
    velmora->executeAndWait(&ModalCall::run, &call);
  } else {
    ModalCall::run(&call);
  }
  return call.answer;
}

vfx::FXuint FXKMessageBox::runModal(const MessageBoxParams& params) {
  FX::FXApp* app = applicationOf(params);
  MessageBoxParams copy = params;
  copy.owner = shownOwner(app, params.owner);
  std::unique_ptr<FXKMessageBoxImpl> box(FXKMessageBoxImpl::create(copy));
  const vfx::FXuint answer = box->execute(FX::PLACEMENT_SCREEN);
  const vfx::FXuint tickedOk = MessageBoxParams::BUTTON_DONTSHOW | MessageBoxParams::BUTTON_OK;
  // Both bits are required: a ticked box closed with No or Cancel is not remembered, because show
  // can only replay the answer as OK.
  if ((answer & tickedOk) == tickedOk && !params.dontShowKey.isEmpty()) {
    const FX::FXString key = params.dontShowKey.toFXString();
    settingsOf(app).writeIntEntry(DONTSHOW_SECTION, key.text(), 1);
  }
  return answer;
}
