/*
 * Turns each state flag into a command built by FXKVerbCommands and sends it to the held widget at
 * once. No state is kept here, and the result of send is dropped.
 */
#include "fox_supp/verb_processor/FXKVerbControl.h"

#include "fox_supp/verb_processor/verb_control_commands.h"

void FXKVerbControl::enable(bool enabled) { FXKVerbCommands::send(target_, FXKVerbCommands::enableCommand(enabled)); }

void FXKVerbControl::check(bool checked) { FXKVerbCommands::send(target_, FXKVerbCommands::checkCommand(checked)); }

void FXKVerbControl::setThirdState(bool on) {
  FXKVerbCommands::send(target_, FXKVerbCommands::thirdStateCommand(on));
}

void FXKVerbControl::show(bool shown) { FXKVerbCommands::send(target_, FXKVerbCommands::showCommand(shown)); }
