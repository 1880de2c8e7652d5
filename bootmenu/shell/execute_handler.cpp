/*
 * Carries out the menu window's current item by lending that window to carryOutBootChoice.
 * doExecute wraps the window in a ShellSite on the stack and passes it on with the block copy, the
 * address and the entry table; the site then reads the item, asks, runs the password gate, powers
 * off or closes the window when called. The handler keeps plain pointers and frees none of them,
 * so their objects must outlive its use.
 */
#include "bootmenu/shell/execute_handler.h"

#include "bootmenu/boot_choice.h"
#include "bootmenu/dialogs/bootmenu_message_boxes.h"
#include "bootmenu/dialogs/zone_password_dialogs.h"
#include "bootmenu/machine_actions.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "core/common/dos_services.h"
#include "fox_supp/shell/ItemProperties.h"

namespace {

// The window's side of a boot choice.
class ShellSite : public BootChoiceSite {
public:
  explicit ShellSite(FXKShellWindow* shell) : shell_(shell) {}

  bool currentItem(std::string& name, std::u16string& confirmation) override {
    ItemProperties* item = shell_->getCurrentItem();
    // Neither output is written without a current item, so the result must be looked at first.
    if (!item) return false;
    name = item->getNarrow("name");
    confirmation = item->get("messagebox_confirmation").toU16String();
    return true;
  }
  bool confirm(const std::u16string& question) override {
    return BootmenuMessageBoxes::askConfirmation(shell_, vfx::FXWString(question));
  }
  bool passZoneGate() override {
    zone_password_dialogs dialogs(shell_);
    return ZonePassword::checkZonePassword(dialogs);
  }
  void powerOff() override {
    checkKeystroke();
    Common::PowerOffMachine();
  }
  void closeWindow() override { shell_->handle(shell_, FXSEL(vfx::SEL_CLOSE, 0), nullptr); }

private:
  FXKShellWindow* shell_;
};

}  // namespace

execute_handler::execute_handler(FXKShellWindow* shell, LoaderBlock* copy, uint32_t address,
                                 const LoaderEntryTable* table)
    : shell_(shell), copy_(copy), address_(address), table_(table) {}

execute_handler::~execute_handler() = default;

long execute_handler::doExecute(void*) {
  if (!shell_) return 0;
  // The call takes a reference, so a null table is replaced by this empty one.
  static const LoaderEntryTable none;
  ShellSite site(shell_);
  carryOutBootChoice(site, copy_, address_, table_ ? *table_ : none);
  return 0;
}

long execute_handler::doUpdate(Processor::VerbControl* control, void*) {
  if (control) control->enable(true);
  return 1;
}
