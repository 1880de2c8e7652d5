// The library's pictures of list controls: check boxes and the expand
// button, vertical strips of equal frames (PNG bytes with their size).
//
//   checkbox_res            13 x 156  12 frames: state x 4 + look
//   checkbox_v_res          13 x 156  the same in the alternative look (theme kind 1)
//   treeexpandcollapse_res   9 x 27   3 frames: collapsed, expanded, highlighted
//
// Check-box states are 0 unchecked, 1 checked, 2 mixed; looks 0 normal,
// 1 highlighted, 2 pressed, 3 disabled. Pixels outside a frame's box are
// clear (alpha 0).
#ifndef VFX_FXLISTPICTURES_H
#define VFX_FXLISTPICTURES_H

#include "platform/fox/fxbuiltinpictures.h"

namespace vfx {

/// Frames of the check-box strips, and of the expand button.
enum : FXint { CHECKBOX_FRAMES = 12, CHECKBOX_LOOKS = 4, EXPAND_FRAMES = 3 };

extern const FXBuiltinPicture checkbox_res;
extern const FXBuiltinPicture checkbox_v_res;
extern const FXBuiltinPicture treeexpandcollapse_res;

/// The frame of a check box in `state` (0-2) with `look` (0-3); out-of-range
/// values count as 0.
inline FXint fxcheckboxframe(FXint state, FXint look) {
  if (state < 0 || state > 2) state = 0;
  if (look < 0 || look >= CHECKBOX_LOOKS) look = 0;
  return state * CHECKBOX_LOOKS + look;
}

}  // namespace vfx

#endif
