// FXDialogBox: FOX's dialog box whose modal run goes through the
// application.
//
// FOX's execute runs FOX's modal loop directly; this one runs the layer
// application's runModalForStub, so that the application's handling of
// nested modal loops applies to every dialog. execute is virtual: a dialog
// may put its own steps around the loop. ID_CANCEL ends the loop with 0 and
// ID_ACCEPT with 1, as in FOX; Escape and the close box send ID_CANCEL.
// getMinimalWidth and getMinimalHeight are floors of the default size.
#ifndef VFX_FXDIALOGBOX_H
#define VFX_FXDIALOGBOX_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// Option words of the toolkit's dialogs beside FOX's decorations. FOX
/// leaves these bits of a top window's options unused.
enum : FXuint {
  DIALOG_FRAMED = 0x04000000,  /// the toolkit's framed-dialog flag; kept in the word, FOX draws no more
  DIALOG_ROOTOWNED = 0x08000000,  /// owned by the application's root window (no shown window to stay above)
  /// Title bar, close box and border of the toolkit's dialogs.
  DIALOG_STANDARD = FX::DECOR_TITLE | FX::DECOR_CLOSE | FX::DECOR_BORDER | DIALOG_FRAMED,
  /// The bits of a dialog's option word that belong to the toolkit: a dialog
  /// keeps them itself and hands FOX the others.
  DIALOG_TOOLKIT_BITS = 0xff000000u
};

/// The part of a toolkit dialog's option word that FOX reads.
constexpr FXuint fxdialogoptions(FXuint options) { return options & ~DIALOG_TOOLKIT_BITS; }

class FXDialogBox : public FX::FXDialogBox {
  FXDECLARE(FXDialogBox)
public:
  /// A dialog owned by a window (it stays above it).
  FXDialogBox(FX::FXWindow* owner, const FXWString& title, FXuint opts = FX::DECOR_TITLE | FX::DECOR_BORDER,
              FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0, FXint pl = 10, FXint pr = 10, FXint pt = 10,
              FXint pb = 10, FXint hs = 4, FXint vs = 4);

  /// A free-standing dialog of the application.
  FXDialogBox(FX::FXApp* app, const FXWString& title, FXuint opts = FX::DECOR_TITLE | FX::DECOR_BORDER,
              FXint x = 0, FXint y = 0, FXint w = 0, FXint h = 0, FXint pl = 10, FXint pr = 10, FXint pt = 10,
              FXint pb = 10, FXint hs = 4, FXint vs = 4);

  /// Creates and shows the dialog at `placement` and runs the application's
  /// modal loop for it; answers the loop's code (1 accepted, 0 cancelled).
  FXuint execute(FXuint placement = FX::PLACEMENT_CURSOR) override;

  /// Floors of the default size (0 here): a derived dialog is never laid
  /// out smaller than these.
  virtual FXint getMinimalWidth();
  virtual FXint getMinimalHeight();
  FXint getDefaultWidth() override;
  FXint getDefaultHeight() override;

protected:
  FXDialogBox() = default;
};

}  // namespace vfx

#endif
