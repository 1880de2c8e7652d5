/*
 * Keeps the toolkit's settings in a text file beside the running module. The base class turns
 * settings into text and back, while the overrides here supply the file access through a slot: an
 * open call puts a file object in it, the line functions use that object, and closeFile deletes
 * it. Input is loaded whole before any line is read. Errors stay in the file object, and keepFile_
 * carries a refused or failed load over to write(), which then leaves the file alone.
 */
#include "fox_supp/settings/FXKRegistry.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "core/common/error_record_codes.h"
#include "core/common/location.h"
#include "core/common/message_ids.h"
#include "core/common/module_resources.h"
#include "core/include/file/buf_ifile.h"
#include "core/include/file/o_file.h"
#include "core/include/file/os_file_wrapper.h"
#include "core/include/file/os_file_writer.h"

FXIMPLEMENT(FXKRegistry, vfx::FXRegistry, nullptr, 0)

namespace {

// The errors of the settings file carry the name of the file operation
// that met them.
#define SETTINGS_FILE_LOCATION(function)                                                                    \
  (::Common::SourceLocation{::Common::SourceFileConstant(__FILE__) + uint64_t(__LINE__), __FILE__, function, \
                            __LINE__})

// The slot does not record which kind of file it holds, so the cast must match how it was opened:
// i_file for reading, o_file for writing.
i_file* readingFile(const vfx::uni_file& slot) { return static_cast<i_file*>(slot.file); }
o_file* writingFile(const vfx::uni_file& slot) { return static_cast<o_file*>(slot.file); }

}  // namespace

FXKRegistry::FXKRegistry(const vfx::FXWString& appKey, const vfx::FXWString& vendorKey)
    : vfx::FXRegistry(appKey, vendorKey) {}

bool FXKRegistry::read() {
  // Cleared first so that an earlier refusal does not outlast this read; openFileForRead may set
  // it again.
  keepFile_ = false;
  const vfx::FXWString path = getFileName();
  return !path.isEmpty() && parseFile(path, false);
}

bool FXKRegistry::write() {
  const vfx::FXWString path = getFileName();
  const bool written = !keepFile_ && !path.isEmpty() && unparseFile(path);
  setModified(false);
  return written;
}

vfx::FXWString FXKRegistry::getFileName() {
  const std::u16string& module = GetModulePath();
  // An unknown module path has to stay empty, because settingsFileFor would turn it into ".ini"
  // and the callers would take that for a usable path.
  return module.empty() ? vfx::FXWString() : settingsFileFor(vfx::FXWString(module));
}

vfx::FXWString FXKRegistry::settingsFileFor(const vfx::FXWString& modulePath) {
  const std::u16string path = modulePath.toU16String();
  const std::size_t separator = path.find_last_of(u"\\/");
  const std::size_t nameStart = separator == std::u16string::npos ? 0 : separator + 1;
  const std::size_t dot = path.rfind(u'.');
  // Only a dot inside the file name starts its extension; one in front of
  // the name (".profile") is part of it.
  const bool hasExtension = dot != std::u16string::npos && dot > nameStart;
  // For "\a.b\tool" the last dot lies before the name, so the result is "\a.b\tool.ini";
  // "\a.b\tool.efi" is cut at its dot and gives the same.
  return vfx::FXWString(path.substr(0, hasExtension ? dot : path.size()) + u".ini");
}

void FXKRegistry::openFileForRead(vfx::uni_file& slot, const vfx::FXWString& path) {
  slot.file = nullptr;
  const std::u16string name = path.toU16String();
  std::unique_ptr<si_file> file = OpenOSFile(name.c_str());
  if (!file) return;  // missing, or not a path of the medium
  const std::uint64_t size = file->Size();
  if (file->HasError()) {
    keepFile_ = true;
    return;
  }
  if (size > MAX_FILE_SIZE) {
    std::fprintf(stderr, "The settings file %s is larger than %u bytes and is not read.\n", path.toUTF8().c_str(),
                 static_cast<unsigned>(MAX_FILE_SIZE));
    keepFile_ = true;
    return;
  }
  const std::uint32_t length = static_cast<std::uint32_t>(size);
  // An empty file still gets one byte, so a null pointer can only mean a failed allocation; got
  // then stays 0 and equals length.
  std::unique_ptr<char[]> bytes(new (std::nothrow) char[length ? length : 1]);
  std::uint32_t got = 0;
  if (!bytes || (length && !file->Read(bytes.get(), length, &got)) || got != length || file->HasError()) {
    keepFile_ = true;
    return;
  }
  i_file* text = new buf_ifile<char>(std::move(bytes), length);
  slot.file = text;
}

void FXKRegistry::openFileForWrite(vfx::uni_file& slot, const vfx::FXWString& path) {
  const std::u16string name = path.toU16String();
  std::unique_ptr<o_file> file = OpenOSFileForWrite(name.c_str());
  // The slot owns the file until closeFile; after a failed open it holds null, which writeBytes
  // answers with false.
  slot.file = file.release();
}

bool FXKRegistry::readLine(char* buffer, vfx::FXuint size, vfx::uni_file& slot) {
  if (size == 0) return false;
  // One byte is kept for the terminator. With size 5, "abcdef\n" comes back as "abcd" and then
  // "ef", while "abcd\n" fills the buffer before its line feed is seen, so the next call gives an
  // empty line.
  const vfx::FXuint room = size - 1;
  buffer[0] = '\0';
  i_file* file = readingFile(slot);
  if (room == 0 || !file) return false;
  vfx::FXuint count = 0;
  vfx::FXuint position = 0;
  for (;;) {
    const bool hadError = file->HasError();
    std::uint32_t got = 0;
    file->Read(&buffer[position], 1, &got);
    if (!hadError && got == 0)
      file->StoreErrorIfNone(SETTINGS_FILE_LOCATION("Read"), Common::kErrorEndOfFile, Common::Msg::EndOfFileReached);
    if (file->HasError()) {
      buffer[position] = '\0';
      // count includes dropped carriage returns; it tells a last line without a line feed (true)
      // from a call that found nothing left (false).
      return count != 0;
    }
    ++count;
    if (buffer[position] == '\n') {
      buffer[position] = '\0';
      return true;
    }
    if (buffer[position] != '\r') ++position;
    if (position == room) {
      buffer[position] = '\0';
      return count != 0;
    }
  }
}

void FXKRegistry::closeFile(vfx::uni_file& slot, bool writing) {
  if (writing)
    delete writingFile(slot);
  else
    delete readingFile(slot);
  slot.file = nullptr;
}

bool FXKRegistry::writeBytes(const char* bytes, std::uint32_t length, vfx::uni_file& slot) {
  o_file* file = writingFile(slot);
  if (!file) return false;
  const bool hadError = file->HasError();
  std::uint32_t written = 0;
  file->Write(bytes, length, &written);
  // A shortfall counts as a full disk only if the file had no error before this write, so the
  // first error is the one kept.
  if (!hadError && written < length)
    file->StoreErrorIfNone(SETTINGS_FILE_LOCATION("Write"), Common::kErrorDiskFull, Common::Msg::TheDiskIsFull);
  return !file->HasError();
}

bool FXKRegistry::writeToFile(const char* text, vfx::uni_file& slot) {
  return writeBytes(text, text ? static_cast<std::uint32_t>(std::strlen(text)) : 0, slot);
}

bool FXKRegistry::writeEmptyLine(vfx::uni_file& slot) { return writeBytes("\r\n", 2, slot); }
