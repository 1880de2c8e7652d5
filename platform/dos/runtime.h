// The bits of the extender's C runtime that the module uses beyond the
// standard library: the file of a loaded module, the program's arguments as
// the runtime keeps them, and the runtime's tick clock. `getenv` is the
// standard one.
//
// This header is the whole interface the module relies on.
#pragma once

#include <ctime>

extern "C" {

// The file name of the loaded module that contains `address`, or null when
// the address belongs to no module. Valid while that module stays loaded.
const char* dlname(const void* address);

// The program's arguments, as its start-up code received them. argv[0] is the
// program's own path; the vector ends with a null pointer.
extern int __crt0_argc;
extern char** __crt0_argv;

// The runtime clock: ticks of wall time since the program started, at
// DOS_CLOCKS_PER_SEC ticks per second. The C library's clock() measures
// processor time on this host and must not be used for timers.
#define DOS_CLOCKS_PER_SEC 91
clock_t dos_clock(void);

}  // extern "C"
