// The DOS extender's DPMI services as the module calls them: real-mode
// interrupts and far calls through a register block, and allocation of
// conventional (below 1 MiB) memory in paragraphs of 16 bytes.
//
// This header is the whole interface the module relies on. Every register
// the caller does not set must be 0 (clear the block before filling it).
#pragma once

#include <cstdint>

extern "C" {

#pragma pack(push, 1)
// The real-mode register block: the 32-bit general registers in the order
// EDI, ESI, EBP, a reserved word, EBX, EDX, ECX, EAX, then the 16-bit flags
// and the segment registers ES, DS, FS, GS, the far address IP, CS and the
// stack SS:SP. `x` and `h` view the same bytes as 16-bit and 8-bit halves.
// Flags, SS and SP left 0 make the host supply a real-mode stack.
typedef union __dpmi_regs {
  struct {
    uint32_t edi, esi, ebp, res, ebx, edx, ecx, eax;
  } d;
  struct {
    uint16_t di, di_hi, si, si_hi, bp, bp_hi, res, res_hi;
    uint16_t bx, bx_hi, dx, dx_hi, cx, cx_hi, ax, ax_hi;
    uint16_t flags, es, ds, fs, gs, ip, cs, sp, ss;
  } x;
  struct {
    uint8_t edi[4], esi[4], ebp[4], res[4];
    uint8_t bl, bh, ebx_b2, ebx_b3, dl, dh, edx_b2, edx_b3;
    uint8_t cl, ch, ecx_b2, ecx_b3, al, ah, eax_b2, eax_b3;
  } h;
} __dpmi_regs;
#pragma pack(pop)

// Flag bits of __dpmi_regs::x.flags after a call.
#define DPMI_FLAG_CARRY 0x0001
#define DPMI_FLAG_ZERO 0x0040

// Issues real-mode INT `vector` with the registers in `regs` and stores the
// registers the handler left. 0 on success, -1 when the call failed.
int __dpmi_simulate_real_mode_interrupt(int vector, __dpmi_regs* regs);

// Calls the real-mode far procedure at regs->x.cs:regs->x.ip, which returns
// with RETF. 0 on success, -1 when the call failed.
int __dpmi_simulate_real_mode_procedure_retf(__dpmi_regs* regs);

// As above, with `stack_words` 16-bit words from `stack_data` pushed on the
// real-mode stack first (the lowest address holds the first word).
int __dpmi_simulate_real_mode_procedure_retf_stack(__dpmi_regs* regs, int stack_words,
                                                   const void* stack_data);

// Allocates `paragraphs` × 16 bytes of conventional memory. Returns the
// block's real-mode segment and stores its selector in *selector_or_max; on
// failure returns -1 and stores the largest block available, in paragraphs.
int __dpmi_allocate_dos_memory(int paragraphs, int* selector_or_max);

// Frees a block by the selector its allocation gave. 0 on success, -1 when
// the selector names no allocated block.
int __dpmi_free_dos_memory(int selector);

}  // extern "C"
