// A module that does what the boot menu does on a network boot, for the host
// tests: reads bootwiz.cfg (the medium first, then TFTP), builds the command
// line of the entry named by its first argument, and reads the per-machine
// file. It prints one line for each.
#include <cstdio>
#include <memory>

#include "bootmenu/bootwiz_config.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/loader_block.h"
#include "bootmenu/per_machine_file.h"
#include "core/xml/xml_node.h"

extern "C" __attribute__((visibility("default"))) int bootmenu_main(int argc, char** argv) {
  const char* text = readBootwizConfig();
  std::printf("bootwiz: %s\n", text ? "read" : "none");
  LoaderBlock copy{};
  buildKernelCommandLine(&copy, argc > 1 ? argv[1] : "linux", false);
  std::printf("command line: %s\n", copy.commandLine);
  std::unique_ptr<XmlNode> machine = loadPxeClientMenu(nullptr);
  per_machine_default choice = readPerMachineDefault(machine.get());
  std::printf("per-machine: %s %s %u\n", machine ? "read" : "none", choice.name.c_str(), choice.timeout);
  std::fflush(stdout);
  return 0;
}
