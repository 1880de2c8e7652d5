// Carrying out a boot choice: what the execute handler does with the menu's
// current item, apart from the window it asks. The handler answers the
// questions below through its window and dialogs.
//
//   confirmation question (if any) -> entry of the loader's table ->
//   "shutdown": power off, nothing written | other entries but "continue":
//   the zone password -> the kernel command line -> the block written back
//   -> the window closed
#pragma once

#include <cstdint>
#include <string>

#include "bootmenu/loader_block.h"

class BootChoiceSite {
public:
  virtual ~BootChoiceSite() = default;
  /// The current item's "name" (8-bit) and "messagebox_confirmation"; false
  /// when there is no current item.
  virtual bool currentItem(std::string& name, std::u16string& confirmation) = 0;
  /// The confirmation box; true only for Yes.
  virtual bool confirm(const std::u16string& question) = 0;
  /// The zone password gate; true when the entry may run.
  virtual bool passZoneGate() = 0;
  /// Switches the machine off (the keyboard poll first); returns when it
  /// did not.
  virtual void powerOff() = 0;
  /// Closes the menu window, which ends the run.
  virtual void closeWindow() = 0;
};

/// How a boot choice ended.
enum class BootChoiceOutcome {
  NoItem,        // no current item
  NotConfirmed,  // the question was not answered Yes
  NoEntry,       // no block, an entry the loader lacks, or a forbidden "continue"
  PowerOff,      // "shutdown": the power off did not switch the machine off
  Refused,       // the zone password was refused
  Booted,        // the block went back to the loader and the window closed
  NotWritten,    // the block could not be written (no loader address)
};

BootChoiceOutcome carryOutBootChoice(BootChoiceSite& site, LoaderBlock* copy, uint32_t address,
                                     const LoaderEntryTable& table);
