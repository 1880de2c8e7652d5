// linux_dialog: the kernel command-line editor that F11 opens in the menu.
// It edits the command line in the menu's copy of the hand-off block: OK
// stores the field's text there, marks the line as set by the menu and
// notes when the word "quiet" was removed, which the later rebuild of the
// line respects.
//
//   linux_dialog dialog(shell, blockCopy);
//   dialog.execute(vfx::PLACEMENT_MAXIMIZED);
#pragma once

#include "fox_supp/dialogs/FXKOperationDialog.h"

struct LoaderBlock;

class linux_dialog : public FXKOperationDialog {
public:
  /// `copy` is the shell's block copy (not owned), or null: the field then
  /// starts empty and accepting changes nothing. An empty line in the copy
  /// becomes "quiet" at once, whether the dialog is accepted or not.
  linux_dialog(FX::FXWindow* owner, LoaderBlock* copy);
  ~linux_dialog() override;

  void create() override;

  /// The field's text becomes the copy's command line (at most 255
  /// characters of the 8-bit code page, terminated within the field).
  bool onAccept() override;

  FX::FXTextField* getField() const { return field_; }

private:
  LoaderBlock* copy_;
  FX::FXTextField* field_ = nullptr;
};
