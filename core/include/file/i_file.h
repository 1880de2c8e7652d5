// i_file: a file that is read sequentially.
#ifndef VELMORA_CORE_INCLUDE_FILE_I_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_I_FILE_H

#include <cstdint>

#include "core/include/file/file_object.h"

class i_file : public virtual file_object {
 public:
  // Delivers at most `length` bytes into `buffer` and writes how many into
  // `count`. A count below `length` with no stored error means the end of
  // the data. Answers false when the read failed (the error is stored).
  // Readers that need exact counts store the end-of-file error themselves
  // (see StoreEndOfFile).
  virtual bool Read(void* buffer, uint32_t length, uint32_t* count) = 0;

  // Stores the end-of-file error of a read that came up short, unless an
  // error is stored already.
  void StoreEndOfFile(const Common::SourceLocation& where) {
    StoreErrorIfNone(where, Common::kErrorEndOfFile, Common::Msg::EndOfFileReached);
  }
};

#endif  // VELMORA_CORE_INCLUDE_FILE_I_FILE_H
