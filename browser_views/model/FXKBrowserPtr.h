// FXKBrowserPtr: a counted reference to a browser model. Using an empty one
// throws the framework's "Attempt to use null reference.".
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERPTR_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERPTR_H

#include "browser_views/model/FXKBrowser.h"
#include "processor/ref/ref_ptr.h"

using FXKBrowserPtr = Processor::RefPtr<FXKBrowser>;

#endif
