// The rich-text views the dialogs place their messages in: one call makes a
// view in a parent with its options and text, another replaces the text.
// The dialogs hold them as windows and size them through FOX's queries
// (getDefaultWidth, getHeightForWidth).
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKDIALOGTEXT_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKDIALOGTEXT_H

#include "platform/fox/vfx.h"

/// A text view in `parent` sending its commands (links) to `target` with
/// `id`, made with `options` and showing `text` (markup).
FX::FXWindow* createDialogTextView(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector id,
                                   vfx::FXuint options, const vfx::FXWString& text);

/// Replaces the text of a view made by createDialogTextView.
void setDialogText(FX::FXWindow* view, const vfx::FXWString& text);

#endif
