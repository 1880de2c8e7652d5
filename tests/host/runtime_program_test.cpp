// [runtime] program names the file that plays the loader's program for the
// resource layer; without the key the module sees no program at all.
#include <gtest/gtest.h>

#include "tests/host/host_runner.h"

namespace {

using testing_support::runHost;

TEST(RuntimeProgram, TheScenarioNamesTheProgramBesideItself) {
  const std::string program = testing_support::scratchPath("program.zip");
  std::ofstream(program, std::ios::binary) << "PK";
  const std::string name = program.substr(program.rfind('/') + 1);
  struct Case {
    std::string section;
    std::string printed;
  } cases[] = {
      {"[runtime]\nprogram = " + name + "\n", "env " + program + "\n"},
      {"[runtime]\nprogram = " + program + "\n", "env " + program + "\n"},
      {"", "env (unset)\n"},
  };
  setenv("VELMORA_PROGRAM_MODULE", "/stray/from/the/caller", 1);
  for (const Case& c : cases) {
    testing_support::HostRun run = runHost("[loader]\npresent = false\n" + c.section, {"env=VELMORA_PROGRAM_MODULE"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, c.printed) << c.section;
  }
  unsetenv("VELMORA_PROGRAM_MODULE");

  testing_support::HostRun missing = runHost("[runtime]\nprogram = no-such-program.zip\n", {});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.errors.find("runtime.program: no file"), std::string::npos) << missing.errors;
}

}  // namespace
