// FXRegistry: the layer's settings store, one FOX settings database that a
// subclass binds to a file of its choice.
//
// FOX's own registry reads and writes files of the host through stdio, with
// read and write that cannot be overridden. This one reads and writes FOX's
// settings text (fxsettingstext.h) only through its file hooks, which a
// subclass supplies; the base's hooks open nothing, so a plain FXRegistry is
// a store held in memory. read and write are virtual: a subclass decides
// which file they use.
//
// The application makes its store with createRegistry, reads it once when
// it is initialised and writes it, when modified, once when it is destroyed.
//
// A line that fills the parser's buffer (MAXLINE bytes, its end included) is
// dropped with the rest of its line, and so is an entry that would not fit
// in a line once written escaped; a NUL byte ends what is read of a line.
// Damaged lines are skipped (after a damaged section header, entries still go
// to the section before it, as in FOX), and a later duplicate key wins.
#ifndef VFX_FXREGISTRY_H
#define VFX_FXREGISTRY_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// The file slot of the store's hooks: the open file object of a hook, or
/// null when nothing is open.
struct uni_file {
  void* file = nullptr;
};

class FXRegistry : public FX::FXRegistry {
  FXDECLARE(FXRegistry)
public:
  /// The parser's line buffer, in bytes.
  static constexpr FXuint MAXLINE = 4096;

  FXRegistry(const FXWString& appKey = FXWString(), const FXWString& vendorKey = FXWString());

  /// Reads the store's file; the base has none and answers false.
  virtual bool read();

  /// Writes the store's file; the base has none and answers false.
  virtual bool write();

  /// Reads the settings text of `path` into the store, entries replacing
  /// those of the same key (`mark` marks them, as FOX does). False when the
  /// file does not open.
  bool parseFile(const FXWString& path, bool mark);

  /// Writes every entry of the store as settings text to `path`. False when
  /// the file does not open or a write fails. Sections and entries that
  /// could not be read back as themselves are left out: odd names and keys,
  /// and lines too long for the parser.
  bool unparseFile(const FXWString& path);

protected:
  /// Opens `path` and puts the open file into `slot` (null: not opened).
  virtual void openFileForRead(uni_file& slot, const FXWString& path);
  virtual void openFileForWrite(uni_file& slot, const FXWString& path);

  /// Reads one line into `buffer` (`size` bytes), NUL-terminated and
  /// without its line feed; a line longer than the buffer comes back in
  /// pieces. False at the end.
  virtual bool readLine(char* buffer, FXuint size, uni_file& slot);

  /// Closes the file in `slot`, which was opened for writing or reading.
  virtual void closeFile(uni_file& slot, bool writing);

  /// Writes `text` (NUL excluded), or a line end; false once the file has
  /// failed.
  virtual bool writeToFile(const char* text, uni_file& slot);
  virtual bool writeEmptyLine(uni_file& slot);

private:
  FXRegistry(const FXRegistry&) = delete;
  FXRegistry& operator=(const FXRegistry&) = delete;
};

}  // namespace vfx

#endif
