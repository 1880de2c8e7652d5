/*
 * Hands the module's block copies to Machine, which checks the range, counts the access and names
 * the call in faults.
 */
#include "platform/dos/dos_memory.h"

#include "platform/dos/sim/machine.h"

extern "C" {

void dosmemget(unsigned long address, size_t length, void* buffer) {
  dos_sim::Machine::instance().moduleRead("dosmemget", address, buffer, length);
}

void dosmemput(const void* buffer, size_t length, unsigned long address) {
  dos_sim::Machine::instance().moduleWrite("dosmemput", address, buffer, length);
}

}  // extern "C"
