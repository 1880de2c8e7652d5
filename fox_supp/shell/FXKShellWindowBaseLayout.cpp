// The layout a shell window starts with.
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"

FXKShellLayout* FXKShellWindow::makeBaseLayout() {
  return new FXKShellLayoutBase(this, FXKShellLayoutBase::DEFAULT_DECORATIONS);
}
