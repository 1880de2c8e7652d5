// bootwiz.cfg, the boot configuration of the medium: the interface language
// ("lang=" and its code), the flag "in_kodu", and per boot entry a section
// with the kernel line of the kernel it boots.
//
//   [linux]
//   KERNEL vmlinuz.dat vga=791 ro lang=de
//
// It is read once per run, from the boot medium or, when the medium lacks
// it, from the boot server by TFTP.
#pragma once

#include "bootmenu/bootwiz_text.h"

// The text of bootwiz.cfg, NUL-terminated, kept until the end of the run; null
// when there is none. A failed read keeps nothing, so a later call tries
// again; a successful one is never repeated. An empty file on the medium
// counts as no configuration and asks the network for nothing.
const char* readBootwizConfig();

// Sets the interface language from the text's "lang=" code through the
// resource layer, which refuses a code that is not one. False when there is
// no code or it was refused.
bool applyBootwizLanguage(const char* text);
