// A whole network boot through the host program: the scenario's [pxe]
// section puts the boot ROM into the PC, the module reads its files from a
// real TFTP server, and the report's trace shows every firmware call.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/fixtures/tftp/tftp_server.h"
#include "tests/host/host_runner.h"

namespace {

// Starts the host program with a generated scenario and the probe module named here, then checks
// the module's three printed lines and the firmware calls in the JSON report. The medium folder
// named in each scenario does not exist, so bootwiz.cfg can only come over TFTP. The server must
// be running and its port known before the scenario is written, as the port map sends the
// firmware's port 69 there.
const std::string kProbeModule = VELMORA_BINARY_DIR "/tests/fixtures/network_probe_module.so";

testing_support::HostRun runNetworkBoot(const std::string& pxeSection, const std::string& medium) {
  // The pxeSection text may go on with a section of its own, such as [tftp], because [environment]
  // opens with a new header after it.
  std::string scenario = "[loader]\npresent = true\n[entries]\n0 = linux\n[pxe]\n" + pxeSection +
                         "\n[environment]\nVELMORA_BOOT_MEDIUM = " + medium + "\n";
  const std::string scenarioPath = testing_support::scratchPath("scenario.ini");
  // The unnamed stream closes at the end of the statement, so the scenario is completely on disk
  // before the host reads it.
  std::ofstream(scenarioPath, std::ios::binary) << scenario;
  const std::string report = testing_support::scratchPath("report.json");
  return testing_support::runHostWith({"--report", report, scenarioPath, kProbeModule, "linux"}, report);
}

std::vector<std::string> pxeTrace(const nlohmann::json& report) {
  std::vector<std::string> calls;
  for (const auto& entry : report["trace"]) {
    std::string call = entry["call"];
    // rfind with position 0 compares only at the start, which makes this a test for the prefix.
    if (call.rfind("pxe ", 0) == 0) calls.push_back(call);
  }
  return calls;
}

TEST(PxeHostRun, FilesComeFromTheBootServerNamedByTheReply) {
  velmora_test::TftpServer server;
  server.putFile("bootwiz.cfg", "lang=de\r\n[linux]\r\nKERNEL vmlinuz.dat vga=791 ro\r\n");
  server.putFile("001A2B3C4D5E.cfg", "<m><default name=\"linux\" timeout=\"4\"/></m>");
  std::string empty = server.folder() + "/no-medium";  // a medium folder that is not there
  testing_support::HostRun run = runNetworkBoot(
      "client_mac = 00:1a:2b:3c:4d:5e\nserver = 127.0.0.1\ntftp_port_map = 69:" +
          std::to_string(server.port()),
      empty);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, "bootwiz: read\ncommand line: vga=791 ro quiet\nper-machine: read linux 4\n");
  // One cached reply serves both downloads, bootwiz.cfg and the per-machine file.
  EXPECT_EQ(pxeTrace(run.report),
            (std::vector<std::string>{"pxe GET_CACHED_INFO", "pxe TFTP_READ_FILE", "pxe TFTP_READ_FILE"}));
  EXPECT_EQ(run.report["dos_memory_in_use"]["paragraphs"], 0);
}

// A scenario's [tftp] folder is served for the run by a server of the host's
// own, whatever port the scenario's map named.
TEST(PxeHostRun, TheScenariosTftpFolderIsServedForTheRun) {
  const std::string folder = testing_support::scratchPath("tftp");
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/bootwiz.cfg", std::ios::binary) << "[linux]\nKERNEL vmlinuz.dat ro\n";
  std::string empty = folder + "/no-medium";
  testing_support::HostRun run = runNetworkBoot(
      "client_mac = 00:1a:2b:3c:4d:5e\nserver = 127.0.0.1\ntftp_port_map = 69:1\n[tftp]\nfolder = " + folder,
      empty);
  ASSERT_EQ(run.status, 0) << run.errors;
  // The folder has no file for this machine, so the name is empty, which leaves two blanks, and
  // the timeout is the default of 10.
  EXPECT_EQ(run.output, "bootwiz: read\ncommand line: ro quiet\nper-machine: none  10\n");
  std::filesystem::remove_all(folder);
}

TEST(PxeHostRun, RawReplyFileGivesTheServerAndTheMachinesName) {
  velmora_test::TftpServer server;
  server.putFile("0A0B0C0D0E0F.cfg", "<m><default name=\"raw\"/></m>");
  // Only the fields the client needs are set in the zeroed reply: the server address at 20, the
  // hardware address at 28, and the cookie at 236 with an end option right behind it. The lengths
  // are passed explicitly because the server address contains NUL bytes.
  std::string reply(300, '\0');
  reply[0] = 2;
  const char serverAddress[] = {127, 0, 0, 1};
  const char mac[] = {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F};
  reply.replace(20, 4, serverAddress, 4);
  reply.replace(28, 6, mac, 6);
  reply.replace(236, 5, "\x63\x82\x53\x63\xFF", 5);
  const std::string replyPath = testing_support::scratchPath("reply.bin");
  std::ofstream(replyPath, std::ios::binary) << reply;
  testing_support::HostRun run = runNetworkBoot(
      "reply_file = " + replyPath + "\ntftp_port_map = 69:" + std::to_string(server.port()),
      server.folder() + "/no-medium");
  ASSERT_EQ(run.status, 0) << run.errors;
  // This server has no bootwiz.cfg, so the command line stays as empty as the module created it,
  // yet the per-machine file is still fetched.
  EXPECT_EQ(run.output, "bootwiz: none\ncommand line: \nper-machine: read raw 10\n");
}

TEST(PxeHostRun, RefusedReplyMeansNoNetworkFiles) {
  velmora_test::TftpServer server;
  server.putFile("bootwiz.cfg", "lang=de\n");
  testing_support::HostRun run = runNetworkBoot(
      "server = 127.0.0.1\ncached_info = refused\ntftp_port_map = 69:" + std::to_string(server.port()),
      server.folder() + "/no-medium");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.output, "bootwiz: none\ncommand line: \nper-machine: none  10\n");
  // The number of calls is left open, since a refused reply is asked for again each time it is
  // needed; what matters is that no TFTP read appears.
  for (const std::string& call : pxeTrace(run.report)) EXPECT_EQ(call, "pxe GET_CACHED_INFO");
}

}  // namespace
