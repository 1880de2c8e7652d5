/*
 * Tallies what menu files add to a window: requests are counted as taken or skipped, and the skips
 * are printed and cleared when a load ends.
 */
#include "fox_supp/shell/xml/MenuFileLimits.h"

#include <cstdio>

#include "fox_supp/shell/xml/FXKXMLShellWindow.h"

std::size_t MenuFileLimits::limit(Kind kind) {
  switch (kind) {
    case ITEMS:
      return MAX_ITEMS;
    case ENTRIES:
      return MAX_ENTRIES;
    case GROUPS:
      return MAX_GROUPS;
    default:
      return 0;
  }
}

// With 255 groups counted, the next is taken as number 256; the one after only raises skipped_.
bool MenuFileLimits::take(Kind kind) {
  if (counts_[kind] >= limit(kind)) {
    ++skipped_[kind];
    return false;
  }
  ++counts_[kind];
  return true;
}

void MenuFileLimits::report() {
  if (!skipped_[ITEMS] && !skipped_[ENTRIES] && !skipped_[GROUPS]) return;
  std::fprintf(stderr,
               "Menu file: %zu items, %zu menu entries and %zu groups skipped beyond the window's limits of %zu, %zu "
               "and %zu\n",
               skipped_[ITEMS], skipped_[ENTRIES], skipped_[GROUPS], MAX_ITEMS, MAX_ENTRIES, MAX_GROUPS);
  // counts_ is kept, so a later load gets no fresh allowance.
  for (std::size_t& s : skipped_) s = 0;
}

MenuFileLimits* menuFileLimits(FXKShellWindow* window) {
  auto* xml = dynamic_cast<FXKXMLShellWindow*>(window);
  return xml ? &xml->getMenuFileLimits() : nullptr;
}

bool takeFromLimits(FXKShellWindow* window, MenuFileLimits::Kind kind) {
  // A null window also has no limits and answers true.
  MenuFileLimits* limits = menuFileLimits(window);
  return !limits || limits->take(kind);
}
