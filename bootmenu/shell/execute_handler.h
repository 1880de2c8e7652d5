// execute_handler: the handler of the verb "execute" in the menu window's
// verb processor. It turns the window's current item into a boot choice
// (see boot_choice.h): the item's question, the loader's entry, power off
// for "shutdown", the zone password, the kernel command line, the block
// written back and the window closed.
//
// The verb reaches it when an item is activated; the countdown calls
// doExecute directly. The verb processor owns it.
#pragma once

#include <cstdint>

#include "bootmenu/loader_block.h"
#include "fox_supp/verb_processor/FXKVerbHandler.h"

class FXKShellWindow;

class execute_handler : public FXKVerbHandler {
public:
  /// `shell` is the menu window: the handler asks it for its current item
  /// and closes it. The block copy and entry table stay the window's; either
  /// may be null (no loader).
  execute_handler(FXKShellWindow* shell, LoaderBlock* copy, uint32_t address, const LoaderEntryTable* table);
  ~execute_handler() override;

  /// Carries out the current item; answers 0 in every case.
  long doExecute(void* data) override;
  /// Every control bound to the verb is enabled.
  long doUpdate(Processor::VerbControl* control, void* data) override;

private:
  FXKShellWindow* shell_;
  LoaderBlock* copy_;
  uint32_t address_;
  const LoaderEntryTable* table_;
};
