/*
 * Translates key symbols into the list's own key names and finds the element that a movement key
 * leads to. The searches read the view's element tree afresh on each call and keep no state, so
 * their results hold only until the elements are rebuilt. detailsStep walks group by group,
 * because captions may be stops between the items, while pageStep flattens the items into one list
 * and compares window positions. Nothing here selects or scrolls; the caller acts on the returned
 * element or PageTarget.
 */
#include "browser_views/icon_list/FXKIconListNavigation.h"

#include <vector>

using vfx::FXint;
using vfx::FXuint;

// The symbol is mapped to its main-keyboard twin first, so one case serves both keys. Symbols
// outside the table give None.
IconListKey iconListKeyOf(FXuint keysym) {
  switch (vfx::fxkeypadtwin(keysym)) {
    case vfx::KEY_Delete: return IconListKey::Delete;
    case vfx::KEY_Insert: return IconListKey::Insert;
    case vfx::KEY_Return: return IconListKey::Return;
    case vfx::KEY_space: return IconListKey::Space;
    case vfx::KEY_Home: return IconListKey::Home;
    case vfx::KEY_End: return IconListKey::End;
    case vfx::KEY_Left: return IconListKey::Left;
    case vfx::KEY_Right: return IconListKey::Right;
    case vfx::KEY_Up: return IconListKey::Up;
    case vfx::KEY_Down: return IconListKey::Down;
    case vfx::KEY_Page_Up: return IconListKey::PageUp;
    case vfx::KEY_Page_Down: return IconListKey::PageDown;
    default: return IconListKey::None;
  }
}

bool isConsumedKeyRelease(FXuint keysym) {
  switch (iconListKeyOf(keysym)) {
    case IconListKey::Space:
    case IconListKey::Left:
    case IconListKey::Right:
    case IconListKey::Up:
    case IconListKey::Down:
    case IconListKey::PageUp:
    case IconListKey::PageDown: return true;
    default: return false;
  }
}

namespace IconListNavigation {

namespace {

// Only direct children of the root are looked at, in their order there; children that are not
// groups are left out.
std::vector<FXKBrowserViewGroup*> groupsOf(FXKBrowserView& view) {
  std::vector<FXKBrowserViewGroup*> out;
  for (FXKTerminal* t : view.getRoot().getChildren())
    if (auto* g = dynamic_cast<FXKBrowserViewGroup*>(t)) out.push_back(g);
  return out;
}

/// The items in view order.
std::vector<FXKBrowserViewItem*> itemsOf(FXKBrowserView& view) {
  std::vector<FXKBrowserViewItem*> out;
  for (auto it = view.begin(); !it.atEnd(); ++it) out.push_back(*it);
  return out;
}

}  // namespace

FXKBrowserViewItem* firstSelectable(FXKBrowserView& view) {
  for (auto it = view.begin(); !it.atEnd(); ++it)
    if (view.canSelectElement(*it)) return *it;
  return nullptr;
}

// The walk runs forward over the whole view and keeps the latest match, so it takes as long as the
// view has items. Null means that nothing can be selected.
FXKBrowserViewItem* lastSelectable(FXKBrowserView& view) {
  FXKBrowserViewItem* last = nullptr;
  for (auto it = view.begin(); !it.atEnd(); ++it)
    if (view.canSelectElement(*it)) last = *it;
  return last;
}

bool isCaptionStop(FXKBrowserView& view, FXKBrowserViewGroup* group) {
  return group && (!group->getGroupItem() || view.canSelectItem(group->getGroupItem()));
}

// With captions as stops, the sequence for groups A (a1, a2) and B (b1) is A, a1, a2, B, b1. Down
// from a2 gives B and up from B gives a2. At either end the result is null and does not wrap
// round.
FXKTerminal* detailsStep(FXKBrowserView& view, bool down, bool captionStops) {
  const std::vector<FXKBrowserViewGroup*> groups = groupsOf(view);
  if (groups.empty()) return nullptr;
  FXKTerminal* current = view.getCurrentElement();
  auto* currentGroup = dynamic_cast<FXKBrowserViewGroup*>(current);
  auto* currentItem = dynamic_cast<FXKBrowserViewItem*>(current);
  // The current element is a caption, an item or nothing. For an item its group is looked up, so
  // the walk can start in the right group in each case.
  if (currentItem) currentGroup = currentItem->getGroup();

  // Where the walk starts: the current group, or past either end.
  std::size_t at = groups.size();
  // An index equal to groups.size() means that no group is current; the walk then covers all
  // groups from one end.
  for (std::size_t i = 0; currentGroup && i < groups.size(); ++i)
    if (groups[i] == currentGroup) at = i;
  const bool inGroup = at < groups.size();
  const auto stop = [&](FXKBrowserViewGroup* g) { return captionStops && isCaptionStop(view, g); };

  if (down) {
    std::size_t next = 0;
    if (inGroup) {
      // From a caption the group's own items come first, from an item the
      // items after it.
      if (FXKBrowserViewItem* e = groups[at]->nextSelectable(currentItem)) return e;
      next = at + 1;
    }
    // A caption stands above its items, so in each later group it is tried before the first
    // selectable item.
    for (; next < groups.size(); ++next) {
      if (stop(groups[next])) return groups[next];
      if (FXKBrowserViewItem* e = groups[next]->nextSelectable(nullptr)) return e;
    }
    return nullptr;
  }

  std::size_t previous = groups.size();
  if (inGroup) {
    // Only an item has its own caption above it. From the caption itself the walk goes straight on
    // to the group before.
    if (currentItem) {
      if (FXKBrowserViewItem* e = groups[at]->previousSelectable(currentItem)) return e;
      if (stop(groups[at])) return groups[at];
    }
    previous = at;
  }
  // The index is lowered before the body runs: starting at 2, the body sees 1 and then 0. Within a
  // group the order mirrors the way down, items from the last one and then the caption.
  while (previous-- > 0) {
    if (FXKBrowserViewItem* e = groups[previous]->previousSelectable(nullptr)) return e;
    if (stop(groups[previous])) return groups[previous];
  }
  return nullptr;
}

vfx::FXRect32 windowRect(const FXKTerminal* element) {
  vfx::FXPoint32 origin{0, 0};
  element->toWindow(origin);
  return vfx::FXRect32(origin.x, origin.y, element->getWidth(), element->getHeight());
}

// Going down with the current top at 100 and a page of 300, the aim is 400: a row of height 20 at
// y 380 ends at 400 and stops the search. Going up from 500 the aim is 200, and such a row at y
// 220 stops it, since 220 - 20 = 200.
PageTarget pageStep(FXKBrowserView& view, bool down, FXint page) {
  PageTarget target;
  FXKTerminal* current = view.getCurrentElement();
  if (!current) return target;
  const std::vector<FXKBrowserViewItem*> items = itemsOf(view);
  if (items.empty()) return target;

  // The current element's place among the items: a caption stands before
  // its group's first item.
  std::size_t at = items.size();
  bool onItem = false;
  // The search ends at the first match, so a caption gets the index of its group's first item. If
  // nothing matches, the index stays at items.size().
  for (std::size_t i = 0; i < items.size() && at == items.size(); ++i) {
    if (items[i] == current) {
      at = i;
      onItem = true;
    } else if (items[i]->getGroup() == current) {
      at = i;
    }
  }
  // Positions are added and subtracted in 64 bits, so a large page cannot overflow the sum.
  const std::int64_t top = windowRect(current).y;

  if (down) {
    const std::int64_t aim = top + page;
    // From a caption the walk includes the item at the index, as that one already lies below it.
    std::size_t from = onItem ? at + 1 : at;
    if (onItem && at + 1 == items.size()) {
      target.scrollToEdge = true;
      return target;
    }
    for (std::size_t i = from; i < items.size(); ++i) {
      if (!view.canSelectElement(items[i])) continue;
      // Each selectable item replaces the one before, so a list that ends within the page yields
      // its last selectable item.
      target.item = items[i];
      const vfx::FXRect32 r = windowRect(items[i]);
      if (static_cast<std::int64_t>(r.y) + r.h >= aim) break;
    }
    // The edge is asked for only if no items follow at all. If some follow but none can be
    // selected, the target stays empty.
    if (!target.item) target.scrollToEdge = from >= items.size();
    return target;
  }

  const std::int64_t aim = top - page;
  if (onItem && at == 0) {
    target.scrollToEdge = true;
    return target;
  }
  // `at` is where the walk back starts: the item before the current one.
  for (std::size_t i = at; i-- > 0;) {
    const bool allowed = view.canSelectElement(items[i]);
    // The first item is taken however far away it is. If it cannot be selected, the candidate
    // found so far stands.
    if (i == 0) {
      if (allowed) target.item = items[i];
      break;
    }
    if (!allowed) continue;
    target.item = items[i];
    const vfx::FXRect32 r = windowRect(items[i]);
    if (static_cast<std::int64_t>(r.y) - r.h <= aim) break;
  }
  // This is the case of the first group's caption: no item lies above it, so the view scrolls to
  // the top.
  if (!target.item && at == 0) target.scrollToEdge = true;
  return target;
}

}  // namespace IconListNavigation
