#include "platform/dos/runtime.h"

#include <dlfcn.h>

#include "platform/dos/sim/machine.h"

extern "C" {

namespace {
char* noArguments[] = {nullptr};
}  // namespace

// Until the host sets them, the program has no arguments, but a valid vector.
int __crt0_argc = 0;
char** __crt0_argv = noArguments;

const char* dlname(const void* address) {
  Dl_info info{};
  if (!address || dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname)
    return nullptr;
  return info.dli_fname;
}

clock_t dos_clock(void) { return static_cast<clock_t>(dos_sim::Machine::instance().clockTicks()); }

}  // extern "C"
