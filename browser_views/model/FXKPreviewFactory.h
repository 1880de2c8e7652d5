// The preview factory of browser items: makes the window that previews an
// item in a parent (and has it build its contents), or nothing.
//
// A model answers its owner's factory for an item; the process-wide default
// is what a model answers otherwise. Until the framework installs its simple
// preview the default makes nothing.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKPREVIEWFACTORY_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKPREVIEWFACTORY_H

#include "platform/fox/vfx.h"

class FXKBrowserItem;

using FXKPreviewFactory = FX::FXWindow* (*)(FX::FXComposite* parent, const FXKBrowserItem* item);

/// The factory models answer by default; never null.
FXKPreviewFactory getDefaultPreviewFactory();

/// Sets the default; null puts back the one that makes nothing.
void setDefaultPreviewFactory(FXKPreviewFactory factory);

/// The factory that makes nothing.
FX::FXWindow* makeNoPreview(FX::FXComposite* parent, const FXKBrowserItem* item);

#endif
