#include "core/common/safe_assert.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Process-wide state of the assertion reporter. The log file is owned here;
// the log target points either at it or at one of the standard streams.
struct AssertState {
  std::mutex guard;
  bool modeRead = false;
  unsigned mode = kSafeAssertDefaultMode;
  std::FILE* target = nullptr;  // null means standard error
  std::unique_ptr<std::FILE, FileCloser> logFile;
};

AssertState& State() {
  // Never destroyed: reports may still arrive from static destructors.
  static AssertState* state = new AssertState;
  return *state;
}

void CloseLogAtExit() {
  AssertState& state = State();
  std::lock_guard<std::mutex> lock(state.guard);
  state.target = nullptr;
  state.logFile.reset();
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return unsigned(c - '0');
  if (c >= 'a' && c <= 'f') return unsigned(c - 'a' + 10);
  return unsigned(c - 'A' + 10);
}

// The number form: digits only, at least one, fitting 32 bits.
bool ParseHexMode(const char* text, unsigned* mode) {
  if (*text == '\0') return false;
  unsigned long long value = 0;
  for (const char* p = text; *p; ++p) {
    if (!IsHexDigit(*p)) return false;
    value = value * 16 + HexDigitValue(*p);
    if (value > 0xFFFFFFFFull) return false;
  }
  *mode = unsigned(value);
  return true;
}

struct ModeWord {
  const char* word;
  unsigned bit;
};

constexpr ModeWord kModeWords[] = {
    {"break", kSafeAssertBreak}, {"debug", kSafeAssertDebug},
    {"log", kSafeAssertLog},     {"event", kSafeAssertEvent},
    {"msgbox", kSafeAssertMsgBox}, {"abort", kSafeAssertAbort},
    {"stack", kSafeAssertStack},
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads VELMORA_SAFE_ASSERT into the mode; answers whether the log target
// must be taken from VELMORA_SAFE_ASSERT_LOGFILE.
bool ReadMode(unsigned* mode) {
  const char* value = std::getenv("VELMORA_SAFE_ASSERT");
  if (value == nullptr || *value == '\0') return false;

  const char* digits = value;
  if (std::strstr(value, "0x") != nullptr || std::strstr(value, "0X") != nullptr)
    digits = value + 2;  // both prefixes are two characters and lie within
  unsigned number = 0;
  if (ParseHexMode(digits, &number) && number != 0) {
    *mode = number;
    return (number & kSafeAssertLog) != 0;
  }

  // The word form looks at the first 127 characters only.
  char words[128];
  std::strncpy(words, value, sizeof words - 1);
  words[sizeof words - 1] = '\0';

  unsigned result = 0;
  bool openLog = false;
  char* p = words;
  while (*p != '\0' && result != kSafeAssertOff) {
    while (IsBlank(*p)) ++p;
    if (*p == '\0') break;
    char* end = p;
    while (*end != '\0' && !IsBlank(*end)) ++end;
    const size_t length = size_t(end - p);
    unsigned bit = 0;
    for (const ModeWord& w : kModeWords) {
      if (std::strlen(w.word) == length && std::strncmp(w.word, p, length) == 0) {
        bit = w.bit;
        break;
      }
    }
    if (bit == 0) {
      result = kSafeAssertOff;  // an unknown word switches everything off
    } else {
      result |= bit;
      if (bit == kSafeAssertLog) openLog = true;
    }
    p = end;
  }
  *mode = result;
  return openLog && result != kSafeAssertOff;
}

void OpenLogLocked(AssertState& state) {
  const char* name = std::getenv("VELMORA_SAFE_ASSERT_LOGFILE");
  if (name == nullptr) return;
  if (std::strcmp(name, "stdout") == 0) {
    state.target = stdout;
    state.logFile.reset();
  } else if (std::strcmp(name, "stderr") == 0) {
    state.target = stderr;
    state.logFile.reset();
  } else {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name, "a"));
    if (!file) return;  // an unusable path leaves the target as it was
    state.logFile = std::move(file);
    state.target = state.logFile.get();
  }
}

}  // namespace

void OpenSafeAssertLog() {
  AssertState& state = State();
  std::lock_guard<std::mutex> lock(state.guard);
  OpenLogLocked(state);
}

int SafeAssertReport(const char* expression, const char* file, int line,
                     const char* message) {
  AssertState& state = State();
  unsigned mode;
  std::FILE* target;
  {
    std::lock_guard<std::mutex> lock(state.guard);
    if (!state.modeRead) {
      state.modeRead = true;
      if (ReadMode(&state.mode)) OpenLogLocked(state);
      std::atexit(CloseLogAtExit);
    }
    mode = state.mode;
    target = state.target ? state.target : stderr;
    if (mode == kSafeAssertOff) return 0;
    if (message != nullptr && (mode & kSafeAssertLog) != 0) {
      // One call per line, so reports from several threads stay whole.
      std::fprintf(target, "%s\n", message);
      std::fflush(target);
    }
  }
  if ((mode & kSafeAssertAbort) != 0) std::abort();
  return 1;
}

int SafeAssert(const char* expression, const char* file, int line) {
  // snprintf never writes past the buffer, whatever the lengths of the
  // expression and the file name; a longer report is simply cut.
  char buffer[kSafeAssertMessageSize];
  const int written = std::snprintf(buffer, sizeof buffer,
                                    "Assertion failed: %s, file %s, line %d",
                                    expression ? expression : "",
                                    file ? file : "", line);
  return SafeAssertReport(expression, file, line, written < 0 ? nullptr : buffer);
}
