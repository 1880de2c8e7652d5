// The application base's windows, which live above it: installAppWindows
// hands the base the functions that make its splash and progress windows
// and apply progress reports to them, show the error dialog and the help
// popup.
//
//   Dialogs::installAppWindows();   // once, before the first report
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKAPPWINDOWS_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKAPPWINDOWS_H

#include "core/common/error.h"
#include "fox_supp/app/FXVelmoraApp.h"

namespace Dialogs {

/// Installs the windows below into every FXVelmoraApp (idempotent).
void installAppWindows();

/// A splash dialog over the module's "splash.png"; the progress dialog when
/// the picture is missing or does not decode. Not created or shown.
FX::FXDialogBox* createSplashWindow(FXVelmoraApp& app);

/// The progress dialog titled "Processing...", 250 wide. Not created or shown.
FX::FXDialogBox* createProgressWindow(FXVelmoraApp& app);

/// Shows an error in the error dialog; false when the user chose Quit.
bool showErrorDialog(FXVelmoraApp& app, const Common::Error& error);

/// A help request: with HELP_POPUP the text in a help popup at (x, y)
/// until a click closes it (true); false without the flag.
bool handleHelpRequest(FXVelmoraApp& app, const vfx::FXAppBase::showHelpParams& params);

/// Applies a report to the window's progress view (nothing for a window
/// without one) and, with `show`, creates and shows a hidden window.
void applyReportToView(FX::FXDialogBox* window, const FXKProgressReport& report, bool show);

}  // namespace Dialogs

#endif
