// The menu window in this process over a simulated loader and a fresh copy
// of the sample medium: the machine and the module's run state reset before
// each test, the window destroyed and the copy removed after it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "bootmenu/shell/bootmenu_shell.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/bootmenu/dialogs/dialog_input.h"
#include "tests/bootmenu/loader_machine.h"

namespace shell_test {

class ShellOnMedium : public testing::Test {
protected:
  explicit ShellOnMedium(const char* name) : name_(name) {}

  void SetUp() override {
    dos_sim::resetMachine();
    ForgetPxeClientForTesting();
    ForgetBootwizConfigForTesting();
    ResetKernelCommandLineRunForTesting();
    medium = std::filesystem::path(testing::TempDir()) / (std::string(name_) + "_medium_" + std::to_string(getpid()));
    std::filesystem::remove_all(medium);
    std::filesystem::copy(VELMORA_SOURCE_DIR "/examples/medium", medium,
                          std::filesystem::copy_options::recursive);
    OSFilesControl::SetMediumRoot(medium.string());
  }
  void TearDown() override {
    if (shell) {
      shell->destroy();
      delete shell;
      shell = nullptr;
    }
    OSFilesControl::SetMediumRoot("");
    std::filesystem::remove_all(medium);
  }

  // The loader of the sample runs with these entries, then the window is
  // made and shown.
  void startShell(const std::vector<std::string>& entries, bool withLoader = true) {
    machine = std::make_unique<testing_support::LoaderMachine>(
        withLoader ? testing_support::LoaderMachine::Dos::Loader : testing_support::LoaderMachine::Dos::Silent);
    laid = machine->lay(entries, 0, "root=/dev/ram0");
    shell = new bootmenu_shell(&velmora_test::app());
    shell->create();
    shell->show(vfx::PLACEMENT_DEFAULT);
    dialog_input::settle(100);
  }

  std::filesystem::path medium;
  std::unique_ptr<testing_support::LoaderMachine> machine;
  std::vector<uint8_t> laid;  // the block as the loader wrote it
  bootmenu_shell* shell = nullptr;

private:
  const char* name_;
};

/// Puts the pointer on `window`'s centre the way a hand would, moving once
/// more so that the countdown stops and its pointer grab is gone before the
/// next button or wheel event.
inline void pointPastTheCountdown(FX::FXWindow* window, FXint& x, FXint& y) {
  vfx_test::windowCentre(window, x, y);
  vfx_test::movePointer(velmora_test::app(), x, y);
  dialog_input::settle(60);
  vfx_test::movePointer(velmora_test::app(), x + 1, y);
  dialog_input::settle(60);
}

}  // namespace shell_test
