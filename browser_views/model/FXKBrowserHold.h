// Keeps a browser model alive across an announcement: a target or a view
// told of a change may release the model's last reference, and the model
// then dies when the outermost operation returns, not in its middle.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERHOLD_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERHOLD_H

#include "browser_views/model/FXKBrowser.h"

class FXKBrowserHold {
public:
  explicit FXKBrowserHold(FXKBrowser* browser) : browser_(browser) { browser_->AddRef(); }
  ~FXKBrowserHold() { browser_->Release(); }
  FXKBrowserHold(const FXKBrowserHold&) = delete;
  FXKBrowserHold& operator=(const FXKBrowserHold&) = delete;

private:
  FXKBrowser* browser_;
};

#endif
