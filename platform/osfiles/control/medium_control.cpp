/*
 * Sets and reads the shared MediumState that the file classes also consult. Access happens under
 * the state's mutex, and the getters return copies made while it is held, so a caller can go
 * through a trace while further opens are recorded.
 */
#include "platform/osfiles/control/medium_control.h"

#include <cstdlib>

#include "platform/osfiles/medium_state.h"

namespace OSFilesControl {

using OSFilesStandIn::MediumState;

void SetMediumRoot(const std::string& hostFolder) {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.root = hostFolder;
  // Tells a root set to empty (no medium) from one that was never set.
  state.rootSet = true;
}

std::string GetMediumRoot() {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.RootLocked();
}

void SetMediumDrive(char letter) {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.drive = letter;
}

void SetMediumWritable(bool writable) {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.writable = writable;
}

std::vector<OpenRecord> GetOpenTrace() {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  return state.trace;
}

void ClearOpenTrace() {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.trace.clear();
}

void InjectReadFailures(int count, bool withBlob) {
  MediumState& state = MediumState::Instance();
  std::lock_guard<std::mutex> lock(state.mutex);
  // Replaces what is left of an earlier count instead of adding to it; a negative count means
  // none.
  state.failingReads = count > 0 ? count : 0;
  state.failuresLeaveBlob = withBlob;
}

// Takes no lock itself: InjectReadFailures locks the same mutex, which is not recursive.
void ClearInjectedFailures() { InjectReadFailures(0, false); }

}  // namespace OSFilesControl
