/*
 * Turns the C calls the module makes into calls on the one Machine, which holds the handlers and
 * the DOS memory allocator and decides the results.
 */
#include "platform/dos/dpmi.h"

#include "platform/dos/sim/machine.h"

using dos_sim::Machine;

extern "C" {

int __dpmi_simulate_real_mode_interrupt(int vector, __dpmi_regs* regs) {
  return Machine::instance().interrupt(vector, regs);
}

// A call without stack words is the general far call with a count of 0, for which a null pointer
// is accepted.
int __dpmi_simulate_real_mode_procedure_retf(__dpmi_regs* regs) {
  return Machine::instance().farCall("far call", regs, 0, nullptr);
}

int __dpmi_simulate_real_mode_procedure_retf_stack(__dpmi_regs* regs, int stack_words,
                                                   const void* stack_data) {
  return Machine::instance().farCall("far call with stack", regs, stack_words, stack_data);
}

int __dpmi_allocate_dos_memory(int paragraphs, int* selector_or_max) {
  return Machine::instance().allocate(paragraphs, selector_or_max);
}

int __dpmi_free_dos_memory(int selector) { return Machine::instance().release(selector); }

}  // extern "C"
