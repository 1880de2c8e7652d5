// What the boot menu does to the machine itself: the warm reboot, and the
// keyboard poll that comes immediately before every reboot and power off.
#pragma once

// Sets the BIOS warm-boot flag and jumps to the processor's reset entry.
// Does not return when the firmware honours it.
void warmReboot();

// Asks the keyboard BIOS once whether a keystroke is waiting; the answer is
// not used.
void checkKeystroke();

