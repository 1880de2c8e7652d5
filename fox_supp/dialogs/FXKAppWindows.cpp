/*
 * Supplies the window functions that the application base calls through its hook table. The base
 * asks for a splash or progress window, keeps it, and hands it back to applyReportToView with each
 * report. That function reaches the window through its FXKProgressBase side, so both kinds of
 * dialog are driven alike. Errors and help requests instead run their own dialog or popup and
 * answer with a bool.
 */
#include "fox_supp/dialogs/FXKAppWindows.h"

#include <memory>

#include "browser_views/widgets/FXKHelpPopup.h"
#include "core/common/message_catalogue.h"
#include "core/common/module_resources.h"
#include "fox_supp/dialogs/FXKErrorDialog.h"
#include "fox_supp/dialogs/FXKSplashDialog.h"

namespace Dialogs {

namespace {

constexpr std::uint32_t kProcessingText = 135;  // "Processing..."
constexpr vfx::FXint kProgressWidth = 250;

// Bits of a report's flags that reach the view.
constexpr vfx::FXuint kSetText = 0x1;
constexpr vfx::FXuint kSetProgress = 0x2;
constexpr vfx::FXuint kSetTitle = 0x4;
constexpr vfx::FXuint kKeepProgress = 0x40;
constexpr vfx::FXuint kSetIcon = 0x10000;
constexpr vfx::FXuint kSetAnimation = 0x20000;
constexpr vfx::FXuint kAnimationFrames = 0x40000;
constexpr vfx::FXuint kAnimationDelay = 0x80000;

vfx::FXWString processingTitle() { return vfx::FXWString(Common::translateMessage(kProcessingText)); }

vfx::FXWString wide(const Processor::String& text) { return vfx::FXWString(text); }

}  // namespace

void installAppWindows() {
  // Static because setWindowHooks keeps the address; a local table would be gone after this call.
  static FXKAppWindowHooks hooks;
  hooks.createSplashWindow = &createSplashWindow;
  hooks.createProgressWindow = &createProgressWindow;
  hooks.applyReportToView = &applyReportToView;
  hooks.showErrorDialog = &showErrorDialog;
  hooks.handleHelpRequest = &handleHelpRequest;
  FXVelmoraApp::setWindowHooks(&hooks);
}

FX::FXDialogBox* createSplashWindow(FXVelmoraApp& app) {
  std::uint32_t size = 0;
  std::unique_ptr<unsigned char[]> bytes = Common::LoadResourceFile("splash.png", &size);
  if (!bytes) return createProgressWindow(app);
  FX::FXImage* picture = vfx::FXPNGImage::decode(&app, bytes.get(), size, FX::IMAGE_KEEP);
  // The decoded picture stands on its own, so the encoded bytes can go before the dialog is built.
  bytes.reset();
  if (!picture) return createProgressWindow(app);
  return new FXKSplashDialog(&app, app.getMainWindow(true), processingTitle(), picture, SPLASH_OWNPICTURE);
}

FX::FXDialogBox* createProgressWindow(FXVelmoraApp& app) {
  return new FXKProgressDialog(&app, app.getMainWindow(true), processingTitle(), PROGRESS_DEFAULT, 0, 0,
                               kProgressWidth, 0);
}

bool showErrorDialog(FXVelmoraApp& app, const Common::Error& error) { return FXKErrorDialog::create(error, &app); }

bool handleHelpRequest(FXVelmoraApp& app, const vfx::FXAppBase::showHelpParams& params) {
  // Answering false without showing anything leaves other kinds of help to the caller.
  if (!(params.flags & vfx::FXAppBase::HELP_POPUP)) return false;
  // A request from no window is shown over the root window.
  FX::FXWindow* owner = params.window ? params.window : app.getRootWindow();
  std::unique_ptr<FXKHelpPopup> popup(new FXKHelpPopup(owner));
  popup->setText(params.text);
  popup->create();
  popup->popupAt(params.x, params.y);
  // Blocks in a modal loop while the popup is up, so the popup can be owned by this function and
  // destroyed straight after.
  const vfx::FXint result = app.runModalWhileShown(popup.get());
  popup->destroy();
  return result == 0;
}

void applyReportToView(FX::FXDialogBox* window, const FXKProgressReport& report, bool show) {
  // A null window or one without a progress view gives null here, and the report is dropped.
  auto* view = dynamic_cast<FXKProgressBase*>(window);
  if (!view) return;
  const vfx::FXuint f = report.record.flags;
  if (f & kSetTitle) view->setTitle(wide(report.record.title));
  if (f & kSetText) view->setText(wide(report.record.text));
  // A bar is hidden unless the report mentions it: flags 0x1 change the text and hide the bar,
  // 0x41 leave the bar as it stands, and 0x3 set a new value.
  if (!(f & (kSetProgress | kKeepProgress))) {
    view->hideProgress();
  } else if (f & kSetProgress) {
    view->setProgress(report.record.value);
  }
  // An icon takes precedence when a report carries both bits.
  if (f & kSetIcon) {
    view->setIcon(report.icon);
  } else if (f & kSetAnimation) {
    view->setAnimation(report.animation, (f & kAnimationFrames) ? static_cast<vfx::FXint>(report.animationParam1) : 0,
                       (f & kAnimationDelay) ? static_cast<vfx::FXint>(report.animationParam2) : 0);
  }
  // The contents are set first, so the window appears already filled. A false `show` does not hide
  // a window that is already visible.
  if (show && !view->isWindowShown()) {
    view->createWindow();
    view->showWindow();
  }
}

}  // namespace Dialogs
