// The runtime bits: the module file behind an address, the program's
// arguments as the runtime keeps them, and the tick clock.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"
#include "platform/dos/runtime.h"

namespace {

int functionOfThisProgram() { return 1; }

TEST(Runtime, DlnameNamesTheFileHoldingAnAddress) {
  const char* library = dlname(reinterpret_cast<const void*>(&__dpmi_free_dos_memory));
  ASSERT_NE(library, nullptr);
  EXPECT_NE(std::string(library).find("libplatform_dos"), std::string::npos) << library;

  const char* program = dlname(reinterpret_cast<const void*>(&functionOfThisProgram));
  ASSERT_NE(program, nullptr);
  EXPECT_STRNE(program, library);

  EXPECT_EQ(dlname(nullptr), nullptr);
  int local = 0;
  EXPECT_EQ(dlname(&local), nullptr);
}

TEST(Runtime, ProgramArgumentsAreKeptAsGiven) {
  dos_sim::setProgramArguments({"C:\\BOOT\\PROGRAM.EXE", "two words", ""});
  ASSERT_EQ(__crt0_argc, 3);
  EXPECT_STREQ(__crt0_argv[0], "C:\\BOOT\\PROGRAM.EXE");
  EXPECT_STREQ(__crt0_argv[1], "two words");
  EXPECT_STREQ(__crt0_argv[2], "");
  EXPECT_EQ(__crt0_argv[3], nullptr);

  dos_sim::setProgramArguments({});
  EXPECT_EQ(__crt0_argc, 0);
  ASSERT_NE(__crt0_argv, nullptr);
  EXPECT_EQ(__crt0_argv[0], nullptr);
}

TEST(Runtime, AFrozenClockMovesOnlyWhenAdvanced) {
  dos_sim::resetMachine();
  EXPECT_EQ(DOS_CLOCKS_PER_SEC, 91);
  dos_sim::freezeClock(910);
  EXPECT_EQ(dos_clock(), 910);
  EXPECT_EQ(dos_clock(), 910);
  dos_sim::advanceClock(91);
  EXPECT_EQ(dos_clock(), 1001);

  // Let run again, it carries on from where it stood and never goes back.
  dos_sim::runClock();
  clock_t resumed = dos_clock();
  EXPECT_GE(resumed, 1001);
  EXPECT_GE(dos_clock(), resumed);

  // Advancing a running clock moves it at least that far.
  dos_sim::advanceClock(9100);
  EXPECT_GE(dos_clock(), resumed + 9100);
  dos_sim::resetMachine();
  EXPECT_LT(dos_clock(), 9100);
}

}  // namespace
