// raccess_file: a file with random access. Rewind and Size come for free
// from the three seeks.
#ifndef VELMORA_CORE_INCLUDE_FILE_RACCESS_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_RACCESS_FILE_H

#include <cstdint>

#include "core/include/file/sized_file.h"

class raccess_file : public virtual sized_file {
 public:
  // Each seek answers the new position.
  virtual uint64_t Seek(uint64_t position) = 0;
  virtual uint64_t SeekRelative(int64_t offset) = 0;
  virtual uint64_t SeekFromEnd(int64_t offset) = 0;

  // Locking is not supported by the family's files: stores the not-supported
  // error (unless an error is stored already) and answers false.
  virtual bool Unlock() {
    StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorNotSupported,
                     Common::Msg::OperationNotSupported);
    return false;
  }

  bool Rewind() override {
    Seek(0);
    return !HasError();
  }

  // The end's position, taken without moving: the position is put back.
  uint64_t Size() override {
    uint64_t here = SeekRelative(0);
    uint64_t size = SeekFromEnd(0);
    Seek(here);
    return size;
  }
};

#endif  // VELMORA_CORE_INCLUDE_FILE_RACCESS_FILE_H
