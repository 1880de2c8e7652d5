// The preview factory of browser items: makes the window in which a preview
// panel shows a model's items (built, not created), or nothing.
//
// A model answers its owner's factory for an item; the process-wide default
// is what a model answers otherwise. The framework's preview panel installs
// its simple preview as the default; until then the default makes nothing.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKPREVIEWFACTORY_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKPREVIEWFACTORY_H

#include "platform/fox/vfx.h"

class FXKBrowser;

using FXKPreviewFactory = FX::FXWindow* (*)(FX::FXComposite* panel, FXKBrowser* model);

/// The factory models answer by default; never null.
FXKPreviewFactory getDefaultPreviewFactory();

/// Sets the default; null puts back the one that makes nothing.
void setDefaultPreviewFactory(FXKPreviewFactory factory);

/// The factory that makes nothing.
FX::FXWindow* makeNoPreview(FX::FXComposite* panel, FXKBrowser* model);

#endif
