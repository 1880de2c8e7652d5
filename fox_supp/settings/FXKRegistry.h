// FXKRegistry: the toolkit's settings store, bound to one text file on the
// boot medium next to the module: the module's path with the extension of
// its file name replaced by ".ini".
//
// Windows keep their state in it (layouts, view settings, the message box's
// "do not show again" answers). The application makes it through
// createRegistry, reads it once at init and writes it back at destroy when
// something changed.
//
// The file comes from the boot medium, which anyone who writes the medium
// controls. A file that is missing or cannot be read leaves every setting at
// its default, without a message. A file larger than MAX_FILE_SIZE is not
// read (one line on standard error names it) and, like one that could not
// be read, is never replaced during the run, so that a file the store did
// not understand is not lost. Failures to write are stored in the file
// object and reported only through write's answer.
#ifndef VELMORA_FOX_SUPP_SETTINGS_FXKREGISTRY_H
#define VELMORA_FOX_SUPP_SETTINGS_FXKREGISTRY_H

#include <cstdint>

#include "platform/fox/vfx.h"

class FXKRegistry : public vfx::FXRegistry {
  FXDECLARE(FXKRegistry)
public:
  /// The largest settings file that is read.
  static constexpr std::uint64_t MAX_FILE_SIZE = 1u << 20;

  FXKRegistry(const vfx::FXWString& appKey = vfx::FXWString(), const vfx::FXWString& vendorKey = vfx::FXWString());

  /// Reads the settings file; false when it is missing, unreadable or too
  /// large (the store keeps what it had).
  bool read() override;

  /// Writes the settings file; the store counts as unmodified afterwards,
  /// whether or not the file was written.
  bool write() override;

  /// The settings file: the module's path with ".ini" in place of the
  /// extension of its last component, or appended when it has none.
  virtual vfx::FXWString getFileName();

  /// The name rule on any path.
  static vfx::FXWString settingsFileFor(const vfx::FXWString& modulePath);

  /// Whether the file of the last read must not be replaced.
  bool keepsFile() const { return keepFile_; }

protected:
  /// Opens a file of the boot medium and reads it whole into memory; the
  /// slot holds the i_file over those bytes.
  void openFileForRead(vfx::uni_file& slot, const vfx::FXWString& path) override;
  /// Opens a file of the boot medium for writing; the slot holds its o_file.
  void openFileForWrite(vfx::uni_file& slot, const vfx::FXWString& path) override;
  /// Reads one line byte by byte: carriage returns are dropped, the line
  /// feed ends the line, a line longer than the buffer comes back in pieces,
  /// and a last line without a line feed counts as a line. The end of the
  /// file is stored in the file as its error.
  bool readLine(char* buffer, vfx::FXuint size, vfx::uni_file& slot) override;
  void closeFile(vfx::uni_file& slot, bool writing) override;
  /// Write through the file; a write that takes fewer bytes than given
  /// stores the disk-full error in the file.
  bool writeToFile(const char* text, vfx::uni_file& slot) override;
  /// Writes "\r\n".
  bool writeEmptyLine(vfx::uni_file& slot) override;

private:
  bool writeBytes(const char* bytes, std::uint32_t length, vfx::uni_file& slot);

  bool keepFile_ = false;
};

#endif
