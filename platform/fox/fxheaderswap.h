// Reordering the items of FOX's header.
//
// FOX 1.6's FXHeader can only take an item out and put one in. A header
// whose columns the user reorders swaps two items and tells its target with
// SEL_CHANGED, so that a list below lays its columns out again.
#ifndef VFX_FXHEADERSWAP_H
#define VFX_FXHEADERSWAP_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Swaps the items at `i` and `j` of `header`; with `notify`, the header's
/// target gets (SEL_CHANGED, the header's message) with `i` as data.
/// Answers false, changing nothing, for an index out of range.
bool fxswapheaderitems(FX::FXHeader* header, FXint i, FXint j, bool notify);

}  // namespace vfx

#endif
