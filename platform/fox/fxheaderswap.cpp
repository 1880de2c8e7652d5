/*
 * Exchanges two header items by taking both out and putting each back at the other's index; equal
 * indices skip the exchange but still notify.
 */
#include "platform/fox/fxheaderswap.h"

#include <utility>

namespace vfx {

bool fxswapheaderitems(FX::FXHeader* header, FXint i, FXint j, bool notify) {
  if (!header) return false;
  const FXint n = header->getNumItems();
  if (i < 0 || j < 0 || i >= n || j >= n) return false;
  if (i != j) {
    if (i > j) std::swap(i, j);
    // Out from the back first, so that the front index still holds.
    FX::FXHeaderItem* back = header->extractItem(j, false);
    FX::FXHeaderItem* front = header->extractItem(i, false);
    // Inserting in ascending order makes both indices final: swapping 1 and 3 in A B C D leaves A
    // C, then A D C, then A D C B.
    header->insertItem(i, back, false);
    header->insertItem(j, front, false);
  }
  if (notify && header->getTarget())
    header->getTarget()->handle(header, FXSEL(FX::SEL_CHANGED, header->getSelector()),
                                reinterpret_cast<void*>(static_cast<FXival>(i)));
  return true;
}

}  // namespace vfx
