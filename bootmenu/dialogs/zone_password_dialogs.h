// The zone password gate's dialogs over a window: the password dialog (with
// its secret question) and the error box of a password that does not match.
//
//   zone_password_dialogs dialogs(shell);
//   if (!ZonePassword::checkZonePassword(dialogs)) return;   // refused
#pragma once

#include "bootmenu/zone_password.h"
#include "platform/fox/vfx.h"

class zone_password_dialogs : public ZonePassword::Dialogs {
public:
  explicit zone_password_dialogs(FX::FXWindow* owner) : owner_(owner) {}

  ZonePassword::Answer askPassword(ZonePassword::Prompt prompt, icu::UnicodeString& typed) override;
  void showPasswordIncorrect() override;

private:
  FX::FXWindow* owner_;
};
