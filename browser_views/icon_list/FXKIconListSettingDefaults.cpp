// The icon list's view settings as the window has them, until the list keeps
// its own: nothing is read or written.
#include "browser_views/icon_list/FXKIconList.h"

bool FXKIconList::readSettings() { return vfx::FXSettingsWindow::readSettings(); }
void FXKIconList::writeSettings() { vfx::FXSettingsWindow::writeSettings(); }
