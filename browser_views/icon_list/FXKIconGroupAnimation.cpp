// Sliding an icon group open and shut.
//
// The animation runs inside the event handler that toggled the group: for
// about 400 ms the group's height moves between its header's and its full
// height, the items sliding with the moving edge, and the list repaints
// itself at every step. The list suspends its own layout meanwhile (it hears
// SEL_ANIMATIONBEGIN and SEL_ANIMATIONEND). A repaint may run handlers that
// delete the group or the list: the walk notices and stops at once.
#include <algorithm>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"

using vfx::FXint;

void FXKIconGroup::animate() {
  FXKIconList* list = getList();
  if (!isCreated() || !list || !(list->id() != 0)) return;
  const std::weak_ptr<bool> alive = alive_;
  const auto gone = [&alive] { return alive.expired() || !*alive.lock(); };

  const FXint h0 = getHeaderHeight();
  state_ &= ~STATE_HOT_TOGGLE;
  invalidate(header_);
  list->update();
  const bool expanding = !(state_ & STATE_COLLAPSED);
  const FXint x = getX(), y = getY(), w = getWidth();
  std::int64_t distance;
  if (expanding) {
    const FXint full = getDefaultHeight(w);
    setGeometry(x, y, w, full);
    layout();
    scrollChildren(0, h0 - full);
    distance = static_cast<std::int64_t>(full) - h0;
  } else {
    distance = static_cast<std::int64_t>(getHeight()) - h0;
  }
  setAnimating(true);
  if (expanding) setGeometry(x, y, w, h0);
  list->handle(this, FXSEL(vfx::SEL_ANIMATIONBEGIN, 0), nullptr);
  if (gone()) return;

  // A group with sub-groups, or one without items to show, changes at once:
  // the closing layout request gives it its end height.
  const std::int64_t duration = std::max(1, getAnimationDuration());
  if (subGroups_.empty() && distance > 0) {
    const FXlong start = vfx::fxmilliseconds();
    std::int64_t last = -1;
    while (true) {
      const std::int64_t elapsed = std::max<FXlong>(0, vfx::fxmilliseconds() - start);
      const std::int64_t step = elapsed * distance / duration;
      if (step == last) {
        vfx::fxsleep(static_cast<FXuint>(std::max<std::int64_t>(1, duration / distance / 2)));
        continue;
      }
      if (step > distance) break;
      last = step;
      const std::int64_t height = expanding ? h0 + step : h0 + distance - step;
      const FXint old = getHeight();
      setGeometry(x, y, w, vfx::fxclamp32(height));
      scrollChildren(0, vfx::fxclamp32(height - old));
      list->recalc();
      list->forceRefresh();
      if (gone()) return;
      list->repaint();
      if (gone()) return;
    }
  }
  if (!expanding) setGeometry(x, y, w, h0);
  list->handle(this, FXSEL(vfx::SEL_ANIMATIONEND, 0), nullptr);
  if (gone()) return;
  setAnimating(false);
  needsLayout();
}
