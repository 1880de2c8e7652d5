// The two message boxes of the boot menu: an item's confirmation question
// (Yes and No, No the default; only Yes goes on) and the error box after a
// password or secret answer that does not match. Both run on the GUI thread
// and return when the box is closed.
#pragma once

#include <functional>

#include "platform/fox/vfx.h"

namespace BootmenuMessageBoxes {

/// What a box shows.
struct Request {
  enum class Kind { Confirmation, PasswordIncorrect };
  Kind kind = Kind::Confirmation;
  FX::FXWindow* owner = nullptr;
  vfx::FXWString text;  /// rich-text markup
};

/// The answers the callers tell apart.
enum class Answer { Yes, Other };

/// True only when the person answered Yes.
bool askConfirmation(FX::FXWindow* owner, const vfx::FXWString& question);

/// The error box with catalogue text 13.
void showPasswordIncorrect(FX::FXWindow* owner);

/// Replaces the boxes (a test's stand-in); an empty function puts the
/// toolkit's message box back.
using Runner = std::function<Answer(const Request&)>;
void setRunner(Runner runner);

}  // namespace BootmenuMessageBoxes
