// The two services that reach below the DOS extender: the true DOS version,
// which tells whether the boot loader answers DOS calls, and switching the
// machine off through the APM BIOS.
#pragma once

#include <cstdint>

namespace Common {

// The true DOS version the boot loader reports (3.99, major in the high
// byte): any other version means the module runs without its loader.
constexpr uint16_t LoaderDosVersion = 0x0363;

// major << 8 | minor of the true DOS version (INT 21h AX=3306h); 0 when
// nothing answers.
uint16_t GetTrueDosVersion();

// Switches the machine off through an APM BIOS of version 1.1 or later.
// Returns 0 when it comes back at all: no APM, a version too old, a failed
// connect or a refused request leave the machine running.
int PowerOffMachine();

}  // namespace Common
