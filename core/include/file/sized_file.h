// sized_file: a file that knows its size and can start again from its first
// byte.
#ifndef VELMORA_CORE_INCLUDE_FILE_SIZED_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_SIZED_FILE_H

#include <cstdint>

#include "core/include/file/file_object.h"

class sized_file : public virtual file_object {
 public:
  // Back to the first byte; false when that failed (the error is stored).
  virtual bool Rewind() = 0;
  // The size in bytes; 0 when it cannot be told (the error is stored).
  virtual uint64_t Size() = 0;
};

#endif  // VELMORA_CORE_INCLUDE_FILE_SIZED_FILE_H
