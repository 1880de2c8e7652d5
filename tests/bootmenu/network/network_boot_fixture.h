// A network boot on the simulated PC: a PXE boot ROM whose cached reply names
// 127.0.0.1 as the boot server, a real TFTP server there, and a boot medium
// folder of its own. The run's client, configuration text and command-line
// state are forgotten before each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "platform/dos/control/pc_control.h"
#include "platform/osfiles/control/medium_control.h"
#include "platform/pxe/control/pxe_control.h"
#include "tests/fixtures/tftp/tftp_server.h"

namespace velmora_test {

class NetworkBootTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-medium-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    medium = pattern;
    OSFilesControl::SetMediumRoot(medium);
    OSFilesControl::ClearOpenTrace();
    reply.clientMac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    reply.serverAddress = {127, 0, 0, 1};
    setup.serverPortMap[69] = server.port();
    setup.tftpTimeoutMs = 1500;
    boot();
  }

  void TearDown() override {
    OSFilesControl::SetMediumRoot("");
    std::string command = "rm -rf '" + medium + "'";
    if (std::system(command.c_str()) != 0) {
      // A leftover folder under /tmp harms no later test.
    }
  }

  // Powers the PC on again with the current reply and setup; the next use of
  // the client scans for the firmware anew.
  void boot(bool withFirmware = true) {
    dos_sim::resetMachine();
    setup.reply = pxe_sim::buildDhcpReply(reply);
    if (withFirmware) pxe_sim::installPxeFirmware(setup);
    else pxe_sim::removePxeFirmware();
    ForgetPxeClientForTesting();
    ForgetBootwizConfigForTesting();
    ResetKernelCommandLineRunForTesting();
  }

  void putOnMedium(const std::string& name, const std::string& bytes) const {
    std::ofstream(medium + "/" + name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  // The files the module asked the firmware for, in order.
  static std::vector<std::string> tftpRequests() {
    std::vector<std::string> files;
    for (const pxe_sim::PxeCall& call : pxe_sim::pxeCalls()) {
      if (call.opcode != pxe_sim::PxeOpTftpReadFile) continue;
      size_t open = call.detail.find('"');
      size_t close = call.detail.find('"', open + 1);
      files.push_back(open == std::string::npos ? "" : call.detail.substr(open + 1, close - open - 1));
    }
    return files;
  }

  static uint32_t dosParagraphsInUse() { return dos_sim::dosMemoryInUse().paragraphs; }

  TftpServer server;
  std::string medium;
  pxe_sim::DhcpReplySpec reply;
  pxe_sim::FirmwareSetup setup;
};

}  // namespace velmora_test
