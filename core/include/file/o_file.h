// o_file: a file that is written sequentially.
#ifndef VELMORA_CORE_INCLUDE_FILE_O_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_O_FILE_H

#include <cstdint>

#include "core/include/file/file_object.h"

class o_file : public virtual file_object {
 public:
  // Writes at most `length` bytes from `buffer` and reports how many went
  // into `count`. Answers false when the write failed (the error is stored).
  // A count below `length` without a failure means the medium took no more;
  // writers that need every byte store the disk-full error themselves.
  virtual bool Write(const void* buffer, uint32_t length, uint32_t* count) = 0;
};

#endif  // VELMORA_CORE_INCLUDE_FILE_O_FILE_H
