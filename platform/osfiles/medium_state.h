// The stand-in's process-wide state, shared by the facade and its control.
#pragma once

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/osfiles/control/medium_control.h"

namespace OSFilesStandIn {

struct MediumState {
  static MediumState& Instance() {
    static MediumState* state = new MediumState;  // outlives every exit handler
    return *state;
  }

  // The medium's folder: the one set, else the environment's.
  std::string RootLocked() const {
    if (rootSet) return root;
    const char* env = std::getenv("VELMORA_BOOT_MEDIUM");
    return env ? env : "";
  }

  // True when an injected failure is due; it is used up.
  bool TakeReadFailure(bool& withBlob) {
    std::lock_guard<std::mutex> lock(mutex);
    if (failingReads == 0) return false;
    --failingReads;
    withBlob = failuresLeaveBlob;
    return true;
  }

  std::mutex mutex;
  std::string root;
  bool rootSet = false;
  char drive = 'C';
  bool writable = false;
  std::vector<OSFilesControl::OpenRecord> trace;
  int failingReads = 0;
  bool failuresLeaveBlob = false;
};

}  // namespace OSFilesStandIn
