/*
 * Builds a modal run from creating, showing and looping on the dialog, and makes the default size
 * the larger of FOX's layout size and a virtual floor.
 */
#include "platform/fox/FXDialogBox.h"

#include "platform/fox/FXApp.h"
#include "platform/fox/fxmetaclass.h"

namespace vfx {

VFXIMPLEMENT(FXDialogBox, FX::FXDialogBox, nullptr, 0)

FXDialogBox::FXDialogBox(FX::FXWindow* owner, const FXWString& title, FXuint opts, FXint x, FXint y, FXint w,
                         FXint h, FXint pl, FXint pr, FXint pt, FXint pb, FXint hs, FXint vs)
    : FX::FXDialogBox(owner, title.toFXString(), opts, x, y, w, h, pl, pr, pt, pb, hs, vs) {}

FXDialogBox::FXDialogBox(FX::FXApp* app, const FXWString& title, FXuint opts, FXint x, FXint y, FXint w, FXint h,
                         FXint pl, FXint pr, FXint pt, FXint pb, FXint hs, FXint vs)
    : FX::FXDialogBox(app, title.toFXString(), opts, x, y, w, h, pl, pr, pt, pb, hs, vs) {}

FXuint FXDialogBox::execute(FXuint placement) {
  create();
  show(placement);
  getApp()->refresh();
  // FXApp::of answers null when the application is not the layer's; FOX's own modal loop then
  // serves.
  if (FXApp* app = FXApp::of(getApp())) return static_cast<FXuint>(app->runModalForStub(this));
  return static_cast<FXuint>(getApp()->runModalFor(this));
}

FXint FXDialogBox::getMinimalWidth() { return 0; }

FXint FXDialogBox::getMinimalHeight() { return 0; }

// With a FOX width of 220 and a floor of 300 this gives 300; the base floor of 0 leaves FOX's
// value.
FXint FXDialogBox::getDefaultWidth() { return FXMAX(FX::FXDialogBox::getDefaultWidth(), getMinimalWidth()); }

FXint FXDialogBox::getDefaultHeight() { return FXMAX(FX::FXDialogBox::getDefaultHeight(), getMinimalHeight()); }

}  // namespace vfx
