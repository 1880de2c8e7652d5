// The zone password gate: whether an entry other than "continue" may run on a
// medium that carries the password of the password-protected zone.
//
// The zone password file "\7E2F05~1" in the medium's root holds three lines
// of UTF-16 (little-endian, no byte-order mark, separated by line feeds; a
// carriage return is part of its line): the password, the secret question
// and its answer, each in the stored-text encoding (converter kind 4). The
// marker file "\7BD613~1", when present, gives the prompt of the OEM zone.
//
// The gate fails closed: a missing or empty file, or an empty stored first
// line (what the tool writes for no password), means there is no password;
// a first line that does not decode still brings the prompt, and no typed
// password matches it, while the secret question works when its lines
// decode. A file above 64 KiB is treated as one whose first line does not
// decode. Secrets are compared in time that does not depend on where they
// differ, overwritten when the ask ends, and never put into an error, a
// message or any output.
#pragma once

#include <unicode/unistr.h>

#include <cstdint>

namespace ZonePassword {

// Which prompt the password dialog shows.
enum class Prompt {
  NorrowZone,  // catalogue text 39
  OemZone,     // catalogue text 41, with the marker file present
};

// What the person did in the password dialog.
enum class Answer {
  Cancelled,       // the dialog was closed without OK
  Entered,         // OK, with the field's text
  SecretAnswered,  // the secret question was answered right (checkSecretAnswer)
};

// The dialogs of the gate, which the menu's window provides. The gate calls
// them on the GUI thread, inside the execute handler.
class Dialogs {
public:
  virtual ~Dialogs() = default;
  // Runs the password dialog. For Entered, `typed` receives the field's text;
  // the gate overwrites it when the ask ends.
  virtual Answer askPassword(Prompt prompt, icu::UnicodeString& typed) = 0;
  // The error box with catalogue text 13, after a password that does not match.
  virtual void showPasswordIncorrect() = 0;
};

// The catalogue text of a prompt.
uint32_t promptMessage(Prompt prompt);

// Whether the entry may run: true at once without a password; otherwise the
// password dialog decides (a matching password, or the secret answered), and
// a mismatch shows the error box. Cancelling refuses silently.
bool checkZonePassword(Dialogs& dialogs);

// Line 1, 2 or 3 of the file, decoded; empty when the file is missing, empty
// or above the bound, the line is missing or empty, or it does not decode.
icu::UnicodeString readZoneSecretLine(int line);

// True when `answer` equals the decoded third line and that line is not empty.
bool checkSecretAnswer(const icu::UnicodeString& answer);

// Equality of two texts in 16-bit units, in time that depends only on the
// longer length, never on where they differ.
bool sameSecret(const icu::UnicodeString& a, const icu::UnicodeString& b);

// Overwrites a text's units before emptying it.
void wipeSecret(icu::UnicodeString& text);

// The files' names on the medium and the bound of the password file.
inline constexpr char16_t kZonePasswordFile[] = u"\\7E2F05~1";
inline constexpr char16_t kOemMarkerFile[] = u"\\7BD613~1";
inline constexpr uint64_t kMaxZoneFileBytes = 64 * 1024;

}  // namespace ZonePassword
