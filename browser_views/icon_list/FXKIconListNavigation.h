// Keyboard navigation of the icon list over its element tree.
//
// The icon list's key handler asks these where a key goes: which key of its
// table a key symbol is (a keypad key acts as its main-keyboard twin), the
// row above or below in the details style (group captions may be stops),
// and the item a page above or below the current element. They only find
// targets; the list chooses and scrolls.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTNAVIGATION_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTNAVIGATION_H

#include "browser_views/view/FXKBrowserView.h"

/// The keys the icon list handles itself.
enum class IconListKey {
  None,
  Delete,
  Insert,
  Return,
  Space,
  Home,
  End,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown
};

/// The table key of a key symbol; keypad keys count as their twins.
IconListKey iconListKeyOf(vfx::FXuint keysym);

/// Whether the list consumes the release of a key: Space, the arrows and
/// the page keys (and their keypad twins); Home, End and the rest pass.
bool isConsumedKeyRelease(vfx::FXuint keysym);

/// Where a page key leads.
struct PageTarget {
  FXKBrowserViewItem* item = nullptr;   /// the item to choose, or null
  bool scrollToEdge = false;            /// no item: scroll to the top (up) or the bottom (down)
};

namespace IconListNavigation {

/// The first (last) item element, in view order, the view lets select.
FXKBrowserViewItem* firstSelectable(FXKBrowserView& view);
FXKBrowserViewItem* lastSelectable(FXKBrowserView& view);

/// Whether a group's caption is a stop of the details style's Up and Down:
/// its group has no model item, or the view lets select that item.
bool isCaptionStop(FXKBrowserView& view, FXKBrowserViewGroup* group);

/// The element above (`down` false) or below the current element in the
/// details style: the nearest selectable item in list order, with group
/// captions as stops too when `captionStops`; null when there is none.
/// Without a current element the walk starts from the end (up) or the start
/// (down).
FXKTerminal* detailsStep(FXKBrowserView& view, bool down, bool captionStops);

/// The item a page of `page` pixels below (`down`) or above the current
/// element, by the current element's top in window coordinates. Needs a
/// current element: without one nothing is found and nothing scrolls.
PageTarget pageStep(FXKBrowserView& view, bool down, vfx::FXint page);

/// The element's rectangle in the host window's coordinates.
vfx::FXRect32 windowRect(const FXKTerminal* element);

}  // namespace IconListNavigation

#endif
