// Menu entries as the toolkit builds them.
//
// Every entry is greyed out while its target does not enable it (FOX's GUI
// update). A pane may hold several default entries: a double click runs the
// first of them that is enabled. FOX's own setDefault cannot say that, since
// it keeps one default window per shell, so the default mark is an option
// bit of the layer's, kept in the entry's options word and read by
// fxisdefaultentry. The view-control mark is the layer's too.
//
//   new FX::FXMenuCommand(pane, caption, icon, core, id, MENU_ENTRY | MENU_ENTRY_DEFAULT);
//   FX::FXWindow* entry = fxfirstenableddefault(pane);
//
// Captions: menus read "label\taccelerator\thelp" as the toolkit writes its
// captions; FOX's buttons read "label\ttip\thelp", and fxbuttoncaption makes
// the one from the other.
#ifndef VFX_FXMENUENTRY_H
#define VFX_FXMENUENTRY_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// Options of menu entries.
enum : FXuint {
  MENU_ENTRY = FX::MENU_AUTOGRAY,          /// every command: greyed while its target does not enable it
  MENU_ENTRY_DEFAULT = 0x40000000,         /// a default entry of its pane (the layer's own bit)
  MENU_ENTRY_AUTOHIDE = FX::MENU_AUTOHIDE, /// hidden while its target does not enable it
  MENU_CASCADE_ENTRY = 0,                  /// a cascade: never greyed, its pane decides
  MENU_TITLE_ENTRY = 0                     /// a title of a menu bar
};

/// Whether the entry carries MENU_ENTRY_DEFAULT; false for null.
bool fxisdefaultentry(const FX::FXWindow* entry);

/// Sets or clears MENU_ENTRY_DEFAULT of an entry.
void fxsetdefaultentry(FX::FXWindow* entry, bool on);

/// Brings the entry up to date as FOX's GUI update does: its target is
/// asked with the entry's id and the entry as sender, and an entry whose
/// target does not answer is greyed (MENU_ENTRY) or hidden
/// (MENU_ENTRY_AUTOHIDE).
void fxupdateentry(FX::FXWindow* entry);

/// The first default entry of the pane that is enabled once brought up to
/// date; null when there is none. Entries are updated in order up to it.
FX::FXWindow* fxfirstenableddefault(FX::FXComposite* pane);

/// Whether the pane has an entry already (its first child; a long pane
/// costs no walk).
bool fxhasentry(const FX::FXComposite* pane);

/// The view-control mark of any window.
void fxsetviewcontrol(FX::FXWindow* window, bool on);
bool fxisviewcontrol(const FX::FXWindow* window);

/// FOX's button text for a caption "label\taccelerator\thelp": the label
/// with its hot-key mark as FOX's "&", then the tip, then the help. A button
/// shows no accelerator on its face, so the accelerator moves into the tip
/// behind the label, "Turn Off Machine (Ctrl+F4)"; without one there is no
/// tip. Binding the key itself is the caller's (addHotKey).
FXString fxbuttoncaption(const FXWString& caption);

}  // namespace vfx

#endif
