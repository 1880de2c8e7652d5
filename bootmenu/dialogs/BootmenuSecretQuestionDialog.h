// BootmenuSecretQuestionDialog: shows the zone's secret question and asks
// for its answer, in a masked field. The password dialog runs it and checks
// the answer.
#pragma once

#include "platform/fox/vfx.h"

class BootmenuSecretQuestionDialog : public vfx::FXDialogBox {
  FXDECLARE(BootmenuSecretQuestionDialog)
public:
  BootmenuSecretQuestionDialog(FX::FXWindow* owner, const vfx::FXWString& title, const vfx::FXWString& question,
                               vfx::FXuint options);
  ~BootmenuSecretQuestionDialog() override;

  void create() override;

  /// The answer field's text. The caller wipes its copy when done.
  vfx::FXWString getAnswer() const;

  /// Writes over the field's text and empties it.
  void wipe();

  FX::FXTextField* getField() const { return field_; }

protected:
  BootmenuSecretQuestionDialog() = default;

private:
  FX::FXTextField* field_ = nullptr;
};
