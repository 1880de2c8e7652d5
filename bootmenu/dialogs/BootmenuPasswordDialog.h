// BootmenuPasswordDialog: asks for the zone password before an entry runs.
// Its Secret Question button opens BootmenuSecretQuestionDialog; the right
// answer closes this dialog as accepted with isAnswered() set, whatever the
// password field holds.
//
//   BootmenuPasswordDialog dialog(shell, vfx::FXWString(), prompt, ZoneDialogFrame::DIALOG_OPTIONS);
//   if (dialog.execute(vfx::PLACEMENT_SCREEN)) ... dialog.getPassword() or dialog.isAnswered() ...
//   dialog.wipe();
#pragma once

#include "platform/fox/vfx.h"

class BootmenuPasswordDialog : public vfx::FXDialogBox {
  FXDECLARE(BootmenuPasswordDialog)
public:
  long onCmdSecretQuestion(FX::FXObject*, FX::FXSelector, void*);

  enum { ID_SECRET_QUESTION = vfx::FXDialogBox::ID_LAST, ID_LAST };

  BootmenuPasswordDialog(FX::FXWindow* owner, const vfx::FXWString& title, const vfx::FXWString& prompt,
                         vfx::FXuint options);
  ~BootmenuPasswordDialog() override;

  void create() override;

  /// The password field's text. The caller wipes its copy when done.
  vfx::FXWString getPassword() const;

  /// Whether the secret question was answered right in this dialog.
  bool isAnswered() const { return answered_; }

  /// Writes over the field's text and empties it.
  void wipe();

  /// The toolkit bits the dialog was given (the help bit among them).
  vfx::FXuint getDialogOptions() const { return options_; }

  FX::FXTextField* getField() const { return field_; }
  FX::FXButton* getSecretQuestionButton() const { return secret_; }

protected:
  BootmenuPasswordDialog() = default;

private:
  FX::FXWindow* owner_ = nullptr;
  FX::FXTextField* field_ = nullptr;
  FX::FXButton* secret_ = nullptr;
  bool answered_ = false;
  vfx::FXuint options_ = 0;
};
