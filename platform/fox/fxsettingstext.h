// The settings text of FOX 1.6, line by line: what the layer's settings
// store reads and writes.
//
//   [Section]
//   key=value
//   other="quoted \"value\"\twith escapes\x0A"
//
// A line is a section header, an entry, or nothing (blank, or a comment
// starting with "#" or ";"). Blanks around keys and unquoted values do not
// count. A quoted value takes the escapes \n \r \t \b \v \a \f \\ \" \' \xHH
// and octal \NNN; text after its closing quote is ignored. FOX writes a value
// quoted when it has bytes outside printable ASCII, quotes, backslashes, or
// blanks at its ends, and so does the layer.
#ifndef VFX_FXSETTINGSTEXT_H
#define VFX_FXSETTINGSTEXT_H

#include <cstddef>
#include <string>

namespace vfx {

/// One line of settings text, as read.
struct FXSettingsLine {
  enum Kind {
    NOTHING,  /// blank or a comment
    SECTION,  /// "[name]"; text after the "]" is ignored
    ENTRY,    /// "key=value"
    DAMAGED   /// neither: no "]", an empty name or key, no "="
  };
  Kind kind = NOTHING;
  std::string name;   /// the section's name, or the entry's key
  std::string value;  /// the entry's value, escapes decoded
};

/// Reads one line of `length` bytes (without its line end). A decoded NUL
/// ends a value.
FXSettingsLine fxparsesettingsline(const char* text, std::size_t length);

/// A value as it stands after "key=", quoted where it needs to be.
std::string fxenquotesetting(const std::string& value);

/// Whether a section name or key reads back as itself when written: not
/// empty, no line ends, no "]" in a name; no "=", no blanks at its ends and
/// no "#", ";" or "[" in front for a key.
bool fxwritablesectionname(const std::string& name);
bool fxwritablesettingkey(const std::string& key);

}  // namespace vfx

#endif
