// The layout a shell window starts with.
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKShellLayout.h"

FXKShellLayout* FXKShellWindow::makeBaseLayout() { return nullptr; }
