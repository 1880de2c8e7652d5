// The host's file system of the boot medium: the module opens files on the
// medium by wide path, asks their size, reads them whole and closes them.
//
//   OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
//   OSFiles::File* file = files ? files->Open(u"\\bootwiz.cfg", 0) : nullptr;
//   if (files) files->Release();      // the file stays open on its own
//   ... file->GetSize(&size); file->Read(buffer, size, &count); ...
//   file->Close();
//
// This header is the whole interface the module relies on. Paths are 16-bit
// text in which bytes of 0x80 and above may stand as U+F880..U+F8FF; "\" is
// the medium's root and separates folders, names match without regard to
// case. A path that could lead off the medium ("..", another drive, a host
// path) opens nothing.
#pragma once

#include <cstdint>

namespace OSFiles {

// An open file of the medium. Released with Close.
class File {
 public:
  // Delivers up to `length` bytes; a count below it means the end. False when
  // the read failed.
  virtual bool Read(void* buffer, uint32_t length, uint32_t* count) = 0;
  virtual bool GetSize(uint64_t* size) = 0;
  // The serialised error chain of the last failure (the core services'
  // error-blob format) as a new[] array the caller frees with delete[];
  // false, with *blob null, when there is none.
  virtual bool GetError(unsigned char** blob, uint32_t* length) = 0;
  // Closes the file and frees the object.
  virtual void Close() = 0;

 protected:
  virtual ~File() = default;
};

// A file of the medium opened for writing. Released with Close.
class WritableFile {
 public:
  // Writes `length` bytes and reports how many were written; false when the
  // write failed.
  virtual bool Write(const void* buffer, uint32_t length, uint32_t* count) = 0;
  // As File::GetError.
  virtual bool GetError(unsigned char** blob, uint32_t* length) = 0;
  // Closes the file and frees the object.
  virtual void Close() = 0;

 protected:
  virtual ~WritableFile() = default;
};

// The medium's file system. Released with Release; files opened through it
// stay usable after that.
class FileSystem {
 public:
  // Opens `path`; mode 0 reads, the only mode the stand-in offers. Null when
  // the file does not exist, is not a plain file, or the path is refused.
  virtual File* Open(const char16_t* path, uint32_t mode) = 0;
  // Opens `path` for writing, made anew (a file that exists is emptied, one
  // that does not is created in a folder that exists). `attributes` and
  // `flags` are taken and not used; callers pass 0. Null when the medium is
  // read-only (the stand-in's default), the path is refused, or the file
  // cannot be made.
  virtual WritableFile* OpenForWrite(const char16_t* path, uint32_t attributes,
                                     uint32_t flags) = 0;
  virtual void Release() = 0;

 protected:
  virtual ~FileSystem() = default;
};

// The medium's file system; null when no medium is present.
FileSystem* OpenOSFiles();

}  // namespace OSFiles
