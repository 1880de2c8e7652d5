// FXKShellViewOwner: what the shell's main view needs of the window that
// owns it. The shell window implements it; the view keeps the window as its
// owner, shows the window's browser model and pops up the window's verb
// menus as the context menus of its entries.
#ifndef VELMORA_BROWSER_VIEWS_VIEW_FXKSHELLVIEWOWNER_H
#define VELMORA_BROWSER_VIEWS_VIEW_FXKSHELLVIEWOWNER_H

#include <string>

#include "platform/fox/vfx.h"

class FXKBrowser;

class FXKShellViewOwner {
public:
  virtual ~FXKShellViewOwner() = default;
  /// The window's browser model, whose items are FXKShellBrowserItems.
  virtual FXKBrowser* getShellBrowser() = 0;
  /// The menu pane kept for the verb `key`, else the window's default pane.
  virtual FX::FXMenuPane* getVerbMenu(const std::string& key) = 0;
};

#endif
