#include "bootmenu/boot_choice.h"

#include <strings.h>

#include "bootmenu/execute_command_line.h"

BootChoiceOutcome carryOutBootChoice(BootChoiceSite& site, LoaderBlock* copy, uint32_t address,
                                     const LoaderEntryTable& table) {
  std::string name;
  std::u16string confirmation;
  if (!site.currentItem(name, confirmation)) return BootChoiceOutcome::NoItem;
  if (!confirmation.empty() && !site.confirm(confirmation)) return BootChoiceOutcome::NotConfirmed;

  const int32_t index = findLoaderEntry(copy, table, name);
  if (index < 0) return BootChoiceOutcome::NoEntry;
  if (index == LoaderShutdownEntry) {
    site.powerOff();
    return BootChoiceOutcome::PowerOff;
  }
  if (strcasecmp(name.c_str(), "continue") != 0 && !site.passZoneGate()) return BootChoiceOutcome::Refused;

  // A found entry means there is a block.
  composeExecuteCommandLine(*copy, name.c_str());
  if (!writeLoaderBlock(*copy, address, index)) return BootChoiceOutcome::NotWritten;
  site.closeWindow();
  return BootChoiceOutcome::Booted;
}
