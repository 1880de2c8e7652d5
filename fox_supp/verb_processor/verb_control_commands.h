// The commands a verb control sends to the widget that asked for an update.
//
// Both verb processors of the toolkit (the framework-backed one and the
// synchronous one) drive widgets the same way: a command message with no
// sender and no data, whose id is one of FOX's window commands. A widget
// that does not know the command ignores it.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_VERB_CONTROL_COMMANDS_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_VERB_CONTROL_COMMANDS_H

#include "platform/fox/vfx.h"

namespace FXKVerbCommands {

inline FXuint enableCommand(bool on) { return on ? vfx::FXWindow::ID_ENABLE : vfx::FXWindow::ID_DISABLE; }
inline FXuint checkCommand(bool on) { return on ? vfx::FXWindow::ID_CHECK : vfx::FXWindow::ID_UNCHECK; }
inline FXuint thirdStateCommand(bool on) { return on ? vfx::ID_SETTHIRDSTATE : vfx::ID_CLEARTHIRDSTATE; }
inline FXuint showCommand(bool on) { return on ? vfx::FXWindow::ID_SHOW : vfx::FXWindow::ID_HIDE; }

/// Sends `target` the command `id`; a null target (an update sent with no
/// sender) is left alone. Answers the target's answer, or 0.
inline long send(FX::FXObject* target, FXuint id) {
  return target ? target->handle(nullptr, FXSEL(vfx::SEL_COMMAND, id), nullptr) : 0;
}

}  // namespace FXKVerbCommands

#endif
