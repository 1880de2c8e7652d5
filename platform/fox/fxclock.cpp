/*
 * Answers milliseconds from the steady clock, or from a replacement function kept in one static
 * that the getter and the setter share.
 */
#include "platform/fox/fxclock.h"

#include <chrono>
#include <utility>

namespace vfx {

namespace {
std::function<FXlong()>& driven() {
  static std::function<FXlong()> clock;
  return clock;
}
}  // namespace

FXlong fxmilliseconds() {
  if (driven()) return driven()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void fxsetclock(std::function<FXlong()> clock) { driven() = std::move(clock); }

}  // namespace vfx
