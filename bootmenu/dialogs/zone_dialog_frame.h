// What the zone password's two dialogs share: the banner above, the body
// with the text and one masked field under its label, and the wiping of
// that field's text when the ask ends.
#pragma once

#include "platform/fox/vfx.h"

namespace ZoneDialogFrame {

/// A toolkit bit of the dialogs' option word: the application has help.
/// FOX never sees it.
inline constexpr vfx::FXuint DIALOG_HASHELP = 0x02000000;

/// The option word of both dialogs: title, close box, border, framed.
inline constexpr vfx::FXuint DIALOG_OPTIONS = vfx::DIALOG_STANDARD;

/// The dialog's options with the help bit when the application has help.
vfx::FXuint dialogOptions(FX::FXApp* app, vfx::FXuint options);

/// The banner label with the module's banner picture (none when it does
/// not load), then the body frame; answers the body.
FX::FXVerticalFrame* buildBannerAndBody(FX::FXDialogBox* dialog);

/// In `body`: the text (wrapped), then a two-column matrix with the label
/// and a masked field; answers the field. Return in the field accepts
/// `dialog` (FOX's field keeps Return for its target).
FX::FXTextField* buildTextAndField(FX::FXDialogBox* dialog, FX::FXComposite* body, const vfx::FXWString& text, const vfx::FXWString& label,
                                   const vfx::FXWString& fieldHelp);

/// A push button of the dialogs' bars.
FX::FXButton* addButton(FX::FXComposite* bar, FX::FXObject* target, vfx::FXuint id, vfx::FXuint messageId,
                        vfx::FXuint helpId, bool isDefault, vfx::FXint sidePad);

/// The field's text, wide.
vfx::FXWString fieldText(FX::FXTextField* field);

/// Overwrites the field's text where it lies and empties the field.
void wipeField(FX::FXTextField* field);

/// The name of the module's banner picture.
inline constexpr const char* BANNER_PICTURE = "bootmenu_banner.png";

}  // namespace ZoneDialogFrame
