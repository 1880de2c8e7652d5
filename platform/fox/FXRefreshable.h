// FXRefreshable: windows that bring what they show up to date on request.
//
// FOX's windows have no refresh with change flags. A toolkit window that
// shows data (a view of a model, an explorer widget) implements this; the
// flags say what changed, as the model that asks names them. A composite
// that implements it passes the call on to its children with
// fxrefreshchildren.
#ifndef VFX_FXREFRESHABLE_H
#define VFX_FXREFRESHABLE_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXRefreshable {
public:
  virtual ~FXRefreshable() = default;
  /// Brings the window up to date for the changes `flags` names.
  virtual void refresh(FXuint flags) = 0;
};

/// Refreshes `window` when it is refreshable; otherwise, when it has
/// children, each of them in turn, the same way.
void fxrefreshwindow(FX::FXWindow* window, FXuint flags);

/// Refreshes every child of `window` as fxrefreshwindow does.
void fxrefreshchildren(FX::FXWindow* window, FXuint flags);

}  // namespace vfx

#endif
