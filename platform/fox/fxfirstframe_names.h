// The names of the first-frame notice (fxfirstframe.h), for programs that
// wait on it without the GUI library's headers (the boot loader's host).
#ifndef VFX_FXFIRSTFRAME_NAMES_H
#define VFX_FXFIRSTFRAME_NAMES_H

namespace vfx {

/// The environment variable that names the descriptor, in decimal.
inline constexpr const char* FIRST_FRAME_FD_VARIABLE = "VELMORA_FIRST_FRAME_FD";

/// The byte the notice writes.
inline constexpr char FIRST_FRAME_BYTE = 'P';

}  // namespace vfx

#endif
