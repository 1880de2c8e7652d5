/*
 * Checks what SafeAssert writes, where it writes it and what it returns, for the modes and log
 * targets chosen through two environment variables. A case forks a child that redirects its
 * streams to files, sets the variables and makes the call; the result comes back as the exit
 * status or signal. The parent then reads the files and compares their whole contents. Environment
 * and stream changes die with the child, so the cases do not affect one another except through the
 * files, which must be cleared between them.
 */
#include "core/common/safe_assert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The mode is read once per process, so every case runs in a child process
// of its own (a death-test fork) whose standard streams go to files that the
// parent reads afterwards.
class SafeAssertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // The process id keeps test processes that run at the same time from sharing files.
    const std::string base = ::testing::TempDir() + "safe_assert_" +
                             std::to_string(::getpid()) + "_";
    errPath_ = base + "stderr.txt";
    outPath_ = base + "stdout.txt";
    logPath_ = base + "log.txt";
    ClearFiles();
  }
  void TearDown() override { ClearFiles(); }

  void ClearFiles() {
    for (const std::string* p : {&errPath_, &outPath_, &logPath_}) std::remove(p->c_str());
  }

  // Runs in the child: sets the environment, redirects the streams and
  // reports one failed check.
  int RunInChild(const char* mode, const char* logFile, const char* expression,
                 const char* file, int line) {
    Redirect(errPath_, 2);
    Redirect(outPath_, 1);
    // The variables must be in place before SafeAssert runs, since its first use in the process
    // fixes the mode. A null clears the variable, so a value inherited from the caller's shell
    // cannot leak in.
    if (mode) ::setenv("VELMORA_SAFE_ASSERT", mode, 1);
    else ::unsetenv("VELMORA_SAFE_ASSERT");
    if (logFile) ::setenv("VELMORA_SAFE_ASSERT_LOGFILE", logFile, 1);
    else ::unsetenv("VELMORA_SAFE_ASSERT_LOGFILE");
    return SafeAssert(expression, file, line);
  }

  static void Redirect(const std::string& path, int fd) {
    // The forked child inherits a copy of the parent's unwritten stdio buffers. Flushing sends
    // them to the old target; otherwise they would end up in the file and break the exact
    // comparison.
    std::fflush(nullptr);
    int f = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(f, fd);
    ::close(f);
  }

  // A file that was never created reads as an empty string, so "nothing was written" needs no
  // separate check.
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string errPath_, outPath_, logPath_;
};

// What RunInChild must produce for "!Started", "thread.cpp" and 77; the comparisons include the
// newline.
const char kReport[] = "Assertion failed: !Started, file thread.cpp, line 77\n";

enum class Target { None, Stderr, Stdout, LogFile };
// Reported means that SafeAssert returned 1, even if no target received text; Off means that it
// returned 0; Aborted means that the child died by SIGABRT.
enum class Outcome { Reported, Off, Aborted };

struct ModeCase {
  const char* name;
  const char* mode;     // VELMORA_SAFE_ASSERT, null for unset
  const char* logFile;  // VELMORA_SAFE_ASSERT_LOGFILE: null unset, "@" our file
  Target target;
  Outcome outcome;
};

// The mode is either a list of words or a single hexadecimal number. One unknown word switches
// everything off, whatever stands beside it. In the numbers, 0x04 is the log bit and 0x20 the
// abort bit: 0x4E contains 0x04 and logs, 0x2 does not, and 0x24 logs and then aborts. An unset or
// empty mode still logs, but to stderr even when a log file is named.
const ModeCase kModeCases[] = {
    {"unset writes to stderr", nullptr, nullptr, Target::Stderr, Outcome::Reported},
    {"unset ignores the log file variable", nullptr, "@", Target::Stderr, Outcome::Reported},
    {"empty keeps the initial mode", "", "@", Target::Stderr, Outcome::Reported},
    {"log word", "log", nullptr, Target::Stderr, Outcome::Reported},
    {"log word opens the log file", "log", "@", Target::LogFile, Outcome::Reported},
    {"log to stdout", "log", "stdout", Target::Stdout, Outcome::Reported},
    {"log to stderr", "log", "stderr", Target::Stderr, Outcome::Reported},
    {"missing log folder stays on stderr", "log", "/nonexistent-folder/x/log.txt",
     Target::Stderr, Outcome::Reported},
    {"debug and msgbox are silent", "debug msgbox", "@", Target::None, Outcome::Reported},
    {"blanks only give an empty mode", "   ", "@", Target::None, Outcome::Reported},
    {"several blanks between words", "  debug   log  ", "@", Target::LogFile,
     Outcome::Reported},
    {"log and an unknown word switch off", "log bogus", "@", Target::None, Outcome::Off},
    {"unknown word first switches off", "bogus log", "@", Target::None, Outcome::Off},
    {"words are case-sensitive", "Log", "@", Target::None, Outcome::Off},
    {"words are compared whole", "logs", "@", Target::None, Outcome::Off},
    {"hex with prefix", "0x4E", "@", Target::LogFile, Outcome::Reported},
    {"hex without prefix", "4E", "@", Target::LogFile, Outcome::Reported},
    {"hex without log bit", "0x2", "@", Target::None, Outcome::Reported},
    {"capital prefix", "0X04", "@", Target::LogFile, Outcome::Reported},
    {"hex zero is a word", "0x0", "@", Target::None, Outcome::Off},
    {"prefix with no digits", "0x", "@", Target::None, Outcome::Off},
    {"prefix with non-digits", "0xZZ", "@", Target::None, Outcome::Off},
    {"digits followed by text", "0x4E log", "@", Target::None, Outcome::Off},
    {"log and abort words", "log abort", "@", Target::LogFile, Outcome::Aborted},
    {"hex log and abort", "0x24", "@", Target::LogFile, Outcome::Aborted},
    {"abort alone writes nothing", "abort", "@", Target::None, Outcome::Aborted},
};

TEST_F(SafeAssertTest, ModesAndTargets) {
  for (const ModeCase& c : kModeCases) {
    SCOPED_TRACE(c.name);
    // The log file is appended to, so a report left by the previous row would be read as this
    // row's.
    ClearFiles();
    // The table is built before the fixture knows its paths, so "@" is replaced by the real log
    // path here.
    const char* logFile = c.logFile && std::string(c.logFile) == "@" ? logPath_.c_str()
                                                                      : c.logFile;
    auto child = [&] {
      int result = RunInChild(c.mode, logFile, "!Started", "thread.cpp", 77);
      std::fflush(nullptr);
      // Leaves without running the parent's exit handlers or destructors in the fork. Result 1
      // becomes 11 and 0 becomes 10, so that neither is confused with an ordinary exit status;
      // other results give 12. _Exit need not flush stdio, hence the flush before it.
      std::_Exit(result == 1 ? 11 : result == 0 ? 10 : 12);
    };
    switch (c.outcome) {
      case Outcome::Reported:
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(11), "");
        break;
      case Outcome::Off:
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(10), "");
        break;
      case Outcome::Aborted:
        EXPECT_EXIT(child(), ::testing::KilledBySignal(SIGABRT), "");
        break;
    }
    // The three files are checked for each row, so a report sent to a second target as well would
    // also fail.
    EXPECT_EQ(Slurp(errPath_), c.target == Target::Stderr ? kReport : "");
    EXPECT_EQ(Slurp(outPath_), c.target == Target::Stdout ? kReport : "");
    EXPECT_EQ(Slurp(logPath_), c.target == Target::LogFile ? kReport : "");
  }
}

// Only the first 127 characters are looked at for words.
TEST_F(SafeAssertTest, WordsPastTheFirst127CharactersAreIgnored) {
  // 3 + 124 = 127 characters come before "bogus". If it were read, the mode would be off and the
  // result 0, as in the "log bogus" row; the expected status 1 shows that just "log" counted.
  const std::string mode = "log" + std::string(124, ' ') + "bogus";
  EXPECT_EXIT(std::_Exit(RunInChild(mode.c_str(), nullptr, "!Started", "thread.cpp", 77)),
              ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Slurp(errPath_), kReport);
}

TEST_F(SafeAssertTest, LogFileIsAppendedTo) {
  { std::ofstream(logPath_) << "earlier\n"; }
  EXPECT_EXIT(std::_Exit(RunInChild("log", logPath_.c_str(), "!Started", "thread.cpp", 77)),
              ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Slurp(logPath_), std::string("earlier\n") + kReport);
}

// The report is cut to the buffer, whatever the lengths of its parts.
TEST_F(SafeAssertTest, LongReportsAreCutSafely) {
  struct LengthCase {
    size_t expressionLength;
    size_t fileLength;
  };
  const LengthCase cases[] = {{600, 10}, {10, 600}, {5000, 5000}, {530, 0}};
  const std::string prefix = "Assertion failed: ";
  for (const LengthCase& c : cases) {
    ClearFiles();
    const std::string expression(c.expressionLength, 'e');
    const std::string file(c.fileLength, 'f');
    EXPECT_EXIT(std::_Exit(RunInChild(nullptr, nullptr, expression.c_str(), file.c_str(), 9)),
                ::testing::ExitedWithCode(1), "");
    std::string full = prefix + expression + ", file " + file + ", line 9";
    // One place of the buffer is left for the terminator, and the newline comes on top of the cut
    // text. resize would pad a shorter text with NULs, so a new case must be at least this long.
    full.resize(kSafeAssertMessageSize - 1);
    EXPECT_EQ(Slurp(errPath_), full + "\n");
  }
}

TEST_F(SafeAssertTest, NullTextsAreReportedEmpty) {
  EXPECT_EXIT(std::_Exit(RunInChild(nullptr, nullptr, nullptr, nullptr, 3)),
              ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Slurp(errPath_), "Assertion failed: , file , line 3\n");
}

TEST_F(SafeAssertTest, ReportWithoutMessageSkipsTheLog) {
  // Calls SafeAssertReport directly with a null message. The result is still 1 although the log
  // mode is on, but nothing reaches stderr.
  EXPECT_EXIT(
      {
        Redirect(errPath_, 2);
        ::setenv("VELMORA_SAFE_ASSERT", "log", 1);
        ::unsetenv("VELMORA_SAFE_ASSERT_LOGFILE");
        std::_Exit(SafeAssertReport("x", "y", 1, nullptr));
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(Slurp(errPath_), "");
}

// The log target can be switched while the process runs, before and after
// the mode was read.
TEST_F(SafeAssertTest, OpenSafeAssertLogSwitchesTheTarget) {
  // An explicit OpenSafeAssertLog call obeys the file variable even with the mode unset, unlike
  // the table row where SafeAssert alone ignores it. The three reports are told apart by their
  // text: the first goes to the file, the others to stderr.
  EXPECT_EXIT(
      {
        Redirect(errPath_, 2);
        ::unsetenv("VELMORA_SAFE_ASSERT");
        ::setenv("VELMORA_SAFE_ASSERT_LOGFILE", logPath_.c_str(), 1);
        OpenSafeAssertLog();
        SafeAssert("first", "a.cpp", 1);
        ::setenv("VELMORA_SAFE_ASSERT_LOGFILE", "stderr", 1);
        OpenSafeAssertLog();
        SafeAssert("second", "a.cpp", 2);
        ::unsetenv("VELMORA_SAFE_ASSERT_LOGFILE");
        OpenSafeAssertLog();  // unset: the target stays
        SafeAssert("third", "a.cpp", 3);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Slurp(logPath_), "Assertion failed: first, file a.cpp, line 1\n");
  EXPECT_EQ(Slurp(errPath_),
            "Assertion failed: second, file a.cpp, line 2\n"
            "Assertion failed: third, file a.cpp, line 3\n");
}

TEST_F(SafeAssertTest, MacroReportsTheExpressionAndContinues) {
  EXPECT_EXIT(
      {
        Redirect(errPath_, 2);
        ::unsetenv("VELMORA_SAFE_ASSERT");
        int reached = 0;
        const int started = 0;
        VELMORA_ASSERT(!started);  // holds: nothing reported
        VELMORA_ASSERT(started);   // fails: reported, and execution goes on
        reached = 1;
        std::_Exit(reached ? 5 : 6);
      },
      ::testing::ExitedWithCode(5), "");
  const std::string report = Slurp(errPath_);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(report.rfind("Assertion failed: started, file ", 0), 0u) << report;
  EXPECT_NE(report.find(", file tests/core/common/safe_assert_test.cpp, line "), std::string::npos) << report;
  // A single newline means a single report, so the assertion that held wrote nothing.
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
}

}  // namespace
