// Safe assertion: the one routine through which every internal consistency
// check of the module reports a failure.
//
// A failed check never stops the module unless the environment asks for it:
// VELMORA_SAFE_ASSERT chooses what happens (by words such as "log abort", or
// by a hexadecimal bit set such as 0x24), and VELMORA_SAFE_ASSERT_LOGFILE
// chooses where the report goes ("stdout", "stderr" or a file appended to).
// Execution continues after the check; the call site decides what to do next.
//
// Call sites normally use VELMORA_ASSERT(expr), which reports the asserted
// expression text together with the source file and line.
#ifndef VELMORA_CORE_COMMON_SAFE_ASSERT_H
#define VELMORA_CORE_COMMON_SAFE_ASSERT_H

// Mode bits; a word of the same name in VELMORA_SAFE_ASSERT sets each one.
enum SafeAssertModeBits : unsigned {
  kSafeAssertBreak = 0x01,   // "break": no action of its own here
  kSafeAssertDebug = 0x02,   // "debug": no action of its own here
  kSafeAssertLog = 0x04,     // "log": the message goes to the log target
  kSafeAssertEvent = 0x08,   // "event": no action of its own here
  kSafeAssertMsgBox = 0x10,  // "msgbox": no action of its own here
  kSafeAssertAbort = 0x20,   // "abort": the process aborts after reporting
  kSafeAssertStack = 0x40,   // "stack": no action of its own here
};

// The mode in force while VELMORA_SAFE_ASSERT is unset or empty.
constexpr unsigned kSafeAssertDefaultMode = 0x4E;
// The mode that switches assertions off altogether.
constexpr unsigned kSafeAssertOff = 0xFFFFFFFFu;
// Reports are cut to this many bytes, the terminating NUL included.
constexpr unsigned kSafeAssertMessageSize = 540;

// Reports a failed check of `expression` at `file`:`line`. Formats
// "Assertion failed: <expression>, file <file>, line <line>" (cut to
// kSafeAssertMessageSize bytes) and hands it to SafeAssertReport.
// Returns 1 when the failure was reported, 0 when assertions are off.
// Null texts are reported as empty.
int SafeAssert(const char* expression, const char* file, int line);

// Acts on a failed check according to the mode, which is read from the
// environment on the first call. A null `message` (formatting failed) skips
// the actions that need a message. Returns 1, or 0 when assertions are off.
int SafeAssertReport(const char* expression, const char* file, int line,
                     const char* message);

// Sets the log target from VELMORA_SAFE_ASSERT_LOGFILE: unset leaves it as it
// is, "stdout" and "stderr" select those streams, anything else is a path
// opened for appending that becomes the target only when it opens.
void OpenSafeAssertLog();

// Checks `expr` and reports its text when it is false; execution continues.
#define VELMORA_ASSERT(expr) \
  ((expr) ? (void)0 : (void)::SafeAssert(#expr, __FILE__, __LINE__))

#endif  // VELMORA_CORE_COMMON_SAFE_ASSERT_H
