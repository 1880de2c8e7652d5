// ri_file: a sequential file with random access.
#ifndef VELMORA_CORE_INCLUDE_FILE_RI_FILE_H
#define VELMORA_CORE_INCLUDE_FILE_RI_FILE_H

#include "core/include/file/raccess_file.h"
#include "core/include/file/si_file.h"

class ri_file : public si_file, public raccess_file {
 public:
  // Not supported: stores the not-supported error (unless an error is
  // stored already) and answers false.
  virtual bool LockShared() {
    StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorNotSupported,
                     Common::Msg::OperationNotSupported);
    return false;
  }
};

#endif  // VELMORA_CORE_INCLUDE_FILE_RI_FILE_H
