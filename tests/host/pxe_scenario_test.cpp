// The scenario's [pxe] section: a run with a network card's boot ROM, and
// values the host refuses before it starts the module.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/host/host_runner.h"

namespace {

using testing_support::runHost;

const char kLoader[] = "[loader]\npresent = true\n[entries]\n0 = linux\n";

TEST(PxeScenario, RunWithABootRomReturnsAsWithout) {
  std::string scenario = std::string(kLoader) +
                         "[pxe]\npresent = true\nclient_mac = 00:1a:2b:3c:4d:5e\nserver = 127.0.0.1\n"
                         "option60 = 505845436C69656E74\noption43 = \"01 04 E0 00 00 01 FF\"\n"
                         "decoy_address = 0x9B000\nentry = 9D00:0010\ntftp_port_map = 69:6969 1758:6969\n"
                         "reply_size = 552 ; cut by the module\ncached_info = status_fails\n";
  testing_support::HostRun run = runHost(scenario, {});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.report["end_cause"], "returned");
}

TEST(PxeScenario, BadValuesAreRefusedNamingTheKey) {
  struct Case {
    const char* line;
    const char* key;
  };
  const Case cases[] = {
      {"client_mac = 00:1a:2b", "pxe.client_mac"},
      {"server = 127.0.0.256", "pxe.server"},
      {"option60 = 5058454", "pxe.option60"},
      {"option43 = zz", "pxe.option43"},
      {"cached_info = sometimes", "pxe.cached_info"},
      {"structure_address = 0x9C001", "pxe.structure_address"},
      {"structure_address = 0x20000", "pxe.structure_address"},
      {"entry = 0000:0010", "pxe.entry"},
      {"entry = 9D00", "pxe.entry"},
      {"tftp_port_map = 69", "pxe.tftp_port_map"},
      {"tftp_port_map = 69:70000", "pxe.tftp_port_map"},
      {"reply_file = no-such-reply.bin", "pxe.reply_file"},
      {"present = maybe", "pxe.present"},
      // Hex bytes are two hexadecimal digits each: no sign, no blanks inside.
      {"option43 = -1", "pxe.option43"},
      {"option60 = +f", "pxe.option60"},
      {"client_mac = 00:1a:2b:3c:4d:+f", "pxe.client_mac"},
      {"client_mac = 00:1a:2b:3c:4d: 5", "pxe.client_mac"},
      {"server = 127.0.0.+1", "pxe.server"},
      // No limit would let a silent server hang the run.
      {"tftp_timeout_ms = 0", "pxe.tftp_timeout_ms"},
      // The firmware's copy of the reply at 9E000h would overwrite these.
      {"structure_address = 0x9E000", "pxe.structure_address"},
      {"structure_address = 0x9DFB0", "pxe.structure_address"},
      {"decoy_address = 0x9E080", "pxe.decoy_address"},
      // Endless or huge replies are refused after the limit and one byte.
      {"reply_file = /dev/zero", "more than 8 KiB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing_support::HostRun run = runHost(std::string(kLoader) + "[pxe]\n" + c.line + "\n", {});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find(c.key), std::string::npos) << run.errors;
  }
}

TEST(PxeScenario, ReplyFilesUpToTheLimitAreTaken) {
  const std::string atLimit = testing_support::scratchPath("reply_8k.bin");
  const std::string beyond = testing_support::scratchPath("reply_8k1.bin");
  std::ofstream(atLimit, std::ios::binary) << std::string(0x2000, '\0');
  std::ofstream(beyond, std::ios::binary) << std::string(0x2001, '\0');
  testing_support::HostRun taken =
      runHost(std::string(kLoader) + "[pxe]\nreply_file = " + atLimit + "\n", {});
  EXPECT_EQ(taken.status, 0) << taken.errors;
  testing_support::HostRun refused =
      runHost(std::string(kLoader) + "[pxe]\nreply_file = " + beyond + "\n", {});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.errors.find("more than 8 KiB"), std::string::npos) << refused.errors;
}

}  // namespace
