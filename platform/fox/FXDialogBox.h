// FXDialogBox: FOX's dialog box whose modal run goes through the
// application.
//
// FOX's execute runs FOX's modal loop directly; this one runs the layer
// application's runModalForStub, so that the application's handling of
// nested modal loops applies to every dialog. execute is virtual: a dialog
// may put its own steps around the loop. ID_CANCEL ends the loop with 0 and
// ID_ACCEPT with 1, as in FOX; Escape and the close box send ID_CANCEL.
#ifndef VFX_FXDIALOGBOX_H
#define VFX_FXDIALOGBOX_H

#include "platform/fox/FXWString.h"

namespace vfx {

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

protected:
  FXDialogBox() = default;
};

}  // namespace vfx

#endif
